// The event-script interpreter: loading a script, splitting its lines into
// words, and running it line by line until it waits or ends.
#include "dungeon/event_script.h"

#include "dungeon/event_commands.h"
#include "dungeon/floor_map.h"
#include "shared/game_data.h"
#include "shared/scene_change.h"
#include "kit/kit.h"

EventScriptState eventScript;

namespace {

// Large enough that no real line is split in two by the reader; a longer line
// is cut below instead of spilling into a line of its own.
constexpr std::size_t kReadLineBytes = 1 << 20;
// The lines a script may have, each at the line limit: a larger file is refused unread.
constexpr std::size_t kLargestScriptBytes = kit::textFileBytes(kMaxScriptLines, kMaxScriptLineBytes);

BranchEntry topOfBranchStack() {
    if (eventScript.branchStack.empty()) return BranchEntry{};
    return eventScript.branchStack.back();
}

}  // namespace

void cutScriptLine(std::string& line) {
    if (line.size() <= kMaxScriptLineBytes) return;
    std::size_t end = 0;
    while (end < kMaxScriptLineBytes) {
        const std::size_t width = isShiftJisLeadByte(static_cast<unsigned char>(line[end])) ? 2 : 1;
        if (end + width > kMaxScriptLineBytes) break;
        end += width;
    }
    line.resize(end);
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && line[at] == ' ') ++at;
        if (at >= line.size()) break;
        const std::size_t end = line.find(' ', at);
        const std::size_t stop = end == std::string::npos ? line.size() : end;
        words.push_back(line.substr(at, stop - at));
        at = stop;
    }
    return words;
}

bool loadScriptLines(const std::string& dataPath) {
    auto& script = eventScript;
    script.eventLineCount = 0;
    kit::TextFile file;
    if (!file.open(dataPath, kLargestScriptBytes)) return false;
    script.eventLines.assign(kMaxScriptLines, std::string());
    // A longer script is cut at its 300th line.
    while (!file.atEnd() && script.eventLineCount < kMaxScriptLines) {
        std::string line = file.readLine(kReadLineBytes);
        cutScriptLine(line);
        script.eventLines[script.eventLineCount++] = std::move(line);
    }
    file.close();
    return true;
}

void resetEventScript() { eventScript = EventScriptState{}; }

void abandonEventScript() {
    eventScript.eventLinePos = 0;
    eventScript.eventLineCount = 0;
    eventScript.branchStack.clear();
}

void settleEndOfScript() {
    auto& script = eventScript;
    // Standing still, the cell does not start again and the picture stays in
    // the view until he turns or steps; after a `step` the dungeon examines the
    // cell he was moved to.
    const std::int32_t stayed = script.heroMoved ? 0 : 1;
    dungeonState.cellHandled = stayed;
    dungeonState.eventPictureShown = stayed;
    script.branchStack.clear();
    script.eventLinePos = 0;
    script.eventLineCount = 0;
}

namespace {

void endEvent() {
    settleEndOfScript();
    // A question on the last line is never answered: it must not greet the
    // next event before its first line.
    game.yesNoPrompt = kPromptNone;
    // Nor does a pause on the last line wait: nothing is left to go on with.
    eventScript.keyWait = false;
    requestScene(kSceneDungeon);
}

}  // namespace

void runEventScript() {
    auto& script = eventScript;
    while (script.eventLinePos < script.eventLineCount) {
        const bool skipping = topOfBranchStack().skip == 1;
        const std::vector<std::string> words = splitWords(script.eventLines[script.eventLinePos]);
        const LineOutcome outcome = runEventLine(words, skipping);
        if (outcome == LineOutcome::Returned) return;
        if (outcome == LineOutcome::EndsFrame) {
            // A pause on the last line does not wait: the event ends at once.
            if (script.eventLinePos < script.eventLineCount) return;
            break;
        }
        ++script.eventLinePos;
    }
    endEvent();
}
