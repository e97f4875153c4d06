// The last enemy: the tyrant's true shape. Not a man any more, so not drawn
// on the person's body: a hunched demon filling the boss's frame, torn wings
// spread behind it, gold horns grown through the broken crown, a fanged maw,
// clawed hands held out and embers glowing through cracks in its hide.
#include <cmath>
#include <vector>

#include "monster_stage.h"
#include "noise.h"

namespace artgen {

namespace {

const Rgb kHide = rgb8(140, 30, 30), kHideDark = rgb8(84, 16, 20), kHorn = rgb8(228, 178, 62),
          kClaw = rgb8(232, 218, 186), kMembrane = rgb8(40, 20, 28), kEmber = rgb8(255, 150, 40);

// Dark red hide, mottled, darker where it turns from the light.
std::function<Rgb(Vec2)> hide(Rgb base) {
    return [=](Vec2 q) {
        float mottle = fbm(q.x * 0.06f, q.y * 0.06f, 3, 17);
        return base * (0.75f + 0.45f * mottle);
    };
}

// One torn bat wing: finger bones from the shoulder to the tips, the skin
// between them scalloped and torn through. `side` is -1 for the figure's
// right (the viewer's left), 1 for the other.
void wing(Painter& p, Vec2 root, float side) {
    auto at = [&](float x, float y) { return Vec2{root.x + side * x, root.y + y}; };
    const std::vector<Vec2> tips{at(108, -78), at(122, -10), at(108, 52), at(72, 92)};
    const Vec2 wrist = at(62, -66);
    std::vector<Vec2> skin{root, at(30, -60), wrist, tips[0]};
    for (size_t i = 0; i + 1 < tips.size(); ++i) {
        // The edge between two fingers sags back towards the wrist.
        Vec2 mid = (tips[i] + tips[i + 1]) * 0.5f;
        skin.push_back(mid + (wrist - mid) * 0.28f);
        skin.push_back(tips[i + 1]);
    }
    skin.push_back(at(26, 60));
    Dice d(side > 0 ? 41 : 43);
    std::vector<std::pair<Vec2, float>> holes;
    for (int i = 0; i < 2; ++i) holes.push_back({wrist + Vec2{side * d.range(20, 40), d.range(10, 60)}, d.range(5, 8)});
    p.shapeWith(
        [&](Vec2 q) {
            float d0 = sdPolygon(q, skin);
            for (const auto& [c, r] : holes) d0 = sdSubtract(d0, sdEllipse(q, c, r, r * 1.6f));
            return d0;
        },
        10,
        [&](Vec2 q) {
            // Veins of dull red through the dark skin.
            float vein = 0.5f + 0.5f * std::sin((q.x - root.x) * 0.25f + (q.y - root.y) * 0.12f);
            return mix(kMembrane, rgb8(96, 28, 30), 0.25f * vein);
        },
        1.4f);
    // The arm of the wing and its fingers, bone under skin.
    p.limb(root, wrist, 11, 7, kHideDark);
    for (Vec2 tip : tips) p.limb(wrist, tip, 5, 2, rgb8(70, 26, 28));
    p.shape(
        [&](Vec2 q) {
            return sdPolygon(q, {wrist + Vec2{-5, 2}, wrist + Vec2{side * 4, -22}, wrist + Vec2{5, 2}});
        },
        3, kClaw);
}

// A clawed hand, its talons hooked down and forward.
void clawedHand(Painter& p, Vec2 wrist, float side) {
    p.shapeWith([&](Vec2 q) { return sdEllipse(q, wrist + Vec2{side * 4, 12}, 17, 15); }, 12, hide(kHide));
    for (int i = 0; i < 4; ++i) {
        float spread = (i - 1.5f) * 10;
        Vec2 knuckle = wrist + Vec2{side * (4 + spread * 0.9f), 22};
        Vec2 bend = knuckle + Vec2{side * spread * 0.5f, 16};
        Vec2 tip = bend + Vec2{side * spread * 0.3f - side * 6, 16};
        p.limb(knuckle, bend, 5.5f, 4.5f, kHide * 0.9f);
        p.shapeWith([=](Vec2 q) { return sdCapsule(q, bend, tip, 4.2f, 0.6f); }, 3,
                    [=](Vec2 q) { return mix(kClaw, rgb8(40, 30, 30), smoothstep(0.0f, 1.0f, (q.y - bend.y) / 18)); });
    }
    // The thumb's talon, turned inwards.
    Vec2 thumb = wrist + Vec2{-side * 12, 10};
    p.limb(thumb, thumb + Vec2{-side * 8, 12}, 5, 4, kHide * 0.9f);
    p.shape(
        [&](Vec2 q) {
            return sdCapsule(q, thumb + Vec2{-side * 8, 12}, thumb + Vec2{-side * 4, 26}, 3.6f, 0.6f);
        },
        3, kClaw);
}

}  // namespace

Canvas tyrantTrue() {
    Stage s(kBossW, kBossH);
    Painter& p = s.p;
    const float cx = s.cx, G = s.ground;
    s.shadow(120, 0.6f);
    // A glow of embers behind it, so the dark wings stand out of the corridor.
    p.glow({cx, G - 170}, 150, rgb8(160, 40, 20), 0.35f);

    // The tail, curling round before the feet to a barbed tip.
    std::vector<Vec2> tail{
        {cx + 30, G - 100}, {cx + 80, G - 70}, {cx + 110, G - 34}, {cx + 96, G - 12}, {cx + 62, G - 10}};
    for (size_t i = 0; i + 1 < tail.size(); ++i)
        p.shapeWith([&, i](Vec2 q) { return sdCapsule(q, tail[i], tail[i + 1], 12 - i * 2.2f, 10 - i * 2.2f); }, 8,
                    hide(kHideDark));
    p.shape(
        [&](Vec2 q) {
            return sdPolygon(q, {tail.back() + Vec2{4, -9}, tail.back() + Vec2{-20, 0}, tail.back() + Vec2{4, 9}});
        },
        4, kHorn * 0.8f);

    wing(p, {cx - 44, G - 196}, -1);
    wing(p, {cx + 44, G - 196}, 1);

    // Legs bent like a beast's: thick thighs, the shins slanting back to
    // clawed feet.
    for (int side = -1; side <= 1; side += 2) {
        Vec2 hip{cx + side * 30.0f, G - 112}, knee{cx + side * 58.0f, G - 66}, ankle{cx + side * 48.0f, G - 24};
        p.bentLimb(hip, knee, ankle, 26, 17, 11, kHide * 0.85f);
        p.shapeWith([&](Vec2 q) { return sdEllipse(q, ankle + Vec2{side * 4.0f, 14}, 18, 10); }, 8, hide(kHideDark));
        for (int t = -1; t <= 1; ++t) {
            Vec2 toe = ankle + Vec2{side * 4.0f + t * 11, 18};
            p.shape([=](Vec2 q) { return sdCapsule(q, toe, toe + Vec2{t * 4.0f, 8}, 3.5f, 0.6f); }, 2, kClaw);
        }
    }

    // The hunched body: a great chest over a narrow, corded belly.
    const Vec2 chest{cx, G - 168}, belly{cx, G - 120};
    auto body = [&](Vec2 q) { return sdSmoothUnion(sdEllipse(q, chest, 64, 46), sdEllipse(q, belly, 40, 34), 16); };
    p.shapeWith(body, 26, hide(kHide));
    // Ribs and the breast's ridge, and embers glowing through cracks.
    for (int side = -1; side <= 1; side += 2) {
        p.flat(
            [&](Vec2 q) {
                return std::max(std::fabs(sdEllipse(q, chest + Vec2{side * 26.0f, 0}, 30, 22)) - 1.4f, q.y - chest.y);
            },
            kHideDark, 0.7f);
        for (int i = 0; i < 3; ++i)
            p.flat(
                [&, i](Vec2 q) {
                    Vec2 a{cx + side * 14.0f, G - 132 + i * 12.0f};
                    return sdCapsule(q, a, a + Vec2{side * 26.0f, -6}, 1.4f, 0.8f);
                },
                kHideDark, 0.6f);
    }
    std::vector<Vec2> crack{{cx - 30, G - 186}, {cx - 14, G - 170}, {cx - 20, G - 152},
                            {cx - 2, G - 138},  {cx + 8, G - 120},  {cx + 2, G - 100}};
    for (size_t i = 0; i + 1 < crack.size(); ++i) {
        Vec2 a = crack[i], b = crack[i + 1];
        p.glow((a + b) * 0.5f, 16, kEmber, 0.35f);
        p.flat([=](Vec2 q) { return sdCapsule(q, a, b, 2.2f, 1.6f); }, rgb8(255, 220, 120));
    }
    // Shoulders knotted with spurs of bone.
    for (int side = -1; side <= 1; side += 2) {
        Vec2 sh{cx + side * 62.0f, G - 192};
        p.shapeWith([&](Vec2 q) { return sdEllipse(q, sh, 30, 24); }, 18, hide(kHide * 1.05f));
        for (int i = 0; i < 3; ++i) {
            Vec2 base = sh + Vec2{side * (i * 12.0f - 10), -18 + i * 4.0f};
            p.shape(
                [=](Vec2 q) {
                    return sdPolygon(q,
                                     {base + Vec2{-6, 4}, base + Vec2{side * 8.0f, -20 + i * 4.0f}, base + Vec2{6, 4}});
                },
                3, kClaw * 0.9f);
        }
        // Arms held out from the body, the claws open.
        Vec2 elbow{cx + side * 104.0f, G - 150}, wrist{cx + side * 110.0f, G - 104};
        p.bentLimb(sh + Vec2{side * 8.0f, 6}, elbow, wrist, 19, 14, 11, kHide * 0.92f);
        clawedHand(p, wrist, side);
    }

    // The head, thrust forward and low between the shoulders.
    const Vec2 head{cx, G - 206};
    // Head-sized offsets: the head is drawn a quarter larger than these numbers.
    const float k = 1.25f;
    auto at = [&](float x, float y) { return head + Vec2{x, y} * k; };
    for (int side = -1; side <= 1; side += 2) {
        // Gold horns swept out and up from the temples, ridged.
        std::vector<Vec2> horn{at(side * 18.0f, -14), at(side * 40.0f, -30), at(side * 54.0f, -50),
                               at(side * 48.0f, -62)};
        for (size_t i = 0; i + 1 < horn.size(); ++i) {
            float r0 = (9 - i * 3.0f) * k, r1 = (9 - (i + 1) * 3.0f) * k;
            p.metal([&, i, r0,
                     r1](Vec2 q) { return sdCapsule(q, horn[i], horn[i + 1], std::max(r0, 0.8f), std::max(r1, 0.8f)); },
                    5, kHorn);
        }
        // Rings across the horn where it grew.
        for (int i = 1; i < 3; ++i) {
            Vec2 d = horn[i + 1] - horn[i - 1];
            Vec2 n = Vec2{-d.y, d.x} * ((7.0f - i * 2.2f) / length(d));
            Vec2 a = horn[i] - n, b = horn[i] + n;
            p.flat([=](Vec2 q) { return sdCapsule(q, a, b, 1.2f, 1.2f); }, kHorn * 0.55f, 0.8f);
        }
    }
    p.shapeWith(
        [&](Vec2 q) {
            return sdSmoothUnion(sdEllipse(q, head, 30 * k, 26 * k), sdEllipse(q, at(0, 20), 22 * k, 18 * k), 10);
        },
        18, hide(kHide * 1.08f));
    // What is left of the crown, split by the horns.
    p.metal(
        [&](Vec2 q) {
            return sdPolygon(
                q, {at(-26, -14), at(-24, -34), at(-16, -24), at(-8, -40), at(-2, -22), at(6, -30), at(8, -16)});
        },
        4, kHorn * 1.05f);
    p.flat([&](Vec2 q) { return sdCircle(q, at(-10, -20), 3 * k); }, rgb8(200, 20, 40));
    // A heavy brow over burning slanted eyes.
    p.shapeWith([&](Vec2 q) { return sdCapsule(q, at(-24, -6), at(24, -6), 6 * k, 6 * k); }, 5, hide(kHideDark));
    for (int side = -1; side <= 1; side += 2) {
        Vec2 e = at(side * 12.0f, 1);
        p.glow(e, 26, rgb8(255, 200, 60), 0.65f);
        p.flat(
            [=](Vec2 q) {
                return sdPolygon(q, {e + Vec2{-side * 8.0f, -2} * k, e + Vec2{side * 9.0f, -6} * k,
                                     e + Vec2{side * 6.0f, 3} * k, e + Vec2{-side * 6.0f, 3} * k});
            },
            rgb8(255, 236, 150));
    }
    // The maw, open, with fangs.
    const Vec2 mouth = at(0, 22);
    p.flat([&](Vec2 q) { return sdEllipse(q, mouth, 16 * k, 10 * k); }, rgb8(50, 6, 10));
    p.glow(mouth + Vec2{0, 3}, 14, kEmber, 0.4f);
    for (int i = -2; i <= 2; ++i) {
        float x = i * 6.0f * k, len = ((i == -2 || i == 2) ? 10.0f : 5.0f) * k;
        p.flat(
            [=](Vec2 q) {
                return sdPolygon(
                    q, {mouth + Vec2{x - 3, -9 * k}, mouth + Vec2{x + 3, -9 * k}, mouth + Vec2{x, -9 * k + len}});
            },
            kClaw);
        if (i != 0)
            p.flat(
                [=](Vec2 q) {
                    return sdPolygon(q, {mouth + Vec2{x - 3, 9 * k}, mouth + Vec2{x + 3, 9 * k},
                                         mouth + Vec2{x, 9 * k - len * 0.7f}});
                },
                kClaw);
    }
    sparks(p, {cx, G - 150}, 120, kEmber, 14, 66);
    return s.canvas;
}

}  // namespace artgen
