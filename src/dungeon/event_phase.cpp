// Scene 15 on an event cell: loading the cell's script, then running it frame
// by frame around its waits for a button and its はい/いいえ questions.
#include "dungeon/event_script.h"

#include "dungeon/event_commands.h"
#include "dungeon/floor_map.h"
#include "shared/game_data.h"
#include "shared/hero.h"
#include "shared/input.h"
#include "shared/scene_change.h"
#include "shared/shared_draw.h"
#include "shared/sound.h"

#include <cstdio>

namespace {

std::string scriptPathForEventCell() {
    char path[64];
    std::snprintf(path, sizeof path, "shinario\\event_%d_%d.txt", static_cast<int>(heroPosition.floor),
                  cellEventAt(dungeonState.eventCellX, dungeonState.eventCellY));
    return path;
}

// A button pressed while the script waits: the page is emptied and the script
// goes on in the next frame.
bool takeButtonThatEndsTheWait() {
    if (!inputUnlocked() || (game.padBits & (kPadDecision | kPadCancel)) == 0) return false;
    clearMessageLines();
    playSound(kSoundDecision);
    eventScript.messageLine = 0;
    eventScript.keyWait = false;
    return true;
}

void takeAnswer() {
    clearMessageLines();
    eventScript.messageLine = 0;
    game.yesNoPrompt = kPromptNone;
    if (game.cursor == kAnswerYes) {
        playSound(kSoundDecision);
        eventScript.branchStack.push_back(BranchEntry{kBranchYesNo, kBranchHeld, 0});
    } else {
        playSound(kSoundCancel);
        eventScript.branchStack.push_back(BranchEntry{kBranchYesNo, kBranchNotHeld, 1});
    }
}

}  // namespace

void startEvent() {
    // Back from a script's battle, the suspended script simply goes on.
    if (game.previousScene == kSceneBattle) return;
    auto& script = eventScript;
    script.eventLinePos = 0;
    script.keyWait = false;
    script.messageLine = 0;
    script.eventLineCount = 0;
    script.heroMoved = false;
    script.branchStack.clear();
    clearMessageLines();
    game.yesNoPrompt = kPromptNone;
    if (!loadScriptLines(scriptPathForEventCell())) {
        // Without its script the cell counts as dealt with; otherwise the hero
        // could never step off it.
        settleEndOfScript();
        requestScene(kSceneDungeon);
    }
    lockInput();
}

void updateEventPhase() {
    auto& script = eventScript;
    if (game.yesNoPrompt != kPromptWaiting && script.keyWait) {
        if (takeButtonThatEndsTheWait()) return;
        releaseInputLock();
    }
    if (!script.keyWait && game.yesNoPrompt == kPromptNone) runEventScript();
    if (game.yesNoPrompt == kPromptAnswered) takeAnswer();
}
