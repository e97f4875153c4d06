// One hero against one monster on the game's own battle rules (battle/action_rules.h),
// played by a simple player, for balancing the content.
#pragma once

#include "data_tables.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace balance {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    // 0..n inclusive, like the game's random numbers (n < 0 gives 0).
    int upTo(int n) {
        if (n <= 0) return 0;
        return std::uniform_int_distribution<int>(0, n)(engine_);
    }
    // `count` rolls of 1..sides; sides 0 or 1 give 1 a roll.
    int roll(int sides, int count) {
        int sum = 0;
        for (int i = 0; i < count; ++i) sum += sides <= 1 ? 1 : upTo(sides - 1) + 1;
        return sum;
    }

private:
    std::mt19937_64 engine_;
};

// One side of a battle.
struct Fighter {
    int level = 1;
    int hp = 0, maxHp = 0, mp = 0, maxMp = 0;
    int attack = 0, armorClass = 0, magicDefense = 0;
    int sleepResist = 0, sealResist = 0;
    int attackBoost = 0, magicBoost = 0, guardBoost = 0;
    int sleepTurns = 0;
    bool sealed = false;
};

// The hero between battles: what the playthrough carries along.
struct Hero {
    int level = 1;
    int exp = 0;
    int hp = 0, maxHp = 0, mp = 0, maxMp = 0;
    int baseAp = 0, baseAc = 0;
    int weapon = 0, armor = 0, shield = 0;
    int gold = 0;
    std::vector<int> spells;
    std::vector<int> items;  // at most ten
};

// Hero fighter values with the equipment's bonuses.
Fighter heroFighter(const Hero& hero, const datacheck::DataTables& tables);

struct BattleResult {
    bool won = false;
    bool heroFell = false;
    bool monsterFled = false;
    int turns = 0;
};

// Fights one battle; the hero's HP, MP and items change as they would in the game.
// The player attacks, casts the strongest affordable attack spell when it clearly
// beats the sword, and heals below about a third of the HP.
BattleResult fight(Hero& hero, int enemy, const datacheck::DataTables& tables, Dice& dice, bool escapeBlocked);

// The least and most one blow does, sampled on the game's rules: the hero's
// attack against the monster, and one monster turn (criticals included)
// against the hero, both from the start of a battle.
struct HitRange {
    int least = 0, most = 0;
};
HitRange heroHits(const Hero& hero, int enemy, const datacheck::DataTables& tables, Dice& dice, int samples);
HitRange monsterHits(const Hero& hero, int enemy, const datacheck::DataTables& tables, Dice& dice, int samples);

// Level-ups for the experience the hero holds, on the game's level rules.
void raiseLevels(Hero& hero, const datacheck::DataTables& tables);

// Experience and gold of a won battle, the level-ups and the dropped item.
void takeRewards(Hero& hero, int enemy, const datacheck::DataTables& tables, Dice& dice);

}  // namespace balance
