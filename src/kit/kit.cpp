// The kit's free functions: each forwards to the current back end.
#include "kit/kit.h"

#include "kit/diagnostics.h"
#include "kit/platform.h"

#include <memory>

namespace kit {
namespace detail {
namespace {

// Holds the one back end, null before the first install and after shutdown(). Being a local
// static, it is built on first use, so it can be reached however early a caller comes.
std::unique_ptr<Platform>& slot() {
    static std::unique_ptr<Platform> platform;
    return platform;
}

// Texts of the boxes shown since the last install(). They are kept outside the back end, so a back
// end made by current() leaves them in place.
std::vector<std::string>& boxLog() {
    static std::vector<std::string> log;
    return log;
}

}  // namespace

// Takes ownership of the platform; null leaves the slot empty. References got from current() or
// messageBoxLog() must not be relied on across this call: the old back end is destroyed and the
// log emptied.
void install(std::unique_ptr<Platform> platform) {
    slot().reset();  // the old back end lets go of its devices before the new one opens them
    slot() = std::move(platform);
    boxLog().clear();
}

Platform& current() {
    // Code that runs before start() (a tool, a test that never began a
    // probe) still gets a back end that answers everything harmlessly.
    if (!slot()) {
        // The folders are set before the probe back end is made, so it never exists without them.
        // A call after shutdown() comes through here too, as the slot is empty again.
        setFolders("data", ".");
        slot() = makeProbePlatform();
    }
    return *slot();
}

}  // namespace detail

using detail::current;

// A failure returns before install(), so it neither replaces the back end nor clears the box log.
// The state callback is handed on once the new back end is in place.
bool start(const Options& options) {
    auto platform = detail::makePlatform(options);
    if (!platform) return false;
    detail::install(std::move(platform));
    detail::offerStateToPage(options.describeState);
    return true;
}

// Also empties the box log, so messageBoxLog() has to be read first. A second call finds an empty
// slot and changes nothing.
void shutdown() { detail::install(nullptr); }

bool pumpMessages() { return current().pumpMessages(); }
int stopSignal() { return current().stoppedBySignal(); }
InputFault inputFault() { return current().inputFault(); }
void present() { current().present(); }
std::int64_t frameCount() { return current().frameCount(); }

void clearScreen() { current().clearScreen(); }
Handle loadPicture(const std::string& dataPath) { return current().loadPicture(dataPath); }
Handle loadPictureOnFirstUse(const std::string& dataPath) { return current().loadPictureOnFirstUse(dataPath); }
void loadTiles(const std::string& dataPath, int count, int across, int tileW, int tileH, std::vector<Handle>& out) {
    current().loadTiles(dataPath, count, across, tileW, tileH, out);
}
// Handles of 0 (never loaded) and -1 (failed load) stop here, so the back end's own drawPicture()
// sees positive ones from this path.
void drawPicture(int x, int y, Handle picture) {
    if (picture > 0) current().drawPicture(x, y, picture);
}
// The list goes on unfiltered, so the back end itself meets any handle of 0 or less in it.
void drawPictureStack(int x, int y, const std::vector<Handle>& pictures) { current().drawPictureStack(x, y, pictures); }
bool pictureSize(Handle picture, int& width, int& height) {
    // Zeroed first, so an invalid handle gives 0 x 0 along with false, without asking the back
    // end.
    width = height = 0;
    return picture > 0 && current().pictureSize(picture, width, height);
}
// The handle comes by value: the caller's copy keeps its number and must not be used again.
void freeHandle(Handle handle) {
    if (handle > 0) current().freeHandle(handle);
}
void drawBox(int x1, int y1, int x2, int y2, Color color) { current().drawBox(x1, y1, x2, y2, color); }
void drawText(int x, int y, const std::string& sjis, Color color) { current().drawText(x, y, sjis, color); }
bool textFontReady() { return current().textFontReady(); }
Handle createFont(int size) { return current().createFont(size); }
// Unlike the picture and sound calls, this passes the font handle on unchecked, even the -1 of a
// failed createFont().
void drawTextWithFont(int x, int y, const std::string& sjis, Color color, Handle font) {
    current().drawTextWithFont(x, y, sjis, color, font);
}
bool saveScreenshot(const std::string& filePath) { return current().saveScreenshot(filePath); }

Handle loadSound(const std::string& dataPath, int voices) { return current().loadSound(dataPath, voices); }
Handle loadMusic(const std::string& dataPath) { return current().loadMusic(dataPath); }
void playHandle(Handle sound, bool loop) {
    if (sound > 0) current().playHandle(sound, loop);
}
void setLoopStart(Handle music, int milliseconds) {
    if (music > 0) current().setLoopStart(music, milliseconds);
}
// For 0 or -1 the answer is false at once, and no back end is created just to ask.
bool isPlaying(Handle sound) { return sound > 0 && current().isPlaying(sound); }

std::uint32_t joypadButtons() { return current().joypadButtons(); }
int joypadHat() { return current().joypadHat(); }
bool keyHeld(Key key) { return current().keyHeld(key); }

std::int32_t clockMs() { return current().clockMs(); }
int randomInt(int n) { return current().randomInt(n); }

void messageBox(const std::string& captionSjis, const std::string& textSjis) {
    current();  // a box shown before start() still lands in the log of a back end
    // Logged before it is shown, so the text is already in the log while a modal box waits for its
    // answer. The caption is not kept.
    detail::boxLog().push_back(textSjis);
    current().showMessageBox(captionSjis, textSjis);
}
// A reference to the live log, not a copy: later boxes appear in it.
const std::vector<std::string>& messageBoxLog() { return detail::boxLog(); }

KitCounters kitCounters() { return current().counters(); }
void setFramePacing(bool on) { current().setFramePacing(on); }
std::int64_t heldPictureBytes() { return current().heldPictureBytes(); }
bool backBufferPixel(int x, int y, Color& color) { return current().backBufferPixel(x, y, color); }

}  // namespace kit
