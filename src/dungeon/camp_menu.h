// The scene table (program/scene_table.h) runs these.
#pragma once

// Scene 14, the camp menu.
namespace campMenu {
bool enter();
bool update();
void draw();
}  // namespace campMenu
