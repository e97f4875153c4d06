// Two things that should never move and do: the cursed doll of the royal
// quarters and the golden idol of the throne hall. Each is drawn as a thing
// first (porcelain and lace, carved gold on a plinth), so it reads as what it
// is before it reads as an enemy.
#include <cmath>
#include <vector>

#include "monster_stage.h"
#include "noise.h"

namespace artgen {

namespace {

// Turns a point of the canvas into the frame of a shape tilted by `angle`
// about `centre`: a shape drawn upright there comes out tilted.
Vec2 untilt(Vec2 q, Vec2 centre, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    Vec2 d = q - centre;
    return centre + Vec2{c * d.x + s * d.y, -s * d.x + c * d.y};
}
Vec2 tilt(Vec2 local, Vec2 centre, float angle) { return untilt(local, centre, -angle); }

// A stroke along a line of points, `r` thick each side.
float sdStroke(Vec2 q, const std::vector<Vec2>& pts, float r) {
    float d = 1e9f;
    for (size_t i = 0; i + 1 < pts.size(); ++i) d = std::min(d, sdCapsule(q, pts[i], pts[i + 1], r, r));
    return d;
}

}  // namespace

Canvas cursedDoll() {
    Stage s(kMonsterSize, kMonsterSize);
    Painter& p = s.p;
    const float cx = s.cx, G = s.ground;
    const Rgb porcelain = rgb8(244, 236, 228), lace = rgb8(226, 208, 216), hair = rgb8(214, 178, 96);
    s.shadow(64, 0.5f);
    // A cold, wrong light about it.
    p.glow({cx, G - 130}, 120, rgb8(90, 60, 140), 0.3f);

    // The head, too big, lolling to one side on a sewn-on neck.
    const Vec2 hc{cx + 6, G - 166};
    const float hx = 33, hy = 36, lean = 0.3f;
    auto local = [=](Vec2 q) { return untilt(q, hc, lean); };
    auto at = [=](float x, float y) { return tilt(hc + Vec2{x * hx, y * hy}, hc, lean); };

    // Ringlets of matted hair falling behind to the shoulders.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 4; ++i) {
            Vec2 c = at(side * (0.95f + 0.05f * i), 0.2f + i * 0.42f);
            p.shapeWith([=](Vec2 q) { return sdEllipse(q, c, 9, 11); }, 7,
                        [=](Vec2 q) { return hair * (0.75f + 0.3f * std::sin((q.y - c.y) * 0.9f)); });
        }

    // The dress: a bell of stained lace over a stiff bodice, ruffled hem.
    const float waist = G - 98, hem = G - 22;
    auto skirt = [=](Vec2 q) {
        float scallop = 3.5f * std::fabs(std::sin((q.x - cx) * 0.33f));
        return sdPolygon(q, {{cx - 26, waist}, {cx + 26, waist}, {cx + 76, hem + scallop}, {cx - 76, hem + scallop}});
    };
    // Thin porcelain shins and black shoes, one turned in.
    p.limb({cx - 18, hem - 10}, {cx - 20, G - 10}, 5, 4.5f, porcelain * 0.9f);
    p.limb({cx + 18, hem - 10}, {cx + 16, G - 10}, 5, 4.5f, porcelain * 0.9f);
    p.shape([&](Vec2 q) { return sdEllipse(q, {cx - 24, G - 6}, 11, 6); }, 4, rgb8(30, 26, 30));
    p.shape([&](Vec2 q) { return sdEllipse(q, {cx + 10, G - 5}, 10, 6); }, 4, rgb8(30, 26, 30));
    p.shapeWith(skirt, 16, [=](Vec2 q) {
        float fold = 0.85f + 0.15f * std::sin((q.x - cx) * 0.16f);
        float stain = smoothstep(0.55f, 0.8f, fbm(q.x * 0.05f, q.y * 0.05f, 3, 8)) * smoothstep(hem - 50, hem, q.y);
        return mix(lace * fold, rgb8(120, 96, 80), 0.55f * stain);
    });
    // Rows of lace ruffles across the skirt.
    for (int row = 0; row < 3; ++row) {
        float y = waist + 30 + row * 26.0f, half = 34 + row * 15.0f;
        p.flat(
            [=](Vec2 q) {
                float wave = 2.5f * std::fabs(std::sin((q.x - cx) * 0.4f));
                return std::max(std::fabs(q.y - y - wave) - 1.6f, std::fabs(q.x - cx) - half);
            },
            rgb8(255, 250, 250), 0.85f);
    }
    // The bodice, puffed sleeves and a faded red sash.
    p.shape([&](Vec2 q) { return sdBox(q, {cx, G - 118}, 24, 24, 8); }, 8, lace * 0.92f);
    for (int side = -1; side <= 1; side += 2)
        p.shape([&](Vec2 q) { return sdEllipse(q, {cx + side * 28.0f, G - 132}, 14, 12); }, 10, lace);
    p.shape([&](Vec2 q) { return sdBox(q, {cx, waist}, 27, 5, 2); }, 3, rgb8(120, 24, 40));
    p.shape(
        [&](Vec2 q) {
            return sdPolygon(q, {{cx + 10, waist}, {cx + 24, waist + 22}, {cx + 16, waist + 24}});
        },
        3, rgb8(110, 20, 36));

