// The choice of back end at start-up, on the save folder it claims.
#include "kit/platform.h"
#include "kit/save_folder.h"
#include "kit/sdl_platform.h"

namespace kit::detail {

std::unique_ptr<Platform> makePlatform(const Options& options) {
    if (options.backend == Backend::Probe) {
        setFolders(options.dataDir, options.saveDir);
        return makeProbePlatform();
    }
    const std::string saveFolder = chooseSaveFolder(options.saveDir);
    if (saveFolder.empty()) return nullptr;
    claimSaveFolder(saveFolder);
    setFolders(options.dataDir, saveFolder);
    switch (options.backend) {
        case Backend::Headless: return makeHeadlessPlatform(options);
        case Backend::Window: return makeWindowPlatform(options);
        case Backend::Probe: break;
    }
    return nullptr;
}

}  // namespace kit::detail
