// The page's answers to the kit's platform questions.
#include "kit/host.h"

#include <SDL.h>

namespace kit::detail {

// A page has no user's umask: the browser's C library answers 0777, which
// would leave a save nobody may read back.
mode_t playerFileMode() { return 0644; }

// The page scales the canvas by whole numbers with sharp pixels; the picture
// goes out through the plain 2D canvas, which needs no graphics card and shows
// exactly the pixels drawn.
bool windowIsPageCanvas() { return true; }

// Nothing in a page may wait: the page's animation frame keeps the deadline.
void waitForFrame(std::uint32_t) {}

// The page keeps SDL's folder in the browser's storage.
std::string playerSaveFolder() {
    std::string folder;
    if (char* path = SDL_GetPrefPath("", "Morvaine")) {
        folder = path;
        SDL_free(path);
        if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    }
    return folder;
}

bool saveFolderMayBeShared() { return false; }

}  // namespace kit::detail
