// The monsters of the gate, the barracks and the library (floors 1 to 3).
#include <algorithm>
#include <cmath>

#include "monster_stage.h"
#include "noise.h"

namespace artgen {

// ---- floor 1: the gate and lower halls ------------------------------------------------------

Canvas gateRat() {
    // An ordinary stage is 240 x 240, so cx is 120 and ground is 234. Offsets from s.cx and
    // s.ground below can be read against those two numbers.
    Stage s(kMonsterSize, kMonsterSize);
    // The shadow goes down before the beast, so the paws are painted over it. Its centre is 2
    // above the ground line and its height follows from the width: 95 * 0.12 = 11.4.
    s.shadow(95);
    BeastLook b;
    b.length = 175;
    b.height = 108;
    b.fur = rgb8(116, 112, 116);
    b.belly = rgb8(170, 162, 160);
    b.snout = 1.45f;
    // The ear shape is held in two separate flags, so one is cleared as the other is set.
    b.pointedEars = false;
    b.roundEars = true;
    b.thinTail = true;
    b.tail = rgb8(226, 150, 160);
    b.tailLength = 0.75f;
    b.legs = 0.78f;
    b.eye = rgb8(230, 30, 30);
    b.glowingEyes = true;
    // Only the beast is moved 10 to the right; the shadow keeps its centre on s.cx.
    paintBeast(s.p, b, s.cx + 10, s.ground);
    return s.canvas;
}

// Built from the back forward: wings, ears, body, face, feet. Each part is an offset from body, so
// moving that one point moves the whole bat, though not its shadow.
Canvas caveBat() {
    Stage s(kMonsterSize, kMonsterSize);
    Painter& p = s.p;
    // The bat hangs in the air: its feet end at 110 + 52 = 162, well above the ground at 234.
    const Vec2 body{s.cx, 110};
    const Rgb wing = rgb8(70, 40, 86), fur = rgb8(86, 56, 100);
    for (int side = -1; side <= 1; side += 2) {
        // Mirrors a point about the body's axis, so one list of offsets serves both wings. For
        // example at(112, -42) is (232, 68) on the right and (8, 68) on the left, both inside the
        // 240 wide canvas.
        auto at = [&](float x, float y) { return Vec2{body.x + side * x, body.y + y}; };
        std::vector<Vec2> w{at(10, -20), at(50, -60), at(112, -42), at(100, -6), at(82, 8),
                            at(70, 0),   at(56, 22),  at(40, 10),   at(22, 30)};
        // Mirroring turns the order of the points round, so the right wing's list is reversed and
        // both outlines run the same way about their edge.
        if (side > 0) std::reverse(w.begin(), w.end());
        p.shapeWith([&](Vec2 q) { return sdPolygon(q, w); }, 10,
                    [&](Vec2 q) { return wing * (0.8f + 0.3f * valueNoise(q.x * 0.1f, q.y * 0.1f, 2)); });
        // Finger bones run from the shoulder to three of the outline's points, repeated here by
        // value. If a point in w moves, its bone has to move with it.
        for (Vec2 tip : {at(112, -42), at(82, 8), at(56, 22)}) p.limb(at(12, -18), tip, 2.6f, 1.2f, wing * 1.5f);
        p.limb(at(12, -18), at(50, -60), 3, 2, wing * 1.5f);
    }
    // The ears come before the head so that it covers their inner corners: (10, -30) lies about 13
    // from the head's centre, inside its radius of 22, while the tips at -66 stand clear of its
    // top at -44.
    for (int side = -1; side <= 1; side += 2)
        p.polygon({body + Vec2{side * 10.0f, -30}, body + Vec2{side * 24.0f, -66}, body + Vec2{side * 28.0f, -26}}, fur,
                  6);
    // Body and head are one smooth union rather than two shapes, so the neck has no seam and the
    // fur shading runs across both.
    p.shapeWith(
        [&](Vec2 q) {
            return sdSmoothUnion(sdEllipse(q, body + Vec2{0, 8}, 26, 34), sdCircle(q, body + Vec2{0, -22}, 22), 10);
        },
        18, [&](Vec2 q) { return fur * (0.8f + 0.3f * valueNoise(q.x * 0.3f, q.y * 0.3f, 4)); });
    p.eyes(body + Vec2{-9, -26}, body + Vec2{9, -26}, 4.5f, rgb8(255, 220, 60), true);
    p.flat([&](Vec2 q) { return sdEllipse(q, body + Vec2{0, -10}, 9, 5); }, rgb8(60, 10, 30));
    // Fangs go over the mouth and hang past it: their tips are at -3, while the mouth's lowest
    // point is at -5.
    for (int side = -1; side <= 1; side += 2)
        p.flat(
            [&](Vec2 q) {
                return sdPolygon(q, {body + Vec2{side * 6.0f - 2, -12}, body + Vec2{side * 6.0f + 2, -12},
                                     body + Vec2{side * 6.0f, -3}});
            },
            Rgb{1, 1, 1});
    p.limb(body + Vec2{-10, 36}, body + Vec2{-12, 52}, 3, 2, fur * 0.7f);
    p.limb(body + Vec2{10, 36}, body + Vec2{12, 52}, 3, 2, fur * 0.7f);
    // Called directly instead of through Stage::shadow to get a fainter shadow, 0.35 against the
    // default 0.55, for a creature off the ground. It can come last because the bat ends above it.
    groundShadow(s.canvas, {s.cx, s.ground - 2}, 60, 7, 0.35f);
    return s.canvas;
}

// One dome with eyes and bubbles laid on it. The order matters, since the flat marks would vanish
// under the body if they were painted first.
Canvas graySlime() {
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(100);
    Painter& p = s.p;
    // The lighting is copied, made shinier and put back before the body is painted. It stays on
    // this painter for the rest of the picture, and ends with the stage.
    Lighting wet = p.light;
    wet.shine = 0.9f;
    wet.gloss = 30;
    p.light = wet;
    const float G = s.ground;
    p.shapeWith(
        [&](Vec2 q) {
            // After the 0.2 below, the wobble moves the dome by at most 6 * 0.2 = 1.2 up or down,
            // repeating about every 79 pixels across.
            float wobble = 6 * std::sin(q.x * 0.08f);
            // The flat box is wider than the dome (104 against 95 each side) and ends on the
            // ground line, so the blend of 24 flares into a spreading foot.
            return sdSmoothUnion(sdEllipse(q, {s.cx, G - 60 + wobble * 0.2f}, 95, 62),
                                 sdBox(q, {s.cx, G - 12}, 104, 12, 10), 24);
        },
        40,
        [&](Vec2 q) {
            // Runs from 0 at 120 above the ground to 1 on it, so the pale top darkens downwards.
            // At y = 174 it is (174 - 114) / 120 = 0.5, an even mix.
            float depth = clamp01((q.y - (G - 120)) / 120);
            return mix(rgb8(150, 170, 140), rgb8(80, 100, 80), depth) *
                   (0.9f + 0.15f * valueNoise(q.x * 0.05f, q.y * 0.05f, 9));
        });
    for (int i = 0; i < 5; ++i) {
        // Five bubbles 30 apart, from x = 60 to 180, alternating between 30 and 50 above the
        // ground.
        Vec2 bubble{s.cx - 60 + i * 30.0f, G - 30 - (i % 2) * 20.0f};
        // Taking the absolute distance less 0.8 leaves a ring 1.6 thick instead of a filled disc.
        // The radii run 4, 5, 6, 4, 5.
        p.flat([=](Vec2 q) { return std::fabs(sdCircle(q, bubble, 4 + i % 3)) - 0.8f; }, rgb8(200, 230, 190), 0.5f);
    }
    blobEyes(p, {s.cx, G - 80}, 30, 13);
    p.flat([&](Vec2 q) { return sdEllipse(q, {s.cx - 45, G - 100}, 18, 8); }, Rgb{1, 1, 1}, 0.45f);
    return s.canvas;
}

namespace {

// A starting point for the helmeted guards, returned by value so that each caller can overwrite
// what differs without touching the other's look. A change here alters both rustSentry and
// barracksSoldier.
PersonLook guardBase() {
    PersonLook l;
    l.skin = rgb8(214, 176, 146);
    l.headgear = Headgear::Helmet;
    return l;
}

}  // namespace

Canvas rustSentry() {
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(60);
    // Skin and headgear come from guardBase; what is not set below keeps PersonLook's own
    // defaults.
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
    // A thin conscript: narrow shoulders, knock-kneed, his helmet too big.
    l.shoulders = 0.86f;
    l.hips = 0.9f;
    l.legLength = 1.06f;
    l.headScale = 1.1f;
    l.stance = 0.75f;
    l.headDrop = 0.008f;
    l.age = 0.15f;
    l.expression = Expression::Worn;
    // The dent is placed by fixed numbers, at (128, 28), and not from the figure's look. It must
    // follow this call to show on the helmet, and has to be moved by hand if the height, head
    // scale or head drop changes.
    paintPerson(s.p, l, s.cx, s.ground);
    // Dents in the helmet: a couple of dark dimples.
    s.p.flat([&](Vec2 q) { return sdEllipse(q, {s.cx + 8, s.ground - 206}, 3, 2); }, rgb8(50, 50, 54), 0.7f);
    return s.canvas;
}

Canvas gateHound() {
    Stage s(kMonsterSize, kMonsterSize);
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
    // A boss stage is 300 x 290, so cx is 150 and ground is 284. A height of 275 puts the top of
    // the figure near y = 9; a much taller one would run out of the canvas.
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
    l.weapon = Weapon::Hammer;
    l.weaponColour = rgb8(120, 120, 128);
    l.eyeColour = rgb8(255, 140, 30);
    l.glowingEyes = true;
    // A hulk: shoulders like a door, a small helm, short thick legs set wide.
    l.shoulders = 1.15f;
    l.headScale = 0.82f;
    l.legLength = 0.9f;
    l.stance = 1.4f;
    // The figure stands 18 left of centre, at x = 132, while the shadow stays centred on 150.
    paintPerson(s.p, l, s.cx - 18, s.ground);
    return s.canvas;
}

// ---- floor 2: the barracks ------------------------------------------------------------------

Canvas barracksSoldier() {
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(70);
    // The shared guard look is taken first and then overridden; assigning it later would wipe out
    // the fields set before it.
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
    // A drilled soldier braced for the blow, feet apart.
    l.stance = 1.4f;
    l.lean = -0.02f;
    l.legLength = 0.97f;
    l.expression = Expression::Angry;
    l.stubble = true;
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

Canvas crossbowman() {
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(70);
    // Starts from a plain PersonLook, not guardBase, because he wears a hood and has a skin tone
    // of his own.
    PersonLook l;
    l.height = 220;
    l.headgear = Headgear::Hood;
    l.headColour = rgb8(110, 76, 46);
    l.torso = rgb8(120, 82, 50);
    l.arms = rgb8(110, 74, 44);
    l.legs = rgb8(80, 60, 40);
    l.weapon = Weapon::Crossbow;
    l.skin = rgb8(206, 166, 136);
    // A long leather coat, narrow and wiry, leaning into the aim.
    l.coat = true;
    l.shoulders = 0.9f;
    l.legLength = 1.04f;
    l.lean = 0.03f;
    l.stance = 1.15f;
    l.expression = Expression::Keen;
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

Canvas warHound() {
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(95);
    BeastLook b;
    b.length = 165;
    b.height = 128;
    b.fur = rgb8(130, 88, 54);
    b.belly = rgb8(170, 130, 90);
    b.barding = rgb8(96, 64, 40);
    b.collar = rgb8(150, 150, 160);
    // Dark eyes, with glowingEyes left at its default, set this hound apart from gateHound, which
    // turns the glow on.
    b.eye = rgb8(60, 30, 20);
    paintBeast(s.p, b, s.cx + 6, s.ground);
    return s.canvas;
}

Canvas drunkMercenary() {
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(80);
    PersonLook l;
    l.height = 222;
    l.bulk = 1.35f;
    l.skin = rgb8(232, 140, 118);
    l.hair = rgb8(110, 60, 30);
    l.beard = true;
    l.beardColour = rgb8(120, 66, 32);
    l.torso = rgb8(110, 80, 56);
    // Nearly the same colour as the skin, which makes the arms look bare.
    l.arms = rgb8(220, 140, 118);
    l.legs = rgb8(80, 66, 56);
    l.weapon = Weapon::Axe;
    // The off hand takes a second item from the same Weapon list, so the axe and the bottle are
    // chosen independently.
    l.offHand = Weapon::Bottle;
    l.weaponColour = rgb8(170, 170, 176);
    // Big-bellied and short in the leg, swaying, his head too heavy for him.
    l.hips = 1.25f;
    l.legLength = 0.86f;
    l.headScale = 1.12f;
    l.lean = 0.05f;
    l.stance = 1.5f;
    l.hairStyle = Hair::Bald;
    l.sash = rgb8(150, 40, 34);
    l.expression = Expression::Leer;
    l.age = 0.5f;
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

Canvas forgeImp() {
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(50);
    PersonLook l;
    // Much shorter than the 220 or so of the floor's human figures. On the same stage his head
    // comes near y = 234 - 160 = 74, with open space left above for the sparks.
    l.height = 160;
    l.bulk = 1.1f;
    l.skin = rgb8(210, 60, 40);
    // Torso and legs are close shades of the skin, so he reads as unclothed apart from belt and
    // boots.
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
    l.expression = Expression::Leer;
    l.hairStyle = Hair::Bald;
    l.age = 0.3f;
    paintPerson(s.p, l, s.cx, s.ground);
    // Painted after the imp so that sparks can lie over him. The last two arguments are the count,
    // 14, and a constant seed, 5; another seed is the way to ask for a different scatter.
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
    // Tall and long-legged, broad in the shoulder, feet planted wide.
    l.shoulders = 1.12f;
    l.hips = 0.92f;
    l.legLength = 1.07f;
    l.headScale = 0.9f;
    l.stance = 1.45f;
    l.hairStyle = Hair::Swept;
    l.expression = Expression::Stern;
    l.scar = Scar::Cheek;
    l.stubble = true;
    l.age = 0.5f;
    paintPerson(s.p, l, s.cx, s.ground);
    // The black crest on the breastplate.
    Vec2 crest{s.cx, s.ground - 272 * 0.68f};
    // The crest's centre is at 284 - 272 * 0.68, about y = 99. That 272 repeats l.height, so the
    // two must be changed together or the crest slides off the chest. It is painted after the
    // figure to lie on top of the armour.
    s.p.flat(
        [&](Vec2 q) {
            return sdPolygon(q, {crest + Vec2{-14, -12}, crest + Vec2{14, -12}, crest + Vec2{10, 6},
                                 crest + Vec2{0, 16}, crest + Vec2{-10, 6}});
        },
        rgb8(24, 22, 26));
    return s.canvas;
}

// ---- floor 3: the library and archives ----------------------------------------------------------

Canvas bitingTome() {
    Stage s(kMonsterSize, kMonsterSize);
    Painter& p = s.p;
    // The hinge from which both halves of the book are measured: positive y offsets belong to the
    // lower jaw, negative ones to the upper.
    const Vec2 spine{s.cx, 120};
    const Rgb leather = rgb8(120, 70, 36);
    // Lower cover and pages (the jaw), then the upper cover (lifted).
    auto cover = [&](float sign) {
        // The sign chooses which way the cover opens from the spine. With +1 it reaches from y =
        // 120 down to 182 and widens from 168 to 184.
        return std::vector<Vec2>{spine + Vec2{-84, 0}, spine + Vec2{84, 0}, spine + Vec2{92, sign * 62},
                                 spine + Vec2{-92, sign * 62}};
    };
    p.shapeWith([&](Vec2 q) { return sdPolygon(q, cover(1)); }, 10,
                [&](Vec2 q) { return leather * (0.8f + 0.25f * valueNoise(q.x * 0.2f, q.y * 0.2f, 3)); });
    // The lower jaw is stacked as cover, pages, dark mouth, then teeth. Each is smaller than the
    // one beneath, so a rim of the earlier layer stays in view.
    p.shape(
        [&](Vec2 q) {
            return sdPolygon(q,
                             {spine + Vec2{-80, 2}, spine + Vec2{80, 2}, spine + Vec2{86, 50}, spine + Vec2{-86, 50}});
        },
        6, rgb8(236, 222, 190));
    p.flat(
        [&](Vec2 q) {
            return sdPolygon(q,
                             {spine + Vec2{-76, 4}, spine + Vec2{76, 4}, spine + Vec2{70, 30}, spine + Vec2{-70, 30}});
        },
        rgb8(90, 20, 24));
    for (int i = 0; i < 9; ++i) {
        // Tooth centres run from 48 to 192 in steps of 18. The upper row sits 9 further right,
        // half a step, so the rows interlock. Lower tips reach y = 130 and upper tips y = 114,
        // leaving a gap of 16 between them.
        float x = spine.x - 72 + i * 18;
        p.shape(
            [=](Vec2 q) {
                return sdPolygon(q, {{x - 7, spine.y + 30}, {x + 7, spine.y + 30}, {x, spine.y + 10}});
            },
            3, rgb8(250, 244, 226));
        p.shape(
            [=](Vec2 q) {
                return sdPolygon(q, {{x + 2, spine.y - 26}, {x + 16, spine.y - 26}, {x + 9, spine.y - 6}});
            },
            3, rgb8(250, 244, 226));
    }
    // Comes after the teeth on purpose: the upper teeth start at -26 and these pages end at -22,
    // so 4 pixels of each root are tucked under the paper.
    p.shape(
        [&](Vec2 q) {
            return sdPolygon(
                q, {spine + Vec2{-80, -22}, spine + Vec2{80, -22}, spine + Vec2{86, -70}, spine + Vec2{-86, -70}});
        },
        6, rgb8(230, 216, 182));
    // The cover hides the upper pages down to -26, leaving just a strip 4 high showing above the
    // teeth. Swapping these two shapes would bury the cover's lower part under paper.
    p.shapeWith(
        [&](Vec2 q) {
            return sdPolygon(
                q, {spine + Vec2{-86, -26}, spine + Vec2{86, -26}, spine + Vec2{96, -96}, spine + Vec2{-96, -96}});
        },
        10, [&](Vec2 q) { return leather * (0.85f + 0.25f * valueNoise(q.x * 0.2f, q.y * 0.2f, 4)); });
    // Gilt corners and two angry eyes tooled into the cover.
    for (int side = -1; side <= 1; side += 2) {
        p.metal(
            [=](Vec2 q) {
                return sdPolygon(q, {spine + Vec2{side * 96.0f, -96}, spine + Vec2{side * 70.0f, -96},
                                     spine + Vec2{side * 92.0f, -72}});
            },
            3, rgb8(220, 176, 80));
        // The glow is laid before the eye so that the bright shape stays crisp on top of it.
        // Multiplying the corner heights by side makes the two eyes slant as mirror images.
        Vec2 e = spine + Vec2{side * 30.0f, -62};
        p.glow(e, 16, rgb8(255, 200, 60), 0.7f);
        p.flat(
            [=](Vec2 q) {
                return sdPolygon(q, {e + Vec2{-12, -4.0f * side}, e + Vec2{12, 4.0f * side}, e + Vec2{0, 6}});
            },
            rgb8(255, 230, 120));
    }
    // A faint shadow far below the book, whose lowest edge is at y = 182, makes it seem to float.
    groundShadow(s.canvas, {s.cx, s.ground - 2}, 70, 8, 0.35f);
    return s.canvas;
}

Canvas inkWraith() {
    Stage s(kMonsterSize, kMonsterSize);
    Painter& p = s.p;
    // The robe's span, y = 20 to 216. The outline, the colour fade, the face and the drips are all
    // placed from these two values.
    const float top = 20, bottom = s.ground - 18;
    auto ghost = [&](Vec2 q) {
        float t = clamp01((q.y - top) / (bottom - top));
        // Half the robe's width at height t. The extra factor rises from 0 to 1 over the first 0.3
        // and meets the plain curve there without a step. It gives 40 at the top, about 79 at t =
        // 0.3, 95 near t = 0.6 and about 68 at the hem.
        float half = 40 + 55 * std::sin(t * 2.6f) * (t < 0.3f ? t / 0.3f : 1);
        // The hem is lifted by up to 22 by a sine across the width, with noise on top so that the
        // tatters are not regular.
        float ragged = bottom - 22 * (0.5f + 0.5f * std::sin(q.x * 0.16f)) - 10 * valueNoise(q.x * 0.2f, 1, 3);
        // The larger of two distances keeps the area inside both limits: within the robe's width
        // and above the ragged hem.
        float d = std::max(std::fabs(q.x - s.cx) - half, q.y - ragged);
        // The robe is cut off above y = 50 and the round head, spanning y = 24 to 100, is blended
        // over the cut, so no flat edge shows at the shoulders.
        return sdSmoothUnion(std::max(d, top + 30 - q.y), sdCircle(q, {s.cx, top + 42}, 38), 16);
    };
    p.shapeWith(ghost, 30,
                [&](Vec2 q) { return mix(rgb8(30, 34, 60), rgb8(8, 8, 14), clamp01((q.y - top) / (bottom - top))); });
    for (int i = 0; i < 6; ++i) {
        // Ink drips 20 apart. The remainder makes their lengths uneven without a random source:
        // 12, 19, 26, 15, 22, 29.
        float x = s.cx - 50 + i * 20.0f, y0 = bottom - 14 + (i % 2) * 8.0f, len = 12 + (i * 7) % 18;
        p.shape(
            [=](Vec2 q) {
                return sdSmoothUnion(sdCapsule(q, {x, y0}, {x, y0 + len}, 2.5f, 2), sdCircle(q, {x, y0 + len + 2}, 4),
                                     2);
            },
            3, rgb8(14, 14, 24));
    }
    p.eyes({s.cx - 14, top + 40}, {s.cx + 14, top + 40}, 7, rgb8(230, 240, 255), true);
    p.flat([&](Vec2 q) { return sdEllipse(q, {s.cx, top + 64}, 10, 14); }, rgb8(2, 2, 6));
    // The arms come after the robe so that they lie over it, tapering from radius 12 at the
    // shoulder to 5 at the hand.
    for (int side = -1; side <= 1; side += 2)
        p.shape(
            [&](Vec2 q) {
                return sdCapsule(q, {s.cx + side * 40.0f, top + 80}, {s.cx + side * 92.0f, top + 120}, 12, 5);
            },
            8, rgb8(20, 22, 40));
    return s.canvas;
}

Canvas archiveOwl() {
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(70);
    Painter& p = s.p;
    const Rgb brown = rgb8(120, 84, 50), cream = rgb8(226, 206, 164);
    // The body is 74 tall either side of this point, so it ends at y = 230, 4 above the ground,
    // where the toes show.
    const Vec2 body{s.cx, s.ground - 78};
    for (int side = -1; side <= 1; side += 2) {
        std::vector<Vec2> wing{body + Vec2{side * 40.0f, -40}, body + Vec2{side * 104.0f, -96},
                               body + Vec2{side * 112.0f, -40}, body + Vec2{side * 92.0f, 10},
                               body + Vec2{side * 50.0f, 50}};
        // As with the bat's wings, the mirrored outline is reversed on one side so that both run
        // the same way round. Painting them before the body hides their upper inner corners.
        if (side > 0) std::reverse(wing.begin(), wing.end());
        p.shapeWith([&](Vec2 q) { return sdPolygon(q, wing); }, 14,
                    [&](Vec2 q) {
                        float stripe = std::sin((q.x + q.y * 0.4f) * 0.35f);
                        return brown * (0.75f + 0.15f * stripe);
                    });
    }
    p.shapeWith([&](Vec2 q) { return sdEllipse(q, body, 58, 74); }, 40,
                [&](Vec2 q) {
                    // Using the distance from the centre line bends the bands into chevrons that
                    // peak in the middle and fall away to both sides.
                    float chevron = std::sin((q.y - std::fabs(q.x - s.cx) * 0.6f) * 0.45f);
                    // Full cream within 20 of the centre line, fading to plain brown at 50. At 35
                    // it is halfway, which mix turns into 0.5 * 0.8 = 0.4 cream.
                    float belly = 1 - smoothstep(20, 50, std::fabs(q.x - s.cx));
                    return mix(brown, cream, belly * 0.8f) * (0.85f + 0.12f * chevron);
                });
    Vec2 head{s.cx, body.y - 84};
    for (int side = -1; side <= 1; side += 2)
        p.polygon({head + Vec2{side * 22.0f, -30}, head + Vec2{side * 50.0f, -66}, head + Vec2{side * 46.0f, -24}},
                  brown * 0.9f, 6);
    p.shape([&](Vec2 q) { return sdEllipse(q, head, 52, 44); }, 26, brown);
    // The pale discs have radius 22 and sit 22 either side of the middle, so they just touch
    // between the eyes.
    for (int side = -1; side <= 1; side += 2)
        p.shape([&](Vec2 q) { return sdCircle(q, head + Vec2{side * 22.0f, 0}, 22); }, 14, cream);
    p.eyes(head + Vec2{-22, 0}, head + Vec2{22, 0}, 11, rgb8(255, 170, 30), true);
    // Pupils of radius 5 must follow the eyes of radius 11, or the eyes would cover them.
    for (int side = -1; side <= 1; side += 2)
        p.flat([&](Vec2 q) { return sdCircle(q, head + Vec2{side * 22.0f, 0}, 5); }, rgb8(20, 10, 4));
    p.shape(
        [&](Vec2 q) {
            return sdPolygon(q, {head + Vec2{-7, 12}, head + Vec2{7, 12}, head + Vec2{0, 30}});
        },
        4, rgb8(60, 50, 40));
    // Three toes fan out from each foot: on the right they start at x = 144 and end at 136, 144
    // and 152.
    for (int side = -1; side <= 1; side += 2)
        for (int k = -1; k <= 1; ++k)
            p.limb({s.cx + side * 24.0f, s.ground - 12}, {s.cx + side * 24.0f + k * 8, s.ground - 2}, 3, 2,
                   rgb8(200, 170, 60));
    return s.canvas;
}

Canvas candleWisp() {
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(45, 0.4f);
    Painter& p = s.p;
    const float G = s.ground;
    // The halo goes first, as light behind the candle; painted later it would wash over the wax
    // and the face.
    p.glow({s.cx, G - 120}, 110, rgb8(255, 170, 60), 0.55f);
    p.shape([&](Vec2 q) { return sdBox(q, {s.cx, G - 30}, 30, 30, 6); }, 14, rgb8(236, 226, 196));
    for (int i = 0; i < 3; ++i) {
        // Wax runs start just below the candle's top edge and grow longer to the right: 14, 23,
        // then 32.
        float x = s.cx - 20 + i * 18.0f, len = 14 + i * 9.0f;
        p.shape(
            [=](Vec2 q) {
                return sdSmoothUnion(sdCapsule(q, {x, G - 58}, {x, G - 58 + len}, 4, 4),
                                     sdCircle(q, {x, G - 56 + len}, 6), 3);
            },
            5, rgb8(240, 232, 206));
    }
    p.shape([&](Vec2 q) { return sdEllipse(q, {s.cx, G - 4}, 44, 8); }, 5, rgb8(200, 190, 160));
    // Makes a flame outline of the given size. The returned function captures by value because
    // scale ends with this call while the function is used after it.
    auto flame = [&](float scale) {
        return [=](Vec2 q) {
            Vec2 base{s.cx, G - 100};
            float r = 42 * scale;
            float d = sdCircle(q, base, r);
            // The tip stands 3.2 radii above the base. At scale 1 that is 42 * 3.2 = 134.4 above y
            // = 134, just at the canvas's top edge, so a larger scale would be cut off.
            float tipY = base.y - r * 3.2f;
            float t = clamp01((base.y - q.y) / (base.y - tipY));
            float width = r * (1 - t) * (1 - t * 0.2f) + 2 * std::sin(q.y * 0.15f);
            // A round base is blended with a tapering tongue. The tongue's middle sways up to 6 to
            // the right about halfway up and comes nearly back at the tip.
            return sdSmoothUnion(
                d, std::max(std::fabs(q.x - s.cx - 6 * std::sin(t * 3)) - width, std::max(q.y - base.y, tipY - q.y)),
                10 * scale);
        };
    };
    // Largest and darkest first, so that each smaller, paler flame stays visible inside the last.
    // They share one base point, so the layers stay nested.
    p.flat(flame(1.0f), rgb8(240, 90, 20), 0.95f);
    p.flat(flame(0.72f), rgb8(255, 170, 40), 0.95f);
    p.flat(flame(0.45f), rgb8(255, 236, 150), 0.95f);
    // The wick lies within the outer flame, whose round base reaches down to G - 58, so it has to
    // be drawn after the flames.
    p.limb({s.cx, G - 62}, {s.cx, G - 70}, 2, 2, rgb8(40, 30, 20));
    p.flat([&](Vec2 q) { return sdEllipse(q, {s.cx - 14, G - 110}, 5, 8); }, rgb8(70, 20, 10));
    p.flat([&](Vec2 q) { return sdEllipse(q, {s.cx + 14, G - 110}, 5, 8); }, rgb8(70, 20, 10));
    p.flat(
        [&](Vec2 q) {
            // A ring of radius 12 and thickness 4, cut to the part lower than G - 97, leaves just
            // the bottom arc: a smile.
            return std::max(std::fabs(sdCircle(q, {s.cx, G - 100}, 12)) - 2, G - 97 - q.y);
        },
        rgb8(70, 20, 10));
    return s.canvas;
}

Canvas censorScribe() {
    Stage s(kMonsterSize, kMonsterSize);
    s.shadow(60);
    PersonLook l;
    l.height = 226;
    l.bulk = 0.8f;
    l.robe = true;
    l.robeColour = rgb8(76, 40, 96);
    l.torso = rgb8(70, 36, 90);
    l.headgear = Headgear::Hood;
    l.headColour = rgb8(66, 34, 84);
    // With the face hidden, the pale violet eye colour is chosen to stand out against the dark
    // hood.
    l.faceHidden = true;
    l.eyeColour = rgb8(200, 160, 255);
    l.skin = rgb8(200, 180, 170);
    l.weapon = Weapon::Quill;
    l.wideSleeves = true;
    // Thin as a rake, tall, stooping under his hood.
    l.shoulders = 0.8f;
    l.headScale = 0.9f;
    l.lean = 0.03f;
    l.headDrop = 0.012f;
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

Canvas grandCensor() {
    Stage s(kBossW, kBossH);
    s.shadow(100);
    PersonLook l;
    // Leaves about 6 pixels above him on the 290 high boss stage, whose ground is at 284.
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
    l.wideSleeves = true;
    l.eyeColour = rgb8(80, 40, 120);
    // Broad-shouldered and upright, leaning back from the spell he casts.
    l.shoulders = 1.12f;
    l.headScale = 0.94f;
    l.lean = -0.025f;
    l.hairStyle = Hair::Bald;
    l.age = 0.85f;
    l.expression = Expression::Angry;
    paintPerson(s.p, l, s.cx, s.ground);
    // Torn pages whirling round him.
    Dice d(77);
    for (int i = 0; i < 12; ++i) {
        // Twelve steps of 0.52 come to 6.24, almost a full turn, so the pages ring him once; the
        // random part keeps the spacing uneven. The draws come in a fixed order from one seeded
        // Dice, so adding or moving a draw changes the pages that follow.
        float a = i * 0.52f + d.range(0, 0.3f), r = d.range(100, 135);
        // The 0.55 flattens the circle into an ellipse: a radius of 100 sideways becomes 55 up and
        // down, as if the ring were seen at a slant.
        Vec2 c{s.cx + std::cos(a) * r, s.ground - 150 + std::sin(a) * r * 0.55f};
        float rot = d.range(0, 3.14f), w = d.range(9, 14), h = w * 1.3f;
        // Two half-sides at right angles, turned by rot. With rot = 0 and w = 10 they are (10, 0)
        // and (0, 13), giving a page of 20 x 26.
        Vec2 u{std::cos(rot) * w, std::sin(rot) * w}, v{-std::sin(rot) * h, std::cos(rot) * h};
        s.p.shape(
            [=](Vec2 q) {
                // One corner uses just 0.7 of v, which pulls it in and makes the page look torn.
                // The points are captured by value, as they belong to this pass of the loop.
                return sdPolygon(q, {c - u - v, c + u - v, c + u + v * 0.7f, c - u + v});
            },
            3, rgb8(236, 224, 196));
    }
    return s.canvas;
}

}  // namespace artgen
