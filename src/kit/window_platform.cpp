// The window back end: the canvas shown in a resizable window at a
// whole-number scale, keyboard and joypad 1, sound on a real device where one
// opens, and the player's own comforts (F1 settings, F2 frame rate,
// F11 / Alt+Enter fullscreen, F12 screenshots, Tab fast-forward).
#include "kit/changed_rows.h"
#include "kit/data_stream.h"
#include "kit/file_writer.h"
#include "kit/host.h"
#include "kit/joypad.h"
#include "kit/keyboard_router.h"
#include "kit/sdl_platform.h"
#include "kit/settings.h"
#include "kit/settings_overlay.h"

#include <SDL_image.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <cstring>
#include <vector>

namespace kit::detail {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kTitleBarGuess = 64;
// Fast-forward: game frames run per frame shown. Every rule still counts game
// frames, so only the player's wait gets shorter.
constexpr int kFastForwardFrames = 3;
// How long the screenshot notice stays, in frames shown (two seconds).
constexpr int kNoticeFrames = 120;

// SDL falls back to drivers that draw to nowhere when no display answers: a
// window there would run unseen for ever. They serve only when asked for by
// name (SDL_VIDEODRIVER).
bool showsOnScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && name == asked;
}

std::uint64_t timeSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

class WindowPlatform final : public SdlPlatform {
public:
    // `saved` is what settings.ini holds; the command line may override some of it.
    WindowPlatform(const Options& options, WindowSettings saved, std::vector<InputRun> replay)
        : SdlPlatform(options, true),
          settings_(saved),
          saved_(saved),
          joypad_(saveFilePath("gamecontrollerdb.txt")),
          replay_(std::move(replay)),
          replaying_(!options.inputFile.empty()) {
        if (options.scale > 0) settings_.scale = options.scale;
        if (options.fullscreen) settings_.fullscreen = true;
        if (options.windowed) settings_.fullscreen = false;
    }
    ~WindowPlatform() override;

    bool open(const Options& options);

    bool pumpMessages() override;
    void present() override;
    void showMessageBox(const std::string& captionSjis, const std::string& textSjis) override;
    void setFramePacing(bool on) override { paced_ = on; }
    KitCounters counters() const override {
        KitCounters counters = SdlPlatform::counters();
        counters.framesSent = framesSent_;
        return counters;
    }

private:
    // Handles one event; false when the window must close.
    bool handleEvent(const SDL_Event& event);
    void readHeldInput();
    // Shows the canvas (and any overlay) in the window, then waits for the
    // next 1/60 s so the game never runs faster than 60 frames a second.
    void showAndPace();
    void show();
    void pace();
    // While the settings panel is open or the window is in the background:
    // the game waits here, its clock and state untouched.
    bool runPaused();
    void applySettings(bool resizeWindow);
    void saveSettings(const WindowSettings& before);
    void toggleFullscreen();
    void takeScreenshot();
    void reportRecordingFailure();
    // The desktop layer's part of a key press.
    void actOnKey(DesktopKey action, const SDL_Keysym& key);
    bool fastForwarding() const;
    void drawNotice();
    int largestScale() const;
    int shownScale() const;

    WindowSettings settings_;  // in effect
    WindowSettings saved_;     // in the file: a choice made on the command line is not kept
    Joypad joypad_;
    SettingsOverlay overlay_;
    ReplayWriter recorder_;
    std::string recordFile_;
    bool recordingFailureReported_ = false;
    KeyboardRouter keys_;
    bool focusRegained_ = false;
    int framesSinceShown_ = 0;
    // A short line over the picture (never in it): the screenshot's file.
    std::string notice_;
    int noticeFramesLeft_ = 0;
    std::vector<InputRun> replay_;  // played instead of the keyboard when given
    ReplayCursor replayCursor_{replay_};
    bool replaying_ = false;
    bool paced_ = true;
    std::int64_t framesSent_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Surface* composed_ = nullptr;  // the back buffer plus overlays
    std::vector<std::uint32_t> lastShown_;
    bool mustRedraw_ = true;
    bool focusLost_ = false;
    bool closing_ = false;
    std::uint64_t nextFrameAt_ = 0;  // performance counter
    // The frame-rate display: frames shown in the current second.
    std::uint64_t rateSecondStart_ = 0;
    int framesThisSecond_ = 0;
    int shownRate_ = 0;
};

