// Small emblems and icons shared by several pictures.
#pragma once

#include <string>

#include "canvas.h"
#include "shapes.h"

namespace artgen {

// A gold castle tower, `height` pixels tall, centred on `centre`.
void drawTowerEmblem(Canvas& c, Vec2 centre, float height);

// 16 x 16 icons painted on a canvas k times larger (k = scale).
void drawCursorIcon(Canvas& c, float k);
void drawWaitIcon(Canvas& c, float k);
void drawSwordIcon(Canvas& c, float k);
void drawArmorIcon(Canvas& c, float k);
void drawShieldIcon(Canvas& c, float k);
void drawToolsIcon(Canvas& c, float k);
// The window icon on a square canvas of `size` pixels.
void drawWindowIcon(Canvas& c, float size);
void writeEncounterPicture(const std::string& path);

}  // namespace artgen
