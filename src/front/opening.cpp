// Scene 2: the opening text rising from the bottom edge, one pixel per step
// of more than 60 ms; once it has left the top, the title comes back.
#include "shared/game_data.h"
#include "shared/error_box.h"
#include "shared/scene_change.h"
#include "front/opening.h"
#include "shared/sound.h"
#include "kit/kit.h"

namespace {

constexpr std::int32_t kScrollStepMs = 60;
constexpr int kTextLinePitch = 16;
constexpr int kTextX = 0;
// A line's top lies below the screen until it rises past this.
constexpr int kScreenBottom = 480;
// Lines that have risen this far above the top are skipped.
constexpr int kLineTopLimit = -16;
// The line reader's buffer holds 1,280 bytes with its terminating zero.
constexpr std::size_t kMaxLineBytes = 1279;
// The lines the scene keeps, each at the line limit: a larger file is refused unread.
constexpr std::size_t kLargestOpeningBytes = kit::textFileBytes(kTextStoreLines, kMaxLineBytes);

constexpr const char* kOpeningTextPath = "shinario\\opening.txt";

bool loadOpeningText() {
    for (auto& line : game.textLines) line.clear();
    game.textLineCount = 0;
    kit::TextFile file;
    if (!file.open(kOpeningTextPath, kLargestOpeningBytes)) return false;
    int count = 0;
    while (!file.atEnd() && count < kTextStoreLines) game.textLines[count++] = file.readLine(kMaxLineBytes);
    file.close();
    game.textLineCount = count;
    return true;
}

}  // namespace

namespace opening {

bool enter() {
    releaseHandle(game.frontPicture);
    game.textScroll = 1;
    if (!loadOpeningText()) {
        showError("オープニングテキスト読み込みに失敗しました。");
        return false;
    }
    // The opening's own timer: the moment of the last scroll step.
    game.inputLockTime = kit::clockMs();
    // The title's last frame stays on screen until the first step.
    game.textDrawn = true;
    return true;
}

bool update() {
    if (game.padBits != 0) {
        requestScene(kSceneTitleMenu);
    } else if (kit::clockMs() - game.inputLockTime > kScrollStepMs) {
        game.textDrawn = false;
        game.inputLockTime = kit::clockMs();
        ++game.textScroll;
    }
    return true;
}

void draw() {
    // Nothing moved: the back buffer already shows this frame.
    if (game.textDrawn) return;
    kit::clearScreen();
    // Once the last line has risen out at the top, the title comes back.
    const int lastLineTop = kScreenBottom + kTextLinePitch * (game.textLineCount - 1) - game.textScroll;
    if (lastLineTop < kLineTopLimit) {
        requestScene(kSceneTitle);
        return;
    }
    for (int i = 0; i < game.textLineCount; ++i) {
        const int y = kScreenBottom + kTextLinePitch * i - game.textScroll;
        if (y > kScreenBottom) break;
        if (y >= kLineTopLimit) kit::drawText(kTextX, y, game.textLines[i], kit::kWhite);
    }
    game.textDrawn = true;
}

}  // namespace opening
