// The headless back end: the canvas off screen, keys from the replay input
// (a file, or standard input read as the game runs), no audio device, time
// counted in frames.
#include "kit/sdl_platform.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace kit::detail {
namespace {

// Keys read from standard input while the game runs (--input -): the lines of
// the input file format, plus "state", which prints the game's state on
// standard output followed by an empty line. The game waits for the next line
// whenever the keys read so far are used up, so a program at the other end of
// the pipes can look, decide and press, frame by frame. The end of standard
// input ends the run.
class LiveInput {
public:
    explicit LiveInput(std::function<std::string()> describeState) : describeState_(std::move(describeState)) {}

    // The keys of the next frame; false at the end of the input or on a bad line.
    bool next(HeldInput& held) {
        while (framesLeft_ == 0) {
            std::string line;
            if (!readLine(line)) return false;
            ++lineNumber_;
            if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
            const std::size_t first = line.find_first_not_of(" \t\r");
            if (first == std::string::npos) continue;
            if (line.substr(first, line.find_last_not_of(" \t\r") + 1 - first) == "state") {
                printState();
                continue;
            }
            std::vector<InputRun> runs;
            std::string error;
            if (!parseReplayInput(line, runs, error)) {
                // The parser counts lines of its own text, which is this one line.
                const std::string what = error.substr(error.find(':') + 2);
                std::fprintf(stderr, "morvaine: standard input line %lld: %s\n", static_cast<long long>(lineNumber_),
                             what.c_str());
                return false;
            }
            if (runs.empty()) continue;  // a count of 0
            run_ = runs.front();
            framesLeft_ = run_.frames;
        }
        --framesLeft_;
        held = run_.held;
        return true;
    }

private:
    static bool readLine(std::string& line) {
        line.clear();
        int c;
        while ((c = std::fgetc(stdin)) != EOF) {
            if (c == '\n') return true;
            line += static_cast<char>(c);
        }
        return !line.empty();
    }

    void printState() const {
        const std::string state = describeState_ ? describeState_() : std::string("{}\n");
        std::fwrite(state.data(), 1, state.size(), stdout);
        std::fputs("\n", stdout);
        std::fflush(stdout);
    }

    std::function<std::string()> describeState_;
    InputRun run_;
    std::int64_t framesLeft_ = 0;
    std::int64_t lineNumber_ = 0;
};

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
        : SdlPlatform(options, false), runs_(std::move(runs)), paint_(options.paint) {
        if (options.inputFile == "-") live_ = std::make_unique<LiveInput>(options.describeState);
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

    // A run nobody watches skips the painting, which is most of a frame's cost.
    void clearScreen() override {
        if (paint_) SdlPlatform::clearScreen();
    }
    void drawPicture(int x, int y, Handle picture) override {
        if (paint_) SdlPlatform::drawPicture(x, y, picture);
    }
    void drawBox(int x1, int y1, int x2, int y2, Color color) override {
        if (paint_) SdlPlatform::drawBox(x1, y1, x2, y2, color);
    }
    void drawText(int x, int y, const std::string& sjis, Color color) override {
        if (paint_) SdlPlatform::drawText(x, y, sjis, color);
    }
    void drawTextWithFont(int x, int y, const std::string& sjis, Color color, Handle font) override {
        if (paint_) SdlPlatform::drawTextWithFont(x, y, sjis, color, font);
    }

    // Input lines count the frames of the game loop, which each start with one
    // pump; the "Now Loading..." present before the loop takes no input.
    bool pumpMessages() override {
        if (stopSignal != 0) return false;
        if (live_) return live_->next(held_);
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
    std::unique_ptr<LiveInput> live_;
    bool paint_;
    struct sigaction oldInterrupt_ {
    }, oldTerminate_{};
};

}  // namespace

std::unique_ptr<Platform> makeHeadlessPlatform(const Options& options) {
    std::vector<InputRun> runs;
    std::string why;
    if (!options.inputFile.empty() && options.inputFile != "-" && !readInputRuns(options.inputFile, runs, why)) {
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
