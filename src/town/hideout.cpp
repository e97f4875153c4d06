// Scene 9: the resistance hideout, between two runs into the castle. Arriving
// from anywhere but the shops heals the hero fully.
#include "town/shop_rules.h"
#include "town/town_layout.h"
#include "shared/game_data.h"
#include "shared/hero.h"
#include "shared/input.h"
#include "shared/scene_change.h"
#include "town/hideout.h"
#include "shared/shared_draw.h"
#include "shared/sound.h"
#include "kit/kit.h"

#include <array>

namespace {

constexpr int kCaptionX = 96;

constexpr int kRowCount = 4;
constexpr int kRowCastle = 3;
constexpr std::array<const char*, kRowCount> kMenuTexts = {
    "武器屋へ行く",
    "防具屋へ行く",
    "道具屋へ行く",
    "城に向かう",
};
// The shop each of the first three rows opens.
constexpr std::array<int, kRowCastle> kShopOfRow = {kWeaponShop, kArmorShop, kItemShop};

// Every run starts at the castle entrance, whatever floor was reached before.
constexpr int kEntranceFloor = 1;
constexpr int kEntranceX = 1;
constexpr int kEntranceY = 14;
constexpr int kEntranceFacing = 1;  // east

}  // namespace

namespace hideout {

bool enter() {
    // The shops are part of the hideout: the music plays on and nothing heals.
    if (game.previousScene != kSceneShopCounter) {
        playBgm(kMusicHideout);
        hero.hp = hero.maxHp;
        hero.mp = hero.maxMp;
    }
    game.cursor = 0;
    lockInput();
    clearMessageLines();
    game.messageLines[0] = "レジスタンスのアジトだ。どうする？";
    return true;
}

namespace {

void decide() {
    playSound(kSoundDecision);
    if (game.cursor == kRowCastle) {
        heroPosition.floor = kEntranceFloor;
        heroPosition.posX = kEntranceX;
        heroPosition.posY = kEntranceY;
        heroPosition.facing = kEntranceFacing;
        requestScene(kSceneDungeon);
    } else {
        game.scenePhase = kShopOfRow[game.cursor];
        requestScene(kSceneShopCounter);
    }
    lockInput();
}

}  // namespace

bool update() {
    moveCursorUpDown(game.cursor, kRowCount);
    if (pressed(kPadDecision)) decide();
    return true;
}

void draw() {
    drawFrame();
    drawStatusWindow();
    drawMessageLines();
    kit::drawText(kCaptionX, kTownCaptionY, "レジスタンスのアジト", kit::kWhite);
    for (int row = 0; row < kRowCount; ++row)
        kit::drawText(kTownListX, kTownFirstRowY + kTownRowPitch * row, kMenuTexts[row], kit::kWhite);
    kit::drawPicture(kTownCursorX, kTownFirstRowY + kTownRowPitch * game.cursor, game.cursorPicture);
}

}  // namespace hideout
