// The headless back end: the canvas off screen, keys from the replay input
// (a file, or standard input read as the game runs), no audio device, time
// counted in frames.
#include "kit/sdl_platform.h"

#include <cstdio>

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
                std::fprintf(stderr, "morvaine: standard input line %lld: %s\n",
                             static_cast<long long>(lineNumber_), what.c_str());
                return false;
            }
            if (runs.empty()) continue;   // a count of 0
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

class HeadlessPlatform final : public SdlPlatform {
public:
    HeadlessPlatform(const Options& options, std::vector<InputRun> runs)
        : SdlPlatform(options, false), runs_(std::move(runs)), paint_(options.paint) {
        if (options.inputFile == "-") live_ = std::make_unique<LiveInput>(options.describeState);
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
        if (live_) return live_->next(held_);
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
    std::unique_ptr<LiveInput> live_;
    bool paint_;
};

}  // namespace

std::unique_ptr<Platform> makeHeadlessPlatform(const Options& options) {
    std::vector<InputRun> runs;
    if (!options.inputFile.empty() && options.inputFile != "-") {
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
