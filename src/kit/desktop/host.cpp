// The desktop's answers to the kit's platform questions.
#include "kit/host.h"

#include <SDL.h>

#include <sys/stat.h>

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

}  // namespace kit::detail
