// The F1 settings panel, drawn by the kit over the paused game.
#pragma once

#include "kit/canvas.h"
#include "kit/settings.h"

#include <SDL.h>

namespace kit::detail {

class SettingsOverlay {
public:
    enum class Row { MusicVolume, SoundVolume, Scale, Fullscreen, FrameRate, PauseWhenUnfocused, Close, Count };

    bool isOpen() const { return open_; }
    void open() {
        open_ = true;
        row_ = 0;
    }
    void close() { open_ = false; }

    // A key pressed while the panel is open. Changes `settings` and returns
    // true when a value changed; closes the panel on F1, Escape or "close".
    bool handleKey(SDL_Keycode key, WindowSettings& settings, int largestScale);
    // Draws the panel into the canvas's current target.
    void draw(Canvas& canvas, const WindowSettings& settings, int shownScale) const;

private:
    bool open_ = false;
    int row_ = 0;
};

}  // namespace kit::detail
