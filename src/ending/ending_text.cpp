// Scene 21: the ending text rolls slowly up a black screen, stops with its last
// line at the bottom, and waits for any button.
#include "shared/game_data.h"
#include "shared/error_box.h"
#include "shared/scene_change.h"
#include "ending/ending_text.h"
#include "shared/shared_draw.h"
#include "shared/sound.h"
#include "kit/kit.h"

namespace endingText {

namespace {

constexpr const char* kTextPath = "shinario\\ending.txt";
constexpr std::size_t kTextLineBytes = 1279;
// The lines the scene keeps, each at the line limit: a larger file is refused unread.
constexpr std::size_t kLargestTextBytes = kit::textFileBytes(kTextStoreLines, kTextLineBytes);
constexpr std::int32_t kScrollStepMs = 60;
// The last line comes to rest with its top at this y.
constexpr int kLastLineRestY = 464;
constexpr int kPromptX = 232;
constexpr int kPromptY = 320;

bool textHasArrived() { return kLineHeight * game.textLineCount + kLastLineRestY - game.textScroll <= kLastLineRestY; }

}  // namespace

bool enter() {
    playBgm(kMusicEnding);
    game.textLines.assign(kTextStoreLines, std::string());
    game.textScroll = 1;
    kit::TextFile file;
    if (!file.open(kTextPath, kLargestTextBytes)) {
        showError("エンディングテキスト読み込みに失敗しました。");
        return false;
    }
    int count = 0;
    while (!file.atEnd() && count < kTextStoreLines) game.textLines[count++] = file.readLine(kTextLineBytes);
    file.close();
    game.textLineCount = count;
    // The clock of the scroll: one pixel whenever more than 60 ms have passed.
    game.inputLockTime = kit::clockMs();
    game.textDrawn = true;
    return true;
}

bool update() {
    if (textHasArrived()) {
        // Buttons count only once the whole text has been shown.
        if (game.padBits != 0) requestScene(kSceneEndingEvent);
    } else if (kit::clockMs() - game.inputLockTime > kScrollStepMs) {
        game.textDrawn = false;
        game.inputLockTime = kit::clockMs();
        game.textScroll += 1;
    }
    return true;
}

void draw() {
    // Frames in which the text has not moved keep the picture already shown.
    if (game.textDrawn) return;
    kit::clearScreen();
    for (int i = 0; i < game.textLineCount; ++i) {
        const int y = kit::kScreenHeight + kLineHeight * i - game.textScroll;
        if (y > kit::kScreenHeight) break;
        if (y >= -kLineHeight) kit::drawText(0, y, game.textLines[i]);
    }
    if (textHasArrived()) kit::drawText(kPromptX, kPromptY, "ＰＵＳＨ　ＡＮＹ　ＫＥＹ");
    game.textDrawn = true;
}

}  // namespace endingText
