// The scene table (program/scene_table.h) runs these.
#pragma once

// Scene 9, the resistance hideout.
namespace hideout {
bool enter();
bool update();
void draw();
}  // namespace hideout