    // Arms on ball joints: one hanging limp, one bent the wrong way at the
    // elbow. Stitches where the cloth body holds them.
    auto arm = [&](Vec2 shoulder, Vec2 elbow, Vec2 hand) {
        p.limb(shoulder, elbow, 5.5f, 5, porcelain * 0.95f);
        p.limb(elbow, hand, 5, 4, porcelain * 0.95f);
        p.shape([=](Vec2 q) { return sdCircle(q, elbow, 6.5f); }, 5, porcelain * 0.88f);
        p.shape([=](Vec2 q) { return sdEllipse(q, hand, 6, 7); }, 5, porcelain);
    };
    arm({cx - 32, G - 128}, {cx - 44, G - 98}, {cx - 46, G - 66});
    arm({cx + 32, G - 128}, {cx + 56, G - 112}, {cx + 50, G - 138});
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {
            Vec2 st{cx + side * (22.0f + i * 4), G - 140 + i * 7.0f};
            p.flat(
                [=](Vec2 q) {
                    return sdCapsule(q, st + Vec2{-3, -2}, st + Vec2{3, 2}, 0.8f, 0.8f);
                },
                rgb8(30, 20, 24));
        }

    // The neck, and the coarse black stitches that hold the head on.
    p.limb({cx, G - 138}, at(0, 0.9f), 8, 8, porcelain * 0.9f);
    for (int i = -3; i <= 3; ++i) {
        Vec2 st{cx + i * 3.5f, G - 136};
        p.flat(
            [=](Vec2 q) {
                return sdCapsule(q, st + Vec2{-1.5f, -3}, st + Vec2{1.5f, 3}, 0.8f, 0.8f);
            },
            rgb8(20, 14, 18));
    }

