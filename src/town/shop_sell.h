// The scene table (program/scene_table.h) runs these.
#pragma once

// Scene 12, selling.
namespace shopSell {
bool enter();
bool update();
void draw();
}  // namespace shopSell
