// Stand-ins until the battle lands; its owner removes each entry.
#include "battle/battle_state.h"
#include "frame/scenes.h"

BattleEnemy currentEnemy;
BattleState battleState;
void leaveBattle() {}
void resetBattle() {}

namespace battle { bool update() { return true; } bool draw() { return true; } }