    // The porcelain head, glossy.
    Lighting glaze = p.light;
    glaze.shine = 0.7f;
    glaze.gloss = 30;
    std::swap(p.light, glaze);
    p.shapeWith(
        [=](Vec2 q) {
            Vec2 l = local(q);
            return sdSmoothUnion(sdEllipse(l, hc, hx, hy * 0.92f),
                                 sdEllipse(l, hc + Vec2{0, hy * 0.35f}, hx * 0.82f, hy * 0.62f), hx * 0.2f);
        },
        hx * 0.8f,
        [=](Vec2 q) { return mix(porcelain, rgb8(200, 210, 230), 0.35f * clamp01((local(q).x - hc.x) / hx)); });
    std::swap(p.light, glaze);
    // Painted cheeks, faded.
    for (int side = -1; side <= 1; side += 2) {
        Vec2 c = at(side * 0.55f, 0.4f);
        p.flat([=](Vec2 q) { return sdCircle(q, c, 6); }, rgb8(230, 130, 140), 0.35f);
    }
    // One glass eye, blue and staring; the other fallen in, a dark socket
    // with a red spark at its bottom.
    const Vec2 eyeL = at(-0.42f, 0.02f), eyeR = at(0.42f, 0.02f);
    p.flat([=](Vec2 q) { return sdEllipse(local(q), local(eyeL), 8.5f, 7.5f); }, rgb8(248, 248, 252));
    p.flat([=](Vec2 q) { return sdCircle(q, eyeL, 6); }, rgb8(60, 130, 220));
    p.flat([=](Vec2 q) { return sdCircle(q, eyeL, 2); }, rgb8(8, 8, 16));
    p.flat([=](Vec2 q) { return sdCircle(q, eyeL + Vec2{-2.5f, -2.5f}, 1.6f); }, Rgb{1, 1, 1});
    p.flat(
        [=](Vec2 q) {
            return std::max(std::fabs(sdEllipse(local(q), local(eyeL), 8.5f, 7.5f)) - 1.2f, local(q).y - local(eyeL).y);
        },
        rgb8(30, 20, 24));
    p.flat([=](Vec2 q) { return sdEllipse(local(q), local(eyeR), 9, 8); }, rgb8(10, 4, 8));
    p.glow(eyeR + Vec2{0, 2}, 9, rgb8(255, 40, 40), 0.8f);
    p.flat([=](Vec2 q) { return sdCircle(q, eyeR + Vec2{0, 2}, 1.5f); }, rgb8(255, 120, 100));
    // Thin painted brows, high and surprised.
    for (int side = -1; side <= 1; side += 2) {
        Vec2 a = at(side * 0.2f, -0.38f), b = at(side * 0.65f, -0.36f), m = at(side * 0.42f, -0.46f);
        p.flat([=](Vec2 q) { return sdStroke(q, {a, m, b}, 0.9f); }, rgb8(120, 80, 50));
    }
    // Cracks running out of the broken socket, and a chip gone from the brow.
    const std::vector<std::vector<Vec2>> crackLines{{eyeR, at(0.6f, -0.4f), at(0.5f, -0.7f), at(0.66f, -0.95f)},
                                                    {eyeR, at(0.7f, 0.3f), at(0.62f, 0.6f)},
                                                    {eyeR, at(0.2f, 0.25f), at(0.05f, 0.2f), at(-0.1f, 0.45f)},
                                                    {at(0.5f, -0.7f), at(0.3f, -0.78f)}};
    for (const auto& line : crackLines) p.flat([=](Vec2 q) { return sdStroke(q, line, 0.9f); }, rgb8(50, 36, 40));
    p.flat(
        [=](Vec2 q) {
            return sdPolygon(q, {at(0.3f, -0.3f), at(0.52f, -0.42f), at(0.6f, -0.22f)});
        },
        rgb8(90, 80, 86));
    // The smile: a doll's little painted mouth, and round it a slit cut from
    // cheek to cheek, sewn shut.
    std::vector<Vec2> slit;
    for (int i = 0; i <= 12; ++i) {
        float t = i / 6.0f - 1;
        slit.push_back(at(t * 0.72f, 0.62f - 0.32f * t * t));
    }
    p.flat([=](Vec2 q) { return sdStroke(q, slit, 1.3f); }, rgb8(60, 10, 20));
    for (int i = 1; i < 12; i += 2) {
        Vec2 a = slit[i] + Vec2{0, -3.5f}, b = slit[i] + Vec2{0, 3.5f};
        p.flat([=](Vec2 q) { return sdCapsule(q, a, b, 0.7f, 0.7f); }, rgb8(16, 10, 14));
    }
    p.flat([=](Vec2 q) { return sdEllipse(local(q), local(at(0, 0.6f)), 4.5f, 2.6f); }, rgb8(200, 40, 60));

