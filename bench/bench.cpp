// The benchmark: the real game headless with software drawing, against the bare
// frame any game of this look pays for, plus start-up time and peak memory.
//
//   morvaine_bench --data DIR --replay FILE [--ending-at FRAME] [--runs N]
//
// Each measurement runs in a child process of its own (this same program), so
// that one run's caches and memory do not flatter the next, and its peak
// memory is the kernel's count for that process alone.
//  - game:    the loop of the game, frame by frame, over the replay; at frame
//             `--ending-at` the story jumps to its ending text (no replay of a
//             benchmark plays the whole story), which then runs to the spell;
//  - bare:    clear, the frame picture, the nine view layers, thirty lines of
//             cached text, present: as many frames as the game ran;
//  - startup: process start to the first presented frame of the title.
#include "frame/game_data.h"
#include "frame/game_loop.h"
#include "frame/hero.h"
#include "frame/scenes.h"
#include "kit/diagnostics.h"
#include "kit/kit.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Monotonic milliseconds. (<chrono> cannot be compiled with the game's
// Shift-JIS execution character set.)
double clockMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

// Frames are timed in the process's own CPU time: on a shared machine other
// work would otherwise count as ours. Start-up is timed both ways.
struct Clock {
    using time_point = double;
    static double now() { return clockMs(CLOCK_PROCESS_CPUTIME_ID); }
};
struct WallClock {
    static double now() { return clockMs(CLOCK_MONOTONIC); }
};

double millisecondsBetween(double from, double to) { return to - from; }

struct Settings {
    std::string dataDir = "build/data";
    std::string replay;
    long endingAt = 0;
    int runs = 5;
};

struct FrameFigures {
    double fps = 0, median = 0, p99 = 0, max = 0;
};

FrameFigures figuresOf(std::vector<double> times) {
    FrameFigures f;
    if (times.empty()) return f;
    std::sort(times.begin(), times.end());
    double total = 0;
    for (double t : times) total += t;
    f.fps = 1000.0 * static_cast<double>(times.size()) / total;
    f.median = times[times.size() / 2];
    f.p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    f.max = times.back();
    return f;
}

// ---- the children ------------------------------------------------------------------

std::string scratchSaveFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvaine_bench_XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
}

kit::Options headlessOptions(const Settings& settings, const std::string& saves) {
    kit::Options options;
    options.backend = kit::Backend::Headless;
    options.dataDir = settings.dataDir;
    options.saveDir = saves;
    options.seed = 1;
    options.seedGiven = true;
    options.inputFile = settings.replay;
    return options;
}

// The hero the ending text and the spell speak of, for the jump to the ending.
void jumpToTheEnding() {
    hero.gold = 123456;
    hero.exp = 54321;
    requestScene(kSceneEndingText);
}

int runGame(const Settings& settings, int reportFd) {
    const std::string saves = scratchSaveFolder();
    if (!configureSystem(headlessOptions(settings, saves)) || !loadGameData()) return 1;
    std::vector<double> times, drawingTimes;
    std::map<int, long> framesInScene;
    const long frames = settings.endingAt + 5000;
    times.reserve(static_cast<std::size_t>(frames));
    for (long frame = 0; frame < frames; ++frame) {
        const std::int64_t textsBefore = kit::kitCounters().textDraws;
        const Clock::time_point start = Clock::now();
        if (!kit::pumpMessages()) break;
        if (!runOneFrame()) break;
        kit::present();
        times.push_back(millisecondsBetween(start, Clock::now()));
        // Many screens keep the last picture while nothing moves; these frames
        // drew theirs afresh.
        if (kit::kitCounters().textDraws != textsBefore) drawingTimes.push_back(times.back());
        ++framesInScene[game.activeScene];
        // The jump is asked for as a scene asks for a switch: at the end of a frame.
        if (frame + 1 == settings.endingAt) {
            jumpToTheEnding();
            switchSceneIfRequested();
        }
    }
    kit::shutdown();
    std::filesystem::remove_all(saves);
    const FrameFigures f = figuresOf(times);
    dprintf(reportFd, "%zu %.3f %.4f %.4f %.4f\n", times.size(), f.fps, f.median, f.p99, f.max);
    const FrameFigures d = figuresOf(drawingTimes);
    dprintf(reportFd, "%zu %.3f %.4f %.4f %.4f\n", drawingTimes.size(), d.fps, d.median, d.p99, d.max);
    for (const auto& [scene, count] : framesInScene) dprintf(reportFd, "%d:%ld ", scene, count);
    dprintf(reportFd, "\n");
    return 0;
}

