// Scene 3: the title menu: a new game, the continue list, the gamepad settings.
#include "front/menu_frame.h"
#include "shared/game_data.h"
#include "shared/input.h"
#include "shared/save_file.h"
#include "shared/scene_change.h"
#include "front/title_menu.h"
#include "shared/sound.h"
#include "kit/kit.h"

#include <array>

namespace {

constexpr int kRowNewGame = 0;
constexpr int kRowContinue = 1;
constexpr int kRowPadSettings = 2;
constexpr int kRowCount = 3;

constexpr std::array<const char*, kRowCount> kMenuTexts = {
    "最初からはじめる",
    "革命の続きをする",
    "ゲームパッド設定",
};

// The continue list and the pad settings draw the same frame to the same
// music, so coming back from them keeps both.
bool comingBackFromSubMenu() { return game.previousScene == kSceneContinue || game.previousScene == kScenePadSettings; }

bool anySaveExists() {
    for (int slot = 1; slot <= kSaveSlots; ++slot)
        if (saveSlotExists(slot)) return true;
    return false;
}

}  // namespace

namespace titleMenu {

bool enter() {
    if (!comingBackFromSubMenu()) {
        playBgm(kMusicTitleMenu);
        releaseHandle(game.frontPicture);
        game.frontPicture = kit::loadPicture(kMenuFramePath);
    }
    // A player with a save most likely wants to go on with it.
    game.cursor = anySaveExists() ? kRowContinue : kRowNewGame;
    lockInput();
    return true;
}

bool update() {
    moveCursorUpDown(game.cursor, kRowCount);
    if (pressed(kPadDecision)) {
        // No lock: the next scene locks on its entry.
        playSound(kSoundDecision);
        if (game.cursor == kRowNewGame) requestScene(kSceneNameEntry);
        if (game.cursor == kRowContinue) requestScene(kSceneContinue);
        if (game.cursor == kRowPadSettings) requestScene(kScenePadSettings);
    }
    return true;
}

void draw() {
    kit::clearScreen();
    kit::drawPictureStack(kMenuFrameX, kMenuFrameY, {game.frontPicture});
    for (int row = 0; row < kRowCount; ++row)
        kit::drawText(kMenuTextX, kMenuFirstRowY + kMenuRowPitch * row, kMenuTexts[row], kit::kWhite);
    kit::drawPicture(kMenuCursorX, kMenuFirstRowY + kMenuRowPitch * game.cursor, game.cursorPicture);
}

}  // namespace titleMenu
