// The battle's deeds with fixed random numbers: damage, drain, status, boosts,
// escapes, the price, and the monster's choice of move.
#include "battle/action_rules.h"
#include "shared/sound.h"
#include "kit/probe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using battleRules::ActionTable;
using battleRules::Circumstances;
using battleRules::Report;

// Runs deeds through the battle rules and compares the whole outcome: message lines, sounds,
// amount, the state left in both fighters and the random draws asked for. A table case gets fresh
// fighters, adjusts them, queues its random numbers and then acts as the hero or the monster. The
// probe that supplies and records the draws is shared state, so it is begun anew for each case.
// The later tests call the rules directly for message splitting, choice of move, sleep and
// refusals.
std::vector<std::string> utf8(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) out.push_back(kit::sjisToUtf8(line));
    return out;
}

// The expected numbers in the cases are worked out from these values. Armour 10 takes 10 / 2 = 5
// off a physical hit, a status roll has to beat the resistance of 40, and 50 HP and 20 MP set
// where damage, drains and costs reach their limits. A change here shifts many results.
HeroState testHero() {
    HeroState h;
    h.name = "アレン";
    h.level = 3;
    h.hp = 50;
    h.maxHp = 50;
    h.mp = 20;
    h.maxMp = 20;
    h.ap = 20;
    h.ac = 10;
    h.magicDefense = 6;
    h.sleepResist = 40;
    h.sealResist = 40;
    return h;
}

// Armour 8 takes 8 / 2 = 4 off a physical hit, while magic defence 4 comes off a magical one in
// full, as in 30 - 4 = 26. The 40 HP and 10 MP are the ceilings that the damage and drain cases
// run into.
EnemyDef testMonster() {
    EnemyDef m;
    m.name = "スライム";
    m.level = 2;
    m.hp = 40;
    m.maxHp = 40;
    m.mp = 10;
    m.maxMp = 10;
    m.attack = 12;
    m.armorClass = 8;
    m.magicDefense = 4;
    m.sleepResist = 30;
    m.sealResist = 30;
    return m;
}

// Codes as the cases use them: formula 0 is fixed power, 1 physical, 2 magical. Effect 1 works
// against the opponent, 2 on the actor himself, 3 is sleep and 4 the seal. For effects 1 and 2 the
// target picks what changes: 1 HP, 2 MP, 3 attack boost, 5 guard boost. Every number must fit 16
// signed bits, so 32767 is the largest power a case can ask for. The texts are endings that the
// rules put after a fighter's name.
ActionDef row(int formula, int power, int spreadPct, int diceSides, int criticalPct, int effect, int effectTarget) {
    ActionDef a;
    a.formula = static_cast<std::int16_t>(formula);
    a.power = static_cast<std::int16_t>(power);
    a.spreadPct = static_cast<std::int16_t>(spreadPct);
    a.diceSides = static_cast<std::int16_t>(diceSides);
    a.criticalPct = static_cast<std::int16_t>(criticalPct);
    a.effect = static_cast<std::int16_t>(effect);
    a.effectTarget = static_cast<std::int16_t>(effectTarget);
    a.useText = "の技！";
    a.successText = "はかかった！";
    a.failText = "には効かなかった！";
    return a;
}

// Works on its own copy and returns it, so it can wrap a row() call in the table. Cost kind 1
// takes HP, 2 takes MP, and with 3 the cost is the percentage chance that an item is used up.
ActionDef costing(ActionDef a, int costKind, int cost) {
    a.costKind = static_cast<std::int16_t>(costKind);
    a.cost = static_cast<std::int16_t>(cost);
    return a;
}

constexpr int kDeed = 10;  // the row the cases put their action in

// One deed with its input and its full expected outcome. Queued randoms are the raw draws counted
// from 0, so a die that draws 2 shows 3. A die with s sides asks for s - 1, which is why 0-sided
// dice appear as -1 in expectedRequests; such a die still adds 1. Once the queue has run out, a
// draw gives 0, so a case may leave its randoms empty and still list requests.
struct DeedCase {
    const char* name;
    bool heroActs;
    ActionDef action;
    std::vector<int> randoms;
    std::vector<int> expectedRequests;  // the n of every random draw, in order
    std::vector<std::string> expectedLines;
    std::vector<int> expectedSounds;
    // The amount the deed worked out, not the change it caused. A critical hit reports 57 against
    // 40 HP, and healing reports 23 although the hero rises only from 45 to 50. It is 0 for misses
    // and for status effects.
    battleRules::Amount expectedAmount;
    std::function<void(HeroState&, EnemyDef&, Circumstances&)> setup = nullptr;
    std::function<void(const HeroState&, const EnemyDef&, const Report&)> check = nullptr;
    // Kept last with a default, so that the table rows can leave it out; only the escape test sets
    // it.
    int actionNumber = kDeed;
};

