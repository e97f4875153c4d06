// The first-person view, the automap, the full map and pictures in the view.
#include "dungeon_test_support.h"

#include "dungeon/view.h"
#include "dungeon/exploration.h"
#include "dungeon/cell_scene.h"

using namespace dungeontest;
using kit::probe::DrawCall;
using kit::probe::DrawKind;

namespace {

// The picture paths drawn since the last clear, in order.
std::vector<std::string> picturesDrawn() {
    std::vector<std::string> paths;
    for (const DrawCall& call : kit::probe::drawCalls())
        if (call.kind == DrawKind::Picture) paths.push_back(call.path);
    return paths;
}

// Keeps the whole draw calls, not just their paths, because the map tests compare positions as
// well. A map tile is told from other pictures by "map.bmp#" in its path; the number after the #
// is the tile.
std::vector<DrawCall> tilesDrawn() {
    std::vector<DrawCall> tiles;
    for (const DrawCall& call : kit::probe::drawCalls())
        if (call.kind == DrawKind::Picture && call.path.find("map.bmp#") != std::string::npos) tiles.push_back(call);
    return tiles;
}

class View : public ::testing::Test {
protected:
    TempFolder data;
    void SetUp() override {
        // The order matters: the folder must be fresh before the floor file goes into it, and the
        // hero's floor number must be set before loadFloor() runs. Drawing is cleared last, so a
        // test starts with an empty log. If the floor fails to load, the ASSERT keeps the test
        // body from running.
        freshGame(data.path());
        data.write("dungeon_map/floor1.csv", floorFile({}));
        heroPosition.floor = 1;
        ASSERT_TRUE(loadFloor());
        kit::probe::clearDrawCalls();
    }
};

TEST_F(View, LooksAtTheCellsAheadForEveryFacing) {
    struct Cell {
        int x, y;
    };
    struct Case {
        int facing;
        // [depth][lateral]; the hero's own cell stands at [0][1].
        Cell cells[3][3];
    };
    // Facing 0 looks towards smaller y, 1 towards larger x, 2 towards larger y and 3 towards
    // smaller x; lateral 0 is the hero's left hand and 2 his right. For facing 1 from (5, 5),
    // depth 2 and lateral 0 give (7, 4): two columns east, then one row north, which is left when
    // looking east.
    const Case cases[] = {
        {0, {{{4, 5}, {5, 5}, {6, 5}}, {{4, 4}, {5, 4}, {6, 4}}, {{4, 3}, {5, 3}, {6, 3}}}},
        {1, {{{5, 4}, {5, 5}, {5, 6}}, {{6, 4}, {6, 5}, {6, 6}}, {{7, 4}, {7, 5}, {7, 6}}}},
        {2, {{{6, 5}, {5, 5}, {4, 5}}, {{6, 6}, {5, 6}, {4, 6}}, {{6, 7}, {5, 7}, {4, 7}}}},
        {3, {{{5, 6}, {5, 5}, {5, 4}}, {{4, 6}, {4, 5}, {4, 4}}, {{3, 6}, {3, 5}, {3, 4}}}},
    };
    for (const Case& c : cases) {
        heroPosition.posX = 5;
        heroPosition.posY = 5;
        heroPosition.facing = c.facing;
        for (int depth = 0; depth < 3; ++depth) {
            for (int lateral = 0; lateral < 3; ++lateral) {
                SCOPED_TRACE(::testing::Message()
                             << "facing " << c.facing << " depth " << depth << " lateral " << lateral);
                int x = 0, y = 0;
                viewedCell(depth, lateral, x, y);
                EXPECT_EQ(x, c.cells[depth][lateral].x);
                EXPECT_EQ(y, c.cells[depth][lateral].y);
            }
        }
    }
}

TEST_F(View, DrawsFarthestFirstThenLeftRightAhead) {
    // With walls everywhere, a cell that is wrongly skipped or visited out of turn shows up in the
    // list of pictures. The grid is indexed [y][x], so cellKind[5][6] below is the cell (6, 5),
    // straight ahead of a hero facing 1.
    for (auto& cellRow : floorMap.cellKind) cellRow.fill(kCellWall);
    heroPosition.posX = 5;
    heroPosition.posY = 5;
    heroPosition.facing = 1;
    floorMap.cellKind[5][5] = kCellOpen;
    floorMap.cellKind[5][6] = kCellDoor;  // one ahead
    drawView();
    const std::string dir = "image\\floor1\\";
    // The file names end in lateral, then depth: wall_0_2 is the left wall two cells ahead.
    // Ceiling and floor come first as the background, then depths 2, 1 and 0, so that nearer
    // pictures cover farther ones. Within a depth the cell straight ahead comes last, over its two
    // neighbours. Depth 0 has only left and right, since the hero stands in the middle cell.
    EXPECT_EQ(picturesDrawn(), (std::vector<std::string>{
                                   dir + "tenjou.png", dir + "yuka.png", dir + "wall_0_2.png", dir + "wall_2_2.png",
                                   dir + "wall_1_2.png", dir + "wall_0_1.png", dir + "wall_2_1.png",
                                   dir + "door_1_1.png", dir + "wall_0_0.png", dir + "wall_2_0.png"}));
    // The pictures share one corner whatever their depth or side, so the place of a wall within
    // the view has to come from the picture itself.
    for (const DrawCall& call : kit::probe::drawCalls()) {
        EXPECT_EQ(call.x, kViewX);
        EXPECT_EQ(call.y, kViewY);
    }
}

TEST_F(View, StairsAndTheExitStandInTheirCellsAtEveryDepth) {
    // Floor 2 holds stairs up and the exit, but no stairs down.
    std::vector<std::string> cells(16, row(0));
    // The string's index is y and the column within it is x. Facing 0 from (5, 5), the cell (4, 3)
    // is depth 2 and lateral 0, hence stairs_up_0_2 below.
    cells[3] = "0,0,0,0,3,0,0,0,0,0,0,0,0,0,0,0";  // (4, 3): two ahead, on the left
    cells[4] = "0,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0";  // (5, 4): a door one ahead
    cells[5] = "0,0,0,0,0,0,5,0,0,0,0,0,0,0,0,0";  // (6, 5): beside the hero, on the right
    data.write("dungeon_map/floor2.csv", floorFile(cells));
    heroPosition.floor = 2;
    ASSERT_TRUE(loadFloor());
    heroPosition.posX = 5;
    heroPosition.posY = 5;
    heroPosition.facing = 0;
    kit::probe::clearDrawCalls();
    drawView();
    const std::string dir = "image\\floor2\\";
    EXPECT_EQ(picturesDrawn(),
              (std::vector<std::string>{dir + "tenjou.png", dir + "yuka.png", dir + "stairs_up_0_2.png",
                                        dir + "door_1_1.png", dir + "exit_2_0.png"}));
    // The indices are feature, depth, lateral. The exit is loaded for a place where it is not
    // drawn now, because the hero may move or turn without the floor being loaded again.
    EXPECT_EQ(kit::probe::pathOf(floorMap.featurePictures[2][1][1]), dir + "exit_1_1.png");
    EXPECT_EQ(floorMap.featurePictures[0][0][1], 0) << "the hero's own cell has no layer";
    for (const auto& depth : floorMap.featurePictures[1])
        for (kit::Handle picture : depth) EXPECT_EQ(picture, 0) << "no stairs down on this floor, none loaded";

    // Turned round, the stairs up are out of sight and the exit is on his left.
    heroPosition.facing = 2;
    // The log still holds the first drawing and has to go before the second. Facing 2, the hero's
    // left is the larger x, so the exit at (6, 5) changes from lateral 2 to lateral 0.
    kit::probe::clearDrawCalls();
    drawView();
    EXPECT_EQ(picturesDrawn(), (std::vector<std::string>{dir + "tenjou.png", dir + "yuka.png", dir + "exit_0_0.png"}));
}

TEST_F(View, NothingButCeilingAndFloorBeyondTheGrid) {
    heroPosition.posX = 0;
    heroPosition.posY = 0;
    heroPosition.facing = 0;
    // From (0, 0) facing north, the left column has x = -1 and the rows ahead have y = -1 and -2.
    // Walls in the whole grid make a stray lookup visible: if a cell outside were clamped or
    // wrapped to one inside, a wall picture would join the list.
    for (auto& cellRow : floorMap.cellKind) cellRow.fill(kCellWall);
    floorMap.cellKind[0][1] = kCellOpen;  // the one cell of the view inside the floor, on his right
    drawView();
    EXPECT_EQ(picturesDrawn(), (std::vector<std::string>{"image\\floor1\\tenjou.png", "image\\floor1\\yuka.png"}));
}

TEST_F(View, TheAutomapShowsOnlyCellsInsideTheFloor) {
    struct Case {
        int x, y;
        std::size_t tiles;
    };
    // The automap reaches two cells from the hero each way, 5 by 5 at most. At (0, 0) columns 0 to
    // 2 and rows 0 to 2 remain, 9 tiles; at (15, 7) columns 13 to 15 and rows 5 to 9, 15 tiles; at
    // (8, 8) nothing is cut off, 25 tiles.
    for (const Case& c : {Case{0, 0, 9}, Case{15, 7, 15}, Case{8, 8, 25}}) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        kit::probe::clearDrawCalls();
        heroPosition.posX = c.x;
        heroPosition.posY = c.y;
        heroPosition.facing = 2;
        // Marking the hero's own cell gives the centre tile a number to look for, so the check
        // covers which cell is drawn there and not just that a tile is.
        floorMap.cellKind[c.y][c.x] = kCellStairsUp;
        drawAutomap();
        const std::vector<DrawCall> tiles = tilesDrawn();
        EXPECT_EQ(tiles.size(), c.tiles);
        // The hero's own cell is the centre tile, under the arrow.
        bool centre = false;
        for (const DrawCall& tile : tiles)
            if (tile.x == 544 && tile.y == 336) centre = tile.path == "image\\floor1\\map.bmp#3";
        EXPECT_TRUE(centre);
        EXPECT_TRUE(kit::probe::drewTextAt("↓", 544, 336));
        floorMap.cellKind[c.y][c.x] = kCellOpen;
    }
    // The frame is drawn last. It stands 8 pixels outside the 16-pixel tiles: the leftmost starts
    // at 544 - 32 = 512, less 8 is 504; the lowest row ends at 336 + 32 + 16 = 384, plus 8 is 392.
    const DrawCall& box = kit::probe::drawCalls().back();
    EXPECT_EQ(box.kind, DrawKind::Box);
    EXPECT_EQ(box.x, 504);
    EXPECT_EQ(box.y2, 392);
}

