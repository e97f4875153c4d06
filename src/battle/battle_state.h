// The monster of the current battle and the battle's own variables.
#pragma once

#include "frame/tables.h"

#include <cstdint>

// A copy of one enemy row; the battle changes only the copy.
using BattleEnemy = EnemyDef;
extern BattleEnemy currentEnemy;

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
};
extern BattleState battleState;

// Ends a won battle: back to a suspended event script, or to the dungeon.
void leaveBattle();
void resetBattle();