class ActionRules : public ::testing::Test {
protected:
    // Covers the tests that run without a case loop; the loops begin the probe again for each of
    // their cases.
    void SetUp() override { kit::probe::begin(MORVAINE_FIXTURES, ::testing::TempDir()); }

    // Carries out one case and returns its report. The fighters are changed in place, so the
    // caller can inspect what the deed left behind. The expected values are not looked at here;
    // comparing them is up to the caller.
    Report perform(const DeedCase& c, HeroState& hero, EnemyDef& monster) {
        ActionTable actions{};
        actions[static_cast<std::size_t>(c.actionNumber)] = c.action;
        Circumstances when;
        // Runs before the move list is filled, so a case can change the fighters and the
        // circumstances, but anything it puts in the monster's actions or actionChances is
        // overwritten below.
        if (c.setup) c.setup(hero, monster, when);
        kit::probe::queueRandom(c.randoms);
        // The hero is told which action to perform, while a monster picks from its own list and
        // may first lose the turn to sleep. The acting side comes first in both calls, so the
        // order of the two fighters differs.
        if (c.heroActs) return battleRules::heroAction(c.actionNumber, actions, when, hero, monster);
        // A monster rotating through four copies of the move draws no choice roll.
        monster.actions.fill(static_cast<std::uint16_t>(c.actionNumber));
        monster.actionChances.fill(0);
        return battleRules::monsterTurn(actions, when, monster, hero);
    }
};

