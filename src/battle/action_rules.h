// The rules of every deed in a battle: damage, healing, weakening and boosts,
// sleep, the magic seal, escapes and the price paid, for the hero and the
// monster alike.
//
// Plain functions on plain data: no drawing, no input, no sound and no global
// state. They read one action row, change the two combatants handed to them and
// return the report lines and sound effects the battle shows and plays. The
// battle scene, the unit tests and a balance simulation all call them the same
// way; only the source of chance differs.
//
// Every quotient is truncated toward zero. Amounts are summed and multiplied in
// 64 bits, so that the largest numbers a table can hold never wrap; the
// results go back into the 8- and 16-bit fields of the hero and the monster,
// kept inside their pools.
#pragma once

#include "shared/hero.h"
#include "shared/tables.h"
#include "kit/kit.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace battleRules {

// A random integer from 0 to n inclusive (n < 0 gives 0). The game passes
// kit::randomInt; a simulation may pass its own generator.
using RandomInt = int (*)(int n);

using ActionTable = std::array<ActionDef, kActionRows>;

// An amount of damage, healing or drained MP on its way to a pool.
using Amount = std::int64_t;

// Action rows with a fixed meaning: the command window's attack and flee.
inline constexpr int kAttackAction = 1;
inline constexpr int kFleeAction = 2;

// A message line holds 38 bytes of Shift-JIS.
inline constexpr std::size_t kReportLineBytes = 38;

// Boost limits: never above these, never below kBoostFloor.
inline constexpr int kAttackBoostCeiling = 100;
inline constexpr int kMagicBoostCeiling = 100;
inline constexpr int kGuardBoostCeiling = 50;
inline constexpr int kBoostFloor = -50;

// One side of the fight, widened to 32-bit numbers.
struct Fighter {
    std::string name;
    bool isHero = false;
    int level = 0;       // dice count
    int attack = 0;      // hero: ap, monster: attack
    int armorClass = 0;  // hero: ac
    int magicDefense = 0;
    int sleepResist = 0;
    int sealResist = 0;
    int hp = 0, maxHp = 0;
    int mp = 0, maxMp = 0;
    int attackBoost = 0, magicBoost = 0, guardBoost = 0;
    int sleepTurns = 0;
    int magicSealed = 0;
};

Fighter fighterOf(const HeroState& hero);
Fighter fighterOf(const EnemyDef& monster);
// Writes the pools and the battle-only fields back (everything a deed changes).
void storeInto(const Fighter& fighter, HeroState& hero);
void storeInto(const Fighter& fighter, EnemyDef& monster);

// ---- building blocks ------------------------------------------------------------

// (random 99) + 1: a roll from 1 to 100.
int rollPercent(RandomInt random);
// base + base * (random spreadPct) / 100.
Amount spread(Amount base, int spreadPct, RandomInt random);
// The sum of `count` rolls of 1..sides, one random number per roll.
Amount rollDice(int sides, int count, RandomInt random);
// x + x * boost / 100.
Amount applyBoost(Amount x, int boost);
// x - x * guard / 100.
Amount applyGuard(Amount x, int guard);

// ---- what the battle knows beyond the two fighters ---------------------------

struct Circumstances {
    int battleTurn = 1;  // 1 on the first turn, +1 after every monster turn
    bool escapeBlocked = false;
    bool fromItem = false;  // the hero's deed came from a carried item
};

// The outcome of one deed: report lines from the first line the deed may use,
// and the sound effects to play, both in order.
struct Report {
    std::vector<std::string> lines;
    std::vector<int> sounds;
    int action = 0;     // the action performed (the monster's choice)
    Amount amount = 0;  // damage dealt, MP drained or HP/MP healed
    bool critical = false;
    bool escaped = false;      // the actor got away
    bool itemUsedUp = false;   // the hero's item is gone (remove it from its slot)
    bool actorAsleep = false;  // the monster slept through its turn
};

// "%s%s" of the actor's name and the action's use text, split after the
// first full-width character of the use text when it is longer than a line.
std::vector<std::string> announcement(const std::string& actorName, const std::string& useText);

// The action's effect on the two fighters; lines go to report.lines.
void performEffect(int actionNumber, const ActionDef& action, const Circumstances& when, Fighter& actor,
                   Fighter& target, Report& report, RandomInt random);
// The price, paid after the effect (also when it missed).
void payPrice(const ActionDef& action, const Circumstances& when, Fighter& actor, Report& report, RandomInt random);

// ---- the hero's side -------------------------------------------------------------

enum class Refusal { None, NotEnoughHp, NotEnoughMp, MagicSealed };
// The refusal's message line ("HPが足りない。" ...); empty for None.
std::string refusalText(Refusal refusal);
// Whether the hero may cast the spell now (HP strictly above an HP cost, MP at
// least an MP cost, and no seal for MP spells).
Refusal spellRefusal(const ActionDef& spell, const HeroState& hero);

enum class ItemUse {
    Usable,   // a tool whose action harms, helps, sleeps or seals
    NotNow,   // equipment, or a tool without a battle effect
    Nothing,  // no kind at all: the list stays open
};
ItemUse itemUse(const ItemDef& item, const ActionTable& actions);
inline constexpr const char* kCannotUseNowText = "今はそれを使う事はできない。";

// The hero's deed: announcement on line 0, the effect, the price.
Report heroAction(int actionNumber, const ActionTable& actions, const Circumstances& when, HeroState& hero,
                  EnemyDef& monster, RandomInt random = kit::randomInt);

// ---- the monster's side ----------------------------------------------------------

// The monster's move: in rotation by battleTurn when its first chance is 0,
// else by a roll of 0..100 against its chances (the remainder falls to the last).
int chooseMonsterAction(const EnemyDef& monster, int battleTurn, RandomInt random);
// Whether the monster can pay for its move (its own rule and order).
Refusal monsterRefusal(const ActionDef& action, const EnemyDef& monster);
// The monster's whole turn: sleep, choice, announcement, affordability, effect,
// price. Lines start at line 0.
Report monsterTurn(const ActionTable& actions, const Circumstances& when, EnemyDef& monster, HeroState& hero,
                   RandomInt random = kit::randomInt);

// The action row of a number; numbers outside the table act as the empty row 0.
const ActionDef& actionRow(const ActionTable& actions, int actionNumber);

}  // namespace battleRules
