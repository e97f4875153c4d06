// The dungeon's look: first-person view, automap, full map, pictures in the view.
#pragma once

#include "kit/kit.h"

// Where the view and the pictures standing in it are drawn.
inline constexpr int kViewX = 16;
inline constexpr int kViewY = 16;
inline constexpr int kViewCentreX = 176;
inline constexpr int kViewFloorY = 320;
inline constexpr int kViewCentreY = 176;
inline constexpr int kViewDepths = 3;    // the hero's row, one and two cells ahead
inline constexpr int kViewLaterals = 3;  // 0 left, 1 ahead, 2 right

// The cell a wall or door layer shows: `depth` cells ahead of the hero, then one
// to his left (lateral 0) or right (lateral 2).
void viewedCell(int depth, int lateral, int& x, int& y);

void drawView();
void drawAutomap();
void drawFullMap();
// A monster or event picture standing on the view's floor (centred on x = 176,
// bottom at y = 320, top clamped to 0).
void drawPictureOnViewFloor(kit::Handle picture);
// The encounter picture centred on (176, 176).
void drawPictureCentredInView(kit::Handle picture);
// Clear, frame, status panel, message lines: how every dungeon screen begins.
void drawDungeonScreenBase();