WindowPlatform::~WindowPlatform() {
    if (!recorder_.close()) reportRecordingFailure();
    if (composed_) SDL_FreeSurface(composed_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int WindowPlatform::largestScale() const {
    SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight + kTitleBarGuess};
    int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable);
    return largestFittingScale(usable.w, usable.h);
}

int WindowPlatform::shownScale() const { return settings_.scale > 0 ? settings_.scale : largestScale(); }

bool WindowPlatform::open(const Options& options) {
    if (!ready()) return false;
    // Pixel art stays sharp when scaled; a fullscreen game that loses focus stays put.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The stop signals are the game's own (as in a headless run): SDL would
    // turn them into a closed window, and the run would end as if asked to.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "morvaine: cannot open the display: %s\n", SDL_GetError());
        return false;
    }
    if (!showsOnScreen()) {
        std::fprintf(stderr,
                     "morvaine: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                     "--headless runs without one\n");
        return false;
    }
    Uint32 resizable = SDL_WINDOW_RESIZABLE;
    if (windowIsPageCanvas()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        settings_.scale = 1;
        settings_.fullscreen = false;
        resizable = 0;
    }
    const int scale = shownScale();
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale, kScreenHeight * scale};
    Uint32 flags = resizable;
    if (settings_.fullscreen) {
        // Placed over the whole display from the start, so that even without a
        // window manager (a kiosk, a virtual display) it covers the screen.
        SDL_GetDisplayBounds(0, &place);
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow("Morvaine", place.x, place.y, place.w, place.h, flags);
    if (!window_) {
        std::fprintf(stderr, "morvaine: cannot create the window: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
    SDL_RWops* iconFile = openFileStream(dataFilePath("image\\icon.png"));
    if (SDL_Surface* icon = iconFile ? IMG_Load_RW(iconFile, 1) : nullptr) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_)
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                                     kScreenHeight);
    composed_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGB888);
    if (!renderer_ || !texture_ || !composed_) {
        std::fprintf(stderr, "morvaine: cannot draw into the window: %s\n", SDL_GetError());
        return false;
    }
    recordFile_ = options.recordFile;
    if (!options.recordFile.empty() && !recorder_.open(options.recordFile, options.seed)) {
        const std::string refused = refusedOutputPath(options.recordFile);
        std::fprintf(stderr, "morvaine: cannot write the recording %s%s\n", options.recordFile.c_str(),
                     refused.empty() ? "" : (": it is " + refused).c_str());
        return false;
    }
    if (!sounds_.audible()) std::fprintf(stderr, "morvaine: no sound device; playing silently\n");
    applySettings(false);
    nextFrameAt_ = SDL_GetPerformanceCounter();
    rateSecondStart_ = nextFrameAt_;
    return true;
}

