// The data checker on the minimal content, each case breaking one line the way
// an author might; the checker must name the file, the line and the problem.
#include "content_fixture.h"
#include "data_check.h"
#include "kit/kit.h"

#include <gtest/gtest.h>

namespace {

using contentfixture::Edit;

struct BrokenLine {
    const char* name;
    const char* file;
    int line;
    Edit edit;
    const char* text;  // UTF-8; '\n' separates several lines
    const char* reportedFile;
    int reportedLine;
    const char* phrase;  // part of the expected message
};

std::ostream& operator<<(std::ostream& out, const BrokenLine& c) { return out << c.name; }

// Built line numbers: tables have no comments; a floor file is the header
// (line 1), rows y = 0..15 (lines 2..17), an empty line and the event rows
// y = 0..15 (lines 19..34).
const BrokenLine kCases[] = {
    {"TooFewFields", "common_data/item.csv", 2, Edit::Replace, "2,薬草,4,3", "common_data/item.csv", 2,
     "項目が 4 個しか"},
    {"BlankLine", "common_data/enemy_data.csv", 2, Edit::InsertBefore, "", "common_data/enemy_data.csv", 2, "空行"},
    {"RowOutOfRange", "common_data/item.csv", 0, Edit::Append, "300,剣,1,0,5,0,0,0,0,120,1,剣", "common_data/item.csv",
     4, "0 から 255"},
    {"CellKindOutOfRange", "dungeon_map/floor1.csv", 5, Edit::Replace, "1,0,1,0,0,9,0,0,0,0,0,0,0,0,0,1",
     "dungeon_map/floor1.csv", 5, "0 から 7"},
    {"WallRingBroken", "dungeon_map/floor1.csv", 6, Edit::Replace, "0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,1",
     "dungeon_map/floor1.csv", 6, "外周"},
    {"StairsWithoutPartner", "dungeon_map/floor2.csv", 3, Edit::Replace, "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1",
     "dungeon_map/floor1.csv", 3, "同じセルにありません"},
    {"DoorThatNeverOpens", "dungeon_map/floor1.csv", 3, Edit::Replace, "1,2,0,0,0,0,0,0,0,0,0,0,0,0,3,1",
     "dungeon_map/floor1.csv", 3, "この扉は開きません"},
    {"EventOnStairs", "dungeon_map/floor1.csv", 20, Edit::Replace, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0",
     "dungeon_map/floor1.csv", 20, "階段か出口"},
    {"ScriptMissing", "dungeon_map/floor1.csv", 31, Edit::Replace, "0,0,0,7,0,0,0,0,0,0,0,0,0,0,0,0",
     "dungeon_map/floor1.csv", 31, "shinario/event_1_7.txt がありません"},
    {"EntranceBlocked", "dungeon_map/floor1.csv", 16, Edit::Replace, "1,1,0,0,0,0,0,1,0,0,0,0,0,0,0,1",
     "dungeon_map/floor1.csv", 16, "入口 (1, 14)"},
    {"FloorMusicUndefined", "dungeon_map/floor1.csv", 1, Edit::Replace, "1,16,16,0,0,0,99,21,22",
     "dungeon_map/floor1.csv", 1, "曲番号 99"},
    {"NoCommonEnemy", "common_data/enemy_data.csv", 2, Edit::Replace,
     "2,番兵,2,30,30,0,0,6,10,11,8,0,30,100,4,4,4,4,0,0,0,0,0,0,guard.png,0,0,0", "dungeon_map/floor2.csv", 1,
     "通常の敵"},
    {"UnknownCommand", "shinario/event_1_1.txt", 5, Edit::Replace, "msgg 仲間が旗をくれた。", "shinario/event_1_1.txt",
     5, "コマンドはありません"},
    {"MissingArgument", "shinario/event_1_1.txt", 8, Edit::Replace, "flgon", "shinario/event_1_1.txt", 8,
     "引数が 1 個必要"},
    {"NonNumericArgument", "shinario/event_1_1.txt", 8, Edit::Replace, "flgon いち", "shinario/event_1_1.txt", 8,
     "数ではありません"},
    {"ElseWithoutBranch", "shinario/event_1_2.txt", 1, Edit::InsertBefore, "else", "shinario/event_1_2.txt", 1,
     "else に対応する条件がありません"},
    {"EndWithoutBranch", "shinario/event_1_1.txt", 5, Edit::Replace, "end", "shinario/event_1_1.txt", 5,
     "end に対応する条件がありません"},
    {"UnclosedBranch", "shinario/event_1_1.txt", 4, Edit::Replace, "msg 閉じ忘れ。", "shinario/event_1_1.txt", 1,
     "閉じられていません"},
    {"NestedCondition", "shinario/event_1_1.txt", 2, Edit::Replace, "flflgif 1\nmsg 入れ子。\nend",
     "shinario/event_1_1.txt", 2, "入れ子にできません"},
    {"LongMessage", "shinario/event_1_1.txt", 5, Edit::Replace, "msg 仲間が旗をくれた。とても長い文がこの後に続く。",
     "shinario/event_1_1.txt", 5, "バイトあります"},
    {"SpaceInMessage", "shinario/event_1_1.txt", 5, Edit::Replace, "msg 仲間が 旗をくれた。", "shinario/event_1_1.txt",
     5, "半角の空白"},
    {"SeventhLineWithoutWait", "shinario/event_1_2.txt", 6, Edit::Replace,
     "msg 一。\nmsg 二。\nmsg 三。\nmsg 四。\nmsg 五。\nmsg 六。\nmsg 七。", "shinario/event_1_2.txt", 12, "7 行目"},
    {"GoldAfterMessage", "shinario/event_1_1.txt", 6, Edit::Replace, "goldget 10", "shinario/event_1_1.txt", 6,
     "goldget は窓の 1 行目"},
    {"WaitOnLastLine", "shinario/event_1_2.txt", 0, Edit::Append, "wait", "shinario/event_1_2.txt", 7,
     "最後の行の wait"},
    {"ItemUndefined", "shinario/event_1_1.txt", 7, Edit::Replace, "itemget 99", "shinario/event_1_1.txt", 7,
     "item.csv にありません"},
    {"EnemyUndefined", "shinario/event_2_1.txt", 4, Edit::Replace, "battle 99 23 1", "shinario/event_2_1.txt", 4,
     "enemy_data.csv にありません"},
    {"BattleWithEnemyZero", "shinario/event_2_1.txt", 4, Edit::Replace, "battle 0 23 1", "shinario/event_2_1.txt", 4,
     "この戦いは始まりません"},
    {"EnemyWithoutHp", "common_data/enemy_data.csv", 1, Edit::Replace,
     "1,ネズミ,1,0,20,0,0,3,4,8,4,0,20,100,4,4,4,4,25,25,25,25,2,10,rat.png,1,0,0", "common_data/enemy_data.csv", 1,
     "HP (4 列目) が 0 以下"},
    {"TreasureUndefined", "shinario/event_1_1.txt", 6, Edit::Replace, "treasureget 15", "shinario/event_1_1.txt", 6,
     "tresure.csv にありません"},
    {"FlagOutOfRange", "shinario/event_1_1.txt", 8, Edit::Replace, "flgon 100", "shinario/event_1_1.txt", 8,
     "0 から 99"},
    {"MusicUndefined", "shinario/event_2_1.txt", 1, Edit::Replace, "music 99", "shinario/event_2_1.txt", 1,
     "music_data.csv にありません"},
    {"MusicNotRestored", "shinario/event_1_2.txt", 6, Edit::Replace, "music 23", "shinario/event_1_2.txt", 6,
     "最後まで戻りません"},
    {"ShootFromFirstFloor", "shinario/event_1_1.txt", 8, Edit::Replace, "shoot", "shinario/event_1_1.txt", 8,
     "下に階がありません"},
    {"WarpIntoWall", "shinario/event_1_1.txt", 8, Edit::Replace, "warp 2 2", "shinario/event_1_1.txt", 8, "壁か扉"},
    {"StepIntoWall", "shinario/event_1_2.txt", 3, Edit::Replace, "step 6", "shinario/event_1_2.txt", 3,
     "壁か扉の中に入って"},
    {"StoryNeverEnds", "shinario/event_2_1.txt", 7, Edit::Replace, "eventend", "shinario", 0,
     "ending を書いた台本がありません"},
    {"EnemyActionUndefined", "common_data/enemy_data.csv", 1, Edit::Replace,
     "1,ネズミ,1,20,20,0,0,3,4,8,4,0,20,100,4,4,4,99,25,25,25,25,2,10,rat.png,1,0,0", "common_data/enemy_data.csv", 1,
     "action.csv にありません"},
    {"FixedMusicMissing", "common_data/music_data.csv", 1, Edit::Replace, "7,title,title.ogg,0",
     "common_data/music_data.csv", 0, "曲 1 がありません"},
    {"AttackRowWrong", "common_data/action.csv", 1, Edit::Replace,
     "1,攻撃,2,0,0,0,0,20,2,5,1,1,の攻撃！,,はかわした！,", "common_data/action.csv", 1, "戦闘の「攻撃」"},
    {"LevelTablePassable", "common_data/level_table.csv", 3, Edit::Replace, "99999,9,3,3,2,0",
     "common_data/level_table.csv", 3, "99999 より大きく"},
};

class BrokenContent : public ::testing::TestWithParam<BrokenLine> {};

TEST_P(BrokenContent, IsReportedAtItsLine) {
    const BrokenLine& c = GetParam();
    const auto dir = contentfixture::buildMinimal(c.name);
    contentfixture::editLine(dir, c.file, c.line, c.edit, c.text);
    const datacheck::Report report = datacheck::checkDataFolder(dir.string(), {true});
    // The checker speaks UTF-8; the test's literals are Shift-JIS.
    const std::string phrase = kit::sjisToUtf8(c.phrase);
    bool found = false;
    for (const auto& p : report.problems()) {
        if (!p.warning && p.file == c.reportedFile && p.line == c.reportedLine &&
            p.text.find(phrase) != std::string::npos)
            found = true;
    }
    EXPECT_TRUE(found) << "expected " << c.reportedFile << ":" << c.reportedLine << ": ..." << phrase << "...\ngot:\n"
                       << report.formatted();
    EXPECT_GT(report.errorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Checker, BrokenContent, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Checker, MinimalContentIsClean) {
    const auto dir = contentfixture::buildMinimal("clean");
    const datacheck::Report report = datacheck::checkDataFolder(dir.string(), {true});
    EXPECT_EQ(report.errorCount(), 0) << report.formatted();
}

TEST(Checker, MissingPicturesAreErrorsOnceTheArtIsThere) {
    const auto dir = contentfixture::buildMinimal("pictures");
    contentfixture::editLine(dir, "shinario/event_2_1.txt", 1, Edit::Replace, "monster nothing.png");
    const auto asWarnings = datacheck::checkDataFolder(dir.string(), {true});
    const auto asErrors = datacheck::checkDataFolder(dir.string(), {false});
    auto names = [](const datacheck::Report& r, bool warning) {
        for (const auto& p : r.problems())
            if (p.warning == warning && p.file == "shinario/event_2_1.txt" && p.line == 1 &&
                p.text.find(kit::sjisToUtf8("monster/nothing.png がありません")) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(names(asWarnings, true)) << asWarnings.formatted();
    EXPECT_EQ(asWarnings.errorCount(), 0) << asWarnings.formatted();
    EXPECT_TRUE(names(asErrors, false)) << asErrors.formatted();
}

}  // namespace

// The walk from the arriving stairs: a cell whose script always carries the hero
// away (like a mirror that sends him back) blocks a corridor one cell wide, so the
// stairs and the event beyond it are reported, even with a shortcut that opens
// only with a flag set beyond the block; a carry that waits for a question leaves
// the way open.
TEST(Checker, ReachabilityFollowsTheScriptsThatMoveTheHero) {
    struct Case {
        const char* name;
        const char* script;
        bool blocked;
    };
    const Case cases[] = {
        {"AlwaysWarps", "msg 鏡に映った自分が笑った！\nwait\nsound 11\nwarp 1 13", true},
        {"WarpsWhenAsked", "msg 戻りますか？\nyesnochk\nwarp 1 13\nend", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dir = contentfixture::buildMinimal(std::string("reach_") + c.name);
        // Event 3 in the corridor x = 1 at y = 5; event 4 at (5, 1), on the way to the stairs (14, 1).
        contentfixture::editLine(dir, "dungeon_map/floor1.csv", 24, Edit::Replace, "0,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
        contentfixture::editLine(dir, "dungeon_map/floor1.csv", 20, Edit::Replace, "0,0,0,0,0,4,0,0,0,0,0,0,0,0,0,0");
        contentfixture::editLine(dir, "shinario/event_1_3.txt", 0, Edit::Append, c.script);
        contentfixture::editLine(dir, "shinario/event_1_4.txt", 0, Edit::Append, "msg 宝箱がある。\nflgon 9");
        // Event 5 at (2, 13), beside the entrance: a shortcut past the block once flag 9 is on.
        contentfixture::editLine(dir, "dungeon_map/floor1.csv", 32, Edit::Replace, "0,0,5,0,0,0,0,0,0,0,0,0,0,0,0,0");
        contentfixture::editLine(dir, "shinario/event_1_5.txt", 0, Edit::Append,
                                 "flgif 9\nelse\neventend\nend\nmsg 抜け道だ。\nwarp 3 1");
        const datacheck::Report report = datacheck::checkDataFolder(dir.string(), {true});
        auto reported = [&](int line, const char* phrase) {
            for (const auto& p : report.problems())
                if (!p.warning && p.file == "dungeon_map/floor1.csv" && p.line == line &&
                    p.text.find(kit::sjisToUtf8(phrase)) != std::string::npos)
                    return true;
            return false;
        };
        EXPECT_EQ(reported(3, "上り階段 (14, 1) へは"), c.blocked) << report.formatted();
        EXPECT_EQ(reported(20, "イベント 4 のセル (5, 1) へは"), c.blocked) << report.formatted();
        if (!c.blocked) {
            EXPECT_EQ(report.errorCount(), 0) << report.formatted();
        }
    }
}

// The buy list shows nine rows whole; a tenth item on sale is warned about at its
// row, nine are fine.
TEST(Checker, ShopOfferingTenItemsIsWarnedAbout) {
    for (int extra : {8, 9}) {
        SCOPED_TRACE(extra);
        const auto dir = contentfixture::buildMinimal("shop_" + std::to_string(extra));
        std::string rows;
        for (int k = 0; k < extra; ++k)
            rows += (k ? "\n" : "") + std::to_string(10 + k) + ",薬草,4,3,0,0,0,0,0,15,1,HPを回復する";
        contentfixture::editLine(dir, "common_data/item.csv", 0, Edit::Append, rows);
        const datacheck::Report report = datacheck::checkDataFolder(dir.string(), {true});
        int itemWarnings = 0;
        bool warned = false;
        for (const auto& p : report.problems()) {
            if (!p.warning || p.file != "common_data/item.csv") continue;
            ++itemWarnings;
            warned = warned || (p.line == 3 + 9 && p.text.find(kit::sjisToUtf8("10 個目")) != std::string::npos);
        }
        EXPECT_EQ(warned, extra == 9) << report.formatted();
        EXPECT_EQ(itemWarnings, extra == 9 ? 1 : 0) << report.formatted();
    }
}

// Lines after the script has ended on every way to them are reported once per
// stretch, as a warning, and still checked; an `else` reopens the way, and an
// `eventend` written after a warp to be sure is no finding.
TEST(Checker, LinesTheScriptNeverReachesAreReportedAndStillChecked) {
    struct Case {
        const char* name;
        const char* file;
        const char* script;
        int unreachedAt;       // 0: no such warning
        const char* stretch;   // part of the warning
        int stillCheckedLine;  // an error the unreached line still gets; 0: none
    };
    const Case cases[] = {
        {"AfterEventend", "shinario/event_1_1.txt",
         "msg 先へ。\neventend\nmsg 仲間が旗をくれた。とても長い文がこの後に続く。\nflgon 100", 3,
         "この行から 4 行目まで", 3},
        {"AfterAWarpInsideABranch", "shinario/event_1_1.txt", "flgif 1\nwarp 2 13\nitemget 99\nend\nmsg 先へ。", 3,
         "この行は", 3},
        {"AfterBothParts", "shinario/event_1_1.txt", "flgif 1\neventend\nelse\nwarp 2 13\nend\nmsg 先へ。", 6,
         "この行は", 0},
        {"ABranchInsideTheStretch", "shinario/event_1_1.txt", "eventend\nflgif 1\nmsg 先へ。\nend\nmsg 先へ。", 2,
         "この行から 5 行目まで", 0},
        {"ElseReopensTheWay", "shinario/event_1_1.txt", "flgif 1\neventend\nelse\nmsg 先へ。\nend", 0, "", 0},
        {"EventendAfterAWarp", "shinario/event_1_1.txt", "msg 先へ。\nwarp 2 13\neventend", 0, "", 0},
        {"InTheEndingScript", "shinario/ending_event.txt", "msg おわり。\nwait\neventend\nmusic 99", 4, "この行は", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dir = contentfixture::buildMinimal(std::string("unreached_") + c.name);
        contentfixture::writeBytes(dir / c.file, "");
        contentfixture::editLine(dir, c.file, 0, Edit::Append, c.script);
        const datacheck::Report report = datacheck::checkDataFolder(dir.string(), {true});
        int unreachedWarnings = 0;
        bool atItsLine = false;
        bool stillChecked = false;
        for (const auto& p : report.problems()) {
            if (p.file != c.file) continue;
            if (p.warning && p.text.find(kit::sjisToUtf8("は実行されません")) != std::string::npos) {
                ++unreachedWarnings;
                atItsLine = p.line == c.unreachedAt && p.text.find(kit::sjisToUtf8(c.stretch)) != std::string::npos;
            }
            if (!p.warning && p.line == c.stillCheckedLine) stillChecked = true;
        }
        EXPECT_EQ(unreachedWarnings, c.unreachedAt ? 1 : 0) << report.formatted();
        if (c.unreachedAt) {
            EXPECT_TRUE(atItsLine) << report.formatted();
        }
        if (c.stillCheckedLine) {
            EXPECT_TRUE(stillChecked) << report.formatted();
        }
    }
}

// The checker reads each column by the game's own description: monster numbers
// are unsigned 16-bit in the game, so a 40000-HP monster is sound data, while a
// number past what the column keeps to is still reported at its column.
TEST(Checker, ColumnsKeepToTheRangesOfTheirDescription) {
    struct Case {
        const char* name;
        const char* file;
        const char* line;
        const char* phrase;  // the expected error at line 1; null: none
    };
    const Case cases[] = {
        {"MonsterOf40000Hp", "common_data/enemy_data.csv",
         "1,ネズミ,1,40000,40000,0,0,3,4,8,4,0,20,100,4,4,4,4,25,25,25,25,2,10,rat.png,1,0,0", nullptr},
        {"MonsterPast16Bits", "common_data/enemy_data.csv",
         "1,ネズミ,1,65536,65536,0,0,3,4,8,4,0,20,100,4,4,4,4,25,25,25,25,2,10,rat.png,1,0,0",
         "4 列目 (HP) の値 65536 は 1 から 65535"},
        {"NegativeBonus", "common_data/item.csv", "1,短剣,1,0,-5,0,0,0,0,120,1,短い剣", nullptr},
        {"PriceTooHigh", "common_data/item.csv", "1,短剣,1,0,5,0,0,0,0,1000000,1,短い剣",
         "10 列目 (値段) の値 1000000 は 0 から 999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dir = contentfixture::buildMinimal(std::string("columns_") + c.name);
        contentfixture::editLine(dir, c.file, 1, Edit::Replace, c.line);
        const datacheck::Report report = datacheck::checkDataFolder(dir.string(), {true});
        if (c.phrase == nullptr) {
            EXPECT_EQ(report.errorCount(), 0) << report.formatted();
            continue;
        }
        bool found = false;
        for (const auto& p : report.problems())
            found = found ||
                    (p.file == c.file && p.line == 1 && p.text.find(kit::sjisToUtf8(c.phrase)) != std::string::npos);
        EXPECT_TRUE(found) << report.formatted();
    }
}

// The game keeps 499 bytes of a script line and cuts the rest; the checker reads
// the line the same way, so a line of exactly 499 bytes is fine and the lines
// after a long one keep their numbers.
TEST(Checker, ALongScriptLineIsCutNotSplit) {
    const auto dir = contentfixture::buildMinimal("long_script_line");
    const std::string file = "shinario/event_1_1.txt";
    const std::string fits = "; " + std::string(497, 'a');
    const std::string tooLong = "; " + std::string(498, 'a') + " msg";
    contentfixture::writeBytes(dir / file, fits + "\r\n" + tooLong + "\r\nflgon 100\r\n");
    const datacheck::Report report = datacheck::checkDataFolder(dir.string(), {true});
    std::vector<int> longLines;
    bool flagAtItsLine = false;
    for (const auto& p : report.problems()) {
        if (p.file != file) continue;
        if (p.text.find(kit::sjisToUtf8("行が長すぎます")) != std::string::npos) longLines.push_back(p.line);
        flagAtItsLine =
            flagAtItsLine || (p.line == 3 && p.text.find(kit::sjisToUtf8("0 から 99")) != std::string::npos);
    }
    EXPECT_EQ(longLines, std::vector<int>{2}) << report.formatted();
    EXPECT_TRUE(flagAtItsLine) << report.formatted();
}
