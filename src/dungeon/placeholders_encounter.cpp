// Stand-ins until encounters land; their owner removes this file.
#include "dungeon/encounter_draw.h"
#include "frame/scenes.h"

std::int32_t encounterEnemy = 0;
void prepareBattle(int) {}
namespace encounter { bool update() { return true; } bool draw() { return true; } }