// A damage deed draws in a fixed order: the critical roll if it is physical, then the spread, then
// three dice for the hero or two for a monster. Percentage rolls draw 0 to 99 and count as 1 to
// 100, so a queued 29 is a 30 and uses up an item with a chance of 30, while a queued 30 does not.
// Boosts draw nothing: 90 + 20 simply stops at 100. Sleep that lands sets 2 turns whether the
// level roll was 3 or 12.
TEST_F(ActionRules, DeedsWithFixedRandomNumbers) {
    const ActionDef attack = row(1, 5, 20, 4, 10, 1, 1);
    const ActionDef bite = row(1, 3, 0, 6, 5, 1, 1);
    const std::vector<DeedCase> cases = {
        // base 5 + 20 - 8/2 = 21; spread 21 + 21*10/100 = 23; dice 2+3+4
        {"hero physical",
         true,
         attack,
         {49, 10, 1, 2, 3},
         {99, 20, 3, 3, 3},
         {"アレンの技！", "スライムに32のダメージ！"},
         {kSoundHit},
         32,
         nullptr,
         [](const HeroState&, const EnemyDef& m, const Report&) { EXPECT_EQ(m.hp, 8); }},
        {"a monster of 40000 HP loses only the hit",
         true,
         attack,
         {49, 10, 1, 2, 3},
         {99, 20, 3, 3, 3},
         {"アレンの技！", "スライムに32のダメージ！"},
         {kSoundHit},
         32,
         [](HeroState&, EnemyDef& m, Circumstances&) { m.hp = m.maxHp = 40000; },
         [](const HeroState&, const EnemyDef& m, const Report&) { EXPECT_EQ(m.hp, 39968); }},
        // roll 5 <= 10: spread of 5 + 2*20 = 45 -> 54, dice 3; armour and guard ignored
        {"hero critical doubles the attack, ignores guard",
         true,
         attack,
         {4, 20, 0, 0, 0},
         {99, 20, 3, 3, 3},
         {"アレンの技！", "会心の一撃！", "スライムに57のダメージ！"},
         {kSoundHit},
         57,
         [](HeroState&, EnemyDef& m, Circumstances&) { m.guardBoost = 50; },
         [](const HeroState&, const EnemyDef& m, const Report& r) {
             // A critical hit asks for the same five draws as an ordinary one, so the requests
             // cannot tell them apart; the flag, the extra line and the amount do.
             EXPECT_TRUE(r.critical);
             EXPECT_EQ(m.hp, 0);  // never below zero
         }},
        {"hero critical with an attack boost",
         true,
         attack,
         {0, 0, 0, 0, 0},
         {99, 20, 3, 3, 3},
         {"アレンの技！", "会心の一撃！", "スライムに72のダメージ！"},
         {kSoundHit},
         72,
         [](HeroState& h, EnemyDef& m, Circumstances&) {
             h.attackBoost = 50;  // (45 + 3) * 1.5
             m.hp = 100;
         }},
        // base 32767 + 65535 - 8/2 = 98298, spread 32767% of it, dice 3 x 1, boost +100:
        // every product is far past 32 bits
        {"the largest attack, power, spread and boost do not wrap",
         true,
         row(1, 32767, 32767, 0, 0, 1, 1),
         {50, 32767},
         {99, 32767, -1, -1, -1},
         {"アレンの技！", "スライムに64615212のダメージ！"},
         {kSoundHit},
         64615212,
         [](HeroState& h, EnemyDef&, Circumstances&) {
             // The spread adds 98298 * 32767 / 100 = 32209305, which with the base and the dice
             // makes 32307606. The boost of 100 below doubles that to 64615212. The product before
             // the division is 3220930566, more than a signed 32-bit number holds.
             h.ap = 65535;
             h.attackBoost = 100;
         },
         [](const HeroState&, const EnemyDef& m, const Report&) { EXPECT_EQ(m.hp, 0); }},
        // base 3 + 12 - 10/2 = 10; dice 6 + 1 = 17; guard -50: 17 + 8 = 25
        {"monster physical against guard -50",
         false,
         bite,
         {50, 0, 5, 0},
         {99, 0, 5, 5},
         {"スライムの技！", "アレンに25のダメージ！"},
         {kSoundHit},
         25,
         [](HeroState& h, EnemyDef&, Circumstances&) { h.guardBoost = -50; },
         [](const HeroState& h, const EnemyDef&, const Report&) { EXPECT_EQ(h.hp, 25); }},
        {"monster physical against guard 50",
         false,
         bite,
         {50, 0, 5, 0},
         {99, 0, 5, 5},
         {"スライムの技！", "アレンに9のダメージ！"},
         {kSoundHit},
         9,
         [](HeroState& h, EnemyDef&, Circumstances&) { h.guardBoost = 50; }},
        // roll 1 <= 5: spread of 3 + 12 (not doubled) + dice 7 = 22, guard ignored
        {"monster critical is not doubled",
         false,
         bite,
         {0, 0, 5, 0},
         {99, 0, 5, 5},
         {"スライムの技！", "痛恨の一撃！", "アレンに22のダメージ！"},
         {kSoundHit},
         22,
         [](HeroState& h, EnemyDef&, Circumstances&) { h.guardBoost = 50; }},
        {"base at or below zero: a scratch",
         true,
         attack,
         {49, 1},
         {99, 1},
         {"アレンの技！", "スライムに1のダメージ！"},
         {kSoundHit},
         1,
         [](HeroState& h, EnemyDef& m, Circumstances&) {
             m.armorClass = 50;  // 5 + 20 - 25 = 0
             // A scratch bypasses the boost: with it applied, the 1 point would become 2.
             h.attackBoost = 100;
         }},
        {"base at or below zero: a miss",
         true,
         attack,
         {49, 0},
         {99, 1},
         {"アレンの技！", "スライムには効かなかった！"},
         {kSoundMiss},
         0,
         [](HeroState&, EnemyDef& m, Circumstances&) { m.armorClass = 200; },
         [](const HeroState&, const EnemyDef& m, const Report&) { EXPECT_EQ(m.hp, 40); }},
        // spread of 30 - 4 = 26 -> 27; dice 2+1+2; magic boost 50: 48; MP cost paid after
        {"hero magical against magic defence",
         true,
         costing(row(2, 30, 10, 2, 100, 1, 1), 2, 4),
         {5, 1, 0, 1},
         {10, 1, 1, 1},
         {"アレンの技！", "スライムに48のダメージ！"},
         {kSoundHit},
         48,
         [](HeroState& h, EnemyDef& m, Circumstances&) {
             // Applied after spread and dice: 27 + 5 = 32, and half as much again gives 48.
             h.magicBoost = 50;
             m.hp = 100;
         },
         [](const HeroState& h, const EnemyDef& m, const Report& r) {
             // The row asks for a critical chance of 100, which would always succeed if it were
             // rolled. The first draw is the spread's 10 and not 99, so the roll is never made.
             EXPECT_FALSE(r.critical);  // no critical hits for spells
             EXPECT_EQ(h.mp, 16);
             EXPECT_EQ(m.hp, 52);
         }},
        {"magical damage below zero is a miss",
         true,
         row(2, 30, 0, 2, 0, 1, 1),
         {0, 1, 1, 1},
         {0, 1, 1, 1},
         {"アレンの技！", "スライムには効かなかった！"},
         {kSoundMiss},
         0,
         [](HeroState&, EnemyDef& m, Circumstances&) { m.magicDefense = 60; }},
        // spread of 10 by 50 % = 15; 0-sided dice give 1 each: 18; guard 50: 9; boosts ignored
        {"fixed power",
         true,
         row(0, 10, 50, 0, 0, 1, 1),
         {50},
         {50, -1, -1, -1},
         {"アレンの技！", "スライムに9のダメージ！"},
         {kSoundHit},
         9,
         [](HeroState& h, EnemyDef& m, Circumstances&) {
             // Either boost would double the 18 points if fixed power used it. The expected 9 is
             // 18 halved by the guard alone, so guard still counts against this formula.
             h.attackBoost = 100;
             h.magicBoost = 100;
             m.guardBoost = 50;
         }},
        // 8 - 4 + dice 2+2+2 = 10: the monster's 10 MP are gone, the hero gains none
        {"MP drain",
         true,
         row(2, 8, 0, 2, 0, 1, 2),
         {0, 1, 1, 1},
         {0, 1, 1, 1},
         {"アレンの技！", "スライムのMPが10奪われた！"},
         {kSoundHit},
         10,
         nullptr,
         [](const HeroState& h, const EnemyDef& m, const Report&) {
             // The drain of 10 matches the monster's MP exactly. HP is checked as well, because
             // the same kind of effect with target 1 would have taken it from there.
             EXPECT_EQ(m.mp, 0);
             EXPECT_EQ(h.mp, 20);
             EXPECT_EQ(m.hp, 40);
         }},
        {"MP drain never goes below zero",
         false,
         row(0, 30, 0, 0, 0, 1, 2),
         {0},
         {0, -1, -1},
         {"スライムの技！", "アレンのMPが32奪われた！"},
         {kSoundHit},
         32,
         nullptr,
         [](const HeroState& h, const EnemyDef&, const Report&) { EXPECT_EQ(h.mp, 0); }},
        {"physical MP drain through armour: nothing",
         false,
         row(1, 0, 0, 0, 0, 1, 2),
         {0},
         {1},
         {"スライムの技！", "アレンには効かなかった！"},
         {kSoundMiss},
         0,
         [](HeroState& h, EnemyDef&, Circumstances&) { h.ac = 100; }},
        {"weakening stops at -50",
         true,
         row(0, 20, 0, 0, 0, 1, 3),
         {},
         {},
         {"アレンの技！", "スライムはかかった！"},
         {kSoundWeaken},
         0,
         [](HeroState&, EnemyDef& m, Circumstances&) { m.attackBoost = -40; },
         [](const HeroState&, const EnemyDef& m, const Report&) { EXPECT_EQ(m.attackBoost, -50); }},
        {"attack boost stops at 100",
         true,
         row(0, 20, 0, 0, 0, 2, 3),
         {},
         {},
         {"アレンの技！", "アレンはかかった！"},
         {kSoundBoost},
         0,
         [](HeroState& h, EnemyDef&, Circumstances&) { h.attackBoost = 90; },
         [](const HeroState& h, const EnemyDef&, const Report&) { EXPECT_EQ(h.attackBoost, 100); }},
        {"guard boost stops at 50",
         false,
         row(0, 20, 0, 0, 0, 2, 5),
         {},
         {},
         {"スライムの技！", "スライムはかかった！"},
         {kSoundBoost},
         0,
         [](HeroState&, EnemyDef& m, Circumstances&) { m.guardBoost = 40; },
         [](const HeroState&, const EnemyDef& m, const Report&) { EXPECT_EQ(m.guardBoost, 50); }},
        // 20 + three 0-sided dice = 23, but never above the maximum
        {"healing stops at the maximum",
         true,
         row(0, 20, 0, 0, 0, 2, 1),
         {},
         {0, -1, -1, -1},
         {"アレンの技！", "アレンはかかった！"},
         {kSoundRecover},
         23,
         [](HeroState& h, EnemyDef&, Circumstances&) { h.hp = 45; },
         [](const HeroState& h, const EnemyDef&, const Report&) { EXPECT_EQ(h.hp, 50); }},
        {"effect on an unknown target: nothing, the price still paid",
         true,
         costing(row(0, 5, 0, 0, 0, 1, 7), 2, 5),
         {},
         {},
         {"アレンの技！"},
         {},
         0,
         nullptr,
         [](const HeroState& h, const EnemyDef&, const Report&) { EXPECT_EQ(h.mp, 15); }},
        {"no effect at all",
         true,
         row(0, 5, 0, 0, 0, 0, 0),
         {},
         {},
         {"アレンの技！", "しかし、なにもおこらなかった！"},
         {},
         0},
        // sleep: r1 < 60, r2 > resistance 30, r3 = random(level) > 0, each drawn only after the last passed
        {"sleep: the first roll fails",
         true,
         row(0, 60, 0, 0, 0, 3, 0),
         {59},
         {99},
         {"アレンの技！", "スライムには効かなかった！"},
         {kSoundMiss},
         0},
        {"sleep: the resistance holds",
         true,
         row(0, 60, 0, 0, 0, 3, 0),
         {10, 29},
         {99, 99},
         {"アレンの技！", "スライムには効かなかった！"},
         {kSoundMiss},
         0},
        {"sleep: the level roll is 0",
         true,
         row(0, 60, 0, 0, 0, 3, 0),
         {10, 30, 0},
         {99, 99, 3},
         {"アレンの技！", "スライムには効かなかった！"},
         {kSoundMiss},
         0,
         nullptr,
         [](const HeroState&, const EnemyDef& m, const Report&) { EXPECT_EQ(m.sleepTurns, 0); }},
        {"sleep lands on the monster",
         true,
         row(0, 60, 0, 0, 0, 3, 0),
         {10, 30, 3},
         {99, 99, 3},
         {"アレンの技！", "スライムはかかった！"},
         {kSoundWeaken},
         0,
         nullptr,
         [](const HeroState&, const EnemyDef& m, const Report&) { EXPECT_EQ(m.sleepTurns, 2); }},
        {"sleep lands on the hero, half the monster's level",
         false,
         row(0, 60, 0, 0, 0, 3, 0),
         {10, 40, 12},
         {99, 99, 12},
         {"スライムの技！", "アレンはかかった！"},
         {kSoundWeaken},
         0,
         [](HeroState&, EnemyDef& m, Circumstances&) { m.level = 25; },
         [](const HeroState& h, const EnemyDef&, const Report&) { EXPECT_EQ(h.sleepTurns, 2); }},
        {"seal: the first roll fails",
         true,
         row(0, 50, 0, 0, 0, 4, 0),
         {49},
         {99},
         {"アレンの技！", "スライムには効かなかった！"},
         {kSoundMiss},
         0},
        {"seal: the resistance holds",
         true,
         row(0, 50, 0, 0, 0, 4, 0),
         {0, 29},
         {99, 99},
         {"アレンの技！", "スライムには効かなかった！"},
         {kSoundMiss},
         0,
         nullptr,
         [](const HeroState&, const EnemyDef& m, const Report&) { EXPECT_EQ(m.magicSealed, 0); }},
        {"seal lands",
         false,
         row(0, 50, 0, 0, 0, 4, 0),
         {0, 40},
         {99, 99},
         {"スライムの技！", "アレンはかかった！"},
         {kSoundWeaken},
         0,
         nullptr,
         [](const HeroState& h, const EnemyDef&, const Report&) { EXPECT_EQ(h.magicSealed, 1); }},
        // the price: HP costs never kill, the monster's last MP stays, items may be used up
        {"an HP cost leaves 1 HP",
         true,
         costing(row(0, 0, 0, 0, 0, 2, 3), 1, 10),
         {},
         {},
         {"アレンの技！", "アレンはかかった！"},
         {kSoundBoost},
         0,
         [](HeroState& h, EnemyDef&, Circumstances&) { h.hp = 10; },
         [](const HeroState& h, const EnemyDef&, const Report&) { EXPECT_EQ(h.hp, 1); }},
        {"a monster's HP cost leaves at least 1",
         false,
         costing(row(0, 0, 0, 0, 0, 2, 3), 1, 10),
         {},
         {},
         {"スライムの技！", "スライムはかかった！"},
         {kSoundBoost},
         0,
         [](HeroState&, EnemyDef& m, Circumstances&) { m.hp = 11; },
         [](const HeroState&, const EnemyDef& m, const Report&) { EXPECT_EQ(m.hp, 1); }},
        {"the hero may spend his last MP",
         true,
         costing(row(0, 0, 0, 0, 0, 2, 4), 2, 4),
         {},
         {},
         {"アレンの技！", "アレンはかかった！"},
         {kSoundBoost},
         0,
         [](HeroState& h, EnemyDef&, Circumstances&) { h.mp = 4; },
         [](const HeroState& h, const EnemyDef&, const Report&) { EXPECT_EQ(h.mp, 0); }},
        {"a monster spending its last MP keeps 1",
         false,
         costing(row(0, 0, 0, 0, 0, 2, 4), 2, 4),
         {},
         {},
         {"スライムの技！", "スライムはかかった！"},
         {kSoundBoost},
         0,
         [](HeroState&, EnemyDef& m, Circumstances&) { m.mp = 4; },
         [](const HeroState&, const EnemyDef& m, const Report&) { EXPECT_EQ(m.mp, 1); }},
        {"a monster pays MP after a miss",
         false,
         costing(row(2, 0, 0, 0, 0, 1, 1), 2, 4),
         {},
         {0, -1, -1},
         {"スライムの技！", "アレンには効かなかった！"},
         {kSoundMiss},
         0,
         nullptr,
         [](const HeroState&, const EnemyDef& m, const Report&) { EXPECT_EQ(m.mp, 6); }},
        {"an item is used up at its chance",
         true,
         costing(row(0, 0, 0, 0, 0, 2, 3), 3, 30),
         {29},
         {99},
         {"アレンの技！", "アレンはかかった！"},
         {kSoundBoost},
         0,
         [](HeroState&, EnemyDef&, Circumstances& w) { w.fromItem = true; },
         [](const HeroState&, const EnemyDef&, const Report& r) { EXPECT_TRUE(r.itemUsedUp); }},
        {"an item survives above its chance",
         true,
         costing(row(0, 0, 0, 0, 0, 2, 3), 3, 30),
         {30},
         {99},
         {"アレンの技！", "アレンはかかった！"},
         {kSoundBoost},
         0,
         [](HeroState&, EnemyDef&, Circumstances& w) { w.fromItem = true; },
         [](const HeroState&, const EnemyDef&, const Report& r) { EXPECT_FALSE(r.itemUsedUp); }},
        {"a use-up chance on a spell draws nothing",
         true,
         costing(row(0, 0, 0, 0, 0, 2, 3), 3, 100),
         {},
         {},
         {"アレンの技！", "アレンはかかった！"},
         {kSoundBoost},
         0,
         nullptr,
         [](const HeroState&, const EnemyDef&, const Report& r) { EXPECT_FALSE(r.itemUsedUp); }},
        // a monster that cannot pay loses its turn: no effect, no price
        {"a monster without the HP",
         false,
         costing(row(0, 30, 0, 0, 0, 1, 1), 1, 10),
         {},
         {},
         {"スライムの技！", "HPが足りない。"},
         {kSoundMiss},
         0,
         [](HeroState&, EnemyDef& m, Circumstances&) { m.hp = 10; },
         [](const HeroState& h, const EnemyDef& m, const Report&) {
             // An HP cost needs more HP than it takes: 10 against a cost of 10 is refused, while
             // 11 in the earlier case pays and leaves 1. MP is looser, since a monster with 4 MP
             // may use a move costing 4. A refused move changes neither fighter.
             EXPECT_EQ(m.hp, 10);
             EXPECT_EQ(h.hp, 50);
         }},
        {"a monster without the MP",
         false,
         costing(row(0, 30, 0, 0, 0, 1, 1), 2, 11),
         {},
         {},
         {"スライムの技！", "MPが足りない。"},
         {kSoundMiss},
         0},
        {"a sealed monster",
         false,
         costing(row(0, 30, 0, 0, 0, 1, 1), 2, 1),
         {},
         {},
         {"スライムの技！", "しかし、魔法は封じ込まれている！"},
         {kSoundMiss},
         0,
         [](HeroState&, EnemyDef& m, Circumstances&) { m.magicSealed = 1; }},
        {"a sealed monster still uses HP moves",
         false,
         costing(row(0, 30, 0, 0, 0, 1, 1), 1, 1),
         {},
         {0, -1, -1},
         {"スライムの技！", "アレンに32のダメージ！"},
         {kSoundHit},
         32,
         [](HeroState&, EnemyDef& m, Circumstances&) { m.magicSealed = 1; }},
    };
    for (const DeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The requests are compared as a whole list below, so draws recorded for the case before
        // must not be in it, and neither may randoms that it left in the queue.
        kit::probe::begin(MORVAINE_FIXTURES, ::testing::TempDir());
        HeroState hero = testHero();
        EnemyDef monster = testMonster();
        const Report report = perform(c, hero, monster);
        // The literals in this program are Shift-JIS. Both sides go through the same conversion,
        // so the comparison still holds and a failure prints text that a UTF-8 terminal can show.
        EXPECT_EQ(utf8(report.lines), utf8(c.expectedLines));
        EXPECT_EQ(report.sounds, c.expectedSounds);
        EXPECT_EQ(report.amount, c.expectedAmount);
        // Catches a draw that is added, dropped or moved even when the result happens to stay the
        // same. Such a change would shift every later random number of a battle.
        EXPECT_EQ(kit::probe::randomRequests(), c.expectedRequests);
        if (c.check) c.check(hero, monster, report);
    }
}

