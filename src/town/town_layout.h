// Positions shared by the hideout and the shop screens, drawn on the frame
// picture beside the status panel and above the message window.
#pragma once

inline constexpr int kTownCaptionY = 16;
inline constexpr int kTownListX = 48;    // menu texts and item icons
inline constexpr int kTownCursorX = 32;  // 16 pixels left of the list
inline constexpr int kTownFirstRowY = 48;
inline constexpr int kTownRowPitch = 32;

inline constexpr int kShopNameX = 144;
inline constexpr int kItemNameX = 64;  // after the 16-pixel icon
inline constexpr int kItemPriceX = 256;
