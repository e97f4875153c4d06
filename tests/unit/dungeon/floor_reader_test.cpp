// The floor file's blocks, its failures, and what loading a floor resets.
#include "dungeon_test_support.h"

#include "kit/kit.h"

#include <functional>

using namespace dungeontest;

namespace {

// A missing file and a malformed one give the same message.
const char kFailure[] = "ダンジョンマップ読み込みに失敗しました。";

// One floor file and its expected outcome. check looks at the global floorMap after loading and is
// run only when loads is true, so the failing cases carry an empty one.
struct FloorFileCase {
    const char* name;
    std::string file;
    bool loads;
    std::function<void()> check;
};

std::vector<std::string> rows(int count, int fill) { return std::vector<std::string>(count, row(fill)); }

// Builds the table of files, most of them through floorFile, which puts an empty line between cell
// rows and event rows. The failing cases with a bad first line are written by hand with crlf,
// since floorFile always writes a full header.
std::vector<FloorFileCase> floorFileCases() {
    std::vector<FloorFileCase> cases;
    {
        // Twenty cell lines: the last four are ignored, not read as events.
        std::vector<std::string> cells = rows(16, 1);
        for (int i = 0; i < 4; ++i) cells.push_back(row(7));
        // The surplus rows hold 7 and the event rows 9, so a 7 in cellEvent[0][0] would mean that
        // the seventeenth line was taken for an event row.
        cases.push_back({"twenty cell lines use the first sixteen", floorFile(cells, rows(16, 9)), true, [] {
                             EXPECT_EQ(floorMap.cellKind[15][3], 1);
                             EXPECT_EQ(floorMap.cellEvent[0][0], 9);
                             EXPECT_EQ(floorMap.cellEvent[15][15], 9);
                         }});
    }
    // With no cell rows the separator comes right after the header. All cells stay 0, and the
    // three event rows fill rows 0 to 2, leaving row 3 empty.
    cases.push_back({"an empty line after the header starts the events", floorFile({}, rows(3, 4)), true, [] {
                         for (const auto& cellRow : floorMap.cellKind)
                             for (int kind : cellRow) EXPECT_EQ(kind, 0);
                         EXPECT_EQ(floorMap.cellEvent[2][5], 4);
                         EXPECT_EQ(floorMap.cellEvent[3][5], 0);
                     }});
    {
        // No empty line closes the event block; the seventeenth line would
        // fail if it were read.
        std::vector<std::string> events = rows(16, 2);
        events.push_back("5,5");
        events.push_back(row(8));
        cases.push_back({"the event block stops after sixteen rows", floorFile(rows(16, 0), events), true,
                         [] { EXPECT_EQ(floorMap.cellEvent[15][0], 2); }});
    }
    // An empty field still takes up its column: it reads as 0, and the 3 stays in column 2 instead
    // of sliding into column 1.
    cases.push_back(
        {"two commas in a row leave that cell open", floorFile({"1,,3,1,1,1,1,1,1,1,1,1,1,1,1,1"}), true, [] {
             EXPECT_EQ(floorMap.cellKind[0][0], 1);
             EXPECT_EQ(floorMap.cellKind[0][1], 0);
             EXPECT_EQ(floorMap.cellKind[0][2], 3);
         }});
    // The row has eighteen fields; the first sixteen are used and the two 9s dropped. Too many
    // fields are fine, too few are not.
    cases.push_back(
        {"spaces around a line and extra fields do not matter", floorFile({"  " + row(5) + ",9,9  "}), true, [] {
             EXPECT_EQ(floorMap.cellKind[0][0], 5);
             EXPECT_EQ(floorMap.cellKind[0][15], 5);
         }});
    // The music numbers are the seventh, eighth and ninth header fields, which is why a header of
    // eight fields fails.
    cases.push_back({"the header gives the three musics", floorFile({}, {}, 21, 22, 23), true, [] {
                         EXPECT_EQ(floorMap.floorBgm, 21);
                         EXPECT_EQ(floorMap.commonBattleBgm, 22);
                         EXPECT_EQ(floorMap.weightedBattleBgm, 23);
                     }});
    cases.push_back({"a header of eight fields fails", crlf({"1,2,3,4,5,6,7,8", row()}), false, [] {}});
    // An empty line separates the blocks only after a header; in its place it is an error.
    cases.push_back({"an empty first line fails", crlf({"", row()}), false, [] {}});
    cases.push_back(
        {"a cell row of fifteen fields fails", floorFile({row(), "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"}), false, [] {}});
    cases.push_back(
        {"an event row of fifteen fields fails", floorFile({row()}, {"1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"}), false, [] {}});
    {
        // Short lines after the sixteenth cell row are skipped unread.
        std::vector<std::string> cells = rows(16, 0);
        cells.push_back("1,1");
        cases.push_back({"a short seventeenth cell line is not read", floorFile(cells), true, [] {}});
    }
    return cases;
}

class FloorReader : public ::testing::Test {
protected:
    TempFolder data;
    void SetUp() override {
        freshGame(data.path());
        heroPosition.floor = 1;
    }
};

// Writes each case as floor 1 and loads it. A good file must leave no message box, a bad one
// exactly one.
TEST_F(FloorReader, ReadsEveryBlockByItsRules) {
    for (const FloorFileCase& c : floorFileCases()) {
        SCOPED_TRACE(c.name);
        // This empties the message box log, so a failure from an earlier case is not counted here.
        // It also resets the hero, so the floor is set after it.
        freshGame(data.path());
        heroPosition.floor = 1;
        data.write("dungeon_map/floor1.csv", c.file);
        EXPECT_EQ(loadFloor(), c.loads);
        if (c.loads) {
            EXPECT_TRUE(kit::messageBoxLog().empty());
            c.check();
        } else {
            ASSERT_EQ(kit::messageBoxLog().size(), 1u);
            EXPECT_EQ(kit::messageBoxLog()[0], kFailure);
        }
    }
}

// The first load provides the values to hold. In the second, abc and xyz leave 21 and 22 alone,
// while 24 replaces 23. Cells behave differently: an empty field there becomes 0.
TEST_F(FloorReader, AHeaderFieldWithoutANumberKeepsTheMusicItHeld) {
    data.write("dungeon_map/floor1.csv", floorFile({}, {}, 21, 22, 23));
    ASSERT_TRUE(loadFloor());
    data.write("dungeon_map/floor1.csv", crlf({"0,0,0,0,0,0,abc,xyz,24", row()}));
    ASSERT_TRUE(loadFloor());
    EXPECT_EQ(floorMap.floorBgm, 21);
    EXPECT_EQ(floorMap.commonBattleBgm, 22);
    EXPECT_EQ(floorMap.weightedBattleBgm, 24);
}

TEST_F(FloorReader, AMissingFloorFileFails) {
    heroPosition.floor = 9;
    EXPECT_FALSE(loadFloor());
    ASSERT_EQ(kit::messageBoxLog().size(), 1u);
    EXPECT_EQ(kit::messageBoxLog()[0], kFailure);
}

// Floor 2 fills all sixteen rows of both blocks, floor 3 only ten cell rows and five event rows.
// Rows 9 and 4 are the last ones read; rows 10 and 5 must be back at 0, not hold floor 2's 1 and
// 6.
TEST_F(FloorReader, AShortFloorLeavesNothingOfTheFloorBefore) {
    data.write("dungeon_map/floor2.csv", floorFile(rows(16, 1), rows(16, 6)));
    data.write("dungeon_map/floor3.csv", floorFile(rows(10, 4), rows(5, 3)));
    heroPosition.floor = 2;
    ASSERT_TRUE(loadFloor());
    heroPosition.floor = 3;
    ASSERT_TRUE(loadFloor());
    EXPECT_EQ(floorMap.cellKind[9][0], 4);
    EXPECT_EQ(floorMap.cellKind[10][0], 0);
    EXPECT_EQ(floorMap.cellKind[15][15], 0);
    EXPECT_EQ(floorMap.cellEvent[4][0], 3);
    EXPECT_EQ(floorMap.cellEvent[5][0], 0);
}

// The record is the larger of the old value and the loaded floor: 3 becomes 5 on floor 5, and
// floor 2 leaves it at 5.
TEST_F(FloorReader, RaisesTheDeepestFloorAndNeverLowersIt) {
    data.write("dungeon_map/floor5.csv", floorFile({}));
    data.write("dungeon_map/floor2.csv", floorFile({}));
    hero.deepestFloor = 3;
    heroPosition.floor = 5;
    ASSERT_TRUE(loadFloor());
    EXPECT_EQ(hero.deepestFloor, 5);
    heroPosition.floor = 2;
    ASSERT_TRUE(loadFloor());
    EXPECT_EQ(hero.deepestFloor, 5);
}

// Loading the current floor again is a full load, so flags set since the last one are lost.
TEST_F(FloorReader, ClearsTheFloorFlagsEvenOnTheSameFloor) {
    data.write("dungeon_map/floor1.csv", floorFile({}));
    ASSERT_TRUE(loadFloor());
    floorMap.floorFlags[0] = 1;
    floorMap.floorFlags[49] = 1;
    ASSERT_TRUE(loadFloor());
    for (int flag : floorMap.floorFlags) EXPECT_EQ(flag, 0);
}

// loadFloor picks the enemies whose floor field equals the current floor, so the table must be
// filled before the call. Enemy 7 matches in both fields and appears in both lists; enemy 12
// belongs to floor 5 and appears in neither.
TEST_F(FloorReader, BuildsBothEncounterListsInTableOrder) {
    data.write("dungeon_map/floor4.csv", floorFile({}));
    enemyDefs[3].commonFloor = 4;
    enemyDefs[7].commonFloor = 4;
    enemyDefs[7].weightedFloor = 4;
    enemyDefs[9].weightedFloor = 4;
    enemyDefs[12].commonFloor = 5;
    heroPosition.floor = 4;
    ASSERT_TRUE(loadFloor());
    ASSERT_EQ(floorMap.commonEnemyCount, 2);
    EXPECT_EQ(floorMap.commonEnemies[0], 3);
    EXPECT_EQ(floorMap.commonEnemies[1], 7);
    ASSERT_EQ(floorMap.weightedEnemyCount, 2);
    EXPECT_EQ(floorMap.weightedEnemies[0], 7);
    EXPECT_EQ(floorMap.weightedEnemies[1], 9);
}

TEST_F(FloorReader, LoadsTheFloorsOwnPicturesAndFreesTheOldOnes) {
    data.write("dungeon_map/floor1.csv", floorFile({}));
    data.write("dungeon_map/floor2.csv", floorFile({}));
    ASSERT_TRUE(loadFloor());
    // The second load overwrites the array, so the old handle is saved first. An empty path for it
    // afterwards shows that the picture was freed.
    const kit::Handle oldWall = floorMap.wallPictures[2][1];
    heroPosition.floor = 2;
    ASSERT_TRUE(loadFloor());
    EXPECT_EQ(kit::probe::pathOf(oldWall), "");
    // Arguments: floor, lateral, depth.
    EXPECT_EQ(kit::probe::pathOf(floorMap.wallPictures[2][0]), "image\\floor2\\wall_0_2.png");
    EXPECT_EQ(kit::probe::pathOf(floorMap.doorPictures[0][2]), "image\\floor2\\door_2_0.png");
    // At depth 0 the lateral 1 slot has no picture for walls or doors, so its handle stays 0.
    EXPECT_EQ(floorMap.wallPictures[0][1], 0);
    EXPECT_EQ(floorMap.doorPictures[0][1], 0);
    EXPECT_EQ(kit::probe::pathOf(floorMap.ceilingPicture), "image\\floor2\\tenjou.png");
    EXPECT_EQ(kit::probe::pathOf(floorMap.floorPicture), "image\\floor2\\yuka.png");
    EXPECT_EQ(kit::probe::pathOf(floorMap.mapTiles[7]), "image\\floor2\\map.bmp#7");
}

}  // namespace
