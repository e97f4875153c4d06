// Who calls the game's frames in a page: the browser's animation frame. The
// page also asks the game for its state and hears when a save-folder file
// changed (see web/index.html).
#include "kit/kit.h"
#include "kit/platform.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

namespace kit {
namespace {

std::function<std::string()> pageStateSource;

constexpr double kFramePeriodMs = 1000.0 / 60.0;
// The animation frame comes a little early or late; a frame due within this
// much of now runs now, so a 60 Hz display runs one game frame per display
// frame and a 120 Hz one runs one every second display frame.
constexpr double kEarlyMs = kFramePeriodMs / 4;
// How far behind the page may fall and still run every game frame, at once,
// in the next animation frame. A browser misses a display frame or two now
// and then (its own work, a busy machine), where the desktop's loop wakes on
// time; further behind is a stall (a tab in the background) and starts afresh.
constexpr int kCatchUpFrames = 6;
// The frame times kept for the page's median and 99th percentile: a minute
// and more at 60 frames a second.
constexpr std::size_t kTimesKept = 4096;

struct BrowserLoop {
    std::function<bool()> frame;
    double nextFrameAt = 0;  // the deadline of the next game frame, performance.now() time
    // For the page's measurements (window.morvaineFrameStats()).
    double frames = 0;
    double dropped = 0;  // game frames the deadline skipped: the page fell behind
    double busyMs = 0;   // time spent inside the game's frames
    double slowestMs = 0;
    // The latest frames' times, a ring.
    std::vector<float> times = std::vector<float>(kTimesKept);
    bool ended = false;  // the game ended (or ran the frames --frames asked for)
};

BrowserLoop& browserLoop() {
    static BrowserLoop loop;
    return loop;
}

bool runOneTimed(BrowserLoop& loop) {
    const double start = emscripten_get_now();
    const bool goOn = loop.frame();
    const double spent = emscripten_get_now() - start;
    loop.times[static_cast<std::size_t>(loop.frames) % kTimesKept] = static_cast<float>(spent);
    loop.frames += 1;
    loop.busyMs += spent;
    if (spent > loop.slowestMs) loop.slowestMs = spent;
    return goOn;
}

void onAnimationFrame() {
    BrowserLoop& loop = browserLoop();
    const double now = emscripten_get_now();
    if (loop.nextFrameAt == 0) loop.nextFrameAt = now;
    if (now - loop.nextFrameAt > kCatchUpFrames * kFramePeriodMs) {
        loop.dropped += static_cast<int>((now - loop.nextFrameAt) / kFramePeriodMs);
        loop.nextFrameAt = now;
    }
    // As on the desktop: one frame per deadline, and a frame that is late runs
    // at once (here: in this animation frame).
    while (now + kEarlyMs >= loop.nextFrameAt) {
        if (!runOneTimed(loop)) {
            loop.ended = true;
            emscripten_cancel_main_loop();
            EM_ASM({
                if (Module.morvaineEnded) Module.morvaineEnded();
            });
            return;
        }
        loop.nextFrameAt += kFramePeriodMs;
    }
}

// The median and the 99th percentile of the last `count` frames' times.
std::pair<double, double> recentTimes(const BrowserLoop& loop, double count) {
    const auto kept = static_cast<std::size_t>(std::min({count, loop.frames, static_cast<double>(kTimesKept)}));
    if (kept == 0) return {0, 0};
    std::vector<float> recent;
    const auto last = static_cast<std::size_t>(loop.frames);
    for (std::size_t i = last - kept; i < last; ++i) recent.push_back(loop.times[i % kTimesKept]);
    std::sort(recent.begin(), recent.end());
    return {recent[recent.size() / 2], recent[std::min(recent.size() - 1, recent.size() * 99 / 100)]};
}

}  // namespace

void runFrames(const std::function<bool()>& frame) {
    browserLoop().frame = frame;
    // 0 frames a second: the browser's animation frame; true: main() ends here
    // and the page keeps calling.
    emscripten_set_main_loop(onAnimationFrame, 0, true);
}

namespace detail {

void offerStateToPage(std::function<std::string()> describeState) { pageStateSource = std::move(describeState); }

void saveFolderChanged() {
    // The page writes the save folder through to the browser's storage.
    EM_ASM({
        if (Module.morvaineSaveFolderChanged) Module.morvaineSaveFolderChanged();
    });
}

}  // namespace detail
}  // namespace kit

// Called by the page (window.morvaineState, window.morvaineFrameStats).
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* morvaine_state_json() {
    static std::string json;
    json = kit::pageStateSource ? kit::pageStateSource() : std::string("{}");
    return json.c_str();
}

// `recent`: how many of the latest frames the median and percentile cover.
EMSCRIPTEN_KEEPALIVE const char* morvaine_frame_stats_json(double recent) {
    static std::string json;
    const kit::BrowserLoop& loop = kit::browserLoop();
    const auto [medianMs, p99Ms] = kit::recentTimes(loop, recent);
    json = "{\"frames\": " + std::to_string(static_cast<long long>(loop.frames)) +
           ", \"dropped\": " + std::to_string(static_cast<long long>(loop.dropped)) +
           ", \"busyMs\": " + std::to_string(loop.busyMs) + ", \"slowestMs\": " + std::to_string(loop.slowestMs) +
           ", \"medianMs\": " + std::to_string(medianMs) + ", \"p99Ms\": " + std::to_string(p99Ms) +
           ", \"ended\": " + (loop.ended ? "true" : "false") + "}";
    return json.c_str();
}
}
