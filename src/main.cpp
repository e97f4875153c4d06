// Command line, choice of the kit's back end, and the game.
#include "ending/read_spell_command.h"
#include "frame/command_line.h"
#include "frame/game_loop.h"
#include "frame/state_dump.h"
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

// What a run leaves behind when it stops, whether the game loaded or not.
void writeRunResults(const CommandLine& commandLine) {
    if (!commandLine.screenshotFile.empty() && !kit::saveScreenshot(commandLine.screenshotFile)) {
        std::fprintf(stderr, "morvaine: could not write the screenshot %s\n", commandLine.screenshotFile.c_str());
    }
    if (!commandLine.dumpStateFile.empty() && !writeStateDump(commandLine.dumpStateFile)) {
        std::fprintf(stderr, "morvaine: could not write the state dump %s\n", commandLine.dumpStateFile.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine commandLine;
    std::string error;
    const std::vector<std::string> args(argv + 1, argv + argc);
    // A player checking a spell written down: no window, no data folder.
    if (args.size() == 2 && args[0] == "--read-spell") return readSpellCommand(args[1]);
    if (!parseCommandLine(args, argc > 0 ? argv[0] : "", commandLine, error)) {
        std::fprintf(stderr, "morvaine: %s\n%s", error.c_str(), commandLineUsage().c_str());
        return 2;
    }
    if (commandLine.showHelp) {
        std::fputs(commandLineUsage().c_str(), stdout);
        return 0;
    }
    if (commandLine.showVersion) {
        std::printf("%s\n", versionText().c_str());
        return 0;
    }

    kit::setPageStateSource(buildStateDump);   // window.morvaineState() in a browser
    const double startUp = wallMs();
    if (!configureSystem(commandLine.kit)) {
        // Without a window the box may have had nowhere to show.
        for (const std::string& text : kit::messageBoxLog()) {
            std::fprintf(stderr, "%s: %s\n", kit::sjisToUtf8("エラー!").c_str(), kit::sjisToUtf8(text).c_str());
        }
        kit::shutdown();
        return 0;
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
    writeRunResults(commandLine);
    kit::shutdown();
    return 0;
}
