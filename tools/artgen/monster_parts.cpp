// Parts several monsters are made of.
#include <algorithm>
#include <cmath>

#include "monster_stage.h"
#include "noise.h"

namespace artgen {

// Each eye sits `spread` from the centre, so the pair is twice that apart.
void blobEyes(Painter& p, Vec2 centre, float spread, float r) {
    for (int side = -1; side <= 1; side += 2) {
        Vec2 e = centre + Vec2{side * spread, 0};
        p.ellipse(e, r, r * 1.25f, rgb8(16, 14, 18), r * 0.8f);
        // The highlight has the same offset on both eyes rather than a mirrored one, so they
        // appear lit from one side.
        p.flat([=](Vec2 q) { return sdCircle(q, e + Vec2{-r * 0.35f, -r * 0.45f}, r * 0.3f); }, Rgb{1, 1, 1}, 0.9f);
    }
}

// Paint order matters: the hood goes first so that the head covers its middle, and the eyes and
// tongue go on top. `turn` shifts the snout and tongue sideways by 0.3 of the size per unit, while
// the skull and eyes stay put.
void snakeHead(Painter& p, Vec2 at, float size, Rgb scales, Rgb belly, bool hood, float turn) {
    if (hood)
        p.shapeWith(
            [=](Vec2 q) {
                return sdEllipse(q, at + Vec2{0, size * 0.9f}, size * 1.5f, size * 1.6f);
            },
            size * 0.6f,
            [=](Vec2 q) {
                // At size 20 the hood's half width is 30: belly colour up to 7.5 from the middle,
                // full scale colour from 18 outwards.
                float band = std::fabs(q.x - at.x) / (size * 1.5f);
                return mix(belly, scales, smoothstep(0.25f, 0.6f, band));
            });
    p.shapeWith(
        [=](Vec2 q) {
            return sdSmoothUnion(sdEllipse(q, at, size * 0.85f, size * 0.7f),
                                 sdEllipse(q, at + Vec2{turn * size * 0.3f, size * 0.45f}, size * 0.6f, size * 0.45f),
                                 size * 0.3f);
        },
        size * 0.5f, [=](Vec2 q) { return scales * (0.85f + 0.25f * valueNoise(q.x * 0.4f, q.y * 0.4f, 7)); });
    p.eyes(at + Vec2{-size * 0.42f, -size * 0.05f}, at + Vec2{size * 0.42f, -size * 0.05f}, size * 0.17f,
           rgb8(250, 210, 40), true);
    // The tongue starts at 0.8 of the size, just inside the snout's lower edge at 0.9, so no gap
    // shows before it forks.
    Vec2 mouth = at + Vec2{turn * size * 0.3f, size * 0.8f};
    p.limb(mouth, mouth + Vec2{0, size * 0.45f}, size * 0.04f, size * 0.03f, rgb8(200, 40, 60));
    p.limb(mouth + Vec2{0, size * 0.45f}, mouth + Vec2{-size * 0.12f, size * 0.6f}, size * 0.03f, size * 0.02f,
           rgb8(200, 40, 60));
    p.limb(mouth + Vec2{0, size * 0.45f}, mouth + Vec2{size * 0.12f, size * 0.6f}, size * 0.03f, size * 0.02f,
           rgb8(200, 40, 60));
}

// A serpent's neck or body as a chain of round segments through `points`.
void serpentBody(Painter& p, const std::vector<Vec2>& points, float r0, float r1, Rgb scales, Rgb belly) {
    // Adding to i instead of subtracting from the size avoids unsigned wrap-around on an empty
    // list. Fewer than two points draw nothing, so the divisions below never meet zero.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        float t0 = float(i) / (points.size() - 1), t1 = float(i + 1) / (points.size() - 1);
        // The radius follows the point's index, not the length covered, and neighbouring segments
        // agree where they join: three points from 10 to 4 give 10, 7, 4.
        float ra = r0 + (r1 - r0) * t0, rb = r0 + (r1 - r0) * t1;
        Vec2 a = points[i], b = points[i + 1];
        p.shapeWith([=](Vec2 q) { return sdCapsule(q, a, b, ra, rb); }, std::max(ra, rb),
                    [=](Vec2 q) {
                        // Measured horizontally from the segment's midpoint, not square to its
                        // axis, so the belly strip runs vertically within each segment.
                        float across = std::fabs(q.x - (a.x + b.x) / 2) / std::max(ra, rb);
                        float scale = 0.85f + 0.2f * valueNoise(q.x * 0.35f, q.y * 0.35f, 3);
                        return mix(belly, scales, smoothstep(0.2f, 0.55f, across)) * scale;
                    });
    }
}

void waterRing(Painter& p, Vec2 centre, float rx, float ry) {
    // The absolute value turns the filled ellipse into a band along its outline; an ry of 10 gives
    // 3.5 on either side of it.
    p.shapeWith([=](Vec2 q) { return std::fabs(sdEllipse(q, centre, rx, ry)) - ry * 0.35f; }, ry * 0.3f,
                [=](Vec2 q) { return rgb8(60, 150, 170) * (0.8f + 0.4f * valueNoise(q.x * 0.2f, q.y * 0.5f, 5)); });
    p.flat([=](Vec2 q) { return std::fabs(sdEllipse(q, centre, rx * 1.05f, ry * 1.05f)) - 1.0f; }, rgb8(220, 250, 255),
           0.6f);
}

// The same seed and arguments repeat the same sparks.
void sparks(Painter& p, Vec2 around, float spread, Rgb colour, int count, std::uint32_t seed) {
    Dice d(seed);
    for (int i = 0; i < count; ++i) {
        // Braces evaluate left to right, so x is drawn before y, and reordering the draws changes
        // the pictures. The range reaches further up than down.
        Vec2 s = around + Vec2{d.range(-spread, spread), d.range(-spread, spread * 0.6f)};
        p.glow(s, d.range(4, 9), colour, 0.9f);
        p.flat([=](Vec2 q) { return sdCircle(q, s, 1.3f); }, mix(colour, Rgb{1, 1, 1}, 0.6f));
    }
}

// Fine dark cracks over a stone figure, only where the figure is solid.
void cracks(Canvas& c, std::uint32_t seed, int count) {
    // The lines go on a separate canvas first, so that they can be masked by the figure
    // afterwards.
    Canvas lines(c.width(), c.height());
    Dice d(seed);
    for (int k = 0; k < count; ++k) {
        Vec2 at{d.range(c.width() * 0.3f, c.width() * 0.7f), d.range(c.height() * 0.1f, c.height() * 0.85f)};
        for (int step = 0; step < 12; ++step) {
            // Each step goes down by 2 to 7, so a crack of twelve steps falls 24 to 84 pixels. A
            // longer step would also need a larger box below, or its end would be cut off.
            Vec2 next = at + Vec2{d.range(-5, 5), d.range(2, 7)};
            Vec2 a = at;
            fillShape(
                lines, boxAround(a, 10, 10), [=](Vec2 q) { return sdCapsule(q, a, next, 0.5f, 0.5f); },
                rgb8(70, 66, 64), 0.8f);
            at = next;
        }
    }
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const Rgba& l = lines.at(x, y);
            // The alpha test keeps cracks off the empty background and the soft edges of the
            // figure.
            if (l.a > 0 && c.at(x, y).a > 0.95f) c.blend(x, y, {l.r, l.g, l.b}, l.a);
        }
}

}  // namespace artgen
