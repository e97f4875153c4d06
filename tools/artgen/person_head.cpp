/*
 * Paints a figure's head by layering signed distance shapes, where later calls cover earlier ones,
 * so the order of calls is what sets depth. paintHead picks one of a bare skull, a shadowed face,
 * a full face or no face at all, then adds what is worn on top. For a full face, the expression
 * becomes a set of numbers that the eyes, brows and mouth read, and the features go over the skin
 * before the hair does. Features are placed in fractions of the head's half width and half height,
 * so one set of constants serves heads of different sizes. paintHairBehind is a separate entry,
 * and must be called before paintHead for its hair to end up behind the head.
 */
#include "person_head.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "noise.h"

namespace artgen {

namespace {

// A negative red channel marks a colour as not given. The lips then fall back to a tint of the
// skin.
bool has(Rgb c) { return c.r >= 0; }

// Places on the head: P(x, y) lies x half widths right of the centre and y
// half heights below it, so that every feature scales with the head.
struct HeadFrame {
    Vec2 c;
    float rx, ry;
    // With the centre at (100, 100), rx 20 and ry 30, P(0.5, -1) is (110, 70): a quarter of the
    // head's width to the right, and level with its top.
    Vec2 P(float x, float y) const { return {c.x + x * rx, c.y + y * ry}; }
};

// How a mood shapes the face. Brow offsets are in half heights (+ is down):
// `browIn` moves the inner ends, `browOut` the outer ones. The mouth is a
// curve across `mouthWidth` whose corners drop by `mouthBend` (a smile is
// negative) and rise on the figure's left by `mouthTilt`; `mouthOpen` parts
// the lips.
struct Mood {
    // eyeOpen multiplies the eye's height, iris is a fraction of the eye's half width, and the two
    // lids are fractions of the eye's full height that they cover. gazeX shifts both irises in eye
    // half widths, to the viewer's right when positive.
    float eyeOpen = 1, iris = 0.62f, upperLid = 0, lowerLid = 0, gazeX = 0;
    // browArch raises the middle of both brows and browLift is added to their whole height, so a
    // lift must be negative to go up. browOneSide raises just the brow on the viewer's right.
    float browIn = 0, browOut = 0, browArch = 0.03f, browLift = 0, browOneSide = 0;
    // mouthThin scales the line of a closed mouth and has no effect once mouthOpen is above zero.
    float mouthWidth = 1, mouthBend = 0, mouthTilt = 0, mouthOpen = 0, mouthThin = 1;
    // teeth matters only with an open mouth. Without pupils the eye is filled with a darker skin
    // tone and gets no iris or highlight.
    bool teeth = false, pupils = true;
};

// Starts from the defaults, so a case lists just what differs from a plain face. A value that no
// case matches gives the plain face too.
Mood moodOf(Expression e) {
    Mood m;
    switch (e) {
        case Expression::Plain: break;
        case Expression::Resolute:
            m.eyeOpen = 0.9f, m.browIn = 0.08f, m.browOut = -0.02f, m.browArch = 0.01f;
            m.mouthWidth = 0.85f, m.mouthBend = 0.02f;
            break;
        case Expression::Frightened:
            m.eyeOpen = 1.45f, m.iris = 0.46f, m.browIn = -0.17f, m.browOut = 0.03f, m.browLift = -0.06f;
            m.mouthWidth = 0.5f, m.mouthOpen = 0.12f;
            break;
        case Expression::Worn:
            m.eyeOpen = 1.0f, m.upperLid = 0.45f, m.browIn = -0.09f, m.browOut = 0.06f;
            m.mouthWidth = 0.8f, m.mouthBend = 0.07f, m.mouthOpen = 0.035f;
            break;
        case Expression::Cold:
            m.eyeOpen = 0.72f, m.upperLid = 0.18f, m.iris = 0.52f, m.browIn = 0.07f, m.browOut = 0.0f;
            m.browArch = 0, m.mouthThin = 0.7f, m.mouthBend = 0.03f, m.mouthWidth = 0.9f;
            break;
        case Expression::Keen:
            m.eyeOpen = 0.85f, m.gazeX = 0.18f, m.browIn = 0.05f, m.browOut = -0.04f, m.browOneSide = 0.1f;
            m.mouthTilt = -0.05f, m.mouthBend = -0.02f, m.mouthWidth = 0.85f;
            break;
        case Expression::Stern:
            m.eyeOpen = 0.85f, m.browIn = 0.12f, m.browOut = -0.03f, m.browArch = 0, m.mouthBend = 0.05f;
            break;
        case Expression::Kind:
            m.eyeOpen = 0.85f, m.lowerLid = 0.25f, m.browIn = -0.05f, m.browArch = 0.06f;
            m.mouthBend = -0.12f;
            break;
        case Expression::Angry:
            m.eyeOpen = 0.95f, m.iris = 0.5f, m.browIn = 0.18f, m.browOut = -0.08f, m.browArch = 0;
            m.mouthWidth = 0.9f, m.mouthBend = 0.05f, m.mouthOpen = 0.11f, m.teeth = true;
            break;
        case Expression::Leer:
            m.eyeOpen = 0.72f, m.upperLid = 0.2f, m.browIn = 0.1f, m.browOut = -0.08f;
            m.mouthWidth = 1.25f, m.mouthBend = -0.1f, m.mouthOpen = 0.06f, m.teeth = true;
            break;
        case Expression::Blank: m.pupils = false, m.eyeOpen = 0.8f, m.mouthThin = 0.6f; break;
    }
    return m;
}

// A stroke along a line of points, `r` thick each side.
float sdStroke(Vec2 q, const std::vector<Vec2>& pts, float r) {
    // With fewer than two points the loop never runs and the distance stays huge, so nothing is
    // drawn.
    float d = 1e9f;
    // Written as i + 1 < size() because size() - 1 would wrap round to a huge number on an empty
    // list.
    for (size_t i = 0; i + 1 < pts.size(); ++i) d = std::min(d, sdCapsule(q, pts[i], pts[i + 1], r, r));
    return d;
}

// Draws only near the head: far cheaper than visiting the whole canvas for
// each of the face's many small parts.
struct HeadPainter {
    Painter& p;
    HeadFrame f;
    // Limits where the parts are filled. A feature placed outside it would be cut off, so widen
    // the box in paintFaceAndHair before adding anything that reaches further.
    Box box;
    void flat(const Sdf& sdf, Rgb colour, float alpha = 1) { fillShape(p.canvas(), box, sdf, colour, alpha); }
    void solid(const Sdf& sdf, float bevel, const std::function<Rgb(Vec2)>& colour, float outline = 1.2f) {
        paintSolid(p.canvas(), box, sdf, bevel, colour, p.light, outline);
    }
    // A single colour is wrapped as a constant function, so plain and patterned parts share the
    // same shading and outline path. The default outline is repeated here and must be kept equal
    // to the one above.
    void solid(const Sdf& sdf, float bevel, Rgb colour, float outline = 1.2f) {
        solid(
            sdf, bevel, [colour](Vec2) { return colour; }, outline);
    }
};

// The face's outline: a round skull over a jaw, narrower for a woman.
float sdHead(Vec2 q, const HeadFrame& f, const PersonLook& L) {
    // The jaw's half width as a fraction of the head's. It narrows the lower ellipse alone; the
    // skull keeps the full width.
    float jaw = L.female ? 0.7f : 0.8f;
    // The skull's top lies at -0.06 - 0.96 = -1.02 and the chin's bottom at 0.42 + 0.58 = 1.0, so
    // together they fill the frame's height almost exactly.
    float skull = sdEllipse(q, f.P(0, -0.06f), f.rx, f.ry * 0.96f);
    float chin = sdEllipse(q, f.P(0, 0.42f), f.rx * jaw, f.ry * 0.58f);
    // The smooth union rounds off the notch at the temples where the wide skull meets the narrower
    // jaw.
    return sdSmoothUnion(skull, chin, f.rx * 0.25f);
}

// Hair, strand by strand: stripes fanning out from the crown.
std::function<Rgb(Vec2)> hairShade(const HeadFrame& f, Rgb hair) {
    // The frame and colour are captured by value, so the returned function can be kept after this
    // call ends.
    return [=](Vec2 q) {
        Vec2 d = q - f.P(0, -1.25f);
        // With x given first, the angle is measured from straight down. The jump between -pi and
        // pi then falls straight above the fan's origin, away from the hair on the head.
        float a = std::atan2(d.x, d.y);
        // The inner sine bends the regular stripes so that they don't look ruled. strand runs from
        // 0 to 1, which makes the brightness below run from 0.8 to 1.06 of the hair colour.
        float strand = 0.5f + 0.5f * std::sin(a * 34 + 0.7f * std::sin(a * 9));
        return hair * (0.8f + 0.26f * strand);
    };
}

// The hair on the head, in front: a cap over the skull with the face's opening
// cut out of it, the hairline shaped by the style.
Sdf hairFront(const HeadFrame& f, Hair style) {
    // Local copies for the lambdas below. They capture by value, the frame included, so the shape
    // that is returned doesn't depend on the caller's variables.
    const Vec2 c = f.c;
    const float rx = f.rx, ry = f.ry;
    switch (style) {
        case Hair::Short:
            return [=](Vec2 q) {
                float cap = sdEllipse(q, f.P(0, -0.1f), rx * 1.08f, ry * 1.0f);
                // Adding to the face's distance shrinks the opening, so the hair hangs lower
                // there. The wave runs from 0 to 0.06 half heights; on the centre line it is 0.03,
                // which brings the hairline from -0.53 down to about -0.5.
                float fringe = 0.06f * ry * (0.5f + 0.5f * std::sin((q.x - c.x) / rx * 9));
                float face = sdEllipse(q, f.P(0, 0.45f), rx * 0.93f, ry * 0.98f) + fringe;
                // max(cap, -face) keeps what is inside the cap and outside the opening. The other
                // capped styles are cut the same way.
                return std::max(cap, -face);
            };
        case Hair::Cropped:
            // Short, brushed up and over to one side from a part.
            return [=](Vec2 q) {
                float cap = sdEllipse(q, f.P(0.04f, -0.15f), rx * 1.1f, ry * 1.02f);
                // Zero left of the part at x = -0.3, then growing to 0.12 * 1.3 = 0.156 half
                // heights at x = 1, so the hair lies lower over the right side of the brow.
                float sweep = 0.12f * ry * std::clamp((q.x - c.x) / rx + 0.3f, 0.0f, 1.3f);
                float face = sdEllipse(q, f.P(0, 0.4f), rx * 0.95f, ry * 1.0f) + sweep;
                return std::max(cap, -face);
            };
        case Hair::Swept:
            // Combed straight back from a widow's peak.
            return [=](Vec2 q) {
                float cap = sdEllipse(q, f.P(0, -0.1f), rx * 1.06f, ry * 0.98f);
                // A triangle 0.14 half heights deep on the centre line, fading to nothing 0.3 half
                // widths to either side. It moves the hairline from -0.6 to about -0.46 in the
                // middle.
                float peak = 0.14f * ry * std::max(0.0f, 1 - std::fabs(q.x - c.x) / (rx * 0.3f));
                float face = sdEllipse(q, f.P(0, 0.38f), rx * 0.93f, ry * 0.98f) + peak;
                return std::max(cap, -face);
            };
        case Hair::Tousled:
            // Uncut and uncombed: a ragged outline, locks over the brow.
            return [=](Vec2 q) {
                float a = std::atan2(q.y - c.y, q.x - c.x);
                // Subtracting from the distance pushes the outline outwards. Clipping the sine at
                // zero makes tufts that grow out of the cap but never bite into it, and the whole
                // number 9 lets the pattern meet itself where the angle wraps round.
                float cap =
                    sdEllipse(q, f.P(0, -0.12f), rx * 1.12f, ry * 1.04f) - 0.1f * ry * std::max(0.0f, std::sin(a * 9));
                float locks = 0.16f * ry * std::max(0.0f, std::sin((q.x - c.x) / rx * 7 + 1));
                float face = sdEllipse(q, f.P(0, 0.5f), rx * 0.9f, ry * 0.98f) + locks;
                return std::max(cap, -face);
            };
        case Hair::Long:
        case Hair::Bob: {
            // Parted in the middle, falling to frame the face.
            const float end = style == Hair::Long ? 1.35f : 0.85f;
            return [=](Vec2 q) {
                float cap = sdEllipse(q, f.P(0, -0.1f), rx * 1.1f, ry * 1.02f);
                float face = sdEllipse(q, f.P(0, 0.42f), rx * 0.86f, ry * 0.98f);
                // Unlike the fringes above, this is subtracted from the face's distance, so it
                // widens the opening upwards and makes a notch in the hairline, from -0.56 to
                // about -0.64.
                float part = 0.08f * ry * std::max(0.0f, 1 - std::fabs(q.x - c.x) / (rx * 0.15f));
                float sides = std::min(sdCapsule(q, f.P(-0.88f, -0.3f), f.P(-1.0f, end), rx * 0.24f, rx * 0.3f),
                                       sdCapsule(q, f.P(0.88f, -0.3f), f.P(1.0f, end), rx * 0.24f, rx * 0.3f));
                // The side locks join the cap before the opening is cut, so they are trimmed along
                // the cheeks as well.
                return std::max(std::min(cap, sides), -(face - part));
            };
        }
        case Hair::Bun:
            return [=](Vec2 q) {
                float cap = sdEllipse(q, f.P(0, -0.1f), rx * 1.06f, ry * 0.98f);
                float face = sdEllipse(q, f.P(0, 0.4f), rx * 0.92f, ry * 0.98f);
                float part = 0.08f * ry * std::max(0.0f, 1 - std::fabs(q.x - c.x) / (rx * 0.15f));
                return std::max(cap, -(face - part));
            };
        case Hair::Bald:
            // An old man's fringe round the back, above the ears.
            return [=](Vec2 q) {
                return std::min(sdEllipse(q, f.P(-0.94f, -0.15f), rx * 0.2f, ry * 0.3f),
                                sdEllipse(q, f.P(0.94f, -0.15f), rx * 0.2f, ry * 0.3f));
            };
    }
    // A style that no case handles gets a distance far outside everything, which draws no hair.
    return [](Vec2) { return 1e9f; };
}

// A hood counts as showing hair because the front hair is still drawn under its rim. The hair
// behind the head and the ears test for the hood themselves and leave it out.
bool showsHair(const PersonLook& L) {
    return L.headgear == Headgear::None || L.headgear == Headgear::Crown || L.headgear == Headgear::Cap ||
           L.headgear == Headgear::Hat || L.headgear == Headgear::Hood;
}

// ey is the eye line's height on the canvas, not an offset from the head's centre. paintFace
// passes the same value to the brows, nose and wrinkles, so they move together.
void paintEyes(HeadPainter& h, const PersonLook& L, const Mood& m, float ey) {
    const HeadFrame& f = h.f;
    const float ew = f.rx * (L.female ? 0.25f : 0.23f), eh = f.ry * 0.14f * m.eyeOpen;
    // The lower bound keeps the lid's line visible on a very small head, where a purely scaled
    // width would fade away.
    const float line = std::max(f.rx * 0.06f, 0.75f);
    const Rgb white = rgb8(244, 240, 232), lash = rgb8(28, 18, 16);
    for (int side = -1; side <= 1; side += 2) {
        // P gives the sideways place at the centre's height, and the added term moves it to the
        // eye line.
        const Vec2 e = f.P(side * 0.4f, 0) + Vec2{0, ey - f.c.y};
        // The eye's own shape is reused below to clip the iris, pupil and lids, so these follow
        // any change of its size.
        auto eye = [=](Vec2 q) { return sdEllipse(q, e, ew, eh); };
        if (L.eyesClosed) {
            // Closed: the lid's line curving down, lashes at its edge.
            std::vector<Vec2> lid;
            for (int i = 0; i <= 6; ++i) {
                float t = i / 3.0f - 1;
                // t runs from -1 to 1, so the line sits at the eye's height at both ends and sags
                // by 0.05 half heights in the middle.
                lid.push_back(e + Vec2{t * ew, f.ry * (0.05f - 0.05f * t * t)});
            }
            h.flat([&](Vec2 q) { return sdStroke(q, lid, line); }, L.skin * 0.4f);
            continue;
        }
        // Closed eyes are tested first, so they win over glowing ones. Both branches skip the rest
        // of the loop, and with it the lids, lashes and tired shadows.
        if (L.glowingEyes) {
            h.p.glow(e, ew * 3, L.eyeColour, 0.7f);
            h.flat(eye, mix(L.eyeColour, Rgb{1, 1, 0.85f}, 0.45f));
            continue;
        }
        // A shadow in the socket over the eye gives it depth.
        h.flat(
            [=](Vec2 q) {
                return sdEllipse(q, e + Vec2{0, -eh * 0.5f}, ew * 1.25f, eh * 1.3f + f.ry * 0.04f);
            },
            L.skin * 0.72f, 0.45f);
        h.flat(eye, m.pupils ? white : L.skin * 0.8f);
        if (m.pupils) {
            const Vec2 ic = e + Vec2{m.gazeX * ew, eh * 0.05f};
            const float ir = ew * m.iris;
            // Taking the larger distance keeps the part of the iris that lies inside the eye.
            // Without it a large iris in a narrowed eye would spill over the skin.
            h.flat([=](Vec2 q) { return std::max(sdCircle(q, ic, ir), eye(q)); }, L.eyeColour);
            h.flat([=](Vec2 q) { return std::max(sdCircle(q, ic, ir * 0.5f), eye(q)); }, rgb8(12, 8, 8));
            h.flat(
                [=](Vec2 q) {
                    // The highlight sits up and to the left, to agree with the light, and has a
                    // minimum radius so that it survives on small heads. It is drawn after the
                    // pupil, which would otherwise cover it.
                    return sdCircle(q, ic + Vec2{-ir * 0.35f, -ir * 0.35f}, std::max(ir * 0.28f, 0.6f));
                },
                Rgb{1, 1, 1}, 0.9f);
        }
        if (m.upperLid > 0) {
            // A heavy lid over the top of the eye.
            float edge = e.y - eh + 2 * eh * m.upperLid;
            // The lid is grown by 0.3 beyond the eye so that no rim of white is left along its
            // edge. It must come after the iris to cover it.
            h.flat([=](Vec2 q) { return std::max(eye(q) - 0.3f, q.y - edge); }, L.skin * 0.82f);
            h.flat(
                [=](Vec2 q) {
                    return std::max(sdCapsule(q, {e.x - ew, edge}, {e.x + ew, edge}, line, line), eye(q) - line);
                },
                lash);
        }
        if (m.lowerLid > 0) {
            // Smiling eyes: the cheek pushes the lower lid up.
            float edge = e.y + eh - 2 * eh * m.lowerLid;
            h.flat(
                [=](Vec2 q) {
                    return std::max(eye(q) - 0.3f, edge - q.y + 0.15f * eh * (1 - std::fabs(q.x - e.x) / ew));
                },
                L.skin);
        }
        // The upper lid's dark line, and a woman's lashes flicked out.
        h.flat([=](Vec2 q) { return std::max(std::fabs(eye(q)) - line, q.y - (e.y + eh * 0.05f)); }, lash);
        if (L.female)
            h.flat(
                [=](Vec2 q) {
                    // Multiplying by side mirrors the flick, so it points away from the nose on
                    // both eyes.
                    return sdCapsule(q, e + Vec2{side * ew * 0.8f, -eh * 0.5f}, e + Vec2{side * ew * 1.35f, -eh * 1.1f},
                                     line, line * 0.5f);
                },
                lash);
        // Tired or old: a shadow under the eye.
        if (L.expression == Expression::Worn || L.age > 0.7f)
            h.flat(
                [=](Vec2 q) {
                    return sdEllipse(q, e + Vec2{0, eh + f.ry * 0.07f}, ew * 0.85f, f.ry * 0.05f);
                },
                L.skin * 0.62f, 0.5f);
    }
}

void paintBrows(HeadPainter& h, const PersonLook& L, const Mood& m, float ey) {
    const HeadFrame& f = h.f;
    const float r = f.rx * (L.female ? 0.045f : 0.075f);
    // Brows darker than the hair, so pale or grey ones still show on the skin.
    const Rgb colour =
        L.hairStyle == Hair::Bald && L.age < 0.7f ? L.skin * 0.5f : mix(L.hair * 0.8f, L.skin * 0.35f, 0.45f);
    // The brows ride above the eye's top edge, so wide eyes push them up. A plain face puts them
    // 0.14 + 0.2 = 0.34 half heights over the eye line, a frightened one 0.203 + 0.2 + 0.06 =
    // 0.463.
    const float base = ey - f.ry * (0.14f * m.eyeOpen + 0.2f) + f.ry * m.browLift;
    for (int side = -1; side <= 1; side += 2) {
        // The raised brow lifts its outer end by the full amount and its inner end by half. With
        // Keen's 0.1, the outer offset goes from -0.04 to -0.14 and the inner from 0.05 to 0.
        float one = side > 0 ? m.browOneSide : 0;
        Vec2 in{f.c.x + side * f.rx * 0.14f, base + f.ry * (m.browIn - one * 0.5f)};
        Vec2 out{f.c.x + side * f.rx * 0.66f, base + f.ry * (m.browOut - one)};
        Vec2 mid = (in + out) * 0.5f + Vec2{0, -f.ry * m.browArch};
        // Two capsules meeting at the raised middle make the arch, and the second one tapers
        // towards the temple.
        h.flat([=](Vec2 q) { return std::min(sdCapsule(q, in, mid, r, r), sdCapsule(q, mid, out, r, r * 0.6f)); },
               colour);
    }
}

// The nose has no outline of its own: two translucent shadows and a highlight suggest it on the
// skin already painted. Its upper end follows the eye line while its tip is fixed to the head's
// centre.
void paintNose(HeadPainter& h, const PersonLook& L, float ey) {
    const HeadFrame& f = h.f;
    const float k = L.female ? 0.8f : 1.0f, tip = f.ry * 0.4f;
    // The light comes from the upper left: shade the right side and below.
    h.flat(
        [=](Vec2 q) {
            return sdCapsule(q, {f.c.x + f.rx * 0.08f * k, ey + f.ry * 0.1f},
                             f.c + Vec2{f.rx * 0.12f * k, tip - f.ry * 0.04f}, f.rx * 0.03f, f.rx * 0.06f * k);
        },
        L.skin * 0.7f, 0.55f);
    h.flat(
        [=](Vec2 q) {
            return sdEllipse(q, f.c + Vec2{f.rx * 0.03f, tip + f.ry * 0.02f}, f.rx * 0.16f * k, f.ry * 0.05f);
        },
        L.skin * 0.62f, 0.7f);
    h.flat(
        [=](Vec2 q) {
            return sdEllipse(q, f.c + Vec2{-f.rx * 0.03f, tip - f.ry * 0.06f}, f.rx * 0.06f, f.ry * 0.07f * k);
        },
        L.skin * 1.15f, 0.5f);
}

void paintMouth(HeadPainter& h, const PersonLook& L, const Mood& m) {
    const HeadFrame& f = h.f;
    const float my = f.c.y + f.ry * 0.66f, mw = f.rx * (L.female ? 0.23f : 0.27f) * m.mouthWidth;
    // The mouth's middle line for t from -1 (viewer's left) to 1. Keen has a bend of -0.02 and a
    // tilt of -0.05, so the left corner rises by 0.07 half heights and the right one drops by
    // 0.03.
    auto centre = [=](float t) { return my + f.ry * (m.mouthBend * t * t - m.mouthTilt * t); };
    const Rgb lipLine = mix(L.skin * 0.45f, rgb8(110, 36, 36), 0.5f);
    const Rgb lips = has(L.lips) ? L.lips : mix(L.skin, rgb8(200, 90, 90), L.female ? 0.45f : 0.2f);
    // An open mouth is drawn wholly in this branch, which returns before the closed lip line and
    // the chin's shadow.
    if (m.mouthOpen > 0) {
        std::vector<Vec2> outline, teeth;
        // The outline runs along the upper lip from left to right, then back along the lower lip,
        // so that it closes without crossing itself. The factor 1 - t * t brings both lips
        // together at the corners.
        for (int i = 0; i <= 10; ++i) {
            float t = i / 5.0f - 1;
            // The upper lip rises by 0.35 of the opening and the lower drops by all of it. Angry's
            // 0.11 gives about 0.039 half heights up and 0.11 down.
            outline.push_back({f.c.x + t * mw, centre(t) - f.ry * m.mouthOpen * 0.35f * (1 - t * t)});
        }
        for (int i = 10; i >= 0; --i) {
            float t = i / 5.0f - 1;
            outline.push_back({f.c.x + t * mw, centre(t) + f.ry * m.mouthOpen * (1 - t * t)});
        }
        // The first eleven outline points are the upper lip, so the teeth hang from it exactly.
        // Changing the number of steps in the outline means changing it here too.
        for (int i = 0; i <= 10; ++i) teeth.push_back(outline[i]);
        for (int i = 10; i >= 0; --i) {
            float t = i / 5.0f - 1;
            teeth.push_back({f.c.x + t * mw * 0.92f, centre(t) + f.ry * m.mouthOpen * 0.2f * (1 - t * t)});
        }
        // The lip colour fills the outline grown a little outwards, and the dark inside is then
        // drawn over it at true size, leaving the lips as a rim.
        h.flat([=](Vec2 q) { return sdPolygon(q, outline) - f.rx * 0.035f; }, lips);
        h.flat([=](Vec2 q) { return sdPolygon(q, outline); }, rgb8(60, 18, 22));
        if (m.teeth) h.flat([=](Vec2 q) { return sdPolygon(q, teeth); }, rgb8(236, 228, 206));
        return;
    }
    std::vector<Vec2> line;
    for (int i = 0; i <= 8; ++i) {
        float t = i / 4.0f - 1;
        line.push_back({f.c.x + t * mw, centre(t)});
    }
    // The lower lip, a little fuller than the line, and its shadow on the chin.
    h.flat(
        [=](Vec2 q) {
            return sdEllipse(q, {f.c.x, centre(0) + f.ry * 0.06f}, mw * 0.6f, f.ry * 0.05f);
        },
        lips, L.female ? 0.9f : 0.5f);
    h.flat(
        [=](Vec2 q) {
            return sdEllipse(q, {f.c.x, centre(0) + f.ry * 0.15f}, mw * 0.45f, f.ry * 0.035f);
        },
        L.skin * 0.75f, 0.45f);
    // Drawn last so that the line lies over the lower lip's colour. The minimum of 0.6 applies
    // after mouthThin, so thin lips don't vanish on a small head.
    h.flat([=](Vec2 q) { return sdStroke(q, line, std::max(f.rx * 0.04f * m.mouthThin, 0.6f)); }, lipLine);
}

void paintWrinkles(HeadPainter& h, const PersonLook& L, float ey) {
    const HeadFrame& f = h.f;
    const Rgb crease = L.skin * 0.68f;
    const float r = std::max(f.rx * 0.025f, 0.5f);
    for (int side = -1; side <= 1; side += 2) {
        // From the nose's wings to the mouth's corners, and the crow's feet.
        h.flat([=](Vec2 q) { return sdCapsule(q, f.P(side * 0.22f, 0.42f), f.P(side * 0.36f, 0.72f), r, r); }, crease,
               0.6f);
        // Two creases fan out from the eye's outer corner on each side, one rising by 0.12 half
        // heights and one falling by 0.08.
        for (float a : {-0.3f, 0.2f})
            h.flat(
                [=](Vec2 q) {
                    Vec2 s{f.c.x + side * f.rx * 0.7f, ey};
                    return sdCapsule(q, s, s + Vec2{side * f.rx * 0.16f, a * f.ry * 0.4f}, r, r * 0.6f);
                },
                crease, 0.55f);
    }
    // Two faint forehead lines. Their right ends are 0.02 half heights higher than their left
    // ends, so they aren't quite level.
    for (float y : {-0.42f, -0.55f})
        h.flat([=](Vec2 q) { return sdCapsule(q, f.P(-0.35f, y), f.P(0.35f, y - 0.02f), r, r); }, crease, 0.45f);
}

// Shading of the skin comes first so that the features lie over it, then eyes, brows and nose.
// Stubble precedes the mouth, which would otherwise be speckled, and the facial hair, scar and
// glasses follow.
void paintFace(HeadPainter& h, const PersonLook& L) {
    const HeadFrame& f = h.f;
    const Mood m = moodOf(L.expression);
    const float ey = f.c.y + f.ry * 0.06f;
    if (L.age > 0.65f) paintWrinkles(h, L, ey);
    if (L.expression == Expression::Worn || L.expression == Expression::Cold)
        // Hollow cheeks under the cheekbones.
        for (int side = -1; side <= 1; side += 2)
            h.flat([=](Vec2 q) { return sdEllipse(q, f.P(side * 0.55f, 0.55f), f.rx * 0.16f, f.ry * 0.16f); },
                   L.skin * 0.78f, 0.4f);
    if (L.female || L.age < 0.25f)
        for (int side = -1; side <= 1; side += 2)
            h.flat([=](Vec2 q) { return sdEllipse(q, f.P(side * 0.55f, 0.42f), f.rx * 0.17f, f.ry * 0.08f); },
                   rgb8(230, 110, 110), 0.25f);
    paintEyes(h, L, m, ey);
    paintBrows(h, L, m, ey);
    paintNose(h, L, ey);
    if (L.stubble)
        fillShapeWith(
            h.p.canvas(), h.box, [&](Vec2 q) { return std::max(sdHead(q, f, L) + 0.6f, f.c.y + f.ry * 0.45f - q.y); },
            [&](Vec2 q) {
                // Doubling the coordinates before they are cut to whole numbers gives cells half a
                // unit wide, and each cell takes one hash value that varies the opacity.
                float dot = hashUnit(int(q.x * 2), int(q.y * 2), 3);
                return Rgba{L.hair.r * 0.6f, L.hair.g * 0.6f, L.hair.b * 0.6f, 0.18f + 0.2f * dot};
            });
    paintMouth(h, L, m);
    if (L.moustache)
        h.solid(
            [=](Vec2 q) {
                return std::min(sdCapsule(q, f.P(-0.04f, 0.5f), f.P(-0.34f, 0.54f), f.rx * 0.07f, f.rx * 0.04f),
                                sdCapsule(q, f.P(0.04f, 0.5f), f.P(0.34f, 0.54f), f.rx * 0.07f, f.rx * 0.04f));
            },
            f.rx * 0.08f, L.beardColour);
    if (L.beard)
        h.solid(
            [=](Vec2 q) {
                // The beard is a polygon from below the eyes to a point at 2.1, with two ellipses
                // cut out. One spans 0.49 to 0.75 around the mouth at 0.66, and the other clears
                // the face down to 0.48. Moving the mouth means moving the first one too.
                return sdSubtract(sdPolygon(q, {f.P(-0.95f, 0.1f), f.P(0.95f, 0.1f), f.P(0.5f, 1.6f), f.P(0, 2.1f),
                                                f.P(-0.5f, 1.6f)}),
                                  std::min(sdEllipse(q, f.P(0, 0.62f), f.rx * 0.32f, f.ry * 0.13f),
                                           sdEllipse(q, f.P(0, -0.2f), f.rx * 0.78f, f.ry * 0.68f)));
            },
            f.rx * 0.4f, hairShade(f, L.beardColour), 1.0f);
    if (L.scar != Scar::None) {
        // A scar that isn't on the brow goes on the cheek, both on the viewer's right. It is drawn
        // twice: a wide pale stroke, then a narrow dark one along its middle.
        Vec2 a = L.scar == Scar::Brow ? f.P(0.3f, -0.5f) : f.P(0.22f, 0.12f);
        Vec2 b = L.scar == Scar::Brow ? f.P(0.46f, 0.0f) : f.P(0.62f, 0.52f);
        h.flat([=](Vec2 q) { return sdCapsule(q, a, b, f.rx * 0.06f, f.rx * 0.04f); }, rgb8(176, 92, 88), 0.9f);
        h.flat([=](Vec2 q) { return sdCapsule(q, a, b, f.rx * 0.02f, f.rx * 0.015f); }, rgb8(120, 50, 50), 0.8f);
    }
    if (L.glasses)
        for (int side = -1; side <= 1; side += 2)
            h.flat(
                [=](Vec2 q) {
                    // The absolute distance to a circle makes a ring for the rim. The bridge
                    // reaches 0.12 half widths to each side and the rims begin at about 0.1, so
                    // they join.
                    return std::min(
                        std::fabs(sdCircle(q, {f.c.x + side * f.rx * 0.4f, ey}, f.rx * 0.3f)) - f.rx * 0.045f,
                        sdCapsule(q, {f.c.x - f.rx * 0.12f, ey - f.ry * 0.03f},
                                  {f.c.x + f.rx * 0.12f, ey - f.ry * 0.03f}, f.rx * 0.03f, f.rx * 0.03f));
                },
                rgb8(60, 44, 24));
}

}  // namespace

void paintHairBehind(Painter& p, const PersonLook& L, Vec2 head, float rx, float ry) {
    // A hood would cover this hair, so it is skipped even though showsHair accepts hoods.
    if (L.skeleton || !showsHair(L) || L.headgear == Headgear::Hood) return;
    const HeadFrame f{head, rx, ry};
    if (L.hairStyle == Hair::Long || L.hairStyle == Hair::Bob) {
        const float end = L.hairStyle == Hair::Long ? 1.9f : 0.95f;
        // The box runs from -0.4 down to end: for long hair its centre is at 0.75 and its half
        // height 1.15, which spans -0.4 to 1.9. It uses a darker hair colour so that it recedes
        // behind the face.
        p.shapeWith([=](Vec2 q) { return sdBox(q, f.P(0, (end - 0.4f) / 2), rx * 1.25f, ry * (end + 0.4f) / 2, rx); },
                    rx * 0.6f, hairShade(f, L.hair * 0.8f));
    }
    if (L.hairStyle == Hair::Swept && L.age > 0.3f && L.age < 0.65f && !L.female)
        // Worn to the nape.
        p.shapeWith([=](Vec2 q) { return sdBox(q, f.P(0, 0.3f), rx * 1.1f, ry * 0.7f, rx * 0.6f); }, rx * 0.5f,
                    hairShade(f, L.hair * 0.8f));
    // The bun's top is at -1.42 while the front cap ends at -1.08, so about a third of a half
    // height stays visible over the head.
    if (L.hairStyle == Hair::Bun)
        p.shapeWith([=](Vec2 q) { return sdEllipse(q, f.P(0, -1.02f), rx * 0.52f, ry * 0.4f); }, rx * 0.35f,
                    hairShade(f, L.hair));
}

namespace {

// A skull with dark sockets, for the dead.
void paintSkull(Painter& p, Vec2 head, float rx, float ry) {
    // Uses fixed colours and nothing from the person's look; headgear and horns are handled by
    // paintHead.
    p.ellipse(head, rx * 0.95f, ry * 0.95f, rgb8(226, 220, 196));
    for (int side = -1; side <= 1; side += 2)
        p.flat(
            [&](Vec2 q) {
                return sdCircle(q, head + Vec2{side * rx * 0.38f, -ry * 0.05f}, rx * 0.26f);
            },
            rgb8(20, 14, 12));
    p.flat([&](Vec2 q) { return sdBox(q, head + Vec2{0, ry * 0.55f}, rx * 0.4f, ry * 0.08f); }, rgb8(60, 50, 40));
}

// A face lost in the shadow of a hood or a mask: only the eyes show.
void paintHiddenFace(Painter& p, const PersonLook& L, Vec2 head, float rx, float ry) {
    // A hood has to be drawn here because paintHeadgear has no case for it.
    if (L.headgear == Headgear::Hood) {
        p.shape(
            [&](Vec2 q) {
                return sdSmoothUnion(sdEllipse(q, head + Vec2{0, -ry * 0.1f}, rx * 1.45f, ry * 1.4f),
                                     sdBox(q, head + Vec2{0, ry * 1.0f}, rx * 1.6f, ry * 0.6f, rx * 0.5f), rx * 0.5f);
            },
            rx * 0.6f, L.headColour);
        p.flat(
            [&](Vec2 q) {
                return sdEllipse(q, head + Vec2{0, ry * 0.1f}, rx * 0.9f, ry * 1.0f);
            },
            L.headColour * 0.25f);
    } else {
        p.ellipse(head, rx, ry, L.headColour * 0.3f);
    }
    // Under a mask without glowing eyes, nothing but the dark oval is left. A hood gets eyes
    // either way, slightly smaller when they don't glow.
    if (L.glowingEyes || L.headgear == Headgear::Hood)
        p.eyes({head.x - rx * 0.35f, head.y}, {head.x + rx * 0.35f, head.y}, rx * (L.glowingEyes ? 0.13f : 0.1f),
               L.eyeColour, true);
}

void paintFaceAndHair(Painter& p, const PersonLook& L, Vec2 head, float rx, float ry) {
    const HeadFrame f{head, rx, ry};
    HeadPainter h{p, f, boxAround(head, rx * 2.6f, ry * 2.6f)};
    if (L.headgear == Headgear::Hood) {
        // The hood's back and its fall to the shoulders, behind the face.
        h.solid(
            [=](Vec2 q) {
                return sdSmoothUnion(sdEllipse(q, f.P(0, -0.12f), rx * 1.42f, ry * 1.3f),
                                     sdBox(q, f.P(0, 1.05f), rx * 1.55f, ry * 0.55f, rx * 0.5f), rx * 0.5f);
            },
            rx * 0.6f, L.headColour * 0.8f);
    }
    const bool hair = showsHair(L);
    // Ears need hair that is in view and short enough to leave them bare. Hidden hair means
    // headgear that would cover them as well.
    const bool ears = hair && L.hairStyle != Hair::Long && L.hairStyle != Hair::Bob && L.headgear != Headgear::Hood;
    if (ears)
        for (int side = -1; side <= 1; side += 2) {
            // Painted before the head, which then covers the inner part of each ear and leaves the
            // outer edge sticking out.
            h.solid([=](Vec2 q) { return sdEllipse(q, f.P(side * 0.96f, 0.1f), rx * 0.17f, ry * 0.26f); }, rx * 0.12f,
                    L.skin * 0.95f, 1.0f);
            h.flat([=](Vec2 q) { return sdEllipse(q, f.P(side * 0.98f, 0.12f), rx * 0.07f, ry * 0.14f); },
                   L.skin * 0.7f, 0.6f);
        }
    h.solid([&](Vec2 q) { return sdHead(q, f, L); }, rx * 0.8f, L.skin);
    paintFace(h, L);
    // The hair goes over the finished face, so locks and fringes can fall across the brow.
    if (hair) h.solid(hairFront(f, L.hairStyle), rx * 0.35f, hairShade(f, L.hair), 1.0f);
    if (L.headgear == Headgear::Hood) {
        // The hood's rim round the face, and its shadow over the brow.
        auto opening = [=](Vec2 q) { return sdEllipse(q, f.P(0, 0.3f), rx * 0.98f, ry * 1.08f); };
        h.flat([=](Vec2 q) { return std::max(opening(q), q.y - f.P(0, -0.2f).y); }, rgb8(20, 14, 12), 0.35f);
        // The rim is an ellipse with the opening cut out. It has to follow the hair, which it
        // covers outside the opening.
        h.solid([=](Vec2 q) { return std::max(sdEllipse(q, f.P(0, -0.08f), rx * 1.4f, ry * 1.26f), -opening(q)); },
                rx * 0.35f, L.headColour);
    }
}

// What is worn on the head, over the hair.
void paintHeadgear(Painter& p, const PersonLook& L, Vec2 head, float rx, float ry) {
    switch (L.headgear) {
        case Headgear::Helmet:
            p.metal(
                [&](Vec2 q) {
                    // The box removes everything below -0.22 from the dome. The brim, from -0.37
                    // to -0.17, hides the cut edge.
                    return sdSubtract(sdEllipse(q, head + Vec2{0, -ry * 0.3f}, rx * 1.15f, ry * 1.0f),
                                      sdBox(q, head + Vec2{0, ry * 0.73f}, rx * 2, ry * 0.95f));
                },
                rx * 0.5f, L.headColour);
            // The brim sits above the brows, so the face shows under it.
            p.metal(
                [&](Vec2 q) {
                    return sdBox(q, head + Vec2{0, -ry * 0.27f}, rx * 1.2f, ry * 0.1f, ry * 0.05f);
                },
                ry * 0.1f, L.headColour * 0.85f);
            p.metal(
                [&](Vec2 q) {
                    // The nose guard starts at -0.24, inside the brim, and ends at 0.28, short of
                    // the mouth.
                    return sdBox(q, head + Vec2{0, ry * 0.02f}, rx * 0.06f, ry * 0.26f);
                },
                rx * 0.05f, L.headColour);
            break;
        case Headgear::VisorHelm:
            p.metal(
                [&](Vec2 q) {
                    return sdBox(q, head + Vec2{0, ry * 0.05f}, rx * 1.1f, ry * 1.15f, rx * 0.7f);
                },
                rx * 0.5f, L.headColour);
            p.flat(
                [&](Vec2 q) {
                    return sdBox(q, head + Vec2{0, -ry * 0.05f}, rx * 0.85f, ry * 0.09f);
                },
                rgb8(10, 8, 8));
            if (L.glowingEyes) {
                // The glow goes down before the bright bar. The bar is half as tall as the dark
                // slit, so a dark edge remains around it.
                p.glow(head + Vec2{0, -ry * 0.05f}, rx * 1.6f, L.eyeColour, 0.6f);
                p.flat(
                    [&](Vec2 q) {
                        return sdBox(q, head + Vec2{0, -ry * 0.05f}, rx * 0.7f, ry * 0.045f);
                    },
                    mix(L.eyeColour, Rgb{1, 1, 0.8f}, 0.4f));
            }
            break;
        case Headgear::Crown: {
            float top = head.y - ry * 0.75f;
            std::vector<Vec2> crown{{head.x - rx * 1.0f, top + ry * 0.35f}};
            // Five points spread evenly from one side to the other, tall at even steps (tips at
            // -1.5) and short at odd ones (-1.1).
            for (int i = 0; i <= 4; ++i) {
                float x = head.x - rx + i * rx * 0.5f;
                crown.push_back({x, top - ry * (i % 2 ? 0.35f : 0.75f)});
                // A valley follows each point but the last, where it would fall outside the
                // crown's right edge.
                if (i < 4) crown.push_back({x + rx * 0.25f, top - ry * 0.1f});
            }
            crown.push_back({head.x + rx * 1.0f, top + ry * 0.35f});
            p.metal([&](Vec2 q) { return sdPolygon(q, crown); }, rx * 0.2f, rgb8(230, 180, 60));
            p.flat([&](Vec2 q) { return sdCircle(q, {head.x, top + ry * 0.1f}, rx * 0.13f); }, rgb8(200, 20, 40));
            break;
        }
        case Headgear::Hat:
            p.shape(
                [&](Vec2 q) {
                    // The wide brim comes first, then the crown of the hat over it, then the band
                    // across the crown.
                    return sdEllipse(q, head + Vec2{0, -ry * 0.55f}, rx * 2.2f, ry * 0.28f);
                },
                ry * 0.2f, L.headColour);
            p.shape(
                [&](Vec2 q) {
                    return sdEllipse(q, head + Vec2{0, -ry * 0.85f}, rx * 1.0f, ry * 0.5f);
                },
                ry * 0.3f, L.headColour * 0.95f);
            p.flat(
                [&](Vec2 q) {
                    return sdBox(q, head + Vec2{0, -ry * 0.62f}, rx * 1.0f, ry * 0.07f);
                },
                rgb8(120, 40, 30));
            break;
        case Headgear::Cap:
            // A frilled white band across the top of the head.
            p.shapeWith(
                [&](Vec2 q) {
                    // The absolute sine gives a row of scallops, each about 0.38 half widths wide,
                    // that push the edge out by at most 0.05 half heights.
                    float frill = ry * 0.05f * std::fabs(std::sin((q.x - head.x) / (rx * 0.12f)));
                    return sdEllipse(q, head + Vec2{0, -ry * 0.88f}, rx * 0.85f, ry * 0.26f) - frill;
                },
                ry * 0.15f, [&](Vec2) { return L.headColour; });
            break;
        default: break;
    }
    // A plume doesn't depend on the headgear. A negative red channel means there is none.
    if (L.plume.r >= 0)
        p.shape(
            [&](Vec2 q) {
                return sdCapsule(q, head + Vec2{0, -ry * 1.1f}, head + Vec2{rx * 0.9f, -ry * 2.2f}, rx * 0.3f,
                                 rx * 0.15f);
            },
            rx * 0.2f, L.plume);
}

}  // namespace

void paintHead(Painter& p, const PersonLook& L, Vec2 head, float rx, float ry) {
    // Horns come first so that the head, hair or helmet painted later covers their roots.
    if (L.horns)
        for (int side = -1; side <= 1; side += 2)
            p.limb(head + Vec2{side * rx * 0.6f, -ry * 0.6f}, head + Vec2{side * rx * 1.7f, -ry * 2.1f}, rx * 0.3f,
                   rx * 0.06f, L.hornColour);
    // The order of these tests is a priority: a skeleton wins over a hidden face, and a hidden
    // face over the headgear's own rule. A visored helm has no face painted under it, as it covers
    // the head.
    if (L.skeleton)
        paintSkull(p, head, rx, ry);
    else if (L.faceHidden)
        paintHiddenFace(p, L, head, rx, ry);
    else if (L.headgear != Headgear::VisorHelm)
        paintFaceAndHair(p, L, head, rx, ry);
    // Runs for every kind of head, so skulls and hidden faces wear helmets, crowns and plumes too.
    paintHeadgear(p, L, head, rx, ry);
}

}  // namespace artgen
