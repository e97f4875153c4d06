// The kit: the game's only door to the platform.
//
// Every function here is named after what the game asks for. Behind them sits
// one back end chosen at start-up: the SDL2 window, the headless run (off-screen
// drawing, virtual clock, keys from a file) or the probe back end of the unit
// tests. Game code never includes a platform header; it includes this one.
//
// Texts crossing this interface are Shift-JIS (CP932) byte strings, exactly as
// the game stores them. Conversion to UTF-8 happens inside the kit only.
//
// Paths: data paths are written the way the data format names them, with
// backslashes ("common_data\\item.csv"); the kit resolves them against the data
// folder. Save-folder files ("zb_config.ini", "mv_save_1.dat") are plain names
// resolved against the save folder.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// A picture, sound, music stream, tile or font. 0 means "none was ever loaded";
// a failed load gives -1, which draws and plays nothing. Only handles greater
// than 0 refer to something that has to be freed.
using Handle = int;

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;
};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kYellow{255, 255, 0};

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

enum class Backend { Window, Headless, Probe };

// What main() decided from the command line.
struct Options {
    Backend backend = Backend::Window;
    std::string dataDir = "data";  // the game's data folder
    std::string saveDir;           // empty: the player's own data folder
    std::uint64_t seed = 0;        // headless random numbers
    bool seedGiven = false;        // false: the window back end seeds from the time
    std::string inputFile;         // the replay to play (a window then ignores the keyboard);
                                   // headless, "-" reads it live from standard input
                                   // (the bot port, below)
    std::string recordFile;        // window: write the player's input in replay form
    int scale = 0;                 // window: whole-number scale, 0 = largest that fits
    bool fullscreen = false;
    bool windowed = false;  // window: beats a fullscreen kept in the settings
    // Headless with --input -: the text a "state" line on standard input
    // prints on standard output (the game's state dump), so a program playing
    // the game can look before it presses. In a browser: what the page's
    // window.morvaineState() returns.
    std::function<std::string()> describeState;
    // Headless: false draws nothing (pictures still load and measure), for a
    // program playing through --input - that never looks at the screen.
    bool paint = true;
};

// ---- life cycle -------------------------------------------------------------

// Opens the window (or the off-screen canvas) titled "Morvaine" at 640x480.
// Called once by start-up; false when the platform cannot be set up.
bool start(const Options& options);
// Frees everything and closes the window. Safe to call more than once.
void shutdown();
// Handles pending window events once per frame; false when the player closed
// the window or the run must end (a run told to stop by a signal ends here,
// after the frame under way).
bool pumpMessages();
// The signal that ended the run (SIGINT, SIGTERM, SIGHUP or SIGQUIT, in
// every mode), or 0 when none did.
int stopSignal();
// How the keys' input ended a run when it was no plain end: a bad line (the
// caller's mistake, as a bad line in an input file is), or the pipes of the
// bot port failing (standard input unreadable, or nobody left to read the
// answer to "state").
enum class InputFault { None, BadLine, PipeFailed };
InputFault inputFault();
// Reads and checks a replay input file (--input) before start(), so that a
// bad one is refused with one message; false with the reason (UTF-8) in `why`.
bool checkReplayInput(const std::string& filePath, std::string& why);
// Shows the back buffer: waits for the display (window) or advances the virtual
// clock by one frame (headless). The back buffer keeps its content afterwards.
void present();
// Frames presented so far.
std::int64_t frameCount();
// Calls `frame` once per game frame until it returns false. On the desktop
// this is a plain loop (present() waits for the display and paces). In a
// browser the page's animation frame calls it, once every 1/60 s by the same
// deadline as the desktop, and this function never returns: the page stops
// calling when `frame` returns false.
void runFrames(const std::function<bool()>& frame);

// ---- drawing on the 640x480 back buffer ---------------------------------------

void clearScreen();
// Loads a PNG or BMP from the data folder. PNG alpha is honoured; a picture
// without alpha treats pure black as transparent. -1 when it cannot be loaded.
Handle loadPicture(const std::string& dataPath);
// The same picture, decoded only when it is first drawn or measured: for the
// pictures a start-up would otherwise decode long before any screen shows
// them. -1 when the file is missing; a file that cannot be decoded then
// draws nothing and has no size.
Handle loadPictureOnFirstUse(const std::string& dataPath);
// Cuts one picture into count tiles of tileW x tileH, `across` per row, into out
// (which receives count handles, -1 each when the file cannot be loaded).
void loadTiles(const std::string& dataPath, int count, int across, int tileW, int tileH, std::vector<Handle>& out);
// Draws a picture with its top-left corner at (x, y), transparency honoured.
// Handles of 0 or less draw nothing.
void drawPicture(int x, int y, Handle picture);
// Draws the pictures one over the other, first to last, each with its top-left
// corner at (x, y): the same pixels as drawPicture for each in turn. The screen
// back ends blend a stack once and then copy the result opaque, for as long as
// the same stack is drawn over the same pixels (a frame, a first-person view).
void drawPictureStack(int x, int y, const std::vector<Handle>& pictures);
// Width and height of a picture; false (and 0 x 0) for an invalid handle.
bool pictureSize(Handle picture, int& width, int& height);
// Frees a picture, sound, music stream or font (a playing sound stops).
void freeHandle(Handle handle);
// Unfilled one-pixel rectangle from (x1, y1) to (x2, y2), both corners inside.
void drawBox(int x1, int y1, int x2, int y2, Color color);
// Text in the default font (Japanese Gothic, 16 px), no edge.
void drawText(int x, int y, const std::string& sjis, Color color = kWhite);
// The data file of the face every text is drawn with; the machine's own
// Japanese Gothic face serves only when this one is missing or unusable.
inline constexpr const char* kShippedFontPath = "font\\ipag.ttf";
// False when no face that draws Japanese could be opened, neither the data
// folder's nor the machine's: every text would stay blank.
bool textFontReady();
// A font handle: a Japanese Gothic face at `size` pixels, plain style.
Handle createFont(int size);
void drawTextWithFont(int x, int y, const std::string& sjis, Color color, Handle font);
// Writes the back buffer as a 640x480 PNG (headless screenshots, F12).
bool saveScreenshot(const std::string& filePath);