void WindowPlatform::applySettings(bool resizeWindow) {
    sounds_.setVolumes(settings_.musicVolume, settings_.soundVolume);
    const bool isFullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (isFullscreen != settings_.fullscreen)
        SDL_SetWindowFullscreen(window_, settings_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (resizeWindow && !settings_.fullscreen) {
        const int scale = shownScale();
        SDL_SetWindowSize(window_, kScreenWidth * scale, kScreenHeight * scale);
    }
    mustRedraw_ = true;
}

// Keeps what the player changed while playing, and only that.
void WindowPlatform::saveSettings(const WindowSettings& before) {
    if (settings_.musicVolume != before.musicVolume) saved_.musicVolume = settings_.musicVolume;
    if (settings_.soundVolume != before.soundVolume) saved_.soundVolume = settings_.soundVolume;
    if (settings_.scale != before.scale) saved_.scale = settings_.scale;
    if (settings_.fullscreen != before.fullscreen) saved_.fullscreen = settings_.fullscreen;
    if (settings_.showFrameRate != before.showFrameRate) saved_.showFrameRate = settings_.showFrameRate;
    if (settings_.pauseWhenUnfocused != before.pauseWhenUnfocused)
        saved_.pauseWhenUnfocused = settings_.pauseWhenUnfocused;
    if (!writeSaveFile(kSettingsFileName, formatSettings(saved_)))
        std::fprintf(stderr, "morvaine: cannot write %s in %s\n", kSettingsFileName, saveFolder().c_str());
}

void WindowPlatform::toggleFullscreen() {
    const WindowSettings before = settings_;
    settings_.fullscreen = !settings_.fullscreen;
    applySettings(!settings_.fullscreen);
    saveSettings(before);
}

void WindowPlatform::takeScreenshot() {
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", std::localtime(&now));
    std::string name = std::string("morvaine_") + stamp + ".png";
    for (int n = 2; saveFileExists(name); ++n)
        name = std::string("morvaine_") + stamp + "_" + std::to_string(n) + ".png";
    const std::string path = saveFilePath(name);
    // The notice is drawn over the shown picture only, so it is never in the file.
    if (canvas_.saveScreenshot(path)) {
        std::fprintf(stderr, "morvaine: screenshot saved as %s\n", path.c_str());
        notice_ = "スクリーンショットを保存しました: " + path;
    } else {
        std::fprintf(stderr, "morvaine: cannot save the screenshot %s\n", path.c_str());
        notice_ = "スクリーンショットを保存できませんでした: " + path;
    }
    noticeFramesLeft_ = kNoticeFrames;
    mustRedraw_ = true;
}

void WindowPlatform::drawNotice() {
    // A strip over the bottom edge of the frame, clear of every text the game draws.
    constexpr int kNoticeY = kScreenHeight - 16;
    canvas_.fillRect(0, kNoticeY, kScreenWidth, 16, Color{0, 0, 0});
    canvas_.drawText(4, kNoticeY, utf8ToSjis(notice_), kYellow, 0);
}

bool WindowPlatform::fastForwarding() const {
    return settings_.fastForward && (keys_.fastForwardHeld() || joypad_.fastForwardHeld());
}

void WindowPlatform::reportRecordingFailure() {
    if (recordingFailureReported_ || recordFile_.empty()) return;
    recordingFailureReported_ = true;
    std::fprintf(stderr,
                 "morvaine: cannot write the recording %s (is the disk full?); recording stopped, nothing kept\n",
                 recordFile_.c_str());
    notice_ = "録画を書き込めないので止めました: " + recordFile_;
    noticeFramesLeft_ = kNoticeFrames;
    mustRedraw_ = true;
}

bool WindowPlatform::handleEvent(const SDL_Event& event) {
    joypad_.handleEvent(event);
    switch (event.type) {
        case SDL_QUIT: closing_ = true; return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusLost_ = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                focusLost_ = false;
                focusRegained_ = true;
            }
            mustRedraw_ = true;  // shown, exposed, resized, moved: draw the picture afresh
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: mustRedraw_ = true; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: actOnKey(keys_.handle(event.key, overlay_.isOpen()), event.key.keysym); break;
    }
    return true;
}

void WindowPlatform::actOnKey(DesktopKey action, const SDL_Keysym& key) {
    switch (action) {
        case DesktopKey::None:
        case DesktopKey::FastForward: break;
        case DesktopKey::Fullscreen: toggleFullscreen(); break;
        case DesktopKey::Screenshot: takeScreenshot(); break;
        case DesktopKey::FrameRate: {
            const WindowSettings before = settings_;
            settings_.showFrameRate = !settings_.showFrameRate;
            saveSettings(before);
            mustRedraw_ = true;
            break;
        }
        case DesktopKey::Settings:
            overlay_.open();
            mustRedraw_ = true;
            break;
        case DesktopKey::Panel: {
            const WindowSettings before = settings_;
            switch (overlay_.handleKey(key.sym, settings_, largestScale())) {
                case SettingsOverlay::Outcome::Nothing: break;
                case SettingsOverlay::Outcome::SettingsChanged:
                    applySettings(true);
                    saveSettings(before);
                    break;
                case SettingsOverlay::Outcome::Quit:
                    overlay_.close();
                    closing_ = true;  // as if the window were closed: the game ends without saving
                    break;
            }
            // The key that closed the panel, and any other still down, belongs to
            // the panel until it is released.
            if (!overlay_.isOpen()) keys_.holdBackAllDown();
            mustRedraw_ = true;
            break;
        }
    }
}

