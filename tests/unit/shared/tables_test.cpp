// The seven data tables: their row rules, columns and failure messages.
#include "shared/tables.h"

#include "shared_test_support.h"
#include "kit/probe.h"
#include "shared/table_fields.h"

#include <gtest/gtest.h>

namespace {

using frametest::crlfLines;

// The twelve stats after the name all differ, so a loader that swaps two of those columns is
// caught by the column test.
const std::string kEnemyLine = "7,スライム,2,30,31,4,5,12,8,9,10,11,13,14,21,22,23,24,40,30,20,10,3,25,slime.png,1,2,5";
const std::string kActionLine =
    "9,ファイア,2,2,4,3,20,10,6,5,1,1,はファイアをとなえた,はやけどした,にはきかなかった,炎の呪文";

// One row per data table, so that the same set of good and broken files can be run through every
// loader.
struct TableCase {
    const char* name;
    const char* file;
    bool (*load)();
    std::string goodLine;
    // The good line has exactly this many fields, so cutting off one field makes it too short.
    std::size_t minFields;
    const char* message;
};

// The list is built on the first call and shared by reference afterwards.
const std::vector<TableCase>& tableCases() {
    static const std::vector<TableCase> cases = {
        {"level", "level_table.csv", loadLevelTable, "100,20,5,8,6,3", 6, "経験値テーブル初期化に失敗しました。"},
        {"music", "music_data.csv", loadBgmTable, "1,title,title.ogg,1500", 4, "BGM定義初期化に失敗しました。"},
        {"sound", "sound_data.csv", loadSoundTable, "3,decide,decide.wav", 3, "効果音定義初期化に失敗しました。"},
        {"item", "item.csv", loadItemTable, "1,短剣,1,0,3,0,0,0,0,50,1,軽い剣", 12,
         "アイテム定義初期化に失敗しました。"},
        {"treasure", "tresure.csv", loadTreasureTable, "1,鍵,城の鍵", 3, "だいじなもの定義初期化に失敗しました。"},
        {"enemy", "enemy_data.csv", loadEnemyTable, kEnemyLine, 28, "敵キャラクター定義初期化に失敗しました。"},
        {"action", "action.csv", loadActionTable, kActionLine, 16, "行動定義初期化に失敗しました。"},
    };
    return cases;
}

// The first `count` fields of a line.
std::string firstFields(const std::string& line, std::size_t count) {
    // The count must not exceed the number of fields, because the loop indexes them unchecked. For
    // "3,decide,decide.wav" and a count of 2 the result is "3,decide".
    const std::vector<std::string> fields = splitFields(line, ',');
    std::string joined;
    for (std::size_t i = 0; i < count; ++i) joined += (i ? "," : "") + fields[i];
    return joined;
}

// Tests write a table under common_data, call its loader, then look at the global table and at the
// message boxes the loader raised.
class TableFiles : public ::testing::Test {
protected:
    void SetUp() override { support::freshGame(data.path(), saves.path()); }
    void writeTable(const std::string& file, const std::string& bytes) { data.write("common_data/" + file, bytes); }
    std::vector<std::string> boxes() const { return kit::messageBoxLog(); }

