// Command line, choice of the kit's back end, and the game.
#include "ending/read_spell_command.h"
#include "program/command_line.h"
#include "program/game_loop.h"
#include "program/state_dump.h"
#include "kit/kit.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Wall-clock milliseconds for --bench (the kit's clock is virtual when headless).
double wallMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

// Exit codes, the same in every mode: 0 a run that ended as asked; 1 a
// failure of the data or of output the run had to write; 2 a command line, or
// a line of the keys' input, that cannot be run; 128 + the signal that
// stopped the run.
constexpr int kExitFailure = 1;
constexpr int kExitBadCommandLine = 2;
constexpr int kExitSignalBase = 128;

// Standard output carries --help, --version, --read-spell, --bench and the
// bot port's answers: output that never arrived (a full disk) fails the run.
// A run that has already failed has said why.
int finish(int status) {
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    if ((flushed && !std::ferror(stdout)) || status != 0) return status;
    std::fprintf(stderr, "morvaine: cannot write to standard output: %s\n",
                 errno != 0 ? std::strerror(errno) : "a write failed");
    return kExitFailure;
}

// How a game's run ended, as its exit status.
int runStatus(bool loaded, bool written) {
    if (const int signal = kit::stopSignal(); signal != 0) return kExitSignalBase + signal;
    switch (kit::inputFault()) {
        case kit::InputFault::BadLine: return kExitBadCommandLine;
        case kit::InputFault::PipeFailed: return kExitFailure;
        case kit::InputFault::None: break;
    }
    return loaded && !gameEndedByError() && written ? 0 : kExitFailure;
}

// What a run leaves behind when it stops, whether the game loaded or not;
// false when any of it could not be written.
bool writeRunResults(const CommandLine& commandLine) {
    bool ok = true;
    const auto report = [&ok](const char* what, const std::string& path) {
        const std::string refused = kit::refusedOutputPath(path);
        std::fprintf(stderr, "morvaine: could not write the %s %s%s\n", what, path.c_str(),
                     refused.empty() ? "" : (": it is " + refused).c_str());
        ok = false;
    };
    if (!commandLine.screenshotFile.empty() && !kit::saveScreenshot(commandLine.screenshotFile))
        report("screenshot", commandLine.screenshotFile);
    if (!commandLine.dumpStateFile.empty() && !writeStateDump(commandLine.dumpStateFile))
        report("state dump", commandLine.dumpStateFile);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine commandLine;
    std::string error;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!parseCommandLine(args, argc > 0 ? argv[0] : "", commandLine, error)) {
        std::fprintf(stderr, "morvaine: %s\n%s", error.c_str(), commandLineUsage().c_str());
        return kExitBadCommandLine;
    }
    // A player checking a spell written down: no window, no data folder.
    if (commandLine.readSpell) return finish(readSpellCommand(commandLine.spell));
    if (commandLine.showHelp) {
        std::fputs(commandLineUsage().c_str(), stdout);
        return finish(0);
    }
    if (commandLine.showVersion) {
        std::printf("%s\n", versionText().c_str());
        return finish(0);
    }
    // A replay that cannot be read is the command line's fault, told once.
    if (!commandLine.kit.inputFile.empty() && commandLine.kit.inputFile != "-" &&
        !kit::checkReplayInput(commandLine.kit.inputFile, error)) {
        std::fprintf(stderr, "morvaine: %s\n", error.c_str());
        return kExitBadCommandLine;
    }

    // A program playing through --input - asks for the state dump by a line.
    commandLine.kit.describeState = buildStateDump;
    commandLine.kit.paint = !commandLine.noPaint;
    const double startUp = wallMs();
    if (!configureSystem(commandLine.kit)) {
        // Without a window the box may have had nowhere to show.
        for (const std::string& text : kit::messageBoxLog()) {
            std::fprintf(stderr, "%s: %s\n", kit::sjisToUtf8("エラー!").c_str(), kit::sjisToUtf8(text).c_str());
        }
        kit::shutdown();
        return finish(kExitFailure);
    }
    const bool loaded = loadGameData();
    const double startUpMs = wallMs() - startUp;

    if (loaded) {
        const double loop = wallMs();
        const std::int64_t frames = runFrameLoop(commandLine.frames);
        const double loopMs = wallMs() - loop;
        if (commandLine.bench) {
            std::printf("start-up: %.1f ms\nframes: %lld\nper frame: %.3f ms\n", startUpMs,
                        static_cast<long long>(frames), frames > 0 ? loopMs / static_cast<double>(frames) : 0.0);
        }
    }
    const bool written = writeRunResults(commandLine);
    const int status = runStatus(loaded, written);
    kit::shutdown();
    return finish(status);
}