void WindowPlatform::readHeldInput() {
    held_ = {};
    const std::uint32_t keys = keys_.takeFrame();
    // In the background or behind the panel the game sees nothing held.
    if (!focusLost_ && !overlay_.isOpen()) held_.keys = keys;
    held_.pad = joypad_.buttons();
    held_.hat = joypad_.hat();
    if (replaying_) held_ = replayCursor_.next();
}

bool WindowPlatform::pumpMessages() {
    if (caughtStopSignal() != 0) return false;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (!handleEvent(event)) return false;
    if (closing_) return false;
    if (overlay_.isOpen() || (focusLost_ && settings_.pauseWhenUnfocused))
        if (!runPaused()) return false;
    if (closing_) return false;
    // Keys already down when the window comes back were pressed for another
    // program: they count once released.
    if (focusRegained_) {
        keys_.holdBackAllDown();
        focusRegained_ = false;
    }
    readHeldInput();
    // One recorded line per frame of the game loop, as headless replays read them.
    if (!closing_) recorder_.addFrame(held_);
    if (recorder_.failed()) reportRecordingFailure();
    return !closing_;
}

bool WindowPlatform::runPaused() {
    const bool pauseSound = !overlay_.isOpen();  // volume changes in the panel must be heard
    if (pauseSound) sounds_.pause(true);
    mustRedraw_ = true;
    while (!closing_ && caughtStopSignal() == 0 &&
           (overlay_.isOpen() || (focusLost_ && settings_.pauseWhenUnfocused))) {
        SDL_Event event;
        // Nothing to do until the player acts: sleep in the event queue.
        if (SDL_WaitEventTimeout(&event, 100)) {
            do {
                if (!handleEvent(event)) {
                    if (pauseSound) sounds_.pause(false);
                    return false;
                }
            } while (SDL_PollEvent(&event));
        }
        if (mustRedraw_) show();
    }
    if (pauseSound) sounds_.pause(false);
    nextFrameAt_ = SDL_GetPerformanceCounter();
    mustRedraw_ = true;
    return caughtStopSignal() == 0;
}

void WindowPlatform::present() {
    finishFrame();
    // Fast-forward shows one frame in three; the others run at once.
    if (fastForwarding() && ++framesSinceShown_ < kFastForwardFrames) return;
    framesSinceShown_ = 0;
    showAndPace();
}

