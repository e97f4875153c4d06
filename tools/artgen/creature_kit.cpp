#include "creature_kit.h"

#include <algorithm>
#include <cmath>

#include "image_files.h"
#include "noise.h"
#include "person_head.h"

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
    for (int y = std::max(b.y0, 0); y < std::min(b.y1, c.height()); ++y)
        for (int x = std::max(b.x0, 0); x < std::min(b.x1, c.width()); ++x) {
            float d = length(Vec2{x + 0.5f, y + 0.5f} - centre) / radius;
            if (d >= 1) continue;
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
            flat([=](Vec2 p) { return sdEllipse(p, e, r, r * 0.8f); }, rgb8(240, 236, 224));
            flat([=](Vec2 p) { return sdCircle(p, e + Vec2{0, r * 0.1f}, r * 0.6f); }, iris);
            flat([=](Vec2 p) { return sdCircle(p, e + Vec2{0, r * 0.1f}, r * 0.3f); }, rgb8(10, 8, 8));
            flat([=](Vec2 p) { return sdCircle(p, e + Vec2{-r * 0.25f, -r * 0.2f}, r * 0.18f); }, Rgb{1, 1, 1});
        }
    }
}
void Painter::metal(const Sdf& sdf, float bevel, Rgb colour) {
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
    p.metal([=](Vec2 q) { return std::fabs(sdEllipse(q, c, rx, ry)) - 9; }, 7, rgb8(214, 170, 70));
    for (int i = 0; i < 10; ++i) {
        float a = i * 0.628f;
        Vec2 b{c.x + std::cos(a) * (rx + 8), c.y + std::sin(a) * (ry + 8)};
        p.metal([=](Vec2 q) { return sdCircle(q, b, 5); }, 4, rgb8(230, 190, 90));
    }
}

void writePicture(const std::string& path, const Canvas& c) {
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".bmp") == 0)
        writeBmp(path, c);
    else
        writePng(path, c);
}

// ---- a person -------------------------------------------------------------------------------

