// The event-script interpreter and its state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kMaxScriptLines = 300;
inline constexpr std::size_t kMaxScriptLineBytes = 499;

// BranchEntry.kind: the command that opened the branch.
enum BranchKind : std::int32_t {
    kBranchYesNo = 1,
    kBranchHeroFlag = 2,
    kBranchFloorFlag = 3,
    kBranchItem = 4,
    kBranchTreasure = 5,
    kBranchEquipped = 6,
    kBranchDeepestFloor = 7,
};
// BranchEntry.result
enum BranchResult : std::int32_t { kBranchHeld = 1, kBranchNotHeld = 2 };

struct BranchEntry {
    std::int32_t kind = 0;    // BranchKind
    std::int32_t result = 0;  // BranchResult
    std::int32_t skip = 0;    // 1 while lines are skipped
};

struct EventScriptState {
    std::vector<std::string> eventLines;
    std::int32_t eventLineCount = 0;
    std::int32_t eventLinePos = 0;  // > 0 while a script is suspended
    std::int32_t messageLine = 0;
    bool keyWait = false;
    bool heroMoved = false;
    std::vector<BranchEntry> branchStack;
};
extern EventScriptState eventScript;

// Cuts a longer line to the 499 bytes a script keeps, without splitting a
// full-width character; nothing of it spills into a line of its own.
void cutScriptLine(std::string& line);
// Splits at ASCII spaces only; runs of spaces count as one separator.
std::vector<std::string> splitWords(const std::string& line);
// Runs the loaded script from eventLinePos until it pauses or ends.
void runEventScript();
// Forgets a suspended script (game over).
void abandonEventScript();
// Loads a script file into eventLines (at most 300 lines of 499 bytes); false
// when the file cannot be opened.
bool loadScriptLines(const std::string& dataPath);
void resetEventScript();

// Scene 15 in phase 4 (an event cell). The cell scene calls these:
// startEvent on its entry, after its common entry steps (it skips the load when
// coming back from a battle); updateEventPhase in every later frame, after the
// common yes/no prompt handling.
void startEvent();
void updateEventPhase();
