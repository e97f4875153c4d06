// Start-up and the frame loop.
#pragma once

#include <cstdint>

// Shows the failure box with the caption "エラー!".
void showError(const char* textSjis);
// Kit set-up and window creation; false after showing its message.
bool configureSystem();
// "Now Loading...", the button file, the tables, the shared pictures.
bool loadGameData();
// Runs frames until the window closes, a scene ends the game, or maxFrames
// frames have run (0: no limit). Returns the number of frames run.
std::int64_t runFrameLoop(std::int64_t maxFrames);
