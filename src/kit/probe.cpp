// The probe back end: keeps what the game drew and played, and answers
// clock, keys, joypad, chance and "still playing" as the test set them.
#include "kit/probe.h"

#include "kit/platform.h"

#include <algorithm>
#include <map>

namespace kit::probe {
namespace {

// Records what the game asks of the kit and answers its questions from values a test has set.
// begin() installs a fresh object, and the free functions below reach it through recorder().
// Setters write its fields, the overrides read them or append to the lists, and the readers hand
// those lists back to the test. begin() has to come first: while another back end is current,
// setters do nothing and readers return empty results.
class ProbePlatform final : public detail::Platform {
public:
    std::int32_t clock = 1000;
    std::int64_t frames = 0;
    std::vector<Key> held;
    std::uint32_t joypad = 0;
    int hat = -1;
    std::vector<int> queuedRandom;
    std::size_t nextRandom = 0;
    std::vector<int> requests;
    bool soundsPlaying = false;
    bool closing = false;
    // Keyed by path and not by handle, so a size can be set before the picture is loaded and holds
    // for each handle loaded from that path.
    std::map<std::string, std::pair<int, int>> pictureSizes;
    // Doubles as the set of live handles: a handle missing here is unknown or freed.
    std::map<Handle, std::string> paths;
    std::vector<PlayedSound> played;
    std::vector<DrawCall> calls;
    // Starts at 1 because 0 and negative handles count as no picture or font, as in
    // drawPictureStack and drawTextWithFont.
    Handle nextHandle = 1;

    // Loading the same path twice gives two handles, and a freed number is not handed out again.
    Handle remember(const std::string& path) {
        paths[nextHandle] = path;
        return nextHandle++;
    }

    bool pumpMessages() override { return !closing; }
    void present() override { ++frames; }
    std::int64_t frameCount() const override { return frames; }

    // A default DrawCall has the kind Clear. Clearing the screen adds this entry and keeps the
    // earlier ones; clearDrawCalls is what empties the list.
    void clearScreen() override { calls.push_back(DrawCall{}); }
    Handle loadPicture(const std::string& dataPath) override { return remember(dataPath); }
    // Three tiles of "a.png" get consecutive handles with the paths "a.png#0" to "a.png#2". A
    // count of 0 or less leaves out empty.
    void loadTiles(const std::string& dataPath, int count, int, int, int, std::vector<Handle>& out) override {
        out.clear();
        for (int i = 0; i < count; ++i) out.push_back(remember(dataPath + "#" + std::to_string(i)));
    }
    void drawPicture(int x, int y, Handle picture) override {
        DrawCall call;
        call.kind = DrawKind::Picture;
        call.x = x;
        call.y = y;
        call.handle = picture;
        // The path is copied at the time of drawing, so the record stays readable after the
        // picture is freed. An unknown handle is still recorded, with an empty path.
        call.path = pathOf(picture);
        calls.push_back(call);
    }
    // False only for a handle that is not live. A live one without a set size returns true and
    // leaves width and height as the caller passed them.
    bool pictureSize(Handle picture, int& width, int& height) override {
        auto path = paths.find(picture);
        if (path == paths.end()) return false;
        auto size = pictureSizes.find(path->second);
        if (size != pictureSizes.end()) {
            width = size->second.first;
            height = size->second.second;
        }
        return true;
    }
    void freeHandle(Handle handle) override { paths.erase(handle); }
    void drawBox(int x1, int y1, int x2, int y2, Color color) override {
        DrawCall call;
        call.kind = DrawKind::Box;
        call.x = x1;
        call.y = y1;
        call.x2 = x2;
        call.y2 = y2;
        call.color = color;
        calls.push_back(call);
    }
    void drawText(int x, int y, const std::string& sjis, Color color) override {
        DrawCall call;
        call.kind = DrawKind::Text;
        call.x = x;
        call.y = y;
        call.text = sjis;
        call.color = color;
        calls.push_back(call);
    }
    bool textFontReady() override { return true; }
    Handle createFont(int size) override { return remember("font:" + std::to_string(size)); }
    void drawTextWithFont(int x, int y, const std::string& sjis, Color color, Handle font) override {
        if (font <= 0) return;
        DrawCall call;
        call.kind = DrawKind::FontText;
        call.x = x;
        call.y = y;
        call.text = sjis;
        call.color = color;
        call.handle = font;
        calls.push_back(call);
    }
    bool saveScreenshot(const std::string&) override { return false; }

