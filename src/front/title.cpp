// Scene 1: the title picture. It waits ten seconds for a button, then hands
// over to the opening text; any button leads to the title menu.
#include "shared/game_data.h"
#include "shared/scene_change.h"
#include "front/title.h"
#include "shared/sound.h"
#include "kit/kit.h"

namespace {

constexpr std::int32_t kWaitBeforeOpeningMs = 10000;

constexpr int kPictureX = 100;
constexpr int kPictureY = 120;
constexpr int kPushKeyX = 216;
constexpr int kPushKeyY = 300;
constexpr int kCreditX = 144;
constexpr int kCreditY = 360;

constexpr const char* kTitlePicturePath = "image\\title.png";
constexpr const char* kPushAnyKey = "ＰＵＳＨ　ＡＮＹ　ＫＥＹ";
constexpr const char* kCredit = "２０２６　ＭＯＲＶＡＩＮＥ　ＰＲＯＪＥＣＴ";

}  // namespace

namespace title {

bool enter() {
    playBgm(kMusicTitle);
    // The title's own timer: the moment it was entered.
    game.inputLockTime = kit::clockMs();
    releaseHandle(game.frontPicture);
    game.frontPicture = kit::loadPicture(kTitlePicturePath);
    return true;
}

bool update() {
    // Any button, even one already held as the title appears, opens the menu.
    if (game.padBits != 0) {
        requestScene(kSceneTitleMenu);
    } else if (kit::clockMs() - game.inputLockTime > kWaitBeforeOpeningMs) {
        requestScene(kSceneOpening);
    }
    return true;
}

void draw() {
    // Drawn over the back buffer as it stands: start-up and the opening's
    // last frame leave it black. Blended once, then copied while what lies
    // under it stays the same.
    kit::drawPictureStack(kPictureX, kPictureY, {game.frontPicture});
    kit::drawText(kPushKeyX, kPushKeyY, kPushAnyKey, kit::kWhite);
    kit::drawText(kCreditX, kCreditY, kCredit, kit::kWhite);
}

}  // namespace title
