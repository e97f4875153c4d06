// Start-up and the frame loop.
#pragma once

#include "kit/kit.h"

#include <cstdint>

// Kit set-up and window creation; false after showing its message.
bool configureSystem();
// The same with the back end and folders the command line chose (kept for
// the no-argument form).
bool configureSystem(const kit::Options& options);
// "Now Loading...", the button file, the tables, the shared pictures.
bool loadGameData();
// One frame without the window's messages or the present: the scene's update,
// its draw and the switch a scene asked for. False when a scene ended the game.
bool runOneFrame();
// Runs frames until the window closes, a scene ends the game, or maxFrames
// frames have run (0: no limit). Returns the number of frames run.
std::int64_t runFrameLoop(std::int64_t maxFrames);
// True when the last runFrameLoop ended because a scene stopped the game: a
// failure it has shown in its message box (a broken floor, a missing text).
bool gameEndedByError();
// Frames the last runFrameLoop has run so far (the one that ended it included).
std::int64_t framesRun();
