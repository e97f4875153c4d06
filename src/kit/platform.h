// The back-end interface behind the kit's free functions.
//
// One object of a class derived from Platform is current at a time: the SDL2
// window, the headless run or the probe of the unit tests. The free
// functions in kit.cpp only forward to it, so every back end answers the same
// questions and the game never knows which one it talks to.
#pragma once

#include "kit/diagnostics.h"
#include "kit/kit.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kit::detail {

class Platform {
public:
    virtual ~Platform() = default;

    virtual bool pumpMessages() = 0;
    virtual void present() = 0;
    virtual std::int64_t frameCount() const = 0;

    virtual void clearScreen() = 0;
    virtual Handle loadPicture(const std::string& dataPath) = 0;
    virtual Handle loadPictureOnFirstUse(const std::string& dataPath) { return loadPicture(dataPath); }
    virtual void loadTiles(const std::string& dataPath, int count, int across, int tileW, int tileH,
                           std::vector<Handle>& out) = 0;
    virtual void drawPicture(int x, int y, Handle picture) = 0;
    // One drawPicture after the other, unless the back end keeps stacks.
    virtual void drawPictureStack(int x, int y, const std::vector<Handle>& pictures) {
        for (Handle picture : pictures)
            if (picture > 0) drawPicture(x, y, picture);
    }
    virtual bool pictureSize(Handle picture, int& width, int& height) = 0;
    virtual void freeHandle(Handle handle) = 0;
    virtual void drawBox(int x1, int y1, int x2, int y2, Color color) = 0;
    virtual void drawText(int x, int y, const std::string& sjis, Color color) = 0;
    virtual bool textFontReady() = 0;
    virtual Handle createFont(int size) = 0;
    virtual void drawTextWithFont(int x, int y, const std::string& sjis, Color color, Handle font) = 0;
    virtual bool saveScreenshot(const std::string& filePath) = 0;

    virtual Handle loadSound(const std::string& dataPath, int voices) = 0;
    virtual Handle loadMusic(const std::string& dataPath) = 0;
    virtual void playHandle(Handle sound, bool loop) = 0;
    virtual void setLoopStart(Handle music, int milliseconds) = 0;
    virtual bool isPlaying(Handle sound) = 0;

    virtual std::uint32_t joypadButtons() = 0;
    virtual int joypadHat() = 0;
    virtual bool keyHeld(Key key) = 0;

    virtual std::int32_t clockMs() = 0;
    virtual int randomInt(int n) = 0;
    // Shows (or prints) one box; the kit has already logged the text.
    virtual void showMessageBox(const std::string& captionSjis, const std::string& textSjis) = 0;

    // The signal that stopped the run, or 0.
    virtual int stoppedBySignal() const { return 0; }
    virtual InputFault inputFault() const { return InputFault::None; }
    virtual void setFramePacing(bool) {}
    virtual std::int64_t heldPictureBytes() const { return 0; }
    virtual KitCounters counters() const { return {}; }
    virtual bool backBufferPixel(int, int, Color&) const { return false; }
};

// The back end that start() asks for; null (after printing why) when the
// platform cannot be set up.
std::unique_ptr<Platform> makePlatform(const Options& options);
// The probe back end of the unit tests, on the folders set last.
std::unique_ptr<Platform> makeProbePlatform();

// Makes `platform` current, destroying the previous one first.
void install(std::unique_ptr<Platform> platform);
Platform& current();

// The two folders every back end reads and writes real files in.
void setFolders(const std::string& dataDir, const std::string& saveDir);
// A data path ("image\\title.png") as a file system path inside the data folder;
// empty for a path that would leave it (absolute, or with a ".." part).
std::string dataFilePath(const std::string& dataPath);
// A save-folder name as a file system path; empty for names that would leave
// the folder (separators, "..").
std::string saveFilePath(const std::string& name);
// A read-only descriptor of a plain file, or -1: missing files, folders,
// devices and FIFOs are refused (a FIFO without ever waiting on it).
int openRegularFile(const std::string& path);
// The size of a plain file; false for anything else.
bool plainFileSize(const std::string& path, std::uint64_t& bytes);
// Whole file into bytes (at most maxBytes); false for anything but a plain file.
bool readWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes);
// A save-folder file was replaced: in a browser the page writes the folder
// through to its storage; nothing to do on the desktop.
void saveFolderChanged();
// In a browser the page may ask for the game's state (window.morvaineState());
// nothing to do on the desktop.
void offerStateToPage(std::function<std::string()> describeState);

}  // namespace kit::detail