int runBareFrame(const Settings& settings, long frames, int reportFd) {
    const std::string saves = scratchSaveFolder();
    kit::Options options = headlessOptions(settings, saves);
    options.inputFile.clear();
    if (!kit::start(options)) return 1;
    const kit::Handle frame = kit::loadPicture("image\\waku_base.png");
    // The nine layers a view of floor 1 can stack: ceiling, floor, seven walls.
    std::vector<kit::Handle> layers = {kit::loadPicture("image\\floor1\\tenjou.png"),
                                       kit::loadPicture("image\\floor1\\yuka.png")};
    const std::array<std::pair<int, int>, 7> walls = {{{2, 0}, {2, 1}, {2, 2}, {1, 0}, {1, 1}, {1, 2}, {0, 0}}};
    for (auto [depth, lateral] : walls) {
        char path[64];
        std::snprintf(path, sizeof path, "image\\floor1\\wall_%d_%d.png", lateral, depth);
        layers.push_back(kit::loadPicture(path));
    }
    std::vector<std::string> lines;
    for (int i = 0; i < 30; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%02d 勇者の攻撃！ スライムに%dのダメージ", i, 10 + i);
        lines.push_back(text);
    }
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    for (long f = 0; f < frames; ++f) {
        const Clock::time_point start = Clock::now();
        if (!kit::pumpMessages()) break;
        kit::clearScreen();
        kit::drawPicture(0, 0, frame);
        for (kit::Handle layer : layers) kit::drawPicture(16, 16, layer);
        for (int i = 0; i < 30; ++i) kit::drawText(16 + (i % 2) * 320, 16 * i, lines[static_cast<std::size_t>(i)]);
        kit::present();
        times.push_back(millisecondsBetween(start, Clock::now()));
    }
    kit::shutdown();
    std::filesystem::remove_all(saves);
    const FrameFigures f = figuresOf(times);
    dprintf(reportFd, "%zu %.3f %.4f %.4f %.4f\n", times.size(), f.fps, f.median, f.p99, f.max);
    return 0;
}

// Process start is when the parent forked; the report is the first frame shown.
int runStartUp(const Settings& settings, int reportFd) {
    const std::string saves = scratchSaveFolder();
    kit::Options options = headlessOptions(settings, saves);
    options.inputFile.clear();
    if (!configureSystem(options) || !loadGameData()) return 1;
    kit::pumpMessages();
    updateCurrentScene();
    drawCurrentScene();
    switchSceneIfRequested();
    kit::present();
    // The CPU time so far counts from the fork: exec and loading the libraries included.
    dprintf(reportFd, "%.3f\n", Clock::now());
    kit::shutdown();
    std::filesystem::remove_all(saves);
    return 0;
}

// ---- the parent ----------------------------------------------------------------------

struct ChildResult {
    std::string report;
    double firstReportMs = 0;   // from the fork to the first byte reported
    long peakKb = 0;
    bool ok = false;
};

