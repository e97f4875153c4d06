// The title menu's cursor and its music, and the continue list read from the
// save files.
#include "scene_driver.h"

#include "shared/game_data.h"
#include "shared/hero.h"
#include "shared/save_file.h"
#include "kit/probe.h"

#include <gtest/gtest.h>

#include <cstring>

using kit::Key;
using testing_support::SceneDriver;

namespace {

// A save record with only what the lists and the loader look at filled in.
std::string saveRecord(const std::string& name, int level, std::int32_t endMarker = 999999) {
    // The record starts as zeros, which end the name and fill the upper bytes of the numbers. The
    // name must stay below 13 bytes, since the level sits at offset 13; six full-width characters
    // take 12 and just fit.
    std::string record(216, '\0');
    std::memcpy(record.data(), name.data(), name.size());
    record[13] = static_cast<char>(level);
    record[192] = 3;  // deepest floor
    record[196] = 2;  // floor
    record[200] = 5;  // x
    record[204] = 6;  // y
    // The marker is stored lowest byte first: 999999 is 0x0F423F and becomes 3F 42 0F 00. Any
    // other value makes a record that the loader refuses.
    for (int i = 0; i < 4; ++i) record[212 + i] = static_cast<char>((endMarker >> (8 * i)) & 0xFF);
    return record;
}

class TitleMenu : public ::testing::Test {
protected:
    TempFolder data;
    TempFolder saves;
    SceneDriver driver{data.path(), saves.path()};
};

}  // namespace

TEST_F(TitleMenu, TheCursorStartsOnContinueWheneverASaveExists) {
    driver.enter(kSceneTitleMenu, kSceneTitle);
    driver.frame();
    EXPECT_EQ(game.cursor, 0) << "no save: the cursor is on a new game";

    // A save in the last slot alone is enough, so the menu has to look at more than the first one.
    saves.write("mv_save_4.dat", saveRecord("ミナ", 3));
    driver.enter(kSceneTitleMenu, kSceneTitle);
    driver.frame();
    EXPECT_EQ(game.cursor, 1);
    EXPECT_TRUE(kit::probe::drewTextAt("革命の続きをする", 112, 160));
    EXPECT_TRUE(testing_support::drewPictureAt(96, 160));
}

TEST_F(TitleMenu, ComingBackFromTheContinueListOrPadSettingsKeepsMusicAndFrame) {
    driver.enter(kSceneTitleMenu, kSceneTitle);
    driver.frame();
    EXPECT_EQ(game.bgmNumber, kMusicTitleMenu);
    const kit::Handle frame = game.frontPicture;
    EXPECT_EQ(kit::probe::pathOf(frame), "image\\waku_op1.png");
    for (int from : {kSceneContinue, kScenePadSettings}) {
        SCOPED_TRACE(from);
        // 0 stands for music left alone: if the menu started its music again, the number would
        // change back to kMusicTitleMenu. The equal picture handle shows in the same way that the
        // frame was kept.
        game.bgmNumber = 0;
        driver.enter(kSceneTitleMenu, from);
        driver.frame();
        EXPECT_EQ(game.bgmNumber, 0) << "the music was not restarted";
        EXPECT_EQ(game.frontPicture, frame);
        EXPECT_TRUE(testing_support::drewPictureAt(80, 112));
    }
}

TEST_F(TitleMenu, HeldDownRepeatsAbout160MsAndDecisionOpensTheChosenScene) {
    driver.enter(kSceneTitleMenu, kSceneTitle);
    driver.frame();
    std::vector<int> seen;
    for (int i = 0; i < 50; ++i) {
        driver.frame({Key::Down});
        // Only changes of the cursor are recorded, not the frames between them. Steps about 11
        // frames apart fit four times into 50 frames, and the third wraps from 2 to 0.
        if (seen.empty() || seen.back() != game.cursor) seen.push_back(game.cursor);
    }
    // 50 frames of 17 ms: a step every 11 frames, the first after the entry lock.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1}));
    driver.waitForUnlock();
    // The cursor is set by hand because the held key left it on row 1.
    game.cursor = 2;
    driver.frame({Key::Return});
    EXPECT_EQ(game.scene, kScenePadSettings);
}

