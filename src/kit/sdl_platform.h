// What the headless and the window back ends share: drawing into the canvas,
// sounds, the frame clock, seeded chance and the input of the current frame.
#pragma once

#include "kit/canvas.h"
#include "kit/platform.h"
#include "kit/random.h"
#include "kit/replay_input.h"
#include "kit/sound_bank.h"
#include "kit/stop_signals.h"

#include <memory>

namespace kit::detail {

class SdlPlatform : public Platform {
public:
    SdlPlatform(const Options& options, bool wantAudioDevice);

    // False when the canvas could not be made.
    bool ready() const { return canvas_.ready(); }

    std::int64_t frameCount() const override { return frames_; }

    void clearScreen() override { canvas_.clear(); }
    Handle loadPicture(const std::string& dataPath) override;
    Handle loadPictureOnFirstUse(const std::string& dataPath) override;
    void loadTiles(const std::string& dataPath, int count, int across, int tileW, int tileH,
                   std::vector<Handle>& out) override;
    void drawPicture(int x, int y, Handle picture) override { canvas_.drawPicture(x, y, picture); }
    void drawPictureStack(int x, int y, const std::vector<Handle>& pictures) override {
        canvas_.drawPictureStack(x, y, pictures);
    }
    bool pictureSize(Handle picture, int& width, int& height) override {
        return canvas_.pictureSize(picture, width, height);
    }
    void freeHandle(Handle handle) override {
        if (!canvas_.free(handle)) sounds_.free(handle);
    }
    void drawBox(int x1, int y1, int x2, int y2, Color color) override { canvas_.drawBox(x1, y1, x2, y2, color); }
    void drawText(int x, int y, const std::string& sjis, Color color) override {
        canvas_.drawText(x, y, sjis, color, 0);
    }
    bool textFontReady() override { return canvas_.fontReady(); }
    Handle createFont(int size) override { return canvas_.createFont(size); }
    void drawTextWithFont(int x, int y, const std::string& sjis, Color color, Handle font) override {
        if (font > 0) canvas_.drawText(x, y, sjis, color, font);
    }
    bool saveScreenshot(const std::string& filePath) override { return canvas_.saveScreenshot(filePath); }

    Handle loadSound(const std::string& dataPath, int voices) override;
    Handle loadMusic(const std::string& dataPath) override;
    void playHandle(Handle sound, bool loop) override { sounds_.play(sound, loop, clockMs()); }
    void setLoopStart(Handle music, int milliseconds) override { sounds_.setLoopStart(music, milliseconds); }
    bool isPlaying(Handle sound) override { return sounds_.isPlaying(sound, clockMs()); }

    std::uint32_t joypadButtons() override { return held_.pad; }
    int joypadHat() override { return held_.hat; }
    bool keyHeld(Key key) override { return held_.keyHeld(key); }

    // Both back ends count time in frames: 1000 + frame * 1000 / 60, so a
    // recorded session and its headless replay see the same clock.
    std::int32_t clockMs() override { return static_cast<std::int32_t>(1000 + frames_ * 1000 / 60); }
    int randomInt(int n) override { return random_.upTo(n); }

    int stoppedBySignal() const override { return caughtStopSignal(); }

    KitCounters counters() const override { return canvas_.counters(); }
    std::int64_t heldPictureBytes() const override { return canvas_.heldBytes(); }
    bool backBufferPixel(int x, int y, Color& color) const override { return canvas_.pixel(x, y, color); }

protected:
    // The end of a frame common to both back ends.
    void finishFrame();

    // Both back ends stop for the same signals, after the frame under way.
    StopSignals stopSignals_;
    Handle nextHandle_ = 1;
    Canvas canvas_;
    SoundBank sounds_;
    SeededRandom random_;
    HeldInput held_;
    std::int64_t frames_ = 0;
};

std::unique_ptr<Platform> makeHeadlessPlatform(const Options& options);
std::unique_ptr<Platform> makeWindowPlatform(const Options& options);

}  // namespace kit::detail
