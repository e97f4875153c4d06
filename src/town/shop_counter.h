// The scene table (program/scene_table.h) runs these.
#pragma once

// Scene 10, a shop's counter.
namespace shopCounter {
bool enter();
bool update();
void draw();
}  // namespace shopCounter
