// The scene table (program/scene_table.h) runs these.
#pragma once

// Scene 2, the opening text.
namespace opening {
bool enter();
bool update();
void draw();
}  // namespace opening
