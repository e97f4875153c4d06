// The headless back end: the canvas off screen, keys from the replay input
// (a file, or standard input read as the game runs), no audio device, time
// counted in frames.
#include "kit/input_line_reader.h"
#include "kit/sdl_platform.h"
#include "kit/stop_signals.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <unistd.h>

namespace kit::detail {
namespace {

// Keys read from standard input while the game runs (--input -): the lines of
// the input file format, plus "state", which prints the game's state on
// standard output followed by an empty line. The game waits for the next line
// whenever the keys read so far are used up, so a program at the other end of
// the pipes can look, decide and press, frame by frame. The end of standard
// input ends the run; a bad line, or a state nobody is there to read, ends it
// as a failure.
class LiveInput {
public:
    explicit LiveInput(std::function<std::string()> describeState) : describeState_(std::move(describeState)) {}

    // The keys of the next frame; false when the run ends here (fault() says
    // whether that was a failure).
    bool next(HeldInput& held) {
        while (framesLeft_ == 0) {
            std::string line;
            const InputLineReader::Outcome outcome = lines_.next(line);
            if (outcome == InputLineReader::Outcome::End || outcome == InputLineReader::Outcome::Stopped) return false;
            if (outcome == InputLineReader::Outcome::Failed) {
                std::fprintf(stderr, "morvaine: cannot read standard input: %s\n", std::strerror(errno));
                fault_ = InputFault::PipeFailed;
                return false;
            }
            ++lineNumber_;
            if (outcome == InputLineReader::Outcome::TooLong) return refuseLine(inputLineTooLong());
            const std::string_view text = std::string_view(line).substr(0, line.find('#'));
            const std::size_t first = text.find_first_not_of(" \t\r");
            if (first != std::string_view::npos &&
                text.substr(first, text.find_last_not_of(" \t\r") + 1 - first) == "state") {
                if (!printState()) return false;
                continue;
            }
            InputRun run;
            std::string why;
            if (!parseInputLine(line, run, why)) return refuseLine(why);
            if (run.frames == 0) continue;  // blank, a comment or a count of 0
            run_ = run;
            framesLeft_ = run_.frames;
        }
        --framesLeft_;
        held = run_.held;
        return true;
    }

    InputFault fault() const { return fault_; }

private:
    // A bad line is the caller's mistake, as it is in an input file.
    bool refuseLine(const std::string& why) {
        std::fprintf(stderr, "morvaine: standard input line %lld: %s\n", static_cast<long long>(lineNumber_),
                     why.c_str());
        fault_ = InputFault::BadLine;
        return false;
    }

    // False when the program reading standard output has gone.
    bool printState() {
        const std::string state = describeState_ ? describeState_() : std::string("{}\n");
        std::fwrite(state.data(), 1, state.size(), stdout);
        std::fputs("\n", stdout);
        if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
        std::fprintf(stderr, "morvaine: cannot answer \"state\" on standard output (%s); the run stops\n",
                     std::strerror(errno));
        fault_ = InputFault::PipeFailed;
        return false;
    }

    std::function<std::string()> describeState_;
    InputLineReader lines_{STDIN_FILENO, kLongestInputLine};
    InputRun run_;
    std::int64_t framesLeft_ = 0;
    std::int64_t lineNumber_ = 0;
    InputFault fault_ = InputFault::None;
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
        if (caughtStopSignal() != 0) return false;
        if (live_) return live_->next(held_);
        held_ = input_.next();
        return true;
    }
    InputFault inputFault() const override { return live_ ? live_->fault() : InputFault::None; }
    void present() override { finishFrame(); }
    void showMessageBox(const std::string& captionSjis, const std::string& textSjis) override {
        std::fprintf(stderr, "%s: %s\n", sjisToUtf8(captionSjis).c_str(), sjisToUtf8(textSjis).c_str());
    }

private:
    std::vector<InputRun> runs_;
    ReplayCursor input_{runs_};
    std::unique_ptr<LiveInput> live_;
    bool paint_;
};

}  // namespace

std::unique_ptr<Platform> makeHeadlessPlatform(const Options& options) {
    std::vector<InputRun> runs;
    std::string why;
    if (!options.inputFile.empty() && options.inputFile != "-" && !readReplayFile(options.inputFile, runs, why)) {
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
    return detail::readReplayFile(filePath, runs, why);
}

}  // namespace kit
