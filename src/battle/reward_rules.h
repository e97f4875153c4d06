// The spoils of a victory: capped rewards, the reward text, level-ups and the
// drop roll. Plain functions on plain data, like the action rules.
#pragma once

#include "battle/action_rules.h"
#include "shared/hero.h"
#include "shared/tables.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rewardRules {

inline constexpr int kTopLevel = 99;

// value + gain, but never above cap (experience 99999, gold 999999).
std::uint32_t addCapped(std::uint32_t value, int gain, std::uint32_t cap);

// "%dの経験値と%dゴールドを手に入れた！" on one line, or on two lines when
// it is longer than a message line.
std::vector<std::string> rewardLines(int exp, int gold);

struct LevelUps {
    int levels = 0;        // levels gained
    int learnedSpell = 0;  // the last spell they taught, 0 = none
};
// Raises the hero while his experience reaches the current level's threshold
// (never beyond level 99): the new level's increases, its spell (kept only when
// there is room), one level at a time. Does not recompute the derived stats.
LevelUps gainLevels(HeroState& hero, const std::array<LevelRow, kLevelRows>& table);

// The monster leaves its item with dropChance percent: (random 999) + 1 against
// 10 x dropChance. No roll at all for a monster without an item.
bool itemDropped(int dropItem, int dropChance, battleRules::RandomInt random = kit::randomInt);

}  // namespace rewardRules