    Handle loadSound(const std::string& dataPath, int) override { return remember(dataPath); }
    Handle loadMusic(const std::string& dataPath) override { return remember(dataPath); }
    void playHandle(Handle sound, bool loop) override { played.push_back({pathOf(sound), loop}); }
    void setLoopStart(Handle, int) override {}
    bool isPlaying(Handle) override { return soundsPlaying; }

    std::uint32_t joypadButtons() override { return joypad; }
    int joypadHat() override { return hat; }
    bool keyHeld(Key key) override { return std::find(held.begin(), held.end(), key) != held.end(); }

    std::int32_t clockMs() override { return clock; }
    int randomInt(int n) override {
        // Logged before the queue is looked at, so requests answered with the fallback 0 are
        // listed too.
        requests.push_back(n);
        if (nextRandom >= queuedRandom.size()) return 0;
        // A queued 7 asked for with n = 5 comes back as 5. The inner max keeps the upper bound
        // from falling below 0, which std::clamp does not allow; a negative n therefore gives 0
        // and still uses up one queued value.
        return std::clamp(queuedRandom[nextRandom++], 0, std::max(n, 0));
    }
    void showMessageBox(const std::string&, const std::string&) override {}

    std::string pathOf(Handle handle) const {
        auto path = paths.find(handle);
        return path == paths.end() ? std::string() : path->second;
    }
};

// The probe back end when it is current; null otherwise.
ProbePlatform* recorder() { return dynamic_cast<ProbePlatform*>(&detail::current()); }

}  // namespace

// Installing destroys the previous back end, so references obtained earlier from drawCalls,
// playedSounds or randomRequests must not be used afterwards.
void begin(const std::string& dataDir, const std::string& saveDir) {
    detail::setFolders(dataDir, saveDir);
    detail::install(detail::makeProbePlatform());
}

void setClock(std::int32_t milliseconds) {
    if (auto* r = recorder()) r->clock = milliseconds;
}
void advanceClock(std::int32_t milliseconds) {
    if (auto* r = recorder()) r->clock += milliseconds;
}
void holdKeys(const std::vector<Key>& keys) {
    if (auto* r = recorder()) r->held = keys;
}
void setJoypad(std::uint32_t rawButtons, int hat) {
    if (auto* r = recorder()) {
        r->joypad = rawButtons;
        r->hat = hat;
    }
}
// Appends, so values still waiting from an earlier call are handed out first.
void queueRandom(const std::vector<int>& values) {
    if (auto* r = recorder()) r->queuedRandom.insert(r->queuedRandom.end(), values.begin(), values.end());
}
const std::vector<int>& randomRequests() {
    static const std::vector<int> none;
    auto* r = recorder();
    return r ? r->requests : none;
}
void setSoundsPlaying(bool playing) {
    if (auto* r = recorder()) r->soundsPlaying = playing;
}
void setPictureSize(const std::string& dataPath, int width, int height) {
    if (auto* r = recorder()) r->pictureSizes[dataPath] = {width, height};
}
// No function here reopens the window; a new begin() does, by installing a fresh object.
void closeWindow() {
    if (auto* r = recorder()) r->closing = true;
}
std::string pathOf(Handle handle) {
    auto* r = recorder();
    return r ? r->pathOf(handle) : std::string();
}
const std::vector<PlayedSound>& playedSounds() {
    static const std::vector<PlayedSound> none;
    auto* r = recorder();
    return r ? r->played : none;
}
// The reference is to the live list: later drawing shows up in it and may invalidate iterators
// into it. The static empty list gives the reference something to refer to when the probe is not
// current.
const std::vector<DrawCall>& drawCalls() {
    static const std::vector<DrawCall> none;
    auto* r = recorder();
    return r ? r->calls : none;
}
void clearDrawCalls() {
    if (auto* r = recorder()) r->calls.clear();
}
std::vector<std::string> drawnTexts() {
    std::vector<std::string> texts;
    for (const DrawCall& call : drawCalls())
        if (call.kind == DrawKind::Text || call.kind == DrawKind::FontText) texts.push_back(call.text);
    return texts;
}
// Compares the Shift-JIS bytes exactly, and x and y as they were passed to the draw call; part of
// a text does not match.
bool drewTextAt(const std::string& sjis, int x, int y) {
    for (const DrawCall& call : drawCalls())
        if ((call.kind == DrawKind::Text || call.kind == DrawKind::FontText) && call.text == sjis && call.x == x &&
            call.y == y)
            return true;
    return false;
}

}  // namespace kit::probe

namespace kit::detail {
// ProbePlatform sits in an unnamed namespace, so other files can create one only through this
// function.
std::unique_ptr<Platform> makeProbePlatform() { return std::make_unique<probe::ProbePlatform>(); }
}  // namespace kit::detail
