// Event pictures: the people of the story and the things the hero finds,
// shown by the scripts (`img NAME`), standing on the view's floor like the
// monsters and within 240 x 240.
#include <cctype>
#include <cmath>
#include <functional>
#include <map>

#include "creature_kit.h"
#include "noise.h"
#include "pictures.h"

namespace artgen {

namespace {

// Draws a picture for a story name and hands it over for writing. eventPicture cuts the name at
// its first dot, looks it up in catalogue, runs the painter found there or genericThing, and
// outlines the finished canvas. Painters lay shapes down from back to front, so the order of their
// calls is part of the drawing. People are described in a PersonLook and drawn by paintPerson;
// things are built from distance functions, negative inside the shape. Except for sunrise, which
// makes a wider canvas, pictures start from a fresh Stage, with y growing downwards and heights
// measured up from its ground line.
constexpr int kSize = 240;

// Members are initialised in the order they are declared, so canvas must stay above p, which is
// built from it. The painter draws into this same canvas, which is why the functions below can
// return s.canvas after calling nothing but s.p.
struct Stage {
    Canvas canvas{kSize, kSize};
    Painter p{canvas};
    // This gives cx = 120 and ground = 234. As y grows downwards, ground - 100 is a point 100
    // pixels above the floor; the six rows left below take shadows and parts that dip past the
    // line, such as the grate's spikes.
    float cx = kSize / 2.0f, ground = kSize - 6.0f;
    // The ellipse is 0.12 times as high as it is wide, to lie flat on the floor: rx 60 gives a
    // vertical radius of 7.2. Call it before painting the subject, which has to cover it.
    void shadow(float rx, float strength = 0.5f) { groundShadow(canvas, {cx, ground - 2}, rx, rx * 0.12f, strength); }
};

// Base tones that the painters scale for depth: a factor above 1 lifts a part towards the viewer,
// as in kIron * 1.3f for shackles, and one below 1 sets it back, as in kGold * 0.8f for the
// throne's base.
const Rgb kIron = rgb8(80, 80, 88), kGold = rgb8(220, 176, 70), kWood = rgb8(120, 76, 40);

// Stretches noise into streaks by sampling it ten times more slowly along the grain than across: a
// noise cell is 20 pixels long and 2 wide. It reads canvas coordinates, so two parts painted with
// the same direction share one continuous pattern.
Rgb woodGrain(Vec2 q, Rgb base, bool vertical) {
    float along = vertical ? q.y : q.x, across = vertical ? q.x : q.y;
    float grain = valueNoise(along * 0.05f, across * 0.5f, 3);
    return base * (0.8f + 0.3f * grain);
}

// ---- people ----------------------------------------------------------------------------------

Canvas leader() {
    Stage s;
    s.shadow(60);
    // Fields not set here keep the defaults of PersonLook, so a look lists what sets this person
    // apart. The same holds for the other people below.
    PersonLook l;
    l.height = 222;
    l.skin = rgb8(220, 182, 156);
    l.hair = rgb8(170, 170, 170);
    l.cape = rgb8(50, 100, 56);
    l.torso = rgb8(96, 80, 60);
    l.arms = rgb8(84, 70, 54);
    l.legs = rgb8(80, 70, 56);
    l.mantle = rgb8(56, 108, 60);  // the green hooded cloak, its hood down
    l.eyeColour = rgb8(60, 90, 60);
    l.female = true;
    l.age = 0.6f;
    l.hairStyle = Hair::Cropped;
    l.expression = Expression::Resolute;
    l.scar = Scar::Brow;
    // Square-shouldered and planted, a hand on her hip: she gives the orders.
    l.shoulders = 1.1f;
    l.hips = 0.95f;
    l.stance = 1.35f;
    l.handOnHip = true;
    l.coat = true;
    l.headScale = 1.1f;
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

Canvas scout() {
    Stage s;
    s.shadow(55);
    PersonLook l;
    l.height = 214;
    l.bulk = 0.85f;
    l.headgear = Headgear::Hood;
    l.headColour = rgb8(120, 84, 50);
    l.skin = rgb8(226, 190, 160);
    l.torso = rgb8(90, 110, 70);
    l.arms = rgb8(110, 80, 50);
    l.legs = rgb8(70, 60, 48);
    l.weapon = Weapon::Daggers;
    l.age = 0.15f;
    l.hairStyle = Hair::Tousled;
    l.expression = Expression::Keen;
    // Young, long in the leg and light on his feet, leaning into a step.
    l.legLength = 1.1f;
    l.shoulders = 0.88f;
    l.hips = 0.9f;
    l.headScale = 1.1f;
    l.stance = 1.45f;
    // The sign gives the direction: this forward step takes a small positive lean, while the maid,
    // who shrinks back, has -0.02.
    l.lean = 0.035f;
    l.kneeBend = 0.045f;
    l.scarf = rgb8(60, 110, 60);
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

Canvas prisoner() {
    Stage s;
    s.shadow(70);
    PersonLook l;
    // Larger than the canvas on purpose of the pose: from the ground at 234, a standing figure of
    // 262 would reach y = -28. The number works only together with the sitting pose set next.
    l.height = 262;
    l.pose = Pose::SittingFloor;
    l.bulk = 0.9f;
    l.ragged = true;
    l.barefoot = true;
    l.skin = rgb8(200, 170, 146);
    l.hair = rgb8(80, 70, 60);
    l.stubble = true;
    l.torso = rgb8(130, 120, 100);
    l.legs = rgb8(110, 100, 84);
    l.boots = rgb8(180, 150, 126);
    l.hairStyle = Hair::Tousled;
    l.expression = Expression::Worn;
    l.age = 0.45f;
    // Starved thin, the head sunk between the shoulders.
    l.shoulders = 0.92f;
    l.headScale = 1.05f;
    l.headDrop = 0.015f;
    // The returned points tell where the hands ended up, so the iron is placed from them after the
    // figure is painted. Changing the pose or the proportions then moves shackles and chain along
    // with the wrists.
    const PersonPoints at = paintPerson(s.p, l, s.cx, s.ground);
    // Shackles at the wrists and a chain from them down to a ring in the floor.
    for (Vec2 wrist : {at.handL, at.handR})
        s.p.metal([&](Vec2 q) { return std::fabs(sdBox(q, wrist + Vec2{0, -5}, 7, 5, 2.5f)) - 2; }, 2, kIron * 1.3f);
    // The chain starts midway between the hands and ends 70 pixels right of centre, 8 above the
    // floor line.
    const Vec2 from = (at.handL + at.handR) * 0.5f + Vec2{0, 2}, ring{s.cx + 70, s.ground - 8};
    // Eleven links for ten steps: t runs from 0 to 1 with both ends included, so one link sits at
    // the hands and one at the ring.
    for (int i = 0; i <= 10; ++i) {
        float t = i / 10.0f;
        // The sine adds sag to the straight line: nothing at the two ends and 26 pixels downwards
        // at the middle link, i = 5.
        Vec2 link = from + (ring - from) * t + Vec2{0, 26 * std::sin(t * 3.14159f)};
        // Odd links are wide and even ones tall, which reads as a chain whose links are turned
        // against each other. Taking the absolute distance minus 1.3 hollows the ellipse into a
        // band 2.6 thick.
        s.p.metal([&](Vec2 q) { return std::fabs(sdEllipse(q, link, i % 2 ? 4.5f : 3, i % 2 ? 3 : 4.5f)) - 1.3f; },
                  1.5f, kIron * 1.2f);
    }
    // Painted after the links so that it lies over the last of them and the chain seems to end in
    // it.
    s.p.metal([&](Vec2 q) { return std::fabs(sdEllipse(q, ring, 9, 4)) - 2; }, 2, kIron);
    return s.canvas;
}

Canvas librarian() {
    Stage s;
    s.shadow(55);
    PersonLook l;
    l.height = 214;
    l.robe = true;
    l.robeColour = rgb8(90, 64, 44);
    l.torso = rgb8(84, 60, 40);
    l.skin = rgb8(224, 190, 166);
    l.hair = rgb8(236, 236, 236);
    l.beard = true;
    l.beardColour = rgb8(240, 240, 240);
    l.glasses = true;
    // Weapon also lists things that are merely carried; the lamp goes into the off hand and the
    // main hand keeps its default.
    l.offHand = Weapon::Lamp;
    l.wideSleeves = true;
    // Stooped from a life over books: narrow shoulders, head forward.
    l.shoulders = 0.82f;
    l.lean = 0.03f;
    l.headDrop = 0.012f;
    l.hairStyle = Hair::Bald;
    l.age = 0.9f;
    l.expression = Expression::Kind;
    l.headScale = 1.1f;
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

Canvas gardener() {
    Stage s;
    s.shadow(60);
    PersonLook l;
    l.height = 212;
    l.skin = rgb8(214, 170, 130);
    l.hair = rgb8(200, 200, 200);
    l.headgear = Headgear::Hat;
    l.headColour = rgb8(220, 190, 110);
    l.torso = rgb8(200, 190, 160);
    l.apron = true;
    l.apronColour = rgb8(70, 120, 60);
    l.legs = rgb8(110, 90, 60);
    l.weapon = Weapon::Rake;
    // Short and broad, leaning on his rake with both hands.
    l.bulk = 1.12f;
    l.hips = 1.15f;
    l.legLength = 0.9f;
    l.headScale = 1.08f;
    l.lean = -0.03f;
    l.sash = rgb8(150, 60, 40);
    l.age = 0.8f;
    l.expression = Expression::Kind;
    l.moustache = true;
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

Canvas maid() {
    Stage s;
    s.shadow(55);
    PersonLook l;
    l.height = 208;
    l.bulk = 0.85f;
    l.skin = rgb8(240, 210, 190);
    l.hair = rgb8(90, 50, 30);
    l.hairStyle = Hair::Long;
    l.robe = true;
    l.robeColour = rgb8(36, 34, 40);
    // Nearly the same black as the robe, two steps darker in each channel, so bodice and skirt
    // read as one dress.
    l.torso = rgb8(34, 32, 38);
    l.apron = true;
    l.apronColour = rgb8(246, 246, 242);
    l.collar = rgb8(250, 250, 250);
    l.headgear = Headgear::Cap;
    l.headColour = rgb8(250, 250, 250);
    l.handsTogether = true;
    l.eyeColour = rgb8(70, 100, 60);
    l.female = true;
    l.age = 0.15f;
    l.expression = Expression::Frightened;
    // Slight and young, shrinking back: her head bowed, her hair in a knot.
    l.shoulders = 0.82f;
    l.headScale = 1.15f;
    l.headDrop = 0.01f;
    l.lean = -0.02f;
    l.hairStyle = Hair::Bun;
    paintPerson(s.p, l, s.cx, s.ground);
    return s.canvas;
}

Canvas fallenFighter() {
    // Just fallen: a young fighter of the resistance slumped where he sat
    // down, head sunk on his chest, eyes closed, his sword beside him. No
    // wall is drawn: the corridor's own wall stands behind him.
    Stage s;
    Painter& p = s.p;
    s.shadow(80);
    PersonLook l;
    l.height = 206;
    l.pose = Pose::Sitting;
    l.skin = rgb8(200, 184, 170);  // the colour gone from his face
    l.hair = rgb8(92, 64, 40);
    l.cape = rgb8(50, 90, 50);
    l.torso = rgb8(100, 86, 64);
    l.arms = rgb8(66, 96, 60);
    l.legs = rgb8(74, 64, 52);
    l.boots = rgb8(64, 46, 32);
    l.scarf = rgb8(60, 104, 56);
    l.shoulders = 1.05f;
    l.lean = -0.06f;
    l.headDrop = 0.055f;
    l.eyesClosed = true;
    l.armsLimp = true;
    l.age = 0.2f;
    l.hairStyle = Hair::Tousled;
    l.headScale = 1.1f;
    // The stain and the sword that follow are placed from the stage's centre and ground, not from
    // points returned by this call. If height, lean or pose change, their offsets have to be
    // adjusted by hand.
    paintPerson(p, l, s.cx, s.ground);
    // A dark stain spreading on his jerkin, and his sword on the floor.
    p.flat([&](Vec2 q) { return sdEllipse(q, {s.cx + 12, s.ground - 92}, 12, 9); }, rgb8(90, 24, 22), 0.75f);
    // The blade is a long thin triangle: 6 pixels wide at the hilt, running to a point at cx + 110
    // = 230, still inside the canvas.
    p.metal(
        [&](Vec2 q) {
            return sdPolygon(q, {{s.cx + 50, s.ground - 10}, {s.cx + 110, s.ground - 16}, {s.cx + 52, s.ground - 4}});
        },
        3, rgb8(170, 170, 176));
    // The gold crosspiece stands almost upright across the wide end of the blade and is painted
    // last, hiding where the blade begins.
    p.metal(
        [&](Vec2 q) {
            return sdCapsule(q, {s.cx + 46, s.ground - 18}, {s.cx + 48, s.ground + 2}, 2.5f, 2.5f);
        },
        2, kGold);
    return s.canvas;
}

// Paints the chair from back to front: frame, padding, arms, seat, base and, if asked for, the
// crown. It adds no shadow and makes no canvas, so a caller can put its own shadow under it and a
// sitter over it.
void paintThrone(Painter& p, float cx, float G, bool withCrown) {
    const Rgb red = rgb8(130, 20, 28);
    p.metal(
        [&](Vec2 q) {
            // sdBox takes half sizes, so this back is 140 wide and 228 high. The union with the
            // circle gives it a rounded crest in one piece, without a seam in the shading.
            return sdUnion(sdBox(q, {cx, G - 120}, 70, 114, 10), sdCircle(q, {cx, G - 226}, 40));
        },
        14, kGold);
    p.shapeWith(
        [&](Vec2 q) {
            // The same box-and-circle outline, smaller: 52 against 70 in half width leaves 18
            // pixels of gold showing on both sides.
            return sdUnion(sdBox(q, {cx, G - 124}, 52, 96, 8), sdCircle(q, {cx, G - 214}, 30));
        },
        16,
        [&](Vec2 q) {
            // The product of two sines makes a chequer of soft bumps repeating about every 25
            // pixels. With the factor below, the red varies between 0.7 and 1.0 of its brightness.
            float tuft = std::sin(q.x * 0.25f) * std::sin(q.y * 0.25f);
            return red * (0.85f + 0.15f * tuft);
        });
    // side is -1 and then 1, mirroring the arm and its support about cx. This loop form is used
    // for paired parts throughout.
    for (int side = -1; side <= 1; side += 2) {
        p.metal([&](Vec2 q) { return sdBox(q, {cx + side * 80.0f, G - 76}, 16, 22, 5); }, 8, kGold * 0.95f);
        p.metal([&](Vec2 q) { return sdBox(q, {cx + side * 78.0f, G - 30}, 12, 30, 4); }, 6, kGold * 0.85f);
    }
    p.shape([&](Vec2 q) { return sdBox(q, {cx, G - 56}, 64, 12, 5); }, 8, red * 1.1f);
    p.metal([&](Vec2 q) { return sdBox(q, {cx, G - 24}, 66, 24, 4); }, 8, kGold * 0.8f);
    if (withCrown) {
        // A broken crown on the seat.
        Vec2 c{cx + 6, G - 74};
        // Points go round the outline in order, as offsets from c with negative y upwards. This
        // larger piece ends at x + 10 and the other begins at x + 16, so the gap of 6 is the
        // break.
        std::vector<Vec2> crown{c + Vec2{-24, 8}, c + Vec2{-22, -10}, c + Vec2{-14, -2}, c + Vec2{-6, -16},
                                c + Vec2{0, -4},  c + Vec2{6, -8},    c + Vec2{10, 8}};
        p.metal([&](Vec2 q) { return sdPolygon(q, crown); }, 3, rgb8(236, 190, 70));
        p.metal(
            [&](Vec2 q) {
                return sdPolygon(q, {c + Vec2{16, 8}, c + Vec2{18, -6}, c + Vec2{26, -14}, c + Vec2{30, 8}});
            },
            3, rgb8(236, 190, 70));
        p.flat([&](Vec2 q) { return sdCircle(q, c + Vec2{-8, 2}, 3); }, rgb8(200, 20, 40));
    }
}

Canvas tyrantThrone() {
    Stage s;
    s.shadow(100);
    // The chair goes first because the sitter must cover its back and seat. The crown on the seat
    // is switched off here, as the tyrant wears his own.
    paintThrone(s.p, s.cx, s.ground, false);
    PersonLook l;
    l.height = 200;
    l.pose = Pose::Sitting;
    l.bulk = 1.3f;
    l.skin = rgb8(226, 222, 220);
    l.hair = rgb8(30, 26, 30);
    l.headgear = Headgear::Crown;
    l.torso = rgb8(130, 22, 28);
    l.torsoMetal = true;
    l.torsoTrim = rgb8(230, 180, 60);
    l.arms = rgb8(120, 22, 26);
    l.legs = rgb8(100, 18, 22);
    l.boots = rgb8(200, 150, 50);
    l.cape = rgb8(22, 18, 24);
    l.eyeColour = rgb8(130, 150, 170);
    l.chinOnFist = true;
    l.hairStyle = Hair::Swept;
    l.expression = Expression::Cold;
    l.age = 0.45f;
    // Drawing him from 30 pixels above the floor line lifts the sitting figure onto the throne's
    // seat.
    paintPerson(s.p, l, s.cx, s.ground - 30);
    return s.canvas;
}

// ---- things ---------------------------------------------------------------------------------

// What an opened chest shows inside: nothing (a neutral open chest for any
// gift), a heap of gold, or an iron key.
enum class ChestHolds { Closed, Nothing, Gold, Key };

// Order does the work here: raised lid, dark opening, contents, then the front of the box. The
// front hides the lower part of whatever lies inside, so contents painted after it would seem to
// float before the chest.
void paintChest(Painter& p, float cx, float G, ChestHolds holds) {
    // w is half the width. With G = 234, the front's upper edge is at y = 154 and the far edge of
    // the opening at 138; the 16 pixels between them are the top seen at a slant.
    const float w = 90, boxTop = G - 80, back = boxTop - 16;
    const bool open = holds != ChestHolds::Closed;
    if (open) {
        // The lid thrown back: its inner face, darker wood with iron bands.
        auto lid = [&](Vec2 q) {
            // The lid widens from 88 to 96 in half width as it rises from the hinge, which makes
            // it seem to lean towards the viewer.
            return sdPolygon(
                q, {{cx - w + 2, back}, {cx + w - 2, back}, {cx + w + 6, back - 64}, {cx - w - 6, back - 64}});
        };
        p.shapeWith(lid, 10, [&](Vec2 q) { return woodGrain(q, kWood * 0.62f, false); });
        // The bands sit at 0.7 of the lid's half width. Taking the larger of two distances keeps
        // what lies inside both, so the upright strip is cut off exactly at the lid's edges.
        for (float x : {-0.7f, 0.7f})
            p.metal([&](Vec2 q) { return std::max(std::fabs(q.x - cx - x * (w + 2)) - 8, lid(q)); }, 4, kIron * 0.85f);
        // The open top seen from above: the back wall lit, the depth in shadow.
        p.flat(
            [&](Vec2 q) {
                return sdPolygon(q, {{cx - w, boxTop}, {cx + w, boxTop}, {cx + w - 4, back}, {cx - w + 4, back}});
            },
            rgb8(14, 9, 6));
        p.flat(
            [&](Vec2 q) {
                // A strip 7 pixels deep along the far edge, lighter than the black around it,
                // gives the opening a visible inner wall.
                return sdPolygon(
                    q, {{cx - w + 10, back + 7}, {cx + w - 10, back + 7}, {cx + w - 6, back}, {cx - w + 6, back}});
            },
            kWood * 0.35f);
    }
    if (holds == ChestHolds::Gold) {
        // Coins heaped above the rim, shining.
        p.glow({cx, boxTop - 30}, 120, rgb8(255, 210, 90), 0.6f);
        p.metal(
            [&](Vec2 q) {
                // The second term cuts the ellipse one pixel below the rim, leaving its upper half
                // as the heap. The front panel painted later covers the cut.
                return std::max(sdEllipse(q, {cx, boxTop + 2}, w - 8, 26), q.y - boxTop - 1);
            },
            12, rgb8(214, 164, 60));
        // The fixed seed gives the same scatter on each run. Coins draw from it in sequence, so an
        // extra draw inside the loop would shift those that come after.
        Dice d(31);
        for (int i = 0; i < 22; ++i) {
            // top is the height of the heap's dome at x, so coins near the sides stay low: x = 0.6
            // gives 24 * 0.8 = 19.2, and the coin lands between 1.92 and 19.2 above its base line.
            // The max keeps the root's argument from going below zero.
            float x = d.range(-0.9f, 0.9f), top = 24 * std::sqrt(std::max(0.0f, 1 - x * x));
            Vec2 coin{cx + x * (w - 12), boxTop + 1 - d.range(0.1f, 1.0f) * top};
            p.metal([=](Vec2 q) { return sdEllipse(q, coin, 8, 4.5f); }, 3, rgb8(250, 206, 90));
            p.flat([=](Vec2 q) { return std::fabs(sdEllipse(q, coin, 5, 2.5f)) - 0.6f; }, rgb8(170, 120, 40), 0.7f);
        }
        for (int i = 0; i < 5; ++i)
            p.glow({cx - 50 + i * 25.0f, boxTop - 30 - (i % 3) * 16.0f}, 7, rgb8(255, 244, 190), 0.9f);
    }
    if (holds == ChestHolds::Key) {
        // A big iron key propped across the open top, its bow raised on the
        // left, its bit sticking up on the right: it must read at a glance.
        const Vec2 bow{cx - 46, back - 20}, tip{cx + 46, boxTop - 8};
        // dir is the unit vector from bow to tip, here (92, 28) / 96.2, about (0.96, 0.29). up is
        // dir turned a quarter, about (0.29, -0.96), which points up the screen because y grows
        // downwards. The parts below are measured along these two.
        const Vec2 dir = (tip - bow) * (1 / length(tip - bow)), up{dir.y, -dir.x};
        const Rgb iron = rgb8(150, 152, 162);
        p.glow((bow + tip) * 0.5f, 70, rgb8(190, 200, 230), 0.2f);
        p.metal([&](Vec2 q) { return std::fabs(sdCircle(q, bow, 13)) - 4.5f; }, 4, iron);
        // The ring's outer edge is 17.5 from its centre, so starting the shaft at 16 makes them
        // overlap and leaves no gap at the joint.
        p.metal([&](Vec2 q) { return sdCapsule(q, bow + dir * 16.0f, tip, 4.2f, 4.2f); }, 4, iron);
        p.metal(
            [&](Vec2 q) { return sdCapsule(q, bow + dir * 18.0f - up * 6.0f, bow + dir * 18.0f + up * 6.0f, 3, 3); }, 3,
            iron * 0.9f);
        // Two teeth, centred 2 and 13 pixels back from the tip. They reach from just inside the
        // shaft to 18.5 along up; their centres follow the key's slant while the boxes themselves
        // stay upright.
        for (float t : {2.0f, 13.0f})
            p.metal(
                [&, t](Vec2 q) {
                    Vec2 at = tip - dir * t;
                    return sdBox(q, at + up * 9.0f, 4.5f, 9.5f, 1.5f);
                },
                3, iron * 0.95f);
    }
    // The front panel runs from the floor to boxTop exactly. It comes after the contents to hide
    // their lower parts.
    p.shapeWith(
        [&](Vec2 q) {
            return sdBox(q, {cx, G - 40}, w, 40, 4);
        },
        10, [&](Vec2 q) { return woodGrain(q, kWood, false); });
    if (!open) {
        p.shapeWith(
            [&](Vec2 q) {
                // The upper part of an ellipse, cut flat at boxTop, makes a domed lid 36 pixels
                // high that meets the front without a gap.
                return std::max(sdEllipse(q, {cx, boxTop + 4}, w, 40), q.y - boxTop);
            },
            14, [&](Vec2 q) { return woodGrain(q, kWood * 1.05f, false); });
    }
    for (float x : {-0.7f, 0.7f}) {
        p.metal([&](Vec2 q) { return sdBox(q, {cx + x * w, G - 40}, 8, 40); }, 4, kIron);
        // On a closed chest the bands continue over the dome. The strip is clipped by the same
        // ellipse and cut as the lid above, so a change to the lid's shape has to be made in both
        // places.
        if (!open)
            p.metal(
                [&](Vec2 q) {
                    return std::max(std::fabs(q.x - cx - x * w) - 8,
                                    std::max(sdEllipse(q, {cx, boxTop + 4}, w, 40), q.y - boxTop));
                },
                4, kIron);
    }
    // The plate reaches 4 pixels above boxTop, across the line where lid and box meet, and is
    // painted after both.
    p.metal([&](Vec2 q) { return sdBox(q, {cx, boxTop + 12}, 14, 16, 3); }, 5, rgb8(200, 160, 60));
    p.flat(
        [&](Vec2 q) {
            return sdUnion(sdCircle(q, {cx, boxTop + 9}, 3.5f), sdBox(q, {cx, boxTop + 16}, 1.5f, 5));
        },
        rgb8(30, 20, 10));
}

Canvas chest(ChestHolds holds) {
    Stage s;
    s.shadow(100);
    paintChest(s.p, s.cx, s.ground, holds);
    return s.canvas;
}

Canvas fountain() {
    Stage s;
    Painter& p = s.p;
    const float G = s.ground;
    const Rgb stone = rgb8(170, 168, 160);
    p.glow({s.cx, G - 90}, 120, rgb8(120, 200, 255), 0.4f);
    p.shapeWith(
        [&](Vec2 q) {
            return std::max(sdEllipse(q, {s.cx, G - 30}, 110, 30), sdBox(q, {s.cx, G - 30}, 112, 40));
        },
        12, [&](Vec2 q) { return stone * (0.8f + 0.3f * valueNoise(q.x * 0.2f, q.y * 0.2f, 3)); });
    p.shape([&](Vec2 q) { return sdEllipse(q, {s.cx, G - 56}, 110, 26); }, 10, stone * 1.05f);
    // The water is smaller than the stone ellipse painted just before it, 96 by 19 against 110 by
    // 26, and what remains uncovered is the basin's rim.
    p.shapeWith(
        [&](Vec2 q) {
            return sdEllipse(q, {s.cx, G - 56}, 96, 19);
        },
        12,
        [&](Vec2 q) {
            // Brightness follows the distance from the basin's centre, giving round ripples about
            // 21 pixels apart, between 0.5 and 1.1 of the base blue.
            return rgb8(140, 220, 255) * (0.8f + 0.3f * std::sin(length(q - Vec2{s.cx, G - 56}) * 0.3f));
        },
        0.5f);
    p.shape([&](Vec2 q) { return sdBox(q, {s.cx, G - 100}, 12, 44, 4); }, 8, stone);
    p.shape([&](Vec2 q) { return sdEllipse(q, {s.cx, G - 146}, 46, 12); }, 8, stone * 1.05f);
    // Water arching from the top bowl down into the basin.
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 3; ++k) {
            // Three streams leave each side of the bowl, starting 3 pixels apart and spreading as
            // they fall.
            Vec2 prev{s.cx + side * (40.0f + k * 3), G - 148};
            for (int i = 1; i <= 10; ++i) {
                float t = i / 10.0f;
                // The squared term is the fall and the small linear one a slight push upwards at
                // the start. For k = 0 the stream begins 40 from the centre at G - 148, passes G -
                // 130.5 at t = 0.5 and ends 70 out at G - 68.
                Vec2 next{s.cx + side * (40.0f + k * 3 + t * (30 + k * 10)), G - 148 + 90 * t * t - 10 * t};
                p.flat([=](Vec2 q) { return sdCapsule(q, prev, next, 1.6f, 1.6f); }, rgb8(190, 238, 255), 0.75f);
                // The next piece starts where this one ended, so the ten straight strokes join
                // into one curve. The lambda above holds its own copy of prev, taken before this
                // change.
                prev = next;
            }
        }
    p.flat([&](Vec2 q) { return sdCapsule(q, {s.cx, G - 150}, {s.cx, G - 190}, 3, 1.5f); }, rgb8(200, 240, 255), 0.8f);
    // A second glow, added after the stone and water so that it lights the basin from above rather
    // than lying behind it.
    p.glow({s.cx, G - 56}, 80, rgb8(150, 220, 255), 0.5f);
    return s.canvas;
}

// Paints a whole stone arch first and lays the opening or the door over it. What stays uncovered
// is the frame, 28 pixels wide at the sides and at the top.
void paintDoorway(Painter& p, float cx, float G, bool open) {
    const Rgb stone = rgb8(120, 118, 120);
    // Makes the distance function of a round-headed opening from its half width and height.
    // arch(76, 204) joins a box from G - 2 up to G - 130 with a circle of radius 76 centred at G -
    // 128, whose top is at G - 204. The inner lambda copies its values because hw and top are gone
    // once this call returns.
    auto arch = [&](float hw, float top) {
        return [=](Vec2 q) {
            return sdUnion(sdBox(q, {cx, G - (top - hw) / 2 - 2}, hw, (top - hw) / 2),
                           sdCircle(q, {cx, G - top + hw}, hw));
        };
    };
    p.shapeWith(arch(104, 232), 10, [&](Vec2 q) {
        // Blocks are 30 by 22 pixels, with odd rows shifted by half a block. The hash depends on
        // row and column alone, so a block has one flat shade: (80, 50) falls in row 2, column 2,
        // and (80, 70) in row 3, column 3.
        int row = int(q.y / 22), col = int((q.x + (row % 2) * 15) / 30);
        return stone * (0.75f + 0.35f * hashUnit(row, col, 7));
    });
    if (open) {
        p.flat(arch(76, 204), rgb8(6, 6, 10));
        // The door swung inwards, seen edge-on at the side.
        p.shapeWith(
            [&](Vec2 q) {
                return sdPolygon(q, {{cx + 76, G - 2}, {cx + 56, G - 20}, {cx + 56, G - 180}, {cx + 76, G - 200}});
            },
            6, [&](Vec2 q) { return woodGrain(q, kWood * 0.6f, true); });
    } else {
        p.shapeWith(arch(76, 204), 8, [&](Vec2 q) {
            // fmod keeps the sign of its argument, and q.x - cx can be negative on the left half;
            // adding 200 keeps it positive. As 200 is a multiple of 25, one seam falls on the
            // centre line, and the first 2 pixels of each plank are darkened.
            float plank = std::fmod(q.x - cx + 200, 25.0f);
            return woodGrain(q, kWood, true) * (plank < 2 ? 0.5f : 1.0f);
        });
        // The straight bands are intersected with the door's own arch so that they cannot run onto
        // the stone frame.
        for (float y : {G - 50, G - 130})
            p.metal([&, y](Vec2 q) { return std::max(sdBox(q, {cx, y}, 76, 9), arch(76, 204)(q)); }, 5, kIron);
        Vec2 lock{cx + 30, G - 88};
        p.metal(
            [&](Vec2 q) {
                // Keeps the part of the ring above lock.y - 12. The lock's body begins at lock.y -
                // 16 and is painted next, so it covers the cut ends.
                return std::max(std::fabs(sdCircle(q, lock + Vec2{0, -16}, 12)) - 3.5f, q.y - (lock.y - 12));
            },
            3, rgb8(160, 160, 170));
        p.metal([&](Vec2 q) { return sdBox(q, lock, 18, 16, 4); }, 8, rgb8(180, 140, 60));
        p.flat(
            [&](Vec2 q) {
                return sdUnion(sdCircle(q, lock + Vec2{0, -3}, 4), sdBox(q, lock + Vec2{0, 5}, 2, 6));
            },
            rgb8(30, 20, 10));
    }
}

Canvas door(bool open) {
    Stage s;
    paintDoorway(s.p, s.cx, s.ground, open);
    return s.canvas;
}

// A portcullis let down in a narrow stone frame: iron bars and cross
// bands, their spikes in the floor, the corridor showing between them.
Canvas ironGrate() {
    Stage s;
    Painter& p = s.p;
    const float cx = s.cx, G = s.ground;
    // The same construction as in paintDoorway, held separately: a change to the arch there does
    // not reach this one.
    auto arch = [&](float hw, float top) {
        return [=](Vec2 q) {
            return sdUnion(sdBox(q, {cx, G - (top - hw) / 2 - 2}, hw, (top - hw) / 2),
                           sdCircle(q, {cx, G - top + hw}, hw));
        };
    };
    const Rgb stone = rgb8(120, 118, 120);
    // The inner arch is taken out of the outer, leaving a band of stone 18 pixels wide and nothing
    // painted in the middle. That is what lets the corridor show between the bars, where
    // paintDoorway fills the whole arch.
    p.shapeWith([&](Vec2 q) { return sdSubtract(arch(104, 232)(q), arch(86, 214)(q)); }, 8,
                [&](Vec2 q) {
                    int row = int(q.y / 22), col = int((q.x + (row % 2) * 15) / 30);
                    return stone * (0.75f + 0.35f * hashUnit(row, col, 7));
                });
    const Rgb bar = kIron * 1.15f;
    auto inside = arch(86, 214);
    // Nine bars 19 pixels apart, from cx - 76 to cx + 76, fit within the inner half width of 86.
    for (int i = -4; i <= 4; ++i) {
        float x = cx + i * 19.0f;
        // The bars are made tall enough for the middle and cut by the arch, so the outer ones end
        // lower under its curve.
        p.metal([=](Vec2 q) { return std::max(sdBox(q, {x, G - 110}, 4, 112), inside(q)); }, 4, bar);
        // The spikes are not clipped: the arch stops at G - 2, and they must run on to G + 2 to
        // look driven into the floor.
        p.metal([=](Vec2 q) { return sdPolygon(q, {{x - 5, G - 10}, {x + 5, G - 10}, {x, G + 2}}); }, 3, bar);
    }
    // A half width of 90 overshoots the opening, so the clip, not the box, decides where a band
    // meets the stone. The rivets below repeat these three heights and must be changed with them.
    for (float y : {G - 40, G - 110, G - 170})
        p.metal([=](Vec2 q) { return std::max(sdBox(q, {cx, y}, 90, 5, 2), inside(q)); }, 4, kIron);
    for (int i = -4; i <= 4; ++i)
        for (float y : {G - 40, G - 110, G - 170})
            p.metal([=](Vec2 q) { return std::max(sdCircle(q, {cx + i * 19.0f, y}, 3), inside(q)); }, 2, kIron * 1.5f);
    return s.canvas;
}

// The lever up (as found) or pulled down, on its rusty iron mount: only the
// lever, the corridor's wall is behind.
Canvas lever(bool down) {
    Stage s;
    Painter& p = s.p;
    // The mount hangs with its centre 90 pixels above the floor line, and the parts are placed
    // from this point. As it is fixed to a wall, no floor shadow is drawn.
    Vec2 base{s.cx, s.ground - 90};
    p.shapeWith(
        [&](Vec2 q) {
            return sdBox(q, base + Vec2{0, 4}, 40, 58, 6);
        },
        6,
        [&](Vec2 q) {
            // Noise below 0.45 leaves plain iron and above 0.8 gives full rust, with a gradual
            // blend between, so the rust comes in patches.
            float rust = valueNoise(q.x * 0.08f, q.y * 0.08f, 9);
            return mix(kIron * 0.9f, rgb8(120, 70, 40), smoothstep(0.45f, 0.8f, rust));
        });
    // Stepping by 2 visits -1 and 1 alone, which puts a rivet near each corner, 8 pixels in from
    // both edges of the plate.
    for (int i = -1; i <= 1; i += 2)
        for (int j = -1; j <= 1; j += 2)
            p.metal([=](Vec2 q) { return sdCircle(q, base + Vec2{i * 32.0f, 4 + j * 50.0f}, 3.5f); }, 3, kIron * 1.4f);
    p.metal([&](Vec2 q) { return sdBox(q, base, 26, 40, 6); }, 8, kIron);
    p.flat([&](Vec2 q) { return sdBox(q, base, 5, 30, 2); }, rgb8(10, 10, 12));
    // Up, the handle leaves the top of the slot; pulled down, its foot is at
    // the bottom and the grip hangs low before the mount, nearer the viewer.
    const Vec2 foot = base + Vec2{0, down ? 22.0f : -20.0f};
    // Negative y is up: the raised shaft ends 96 above the base and the lowered one 66 below it.
    // In both cases the end falls between grip0 and grip1, so the grip has to be moved along with
    // it.
    const Vec2 shaftEnd = base + (down ? Vec2{26, 66} : Vec2{24, -96});
    const Vec2 grip0 = base + (down ? Vec2{22, 56} : Vec2{18, -80}),
               grip1 = base + (down ? Vec2{32, 82} : Vec2{28, -110});
    for (int i = -1; i <= 1; i += 2)
        p.metal([&, i](Vec2 q) { return sdCircle(q, base + Vec2{i * 16.0f, 30}, 4); }, 3, kIron * 1.4f);
    p.metal([&](Vec2 q) { return sdCircle(q, foot, 7); }, 4, kIron * 1.3f);
    p.metal([&](Vec2 q) { return sdCapsule(q, foot, shaftEnd, 5, down ? 4.5f : 4); }, 4, rgb8(140, 140, 150));
    // Painted after the shaft, whose end disappears inside the handle.
    p.shape([&](Vec2 q) { return sdCapsule(q, grip0, grip1, 9, 9.5f); }, 8, rgb8(120, 40, 30));
    return s.canvas;
}

Canvas statue() {
    Stage s;
    s.shadow(70);
    Painter& p = s.p;
    const Rgb stone = rgb8(150, 150, 146);
    // The pedestal is 44 pixels high, from the floor to ground - 44. The figure is painted from
    // that same height, so the two numbers belong together.
    p.shape([&](Vec2 q) { return sdBox(q, {s.cx, s.ground - 22}, 56, 22, 3); }, 8, stone * 0.85f);
    PersonLook l;
    l.height = 186;
    l.robe = true;
    // Clothes, skin, hair and eyes are shades of one stone colour, which keeps the modelling of a
    // person while removing the look of cloth and flesh.
    l.robeColour = stone;
    l.torso = stone;
    l.skin = stone * 1.05f;
    l.hair = stone * 0.95f;
    l.hairStyle = Hair::Long;
    l.handsTogether = true;
    l.eyeColour = stone * 0.6f;
    l.female = true;
    l.eyesClosed = true;
    l.expression = Expression::Kind;
    paintPerson(p, l, s.cx, s.ground - 44);
    // Weathering: lichen and stains.
    Canvas& c = s.canvas;
    // This pass works on finished pixels and so has to follow the figure. Both loops run to kSize,
    // the size the Stage gave the canvas.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            Rgba& px = c.at(x, y);
            // Leaves empty background and faint soft edges as they are. Alpha is not written
            // anywhere in this pass, so the silhouette does not change.
            if (px.a < 0.5f) continue;
            // The mean of the channels removes whatever tint paintPerson added beyond the colours
            // set above.
            float grey = (px.r + px.g + px.b) / 3;
            float stain = valueNoise(x * 0.08f, y * 0.08f, 12);
            // The noise shifts brightness around the original grey: a stain of 0.4 gives 0.94, and
            // one of 0.8 gives 1.08.
            float k = 0.8f + 0.35f * stain;
            px.r = px.g = px.b = grey * k;
            // The strongest patches turn green. With grey 0.5 and stain 0.8 the channels become
            // 0.54, and green is then raised to about 0.59.
            if (stain > 0.72f) px.g *= 1.1f;
        }
    return s.canvas;
}

Canvas altar() {
    Stage s;
    s.shadow(90);
    Painter& p = s.p;
    const Rgb stone = rgb8(130, 124, 120);
    p.shape([&](Vec2 q) { return sdBox(q, {s.cx, s.ground - 44}, 66, 44, 4); }, 10, stone);
    // The slab spans ground - 102 to ground - 82 and overlaps the block, whose top is at ground -
    // 88, so no gap can show beneath it.
    p.shape([&](Vec2 q) { return sdBox(q, {s.cx, s.ground - 92}, 82, 10, 3); }, 6, stone * 1.1f);
    p.glow({s.cx, s.ground - 110}, 90, rgb8(180, 90, 255), 0.7f);
    p.flat([&](Vec2 q) { return std::fabs(sdEllipse(q, {s.cx, s.ground - 104}, 44, 10)) - 2.5f; }, rgb8(230, 180, 255));
    p.flat(
        [&](Vec2 q) {
            // Two outlines joined by min. The first is a diamond where 0.23 * |dx| + |dy| = 8,
            // about 35 wide and 8 high each way from the centre, flattened to lie on the altar
            // top; the second is an elliptical ring inside its width.
            Vec2 c{s.cx, s.ground - 104};
            return std::min(std::fabs(std::fabs(q.x - c.x) * 0.23f + std::fabs(q.y - c.y) - 8) - 1.2f,
                            std::fabs(sdEllipse(q, c, 26, 6)) - 1.2f);
        },
        rgb8(240, 210, 255));
    for (int i = -1; i <= 1; ++i)
        p.flat([&, i](Vec2 q) { return sdBox(q, {s.cx + i * 36.0f, s.ground - 44}, 6, 24, 2); }, stone * 0.6f, 0.7f);
    return s.canvas;
}

Canvas magicCircle() {
    Stage s;
    Painter& p = s.p;
    const Vec2 c{s.cx, s.ground - 40};
    // The radii squash circles to about a third of their width so that they seem to lie on the
    // floor. Points placed round the figure use rx for x and ry for y to stay in that plane.
    const float rx = 110, ry = 34;
    p.glow(c, 130, rgb8(80, 150, 255), 0.5f);
    for (float k : {1.0f, 0.82f, 0.5f})
        p.flat([=](Vec2 q) { return std::fabs(sdEllipse(q, c, rx * k, ry * k)) - 2.2f; }, rgb8(160, 210, 255));
    std::vector<Vec2> star;
    for (int i = 0; i < 5; ++i) {
        float a = -1.5708f + i * 2 * 2.5133f;
        star.push_back({c.x + std::cos(a) * rx * 0.82f, c.y + std::sin(a) * ry * 0.82f});
    }
    for (int i = 0; i < 5; ++i) {
        Vec2 a = star[i], b = star[(i + 1) % 5];
        p.flat([=](Vec2 q) { return sdCapsule(q, a, b, 1.6f, 1.6f); }, rgb8(190, 230, 255));
    }
    // Sixteen marks, 0.3927 radians apart, make one full turn. The factor 0.91 puts them midway
    // between the outer ring at 1.0 and the next at 0.82.
    for (int i = 0; i < 16; ++i) {
        float a = i * 0.3927f;
        Vec2 r{c.x + std::cos(a) * rx * 0.91f, c.y + std::sin(a) * ry * 0.91f};
        p.flat([=](Vec2 q) { return sdBox(q, r, 2.5f, 1.5f); }, rgb8(220, 240, 255));
    }
    // The remainder scatters the sparks without random numbers: i = 1 adds 37 to the height and i
    // = 2 adds 14, since 74 % 60 = 14.
    for (int i = 0; i < 10; ++i) p.glow({c.x - 80 + i * 18.0f, c.y - 30 - (i * 37 % 60)}, 5, rgb8(200, 230, 255), 0.9f);
    return s.canvas;
}

// Layers are painted outwards in: floor, broken rim, hole, then loose stones. The rim shows solely
// where the smaller hole leaves it uncovered.
Canvas pit() {
    Stage s;
    Painter& p = s.p;
    const Vec2 c{s.cx, s.ground - 40};
    std::vector<Vec2> hole;
    for (int i = 0; i < 24; ++i) {
        // t goes once round the square, six points to a side. A side starts on its corner and
        // stops short of the next: along the top, x runs -1, -2/3 and so on to 2/3, and the next
        // side begins at x = 1. No corner is therefore entered twice.
        float t = i / 24.0f;
        // A square seen at a slant, with ragged, broken edges.
        float x, y;
        if (t < 0.25f)
            x = -1 + 8 * t, y = -1;
        else if (t < 0.5f)
            x = 1, y = -1 + 8 * (t - 0.25f);
        else if (t < 0.75f)
            x = 1 - 8 * (t - 0.5f), y = 1;
        else
            x = -1, y = 1 - 8 * (t - 0.75f);
        // Moves a point in or out by up to about 6 percent. The hash depends on i, so the broken
        // edge is the same each time.
        float jag = 1 + 0.12f * (hashUnit(i, 4) - 0.5f);
        // The near edge is wider than the far one: before the jag, the half width is 74 * 1.1 =
        // 81.4 in front and 74 * 0.85 = 62.9 behind, with 24 pixels of depth either way.
        hole.push_back({c.x + x * 74 * jag * (y > 0 ? 1.1f : 0.85f), c.y + y * 24 * jag});
    }
    std::vector<Vec2> rim;
    // Scaling the same points by 12 percent about the centre gives a lip that follows the jags of
    // the hole.
    for (Vec2 v : hole) rim.push_back(c + (v - c) * 1.12f);
    // The floor around it, flagstones seen at a slant.
    p.shapeWith([&](Vec2 q) { return sdEllipse(q, c, 118, 44); }, 8,
                [&](Vec2 q) {
                    // The floor ellipse reaches 118 left of the centre and 44 above it, so adding
                    // 200 and 60 keeps both values positive. Otherwise truncation towards zero
                    // would merge the tiles on either side of zero.
                    int row = int((q.y - c.y + 60) / 14), col = int((q.x - c.x + 200 + (row % 2) * 12) / 30);
                    Rgb stone = rgb8(104, 100, 98) * (0.8f + 0.3f * hashUnit(row, col, 5));
                    // Measures how far the point lies past the upper or left edge of its tile,
                    // whichever is nearer. The offsets and row shift must equal those used for row
                    // and col, or the joints would leave the tile borders.
                    float joint =
                        std::min(std::fmod(q.y - c.y + 60, 14.0f), std::fmod(q.x - c.x + 200 + (row % 2) * 12, 30.0f));
                    return joint < 1.2f ? stone * 0.55f : stone;
                },
                0.5f);
    p.shape([&](Vec2 q) { return sdPolygon(q, rim); }, 6, rgb8(90, 86, 84));
    p.shapeWith([&](Vec2 q) { return sdPolygon(q, hole); }, 20,
                [&](Vec2 q) {
                    // Darkness grows from the far wall towards the viewer: at c.y - 17, t is 0.25
                    // and the blend is half done; from the centre line down it stays at near
                    // black.
                    float t = clamp01((q.y - (c.y - 34)) / 68);
                    return mix(rgb8(60, 56, 56), rgb8(2, 2, 4), smoothstep(0.0f, 0.5f, t));
                },
                0.5f);
    for (int i = 0; i < 5; ++i) {
        Vec2 rubble{c.x - 80 + i * 40.0f, c.y + 40 + (i % 2) * 4.0f};
        p.shape([=](Vec2 q) { return sdEllipse(q, rubble, 8, 5); }, 4, rgb8(120, 116, 112));
    }
    return s.canvas;
}

Canvas acidMist() {
    Stage s;
    Painter& p = s.p;
    for (int i = 0; i < 5; ++i) {
        float x = s.cx - 80 + i * 40.0f;
        p.flat(
            [=](Vec2 q) {
                return sdCapsule(q, {x, s.ground - 6}, {x + 10, s.ground - 14}, 1.5f, 1);
            },
            rgb8(20, 40, 10));
    }
    // One fixed seed feeds both the clouds and the bright specks after them, so the picture
    // repeats, but changing the number of clouds also moves the specks.
    Dice d(21);
    for (int i = 0; i < 40; ++i) {
        // Denser and wider near the floor, thinning as it rises.
        float rise = d.range(0, 1);
        // Draws rise from the floor into a narrowing column: at rise 0 a cloud may lie 100 pixels
        // to either side, 10 above the ground; at rise 1 the spread is 60 and the height 160.
        Vec2 c{s.cx + d.range(-100, 100) * (1 - rise * 0.4f), s.ground - 10 - rise * 150};
        float r = d.range(24, 46) * (1 - rise * 0.3f);
        // Strength falls from 0.45 at the floor to 0.225 at the top, while the radius above
        // shrinks by up to 30 percent.
        p.glow(c, r, rgb8(170, 240, 80), 0.45f * (1 - rise * 0.5f));
    }
    for (int i = 0; i < 12; ++i)
        p.glow({s.cx + d.range(-90, 90), s.ground - d.range(20, 120)}, 6, rgb8(220, 255, 140), 0.9f);
    return s.canvas;
}

Canvas sluice() {
    Stage s;
    Painter& p = s.p;
    const float G = s.ground;
    p.shapeWith(
        [&](Vec2 q) {
            return sdBox(q, {s.cx, G - 26}, 112, 24, 4);
        },
        10,
        [&](Vec2 q) {
            // The noise changes four times faster down the screen than across it, which draws the
            // patches out sideways like running water.
            return rgb8(60, 160, 190) * (0.7f + 0.5f * valueNoise(q.x * 0.1f + q.y * 0.02f, q.y * 0.4f, 6));
        });
    for (int i = 0; i < 9; ++i) {
        float x = s.cx - 96 + i * 24.0f;
        p.flat([=](Vec2 q) { return sdCapsule(q, {x, G - 40}, {x + 14, G - 20}, 2, 2); }, rgb8(220, 250, 255), 0.7f);
    }
    // The wheel is placed round this point. The water is already painted, so the post and the
    // lower rim stand in front of it.
    const Vec2 hub{s.cx, G - 130};
    p.metal([&](Vec2 q) { return sdBox(q, {s.cx, G - 80}, 8, 40); }, 4, kIron * 0.9f);
    p.metal([&](Vec2 q) { return std::fabs(sdCircle(q, hub, 78)) - 8; }, 6, kIron * 1.1f);
    // Eight steps of 0.785, close to a quarter of pi, make a full turn. Spokes end at 76, within
    // the rim's band of 70 to 86, and the knobs at 90 overlap its outer edge, so the parts join.
    for (int i = 0; i < 8; ++i) {
        float a = i * 0.785f;
        Vec2 end = hub + Vec2{std::cos(a) * 76, std::sin(a) * 76};
        p.metal([=](Vec2 q) { return sdCapsule(q, hub, end, 6, 5); }, 4, kIron);
        p.metal(
            [=](Vec2 q) {
                return sdCircle(q, hub + Vec2{std::cos(a) * 90, std::sin(a) * 90}, 7);
            },
            5, kIron * 1.2f);
    }
    // Comes last to cover the place where the spokes meet.
    p.metal([&](Vec2 q) { return sdCircle(q, hub, 16); }, 10, rgb8(140, 110, 60));
    return s.canvas;
}

Canvas mirror() {
    Stage s;
    s.shadow(60, 0.4f);
    Painter& p = s.p;
    drawMirror(p, {s.cx, s.ground - 112}, 72, 106);
    p.glow({s.cx, s.ground - 112}, 90, rgb8(170, 210, 255), 0.35f);
    // A faint slanting streak laid over the finished glass and its glow; painted earlier, it would
    // be covered by them.
    p.flat(
        [&](Vec2 q) {
            return sdCapsule(q, {s.cx - 30, s.ground - 170}, {s.cx + 10, s.ground - 200}, 3, 3);
        },
        Rgb{1, 1, 1}, 0.35f);
    return s.canvas;
}

Canvas banner() {
    Stage s;
    Painter& p = s.p;
    const float top = 16, bottom = s.ground - 10;
    p.metal([&](Vec2 q) { return sdCapsule(q, {s.cx - 80, top}, {s.cx + 80, top}, 5, 5); }, 4, kGold);
    // The outline goes along the top, down the right and back along the hem. Alternating high and
    // low points in the hem, from bottom - 56 to bottom, make it look torn.
    std::vector<Vec2> cloth{{s.cx - 70, top},         {s.cx + 70, top},         {s.cx + 68, bottom - 30},
                            {s.cx + 40, bottom - 50}, {s.cx + 20, bottom},      {s.cx - 6, bottom - 40},
                            {s.cx - 30, bottom - 14}, {s.cx - 50, bottom - 56}, {s.cx - 70, bottom - 20}};
    p.shapeWith([&](Vec2 q) { return sdPolygon(q, cloth); }, 14,
                [&](Vec2 q) { return rgb8(160, 20, 30) * (0.8f + 0.2f * std::sin((q.x - s.cx) * 0.12f)); });
    // The crest: a black sword under a gold crown.
    Vec2 c{s.cx, top + 90};
    p.metal(
        [&](Vec2 q) {
            return sdPolygon(q,
                             {c + Vec2{-5, -30}, c + Vec2{5, -30}, c + Vec2{4, 50}, c + Vec2{0, 60}, c + Vec2{-4, 50}});
        },
        3, rgb8(30, 28, 34));
    p.metal(
        [&](Vec2 q) {
            return sdCapsule(q, c + Vec2{-18, -28}, c + Vec2{18, -28}, 3.5f, 3.5f);
        },
        3, rgb8(30, 28, 34));
    // Its lower edge at -40 stays clear of the sword's crosspiece, whose upper side is at -31.5.
    std::vector<Vec2> crown{c + Vec2{-26, -40}, c + Vec2{-28, -66}, c + Vec2{-14, -54}, c + Vec2{0, -72},
                            c + Vec2{14, -54},  c + Vec2{28, -66},  c + Vec2{26, -40}};
    p.metal([&](Vec2 q) { return sdPolygon(q, crown); }, 4, kGold);
    return s.canvas;
}

Canvas emptyThrone() {
    Stage s;
    s.shadow(100);
    // Uses the same place, size and shadow as tyrantThrone, so the chair does not shift when one
    // picture follows the other.
    paintThrone(s.p, s.cx, s.ground, true);
    return s.canvas;
}

Canvas sunrise() {
    // Dawn over the castle: a rounded window onto the sky, the castle black,
    // a green banner on its highest tower. Wide and low: the ending screen
    // shows it above its text.
    const int W = 320, H = 192;
    // Stage is fixed to a square of kSize, so this picture makes its own canvas and painter.
    Canvas c(W, H);
    Painter p(c);
    const float cx = W / 2.0f;
    const Vec2 sun{cx + 70, 104};
    // A rounded rectangle set 6 pixels in from the edges. It masks both the sky and the castle,
    // which keeps their borders identical.
    auto window = [&](Vec2 q) { return sdBox(q, {cx, H / 2.0f}, W / 2.0f - 6, H / 2.0f - 6, 24); };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Samples the middle of the pixel, so the distance to the edge is measured evenly on
            // both sides.
            Vec2 q{x + 0.5f, y + 0.5f};
            // The sign is turned round to count pixels inwards from the border; points outside are
            // skipped and stay transparent.
            float inside = -window(q);
            if (inside <= 0) continue;
            float t = q.y / H;
            // Blue holds down to about y = 19 and orange is reached at y = 144, with a smooth
            // change between.
            Rgb sky = mix(rgb8(70, 90, 160), rgb8(250, 170, 110), smoothstep(0.1f, 0.75f, t));
            // The added light fades with distance from the sun: 0.7 at its centre and about 0.26
            // at 40 pixels. The disc is set afterwards, replacing this sum within 16 pixels.
            sky = sky + rgb8(255, 230, 160) * (0.7f * std::exp(-length(q - sun) / 40));
            if (length(q - sun) < 16) sky = rgb8(255, 244, 210);
            // Coverage rises from 0 to 1 over the first pixel inside the border, which smooths the
            // rounded corners.
            c.set(x, y, sky, clamp01(inside));
        }
    const float base = 158;
    auto castle = [&](Vec2 q) {
        float d = sdBox(q, {cx, base + 20}, 150, 22);
        // Each row holds a tower's offset from cx, its half width and the y of its wall top.
        const float towers[][3] = {{-104, 14, 104}, {-54, 16, 86}, {6, 20, 62}, {62, 16, 94}, {112, 12, 110}};
        for (auto& t : towers) {
            // Turns top and bottom into a centre and half height: for {6, 20, 62} the walls run
            // from 62 to 198, so the centre is 130 and the half height 68. The bottom lies below
            // the canvas and is cut by the window.
            d = sdUnion(d, sdBox(q, {cx + t[0], (t[2] + base + 40) / 2}, t[1], (base + 40 - t[2]) / 2));
            // The roof rises 22 pixels and juts out 3 on either side of the walls.
            d = sdUnion(
                d, sdPolygon(q, {{cx + t[0] - t[1] - 3, t[2]}, {cx + t[0], t[2] - 22}, {cx + t[0] + t[1] + 3, t[2]}}));
        }
        return std::max(d, window(q));
    };
    p.flat(castle, rgb8(30, 22, 34));
    for (int i = 0; i < 8; ++i)
        p.flat(
            [=](Vec2 q) {
                return sdBox(q, {cx - 98 + i * 28.0f, base + 8.0f + (i % 2) * 10}, 2, 4);
            },
            rgb8(255, 210, 120));
    // This is the roof tip of the tower {6, 20, 62}: 62 - 22 = 40. If that row changes, the pole
    // and its flag must follow.
    Vec2 pole{cx + 6, 40};
    p.flat([&](Vec2 q) { return sdCapsule(q, pole, pole + Vec2{0, -30}, 1.2f, 1.2f); }, rgb8(40, 30, 30));
    p.shape(
        [&](Vec2 q) {
            return sdPolygon(q, {pole + Vec2{1, -30}, pole + Vec2{32, -25}, pole + Vec2{28, -16}, pole + Vec2{1, -14}});
        },
        4, rgb8(60, 170, 70));
    return c;
}

// The table is built on the first call and shared afterwards. It holds functions, not pictures, so
// nothing is drawn until an entry is called; the lambdas fix the state for painters that take an
// argument.
const std::map<std::string, std::function<Canvas()>>& catalogue() {
    static const std::map<std::string, std::function<Canvas()>> r = {
        {"leader", leader},
        {"scout", scout},
        {"prisoner", prisoner},
        {"librarian", librarian},
        {"gardener", gardener},
        {"maid", maid},
        {"fallen_fighter", fallenFighter},
        {"tyrant_throne", tyrantThrone},
        {"chest", [] { return chest(ChestHolds::Closed); }},
        {"chest_open", [] { return chest(ChestHolds::Nothing); }},
        {"chest_gold", [] { return chest(ChestHolds::Gold); }},
        {"chest_key", [] { return chest(ChestHolds::Key); }},
        {"fountain", fountain},
        {"locked_door", [] { return door(false); }},
        {"open_door", [] { return door(true); }},
        {"lever", [] { return lever(false); }},
        {"lever_down", [] { return lever(true); }},
        {"iron_grate", ironGrate},
        {"statue", statue},
        {"altar", altar},
        {"magic_circle", magicCircle},
        {"pit", pit},
        {"acid_mist", acidMist},
        {"sluice", sluice},
        {"mirror", mirror},
        {"banner", banner},
        {"empty_throne", emptyThrone},
        {"sunrise", sunrise},
    };
    return r;
}

// Something the generator has no drawing for: a person if the brief's words
// speak of one, otherwise a glowing relic on a plinth, coloured as the
// description says (or by the name).
Canvas genericThing(const std::string& name, const std::string& description) {
    // A hash of the name gives the seed, so the same name brings the same colour on later runs.
    // Unsigned arithmetic wraps on overflow, and reading bytes as unsigned char makes the result
    // independent of whether char is signed.
    std::uint32_t h = 2166136261U;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619U;
    Dice d(h);
    std::string words = description;
    // The cast matters: passing a negative char to tolower is undefined behaviour.
    for (char& ch : words) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    // The three drawn components start at 0.3, which keeps the colour taken from the name from
    // being nearly black.
    Rgb colour = namedColour(words, {d.range(0.3f, 1), d.range(0.3f, 1), d.range(0.3f, 1)});
    Stage s;
    s.shadow(60);
    for (const char* person :
         {"man", "woman", "girl", "boy", "child", "old ", "soldier", "knight", "maid", "priest", "king", "queen"}) {
        // A plain substring test on the lower-cased text, so "Knights" counts as well. The first
        // hit paints the person and returns; which word it was makes no difference.
        if (words.find(person) == std::string::npos) continue;
        PersonLook l;
        l.height = 214;
        l.torso = colour;
        l.arms = colour * 0.9f;
        l.legs = colour * 0.6f;
        paintPerson(s.p, l, s.cx, s.ground);
        return s.canvas;
    }
    s.p.shape([&](Vec2 q) { return sdBox(q, {s.cx, s.ground - 30}, 40, 30, 4); }, 8, rgb8(130, 126, 122));
    s.p.glow({s.cx, s.ground - 100}, 70, colour, 0.6f);
    // The orb's lowest point is ground - 66 and the plinth ends at ground - 60, so it hovers 6
    // pixels above, in front of the glow painted before it.
    s.p.shape([&](Vec2 q) { return sdCircle(q, {s.cx, s.ground - 96}, 30); }, 20, colour);
    return s.canvas;
}

}  // namespace

Canvas eventPicture(const std::string& file, const std::string& description) {
    // "chest_gold.png" is looked up as "chest_gold". Without a dot, find returns npos and substr
    // keeps the whole string. Both calls to catalogue refer to the same static map, so comparing
    // their iterators is valid.
    auto it = catalogue().find(file.substr(0, file.find('.')));
    // The fallback receives the full string, extension included, and takes its seed from that.
    Canvas c = it != catalogue().end() ? it->second() : genericThing(file, description);
    // Added once the picture is complete, so that the line follows the whole silhouette rather
    // than separate parts.
    addOutline(c, rgb8(12, 8, 14), 1.3f);
    return c;
}

// path says where the picture goes, while name alone chooses what is drawn; the two need not
// match.
void writeEventPicture(const std::string& path, const std::string& name, const std::string& description) {
    writePicture(path, eventPicture(name, description));
}

}  // namespace artgen