// The highest roll that escapes is 50 on turn 1, 75 on turn 2 and 100 on turn 3, the top of the
// range, so escape is then certain unless it is blocked. The cases sit on both sides of each
// limit. Hero and monster share the rule, as the monster's failure with 76 on turn 2 shows.
TEST_F(ActionRules, FleeChanceGrowsWithTheTurn) {
    struct FleeCase {
        const char* name;
        bool heroActs;
        int battleTurn;
        bool blocked;
        int roll;
        bool escaped;
    };
    const FleeCase cases[] = {
        {"turn 1, roll 50", true, 1, false, 50, true}, {"turn 1, roll 51", true, 1, false, 51, false},
        {"turn 2, roll 75", true, 2, false, 75, true}, {"turn 2, roll 76", false, 2, false, 76, false},
        {"turn 3 always", true, 3, false, 100, true},  {"blocked", true, 5, true, 0, false},
    };
    for (const FleeCase& c : cases) {
        SCOPED_TRACE(c.name);
        kit::probe::begin(MORVAINE_FIXTURES, ::testing::TempDir());
        HeroState hero = testHero();
        EnemyDef monster = testMonster();
        // The row is blank because the action number, set next, is what makes this an escape. The
        // expected fields stay empty too: perform() does not read them, and the checks below look
        // at the report directly.
        DeedCase deed{c.name, c.heroActs, row(0, 0, 0, 0, 0, 0, 0), {c.roll}, {}, {}, {}, 0};
        deed.actionNumber = battleRules::kFleeAction;
        // Capturing by reference is enough, since perform() calls this within the same pass of the
        // loop, while c is alive.
        deed.setup = [&](HeroState&, EnemyDef&, Circumstances& w) {
            w.battleTurn = c.battleTurn;
            w.escapeBlocked = c.blocked;
        };
        const Report report = perform(deed, hero, monster);
        EXPECT_EQ(report.escaped, c.escaped);
        // The sound and the single draw are the same for success, failure and a blocked escape. A
        // blocked one still rolls, and even the best roll of 0 does not help it.
        EXPECT_EQ(report.sounds, std::vector<int>{kSoundFlee});
        EXPECT_EQ(kit::probe::randomRequests(), std::vector<int>{100});
        // The wording depends on who tried to get away: the hero is told that he was surrounded,
        // whereas a monster's failure is told as the hero cutting it off.
        const std::string cutOff = c.heroActs ? "しかし、まわりこまれてしまった！" : "アレンはうまくまわりこんだ！";
        if (c.escaped) {
            EXPECT_EQ(report.lines.size(), 1u);  // the announcement only
        } else {
            // Has to stop the test when it fails, because the next line reads the second entry.
            ASSERT_EQ(report.lines.size(), 2u);
            EXPECT_EQ(kit::sjisToUtf8(report.lines[1]), kit::sjisToUtf8(cutOff));
        }
    }
}

