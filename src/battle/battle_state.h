// The monster of the current battle and the battle's own variables.
#pragma once

#include "shared/game_data.h"
#include "shared/tables.h"

#include <cstdint>

// A copy of one enemy row; the battle changes only the copy.
using BattleEnemy = EnemyDef;
extern BattleEnemy currentEnemy;

// The battle's phases, kept in game.scenePhase while scene 20 runs.
enum BattlePhase : int {
    kPhaseCommand = 1,
    kPhaseItemList = 2,
    kPhaseSpellList = 3,
    kPhaseHeroAction = 4,
    kPhaseMonsterAction = 5,
    kPhaseHeroAsleep = 6,
    kPhaseVictory = 7,
    kPhaseLevelUp = 8,
    kPhaseDefeat = 9,
    kPhaseItemFound = 10,
    kPhaseInventoryFull = 11,
    kPhaseItemDiscarded = 12,
    kPhaseItemGivenUp = 13,
};

struct BattleState {
    bool battleEscaped = false;
    bool escapeBlocked = false;
    std::int32_t battleTurn = 0;
    std::int32_t chosenAction = 0;
    std::int32_t usedItemSlot = -1;
    bool phaseDone = false;
    std::int32_t levelUps = 0;
    std::int32_t learnedSpell = 0;
    std::int32_t droppedItem = 0;
    // Directions already held when the battle began (a walk that ran into
    // it): they move no cursor until released.
    PadBits directionsHeldAtStart = 0;
};
extern BattleState battleState;

// Ends a won battle: back to a suspended event script, or to the dungeon.
void leaveBattle();
// The current enemy and the battle variables back to their start values (tests).
void resetBattle();
