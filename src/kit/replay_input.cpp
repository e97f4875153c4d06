// Reading and writing the replay input format.
#include "kit/replay_input.h"

#include "kit/platform.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <sstream>

namespace kit::detail {
namespace {

// Turns replay text into runs of held input and back. readReplayFile loads a file,
// parseReplayInput splits it into lines, and parseInputLine and parseKeys turn each line into a
// count and a HeldInput, which ReplayCursor then deals out frame by frame. ReplayWriter goes the
// other way, merging equal frames and writing them through formatHeld. Both directions share the
// name tables below, so what is written can be read back.
const char* const kKeyNames[] = {"up",  "down",   "left",  "right",  "kp8",    "kp2",   "kp4",
                                 "kp6", "return", "space", "lshift", "rshift", "escape"};
constexpr int kKeyCount = sizeof kKeyNames / sizeof kKeyNames[0];
// The highest pad number accepted. formatHeld has its own limit of 10 in its loop, and the two
// must agree.
constexpr std::int64_t kPadButtons = 10;
// Twelve digits: more frames than a year of play, far below what 64 bits hold.
constexpr std::int64_t kMostFramesInALine = 999'999'999'999;

// Joypad directions in the order names are written, with their raw bits.
struct PadDirection {
    const char* name;
    std::uint32_t bit;
};
constexpr PadDirection kPadDirections[] = {{"padup", 8}, {"paddown", 1}, {"padleft", 2}, {"padright", 4}};

// Hat directions as bits (up 1, right 2, down 4, left 8) and their angles.
const char* const kHatNames[] = {"hatup", "hatright", "hatdown", "hatleft"};
struct HatAngle {
    int bits;
    int angle;
};
// A diagonal is the sum of its neighbours: up 1 and right 2 give 3, which is 4500. Opposite pairs
// such as 5 (up and down) have no entry, so hatAngle returns -1 for them.
constexpr HatAngle kHatAngles[] = {{1, 0},     {3, 4500},   {2, 9000},  {6, 13500},
                                   {4, 18000}, {12, 22500}, {8, 27000}, {9, 31500}};

int hatAngle(int bits) {
    for (const HatAngle& h : kHatAngles)
        if (h.bits == bits) return h.angle;
    return -1;
}

// A centred hat (-1) or an angle outside the table gives 0, and formatHeld then writes no hat
// name.
int hatBits(int angle) {
    for (const HatAngle& h : kHatAngles)
        if (h.angle == angle) return h.bits;
    return 0;
}

// A field quoted in a message: a long one is cut, so that a message never
// repeats a whole runaway line.
std::string quoted(const std::string& field) {
    constexpr std::size_t kQuotedBytes = 40;
    if (field.size() <= kQuotedBytes) return "'" + field + "'";
    return "'" + field.substr(0, kQuotedBytes) + "...'";
}

// Adds one name to `held` (the hat as bits in `hat`); false for an unknown name.
bool addName(const std::string& name, HeldInput& held, int& hat) {
    for (int k = 0; k < kKeyCount; ++k)
        if (name == kKeyNames[k]) {
            // The bit is the position in kKeyNames, so "left" at index 2 sets 4.
            // HeldInput::keyHeld shifts by the Key value, so the table must keep the order of Key.
            held.keys |= 1u << k;
            return true;
        }
    for (const PadDirection& d : kPadDirections)
        if (name == d.name) {
            held.pad |= d.bit;
            return true;
        }
    for (int k = 0; k < 4; ++k)
        if (name == kHatNames[k]) {
            hat |= 1 << k;
            return true;
        }
    // "pad1" to "pad10", written without leading zeros as formatHeld writes them.
    std::int64_t button = 0;
    // The size test makes name[3] safe to read. "pad0" and "pad01" fail on the zero and "pad11" on
    // the limit, so button is 1 to 10 and the shift below is never negative: pad1 sets 16, pad10
    // sets 8192.
    if (name.size() > 3 && name.compare(0, 3, "pad") == 0 && name[3] != '0' &&
        readDecimal(std::string_view(name).substr(3), kPadButtons, button)) {
        held.pad |= 16u << (button - 1);
        return true;
    }
    return false;
}

bool parseKeys(const std::string& field, HeldInput& held, std::string& error) {
    held = {};
    if (field == "-") return true;
    int hat = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t plus = field.find('+', start);
        std::string name = field.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        // Catches a leading, doubled or trailing plus: "up+" leaves an empty name after its last
        // separator.
        if (name.empty()) {
            error = "empty name in " + quoted(field);
            return false;
        }
        if (!addName(name, held, hat)) {
            error = "unknown name " + quoted(name);
            return false;
        }
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    // The angle is looked up only after all names are read, since a diagonal takes two of them in
    // either order.
    if (hat != 0) {
        held.hat = hatAngle(hat);
        if (held.hat < 0) {
            error = "the hat cannot point both ways in " + quoted(field);
            return false;
        }
    }
    return true;
}

}  // namespace

bool readDecimal(std::string_view text, std::int64_t most, std::int64_t& value) {
    // Checked first because from_chars would accept a minus sign. Leading zeros pass, so "007" is
    // 7; value is untouched on failure.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number > most) return false;
    value = number;
    return true;
}

std::string inputLineTooLong() {
    return "longer than " + std::to_string(kLongestInputLine) + " bytes, the longest line the input may have";
}

bool parseInputLine(std::string_view text, InputRun& run, std::string& why) {
    run = {};
    std::string line(text.substr(0, text.find('#')));
    std::istringstream fields(line);
    std::string countField, keysField, extra;
    // run.frames is still 0 here, which is how parseReplayInput knows to drop the line.
    if (!(fields >> countField)) return true;  // blank or comment only
    if (!readDecimal(countField, kMostFramesInALine, run.frames)) {
        why = quoted(countField) + " is not a frame count";
        return false;
    }
    if (!(fields >> keysField)) {
        why = "keys missing after the count (use - for none)";
        return false;
    }
    // Blanks around a plus end up here: "5 up + left" has "+" as its third field.
    if (fields >> extra) {
        why = "unexpected " + quoted(extra) + " after the keys (join keys with +)";
        return false;
    }
    return parseKeys(keysField, run.held, why);
}

bool parseReplayInput(const std::string& text, std::vector<InputRun>& runs, std::string& error) {
    runs.clear();
    std::size_t at = 0;
    for (int number = 1; at < text.size(); ++number) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = std::string_view(text).substr(at, end - at);
        at = end + 1;
        InputRun run;
        std::string why;
        // Measured on the view, before parseInputLine copies the line.
        if (line.size() > kLongestInputLine)
            why = inputLineTooLong();
        else
            parseInputLine(line, run, why);
        // An empty why is the sign of success, as the result of parseInputLine is not looked at.
        // Each way of failing must therefore set a reason.
        if (!why.empty()) {
            error = "line " + std::to_string(number) + ": " + why;
            runs.clear();
            return false;
        }
        if (run.frames > 0) runs.push_back(run);
    }
    return true;
}

