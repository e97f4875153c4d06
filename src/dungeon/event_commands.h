// The pieces of the script language that the event interpreter and the ending
// script share: running one command, the message page, the picture slot and the
// bookkeeping at the end of a script.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What one script line did to the run of the interpreter.
enum class LineOutcome {
    Next,       // go on with the next line in this frame
    EndsFrame,  // the line waits (for a button, an answer, a battle): stop for this frame
    Returned,   // the line has settled the event itself (shoot, warp)
};

inline bool isShiftJisLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Releases the scene picture and loads folder + name into it (nothing for a
// name that would leave the folder, or a file that cannot be loaded).
void loadScenePicture(const char* folder, const std::string& name);

// `msg` on a page that already holds six lines: the window has no seventh line,
// so the script first waits for the button as `wait` would and writes the line
// on the fresh page. Returns false (and starts that wait) when the page is full.
bool roomForMessageLine();
// Starts a wait for decision or cancel; `lock` also starts the input lock.
void waitForButton(bool lock);

// The end of a script: the cell counts as handled and the picture stays in the
// view unless the script moved the hero; the branch stack and the line
// position go back to empty.
void settleEndOfScript();

struct ScriptCommand;

// Runs one line whose first word names `command`, its arguments read against
// the command's table entry: a line with an argument missing, not a number or
// out of bounds does nothing (a condition counts as not held).
LineOutcome runScriptCommand(const ScriptCommand& command, const std::vector<std::string>& words);

// One line of an event script, already split into words; while `skipping`,
// only `else` and `end` act.
LineOutcome runEventLine(const std::vector<std::string>& words, bool skipping);
