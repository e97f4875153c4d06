// The scene table (program/scene_table.h) runs these.
#pragma once

// Scene 19, a random encounter.
namespace encounter {
bool enter();
bool update();
void draw();
}  // namespace encounter
