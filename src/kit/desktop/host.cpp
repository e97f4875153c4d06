// The desktop's answers to the kit's platform questions.
#include "kit/host.h"

#include "kit/save_folder.h"

#include <SDL.h>

#include <cstdlib>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit::detail {

mode_t playerFileMode() {
    // mkstemp makes its file for the owner alone; the player's umask decides.
    static const mode_t mode = [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0644 & ~mask);
    }();
    return mode;
}

bool windowIsPageCanvas() { return false; }

void waitForFrame(std::uint32_t milliseconds) { SDL_Delay(milliseconds); }

std::string playerSaveFolder() {
    // HOME, or where the password database says the player lives.
    const char* home = std::getenv("HOME");
    if (!home || home[0] == '\0') {
        const passwd* entry = ::getpwuid(::getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    return xdgSaveFolder(std::getenv("XDG_DATA_HOME"), home);
}

bool saveFolderMayBeShared() { return true; }

}  // namespace kit::detail
