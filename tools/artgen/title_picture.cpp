// The title picture (drawn at (100, 120), 440 x 176): the castle of Morvaine
// against a night sky under a pale moon, and the name in gilded capitals. The
// game writes "PUSH ANY KEY" below it at y 300, so the picture ends at y 296.
#include <cmath>
#include <vector>

#include "image_files.h"
#include "lettering.h"
#include "noise.h"
#include "pictures.h"
#include "shapes.h"

namespace artgen {

namespace {

constexpr int kW = 440, kH = 176, kK = 2;  // drawn twice as large, then shrunk

struct Tower {
    float x, halfWidth, top, roof;  // roof 0: crenellated
};

float castleField(Vec2 p) {
    static const std::vector<Tower> towers = {
        {40, 14, 128, 0},   {92, 11, 116, 22},  {150, 16, 106, 28}, {220, 22, 100, 28},
        {290, 16, 106, 28}, {348, 11, 116, 22}, {400, 14, 128, 0},
    };
    float d = sdBox(p, {220, 160}, 206, 30);  // the curtain wall
    // Battlements along the wall top.
    float merlon = std::fmod(p.x + 1000, 14.0f);
    if (p.y < 134 && p.y > 124 && merlon > 7) d = std::max(d, 134 - p.y);
    for (const Tower& t : towers) {
        float body = sdBox(p, {t.x, (t.top + 176) / 2}, t.halfWidth, (176 - t.top) / 2);
        if (t.roof > 0) {
            std::vector<Vec2> roof{
                {t.x - t.halfWidth - 4, t.top + 1}, {t.x, t.top - t.roof}, {t.x + t.halfWidth + 4, t.top + 1}};
            body = sdUnion(body, sdPolygon(p, roof));
        } else if (p.y < t.top + 1 && std::fmod(p.x - t.x + 100, 8.0f) < 4) {
            body = std::max(body, t.top + 7 - p.y);
        }
        d = sdUnion(d, body);
    }
    // A thin spire and banner pole on the keep.
    d = sdUnion(d, sdCapsule(p, {220, 66}, {220, 76}, 0.8f, 1.2f));
    return d;
}

bool litWindow(Vec2 p) {
    struct W {
        float x, y;
    };
    static const std::vector<W> windows = {{150, 120}, {220, 112}, {220, 126}, {212, 146}, {228, 146},
                                           {290, 122}, {92, 130},  {348, 132}, {40, 142},  {400, 146}};
    for (const W& w : windows)
        if (std::fabs(p.x - w.x) < 2.2f && std::fabs(p.y - w.y) < 4) return true;
    return false;
}

Rgb sky(Vec2 p) {
    float t = p.y / kH;
    Rgb c = mix(rgb8(10, 10, 36), rgb8(70, 26, 60), smoothstep(0.2f, 1.0f, t));
    float cloud = fbm(p.x * 0.012f, p.y * 0.03f, 4, 5);
    c = mix(c, rgb8(90, 70, 110), smoothstep(0.55f, 0.8f, cloud) * 0.35f);
    return c;
}

}  // namespace

void writeTitlePicture(const std::string& dataDir) {
    Canvas big(kW * kK, kH * kK);
    // The moon stands in the sky's right corner, clear of the name.
    const Vec2 moon{404, 52};
    auto at = [](int x, int y) { return Vec2{(x + 0.5f) / kK, (y + 0.5f) / kK}; };
    // Sky, stars and moon, fading out at the picture's edges into the black screen.
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x) {
            Vec2 p = at(x, y);
            Rgb c = sky(p);
            std::uint32_t h = hash2(int(p.x), int(p.y), 3);
            if ((h & 1023) < 3) c = c + Rgb{0.7f, 0.7f, 0.8f} * (0.4f + 0.6f * ((h >> 10) & 255) / 255.0f);
            float dm = length(p - moon);
            c = c + rgb8(120, 110, 150) * (0.5f * std::exp(-dm / 40));  // its halo
            if (dm < 20) {
                float crater = fbm(p.x * 0.15f, p.y * 0.15f, 3, 8);
                Rgb face = rgb8(236, 232, 210) * (0.82f + 0.2f * crater);
                c = mix(c, face, clamp01((20 - dm) * kK));
            }
            float ex = std::min(p.x, kW - p.x) / 30, ey = std::min(p.y, kH - p.y) / 24;
            float alpha = smoothstep(0, 1, std::min(ex, ey));
            big.set(x, y, c, alpha);
        }
    // The castle, black against the sky, its edges touched by moonlight.
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x) {
            Vec2 p = at(x, y);
            float d = castleField(p);
            float cover = clamp01(0.5f - d * kK);
            if (cover <= 0) continue;
            Rgb c = rgb8(14, 10, 22);
            float rim = castleField({p.x - 1.2f, p.y + 0.8f});
            if (rim > 0) c = c + rgb8(60, 56, 90) * clamp01(rim);
            if (litWindow(p)) c = rgb8(255, 200, 90);
            float ey = std::min(p.y, kH - p.y) / 24, ex = std::min(p.x, kW - p.x) / 30;
            big.blend(x, y, c, cover * smoothstep(0, 1, std::min(ex, ey)) + 0.0f * ey);
        }
    // The name, gilded, with a shadow under it.
    // Small enough to leave the moon its own sky, and set down from the top
    // edge, where the sky fades out into the black screen.
    const float cap = 36 * kK;
    const std::string name = "MORVAINE";
    float width = letteringWidth(name, cap);
    Vec2 origin{(big.width() - width) / 2 - 14 * kK, 26.0f * kK};
    Sdf letters = letteringField(name, origin, cap);
    Box all = boxOf(big);
    fillShape(
        big, all,
        [&](Vec2 p) {
            return letters({p.x - 3 * kK, p.y - 4 * kK}) - 2.0f * kK;
        },
        rgb8(0, 0, 0), 0.7f);
    fillShape(
        big, all, [&](Vec2 p) { return letters(p) - 2.2f * kK; }, rgb8(30, 16, 8));
    Lighting gilt;
    gilt.shine = 0.7f;
    gilt.gloss = 10;
    gilt.ambient = {0.4f, 0.35f, 0.3f};
    paintSolid(
        big, all, letters, 3.0f * kK,
        [&](Vec2 p) {
            float t = (p.y - origin.y) / cap;
            return mix(rgb8(255, 226, 140), rgb8(176, 110, 36), smoothstep(0.1f, 1.0f, t));
        },
        gilt, 0.8f * kK);
    // A gold rule under the name with a jewel in the middle.
    float ruleY = origin.y + cap + 9 * kK;
    fillShape(
        big, all,
        [&](Vec2 p) {
            return sdCapsule(p, {origin.x + 20 * kK, ruleY}, {origin.x + width - 20 * kK, ruleY}, 1.2f * kK, 1.2f * kK);
        },
        rgb8(220, 176, 80), 0.9f);
    Vec2 jewel{big.width() / 2.0f, ruleY};
    paintSolid(
        big, all, [&](Vec2 p) { return std::fabs(p.x - jewel.x) + std::fabs(p.y - jewel.y) * 1.4f - 7.0f * kK; },
        3 * kK, rgb8(200, 30, 40));
    writePng(dataDir + "/image/title.png", big.shrink(kK));
}

}  // namespace artgen
