// The keys' input, from a file (--input FILE) or from the bot port
// (--input -): whatever it holds is either refused with a reason that names
// its line, never quoting more than a short piece of it, or gives runs whose
// keys are written back (as a recording writes them) and read back the same.
// The bot port's reader takes the same bytes in bounded pieces.
#include "fuzz_support.h"

#include "kit/input_line_reader.h"
#include "kit/replay_input.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

using kit::detail::InputRun;

void checkRunsReadBack(const std::vector<InputRun>& runs) {
    for (const InputRun& run : runs) {
        if (run.frames <= 0) fuzzing::fail("a run without frames");
        InputRun again;
        std::string why;
        if (!kit::detail::parseInputLine("1 " + kit::detail::formatHeld(run.held), again, why) ||
            !(again.held == run.held))
            fuzzing::fail("keys that do not read back as they were written");
    }
}

// The bytes through the bot port's reader, from a file as standard input
// may be one.
void readAsTheBotPort(const std::string& bytes) {
    const std::string path = fuzzing::saveFolder() + "/input.txt";
    fuzzing::writeSaveFile("input.txt", bytes);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fuzzing::fail("the input file did not open");
    kit::detail::InputLineReader reader(fd, kit::detail::kLongestInputLine);
    std::string line;
    for (std::size_t lines = 0;; ++lines) {
        const auto outcome = reader.next(line);
        if (outcome != kit::detail::InputLineReader::Outcome::Line) break;
        if (line.size() > kit::detail::kLongestInputLine) fuzzing::fail("a line past the limit handed out");
        if (lines > bytes.size()) fuzzing::fail("more lines than bytes");
        InputRun run;
        std::string why;
        kit::detail::parseInputLine(line, run, why);
    }
    ::close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzzing::asString(data, size);
    std::vector<InputRun> runs;
    std::string error;
    if (kit::detail::parseReplayInput(text, runs, error)) {
        checkRunsReadBack(runs);
    } else {
        if (error.rfind("line ", 0) != 0) fuzzing::fail("a refusal that names no line");
        if (error.size() > 200) fuzzing::fail("a refusal that quotes a runaway line");
        if (!runs.empty()) fuzzing::fail("runs kept from a refused input");
    }
    readAsTheBotPort(text);
    return 0;
}
