// The window's keyboard, split between the desktop layer and the game.
//
// The desktop layer (settings panel, fullscreen, screenshots, frame rate,
// fast-forward) acts on some key presses; those never reach the game, and a
// game key it took counts for the game only once it has been released. Keys
// are followed through their events, not sampled once per frame, so a tap
// that begins and ends between two frames still counts for exactly one frame.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace kit::detail {

// What the desktop layer does with a key press.
enum class DesktopKey {
    None,         // the game's, or nobody's
    Settings,     // F1: open the settings panel
    Panel,        // any key while the panel is open: the panel's
    FrameRate,    // F2
    Fullscreen,   // F11 or Alt+Enter
    Screenshot,   // F12
    FastForward,  // Tab (held)
};

class KeyboardRouter {
public:
    // One key event, down or up. Returns what the desktop layer must do (for a
    // first press; key repeats of the panel's arrows go to the panel too).
    DesktopKey handle(const SDL_KeyboardEvent& event, bool panelOpen);
    // Every game key down now counts only after its release: the panel has
    // just closed, or the window has just come back.
    void holdBackAllDown();
    // The game's keys of this frame as bits 1 << kit::Key: those held, and
    // those pressed since the last frame even if already released, but none
    // held back. Starts the next frame.
    std::uint32_t takeFrame();
    // Fast-forward key held.
    bool fastForwardHeld() const { return fastForward_; }

private:
    std::uint32_t down_ = 0;      // game keys down now
    std::uint32_t pressed_ = 0;   // game keys pressed since the last frame
    std::uint32_t heldBack_ = 0;  // game keys that count again once released
    bool fastForward_ = false;
};

}  // namespace kit::detail
