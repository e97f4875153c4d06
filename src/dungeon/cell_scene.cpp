// Scene 15: what the hero's cell asks: the castle exit, stairs, or an event.
#include "dungeon/event_script.h"
#include "dungeon/cell_phases.h"
#include "dungeon/floor_map.h"
#include "dungeon/view.h"
#include "shared/game_data.h"
#include "shared/hero.h"
#include "shared/input.h"
#include "shared/scene_change.h"
#include "dungeon/cell_scene.h"
#include "shared/shared_draw.h"
#include "shared/sound.h"

namespace cellScene {

namespace {

bool inEventPhase() { return game.scenePhase == kCellPhaseEvent; }

// The はい/いいえ prompt, shared by the stairs, the exit and the scripts.
void updatePrompt() {
    const int answered = inEventPhase() ? kPromptAnswered : kPromptNone;
    moveCursorUpDown(game.cursor, 2);
    if (pressed(kPadDecision)) game.yesNoPrompt = answered;
    if (pressed(kPadCancel)) {
        game.cursor = kAnswerNo;
        game.yesNoPrompt = answered;
        // The cancel that answered must not act again on what follows.
        return;
    }
    releaseInputLock();
}

const char* question() {
    switch (game.scenePhase) {
        case kCellPhaseExit: return "城の出口だ。戻りますか？";
        case kCellPhaseStairsUp: return "上る階段がある。上りますか？";
        default: return "下る階段がある。下りますか？";
    }
}

// The castle exit and the stairs.
void updateQuestion() {
    if (game.yesNoPrompt == kPromptWaiting) {
        clearMessageLines();
        game.messageLines[0] = question();
        return;
    }
    if (game.yesNoPrompt != kPromptNone) return;
    if (game.cursor == kAnswerNo) {
        // He stays, and is not asked again until he steps off and on.
        playSound(kSoundCancel);
        dungeonState.cellHandled = 1;
        requestScene(kSceneDungeon);
        return;
    }
    playSound(kSoundDecision);
    switch (game.scenePhase) {
        case kCellPhaseExit: requestScene(kSceneHideout); return;
        case kCellPhaseStairsUp: heroPosition.floor += 1; break;
        default: heroPosition.floor -= 1; break;
    }
    // The other end of the stairs lies on the same cell: arriving there must
    // not ask again.
    dungeonState.cellHandled = 1;
    requestScene(kScenePass);
}

}  // namespace

bool enter() {
    game.cursor = kAnswerYes;
    game.inputLockTime = 0;
    clearMessageLines();
    releaseHandle(game.scenePicture);
    if (!inEventPhase()) {
        game.yesNoPrompt = kPromptWaiting;
    } else if (game.previousScene != kSceneBattle) {
        // Back from a script's battle, the suspended script simply goes on.
        startEvent();
    }
    // The press that brought the hero here must not answer the question.
    lockInput();
    return true;
}

bool update() {
    if (game.yesNoPrompt == kPromptWaiting) updatePrompt();
    if (inEventPhase()) {
        updateEventPhase();
    } else {
        updateQuestion();
    }
    return true;
}

void draw() {
    drawDungeonScreenBase();
    drawView();
    drawAutomap();
    drawPictureOnViewFloor(game.scenePicture);
    if (game.yesNoPrompt == kPromptWaiting) drawYesNoPrompt(game.cursor);
    if (eventScript.keyWait) kit::drawPicture(kWaitMarkerX, kWaitMarkerY, game.waitMarker);
}

}  // namespace cellScene
