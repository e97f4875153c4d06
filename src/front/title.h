// The scene table (program/scene_table.h) runs these.
#pragma once

// Scene 1, the title picture.
namespace title {
bool enter();
bool update();
void draw();
}  // namespace title
