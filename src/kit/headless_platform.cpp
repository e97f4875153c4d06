// The headless back end: the canvas off screen, keys from the replay input,
// no audio device, time counted in frames.
#include "kit/sdl_platform.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace kit::detail {
namespace {

// The signal that asked the run to stop; the frame under way still ends.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void askToStop(int signal) { stopSignal = signal; }

// Reads the input file; false with the reason in `why`.
bool readInputRuns(const std::string& filePath, std::vector<InputRun>& runs, std::string& why) {
    std::string text;
    errno = 0;
    if (!readWholeFile(filePath, text, SIZE_MAX)) {
        const int error = errno;
        why = "cannot read the input file " + filePath + ": " +
              (error != 0 ? std::strerror(error) : std::string("not a plain file"));
        return false;
    }
    if (!parseReplayInput(text, runs, why)) {
        why = filePath + ": " + why;
        return false;
    }
    return true;
}

class HeadlessPlatform final : public SdlPlatform {
public:
    HeadlessPlatform(const Options& options, std::vector<InputRun> runs)
        : SdlPlatform(options, false), runs_(std::move(runs)) {
        // Ctrl+C or a kill ends a run like its last frame: dump and screenshot
        // are still written.
        stopSignal = 0;
        struct sigaction action {};
        action.sa_handler = askToStop;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &oldInterrupt_);
        sigaction(SIGTERM, &action, &oldTerminate_);
    }
    ~HeadlessPlatform() override {
        sigaction(SIGINT, &oldInterrupt_, nullptr);
        sigaction(SIGTERM, &oldTerminate_, nullptr);
    }

    // Input lines count the frames of the game loop, which each start with one
    // pump; the "Now Loading..." present before the loop takes no input.
    bool pumpMessages() override {
        if (stopSignal != 0) return false;
        held_ = input_.next();
        return true;
    }
    int stoppedBySignal() const override { return stopSignal; }
    void present() override { finishFrame(); }
    void showMessageBox(const std::string& captionSjis, const std::string& textSjis) override {
        std::fprintf(stderr, "%s: %s\n", sjisToUtf8(captionSjis).c_str(), sjisToUtf8(textSjis).c_str());
    }

private:
    std::vector<InputRun> runs_;
    ReplayCursor input_{runs_};
    struct sigaction oldInterrupt_ {}, oldTerminate_ {};
};

}  // namespace

std::unique_ptr<Platform> makeHeadlessPlatform(const Options& options) {
    std::vector<InputRun> runs;
    std::string why;
    if (!options.inputFile.empty() && !readInputRuns(options.inputFile, runs, why)) {
        std::fprintf(stderr, "morvaine: %s\n", why.c_str());
        return nullptr;
    }
    auto platform = std::make_unique<HeadlessPlatform>(options, std::move(runs));
    if (!platform->ready()) {
        std::fprintf(stderr, "morvaine: cannot create the off-screen canvas\n");
        return nullptr;
    }
    return platform;
}

}  // namespace kit::detail

namespace kit {

bool checkReplayInput(const std::string& filePath, std::string& why) {
    std::vector<detail::InputRun> runs;
    return detail::readInputRuns(filePath, runs, why);
}

}  // namespace kit
