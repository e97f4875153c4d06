// Scene 9, the resistance hideout, and what it keeps from one of its entries
// to the next. The scene table (program/scene_table.h) runs the scene.
#pragma once

struct HideoutState {
    // Elda, the resistance's leader, waits in the hideout for a new hero: from
    // his naming until he first sets out for the castle.
    bool leaderWaits = false;
};
extern HideoutState hideoutState;

namespace hideout {
bool enter();
bool update();
void draw();
}  // namespace hideout