    // The fringe of ringlets and a lace bonnet knocked askew.
    p.shapeWith(
        [=](Vec2 q) {
            Vec2 l = local(q);
            float cap = sdEllipse(l, hc + Vec2{0, -hy * 0.3f}, hx * 1.08f, hy * 0.78f);
            float face = sdEllipse(l, hc + Vec2{0, hy * 0.35f}, hx * 0.92f, hy * 0.95f) +
                         3 * std::fabs(std::sin((l.x - hc.x) * 0.35f));
            return std::max(cap, -face);
        },
        8, [=](Vec2 q) { return hair * (0.8f + 0.25f * std::sin(local(q).x * 0.7f)); });
    p.shapeWith(
        [=](Vec2 q) {
            Vec2 l = untilt(q, hc, lean - 0.35f);
            return sdEllipse(l, hc + Vec2{-4, -hy * 0.9f}, hx * 0.95f, hy * 0.32f);
        },
        8, [=](Vec2 q) { return lace * (0.9f + 0.1f * std::sin((q.x + q.y) * 0.8f)); });
    p.flat([=](Vec2 q) { return sdCapsule(q, at(-0.9f, -0.55f), at(-1.1f, 0.1f), 2.2f, 1.4f); }, rgb8(120, 24, 40));
    return s.canvas;
}

