/*
 * Draws small emblems, icons and one larger picture from signed distance functions, which are
 * negative inside a shape and positive outside. Designs use small fixed units, 16 across for most
 * icons, and a scale factor turns both points and distances into canvas pixels. The drawing
 * functions hand such a function to paintSolid for lit material or to the fill calls for plain
 * colour. Layers go on from back to front, so the order of paint calls decides what covers what.
 * Only the encounter picture makes its own canvas and writes a file; the others draw on the
 * caller's.
 */
#include "figures.h"

#include <cmath>
#include <vector>

#include "image_files.h"
#include "noise.h"

namespace artgen {

namespace {

const Rgb kGold = rgb8(222, 176, 72);
const Rgb kSilver = rgb8(190, 200, 215);

// The offset is added before scaling, so it is in design units, not pixels. With k = 2 and no
// offset, (3, 2.5) becomes (6, 5).
std::vector<Vec2> scaled(std::vector<Vec2> pts, float k, Vec2 offset = {}) {
    for (Vec2& p : pts) p = (p + offset) * k;
    return pts;
}

Box whole(const Canvas& c) { return boxOf(c); }

// A metal look: bright key light, a sharper glint.
Lighting metal() {
    Lighting l;
    l.shine = 0.6f;
    l.gloss = 12;
    l.ambient = {0.35f, 0.35f, 0.38f};
    return l;
}

}  // namespace

void drawTowerEmblem(Canvas& c, Vec2 centre, float height) {
    // The tower is designed on a 40 unit height with the centre at (0, 0) and y growing downwards.
    // At height 80, s is 2 and the base at y = 20 lands 40 pixels below the centre.
    float s = height / 40;
    auto P = [&](float x, float y) { return Vec2{centre.x + x * s, centre.y + y * s}; };
    std::vector<Vec2> body{P(-10, 20), P(-10, -10), P(-13, -10), P(-13, -18), P(-8, -18), P(-8, -14),
                           P(-3, -14), P(-3, -18),  P(3, -18),   P(3, -14),   P(8, -14),  P(8, -18),
                           P(13, -18), P(13, -10),  P(10, -10),  P(10, 20)};
    Box b = boxAround(centre, 16 * s, 22 * s);
    auto tower = [&](Vec2 p) {
        float d = sdPolygon(p, body);
        // The circle sits on the top edge of the box and has its half width, 4, which gives the
        // doorway a round arch.
        float door = sdUnion(sdBox(p, P(0, 14), 4 * s, 6 * s), sdCircle(p, P(0, 8), 4 * s));
        float slit = sdBox(p, P(0, -4), 1.3f * s, 4 * s);
        return sdSubtract(sdSubtract(d, door), slit);
    };
    paintSolid(c, b, tower, 2.5f * s, kGold, metal(), 1.0f * s);
}

void drawCursorIcon(Canvas& c, float k) {
    // The last point, at x = 5.5, lies in front of the two back corners at x = 3 and notches the
    // tail of the arrow.
    std::vector<Vec2> arrow = scaled({{3, 2.5f}, {14, 8}, {3, 13.5f}, {5.5f, 8}}, k);
    paintSolid(
        c, whole(c), [&](Vec2 p) { return sdPolygon(p, arrow); }, 2.2f * k, kGold, metal(), 0.9f * k);
}

void drawWaitIcon(Canvas& c, float k) {
    std::vector<Vec2> tri = scaled({{2.5f, 4}, {13.5f, 4}, {8, 13}}, k);
    paintSolid(
        c, whole(c), [&](Vec2 p) { return sdPolygon(p, tri); }, 2.2f * k, kGold, metal(), 0.9f * k);
}

void drawSwordIcon(Canvas& c, float k) {
    std::vector<Vec2> blade = scaled({{14.5f, 1.5f}, {14, 4}, {6.5f, 11.5f}, {4.5f, 9.5f}, {12, 2}}, k);
    // Blade first, then guard, grip and pommel, so that each later part hides the joint with the
    // one before.
    paintSolid(
        c, whole(c), [&](Vec2 p) { return sdPolygon(p, blade); }, 1.2f * k, kSilver, metal(), 0.6f * k);
    paintSolid(
        c, whole(c),
        [&](Vec2 p) {
            return sdCapsule(p, Vec2{3, 8} * k, Vec2{8, 13} * k, 1.1f * k, 1.1f * k);
        },
        1.0f * k, kGold, metal(), 0.5f * k);
    paintSolid(
        c, whole(c),
        [&](Vec2 p) {
            return sdCapsule(p, Vec2{5.5f, 10.5f} * k, Vec2{2.5f, 13.5f} * k, 0.9f * k, 0.9f * k);
        },
        0.9f * k, rgb8(110, 60, 30), Lighting{}, 0.5f * k);
    paintSolid(
        c, whole(c),
        [&](Vec2 p) {
            return sdCircle(p, Vec2{2, 14} * k, 1.4f * k);
        },
        1.2f * k, kGold, metal(), 0.5f * k);
}

void drawArmorIcon(Canvas& c, float k) {
    std::vector<Vec2> plate =
        scaled({{2, 3}, {5.5f, 1.5f}, {8, 3}, {10.5f, 1.5f}, {14, 3}, {13, 8}, {12, 14.5f}, {4, 14.5f}, {3, 8}}, k);
    auto body = [&](Vec2 p) { return sdPolygon(p, plate); };
    paintSolid(c, whole(c), body, 3.5f * k, rgb8(150, 165, 190), metal(), 0.7f * k);
    // A gold rim along the belt.
    fillShape(
        c, whole(c),
        [&](Vec2 p) {
            // Subtracting the negated plate removes what lies outside it, so the belt is cut to
            // the plate's slanting sides. At y = 11 the box reaches x = 13, but the plate ends
            // near 12.5.
            return sdSubtract(sdBox(p, Vec2{8, 11} * k, 5 * k, 0.7f * k), -body(p));
        },
        kGold);
}

void drawShieldIcon(Canvas& c, float k) {
    auto shield = [k](Vec2 p) {
        // The shape is worked out in icon units; the result is multiplied by k again so that
        // callers can mix it with pixel distances.
        Vec2 q = p * (1 / k);
        // A heater shield: a square top over a rounded point.
        float top = sdBox(q, {8, 5}, 6, 4);
        float bottom = sdCircle(q, {8, 3}, 11.5f);
        float body = sdUnion(top, std::max(bottom, q.y - 15.0f));
        // The circle is wider than the shield and rises far above it, so these two limits trim it
        // to x from 2 to 14 and y from 1 down. What is left of it is the curved foot, lowest at y
        // = 14.5.
        body = std::max(body, std::fabs(q.x - 8) - 6);
        body = std::max(body, 1.0f - q.y);
        return body * k;
    };
    paintSolid(c, whole(c), shield, 2.0f * k, kGold, metal(), 0.7f * k);
    // Raising the distance by 1.6 units shrinks the shape, which leaves a gold border of that
    // width around the blue field.
    auto inner = [&](Vec2 p) { return shield(p) + 1.6f * k; };
    paintSolid(c, whole(c), inner, 3.0f * k, rgb8(40, 70, 150), Lighting{}, 0.3f * k);
    fillShape(
        c, whole(c),
        [&](Vec2 p) {
            return sdSubtract(
                sdUnion(sdBox(p, Vec2{8, 8} * k, 0.9f * k, 4.5f * k), sdBox(p, Vec2{8, 6.5f} * k, 3.5f * k, 0.9f * k)),
                -inner(p));
        },
        rgb8(240, 220, 150));
}

void drawToolsIcon(Canvas& c, float k) {
    // A flask of red medicine with a cork.
    auto flask = [k](Vec2 p) {
        Vec2 q = p * (1 / k);
        return sdSmoothUnion(sdCircle(q, {8, 10.5f}, 4.8f), sdBox(q, {8, 4.5f}, 1.8f, 3), 1.2f) * k;
    };
    Lighting glass = metal();
    glass.shine = 0.9f;
    paintSolid(c, whole(c), flask, 2.5f * k, rgb8(200, 220, 230), glass, 0.7f * k);
    // The larger of two distances keeps only their overlap: at least 1 unit inside the glass and
    // below y = 9. At y = 10 the second term is -k, inside; at y = 8 it is +k, outside.
    auto liquid = [&](Vec2 p) { return std::max(flask(p) + 1.0f * k, (9 - p.y / k) * k); };
    paintSolid(c, whole(c), liquid, 2.5f * k, rgb8(210, 40, 50), glass, 0.3f * k);
    paintSolid(
        c, whole(c),
        [k](Vec2 p) {
            return sdBox(p, Vec2{8, 2} * k, 2.1f * k, 1.3f * k, 0.5f * k);
        },
        1.0f * k, rgb8(150, 100, 60), Lighting{}, 0.4f * k);
}

void drawWindowIcon(Canvas& c, float size) {
    float k = size / 64;
    auto plate = [k](Vec2 p) { return sdBox(p, Vec2{32, 32} * k, 29 * k, 29 * k, 10 * k); };
    paintSolid(
        c, boxOf(c), plate, 5 * k,
        [k](Vec2 p) {
            float t = p.y / (64 * k);
            return mix(rgb8(120, 20, 30), rgb8(50, 6, 16), t);
        },
        Lighting{}, 1.5f * k);
    // A band along the plate's edge: its middle runs 3 units inside and it reaches 1.2 to either
    // side, so it covers depths 1.8 to 4.2.
    fillShape(
        c, boxOf(c), [&](Vec2 p) { return std::fabs(plate(p) + 3 * k) - 1.2f * k; }, kGold);
    drawTowerEmblem(c, Vec2{32, 34} * k, 40 * k);
}

void writeEncounterPicture(const std::string& path) {
    // A jagged burst of red light with two crossed swords: a monster is upon us.
    const int W = 240, H = 170, K = 2;
    // Everything is drawn K times too large and shrunk at the end, which smooths the edges.
    // Lengths below therefore carry a factor K to be in final pixels.
    Canvas c(W * K, H * K);
    Vec2 centre{W * K / 2.0f, H * K / 2.0f};
    std::vector<Vec2> burst;
    for (int i = 0; i < 28; ++i) {
        float a = i * 3.14159265f * 2 / 28;
        // Even corners are the spikes and odd ones the notches, so the corner count must stay even
        // for the pattern to close. The hash then varies each radius, from 0.85 at hash 0 to 1.15
        // at hash 1.
        float r = (i & 1) ? 0.55f : 1.0f;
        r *= 0.85f + 0.3f * hashUnit(i, 3);
        burst.push_back(
            {centre.x + std::cos(a) * r * (W * K / 2.0f - 6), centre.y + std::sin(a) * r * (H * K / 2.0f - 6)});
    }
    fillShapeWith(
        c, boxOf(c), [&](Vec2 p) { return sdPolygon(p, burst); },
        [&](Vec2 p) {
            // Dividing by the half width and half height makes the colour rings ellipses that
            // match the burst; r is 1 at the middle of each canvas edge.
            float dx = (p.x - centre.x) / (W * K / 2.0f), dy = (p.y - centre.y) / (H * K / 2.0f);
            float r = std::sqrt(dx * dx + dy * dy);
            Rgb col = mix(rgb8(255, 240, 160), rgb8(200, 20, 20), smoothstep(0.0f, 0.8f, r));
            return Rgba{col.r, col.g, col.b, 0.92f};
        });
    std::vector<Vec2> inner;
    for (Vec2 p : burst) inner.push_back(centre + (p - centre) * 0.92f);
    fillShape(
        c, boxOf(c), [&](Vec2 p) { return std::fabs(sdPolygon(p, inner)) - 2.0f * K; }, rgb8(255, 250, 220), 0.8f);
    // The swords, crossed.
    for (int side = -1; side <= 1; side += 2) {
        // The side mirrors hilt and tip about the centre line: at 1 the hilt is at the lower right
        // and the tip at the upper left. The second sword is painted over the first.
        Vec2 hilt{centre.x + side * 62.0f * K, centre.y + 50.0f * K};
        Vec2 tip{centre.x - side * 58.0f * K, centre.y - 54.0f * K};
        // Hilt and tip are always well apart, so the division is sound. The unit direction and its
        // normal let the parts below be measured along and across the sword.
        Vec2 dir = (tip - hilt) * (1 / length(tip - hilt));
        Vec2 normal{-dir.y, dir.x};
        Vec2 guard = hilt + dir * (22.0f * K);
        std::vector<Vec2> blade{guard + normal * (6.0f * K), tip, guard - normal * (6.0f * K)};
        paintSolid(
            c, boxOf(c), [&](Vec2 p) { return sdPolygon(p, blade); }, 4.0f * K, kSilver, metal(), 1.5f * K);
        paintSolid(
            c, boxOf(c),
            [&](Vec2 p) {
                return sdCapsule(p, guard + normal * (16.0f * K), guard - normal * (16.0f * K), 3.5f * K, 3.5f * K);
            },
            3.0f * K, kGold, metal(), 1.2f * K);
        paintSolid(
            c, boxOf(c), [&](Vec2 p) { return sdCapsule(p, hilt, guard, 3.5f * K, 3.5f * K); }, 3.0f * K,
            rgb8(100, 50, 26), Lighting{}, 1.2f * K);
        paintSolid(
            c, boxOf(c), [&](Vec2 p) { return sdCircle(p, hilt, 6.0f * K); }, 4.0f * K, kGold, metal(), 1.2f * K);
    }
    writePng(path, c.shrink(K));
}

}  // namespace artgen
