// Scene 10: the shop counter: buy, sell or go back to the hideout. One scene
// serves all three shops; scenePhase says which.
#include "town/shop_rules.h"
#include "town/town_layout.h"
#include "frame/game_data.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/scenes.h"
#include "frame/shared_draw.h"
#include "frame/sound.h"
#include "kit/kit.h"

#include <array>

namespace {

constexpr int kRowBuy = 0;
constexpr int kRowSell = 1;
constexpr int kRowCount = 3;  // the last, 戻る, leads back to the hideout
constexpr std::array<const char*, kRowCount> kMenuTexts = {"買う", "売る", "戻る"};

}  // namespace

namespace shopCounter {

bool enter() {
    game.cursor = 0;
    // Back from the buy or sell list, the keeper's last words stay.
    if (game.previousScene == kSceneHideout) {
        clearMessageLines();
        formatText(game.messageLines[0], "ここは%sだよ。何の用だい？", shopName(game.scenePhase).c_str());
    }
    lockInput();
    return true;
}

namespace {

void decide() {
    if (game.cursor == kRowBuy) {
        playSound(kSoundDecision);
        requestScene(kSceneShopBuy);
    } else if (game.cursor == kRowSell) {
        playSound(kSoundDecision);
        if (countItems() > 0) {
            requestScene(kSceneShopSell);
        } else {
            clearMessageLines();
            game.messageLines[0] = "何も持っていないじゃないか。";
        }
    } else {
        playSound(kSoundCancel);
        requestScene(kSceneHideout);
    }
    lockInput();
}

}  // namespace

bool update() {
    moveCursorUpDown(game.cursor, kRowCount);
    if (pressed(kPadDecision)) decide();
    if (pressed(kPadCancel)) {
        playSound(kSoundCancel);
        requestScene(kSceneHideout);
        lockInput();
    }
    return true;
}

void draw() {
    drawFrame();
    drawStatusWindow();
    drawMessageLines();
    kit::drawText(kShopNameX, kTownCaptionY, shopName(game.scenePhase), kit::kWhite);
    for (int row = 0; row < kRowCount; ++row)
        kit::drawText(kTownListX, kTownFirstRowY + kTownRowPitch * row, kMenuTexts[row], kit::kWhite);
    kit::drawPicture(kTownCursorX, kTownFirstRowY + kTownRowPitch * game.cursor, game.cursorPicture);
}

}  // namespace shopCounter
