// Monster pictures: each stands on the view's floor (the game places its
// bottom edge at y = 320 and centres it on x = 176).
#include <cmath>

#include "image_files.h"
#include "noise.h"
#include "pictures.h"
#include "shapes.h"

namespace artgen {

namespace {

std::uint32_t nameSeed(const std::string& name) {
    std::uint32_t h = 2166136261U;
    for (unsigned char c : name) h = (h ^ c) * 16777619U;
    return h;
}

void writePicture(const std::string& path, const Canvas& c) {
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".bmp") == 0) writeBmp(path, c);
    else writePng(path, c);
}

}  // namespace

// A creature for a name the generator has no drawing for: an ooze-like beast
// whose colour and shape come from the name, so each stays distinct.
Canvas genericMonster(const std::string& name) {
    Dice dice(nameSeed(name));
    Canvas c(200, 200);
    Rgb body{dice.range(0.2f, 0.8f), dice.range(0.2f, 0.8f), dice.range(0.2f, 0.8f)};
    float w = dice.range(60, 90), h = dice.range(50, 80);
    groundShadow(c, {100, 192}, w, 8, 0.5f);
    paintSolid(c, boxOf(c), [=](Vec2 p) {
        return sdSmoothUnion(sdEllipse(p, {100, 190 - h}, w, h), sdBox(p, {100, 180}, w, 12, 10), 20);
    }, 30, body);
    for (int side = -1; side <= 1; side += 2) {
        Vec2 eye{100 + side * w * 0.35f, 190 - h * 1.3f};
        paintSolid(c, boxOf(c), [=](Vec2 p) { return sdCircle(p, eye, 10); }, 6, rgb8(240, 240, 230));
        paintSolid(c, boxOf(c), [=](Vec2 p) { return sdCircle(p, eye + Vec2{0, 2}, 5); }, 3, rgb8(20, 10, 10));
    }
    return c;
}

void writeMonsterPicture(const std::string& path, const std::string& name, const std::string&) {
    writePicture(path, genericMonster(name));
}

void writeEventPicture(const std::string& path, const std::string& name, const std::string&) {
    writePicture(path, genericMonster(name));
}

}  // namespace artgen
