// Who calls the game's frames on the desktop: a plain loop. There is no page
// to ask for the game's state or to hear of the save folder.
#include "kit/kit.h"
#include "kit/platform.h"

namespace kit {

void runFrames(const std::function<bool()>& frame) {
    while (frame()) {}
}

namespace detail {

void offerStateToPage(std::function<std::string()>) {}

void saveFolderChanged() {}

}  // namespace detail
}  // namespace kit
