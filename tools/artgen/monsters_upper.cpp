// The monsters of the gardens, the royal quarters and the throne hall
// (floors 4 to 6), and the mimic that waits in a chest.
#include <algorithm>
#include <cmath>

#include "monster_stage.h"
#include "noise.h"

namespace artgen {

// ---- floor 4: the hanging gardens and waterworks ------------------------------------------------

Canvas maneaterFlower() {
    // Parts are painted from back to front, so the order of the calls decides what hides what:
    // stem, leaves, petals, yellow centre, mouth and last the teeth. Heights are written as G
    // minus something because y grows downwards.
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(70);
    Painter& p = s.p;
    const float G = s.ground;
    const Rgb green = rgb8(70, 130, 50);
    p.shape([&](Vec2 q) { return sdCapsule(q, {s.cx, G - 4}, {s.cx + 6, G - 120}, 14, 10); }, 12, green);
    for (int side = -1; side <= 1; side += 2) {
        // Side is -1 or 1 and multiplies the x offsets alone, so one list of corners serves both
        // leaves, mirrored about the stem.
        Vec2 base{s.cx + side * 6.0f, G - 60};
        std::vector<Vec2> leaf{base,
                               base + Vec2{side * 40.0f, -40},
                               base + Vec2{side * 80.0f, -46},
                               base + Vec2{side * 96.0f, -30},
                               base + Vec2{side * 86.0f, -22},
                               base + Vec2{side * 100.0f, -12},
                               base + Vec2{side * 84.0f, -4},
                               base + Vec2{side * 92.0f, 8},
                               base + Vec2{side * 50.0f, 4}};
        // Mirroring in x also turns round the direction in which the corners run along the
        // outline. Reversing the list for the right leaf gives both polygons the same winding.
        if (side > 0) std::reverse(leaf.begin(), leaf.end());
        p.shapeWith([&](Vec2 q) { return sdPolygon(q, leaf); }, 10,
                    [&](Vec2 q) { return green * (0.85f + 0.2f * std::sin(q.x * 0.25f)); });
    }
    // The stem leans 6 to the right, so the head takes the same offset. It sits 30 above the
    // stem's end at G - 120, and the centre disc of radius 36 hides that end together with the
    // roots of the petals.
    const Vec2 head{s.cx + 6, G - 150};
    for (int i = 0; i < 8; ++i) {
        // Eight petals a step of 0.785 apart, an eighth of a turn. The start of 0.39 is half a
        // step, so no petal points straight up, down or sideways. The tips lie on an ellipse of 86
        // by 72, which makes the flower a little wider than tall.
        float a = i * 0.785f + 0.39f;
        Vec2 tip = head + Vec2{std::cos(a) * 86, std::sin(a) * 72};
        p.shapeWith([=](Vec2 q) { return sdCapsule(q, head, tip, 8, 26); }, 18,
                    [=](Vec2 q) {
                        // The shade runs from dark at the head to bright at a distance of 86. The
                        // clamp matters because the rounded end of a petal reaches past its tip,
                        // where the mix would otherwise overshoot. The sine term adds about three
                        // faint bands along the petal.
                        float t = clamp01(length(q - head) / 86);
                        return mix(rgb8(150, 20, 30), rgb8(230, 60, 60), t) * (0.9f + 0.1f * std::sin(t * 20));
                    });
    }
    p.shape([&](Vec2 q) { return sdCircle(q, head, 36); }, 12, rgb8(230, 200, 60));
    p.flat([&](Vec2 q) { return sdEllipse(q, head + Vec2{0, 4}, 26, 20); }, rgb8(70, 0, 10));
    for (int i = 0; i < 10; ++i) {
        // Ten teeth stand a tenth of a turn apart, with their bases on the rim of the mouth (26 by
        // 20) and their points on a smaller ellipse (14 by 10), so they face inwards.
        float a = i * 0.628f;
        Vec2 base = head + Vec2{0, 4} + Vec2{std::cos(a) * 26, std::sin(a) * 20};
        Vec2 tip = head + Vec2{0, 4} + Vec2{std::cos(a) * 14, std::sin(a) * 10};
        // This vector is at right angles to the tooth's angle and 4 long, so base + n and base - n
        // make a foot 8 wide.
        Vec2 n{-std::sin(a) * 4, std::cos(a) * 4};
        p.flat([=](Vec2 q) { return sdPolygon(q, {base + n, tip, base - n}); }, rgb8(250, 246, 230));
    }
    return s.canvas;
}

Canvas mossToad() {
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(100);
    Painter& p = s.p;
    const float G = s.ground;
    // The noise is sampled at canvas coordinates, not relative to a part, so the moss runs on
    // unbroken where haunches, body and eye bumps overlap. The coarse noise picks between two
    // greens and the finer one varies the brightness.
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
        // The bumps come after the body so that they rise in front of its upper edge; the body's
        // top is at G - 130 and the bumps are centred at G - 122.
        Vec2 e{s.cx + side * 50.0f, G - 122};
        p.shapeWith([&](Vec2 q) { return sdCircle(q, e, 24); }, 14, mossy);
        // Both eye positions are the same point, because a bump carries a single eye and the loop
        // makes this call once per side.
        p.eyes(e + Vec2{0, -3}, e + Vec2{0, -3}, 14, rgb8(240, 210, 40), false);
        // The bar, 18 wide and 5 high, must follow the eye or it would be painted over. It makes
        // the pupil a horizontal slit.
        p.flat([=](Vec2 q) { return sdBox(q, e + Vec2{0, -2}, 9, 2.5f); }, rgb8(10, 10, 10));
    }
    p.flat(
        [&](Vec2 q) {
            // Taking the absolute distance and subtracting 1.8 turns the filled ellipse into a
            // line about 3.6 thick along its rim. The maximum with (G - 84) - q.y then drops what
            // lies above the centre, which leaves the lower half as a wide smile.
            return std::max(std::fabs(sdEllipse(q, {s.cx, G - 84}, 70, 22)) - 1.8f, (G - 84) - q.y);
        },
        rgb8(40, 50, 26));
    // Little ferns growing on its back.
    for (int f = 0; f < 4; ++f) {
        // The four roots stand at -60, -20, 20 and 60 from the middle, with every second one 8
        // lower so that they do not form a straight row.
        Vec2 root{s.cx - 60 + f * 40.0f, G - 118 + (f % 2) * 8.0f};
        for (int k = 0; k < 5; ++k) {
            // An angle of -1.57 points straight up, since y grows downwards. The five fronds fan
            // out around it in steps of 0.35, up to 0.7 to either side.
            float a = -1.57f + (k - 2) * 0.35f;
            p.limb(root, root + Vec2{std::cos(a) * 22, std::sin(a) * 22}, 2.5f, 1, rgb8(110, 170, 60));
        }
    }
    return s.canvas;
}

