// The monsters of the castle, floor by floor, each drawn by name. A name the
// generator does not know still gets a creature of its own (genericMonster),
// so the data folder never lacks a picture the tables name.
//
// Every picture stands on the view's floor: the game puts its bottom edge at
// y = 320 and centres it on x = 176. Ordinary monsters fit 240 x 240, bosses
// 300 x 290, so they never cover the whole view.
#include <cmath>
#include <functional>
#include <map>

#include "creature_kit.h"
#include "noise.h"
#include "pictures.h"

namespace artgen {

namespace {

constexpr int kSize = 240, kBossW = 300, kBossH = 290;

std::uint32_t nameSeed(const std::string& name) {
    std::uint32_t h = 2166136261U;
    for (unsigned char c : name) h = (h ^ c) * 16777619U;
    return h;
}

struct Stage {
    Canvas canvas;
    Painter p;
    float cx, ground;
    Stage(int w, int h) : canvas(w, h), p(canvas), cx(w / 2.0f), ground(h - 6.0f) {}
    void shadow(float rx, float strength = 0.55f) { groundShadow(canvas, {cx, ground - 2}, rx, rx * 0.12f, strength); }
};

// ---- shapes a few monsters share ------------------------------------------------------

void blobEyes(Painter& p, Vec2 centre, float spread, float r) {
    for (int side = -1; side <= 1; side += 2) {
        Vec2 e = centre + Vec2{side * spread, 0};
        p.ellipse(e, r, r * 1.25f, rgb8(16, 14, 18), r * 0.8f);
        p.flat([=](Vec2 q) { return sdCircle(q, e + Vec2{-r * 0.35f, -r * 0.45f}, r * 0.3f); }, Rgb{1, 1, 1}, 0.9f);
    }
}

void snakeHead(Painter& p, Vec2 at, float size, Rgb scales, Rgb belly, bool hood, float turn) {
    if (hood)
        p.shapeWith([=](Vec2 q) { return sdEllipse(q, at + Vec2{0, size * 0.9f}, size * 1.5f, size * 1.6f); }, size * 0.6f, [=](Vec2 q) {
            float band = std::fabs(q.x - at.x) / (size * 1.5f);
            return mix(belly, scales, smoothstep(0.25f, 0.6f, band));
        });
    p.shapeWith([=](Vec2 q) {
        return sdSmoothUnion(sdEllipse(q, at, size * 0.85f, size * 0.7f), sdEllipse(q, at + Vec2{turn * size * 0.3f, size * 0.45f}, size * 0.6f, size * 0.45f), size * 0.3f);
    }, size * 0.5f, [=](Vec2 q) { return scales * (0.85f + 0.25f * valueNoise(q.x * 0.4f, q.y * 0.4f, 7)); });
    p.eyes(at + Vec2{-size * 0.42f, -size * 0.05f}, at + Vec2{size * 0.42f, -size * 0.05f}, size * 0.17f, rgb8(250, 210, 40), true);
    Vec2 mouth = at + Vec2{turn * size * 0.3f, size * 0.8f};
    p.limb(mouth, mouth + Vec2{0, size * 0.45f}, size * 0.04f, size * 0.03f, rgb8(200, 40, 60));
    p.limb(mouth + Vec2{0, size * 0.45f}, mouth + Vec2{-size * 0.12f, size * 0.6f}, size * 0.03f, size * 0.02f, rgb8(200, 40, 60));
    p.limb(mouth + Vec2{0, size * 0.45f}, mouth + Vec2{size * 0.12f, size * 0.6f}, size * 0.03f, size * 0.02f, rgb8(200, 40, 60));
}

// A serpent's neck or body as a chain of round segments through `points`.
void serpentBody(Painter& p, const std::vector<Vec2>& points, float r0, float r1, Rgb scales, Rgb belly) {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        float t0 = float(i) / (points.size() - 1), t1 = float(i + 1) / (points.size() - 1);
        float ra = r0 + (r1 - r0) * t0, rb = r0 + (r1 - r0) * t1;
        Vec2 a = points[i], b = points[i + 1];
        p.shapeWith([=](Vec2 q) { return sdCapsule(q, a, b, ra, rb); }, std::max(ra, rb), [=](Vec2 q) {
            float across = std::fabs(q.x - (a.x + b.x) / 2) / std::max(ra, rb);
            float scale = 0.85f + 0.2f * valueNoise(q.x * 0.35f, q.y * 0.35f, 3);
            return mix(belly, scales, smoothstep(0.2f, 0.55f, across)) * scale;
        });
    }
}

void waterRing(Painter& p, Vec2 centre, float rx, float ry) {
    p.shapeWith([=](Vec2 q) { return std::fabs(sdEllipse(q, centre, rx, ry)) - ry * 0.35f; }, ry * 0.3f, [=](Vec2 q) {
        return rgb8(60, 150, 170) * (0.8f + 0.4f * valueNoise(q.x * 0.2f, q.y * 0.5f, 5));
    });
    p.flat([=](Vec2 q) { return std::fabs(sdEllipse(q, centre, rx * 1.05f, ry * 1.05f)) - 1.0f; }, rgb8(220, 250, 255), 0.6f);
}

void sparks(Painter& p, Vec2 around, float spread, Rgb colour, int count, std::uint32_t seed) {
    Dice d(seed);
    for (int i = 0; i < count; ++i) {
        Vec2 s = around + Vec2{d.range(-spread, spread), d.range(-spread, spread * 0.6f)};
        p.glow(s, d.range(4, 9), colour, 0.9f);
        p.flat([=](Vec2 q) { return sdCircle(q, s, 1.3f); }, mix(colour, Rgb{1, 1, 1}, 0.6f));
    }
}

// Fine dark cracks over a stone figure, only where the figure is solid.
void cracks(Canvas& c, std::uint32_t seed, int count) {
    Canvas lines(c.width(), c.height());
    Dice d(seed);
    for (int k = 0; k < count; ++k) {
        Vec2 at{d.range(c.width() * 0.3f, c.width() * 0.7f), d.range(c.height() * 0.1f, c.height() * 0.85f)};
        for (int step = 0; step < 12; ++step) {
            Vec2 next = at + Vec2{d.range(-5, 5), d.range(2, 7)};
            Vec2 a = at;
            fillShape(lines, boxAround(a, 10, 10), [=](Vec2 q) { return sdCapsule(q, a, next, 0.5f, 0.5f); }, rgb8(70, 66, 64), 0.8f);
            at = next;
        }
    }
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const Rgba& l = lines.at(x, y);
            if (l.a > 0 && c.at(x, y).a > 0.95f) c.blend(x, y, {l.r, l.g, l.b}, l.a);
        }
}

// ---- floor 1: the gate and lower halls ------------------------------------------------------

Canvas gateRat() {
    Stage s(kSize, kSize);
    s.shadow(95);
    BeastLook b;
    b.length = 175;
    b.height = 108;
    b.fur = rgb8(116, 112, 116);
    b.belly = rgb8(170, 162, 160);
    b.snout = 1.45f;
    b.pointedEars = false;
    b.roundEars = true;
    b.thinTail = true;
    b.tail = rgb8(226, 150, 160);
    b.tailLength = 0.75f;
    b.legs = 0.78f;
    b.eye = rgb8(230, 30, 30);
    b.glowingEyes = true;
    paintBeast(s.p, b, s.cx + 10, s.ground);
    return s.canvas;
}

