// The ending script's interpreter. It shares the event scripts' line syntax,
// state and commands, but runs only those the command table marks for the
// ending (text, pauses, pictures, music, sound, eventend); every other word,
// conditions and battles included, does nothing here.
#include "ending/ending_script.h"

#include "dungeon/event_commands.h"
#include "dungeon/event_script.h"
#include "dungeon/script_language.h"
#include "shared/scene_change.h"

namespace {

LineOutcome runEndingLine(const std::vector<std::string>& words) {
    if (words.empty()) return LineOutcome::Next;
    const ScriptCommand* command = findScriptCommand(words[0]);
    if (command == nullptr || !command->inEndingScript) return LineOutcome::Next;
    return runScriptCommand(*command, words);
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