void WindowPlatform::show() {
    SDL_Surface* shown = canvas_.surface();
    const bool paused = overlay_.isOpen() || (focusLost_ && settings_.pauseWhenUnfocused);
    if (noticeFramesLeft_ > 0 && --noticeFramesLeft_ == 0) mustRedraw_ = true;
    if (paused || settings_.showFrameRate || noticeFramesLeft_ > 0) {
        SDL_BlitSurface(canvas_.surface(), nullptr, composed_, nullptr);
        canvas_.setTarget(composed_);
        if (paused) {
            // The game behind the panel, dimmed.
            SDL_LockSurface(composed_);
            auto* pixels = static_cast<std::uint32_t*>(composed_->pixels);
            for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) pixels[i] = (pixels[i] >> 2) & 0x3F3F3F;
            SDL_UnlockSurface(composed_);
            if (overlay_.isOpen())
                overlay_.draw(canvas_, settings_, shownScale());
            else
                canvas_.drawText((kScreenWidth - 80) / 2, (kScreenHeight - 16) / 2, utf8ToSjis("一時停止中"), kWhite,
                                 0);
        }
        if (settings_.showFrameRate) {
            canvas_.fillRect(kScreenWidth - 72, 0, 72, 18, Color{0, 0, 0});
            canvas_.drawText(kScreenWidth - 68, 1, std::to_string(shownRate_) + " fps", kYellow, 0);
        }
        if (noticeFramesLeft_ > 0) drawNotice();
        canvas_.setTarget(nullptr);
        shown = composed_;
    }
    // Only the band of rows that changed since the last frame sent is compared
    // in full, kept and uploaded; an unchanged picture is not sent at all, so
    // an idle screen costs next to nothing.
    const std::size_t rowBytes = static_cast<std::size_t>(kScreenWidth) * 4;
    auto shownRow = [shown](int y) { return static_cast<const std::uint8_t*>(shown->pixels) + y * shown->pitch; };
    auto keptRow = [this](int y) { return lastShown_.data() + static_cast<std::size_t>(y) * kScreenWidth; };
    RowBand band{0, kScreenHeight};
    if (mustRedraw_ || lastShown_.empty()) {
        lastShown_.resize(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
    } else {
        band = changedRows(shownRow(0), shown->pitch, reinterpret_cast<const std::uint8_t*>(keptRow(0)),
                           static_cast<std::ptrdiff_t>(rowBytes), rowBytes, kScreenHeight);
        if (band.empty()) return;
    }
    for (int y = band.first; y < band.end; ++y) std::memcpy(keptRow(y), shownRow(y), rowBytes);
    mustRedraw_ = false;
    ++framesSent_;
    const SDL_Rect rows{0, band.first, kScreenWidth, band.end - band.first};
    SDL_UpdateTexture(texture_, &rows, shownRow(band.first), shown->pitch);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const PictureRect r = letterbox(outW, outH);
    const SDL_Rect to{r.x, r.y, r.w, r.h};
    // Black bars only where the picture leaves room for them.
    if (r.x != 0 || r.y != 0 || r.w != outW || r.h != outH) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_RenderCopy(renderer_, texture_, nullptr, &to);
    SDL_RenderPresent(renderer_);
}

void WindowPlatform::pace() {
    // One game frame per 1/60 s whatever the display's rate: vsync alone would
    // run the game twice as fast on a 120 Hz screen, and not wait at all where
    // there is no vsync.
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const auto period = static_cast<std::uint64_t>(frequency * kFrameSeconds);
    nextFrameAt_ += period;
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (!paced_) {
        nextFrameAt_ = now;
    } else if (now > nextFrameAt_ + period) {
        nextFrameAt_ = now;  // far behind (a stall): start afresh instead of rushing
    } else if (now < nextFrameAt_) {
        waitForFrame(static_cast<Uint32>((nextFrameAt_ - now) * 1000 / frequency));
    }
    ++framesThisSecond_;
    now = SDL_GetPerformanceCounter();
    if (now - rateSecondStart_ >= frequency) {
        shownRate_ = framesThisSecond_;
        framesThisSecond_ = 0;
        rateSecondStart_ = now;
    }
}

void WindowPlatform::showAndPace() {
    show();
    pace();
}

void WindowPlatform::showMessageBox(const std::string& captionSjis, const std::string& textSjis) {
    const std::string caption = sjisToUtf8(captionSjis), text = sjisToUtf8(textSjis);
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption.c_str(), text.c_str(), nullptr);
}

}  // namespace

std::unique_ptr<Platform> makeWindowPlatform(const Options& given) {
    Options options = given;
    if (!options.seedGiven) options.seed = timeSeed();
    std::string text;
    WindowSettings settings;
    if (readSaveFile(kSettingsFileName, text, 65536)) settings = parseSettings(text);
    std::vector<InputRun> replay;
    if (!options.inputFile.empty()) {
        std::string why;
        if (!readReplayFile(options.inputFile, replay, why)) {
            std::fprintf(stderr, "morvaine: %s\n", why.c_str());
            return nullptr;
        }
    }
    auto platform = std::make_unique<WindowPlatform>(options, settings, std::move(replay));
    if (!platform->open(options)) return nullptr;
    return platform;
}

}  // namespace kit::detail