// ---- data text files ----------------------------------------------------------

// Reads a data file line by line. A line ends at a carriage return + line feed
// pair, which is consumed and not kept; a lone line feed stays in the line. A
// line longer than maxBytes continues as the next line.
// The room a file of `lines` lines of at most `lineBytes` bytes each takes,
// their line ends included: what a reader passes to open().
constexpr std::size_t textFileBytes(std::size_t lines, std::size_t lineBytes) { return lines * (lineBytes + 2); }
class TextFile {
public:
    TextFile() = default;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    // `largestBytes`: the most a legal file of its kind can hold (its lines
    // times its line limit). A larger file is refused before a byte of it is
    // read, with a box naming the file: a forged one must not take the memory
    // of its whole size.
    bool open(const std::string& dataPath, std::size_t largestBytes);
    bool isOpen() const { return opened_; }
    bool atEnd() const { return !opened_ || position_ >= bytes_.size(); }
    std::string readLine(std::size_t maxBytes);
    // The same line as readLine, as a view into the file's bytes that stays
    // valid until the next read or close: nothing is copied.
    std::string_view nextLine(std::size_t maxBytes);
    void close();

private:
    std::string bytes_;
    std::size_t position_ = 0;
    bool opened_ = false;
};

// The lines of a small settings file as people write them: a UTF-8 byte-order
// mark at the start is skipped, and CR LF, LF and a lone CR all end a line
// (the ends are not kept; a last line without an end counts).
std::vector<std::string> settingsLines(const std::string& bytes);

bool dataFileExists(const std::string& dataPath);
// True when the data path names a folder ("common_data").
bool dataFolderExists(const std::string& dataPath);
// The data folder as the command line named it (UTF-8), for messages.
std::string dataFolder();
// The whole data file; false when it cannot be read.
bool readDataFile(const std::string& dataPath, std::string& bytes);

// ---- save-folder files (saves, the button file, settings) ----------------------

bool saveFileExists(const std::string& name);
// At most maxBytes from the start of the file; false when it cannot be opened
// (a directory counts as unopenable).
bool readSaveFile(const std::string& name, std::string& bytes, std::size_t maxBytes);
// Writes the whole file through a temporary file in the same folder and a
// rename, so an interrupted write never leaves a half file behind.
bool writeSaveFile(const std::string& name, const std::string& bytes);
// Where save-folder files live (for messages and the README's promise).
std::string saveFolder();

// ---- files the player names (--screenshot, --dump-state, --record) -------------

// Every file the game writes replaces only a plain file or nothing: a device,
// a FIFO, a folder or a link at the name is left alone and the write refused.
// Why `path` is refused ("a FIFO, not a plain file"), or "" when it is not.
std::string refusedOutputPath(const std::string& path);
// Writes the whole file by that rule, through a temporary file and a rename.
bool writeOutputFile(const std::string& path, const std::string& bytes);

// ---- sound ----------------------------------------------------------------------

// A sound effect decoded completely into memory, with `voices` plays that can
// overlap. -1 when it cannot be loaded.
Handle loadSound(const std::string& dataPath, int voices);
// A piece of music streamed from its file. -1 when it cannot be opened.
Handle loadMusic(const std::string& dataPath);
// Plays from the start, in the background: once, or looping.
void playHandle(Handle sound, bool loop);
// Where a looping piece jumps back to at its end, in milliseconds.
void setLoopStart(Handle music, int milliseconds);
// True while any voice of the sound still plays. False for invalid handles and
// whenever the kit cannot tell.
bool isPlaying(Handle sound);

// ---- input ------------------------------------------------------------------------

// Joypad 1 as raw bits: 1 down, 2 left, 4 right, 8 up, 16 << k for button k + 1
// (k = 0..9). 0 without a joypad.
std::uint32_t joypadButtons();
// Joypad 1's first hat in hundredths of a degree (0 up, 9000 right, 18000 down,
// 27000 left, diagonals in between); -1 when centred or absent.
int joypadHat();

enum class Key { Up, Down, Left, Right, Kp8, Kp2, Kp4, Kp6, Return, Space, LShift, RShift, Escape };
bool keyHeld(Key key);

// ---- time, chance, messages -------------------------------------------------------

// Milliseconds since start-up. Headless: 1000 + frame * 1000 / 60, never 0.
std::int32_t clockMs();
// A random integer from 0 to n inclusive; n < 0 gives 0.
int randomInt(int n);
// A modal warning box with one OK button. Headless: one line "CAPTION: TEXT" on
// standard error, answered at once. Every box is also kept for the state dump.
void messageBox(const std::string& captionSjis, const std::string& textSjis);
const std::vector<std::string>& messageBoxLog();  // texts, Shift-JIS, in order

// ---- text encoding (for dumps, terminals and tools) ------------------------------

std::string sjisToUtf8(const std::string& sjis);
std::string utf8ToSjis(const std::string& utf8);

}  // namespace kit
