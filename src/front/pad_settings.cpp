// Scenes 6, 7 and 8: choosing which joypad buttons act as decision and cancel.
// Scene 6 is the menu; 7 and 8 wait for the button to assign, reading the
// joypad's raw bits so that any of its ten buttons can be taken.
#include "front/pad_settings.h"

#include "front/menu_frame.h"
#include "shared/game_data.h"
#include "shared/error_box.h"
#include "shared/input.h"
#include "shared/scene_change.h"
#include "shared/sound.h"
#include "kit/kit.h"
#include "shared/button_config.h"

namespace {

constexpr int kRowDecision = 0;
constexpr int kRowCancel = 1;
constexpr int kRowBack = 2;
constexpr int kRowCount = 3;
constexpr int kButtonNameX = 304;

void drawSettings(int sceneBeingAssigned) {
    kit::clearScreen();
    kit::drawPictureStack(kMenuFrameX, kMenuFrameY, {game.frontPicture});
    // The action waiting for its button is shown in red.
    const kit::Color decisionColor = sceneBeingAssigned == kSceneAssignDecision ? kit::kRed : kit::kWhite;
    const kit::Color cancelColor = sceneBeingAssigned == kSceneAssignCancel ? kit::kRed : kit::kWhite;
    const int decisionY = kMenuFirstRowY + kMenuRowPitch * kRowDecision;
    const int cancelY = kMenuFirstRowY + kMenuRowPitch * kRowCancel;
    kit::drawText(kMenuTextX, decisionY, "決定", decisionColor);
    kit::drawText(kButtonNameX, decisionY, buttonName(game.decisionButtonMask), decisionColor);
    kit::drawText(kMenuTextX, cancelY, "キャンセル/メニュー", cancelColor);
    kit::drawText(kButtonNameX, cancelY, buttonName(game.cancelButtonMask), cancelColor);
    kit::drawText(kMenuTextX, kMenuFirstRowY + kMenuRowPitch * kRowBack, "戻る", kit::kWhite);
    kit::drawPicture(kMenuCursorX, kMenuFirstRowY + kMenuRowPitch * game.cursor, game.cursorPicture);
}

// Scenes 7 and 8 on arrival: the press that chose the row must not be taken.
bool enterAssignment() {
    lockInput();
    return true;
}

// One frame of scene 7 or 8: `assigned` takes the next single button pressed.
void waitForButton(std::int32_t& assigned, std::int32_t& other) {
    // padBits holds the raw joypad here; a direction held with the button
    // makes it no single button, and the press is ignored.
    const auto raw = static_cast<std::int32_t>(game.padBits);
    if (inputUnlocked() && isButtonMask(raw)) {
        assignButton(assigned, other, raw);
        // The choice holds for this game either way; the player must know when
        // it will be gone at the next start.
        if (!writeButtonConfig()) showError("ボタン設定の書き込みに失敗しました。");
        playSound(kSoundCompleted);
        requestScene(kScenePadSettings);
    } else if (inputUnlocked() && kit::keyHeld(kit::Key::Escape)) {
        // The keyboard cannot be assigned; Escape leaves without a change.
        playSound(kSoundCancel);
        requestScene(kScenePadSettings);
    }
}

}  // namespace

void assignButton(std::int32_t& assigned, std::int32_t& other, std::int32_t button) {
    if (button == other) other = assigned;
    assigned = button;
}

namespace padSettings {

bool enter() {
    game.cursor = 0;
    lockInput();
    return true;
}

bool update() {
    moveCursorUpDown(game.cursor, kRowCount);
    if (pressed(kPadDecision)) {
        if (game.cursor == kRowDecision) {
            playSound(kSoundDecision);
            requestScene(kSceneAssignDecision);
        } else if (game.cursor == kRowCancel) {
            requestScene(kSceneAssignCancel);
        } else {
            playSound(kSoundCompleted);
            requestScene(kSceneTitleMenu);
        }
        // Cancel held with it must not overrule the choice.
        lockInput();
    }
    if (pressed(kPadCancel)) {
        playSound(kSoundCancel);
        requestScene(kSceneTitleMenu);
    }
    return true;
}

void draw() { drawSettings(kScenePadSettings); }

}  // namespace padSettings

namespace assignDecision {

bool enter() { return enterAssignment(); }

bool update() {
    waitForButton(game.decisionButtonMask, game.cancelButtonMask);
    return true;
}

void draw() { drawSettings(kSceneAssignDecision); }

}  // namespace assignDecision

namespace assignCancel {

bool enter() { return enterAssignment(); }

bool update() {
    waitForButton(game.cancelButtonMask, game.decisionButtonMask);
    return true;
}

void draw() { drawSettings(kSceneAssignCancel); }

}  // namespace assignCancel
