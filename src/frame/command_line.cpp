// Reading the command line.
#include "frame/command_line.h"

#include <charconv>

namespace {

// Succeeds only if the entire text is one number that fits the type. from_chars stops at the first
// character it cannot use, so "12x" leaves ptr at the x, short of end, and is refused. Leading
// spaces and a plus sign are refused too, and a number too large for the type sets ec.
template <typename Number>
bool readWhole(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// The folder the binary sits in, from the way it was started.
std::string folderOf(const std::string& binaryPath) {
    // The slash is kept so that a name can be appended directly: "bin/morvaine" gives "bin/" and
    // then "bin/data". Without a slash the result is empty, and the data folder is looked for
    // relative to the current directory.
    const std::size_t slash = binaryPath.find_last_of('/');
    if (slash == std::string::npos) return "";
    return binaryPath.substr(0, slash + 1);
}

}  // namespace

std::string commandLineUsage() {
    return "usage: morvaine [--data DIR] [--save-dir DIR] [--record FILE]\n"
           "       morvaine --headless --frames N [--data DIR] [--save-dir DIR] [--seed S]\n"
           "                [--input FILE] [--screenshot FILE.png] [--dump-state FILE.json]\n"
           "  --bench   print the start-up time and the cost of a frame\n";
}

// Fills a local result and copies it out only on success, so after a failure commandLine is
// unchanged and error holds the reason. A repeated option overwrites its earlier value.
bool parseCommandLine(const std::vector<std::string>& args, const std::string& binaryPath,
                      CommandLine& commandLine, std::string& error) {
    CommandLine result;
    result.kit.dataDir = folderOf(binaryPath) + "data";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        // Every option but the flags takes the next argument as its value.
        const auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                error = option + " needs a value";
                return false;
            }
            // Advancing i here keeps the loop from reading the value as an option. The value is
            // taken whatever it looks like: "--data --bench" names a folder "--bench".
            into = args[++i];
            return true;
        };
        std::string text;
        if (option == "--headless") {
            result.kit.backend = kit::Backend::Headless;
        } else if (option == "--bench") {
            result.bench = true;
        } else if (option == "--help" || option == "-h") {
            result.showHelp = true;
        } else if (option == "--frames") {
            if (!value(text)) return false;
            // Zero is refused here, so a frame count of 0 after the loop means that no --frames
            // was read.
            if (!readWhole(text, result.frames) || result.frames <= 0) {
                error = "--frames needs a whole number above 0, not \"" + text + "\"";
                return false;
            }
        } else if (option == "--seed") {
            if (!value(text)) return false;
            if (!readWhole(text, result.kit.seed)) {
                error = "--seed needs a whole number, not \"" + text + "\"";
                return false;
            }
            // Lets a given seed of 0 be told apart from no seed.
            result.kit.seedGiven = true;
        } else if (option == "--data") {
            if (!value(result.kit.dataDir)) return false;
        } else if (option == "--save-dir") {
            if (!value(result.kit.saveDir)) return false;
        } else if (option == "--input") {
            if (!value(result.kit.inputFile)) return false;
        } else if (option == "--record") {
            if (!value(result.kit.recordFile)) return false;
        } else if (option == "--screenshot") {
            if (!value(result.screenshotFile)) return false;
        } else if (option == "--dump-state") {
            if (!value(result.dumpStateFile)) return false;
        } else {
            error = "unknown option \"" + option + "\"";
            return false;
        }
    }
    // Checks between options wait until the loop is done, because the options may come in any
    // order.
    if (result.kit.backend == kit::Backend::Headless && result.frames == 0) {
        // A headless run with no end would never stop.
        error = "--headless needs --frames N";
        return false;
    }
    if (result.kit.backend == kit::Backend::Headless && !result.kit.recordFile.empty()) {
        error = "--record belongs to a windowed game; a headless run plays --input";
        return false;
    }
    commandLine = result;
    return true;
}
