// The scene table (program/scene_table.h) runs these.
#pragma once

// Scene 5, continue: the save slots.
namespace continueList {
bool enter();
bool update();
void draw();
}  // namespace continueList
