// The kit the monster and event pictures are built from: a painter with
// shaded primitives, and two parametric bodies (a person, a four-legged
// beast) that most of the cast are variations of.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "shapes.h"

namespace artgen {

// Paints lit solids onto one canvas. Every shape is shaded as a rounded body
// (see paintSolid); `bevel` is how far in from its edge the roundness reaches.
class Painter {
public:
    explicit Painter(Canvas& canvas) : c(canvas) {}
    Canvas& canvas() { return c; }

    void shape(const Sdf& sdf, float bevel, Rgb colour, float outline = 1.2f);
    void shapeWith(const Sdf& sdf, float bevel, const std::function<Rgb(Vec2)>& colour, float outline = 1.2f);
    void ellipse(Vec2 centre, float rx, float ry, Rgb colour, float bevel = -1);
    void limb(Vec2 a, Vec2 b, float r0, float r1, Rgb colour);
    // An arm or leg bent at `joint`: one smooth shape, no seam at the elbow.
    void bentLimb(Vec2 a, Vec2 joint, Vec2 b, float r0, float r1, float r2, Rgb colour);
    void polygon(const std::vector<Vec2>& points, Rgb colour, float bevel = 6);
    // Flat, unlit fills (glows, eyes' shine, dark mouths).
    void flat(const Sdf& sdf, Rgb colour, float alpha = 1);
    // A soft additive-looking glow: light laid over with falling opacity.
    void glow(Vec2 centre, float radius, Rgb colour, float strength = 0.8f);
    // Two eyes looking at the viewer.
    void eyes(Vec2 left, Vec2 right, float r, Rgb iris, bool glowing = false);

    Lighting light;  // metal or cloth pictures may change it
    float metalShine = 0.55f;
    void metal(const Sdf& sdf, float bevel, Rgb colour);

private:
    Canvas& c;
};

// ---- a person -----------------------------------------------------------------------

enum class Headgear { None, Helmet, VisorHelm, Hood, Crown, Hat, Cap };
enum class Weapon {
    None,
    Spear,
    Sword,
    GreatSword,
    Mace,
    Hammer,
    Axe,
    Crossbow,
    Staff,
    Quill,
    Halberd,
    Daggers,
    Pitchfork,
    Rake,
    Lamp,
    Bottle
};
enum class Pose { Standing, Crouching, Sitting, SittingFloor };
// The face's mood, shown by brows, eyes and mouth together.
enum class Expression { Plain, Resolute, Frightened, Worn, Cold, Keen, Stern, Kind, Angry, Leer, Blank };
enum class Hair { Short, Cropped, Swept, Tousled, Long, Bob, Bun, Bald };
enum class Scar { None, Brow, Cheek };

struct PersonLook {
    float height = 210;  // feet to crown, pixels
    float bulk = 1.0f;   // width of shoulders and limbs
    Pose pose = Pose::Standing;
    Rgb skin = rgb8(222, 180, 150);
    Rgb hair = rgb8(70, 50, 36);
    Hair hairStyle = Hair::Short;
    bool beard = false;
    Rgb beardColour = rgb8(200, 200, 200);
    Headgear headgear = Headgear::None;
    Rgb headColour = rgb8(130, 130, 140);
    Rgb plume = {-1, 0, 0};  // r < 0: none
    Rgb torso = rgb8(120, 100, 80);
    Rgb torsoTrim = {-1, 0, 0};
    bool torsoMetal = false;
    Rgb legs = rgb8(80, 70, 60);
    Rgb boots = rgb8(60, 40, 30);
    Rgb arms = {-1, 0, 0};  // sleeves; r < 0: like the torso
    bool robe = false;      // a long skirt down to the ground
    Rgb robeColour = rgb8(90, 60, 110);
    Rgb cape = {-1, 0, 0};
    Rgb tabard = {-1, 0, 0};
    Rgb belt = rgb8(70, 44, 24);
    Weapon weapon = Weapon::None;
    Weapon offHand = Weapon::None;
    bool raisedArm = false;  // the weapon hand held high
    bool twoHanded = false;  // both hands on the weapon before the body
    bool handsTogether = false;
    Rgb shield = {-1, 0, 0};
    Rgb weaponColour = rgb8(200, 205, 215);
    Rgb handGlow = {-1, 0, 0};
    Rgb eyeColour = rgb8(40, 30, 30);
    bool glowingEyes = false;
    bool faceHidden = false;  // in the shadow of a hood or mask
    bool horns = false;
    Rgb hornColour = rgb8(220, 180, 80);
    bool skeleton = false;
    bool apron = false;
    Rgb apronColour = rgb8(240, 240, 236);
    bool glasses = false;

