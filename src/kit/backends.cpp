// The choice of back end at start-up.
#include "kit/platform.h"

namespace kit::detail {

std::unique_ptr<Platform> makePlatform(const Options& options) {
    setFolders(options.dataDir, options.saveDir);
    // Until the SDL back ends exist the game runs on the recording one.
    return makeRecordingPlatform();
}

}  // namespace kit::detail
