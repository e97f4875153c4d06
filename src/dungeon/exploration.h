// The scene table (program/scene_table.h) runs these.
#pragma once

// Scene 13, exploration.
namespace dungeon {
bool enter();
bool update();
void draw();
}  // namespace dungeon
