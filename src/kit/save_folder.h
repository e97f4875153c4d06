// The save folder: where it is when the command line does not say, and the
// claim a running game holds on it, so that the clean-up at start-up never
// takes a temporary file from another game saving in the same folder.
#pragma once

#include <string>

namespace kit::detail {

// The player's own data folder for the game by the XDG rules:
// XDG_DATA_HOME/Morvaine when that is an absolute path (a relative one is
// ignored), else HOME/.local/share/Morvaine. `home` is HOME, or the home the
// password database gives when HOME is unset. Empty when there is no
// absolute home at all.
std::string xdgSaveFolder(const char* xdgDataHome, const char* home);

// The save folder for this run: `named` (--save-dir) when given, else the
// player's own, made when missing. Empty, after printing why, when there is
// none: never the folder the game was started in.
std::string chooseSaveFolder(const std::string& named);

// Claims `folder` for this game until the next claim or the end of the
// process (a shared lock on the folder, which every game holds while it
// runs). Only a game that finds no other game there removes the temporary
// files an interrupted run left; with another game running they may be its
// saves in progress.
void claimSaveFolder(const std::string& folder);

}  // namespace kit::detail
