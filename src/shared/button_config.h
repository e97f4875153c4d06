// The joypad's decision and cancel buttons, kept in "zb_config.ini".
#pragma once

#include <cstdint>
#include <string>

// Reads "zb_config.ini" in the save folder into the button masks.
void readButtonConfig();
// False when the file could not be written (the choice then holds only until
// the game ends).
bool writeButtonConfig();
// "ボタン１" ... "ボタン１０", or "みせってい" for anything that is not one button.
std::string buttonName(std::int32_t mask);
// True for the ten single-button masks 16, 32, ..., 8192.
bool isButtonMask(std::int32_t mask);