TEST_F(View, TheAutomapPlacesCellsNorthUp) {
    heroPosition.posX = 0;
    heroPosition.posY = 0;
    floorMap.cellKind[1][0] = kCellWall;  // one cell south of the hero
    floorMap.cellKind[0][1] = kCellDoor;  // one cell east
    drawAutomap();
    // Both stay false if no tile is drawn at the expected place, so a missing tile fails as surely
    // as a wrong one. One cell is 16 pixels: south is 336 + 16 = 352, east is 544 + 16 = 560.
    bool south = false, east = false;
    for (const DrawCall& tile : tilesDrawn()) {
        if (tile.x == 544 && tile.y == 352) south = tile.path == "image\\floor1\\map.bmp#1";
        if (tile.x == 560 && tile.y == 336) east = tile.path == "image\\floor1\\map.bmp#2";
    }
    EXPECT_TRUE(south);
    EXPECT_TRUE(east);
}

TEST_F(View, TheFullMapShowsEveryCellAndTheHero) {
    heroPosition.posX = 3;
    heroPosition.posY = 12;
    heroPosition.facing = 3;
    floorMap.cellKind[12][15] = kCellExit;
    drawFullMap();
    const std::vector<DrawCall> tiles = tilesDrawn();
    EXPECT_EQ(tiles.size(), 256u);
    bool exitTile = false;
    // The full map starts at (48, 48) and does not move with the hero. The exit at (15, 12)
    // belongs at (288, 240), and the arrow for the hero at (3, 12) at (48 + 48, 48 + 192) = (96,
    // 240).
    for (const DrawCall& tile : tiles)
        if (tile.x == 48 + 16 * 15 && tile.y == 48 + 16 * 12) exitTile = tile.path == "image\\floor1\\map.bmp#5";
    EXPECT_TRUE(exitTile);
    EXPECT_TRUE(kit::probe::drewTextAt("←", 96, 240));
}

