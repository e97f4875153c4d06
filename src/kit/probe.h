// The probe back end: what unit tests drive the game through.
//
// It draws nothing; it keeps what the game asked to draw, and lets a test set
// the clock, the held keys and joypad, whether sounds still play, and the next
// random numbers. Data and save files are real files in folders the test names
// (small fixtures under tests/fixtures/ or a temporary folder).
#pragma once

#include "kit/kit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kit::probe {

enum class DrawKind { Clear, Picture, Text, FontText, Box };

struct DrawCall {
    DrawKind kind = DrawKind::Clear;
    int x = 0, y = 0, x2 = 0, y2 = 0;
    std::string text;  // Shift-JIS text for Text/FontText
    std::string path;  // the data path of the picture drawn
    Handle handle = 0;
    Color color;
};

// Switches the kit to the probe back end with fresh state: clock at 1000 ms,
// nothing held, no random numbers queued, no draw calls, no message boxes.
void begin(const std::string& dataDir, const std::string& saveDir);

void setClock(std::int32_t milliseconds);
void advanceClock(std::int32_t milliseconds);
void holdKeys(const std::vector<Key>& keys);  // replaces what is held
void setJoypad(std::uint32_t rawButtons, int hat = -1);
// The next calls to randomInt return these values in order (each clamped to
// 0..n of its call); once they run out randomInt returns 0.
void queueRandom(const std::vector<int>& values);
// Every randomInt call so far, as the n it was asked for.
const std::vector<int>& randomRequests();
// Whether sounds count as still playing (default: false).
void setSoundsPlaying(bool playing);
// Sizes reported for pictures loaded from this path (default 0 x 0).
void setPictureSize(const std::string& dataPath, int width, int height);

// pumpMessages() reports the window closed from now on.
void closeWindow();

// Pictures loaded by path (handles are remembered against their paths). Every
// load succeeds here, whether or not the file exists, so that a test can see
// which picture a scene drew; tile k of loadTiles has the path "FILE#k" and a
// font from createFont(n) the path "font:n".
std::string pathOf(Handle handle);
// Sound or music handles played so far, with their data paths, in order.
struct PlayedSound {
    std::string path;
    bool loop = false;
};
const std::vector<PlayedSound>& playedSounds();

const std::vector<DrawCall>& drawCalls();
void clearDrawCalls();
// Convenience: every text drawn since the last clear, in order (Shift-JIS).
std::vector<std::string> drawnTexts();
// True when a text equal to `sjis` was drawn at (x, y).
bool drewTextAt(const std::string& sjis, int x, int y);

}  // namespace kit::probe
