// Choosing the monster of a battle.
#pragma once

#include <cstdint>

extern std::int32_t encounterEnemy;

// currentEnemy becomes a copy of enemy row `enemy` (battle-only fields zero).
void prepareBattle(int enemy);