TEST_F(View, PicturesStandOnTheViewsFloor) {
    struct Case {
        const char* path;
        int width, height;
        int x, y;
    };
    // Pictures are centred on x = 176 with half the width rounded down: 176 - 101 / 2 = 126. Their
    // lower edge rests on y = 320, so a height of 80 starts at 240. A height of 400 would start at
    // -80 and is held at 0 instead.
    const Case cases[] = {
        {"monster\\small.png", 101, 80, 126, 240},
        {"monster\\tall.png", 200, 400, 76, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        kit::probe::clearDrawCalls();
        kit::probe::setPictureSize(c.path, c.width, c.height);
        drawPictureOnViewFloor(kit::loadPicture(c.path));
        ASSERT_EQ(kit::probe::drawCalls().size(), 1u);
        EXPECT_EQ(kit::probe::drawCalls()[0].x, c.x);
        EXPECT_EQ(kit::probe::drawCalls()[0].y, c.y);
    }
    // The centred variant uses the middle of the view, (176, 176), on both axes: 176 - 50 = 126
    // and 176 - 30 = 146.
    kit::probe::clearDrawCalls();
    kit::probe::setPictureSize("image\\encount.png", 100, 60);
    drawPictureCentredInView(kit::loadPicture("image\\encount.png"));
    ASSERT_EQ(kit::probe::drawCalls().size(), 1u);
    EXPECT_EQ(kit::probe::drawCalls()[0].x, 126);
    EXPECT_EQ(kit::probe::drawCalls()[0].y, 146);
}

TEST_F(View, TheDungeonShowsAnEventPictureOnlyWhereTheEventLeftIt) {
    game.scenePicture = kit::loadPicture("image\\event\\ghost.png");
    struct Case {
        int cellHandled, shown;
        bool drawn;
    };
    // The picture stays loaded in all three cases; a handle alone must not bring it into the view.
    // Both flags have to be set, and then it is drawn exactly once.
    for (const Case& c : {Case{1, 1, true}, Case{1, 0, false}, Case{0, 1, false}}) {
        kit::probe::clearDrawCalls();
        dungeonState.cellHandled = c.cellHandled;
        dungeonState.eventPictureShown = c.shown;
        dungeon::draw();
        const std::vector<std::string> drawn = picturesDrawn();
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "image\\event\\ghost.png"), c.drawn ? 1 : 0);
    }
}

TEST_F(View, TheCellSceneShowsThePromptAndTheWaitMarker) {
    game.waitMarker = kit::loadPicture("image\\wait.png");
    game.yesNoPrompt = 1;
    game.cursor = 1;
    eventScript.keyWait = true;
    cellScene::draw();
    bool marker = false;
    for (const DrawCall& call : kit::probe::drawCalls())
        if (call.kind == DrawKind::Picture && call.path == "image\\wait.png") marker = call.x == 320 && call.y == 448;
    EXPECT_TRUE(marker);
    EXPECT_TRUE(kit::probe::drewTextAt("いいえ", 384, 336));
    // The script state is a global that outlives this fixture, so the wait set by hand is taken
    // back.
    eventScript.keyWait = false;
}

}  // namespace
