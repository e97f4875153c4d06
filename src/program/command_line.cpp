// Reading the command line.
#include "program/command_line.h"

#include <charconv>
#include <filesystem>
#include <system_error>

namespace {

// The whole text must be the number. from_chars stops at the first character that does not fit, so
// "12x" leaves ptr short of the end and fails, although value already holds 12 by then. It skips
// no spaces and takes no plus sign, so " 5" and "+5" fail as well, and a number too large for the
// type comes back in ec.
template <typename Number>
bool readWhole(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// The folder the binary sits in, from the way it was started.
std::string folderOf(const std::string& binaryPath) {
    // The slash stays on the result so that callers can append a name directly:
    // "/opt/game/morvaine" gives "/opt/game/". A bare "morvaine" gives "", which defaultDataFolder
    // takes as a start through PATH.
    const std::size_t slash = binaryPath.find_last_of('/');
    if (slash == std::string::npos) return "";
    return binaryPath.substr(0, slash + 1);
}

}  // namespace

// The text ends with its own newline, because main prints it as it stands, both for --help and
// after an error message.
std::string commandLineUsage() {
    return "usage: morvaine [OPTION]...\n"
           "  --data DIR             the game's data folder (default: data beside the game)\n"
           "  --save-dir DIR         where saves and settings go (default: your own data folder)\n"
           "  --scale N              window scale, a whole number 1 to 16 (default: largest that fits)\n"
           "  --fullscreen           start in fullscreen (F11 or Alt+Enter switch while playing)\n"
           "  --windowed             start in a window, whatever the settings say\n"
           "  --seed S               the seed of the random numbers (replays)\n"
           "  --record FILE          write every frame's keys to FILE, to replay a session\n"
           "  --headless             run without a window (needs --frames or --input -)\n"
           "  --frames N             headless: run N frames, then stop\n"
           "  --input FILE           headless: the keys to play, as --record writes them;\n"
           "                         - reads them from standard input as the game runs, where\n"
           "                         a line \"state\" prints the state dump, then an empty line\n"
           "  --screenshot FILE.png  headless: the screen when the run stops\n"
           "  --no-paint             headless: draw nothing, for a program that reads the state\n"
           "  --dump-state FILE.json headless: the game's state when the run stops\n"
           "  --bench                print the start-up time and the cost of a frame\n"
           "  --read-spell SPELL     check an inheritance spell written down, then stop\n"
           "  --version              print the game's version\n"
           "  --help                 print this list\n"
           "Keys while playing: F1 settings (and quit), F2 frame rate, F11 fullscreen, F12 screenshot,\n"
           "Tab (held) fast-forward.\n";
}

// The std::string comes first because two string literals cannot be joined with +.
std::string versionText() { return std::string("Morvaine ") + MORVAINE_VERSION; }

std::string defaultDataFolder(const std::string& binaryPath) {
    // Passing an error_code makes the filesystem calls report a missing path through their result
    // instead of throwing.
    std::error_code error;
    std::string folder = folderOf(binaryPath);
    const std::string beside = folder + "data";
    if (std::filesystem::is_directory(beside, error)) return beside;
    // Started through PATH ("morvaine"): look beside the binary's own file.
    if (folder.empty()) {
        // On Linux this link names the running executable. If it cannot be read, folder stays
        // empty and the path below is relative to the working directory.
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
        if (!error) folder = self.parent_path().string() + "/";
    }
    // For /usr/bin/morvaine this is /usr/bin/../share/morvaine/data.
    const std::string installed = folder + "../share/morvaine/data";
    // When neither folder exists the first candidate is still returned, so a result does not prove
    // that the folder is there.
    return std::filesystem::is_directory(installed, error) ? installed : beside;
}

// Options are gathered in a local result and copied out only on success, so a false return leaves
// the caller's commandLine untouched. Rules that join several options wait until the loop is over,
// which makes their order on the line irrelevant. A repeated option that takes a value keeps the
// last one.
bool parseCommandLine(const std::vector<std::string>& args, const std::string& binaryPath, CommandLine& commandLine,
                      std::string& error) {
    CommandLine result;
    result.kit.dataDir = defaultDataFolder(binaryPath);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        // Every option but the flags takes the next argument as its value.
        const auto value = [&](std::string& into) {
            // The next argument is taken whatever it looks like: "--data --headless" names a
            // folder "--headless".
            if (i + 1 >= args.size()) {
                error = option + " needs a value";
                return false;
            }
            // Advancing the loop's own index keeps the value from being read as an option on the
            // next turn.
            into = args[++i];
            return true;
        };
        std::string text;
        if (option == "--headless") {
            result.kit.backend = kit::Backend::Headless;
        } else if (option == "--no-paint") {
            result.noPaint = true;
        } else if (option == "--bench") {
            result.bench = true;
        } else if (option == "--help" || option == "-h") {
            result.showHelp = true;
        } else if (option == "--version") {
            result.showVersion = true;
        } else if (option == "--fullscreen") {
            result.kit.fullscreen = true;
        } else if (option == "--windowed") {
            result.kit.windowed = true;
        } else if (option == "--scale") {
            if (!value(text)) return false;
            if (!readWhole(text, result.kit.scale) || result.kit.scale < 1 || result.kit.scale > 16) {
                error = "--scale needs a whole number from 1 to 16, not \"" + text + "\"";
                return false;
            }
        } else if (option == "--frames") {
            if (!value(text)) return false;
            // Zero is refused because frames == 0 stands for "not given" in the headless check
            // below.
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
            // The flag tells a seed typed by the user from the field's default, whatever its
            // number.
            result.kit.seedGiven = true;
        } else if (option == "--data") {
            if (!value(result.kit.dataDir)) return false;
        } else if (option == "--save-dir") {
            if (!value(result.kit.saveDir)) return false;
        } else if (option == "--read-spell") {
            if (!value(result.spell)) return false;
            result.readSpell = true;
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
    if (result.kit.fullscreen && result.kit.windowed) {
        error = "--fullscreen and --windowed cannot both hold";
        return false;
    }
    // Exactly two arguments, the option and its spell: "--read-spell X --bench" makes three and is
    // refused.
    if (result.readSpell && args.size() != 2) {
        error = "--read-spell SPELL stands alone (quote a spell with spaces in it)";
        return false;
    }
    // These runs start no game, so they leave before the checks on headless runs: "--headless
    // --help" prints the usage instead of asking for --frames. Bad values and unknown options have
    // already failed in the loop.
    if (result.showHelp || result.showVersion || result.readSpell) {
        commandLine = result;
        return true;
    }
    // Only "-" lifts the need for --frames; a replay file named with --input does not.
    if (result.kit.backend == kit::Backend::Headless && result.frames == 0 && result.kit.inputFile != "-") {
        // A headless run with no end would never stop; live input ends with its pipe.
        error = "--headless needs --frames N (or --input -)";
        return false;
    }
    // With nothing painted, a screenshot would have no picture to save, so the two options exclude
    // each other.
    if (result.noPaint && (result.kit.backend != kit::Backend::Headless || !result.screenshotFile.empty())) {
        error = "--no-paint belongs to a headless run without --screenshot";
        return false;
    }
    if (result.kit.backend != kit::Backend::Headless && result.kit.inputFile == "-") {
        // Keys from a pipe and a window's keyboard cannot both drive the game.
        error = "--input - belongs to a headless run";
        return false;
    }
    if (result.kit.backend == kit::Backend::Headless && !result.kit.recordFile.empty()) {
        error = "--record belongs to a windowed game; a headless run plays --input";
        return false;
    }
    commandLine = result;
    return true;
}
