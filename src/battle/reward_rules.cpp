#include "battle/reward_rules.h"

#include <cstdio>

namespace rewardRules {

namespace {

// The first empty spell slot takes the spell; a full list, or a number beyond
// the action table, keeps nothing.
void learnSpell(HeroState& hero, int action) {
    if (action < 0 || action > 255) return;
    for (std::uint8_t& slot : hero.spells) {
        if (slot == 0) {
            slot = static_cast<std::uint8_t>(action);
            return;
        }
    }
}

}  // namespace

std::uint32_t addCapped(std::uint32_t value, int gain, std::uint32_t cap) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + gain;
    // Gold from selling has no cap; a reward stops at the cap but never takes
    // away what the hero already holds above it.
    if (sum > static_cast<std::int64_t>(cap)) return value > cap ? value : cap;
    return sum < 0 ? 0 : static_cast<std::uint32_t>(sum);
}

std::vector<std::string> rewardLines(int exp, int gold) {
    char line[96];
    std::snprintf(line, sizeof line, "%dの経験値と%dゴールドを手に入れた！", exp, gold);
    if (std::string(line).size() <= battleRules::kReportLineBytes) return {line};
    std::snprintf(line, sizeof line, "%dの経験値と%dゴールドを", exp, gold);
    return {line, "手に入れた！"};
}

LevelUps gainLevels(HeroState& hero, const std::array<LevelRow, kLevelRows>& table) {
    LevelUps gained;
    // Row level - 1 holds the threshold that ends the current level; row level
    // holds what the next level brings.
    while (hero.level >= 1 && hero.level < kTopLevel &&
           static_cast<std::int64_t>(hero.exp) >= table[hero.level - 1u].expToNext) {
        const LevelRow& next = table[hero.level];
        hero.maxHp = static_cast<std::uint16_t>(hero.maxHp + next.maxHp);
        hero.maxMp = static_cast<std::uint16_t>(hero.maxMp + next.maxMp);
        hero.baseAp = static_cast<std::uint16_t>(hero.baseAp + next.ap);
        hero.baseAc = static_cast<std::uint16_t>(hero.baseAc + next.ac);
        const int spell = next.learnSpell & 0xFFFF;
        if (spell != 0) {
            learnSpell(hero, spell);
            gained.learnedSpell = spell;
        }
        hero.level = static_cast<std::uint8_t>(hero.level + 1);
        gained.levels += 1;
    }
    return gained;
}

bool itemDropped(int dropItem, int dropChance, battleRules::RandomInt random) {
    if (dropItem == 0) return false;
    return random(999) + 1 <= 10 * dropChance;
}

}  // namespace rewardRules
