// Scene 22: the ending script, page by page on a black screen.
#include "dungeon/event_commands.h"
#include "dungeon/event_script.h"
#include "ending/ending_script.h"
#include "shared/game_data.h"
#include "shared/input.h"
#include "shared/scene_change.h"
#include "ending/ending_event.h"
#include "shared/shared_draw.h"
#include "shared/sound.h"
#include "kit/kit.h"

namespace endingEvent {

namespace {

constexpr const char* kScriptPath = "shinario\\ending_event.txt";
constexpr int kLinesX = 96;
constexpr int kLinesY = 208;
constexpr int kMarkerX = 320;
constexpr int kMarkerY = 348;
// The script's picture stands centred above the text, its foot this far above
// the first line, so that it never covers a word.
constexpr int kPictureCentreX = 320;
constexpr int kPictureGap = 8;
constexpr int kPictureFoot = kLinesY - kPictureGap;

// The press that turns a page does not start the input lock: each `wait` does,
// so a held button turns a page about every 160 ms.
bool takeButtonThatTurnsThePage() {
    if (!eventScript.keyWait || !inputUnlocked() || (game.padBits & (kPadDecision | kPadCancel)) == 0) {
        return false;
    }
    clearMessageLines();
    playSound(kSoundDecision);
    eventScript.messageLine = 0;
    eventScript.keyWait = false;
    return true;
}

// A picture taller than the room above the text would cover it, and is left
// out rather than drawn over the words.
void drawScriptPicture() {
    int width = 0, height = 0;
    if (!kit::pictureSize(game.scenePicture, width, height) || height > kPictureFoot) return;
    kit::drawPicture(kPictureCentreX - width / 2, kPictureFoot - height, game.scenePicture);
}

}  // namespace

bool enter() {
    game.cursor = 0;
    game.inputLockTime = 0;
    clearMessageLines();
    releaseHandle(game.scenePicture);
    // Silence until the script asks for music.
    stopBgm();
    resetEventScript();
    clearMessageLines();
    if (!loadScriptLines(kScriptPath)) {
        // Without its script the ending has nothing to show. The cell that
        // started it counts as dealt with, so the dungeon does not start the
        // ending again at once.
        settleEndOfScript();
        requestScene(kSceneDungeon);
    }
    lockInput();
    return true;
}

bool update() {
    if (takeButtonThatTurnsThePage() || eventScript.keyWait) return true;
    if (game.yesNoPrompt == kPromptNone) runEndingScript();
    return true;
}

void draw() {
    kit::clearScreen();
    drawScriptPicture();
    for (int i = 0; i < kMessageLineCount; ++i) {
        if (!game.messageLines[i].empty()) kit::drawText(kLinesX, kLinesY + kLineHeight * i, game.messageLines[i]);
    }
    if (eventScript.keyWait) kit::drawPicture(kMarkerX, kMarkerY, game.waitMarker);
}

}  // namespace endingEvent
