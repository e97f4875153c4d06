// The player's settings of the window: kept in "settings.ini" in the save
// folder (never in the game's own button file), changed in the F1 overlay.
#pragma once

#include <string>

namespace kit::detail {

struct WindowSettings {
    int musicVolume = 100;  // 0..100
    int soundVolume = 100;  // 0..100
    int scale = 0;          // whole-number window scale, 0 = largest that fits
    bool fullscreen = false;
    bool showFrameRate = false;
    bool pauseWhenUnfocused = true;
    bool fastForward = true;  // Tab (or the pad's right shoulder) held runs the game 3x

    bool operator==(const WindowSettings&) const = default;
};

inline constexpr const char* kSettingsFileName = "settings.ini";

// Reads "key=value" lines; unknown keys, broken lines and values out of range
// keep the defaults, so a damaged file never stops the game.
WindowSettings parseSettings(const std::string& text);
std::string formatSettings(const WindowSettings& settings);

// The whole-number scale at which 640x480 fits into a desktop area of
// width x height with room for a title bar; at least 1.
int largestFittingScale(int width, int height);

// Where the 640x480 picture goes in an output of width x height: the largest
// whole-number scale that fits, centred (letterboxed); a smaller output than
// 640x480 shrinks the picture to fit instead.
struct PictureRect {
    int x = 0, y = 0, w = 0, h = 0;
};
PictureRect letterbox(int width, int height);

}  // namespace kit::detail
