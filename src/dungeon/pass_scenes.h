// The scene table (program/scene_table.h) runs these.
#pragma once

// Scene 16, the floor map.
namespace fullMap {
bool enter();
bool update();
void draw();
}  // namespace fullMap

// Scene 17, the return to the hideout.
namespace returnHome {
bool enter();
bool update();
void draw();
}  // namespace returnHome

// Scene 18, the one-frame pass. Its one frame shows what was there: no draw.
namespace dungeonPass {
bool enter();
bool update();
}  // namespace dungeonPass
