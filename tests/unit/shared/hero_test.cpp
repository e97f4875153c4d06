// The hero's derived statistics, lists, dice and new-game values.
#include "shared/hero.h"

#include "shared/tables.h"
#include "shared_test_support.h"
#include "kit/probe.h"

#include <gtest/gtest.h>

namespace {

// Checks the hero's arithmetic and lists by way of shared globals: a test fills rows of itemDefs,
// actionDefs or levelTable and fields of hero, calls the function under test and compares what it
// returns and leaves in hero. Since the tests all write to the same globals, SetUp starts a fresh
// game before each one. Items and spells are fixed-size arrays in which 0 marks an empty slot, so
// whole-array comparisons also cover the unused slots.
class Hero : public ::testing::Test {
protected:
    void SetUp() override { support::freshGame(data.path(), saves.path()); }
    TempFolder data;
    TempFolder saves;
};

// The slots after the given numbers stay 0, so a comparison with the result also catches a stale
// item behind the last one. Takes at most ten numbers, because i is not checked against the
// array's size.
std::array<std::uint8_t, 10> itemsOf(std::initializer_list<int> numbers) {
    std::array<std::uint8_t, 10> items{};
    int i = 0;
    for (int n : numbers) items[i++] = static_cast<std::uint8_t>(n);
    return items;
}

// Base and bonuses are summed and then cut to the width of the field. For ap 70000 - 65536 leaves
// 4464, for sleepResist 310 - 256 leaves 54, and for sealResist 312 - 256 leaves 56.
TEST_F(Hero, RecomputeAddsTheEquipmentAndWrapsAt16And8Bits) {
    itemDefs[1].apBonus = 30000;
    itemDefs[1].sleepResistBonus = 0x1F0;  // only the low byte, 0xF0, counts
    itemDefs[2].apBonus = 30000;
    itemDefs[2].acBonus = -5;
    itemDefs[2].sleepResistBonus = 20;
    itemDefs[2].sealResistBonus = 7;
    itemDefs[3].magicDefBonus = 12;
    itemDefs[3].sealResistBonus = -1;  // low byte 255
    hero.weapon = 1;
    hero.armor = 2;
    hero.shield = 3;
    hero.baseAp = 10000;
    hero.baseAc = 3;
    recomputeHeroStats();
    EXPECT_EQ(hero.ap, (30000 + 30000 + 10000) % 65536);
    EXPECT_EQ(hero.ac, 65534);  // 3 - 5 in 16 bits
    EXPECT_EQ(hero.magicDefense, 12);
    EXPECT_EQ(hero.sleepResist, (50 + 0xF0 + 20) % 256);
    EXPECT_EQ(hero.sealResist, (50 + 7 + 255) % 256);

    // Nothing equipped: the bases and the resistances' 50.
    hero.weapon = hero.armor = hero.shield = 0;
    // A second call has to start again from the bases instead of adding to the last totals: ap
    // goes from 4464 to 10000, not to 14464.
    recomputeHeroStats();
    EXPECT_EQ(hero.ap, 10000);
    EXPECT_EQ(hero.ac, 3);
    EXPECT_EQ(hero.magicDefense, 0);
    EXPECT_EQ(hero.sleepResist, 50);
    EXPECT_EQ(hero.sealResist, 50);
}

TEST_F(Hero, RemovingAnItemKeepsTheListPacked) {
    struct Case {
        const char* name;
        std::array<std::uint8_t, 10> before;
        int slot;
        bool removed;
        std::array<std::uint8_t, 10> after;
    };
    const Case cases[] = {
        {"first of three", itemsOf({5, 7, 9}), 0, true, itemsOf({7, 9})},
        {"middle", itemsOf({5, 7, 9}), 1, true, itemsOf({5, 9})},
        {"last of a full list", itemsOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 9, true,
         itemsOf({1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {"slot -1", itemsOf({5, 7}), -1, false, itemsOf({5, 7})},
        {"slot 10", itemsOf({5, 7}), 10, false, itemsOf({5, 7})},
    };
    for (const Case& c : cases) {
        hero.items = c.before;
        EXPECT_EQ(removeItemAt(c.slot), c.removed) << c.name;
        // All ten slots are compared, so the slot freed at the end must be 0; in the full list,
        // slot 9 turns from 10 to 0. The refused slots -1 and 10 lie just outside the valid range
        // of 0 to 9.
        EXPECT_EQ(hero.items, c.after) << c.name;
    }
}

TEST_F(Hero, AddingFillsTheFirstEmptySlotUntilTheListIsFull) {
    hero.items = itemsOf({4, 6});
    EXPECT_EQ(countItems(), 2);
    EXPECT_FALSE(inventoryFull());
    EXPECT_TRUE(addItem(8));
    EXPECT_EQ(hero.items, itemsOf({4, 6, 8}));
    // An item number has to fit its one-byte slot. Cut to a byte, 256 would become 0 and -1 would
    // become 255, a different item, so both are refused.
    EXPECT_FALSE(addItem(256));
    EXPECT_FALSE(addItem(-1));
    EXPECT_TRUE(addItem(0));  // adding "no item" changes nothing
    EXPECT_EQ(hero.items, itemsOf({4, 6, 8}));

    hero.items = itemsOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_TRUE(inventoryFull());
    EXPECT_EQ(countItems(), 10);
    EXPECT_FALSE(addItem(11));
    EXPECT_EQ(hero.items, itemsOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // Twelve spells fill the list in order, which puts spell 12 at index 11 and leaves no room for
    // a thirteenth.
    for (int spell = 1; spell <= 12; ++spell) EXPECT_TRUE(addSpell(spell));
    EXPECT_FALSE(addSpell(13));
    EXPECT_EQ(hero.spells[11], 12);
}

TEST_F(Hero, ListSpellsOffersThoseOfTheContextAndBothInSlotOrder) {
    actionDefs[10].usableIn = 1;  // camp
    actionDefs[11].usableIn = 2;  // battle
    actionDefs[12].usableIn = 3;  // both
    actionDefs[13].usableIn = 0;  // nowhere
    // The 0 is a gap and not the end of the list, as spell 10 behind it must still be offered.
    // usableIn works as bits: spell 12 with 3 matches both context 1 and context 2.
    hero.spells = {12, 11, 0, 13, 10};
    std::array<int, 12> list{};
    ASSERT_EQ(listSpells(list, 1), 2);
    EXPECT_EQ(list[0], 12);
    EXPECT_EQ(list[1], 10);
    ASSERT_EQ(listSpells(list, 2), 2);
    EXPECT_EQ(list[0], 12);
    EXPECT_EQ(list[1], 11);
}

TEST_F(Hero, ANewGameStartsFromTheFirstLevelRow) {
    levelTable[0] = LevelRow{20, 25, 6, 7, 4, 0x10005};  // only the low 16 bits name the spell
    // Leftovers of an earlier game, set so that the zeros expected below prove a reset.
    hero.flags[3] = 1;
    hero.items[0] = 9;
    lastSaveSlot = 2;
    startNewGame("ゴンベー");
    EXPECT_EQ(hero.name, "ゴンベー");
    EXPECT_EQ(hero.level, 1);
    EXPECT_EQ((std::vector<int>{hero.hp, hero.maxHp, hero.mp, hero.maxMp, hero.baseAp, hero.ap, hero.baseAc, hero.ac}),
              (std::vector<int>{25, 25, 6, 6, 7, 7, 4, 4}));
    EXPECT_EQ(hero.exp, 0u);
    EXPECT_EQ(hero.sleepResist, 50);
    EXPECT_EQ(hero.sealResist, 50);
    EXPECT_EQ(hero.gold, 300u);
    EXPECT_EQ(hero.deepestFloor, 1);
    EXPECT_EQ(hero.spells[0], 5);
    EXPECT_EQ(hero.items[0], 0);
    EXPECT_EQ(hero.flags[3], 0);
    EXPECT_EQ(lastSaveSlot, 0);

    levelTable[0].learnSpell = 300;  // no such action: no spell
    // Starting again also has to clear spell 5, which the first start put in slot 0.
    startNewGame("アイウエオカキ");  // seven characters keep six
    EXPECT_EQ(hero.name, "アイウエオカ");
    EXPECT_EQ(hero.spells[0], 0);
}

}  // namespace