    // The face.
    Expression expression = Expression::Plain;
    bool female = false;
    float age = 0.35f;  // 0 a child, 0.5 middle-aged, 1 very old (lines, shadows)
    bool stubble = false;
    bool moustache = false;
    Scar scar = Scar::None;
    Rgb lips = {-1, 0, 0};  // r < 0: from the skin

    // Build and bearing, so that people made from this one body differ at a
    // glance; 1 (or 0, or none) is the plain figure.
    float headScale = 1.0f;  // size of the head against the height
    float shoulders = 1.0f;  // width of the shoulders, apart from bulk
    float hips = 1.0f;       // width of the hips
    float legLength = 1.0f;  // height of the hips: long legs or a long body
    float stance = 1.0f;     // how far apart the feet stand
    float lean = 0.0f;       // the upper body leans to the viewer's right (+), in heights
    float kneeBend = 0.0f;   // standing with bent knees, ready to spring, in heights
    float headDrop = 0.0f;   // the head sunk onto the chest, in heights (sleep, death)
    bool handOnHip = false;  // the off hand rests on the hip, elbow out
    bool armsLimp = false;   // a sitting body's hands lie on the floor beside it
    bool eyesClosed = false;
    bool coat = false;         // the torso's cloth falls past the hips to the knees
    Rgb scarf = {-1, 0, 0};    // a scarf wound at the neck
    Rgb sash = {-1, 0, 0};     // a band across the chest
    Rgb mantle = {-1, 0, 0};   // a short cape over the shoulders, its hood down
    bool wideSleeves = false;  // a robe's sleeves, flaring at the wrist
    bool ragged = false;       // torn clothes, a rope for a belt
    bool barefoot = false;
    Rgb collar = {-1, 0, 0};  // a white collar at the throat
    bool chinOnFist = false;  // seated, the weapon hand's fist under the chin
};

// Where the painted person's parts came out, for the details a picture adds
// (shackles on the wrists, a crest on the chest).
struct PersonPoints {
    Vec2 head;
    float headRx, headRy;
    Vec2 handL, handR;  // the weapon hand (viewer's left) and the other
    float shoulderY, hipY;
};

// Paints the person standing (or crouching, sitting) with feet on `ground`,
// centred on x = `centreX`.
PersonPoints paintPerson(Painter& p, const PersonLook& look, float centreX, float ground);

// ---- a four-legged beast, seen from the side, head to the left ------------------------

struct BeastLook {
    float length = 170, height = 100;  // body length, shoulder height
    Rgb fur = rgb8(90, 90, 90);
    Rgb belly = rgb8(120, 120, 120);
    Rgb eye = rgb8(220, 30, 30);
    bool glowingEyes = false;
    float snout = 1.0f;  // 0 a flat face, 1 a dog, 1.3 a long rat snout
    float legs = 1.0f;   // leg length, 1 a hound's
    bool pointedEars = true;
    bool roundEars = false;
    Rgb tail = {-1, 0, 0};    // r < 0: furry like the body
    float tailLength = 0.6f;  // of the body length
    bool thinTail = false;
    bool snarl = true;
    Rgb collar = {-1, 0, 0};
    bool spikes = false;
    Rgb barding = {-1, 0, 0};
    bool smoke = false;
};

void paintBeast(Painter& p, const BeastLook& look, float centreX, float ground);

// The colour a description names first ("crimson", "pale blue" ...), or
// `otherwise`. `words` is in lower case.
Rgb namedColour(const std::string& words, Rgb otherwise);

// A gilded oval mirror of radii rx, ry, its glass dark.
void drawMirror(Painter& p, Vec2 centre, float rx, float ry);

// Writes the canvas as PNG, or as BMP (black see-through) for a .bmp name.
void writePicture(const std::string& path, const Canvas& c);

}  // namespace artgen
