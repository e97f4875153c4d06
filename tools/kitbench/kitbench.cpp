// kitbench: the kit's own speed figures, measured rather than tested.
//
//   kitbench [--window SECONDS] [--scale N] [--fullscreen] [--screenshot FILE.png]
//
// Prints: how long the headless back end takes to start, how many texts a
// frame of the status panel and six message lines renders the first time and
// the second time (the second must be 0: the cache holds them), the time per
// cached frame, and with --window the CPU share of an idle window (run it
// under xvfb-run when there is no display).
#include "kit/diagnostics.h"
#include "kit/kit.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// This file is compiled without the game's Shift-JIS flag: its literals are
// UTF-8 and go through utf8ToSjis like any tool's text.
// A frame like the dungeon's: the status panel, six message lines, a help line.
void drawStatusFrame(int hp) {
    kit::clearScreen();
    const kit::Color frame{96, 96, 160};
    kit::drawBox(8, 8, 631, 471, frame);
    kit::drawBox(16, 16, 336, 336, frame);
    kit::drawBox(360, 8, 631, 272, frame);
    kit::drawBox(8, 344, 336, 464, frame);
    const char* const status[] = {"勇者 アルス",    "Lv： 7",         "Ex：  812/ 1040", "AP：  38",  "AC：  21",
                                  "Gold：    1530", "はがねのつるぎ", "くさりかたびら",  "かわのたて"};
    const int statusPos[][2] = {{368, 16},  {368, 48},  {460, 48},  {368, 112}, {496, 112},
                                {368, 144}, {400, 176}, {400, 208}, {400, 240}};
    for (int i = 0; i < 9; ++i) kit::drawText(statusPos[i][0], statusPos[i][1], kit::utf8ToSjis(status[i]));
    char line[64];
    std::snprintf(line, sizeof line, "HP：%3d/%3d", hp, 64);
    kit::drawText(368, 80, kit::utf8ToSjis(line));
    kit::drawText(496, 80, kit::utf8ToSjis("MP： 12/ 20"));
    const char* const messages[] = {"スケルトンが　あらわれた！",
                                    "アルスの　こうげき！",
                                    "スケルトンに　１２ポイントの　ダメージ！",
                                    "",
                                    "スケルトンの　こうげき！",
                                    "アルスは　３ポイントの　ダメージを　うけた。"};
    for (int i = 0; i < 6; ++i) kit::drawText(16, 352 + 16 * i, kit::utf8ToSjis(messages[i]));
    kit::drawText(352, 448, kit::utf8ToSjis("ABCDEFG abcdefg 0123456789"), kit::kYellow);
}

}  // namespace

int main(int argc, char** argv) {
    double windowSeconds = 0;
    std::string screenshot;
    int scale = 0;
    bool fullscreen = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--window") && i + 1 < argc)
            windowSeconds = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc)
            screenshot = argv[++i];
        else if (!std::strcmp(argv[i], "--scale") && i + 1 < argc)
            scale = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--fullscreen"))
            fullscreen = true;
        else {
            std::fprintf(stderr,
                         "usage: kitbench [--window SECONDS] [--scale N] [--fullscreen] [--screenshot FILE.png]\n");
            return 2;
        }
    }

    kit::Options options;
    options.backend = kit::Backend::Headless;
    options.saveDir = "/tmp";
    auto start = Clock::now();
    if (!kit::start(options)) return 1;
    std::printf("headless start-up:            %.1f ms\n", secondsSince(start) * 1000);

    drawStatusFrame(64);
    kit::present();
    auto first = kit::kitCounters();
    drawStatusFrame(64);
    kit::present();
    auto second = kit::kitCounters();
    std::printf("texts rendered, first frame:  %lld\n", static_cast<long long>(first.textRenders));
    std::printf("texts rendered, second frame: %lld (of %lld drawn)\n",
                static_cast<long long>(second.textRenders - first.textRenders),
                static_cast<long long>(second.textDraws - first.textDraws));
    const int frames = 600;
    start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        drawStatusFrame(64);
        kit::present();
    }
    std::printf("cached frame, draw + present: %.3f ms\n", secondsSince(start) * 1000 / frames);
    if (!screenshot.empty()) kit::saveScreenshot(screenshot);
    kit::shutdown();

    if (windowSeconds > 0) {
        options.backend = kit::Backend::Window;
        options.scale = scale;
        options.fullscreen = fullscreen;
        if (!kit::start(options)) return 1;
        drawStatusFrame(64);
        double cpu = cpuSeconds();
        start = Clock::now();
        std::int64_t firstFrame = kit::frameCount();
        while (secondsSince(start) < windowSeconds && kit::pumpMessages()) {
            drawStatusFrame(64);
            kit::present();
        }
        double wall = secondsSince(start);
        std::printf("idle window: %.1f %% of one core, %.1f frames per second\n", (cpuSeconds() - cpu) / wall * 100,
                    (kit::frameCount() - firstFrame) / wall);
        kit::shutdown();
    }
    return 0;
}
