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

#include "kit/kit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kit::detail {

// Everything held during one frame.
struct HeldInput {
    std::uint32_t keys = 0;   // bit 1 << Key
    std::uint32_t pad = 0;    // joypad 1's raw bits
    int hat = -1;             // hundredths of a degree, -1 centred

    bool operator==(const HeldInput&) const = default;
    bool keyHeld(Key key) const { return (keys >> static_cast<int>(key)) & 1; }
};

struct InputRun {
    std::int64_t frames = 0;
    HeldInput held;
};

// Parses a whole input file. On a bad line returns false with `error` naming
// the line ("line 3: unknown name 'jump'") and leaves `runs` empty.
bool parseReplayInput(const std::string& text, std::vector<InputRun>& runs, std::string& error);
// What is held in frame `frame` (0 = the first frame).
HeldInput heldInFrame(const std::vector<InputRun>& runs, std::int64_t frame);
// One KEYS field: "-" or names joined by "+", in the order of the name list.
std::string formatHeld(const HeldInput& held);

// Writes a session's input as it happens, one line per run of equal frames.
class ReplayWriter {
public:
    // False when the file cannot be created.
    bool open(const std::string& filePath, std::uint64_t seed);
    void addFrame(const HeldInput& held);
    // Writes the last run and closes the file.
    void close();
    ~ReplayWriter() { close(); }

private:
    std::FILE* file_ = nullptr;
    HeldInput current_;
    std::int64_t count_ = 0;
};

}  // namespace kit::detail
