// The 216-byte save record, its files and the slot summaries.
#include "shared/save_file.h"

#include "shared/hero.h"
#include "shared/tables.h"
#include "shared_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Pins down the save format from both sides: a known hero is turned into a record whose bytes are
// checked at fixed offsets, and files, good or damaged, are loaded back into the global hero and
// heroPosition. The helper here reads little-endian numbers out of the raw bytes, independently of
// the code under test. The fixture sets up the hero, the item bonuses and a floor map before each
// test. Tests that load a good record call resetHero first, so that matching values can only come
// from the file.
std::uint32_t readLittleEndian(const std::string& bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    // The cast to an unsigned byte comes first because char may be signed: 0xFE would otherwise
    // widen to 0xFFFFFFFE and spoil the higher bytes. The bytes 34 12 give 0x1234. A width above 4
    // would shift past the 32 bits.
    for (std::size_t i = 0; i < width; ++i) value |= std::uint32_t(std::uint8_t(bytes[at + i])) << (8 * i);
    return value;
}

class SaveSlots : public ::testing::Test {
protected:
    void SetUp() override {
        support::freshGame(data.path(), saves.path());
        data.write("dungeon_map/floor4.csv", "");  // a save stands on a floor that has a map
        // With these bonuses the derived values differ from their bases: ap is 21 + 6 = 27, ac is
        // 11 + 3 = 14 and sleepResist is 50 + 10 = 60.
        itemDefs[4].apBonus = 6;
        itemDefs[4].sleepResistBonus = 10;
        itemDefs[6].acBonus = 3;
        hero.name = "勇者ロラン";  // 10 bytes
        hero.level = 12;
        // The two bytes differ, so a swapped byte order would show in the record.
        hero.hp = 0x1234;
        hero.maxHp = 0x2345;
        hero.mp = 17;
        hero.maxMp = 40;
        hero.baseAp = 21;
        hero.baseAc = 11;
        hero.exp = 0x01020304;
        hero.weapon = 4;
        hero.armor = 6;
        hero.shield = 0;
        hero.gold = 999999;
        hero.spells = {3, 5};
        hero.items = {7, 8, 9};
        hero.valuables = {1, 0, 2};
        hero.flags[0] = 1;
        hero.flags[99] = 1;
        hero.deepestFloor = 5;
        // Floor 4 is the one given a map above. Facing 3 is the highest value that loads.
        heroPosition = HeroPosition{4, 13, 2, 3};
    }

    TempFolder data;
    TempFolder saves;
};

TEST_F(SaveSlots, TheRecordIsLaidOutByteForByte) {
    heroPosition.posY = -2;  // written as a signed 32-bit number
    ASSERT_TRUE(writeSave(2));
    const std::string bytes = saves.read("mv_save_2.dat");
    // A short record has to stop the test here, since readLittleEndian does not check its offsets.
    ASSERT_EQ(bytes.size(), 216u);
    EXPECT_EQ(bytes.substr(0, 10), "勇者ロラン");
    EXPECT_EQ(bytes.substr(10, 3), std::string(3, '\0'));
    struct Field {
        const char* name;
        std::size_t at, width;
        std::uint32_t value;
    };
    // Spells take one byte each from 48 and items from 60, valuables start at 72, and the hundred
    // flags fill 92 to 191. The reserved bytes must be 0. No test code calls recomputeHeroStats,
    // so ap, ac and the resistances match only if writing the record works them out.
    const Field fields[] = {
        {"level", 13, 1, 12},       {"hp", 14, 2, 0x1234},
        {"maxHp", 16, 2, 0x2345},   {"mp", 18, 2, 17},
        {"maxMp", 20, 2, 40},       {"baseAp", 22, 2, 21},
        {"baseAc", 24, 2, 11},      {"reserved", 26, 2, 0},
        {"exp", 28, 4, 0x01020304}, {"ap", 32, 2, 27},
        {"ac", 34, 2, 14},          {"magicDefense", 36, 2, 0},
        {"sleepResist", 38, 1, 60}, {"sealResist", 39, 1, 50},
        {"weapon", 40, 1, 4},       {"armor", 41, 1, 6},
        {"shield", 42, 1, 0},       {"reserved", 43, 1, 0},
        {"gold", 44, 4, 999999},    {"spells[0]", 48, 1, 3},
        {"spells[1]", 49, 1, 5},    {"items[0]", 60, 1, 7},
        {"items[2]", 62, 1, 9},     {"hero reserved", 70, 2, 0},
        {"valuables[2]", 74, 1, 2}, {"flags[0]", 92, 1, 1},
        {"flags[99]", 191, 1, 1},   {"deepestFloor", 192, 2, 5},
        {"reserved", 194, 2, 0},    {"floor", 196, 4, 4},
        {"posX", 200, 4, 13},       {"posY", 204, 4, 0xFFFFFFFE},
        {"facing", 208, 4, 3},      {"end marker", 212, 4, 999999},
    };
    for (const Field& f : fields) EXPECT_EQ(readLittleEndian(bytes, f.at, f.width), f.value) << f.name;
    EXPECT_EQ(bytes, buildSaveRecord());
}

