/*
 * Turns signed distance fields into pixels on a canvas. The fill and solid painters hand their box
 * and field to forEachCovered, which clips the box, skips blocks well outside the shape and calls
 * back with each touched pixel's distance; the callback turns that distance into edge coverage and
 * blends. addOutline and groundShadow work on pixels already painted and slip colour beneath them,
 * so they belong after the figure is drawn.
 */
#include "shapes.h"

namespace artgen {

// Takes the nearest edge for the distance and an even-odd crossing count for the sign, so either
// winding works. At least one vertex is needed, because poly[0] is read before the loop.
float sdPolygon(Vec2 p, const std::vector<Vec2>& poly) {
    float d = dot(p - poly[0], p - poly[0]);
    float sign = 1;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i, ++i) {
        Vec2 e = poly[j] - poly[i], w = p - poly[i];
        // The clamp keeps the nearest point on the edge itself rather than on its endless line.
        // For two equal neighbouring vertices e is zero, and the 1e-9 floor turns 0/0 into 0,
        // which gives the distance to the vertex.
        Vec2 q = w - e * std::clamp(dot(w, e) / std::max(dot(e, e), 1e-9f), 0.0f, 1.0f);
        d = std::min(d, dot(q, q));
        bool c1 = p.y >= poly[i].y, c2 = p.y<poly[j].y, c3 = e.x * w.y> e.y * w.x;
        // Flips once for each edge that a sideways ray from p crosses. The half-open test on y (>=
        // at one end, < at the other) keeps a shared vertex from counting twice.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

namespace {

Box clip(const Canvas& c, Box b) {
    // A box wholly off the canvas comes out with its end at or before its start, so the loops over
    // it simply do not run.
    return {std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, c.width()), std::min(b.y1, c.height())};
}

// Calls visit(x, y, distance) for every pixel of the box that the shape
// touches. Blocks of 8 x 8 pixels whose centre lies far outside the shape are
// passed over whole: the fields here grow at most about twice as fast as the
// true distance, and most shapes are small on their canvas.
template <typename Visit>
void forEachCovered(const Canvas& c, Box b, const Sdf& sdf, Visit visit) {
    b = clip(c, b);
    constexpr int kBlock = 8;
    // 5.66 is half the diagonal of an 8 x 8 block. A field growing no faster than 2.5 per pixel
    // can drop by about 14.15 from centre to corner, so above 15.15 every pixel is still beyond 1.
    // A steeper field would lose pixels here.
    constexpr float kFar = 2.5f * 5.66f + 1.0f;
    for (int by = b.y0; by < b.y1; by += kBlock)
        for (int bx = b.x0; bx < b.x1; bx += kBlock) {
            int ex = std::min(bx + kBlock, b.x1), ey = std::min(by + kBlock, b.y1);
            if (sdf({(bx + ex) * 0.5f, (by + ey) * 0.5f}) > kFar) continue;
            for (int y = by; y < ey; ++y)
                for (int x = bx; x < ex; ++x) {
                    float d = sdf({x + 0.5f, y + 0.5f});
                    // Half a pixel outside is where coverage reaches zero, so nothing visible is
                    // dropped.
                    if (d < 0.5f) visit(x, y, d);
                }
        }
}

}  // namespace

void fillShape(Canvas& c, Box b, const Sdf& sdf, Rgb colour, float alpha) {
    // The edge ramp is one pixel wide: d = -0.5 gives full cover, 0 gives half and 0.25 gives a
    // quarter.
    forEachCovered(c, b, sdf, [&](int x, int y, float d) { c.blend(x, y, colour, clamp01(0.5f - d) * alpha); });
}

void fillShapeWith(Canvas& c, Box b, const Sdf& sdf, const std::function<Rgba(Vec2)>& colourAt) {
    forEachCovered(c, b, sdf, [&](int x, int y, float d) {
        Rgba col = colourAt({x + 0.5f, y + 0.5f});
        c.blend(x, y, {col.r, col.g, col.b}, clamp01(0.5f - d) * col.a);
    });
}

void paintSolid(Canvas& c, Box b, const Sdf& sdf, float bevel, const std::function<Rgb(Vec2)>& albedo,
                const Lighting& light, float outline) {
    // The key direction is scaled to unit length so that only `key` sets the brightness; it must
    // not be the zero vector.
    float kl = std::sqrt(light.keyX * light.keyX + light.keyY * light.keyY + light.keyZ * light.keyZ);
    float lx = light.keyX / kl, ly = light.keyY / kl, lz = light.keyZ / kl;
    bevel = std::max(bevel, 1.0f);
    forEachCovered(c, b, sdf, [&](int x, int y, float d) {
        Vec2 p{x + 0.5f, y + 0.5f};
        float cover = clamp01(0.5f - d);
        // Outward direction of the edge from the field's gradient.
        float gx = sdf({p.x + 0.5f, p.y}) - sdf({p.x - 0.5f, p.y});
        // Central differences one pixel apart. Where they cancel, as in the middle of a circle,
        // the gradient stays near zero and the surface faces the viewer.
        float gy = sdf({p.x, p.y + 0.5f}) - sdf({p.x, p.y - 0.5f});
        float gl = std::sqrt(gx * gx + gy * gy);
        if (gl > 1e-6f) {
            gx /= gl;
            gy /= gl;
        }
        // A round profile: steep at the edge, flat once `bevel` pixels in.
        float t = clamp01(-d / bevel);
        float s = 1 - t;
        // Slope of a quarter circle: s = 0.5 gives about 0.58. The 0.02 floor caps it near 7.1 at
        // the very edge, where it would otherwise be infinite.
        float slope = s / std::sqrt(std::max(1 - s * s, 0.02f));
        float nx = gx * slope, ny = gy * slope, nz = 1;
        float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
        nx /= nl;
        ny /= nl;
        nz /= nl;
        float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz);
        // The fill comes from a fixed direction that `light` does not change. Its length is about
        // 0.81, so the fill never reaches full strength.
        float back = std::max(0.0f, nx * 0.6f + ny * 0.5f + nz * 0.2f);
        // Specular: half vector between light and a viewer straight ahead.
        float hx = lx, hy = ly, hz = lz + 1;
        float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
        float glint = std::pow(std::max(0.0f, (nx * hx + ny * hy + nz * hz) / hl), light.gloss) * light.shine;
        Rgb base = albedo(p);
        // The glint is added after the surface colour is applied, so dark materials shine too.
        Rgb lit = base * (light.ambient + light.key * diffuse + light.fill * back) + light.key * glint;
        // Brightness climbs from 35 per cent at the edge to full at `outline` pixels in.
        if (outline > 0) lit = lit * (0.35f + 0.65f * smoothstep(0, outline, -d));
        c.blend(x, y, lit, cover);
    });
}

