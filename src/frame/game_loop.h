// Start-up and the frame loop.
#pragma once

#include "kit/kit.h"

#include <cstdint>

// Shows the failure box with the caption "エラー!".
void showError(const char* textSjis);
// Kit set-up and window creation; false after showing its message.
bool configureSystem();
// The same with the back end and folders the command line chose (kept for
// the no-argument form).
bool configureSystem(const kit::Options& options);
// "Now Loading...", the button file, the tables, the shared pictures.
bool loadGameData();
// One frame: input, the current scene's update and drawing, a scene switch,
// the picture shown. False when the window closed or a scene ended the game.
bool runOneFrame();
// Runs frames until the window closes, a scene ends the game, or maxFrames
// frames have run (0: no limit). Returns the number of frames run.
std::int64_t runFrameLoop(std::int64_t maxFrames);
// Frames the last runFrameLoop has run so far (the one that ended it included).
std::int64_t framesRun();
