// The benchmark: the real game against the bare frame and the bare start-up
// of a program that uses SDL alone (bench/bare_frame.cpp), on the same back
// ends: the headless off-screen surface and a window with SDL's software
// renderer (under Xvfb where there is no display).
//
//   morvaine_bench --data DIR --replay FILE --bare PROGRAM [--ending-at FRAME]
//                  [--runs N] [--no-callgrind]
//
// The replay (bench/replay.txt, written by bench/record_replay.py) plays as
// people do; where its keys end (or at `--ending-at`) the story jumps to its
// ending.
//
// Each measurement runs in a child process of its own (this same program, or
// the bare one), so that one run's caches and memory do not flatter the next,
// and its peak memory is the kernel's count for that process alone.
//  - game:    the game loop over the replay, frame by frame, each frame put in
//             its kind of screen; at frame `--ending-at` the story jumps to its
//             ending, which then runs for a while (no replay of a benchmark
//             plays the whole story). The overall figures weigh the kinds as
//             players spend their time, not as the replay happens to;
//  - startup: exec to the first presented frame and to the title ready;
//  - table:   40,000 rows of the item table: the largest item file the game
//             reads (about 5,300 rows), read again until 40,000 rows are in;
//  - under callgrind, instructions per frame of each kind, which a noisy
//    machine does not change. Only a sample of the replay is counted (one
//    stretch of frames in six, and the ending's start): counting every frame
//    would take minutes.
#include "shared/game_data.h"
#include "program/game_loop.h"
#include "shared/hero.h"
#include "shared/scene_change.h"
#include "program/scene_table.h"
#include "shared/table_reader.h"
#include "shared/tables.h"
#include "kit/diagnostics.h"
#include "kit/font_lookup.h"
#include "kit/kit.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace fs = std::filesystem;

namespace {

// ---- clocks and figures ---------------------------------------------------------------

// Milliseconds. (<chrono> cannot be compiled with the game's Shift-JIS
// execution character set.) Frames are timed in the process's own CPU time:
// on a shared machine other work would otherwise count as ours.
double clockMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}
double cpuMs() { return clockMs(CLOCK_PROCESS_CPUTIME_ID); }
double wallMs() { return clockMs(CLOCK_MONOTONIC); }

// The kinds of screen, and how much of a player's time each takes.
enum Kind { kCastle, kCamp, kBattle, kMenus, kTitle, kEnding, kKinds };
constexpr std::array<const char*, kKinds> kKindNames = {"castle",       "camp menu", "battle",
                                                        "menus, shops", "title",     "ending"};
constexpr std::array<double, kKinds> kKindWeights = {0.40, 0.15, 0.25, 0.12, 0.04, 0.04};

Kind kindOf(int scene) {
    switch (scene) {
        case kSceneTitle:
        case kSceneOpening: return kTitle;
        case kSceneCamp:
        case kSceneFullMap: return kCamp;
        case kSceneDungeon:
        case kSceneCell:
        case kSceneReturnHome:
        case kScenePass: return kCastle;
        case kSceneEncounter:
        case kSceneBattle: return kBattle;
        case kSceneEndingText:
        case kSceneEndingEvent:
        case kSceneInheritance: return kEnding;
        default: return kMenus;
    }
}

struct Sample {
    double value;
    double weight;
};

// The value below which `share` of the weight lies.
double percentile(std::vector<Sample> samples, double share) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.value < b.value; });
    double total = 0;
    for (const Sample& s : samples) total += s.weight;
    double below = 0;
    for (const Sample& s : samples) {
        below += s.weight;
        if (below >= share * total) return s.value;
    }
    return samples.back().value;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::vector<Sample> unweighted(const std::vector<double>& values) {
    std::vector<Sample> samples;
    for (double v : values) samples.push_back({v, 1.0});
    return samples;
}

// ---- the children ----------------------------------------------------------------------

struct Settings {
    std::string dataDir = "build/data";
    std::string replay;
    std::string bare;
    long endingAt = 0;
    long endingFrames = 600;
    int runs = 5;
    bool callgrind = true;
    bool window = false;        // child: the window back end
    std::string idleRanges;     // child: frames shown at 60 Hz, "A-B,C-D"
    std::string countedRanges;  // child under callgrind: the frames counted, "A-B,C-D"
};

