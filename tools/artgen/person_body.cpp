// A person, built from one parametric body: legs or a robe, a torso in its
// clothes or armour, arms in a pose, a head (person_head.cpp) and whatever
// the hands hold. Most of the cast are variations of it.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "creature_kit.h"
#include "person_head.h"

namespace artgen {

// ---- a person -------------------------------------------------------------------------------

namespace {

// A negative red channel marks a colour as not set. Optional garments such as the cape, sash or
// scarf are drawn when their colour passes this test, so black (0, 0, 0) still counts as a colour.
bool has(Rgb c) { return c.r >= 0; }

// Draws one held thing around the point `hand`, with its sizes given as fractions of the figure's
// height H. Picture y grows downwards, so subtracting from y goes up. `ground` is the floor's y,
// used by the things that reach down to it, and `raised` changes the slant of the two swords and
// nothing else. Parts painted later cover earlier ones, so each case goes from back to front.
void paintWeapon(Painter& p, Weapon w, Vec2 hand, float H, Rgb metalColour, float ground, bool raised) {
    const Rgb wood = rgb8(110, 70, 36);
    switch (w) {
        case Weapon::None: break;
        case Weapon::Spear: {
            // The shaft's foot stops at least 4 units above the floor. With H = 100 and ground =
            // 200, a hand at y 130 gives a foot at 175, while a hand at 170 would give 215 and is
            // held at 196.
            Vec2 top{hand.x, hand.y - H * 0.62f}, bottom{hand.x, std::min(ground - 4, hand.y + H * 0.45f)};
            p.limb(bottom, top, H * 0.013f, H * 0.013f, wood);
            p.metal(
                [=](Vec2 q) {
                    // The blade is a kite whose lowest corner dips 0.02 H below the shaft's end,
                    // so no gap shows where they join.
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
                    // Spike and axe blade are joined into one shape before shading, so the metal's
                    // bevel runs round both together. The blade sticks out towards larger x only.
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
            // At H = 100 the blade is 36 long for a sword and 50 for a great sword. The width is
            // measured from the centre line, so the blades are 4.4 and 6 across.
            float len = w == Weapon::Sword ? H * 0.36f : H * 0.5f;
            float width = w == Weapon::Sword ? H * 0.022f : H * 0.03f;
            // Raised high it leans out; held in both hands it slants past the face.
            Vec2 dir = raised ? Vec2{0.25f, -1} : w == Weapon::GreatSword ? Vec2{-0.5f, -1} : Vec2{0, -1};
            // The direction must have length 1, because the guard, tip and edges below multiply it
            // by real lengths. The great sword's (-0.5, -1) becomes about (-0.45, -0.89). A raised
            // sword of either kind takes the raised slant, since that is tested first.
            dir = dir * (1 / length(dir));
            Vec2 n{-dir.y, dir.x};
            Vec2 guard = hand + dir * (H * 0.03f), tip = guard + dir * len;
            p.metal(
                [=](Vec2 q) {
                    // The edges run parallel for nine tenths of the length and then close to the
                    // point.
                    return sdPolygon(q, {guard + n * width, guard + dir * (len * 0.9f) + n * width, tip,
                                         guard + dir * (len * 0.9f) - n * width, guard - n * width});
                },
                width, metalColour);
            p.flat(
                [=](Vec2 q) {
                    // The gleam starts past the guard and ends short of the tip, so it stays
                    // inside the blade.
                    return sdCapsule(q, guard + dir * (H * 0.02f), tip - dir * (H * 0.04f), H * 0.003f, H * 0.003f);
                },
                rgb8(250, 250, 255), 0.6f);
            p.metal(
                [=](Vec2 q) {
                    // The crosspiece lies along n, square to the blade, and is painted last so
                    // that it hides the blade's blunt lower end.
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
                // 0.785 is close to a quarter of pi, so eight spikes go evenly round the head.
                // Each reaches 0.11 H from the centre, and the ball of radius 0.075 H painted
                // afterwards hides their roots and leaves 0.035 H showing.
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
            // The haft runs through the hand, 0.12 H behind it and 0.5 H ahead. paintPerson puts
            // the second hand along this same diagonal, so a change of direction here has to be
            // matched there.
            const Vec2 butt = hand - dir * (H * 0.12f), top = hand + dir * (H * 0.5f);
            p.limb(butt, top, H * 0.016f, H * 0.016f, rgb8(70, 56, 44));
            // The bands are measured from the butt, not from the hand: they fall 0.04 H behind it,
            // then 0.04 H and 0.12 H ahead of it.
            for (float t : {0.08f, 0.16f, 0.24f})
                p.metal([=](Vec2 q) { return sdCircle(q, butt + dir * (H * t), H * 0.02f); }, H * 0.01f,
                        metalColour * 0.7f);
            auto headShape = [=](Vec2 q) {
                Vec2 d = q - top;
                // Turns the point into the hammer's own axes, x across the haft and y along it, so
                // that plain upright boxes can describe a head that is tilted in the picture.
                Vec2 local{dot(d, n), dot(d, dir)};
                float block = sdBox(local, {0, 0}, H * 0.13f, H * 0.06f, H * 0.012f);
                // This second box is longer but thinner than the block, so it shows as a narrower
                // striking face at both ends.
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
                    // The blade spreads towards smaller x. For the weapon hand, on the viewer's
                    // left, that is away from the body.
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
            // The foot is tied to the floor and not to the hand, so the staff grows longer when
            // the hand is higher.
            Vec2 top{hand.x, hand.y - H * 0.5f}, bottom{hand.x, ground - 2};
            p.metal([=](Vec2 q) { return sdCapsule(q, bottom, top, H * 0.012f, H * 0.014f); }, H * 0.012f, metalColour);
            p.metal(
                [=](Vec2 q) {
                    // Taking the absolute distance to the circle's edge turns a disc into a ring.
                    // At H = 100 it covers the radii from 4.2 to 5.8.
                    return std::fabs(sdCircle(q, top - Vec2{0, H * 0.05f}, H * 0.05f)) - H * 0.008f;
                },
                H * 0.008f, metalColour);
            Vec2 crystal = top - Vec2{0, H * 0.05f};
            p.glow(crystal, H * 0.14f, rgb8(120, 180, 255), 0.6f);
            // A weighted sum of the x and y distances gives a diamond: at H = 100 it reaches 5 up
            // and down but only about 2.8 to each side. The glow goes on first, so the crystal
            // stays crisp over it.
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
                // The vane covers the upper part of the shaft, from t = 0.3 to t = 1, and leaves
                // the rest bare for the fingers and nib. Its width follows a sine: on this side it
                // is 0.08 H at the middle of the shaft and narrows to 0.01 H at the end.
                float t = 0.3f + 0.7f * i / 10;
                float w = H * 0.07f * std::sin(t * 3.14159f) + H * 0.01f;
                vane.push_back(nib + d * (length(end - nib) * t) + n * w);
            }
            // Goes back down the other side in reverse order, so that the 22 points form one loop
            // that doesn't cross itself. This side is narrower, which makes the feather lopsided.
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
            // One blade per call. A second dagger appears when the off hand is given its own item,
            // since paintPerson calls this function for that hand too.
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
                // The prongs spread slightly, 0.04 H apart at the base and 0.045 H at the tips.
                // The bar drawn after the loop ties the three bases together.
                Vec2 base{top.x + i * H * 0.04f, top.y}, tip{top.x + i * H * 0.045f, top.y - H * 0.12f};
                p.limb(base, tip, H * 0.01f, H * 0.004f, rgb8(255, 170, 60));
            }
            p.limb({top.x - H * 0.045f, top.y}, {top.x + H * 0.045f, top.y}, H * 0.01f, H * 0.01f, rgb8(255, 150, 50));
            p.glow(top - Vec2{0, H * 0.06f}, H * 0.16f, rgb8(255, 120, 30), 0.7f);
            break;
        }
        case Weapon::Rake: {
            // Leant on: the handle from under the hands down to the floor
            // beside the feet, the head's teeth in the floor.
            Vec2 top{hand.x + H * 0.005f, hand.y - H * 0.05f}, bottom{hand.x - H * 0.06f, ground - H * 0.03f};
            p.limb(bottom, top, H * 0.012f, H * 0.012f, wood);
            p.metal(
                [=](Vec2 q) {
                    return sdCapsule(q, bottom + Vec2{-H * 0.09f, 0}, bottom + Vec2{H * 0.09f, 0}, H * 0.011f,
                                     H * 0.011f);
                },
                H * 0.008f, rgb8(90, 90, 96));
            // Nine teeth stand 0.021 H apart, so the outermost are 0.084 H from the middle and
            // stay under the bar, which reaches 0.09 H. They hang 0.025 H from a bar that is 0.03
            // H above the floor, so their ends nearly touch it.
            for (int i = -4; i <= 4; ++i)
                p.metal(
                    [=](Vec2 q) {
                        Vec2 t = bottom + Vec2{i * H * 0.021f, 0};
                        return sdCapsule(q, t, t + Vec2{0, H * 0.025f}, H * 0.005f, H * 0.003f);
                    },
                    H * 0.004f, rgb8(90, 90, 96));
            break;
        }
        case Weapon::Lamp: {
            // The lamp hangs below the hand on a short cord. Its glow is painted before the metal
            // and the flame, which would otherwise be washed over by it.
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
                    // The smooth union rounds the step between the bottle's body and its neck into
                    // a shoulder.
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

// Paints a whole figure centred on cx with its feet near the floor line G, and returns where its
// main points ended up. It first works out the joints from the height and the pose, then paints
// from back to front: cape, back hair, legs, arms beside the body, clothes, arms before the body,
// neck, head, held things. That order decides what covers what, so a block can't be moved without
// changing the picture. The worked numbers below use H = 100, G = 200 and factors of 1, with no
// lean, bend or head drop.
PersonPoints paintPerson(Painter& p, const PersonLook& L, float cx, float G) {
    const float H = L.height, b = L.bulk;
    const bool floorSit = L.pose == Pose::SittingFloor;
    // How far the shoulders come down from standing: a crouch, a chair, the floor.
    const float drop = L.pose == Pose::Crouching ? H * 0.17f
                       : L.pose == Pose::Sitting ? H * 0.26f
                       : floorSit                ? H * 0.41f
                                                 : L.kneeBend * H;
    // These are half sizes, so the standard head is 17.2 high and 14.4 wide. The hair, neck and
    // fist are all placed from them.
    const float headRy = H * 0.086f * L.headScale, headRx = H * 0.072f * L.headScale;
    // The upper body may lean; the hips and legs stay over cx.
    const float ux = cx + L.lean * H;
    // Adding the half height puts the crown exactly at G - H: centre 108.6, crown 100. Headgear is
    // not allowed for here. headDrop moves the head down and a little sideways but leaves the
    // shoulders, which come out at 120, where they are.
    const Vec2 head{ux + L.headDrop * H * 0.4f, G - H + headRy + drop + L.headDrop * H};
    // The shoulders sit a neck below the head, whatever its size.
    const float shoulderY = G - H + 2 * H * 0.086f * L.headScale + H * 0.028f + drop;
    // Standing hips are at 153 and sink fully with bent knees. In a chair or a crouch they sink
    // only nine tenths as far as the shoulders, so the trunk shortens a little: a chair gives
    // 176.4. Longer legs raise the hips without raising the head, so the trunk gets shorter
    // instead.
    const float hipY =
        floorSit ? G - H * 0.06f : G - H * 0.47f * L.legLength + (L.pose == Pose::Standing ? drop : drop * 0.9f);
    // Half widths of the shoulders and hips, 15 and 10.5. Nearly all the clothing is cut in
    // multiples of these, so bulk widens the clothes along with the body.
    const float sw = H * 0.15f * b * L.shoulders, hw = H * 0.105f * b * L.hips;
    // Unset arms take the torso's colour. A metal torso also makes the hands metal, as gauntlets,
    // and hides the skin colour there.
    const Rgb armColour = has(L.arms) ? L.arms : L.torso;
    const Rgb handColour = L.torsoMetal ? L.torso * 0.9f : L.skin;
    const Rgb trim = has(L.torsoTrim) ? L.torsoTrim : L.torso * 0.7f;
    const Rgb bone = rgb8(220, 214, 190);
    const float legR = H * 0.045f * b, armR = H * 0.036f * b;

    // Behind the body: the cape.
    if (has(L.cape)) {
        float bottom = L.pose == Pose::Standing ? G - 4 : G - H * 0.1f;
        p.shapeWith(
            [&](Vec2 q) {
                // The top follows the leaning shoulders (ux) and the hem stays over the feet (cx),
                // so a lean slants the cloth. The robe and torso outlines mix ux and cx in the
                // same way.
                return sdPolygon(q, {{ux - sw * 0.9f, shoulderY - H * 0.01f},
                                     {ux + sw * 0.9f, shoulderY - H * 0.01f},
                                     {cx + sw * 1.75f, bottom},
                                     {cx - sw * 1.75f, bottom}});
            },
            H * 0.05f,
            [&](Vec2 q) {
                // The folds are a sine across the width, which varies the brightness between 0.55
                // and 1.05 of the cape's colour.
                float fold = 0.8f + 0.25f * std::sin((q.x - cx) / (H * 0.035f));
                return L.cape * fold;
            });
    }
    // The hair behind the head has to be painted before the body so that the shoulders cover its
    // ends. The head itself comes near the end of the function.
    paintHairBehind(p, L, head, headRx, headRy);

    // Legs: on the floor, the knees are drawn up before the body.
    const Vec2 hipL{cx - hw * 0.5f, hipY}, hipR{cx + hw * 0.5f, hipY};
    Vec2 kneeL, kneeR, footL, footR;
    if (L.pose == Pose::Standing) {
        // Bent knees (ready to spring) go out to the sides as the hips sink.
        const float kneeY = G - H * 0.25f * L.legLength + L.kneeBend * H * 0.3f;
        // At stance 1 the knees are 6.5 from the middle and the feet 7.9. A kneeBend of 0.1 pushes
        // each knee 7 further out and 3 down, while the feet stay in place.
        kneeL = {cx - hw * (0.37f + 0.25f * L.stance) - L.kneeBend * H * 0.7f, kneeY};
        kneeR = {cx + hw * (0.37f + 0.25f * L.stance) + L.kneeBend * H * 0.7f, kneeY};
        footL = {cx - hw * 0.75f * L.stance, G - H * 0.03f};
        footR = {cx + hw * 0.75f * L.stance, G - H * 0.03f};
    } else if (L.pose == Pose::Crouching) {
        // From here on the knees and feet are fixed fractions of H; stance and legLength do not
        // alter them. In this crouch the knees are wider apart than the feet, 17 against 13 from
        // the middle.
        kneeL = {cx - H * 0.17f, G - H * 0.2f};
        kneeR = {cx + H * 0.17f, G - H * 0.2f};
        footL = {cx - H * 0.13f, G - H * 0.03f};
        footR = {cx + H * 0.13f, G - H * 0.03f};
    } else if (floorSit) {
        kneeL = {cx - H * 0.1f, G - H * 0.27f};
        kneeR = {cx + H * 0.1f, G - H * 0.27f};
        footL = {cx - H * 0.12f, G - H * 0.03f};
        footR = {cx + H * 0.12f, G - H * 0.03f};
    } else {
        kneeL = {cx - H * 0.14f, G - H * 0.16f};
        kneeR = {cx + H * 0.14f, G - H * 0.16f};
        footL = {cx - H * 0.17f, G - H * 0.03f};
        footR = {cx + H * 0.17f, G - H * 0.03f};
    }
    // Kept as a lambda because the moment of painting depends on the pose: before the clothes
    // normally, after them for a figure on the floor. A robe hides the legs and feet completely,
    // so nothing is drawn for it, and a skeleton has bones but no breeches.
    auto paintLegs = [&] {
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
        if (L.robe) return;
        Rgb legColour = L.skeleton ? bone : L.legs;
        float lr = L.skeleton ? legR * 0.4f : legR;
        int side = -1;
        // The left leg must come first, because `side` starts at -1 and flips after each leg. It
        // pushes the foot outwards, to smaller x for the left and larger x for the right.
        for (auto [hip, knee, foot] : {std::tuple{hipL, kneeL, footL}, std::tuple{hipR, kneeR, footR}}) {
            p.bentLimb(hip, knee, foot, lr * 1.05f, lr * 0.85f, lr * 0.7f, legColour);
            if (!L.skeleton) {
                // A boot: its shaft up the shin, the foot turned a little out.
                Vec2 shaft = knee + (foot - knee) * 0.45f;
                // The boot's shaft begins 45 per cent of the way from knee to foot. A barefoot
                // figure skips it and gets the foot ellipse in a skin tone.
                if (!L.barefoot) p.limb(shaft, foot, lr * 0.9f, lr * 0.78f, L.boots);
                p.ellipse(foot + Vec2{side * lr * 0.35f, H * 0.008f}, lr * 1.2f, lr * 0.68f,
                          L.barefoot ? L.skin * 0.9f : L.boots);
            }
            side = -side;
        }
    };
    if (!floorSit) paintLegs();

    // Arms: the weapon hand is the figure's right (the viewer's left).
    const Vec2 shL{ux - sw * 0.86f, shoulderY + H * 0.035f}, shR{ux + sw * 0.86f, shoulderY + H * 0.035f};
    // Arms start hanging at the sides, with hands 0.32 H below the shoulders. The tests that
    // follow overwrite these points in turn, so where several apply, the last one wins. For
    // example, twoHanded undoes raisedArm, and sitting on the floor undoes the weapon poses unless
    // the arms are limp. A new pose must be placed with this order in mind.
    Vec2 elbowL{ux - sw * 1.15f, shoulderY + H * 0.17f}, elbowR{ux + sw * 1.15f, shoulderY + H * 0.17f};
    Vec2 handL{ux - sw * 1.2f, shoulderY + H * 0.32f}, handR{ux + sw * 1.2f, shoulderY + H * 0.32f};
    if (L.raisedArm) {
        elbowL = {ux - sw * 1.55f, shoulderY - H * 0.02f};
        handL = {ux - sw * 1.45f, shoulderY - H * 0.16f};
    }
    if (L.weapon == Weapon::Mace) {
        // The hand comes up close to the shoulder because the mace's head is drawn 0.12 H to the
        // left of it and 0.38 H above. With cx = 100 the hand is at (88, 122) and the mace's head
        // at (76, 84), beside and above the face.
        elbowL = {ux - sw * 1.3f, shoulderY + H * 0.12f};
        handL = {ux - sw * 0.8f, shoulderY + H * 0.02f};
    }
    if (L.twoHanded || L.weapon == Weapon::Crossbow) {
        elbowL = {ux - sw * 1.1f, shoulderY + H * 0.18f};
        elbowR = {ux + sw * 1.1f, shoulderY + H * 0.18f};
        // The hands are 0.05 H apart, one slightly lower. A two-handed weapon is later anchored at
        // the point midway between them, on the body's centre line.
        handL = {ux - H * 0.025f, shoulderY + H * 0.26f};
        handR = {ux + H * 0.025f, shoulderY + H * 0.28f};
    }
    if (L.weapon == Weapon::Hammer) {
        // Both hands low on the haft, which slants up past the off shoulder.
        elbowL = {ux - sw * 1.15f, shoulderY + H * 0.2f};
        elbowR = {ux + sw * 1.05f, shoulderY + H * 0.22f};
        handL = {ux - sw * 0.45f, shoulderY + H * 0.3f};
        // Moves along the same diagonal as the haft in paintWeapon, about 0.2 H up from the first
        // hand, so this hand lies on the haft, which goes on to 0.5 H.
        handR = handL + Vec2{1, -1} * (H * 0.14f);
    }
    if (L.weapon == Weapon::Rake) {
        // Both hands one over the other on the top of the rake's handle,
        // leaning on it.
        elbowL = {ux - sw * 1.25f, shoulderY + H * 0.2f};
        elbowR = {ux + sw * 0.2f, shoulderY + H * 0.24f};
        handL = {ux - sw * 0.75f, shoulderY + H * 0.2f};
        handR = {ux - sw * 0.7f, shoulderY + H * 0.27f};
    }
    if (L.handOnHip) {
        elbowR = {ux + sw * 1.75f, shoulderY + H * 0.16f};
        // The hand is placed from cx and the hips rather than from ux, so it stays on the hip when
        // the upper body leans.
        handR = {cx + hw * 1.1f, hipY - H * 0.04f};
    }
    if (L.armsLimp) {
        elbowL = {ux - sw * 1.2f, shoulderY + H * 0.18f};
        elbowR = {ux + sw * 1.2f, shoulderY + H * 0.18f};
        // Limp hands are set just above the floor whatever the height of the shoulders, which lets
        // the arms of a slumped figure trail down beside it.
        handL = {cx - hw * 1.5f, G - H * 0.05f};
        handR = {cx + hw * 1.5f, G - H * 0.05f};
    }
    if (L.handsTogether) {
        elbowL = {ux - sw * 0.95f, shoulderY + H * 0.2f};
        elbowR = {ux + sw * 0.95f, shoulderY + H * 0.2f};
        handL = {ux - H * 0.012f, shoulderY + H * 0.14f};
        handR = {ux + H * 0.012f, shoulderY + H * 0.14f};
    }
    if (floorSit && !L.armsLimp) {
        // Forearms laid over the drawn-up knees, the hands between them.
        elbowL = {kneeL.x - H * 0.02f, kneeL.y + H * 0.03f};
        elbowR = {kneeR.x + H * 0.02f, kneeR.y + H * 0.03f};
        handL = {cx - H * 0.03f, kneeL.y + H * 0.05f};
        handR = {cx + H * 0.03f, kneeR.y + H * 0.05f};
    }
    if (L.chinOnFist) {
        // The elbow on the chair's arm, the fist under the chin.
        elbowL = {ux - sw * 1.3f, shoulderY + H * 0.2f};
        // Placed from the head, so the fist follows a drooping or enlarged head. At 1.5 half
        // heights below the centre, it sits just under the chin, which is at 1.
        handL = {head.x - headRx * 0.35f, head.y + headRy * 1.5f};
    }
    const Rgb armCol = L.skeleton ? bone : armColour;
    const float ar = L.skeleton ? armR * 0.4f : armR;
    // An arm whose hand stays out beside the body goes behind the clothes,
    // which cover its top like a sleeve's seam; one reaching before the body
    // is drawn over them.
    auto inFront = [&](Vec2 hand) { return std::fabs(hand.x - ux) < sw * 0.95f || L.skeleton; };
    // Paints one arm without its hand: the limb, then a flared sleeve or a cuff. Bones end after
    // the limb and get neither. The hand is separate so that a shield can be painted between the
    // two.
    auto paintArm = [&](Vec2 sh, Vec2 elbow, Vec2 hand) {
        p.bentLimb(sh, elbow, hand, ar * 1.1f, ar * 0.95f, ar * 0.8f, armCol);
        if (L.skeleton) return;
        // The lower limit of 1 avoids a division by zero when hand and elbow fall on the same
        // spot; the direction is then zero and the sleeve simply doesn't extend.
        Vec2 along = (hand - elbow) * (1 / std::max(length(hand - elbow), 1.0f));
        if (L.wideSleeves) {
            // A robe's sleeve, flaring from the elbow to a wide mouth.
            Vec2 n{-along.y, along.x};
            // The sleeve stops just short of the hand so that the hand shows. Its half width grows
            // from one arm radius at the elbow to 2.1 at the mouth.
            Vec2 end = hand - along * (ar * 0.9f);
            p.shapeWith(
                [=](Vec2 q) {
                    return sdPolygon(q, {elbow + n * ar, end + n * (ar * 2.1f), end - n * (ar * 2.1f), elbow - n * ar});
                },
                ar * 0.8f, [=](Vec2) { return armCol; });
            p.flat(
                [=](Vec2 q) {
                    // A band across the sleeve's mouth: trim if a robe has one, otherwise a darker
                    // shade of the sleeve that reads as its inside.
                    return sdCapsule(q, end + n * (ar * 1.9f), end - n * (ar * 1.9f), ar * 0.3f, ar * 0.3f);
                },
                L.robe && has(L.torsoTrim) ? trim : armCol * 0.6f, 0.9f);
        } else if (!L.torsoMetal) {
            // The cuff at the wrist.
            p.shape(
                [=](Vec2 q) {
                    return sdCapsule(q, hand - along * (ar * 1.6f), hand - along * (ar * 0.9f), ar * 0.98f, ar * 0.95f);
                },
                ar * 0.6f, armCol * 0.8f);
        }
    };
    // This draws the arms that belong behind the clothes. A hanging hand is 18 from the centre,
    // beyond the limit of 14.25, so it goes here; two-handed grips at 2.5 wait until after the
    // clothes. The same test is used both times, so an arm is not painted twice.
    if (!inFront(handL)) paintArm(shL, elbowL, handL);
    if (!inFront(handR)) paintArm(shR, elbowR, handR);

    // The body: a robe down to the ground, or a torso.
    if (L.robe) {
        float bottom = L.pose == Pose::Standing ? G - 2 : G - H * 0.04f;
        // A seated robe spreads wider at the floor, 27 to each side against 20.25 when standing,
        // to cover the folded legs.
        float spread = L.pose == Pose::Standing ? sw * 1.35f : sw * 1.8f;
        p.shapeWith(
            [&](Vec2 q) {
                // The corners go once round the outline. Subtracting 0.01 H at the end swells the
                // shape by that much and rounds its corners.
                return sdPolygon(q, {{ux - sw * 0.36f, shoulderY - H * 0.012f},
                                     {ux + sw * 0.36f, shoulderY - H * 0.012f},
                                     {ux + sw * 0.98f, shoulderY + H * 0.03f},
                                     {ux + sw * 0.98f, shoulderY + H * 0.08f},
                                     {cx + hw * 1.05f, hipY},
                                     {cx + spread, bottom},
                                     {cx - spread, bottom},
                                     {cx - hw * 1.05f, hipY},
                                     {ux - sw * 0.98f, shoulderY + H * 0.08f},
                                     {ux - sw * 0.98f, shoulderY + H * 0.03f}}) -
                       H * 0.01f;
            },
            H * 0.07f,
            [&](Vec2 q) {
                // Runs from 0 at the hips to 1 at the hem, so the robe is smooth above the waist
                // and its folds deepen downwards, up to 18 per cent lighter or darker.
                float below = clamp01((q.y - hipY) / (bottom - hipY));
                float fold = 1 + 0.18f * below * std::sin((q.x - cx) / (H * 0.03f));
                return L.robeColour * fold;
            });
        if (has(L.torsoTrim)) {
            p.flat([&](Vec2 q) { return sdCapsule(q, {ux, shoulderY}, {cx, bottom}, H * 0.012f, H * 0.012f); }, trim);
            p.flat(
                [&](Vec2 q) {
                    // Taking the larger of two distances keeps only what lies in both: a thin
                    // level band just above the hem, cut off at the robe's sides.
                    return std::max(std::fabs(q.y - bottom + H * 0.02f) - H * 0.01f,
                                    std::fabs(q.x - cx) - spread * 0.98f);
                },
                trim);
        }
    } else {
        Rgb torsoColour = L.skeleton ? bone : L.torso;
        // Shoulders that slope from the neck, a waist, the hips: the cut of
        // a jerkin or a breastplate rather than a box.
        const float waist = L.female ? 0.8f : 0.92f;
        // The outline is kept as a function because it is used more than once: to fill the trunk
        // in metal or cloth and, further down, to run trim along the edge of armour. Changing it
        // moves all of these together.
        auto torso = [&](Vec2 q) {
            return sdPolygon(q, {{ux - sw * 0.36f, shoulderY - H * 0.012f},
                                 {ux + sw * 0.36f, shoulderY - H * 0.012f},
                                 {ux + sw * 0.98f, shoulderY + H * 0.03f},
                                 {ux + sw * 1.0f, shoulderY + H * 0.08f},
                                 {ux + sw * 0.86f, shoulderY + H * 0.16f},
                                 {cx + hw * waist, hipY - H * 0.1f},
                                 {cx + hw * 1.05f, hipY + H * 0.03f},
                                 {cx - hw * 1.05f, hipY + H * 0.03f},
                                 {cx - hw * waist, hipY - H * 0.1f},
                                 {ux - sw * 0.86f, shoulderY + H * 0.16f},
                                 {ux - sw * 1.0f, shoulderY + H * 0.08f},
                                 {ux - sw * 0.98f, shoulderY + H * 0.03f}}) -
                   H * 0.008f;
        };
        if (L.coat && !L.skeleton) {
            // The skirts of a coat, split at the front, down to the knees.
            const float hem = G - H * 0.2f * L.legLength;
            // The skirts are painted before the trunk and belt, which then cover their upper edge.
            p.shapeWith(
                [&](Vec2 q) {
                    float skirt = sdPolygon(q, {{cx - hw * 1.05f, hipY - H * 0.02f},
                                                {cx + hw * 1.05f, hipY - H * 0.02f},
                                                {cx + hw * 1.45f, hem},
                                                {cx - hw * 1.45f, hem}});
                    // Cuts a wedge from the front, starting just below the hips and widening
                    // downwards. It runs 1 unit past the hem so that no sliver of cloth is left at
                    // the bottom.
                    return sdSubtract(
                        skirt,
                        sdPolygon(q, {{cx, hipY + H * 0.04f}, {cx + hw * 0.25f, hem + 1}, {cx - hw * 0.25f, hem + 1}}));
                },
                H * 0.04f, [&](Vec2 q) { return L.torso * (0.85f + 0.12f * std::sin((q.x - cx) / (H * 0.025f))); });
        }
        if (L.skeleton) {
            // Four ribs lie 4, 9, 14 and 19 below the shoulders. The spine is painted after them
            // and slants when the figure leans.
            for (int i = 0; i < 4; ++i) {
                float y = shoulderY + H * (0.04f + 0.05f * i);
                p.limb({ux - sw * 0.7f, y}, {ux + sw * 0.7f, y}, H * 0.01f, H * 0.01f, torsoColour);
            }
            p.limb({ux, shoulderY}, {cx, hipY}, H * 0.014f, H * 0.014f, torsoColour);
        } else if (L.torsoMetal) {
            p.metal(torso, H * 0.06f, torsoColour);
            p.flat(
                [&](Vec2 q) {
                    // A thin ridge down the breastplate. The two added terms grow above and below
                    // the allowed stretch, so the line fades out there: it runs from y 124 to y
                    // 145.
                    return std::fabs(q.x - ux) - H * 0.004f + std::max(0.0f, shoulderY + H * 0.04f - q.y) +
                           std::max(0.0f, q.y - hipY + H * 0.08f);
                },
                torsoColour * 0.5f, 0.6f);
        } else {
            p.shapeWith(torso, H * 0.06f, [&](Vec2 q) {
                // Soft folds drawn in towards the belt.
                float fold = std::sin((q.x - cx) / (H * 0.022f) + (q.y - hipY) / (H * 0.05f));
                // The clamp raises the folds from nothing at the shoulders to full strength at the
                // hips, where the brightness swings between 0.86 and 1. It never goes above the
                // cloth's own colour.
                return torsoColour * (0.93f + 0.07f * fold * clamp01((q.y - shoulderY) / (hipY - shoulderY)));
            });
            // The neck opening of a tunic or jerkin, laced.
            p.flat(
                [&](Vec2 q) {
                    return sdPolygon(q, {{ux - sw * 0.3f, shoulderY - H * 0.008f},
                                         {ux + sw * 0.3f, shoulderY - H * 0.008f},
                                         {ux, shoulderY + H * 0.08f}});
                },
                torsoColour * 0.5f, 0.85f);
            if (L.ragged)
                // Torn and patched: darker patches and holes in the cloth.
                for (int i = 0; i < 3; ++i) {
                    // Patches for i = 0, 1, 2 are 8.25 left, in the middle and 8.25 right, at 12,
                    // 19 and 12 below the shoulders, so they don't line up in a row.
                    Vec2 c{ux + sw * (i - 1) * 0.55f, shoulderY + H * (0.12f + 0.07f * (i % 2))};
                    p.flat([=](Vec2 q) { return sdBox(q, c, H * 0.02f, H * 0.016f, H * 0.004f); }, torsoColour * 0.7f,
                           0.9f);
                }
        }
        if (has(L.tabard))
            p.shapeWith(
                [&](Vec2 q) {
                    // The tabard hangs 0.16 H below the hips, over the legs painted earlier. The
                    // sash and belt come after it and lie on top.
                    return sdPolygon(q, {{ux - sw * 0.55f, shoulderY + H * 0.02f},
                                         {ux + sw * 0.55f, shoulderY + H * 0.02f},
                                         {cx + hw * 0.8f, hipY + H * 0.16f},
                                         {cx - hw * 0.8f, hipY + H * 0.16f}});
                },
                H * 0.03f, [&](Vec2) { return L.tabard; });
        if (has(L.sash) && !L.skeleton)
            p.shape(
                [&](Vec2 q) {
                    return sdCapsule(q, {ux - sw * 0.75f, shoulderY + H * 0.02f}, {cx + hw * 0.95f, hipY - H * 0.04f},
                                     H * 0.02f, H * 0.02f);
                },
                H * 0.015f, L.sash);
        // Ragged figures go without this belt because the next block ties a rope there instead.
        if (!L.skeleton && !L.ragged)
            p.shape(
                [&](Vec2 q) {
                    return sdBox(q, {cx, hipY - H * 0.03f}, hw * 1.02f, H * 0.018f, H * 0.008f);
                },
                H * 0.01f, L.belt);
        if (L.ragged && !L.skeleton) {
            // A rope for a belt and a torn hem.
            p.limb({cx - hw * 0.95f, hipY - H * 0.03f}, {cx + hw * 0.95f, hipY - H * 0.02f}, H * 0.008f, H * 0.008f,
                   rgb8(150, 130, 90));
            // Five pointed rags, 7, 9, 7, 9 and 7 long. The test on the lowest bit picks the odd
            // ones and works for negative i as well. The tips lean outwards in proportion to i.
            for (int i = -2; i <= 2; ++i)
                p.shape(
                    [=](Vec2 q) {
                        float x = cx + i * hw * 0.4f;
                        return sdPolygon(q, {{x - hw * 0.2f, hipY + H * 0.02f},
                                             {x + hw * 0.2f, hipY + H * 0.02f},
                                             {x + hw * 0.04f * i, hipY + H * (0.07f + 0.02f * (i & 1))}});
                    },
                    H * 0.01f, L.torso * 0.9f);
        }
        // Adding 0.008 H moves the line inwards from the edge and the absolute value makes it a
        // band, so the trim lies between 0.2 and 1.4 inside the armour's outline and doesn't spill
        // over it.
        if (has(L.torsoTrim) && L.torsoMetal)
            p.flat([&](Vec2 q) { return std::fabs(torso(q) + H * 0.008f) - H * 0.006f; }, trim);
    }
    if (L.apron) {
        // An apron from the waist; over a dress, with a bib up the chest.
        const float hem = L.robe ? G - H * 0.07f : G - H * 0.12f;
        p.shapeWith(
            [&](Vec2 q) {
                float skirt = sdPolygon(q, {{cx - hw * 0.75f, hipY - H * 0.1f},
                                            {cx + hw * 0.75f, hipY - H * 0.1f},
                                            {cx + hw * 1.25f, hem},
                                            {cx - hw * 1.25f, hem}});
                // Without a robe the bib's distance is set enormous, so the union below ignores it
                // and only the skirt remains.
                float bib =
                    L.robe ? sdBox(q, {ux, (shoulderY + hipY) * 0.5f}, sw * 0.45f, (hipY - shoulderY) * 0.4f, H * 0.01f)
                           : 1e9f;
                return sdUnion(skirt, bib);
            },
            H * 0.02f, [&](Vec2 q) { return L.apronColour * (0.93f + 0.07f * std::sin((q.x - cx) / (H * 0.02f))); });
        // The straps start inside the bib, whose top is at about 123 while they begin at 130, so
        // no gap shows between them.
        if (L.robe)
            for (int side = -1; side <= 1; side += 2)
                p.shape(
                    [&](Vec2 q) {
                        return sdCapsule(q, {ux + side * sw * 0.4f, shoulderY + H * 0.1f},
                                         {ux + side * sw * 0.62f, shoulderY + H * 0.01f}, H * 0.012f, H * 0.012f);
                    },
                    H * 0.008f, L.apronColour);
    }
    if (has(L.collar))
        // A round white collar either side of the throat.
        for (int side = -1; side <= 1; side += 2)
            p.shape(
                [&](Vec2 q) {
                    return sdSmoothUnion(
                        sdEllipse(q, {ux + side * sw * 0.2f, shoulderY + H * 0.015f}, sw * 0.26f, H * 0.025f),
                        sdCircle(q, {ux + side * sw * 0.05f, shoulderY + H * 0.03f}, H * 0.012f), H * 0.01f);
                },
                H * 0.012f, L.collar);
    // Painted now so that the drawn-up knees cover the clothes. The forearms laid over the knees
    // come later still.
    if (floorSit) paintLegs();

    if (L.weapon == Weapon::Crossbow) {
        // The bow across the chest, its bolt pointing at the viewer.
        Vec2 bow{cx, shoulderY + H * 0.2f};
        // Each half of the bow runs from a low outer end up to the middle, which gives the bend.
        // All of it is painted before the front arms, so the hands appear to hold it.
        p.limb(bow + Vec2{-H * 0.2f, H * 0.02f}, bow + Vec2{0, -H * 0.02f}, H * 0.012f, H * 0.016f, rgb8(100, 66, 34));
        p.limb(bow + Vec2{H * 0.2f, H * 0.02f}, bow + Vec2{0, -H * 0.02f}, H * 0.012f, H * 0.016f, rgb8(100, 66, 34));
        p.flat(
            [&](Vec2 q) {
                // The string's thickness is in plain units and not a share of H, so it stays
                // equally thin on figures of every size.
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
    // An arm with its fist at the chin is left out here, since the head would be painted over it.
    // It follows after the head.
    if (inFront(handL) && !L.chinOnFist) paintArm(shL, elbowL, handL);
    if (inFront(handR)) paintArm(shR, elbowR, handR);
    // Plates over the shoulders of armour, one over another.
    if (L.torsoMetal && !L.skeleton)
        for (Vec2 sh : {shL, shR})
            for (int plate = 0; plate < 2; ++plate) {
                // The second plate is lower by three quarters of the arm's radius and a little
                // smaller and darker. It is painted over the first, so the plates seem to overlap.
                Vec2 c = sh + Vec2{0, -H * 0.008f + plate * ar * 0.75f};
                float rx = ar * (1.75f - plate * 0.2f), ry = ar * (1.15f - plate * 0.15f);
                // The max cuts the ellipse level a little below its centre, giving the plate a
                // straight lower edge.
                p.metal([=](Vec2 q) { return std::max(sdEllipse(q, c, rx, ry), q.y - c.y - ry * 0.55f); }, ar * 0.8f,
                        L.torso * (0.98f - plate * 0.08f));
            }
    if (has(L.mantle)) {
        // A short cape over the shoulders, the hood down in a roll behind the
        // neck.
        p.shapeWith(
            [&](Vec2 q) {
                // This covers the shoulder joints and whatever of the sash and collar lies under
                // it, so it must come after them.
                float cape = sdPolygon(q, {{ux - sw * 0.34f, shoulderY - H * 0.018f},
                                           {ux + sw * 0.34f, shoulderY - H * 0.018f},
                                           {ux + sw * 1.08f, shoulderY + H * 0.035f},
                                           {ux + sw * 1.2f, shoulderY + H * 0.12f},
                                           {ux + sw * 0.5f, shoulderY + H * 0.15f},
                                           {ux, shoulderY + H * 0.16f},
                                           {ux - sw * 0.5f, shoulderY + H * 0.15f},
                                           {ux - sw * 1.2f, shoulderY + H * 0.12f},
                                           {ux - sw * 1.08f, shoulderY + H * 0.035f}}) -
                             H * 0.012f;
                // Hanging in soft points along its lower edge.
                float scallop = H * 0.015f * std::fabs(std::sin((q.x - ux) / (H * 0.035f)));
                float notch = sdPolygon(q, {{ux - sw * 0.28f, shoulderY - H * 0.03f},
                                            {ux + sw * 0.28f, shoulderY - H * 0.03f},
                                            {ux, shoulderY + H * 0.1f}});
                // Adding to the distance shrinks the cape, so the scallops bite up into the lower
                // edge by as much as 0.015 H. The clamp fades them in over 0.08 H below the
                // shoulders and keeps the upper edge straight. The notch then opens the front at
                // the throat.
                return sdSubtract(cape + scallop * clamp01((q.y - shoulderY) / (H * 0.08f)), notch);
            },
            H * 0.03f, [&](Vec2 q) { return L.mantle * (0.88f + 0.14f * std::sin((q.x - ux) / (H * 0.02f))); });
        p.shape(
            [&](Vec2 q) {
                return sdEllipse(q, {ux, shoulderY - H * 0.008f}, sw * 0.62f, H * 0.03f);
            },
            H * 0.02f, L.mantle * 0.8f);
    }
    if (has(L.shield)) {
        // The shield follows the right hand in every pose. It is painted over the arm but before
        // the hand, which therefore shows on top. The face is smaller than the metal disc beneath
        // it and leaves a rim 0.025 H wide.
        Vec2 s{handR.x + H * 0.02f, handR.y - H * 0.05f};
        p.metal([&](Vec2 q) { return sdCircle(q, s, H * 0.16f); }, H * 0.03f, rgb8(150, 120, 70));
        p.shape([&](Vec2 q) { return sdCircle(q, s, H * 0.135f); }, H * 0.05f, L.shield);
        p.metal([&](Vec2 q) { return sdCircle(q, s, H * 0.035f); }, H * 0.03f, rgb8(170, 170, 180));
    }
    auto paintHand = [&](Vec2 h) { p.ellipse(h, ar * 0.95f, ar * 1.05f, L.skeleton ? bone : handColour); };
    paintHand(handR);
    // The fist at the chin waits for the head, just as its arm does.
    if (!L.chinOnFist) paintHand(handL);
    if (has(L.handGlow))
        for (Vec2 h : {handL, handR}) p.glow(h, H * 0.13f, L.handGlow, 0.9f);

    // The neck, a scarf, the head.
    p.limb({head.x, head.y + headRy * 0.6f}, {ux, shoulderY + H * 0.01f}, headRx * 0.45f, headRx * 0.5f,
           L.skeleton ? bone : L.skin * 0.9f);
    if (has(L.scarf)) {
        // Wound at the neck, one end hanging over the chest.
        p.shape(
            [&](Vec2 q) {
                // The scarf covers the neck painted just before it, and the head that follows
                // covers its upper edge.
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
    paintHead(p, L, head, headRx, headRy);
    if (L.chinOnFist) {
        // Arm and hand go on over the finished face here, so that the fist is seen in front of the
        // chin.
        paintArm(shL, elbowL, handL);
        paintHand(handL);
    }

    // Weapons in front of everything.
    if (L.weapon != Weapon::Crossbow)
        paintWeapon(p, L.weapon, L.twoHanded ? (handL + handR) * 0.5f : handL, H, L.weaponColour, G, L.raisedArm);
    // The off hand's item shares the weapon's colour and is never treated as raised, so a sword
    // here stands upright even when the other arm is lifted. An item of None draws nothing.
    paintWeapon(p, L.offHand, handR, H, L.weaponColour, G, false);
    // The points are the final ones, after lean, pose and every arm override, so anything added by
    // the caller will line up with the painted figure.
    return {head, headRx, headRy, handL, handR, shoulderY, hipY};
}

}  // namespace artgen
