// Command line, choice of the kit's back end, and the game.
#include "ending/read_spell_command.h"
#include "program/command_line.h"
#include "program/game_loop.h"
#include "program/state_dump.h"
#include "kit/kit.h"

#include <cstdio>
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

// Exit codes: 0 a run that ended as asked; 1 a failure of the data or of a
// file the run had to write; 2 a command line that cannot be run; 128 + the
// signal that stopped a headless run.
constexpr int kExitFailure = 1;
constexpr int kExitBadCommandLine = 2;
constexpr int kExitSignalBase = 128;

// What a run leaves behind when it stops, whether the game loaded or not;
// false when any of it could not be written.
bool writeRunResults(const CommandLine& commandLine) {
    bool ok = true;
    if (!commandLine.screenshotFile.empty() && !kit::saveScreenshot(commandLine.screenshotFile)) {
        std::fprintf(stderr, "morvaine: could not write the screenshot %s\n", commandLine.screenshotFile.c_str());
        ok = false;
    }
    if (!commandLine.dumpStateFile.empty() && !writeStateDump(commandLine.dumpStateFile)) {
        std::fprintf(stderr, "morvaine: could not write the state dump %s\n", commandLine.dumpStateFile.c_str());
        ok = false;
    }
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
    if (commandLine.readSpell) return readSpellCommand(commandLine.spell);
    if (commandLine.showHelp) {
        std::fputs(commandLineUsage().c_str(), stdout);
        return 0;
    }
    if (commandLine.showVersion) {
        std::printf("%s\n", versionText().c_str());
        return 0;
    }
    // A replay that cannot be read is the command line's fault, told once.
    if (commandLine.kit.backend == kit::Backend::Headless && !commandLine.kit.inputFile.empty() &&
        commandLine.kit.inputFile != "-" && !kit::checkReplayInput(commandLine.kit.inputFile, error)) {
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
        return kExitFailure;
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
    const int stopSignal = kit::stopSignal();
    kit::shutdown();
    if (stopSignal != 0) return kExitSignalBase + stopSignal;
    return loaded && !gameEndedByError() && written ? 0 : kExitFailure;
}
