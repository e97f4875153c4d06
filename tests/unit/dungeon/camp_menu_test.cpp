// Scene 14: the camp menu's pages, cursor and slots.
#include "dungeon_test_support.h"
#include "shared/shared_draw.h"

#include "dungeon/camp_actions.h"
#include "shared/save_file.h"
#include "shared/scene_change.h"
#include "dungeon/camp_menu.h"
#include "program/scene_table.h"

using namespace dungeontest;

namespace {

TEST(CampLimits, FollowTheListOfEachPage) {
    struct Case {
        const char* name;
        int page, listPage, spells;
        int lastRow, lastPage;
    };
    // Items and valuables show five rows a page. Page 0 of the spells also stops at five, but page
    // 1 takes all the rest, so its last row is spells - 5 - 1: 7 spells give 1, and 12 give 6.
    // Without spells the last row is -1, a value that cursor code must not use as a row.
    const Case cases[] = {
        {"top level", kCampTop, 0, 0, 4, 0},
        {"items", kCampItems, 1, 0, 4, 1},
        {"three spells", kCampMagic, 0, 3, 2, 0},
        {"no spell", kCampMagic, 0, 0, -1, 0},
        {"seven spells, page 0", kCampMagic, 0, 7, 4, 1},
        {"seven spells, page 1", kCampMagic, 1, 7, 1, 1},
        {"eleven spells, page 1", kCampMagic, 1, 11, 5, 1},
        {"twelve spells, page 1", kCampMagic, 1, 12, 6, 1},
        {"save", kCampSave, 0, 0, 3, 1},
        {"load", kCampLoad, 1, 0, 3, 1},
        {"valuables", kCampValuables, 2, 0, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CampLimits limits = campLimits(c.page, c.listPage, c.spells);
        EXPECT_EQ(limits.lastRow, c.lastRow);
        EXPECT_EQ(limits.lastPage, c.lastPage);
    }
}

class CampMenu : public ::testing::Test {
protected:
    TempFolder data;
    TempFolder saves;
    // The page test also calls this between its cases to get back to a newly opened menu.
    void SetUp() override {
        freshGame(data.path(), saves.path());
        openFloor(2, 8, 1);
        hero.name = "ユウ";
        hero.level = 1;
        hero.hp = hero.maxHp = 30;
        hero.mp = hero.maxMp = 30;
        standIn(kSceneCamp, kCampTop);
        game.sceneEntered = true;
        // A frame without buttons lets the menu open before a test sends its first real press.
        press(0);
    }
    // One frame with the buttons held, after the lock has opened.
    void press(PadBits buttons) {
        waitForLock([] { return updateScene(kSceneCamp); });
        play(1, buttons);
    }
    // Known spells 1..count, every one of them usable in the camp; spell n
    // does nothing but cost n MP, so what was cast shows in the MP left.
    void learnCampSpells(int count) {
        // Spell numbers start at 1 and list slots at 0, so spell n sits in slot n - 1. The
        // differing costs identify the spell: 94 MP left out of 100 means that spell 6 was cast.
        for (int n = 1; n <= count; ++n) {
            actionDefs[n].usableIn = 1;
            actionDefs[n].costKind = 2;
            actionDefs[n].cost = static_cast<std::int16_t>(n);
            hero.spells[n - 1] = static_cast<std::uint8_t>(n);
        }
        // A battle-only spell is not listed.
        actionDefs[40].usableIn = 2;
        // With twelve spells there is no slot left for the battle-only one.
        if (count < 12) hero.spells[count] = 40;
        hero.mp = hero.maxMp = 100;
    }
    // The top level's rows lead, from 0 to 4, to items, magic, save, load and valuables. The tests
    // set the cursor directly to pick one. A failed assertion here ends only this helper, not the
    // test that called it.
    void openMagic() {
        game.cursor = 1;
        press(kPadDecision);
        ASSERT_EQ(game.scenePhase, kCampMagic);
    }
};

TEST_F(CampMenu, OpensAtTheTopLevelOnTheFirstRow) {
    EXPECT_EQ(game.cursor, 0);
    EXPECT_EQ(game.listPage, 0);
    // The cursor wraps at both ends: up from row 0 goes to row 4, and down from there returns to
    // 0.
    press(kPadUp);
    EXPECT_EQ(game.cursor, 4);
    press(kPadDown);
    EXPECT_EQ(game.cursor, 0);
}

TEST_F(CampMenu, SevenSpellsSwitchingPagesKeepsTheRow) {
    learnCampSpells(7);
    openMagic();
    for (int i = 0; i < 4; ++i) press(kPadDown);
    EXPECT_EQ(game.cursor, 4);
    press(kPadRight);
    EXPECT_EQ(game.listPage, 1);
    // Page 1 holds only spells 6 and 7, in rows 0 and 1, yet the cursor stays on row 4. Turning a
    // page does not pull it back into range.
    EXPECT_EQ(game.cursor, 4);
    press(kPadDecision);  // an empty row: nothing is cast
    EXPECT_EQ(hero.mp, 100);
    EXPECT_EQ(game.scene, kSceneCamp);
    press(kPadUp);
    // Up moves one row even from beyond the last row; it does not jump to row 1.
    EXPECT_EQ(game.cursor, 3);
    // Two turns, 1 to 0 and back to 1, show that the pages wrap.
    press(kPadRight);
    press(kPadRight);
    EXPECT_EQ(game.listPage, 1);
    // Puts the cursor past the last row again, to show that down then goes to row 0 instead of on
    // to row 5.
    game.cursor = 4;
    press(kPadDown);
    EXPECT_EQ(game.cursor, 0);
    press(kPadDecision);  // entry 5: spell 6
    EXPECT_EQ(hero.mp, 94);
}

TEST_F(CampMenu, ElevenSpellsReachRowFiveOfPageOne) {
    learnCampSpells(11);
    openMagic();
    // Left from page 0 wraps to the last page.
    press(kPadLeft);
    EXPECT_EQ(game.listPage, 1);
    // Page 1 has six rows here, one more than page 0, so the cursor must be able to pass row 4.
    // The entry is 5 x page + row, 5 + 5 = 10.
    for (int i = 0; i < 5; ++i) press(kPadDown);
    EXPECT_EQ(game.cursor, 5);
    press(kPadDecision);  // entry 10: spell 11
    EXPECT_EQ(hero.mp, 89);
}

// The last row is -1 in this case, and wrapping upwards to it would put the cursor outside the
// list. The battle-only spell in slot 0 must not count as an entry either.
TEST_F(CampMenu, NoSpellKeepsTheCursorOnTheFirstRow) {
    learnCampSpells(0);
    openMagic();
    for (PadBits button : {kPadUp, kPadDown, kPadUp, kPadRight}) {
        press(button);
        EXPECT_EQ(game.cursor, 0);
        EXPECT_EQ(game.listPage, 0);
    }
    press(kPadDecision);
    EXPECT_EQ(game.scene, kSceneCamp);
    // An empty message shows that the decision button did not even try to cast.
    EXPECT_EQ(game.messageLines[0], "");
}

TEST_F(CampMenu, CancelGoesBackToTheTopAtItsFirstRowThenCloses) {
    game.cursor = 4;
    press(kPadDecision);
    ASSERT_EQ(game.scenePhase, kCampValuables);
    press(kPadDown);
    press(kPadCancel);
    EXPECT_EQ(game.scenePhase, kCampTop);
    // The page was opened from row 4, but cancel does not bring that row back.
    EXPECT_EQ(game.cursor, 0);
    EXPECT_EQ(game.scene, kSceneCamp);
    press(kPadCancel);
    EXPECT_EQ(game.scene, kSceneDungeon);
    EXPECT_EQ(soundsPlayed().back(), kSoundCancel);
}

TEST_F(CampMenu, SavesThenPreselectsTheSlotLastUsed) {
    game.cursor = 2;
    press(kPadDecision);
    ASSERT_EQ(game.scenePhase, kCampSave);
    EXPECT_EQ(game.cursor, 0);
    press(kPadDown);
    press(kPadDown);
    press(kPadDecision);
    EXPECT_EQ(game.messageLines[0], "セーブしました");
    // Slots are numbered from 1 and rows from 0, so two steps down from row 0 reach slot 3.
    EXPECT_EQ(lastSaveSlot, 3);
    EXPECT_EQ(soundsPlayed().back(), kSoundCompleted);
    EXPECT_TRUE(saves.exists("mv_save_3.dat"));

    // The list shows the saved slot's name and level.
    kit::probe::clearDrawCalls();
    campMenu::draw();
    // Rows are 32 pixels apart: slot 1 is at 304 and slot 3 at 304 + 2 x 32 = 368. The unsaved
    // slot 1 shows its label alone.
    EXPECT_TRUE(kit::probe::drewTextAt("革命の手引3:ユウ         L 1", 376, 368));
    EXPECT_TRUE(kit::probe::drewTextAt("革命の手引1:", 376, 304));

    // Saving leaves the save page open, so one cancel is needed to reach the top level before
    // opening the load page.
    press(kPadCancel);
    game.cursor = 3;
    press(kPadDecision);
    ASSERT_EQ(game.scenePhase, kCampLoad);
    // The load page starts on the row of lastSaveSlot: slot 3 is row 2.
    EXPECT_EQ(game.cursor, 2);
}

TEST_F(CampMenu, LeftAndRightOnTheSlotPagesOnlyTurnThePage) {
    game.cursor = 3;
    press(kPadDecision);
    ASSERT_EQ(game.scenePhase, kCampLoad);
    press(kPadRight);
    // Both pages wrap in both directions, so right twice returns to page 0 and left from there
    // gives page 1.
    EXPECT_EQ(game.listPage, 1);
    press(kPadRight);
    EXPECT_EQ(game.listPage, 0);
    press(kPadLeft);
    EXPECT_EQ(game.listPage, 1);
    EXPECT_EQ(soundsPlayed().back(), kSoundCursor);
}

TEST_F(CampMenu, LoadingAnEmptySlotDoesNothingAtAll) {
    game.cursor = 3;
    press(kPadDecision);
    // Counted after the page has opened, so that only the press on the empty slot is measured.
    const std::size_t sounds = soundsPlayed().size();
    press(kPadDecision);
    EXPECT_EQ(soundsPlayed().size(), sounds);
    EXPECT_EQ(game.messageLines[0], "");
    // The input lock stays open too, so the player can move on at once.
    EXPECT_EQ(game.inputLockTime, 0);
    EXPECT_EQ(game.scene, kSceneCamp);
}

TEST_F(CampMenu, LoadingASlotGoesBackIntoTheDungeonThroughThePassScene) {
    data.write("dungeon_map/floor3.csv", "");  // a save stands on a floor that has a map
    heroPosition.floor = 3;
    heroPosition.posX = 9;
    ASSERT_TRUE(writeSave(2));
    // Moves the hero away from the saved place; otherwise the checks below would pass without
    // anything being loaded.
    heroPosition.floor = 1;
    heroPosition.posX = 2;
    game.cursor = 3;
    press(kPadDecision);
    // Calling writeSave directly does not move the preselected row, so the page opens on row 0 and
    // one step reaches slot 2.
    press(kPadDown);
    press(kPadDecision);
    EXPECT_EQ(game.messageLines[0], "データをロードしました");
    EXPECT_EQ(lastSaveSlot, 2);
    EXPECT_EQ(heroPosition.floor, 3);
    EXPECT_EQ(heroPosition.posX, 9);
    EXPECT_EQ(game.scene, kScenePass);
}

TEST_F(CampMenu, EveryListWithPagesSaysWhichPageItShows) {
    // What each list draws over its pages: items 2, valuables 3, spells 2 from
    // six spells on and 1 (no mark) below that.
    struct Case {
        const char* name;
        int topRow, spells;
        std::vector<const char*> marks;  // by page, nullptr for none
    };
    const Case cases[] = {
        {"items", 0, 0, {"1/2", "2/2"}},
        {"six spells", 1, 6, {"1/2", "2/2"}},
        {"five spells", 1, 5, {nullptr}},
        {"valuables", 4, 0, {"1/3", "2/3", "3/3"}},
    };
    for (const Case& c : cases) {
        SetUp();
        learnCampSpells(c.spells);
        game.cursor = c.topRow;
        press(kPadDecision);
        for (const char* mark : c.marks) {
            kit::probe::clearDrawCalls();
            campMenu::draw();
            // A list with a single page has no expected text to look for, so any text at the
            // mark's height counts as a mark.
            bool drewMark = false;
            for (const auto& call : kit::probe::drawCalls())
                drewMark = drewMark || (call.kind == kit::probe::DrawKind::Text && call.y == kPageMarkY);
            if (mark)
                EXPECT_TRUE(kit::probe::drewTextAt(mark, kPageMarkX + 12, kPageMarkY)) << c.name << " " << mark;
            else
                EXPECT_FALSE(drewMark) << c.name << ": one page, no mark";
            // Moves on to the page that the next mark in the list belongs to.
            press(kPadRight);
        }
    }
}

TEST_F(CampMenu, TheItemsPageUsesTheItemOnTheCursorsPage) {
    itemDefs[20].name = "薬草";
    itemDefs[20].kind = 4;
    itemDefs[20].useAction = 30;
    actionDefs[30].effect = 2;
    actionDefs[30].effectTarget = 1;
    actionDefs[30].power = 5;
    hero.hp = 10;
    // Every other slot holds an item without a healing action, so choosing the wrong slot would
    // leave HP at 10.
    for (int slot = 0; slot < 10; ++slot) hero.items[slot] = 21;
    hero.items[6] = 20;
    press(kPadDecision);
    ASSERT_EQ(game.scenePhase, kCampItems);
    press(kPadRight);
    // Page 1, row 1 is slot 5 + 1 = 6, the only one holding the herb.
    press(kPadDown);
    kit::probe::clearDrawCalls();
    campMenu::draw();
    EXPECT_TRUE(kit::probe::drewTextAt("薬草", 392, 320));
    press(kPadDecision);
    EXPECT_EQ(hero.hp, 16);  // 5, no spread, level 1 x one die of 1
    EXPECT_EQ(game.scene, kSceneDungeon);
}

}  // namespace