Canvas canalSerpent() {
    Stage s(kMonsterSize, kMonsterSize);
    Painter& p = s.p;
    // The shine is a setting of the painter's light, so it has to be made before the parts that
    // should gleam are painted.
    p.light.shine = 0.8f;
    const float G = s.ground;
    const Rgb scales = rgb8(40, 130, 130), belly = rgb8(210, 220, 170);
    // The ring of water takes the place of the usual shadow. It is painted before the body, so the
    // coils appear to rise out of it at G - 18.
    waterRing(p, {s.cx, G - 16}, 92, 16);
    serpentBody(p,
                {{s.cx + 30, G - 18},
                 {s.cx + 40, G - 60},
                 {s.cx + 10, G - 100},
                 {s.cx - 20, G - 130},
                 {s.cx - 10, G - 160},
                 {s.cx, G - 172}},
                26, 18, scales, belly);
    snakeHead(p, {s.cx, G - 188}, 30, scales * 1.1f, belly, true, 0);
    for (int i = 0; i < 8; ++i) {
        // The remainder scatters the heights without a random source: i * 37 % 50 gives 0, 37, 24,
        // 11, 48, 35, 22 and 9 for the eight drops. They stay the same on each run and do not look
        // like a row.
        Vec2 drop{s.cx - 40 + i * 11.0f, G - 40 - (i * 37 % 50)};
        p.flat([=](Vec2 q) { return sdEllipse(q, drop, 2, 4); }, rgb8(200, 240, 255), 0.8f);
    }
    return s.canvas;
}