Canvas caveBat() {
    Stage s(kSize, kSize);
    Painter& p = s.p;
    const Vec2 body{s.cx, 110};
    const Rgb wing = rgb8(70, 40, 86), fur = rgb8(86, 56, 100);
    for (int side = -1; side <= 1; side += 2) {
        auto at = [&](float x, float y) { return Vec2{body.x + side * x, body.y + y}; };
        std::vector<Vec2> w{at(10, -20), at(50, -60), at(112, -42), at(100, -6), at(82, 8), at(70, 0), at(56, 22), at(40, 10), at(22, 30)};
        if (side > 0) std::reverse(w.begin(), w.end());
        p.shapeWith([&](Vec2 q) { return sdPolygon(q, w); }, 10, [&](Vec2 q) {
            return wing * (0.8f + 0.3f * valueNoise(q.x * 0.1f, q.y * 0.1f, 2));
        });
        for (Vec2 tip : {at(112, -42), at(82, 8), at(56, 22)}) p.limb(at(12, -18), tip, 2.6f, 1.2f, wing * 1.5f);
        p.limb(at(12, -18), at(50, -60), 3, 2, wing * 1.5f);
    }
    for (int side = -1; side <= 1; side += 2)
        p.polygon({body + Vec2{side * 10.0f, -30}, body + Vec2{side * 24.0f, -66}, body + Vec2{side * 28.0f, -26}}, fur, 6);
    p.shapeWith([&](Vec2 q) { return sdSmoothUnion(sdEllipse(q, body + Vec2{0, 8}, 26, 34), sdCircle(q, body + Vec2{0, -22}, 22), 10); }, 18,
                [&](Vec2 q) { return fur * (0.8f + 0.3f * valueNoise(q.x * 0.3f, q.y * 0.3f, 4)); });
    p.eyes(body + Vec2{-9, -26}, body + Vec2{9, -26}, 4.5f, rgb8(255, 220, 60), true);
    p.flat([&](Vec2 q) { return sdEllipse(q, body + Vec2{0, -10}, 9, 5); }, rgb8(60, 10, 30));
    for (int side = -1; side <= 1; side += 2)
        p.flat([&](Vec2 q) { return sdPolygon(q, {body + Vec2{side * 6.0f - 2, -12}, body + Vec2{side * 6.0f + 2, -12}, body + Vec2{side * 6.0f, -3}}); }, Rgb{1, 1, 1});
    p.limb(body + Vec2{-10, 36}, body + Vec2{-12, 52}, 3, 2, fur * 0.7f);
    p.limb(body + Vec2{10, 36}, body + Vec2{12, 52}, 3, 2, fur * 0.7f);
    groundShadow(s.canvas, {s.cx, s.ground - 2}, 60, 7, 0.35f);
    return s.canvas;
}

Canvas graySlime() {
    Stage s(kSize, kSize);
    s.shadow(100);
    Painter& p = s.p;
    Lighting wet = p.light;
    wet.shine = 0.9f;
    wet.gloss = 30;
    p.light = wet;
    const float G = s.ground;
    p.shapeWith([&](Vec2 q) {
        float wobble = 6 * std::sin(q.x * 0.08f);
        return sdSmoothUnion(sdEllipse(q, {s.cx, G - 60 + wobble * 0.2f}, 95, 62), sdBox(q, {s.cx, G - 12}, 104, 12, 10), 24);
    }, 40, [&](Vec2 q) {
        float depth = clamp01((q.y - (G - 120)) / 120);
        return mix(rgb8(150, 170, 140), rgb8(80, 100, 80), depth) * (0.9f + 0.15f * valueNoise(q.x * 0.05f, q.y * 0.05f, 9));
    });
    for (int i = 0; i < 5; ++i) {
        Vec2 bubble{s.cx - 60 + i * 30.0f, G - 30 - (i % 2) * 20.0f};
        p.flat([=](Vec2 q) { return std::fabs(sdCircle(q, bubble, 4 + i % 3)) - 0.8f; }, rgb8(200, 230, 190), 0.5f);
    }
    blobEyes(p, {s.cx, G - 80}, 30, 13);
    p.flat([&](Vec2 q) { return sdEllipse(q, {s.cx - 45, G - 100}, 18, 8); }, Rgb{1, 1, 1}, 0.45f);
    return s.canvas;
}

PersonLook guardBase() {
    PersonLook l;
    l.skin = rgb8(214, 176, 146);
    l.headgear = Headgear::Helmet;
    return l;
}

Canvas rustSentry() {
    Stage s(kSize, kSize);
    s.shadow(60);
    PersonLook l = guardBase();
    l.height = 220;
    l.bulk = 0.82f;
    l.headColour = rgb8(120, 120, 126);
    l.torso = rgb8(132, 96, 70);  // rusty mail
    l.arms = rgb8(120, 90, 66);
    l.legs = rgb8(90, 80, 70);
    l.boots = rgb8(60, 44, 30);
    l.tabard = rgb8(96, 92, 88);
    l.weapon = Weapon::Spear;
    l.weaponColour = rgb8(160, 150, 140);
    paintPerson(s.p, l, s.cx, s.ground);
    // Dents in the helmet: a couple of dark dimples.
    s.p.flat([&](Vec2 q) { return sdEllipse(q, {s.cx + 8, s.ground - 206}, 3, 2); }, rgb8(50, 50, 54), 0.7f);
    return s.canvas;
}

Canvas gateHound() {
    Stage s(kSize, kSize);
    s.shadow(95);
    BeastLook b;
    b.length = 160;
    b.height = 130;
    b.fur = rgb8(44, 42, 48);
    b.belly = rgb8(70, 64, 70);
    b.collar = rgb8(110, 110, 120);
    b.spikes = true;
    b.eye = rgb8(250, 120, 40);
    b.glowingEyes = true;
    paintBeast(s.p, b, s.cx + 6, s.ground);
    return s.canvas;
}

Canvas ironGatekeeper() {
    Stage s(kBossW, kBossH);
    s.shadow(110);
    PersonLook l;
    l.height = 275;
    l.bulk = 1.5f;
    l.headgear = Headgear::VisorHelm;
    l.headColour = rgb8(130, 132, 140);
    l.torso = rgb8(128, 130, 140);
    l.torsoMetal = true;
    l.torsoTrim = rgb8(90, 90, 96);
    l.arms = rgb8(118, 120, 128);
    l.legs = rgb8(110, 112, 120);
    l.boots = rgb8(80, 80, 88);
    l.belt = rgb8(60, 50, 40);
    l.tabard = rgb8(70, 66, 62);
    l.weapon = Weapon::Mace;
    l.weaponColour = rgb8(120, 120, 128);
    l.eyeColour = rgb8(255, 140, 30);
    l.glowingEyes = true;
    paintPerson(s.p, l, s.cx + 10, s.ground);
    return s.canvas;
}

// ---- floor 2: the barracks ------------------------------------------------------------------

