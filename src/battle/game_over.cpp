// Phase 9 of the battle: the hero has fallen. The game-over text stays until
// the decision button; then the last save is read back, or the title menu
// returns when there is none or it cannot be read (gone, or broken).
#include "battle/battle_phases.h"
#include "battle/battle_state.h"
#include "dungeon/event_script.h"
#include "shared/game_data.h"
#include "shared/error_box.h"
#include "shared/hero.h"
#include "shared/input.h"
#include "shared/save_file.h"
#include "shared/scene_change.h"
#include "shared/shared_draw.h"
#include "shared/sound.h"

void defeatWork() {
    playBgmOnce(kMusicGameOver);
    clearMessageLines();
    formatText(game.messageLines[0], "勇者 %sは力尽きた。", hero.name.c_str());
    game.messageLines[1] = "そして、反逆罪で捕まった後、";
    game.messageLines[2] = "公開処刑されました。";
    game.messageLines[4] = "　　　　 ＧＡＭＥ　ＯＶＥＲ";
}

void defeatDecision() {
    // A script suspended by this battle can never go on.
    abandonEventScript();
    lockInput();
    if (lastSaveSlot < 1 || lastSaveSlot > kSaveSlots) {
        requestScene(kSceneTitleMenu);
        return;
    }
    // A save that has vanished since is reported like a broken one: waiting
    // for it to come back would hold the player on this screen for good.
    if (readSave(lastSaveSlot)) {
        playSound(kSoundCompleted);
        requestScene(kScenePass);
    } else {
        showError("革命の手引の読み込みに失敗しました。");
        requestScene(kSceneTitleMenu);
    }
}
