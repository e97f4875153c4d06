// Scene 9: the resistance hideout, between two runs into the castle. Arriving
// from anywhere but the shops heals the hero fully.
#include "town/hideout.h"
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

// Elda stands in the view's free lower right, clear of the menu rows.
const char kLeaderPicture[] = "image\\event\\leader.png";
constexpr int kLeaderX = 110;
constexpr int kLeaderY = 92;

// Her first words to a new hero, under the greeting.
constexpr std::array<const char*, 4> kLeaderWords = {
    "エルダ「来たか。団はお前に賭けている。",
    "　まずは店で武具を揃えるといい。",
    "　買った武具は、身に着けてこそだ。",
    "　支度ができたら、城へ向かえ。」",
};

void leaderGreets() {
    hideoutState.leaderWaits = true;
    releaseHandle(game.scenePicture);
    const kit::Handle picture = kit::loadPicture(kLeaderPicture);
    game.scenePicture = picture > 0 ? picture : 0;
    for (std::size_t line = 0; line < kLeaderWords.size(); ++line) game.messageLines[line + 1] = kLeaderWords[line];
}

void leaderStaysBehind() {
    hideoutState.leaderWaits = false;
    releaseHandle(game.scenePicture);
}

}  // namespace

HideoutState hideoutState;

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
    if (game.previousScene == kSceneNameEntry) leaderGreets();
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
        leaderStaysBehind();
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
    if (hideoutState.leaderWaits) kit::drawPicture(kLeaderX, kLeaderY, game.scenePicture);
    kit::drawText(kCaptionX, kTownCaptionY, "レジスタンスのアジト", kit::kWhite);
    for (int row = 0; row < kRowCount; ++row)
        kit::drawText(kTownListX, kTownFirstRowY + kTownRowPitch * row, kMenuTexts[row], kit::kWhite);
    kit::drawPicture(kTownCursorX, kTownFirstRowY + kTownRowPitch * game.cursor, game.cursorPicture);
}

}  // namespace hideout
