// The choice of back end at start-up.
#include "kit/platform.h"
#include "kit/sdl_platform.h"

namespace kit::detail {

std::unique_ptr<Platform> makePlatform(const Options& options) {
    setFolders(options.dataDir, options.saveDir);
    switch (options.backend) {
    case Backend::Recording: return makeRecordingPlatform();
    case Backend::Headless: return makeHeadlessPlatform(options);
    case Backend::Window: return makeHeadlessPlatform(options);   // until the window lands
    }
    return nullptr;
}

}  // namespace kit::detail
