// The rule the gamepad settings assign a joypad button by.
#pragma once

#include <cstdint>

// Gives `button` to the action whose mask is `assigned`. A button that already
// serves the other action trades places: the other action takes the old one,
// so no button ever does both.
void assignButton(std::int32_t& assigned, std::int32_t& other, std::int32_t button);
