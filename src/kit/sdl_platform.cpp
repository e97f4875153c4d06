/*
 * Resolves data paths to file paths before the canvas or the sound bank loads them, and ends each
 * frame for both back ends.
 */
#include "kit/sdl_platform.h"

namespace kit::detail {

// nextHandle_ is declared before canvas_ and sounds_, so it already holds 1 when both receive it.
SdlPlatform::SdlPlatform(const Options& options, bool wantAudioDevice)
    : canvas_(nextHandle_, dataFilePath(kShippedFontPath)),
      sounds_(nextHandle_, wantAudioDevice),
      random_(options.seed) {}

Handle SdlPlatform::loadPicture(const std::string& dataPath) { return canvas_.loadPicture(dataFilePath(dataPath)); }

void SdlPlatform::loadTiles(const std::string& dataPath, int count, int across, int tileW, int tileH,
                            std::vector<Handle>& out) {
    canvas_.loadTiles(dataFilePath(dataPath), count, across, tileW, tileH, out);
}

Handle SdlPlatform::loadSound(const std::string& dataPath, int voices) {
    return sounds_.loadSound(dataFilePath(dataPath), voices);
}

Handle SdlPlatform::loadMusic(const std::string& dataPath) { return sounds_.loadMusic(dataFilePath(dataPath)); }

// After the first frame clockMs() moves from 1000 to 1016.
void SdlPlatform::finishFrame() {
    ++frames_;
    canvas_.endFrame();
    sounds_.update();
}

}  // namespace kit::detail
