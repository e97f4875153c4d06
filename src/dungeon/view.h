// The dungeon's look: first-person view, automap, full map, pictures in the view.
#pragma once

#include "kit/kit.h"

bool drawView();
bool drawAutomap();
void drawFullMap();
// A monster or event picture standing on the view's floor (centred on x = 176,
// bottom at y = 320, top clamped to 0).
void drawPictureOnViewFloor(kit::Handle picture);
// The encounter picture centred on (176, 176).
void drawPictureCentredInView(kit::Handle picture);
// Clear, frame, status panel, message lines: how every dungeon screen begins.
bool drawDungeonScreenBase();