// The list is entered while the save folder is still empty. Tests write their saves afterwards and
// rely on the files being read again in each frame.
class ContinueList : public TitleMenu {
protected:
    void SetUp() override {
        driver.enter(kSceneContinue, kSceneTitleMenu);
        driver.frame();
        driver.waitForUnlock();
    }
};

TEST_F(ContinueList, ListsFourSlotsWithPaddedNameAndLevel) {
    saves.write("mv_save_2.dat", saveRecord("ミナ", 7));
    saves.write("mv_save_3.dat", saveRecord("アレクサンド", 12, 5));  // a bad marker is still listed
    driver.frame();
    EXPECT_TRUE(kit::probe::drewTextAt("革命の手引1:", 112, 128));
    // The name is padded to 12 bytes and followed by one space, and the level takes two places. ミナ
    // has 4 bytes, so 8 spaces of padding and the separator make 9. Rows are 21 pixels apart.
    EXPECT_TRUE(kit::probe::drewTextAt("革命の手引2:ミナ         Lv 7", 112, 149));
    EXPECT_TRUE(kit::probe::drewTextAt("革命の手引3:アレクサンド Lv12", 112, 170));
    EXPECT_TRUE(kit::probe::drewTextAt("革命の手引4:", 112, 191));
    EXPECT_TRUE(testing_support::drewPictureAt(96, 128));
    // The files are read again every frame.
    saves.write("mv_save_1.dat", saveRecord("ノア", 1));
    driver.frame();
    EXPECT_TRUE(kit::probe::drewTextAt("革命の手引1:ノア         Lv 1", 112, 128));
}

// No save has been written, so the cursor stands on an empty slot. The lock staying at 0 means the
// player can press another key in the very next frame.
TEST_F(ContinueList, AnEmptySlotCannotBeChosen) {
    driver.frame({Key::Return});
    EXPECT_EQ(game.scene, kSceneContinue);
    EXPECT_EQ(game.inputLockTime, 0) << "nothing happened, not even the lock";
}

TEST_F(ContinueList, AGoodSaveLoadsAndEntersTheCastleThroughThePass) {
    data.write("dungeon_map/floor2.csv", "");  // a save stands on a floor that has a map
    saves.write("mv_save_2.dat", saveRecord("ミナ", 7));
    // One step down from the first row selects slot 2: rows count from 0, slots from 1.
    driver.tap(Key::Down);
    driver.frame({Key::Return});
    EXPECT_EQ(game.scene, kScenePass);
    EXPECT_EQ(lastSaveSlot, 2);
    EXPECT_EQ(hero.name, "ミナ");
    // The floor comes from the record, and it is the floor whose map file was written above.
    EXPECT_EQ(heroPosition.floor, 2);
    EXPECT_TRUE(kit::messageBoxLog().empty());
}

TEST_F(ContinueList, ABrokenSaveShowsTheBoxAndStaysInTheList) {
    saves.write("mv_save_1.dat", saveRecord("ミナ", 7, 12345));
    // A different name from the one in the record, so that a load which copied data before
    // checking the end marker would show. A refused save must leave the hero and the last slot as
    // they were.
    hero.name = "ノア";
    driver.frame({Key::Return});
    EXPECT_EQ(game.scene, kSceneContinue);
    ASSERT_EQ(kit::messageBoxLog().size(), 1u);
    EXPECT_EQ(kit::messageBoxLog()[0], "革命の手引の読み込みに失敗しました。");
    EXPECT_EQ(hero.name, "ノア");
    EXPECT_EQ(lastSaveSlot, 0);
}

// Here the game loop makes the switch itself, so the menu learns from the loop that it was reached
// from the list. The save puts the cursor on continue, and the music number stays at the 0 set
// beforehand.
TEST_F(ContinueList, CancelReturnsToTheMenuWithoutRestartingItsMusic) {
    saves.write("mv_save_1.dat", saveRecord("ミナ", 7));
    game.bgmNumber = 0;
    driver.frame({Key::Escape});
    EXPECT_EQ(game.scene, kSceneTitleMenu);
    // The frame with Escape only changes the scene; the menu places its cursor in its own first
    // frame, which is this one.
    driver.frame();
    EXPECT_EQ(game.cursor, 1);
    EXPECT_EQ(game.bgmNumber, 0);
}
