// The scene table (program/scene_table.h) runs these.
#pragma once

// Scene 4, naming the hero.
namespace nameEntry {
bool enter();
bool update();
void draw();
}  // namespace nameEntry
