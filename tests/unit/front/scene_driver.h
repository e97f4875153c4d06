// Drives the front-end and town scenes frame by frame through the probe
// back end, in the game loop's order: read the input, update, draw, switch,
// then let time pass.
#pragma once

#include "shared/game_data.h"
#include "program/game_loop.h"
#include "shared/hero.h"
#include "shared/input.h"
#include "shared/scene_change.h"
#include "program/scene_table.h"
#include "shared/sound.h"
#include "shared/tables.h"
#include "kit/probe.h"
#include "support/fresh_game.h"
#include "support/temp_folder.h"
#include "shared/shared_pictures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// A frame at 60 Hz, rounded up.
inline constexpr std::int32_t kFrameMs = 17;

class SceneDriver {
public:
    SceneDriver(const std::string& dataDir, const std::string& saveDir) {
        support::freshGame(dataDir, saveDir);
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
        kit::probe::holdKeys(keys);
        kit::probe::setJoypad(joypad);
        kit::probe::clearDrawCalls();
        // Past the shops the castle needs a floor these tests do not have.
        const bool running = game.scene > kSceneShopSell ? (switchSceneIfRequested(), true) : runOneFrame();
        kit::probe::advanceClock(kFrameMs);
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
    for (const auto& text : kit::probe::drawnTexts())
        if (text == sjis) return true;
    return false;
}

// The data path of the picture drawn at (x, y) in this frame, or "" for none.
inline std::string pictureAt(int x, int y) {
    for (const auto& call : kit::probe::drawCalls())
        if (call.kind == kit::probe::DrawKind::Picture && call.x == x && call.y == y) return call.path;
    return "";
}

inline bool drewPictureAt(int x, int y) {
    for (const auto& call : kit::probe::drawCalls())
        if (call.kind == kit::probe::DrawKind::Picture && call.x == x && call.y == y) return true;
    return false;
}

}  // namespace testing_support
