// The name grid's moves over its holes, the name's rules, and the scene that
// turns a name into a new game.
#include "scene_driver.h"

#include "front/name_grid.h"
#include "shared/game_data.h"
#include "shared/hero.h"
#include "kit/probe.h"

#include <gtest/gtest.h>

using kit::Key;
using testing_support::SceneDriver;

namespace {

enum class Move { Up, Down, Left, Right };

struct GridCase {
    const char* name;
    Move move;
    int fromRow, fromColumn;
    int toRow, toColumn;
};

// Row and column are references, so the cursor moves in place and a caller that still needs the
// starting cell must pass copies.
void apply(Move move, int& row, int& column) {
    switch (move) {
        case Move::Up: moveNameCursorUp(row, column); break;
        case Move::Down: moveNameCursorDown(row, column); break;
        case Move::Left: moveNameCursorLeft(row, column); break;
        case Move::Right: moveNameCursorRight(row, column); break;
    }
}

}  // namespace

// Each case makes one move. A hole met on the way is stepped over in the direction of the move: up
// from (4, 6) passes rows 3 and 2 and rests on row 1. The corner hole at (11, 14) differs for
// vertical moves, which slide one column left to 11, 13 instead of going on to another row.
TEST(NameGrid, MovesWrapAtTheEdgesAndStepOverHoles) {
    const GridCase cases[] = {
        {"そ up lands on 決定", Move::Up, 0, 14, 11, 13},
        {"ド down lands on 決定", Move::Down, 10, 14, 11, 13},
        {"決定 right wraps to バ", Move::Right, 11, 13, 11, 0},
        {"バ left wraps to 決定", Move::Left, 11, 0, 11, 13},
        {"ゆ left skips the hole to や", Move::Left, 2, 7, 2, 5},
        {"ゆ right skips the hole to よ", Move::Right, 2, 7, 2, 9},
        {"じ up skips two holes to に", Move::Up, 4, 6, 1, 6},
        {"に down skips two holes to じ", Move::Down, 1, 6, 4, 6},
        {"あ up wraps to バ", Move::Up, 0, 0, 11, 0},
        {"バ down wraps to あ", Move::Down, 11, 0, 0, 0},
        {"そ left is a plain step", Move::Left, 0, 14, 0, 13},
        {"あ left wraps to そ", Move::Left, 0, 0, 0, 14},
        {"ほ right wraps to た", Move::Right, 1, 14, 1, 0},
        {"決定 up is a plain step to デ", Move::Up, 11, 13, 10, 13},
        {"ユ right skips the hole to ヨ", Move::Right, 8, 7, 8, 9},
        {"ジ up skips the holes of rows 9 and 8 to ニ", Move::Up, 10, 6, 7, 6},
        {"ネ down skips the holes of rows 8 and 9 to ゼ", Move::Down, 7, 8, 10, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int row = c.fromRow, column = c.fromColumn;
        apply(c.move, row, column);
        EXPECT_EQ(row, c.toRow);
        EXPECT_EQ(column, c.toColumn);
    }
}

TEST(NameGrid, NoMoveFromAnyCellEverRestsOnAHole) {
    for (int row = 0; row < kNameGridRows; ++row) {
        for (int column = 0; column < kNameGridColumns; ++column) {
            // A hole is no valid starting point, since the cursor cannot get there by a move.
            if (isNameGridHole(row, column)) continue;
            for (Move move : {Move::Up, Move::Down, Move::Left, Move::Right}) {
                int r = row, c = column;
                apply(move, r, c);
                // The range checks are ASSERTs so that a cell outside the grid ends the test
                // before isNameGridHole is asked about it.
                ASSERT_GE(r, 0);
                ASSERT_LT(r, kNameGridRows);
                ASSERT_GE(c, 0);
                ASSERT_LT(c, kNameGridColumns);
                EXPECT_FALSE(isNameGridHole(r, c)) << "from " << row << "," << column;
            }
        }
    }
}

TEST(NameGrid, HolesCommandsAndSymbolsSitWhereTheGridSays) {
    // Columns 6 and 8 are empty in these four rows, which is why the moves above jump from column
    // 7 to 5 or 9.
    for (int row : {2, 3, 8, 9})
        for (int column : {6, 8}) EXPECT_TRUE(isNameGridHole(row, column));
    EXPECT_TRUE(isNameGridHole(11, 14));
    EXPECT_TRUE(isDeleteCell(11, 12));
    EXPECT_TRUE(isConfirmCell(11, 13));
    // The symbols are spelled as Shift-JIS bytes, the encoding the drawn texts are compared in.
    EXPECT_EQ(nameGridCell(11, 11), "\x81\x40");  // the full-width space
    EXPECT_EQ(nameGridCell(5, 10), "\x81\xF4");   // ♪
    EXPECT_EQ(nameGridCell(5, 13), "\x81\xF5");   // †
    EXPECT_EQ(nameGridCell(5, 14), "\x81\x97");   // ＠
}

// The limit counts characters, not bytes: six full-width characters take twelve bytes. The seventh
// append is refused and leaves the name as it was, and a delete takes both bytes of the last
// character. Deleting from an empty name is allowed and changes nothing.
TEST(NameBuffer, HoldsAtMostSixCharactersAndDeletesOneAtATime) {
    std::string name;
    for (int i = 0; i < 7; ++i) appendToName(name, "ア");
    EXPECT_EQ(name, "アアアアアア");
    EXPECT_FALSE(appendToName(name, "イ"));
    deleteLastNameCharacter(name);
    EXPECT_EQ(name, "アアアアア");
    std::string empty;
    deleteLastNameCharacter(empty);
    EXPECT_EQ(empty, "");
}

// Only a name of no characters is replaced. Two full-width spaces look blank on the screen but are
// kept as typed.
TEST(NameBuffer, AnEmptyNameBecomesTheStockNameAndSpacesAreAName) {
    EXPECT_EQ(confirmedName(""), "ゴンベー");
    EXPECT_EQ(confirmedName("　　"), "　　");
    EXPECT_EQ(confirmedName("ミナ"), "ミナ");
}

// The folders are declared before the driver because members are built in order of declaration,
// and the driver needs both paths.
class NameEntryScene : public ::testing::Test {
protected:
    TempFolder data;
    TempFolder saves;
    SceneDriver driver{data.path(), saves.path()};

    void SetUp() override {
        // The values of this row turn up again in the new hero: 25 as the highest hit points and 3
        // as the first spell.
        levelTable[0] = LevelRow{10, 25, 7, 6, 4, 3};
        // A slot other than 0, so that a new game resetting it can be seen.
        lastSaveSlot = 2;
        driver.enter(kSceneNameEntry, kSceneTitleMenu);
        driver.frame();
        // Entering closes the input lock for a while. Without this wait the first tap of a test
        // would be swallowed.
        driver.waitForUnlock();
    }

    // Moves the cursor to (row, column) with taps of the direction keys.
    void moveTo(int row, int column) {
        while (game.cursor != row) driver.tap(game.cursor < row ? Key::Down : Key::Up);
        while (game.listPage != column) driver.tap(game.listPage < column ? Key::Right : Key::Left);
    }
};

TEST_F(NameEntryScene, DrawsTheGridWithoutHolesAndTheCursorLeftOfItsCell) {
    driver.frame();
    EXPECT_TRUE(kit::probe::drewTextAt("あ", 80, 80));
    // Cells are 32 pixels apart in both directions, counted from (80, 80), so row 11, column 13 is
    // drawn at (496, 432). The cursor picture stands 16 pixels left of its cell.
    EXPECT_TRUE(kit::probe::drewTextAt("決定", 80 + 32 * 13, 80 + 32 * 11));
    EXPECT_TRUE(kit::probe::drewTextAt("ロ", 80 + 32 * 14, 80 + 32 * 8));
    EXPECT_FALSE(testing_support::drewText("×"));
    EXPECT_TRUE(kit::probe::drewTextAt("勇者の名前をいれてください", 192, 0));
    EXPECT_TRUE(testing_support::drewPictureAt(64, 80));
    EXPECT_TRUE(testing_support::drewPictureAt(48, 16));
}

TEST_F(NameEntryScene, TypingDeletingAndConfirmingStartsANewGame) {
    moveTo(6, 0);
    driver.tap(Key::Return);  // ア
    // moveTo changes the row first and then the column. On row 8 the step right from column 5
    // passes the hole at 6 and lands on 7. A hole as the target would keep it looping, because the
    // cursor cannot rest there.
    moveTo(8, 7);
    driver.tap(Key::Return);  // ユ
    driver.tap(Key::Return);  // ユ
    driver.tap(Key::LShift);  // cancel deletes one
    driver.frame();
    EXPECT_TRUE(kit::probe::drewTextAt("アユ", 256, 32));
    EXPECT_EQ(game.scene, kSceneNameEntry) << "cancel never leaves the name entry";

    moveTo(11, 13);
    // A single frame and not a tap, so the checks see the state right after the decision, before
    // idle frames run in the next scene.
    driver.frame({Key::Return});
    EXPECT_EQ(game.scene, kSceneHideout);
    EXPECT_EQ(hero.name, "アユ");
    EXPECT_EQ(hero.level, 1);
    EXPECT_EQ(hero.maxHp, 25);
    EXPECT_EQ(hero.gold, 300u);
    EXPECT_EQ(hero.spells[0], 3);
    EXPECT_EQ(hero.deepestFloor, 1);
    EXPECT_EQ(lastSaveSlot, 0);
}

TEST_F(NameEntryScene, ConfirmingAnEmptyNameNamesTheHeroGonbe) {
    moveTo(11, 12);
    driver.tap(Key::Return);  // ← on an empty name does nothing
    moveTo(11, 13);
    driver.frame({Key::Return});
    EXPECT_EQ(hero.name, "ゴンベー");
}

// The scene is entered again without waiting for the lock. The key comes one frame later, 17 ms
// after entering, and must type nothing.
TEST_F(NameEntryScene, ADecisionWithin160MsOfEnteringIsIgnored) {
    driver.enter(kSceneNameEntry, kSceneTitleMenu);
    driver.frame();
    driver.frame({Key::Return});
    driver.frame();
    EXPECT_EQ(nameBuffer, "");
}