// A line holds 38 bytes, and each character used here takes 2 in Shift-JIS. The first announcement
// comes to 40, so it breaks after the name and one whole character; the second is one character
// shorter and stays on one line. Breaking at an odd byte would cut a character in half.
TEST_F(ActionRules, LongTextsAreSplitAtALine) {
    // 6 + 34 bytes: the name keeps the first character of the text.
    EXPECT_EQ(utf8(battleRules::announcement("アレン", "はとてもながいじゅもんをとなえた！")),
              utf8({"アレンは", "とてもながいじゅもんをとなえた！"}));
    EXPECT_EQ(utf8(battleRules::announcement("アレン", "はとてもながいじゅもんをとなえる")),
              utf8({"アレンはとてもながいじゅもんをとなえる"}));  // exactly 38 bytes

    // The hero's damage line against a long name splits; the monster's never does.
    HeroState hero = testHero();
    EnemyDef monster = testMonster();
    monster.name = "おそろしいきょだいなまおうのしもべ";  // 34 bytes
    monster.hp = 500;
    hero.hp = 500;
    hero.name = "おそろしいきょだいなゆうしゃさま";
    ActionTable actions{};
    // Power 10 with 0-sided dice adds 1 for each die, so the hero deals 10 + 3 = 13 and the
    // monster 10 + 2 = 12. Both amounts have two digits, which makes the two damage lines
    // comparable in length.
    actions[kDeed] = row(0, 10, 0, 0, 0, 1, 1);
    actions[kDeed].useText = "";
    // Joined, the damage line would take 34 + 2 + 14 = 50 bytes, so the amount moves to a line of
    // its own.
    const Report heroHit = battleRules::heroAction(kDeed, actions, {}, hero, monster);
    EXPECT_EQ(utf8(heroHit.lines), utf8({hero.name, monster.name + "に", "13のダメージ！"}));
    monster.actions.fill(kDeed);
    // This damage line is 32 + 2 + 14 = 48 bytes long, also past 38, and yet it is expected in one
    // piece.
    const Report monsterHit = battleRules::monsterTurn(actions, {}, monster, hero);
    EXPECT_EQ(utf8(monsterHit.lines), utf8({monster.name, hero.name + "に12のダメージ！"}));
}

