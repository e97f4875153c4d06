// Stand-ins until the back ends land; the kit's owner removes each entry.
#include "kit/kit.h"
#include "kit/recording.h"

namespace kit {
// Each function here gives a fixed answer and does no work. Handle makers return -1, queries about
// files, keys and sounds return false, and text readers return empty strings. Only start and
// pumpMessages return true, so a caller gets past start-up and its message loop sees an open
// window. No call affects a later one, apart from TextFile::close clearing its flag.
bool start(const Options&) { return true; }
void shutdown() {}
bool pumpMessages() { return true; }
void present() {}
std::int64_t frameCount() { return 0; }
void clearScreen() {}
Handle loadPicture(const std::string&) { return -1; }
// Replaces whatever out held: a count of 4 leaves exactly four entries of -1, so indexing by tile
// number stays in range. count must not be negative, because assign takes an unsigned size.
void loadTiles(const std::string&, int count, int, int, int, std::vector<Handle>& out) { out.assign(count, -1); }
void drawPicture(int, int, Handle) {}
// Zeroes both sizes before reporting failure, so a caller that ignores the result reads 0 x 0.
bool pictureSize(Handle, int& w, int& h) { w = h = 0; return false; }
void freeHandle(Handle) {}
void drawBox(int, int, int, int, Color) {}
void drawText(int, int, const std::string&, Color) {}
Handle createFont(int) { return -1; }
void drawTextWithFont(int, int, const std::string&, Color, Handle) {}
bool saveScreenshot(const std::string&) { return false; }
bool TextFile::open(const std::string&) { return false; }
std::string TextFile::readLine(std::size_t) { return {}; }
void TextFile::close() { opened_ = false; }
bool dataFileExists(const std::string&) { return false; }
bool readDataFile(const std::string&, std::string&) { return false; }
bool saveFileExists(const std::string&) { return false; }
bool readSaveFile(const std::string&, std::string&, std::size_t) { return false; }
bool writeSaveFile(const std::string&, const std::string&) { return false; }
std::string saveFolder() { return {}; }
Handle loadSound(const std::string&, int) { return -1; }
Handle loadMusic(const std::string&) { return -1; }
void playHandle(Handle, bool) {}
void setLoopStart(Handle, int) {}
bool isPlaying(Handle) { return false; }
std::uint32_t joypadButtons() { return 0; }
// -1 is the centred hat; 0 would mean up.
int joypadHat() { return -1; }
bool keyHeld(Key) { return false; }
// The clock stands still, so the difference between two readings is 0 and a loop waiting for time
// to pass would not end.
std::int32_t clockMs() { return 1000; }
int randomInt(int) { return 0; }
void messageBox(const std::string&, const std::string&) {}
// The log is static so that the returned reference stays valid after the call.
const std::vector<std::string>& messageBoxLog() { static std::vector<std::string> log; return log; }
std::string sjisToUtf8(const std::string& s) { return s; }
std::string utf8ToSjis(const std::string& s) { return s; }
}  // namespace kit

namespace kit::recording {
void begin(const std::string&, const std::string&) {}
void setClock(std::int32_t) {}
void advanceClock(std::int32_t) {}
void holdKeys(const std::vector<Key>&) {}
void setJoypad(std::uint32_t, int) {}
void queueRandom(const std::vector<int>&) {}
const std::vector<int>& randomRequests() { static std::vector<int> v; return v; }
void setSoundsPlaying(bool) {}
void setPictureSize(const std::string&, int, int) {}
std::string pathOf(Handle) { return {}; }
const std::vector<PlayedSound>& playedSounds() { static std::vector<PlayedSound> v; return v; }
const std::vector<DrawCall>& drawCalls() { static std::vector<DrawCall> v; return v; }
void clearDrawCalls() {}
std::vector<std::string> drawnTexts() { return {}; }
bool drewTextAt(const std::string&, int, int) { return false; }
}  // namespace kit::recording
