// The scene table (program/scene_table.h) runs these.
#pragma once

// Scene 15, stairs, the exit and events.
namespace cellScene {
bool enter();
bool update();
void draw();
}  // namespace cellScene