// With all chances at 0 the entry is the turn number modulo 4, counted from 0: turn 3 takes the
// fourth entry and turn 4 wraps to the first. As soon as chances are set, the turn no longer
// matters and one roll decides.
TEST_F(ActionRules, MonsterChoosesByRotationOrChance) {
    EnemyDef monster = testMonster();
    monster.actions = {11, 12, 13, 14};
    // All chances 0: the first turn takes the second entry.
    for (int turn = 1; turn <= 5; ++turn) {
        // Turns count from 1, so the leading 0 only fills the unused place.
        const int expected[] = {0, 12, 13, 14, 11, 12};
        EXPECT_EQ(battleRules::chooseMonsterAction(monster, turn, kit::randomInt), expected[turn]) << "turn " << turn;
    }
    // Rotation must not touch the random numbers at all, although the generator is passed in.
    EXPECT_TRUE(kit::probe::randomRequests().empty());

    monster.actionChances = {30, 30, 40, 0};
    // The chances add up to limits of 30, 60 and 100, and a roll takes the first entry whose limit
    // lies above it: 29 gives 11 and 30 gives 12. The draw includes 100, which is below no limit,
    // so it falls to the last entry even though that one's chance is 0.
    const std::pair<int, int> rolls[] = {{0, 11}, {29, 11}, {30, 12}, {59, 12}, {60, 13}, {99, 13}, {100, 14}};
    for (const auto& [roll, expected] : rolls) {
        kit::probe::queueRandom({roll});
        EXPECT_EQ(battleRules::chooseMonsterAction(monster, 1, kit::randomInt), expected) << "roll " << roll;
    }
    EXPECT_EQ(kit::probe::randomRequests().back(), 100);
}