// Works in two passes: the rim strength is first measured for the whole canvas, then painted. In a
// single pass, freshly painted rim pixels would count as solid and the outline would keep
// spreading.
void addOutline(Canvas& c, Rgb colour, float radius) {
    const int w = c.width(), h = c.height(), r = int(std::ceil(radius));
    std::vector<float> ring(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float best = 0;
            for (int j = -r; j <= r; ++j)
                for (int i = -r; i <= r; ++i) {
                    if (!c.inside(x + i, y + j)) continue;
                    float dist = std::sqrt(float(i * i + j * j));
                    if (dist > radius + 0.5f) continue;
                    // With radius 2, a solid pixel 1 away gives full strength and one 2 away gives
                    // half, which softens the outer edge.
                    float fall = clamp01(radius + 0.5f - dist);
                    // Soft glows and hazes get no rim: only solid parts count.
                    best = std::max(best, smoothstep(0.75f, 0.95f, c.at(x + i, y + j).a) * fall);
                }
            ring[static_cast<size_t>(y) * w + x] = best;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba& p = c.at(x, y);
            float under = ring[static_cast<size_t>(y) * w + x];
            // Pixels already at least as opaque as the rim are left alone, which covers the solid
            // inside of the figure.
            if (under <= p.a) continue;
            // The outline lies under the picture: composite the pixel over it.
            Rgba top = p;
            p = {colour.r, colour.g, colour.b, under};
            c.blend(x, y, {top.r, top.g, top.b}, top.a);
        }
}

void groundShadow(Canvas& c, Vec2 centre, float rx, float ry, float strength) {
    Box b = clip(c, boxAround(centre, rx, ry));
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            float dx = (x + 0.5f - centre.x) / rx, dy = (y + 0.5f - centre.y) / ry;
            // k is 1 at the centre and 0 on the ellipse, with distance measured in radii; rx and
            // ry must not be zero.
            float k = 1 - std::sqrt(dx * dx + dy * dy);
            if (k <= 0) continue;
            // Full strength holds out to 0.3 of the radius, and at 0.65 it has dropped to half.
            float a = strength * smoothstep(0, 0.7f, k);
            Rgba top = c.at(x, y);
            // The shadow replaces the pixel and the saved copy is blended back on top, so the copy
            // has to be taken first.
            c.at(x, y) = {0.02f, 0.02f, 0.03f, a};
            c.blend(x, y, {top.r, top.g, top.b}, top.a);
        }
}

}  // namespace artgen
