// Data files as a careless editor or a broken copy leaves them: cut in the
// middle of a line or of a character, a line of 5,000 bytes, a floor header of
// garbage. A fatal one stops start-up with the game's own message; the others
// load with their documented fallback; none crashes.
#include "robust_support.h"

#include "dungeon/event_script.h"
#include "program/game_loop.h"
#include "shared/input.h"
#include "shared/shared_draw.h"
#include "shared/button_config.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

const std::string kFixture = MORVAINE_FIXTURES "/robust/data";

// A copy of the small data folder, changed by each case.
class DataFaults : public testing::Test {
protected:
    void SetUp() override {
        fs::copy(kFixture, data.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        support::freshGame(data.path(), saves.path());
    }
    std::string read(const std::string& relative) const { return data.read(relative); }
    void write(const std::string& relative, const std::string& bytes) const { data.write(relative, bytes); }

    TempFolder data;
    TempFolder saves;
};

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// The first `count` bytes of a file.
std::string firstBytes(const std::string& bytes, std::size_t count) { return bytes.substr(0, count); }

struct TableFault {
    const char* name;
    const char* file;
    std::string (*change)(const std::string& bytes);
    const char* message;  // nullptr: the tables load
};

const TableFault kTableFaults[] = {
    {"the item table cut after the fifth field of its second line", "common_data/item.csv",
     [](const std::string& b) {
         const std::size_t second = b.find("\r\n") + 2;
         std::size_t at = second;
         for (int field = 0; field < 5; ++field) at = b.find(',', at) + 1;
         return firstBytes(b, at);
     },
     "アイテム定義初期化に失敗しました。"},
    {"the item table cut inside the last character of its last line", "common_data/item.csv",
     [](const std::string& b) { return firstBytes(b, b.size() - 3); }, nullptr},
    {"the level table cut in the middle of its last number", "common_data/level_table.csv",
     [](const std::string& b) { return firstBytes(b, b.size() - 3); }, nullptr},
    {"an item description of 5,000 bytes", "common_data/item.csv",
     [](const std::string& b) { return b + "3,x,1,0,0,0,0,0,0,10,1," + std::string(5000, 'a') + "\r\n"; },
     "アイテム定義初期化に失敗しました。"},
    {"a music file name of 5,000 bytes", "common_data/music_data.csv",
     [](const std::string& b) { return b + "3,x," + std::string(5000, 'b') + ".ogg,0\r\n"; },
     "BGM定義初期化に失敗しました。"},
    {"a line of 5,000 commas in the action table", "common_data/action.csv",
     [](const std::string& b) { return b + std::string(5000, ',') + "\r\n"; }, nullptr},
    {"a line of 2,500 full-width characters in the treasure table", "common_data/tresure.csv",
     [](const std::string& b) {
         std::string wide;
         for (int i = 0; i < 2500; ++i) wide += "宝";
         return b + "2," + wide + ",x\r\n";
     },
     "だいじなもの定義初期化に失敗しました。"},
};

TEST_F(DataFaults, ABrokenTableStopsStartUpWithItsMessageOthersLoad) {
    for (const TableFault& fault : kTableFaults) {
        SCOPED_TRACE(fault.name);
        SetUp();
        write(fault.file, fault.change(read(fault.file)));
        const bool loaded = loadGameData();
        if (fault.message == nullptr) {
            EXPECT_TRUE(loaded);
            EXPECT_TRUE(kit::messageBoxLog().empty());
            // What was read can be shown, a half character included.
            drawStatusWindow();
            drawHelpLine(itemDefs[2].description);
        } else {
            EXPECT_FALSE(loaded);
            EXPECT_EQ(kit::messageBoxLog(), std::vector<std::string>{fault.message});
        }
    }
}

std::string garbageHeader() {
    std::string header;
    const char* const junk[] = {"??", "-", "x9", "", " +", "\x82", "floor", "e9", "--3", "0x10"};
    for (int field = 0; field < 20; ++field) header += std::string(field ? "," : "") + junk[field % 10];
    return header;
}

TEST_F(DataFaults, AFloorHeaderOfTwentyGarbageFieldsStillLoadsTheFloor) {
    const std::string floor = read("dungeon_map/floor1.csv");
    write("dungeon_map/floor1.csv", garbageHeader() + floor.substr(floor.find("\r\n")));
    heroPosition = HeroPosition{1, 1, 14, 0};
    ASSERT_TRUE(loadFloor());
    EXPECT_TRUE(kit::messageBoxLog().empty());
    EXPECT_EQ(floorMap.cellKind[14][2], 2);  // the rows still read
    // And the floor can be looked at and walked.
    robust::enterScene(kSceneDungeon, 0, kSceneCamp);
    for (const kit::Key key : {kit::Key::Up, kit::Key::Right, kit::Key::Up, kit::Key::Left}) robust::press(key);
    EXPECT_TRUE(game.scene == kSceneDungeon || game.scene == kSceneEncounter) << game.scene;
}

TEST_F(DataFaults, AFloorCutOrOverlongFailsWithTheMapMessageOrLoads) {
    const std::string floor = read("dungeon_map/floor1.csv");
    const std::size_t ninthRow = [&] {
        std::size_t at = 0;
        for (int line = 0; line < 9; ++line) at = floor.find("\r\n", at) + 2;
        return at;
    }();
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
    };
    const Case cases[] = {
        {"cut in the middle of its ninth row", floor.substr(0, ninthRow + 9), false},
        // The long row is read in pieces of 1279 bytes: each piece is a row of
        // its own, and rows past the sixteenth are not part of the grid.
        {"a row of 5,000 bytes", floor.substr(0, ninthRow) + repeated("1,", 2500) + floor.substr(ninthRow), true},
        {"a row of 5,000 bytes without a comma",
         floor.substr(0, ninthRow) + std::string(5000, '1') + floor.substr(ninthRow), false},
        {"a header of 5,000 bytes", std::string(4990, '7') + ",1,2,3,4,5,6,7,8" + floor.substr(floor.find("\r\n")),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        write("dungeon_map/floor1.csv", c.bytes);
        heroPosition = HeroPosition{1, 1, 14, 0};
        EXPECT_EQ(loadFloor(), c.loads);
        if (c.loads) {
            EXPECT_TRUE(kit::messageBoxLog().empty());
        } else {
            EXPECT_EQ(kit::messageBoxLog(), std::vector<std::string>{"ダンジョンマップ読み込みに失敗しました。"});
        }
    }
}

TEST_F(DataFaults, AScriptLineOf5000BytesIsCutTo499AndStillRuns) {
    std::string longMessage = "msg ";
    for (int i = 0; i < 2498; ++i) longMessage += "あ";
    // The last line is cut inside its full-width character.
    write("shinario/event_1_3.txt", longMessage + "\r\nmsg end\r\nmsg \x82");
    ASSERT_TRUE(loadScriptLines("shinario\\event_1_3.txt"));
    ASSERT_EQ(eventScript.eventLineCount, 3);
    // 4 bytes of "msg " and 247 characters: the 248th would pass 499 bytes.
    EXPECT_EQ(eventScript.eventLines[0].size(), 498u);
    EXPECT_EQ(eventScript.eventLines[2], "msg \x82");

    heroPosition = HeroPosition{1, 4, 9, 0};
    floorMap.cellEvent[9][4] = 3;
    dungeonState.eventCellX = 4;
    dungeonState.eventCellY = 9;
    robust::enterScene(kSceneCell, 4, kSceneDungeon);
    robust::frame();
    robust::frame();
    EXPECT_EQ(game.messageLines[0].size(), 494u);
    EXPECT_EQ(game.messageLines[1], "end");
    EXPECT_EQ(game.messageLines[2], "\x82");
}

// A file larger than any legal one of its kind (its lines times its line
// limit) is refused before a byte of it is read: a sparse gigabyte must not
// take a gigabyte. A box names the file; the reader then fails as it does
// for a missing file.
TEST_F(DataFaults, AFileLargerThanAnyLegalOneIsRefusedUnread) {
    const std::uintmax_t kGigabyte = std::uintmax_t{1} << 30;
    const std::string kTooLarge = " は大きすぎるので読み込みません（";

    fs::resize_file(data.file("common_data/item.csv"), kGigabyte);
    EXPECT_FALSE(loadGameData());
    ASSERT_EQ(kit::messageBoxLog().size(), 2u);
    EXPECT_EQ(
        kit::messageBoxLog()[0].rfind("データファイル common_data\\item.csv" + kTooLarge + "1073741824 バイト", 0), 0u)
        << kit::sjisToUtf8(kit::messageBoxLog()[0]);
    EXPECT_EQ(kit::messageBoxLog()[1], "アイテム定義初期化に失敗しました。");

    // A script: the event counts as finished, as a missing one does.
    SetUp();
    write("shinario/event_1_3.txt", "msg a\r\n");
    fs::resize_file(data.file("shinario/event_1_3.txt"), kGigabyte);
    EXPECT_FALSE(loadScriptLines("shinario\\event_1_3.txt"));
    ASSERT_EQ(kit::messageBoxLog().size(), 1u);
    EXPECT_NE(kit::messageBoxLog()[0].find("shinario\\event_1_3.txt" + kTooLarge), std::string::npos);

    // A floor: the map's own message follows.
    SetUp();
    fs::resize_file(data.file("dungeon_map/floor1.csv"), kGigabyte);
    heroPosition = HeroPosition{1, 1, 14, 0};
    EXPECT_FALSE(loadFloor());
    ASSERT_EQ(kit::messageBoxLog().size(), 2u);
    EXPECT_EQ(kit::messageBoxLog()[1], "ダンジョンマップ読み込みに失敗しました。");
}

TEST_F(DataFaults, AButtonFileLineOf5000BytesGivesTheDefaultButtons) {
    // A key with no usable number gets its default button; a key the file
    // does not name gets none.
    const struct {
        const char* name;
        std::string bytes;
        int decision, cancel;
    } cases[] = {
        {"a number of 5,000 digits", "key_decision:" + std::string(5000, '9') + "\r\nkey_cancel:64\r\n", 16, 64},
        {"a key name of 5,000 bytes", std::string(5000, 'k') + ":16\r\nkey_decision:" + std::string(5000, ' ') + "\r\n",
         16, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        saves.write("zb_config.ini", c.bytes);
        readButtonConfig();
        EXPECT_EQ(game.decisionButtonMask, c.decision);
        EXPECT_EQ(game.cancelButtonMask, c.cancel);
    }
}

}  // namespace