// The frames of a replay file: the sum of its lines' counts.
long replayFrames(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    long frames = 0;
    while (std::getline(in, line)) {
        const long count = std::atol(line.c_str());
        if (count > 0) frames += count;
    }
    return frames;
}

std::string scratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "morvaine_bench_XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
}

kit::Options gameOptions(const Settings& settings, const std::string& saves, bool withReplay) {
    kit::Options options;
    options.backend = settings.window ? kit::Backend::Window : kit::Backend::Headless;
    options.dataDir = settings.dataDir;
    options.saveDir = saves;
    options.seed = 1;
    options.seedGiven = true;
    options.windowed = true;
    if (withReplay) options.inputFile = settings.replay;
    // At scale 1, as the bare window is; nothing pauses the game.
    std::ofstream(fs::path(saves) / "settings.ini") << "scale=1\npause_when_unfocused=0\n";
    return options;
}

// The hero the ending text and the spell speak of, for the jump to the ending.
void jumpToTheEnding() {
    hero.gold = 123456;
    hero.exp = 54321;
    requestScene(kSceneEndingText);
}

bool inRanges(const std::vector<std::pair<long, long>>& ranges, long frame) {
    for (const auto& [from, to] : ranges)
        if (frame >= from && frame < to) return true;
    return false;
}

std::vector<std::pair<long, long>> parseRanges(const std::string& text) {
    std::vector<std::pair<long, long>> ranges;
    std::stringstream in(text);
    std::string range;
    while (std::getline(in, range, ','))
        if (auto dash = range.find('-'); dash != std::string::npos)
            ranges.push_back({std::atol(range.c_str()), std::atol(range.c_str() + dash + 1)});
    return ranges;
}

// Reports "KIND MS SENT COUNTED" for every frame, then "idle CPU_MS WALL_MS"
// for each idle range. Under callgrind, the instructions of each stretch of
// counted frames of one kind are dumped under the kind's name.
int runGame(const Settings& settings, int reportFd) {
    const std::string saves = scratchFolder();
    if (!configureSystem(gameOptions(settings, saves, true)) || !loadGameData()) return 1;
    kit::setFramePacing(false);
    const auto idle = parseRanges(settings.idleRanges);
    const auto counted = parseRanges(settings.countedRanges);
    std::vector<std::pair<double, double>> idleStart(idle.size()), idleSpent(idle.size());
    std::string report;
    const long frames = settings.endingAt + settings.endingFrames;
    int lastKind = -1;
    bool counting = false;
    std::int64_t heldBytes = 0;
    for (long frame = 0; frame < frames; ++frame) {
        for (std::size_t i = 0; i < idle.size(); ++i) {
            if (frame == idle[i].first) {
                kit::setFramePacing(true);
                idleStart[i] = {cpuMs(), wallMs()};
            }
            if (frame == idle[i].second) {
                kit::setFramePacing(false);
                idleSpent[i] = {cpuMs() - idleStart[i].first, wallMs() - idleStart[i].second};
            }
        }
        const int kind = kindOf(game.activeScene);
        const bool count = counted.empty() || inRanges(counted, frame);
        if (counting && (kind != lastKind || !count)) CALLGRIND_DUMP_STATS_AT(kKindNames[lastKind]);
        if (counting && !count) CALLGRIND_STOP_INSTRUMENTATION;
        if (!counting && count) {
            CALLGRIND_START_INSTRUMENTATION;
            CALLGRIND_ZERO_STATS;
        }
        counting = count;
        lastKind = kind;
        const std::int64_t sentBefore = kit::kitCounters().framesSent;
        const double start = cpuMs();
        if (!kit::pumpMessages()) break;
        if (!runOneFrame()) break;
        kit::present();
        const double spent = cpuMs() - start;
        // A window sends a frame to the display only when its picture changed.
        const bool sent = kit::kitCounters().framesSent != sentBefore;
        char line[48];
        std::snprintf(line, sizeof line, "%d %.4f %d %d\n", kind, spent, sent ? 1 : 0, count ? 1 : 0);
        report += line;
        if (frame % 60 == 0) heldBytes = std::max(heldBytes, kit::heldPictureBytes());
        // The jump is asked for as a scene asks for a switch: at the end of a frame.
        if (frame + 1 == settings.endingAt) {
            jumpToTheEnding();
            switchSceneIfRequested();
        }
    }
    if (counting) CALLGRIND_DUMP_STATS_AT(kKindNames[lastKind]);
    kit::shutdown();
    fs::remove_all(saves);
    for (const auto& [cpu, wall] : idleSpent)
        report += "idle " + std::to_string(cpu) + " " + std::to_string(wall) + "\n";
    report += "held " + std::to_string(heldBytes) + "\n";
    return write(reportFd, report.data(), report.size()) < 0 ? 1 : 0;
}