TEST_F(SaveSlots, AWrittenSlotReadsBackAndWritesTheSameBytesAgain) {
    ASSERT_TRUE(writeSave(2));
    const std::string first = saves.read("mv_save_2.dat");
    // Copied after the write, because writing brings the derived fields such as ap up to date in
    // hero.
    const HeroState saved = hero;
    const HeroPosition savedPosition = heroPosition;

    resetHero();
    ASSERT_TRUE(readSave(2));
    EXPECT_EQ(hero.name, saved.name);
    EXPECT_EQ(hero.level, saved.level);
    EXPECT_EQ(hero.hp, saved.hp);
    EXPECT_EQ(hero.exp, saved.exp);
    EXPECT_EQ(hero.ap, saved.ap);
    EXPECT_EQ(hero.gold, saved.gold);
    EXPECT_EQ(hero.spells, saved.spells);
    EXPECT_EQ(hero.items, saved.items);
    EXPECT_EQ(hero.valuables, saved.valuables);
    EXPECT_EQ(hero.flags, saved.flags);
    EXPECT_EQ(hero.deepestFloor, saved.deepestFloor);
    EXPECT_EQ(heroPosition.floor, savedPosition.floor);
    EXPECT_EQ(heroPosition.posY, savedPosition.posY);
    EXPECT_EQ(heroPosition.facing, savedPosition.facing);

    ASSERT_TRUE(writeSave(3));
    // Comparing whole records also covers the fields not checked one by one above, such as mp and
    // the equipment.
    EXPECT_EQ(saves.read("mv_save_3.dat"), first);
}

TEST_F(SaveSlots, DerivedFieldsAreRecomputedNotTrusted) {
    std::string bytes = buildSaveRecord();
    // This is the low byte of ap, so a load that took the stored value would give 99 instead of
    // 27. The end marker stays intact and the record is still accepted.
    bytes[32] = 99;  // ap
    bytes[38] = 1;   // sleepResist
    saves.write("mv_save_1.dat", bytes);
    resetHero();
    ASSERT_TRUE(readSave(1));
    EXPECT_EQ(hero.ap, 21 + 6);
    EXPECT_EQ(hero.sleepResist, 60);
}

TEST_F(SaveSlots, ABrokenFileLeavesTheHeroUntouched) {
    std::string wrongMarker = buildSaveRecord();
    // The marker 999999 is 0x000F423F, so its lowest byte changes from 0x3F to 0x40 and the value
    // is off by just one.
    wrongMarker[212] = 0x40;
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The records are built before the loop changes the hero, so each differs from a good one only
    // in the way its name says.
    const Case cases[] = {
        {"wrong end marker", wrongMarker},
        {"215 bytes", buildSaveRecord().substr(0, 215)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        saves.write("mv_save_1.dat", c.bytes);
        // Set again for each case and unlike anything in the records, so even a partly applied
        // load would show.
        hero.name = "そのまま";
        hero.gold = 77;
        heroPosition.floor = 9;
        EXPECT_FALSE(readSave(1)) << c.name;
        EXPECT_EQ(hero.name, "そのまま") << c.name;
        EXPECT_EQ(hero.gold, 77u) << c.name;
        EXPECT_EQ(heroPosition.floor, 9) << c.name;
    }
    EXPECT_FALSE(readSave(4)) << "no file";
    std::filesystem::create_directories(saves.path() + "/mv_save_3.dat");
    EXPECT_FALSE(readSave(3)) << "a folder in its place";
    // Covers the two failures just above, a missing file and a folder, which must not touch the
    // hero either.
    EXPECT_EQ(hero.gold, 77u);
}

TEST_F(SaveSlots, ALongerFileIsReadFromItsFirst216Bytes) {
    // The end marker is looked for at byte 212, not at the end of the file, so added bytes do not
    // hide it.
    saves.write("mv_save_1.dat", buildSaveRecord() + "trailing bytes");
    resetHero();
    ASSERT_TRUE(readSave(1));
    EXPECT_EQ(hero.name, "勇者ロラン");
    EXPECT_EQ(heroPosition.posX, 13);
}

TEST_F(SaveSlots, ATwelveByteNameFillsItsFieldUpToTheZeroByte) {
    hero.name = "アイウエオカ";  // 12 bytes
    const std::string record = buildSaveRecord();
    EXPECT_EQ(record.substr(0, 12), "アイウエオカ");
    // The zero byte ends the name. Without it, the level byte that follows would be read as part
    // of the name.
    EXPECT_EQ(record[12], '\0');
    EXPECT_EQ(record[13], 12);  // the level follows at once

    hero.name = "アイウエオカキ";  // longer than the field: cut to 12 bytes
    // The '\0' is added as a character because a literal holding it would end there and the
    // comparison would miss byte 12.
    EXPECT_EQ(buildSaveRecord().substr(0, 13), std::string("アイウエオカ") + '\0');

    // This is the record of the twelve-byte name, built before the longer name was set.
    saves.write("mv_save_2.dat", record);
    resetHero();
    ASSERT_TRUE(readSave(2));
    EXPECT_EQ(hero.name, "アイウエオカ");
}

TEST_F(SaveSlots, SlotSummariesShowNameAndLevelEvenOfRefusedRecords) {
    ASSERT_TRUE(writeSave(1));
    std::string wrongMarker = buildSaveRecord();
    // Byte 215 is the highest byte of the marker, so together with the case that changes byte 212
    // both ends of it are checked.
    wrongMarker[215] = 1;
    wrongMarker[13] = 42;
    saves.write("mv_save_3.dat", wrongMarker);

    const SlotSummary first = readSlotSummary(1);
    EXPECT_TRUE(first.present);
    EXPECT_EQ(first.name, "勇者ロラン");
    EXPECT_EQ(first.level, 12);
    EXPECT_FALSE(readSlotSummary(2).present);
    // The level comes straight from byte 13, with no look at the marker. A slot can therefore be
    // listed, and count as existing, although loading it fails.
    EXPECT_EQ(readSlotSummary(3).level, 42);
    EXPECT_TRUE(saveSlotExists(3));
    EXPECT_FALSE(saveSlotExists(4));
    EXPECT_EQ(saveFileName(4), "mv_save_4.dat");
    EXPECT_FALSE(writeSave(5));  // four slots only
}

}  // namespace
