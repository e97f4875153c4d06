/*
 * Turns distance functions into shaded, coloured bodies on one canvas and stacks them into larger
 * figures such as a beast or a framed mirror. Each painting call works on what is already there,
 * so the order of calls is the order of depth: far parts first, near parts and details last. The
 * solid shapes pass through paintSolid under the painter's current light, while flat fills and
 * glows ignore it. Bounding boxes are narrowed for the simple round shapes and limbs and cover the
 * canvas otherwise. Choosing a colour from words and a file format from a name are separate
 * helpers.
 */
#include "creature_kit.h"

#include <algorithm>
#include <cmath>

#include "image_files.h"
#include "noise.h"

namespace artgen {

// ---- painter ----------------------------------------------------------------------------

void Painter::shape(const Sdf& sdf, float bevel, Rgb colour, float outline) {
    paintSolid(c, boxOf(c), sdf, bevel, colour, light, outline);
}
void Painter::shapeWith(const Sdf& sdf, float bevel, const std::function<Rgb(Vec2)>& colour, float outline) {
    paintSolid(c, boxOf(c), sdf, bevel, colour, light, outline);
}
void Painter::ellipse(Vec2 centre, float rx, float ry, Rgb colour, float bevel) {
    if (bevel < 0) bevel = std::min(rx, ry);
    paintSolid(
        c, boxAround(centre, rx, ry), [=](Vec2 p) { return sdEllipse(p, centre, rx, ry); }, bevel, colour, light);
}
void Painter::limb(Vec2 a, Vec2 b, float r0, float r1, Rgb colour) {
    // The box reaches the thicker radius plus 3 pixels beyond both ends, leaving room for the
    // edge. With ends at x 10 and 50 and radii 5 and 3 it runs from 2 to 58.
    Box box{int(std::min(a.x, b.x) - std::max(r0, r1) - 3), int(std::min(a.y, b.y) - std::max(r0, r1) - 3),
            int(std::max(a.x, b.x) + std::max(r0, r1) + 3), int(std::max(a.y, b.y) + std::max(r0, r1) + 3)};
    paintSolid(
        c, box, [=](Vec2 p) { return sdCapsule(p, a, b, r0, r1); }, std::max(r0, r1), colour, light);
}
void Painter::bentLimb(Vec2 a, Vec2 joint, Vec2 b, float r0, float r1, float r2, Rgb colour) {
    float r = std::max({r0, r1, r2});
    Box box{int(std::min({a.x, joint.x, b.x}) - r - 3), int(std::min({a.y, joint.y, b.y}) - r - 3),
            int(std::max({a.x, joint.x, b.x}) + r + 3), int(std::max({a.y, joint.y, b.y}) + r + 3)};
    paintSolid(
        c, box,
        [=](Vec2 p) {
            return sdSmoothUnion(sdCapsule(p, a, joint, r0, r1), sdCapsule(p, joint, b, r1, r2), r1 * 0.5f);
        },
        r, colour, light);
}
void Painter::polygon(const std::vector<Vec2>& points, Rgb colour, float bevel) {
    paintSolid(
        c, boxOf(c), [&](Vec2 p) { return sdPolygon(p, points); }, bevel, colour, light);
}
void Painter::flat(const Sdf& sdf, Rgb colour, float alpha) { fillShape(c, boxOf(c), sdf, colour, alpha); }
void Painter::glow(Vec2 centre, float radius, Rgb colour, float strength) {
    Box b = boxAround(centre, radius, radius);
    // The glow may hang over the border, and Canvas::at checks no bounds, so the loops are clamped
    // to the canvas.
    for (int y = std::max(b.y0, 0); y < std::min(b.y1, c.height()); ++y)
        for (int x = std::max(b.x0, 0); x < std::min(b.x1, c.width()); ++x) {
            float d = length(Vec2{x + 0.5f, y + 0.5f} - centre) / radius;
            if (d >= 1) continue;
            // The falloff is squared: halfway out, a strength of 0.8 leaves 0.8 * 0.25 = 0.2, and
            // it reaches 0 at the radius without a visible rim.
            float a = strength * (1 - d) * (1 - d);
            Rgba& px = c.at(x, y);
            // Light adds up: brighten what is there, or lay a haze on clear parts.
            if (px.a > 0.01f) {
                px.r = std::min(1.0f, px.r + colour.r * a);
                px.g = std::min(1.0f, px.g + colour.g * a);
                px.b = std::min(1.0f, px.b + colour.b * a);
                // Haze over haze grows thicker.
                px.a = std::min(1.0f, px.a + a * 0.5f * (1 - px.a));
            } else {
                c.blend(x, y, colour, a * 0.8f);
            }
        }
}
void Painter::eyes(Vec2 left, Vec2 right, float r, Rgb iris, bool glowing) {
    for (Vec2 e : {left, right}) {
        if (glowing) {
            glow(e, r * 3.5f, iris, 0.7f);
            flat([=](Vec2 p) { return sdEllipse(p, e, r, r * 0.75f); }, mix(iris, Rgb{1, 1, 1}, 0.5f));
        } else {
            // White, iris, pupil and glint are laid in that order, each smaller than the last. For
            // r = 10 the radii are 10, 6, 3 and 1.8.
            flat([=](Vec2 p) { return sdEllipse(p, e, r, r * 0.8f); }, rgb8(240, 236, 224));
            flat([=](Vec2 p) { return sdCircle(p, e + Vec2{0, r * 0.1f}, r * 0.6f); }, iris);
            flat([=](Vec2 p) { return sdCircle(p, e + Vec2{0, r * 0.1f}, r * 0.3f); }, rgb8(10, 8, 8));
            flat([=](Vec2 p) { return sdCircle(p, e + Vec2{-r * 0.25f, -r * 0.2f}, r * 0.18f); }, Rgb{1, 1, 1});
        }
    }
}
void Painter::metal(const Sdf& sdf, float bevel, Rgb colour) {
    // The light is shared by later shapes, so it is put back after the metal settings have been
    // used for this one.
    Lighting keep = light;
    light.shine = metalShine;
    light.gloss = 14;
    paintSolid(c, boxOf(c), sdf, bevel, colour, light);
    light = keep;
}

Rgb namedColour(const std::string& words, Rgb otherwise) {
    static const std::pair<const char*, Rgb> colours[] = {
        {"crimson", rgb8(150, 20, 30)}, {"red", rgb8(180, 40, 36)},     {"orange", rgb8(220, 120, 40)},
        {"gold", rgb8(220, 176, 70)},   {"yellow", rgb8(220, 200, 70)}, {"green", rgb8(70, 130, 60)},
        {"teal", rgb8(40, 140, 140)},   {"blue", rgb8(50, 90, 170)},    {"purple", rgb8(110, 50, 140)},
        {"violet", rgb8(130, 70, 180)}, {"pink", rgb8(220, 140, 160)},  {"brown", rgb8(120, 80, 48)},
        {"black", rgb8(40, 36, 44)},    {"white", rgb8(228, 228, 232)}, {"silver", rgb8(190, 196, 206)},
        {"grey", rgb8(120, 120, 126)},  {"gray", rgb8(120, 120, 126)},
    };
    size_t best = std::string::npos;
    Rgb found = otherwise;
    for (const auto& [word, colour] : colours) {
        // The earliest word in the text wins, not the first in the table: "blue cloak with gold
        // trim" gives blue though gold is listed earlier. A miss is npos, which is never below
        // best.
        size_t at = words.find(word);
        if (at < best) best = at, found = colour;
    }
    return found;
}

void drawMirror(Painter& p, Vec2 c, float rx, float ry) {
    p.shapeWith([=](Vec2 q) { return sdEllipse(q, c, rx - 8, ry - 8); }, 20,
                [=](Vec2 q) {
                    float t = clamp01((q.y - (c.y - ry)) / (2 * ry));
                    return mix(rgb8(60, 70, 90), rgb8(20, 24, 40), t);
                },
                0.5f);
    // Taking the absolute distance minus 9 turns the oval into a band reaching about 9 pixels to
    // either side of its outline. It overlaps the glass, inset by 8, and so hides its edge.
    p.metal([=](Vec2 q) { return std::fabs(sdEllipse(q, c, rx, ry)) - 9; }, 7, rgb8(214, 170, 70));
    for (int i = 0; i < 10; ++i) {
        float a = i * 0.628f;
        Vec2 b{c.x + std::cos(a) * (rx + 8), c.y + std::sin(a) * (ry + 8)};
        p.metal([=](Vec2 q) { return sdCircle(q, b, 5); }, 4, rgb8(230, 190, 90));
    }
}

void writePicture(const std::string& path, const Canvas& c) {
    // The length test comes first because size() - 4 would wrap round on a shorter name. The match
    // is case-sensitive, and other names are written as PNG.
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".bmp") == 0)
        writeBmp(path, c);
    else
        writePng(path, c);
}

