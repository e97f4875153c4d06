// The scene table (program/scene_table.h) runs these.
#pragma once

// Scene 3, the title menu.
namespace titleMenu {
bool enter();
bool update();
void draw();
}  // namespace titleMenu
