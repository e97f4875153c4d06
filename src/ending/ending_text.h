// The scene table (program/scene_table.h) runs these.
#pragma once

// Scene 21, the ending text.
namespace endingText {
bool enter();
bool update();
void draw();
}  // namespace endingText