bool readReplayFile(const std::string& filePath, std::vector<InputRun>& runs, std::string& why) {
    std::string text;
    // Cleared so that an error left by an earlier call is not reported. If it is still 0 after the
    // failure, the file was refused without a system error.
    errno = 0;
    if (!readWholeFile(filePath, text, SIZE_MAX)) {
        const int error = errno;
        why = "cannot read the input file " + filePath + ": " +
              (error != 0 ? std::strerror(error) : std::string("not a plain file"));
        return false;
    }
    if (!parseReplayInput(text, runs, why)) {
        why = filePath + ": " + why;
        return false;
    }
    return true;
}

// The while loop also steps over runs of 0 frames. The cursor refers to the caller's vector, which
// must outlive it and stay unchanged.
HeldInput ReplayCursor::next() {
    while (run_ < runs_.size() && usedOfRun_ >= runs_[run_].frames) {
        ++run_;
        usedOfRun_ = 0;
    }
    if (run_ >= runs_.size()) return {};
    ++usedOfRun_;
    return runs_[run_].held;
}

// Keys 1 with pad 16 gives "up+pad1". Bits without a name in the tables are left out.
std::string formatHeld(const HeldInput& held) {
    std::string names;
    auto add = [&names](const std::string& name) {
        if (!names.empty()) names += '+';
        names += name;
    };
    for (int k = 0; k < kKeyCount; ++k)
        if ((held.keys >> k) & 1) add(kKeyNames[k]);
    for (const PadDirection& d : kPadDirections)
        if (held.pad & d.bit) add(d.name);
    for (int button = 1; button <= 10; ++button)
        if (held.pad & (16u << (button - 1))) add("pad" + std::to_string(button));
    int hat = hatBits(held.hat);
    for (int k = 0; k < 4; ++k)
        if ((hat >> k) & 1) add(kHatNames[k]);
    return names.empty() ? "-" : names;
}

bool ReplayWriter::open(const std::string& filePath, std::uint64_t seed) {
    // Finishes a recording still under way. failed_ is reset only afterwards, because close() may
    // set it.
    close();
    failed_ = false;
    if (!file_.open(filePath)) return false;
    writeLine("# Morvaine input, recorded with --seed " + std::to_string(seed));
    return !failed_;
}

void ReplayWriter::writeLine(const std::string& line) {
    // Written straight through: a crash still leaves everything up to the last
    // change in the temporary file.
    if (!file_.isOpen() || failed_) return;
    if (!file_.write(line + "\n")) {
        failed_ = true;
        file_.discard();
    }
}

// A run is written only when the input changes. Frames of up, up, nothing write "2 up" at the
// third frame, while "1 -" waits for close().
void ReplayWriter::addFrame(const HeldInput& held) {
    if (count_ > 0 && held == current_) {
        ++count_;
        return;
    }
    if (count_ > 0) writeLine(std::to_string(count_) + " " + formatHeld(current_));
    current_ = held;
    count_ = 1;
}

bool ReplayWriter::close() {
    if (count_ > 0) writeLine(std::to_string(count_) + " " + formatHeld(current_));
    // Keeps a second close(), such as the destructor's, from writing the last run again.
    count_ = 0;
    if (!file_.isOpen()) return !failed_;
    if (!file_.commit()) failed_ = true;
    return !failed_;
}

}  // namespace kit::detail
