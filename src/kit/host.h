// The few answers that differ between the platforms the kit is built for,
// beyond the files of the platform's own folder: each platform folder
// (desktop/, web/) defines these, and the build links the one it chose.
#pragma once

#include <cstdint>
#include <string>

#include <sys/types.h>

namespace kit::detail {

// The permissions of the files the game writes (saves, settings, screenshots):
// as readable as any other file the player makes.
mode_t playerFileMode();
// True where the window is a page's canvas: it stays 640x480 (the page scales
// it), has no fullscreen of its own and is drawn by the software renderer.
bool windowIsPageCanvas();
// Waits `milliseconds` for the next frame's deadline, where waiting is allowed.
void waitForFrame(std::uint32_t milliseconds);
// Where the player's saves go when the command line names no folder: the
// desktop's by the XDG rules (xdgSaveFolder), the page's in the browser's
// storage. Empty when there is none.
std::string playerSaveFolder();
// True where another game may run on the same save folder at once (the
// desktop); a page's folder is its own.
bool saveFolderMayBeShared();

}  // namespace kit::detail