Canvas goldenIdol() {
    Stage s(kMonsterSize, kMonsterSize);
    Painter& p = s.p;
    const float cx = s.cx, G = s.ground;
    const Rgb gold = rgb8(226, 176, 64), carved = gold * 0.42f, bronze = rgb8(150, 108, 44);
    p.metalShine = 0.8f;
    s.shadow(104);
    auto cut = [&](Vec2 a, Vec2 b, float r = 1.3f) {
        p.flat([=](Vec2 q) { return sdCapsule(q, a, b, r, r); }, carved, 0.85f);
    };

    // The plinth: two stepped blocks, a band of carved signs round the top.
    p.metal([&](Vec2 q) { return sdBox(q, {cx, G - 10}, 102, 10, 2); }, 6, bronze * 0.85f);
    p.metal([&](Vec2 q) { return sdBox(q, {cx, G - 31}, 90, 12, 2); }, 6, bronze);
    for (int i = -5; i <= 5; ++i) {
        float x = cx + i * 16.0f;
        p.flat([=](Vec2 q) { return std::fabs(sdBox(q, {x, G - 31}, 5, 5)) - 0.9f; }, bronze * 0.45f);
        p.flat([=](Vec2 q) { return sdCapsule(q, {x - 2, G - 31}, {x + 2, G - 31}, 0.9f, 0.9f); }, bronze * 0.45f);
    }

    // Seated cross-legged: the folded legs, the soles turned up.
    p.metal([&](Vec2 q) { return sdEllipse(q, {cx, G - 56}, 86, 18); }, 14, gold * 0.9f);
    for (int side = -1; side <= 1; side += 2)
        p.metal([&](Vec2 q) { return sdEllipse(q, {cx + side * 26.0f, G - 58}, 15, 8); }, 6, gold * 0.95f);
    // A great round belly under a broad chest.
    p.metal(
        [&](Vec2 q) {
            return sdSmoothUnion(sdEllipse(q, {cx, G - 96}, 52, 40), sdBox(q, {cx, G - 128}, 50, 20, 16), 14);
        },
        24, gold);
    p.flat([&](Vec2 q) { return std::fabs(sdCircle(q, {cx, G - 92}, 14)) - 1.4f; }, carved);
    p.flat([&](Vec2 q) { return std::fabs(sdCircle(q, {cx, G - 92}, 6)) - 1.2f; }, carved);
    // Thick arms, banded, the hands resting on the knees.
    for (int side = -1; side <= 1; side += 2) {
        Vec2 sh{cx + side * 50.0f, G - 136}, elbow{cx + side * 70.0f, G - 96}, hand{cx + side * 58.0f, G - 68};
        p.metal(
            [=](Vec2 q) {
                return sdSmoothUnion(sdCapsule(q, sh, elbow, 17, 14), sdCapsule(q, elbow, hand, 14, 12), 6);
            },
            12, gold * 0.95f);
        p.metal([=](Vec2 q) { return sdEllipse(q, hand + Vec2{0, 4}, 14, 10); }, 8, gold);
        Vec2 band = sh + (elbow - sh) * 0.55f;
        p.metal(
            [=](Vec2 q) {
                return sdCapsule(q, band + Vec2{-15, -2}, band + Vec2{15, 2}, 3.5f, 3.5f);
            },
            3, gold * 1.12f);
    }
    // A collar of gold plates with a ruby at its heart.
    p.metal(
        [&](Vec2 q) {
            return std::max(std::fabs(sdEllipse(q, {cx, G - 152}, 46, 20)) - 5, q.y - (G - 140));
        },
        4, gold * 1.1f);
    p.glow({cx, G - 136}, 16, rgb8(255, 30, 50), 0.4f);
    p.shape([&](Vec2 q) { return std::fabs(q.x - cx) * 1.3f + std::fabs(q.y - (G - 136)) - 7; }, 3, rgb8(200, 16, 40));

    // The head: broad and square, long-lobed ears, under a stepped crown.
    const Vec2 head{cx, G - 168};
    for (int side = -1; side <= 1; side += 2)
        p.metal(
            [&](Vec2 q) {
                return sdCapsule(q, head + Vec2{side * 40.0f, -14}, head + Vec2{side * 44.0f, 18}, 9, 7);
            },
            6, gold * 0.9f);
    p.metal([&](Vec2 q) { return sdBox(q, head, 38, 32, 13); }, 18, gold);
    p.metal(
        [&](Vec2 q) {
            return sdUnion(
                sdBox(q, head + Vec2{0, -36}, 42, 6, 2),
                sdPolygon(q, {head + Vec2{-36, -40}, head + Vec2{36, -40}, head + Vec2{24, -52}, head + Vec2{14, -52},
                              head + Vec2{0, -64}, head + Vec2{-14, -52}, head + Vec2{-24, -52}}));
        },
        6, gold * 1.05f);
    for (int i = -3; i <= 3; ++i) {
        // Zigzags cut in the crown's band.
        Vec2 a = head + Vec2{i * 11.0f - 5, -33}, b = head + Vec2{i * 11.0f, -39}, c = head + Vec2{i * 11.0f + 5, -33};
        cut(a, b, 0.9f);
        cut(b, c, 0.9f);
    }
    // A heavy carved brow, ruby eyes burning under it, a flat broad nose and
    // a wide mouth set hard, fangs at its corners.
    cut(head + Vec2{-30, -12}, head + Vec2{-6, -8}, 2.2f);
    cut(head + Vec2{30, -12}, head + Vec2{6, -8}, 2.2f);
    for (int side = -1; side <= 1; side += 2) {
        Vec2 e = head + Vec2{side * 17.0f, -1};
        p.glow(e, 24, rgb8(255, 30, 50), 0.7f);
        p.shape([=](Vec2 q) { return std::fabs(q.x - e.x) * 0.8f + std::fabs(q.y - e.y) * 1.4f - 7; }, 3,
                rgb8(210, 16, 40));
        p.flat([=](Vec2 q) { return sdCircle(q, e + Vec2{-2.5f, -1.5f}, 1.6f); }, rgb8(255, 200, 200));
    }
    p.metal(
        [&](Vec2 q) {
            return sdPolygon(q, {head + Vec2{-4, 0}, head + Vec2{4, 0}, head + Vec2{10, 14}, head + Vec2{-10, 14}});
        },
        4, gold * 1.05f);
    cut(head + Vec2{-10, 15}, head + Vec2{10, 15}, 1.2f);
    cut(head + Vec2{-20, 22}, head + Vec2{20, 22}, 1.8f);
    cut(head + Vec2{-20, 22}, head + Vec2{-23, 26}, 1.5f);
    cut(head + Vec2{20, 22}, head + Vec2{23, 26}, 1.5f);
    for (int side = -1; side <= 1; side += 2)
        p.flat(
            [=](Vec2 q) {
                return sdPolygon(
                    q, {head + Vec2{side * 14.0f, 21}, head + Vec2{side * 18.0f, 21}, head + Vec2{side * 16.0f, 28}});
            },
            rgb8(250, 236, 190));
    return s.canvas;
}

}  // namespace artgen
