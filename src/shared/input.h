// Input: the six logical buttons, the 160 ms input lock and the button file.
#pragma once

#include "shared/game_data.h"

// The logical buttons of this frame from keyboard, joypad 1 and its hat.
PadBits readPadBits();
// Joypad 1's raw bits (scenes 7 and 8 read these instead).
PadBits readRawPadBits();

// The input lock that turns held buttons into single presses with repeat.
inline constexpr std::int32_t kInputLockMs = 160;
// True while a press may act.
bool inputUnlocked();
// Takes a press: the lock starts now.
void lockInput();
// At the end of every update: the lock opens once it is more than 160 ms old.
void releaseInputLock();
// True when `button` is held and the lock is open.
bool pressed(PadBits button);
// The menus' up and down: `row` moves over 0..rowCount-1, wrapping at both
// ends, each press with the cursor sound and the lock (so of up and down held
// together only up acts). Nothing happens for an empty list.
void moveCursorUpDown(std::int32_t& row, int rowCount);