Canvas barracksSoldier() {
    Stage s(kSize, kSize);
    s.shadow(70);
    PersonLook l = guardBase();
    l.height = 220;
    l.bulk = 1.05f;
    l.headColour = rgb8(160, 160, 170);
    l.torso = rgb8(150, 150, 160);
    l.arms = rgb8(140, 140, 150);
    l.tabard = rgb8(150, 64, 44);
    l.legs = rgb8(96, 70, 50);
    l.weapon = Weapon::Sword;
    l.raisedArm = true;
    l.shield = rgb8(140, 96, 54);
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

Canvas crossbowman() {
    Stage s(kSize, kSize);
    s.shadow(70);
    PersonLook l;
    l.height = 220;
    l.headgear = Headgear::Hood;
    l.headColour = rgb8(110, 76, 46);
    l.torso = rgb8(120, 82, 50);
    l.arms = rgb8(110, 74, 44);
    l.legs = rgb8(80, 60, 40);
    l.weapon = Weapon::Crossbow;
    l.skin = rgb8(206, 166, 136);
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

Canvas warHound() {
    Stage s(kSize, kSize);
    s.shadow(95);
    BeastLook b;
    b.length = 165;
    b.height = 128;
    b.fur = rgb8(130, 88, 54);
    b.belly = rgb8(170, 130, 90);
    b.barding = rgb8(96, 64, 40);
    b.collar = rgb8(150, 150, 160);
    b.eye = rgb8(60, 30, 20);
    paintBeast(s.p, b, s.cx + 6, s.ground);
    return s.canvas;
}

Canvas drunkMercenary() {
    Stage s(kSize, kSize);
    s.shadow(80);
    PersonLook l;
    l.height = 222;
    l.bulk = 1.35f;
    l.skin = rgb8(232, 140, 118);
    l.hair = rgb8(110, 60, 30);
    l.beard = true;
    l.beardColour = rgb8(120, 66, 32);
    l.torso = rgb8(110, 80, 56);
    l.arms = rgb8(220, 140, 118);
    l.legs = rgb8(80, 66, 56);
    l.weapon = Weapon::Axe;
    l.offHand = Weapon::Bottle;
    l.weaponColour = rgb8(170, 170, 176);
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

Canvas forgeImp() {
    Stage s(kSize, kSize);
    s.shadow(50);
    PersonLook l;
    l.height = 160;
    l.bulk = 1.1f;
    l.skin = rgb8(210, 60, 40);
    l.torso = rgb8(200, 56, 38);
    l.legs = rgb8(180, 50, 34);
    l.boots = rgb8(40, 20, 20);
    l.belt = rgb8(50, 30, 20);
    l.hair = rgb8(40, 14, 10);
    l.horns = true;
    l.hornColour = rgb8(30, 26, 28);
    l.eyeColour = rgb8(255, 220, 40);
    l.glowingEyes = true;
    l.weapon = Weapon::Pitchfork;
    l.raisedArm = true;
    paintPerson(s.p, l, s.cx, s.ground);
    sparks(s.p, {s.cx, s.ground - 120}, 80, rgb8(255, 160, 40), 14, 5);
    return s.canvas;
}

Canvas barracksCaptain() {
    Stage s(kBossW, kBossH);
    s.shadow(110);
    PersonLook l;
    l.height = 272;
    l.bulk = 1.3f;
    l.skin = rgb8(200, 160, 130);
    l.hair = rgb8(50, 40, 36);
    l.cape = rgb8(110, 20, 24);
    l.torso = rgb8(176, 180, 190);
    l.torsoMetal = true;
    l.torsoTrim = rgb8(30, 30, 34);
    l.arms = rgb8(90, 60, 40);
    l.legs = rgb8(70, 56, 46);
    l.weapon = Weapon::GreatSword;
    l.twoHanded = true;
    paintPerson(s.p, l, s.cx, s.ground);
    // The black crest on the breastplate, and the scar across the cheek.
    Vec2 crest{s.cx, s.ground - 272 * 0.68f};
    s.p.flat([&](Vec2 q) { return sdPolygon(q, {crest + Vec2{-14, -12}, crest + Vec2{14, -12}, crest + Vec2{10, 6}, crest + Vec2{0, 16}, crest + Vec2{-10, 6}}); },
             rgb8(24, 22, 26));
    Vec2 face{s.cx, s.ground - 272 + 20};
    s.p.flat([&](Vec2 q) { return sdCapsule(q, face + Vec2{6, -8}, face + Vec2{14, 8}, 1.2f, 1.0f); }, rgb8(150, 70, 70));
    return s.canvas;
}

// ---- floor 3: the library and archives ----------------------------------------------------------

Canvas bitingTome() {
    Stage s(kSize, kSize);
    Painter& p = s.p;
    const Vec2 spine{s.cx, 120};
    const Rgb leather = rgb8(120, 70, 36);
    // Lower cover and pages (the jaw), then the upper cover (lifted).
    auto cover = [&](float sign) {
        return std::vector<Vec2>{spine + Vec2{-84, 0}, spine + Vec2{84, 0}, spine + Vec2{92, sign * 62}, spine + Vec2{-92, sign * 62}};
    };
    p.shapeWith([&](Vec2 q) { return sdPolygon(q, cover(1)); }, 10, [&](Vec2 q) { return leather * (0.8f + 0.25f * valueNoise(q.x * 0.2f, q.y * 0.2f, 3)); });
    p.shape([&](Vec2 q) { return sdPolygon(q, {spine + Vec2{-80, 2}, spine + Vec2{80, 2}, spine + Vec2{86, 50}, spine + Vec2{-86, 50}}); }, 6, rgb8(236, 222, 190));
    p.flat([&](Vec2 q) { return sdPolygon(q, {spine + Vec2{-76, 4}, spine + Vec2{76, 4}, spine + Vec2{70, 30}, spine + Vec2{-70, 30}}); }, rgb8(90, 20, 24));
    for (int i = 0; i < 9; ++i) {
        float x = spine.x - 72 + i * 18;
        p.shape([=](Vec2 q) { return sdPolygon(q, {{x - 7, spine.y + 30}, {x + 7, spine.y + 30}, {x, spine.y + 10}}); }, 3, rgb8(250, 244, 226));
        p.shape([=](Vec2 q) { return sdPolygon(q, {{x + 2, spine.y - 26}, {x + 16, spine.y - 26}, {x + 9, spine.y - 6}}); }, 3, rgb8(250, 244, 226));
    }
    p.shape([&](Vec2 q) { return sdPolygon(q, {spine + Vec2{-80, -22}, spine + Vec2{80, -22}, spine + Vec2{86, -70}, spine + Vec2{-86, -70}}); }, 6, rgb8(230, 216, 182));
    p.shapeWith([&](Vec2 q) { return sdPolygon(q, {spine + Vec2{-86, -26}, spine + Vec2{86, -26}, spine + Vec2{96, -96}, spine + Vec2{-96, -96}}); }, 10,
                [&](Vec2 q) { return leather * (0.85f + 0.25f * valueNoise(q.x * 0.2f, q.y * 0.2f, 4)); });
    // Gilt corners and two angry eyes tooled into the cover.
    for (int side = -1; side <= 1; side += 2) {
        p.metal([=](Vec2 q) { return sdPolygon(q, {spine + Vec2{side * 96.0f, -96}, spine + Vec2{side * 70.0f, -96}, spine + Vec2{side * 92.0f, -72}}); }, 3, rgb8(220, 176, 80));
        Vec2 e = spine + Vec2{side * 30.0f, -62};
        p.glow(e, 16, rgb8(255, 200, 60), 0.7f);
        p.flat([=](Vec2 q) { return sdPolygon(q, {e + Vec2{-12, -4.0f * side}, e + Vec2{12, 4.0f * side}, e + Vec2{0, 6}}); }, rgb8(255, 230, 120));
    }
    groundShadow(s.canvas, {s.cx, s.ground - 2}, 70, 8, 0.35f);
    return s.canvas;
}

Canvas inkWraith() {
    Stage s(kSize, kSize);
    Painter& p = s.p;
    const float top = 20, bottom = s.ground - 18;
    auto ghost = [&](Vec2 q) {
        float t = clamp01((q.y - top) / (bottom - top));
        float half = 40 + 55 * std::sin(t * 2.6f) * (t < 0.3f ? t / 0.3f : 1);
        float ragged = bottom - 22 * (0.5f + 0.5f * std::sin(q.x * 0.16f)) - 10 * valueNoise(q.x * 0.2f, 1, 3);
        float d = std::max(std::fabs(q.x - s.cx) - half, q.y - ragged);
        return sdSmoothUnion(std::max(d, top + 30 - q.y), sdCircle(q, {s.cx, top + 42}, 38), 16);
    };
    p.shapeWith(ghost, 30, [&](Vec2 q) { return mix(rgb8(30, 34, 60), rgb8(8, 8, 14), clamp01((q.y - top) / (bottom - top))); });
    for (int i = 0; i < 6; ++i) {
        float x = s.cx - 50 + i * 20.0f, y0 = bottom - 14 + (i % 2) * 8.0f, len = 12 + (i * 7) % 18;
        p.shape([=](Vec2 q) { return sdSmoothUnion(sdCapsule(q, {x, y0}, {x, y0 + len}, 2.5f, 2), sdCircle(q, {x, y0 + len + 2}, 4), 2); }, 3, rgb8(14, 14, 24));
    }
    p.eyes({s.cx - 14, top + 40}, {s.cx + 14, top + 40}, 7, rgb8(230, 240, 255), true);
    p.flat([&](Vec2 q) { return sdEllipse(q, {s.cx, top + 64}, 10, 14); }, rgb8(2, 2, 6));
    for (int side = -1; side <= 1; side += 2)
        p.shape([&](Vec2 q) { return sdCapsule(q, {s.cx + side * 40.0f, top + 80}, {s.cx + side * 92.0f, top + 120}, 12, 5); }, 8, rgb8(20, 22, 40));
    return s.canvas;
}

Canvas archiveOwl() {
    Stage s(kSize, kSize);
    s.shadow(70);
    Painter& p = s.p;
    const Rgb brown = rgb8(120, 84, 50), cream = rgb8(226, 206, 164);
    const Vec2 body{s.cx, s.ground - 78};
    for (int side = -1; side <= 1; side += 2) {
        std::vector<Vec2> wing{body + Vec2{side * 40.0f, -40}, body + Vec2{side * 104.0f, -96}, body + Vec2{side * 112.0f, -40},
                               body + Vec2{side * 92.0f, 10}, body + Vec2{side * 50.0f, 50}};
        if (side > 0) std::reverse(wing.begin(), wing.end());
        p.shapeWith([&](Vec2 q) { return sdPolygon(q, wing); }, 14, [&](Vec2 q) {
            float stripe = std::sin((q.x + q.y * 0.4f) * 0.35f);
            return brown * (0.75f + 0.15f * stripe);
        });
    }
    p.shapeWith([&](Vec2 q) { return sdEllipse(q, body, 58, 74); }, 40, [&](Vec2 q) {
        float chevron = std::sin((q.y - std::fabs(q.x - s.cx) * 0.6f) * 0.45f);
        float belly = 1 - smoothstep(20, 50, std::fabs(q.x - s.cx));
        return mix(brown, cream, belly * 0.8f) * (0.85f + 0.12f * chevron);
    });
    Vec2 head{s.cx, body.y - 84};
    for (int side = -1; side <= 1; side += 2)
        p.polygon({head + Vec2{side * 22.0f, -30}, head + Vec2{side * 50.0f, -66}, head + Vec2{side * 46.0f, -24}}, brown * 0.9f, 6);
    p.shape([&](Vec2 q) { return sdEllipse(q, head, 52, 44); }, 26, brown);
    for (int side = -1; side <= 1; side += 2)
        p.shape([&](Vec2 q) { return sdCircle(q, head + Vec2{side * 22.0f, 0}, 22); }, 14, cream);
    p.eyes(head + Vec2{-22, 0}, head + Vec2{22, 0}, 11, rgb8(255, 170, 30), true);
    for (int side = -1; side <= 1; side += 2)
        p.flat([&](Vec2 q) { return sdCircle(q, head + Vec2{side * 22.0f, 0}, 5); }, rgb8(20, 10, 4));
    p.shape([&](Vec2 q) { return sdPolygon(q, {head + Vec2{-7, 12}, head + Vec2{7, 12}, head + Vec2{0, 30}}); }, 4, rgb8(60, 50, 40));
    for (int side = -1; side <= 1; side += 2)
        for (int k = -1; k <= 1; ++k)
            p.limb({s.cx + side * 24.0f, s.ground - 12}, {s.cx + side * 24.0f + k * 8, s.ground - 2}, 3, 2, rgb8(200, 170, 60));
    return s.canvas;
}

Canvas candleWisp() {
    Stage s(kSize, kSize);
    s.shadow(45, 0.4f);
    Painter& p = s.p;
    const float G = s.ground;
    p.glow({s.cx, G - 120}, 110, rgb8(255, 170, 60), 0.55f);
    p.shape([&](Vec2 q) { return sdBox(q, {s.cx, G - 30}, 30, 30, 6); }, 14, rgb8(236, 226, 196));
    for (int i = 0; i < 3; ++i) {
        float x = s.cx - 20 + i * 18.0f, len = 14 + i * 9.0f;
        p.shape([=](Vec2 q) { return sdSmoothUnion(sdCapsule(q, {x, G - 58}, {x, G - 58 + len}, 4, 4), sdCircle(q, {x, G - 56 + len}, 6), 3); }, 5, rgb8(240, 232, 206));
    }
    p.shape([&](Vec2 q) { return sdEllipse(q, {s.cx, G - 4}, 44, 8); }, 5, rgb8(200, 190, 160));
    auto flame = [&](float scale) {
        return [=](Vec2 q) {
            Vec2 base{s.cx, G - 100};
            float r = 42 * scale;
            float d = sdCircle(q, base, r);
            float tipY = base.y - r * 3.2f;
            float t = clamp01((base.y - q.y) / (base.y - tipY));
            float width = r * (1 - t) * (1 - t * 0.2f) + 2 * std::sin(q.y * 0.15f);
            return sdSmoothUnion(d, std::max(std::fabs(q.x - s.cx - 6 * std::sin(t * 3)) - width, std::max(q.y - base.y, tipY - q.y)), 10 * scale);
        };
    };
    p.flat(flame(1.0f), rgb8(240, 90, 20), 0.95f);
    p.flat(flame(0.72f), rgb8(255, 170, 40), 0.95f);
    p.flat(flame(0.45f), rgb8(255, 236, 150), 0.95f);
    p.limb({s.cx, G - 62}, {s.cx, G - 70}, 2, 2, rgb8(40, 30, 20));
    p.flat([&](Vec2 q) { return sdEllipse(q, {s.cx - 14, G - 110}, 5, 8); }, rgb8(70, 20, 10));
    p.flat([&](Vec2 q) { return sdEllipse(q, {s.cx + 14, G - 110}, 5, 8); }, rgb8(70, 20, 10));
    p.flat([&](Vec2 q) { return std::max(std::fabs(sdCircle(q, {s.cx, G - 100}, 12)) - 2, G - 97 - q.y); }, rgb8(70, 20, 10));
    return s.canvas;
}

Canvas censorScribe() {
    Stage s(kSize, kSize);
    s.shadow(60);
    PersonLook l;
    l.height = 226;
    l.bulk = 0.8f;
    l.robe = true;
    l.robeColour = rgb8(76, 40, 96);
    l.torso = rgb8(70, 36, 90);
    l.headgear = Headgear::Hood;
    l.headColour = rgb8(66, 34, 84);
    l.faceHidden = true;
    l.eyeColour = rgb8(200, 160, 255);
    l.skin = rgb8(200, 180, 170);
    l.weapon = Weapon::Quill;
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

Canvas grandCensor() {
    Stage s(kBossW, kBossH);
    s.shadow(100);
    PersonLook l;
    l.height = 278;
    l.robe = true;
    l.robeColour = rgb8(92, 44, 120);
    l.torso = rgb8(88, 40, 116);
    l.torsoTrim = rgb8(220, 180, 80);
    l.skin = rgb8(220, 190, 170);
    l.hair = rgb8(170, 170, 176);
    l.beard = true;
    l.beardColour = rgb8(180, 180, 186);
    l.raisedArm = true;
    l.handGlow = rgb8(170, 90, 255);
    l.eyeColour = rgb8(80, 40, 120);
    paintPerson(s.p, l, s.cx, s.ground);
    // Torn pages whirling round him.
    Dice d(77);
    for (int i = 0; i < 12; ++i) {
        float a = i * 0.52f + d.range(0, 0.3f), r = d.range(100, 135);
        Vec2 c{s.cx + std::cos(a) * r, s.ground - 150 + std::sin(a) * r * 0.55f};
        float rot = d.range(0, 3.14f), w = d.range(9, 14), h = w * 1.3f;
        Vec2 u{std::cos(rot) * w, std::sin(rot) * w}, v{-std::sin(rot) * h, std::cos(rot) * h};
        s.p.shape([=](Vec2 q) { return sdPolygon(q, {c - u - v, c + u - v, c + u + v * 0.7f, c - u + v}); }, 3, rgb8(236, 224, 196));
    }
    return s.canvas;
}

// ---- floor 4: the hanging gardens and waterworks ------------------------------------------------

Canvas maneaterFlower() {
    Stage s(kSize, kSize);
    s.shadow(70);
    Painter& p = s.p;
    const float G = s.ground;
    const Rgb green = rgb8(70, 130, 50);
    p.shape([&](Vec2 q) { return sdCapsule(q, {s.cx, G - 4}, {s.cx + 6, G - 120}, 14, 10); }, 12, green);
    for (int side = -1; side <= 1; side += 2) {
        Vec2 base{s.cx + side * 6.0f, G - 60};
        std::vector<Vec2> leaf{base, base + Vec2{side * 40.0f, -40}, base + Vec2{side * 80.0f, -46}, base + Vec2{side * 96.0f, -30},
                               base + Vec2{side * 86.0f, -22}, base + Vec2{side * 100.0f, -12}, base + Vec2{side * 84.0f, -4},
                               base + Vec2{side * 92.0f, 8}, base + Vec2{side * 50.0f, 4}};
        if (side > 0) std::reverse(leaf.begin(), leaf.end());
        p.shapeWith([&](Vec2 q) { return sdPolygon(q, leaf); }, 10, [&](Vec2 q) { return green * (0.85f + 0.2f * std::sin(q.x * 0.25f)); });
    }
    const Vec2 head{s.cx + 6, G - 150};
    for (int i = 0; i < 8; ++i) {
        float a = i * 0.785f + 0.39f;
        Vec2 tip = head + Vec2{std::cos(a) * 86, std::sin(a) * 72};
        p.shapeWith([=](Vec2 q) { return sdCapsule(q, head, tip, 8, 26); }, 18, [=](Vec2 q) {
            float t = clamp01(length(q - head) / 86);
            return mix(rgb8(150, 20, 30), rgb8(230, 60, 60), t) * (0.9f + 0.1f * std::sin(t * 20));
        });
    }
    p.shape([&](Vec2 q) { return sdCircle(q, head, 36); }, 12, rgb8(230, 200, 60));
    p.flat([&](Vec2 q) { return sdEllipse(q, head + Vec2{0, 4}, 26, 20); }, rgb8(70, 0, 10));
    for (int i = 0; i < 10; ++i) {
        float a = i * 0.628f;
        Vec2 base = head + Vec2{0, 4} + Vec2{std::cos(a) * 26, std::sin(a) * 20};
        Vec2 tip = head + Vec2{0, 4} + Vec2{std::cos(a) * 14, std::sin(a) * 10};
        Vec2 n{-std::sin(a) * 4, std::cos(a) * 4};
        p.flat([=](Vec2 q) { return sdPolygon(q, {base + n, tip, base - n}); }, rgb8(250, 246, 230));
    }
    return s.canvas;
}

Canvas mossToad() {
    Stage s(kSize, kSize);
    s.shadow(100);
    Painter& p = s.p;
    const float G = s.ground;
    auto mossy = [&](Vec2 q) {
        float m = valueNoise(q.x * 0.12f, q.y * 0.12f, 4);
        return mix(rgb8(96, 120, 60), rgb8(60, 110, 40), m) * (0.85f + 0.25f * valueNoise(q.x * 0.5f, q.y * 0.5f, 6));
    };
    for (int side = -1; side <= 1; side += 2) {
        p.shapeWith([&](Vec2 q) { return sdEllipse(q, {s.cx + side * 78.0f, G - 34}, 36, 30); }, 20, mossy);
        p.shape([&](Vec2 q) { return sdEllipse(q, {s.cx + side * 58.0f, G - 8}, 24, 9); }, 8, rgb8(90, 110, 60));
    }
    p.shapeWith([&](Vec2 q) { return sdEllipse(q, {s.cx, G - 66}, 100, 64); }, 50, mossy);
    p.shape([&](Vec2 q) { return sdEllipse(q, {s.cx, G - 36}, 70, 30); }, 20, rgb8(200, 196, 140));
    for (int side = -1; side <= 1; side += 2) {
        Vec2 e{s.cx + side * 50.0f, G - 122};
        p.shapeWith([&](Vec2 q) { return sdCircle(q, e, 24); }, 14, mossy);
        p.eyes(e + Vec2{0, -3}, e + Vec2{0, -3}, 14, rgb8(240, 210, 40), false);
        p.flat([=](Vec2 q) { return sdBox(q, e + Vec2{0, -2}, 9, 2.5f); }, rgb8(10, 10, 10));
    }
    p.flat([&](Vec2 q) { return std::max(std::fabs(sdEllipse(q, {s.cx, G - 84}, 70, 22)) - 1.8f, (G - 84) - q.y); }, rgb8(40, 50, 26));
    // Little ferns growing on its back.
    for (int f = 0; f < 4; ++f) {
        Vec2 root{s.cx - 60 + f * 40.0f, G - 118 + (f % 2) * 8.0f};
        for (int k = 0; k < 5; ++k) {
            float a = -1.57f + (k - 2) * 0.35f;
            p.limb(root, root + Vec2{std::cos(a) * 22, std::sin(a) * 22}, 2.5f, 1, rgb8(110, 170, 60));
        }
    }
    return s.canvas;
}

Canvas canalSerpent() {
    Stage s(kSize, kSize);
    Painter& p = s.p;
    p.light.shine = 0.8f;
    const float G = s.ground;
    const Rgb scales = rgb8(40, 130, 130), belly = rgb8(210, 220, 170);
    waterRing(p, {s.cx, G - 16}, 92, 16);
    serpentBody(p, {{s.cx + 30, G - 18}, {s.cx + 40, G - 60}, {s.cx + 10, G - 100}, {s.cx - 20, G - 130}, {s.cx - 10, G - 160}, {s.cx, G - 172}},
                26, 18, scales, belly);
    snakeHead(p, {s.cx, G - 188}, 30, scales * 1.1f, belly, true, 0);
    for (int i = 0; i < 8; ++i) {
        Vec2 drop{s.cx - 40 + i * 11.0f, G - 40 - (i * 37 % 50)};
        p.flat([=](Vec2 q) { return sdEllipse(q, drop, 2, 4); }, rgb8(200, 240, 255), 0.8f);
    }
    return s.canvas;
}

Canvas sporeShroom() {
    Stage s(kSize, kSize);
    s.shadow(70);
    Painter& p = s.p;
    const float G = s.ground;
    Dice d(11);
    for (int i = 0; i < 16; ++i) p.glow({s.cx + d.range(-110, 110), G - d.range(60, 220)}, d.range(6, 14), rgb8(230, 220, 250), 0.6f);
    for (int side = -1; side <= 1; side += 2) p.shape([&](Vec2 q) { return sdEllipse(q, {s.cx + side * 24.0f, G - 12}, 18, 12); }, 10, rgb8(220, 210, 180));
    p.shape([&](Vec2 q) { return sdBox(q, {s.cx, G - 60}, 40, 46, 20); }, 24, rgb8(236, 226, 196));
    p.eyes({s.cx - 14, G - 74}, {s.cx + 14, G - 74}, 7, rgb8(60, 30, 70), false);
    p.flat([&](Vec2 q) { return sdEllipse(q, {s.cx, G - 52}, 9, 6); }, rgb8(80, 30, 40));
    p.shapeWith([&](Vec2 q) { return std::max(sdEllipse(q, {s.cx, G - 110}, 104, 76), q.y - (G - 100)); }, 40, [&](Vec2 q) {
        float spot = 1;
        for (int k = 0; k < 7; ++k) {
            Vec2 c{s.cx - 70 + k * 24.0f, G - 140 + (k % 3) * 14.0f};
            if (length(q - c) < 9 + (k % 2) * 4) spot = 0;
        }
        return spot ? rgb8(130, 60, 150) : rgb8(236, 220, 240);
    });
    p.shape([&](Vec2 q) { return sdEllipse(q, {s.cx, G - 100}, 96, 10); }, 6, rgb8(200, 170, 200));
    return s.canvas;
}

Canvas mossGolem() {
    Stage s(kSize, kSize);
    s.shadow(95);
    Painter& p = s.p;
    const float G = s.ground;
    auto stone = [&](Vec2 q) {
        float moss = smoothstep(0.5f, 0.62f, valueNoise(q.x * 0.07f, q.y * 0.07f, 8) + (q.y < G - 160 ? 0.15f : 0));
        Rgb rock = rgb8(124, 120, 112) * (0.85f + 0.25f * valueNoise(q.x * 0.3f, q.y * 0.3f, 9));
        return mix(rock, rgb8(70, 120, 40) * (0.8f + 0.4f * valueNoise(q.x * 0.6f, q.y * 0.6f, 2)), moss);
    };
    auto rock = [&](Vec2 c, float rx, float ry) { p.shapeWith([=](Vec2 q) { return sdEllipse(q, c, rx, ry); }, std::min(rx, ry) * 0.5f, stone); };
    rock({s.cx - 36, G - 30}, 26, 32);
    rock({s.cx + 36, G - 30}, 26, 32);
    rock({s.cx, G - 110}, 72, 62);
    for (int side = -1; side <= 1; side += 2) {
        rock({s.cx + side * 84.0f, G - 140}, 32, 30);
        rock({s.cx + side * 96.0f, G - 90}, 24, 30);
        rock({s.cx + side * 100.0f, G - 50}, 28, 22);
    }
    rock({s.cx, G - 186}, 36, 30);
    p.eyes({s.cx - 14, G - 190}, {s.cx + 14, G - 190}, 5, rgb8(120, 255, 120), true);
    for (int i = 0; i < 3; ++i) {
        float x = s.cx - 60 + i * 56.0f;
        Vec2 prev{x, G - 170};
        for (int k = 1; k < 7; ++k) {
            Vec2 next{x + 6 * std::sin(k * 1.3f + i), G - 170 + k * 18.0f};
            p.limb(prev, next, 2.5f, 2.5f, rgb8(60, 110, 40));
            prev = next;
        }
    }
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 3; ++k) {
            Vec2 f{s.cx + side * (72.0f + k * 12), G - 168 + (k % 2) * 6.0f};
            for (int petal = 0; petal < 5; ++petal) {
                float a = petal * 1.256f;
                p.flat([=](Vec2 q) { return sdCircle(q, f + Vec2{std::cos(a) * 4, std::sin(a) * 4}, 3.2f); }, k == 1 ? rgb8(250, 230, 90) : rgb8(240, 120, 160));
            }
            p.flat([=](Vec2 q) { return sdCircle(q, f, 2.2f); }, rgb8(255, 250, 200));
        }
    return s.canvas;
}

Canvas sluiceHydra() {
    Stage s(kBossW, kBossH);
    Painter& p = s.p;
    p.light.shine = 0.8f;
    const float G = s.ground;
    const Rgb scales = rgb8(40, 140, 140), belly = rgb8(220, 226, 190);
    waterRing(p, {s.cx, G - 20}, 130, 20);
    p.shapeWith([&](Vec2 q) { return std::max(sdEllipse(q, {s.cx, G - 40}, 100, 50), q.y - (G - 22)); }, 30, [&](Vec2 q) {
        return scales * (0.8f + 0.25f * valueNoise(q.x * 0.3f, q.y * 0.3f, 2));
    });
    const float xs[3] = {-80, 0, 80};
    for (int i = 0; i < 3; ++i) {
        float x = s.cx + xs[i];
        float h = i == 1 ? 230 : 190;
        std::vector<Vec2> neck{{s.cx + xs[i] * 0.4f, G - 60}, {x + xs[i] * 0.15f, G - h * 0.45f}, {x - xs[i] * 0.1f, G - h * 0.75f}, {x, G - h + 10}};
        serpentBody(p, neck, 22, 15, scales, belly);
        snakeHead(p, {x, G - h - 8}, 24, scales * 1.1f, belly, false, xs[i] / 80);
    }
    // Water pouring off it.
    for (int i = 0; i < 7; ++i) {
        float x = s.cx - 90 + i * 30.0f;
        p.flat([=](Vec2 q) { return sdCapsule(q, {x, G - 70 + (i % 3) * 8.0f}, {x + 2, G - 24}, 2.5f, 4); }, rgb8(190, 235, 250), 0.55f);
    }
    return s.canvas;
}

// ---- floor 5: the royal quarters ---------------------------------------------------------------

Canvas marbleKnight() {
    Stage s(kSize, kSize);
    s.shadow(70);
    PersonLook l;
    const Rgb marble = rgb8(228, 226, 218);
    l.height = 226;
    l.bulk = 1.1f;
    l.skin = marble;
    l.hair = marble * 0.9f;
    l.headgear = Headgear::Helmet;
    l.headColour = marble;
    l.torso = marble;
    l.torsoMetal = true;
    l.arms = marble * 0.95f;
    l.legs = marble * 0.92f;
    l.boots = marble * 0.85f;
    l.belt = marble * 0.8f;
    l.eyeColour = rgb8(120, 120, 130);
    l.twoHanded = true;
    paintPerson(s.p, l, s.cx, s.ground);
    // The sword, lowered, its point on the floor before him.
    Vec2 hands{s.cx, s.ground - 226 * 0.8f + 226 * 0.27f};
    s.p.metal([&](Vec2 q) { return sdPolygon(q, {hands + Vec2{-5, 6}, hands + Vec2{5, 6}, {s.cx + 1, s.ground - 4}, {s.cx - 1, s.ground - 4}}); }, 4, marble * 0.95f);
    s.p.metal([&](Vec2 q) { return sdCapsule(q, hands + Vec2{-16, 6}, hands + Vec2{16, 6}, 3, 3); }, 3, marble * 0.9f);
    cracks(s.canvas, 5, 9);
    return s.canvas;
}

Canvas courtMage() {
    Stage s(kSize, kSize);
    s.shadow(60);
    PersonLook l;
    l.height = 222;
    l.robe = true;
    l.robeColour = rgb8(232, 236, 244);
    l.torso = rgb8(226, 232, 242);
    l.torsoTrim = rgb8(120, 170, 220);
    l.hair = rgb8(220, 210, 170);
    l.longHair = true;
    l.skin = rgb8(236, 206, 184);
    l.eyeColour = rgb8(50, 90, 160);
    l.weapon = Weapon::Staff;
    l.weaponColour = rgb8(200, 206, 220);
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

Canvas shadowAssassin() {
    Stage s(kSize, kSize);
    s.shadow(80);
    PersonLook l;
    const Rgb black = rgb8(34, 32, 40);
    l.height = 230;
    l.pose = Pose::Crouching;
    l.bulk = 0.95f;
    l.headgear = Headgear::Hood;
    l.headColour = black;
    l.faceHidden = true;
    l.glowingEyes = true;
    l.eyeColour = rgb8(230, 230, 240);
    l.torso = black;
    l.legs = black * 0.9f;
    l.boots = black * 0.8f;
    l.belt = rgb8(60, 50, 50);
    l.weapon = Weapon::Daggers;
    l.offHand = Weapon::Daggers;
    l.weaponColour = rgb8(210, 214, 226);
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

Canvas mirrorPhantom() {
    Stage s(kSize, kSize);
    s.shadow(60, 0.4f);
    Painter& p = s.p;
    const float cy = s.ground - 110;
    drawMirror(p, {s.cx, cy}, 70, 104);
    // The pale woman leans out of the glass: long hair, a body that trails
    // away into the mirror, arms reaching for the viewer.
    const Rgb pale = rgb8(214, 226, 240);
    Canvas ghost(kSize, kSize);
    Painter g(ghost);
    const Vec2 head{s.cx, cy - 62};
    g.shape([&](Vec2 q) { return sdSmoothUnion(sdEllipse(q, head + Vec2{0, 6}, 27, 30), sdBox(q, head + Vec2{0, 40}, 30, 36, 14), 10); }, 14,
            rgb8(200, 212, 232));
    g.shapeWith([&](Vec2 q) {
        float t = clamp01((q.y - (cy - 40)) / 150);
        float half = 30 + 20 * std::sin(t * 3.0f) - 26 * t * t + 5 * std::sin(q.y * 0.2f) * t;
        return std::max(std::fabs(q.x - s.cx - 6 * std::sin(t * 4)) - half, std::max(cy - 40 - q.y, q.y - (cy + 95)));
    }, 20, [&](Vec2 q) { return pale * (0.95f - 0.35f * clamp01((q.y - cy) / 100)); });
    for (int side = -1; side <= 1; side += 2)
    {
        g.bentLimb({s.cx + side * 26.0f, cy - 28}, {s.cx + side * 52.0f, cy + 8}, {s.cx + side * 76.0f, cy + 26}, 6, 4.5f, 3.5f, pale * 0.92f);
        g.ellipse({s.cx + side * 79.0f, cy + 29}, 6, 5, pale);
    }
    g.ellipse(head, 19, 23, rgb8(236, 240, 248));
    g.eyes(head + Vec2{-7, -1}, head + Vec2{7, -1}, 3.5f, rgb8(120, 200, 255), true);
    g.flat([&](Vec2 q) { return sdEllipse(q, head + Vec2{0, 12}, 4, 3); }, rgb8(80, 100, 140));
    g.shape([&](Vec2 q) { return sdSubtract(sdEllipse(q, head + Vec2{0, -6}, 21, 19), sdEllipse(q, head + Vec2{0, 10}, 24, 16)); }, 8, rgb8(200, 212, 232));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            Rgba px = ghost.at(x, y);
            if (px.a > 0) s.canvas.blend(x, y, {px.r, px.g, px.b}, px.a * 0.78f);
        }
    p.glow({s.cx, cy - 40}, 120, rgb8(150, 200, 255), 0.25f);
    return s.canvas;
}

Canvas cursedDoll() {
    Stage s(kSize, kSize);
    s.shadow(60);
    PersonLook l;
    l.height = 206;
    l.bulk = 0.9f;
    l.skin = rgb8(246, 236, 230);
    l.hair = rgb8(236, 200, 110);
    l.longHair = true;
    l.robe = true;
    l.robeColour = rgb8(236, 220, 230);
    l.torso = rgb8(230, 210, 222);
    l.torsoTrim = rgb8(200, 150, 180);
    l.eyeColour = rgb8(60, 140, 230);
    l.headgear = Headgear::Cap;
    l.headColour = rgb8(250, 240, 246);
    paintPerson(s.p, l, s.cx, s.ground);
    // Lace at the hem and a crack across the porcelain face.
    for (int i = 0; i < 8; ++i) {
        float x = s.cx - 35 + i * 10.0f;
        s.p.flat([=](Vec2 q) { return std::fabs(sdCircle(q, {x, s.ground - 4}, 5)) - 1; }, rgb8(255, 255, 255), 0.9f);
    }
    Vec2 face{s.cx, s.ground - 206 + 15};
    Vec2 pts[] = {face + Vec2{-10, -12}, face + Vec2{-4, -4}, face + Vec2{-8, 4}, face + Vec2{-2, 12}};
    for (int i = 0; i < 3; ++i) s.p.flat([=](Vec2 q) { return sdCapsule(q, pts[i], pts[i + 1], 0.8f, 0.8f); }, rgb8(60, 50, 50));
    return s.canvas;
}

Canvas knightCommander() {
    Stage s(kBossW, kBossH);
    s.shadow(100);
    PersonLook l;
    l.height = 272;
    l.bulk = 1.15f;
    l.skin = rgb8(236, 206, 186);
    l.hair = rgb8(230, 200, 120);
    l.longHair = true;
    l.cape = rgb8(40, 80, 170);
    l.torso = rgb8(236, 236, 240);
    l.torsoMetal = true;
    l.torsoTrim = rgb8(220, 176, 70);
    l.arms = rgb8(226, 226, 232);
    l.legs = rgb8(220, 220, 228);
    l.boots = rgb8(200, 170, 90);
    l.belt = rgb8(200, 160, 70);
    l.eyeColour = rgb8(40, 90, 160);
    l.weapon = Weapon::GreatSword;
    l.twoHanded = true;
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

// ---- floor 6: the throne hall -------------------------------------------------------------------

Canvas throneGuard() {
    Stage s(kSize, kSize);
    s.shadow(70);
    PersonLook l;
    const Rgb black = rgb8(40, 38, 46);
    l.height = 226;
    l.bulk = 1.15f;
    l.headgear = Headgear::VisorHelm;
    l.headColour = black;
    l.plume = rgb8(190, 20, 30);
    l.torso = black;
    l.torsoMetal = true;
    l.torsoTrim = rgb8(220, 176, 70);
    l.arms = black * 1.1f;
    l.legs = black;
    l.boots = black * 0.9f;
    l.belt = rgb8(200, 160, 60);
    l.weapon = Weapon::Halberd;
    l.weaponColour = rgb8(200, 200, 210);
    l.eyeColour = rgb8(255, 60, 40);
    l.glowingEyes = true;
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

Canvas goldenIdol() {
    Stage s(kSize, kSize);
    s.shadow(90);
    Painter& p = s.p;
    const float G = s.ground;
    const Rgb gold = rgb8(220, 170, 60);
    p.metalShine = 0.8f;
    for (int side = -1; side <= 1; side += 2) {
        p.metal([&](Vec2 q) { return sdBox(q, {s.cx + side * 40.0f, G - 26}, 24, 26, 8); }, 12, gold * 0.9f);
        p.metal([&](Vec2 q) { return sdCapsule(q, {s.cx + side * 74.0f, G - 118}, {s.cx + side * 96.0f, G - 64}, 20, 17); }, 14, gold * 0.95f);
    }
    p.metal([&](Vec2 q) { return sdBox(q, {s.cx, G - 92}, 72, 52, 16); }, 26, gold);
    p.metal([&](Vec2 q) { return sdBox(q, {s.cx, G - 170}, 58, 44, 12); }, 22, gold * 1.05f);
    p.metal([&](Vec2 q) { return sdPolygon(q, {{s.cx - 64, G - 206}, {s.cx + 64, G - 206}, {s.cx + 40, G - 226}, {s.cx - 40, G - 226}}); }, 8, gold);
    for (int side = -1; side <= 1; side += 2) {
        Vec2 e{s.cx + side * 24.0f, G - 176};
        p.glow(e, 22, rgb8(255, 40, 60), 0.6f);
        p.shape([=](Vec2 q) { return std::fabs(q.x - e.x) * 1.3f + std::fabs(q.y - e.y) - 11; }, 5, rgb8(220, 20, 50));
    }
    p.flat([&](Vec2 q) { return sdBox(q, {s.cx, G - 146}, 30, 4); }, gold * 0.45f);
    for (int i = 0; i < 3; ++i) p.flat([=](Vec2 q) { return sdBox(q, {s.cx, G - 110 + i * 16.0f}, 60, 1.5f); }, gold * 0.5f);
    p.flat([&](Vec2 q) { return std::fabs(sdCircle(q, {s.cx, G - 92}, 20)) - 2; }, gold * 0.5f);
    return s.canvas;
}

Canvas hellHound() {
    Stage s(kSize, kSize);
    s.shadow(95);
    BeastLook b;
    b.length = 165;
    b.height = 132;
    b.fur = rgb8(30, 26, 30);
    b.belly = rgb8(50, 36, 36);
    b.eye = rgb8(255, 40, 20);
    b.glowingEyes = true;
    b.smoke = true;
    paintBeast(s.p, b, s.cx + 6, s.ground);
    sparks(s.p, {s.cx - 40, s.ground - 130}, 40, rgb8(255, 80, 30), 6, 9);
    return s.canvas;
}

Canvas bloodSorcerer() {
    Stage s(kSize, kSize);
    s.shadow(60);
    PersonLook l;
    l.height = 226;
    l.robe = true;
    l.robeColour = rgb8(150, 20, 30);
    l.torso = rgb8(140, 18, 28);
    l.torsoTrim = rgb8(40, 10, 14);
    l.skin = rgb8(232, 226, 224);
    l.hair = rgb8(20, 18, 22);
    l.longHair = true;
    l.eyeColour = rgb8(200, 20, 20);
    l.handGlow = rgb8(255, 40, 40);
    l.twoHanded = false;
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

PersonLook tyrantLook(float height) {
    PersonLook l;
    l.height = height;
    l.bulk = 1.3f;
    l.skin = rgb8(226, 222, 220);
    l.hair = rgb8(30, 26, 30);
    l.eyeColour = rgb8(130, 150, 170);
    l.headgear = Headgear::Crown;
    l.cape = rgb8(22, 18, 24);
    l.torso = rgb8(130, 22, 28);
    l.torsoMetal = true;
    l.torsoTrim = rgb8(230, 180, 60);
    l.arms = rgb8(120, 22, 26);
    l.legs = rgb8(100, 18, 22);
    l.boots = rgb8(200, 150, 50);
    l.belt = rgb8(220, 170, 60);
    l.weapon = Weapon::GreatSword;
    l.twoHanded = true;
    l.weaponColour = rgb8(52, 50, 60);
    return l;
}

Canvas tyrant() {
    Stage s(kBossW, kBossH);
    s.shadow(110);
    paintPerson(s.p, tyrantLook(276), s.cx, s.ground);
    return s.canvas;
}

Canvas tyrantTrue() {
    Stage s(kBossW, kBossH);
    s.shadow(110);
    PersonLook l = tyrantLook(280);
    l.skin = rgb8(150, 36, 36);
    l.arms = rgb8(140, 30, 30);
    l.legs = rgb8(120, 24, 26);
    l.torso = rgb8(130, 26, 30);
    l.torsoMetal = false;
    l.horns = true;
    l.hornColour = rgb8(230, 180, 60);
    l.wings = true;
    l.wingColour = rgb8(26, 20, 26);
    l.eyeColour = rgb8(255, 200, 40);
    l.glowingEyes = true;
    l.cape = {-1, 0, 0};
    l.weapon = Weapon::None;
    l.twoHanded = false;
    l.handGlow = rgb8(255, 160, 40);
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

Canvas mimic() {
    Stage s(kSize, kSize);
    s.shadow(100);
    Painter& p = s.p;
    const float G = s.ground, w = 92, top = G - 84;
    const Rgb wood = rgb8(126, 78, 40), gold = rgb8(226, 180, 70);
    auto grain = [&](Vec2 q) { return wood * (0.8f + 0.3f * valueNoise(q.x * 0.05f, q.y * 0.5f, 3)); };
    // The lid thrown open like an upper jaw.
    p.shapeWith([&](Vec2 q) { return sdPolygon(q, {{s.cx - w, top}, {s.cx + w, top}, {s.cx + w + 10, top - 78}, {s.cx - w - 10, top - 78}}); }, 10, grain);
    p.flat([&](Vec2 q) { return sdPolygon(q, {{s.cx - w + 8, top}, {s.cx + w - 8, top}, {s.cx + w - 2, top - 66}, {s.cx - w + 2, top - 66}}); }, rgb8(60, 8, 16));
    p.shapeWith([&](Vec2 q) { return sdBox(q, {s.cx, G - 42}, w, 42, 4); }, 10, grain);
    p.flat([&](Vec2 q) { return sdBox(q, {s.cx, top + 6}, w - 8, 10, 3); }, rgb8(60, 8, 16));
    for (int i = 0; i < 9; ++i) {
        float x = s.cx - w + 14 + i * 20.5f;
        p.shape([=](Vec2 q) { return sdPolygon(q, {{x - 8, top - 60}, {x + 8, top - 60}, {x, top - 30}}); }, 3, rgb8(250, 244, 226));
        p.shape([=](Vec2 q) { return sdPolygon(q, {{x - 8, top + 4}, {x + 8, top + 4}, {x, top - 22}}); }, 3, rgb8(250, 244, 226));
    }
    p.eyes({s.cx - 30, top - 46}, {s.cx + 30, top - 46}, 7, rgb8(255, 220, 60), true);
    // The tongue lolls out over the front.
    p.shape([&](Vec2 q) { return sdSmoothUnion(sdCapsule(q, {s.cx, top - 4}, {s.cx + 18, G - 30}, 12, 15), sdCircle(q, {s.cx + 20, G - 24}, 16), 6); }, 12,
            rgb8(200, 50, 70));
    p.flat([&](Vec2 q) { return sdCapsule(q, {s.cx + 4, top + 4}, {s.cx + 18, G - 28}, 1.5f, 1.5f); }, rgb8(140, 20, 40), 0.7f);
    for (float x : {-0.72f, 0.72f}) {
        p.metal([&](Vec2 q) { return sdBox(q, {s.cx + x * w, G - 42}, 9, 42); }, 4, gold);
        p.metal([&](Vec2 q) { return sdPolygon(q, {{s.cx + x * w - 9, top}, {s.cx + x * w + 9, top}, {s.cx + x * (w + 10) + 9, top - 78}, {s.cx + x * (w + 10) - 9, top - 78}}); },
                4, gold);
    }
    return s.canvas;
}

const std::map<std::string, std::function<Canvas()>>& roster() {
    static const std::map<std::string, std::function<Canvas()>> r = {
        {"gate_rat", gateRat},           {"cave_bat", caveBat},
        {"gray_slime", graySlime},       {"rust_sentry", rustSentry},
        {"gate_hound", gateHound},       {"iron_gatekeeper", ironGatekeeper},
        {"barracks_soldier", barracksSoldier}, {"crossbowman", crossbowman},
        {"war_hound", warHound},         {"drunk_mercenary", drunkMercenary},
        {"forge_imp", forgeImp},         {"barracks_captain", barracksCaptain},
        {"biting_tome", bitingTome},     {"ink_wraith", inkWraith},
        {"archive_owl", archiveOwl},     {"candle_wisp", candleWisp},
        {"censor_scribe", censorScribe}, {"grand_censor", grandCensor},
        {"maneater_flower", maneaterFlower}, {"moss_toad", mossToad},
        {"canal_serpent", canalSerpent}, {"spore_shroom", sporeShroom},
        {"moss_golem", mossGolem},       {"sluice_hydra", sluiceHydra},
        {"marble_knight", marbleKnight}, {"court_mage", courtMage},
        {"shadow_assassin", shadowAssassin}, {"mirror_phantom", mirrorPhantom},
        {"cursed_doll", cursedDoll},     {"knight_commander", knightCommander},
        {"throne_guard", throneGuard},   {"golden_idol", goldenIdol},
        {"hell_hound", hellHound},       {"blood_sorcerer", bloodSorcerer},
        {"tyrant", tyrant},              {"tyrant_true", tyrantTrue},
        {"mimic", mimic},
    };
    return r;
}

std::string stem(const std::string& file) { return file.substr(0, file.find('.')); }

// A creature for a name the generator has no drawing for: a slime whose
// colour, size and eyes come from the name, so each stays distinct.
Canvas genericMonster(const std::string& name) {
    Dice dice(nameSeed(name));
    Stage s(kSize, kSize);
    s.shadow(90);
    Rgb body{dice.range(0.25f, 0.85f), dice.range(0.25f, 0.85f), dice.range(0.25f, 0.85f)};
    float w = dice.range(60, 100), h = dice.range(50, 90);
    s.p.light.shine = 0.8f;
    s.p.shape([=](Vec2 q) { return sdSmoothUnion(sdEllipse(q, {s.cx, s.ground - h}, w, h), sdBox(q, {s.cx, s.ground - 10}, w + 8, 10, 8), 20); },
              std::min(w, h) * 0.6f, body);
    blobEyes(s.p, {s.cx, s.ground - h * 1.3f}, w * 0.32f, 10 + dice.range(0, 5));
    return s.canvas;
}

}  // namespace

Canvas monsterPicture(const std::string& file) {
    auto it = roster().find(stem(file));
    Canvas c = it != roster().end() ? it->second() : genericMonster(file);
    addOutline(c, rgb8(12, 8, 14), 1.3f);
    return c;
}

void writeMonsterPicture(const std::string& path, const std::string& name, const std::string&) {
    writePicture(path, monsterPicture(name));
}

}  // namespace artgen
