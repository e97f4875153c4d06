// Choosing the monster of a battle.
#pragma once

#include <cstdint>

extern std::int32_t encounterEnemy;

// currentEnemy becomes a copy of enemy row `enemy` (battle-only fields zero).
void prepareBattle(int enemy);
// The floor's weighted draw, then its common draw: the enemy number, 0 when no
// enemy can be drawn. battleBgm receives the music of the list it came from.
int pickEncounterEnemy(std::int32_t& battleBgm);
