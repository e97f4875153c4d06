// Start-up and the frame loop.
#include "program/game_loop.h"

#include "dungeon/floor_map.h"
#include "shared/error_box.h"
#include "shared/game_data.h"
#include "shared/input.h"
#include "shared/scene_change.h"
#include "program/scene_table.h"
#include "shared/shared_draw.h"
#include "program/state_reset.h"
#include "shared/tables.h"
#include "kit/kit.h"
#include "shared/shared_pictures.h"
#include "shared/button_config.h"

namespace {

kit::Options startOptions;
std::int64_t loopFrames = 0;
bool sceneEndedGame = false;

}  // namespace

bool configureSystem(const kit::Options& options) {
    startOptions = options;
    return configureSystem();
}

bool configureSystem() {
    // The kit opens the 640x480 window titled "Morvaine" (or the headless
    // canvas) and draws into its back buffer. It writes no log file of its own,
    // and every data file is a loose file, so there is no log to switch off and
    // no archive to set up.
    if (!kit::start(startOptions)) {
        showError("ウィンドウ生成に失敗しました。");
        return false;
    }
    return true;
}

bool loadGameData() {
    resetAllState();
    kit::clearScreen();
    kit::drawText(0, 0, "Now Loading...", kit::kWhite);
    kit::present();  // the text stays up while the tables load

    game.scene = kSceneTitle;
    game.activeScene = kSceneTitle;
    game.sceneEntered = true;
    game.scenePhase = 0;
    game.frontPicture = 0;
    clearMessageLines();

    // A data folder that is not the game's would fail at its first table; say
    // where the game looked instead, and how to point it elsewhere.
    if (!kit::dataFolderExists("common_data")) {
        showError(("データフォルダの読み込みに失敗しました。\n" + kit::utf8ToSjis(kit::dataFolder()) +
                   " にゲームのデータがありません。\n--data フォルダ で別のフォルダを指定できます。")
                      .c_str());
        return false;
    }
    // Without a face that draws Japanese every text would stay blank.
    if (!kit::textFontReady()) {
        showError(
            "フォント（font\\ipag.ttf）の読み込みに失敗しました。\n"
            "日本語のフォントがデータフォルダにもシステムにもありません。");
        return false;
    }
    readButtonConfig();
    if (!loadTables()) return false;
    loadSharedPictures();
    floorMap.mapTiles.fill(0);
    for (auto& depth : floorMap.wallPictures) depth.fill(0);

    kit::clearScreen();
    return true;
}

bool runOneFrame() {
    if (!updateCurrentScene()) return false;
    drawCurrentScene();
    switchSceneIfRequested();
    return true;
}

std::int64_t runFrameLoop(std::int64_t maxFrames) {
    loopFrames = 0;
    sceneEndedGame = false;
    kit::runFrames([maxFrames] {
        if (maxFrames > 0 && loopFrames >= maxFrames) return false;
        // A closed window ends the game at the start of a frame, without saving.
        if (!kit::pumpMessages()) return false;
        ++loopFrames;
        if (!runOneFrame()) {
            sceneEndedGame = true;
            return false;
        }
        kit::present();
        return true;
    });
    return loopFrames;
}

std::int64_t framesRun() { return loopFrames; }

bool gameEndedByError() { return sceneEndedGame; }
