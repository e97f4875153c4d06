// The rule the gamepad settings assign a joypad button by.
#pragma once

#include <cstdint>

// Gives `button` to the action whose mask is `assigned`. A button that already
// serves the other action trades places: the other action takes the old one,
// so no button ever does both.
void assignButton(std::int32_t& assigned, std::int32_t& other, std::int32_t button);

// Scene 6, the gamepad settings menu.
namespace padSettings {
bool enter();
bool update();
void draw();
}  // namespace padSettings

// Scene 7, assigning the decision button.
namespace assignDecision {
bool enter();
bool update();
void draw();
}  // namespace assignDecision

// Scene 8, assigning the cancel button.
namespace assignCancel {
bool enter();
bool update();
void draw();
}  // namespace assignCancel