namespace {

bool has(Rgb c) { return c.r >= 0; }

void paintWeapon(Painter& p, Weapon w, Vec2 hand, float H, Rgb metalColour, float ground, bool raised) {
    const Rgb wood = rgb8(110, 70, 36);
    switch (w) {
        case Weapon::None: break;
        case Weapon::Spear: {
            Vec2 top{hand.x, hand.y - H * 0.62f}, bottom{hand.x, std::min(ground - 4, hand.y + H * 0.45f)};
            p.limb(bottom, top, H * 0.013f, H * 0.013f, wood);
            p.metal(
                [=](Vec2 q) {
                    return sdPolygon(q, {{top.x, top.y - H * 0.14f},
                                         {top.x + H * 0.03f, top.y},
                                         {top.x, top.y + H * 0.02f},
                                         {top.x - H * 0.03f, top.y}});
                },
                H * 0.02f, metalColour);
            break;
        }
        case Weapon::Halberd: {
            Vec2 top{hand.x, hand.y - H * 0.62f}, bottom{hand.x, std::min(ground - 4, hand.y + H * 0.45f)};
            p.limb(bottom, top, H * 0.013f, H * 0.013f, rgb8(40, 30, 24));
            p.metal(
                [=](Vec2 q) {
                    return sdUnion(
                        sdPolygon(q,
                                  {{top.x, top.y - H * 0.12f}, {top.x + H * 0.02f, top.y}, {top.x - H * 0.02f, top.y}}),
                        sdPolygon(q, {{top.x, top.y + H * 0.01f},
                                      {top.x + H * 0.12f, top.y - H * 0.02f},
                                      {top.x + H * 0.1f, top.y + H * 0.1f},
                                      {top.x, top.y + H * 0.07f}}));
                },
                H * 0.02f, metalColour);
            break;
        }
        case Weapon::Sword:
        case Weapon::GreatSword: {
            float len = w == Weapon::Sword ? H * 0.36f : H * 0.5f;
            float width = w == Weapon::Sword ? H * 0.022f : H * 0.03f;
            // Raised high it leans out; held in both hands it slants past the face.
            Vec2 dir = raised ? Vec2{0.25f, -1} : w == Weapon::GreatSword ? Vec2{-0.5f, -1} : Vec2{0, -1};
            dir = dir * (1 / length(dir));
            Vec2 n{-dir.y, dir.x};
            Vec2 guard = hand + dir * (H * 0.03f), tip = guard + dir * len;
            p.metal(
                [=](Vec2 q) {
                    return sdPolygon(q, {guard + n * width, guard + dir * (len * 0.9f) + n * width, tip,
                                         guard + dir * (len * 0.9f) - n * width, guard - n * width});
                },
                width, metalColour);
            p.flat(
                [=](Vec2 q) {
                    return sdCapsule(q, guard + dir * (H * 0.02f), tip - dir * (H * 0.04f), H * 0.003f, H * 0.003f);
                },
                rgb8(250, 250, 255), 0.6f);
            p.metal(
                [=](Vec2 q) {
                    return sdCapsule(q, guard + n * (H * 0.07f), guard - n * (H * 0.07f), H * 0.014f, H * 0.014f);
                },
                H * 0.012f, rgb8(210, 170, 70));
            break;
        }
        case Weapon::Mace: {
            // Resting on the shoulder: the head above and behind the hand.
            Vec2 head{hand.x - H * 0.12f, hand.y - H * 0.38f};
            p.limb(hand + Vec2{0, H * 0.05f}, head, H * 0.02f, H * 0.02f, rgb8(70, 60, 56));
            for (int i = 0; i < 8; ++i) {
                float a = i * 0.785f;
                Vec2 tip = head + Vec2{std::cos(a), std::sin(a)} * (H * 0.11f);
                p.metal([=](Vec2 q) { return sdCapsule(q, head, tip, H * 0.025f, H * 0.004f); }, H * 0.01f,
                        metalColour * 0.8f);
            }
            p.metal([=](Vec2 q) { return sdCircle(q, head, H * 0.075f); }, H * 0.06f, metalColour);
            break;
        }
        case Weapon::Hammer: {
            // A great hammer held slantwise across the body, its head up by the
            // off shoulder, where the whole of it shows.
            const Vec2 dir = Vec2{1, -1} * 0.7071f, n{-dir.y, dir.x};
            const Vec2 butt = hand - dir * (H * 0.12f), top = hand + dir * (H * 0.5f);
            p.limb(butt, top, H * 0.016f, H * 0.016f, rgb8(70, 56, 44));
            for (float t : {0.08f, 0.16f, 0.24f})
                p.metal([=](Vec2 q) { return sdCircle(q, butt + dir * (H * t), H * 0.02f); }, H * 0.01f,
                        metalColour * 0.7f);
            auto headShape = [=](Vec2 q) {
                Vec2 d = q - top;
                Vec2 local{dot(d, n), dot(d, dir)};
                float block = sdBox(local, {0, 0}, H * 0.13f, H * 0.06f, H * 0.012f);
                float faces = sdBox(local, {0, 0}, H * 0.145f, H * 0.045f, H * 0.01f);
                return sdUnion(block, faces);
            };
            p.metal(headShape, H * 0.03f, metalColour);
            p.metal([=](Vec2 q) { return sdCircle(q, top + dir * (H * 0.075f), H * 0.018f); }, H * 0.012f,
                    metalColour * 0.8f);
            break;
        }
        case Weapon::Axe: {
            Vec2 top{hand.x + H * 0.04f, hand.y - H * 0.28f};
            p.limb(hand + Vec2{-H * 0.01f, H * 0.06f}, top, H * 0.014f, H * 0.014f, wood);
            p.metal(
                [=](Vec2 q) {
                    return sdPolygon(q, {{top.x, top.y + H * 0.02f},
                                         {top.x - H * 0.11f, top.y - H * 0.06f},
                                         {top.x - H * 0.13f, top.y + H * 0.06f},
                                         {top.x - H * 0.11f, top.y + H * 0.13f},
                                         {top.x, top.y + H * 0.07f}});
                },
                H * 0.02f, metalColour);
            break;
        }
        case Weapon::Staff: {
            Vec2 top{hand.x, hand.y - H * 0.5f}, bottom{hand.x, ground - 2};
            p.metal([=](Vec2 q) { return sdCapsule(q, bottom, top, H * 0.012f, H * 0.014f); }, H * 0.012f, metalColour);
            p.metal(
                [=](Vec2 q) {
                    return std::fabs(sdCircle(q, top - Vec2{0, H * 0.05f}, H * 0.05f)) - H * 0.008f;
                },
                H * 0.008f, metalColour);
            Vec2 crystal = top - Vec2{0, H * 0.05f};
            p.glow(crystal, H * 0.14f, rgb8(120, 180, 255), 0.6f);
            p.shape([=](Vec2 q) { return std::fabs(q.x - crystal.x) * 1.8f + std::fabs(q.y - crystal.y) - H * 0.05f; },
                    H * 0.02f, rgb8(120, 190, 255));
            break;
        }
        case Weapon::Quill: {
            Vec2 nib{hand.x - H * 0.05f, hand.y + H * 0.2f}, end{hand.x + H * 0.12f, hand.y - H * 0.5f};
            Vec2 d = (end - nib) * (1 / length(end - nib));
            Vec2 n{-d.y, d.x};
            std::vector<Vec2> vane;
            for (int i = 0; i <= 10; ++i) {
                float t = 0.3f + 0.7f * i / 10;
                float w = H * 0.07f * std::sin(t * 3.14159f) + H * 0.01f;
                vane.push_back(nib + d * (length(end - nib) * t) + n * w);
            }
            for (int i = 10; i >= 0; --i) {
                float t = 0.3f + 0.7f * i / 10;
                float w = H * 0.05f * std::sin(t * 3.14159f);
                vane.push_back(nib + d * (length(end - nib) * t) - n * w);
            }
            p.polygon(vane, rgb8(236, 230, 214), H * 0.03f);
            p.limb(nib, end, H * 0.004f, H * 0.008f, rgb8(200, 190, 170));
            p.metal([=](Vec2 q) { return sdCapsule(q, nib, nib + d * (H * 0.08f), H * 0.002f, H * 0.012f); }, H * 0.01f,
                    rgb8(30, 26, 40));
            break;
        }
        case Weapon::Daggers: {
            Vec2 tip{hand.x + H * 0.02f, hand.y - H * 0.15f};
            p.metal(
                [=](Vec2 q) {
                    return sdPolygon(q, {{hand.x - H * 0.012f, hand.y}, {tip.x, tip.y}, {hand.x + H * 0.014f, hand.y}});
                },
                H * 0.01f, metalColour);
            break;
        }
        case Weapon::Pitchfork: {
            Vec2 top{hand.x, hand.y - H * 0.45f}, bottom{hand.x, hand.y + H * 0.2f};
            p.limb(bottom, top, H * 0.012f, H * 0.012f, rgb8(40, 30, 30));
            for (int i = -1; i <= 1; ++i) {
                Vec2 base{top.x + i * H * 0.04f, top.y}, tip{top.x + i * H * 0.045f, top.y - H * 0.12f};
                p.limb(base, tip, H * 0.01f, H * 0.004f, rgb8(255, 170, 60));
            }
            p.limb({top.x - H * 0.045f, top.y}, {top.x + H * 0.045f, top.y}, H * 0.01f, H * 0.01f, rgb8(255, 150, 50));
            p.glow(top - Vec2{0, H * 0.06f}, H * 0.16f, rgb8(255, 120, 30), 0.7f);
            break;
        }
        case Weapon::Rake: {
            Vec2 top{hand.x, hand.y - H * 0.08f}, bottom{hand.x + H * 0.1f, ground - 3};
            p.limb(bottom, top, H * 0.012f, H * 0.012f, wood);
            p.limb(bottom + Vec2{-H * 0.09f, 0}, bottom + Vec2{H * 0.09f, 0}, H * 0.012f, H * 0.012f, rgb8(90, 90, 96));
            break;
        }
        case Weapon::Lamp: {
            Vec2 lamp{hand.x, hand.y + H * 0.09f};
            p.limb(hand, lamp, H * 0.004f, H * 0.004f, rgb8(60, 50, 40));
            p.glow(lamp, H * 0.3f, rgb8(255, 190, 90), 0.6f);
            p.metal(
                [=](Vec2 q) {
                    return sdEllipse(q, lamp + Vec2{0, H * 0.03f}, H * 0.05f, H * 0.025f);
                },
                H * 0.02f, rgb8(190, 150, 70));
            p.flat([=](Vec2 q) { return sdEllipse(q, lamp, H * 0.028f, H * 0.04f); }, rgb8(255, 230, 150), 0.9f);
            break;
        }
        case Weapon::Bottle: {
            Vec2 b{hand.x, hand.y - H * 0.04f};
            p.shape(
                [=](Vec2 q) {
                    return sdSmoothUnion(sdBox(q, b, H * 0.025f, H * 0.05f, H * 0.012f),
                                         sdBox(q, b - Vec2{0, H * 0.07f}, H * 0.01f, H * 0.03f), H * 0.01f);
                },
                H * 0.02f, rgb8(60, 130, 60));
            break;
        }
        case Weapon::Crossbow: break;  // held before the body, see paintPerson
    }
}

}  // namespace

