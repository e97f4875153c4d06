// Scene 5: the four save slots with the hero's name and level, read from the
// files every frame; choosing one loads it and enters the castle.
#include "front/menu_frame.h"
#include "shared/game_data.h"
#include "shared/error_box.h"
#include "shared/hero.h"
#include "shared/input.h"
#include "shared/save_file.h"
#include "shared/scene_change.h"
#include "front/continue_list.h"
#include "shared/shared_draw.h"
#include "shared/sound.h"
#include "kit/kit.h"

namespace {

// Four rows must fit where the title menu has three.
constexpr int kSlotRowPitch = 21;

std::string slotLabel(int slot) {
    const SlotSummary summary = readSlotSummary(slot);
    const std::string description =
        summary.present ? formatted("%-12s Lv%2d", summary.name.c_str(), summary.level) : "";
    return formatted("革命の手引%d:%s", slot, description.c_str());
}

}  // namespace

namespace continueList {

bool enter() {
    // The music and the frame stay as the title menu left them.
    game.cursor = 0;
    lockInput();
    return true;
}

bool update() {
    moveCursorUpDown(game.cursor, kSaveSlots);
    if (pressed(kPadDecision)) {
        const int slot = game.cursor + 1;
        // An empty slot cannot be chosen: not even a sound.
        if (saveSlotExists(slot)) {
            if (readSave(slot)) {
                playSound(kSoundCompleted);
                lastSaveSlot = slot;
                requestScene(kScenePass);
            } else {
                showError("革命の手引の読み込みに失敗しました。");
            }
            lockInput();
        }
    }
    if (pressed(kPadCancel)) {
        playSound(kSoundCancel);
        requestScene(kSceneTitleMenu);
    }
    return true;
}

void draw() {
    kit::clearScreen();
    kit::drawPictureStack(kMenuFrameX, kMenuFrameY, {game.frontPicture});
    for (int slot = 1; slot <= kSaveSlots; ++slot)
        kit::drawText(kMenuTextX, kMenuFirstRowY + kSlotRowPitch * (slot - 1), slotLabel(slot), kit::kWhite);
    kit::drawPicture(kMenuCursorX, kMenuFirstRowY + kSlotRowPitch * game.cursor, game.cursorPicture);
}

}  // namespace continueList
