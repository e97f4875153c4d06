// The scene table (program/scene_table.h) runs these.
#pragma once

// Scene 22, the ending script.
namespace endingEvent {
bool enter();
bool update();
void draw();
}  // namespace endingEvent