void paintPerson(Painter& p, const PersonLook& L, float cx, float G) {
    const float H = L.height, b = L.bulk;
    float drop = L.pose == Pose::Crouching ? H * 0.17f : L.pose == Pose::Sitting ? H * 0.26f : 0;
    const float headRy = H * 0.086f * L.headScale, headRx = H * 0.072f * L.headScale;
    // The upper body may lean; the hips and legs stay over cx.
    const float ux = cx + L.lean * H;
    const Vec2 head{ux + L.headDrop * H * 0.4f, G - H + headRy + drop + L.headDrop * H};
    // The shoulders sit a neck below the head, whatever its size.
    const float shoulderY = G - H + 2 * H * 0.086f * L.headScale + H * 0.028f + drop;
    const float hipY = G - H * 0.47f * L.legLength + (L.pose == Pose::Standing ? 0 : drop * 0.9f);
    const float sw = H * 0.15f * b * L.shoulders, hw = H * 0.105f * b * L.hips;
    const Rgb armColour = has(L.arms) ? L.arms : L.torso;
    const Rgb handColour = L.torsoMetal ? L.torso * 0.9f : L.skin;
    const Rgb trim = has(L.torsoTrim) ? L.torsoTrim : L.torso * 0.7f;
    const float legR = H * 0.045f * b, armR = H * 0.036f * b;

    // Behind the body: cape and wings.
    if (has(L.cape)) {
        float bottom = L.pose == Pose::Standing ? G - 4 : G - H * 0.1f;
        p.shapeWith(
            [&](Vec2 q) {
                return sdPolygon(q, {{ux - sw * 0.9f, shoulderY - H * 0.01f},
                                     {ux + sw * 0.9f, shoulderY - H * 0.01f},
                                     {cx + sw * 1.75f, bottom},
                                     {cx - sw * 1.75f, bottom}});
            },
            H * 0.05f,
            [&](Vec2 q) {
                float fold = 0.8f + 0.25f * std::sin((q.x - cx) / (H * 0.035f));
                return L.cape * fold;
            });
    }
    if (L.wings) {
        for (int side = -1; side <= 1; side += 2) {
            auto at = [&](float x, float y) { return Vec2{ux + side * x * H, shoulderY + y * H}; };
            std::vector<Vec2> wing{at(0.08f, 0.0f),  at(0.25f, -0.28f), at(0.55f, -0.34f), at(0.5f, -0.18f),
                                   at(0.52f, 0.02f), at(0.42f, -0.06f), at(0.4f, 0.12f),   at(0.3f, 0.02f),
                                   at(0.22f, 0.2f),  at(0.12f, 0.1f)};
            if (side > 0) std::reverse(wing.begin(), wing.end());
            p.polygon(wing, L.wingColour, H * 0.03f);
            for (float t : {0.3f, 0.5f})
                p.limb(at(0.1f, 0), at(t + 0.2f, -0.2f + t * 0.2f), H * 0.008f, H * 0.004f, L.wingColour * 1.8f);
        }
    }
    // Hair that falls behind the head.
    paintHairBehind(p, L, head, headRx, headRy);

    // Legs.
    const Vec2 hipL{cx - hw * 0.5f, hipY}, hipR{cx + hw * 0.5f, hipY};
    Vec2 kneeL, kneeR, footL, footR;
    if (L.pose == Pose::Standing) {
        const float kneeY = G - H * 0.25f * L.legLength;
        kneeL = {cx - hw * (0.37f + 0.25f * L.stance), kneeY};
        kneeR = {cx + hw * (0.37f + 0.25f * L.stance), kneeY};
        footL = {cx - hw * 0.75f * L.stance, G - H * 0.03f};
        footR = {cx + hw * 0.75f * L.stance, G - H * 0.03f};
    } else if (L.pose == Pose::Crouching) {
        kneeL = {cx - H * 0.17f, G - H * 0.2f};
        kneeR = {cx + H * 0.17f, G - H * 0.2f};
        footL = {cx - H * 0.13f, G - H * 0.03f};
        footR = {cx + H * 0.13f, G - H * 0.03f};
    } else {
        kneeL = {cx - H * 0.14f, G - H * 0.16f};
        kneeR = {cx + H * 0.14f, G - H * 0.16f};
        footL = {cx - H * 0.17f, G - H * 0.03f};
        footR = {cx + H * 0.17f, G - H * 0.03f};
    }
    if (!L.robe && !L.skeleton) {
        // The seat of the breeches joins both legs under the belt.
        p.shape(
            [&](Vec2 q) {
                return sdPolygon(q, {{cx - hw * 1.02f, hipY - H * 0.03f},
                                     {cx + hw * 1.02f, hipY - H * 0.03f},
                                     {cx + hw * 0.9f, hipY + H * 0.07f},
                                     {cx, hipY + H * 0.1f},
                                     {cx - hw * 0.9f, hipY + H * 0.07f}});
            },
            H * 0.03f, L.legs);
    }
    if (!L.robe) {
        Rgb legColour = L.skeleton ? rgb8(220, 214, 190) : L.legs;
        float lr = L.skeleton ? legR * 0.4f : legR;
        for (auto [hip, knee, foot] : {std::tuple{hipL, kneeL, footL}, std::tuple{hipR, kneeR, footR}}) {
            p.bentLimb(hip, knee, foot, lr * 1.05f, lr * 0.85f, lr * 0.7f, legColour);
            if (!L.skeleton) p.ellipse(foot + Vec2{0, H * 0.005f}, lr * 1.1f, lr * 0.75f, L.boots);
        }
    }
    // The body: a robe down to the ground, or a torso.
    if (L.robe) {
        float bottom = L.pose == Pose::Standing ? G - 2 : G - H * 0.04f;
        float spread = L.pose == Pose::Standing ? sw * 1.35f : sw * 1.8f;
        p.shapeWith(
            [&](Vec2 q) {
                return sdPolygon(q, {{ux - sw * 0.95f, shoulderY},
                                     {ux + sw * 0.95f, shoulderY},
                                     {cx + hw * 1.1f, hipY},
                                     {cx + spread, bottom},
                                     {cx - spread, bottom},
                                     {cx - hw * 1.1f, hipY}});
            },
            H * 0.07f,
            [&](Vec2 q) {
                float below = clamp01((q.y - hipY) / (bottom - hipY));
                float fold = 1 + 0.18f * below * std::sin((q.x - cx) / (H * 0.03f));
                return L.robeColour * fold;
            });
        if (has(L.torsoTrim)) {
            p.flat([&](Vec2 q) { return sdCapsule(q, {ux, shoulderY}, {cx, bottom}, H * 0.012f, H * 0.012f); }, trim);
            p.flat(
                [&](Vec2 q) {
                    return std::max(std::fabs(q.y - bottom + H * 0.02f) - H * 0.01f,
                                    std::fabs(q.x - cx) - spread * 0.98f);
                },
                trim);
        }
    } else {
        Rgb torsoColour = L.skeleton ? rgb8(220, 214, 190) : L.torso;
        auto torso = [&](Vec2 q) {
            return sdPolygon(q, {{ux - sw, shoulderY},
                                 {ux + sw, shoulderY},
                                 {cx + hw * 0.95f, hipY - H * 0.1f},
                                 {cx + hw * 1.05f, hipY + H * 0.03f},
                                 {cx - hw * 1.05f, hipY + H * 0.03f},
                                 {cx - hw * 0.95f, hipY - H * 0.1f}});
        };
        if (L.coat && !L.skeleton) {
            // The skirts of a coat, split at the front, down to the knees.
            const float hem = G - H * 0.2f * L.legLength;
            p.shapeWith(
                [&](Vec2 q) {
                    float skirt = sdPolygon(q, {{cx - hw * 1.05f, hipY - H * 0.02f},
                                                {cx + hw * 1.05f, hipY - H * 0.02f},
                                                {cx + hw * 1.45f, hem},
                                                {cx - hw * 1.45f, hem}});
                    return sdSubtract(
                        skirt,
                        sdPolygon(q, {{cx, hipY + H * 0.04f}, {cx + hw * 0.25f, hem + 1}, {cx - hw * 0.25f, hem + 1}}));
                },
                H * 0.04f, [&](Vec2 q) { return L.torso * (0.85f + 0.12f * std::sin((q.x - cx) / (H * 0.025f))); });
        }
        if (L.skeleton) {
            for (int i = 0; i < 4; ++i) {
                float y = shoulderY + H * (0.04f + 0.05f * i);
                p.limb({ux - sw * 0.7f, y}, {ux + sw * 0.7f, y}, H * 0.01f, H * 0.01f, torsoColour);
            }
            p.limb({ux, shoulderY}, {cx, hipY}, H * 0.014f, H * 0.014f, torsoColour);
        } else if (L.torsoMetal) {
            p.metal(torso, H * 0.06f, torsoColour);
            p.flat(
                [&](Vec2 q) {
                    return std::fabs(q.x - ux) - H * 0.004f + std::max(0.0f, shoulderY + H * 0.04f - q.y) +
                           std::max(0.0f, q.y - hipY + H * 0.08f);
                },
                torsoColour * 0.5f, 0.6f);
        } else {
            p.shape(torso, H * 0.06f, torsoColour);
            // The neck opening of a tunic or jerkin.
            p.flat(
                [&](Vec2 q) {
                    return sdPolygon(
                        q, {{ux - sw * 0.32f, shoulderY}, {ux + sw * 0.32f, shoulderY}, {ux, shoulderY + H * 0.07f}});
                },
                torsoColour * 0.55f, 0.8f);
        }
        if (has(L.tabard))
            p.shapeWith(
                [&](Vec2 q) {
                    return sdPolygon(q, {{ux - sw * 0.55f, shoulderY + H * 0.02f},
                                         {ux + sw * 0.55f, shoulderY + H * 0.02f},
                                         {cx + hw * 0.8f, hipY + H * 0.16f},
                                         {cx - hw * 0.8f, hipY + H * 0.16f}});
                },
                H * 0.03f, [&](Vec2) { return L.tabard; });
        if (L.apron)
            p.shape(
                [&](Vec2 q) {
                    return sdPolygon(q, {{cx - hw * 0.7f, hipY - H * 0.14f},
                                         {cx + hw * 0.7f, hipY - H * 0.14f},
                                         {cx + hw * 1.2f, G - H * 0.12f},
                                         {cx - hw * 1.2f, G - H * 0.12f}});
                },
                H * 0.02f, L.apronColour);
        if (has(L.sash) && !L.skeleton)
            p.shape(
                [&](Vec2 q) {
                    return sdCapsule(q, {ux - sw * 0.75f, shoulderY + H * 0.02f}, {cx + hw * 0.95f, hipY - H * 0.04f},
                                     H * 0.02f, H * 0.02f);
                },
                H * 0.015f, L.sash);
        if (!L.skeleton)
            p.shape(
                [&](Vec2 q) {
                    return sdBox(q, {cx, hipY - H * 0.03f}, hw * 1.02f, H * 0.018f, H * 0.008f);
                },
                H * 0.01f, L.belt);
        if (has(L.torsoTrim) && L.torsoMetal)
            p.flat(
                [&](Vec2 q) {
                    return std::fabs(sdPolygon(q, {{ux - sw, shoulderY},
                                                   {ux + sw, shoulderY},
                                                   {cx + hw * 0.95f, hipY - H * 0.1f},
                                                   {cx - hw * 0.95f, hipY - H * 0.1f}})) -
                           H * 0.006f;
                },
                trim);
    }

    // Arms: the weapon hand is the figure's right (the viewer's left).
    const Vec2 shL{ux - sw * 0.92f, shoulderY + H * 0.025f}, shR{ux + sw * 0.92f, shoulderY + H * 0.025f};
    Vec2 elbowL{ux - sw * 1.15f, shoulderY + H * 0.17f}, elbowR{ux + sw * 1.15f, shoulderY + H * 0.17f};
    Vec2 handL{ux - sw * 1.2f, shoulderY + H * 0.32f}, handR{ux + sw * 1.2f, shoulderY + H * 0.32f};
    if (L.raisedArm) {
        elbowL = {ux - sw * 1.55f, shoulderY - H * 0.02f};
        handL = {ux - sw * 1.45f, shoulderY - H * 0.16f};
    }
    if (L.weapon == Weapon::Mace) {
        elbowL = {ux - sw * 1.3f, shoulderY + H * 0.12f};
        handL = {ux - sw * 0.8f, shoulderY + H * 0.02f};
    }
    if (L.twoHanded || L.weapon == Weapon::Crossbow) {
        elbowL = {ux - sw * 1.1f, shoulderY + H * 0.18f};
        elbowR = {ux + sw * 1.1f, shoulderY + H * 0.18f};
        handL = {ux - H * 0.025f, shoulderY + H * 0.26f};
        handR = {ux + H * 0.025f, shoulderY + H * 0.28f};
    }
    if (L.weapon == Weapon::Hammer) {
        // Both hands low on the haft, which slants up past the off shoulder.
        elbowL = {ux - sw * 1.15f, shoulderY + H * 0.2f};
        elbowR = {ux + sw * 1.05f, shoulderY + H * 0.22f};
        handL = {ux - sw * 0.45f, shoulderY + H * 0.3f};
        handR = handL + Vec2{1, -1} * (H * 0.14f);
    }
    if (L.handOnHip) {
        elbowR = {ux + sw * 1.75f, shoulderY + H * 0.16f};
        handR = {cx + hw * 1.1f, hipY - H * 0.04f};
    }
    if (L.armsLimp) {
        elbowL = {ux - sw * 1.2f, shoulderY + H * 0.18f};
        elbowR = {ux + sw * 1.2f, shoulderY + H * 0.18f};
        handL = {cx - hw * 1.5f, G - H * 0.05f};
        handR = {cx + hw * 1.5f, G - H * 0.05f};
    }
    if (L.handsTogether) {
        elbowL = {ux - sw * 0.95f, shoulderY + H * 0.2f};
        elbowR = {ux + sw * 0.95f, shoulderY + H * 0.2f};
        handL = {ux - H * 0.012f, shoulderY + H * 0.14f};
        handR = {ux + H * 0.012f, shoulderY + H * 0.14f};
    }
    if (L.weapon == Weapon::Crossbow) {
        // The bow across the chest, its bolt pointing at the viewer.
        Vec2 bow{cx, shoulderY + H * 0.2f};
        p.limb(bow + Vec2{-H * 0.2f, H * 0.02f}, bow + Vec2{0, -H * 0.02f}, H * 0.012f, H * 0.016f, rgb8(100, 66, 34));
        p.limb(bow + Vec2{H * 0.2f, H * 0.02f}, bow + Vec2{0, -H * 0.02f}, H * 0.012f, H * 0.016f, rgb8(100, 66, 34));
        p.flat(
            [&](Vec2 q) {
                return sdCapsule(q, bow + Vec2{-H * 0.2f, H * 0.02f}, bow + Vec2{H * 0.2f, H * 0.02f}, 0.6f, 0.6f);
            },
            rgb8(220, 210, 190));
        p.ellipse(bow + Vec2{0, H * 0.03f}, H * 0.035f, H * 0.05f, rgb8(90, 56, 28));
        p.metal(
            [&](Vec2 q) {
                return sdCircle(q, bow + Vec2{0, H * 0.005f}, H * 0.014f);
            },
            H * 0.01f, rgb8(220, 220, 230));
    }
    Rgb armL = L.skeleton ? rgb8(220, 214, 190) : armColour, armRc = armL;
    float ar = L.skeleton ? armR * 0.4f : armR;
    p.bentLimb(shL, elbowL, handL, ar * 1.1f, ar * 0.95f, ar * 0.8f, armL);
    p.bentLimb(shR, elbowR, handR, ar * 1.1f, ar * 0.95f, ar * 0.8f, armRc);
    // Rounded shoulders over the joins: plates on armour, cloth otherwise.
    if (!L.skeleton && !L.handsTogether)
        for (Vec2 sh : {shL, shR}) {
            if (L.torsoMetal)
                p.metal(
                    [=](Vec2 q) {
                        return sdEllipse(q, sh + Vec2{0, -H * 0.005f}, ar * 1.7f, ar * 1.35f);
                    },
                    ar, L.torso * 0.95f);
            else
                p.ellipse(sh, ar * 1.35f, ar * 1.2f, armColour);
        }
    if (has(L.shield)) {
        Vec2 s{handR.x + H * 0.02f, handR.y - H * 0.05f};
        p.metal([&](Vec2 q) { return sdCircle(q, s, H * 0.16f); }, H * 0.03f, rgb8(150, 120, 70));
        p.shape([&](Vec2 q) { return sdCircle(q, s, H * 0.135f); }, H * 0.05f, L.shield);
        p.metal([&](Vec2 q) { return sdCircle(q, s, H * 0.035f); }, H * 0.03f, rgb8(170, 170, 180));
    }
    for (Vec2 h : {handL, handR}) p.ellipse(h, ar * 0.95f, ar * 1.05f, L.skeleton ? rgb8(220, 214, 190) : handColour);
    if (has(L.handGlow))
        for (Vec2 h : {handL, handR}) p.glow(h, H * 0.13f, L.handGlow, 0.9f);

    // Head.
    p.limb({head.x, head.y + headRy * 0.6f}, {ux, shoulderY + H * 0.01f}, headRx * 0.45f, headRx * 0.5f,
           L.skeleton ? rgb8(220, 214, 190) : L.skin * 0.9f);
    if (has(L.scarf)) {
        // Wound at the neck, one end hanging over the chest.
        p.shape(
            [&](Vec2 q) {
                return sdBox(q, {ux, shoulderY + H * 0.005f}, sw * 0.5f, H * 0.026f, H * 0.02f);
            },
            H * 0.018f, L.scarf);
        p.shape(
            [&](Vec2 q) {
                return sdCapsule(q, {ux + sw * 0.3f, shoulderY + H * 0.02f}, {ux + sw * 0.42f, shoulderY + H * 0.17f},
                                 H * 0.02f, H * 0.016f);
            },
            H * 0.014f, L.scarf * 0.9f);
    }
    if (L.horns)
        for (int side = -1; side <= 1; side += 2)
            p.limb(head + Vec2{side * headRx * 0.6f, -headRy * 0.6f}, head + Vec2{side * headRx * 1.7f, -headRy * 2.1f},
                   headRx * 0.3f, headRx * 0.06f, L.hornColour);
    if (L.headgear == Headgear::Hood && L.faceHidden) {
        p.shape(
            [&](Vec2 q) {
                return sdSmoothUnion(
                    sdEllipse(q, head + Vec2{0, -headRy * 0.1f}, headRx * 1.45f, headRy * 1.4f),
                    sdBox(q, head + Vec2{0, headRy * 1.0f}, headRx * 1.6f, headRy * 0.6f, headRx * 0.5f),
                    headRx * 0.5f);
            },
            headRx * 0.6f, L.headColour);
        p.flat(
            [&](Vec2 q) {
                return sdEllipse(q, head + Vec2{0, headRy * 0.1f}, headRx * 0.9f, headRy * 1.0f);
            },
            L.headColour * 0.25f);
    }
    if (L.skeleton) {
        p.ellipse(head, headRx * 0.95f, headRy * 0.95f, rgb8(226, 220, 196));
        p.flat(
            [&](Vec2 q) {
                return sdCircle(q, head + Vec2{-headRx * 0.38f, -headRy * 0.05f}, headRx * 0.26f);
            },
            rgb8(20, 14, 12));
        p.flat(
            [&](Vec2 q) {
                return sdCircle(q, head + Vec2{headRx * 0.38f, -headRy * 0.05f}, headRx * 0.26f);
            },
            rgb8(20, 14, 12));
        p.flat(
            [&](Vec2 q) {
                return sdBox(q, head + Vec2{0, headRy * 0.55f}, headRx * 0.4f, headRy * 0.08f);
            },
            rgb8(60, 50, 40));
    } else if (!L.faceHidden) {
        if (L.headgear != Headgear::VisorHelm) paintHead(p, L, head, headRx, headRy);
    } else if (L.headgear != Headgear::Hood) {
        p.ellipse(head, headRx, headRy, L.headColour * 0.3f);
    }
    if (L.faceHidden && L.glowingEyes)
        p.eyes({head.x - headRx * 0.35f, head.y}, {head.x + headRx * 0.35f, head.y}, headRx * 0.13f, L.eyeColour, true);
    else if (L.faceHidden && L.headgear == Headgear::Hood)
        p.eyes({head.x - headRx * 0.35f, head.y}, {head.x + headRx * 0.35f, head.y}, headRx * 0.1f, L.eyeColour, true);

    switch (L.headgear) {
        case Headgear::Helmet:
            p.metal(
                [&](Vec2 q) {
                    return sdSubtract(sdEllipse(q, head + Vec2{0, -headRy * 0.3f}, headRx * 1.15f, headRy * 1.0f),
                                      sdBox(q, head + Vec2{0, headRy * 0.73f}, headRx * 2, headRy * 0.95f));
                },
                headRx * 0.5f, L.headColour);
            // The brim sits above the brows, so the face shows under it.
            p.metal(
                [&](Vec2 q) {
                    return sdBox(q, head + Vec2{0, -headRy * 0.27f}, headRx * 1.2f, headRy * 0.1f, headRy * 0.05f);
                },
                headRy * 0.1f, L.headColour * 0.85f);
            p.metal(
                [&](Vec2 q) {
                    return sdBox(q, head + Vec2{0, headRy * 0.02f}, headRx * 0.06f, headRy * 0.26f);
                },
                headRx * 0.05f, L.headColour);
            break;
        case Headgear::VisorHelm:
            p.metal(
                [&](Vec2 q) {
                    return sdBox(q, head + Vec2{0, headRy * 0.05f}, headRx * 1.1f, headRy * 1.15f, headRx * 0.7f);
                },
                headRx * 0.5f, L.headColour);
            p.flat(
                [&](Vec2 q) {
                    return sdBox(q, head + Vec2{0, -headRy * 0.05f}, headRx * 0.85f, headRy * 0.09f);
                },
                rgb8(10, 8, 8));
            if (L.glowingEyes) {
                p.glow(head + Vec2{0, -headRy * 0.05f}, headRx * 1.6f, L.eyeColour, 0.6f);
                p.flat(
                    [&](Vec2 q) {
                        return sdBox(q, head + Vec2{0, -headRy * 0.05f}, headRx * 0.7f, headRy * 0.045f);
                    },
                    mix(L.eyeColour, Rgb{1, 1, 0.8f}, 0.4f));
            }
            break;
        case Headgear::Crown: {
            float top = head.y - headRy * 0.75f;
            std::vector<Vec2> crown{{head.x - headRx * 1.0f, top + headRy * 0.35f}};
            for (int i = 0; i <= 4; ++i) {
                float x = head.x - headRx + i * headRx * 0.5f;
                crown.push_back({x, top - headRy * (i % 2 ? 0.35f : 0.75f)});
                if (i < 4) crown.push_back({x + headRx * 0.25f, top - headRy * 0.1f});
            }
            crown.push_back({head.x + headRx * 1.0f, top + headRy * 0.35f});
            p.metal([&](Vec2 q) { return sdPolygon(q, crown); }, headRx * 0.2f, rgb8(230, 180, 60));
            p.flat(
                [&](Vec2 q) {
                    return sdCircle(q, {head.x, top + headRy * 0.1f}, headRx * 0.13f);
                },
                rgb8(200, 20, 40));
            break;
        }
        case Headgear::Hat:
            p.shape(
                [&](Vec2 q) {
                    return sdEllipse(q, head + Vec2{0, -headRy * 0.55f}, headRx * 2.2f, headRy * 0.28f);
                },
                headRy * 0.2f, L.headColour);
            p.shape(
                [&](Vec2 q) {
                    return sdEllipse(q, head + Vec2{0, -headRy * 0.85f}, headRx * 1.0f, headRy * 0.5f);
                },
                headRy * 0.3f, L.headColour * 0.95f);
            p.flat(
                [&](Vec2 q) {
                    return sdBox(q, head + Vec2{0, -headRy * 0.62f}, headRx * 1.0f, headRy * 0.07f);
                },
                rgb8(120, 40, 30));
            break;
        case Headgear::Cap:
            p.shape(
                [&](Vec2 q) {
                    return sdEllipse(q, head + Vec2{0, -headRy * 0.85f}, headRx * 0.8f, headRy * 0.28f);
                },
                headRy * 0.15f, L.headColour);
            break;
        default: break;
    }
    if (has(L.plume))
        p.shape(
            [&](Vec2 q) {
                return sdCapsule(q, head + Vec2{0, -headRy * 1.1f}, head + Vec2{headRx * 0.9f, -headRy * 2.2f},
                                 headRx * 0.3f, headRx * 0.15f);
            },
            headRx * 0.2f, L.plume);

    // Weapons in front of everything.
    if (L.weapon != Weapon::Crossbow)
        paintWeapon(p, L.weapon, L.twoHanded ? (handL + handR) * 0.5f : handL, H, L.weaponColour, G, L.raisedArm);
    paintWeapon(p, L.offHand, handR, H, L.weaponColour, G, false);
}

