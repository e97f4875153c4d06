// The window frames every screen is drawn in, and the small shared pictures:
// cursor, item icons, the more-text marker, the encounter burst, the icon.
//
// The screen layout these frames leave room for (640 x 480):
//   view              (16, 16) 320 x 320: the dungeon, the monster, the hideout
//                     and shop menus (x 32..320)
//   status panel      text from (368, 16) to y 256
//   lower right       camp and battle menus x 360..620 from y 288, the minimap
//                     box (504, 296)-(600, 392), the help line at (352, 448)
//   message window    six lines from (16, 352), the more-text marker at (320, 448)
#include <cmath>

#include "figures.h"
#include "image_files.h"
#include "noise.h"
#include "pictures.h"
#include "shapes.h"

namespace artgen {

namespace {

struct Rect {
    int x0, y0, x1, y1;  // the clear inside of a window
};

const Rect kViewWindow{16, 16, 336, 336};
const Rect kStatusWindow{348, 10, 632, 264};
const Rect kCommandWindow{348, 276, 632, 470};
const Rect kMessageWindow{10, 346, 341, 470};
constexpr int kBorder = 6;

const Rgb kBronzeLight = rgb8(226, 190, 112);
const Rgb kBronze = rgb8(160, 118, 60);
const Rgb kBronzeDark = rgb8(70, 46, 22);

// The backdrop between windows: dark blue-grey stone.
Rgb backdrop(int x, int y) {
    float n = fbm(x * 0.05f, y * 0.05f, 4, 3);
    float grain = fbm(x * 0.4f, y * 0.4f, 2, 9);
    Rgb c = rgb8(30, 32, 44) * (0.7f + 0.5f * n) * (0.9f + 0.15f * grain);
    // Large faint blocks so it reads as a wall, not a fog.
    int row = y / 40;
    float bx = std::fmod(x + (row & 1) * 40.0f, 80.0f), by = std::fmod(float(y), 40.0f);
    if (bx < 1.5f || by < 1.5f)
        c = c * 0.6f;
    else if (bx < 3 || by < 3)
        c = c * 1.15f;
    return c;
}

// The tinted inside of a text window: deep blue, a touch lighter at the top.
// Nearly opaque, so that text stands out; the view draws over its own window.
void windowInside(Canvas& c, Rect r, float alpha) {
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            float t = float(y - r.y0) / (r.y1 - r.y0);
            Rgb col = mix(rgb8(22, 26, 58), rgb8(6, 8, 22), t);
            c.set(x, y, col, alpha);
        }
}

// A bevelled bronze moulding around a window, with a jewel at each corner.
void windowBorder(Canvas& c, Rect r) {
    for (int y = r.y0 - kBorder; y < r.y1 + kBorder; ++y)
        for (int x = r.x0 - kBorder; x < r.x1 + kBorder; ++x) {
            if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1) continue;
            int dIn = std::max({r.x0 - x, x - r.x1 + 1, r.y0 - y, y - r.y1 + 1});  // 1..kBorder
            int t = kBorder - dIn;                                                 // 0 outermost .. kBorder-1 innermost
            bool upperLeft = (x < r.x0 && y < r.y1 - (r.x0 - x)) || (y < r.y0 && x < r.x1 - (r.y0 - y));
            Rgb col;
            if (t == 0 || t == kBorder - 1)
                col = kBronzeDark * 0.6f;
            else {
                float profile = std::sin((t - 0.5f) / (kBorder - 2) * 3.14159f);
                col = mix(kBronze, kBronzeLight, profile * 0.8f);
                if (!upperLeft) col = col * 0.72f;
            }
            col = col * (0.9f + 0.15f * fbm(x * 0.3f, y * 0.3f, 2, 4));
            c.set(x, y, col);
        }
    const Vec2 corners[4] = {
        {r.x0 - 3.0f, r.y0 - 3.0f}, {r.x1 + 3.0f, r.y0 - 3.0f}, {r.x0 - 3.0f, r.y1 + 3.0f}, {r.x1 + 3.0f, r.y1 + 3.0f}};
    for (Vec2 k : corners) {
        Box b = boxAround(k, 6, 6);
        paintSolid(
            c, b, [k](Vec2 p) { return std::fabs(p.x - k.x) + std::fabs(p.y - k.y) - 6.5f; }, 3, rgb8(190, 40, 50));
    }
}

