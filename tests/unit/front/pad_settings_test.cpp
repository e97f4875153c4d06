// The gamepad settings: the swap when a button is taken, raw joypad bits,
// Escape, and the button file written at once.
#include "scene_driver.h"

#include "shared/game_data.h"
#include "shared/input.h"
#include "front/pad_settings.h"
#include "kit/probe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using kit::Key;
using testing_support::SceneDriver;

namespace {

// Each button is one bit of the joypad state. The settings keep the same numbers as masks, and the
// button file writes them in decimal.
constexpr std::uint32_t kButton1 = 16;
constexpr std::uint32_t kButton2 = 32;
constexpr std::uint32_t kButton3 = 64;
constexpr std::uint32_t kPadRawUp = 8;

// The tests count on a fresh game having decision on 16 and cancel on 32.
class PadSettings : public ::testing::Test {
protected:
    TempFolder data;
    TempFolder saves;
    SceneDriver driver{data.path(), saves.path()};

    // Runs the entry frame and waits for the input lock, so that a button given in the next frame
    // is read.
    void enter(int scene, int from) {
        driver.enter(scene, from);
        driver.frame();
        driver.waitForUnlock();
    }
};

}  // namespace

// One button must not serve both actions. If the new button belongs to the other action, that
// action receives the old one: with 16 and 32, assigning 32 gives 32 and 16. A free button leaves
// the other action alone, and an action without a button stays at 0.
TEST(AssignButton, ATakenButtonTradesPlaces) {
    struct Case {
        const char* name;
        std::int32_t assigned, other, button;
        std::int32_t assignedAfter, otherAfter;
    };
    const Case cases[] = {
        {"a free button", 16, 32, 64, 64, 32},
        {"the other action's button swaps the two", 16, 32, 32, 32, 16},
        {"its own button changes nothing", 16, 32, 16, 16, 32},
        {"the other action had none", 16, 0, 128, 128, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::int32_t assigned = c.assigned, other = c.other;
        assignButton(assigned, other, c.button);
        EXPECT_EQ(assigned, c.assignedAfter);
        EXPECT_EQ(other, c.otherAfter);
    }
}

TEST_F(PadSettings, AssigningTheCancelButtonToDecisionSwapsAndWritesTheFile) {
    enter(kSceneAssignDecision, kScenePadSettings);
    // One frame is enough for the swap, the return to the settings and the file. Both actions are
    // written, each on its own CRLF line, because a swap changes both.
    driver.frame({}, kButton2);
    EXPECT_EQ(game.decisionButtonMask, 32);
    EXPECT_EQ(game.cancelButtonMask, 16);
    EXPECT_EQ(game.scene, kScenePadSettings);
    EXPECT_EQ(saves.read("zb_config.ini"), "key_decision:32\r\nkey_cancel:16\r\n");
}

TEST_F(PadSettings, AnAssignmentThatCannotBeKeptHoldsForNowAndSaysSo) {
    enter(kSceneAssignDecision, kScenePadSettings);
    // The save folder has become a file: nothing can be written into it.
    std::filesystem::remove_all(saves.path());
    // The temporary stream closes at the end of the statement, so the file is in place before the
    // frame tries to save.
    std::ofstream(saves.path()) << "not a folder";
    driver.frame({}, kButton3);
    // A failed write does not undo the choice: the new mask stays in memory and the scene still
    // returns, with one message box to tell the player.
    EXPECT_EQ(game.decisionButtonMask, 64);
    EXPECT_EQ(game.scene, kScenePadSettings);
    ASSERT_EQ(kit::messageBoxLog().size(), 1u);
    EXPECT_EQ(kit::messageBoxLog()[0], "ボタン設定の書き込みに失敗しました。");
}

TEST_F(PadSettings, AButtonWithADirectionHeldIsNoAssignment) {
    enter(kSceneAssignCancel, kScenePadSettings);
    // Button and direction together give 72, which is no single button, so the scene goes on
    // waiting. The next frame has the button alone and is accepted without a wait.
    driver.frame({}, kButton3 | kPadRawUp);
    EXPECT_EQ(game.scene, kSceneAssignCancel);
    EXPECT_EQ(game.cancelButtonMask, 32);
    EXPECT_FALSE(saves.exists("zb_config.ini"));
    driver.frame({}, kButton3);
    EXPECT_EQ(game.cancelButtonMask, 64);
    EXPECT_EQ(saves.read("zb_config.ini"), "key_decision:16\r\nkey_cancel:64\r\n");
}

// The assignment reads the raw joypad, so Return, a decision key elsewhere, has no effect here.
// Escape is the way out for a player without a pad, and it leaves the mask and the file untouched.
TEST_F(PadSettings, KeyboardKeysCannotBeAssignedButEscapeLeaves) {
    enter(kSceneAssignDecision, kScenePadSettings);
    driver.frame({Key::Return});
    EXPECT_EQ(game.scene, kSceneAssignDecision);
    driver.frame({Key::Escape});
    EXPECT_EQ(game.scene, kScenePadSettings);
    EXPECT_EQ(game.decisionButtonMask, 16);
    EXPECT_FALSE(saves.exists("zb_config.ini"));
}

TEST_F(PadSettings, TheButtonBeingAssignedIsRedAndAMissingOneIsNotSet) {
    // Set before entering, so that the decision row has no button to show.
    game.decisionButtonMask = 0;
    enter(kSceneAssignCancel, kScenePadSettings);
    driver.frame();
    bool cancelRed = false;
    for (const auto& call : kit::probe::drawCalls()) {
        if (call.kind != kit::probe::DrawKind::Text) continue;
        const bool red = call.color.r == 255 && call.color.g == 0 && call.color.b == 0;
        // Label and button of the cancel row share y 160, so both must be red and all other text
        // must not be.
        if (call.y == 160) {
            EXPECT_TRUE(red);
            cancelRed = true;
        } else {
            EXPECT_FALSE(red) << kit::sjisToUtf8(call.text);
        }
    }
    // Without this check the loop would also pass if nothing had been drawn in that row.
    EXPECT_TRUE(cancelRed);
    EXPECT_TRUE(kit::probe::drewTextAt("みせってい", 304, 128));
    EXPECT_TRUE(kit::probe::drewTextAt("ボタン２", 304, 160));
    EXPECT_TRUE(kit::probe::drewTextAt("キャンセル/メニュー", 112, 160));
    EXPECT_TRUE(kit::probe::drewTextAt("戻る", 112, 192));
}

TEST_F(PadSettings, TheMenuRowsLeadOnAndBack) {
    const struct {
        int row;
        int scene;
    } cases[] = {{0, kSceneAssignDecision}, {1, kSceneAssignCancel}, {2, kSceneTitleMenu}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        enter(kScenePadSettings, kSceneTitleMenu);
        // The taps are counted from the top row, so each case relies on entering the scene to put
        // the cursor back at 0.
        for (int i = 0; i < c.row; ++i) driver.tap(Key::Down);
        driver.frame({Key::Return});
        EXPECT_EQ(game.scene, c.scene);
    }
    enter(kScenePadSettings, kSceneTitleMenu);
    driver.frame({Key::Escape});
    EXPECT_EQ(game.scene, kSceneTitleMenu);
}

TEST_F(PadSettings, UpAndDownHeldTogetherMoveUpOnly) {
    enter(kScenePadSettings, kSceneTitleMenu);
    driver.frame({Key::Up, Key::Down});
    // From row 0, up wraps to the last row, 2. Down alone would give 1, and both in turn would end
    // on 0 again, so 2 shows that only up was taken.
    EXPECT_EQ(game.cursor, 2);
}