// ---- a beast ----------------------------------------------------------------------------------

void paintBeast(Painter& p, const BeastLook& B, float cx, float G) {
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
            float t = i / 12.0f;
            Vec2 next{tailBase.x + Lh * B.tailLength * t, tailBase.y + Hh * 0.5f * std::sin(t * 3.0f) - Hh * 0.2f * t};
            p.limb(prev, next, Hh * 0.05f * (1 - t * 0.7f), Hh * 0.05f * (1 - t * 0.7f) * 0.9f, tailColour);
            prev = next;
        }
    } else {
        p.limb(tailBase, tailBase + Vec2{Lh * B.tailLength * 0.6f, -Hh * 0.35f}, Hh * 0.09f, Hh * 0.04f, tailColour);
    }
    auto leg = [&](float x, bool near, bool front) {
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
            return sdSmoothUnion(sdCircle(q, head, headR), sdCapsule(q, head, snoutTip, headR * 0.55f, headR * 0.32f),
                                 headR * 0.3f);
        },
        headR * 0.7f, furry);
    p.ellipse(snoutTip + Vec2{headR * 0.05f, -headR * 0.05f}, headR * 0.16f, headR * 0.12f, rgb8(30, 20, 20));
    p.eyes(head + Vec2{-headR * 0.35f, -headR * 0.15f}, head + Vec2{headR * 0.15f, -headR * 0.2f}, headR * 0.15f, B.eye,
           B.glowingEyes);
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
