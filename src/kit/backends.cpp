// The choice of back end at start-up, and where the player's files live.
#include "kit/file_writer.h"
#include "kit/platform.h"
#include "kit/sdl_platform.h"

#include <SDL.h>

#include <filesystem>

namespace kit::detail {
namespace {

// The folder the player's saves, button file and settings live in: the one
// the command line names, or the player's own data folder for the game
// (~/.local/share/Morvaine on Linux). The game's data folder may be read-only.
std::string chooseSaveFolder(const std::string& saveDir) {
    std::string folder = saveDir;
    if (folder.empty()) {
        if (char* path = SDL_GetPrefPath("", "Morvaine")) {
            folder = path;
            SDL_free(path);
            if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        } else {
            folder = ".";
        }
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder;
}

}  // namespace

std::unique_ptr<Platform> makePlatform(const Options& options) {
    if (options.backend == Backend::Probe) {
        setFolders(options.dataDir, options.saveDir);
        return makeProbePlatform();
    }
    const std::string saveFolder = chooseSaveFolder(options.saveDir);
    // What a run killed in the middle of a write left behind.
    removeStaleTemporaries(saveFolder);
    setFolders(options.dataDir, saveFolder);
    switch (options.backend) {
        case Backend::Headless: return makeHeadlessPlatform(options);
        case Backend::Window: return makeWindowPlatform(options);
        case Backend::Probe: break;
    }
    return nullptr;
}

}  // namespace kit::detail
