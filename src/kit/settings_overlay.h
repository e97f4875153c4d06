// The F1 settings panel, drawn by the kit over the paused game.
#pragma once

#include "kit/canvas.h"
#include "kit/settings.h"

#include <SDL.h>

namespace kit::detail {

class SettingsOverlay {
public:
    enum class Row {
        MusicVolume,
        SoundVolume,
        Scale,
        Fullscreen,
        FrameRate,
        PauseWhenUnfocused,
        FastForward,
        Quit,
        Close,
        Count
    };
    // What a key pressed in the panel asks of the window.
    enum class Outcome { Nothing, SettingsChanged, Quit };

    bool isOpen() const { return open_; }
    void open() {
        open_ = true;
        row_ = 0;
        confirmingQuit_ = false;
    }
    void close() { open_ = false; }

    // A key pressed while the panel is open: may change `settings`; closes the
    // panel on F1, Escape or "close"; "quit" asks first, and only a "yes" to
    // that question quits.
    Outcome handleKey(SDL_Keycode key, WindowSettings& settings, int largestScale);
    // Draws the panel into the canvas's current target.
    void draw(Canvas& canvas, const WindowSettings& settings, int shownScale) const;

private:
    Outcome answerQuit(SDL_Keycode key);

    bool open_ = false;
    int row_ = 0;
    bool confirmingQuit_ = false;
    bool quitYes_ = false;  // the answer under the cursor; "no" first, so a stray Return keeps the game
};

}  // namespace kit::detail
