// Items and spells used from the camp menu: effects, costs and equipping.
#include "dungeon_test_support.h"

#include "dungeon/camp_actions.h"
#include "shared/scene_change.h"

using namespace dungeontest;

namespace {

// Indexes into itemDefs, and the values stored in the slots of hero.items, where 0 marks an empty
// slot.
enum : int { kHerb = 10, kSword = 11, kOldSword = 12, kShield = 13, kMapScroll = 14, kWing = 15, kStone = 16 };
// Spells index actionDefs directly, the same table that holds the item actions at 20 to 23, so the
// two ranges must not overlap.
enum : int { kHeal = 1, kMapSpell = 2, kReturnSpell = 3, kOddSpell = 4 };

ItemDef item(const char* name, int kind, int useAction = 0) {
    ItemDef def;
    def.name = name;
    def.kind = static_cast<std::int16_t>(kind);
    def.useAction = static_cast<std::int16_t>(useAction);
    return def;
}

// As the tests below show, costKind 1 takes HP, 2 takes MP and 3 is a percentage chance that the
// item is used up. Effect 2 restores (effectTarget 1 is HP), 5 opens the map and 6 returns home.
ActionDef action(int costKind, int cost, int usableIn, int power, int spreadPct, int diceSides, int effect,
                 int effectTarget = 0, const char* useText = "") {
    ActionDef def;
    def.costKind = static_cast<std::int16_t>(costKind);
    def.cost = static_cast<std::int16_t>(cost);
    def.usableIn = static_cast<std::int16_t>(usableIn);
    def.power = static_cast<std::int16_t>(power);
    def.spreadPct = static_cast<std::int16_t>(spreadPct);
    def.diceSides = static_cast<std::int16_t>(diceSides);
    def.effect = static_cast<std::int16_t>(effect);
    def.effectTarget = static_cast<std::int16_t>(effectTarget);
    def.useText = useText;
    return def;
}

class CampActions : public ::testing::Test {
protected:
    TempFolder data;
    // The table-driven tests call this again for every case, so everything a case may change has
    // to be set here.
    void SetUp() override {
        freshGame(data.path());
        hero.name = "ユウ";
        hero.level = 3;
        hero.hp = 20;
        hero.maxHp = 50;
        hero.mp = 10;
        hero.maxMp = 40;
        standIn(kSceneCamp, kCampItems);
        actionDefs[kHeal] = action(2, 10, 3, 10, 200, 4, 2, 1, "はヒールを唱えた！");
        actionDefs[kMapSpell] = action(0, 0, 1, 0, 0, 0, 5, 0, "は地図を見た！");
        actionDefs[kReturnSpell] = action(1, 10, 1, 0, 0, 0, 6, 0, "は帰還を唱えた！");
        // Effect 2 with target 3 restores neither HP nor MP, which gives a spell that can be paid
        // for and still does nothing.
        actionDefs[kOddSpell] = action(2, 3, 1, 0, 0, 0, 2, 3, "はムダを唱えた！");
        itemDefs[kHerb] = item("薬草", 4, 20);
        // The herb restores 30 and has a 50 percent chance of being used up. Items leave usableIn
        // at 0 and still work from the camp.
        actionDefs[20] = action(3, 50, 0, 30, 0, 0, 2, 1);
        itemDefs[kSword] = item("剣", 1);
        itemDefs[kOldSword] = item("古い剣", 1);
        itemDefs[kShield] = item("盾", 3);
        itemDefs[kMapScroll] = item("地図", 4, 21);
        actionDefs[21] = action(2, 5, 0, 0, 0, 0, 5);
        itemDefs[kWing] = item("翼", 4, 22);
        actionDefs[22] = action(1, 25, 0, 0, 0, 0, 6);
        itemDefs[kStone] = item("石", 4, 23);
        // A limit of 101 is above every roll up to 100, so the item would surely go if the use-up
        // roll were applied. The tests rely on this to show that it is not.
        actionDefs[23] = action(3, 101, 0, 0, 0, 0, 9);
    }
};

TEST_F(CampActions, EquippingPutsTheOldPieceAtTheEnd) {
    hero.weapon = kOldSword;
    hero.items = {kHerb, kSword, kHerb, kShield};
    EXPECT_TRUE(useItemInCamp(1));
    EXPECT_EQ(hero.weapon, kSword);
    // The sword leaves slot 1, the herb and the shield move up one slot, and the old sword lands
    // behind them in slot 3. The array's remaining entries are 0, so this also checks that no copy
    // is left over.
    EXPECT_EQ(hero.items, (std::array<std::uint8_t, 10>{kHerb, kHerb, kShield, kOldSword}));
    EXPECT_EQ(game.messageLines[0], "ユウは");
    EXPECT_EQ(game.messageLines[1], "剣を装備した。");
    EXPECT_EQ(soundsPlayed(), std::vector<int>{kSoundCompleted});
    EXPECT_EQ(game.scene, kSceneDungeon);

    // Nothing worn before: nothing comes back.
    EXPECT_TRUE(useItemInCamp(2));
    // The shield now sits in slot 2 because of the move above. Wearing it empties that slot, and
    // the old sword closes the gap.
    EXPECT_EQ(hero.shield, kShield);
    EXPECT_EQ(hero.items, (std::array<std::uint8_t, 10>{kHerb, kHerb, kOldSword}));
}

// Equipping removes the sword from slot 0 and the herb moves into it. A use-up step that ran
// afterwards on slot 0 would destroy the herb instead of the sword.
TEST_F(CampActions, AnEquippedItemIsNeverUsedUpInItsSlotsNewHolder) {
    // Equipment whose action would use it up: the item after it stays.
    itemDefs[kSword].useAction = 23;
    hero.items = {kSword, kHerb};
    // The queued 0 stands for a roll of 1, well below the 101 of action 23.
    kit::probe::queueRandom({0});
    EXPECT_TRUE(useItemInCamp(0));
    EXPECT_EQ(hero.items[0], kHerb);
}

TEST_F(CampActions, HealingItemsRestoreUpToTheMaximumAndMayBeUsedUp) {
    struct Case {
        const char* name;
        int hp;
        int roll;  // the use-up roll minus one
        int hpAfter;
        bool usedUp;
    };
    // The amount is 30 + 3 x 1 = 33, so 10 HP becomes 43, while 40 HP would reach 73 and stops at
    // 50. The item goes when the roll is below 50: a queued 48 means 49 and uses it up, a queued
    // 49 means 50 and keeps it.
    const Case cases[] = {
        // 30, no spread (0 %), level 3 x (1 + die 0..0).
        {"heals 33", 10, 60, 43, false},
        {"capped at the maximum", 40, 60, 50, false},
        {"at full HP it still heals, and a roll below 50 uses it up", 50, 48, 50, true},
        {"a roll of exactly 50 keeps it", 10, 49, 43, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshGame(data.path());
        // Sounds, messages and slots of the previous case must be gone, since each case expects
        // exactly one sound.
        SetUp();
        hero.hp = static_cast<std::uint16_t>(c.hp);
        hero.items = {kHerb, kShield};
        // The draws are taken in this order: spread, die, use-up roll. The first two are 0 because
        // the herb has neither spread nor die.
        kit::probe::queueRandom({0, 0, c.roll});
        EXPECT_TRUE(useItemInCamp(0));
        EXPECT_EQ(hero.hp, c.hpAfter);
        EXPECT_EQ(game.messageLines[0], "薬草を使った！");
        EXPECT_EQ(game.messageLines[1], "ユウのHPは回復した！");
        // When the herb is used up, the shield moves into its slot.
        EXPECT_EQ(hero.items[0], c.usedUp ? kShield : kHerb);
        EXPECT_EQ(soundsPlayed(), std::vector<int>{kSoundRecover});
        EXPECT_EQ(game.scene, kSceneDungeon);
    }
}

TEST_F(CampActions, ItemCostsAndWhereTheyLead) {
    struct Case {
        const char* name;
        int item;
        int hp, mp;
        int hpAfter, mpAfter;
        int scene;
        bool result;
        bool kept;
    };
    // Unlike spells, items work even when the hero cannot pay in full: 3 MP against a cost of 5
    // ends at 0, and 20 HP against 25 ends at 1, so the wing never kills. The stone returns false
    // yet still leads back to the dungeon.
    const Case cases[] = {
        {"the map costs MP, never below 0", kMapScroll, 20, 3, 20, 0, kSceneFullMap, true, true},
        {"the wing costs HP, never below 1", kWing, 20, 10, 1, 10, kSceneReturnHome, true, true},
        {"a useless stone does nothing and costs nothing", kStone, 20, 10, 20, 10, kSceneDungeon, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshGame(data.path());
        SetUp();
        hero.hp = static_cast<std::uint16_t>(c.hp);
        hero.mp = static_cast<std::uint16_t>(c.mp);
        hero.items = {static_cast<std::uint8_t>(c.item)};
        EXPECT_EQ(useItemInCamp(0), c.result);
        EXPECT_EQ(hero.hp, c.hpAfter);
        EXPECT_EQ(hero.mp, c.mpAfter);
        EXPECT_EQ(game.scene, c.scene);
        EXPECT_EQ(hero.items[0] != 0, c.kept);
    }
    // Reads the state left by the last case, so the stone has to stay last in the table.
    EXPECT_EQ(game.messageLines[1], "しかし、何もおこらなかった！");
}

TEST_F(CampActions, SpellCostsAreCheckedBeforeCasting) {
    struct Case {
        const char* name;
        int spell;
        int hp, mp;
        bool cast;
        const char* line0;
        int hpAfter, mpAfter;
    };
    // MP may be spent down to 0, but an HP cost must leave at least 1, so 10 HP cannot pay 10
    // while 11 can. The healing roll is not queued: even the smallest amount, 10 + 0 + 3 x 1 = 13,
    // lifts 45 HP to the cap of 50.
    const Case cases[] = {
        {"10 MP pays for a 10 MP spell", kHeal, 45, 10, true, "ユウはヒールを唱えた！", 50, 0},
        {"9 MP does not", kHeal, 45, 9, false, "MPが足りない。", 45, 9},
        {"10 HP does not pay for a 10 HP spell", kReturnSpell, 10, 0, false, "HPが足りない。", 10, 0},
        {"11 HP does", kReturnSpell, 11, 0, true, "ユウは帰還を唱えた！", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshGame(data.path());
        SetUp();
        hero.hp = static_cast<std::uint16_t>(c.hp);
        hero.mp = static_cast<std::uint16_t>(c.mp);
        EXPECT_EQ(castSpellInCamp(c.spell), c.cast);
        EXPECT_EQ(game.messageLines[0], c.line0);
        EXPECT_EQ(hero.hp, c.hpAfter);
        EXPECT_EQ(hero.mp, c.mpAfter);
        if (!c.cast) {
            // A refused spell closes the menu as well.
            EXPECT_EQ(game.scene, kSceneDungeon);
        }
    }
}

TEST_F(CampActions, TheHealingAmountOfASpell) {
    // 10 + spread 0..(10 x 200/100 = 20) + level 3 x (1 + die 0..4).
    hero.hp = 1;
    // 7 is the spread and 2 the die, so the spell heals 10 + 7 + 3 x (1 + 2) = 26.
    kit::probe::queueRandom({7, 2});
    EXPECT_TRUE(castSpellInCamp(kHeal));
    EXPECT_EQ(hero.hp, 1 + 10 + 7 + 3 * 3);
    // The requests are the upper limits passed for spread and die. There is no third one, because
    // the use-up roll belongs to cost kind 3 and this spell costs MP.
    EXPECT_EQ(kit::probe::randomRequests(), (std::vector<int>{20, 4}));
    EXPECT_EQ(game.messageLines[1], "ユウのHPは回復した！");
    EXPECT_EQ(game.scene, kSceneDungeon);
}

TEST_F(CampActions, SpellsThatShowTheMapReturnOrDoNothing) {
    EXPECT_TRUE(castSpellInCamp(kMapSpell));
    EXPECT_EQ(game.scene, kSceneFullMap);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{kSoundMap});

    // Restoring something other than HP or MP: paid for, the menu stays.
    standIn(kSceneCamp, kCampMagic);
    // Here false does not mean free: the 3 MP are gone, 10 becoming 7. The useless stone differs
    // on both counts, costing nothing and leaving the camp.
    EXPECT_FALSE(castSpellInCamp(kOddSpell));
    EXPECT_EQ(hero.mp, 7);
    EXPECT_EQ(game.messageLines[1], "しかし、何もおこらなかった！");
    EXPECT_EQ(game.scene, kSceneCamp);
}

}  // namespace
