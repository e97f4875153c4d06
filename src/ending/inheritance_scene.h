// The scene table (program/scene_table.h) runs these.
#pragma once

// Scene 23, the inheritance spell.
namespace inheritance {
bool enter();
bool update();
void draw();
}  // namespace inheritance