// Follows one monster through three turns, so each step builds on the state left by the one
// before. A draw of 1 takes one turn off sleepTurns and a draw of 0 takes none. The monster wakes
// when the count reaches 0 and then acts in the same turn.
TEST_F(ActionRules, SleepingMonster) {
    HeroState hero = testHero();
    EnemyDef monster = testMonster();
    ActionTable actions{};
    actions[kDeed] = costing(row(0, 30, 0, 0, 0, 1, 1), 2, 5);
    monster.actions.fill(kDeed);

    // Still asleep: nothing is done and nothing is paid.
    monster.sleepTurns = 2;
    kit::probe::queueRandom({1});
    Report report = battleRules::monsterTurn(actions, {}, monster, hero);
    EXPECT_EQ(utf8(report.lines), utf8({"スライムは眠っている………"}));
    EXPECT_EQ(monster.sleepTurns, 1);
    EXPECT_EQ(monster.mp, 10);
    EXPECT_EQ(hero.hp, 50);

    // Waking: the report begins on line 1 and the monster acts at once.
    report = battleRules::monsterTurn(actions, {}, monster, hero);  // the queue is empty: random 1 gives 0
    // Queued only after the second turn, which had to draw 0 and leave the monster asleep with one
    // turn to go. This 1 ends the sleep.
    kit::probe::queueRandom({1});
    report = battleRules::monsterTurn(actions, {}, monster, hero);
    EXPECT_EQ(utf8(report.lines), utf8({"スライムは目をさました！", "スライムの技！", "アレンに32のダメージ！"}));
    EXPECT_EQ(monster.sleepTurns, 0);
    // One price of 5 from 10 MP and one hit of 30 + 2 = 32 from 50 HP. Had the monster also acted
    // in the turn before, both values would be lower.
    EXPECT_EQ(monster.mp, 5);
    EXPECT_EQ(hero.hp, 18);
}