// ---- a beast ----------------------------------------------------------------------------------

void paintBeast(Painter& p, const BeastLook& B, float cx, float G) {
    // The body's measures scale with length and height, and y grows downwards. With the default
    // 170 by 100 and legs 1, lift is 60 and the head's centre lies about 80 left of cx and 92
    // above the floor G.
    const float Lh = B.length, Hh = B.height;
    // Shorter legs bring the whole body down towards the floor.
    const float lift = Hh * 0.6f * B.legs;
    const Vec2 body{cx + Lh * 0.08f, G - lift - Hh * 0.02f};
    const Vec2 chest{cx - Lh * 0.25f, G - lift - Hh * 0.06f};
    const Vec2 head{cx - Lh * 0.47f, G - lift - Hh * 0.32f};
    const float headR = Hh * 0.24f;
    Rgb fur = B.fur;
    auto furry = [&](Vec2 q) {
        float grain = fbm(q.x * 0.15f, q.y * 0.5f, 2, 3);
        // The belly colour sets in below the middle of the body: at height 100 and lift 60 it
        // starts 55 above the floor and is full, at 70 percent, 30 above it.
        float under = clamp01((q.y - (G - lift + Hh * 0.05f)) / (Hh * 0.25f));
        return mix(fur, B.belly, under * 0.7f) * (0.85f + 0.3f * grain);
    };
    if (B.smoke)
        for (int i = 0; i < 9; ++i) {
            Vec2 c{cx + (hashUnit(i, 1) - 0.5f) * Lh * 1.2f, G - Hh * (0.2f + hashUnit(i, 2) * 0.9f)};
            p.glow(c, Hh * (0.3f + 0.2f * hashUnit(i, 3)), rgb8(40, 30, 40), 0.8f);
        }
    // Tail, far legs, body, near legs, head.
    Vec2 tailBase{cx + Lh * 0.45f, G - lift - Hh * 0.1f};
    Rgb tailColour = B.tail.r >= 0 ? B.tail : fur;
    if (B.thinTail) {
        Vec2 prev = tailBase;
        for (int i = 1; i <= 12; ++i) {
            // Twelve short limbs follow a sine, each starting where the last ended. At height 100
            // the tail hangs about 40 below its base halfway along and ends about 13 above it,
            // thinning on the way.
            float t = i / 12.0f;
            Vec2 next{tailBase.x + Lh * B.tailLength * t, tailBase.y + Hh * 0.5f * std::sin(t * 3.0f) - Hh * 0.2f * t};
            p.limb(prev, next, Hh * 0.05f * (1 - t * 0.7f), Hh * 0.05f * (1 - t * 0.7f) * 0.9f, tailColour);
            prev = next;
        }
    } else {
        p.limb(tailBase, tailBase + Vec2{Lh * B.tailLength * 0.6f, -Hh * 0.35f}, Hh * 0.09f, Hh * 0.04f, tailColour);
    }
    auto leg = [&](float x, bool near, bool front) {
        // The far pair is darkened to 70 percent so it reads as in shade behind the trunk, which
        // is painted over it.
        Rgb c = near ? fur : fur * 0.7f;
        float top = G - lift, r = Hh * (front ? 0.1f : 0.12f);
        Vec2 knee{x + (front ? -Hh * 0.04f : Hh * 0.06f), G - lift * 0.5f};
        Vec2 paw{x + (front ? -Hh * 0.08f : 0), G - Hh * 0.04f};
        p.bentLimb({x, top}, knee, paw, r, r * 0.7f, r * 0.55f, c);
        p.ellipse(paw + Vec2{-r * 0.3f, 0}, r * 0.9f, r * 0.5f, c * 0.9f);
    };
    leg(cx - Lh * 0.2f, false, true);
    leg(cx + Lh * 0.33f, false, false);
    p.shapeWith(
        [&](Vec2 q) {
            return sdSmoothUnion(sdEllipse(q, body, Lh * 0.45f, Hh * 0.32f),
                                 sdEllipse(q, chest, Lh * 0.22f, Hh * 0.36f), Hh * 0.15f);
        },
        Hh * 0.3f, furry);
    if (B.barding.r >= 0) {
        // max() intersects the oval with everything above a line, so the barding covers the back
        // and leaves the belly bare.
        p.shapeWith(
            [&](Vec2 q) { return std::max(sdEllipse(q, body, Lh * 0.4f, Hh * 0.33f), q.y - (G - lift + Hh * 0.1f)); },
            Hh * 0.15f, [&](Vec2 q) { return B.barding * (0.9f + 0.15f * std::sin(q.x * 0.3f)); });
        for (int i = 0; i < 5; ++i)
            p.metal(
                [&, i](Vec2 q) {
                    return sdCircle(q, {body.x - Lh * 0.3f + i * Lh * 0.15f, G - lift + Hh * 0.05f}, Hh * 0.035f);
                },
                Hh * 0.03f, rgb8(190, 190, 200));
    }
    leg(cx - Lh * 0.28f, true, true);
    leg(cx + Lh * 0.25f, true, false);
    // Head: skull, snout, jaw, ears.
    Vec2 snoutTip{head.x - headR * 1.3f * B.snout, head.y + headR * 0.35f};
    // The two sides give ear offsets of -0.05 and 0.65 head radii. The ears precede the skull so
    // it covers their roots, and roundEars wins over pointedEars, which is on by default.
    for (int side = -1; side <= 1; side += 2) {
        Vec2 ear = head + Vec2{headR * (0.3f + side * 0.35f), -headR * 0.7f};
        if (B.roundEars)
            p.ellipse(ear + Vec2{0, -headR * 0.2f}, headR * 0.45f, headR * 0.45f, rgb8(220, 150, 160));
        else if (B.pointedEars)
            p.polygon({ear + Vec2{-headR * 0.3f, headR * 0.2f}, ear + Vec2{headR * 0.05f, -headR * 0.75f},
                       ear + Vec2{headR * 0.35f, headR * 0.25f}},
                      fur * 0.85f, headR * 0.2f);
    }
    if (B.snarl) {
        // An open jaw with teeth.
        Vec2 jaw{snoutTip.x + headR * 0.3f, snoutTip.y + headR * 0.45f};
        // The mouth, teeth and lower jaw are painted before the skull, which then covers the
        // places where they join it.
        p.flat(
            [&](Vec2 q) {
                return sdPolygon(q, {{head.x, head.y + headR * 0.3f}, snoutTip + Vec2{0, headR * 0.05f}, jaw});
            },
            rgb8(120, 20, 30));
        for (int i = 0; i < 4; ++i) {
            float t = 0.2f + 0.22f * i;
            Vec2 a = head + (snoutTip - head) * t + Vec2{0, headR * 0.3f};
            p.flat(
                [&](Vec2 q) {
                    return sdPolygon(
                        q, {a + Vec2{-headR * 0.06f, 0}, a + Vec2{headR * 0.06f, 0}, a + Vec2{0, headR * 0.18f}});
                },
                rgb8(250, 245, 230));
        }
        p.limb({head.x, head.y + headR * 0.5f}, jaw, headR * 0.22f, headR * 0.12f, fur * 0.9f);
    }
    p.shapeWith(
        [&](Vec2 q) {
            // With snout 0 the capsule's tip falls straight below the head's centre, a flat face;
            // 1 pushes it 1.3 head radii forward.
            return sdSmoothUnion(sdCircle(q, head, headR), sdCapsule(q, head, snoutTip, headR * 0.55f, headR * 0.32f),
                                 headR * 0.3f);
        },
        headR * 0.7f, furry);
    p.ellipse(snoutTip + Vec2{headR * 0.05f, -headR * 0.05f}, headR * 0.16f, headR * 0.12f, rgb8(30, 20, 20));
    p.eyes(head + Vec2{-headR * 0.35f, -headR * 0.15f}, head + Vec2{headR * 0.15f, -headR * 0.2f}, headR * 0.15f, B.eye,
           B.glowingEyes);
    // A negative red marks an absent collar, and the spikes are drawn inside this branch, so they
    // need a collar to appear.
    if (B.collar.r >= 0) {
        Vec2 neck{head.x + headR * 0.9f, head.y + headR * 0.7f};
        p.metal(
            [&](Vec2 q) {
                return sdCapsule(q, neck + Vec2{-headR * 0.2f, -headR * 0.7f}, neck + Vec2{headR * 0.1f, headR * 0.7f},
                                 headR * 0.2f, headR * 0.2f);
            },
            headR * 0.15f, B.collar);
        if (B.spikes)
            for (int i = 0; i < 4; ++i) {
                // The four spikes follow the slant of the collar, from 0.6 head radii above the
                // neck point to 0.6 below, pointing forwards.
                Vec2 s = neck + Vec2{-headR * 0.2f + i * headR * 0.1f, -headR * 0.6f + i * headR * 0.4f};
                p.metal(
                    [&](Vec2 q) {
                        return sdPolygon(
                            q, {s + Vec2{0, -headR * 0.1f}, s + Vec2{-headR * 0.35f, 0}, s + Vec2{0, headR * 0.1f}});
                    },
                    headR * 0.06f, rgb8(200, 200, 210));
            }
    }
}

}  // namespace artgen