    TempFolder data;
    TempFolder saves;
};

// Runs every loader over the same seven file shapes and then over a missing file. A failure must
// return false and raise exactly one box with that table's own message; a success must raise none.
TEST_F(TableFiles, EveryTableLoadsGoodLinesAndFailsWithItsOwnMessage) {
    for (const TableCase& c : tableCases()) {
        SCOPED_TRACE(c.name);
        struct Variant {
            const char* name;
            std::string bytes;  // empty name: the file is missing
            bool loads;
        };
        // A blank line splits into one empty field, fewer than the three that the smallest table
        // needs, so it fails the load wherever it stands. With a lone line feed the two copies
        // stay one long line, whose surplus fields are ignored.
        const Variant variants[] = {
            {"good line", crlfLines({c.goodLine}), true},
            {"good line without a final line end", c.goodLine, true},
            {"extra fields are ignored", crlfLines({c.goodLine + ",extra,9"}), true},
            {"a blank last line", crlfLines({c.goodLine, ""}), false},
            {"a blank line in the middle", crlfLines({c.goodLine, "", c.goodLine}), false},
            {"one field too few", crlfLines({c.goodLine, firstFields(c.goodLine, c.minFields - 1)}), false},
            {"a lone line feed does not end a line", c.goodLine + "\n" + c.goodLine, true},
        };
        for (const Variant& v : variants) {
            SCOPED_TRACE(v.name);
            // Starts over for each variant, so that a box raised by a failing one is not counted
            // against the next.
            support::freshGame(data.path(), saves.path());
            writeTable(c.file, v.bytes);
            EXPECT_EQ(c.load(), v.loads);
            if (v.loads) {
                EXPECT_TRUE(boxes().empty());
            } else {
                EXPECT_EQ(boxes(), std::vector<std::string>{c.message});
            }
        }
        support::freshGame(data.path(), saves.path());
        // The last variant left its file in the folder, so it is deleted to make the loader meet
        // no file at all.
        std::filesystem::remove(data.path() + "/common_data/" + c.file);
        EXPECT_FALSE(c.load()) << "missing file";
        EXPECT_EQ(boxes(), std::vector<std::string>{c.message});
    }
}

TEST_F(TableFiles, ItemColumnsKeepTheirTextExactlyAndWrapTo16Bits) {
    // The value 70000 does not fit 16 bits and wraps rather than being capped: 70000 - 65536 =
    // 4464. The 300 shows that the resistance column is wider than a byte, and the thirteenth
    // field is dropped.
    writeTable("item.csv", crlfLines({"3, 鉄の剣 ,1,4,70000,-2,5,300,-1,1200,2,重い剣,extra"}));
    ASSERT_TRUE(loadItemTable());
    const ItemDef& item = itemDefs[3];
    EXPECT_EQ(item.name, " 鉄の剣 ");  // spaces after the comma belong to the name
    EXPECT_EQ(item.kind, 1);
    EXPECT_EQ(item.useAction, 4);
    EXPECT_EQ(item.apBonus, 4464);  // 70000 in 16 bits
    EXPECT_EQ(item.acBonus, -2);
    EXPECT_EQ(item.magicDefBonus, 5);
    EXPECT_EQ(item.sleepResistBonus, 300);
    EXPECT_EQ(item.sealResistBonus, -1);
    EXPECT_EQ(item.price, 1200);
    EXPECT_EQ(item.shopFloor, 2);
    EXPECT_EQ(item.description, "重い剣");
}

TEST_F(TableFiles, RowIndexesOverwriteAndOutOfRangeRowsAreIgnored) {
    // The second line for row 5 ends in a comma, which supplies the empty twelfth field; without
    // it the line would be one field short and the whole load would fail.
    writeTable("item.csv", crlfLines({
                               "5,古い名前,1,1,1,1,1,1,1,1,1,古い説明",
                               "5,新しい名前,2,0,0,0,0,0,0,0,0,",  // overwrites row 5 completely
                               "256,遠すぎる,1,0,0,0,0,0,0,0,0,x", "-1,負,1,0,0,0,0,0,0,0,0,x",
                               "名前,種類,0,0,0,0,0,0,0,0,0,x",  // no number: no row
                           }));
    ASSERT_TRUE(loadItemTable());
    EXPECT_EQ(itemDefs[5].name, "新しい名前");
    EXPECT_EQ(itemDefs[5].kind, 2);
    EXPECT_EQ(itemDefs[5].apBonus, 0);
    EXPECT_EQ(itemDefs[5].description, "");
    // Row 0 is where a line without a number would land if its index were read as 0, or 256 if it
    // were cut to a byte; row 255 is where -1 would land. Both have to stay empty although the
    // load succeeds.
    EXPECT_EQ(itemDefs[0].name, "");
    EXPECT_EQ(itemDefs[255].name, "");

    // Row 19 is the last one the treasure table accepts, and 20 is skipped without failing the
    // load.
    writeTable("tresure.csv", crlfLines({"1,ABC,2", "20,外,x", "19,最後,説明"}));
    ASSERT_TRUE(loadTreasureTable());
    EXPECT_EQ(treasureDefs[1].name, "ABC");
    EXPECT_EQ(treasureDefs[1].description, "2");
    EXPECT_EQ(treasureDefs[19].name, "最後");
}

TEST_F(TableFiles, ATableIsZeroedBeforeItIsRead) {
    // Row 9 is not in the file, so only clearing the table before reading can remove this name.
    itemDefs[9].name = "前の名前";
    writeTable("item.csv", crlfLines({"1,短剣,1,0,3,0,0,0,0,50,1,軽い剣"}));
    ASSERT_TRUE(loadItemTable());
    EXPECT_EQ(itemDefs[9].name, "");
}

TEST_F(TableFiles, LevelRowsFollowTheLinesAndStopAfter99) {
    std::vector<std::string> lines;
    // Line i has threshold 5 + i and spell i, so the row that a line went to can be read from its
    // values: row 98 must hold 103 and 98. The last two of the 101 lines have no row and are
    // ignored.
    for (int i = 0; i < 101; ++i) lines.push_back(std::to_string(5 + i) + ",10,2,3,4," + std::to_string(i));
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    writeTable("level_table.csv", bytes);
    ASSERT_TRUE(loadLevelTable());
    EXPECT_EQ(levelTable[0].expToNext, 5);  // column 1 is the threshold, not the row
    EXPECT_EQ(levelTable[0].maxHp, 10);
    EXPECT_EQ(levelTable[0].maxMp, 2);
    EXPECT_EQ(levelTable[0].ap, 3);
    EXPECT_EQ(levelTable[0].ac, 4);
    EXPECT_EQ(levelTable[98].expToNext, 103);
    EXPECT_EQ(levelTable[98].learnSpell, 98);

    // Row 2 held 7 after the first load, so the zero expected below shows that the shorter file
    // did not leave old rows behind.
    writeTable("level_table.csv", crlfLines({"30,15,3,5,4,9", "80,3,1,1,1,0"}));
    ASSERT_TRUE(loadLevelTable());
    EXPECT_EQ(levelTable[1].expToNext, 80);
    EXPECT_EQ(levelTable[2].expToNext, 0);  // rows the file leaves out are zero
}

TEST_F(TableFiles, EnemyActionMusicAndSoundColumns) {
    writeTable("enemy_data.csv", crlfLines({kEnemyLine}));
    writeTable("action.csv", crlfLines({kActionLine}));
    writeTable("music_data.csv", crlfLines({"2,メニュー,menu.ogg,2500", "3,x,hideout.ogg,0"}));
    writeTable("sound_data.csv", crlfLines({"3,決定,decide.wav", "4, 完了, done.wav"}));
    ASSERT_TRUE(loadEnemyTable());
    ASSERT_TRUE(loadActionTable());
    ASSERT_TRUE(loadBgmTable());
    ASSERT_TRUE(loadSoundTable());

    const EnemyDef& e = enemyDefs[7];
    EXPECT_EQ(e.name, "スライム");
    EXPECT_EQ((std::vector<int>{e.level, e.hp, e.maxHp, e.mp, e.maxMp, e.expReward, e.goldReward, e.attack,
                                e.armorClass, e.magicDefense, e.sleepResist, e.sealResist}),
              (std::vector<int>{2, 30, 31, 4, 5, 12, 8, 9, 10, 11, 13, 14}));
    EXPECT_EQ(e.actions, (std::array<std::uint16_t, 4>{21, 22, 23, 24}));
    EXPECT_EQ(e.actionChances, (std::array<std::uint16_t, 4>{40, 30, 20, 10}));
    EXPECT_EQ(e.dropItem, 3);
    EXPECT_EQ(e.dropChance, 25);
    EXPECT_EQ(e.picture, "slime.png");
    EXPECT_EQ((std::vector<int>{e.commonFloor, e.weightedFloor, e.encounterWeight}), (std::vector<int>{1, 2, 5}));
    // None of the 28 columns feeds these five fields, so they are zero after a load.
    EXPECT_EQ((std::vector<int>{e.attackBoost, e.magicBoost, e.guardBoost, e.sleepTurns, e.magicSealed}),
              (std::vector<int>{0, 0, 0, 0, 0}));

    const ActionDef& a = actionDefs[9];
    EXPECT_EQ(a.name, "ファイア");
    EXPECT_EQ((std::vector<int>{a.formula, a.costKind, a.cost, a.usableIn, a.power, a.spreadPct, a.diceSides,
                                a.criticalPct, a.effect, a.effectTarget}),
              (std::vector<int>{2, 2, 4, 3, 20, 10, 6, 5, 1, 1}));
    EXPECT_EQ(a.useText, "はファイアをとなえた");
    EXPECT_EQ(a.successText, "はやけどした");
    EXPECT_EQ(a.failText, "にはきかなかった");
    EXPECT_EQ(a.description, "炎の呪文");

    EXPECT_EQ(bgmDefs[2].file, "menu.ogg");
    EXPECT_EQ(bgmDefs[2].loopStartMs, 2500);
    EXPECT_EQ(bgmDefs[3].loopStartMs, 0);

    // Every sound is loaded as its row is stored, from "sound\" and the file column.
    EXPECT_EQ(kit::probe::pathOf(soundDefs[3].handle), "sound\\decide.wav");
    // The space after the comma stays in the path, as file names are not trimmed.
    EXPECT_EQ(kit::probe::pathOf(soundDefs[4].handle), "sound\\ done.wav");
    EXPECT_EQ(soundDefs[5].handle, 0);
}

// Read as signed 16-bit numbers, 40000 would become -25536 and 65535 would become -1. 32768 is the
// smallest value that would turn negative.
TEST_F(TableFiles, MonsterNumbersAbove32767StayPositive) {
    writeTable("enemy_data.csv",
               crlfLines({"8,巨人,40000,40000,65535,32768,40001,40000,50000,65535,33000,34000,0,0,1,1,1,1,"
                          "0,0,0,0,0,0,giant.png,1,1,1"}));
    ASSERT_TRUE(loadEnemyTable());
    const EnemyDef& e = enemyDefs[8];
    EXPECT_EQ((std::vector<int>{e.level, e.hp, e.maxHp, e.mp, e.maxMp, e.expReward, e.goldReward, e.attack,
                                e.armorClass, e.magicDefense}),
              (std::vector<int>{40000, 40000, 65535, 32768, 40001, 40000, 50000, 65535, 33000, 34000}));
}

TEST_F(TableFiles, ALineLongerThan1279BytesGoesOnAsTheNextLine) {
    const std::string head = "1,長い,";
    // The limit counts bytes without the line end. The head is 7 bytes in Shift-JIS, which leaves
    // 1272 for the description.
    const std::string fits = head + std::string(1279 - head.size(), 'a');
    writeTable("tresure.csv", crlfLines({fits}));
    ASSERT_TRUE(loadTreasureTable());
    EXPECT_EQ(treasureDefs[1].description.size(), 1279 - head.size());

    // One byte more: the rest becomes a line of one field, which fails.
    writeTable("tresure.csv", crlfLines({fits + "b"}));
    EXPECT_FALSE(loadTreasureTable());
}

TEST_F(TableFiles, LoadingStopsAtTheFirstTableThatFails) {
    // The first three tables are valid, so loading gets as far as the item table before it stops.
    writeTable("level_table.csv", crlfLines({"100,20,5,8,6,0"}));
    writeTable("music_data.csv", crlfLines({"1,title,title.ogg,0"}));
    writeTable("sound_data.csv", crlfLines({"1,cursor,cursor.wav"}));
    // No item table; the treasure table after it must not be read.
    writeTable("tresure.csv", crlfLines({"1,鍵,城の鍵"}));
    // A loader clears its table before reading, so if this name survives, the treasure loader was
    // never started.
    treasureDefs[1].name = "まだ読まれていない";
    EXPECT_FALSE(loadTables());
    EXPECT_EQ(boxes(), std::vector<std::string>{"アイテム定義初期化に失敗しました。"});
    EXPECT_EQ(levelTable[0].maxHp, 20);
    EXPECT_EQ(treasureDefs[1].name, "まだ読まれていない");
}

}  // namespace
