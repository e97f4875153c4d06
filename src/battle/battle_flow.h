// The scene table (program/scene_table.h) runs these.
#pragma once

// Scene 20, the battle.
namespace battle {
bool enter();
bool update();
void draw();
}  // namespace battle
