// The bare frame: what any game of this look pays for a frame, written with
// SDL alone, none of the game's code. Clear, one opaque 640x480 picture,
// thirty lines of cached Japanese text, and the game's own way of showing a
// frame: nothing more off screen (headless), the streaming texture, copy and
// present of a software renderer in a window.
//
//   morvaine_bare --picture PNG --font TTF (--headless | --window)
//                 --frames N [--paced] REPORT_FD
//
// Reports, one line each: the process's CPU time (ms) and the machine's
// monotonic clock (ms) at its first present, then the CPU time of every frame
// (ms), then the CPU and wall time (ms) of all frames together.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <ctime>
#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {

constexpr int kWidth = 640, kHeight = 480;

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

double wallMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;

    bool open() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
        if (!window) return false;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) return false;
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
        return texture != nullptr;
    }
    void show(SDL_Surface* screen) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {}
        SDL_UpdateTexture(texture, nullptr, screen->pixels, screen->pitch);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_Rect to{0, 0, kWidth, kHeight};
        SDL_RenderCopy(renderer, texture, nullptr, &to);
        SDL_RenderPresent(renderer);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::string picturePath, fontPath;
    bool window = false, paced = false;
    long frames = 0;
    int reportFd = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--picture" && i + 1 < argc)
            picturePath = argv[++i];
        else if (arg == "--font" && i + 1 < argc)
            fontPath = argv[++i];
        else if (arg == "--frames" && i + 1 < argc)
            frames = std::atol(argv[++i]);
        else if (arg == "--window")
            window = true;
        else if (arg == "--headless")
            window = false;
        else if (arg == "--paced")
            paced = true;
        else if (i == argc - 1)
            reportFd = std::atoi(argv[i]);
        else {
            std::fprintf(stderr, "morvaine_bare: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    if (reportFd < 0) reportFd = 1;

    if (SDL_Init(0) != 0 || TTF_Init() != 0) return 1;
    IMG_Init(IMG_INIT_PNG);
    Window shown;
    if (window && !shown.open()) {
        std::fprintf(stderr, "morvaine_bare: no window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(screen, nullptr, 0);
    if (window) shown.show(screen);
    dprintf(reportFd, "%.3f %.3f\n", cpuMs(), wallMs());
    CALLGRIND_DUMP_STATS_AT("first present");

    // The one picture: made opaque once, as a game that knows its frame does.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(picture, nullptr, 0);
    if (SDL_Surface* loaded = IMG_Load(picturePath.c_str())) {
        SDL_BlitSurface(loaded, nullptr, picture, nullptr);
        SDL_FreeSurface(loaded);
    }
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), 16);
    std::vector<SDL_Surface*> lines;
    for (int i = 0; i < 30 && font; ++i) {
        char text[96];
        std::snprintf(text, sizeof text, "%02d 勇者の攻撃！ スライムに%dのダメージ", i, 10 + i);
        lines.push_back(TTF_RenderUTF8_Solid(font, text, SDL_Color{255, 255, 255, 255}));
    }

    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    const double cpuStart = cpuMs(), wallStart = wallMs();
    double nextAt = wallStart;
    CALLGRIND_ZERO_STATS;
    for (long f = 0; f < frames; ++f) {
        const double start = cpuMs();
        SDL_FillRect(screen, nullptr, 0);
        SDL_BlitSurface(picture, nullptr, screen, nullptr);
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            SDL_Rect to{16 + (i % 2) * 320, 16 * i, 0, 0};
            SDL_BlitSurface(lines[static_cast<std::size_t>(i)], nullptr, screen, &to);
        }
        if (window) shown.show(screen);
        times.push_back(cpuMs() - start);
        if (paced) {
            nextAt += 1000.0 / 60.0;
            const double now = wallMs();
            if (nextAt > now) SDL_Delay(static_cast<Uint32>(nextAt - now));
        }
    }
    CALLGRIND_DUMP_STATS_AT("bare");
    const double cpuAll = cpuMs() - cpuStart, wallAll = wallMs() - wallStart;
    std::string report;
    for (double t : times) report += std::to_string(t) + " ";
    report += "\n" + std::to_string(cpuAll) + " " + std::to_string(wallAll) + "\n";
    if (write(reportFd, report.data(), report.size()) < 0) return 1;
    return 0;
}