void writeBaseFrame(const std::string& path) {
    Canvas c(640, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) c.set(x, y, backdrop(x, y));
    for (Rect r : {kViewWindow, kStatusWindow, kCommandWindow, kMessageWindow}) {
        windowInside(c, r, 0.92f);
        windowBorder(c, r);
    }
    // The view's window is clear: the dungeon is drawn there, and the hideout
    // and shop menus sit on a faint dark glass with a vignette.
    for (int y = kViewWindow.y0; y < kViewWindow.y1; ++y)
        for (int x = kViewWindow.x0; x < kViewWindow.x1; ++x) {
            float dx = (x - 176) / 160.0f, dy = (y - 176) / 160.0f;
            float v = clamp01(dx * dx + dy * dy);
            c.set(x, y, mix(rgb8(26, 22, 30), rgb8(6, 5, 10), v), 0.85f);
        }
    // The help line's own strip at the foot of the lower right window.
    for (int x = kCommandWindow.x0 + 2; x < kCommandWindow.x1 - 2; ++x) {
        c.set(x, 443, kBronzeDark, 1);
        c.set(x, 444, kBronze * 0.8f, 0.7f);
    }
    writePng(path, c);
}

// The menu frame of the title menu, the continue list and the pad settings
// (drawn at (80, 112): rows from y 128, text at x 112, button names at x 304).
void writeMenuFrame(const std::string& path) {
    Canvas c(480, 128);
    Rect inside{kBorder, kBorder, 480 - kBorder, 128 - kBorder};
    windowInside(c, inside, 0.95f);
    windowBorder(c, inside);
    // A small tower emblem at the right end, clear of the longest text.
    drawTowerEmblem(c, {432, 64}, 40);
    writePng(path, c);
}

// The name-entry frame, drawn at (48, 16): the prompt sits above it at y 0,
// the name box holds the typed name at (256, 32), the grid cells start at
// (80, 80) with a 32-pixel pitch.
void writeNameFrame(const std::string& path) {
    const int ox = 48, oy = 16;
    Canvas c(544, 456);
    // The top border sits a little lower than the picture's edge, clear of the
    // prompt the game writes just above it.
    Rect outer{kBorder, kBorder + 4, 544 - kBorder, 456 - kBorder};
    windowInside(c, outer, 0.95f);
    windowBorder(c, outer);
    Rect nameBox{240 - ox, 26 - oy, 440 - ox, 54 - oy};
    for (int y = nameBox.y0; y < nameBox.y1; ++y)
        for (int x = nameBox.x0; x < nameBox.x1; ++x) c.set(x, y, rgb8(4, 4, 12), 1);
    windowBorder(c, {nameBox.x0 + 2, nameBox.y0 + 2, nameBox.x1 - 2, nameBox.y1 - 2});
    // Faint tiles behind the letters; none where the grid has its holes.
    auto hole = [](int r, int col) {
        return ((r == 2 || r == 3 || r == 8 || r == 9) && (col == 6 || col == 8)) || (r == 11 && col == 14);
    };
    for (int r = 0; r < 12; ++r)
        for (int col = 0; col < 15; ++col) {
            if (hole(r, col)) continue;
            float w = (r == 11 && col == 13) ? 36 : 24;  // the confirm cell is two letters wide
            Vec2 centre{80 - ox + 32.0f * col + w / 2 - 4, 80 - oy + 32.0f * r + 8};
            fillShape(
                c, boxAround(centre, w / 2, 13), [=](Vec2 p) { return sdBox(p, centre, w / 2, 13, 4); },
                rgb8(50, 60, 110), 0.35f);
        }
    writePng(path, c);
}

// ---- small pictures, drawn four times larger and shrunk ------------------------------

void writeSmall(const std::string& path, int size, const std::function<void(Canvas&, float)>& paint) {
    const int k = 4;
    Canvas big(size * k, size * k);
    paint(big, float(k));
    writePng(path, big.shrink(k));
}

}  // namespace

void writeFramePictures(const std::string& dataDir) {
    const std::string image = dataDir + "/image/";
    writeBaseFrame(image + "waku_base.png");
    writeMenuFrame(image + "waku_op1.png");
    writeNameFrame(image + "waku_name.png");
    writeSmall(image + "cursor.png", 16, drawCursorIcon);
    writeSmall(image + "wait.png", 16, drawWaitIcon);
    writeSmall(image + "sword.png", 16, drawSwordIcon);
    writeSmall(image + "armor.png", 16, drawArmorIcon);
    writeSmall(image + "shield.png", 16, drawShieldIcon);
    writeSmall(image + "tools.png", 16, drawToolsIcon);
    writeSmall(image + "icon.png", 64, [](Canvas& c, float k) { drawWindowIcon(c, k * 64); });
    writeEncounterPicture(image + "encount.png");
}

}  // namespace artgen
