// The scene table (program/scene_table.h) runs these.
#pragma once

// Scene 11, buying.
namespace shopBuy {
bool enter();
bool update();
void draw();
}  // namespace shopBuy
