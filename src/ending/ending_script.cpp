// The ending script's interpreter. It shares the event scripts' line syntax and
// state, but knows only msg, wait, img, imgoff, music, sound and eventend;
// every other word, conditions and battles included, does nothing here.
#include "ending/ending_script.h"

#include "dungeon/event_commands.h"
#include "dungeon/event_script.h"
#include "frame/game_data.h"
#include "frame/scenes.h"
#include "frame/sound.h"
#include "frame/tables.h"

namespace {

using Words = std::vector<std::string>;

constexpr const char* kEventPictureFolder = "image\\event\\";

LineOutcome runEndingLine(const Words& words) {
    auto& script = eventScript;
    if (words.empty()) return LineOutcome::Next;
    const std::string& command = words[0];
    std::int32_t number = 0;
    if (command == "msg") {
        if (words.size() < 2) return LineOutcome::Next;
        // On a full page the line runs again after the button, on the fresh page.
        if (!roomForMessageLine()) return LineOutcome::EndsFrame;
        game.messageLines[script.messageLine] = words[1];
        script.messageLine += 1;
    } else if (command == "wait") {
        script.eventLinePos += 1;
        waitForButton(true);
        return LineOutcome::EndsFrame;
    } else if (command == "img") {
        if (words.size() >= 2) loadScenePicture(kEventPictureFolder, words[1]);
    } else if (command == "imgoff") {
        releaseHandle(game.scenePicture);
    } else if (command == "music") {
        if (numberArgumentIn(words, 1, 0, kBgmRows - 1, number)) playBgm(number);
    } else if (command == "sound") {
        if (numberArgumentIn(words, 1, 0, kSoundRows - 1, number)) playSound(number);
    } else if (command == "eventend") {
        script.eventLinePos = kMaxScriptLines;
    }
    return LineOutcome::Next;
}

}  // namespace

void runEndingScript() {
    auto& script = eventScript;
    while (script.eventLinePos < script.eventLineCount) {
        const LineOutcome outcome = runEndingLine(splitWords(script.eventLines[script.eventLinePos]));
        if (outcome == LineOutcome::EndsFrame) {
            // A pause on the last line shows its page for this one frame only.
            if (script.eventLinePos < script.eventLineCount) return;
            break;
        }
        ++script.eventLinePos;
    }
    settleEndOfScript();
    requestScene(kSceneInheritance);
}
