// The headless back end: the canvas off screen, keys from the replay input,
// no audio device, time counted in frames.
#include "kit/sdl_platform.h"

#include <cstdio>

namespace kit::detail {
namespace {

class HeadlessPlatform final : public SdlPlatform {
public:
    HeadlessPlatform(const Options& options, std::vector<InputRun> runs)
        : SdlPlatform(options, false), runs_(std::move(runs)) {}

    // Input lines count the frames of the game loop, which each start with one
    // pump; the "Now Loading..." present before the loop takes no input.
    bool pumpMessages() override {
        held_ = heldInFrame(runs_, pumps_++);
        return true;
    }
    void present() override { finishFrame(); }
    void showMessageBox(const std::string& captionSjis, const std::string& textSjis) override {
        std::fprintf(stderr, "%s: %s\n", sjisToUtf8(captionSjis).c_str(), sjisToUtf8(textSjis).c_str());
    }

private:
    std::vector<InputRun> runs_;
    std::int64_t pumps_ = 0;
};

}  // namespace

std::unique_ptr<Platform> makeHeadlessPlatform(const Options& options) {
    std::vector<InputRun> runs;
    if (!options.inputFile.empty()) {
        std::string text, error;
        if (!readWholeFile(options.inputFile, text, SIZE_MAX)) {
            std::fprintf(stderr, "morvaine: cannot read the input file %s\n", options.inputFile.c_str());
            return nullptr;
        }
        if (!parseReplayInput(text, runs, error)) {
            std::fprintf(stderr, "morvaine: %s: %s\n", options.inputFile.c_str(), error.c_str());
            return nullptr;
        }
    }
    auto platform = std::make_unique<HeadlessPlatform>(options, std::move(runs));
    if (!platform->ready()) {
        std::fprintf(stderr, "morvaine: cannot create the off-screen canvas\n");
        return nullptr;
    }
    return platform;
}

}  // namespace kit::detail
