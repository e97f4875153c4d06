// Scene 19, the random encounter: the floor music stops, the encounter jingle
// plays over the dungeon view, one monster is drawn for the floor, and the
// battle starts once the jingle has finished.
#include "battle/battle_state.h"
#include "dungeon/encounter_pick.h"
#include "dungeon/floor_map.h"
#include "dungeon/view.h"
#include "shared/game_data.h"
#include "shared/error_box.h"
#include "shared/input.h"
#include "shared/scene_change.h"
#include "dungeon/encounter.h"
#include "shared/sound.h"
#include "shared/tables.h"

#include <algorithm>

std::int32_t encounterEnemy = 0;

void prepareBattle(int enemy) {
    // Numbers outside the table meet the empty row 0.
    const bool inTable = enemy >= 0 && enemy < kEnemyRows;
    currentEnemy = enemyDefs[static_cast<std::size_t>(inTable ? enemy : 0)];
}

int pickEncounterEnemy(std::int32_t& battleBgm) {
    battleBgm = floorMap.commonBattleBgm;
    if (floorMap.weightedEnemyCount > 0) {
        // Each weighted entry takes its own percentage of the roll, in list
        // order; whatever the weights leave falls to the common list.
        int roll = kit::randomInt(99);
        const int count = std::min<int>(floorMap.weightedEnemyCount, static_cast<int>(floorMap.weightedEnemies.size()));
        for (int i = 0; i < count; ++i) {
            const int enemy = floorMap.weightedEnemies[static_cast<std::size_t>(i)];
            const int weight =
                enemy >= 0 && enemy < kEnemyRows ? enemyDefs[static_cast<std::size_t>(enemy)].encounterWeight : 0;
            if (roll < weight) {
                battleBgm = floorMap.weightedBattleBgm;
                return enemy;
            }
            roll -= weight;
        }
    }
    const int pick = kit::randomInt(floorMap.commonEnemyCount - 1);
    if (pick < 0 || pick >= static_cast<int>(floorMap.commonEnemies.size())) return 0;
    return floorMap.commonEnemies[static_cast<std::size_t>(pick)];
}

namespace encounter {

bool enter() {
    stopBgm();
    playSound(kSoundEncounter);
    lockInput();
    encounterEnemy = pickEncounterEnemy(dungeonState.battleBgm);
    if (encounterEnemy == 0) {
        // Nothing to fight: the jingle plays out and the dungeon resumes.
        showError("エンカウント処理に失敗しました。");
        return true;
    }
    prepareBattle(encounterEnemy);
    return true;
}

bool update() {
    // Input is ignored: the battle waits for the jingle, however long it is.
    if (soundPlaying(kSoundEncounter)) return true;
    if (encounterEnemy != 0) {
        battleState.battleEscaped = false;
        battleState.escapeBlocked = false;
        requestScene(kSceneBattle);
        game.scenePhase = kPhaseCommand;
    } else {
        requestScene(kSceneDungeon);
    }
    return true;
}

void draw() {
    drawDungeonScreenBase();
    drawView();
    drawAutomap();
    drawPictureCentredInView(game.encounterPicture);
}

}  // namespace encounter