// Reports "CPU_MS WALL_MS" (wall on the machine's monotonic clock) at the
// first presented frame, "Now Loading...", and once the title's first frame
// is shown.
int runStartUp(const Settings& settings, int reportFd) {
    const std::string saves = scratchFolder();
    if (!configureSystem(gameOptions(settings, saves, false))) return 1;
    // What loadGameData() shows first, presented here to be timed.
    kit::clearScreen();
    kit::drawText(0, 0, "Now Loading...", kit::kWhite);
    kit::present();
    dprintf(reportFd, "%.3f %.3f\n", cpuMs(), wallMs());
    CALLGRIND_DUMP_STATS_AT("first present");
    if (!loadGameData()) return 1;
    kit::pumpMessages();
    updateCurrentScene();
    drawCurrentScene();
    switchSceneIfRequested();
    kit::present();
    dprintf(reportFd, "%.3f %.3f\n", cpuMs(), wallMs());
    CALLGRIND_DUMP_STATS_AT("title ready");
    kit::shutdown();
    fs::remove_all(saves);
    return 0;
}

// 40,000 rows of the item table; under callgrind only the reading counts. A
// file of more rows than that would be larger than the game reads an item
// table to be, so the largest it reads is read again and again.
int runTable(const Settings&, int reportFd) {
    constexpr int kRowsRead = 40000;
    const std::string data = scratchFolder();
    fs::create_directories(fs::path(data) / "common_data");
    int rowsInFile = 0;
    {
        std::string table;
        for (int row = 0;; ++row) {
            std::ostringstream line;
            line << row % kItemRows << ",ロングソード" << row << ",1,0,12,0,0,0,0,450,2,切れ味のよい長い剣\r\n";
            if (table.size() + line.str().size() > largestTableBytes(kItemRows)) break;
            table += line.str();
            ++rowsInFile;
        }
        std::ofstream(fs::path(data) / "common_data" / "item.csv", std::ios::binary) << table;
    }
    kit::Options options;
    options.backend = kit::Backend::Headless;
    options.dataDir = data;
    options.saveDir = data;
    if (!kit::start(options)) return 1;
    const double start = cpuMs();
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    bool ok = rowsInFile > 0;
    for (int read = 0; ok && read < kRowsRead; read += rowsInFile) ok = loadItemTable();
    CALLGRIND_DUMP_STATS_AT("table");
    dprintf(reportFd, "%.3f\n", cpuMs() - start);
    kit::shutdown();
    fs::remove_all(data);
    return ok ? 0 : 1;
}

// ---- the parent ------------------------------------------------------------------------

struct ChildResult {
    std::string report;
    double forkedAt = 0;           // the parent's monotonic clock at the fork
    double wallToFirstReport = 0;  // from the fork to the first byte reported
    long peakKb = 0;
    bool ok = false;
};

