// Drives the front-end and town scenes frame by frame through the recording
// back end, in the game loop's order: read the input, update, draw, switch,
// then let time pass.
#pragma once

#include "frame/game_data.h"
#include "frame/game_loop.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/scenes.h"
#include "frame/sound.h"
#include "frame/tables.h"
#include "kit/recording.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace testing_support {

// A frame at 60 Hz, rounded up.
inline constexpr std::int32_t kFrameMs = 17;

// A folder of its own under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    explicit TempFolder(const std::string& label) {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("morvaine_" + label + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return path_.string(); }
    // Writes a file (bytes as given) at a path relative to the folder.
    void write(const std::string& relative, const std::string& bytes) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::string read(const std::string& relative) const {
        std::ifstream in(path_ / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool exists(const std::string& relative) const { return std::filesystem::exists(path_ / relative); }

private:
    std::filesystem::path path_;
};

class SceneDriver {
public:
    SceneDriver(const std::string& dataDir, const std::string& saveDir) {
        kit::recording::begin(dataDir, saveDir);
        resetGameData();
        resetHero();
        clearTables();
        // The cursor and the icons, as start-up loads them.
        loadSharedPictures();
    }

    // Puts the game in `scene` as if the loop had just switched to it from `from`.
    void enter(int scene, int from) {
        game.scene = scene;
        game.activeScene = scene;
        game.previousScene = from;
        game.sceneEntered = true;
    }

    // One frame with these keys and joypad bits held; the draw calls of this
    // frame stay readable until the next one. False when a scene ended the game.
    // A scene these tests do not drive (the castle, the pass into it) does
    // nothing when reached.
    bool frame(const std::vector<kit::Key>& keys = {}, std::uint32_t joypad = 0) {
        kit::recording::holdKeys(keys);
        kit::recording::setJoypad(joypad);
        kit::recording::clearDrawCalls();
        // Past the shops the castle needs a floor these tests do not have.
        const bool running = game.scene > kSceneShopSell ? (switchSceneIfRequested(), true) : runOneFrame();
        kit::recording::advanceClock(kFrameMs);
        return running;
    }

    // Idle frames until the input lock has opened again.
    void waitForUnlock() {
        for (int i = 0; i < 12 && game.inputLockTime != 0; ++i) frame();
    }

    // A tap: the key for one frame, then idle until input is accepted again.
    bool tap(kit::Key key) {
        const bool running = frame({key});
        waitForUnlock();
        return running;
    }
};

inline bool drewText(const std::string& sjis) {
    for (const auto& text : kit::recording::drawnTexts())
        if (text == sjis) return true;
    return false;
}

// The data path of the picture drawn at (x, y) in this frame, or "" for none.
inline std::string pictureAt(int x, int y) {
    for (const auto& call : kit::recording::drawCalls())
        if (call.kind == kit::recording::DrawKind::Picture && call.x == x && call.y == y) return call.path;
    return "";
}

inline bool drewPictureAt(int x, int y) {
    for (const auto& call : kit::recording::drawCalls())
        if (call.kind == kit::recording::DrawKind::Picture && call.x == x && call.y == y) return true;
    return false;
}

}  // namespace testing_support
