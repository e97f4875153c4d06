/*
 * Turns the text of the settings file into WindowSettings and back, and works out the window's
 * scale and the picture's place in it. parseSettings starts from the defaults and overwrites a
 * field only when readInt or readBool accepts its value, so a refused value costs that one
 * setting. The keys formatSettings writes are the ones parseSettings knows: a new setting needs a
 * line in both.
 */
#include "kit/settings.h"

#include "kit/kit.h"

#include <algorithm>
#include <sstream>

namespace kit::detail {
namespace {

// Room left for the window's title bar and frame when the default scale is chosen.
constexpr int kWindowFrameAllowance = 64;

// Leaves `out` alone unless the value is accepted, which is what preserves the default. At most
// four digits reach stoi, so it cannot throw; a sign is refused, and "00100" is too long.
bool readInt(const std::string& text, int low, int high, int& out) {
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    int value = std::stoi(text);
    if (value < low || value > high) return false;
    out = value;
    return true;
}

bool readBool(const std::string& text, bool& out) {
    int value = 0;
    if (!readInt(text, 0, 1, value)) return false;
    out = value == 1;
    return true;
}

std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

WindowSettings parseSettings(const std::string& text) {
    WindowSettings settings;
    for (const std::string& line : settingsLines(text)) {
        std::size_t equals = line.find('=');
        // The '=' test comes first: a line that has one is not blank, so front() has a character
        // to read.
        if (equals == std::string::npos || trimmed(line).front() == '#') continue;
        const std::string key = trimmed(line.substr(0, equals));
        const std::string value = trimmed(line.substr(equals + 1));
        if (key == "music_volume")
            readInt(value, 0, 100, settings.musicVolume);
        else if (key == "sound_volume")
            readInt(value, 0, 100, settings.soundVolume);
        else if (key == "scale")
            readInt(value, 0, 16, settings.scale);
        else if (key == "fullscreen")
            readBool(value, settings.fullscreen);
        else if (key == "show_frame_rate")
            readBool(value, settings.showFrameRate);
        else if (key == "pause_when_unfocused")
            readBool(value, settings.pauseWhenUnfocused);
        else if (key == "fast_forward")
            readBool(value, settings.fastForward);
    }
    return settings;
}

std::string formatSettings(const WindowSettings& s) {
    std::ostringstream out;
    out << "# Morvaine window settings (F1 in the game changes them)\n"
        << "music_volume=" << s.musicVolume << "\n"
        << "sound_volume=" << s.soundVolume << "\n"
        << "scale=" << s.scale << "\n"
        << "fullscreen=" << (s.fullscreen ? 1 : 0) << "\n"
        << "show_frame_rate=" << (s.showFrameRate ? 1 : 0) << "\n"
        << "pause_when_unfocused=" << (s.pauseWhenUnfocused ? 1 : 0) << "\n"
        << "fast_forward=" << (s.fastForward ? 1 : 0) << "\n";
    return out.str();
}

int largestFittingScale(int width, int height) {
    // 1920x1080 gives min(3, 1016 / 480 = 2), so 2.
    int scale = std::min(width / kScreenWidth, (height - kWindowFrameAllowance) / kScreenHeight);
    return std::max(scale, 1);
}

PictureRect letterbox(int width, int height) {
    PictureRect rect;
    // 1920x1080 gives scale 2: 1280x960 at (320, 60).
    int scale = std::min(width / kScreenWidth, height / kScreenHeight);
    if (scale >= 1) {
        rect.w = kScreenWidth * scale;
        rect.h = kScreenHeight * scale;
    } else if (width * kScreenHeight < height * kScreenWidth) {
        // The output is narrower than 4:3, so the width decides: 320x400 gives 320x240 at y 80.
        // The 1 keeps a side from vanishing.
        rect.w = std::max(width, 1);
        rect.h = std::max(width * kScreenHeight / kScreenWidth, 1);
    } else {
        rect.h = std::max(height, 1);
        rect.w = std::max(height * kScreenWidth / kScreenHeight, 1);
    }
    rect.x = (width - rect.w) / 2;
    rect.y = (height - rect.h) / 2;
    return rect;
}

}  // namespace kit::detail