ChildResult runChild(const std::vector<std::string>& args) {
    ChildResult result;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return result;
    const double forkedAt = WallClock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        std::vector<std::string> all = args;
        all.push_back(std::to_string(pipeFds[1]));
        std::vector<char*> argv;
        static char self[] = "/proc/self/exe";
        argv.push_back(self);
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(self, argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    char buffer[4096];
    bool first = true;
    for (;;) {
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        if (first) result.firstReportMs = millisecondsBetween(forkedAt, WallClock::now());
        first = false;
        result.report.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    result.peakKb = usage.ru_maxrss;
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !result.report.empty();
    return result;
}

std::vector<std::string> childArgs(const Settings& s, const char* mode) {
    return {"--child",   mode, "--data", s.dataDir, "--replay", s.replay, "--ending-at", std::to_string(s.endingAt),
            "--runs",    std::to_string(s.runs)};
}

const char* sceneName(int scene) {
    static const char* const kNames[] = {"",          "title",      "opening",     "title menu", "name entry",
                                         "continue",  "pad menu",   "pad decide",  "pad cancel", "hideout",
                                         "shop",      "shop buy",   "shop sell",   "dungeon",    "camp menu",
                                         "cell/event", "floor map", "to hideout",  "pass",       "encounter",
                                         "battle",    "ending text", "ending script", "spell"};
    return scene >= 1 && scene <= 23 ? kNames[scene] : "?";
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

int runParent(const Settings& settings) {
    std::printf("Morvaine benchmark: headless, software drawing, data %s\n\n", settings.dataDir.c_str());

    const ChildResult game = runChild(childArgs(settings, "game"));
    if (!game.ok) {
        std::fprintf(stderr, "the game's run failed\n");
        return 1;
    }
    long frames = 0, drawingFrames = 0;
    FrameFigures g, d;
    char scenes[4096] = "";
    std::sscanf(game.report.c_str(), "%ld %lf %lf %lf %lf %ld %lf %lf %lf %lf %4095[^\n]", &frames, &g.fps, &g.median,
                &g.p99, &g.max, &drawingFrames, &d.fps, &d.median, &d.p99, &d.max, scenes);

    std::vector<std::string> bareArgs = childArgs(settings, "bare");
    bareArgs.push_back("--frames");
    bareArgs.push_back(std::to_string(frames));
    const ChildResult bare = runChild(bareArgs);
    if (!bare.ok) {
        std::fprintf(stderr, "the bare frame's run failed\n");
        return 1;
    }
    FrameFigures b;
    long bareFrames = 0;
    std::sscanf(bare.report.c_str(), "%ld %lf %lf %lf %lf", &bareFrames, &b.fps, &b.median, &b.p99, &b.max);

    std::vector<double> startUpsWall, startUps;
    for (int run = 0; run < settings.runs; ++run) {
        const ChildResult start = runChild(childArgs(settings, "startup"));
        if (!start.ok) continue;
        startUpsWall.push_back(start.firstReportMs);
        startUps.push_back(std::atof(start.report.c_str()));
    }
    std::sort(startUpsWall.begin(), startUpsWall.end());
    std::sort(startUps.begin(), startUps.end());
    const double startUp = startUps.empty() ? 0 : startUps[startUps.size() / 2];
    const double startUpWall = startUpsWall.empty() ? 0 : startUpsWall[startUpsWall.size() / 2];

    std::printf("CPU time per frame\n");
    std::printf("%-12s %8s %9s %12s %10s %10s\n", "", "frames", "fps", "median ms", "p99 ms", "max ms");
    std::printf("%-12s %8ld %9.0f %12.3f %10.3f %10.3f\n", "game", frames, g.fps, g.median, g.p99, g.max);
    std::printf("%-12s %8ld %9.0f %12.3f %10.3f %10.3f\n", "  drawing", drawingFrames, d.fps, d.median, d.p99, d.max);
    std::printf("%-12s %8ld %9.0f %12.3f %10.3f %10.3f\n", "bare frame", bareFrames, b.fps, b.median, b.p99, b.max);
    std::printf("\nframes per screen:");
    int column = 0;
    for (const char* at = scenes; *at;) {
        int scene = 0;
        long count = 0;
        int used = 0;
        if (std::sscanf(at, "%d:%ld %n", &scene, &count, &used) < 2) break;
        std::printf("%s%s %ld", column++ % 6 == 0 ? "\n  " : ", ", sceneName(scene), count);
        at += used;
    }
    std::printf("\n\n");

    const double ratio = b.median > 0 ? g.median / b.median : 0;
    const double peakMb = static_cast<double>(std::max(game.peakKb, bare.peakKb)) / 1024.0;
    std::printf("start-up to the first frame: %.1f ms of CPU, %.1f ms on the clock (median of %zu runs)\n", startUp,
                startUpWall, startUps.size());
    std::printf("peak memory of the game:     %.1f MB\n\n", static_cast<double>(game.peakKb) / 1024.0);
    std::printf("goal                                   figure      verdict\n");
    std::printf("game median within 1.3 x bare frame    %5.2f x     %s   (frames that drew: %.2f x)\n", ratio,
                verdict(ratio <= 1.3), b.median > 0 ? d.median / b.median : 0);
    std::printf("game 99th percentile under 4 ms        %5.2f ms    %s\n", g.p99, verdict(g.p99 < 4.0));
    std::printf("start-up under 300 ms                  %5.0f ms    %s\n", startUp, verdict(startUp < 300.0));
    std::printf("peak memory under 80 MB                %5.1f MB    %s\n", peakMb, verdict(peakMb < 80.0));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    std::string childMode;
    long bareFrames = 0;
    int reportFd = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--data" && hasValue) settings.dataDir = argv[++i];
        else if (arg == "--replay" && hasValue) settings.replay = argv[++i];
        else if (arg == "--ending-at" && hasValue) settings.endingAt = std::atol(argv[++i]);
        else if (arg == "--runs" && hasValue) settings.runs = std::atoi(argv[++i]);
        else if (arg == "--frames" && hasValue) bareFrames = std::atol(argv[++i]);
        else if (arg == "--child" && i + 1 < argc) childMode = argv[++i];
        else if (!childMode.empty() && i == argc - 1) reportFd = std::atoi(argv[i]);
        else {
            std::fprintf(stderr, "usage: morvaine_bench --data DIR --replay FILE [--ending-at FRAME] [--runs N]\n");
            return 2;
        }
    }
    if (childMode == "game") return runGame(settings, reportFd);
    if (childMode == "bare") return runBareFrame(settings, bareFrames, reportFd);
    if (childMode == "startup") return runStartUp(settings, reportFd);
    return runParent(settings);
}