// An HP price has to leave the hero alive, so it needs more HP than it costs, while an MP price
// may take everything he has. The seal is checked only for spells paid in MP. For items, the
// answer depends on the kind and on the effect of the action that useAction points to.
TEST_F(ActionRules, UsabilityOfSpellsAndItems) {
    HeroState hero = testHero();
    ActionDef hpSpell = costing(row(0, 0, 0, 0, 0, 2, 1), 1, 50);
    EXPECT_EQ(battleRules::spellRefusal(hpSpell, hero), battleRules::Refusal::NotEnoughHp);  // 50 is not above 50
    hero.hp = 51;
    EXPECT_EQ(battleRules::spellRefusal(hpSpell, hero), battleRules::Refusal::None);
    ActionDef mpSpell = costing(row(0, 0, 0, 0, 0, 2, 1), 2, 20);
    EXPECT_EQ(battleRules::spellRefusal(mpSpell, hero), battleRules::Refusal::None);  // exactly the MP
    hero.mp = 19;
    EXPECT_EQ(battleRules::spellRefusal(mpSpell, hero), battleRules::Refusal::NotEnoughMp);
    // Restored so that the MP would be enough again, which leaves the seal as the one reason to
    // refuse.
    hero.mp = 20;
    hero.magicSealed = 1;
    EXPECT_EQ(battleRules::spellRefusal(mpSpell, hero), battleRules::Refusal::MagicSealed);
    EXPECT_EQ(battleRules::spellRefusal(hpSpell, hero), battleRules::Refusal::None);  // the seal blocks MP only

    ActionTable actions{};
    actions[3] = row(0, 0, 0, 0, 0, 2, 1);
    actions[4] = row(0, 0, 0, 0, 0, 5, 0);  // the floor map: camp only
    ItemDef item;
    item.kind = 4;
    item.useAction = 3;
    EXPECT_EQ(battleRules::itemUse(item, actions), battleRules::ItemUse::Usable);
    // Same item, other action: effect 5 is turned away in battle, whereas effect 2 was accepted
    // above.
    item.useAction = 4;
    EXPECT_EQ(battleRules::itemUse(item, actions), battleRules::ItemUse::NotNow);
    item.kind = 1;
    EXPECT_EQ(battleRules::itemUse(item, actions), battleRules::ItemUse::NotNow);
    // Kind 0 gets an answer of its own, so a caller can tell it from an item that merely cannot be
    // used at this moment.
    item.kind = 0;
    EXPECT_EQ(battleRules::itemUse(item, actions), battleRules::ItemUse::Nothing);
}

}  // namespace