Canvas sporeShroom() {
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(70);
    Painter& p = s.p;
    const float G = s.ground;
    // The seed is fixed, so the drifting spores are meant to fall in the same places on each run.
    // They are painted first and glow from behind the mushroom.
    Dice d(11);
    for (int i = 0; i < 16; ++i)
        p.glow({s.cx + d.range(-110, 110), G - d.range(60, 220)}, d.range(6, 14), rgb8(230, 220, 250), 0.6f);
    for (int side = -1; side <= 1; side += 2)
        p.shape([&](Vec2 q) { return sdEllipse(q, {s.cx + side * 24.0f, G - 12}, 18, 12); }, 10, rgb8(220, 210, 180));
    p.shape([&](Vec2 q) { return sdBox(q, {s.cx, G - 60}, 40, 46, 20); }, 24, rgb8(236, 226, 196));
    p.eyes({s.cx - 14, G - 74}, {s.cx + 14, G - 74}, 7, rgb8(60, 30, 70), false);
    p.flat([&](Vec2 q) { return sdEllipse(q, {s.cx, G - 52}, 9, 6); }, rgb8(80, 30, 40));
    p.shapeWith(
        [&](Vec2 q) {
            // The maximum cuts the ellipse off below G - 100. What stays is a dome with a flat
            // underside, which the flat ellipse painted afterwards at the same height covers.
            return std::max(sdEllipse(q, {s.cx, G - 110}, 104, 76), q.y - (G - 100));
        },
        40,
        [&](Vec2 q) {
            // The flag reads the other way round from its name: it stays 1 on the plain purple cap
            // and becomes 0 inside a pale spot. The radii alternate between 9 and 13, and k % 3
            // staggers the seven spots over three heights.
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
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(95);
    Painter& p = s.p;
    const float G = s.ground;
    auto stone = [&](Vec2 q) {
        // Moss appears where the coarse noise passes about 0.5 and is full at 0.62, so its patches
        // have fairly clear edges. Above G - 160 the noise is raised by 0.15, which puts more moss
        // on the head and the tops of the shoulders.
        float moss = smoothstep(0.5f, 0.62f, valueNoise(q.x * 0.07f, q.y * 0.07f, 8) + (q.y < G - 160 ? 0.15f : 0));
        Rgb rock = rgb8(124, 120, 112) * (0.85f + 0.25f * valueNoise(q.x * 0.3f, q.y * 0.3f, 9));
        return mix(rock, rgb8(70, 120, 40) * (0.8f + 0.4f * valueNoise(q.x * 0.6f, q.y * 0.6f, 2)), moss);
    };
    // Builds the golem from plain ellipses. The second argument of shapeWith follows the smaller
    // radius, so small and large stones keep the same proportion. The order of the calls below
    // sets the overlaps: legs, torso, arms, head.
    auto rock = [&](Vec2 c, float rx, float ry) {
        p.shapeWith([=](Vec2 q) { return sdEllipse(q, c, rx, ry); }, std::min(rx, ry) * 0.5f, stone);
    };
    rock({s.cx - 36, G - 30}, 26, 32);
    rock({s.cx + 36, G - 30}, 26, 32);
    rock({s.cx, G - 110}, 72, 62);
    for (int side = -1; side <= 1; side += 2) {
        // An arm is three loose stones, shoulder, forearm and fist, moving outwards from 84 to 100
        // as they go down. The neighbours overlap, so no gap shows between them.
        rock({s.cx + side * 84.0f, G - 140}, 32, 30);
        rock({s.cx + side * 96.0f, G - 90}, 24, 30);
        rock({s.cx + side * 100.0f, G - 50}, 28, 22);
    }
    rock({s.cx, G - 186}, 36, 30);
    p.eyes({s.cx - 14, G - 190}, {s.cx + 14, G - 190}, 5, rgb8(120, 255, 120), true);
    for (int i = 0; i < 3; ++i) {
        // Three vines hang from -60, -4 and 52, in six pieces of 18 each, down to G - 62. Adding i
        // to the angle shifts the sway, so that neighbouring vines do not bend in step.
        float x = s.cx - 60 + i * 56.0f;
        Vec2 prev{x, G - 170};
        for (int k = 1; k < 7; ++k) {
            Vec2 next{x + 6 * std::sin(k * 1.3f + i), G - 170 + k * 18.0f};
            p.limb(prev, next, 2.5f, 2.5f, rgb8(60, 110, 40));
            // The next piece starts where this one ended; without this the vine would become a fan
            // of lines from its top.
            prev = next;
        }
    }
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 3; ++k) {
            Vec2 f{s.cx + side * (72.0f + k * 12), G - 168 + (k % 2) * 6.0f};
            for (int petal = 0; petal < 5; ++petal) {
                // The five petals are a fifth of a turn apart around f. The centre is painted
                // after them so that it covers the place where they meet.
                float a = petal * 1.256f;
                p.flat(
                    [=](Vec2 q) {
                        return sdCircle(q, f + Vec2{std::cos(a) * 4, std::sin(a) * 4}, 3.2f);
                    },
                    k == 1 ? rgb8(250, 230, 90) : rgb8(240, 120, 160));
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
    p.shapeWith(
        [&](Vec2 q) {
            // The body is a mound cut off at G - 22, about the level of the water ring, so that it
            // seems to continue below the surface.
            return std::max(sdEllipse(q, {s.cx, G - 40}, 100, 50), q.y - (G - 22));
        },
        30, [&](Vec2 q) { return scales * (0.8f + 0.25f * valueNoise(q.x * 0.3f, q.y * 0.3f, 2)); });
    const float xs[3] = {-80, 0, 80};
    for (int i = 0; i < 3; ++i) {
        float x = s.cx + xs[i];
        // The middle head is held 40 higher than the outer two, which lets it stand clear between
        // them.
        float h = i == 1 ? 230 : 190;
        // The neck bends in an S. For the right head, with xs[i] at 80, the points lie 32, 92, 72
        // and 80 from the middle: close together on the body, bowed outwards, then back under the
        // head. The middle neck has xs[i] at 0 and rises straight.
        std::vector<Vec2> neck{{s.cx + xs[i] * 0.4f, G - 60},
                               {x + xs[i] * 0.15f, G - h * 0.45f},
                               {x - xs[i] * 0.1f, G - h * 0.75f},
                               {x, G - h + 10}};
        serpentBody(p, neck, 22, 15, scales, belly);
        // A head follows its own neck at once, so it covers the neck's end. The last argument
        // comes to -1, 0 and 1 from left to right.
        snakeHead(p, {x, G - h - 8}, 24, scales * 1.1f, belly, false, xs[i] / 80);
    }
    // Water pouring off it.
    for (int i = 0; i < 7; ++i) {
        // Seven streams 30 apart start at three alternating heights and end together at G - 24,
        // near the waterline. At an opacity of 0.55 the scales stay visible through them.
        float x = s.cx - 90 + i * 30.0f;
        p.flat(
            [=](Vec2 q) {
                return sdCapsule(q, {x, G - 70 + (i % 3) * 8.0f}, {x + 2, G - 24}, 2.5f, 4);
            },
            rgb8(190, 235, 250), 0.55f);
    }
    return s.canvas;
}

// ---- floor 5: the royal quarters ---------------------------------------------------------------

Canvas marbleKnight() {
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(70);
    PersonLook l;
    // The body and clothes take this one colour or a multiple of it, so that skin, hair and armour
    // look carved from a single block. The eyes have a grey of their own.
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
    l.expression = Expression::Blank;
    // A statue's heroic build: broad shoulders, narrow hips, a small head.
    l.shoulders = 1.1f;
    l.hips = 0.88f;
    l.headScale = 0.88f;
    l.stance = 1.25f;
    paintPerson(s.p, l, s.cx, s.ground);
    // The sword, lowered, its point on the floor before him.
    Vec2 hands{s.cx, s.ground - 226 * 0.8f + 226 * 0.27f};
    s.p.metal(
        [&](Vec2 q) {
            return sdPolygon(
                q, {hands + Vec2{-5, 6}, hands + Vec2{5, 6}, {s.cx + 1, s.ground - 4}, {s.cx - 1, s.ground - 4}});
        },
        4, marble * 0.95f);
    s.p.metal([&](Vec2 q) { return sdCapsule(q, hands + Vec2{-16, 6}, hands + Vec2{16, 6}, 3, 3); }, 3, marble * 0.9f);
    // The cracks go straight onto the canvas after the figure and sword are done; anything painted
    // later would cover them.
    cracks(s.canvas, 5, 9);
    return s.canvas;
}

Canvas courtMage() {
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(60);
    PersonLook l;
    l.height = 222;
    l.robe = true;
    l.robeColour = rgb8(232, 236, 244);
    l.torso = rgb8(226, 232, 242);
    l.torsoTrim = rgb8(120, 170, 220);
    l.hair = rgb8(220, 210, 170);
    l.hairStyle = Hair::Long;
    l.skin = rgb8(236, 206, 184);
    l.eyeColour = rgb8(50, 90, 160);
    l.weapon = Weapon::Staff;
    l.weaponColour = rgb8(200, 206, 220);
    l.wideSleeves = true;
    // Slender and upright, a hand on her hip, her hair up.
    l.shoulders = 0.86f;
    l.headScale = 0.95f;
    l.handOnHip = true;
    l.hairStyle = Hair::Bun;
    l.scarf = rgb8(120, 170, 220);
    l.female = true;
    l.expression = Expression::Cold;
    l.age = 0.3f;
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

Canvas shadowAssassin() {
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(80);
    PersonLook l;
    // The hood, torso, legs, boots and scarf are all this colour or a darker multiple of it, so
    // one change here shifts the whole outfit.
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
    l.lean = 0.04f;
    l.stance = 1.2f;
    l.scarf = black * 0.8f;
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

Canvas mirrorPhantom() {
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(60, 0.4f);
    Painter& p = s.p;
    const float cy = s.ground - 110;
    drawMirror(p, {s.cx, cy}, 70, 104);
    // The pale woman leans out of the glass: long hair, a body that trails
    // away into the mirror, arms reaching for the viewer.
    const Rgb pale = rgb8(214, 226, 240);
    // The ghost is painted solid on a canvas of its own and laid over the mirror in one go.
    // Painting each part half transparent straight onto the stage would let the hair show through
    // the face and the arms through the body.
    Canvas ghost(kMonsterSize, kMonsterSize);
    Painter g(ghost);
    const Vec2 head{s.cx, cy - 62};
    g.shape(
        [&](Vec2 q) {
            // This is the mass of hair behind the head, an ellipse blended into a box over the
            // shoulders. It comes before body and face so that they cover its middle.
            return sdSmoothUnion(sdEllipse(q, head + Vec2{0, 6}, 27, 30), sdBox(q, head + Vec2{0, 40}, 30, 36, 14), 10);
        },
        14, rgb8(200, 212, 232));
    g.shapeWith(
        [&](Vec2 q) {
            // Here t grows from 0 at the shoulders, but the shape is cut at cy + 95, where t is
            // 0.9. The half width is 30 at the top, about 43 at t = 0.5 and about 17 at the end,
            // apart from a ripple that grows with t. The middle line sways by up to 6.
            float t = clamp01((q.y - (cy - 40)) / 150);
            float half = 30 + 20 * std::sin(t * 3.0f) - 26 * t * t + 5 * std::sin(q.y * 0.2f) * t;
            return std::max(std::fabs(q.x - s.cx - 6 * std::sin(t * 4)) - half,
                            std::max(cy - 40 - q.y, q.y - (cy + 95)));
        },
        20, [&](Vec2 q) { return pale * (0.95f - 0.35f * clamp01((q.y - cy) / 100)); });
    for (int side = -1; side <= 1; side += 2) {
        g.bentLimb({s.cx + side * 26.0f, cy - 28}, {s.cx + side * 52.0f, cy + 8}, {s.cx + side * 76.0f, cy + 26}, 6,
                   4.5f, 3.5f, pale * 0.92f);
        g.ellipse({s.cx + side * 79.0f, cy + 29}, 6, 5, pale);
    }
    g.ellipse(head, 19, 23, rgb8(236, 240, 248));
    g.eyes(head + Vec2{-7, -1}, head + Vec2{7, -1}, 3.5f, rgb8(120, 200, 255), true);
    g.flat([&](Vec2 q) { return sdEllipse(q, head + Vec2{0, 12}, 4, 3); }, rgb8(80, 100, 140));
    g.shape(
        [&](Vec2 q) {
            // The fringe is a cap of hair with an oval taken out for the face. It comes after head
            // and eyes, so the remaining hair lies over the forehead.
            return sdSubtract(sdEllipse(q, head + Vec2{0, -6}, 21, 19), sdEllipse(q, head + Vec2{0, 10}, 24, 16));
        },
        8, rgb8(200, 212, 232));
    for (int y = 0; y < kMonsterSize; ++y)
        for (int x = 0; x < kMonsterSize; ++x) {
            Rgba px = ghost.at(x, y);
            // Untouched pixels are skipped, and the others keep their own soft edges scaled by
            // 0.78, so the mirror shows through the whole figure evenly. Both canvases have the
            // same size, which lets one pair of coordinates serve both.
            if (px.a > 0) s.canvas.blend(x, y, {px.r, px.g, px.b}, px.a * 0.78f);
        }
    // Painted after the ghost is laid down, so that the light falls over woman and glass alike.
    p.glow({s.cx, cy - 40}, 120, rgb8(150, 200, 255), 0.25f);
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
    l.hairStyle = Hair::Long;
    l.cape = rgb8(40, 80, 170);
    l.torso = rgb8(236, 236, 240);
    l.torsoMetal = true;
    l.torsoTrim = rgb8(220, 176, 70);
    l.arms = rgb8(226, 226, 232);
    l.legs = rgb8(220, 220, 228);
    l.boots = rgb8(200, 170, 90);
    l.belt = rgb8(200, 160, 70);
    l.eyeColour = rgb8(40, 90, 160);
    l.female = true;
    l.expression = Expression::Stern;
    l.weapon = Weapon::GreatSword;
    l.twoHanded = true;
    // Tall and long-legged, standing at guard.
    l.legLength = 1.08f;
    l.hips = 0.9f;
    l.headScale = 0.92f;
    l.stance = 1.3f;
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

// ---- floor 6: the throne hall -------------------------------------------------------------------

Canvas throneGuard() {
    Stage s(kMonsterSize, kMonsterSize);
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
    // The arms are a shade lighter than the torso and the boots a shade darker, which keeps the
    // parts of a nearly black figure apart.
    l.arms = black * 1.1f;
    l.legs = black;
    l.boots = black * 0.9f;
    l.belt = rgb8(200, 160, 60);
    l.weapon = Weapon::Halberd;
    l.weaponColour = rgb8(200, 200, 210);
    l.eyeColour = rgb8(255, 60, 40);
    l.glowingEyes = true;
    // Heavy armour on short legs, planted like a wall.
    l.shoulders = 1.12f;
    l.legLength = 0.92f;
    l.headScale = 0.9f;
    l.stance = 1.35f;
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

Canvas hellHound() {
    Stage s(kMonsterSize, kMonsterSize);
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
    // The sparks follow the beast so that they lie on top of its dark fur.
    sparks(s.p, {s.cx - 40, s.ground - 130}, 40, rgb8(255, 80, 30), 6, 9);
    return s.canvas;
}

Canvas bloodSorcerer() {
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(60);
    PersonLook l;
    l.height = 226;
    l.robe = true;
    l.robeColour = rgb8(150, 20, 30);
    l.torso = rgb8(140, 18, 28);
    l.torsoTrim = rgb8(40, 10, 14);
    l.skin = rgb8(232, 226, 224);
    l.hair = rgb8(20, 18, 22);
    l.hairStyle = Hair::Long;
    l.eyeColour = rgb8(200, 20, 20);
    l.handGlow = rgb8(255, 40, 40);
    l.wideSleeves = true;
    l.twoHanded = false;
    // Gaunt and hunched over the light in his hands.
    l.shoulders = 0.84f;
    l.headScale = 1.04f;
    l.lean = -0.03f;
    l.headDrop = 0.012f;
    l.expression = Expression::Leer;
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

namespace {

// Describes the figure without painting it; the height is left to the caller because it has to
// suit the canvas in use.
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
    l.hairStyle = Hair::Swept;
    l.expression = Expression::Cold;
    l.age = 0.45f;
    return l;
}

}  // namespace

Canvas tyrant() {
    Stage s(kBossW, kBossH);
    s.shadow(110);
    paintPerson(s.p, tyrantLook(276), s.cx, s.ground);
    return s.canvas;
}

Canvas mimic() {
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(100);
    Painter& p = s.p;
    // The value top is the rim of the chest: the front is centred at G - 42 with a half height of
    // 42, so it runs from there to the ground. Lid, teeth, tongue and straps are placed from this
    // line.
    const float G = s.ground, w = 92, top = G - 84;
    const Rgb wood = rgb8(126, 78, 40), gold = rgb8(226, 180, 70);
    // The noise changes ten times faster down the canvas than across it, which stretches it into
    // streaks along the boards.
    auto grain = [&](Vec2 q) { return wood * (0.8f + 0.3f * valueNoise(q.x * 0.05f, q.y * 0.5f, 3)); };
    // The lid thrown open like an upper jaw.
    p.shapeWith(
        [&](Vec2 q) {
            return sdPolygon(q,
                             {{s.cx - w, top}, {s.cx + w, top}, {s.cx + w + 10, top - 78}, {s.cx - w - 10, top - 78}});
        },
        10, grain);
    // The dark lining sits 8 inside the lid at each side and stops 12 short of its upper edge,
    // which leaves a wooden frame around the throat.
    p.flat(
        [&](Vec2 q) {
            return sdPolygon(
                q, {{s.cx - w + 8, top}, {s.cx + w - 8, top}, {s.cx + w - 2, top - 66}, {s.cx - w + 2, top - 66}});
        },
        rgb8(60, 8, 16));
    p.shapeWith([&](Vec2 q) { return sdBox(q, {s.cx, G - 42}, w, 42, 4); }, 10, grain);
    // This dark strip covers the rim from top - 4 to top + 16, so the opening of the chest joins
    // the lining of the lid in one mouth.
    p.flat([&](Vec2 q) { return sdBox(q, {s.cx, top + 6}, w - 8, 10, 3); }, rgb8(60, 8, 16));
    for (int i = 0; i < 9; ++i) {
        // Nine pairs of teeth stand 20.5 apart, from 78 left of the middle to 86 right of it. The
        // upper points end at top - 30 and the lower ones at top - 22, so a gap of 8 stays between
        // the jaws.
        float x = s.cx - w + 14 + i * 20.5f;
        p.shape(
            [=](Vec2 q) {
                return sdPolygon(q, {{x - 8, top - 60}, {x + 8, top - 60}, {x, top - 30}});
            },
            3, rgb8(250, 244, 226));
        p.shape(
            [=](Vec2 q) {
                return sdPolygon(q, {{x - 8, top + 4}, {x + 8, top + 4}, {x, top - 22}});
            },
            3, rgb8(250, 244, 226));
    }
    p.eyes({s.cx - 30, top - 46}, {s.cx + 30, top - 46}, 7, rgb8(255, 220, 60), true);
    // The tongue lolls out over the front.
    p.shape(
        [&](Vec2 q) {
            // Painted after the teeth, so the tongue covers the lower ones on its way out. The
            // blend of 6 softens the step between the band and its round tip.
            return sdSmoothUnion(sdCapsule(q, {s.cx, top - 4}, {s.cx + 18, G - 30}, 12, 15),
                                 sdCircle(q, {s.cx + 20, G - 24}, 16), 6);
        },
        12, rgb8(200, 50, 70));
    p.flat(
        [&](Vec2 q) {
            return sdCapsule(q, {s.cx + 4, top + 4}, {s.cx + 18, G - 28}, 1.5f, 1.5f);
        },
        rgb8(140, 20, 40), 0.7f);
    // The straps sit at 0.72 of the half width, about 66 from the middle. They are painted last,
    // over wood and teeth.
    for (float x : {-0.72f, 0.72f}) {
        p.metal([&](Vec2 q) { return sdBox(q, {s.cx + x * w, G - 42}, 9, 42); }, 4, gold);
        p.metal(
            [&](Vec2 q) {
                // The lid is 10 wider at its upper edge on each side, so the strap is placed by w
                // + 10 there. It leans outwards with the lid from about 66 to about 73 and meets
                // the strap of the front at the rim.
                return sdPolygon(q, {{s.cx + x * w - 9, top},
                                     {s.cx + x * w + 9, top},
                                     {s.cx + x * (w + 10) + 9, top - 78},
                                     {s.cx + x * (w + 10) - 9, top - 78}});
            },
            4, gold);
    }
    return s.canvas;
}

}  // namespace artgen
