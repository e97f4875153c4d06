// The replay input format: what a headless run reads (--input) and what a
// windowed game writes (--record).
//
//   # comment (anywhere on a line)
//   COUNT KEYS        COUNT frames with KEYS held; KEYS is "-" (nothing) or
//                     names joined by "+"
//
// Names: up down left right kp8 kp2 kp4 kp6 return space lshift rshift escape;
// joypad buttons pad1..pad10 (raw bits 16 << (k - 1)); joypad directions padup
// paddown padleft padright (raw bits 8, 1, 2, 4); the hat hatup hatdown hatleft
// hatright (two neighbours together give the diagonal between them). After the
// last line nothing is held.
#pragma once

#include "kit/file_writer.h"
#include "kit/kit.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kit::detail {

// Everything held during one frame.
struct HeldInput {
    std::uint32_t keys = 0;  // bit 1 << Key
    std::uint32_t pad = 0;   // joypad 1's raw bits
    int hat = -1;            // hundredths of a degree, -1 centred

    bool operator==(const HeldInput&) const = default;
    bool keyHeld(Key key) const { return (keys >> static_cast<int>(key)) & 1; }
};

struct InputRun {
    std::int64_t frames = 0;
    HeldInput held;
};

// The longest line the input may have. A line of the format is a count of at
// most twelve digits and each name at most once, under 200 bytes; the rest is
// room for a comment. A reader never holds more of a line than this, so a
// runaway line (a stream without line ends) costs no memory.
inline constexpr std::size_t kLongestInputLine = 4096;
// The reason given for a longer line.
std::string inputLineTooLong();

// The one number reader of the format (frame counts, pad buttons): plain
// decimal digits whose value is at most `most`; false for anything else,
// numbers too large for 64 bits included.
bool readDecimal(std::string_view text, std::int64_t most, std::int64_t& value);
// One line of the format, without its line end. A blank or comment-only line
// gives a run of 0 frames. False with the reason in `why` ("unknown name 'jump'").
bool parseInputLine(std::string_view line, InputRun& run, std::string& why);
// Parses a whole input file. On a bad line returns false with `error` naming
// the line ("line 3: unknown name 'jump'") and leaves `runs` empty.
bool parseReplayInput(const std::string& text, std::vector<InputRun>& runs, std::string& error);
// Reads and parses an input file (--input FILE); false with the reason, which
// names the file, in `why`.
bool readReplayFile(const std::string& filePath, std::vector<InputRun>& runs, std::string& why);
// Hands out what each frame holds, in order, one step per frame: a replay
// costs the same per frame however long its input file is.
class ReplayCursor {
public:
    explicit ReplayCursor(const std::vector<InputRun>& runs) : runs_(runs) {}
    // What the next frame holds; nothing once the runs are used up.
    HeldInput next();

private:
    const std::vector<InputRun>& runs_;
    std::size_t run_ = 0;
    std::int64_t usedOfRun_ = 0;
};
// One KEYS field: "-" or names joined by "+", in the order of the name list.
std::string formatHeld(const HeldInput& held);

// Writes a session's input as it happens, one line per run of equal frames,
// into a fresh temporary file beside the named one; close() puts it in place.
// A write that fails (a full disk) ends the recording and removes what it
// wrote, so no broken recording is ever left under the name.
class ReplayWriter {
public:
    // False when the file cannot be created.
    bool open(const std::string& filePath, std::uint64_t seed);
    void addFrame(const HeldInput& held);
    // Writes the last run and puts the file in place; false when any write
    // failed (nothing is left under the name then).
    bool close();
    // True once a write has failed: the recording has stopped.
    bool failed() const { return failed_; }
    ~ReplayWriter() { close(); }

private:
    void writeLine(const std::string& line);

    ReplacingFile file_;
    bool failed_ = false;
    HeldInput current_;
    std::int64_t count_ = 0;
};

}  // namespace kit::detail