// Runs `argv` with the write end of a pipe as its last argument.
ChildResult runChild(std::vector<std::string> args) {
    ChildResult result;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return result;
    const double forkedAt = wallMs();
    result.forkedAt = forkedAt;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        args.push_back(std::to_string(pipeFds[1]));
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    char buffer[65536];
    bool first = true;
    for (;;) {
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        if (first) result.wallToFirstReport = wallMs() - forkedAt;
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

std::vector<std::string> selfArgs(const Settings& s, const char* mode, bool window) {
    std::vector<std::string> args = {"/proc/self/exe",
                                     "--child",
                                     mode,
                                     "--data",
                                     s.dataDir,
                                     "--replay",
                                     s.replay,
                                     "--ending-at",
                                     std::to_string(s.endingAt),
                                     "--ending-frames",
                                     std::to_string(s.endingFrames)};
    if (window) args.push_back("--window");
    return args;
}

std::vector<std::string> bareArgs(const Settings& s, bool window, long frames, bool paced) {
    std::vector<std::string> args = {s.bare,
                                     "--picture",
                                     (fs::path(s.dataDir) / "image" / "waku_base.png").string(),
                                     "--font",
                                     kit::detail::findGothicFontFile(),
                                     window ? "--window" : "--headless",
                                     "--frames",
                                     std::to_string(frames)};
    if (paced) args.push_back("--paced");
    return args;
}

std::vector<std::string> underCallgrind(std::vector<std::string> args, const std::string& outFolder, bool fromStart) {
    std::vector<std::string> wrapped = {"valgrind", "--tool=callgrind", "--quiet",
                                        "--callgrind-out-file=" + outFolder + "/cg.%p"};
    if (!fromStart) wrapped.push_back("--instr-atstart=no");
    if (args[0] == "/proc/self/exe") args[0] = fs::read_symlink("/proc/self/exe").string();
    wrapped.insert(wrapped.end(), args.begin(), args.end());
    return wrapped;
}

// The instructions of every callgrind dump in `folder`, by the name it was dumped under.
std::vector<std::pair<std::string, double>> callgrindDumps(const std::string& folder) {
    std::vector<std::pair<int, std::pair<std::string, double>>> numbered;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        std::string line, name;
        double total = -1;
        while (std::getline(in, line)) {
            if (line.rfind("desc: Trigger: Client Request: ", 0) == 0) name = line.substr(31);
            if (line.rfind("summary: ", 0) == 0 || line.rfind("totals: ", 0) == 0)
                total = std::atof(line.c_str() + line.find(' ') + 1);
            if (line.rfind("fn=", 0) == 0) break;  // the header is over
        }
        // The dump's number follows the last dot: cg.PID.N (the final one has none).
        const std::string file = entry.path().filename().string();
        const int n = std::atoi(file.substr(file.rfind('.') + 1).c_str());
        if (!name.empty() && total >= 0) numbered.push_back({n, {name, total}});
    }
    std::sort(numbered.begin(), numbered.end());
    std::vector<std::pair<std::string, double>> dumps;
    for (auto& [n, dump] : numbered) dumps.push_back(dump);
    return dumps;
}

bool haveValgrind() { return std::system("valgrind --version > /dev/null 2>&1") == 0; }

struct GameRun {
    std::array<std::vector<double>, kKinds> times;
    std::array<std::vector<double>, kKinds> sentTimes;  // window: frames sent to the display
    std::array<long, kKinds> counted{};                 // frames counted under callgrind
    std::vector<std::pair<double, double>> idle;        // CPU ms, wall ms
    long peakKb = 0;
    double heldMb = 0;  // pictures and texts held, at most
    bool ok = false;
};

GameRun parseGameRun(const ChildResult& child) {
    GameRun run;
    run.ok = child.ok;
    run.peakKb = child.peakKb;
    std::istringstream in(child.report);
    std::string first;
    while (in >> first) {
        if (first == "held") {
            double bytes = 0;
            in >> bytes;
            run.heldMb = bytes / (1024.0 * 1024.0);
            continue;
        }
        if (first == "idle") {
            double cpu = 0, wall = 0;
            in >> cpu >> wall;
            run.idle.push_back({cpu, wall});
            continue;
        }
        double ms = 0;
        int sent = 0, counted = 0;
        in >> ms >> sent >> counted;
        const int kind = std::atoi(first.c_str());
        if (kind < 0 || kind >= kKinds) continue;
        run.times[static_cast<std::size_t>(kind)].push_back(ms);
        run.counted[static_cast<std::size_t>(kind)] += counted;
        if (sent) run.sentTimes[static_cast<std::size_t>(kind)].push_back(ms);
    }
    return run;
}

struct BareRun {
    double startUpCpu = 0;
    std::vector<double> times;
    double cpuAll = 0, wallAll = 0;
    long peakKb = 0;
    bool ok = false;
};

BareRun parseBareRun(const ChildResult& child) {
    BareRun run;
    run.ok = child.ok;
    run.peakKb = child.peakKb;
    std::istringstream in(child.report);
    std::string line;
    std::getline(in, line);
    run.startUpCpu = std::atof(line.c_str());
    std::getline(in, line);
    std::istringstream frames(line);
    for (double t = 0; frames >> t;) run.times.push_back(t);
    in >> run.cpuAll >> run.wallAll;
    return run;
}

// The game's frames weighed as players spend their time, optionally only some kinds.
std::vector<Sample> weighted(const std::array<std::vector<double>, kKinds>& byKind,
                             std::initializer_list<Kind> only = {}) {
    std::vector<Sample> samples;
    for (int k = 0; k < kKinds; ++k) {
        const auto& times = byKind[static_cast<std::size_t>(k)];
        if (times.empty()) continue;
        if (only.size() && std::find(only.begin(), only.end(), static_cast<Kind>(k)) == only.end()) continue;
        for (double t : times)
            samples.push_back({t, kKindWeights[static_cast<std::size_t>(k)] / static_cast<double>(times.size())});
    }
    return samples;
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

// The frames counted under callgrind: two seconds in every twelve of the
// replay, which meets every kind of screen, and the ending's first seconds.
std::string countedSample(const Settings& settings) {
    constexpr long kEvery = 720, kCounted = 120, kEndingCounted = 180;
    std::string ranges;
    for (long from = 0; from < settings.endingAt; from += kEvery)
        ranges += std::to_string(from) + "-" + std::to_string(std::min(from + kCounted, settings.endingAt)) + ",";
    return ranges + std::to_string(settings.endingAt) + "-" + std::to_string(settings.endingAt + kEndingCounted);
}

void printFrameTable(const char* backEnd, const GameRun& game, const BareRun& bare,
                     const std::vector<double>& instructions, double bareInstructions) {
    std::printf("\n%s: CPU time per frame in ms%s\n", backEnd,
                instructions.empty() ? "" : ", instructions per frame (a sample of the replay)");
    std::printf("  %-16s %7s %8s %8s %8s %12s\n", "screen", "weight", "frames", "median", "p99",
                instructions.empty() ? "" : "instr/frame");
    for (int k = 0; k < kKinds; ++k) {
        const auto& times = game.times[static_cast<std::size_t>(k)];
        std::printf("  %-16s %6.0f%% %8zu %8.3f %8.3f", kKindNames[static_cast<std::size_t>(k)],
                    100 * kKindWeights[static_cast<std::size_t>(k)], times.size(), median(times),
                    percentile(unweighted(times), 0.99));
        if (!instructions.empty()) std::printf(" %12.0f", instructions[static_cast<std::size_t>(k)]);
        std::printf("\n");
    }
    const auto all = weighted(game.times);
    std::printf("  %-16s %7s %8s %8.3f %8.3f", "overall", "", "", percentile(all, 0.5), percentile(all, 0.99));
    if (!instructions.empty()) {
        double overall = 0;
        for (int k = 0; k < kKinds; ++k)
            overall += kKindWeights[static_cast<std::size_t>(k)] * instructions[static_cast<std::size_t>(k)];
        std::printf(" %12.0f", overall);
    }
    std::size_t sentCount = 0;
    for (const auto& times : game.sentTimes) sentCount += times.size();
    if (sentCount > 0) {
        const auto sent = weighted(game.sentTimes);
        std::printf("\n  %-16s %7s %8zu %8.3f %8.3f", "sent to display", "", sentCount, percentile(sent, 0.5),
                    percentile(sent, 0.99));
    }
    std::printf("\n  %-16s %7s %8zu %8.3f %8.3f", "bare frame", "", bare.times.size(), median(bare.times),
                percentile(unweighted(bare.times), 0.99));
    if (!instructions.empty()) std::printf(" %12.0f", bareInstructions);
    std::printf("\n");
}

int runParent(Settings settings) {
    if (settings.bare.empty())
        settings.bare = (fs::path(fs::read_symlink("/proc/self/exe")).parent_path() / "morvaine_bare").string();
    // The window's frames go through SDL's software renderer, as the bare window's do.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    const bool window = std::getenv("DISPLAY") != nullptr;
    std::printf(
        "Morvaine benchmark on %s: the game against a bare SDL program (clear, one opaque\n"
        "640x480 picture, 30 cached lines of text) on the same back end.\n",
        settings.dataDir.c_str());

    // ---- frames, headless ----
    const ChildResult gameChild = runChild(selfArgs(settings, "game", false));
    const GameRun game = parseGameRun(gameChild);
    if (!game.ok) {
        std::fprintf(stderr, "the game's headless run failed\n");
        return 1;
    }
    const long bareFrames = 3000;
    const BareRun bare = parseBareRun(runChild(bareArgs(settings, false, bareFrames, false)));
    if (!bare.ok) {
        std::fprintf(stderr, "the bare frame's run failed\n");
        return 1;
    }

    // ---- instructions, headless ----
    std::vector<double> instructions;
    double bareInstructions = 0;
    if (settings.callgrind && haveValgrind()) {
        const std::string folder = scratchFolder();
        std::array<double, kKinds> sums{};
        std::vector<std::string> args = selfArgs(settings, "game", false);
        args.push_back("--counted");
        args.push_back(countedSample(settings));
        const GameRun sampled = parseGameRun(runChild(underCallgrind(args, folder, false)));
        if (sampled.ok) {
            for (const auto& [name, count] : callgrindDumps(folder))
                for (int k = 0; k < kKinds; ++k)
                    if (name == kKindNames[static_cast<std::size_t>(k)]) sums[static_cast<std::size_t>(k)] += count;
            for (int k = 0; k < kKinds; ++k) {
                const auto n = sampled.counted[static_cast<std::size_t>(k)];
                instructions.push_back(n ? sums[static_cast<std::size_t>(k)] / static_cast<double>(n) : 0);
            }
        }
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (runChild(underCallgrind(bareArgs(settings, false, 200, false), folder, true)).ok)
            for (const auto& [name, count] : callgrindDumps(folder))
                if (name == "bare") bareInstructions = count / 200.0;
        fs::remove_all(folder);
    }
    printFrameTable("headless", game, bare, instructions, bareInstructions);

    // ---- frames and idle CPU, in a window ----
    GameRun windowGame;
    BareRun windowBare, idleBare;
    if (window) {
        Settings windowSettings = settings;
        // Idle at 60 Hz: three seconds of the title, three standing in the castle.
        const std::string idle =
            "120-300," + std::to_string(settings.endingAt - 200) + "-" + std::to_string(settings.endingAt - 20);
        std::vector<std::string> args = selfArgs(settings, "game", true);
        args.push_back("--idle");
        args.push_back(idle);
        windowGame = parseGameRun(runChild(args));
        windowBare = parseBareRun(runChild(bareArgs(settings, true, bareFrames, false)));
        idleBare = parseBareRun(runChild(bareArgs(settings, true, 180, true)));
        if (windowGame.ok && windowBare.ok)
            printFrameTable("window", windowGame, windowBare, {}, 0);
        else
            std::printf("\nwindow: the runs failed (no usable display?)\n");
    } else {
        std::printf("\nwindow: no display (run under xvfb-run)\n");
    }

    // ---- start-up ----
    struct StartUp {
        std::vector<double> firstCpu, firstWall, titleCpu, titleWall;
    };
    // Two lines "CPU_MS WALL_MS" (the bare program reports only the first).
    auto addStartUp = [](const ChildResult& child, StartUp& into) {
        if (!child.ok) return;
        std::istringstream in(child.report);
        double cpu = 0, wall = 0;
        if (in >> cpu >> wall) {
            into.firstCpu.push_back(cpu);
            into.firstWall.push_back(wall - child.forkedAt);
        }
        if (in >> cpu >> wall) {
            into.titleCpu.push_back(cpu);
            into.titleWall.push_back(wall - child.forkedAt);
        }
    };
    auto measureStartUp = [&](bool inWindow, StartUp& gameStart, StartUp& bareStart) {
        for (int run = 0; run < settings.runs; ++run) {
            addStartUp(runChild(selfArgs(settings, "startup", inWindow)), gameStart);
            addStartUp(runChild(bareArgs(settings, inWindow, 0, false)), bareStart);
        }
    };
    StartUp headlessStart, headlessBareStart, windowStart, windowBareStart;
    measureStartUp(false, headlessStart, headlessBareStart);
    if (window) measureStartUp(true, windowStart, windowBareStart);
    double startUpInstructions = 0, bareStartUpInstructions = 0;
    if (settings.callgrind && haveValgrind()) {
        const std::string folder = scratchFolder();
        if (runChild(underCallgrind(selfArgs(settings, "startup", false), folder, true)).ok)
            for (const auto& [name, count] : callgrindDumps(folder))
                if (name == "first present" || name == "title ready") startUpInstructions += count;
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (runChild(underCallgrind(bareArgs(settings, false, 0, false), folder, true)).ok)
            for (const auto& [name, count] : callgrindDumps(folder))
                if (name == "first present") bareStartUpInstructions += count;
        fs::remove_all(folder);
    }

    // ---- reading a large table ----
    double tableInstructions = 0, tableMs = 0;
    {
        const ChildResult table = runChild(selfArgs(settings, "table", false));
        tableMs = std::atof(table.report.c_str());
        if (settings.callgrind && haveValgrind()) {
            const std::string folder = scratchFolder();
            if (runChild(underCallgrind(selfArgs(settings, "table", false), folder, false)).ok)
                for (const auto& [name, count] : callgrindDumps(folder))
                    if (name == "table") tableInstructions = count;
            fs::remove_all(folder);
        }
    }

    std::printf("\nstart-up in ms, median of %d runs     game: first present   title ready    bare: first present\n",
                settings.runs);
    auto startUpRow = [](const char* what, const std::vector<double>& first, const std::vector<double>& title,
                         const std::vector<double>& bareFirst) {
        std::printf("  %-35s %8.1f %15.1f %15.1f\n", what, median(first), median(title), median(bareFirst));
    };
    startUpRow("headless, CPU", headlessStart.firstCpu, headlessStart.titleCpu, headlessBareStart.firstCpu);
    startUpRow("headless, clock", headlessStart.firstWall, headlessStart.titleWall, headlessBareStart.firstWall);
    if (window) {
        startUpRow("window, CPU", windowStart.firstCpu, windowStart.titleCpu, windowBareStart.firstCpu);
        startUpRow("window, clock", windowStart.firstWall, windowStart.titleWall, windowBareStart.firstWall);
    }
    if (startUpInstructions > 0)
        std::printf("  %-35s %24.1f M %13.1f M\n", "headless, instructions", startUpInstructions / 1e6,
                    bareStartUpInstructions / 1e6);
    std::printf(
        "\npeak memory: game %.1f MB, of which at most %.1f MB pictures and texts held; bare %.1f MB\n"
        "  (headless, the whole replay / %ld frames)\n",
        static_cast<double>(game.peakKb) / 1024.0, game.heldMb, static_cast<double>(bare.peakKb) / 1024.0, bareFrames);
    std::printf("40,000 item-table rows: %.1f ms of CPU", tableMs);
    if (tableInstructions > 0) std::printf(", %.1f M instructions", tableInstructions / 1e6);
    std::printf("\n");

    std::printf("\ngoal                                                 figure      verdict\n");
    const double bareMedian = median(bare.times);
    const double playMedian = percentile(weighted(game.times, {kCastle, kBattle}), 0.5);
    const double playRatio = bareMedian > 0 ? playMedian / bareMedian : 0;
    std::printf("castle and battle median within 1.2 x bare, headless   %5.2f x     %s\n", playRatio,
                verdict(playRatio <= 1.2));
    const double p99 = percentile(weighted(game.times), 0.99);
    std::printf("99th percentile under 1 ms, headless                  %5.3f ms    %s\n", p99, verdict(p99 < 1.0));
    if (window && windowGame.ok && windowBare.ok) {
        const double bareWindow = std::max(median(windowBare.times), 1e-9);
        const double ratio = percentile(weighted(windowGame.times), 0.5) / bareWindow;
        std::printf("window median within 1.2 x bare window                %5.2f x     %s\n", ratio,
                    verdict(ratio <= 1.2));
        // An unchanged picture is not sent again; the frames that are, against the bare frame that always is.
        const double sentRatio = percentile(weighted(windowGame.sentTimes), 0.5) / bareWindow;
        std::printf("  the same, frames sent to the display only           %5.2f x     %s\n", sentRatio,
                    verdict(sentRatio <= 1.2));
    }
    const double startRatio = median(headlessStart.titleCpu) / std::max(median(headlessBareStart.firstCpu), 1e-9);
    std::printf("start-up to title within 1.3 x bare, headless CPU     %5.2f x     %s\n", startRatio,
                verdict(startRatio <= 1.3));
    if (window) {
        const double ratio = median(windowStart.titleCpu) / std::max(median(windowBareStart.firstCpu), 1e-9);
        std::printf("start-up to title within 1.3 x bare, window CPU       %5.2f x     %s\n", ratio,
                    verdict(ratio <= 1.3));
    }
    const double peakMb = static_cast<double>(game.peakKb) / 1024.0;
    const double bareMb = static_cast<double>(bare.peakKb) / 1024.0;
    const double memoryRatio = (peakMb - game.heldMb) / std::max(bareMb, 1.0);
    std::printf("peak memory within 1.5 x bare + data held            %5.2f x     %s\n", memoryRatio,
                verdict(memoryRatio <= 1.5));
    if (window && windowGame.idle.size() == 2 && idleBare.ok) {
        const double bareIdle = idleBare.wallAll > 0 ? 100 * idleBare.cpuAll / idleBare.wallAll : 0;
        const char* where[] = {"title", "castle"};
        for (int i = 0; i < 2; ++i) {
            const auto [cpu, wall] = windowGame.idle[static_cast<std::size_t>(i)];
            const double share = wall > 0 ? 100 * cpu / wall : 0;
            std::printf("idle CPU on the %-6s <= bare at 60 Hz (%4.1f%%)       %4.1f%%      %s\n", where[i], bareIdle,
                        share, verdict(share <= bareIdle));
        }
    }
    if (tableInstructions > 0)
        std::printf("40,000 item-table rows                               %5.1f M     (goal: a tenth of 250 M)\n",
                    tableInstructions / 1e6);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    std::string childMode;
    int reportFd = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--data" && hasValue)
            settings.dataDir = argv[++i];
        else if (arg == "--replay" && hasValue)
            settings.replay = argv[++i];
        else if (arg == "--bare" && hasValue)
            settings.bare = argv[++i];
        else if (arg == "--ending-at" && hasValue)
            settings.endingAt = std::atol(argv[++i]);
        else if (arg == "--ending-frames" && hasValue)
            settings.endingFrames = std::atol(argv[++i]);
        else if (arg == "--runs" && hasValue)
            settings.runs = std::atoi(argv[++i]);
        else if (arg == "--no-callgrind")
            settings.callgrind = false;
        else if (arg == "--window")
            settings.window = true;
        else if (arg == "--idle" && hasValue)
            settings.idleRanges = argv[++i];
        else if (arg == "--counted" && hasValue)
            settings.countedRanges = argv[++i];
        else if (arg == "--child" && hasValue)
            childMode = argv[++i];
        else if (!childMode.empty() && i == argc - 1)
            reportFd = std::atoi(argv[i]);
        else {
            std::fprintf(stderr,
                         "usage: morvaine_bench --data DIR --replay FILE [--bare PROGRAM] [--ending-at FRAME]\n"
                         "                      [--ending-frames N] [--runs N] [--no-callgrind]\n");
            return 2;
        }
    }
    if (settings.endingAt <= 0) settings.endingAt = replayFrames(settings.replay);
    if (childMode == "game") return runGame(settings, reportFd);
    if (childMode == "startup") return runStartUp(settings, reportFd);
    if (childMode == "table") return runTable(settings, reportFd);
    return runParent(settings);
}
