// The tools' own list icons: image/tool/N.png for every tool (kind 4) of the
// item table, chosen by the words of its name, so that a herb looks like a
// herb and a fire pot like a fire pot. A name with no word known here gets
// the medicine flask of tools.png.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "image_files.h"
#include "pictures.h"
#include "shapes.h"

namespace artgen {

namespace {

// Lighting for glass, glazed clay and metal. Callers vary only the strength of the highlight, from
// 0.3 for the pots to 0.9 for flasks and bottles; cloth, paper, leaves and wood use a plain
// Lighting{} instead.
Lighting shiny(float shine = 0.6f) {
    Lighting l;
    l.shine = shine;
    l.gloss = 12;
    l.ambient = {0.35f, 0.35f, 0.38f};
    return l;
}

// A leaf or a feather's vane: the lens between two circles, from a to b,
// `width` at its widest (all in icon units).
float sdLens(Vec2 p, Vec2 a, Vec2 b, float width) {
    // Both circles pass through a and b, and their overlap is the lens. It reaches `width` to each
    // side of the axis, so it is twice that across. With len 9.5 and width 2.1, d is (22.56 -
    // 4.41) / 4.2 = 4.32 and the radius 6.42. The ends must differ, or the division by len fails,
    // and width must be above 0 and below half of len to be reached in full.
    Vec2 axis = b - a;
    float len = length(axis);
    Vec2 n{-axis.y / len, axis.x / len};
    Vec2 mid = (a + b) * 0.5f;
    float d = (len * len / 4 - width * width) / (2 * width);
    // The larger of two distances is the intersection of the shapes.
    return std::max(sdCircle(p, mid + n * d, d + width), sdCircle(p, mid - n * d, d + width));
}

// Every icon is drawn on a canvas k times larger than its 16 x 16 and shrunk;
// `shape` takes a point in icon units and returns a distance in icon units.
struct IconPainter {
    // Borrowed: the canvas has to outlive the painter.
    Canvas& c;
    float k;
    // Points are divided by k on the way in and distances multiplied by k on the way out. At k = 4
    // the canvas point (32, 40) asks the shape about (8, 10), and an answer of 0.5 becomes 2
    // canvas pixels. Without the second step, edges, bevels and outlines would be measured in the
    // wrong unit.
    Sdf scaled(const std::function<float(Vec2)>& shape) const {
        // Copied to a local so that the lambda holds the number itself and not a pointer to this
        // painter.
        float kk = k;
        return [shape, kk](Vec2 p) { return shape(p * (1 / kk)) * kk; };
    }
    // Bevel and outline are given in icon units too, so a new k changes the detail of an icon but
    // not its proportions.
    void solid(const std::function<float(Vec2)>& shape, float bevel, Rgb colour, const Lighting& light = Lighting{},
               float outline = 0.5f) {
        paintSolid(c, boxOf(c), scaled(shape), bevel * k, colour, light, outline * k);
    }
    void flat(const std::function<float(Vec2)>& shape, Rgb colour, float alpha = 1) {
        fillShape(c, boxOf(c), scaled(shape), colour, alpha);
    }
};

// Painted from back to front: glass, liquid, stopper.
void paintFlask(IconPainter& ip, Rgb liquid) {
    auto flask = [](Vec2 q) {
        return sdSmoothUnion(sdCircle(q, {8, 10.5f}, 4.8f), sdBox(q, {8, 4.5f}, 1.8f, 3), 1.2f);
    };
    ip.solid(flask, 2.5f, rgb8(200, 220, 230), shiny(0.9f), 0.7f);
    // Adding 1 to the distance shrinks the flask by one unit, which leaves a wall of glass round
    // the liquid. As y grows downwards, 9 - q.y cuts away whatever lies above y 9 and gives the
    // liquid a level surface.
    ip.solid([&](Vec2 q) { return std::max(flask(q) + 1.0f, 9 - q.y); }, 2.5f, liquid, shiny(0.9f), 0.3f);
    ip.solid([](Vec2 q) { return sdBox(q, {8, 2}, 2.1f, 1.3f, 0.5f); }, 1.0f, rgb8(150, 100, 60), Lighting{}, 0.4f);
}

void paintHerb(IconPainter& ip, bool fine) {
    const Rgb leaf = fine ? rgb8(120, 196, 70) : rgb8(64, 146, 58);
    ip.solid([](Vec2 q) { return sdCapsule(q, {8, 15}, {8, 9}, 0.7f, 0.6f); }, 0.6f, rgb8(90, 120, 50));
    const Vec2 tips[] = {{3, 4}, {13, 4.5f}, {8, 1.5f}};
    for (Vec2 tip : tips) ip.solid([=](Vec2 q) { return sdLens(q, {8, 11}, tip, 2.1f); }, 1.4f, leaf, Lighting{}, 0.5f);
    // A second loop, because the leaves overlap near their common root at (8, 11) and a later leaf
    // would cover the vein of an earlier one.
    for (Vec2 tip : tips)
        ip.flat(
            [=](Vec2 q) {
                // The sum comes to the root plus 0.8 of the way to the tip, so the vein stops
                // short of the leaf's point. For the tip (3, 4) it ends at (4, 5.4).
                return sdCapsule(q, {8, 11}, (tip + Vec2{8, 11}) * 0.5f + (tip - Vec2{8, 11}) * 0.3f, 0.25f, 0.15f);
            },
            leaf * 0.6f);
    ip.solid(
        [](Vec2 q) {
            return sdBox(q, {8, 12}, 1.9f, 0.9f, 0.3f);
        },
        0.6f, fine ? rgb8(220, 176, 72) : rgb8(150, 100, 60));
    if (fine) ip.solid([](Vec2 q) { return sdCircle(q, {8, 3}, 1.5f); }, 1.0f, rgb8(240, 90, 110));
}

void paintFeather(IconPainter& ip) {
    ip.solid([](Vec2 q) { return sdLens(q, {4, 13}, {14, 1.5f}, 2.8f); }, 1.8f, rgb8(236, 240, 250), Lighting{}, 0.5f);
    ip.flat([](Vec2 q) { return sdCapsule(q, {2, 15}, {13, 2.5f}, 0.35f, 0.2f); }, rgb8(150, 170, 200));
    for (int i = 0; i < 3; ++i) {
        float t = 0.35f + i * 0.18f;
        // A point on the quill drawn above, which runs from (2, 15) at t = 0 to (13, 2.5) at t =
        // 1. The barbs start at t = 0.35, 0.53 and 0.71; if the quill moves, these numbers must
        // move with it.
        Vec2 on{2 + 11 * t, 15 - 12.5f * t};
        ip.flat([=](Vec2 q) { return sdCapsule(q, on, on + Vec2{2.2f, 1.6f}, 0.2f, 0.2f); }, rgb8(160, 180, 210));
    }
}

void paintPot(IconPainter& ip, Rgb spirit, bool lightning) {
    auto body = [](Vec2 q) {
        return sdSmoothUnion(sdCircle(q, {8, 10.5f}, 4.6f), sdBox(q, {8, 5.5f}, 2.6f, 1.6f), 1.0f);
    };
    ip.solid(body, 2.5f, rgb8(176, 96, 52), shiny(0.3f), 0.6f);
    ip.solid([](Vec2 q) { return sdBox(q, {8, 4.2f}, 3.6f, 1.0f, 0.5f); }, 0.8f, rgb8(150, 80, 44), shiny(0.3f));
    // Half a width of 4.2 keeps the band inside the belly, whose radius is 4.6.
    ip.flat([](Vec2 q) { return sdBox(q, {8, 10.5f}, 4.2f, 0.5f); }, rgb8(100, 50, 26), 0.7f);
    // Bolt or flame is painted after the rim, because both reach down over it.
    if (lightning) {
        std::vector<Vec2> bolt{{9.5f, 0.2f},  {6.2f, 4.2f}, {8.4f, 4.2f}, {6.5f, 8.2f},
                               {10.6f, 3.2f}, {8.4f, 3.2f}, {10.5f, 0.2f}};
        ip.solid([=](Vec2 q) { return sdPolygon(q, bolt); }, 0.6f, spirit, shiny(0.8f), 0.4f);
    } else {
        ip.solid(
            [](Vec2 q) {
                return sdSmoothUnion(sdCircle(q, {8, 2.6f}, 1.9f), sdCapsule(q, {8, 2.6f}, {8.6f, 0.1f}, 1.2f, 0.1f),
                                     0.8f);
            },
            1.0f, spirit, Lighting{}, 0.3f);
        ip.flat([](Vec2 q) { return sdCircle(q, {8, 3.0f}, 0.9f); }, rgb8(255, 240, 160));
    }
}

void paintPouch(IconPainter& ip, Rgb cloth) {
    ip.solid(
        [](Vec2 q) {
            return sdSmoothUnion(sdCircle(q, {8, 10.5f}, 4.6f),
                                 sdPolygon(q, {{6, 6.5f}, {10, 6.5f}, {12, 2.5f}, {4, 2.5f}}), 1.2f);
        },
        2.2f, cloth, Lighting{}, 0.6f);
    ip.solid([](Vec2 q) { return sdBox(q, {8, 6}, 2.6f, 0.7f, 0.3f); }, 0.6f, rgb8(200, 170, 100));
    // Specks of powder, placed far enough out to stay clear of the pouch and its outline.
    for (Vec2 dot : {Vec2{3, 14.5f}, Vec2{13, 14}, Vec2{14.5f, 11}, Vec2{1.5f, 11.5f}})
        ip.flat([=](Vec2 q) { return sdCircle(q, dot, 0.6f); }, cloth * 1.4f);
}

void paintCharm(IconPainter& ip) {
    ip.solid([](Vec2 q) { return sdBox(q, {8, 8}, 3.6f, 6.8f, 0.4f); }, 1.0f, rgb8(236, 226, 190), Lighting{}, 0.5f);
    // Taking the absolute distance to a circle and subtracting 0.45 leaves a ring, here from
    // radius 1.55 to 2.45. The key's bow and the crank's eye are made in the same way.
    ip.flat([](Vec2 q) { return std::fabs(sdCircle(q, {8, 6}, 2.0f)) - 0.45f; }, rgb8(200, 30, 40));
    for (float y : {10.0f, 11.8f, 13.4f})
        ip.flat([=](Vec2 q) { return sdBox(q, {8, y}, 2.2f, 0.35f); }, rgb8(60, 40, 30));
}

void paintBottle(IconPainter& ip, Rgb glass) {
    auto bottle = [](Vec2 q) {
        return sdSmoothUnion(sdBox(q, {8, 10.5f}, 3.6f, 4.6f, 1.6f), sdBox(q, {8, 4}, 1.3f, 3.0f), 1.2f);
    };
    ip.solid(bottle, 2.0f, glass, shiny(0.9f), 0.6f);
    ip.solid([](Vec2 q) { return sdBox(q, {8, 10.8f}, 2.6f, 2.0f, 0.3f); }, 0.6f, rgb8(236, 220, 170));
    ip.solid([](Vec2 q) { return sdBox(q, {8, 1.3f}, 1.5f, 1.0f, 0.4f); }, 0.6f, rgb8(150, 100, 60));
}

void paintIncense(IconPainter& ip) {
    // The smoke comes first so that the glowing coals, painted last, cover its foot.
    for (int i = 0; i < 3; ++i) {
        float x = 6.0f + i * 2.0f;
        ip.flat(
            [=](Vec2 q) {
                // The upper end of the capsule shifts with the sine of the row being asked about,
                // which bends a straight stroke into a wavy one. The term (i - 1) * 1.5 fans the
                // outer two wisps apart: their tops lean to about x 4.5 and 11.5.
                return sdCapsule(q, {x, 8}, {x + (i - 1) * 1.5f + std::sin(q.y) * 0.8f, 1}, 0.6f, 0.9f);
            },
            rgb8(220, 220, 236), 0.6f);
    }
    ip.solid(
        [](Vec2 q) {
            return std::max(sdEllipse(q, {8, 10}, 5.5f, 4.0f), 9 - q.y);
        },
        1.6f, rgb8(200, 160, 70), shiny(0.7f), 0.5f);
    ip.solid([](Vec2 q) { return sdBox(q, {8, 14.5f}, 2.5f, 0.9f, 0.4f); }, 0.6f, rgb8(170, 130, 60), shiny(0.7f));
    ip.flat([](Vec2 q) { return sdEllipse(q, {8, 9.2f}, 4.4f, 0.8f); }, rgb8(255, 150, 60));
}

void paintMap(IconPainter& ip) {
    ip.solid([](Vec2 q) { return sdBox(q, {8, 8}, 5.6f, 5.0f, 0.3f); }, 0.8f, rgb8(226, 206, 160), Lighting{}, 0.5f);
    for (float x : {2.3f, 13.7f})
        ip.solid([=](Vec2 q) { return sdCapsule(q, {x, 2.2f}, {x, 13.8f}, 1.3f, 1.3f); }, 1.0f, rgb8(200, 170, 120));
    ip.flat([](Vec2 q) { return sdCapsule(q, {4.5f, 5}, {7, 8}, 0.3f, 0.3f); }, rgb8(120, 80, 50));
    ip.flat([](Vec2 q) { return sdCapsule(q, {7, 8}, {11, 6}, 0.3f, 0.3f); }, rgb8(120, 80, 50));
    ip.flat([](Vec2 q) { return sdCapsule(q, {7, 8}, {9, 11.5f}, 0.3f, 0.3f); }, rgb8(120, 80, 50));
    ip.flat(
        [](Vec2 q) {
            // The smaller of two distances is their union, so both strokes of the cross are
            // painted as one shape.
            return std::min(sdCapsule(q, {10.4f, 10.2f}, {12, 11.8f}, 0.3f, 0.3f),
                            sdCapsule(q, {12, 10.2f}, {10.4f, 11.8f}, 0.3f, 0.3f));
        },
        rgb8(190, 30, 30));
}

void paintKey(IconPainter& ip, Rgb metal) {
    ip.solid([](Vec2 q) { return std::fabs(sdCircle(q, {4.6f, 4.6f}, 2.8f)) - 1.0f; }, 0.8f, metal, shiny(), 0.5f);
    ip.solid([](Vec2 q) { return sdCapsule(q, {6.6f, 6.6f}, {13.5f, 13.5f}, 0.9f, 0.9f); }, 0.8f, metal, shiny(), 0.5f);
    // The shaft lies on the line x = y, so (t, t) is a point on it and each tooth leaves it at a
    // right angle.
    for (float t : {11.0f, 13.0f})
        ip.solid(
            [=](Vec2 q) {
                return sdCapsule(q, {t, t}, {t + 1.8f, t - 1.8f}, 0.7f, 0.7f);
            },
            0.6f, metal, shiny(), 0.4f);
}

void paintCrank(IconPainter& ip) {
    const Rgb iron = rgb8(150, 150, 160);
    // Each part starts where the one before it ended, at (10.5, 5.5) and then (13.5, 8.5); move a
    // joint in both places.
    ip.solid([](Vec2 q) { return sdCapsule(q, {3, 13}, {10.5f, 5.5f}, 1.1f, 1.1f); }, 0.9f, iron, shiny(), 0.5f);
    ip.solid([](Vec2 q) { return sdCapsule(q, {10.5f, 5.5f}, {13.5f, 8.5f}, 1.1f, 1.1f); }, 0.9f, iron, shiny(), 0.5f);
    ip.solid(
        [](Vec2 q) {
            return sdCapsule(q, {13.5f, 8.5f}, {14, 13.5f}, 1.2f, 1.2f);
        },
        0.9f, rgb8(120, 76, 40), Lighting{}, 0.5f);
    ip.solid([](Vec2 q) { return std::fabs(sdCircle(q, {3, 13}, 1.8f)) - 0.7f; }, 0.6f, iron * 0.9f, shiny(), 0.4f);
}

// Compares bytes, so the name must be in the same encoding as the literals in this source.
bool says(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

// A string of blanks comes out empty: the first erase removes everything, and in the second npos +
// 1 wraps to 0. The \r is there for files with Windows line ends, since getline takes off only the
// \n.
std::string trimmed(std::string s) {
    s.erase(0, s.find_first_not_of(" \t\r"));
    s.erase(s.find_last_not_of(" \t\r") + 1);
    return s;
}

}  // namespace

// Expects a canvas of 16 * k pixels a side. The order of the tests matters when a name holds
// several words: one with both 香 and 水 gets the incense, not the blue flask. Words such as 上, 雷
// and 眠 only vary a picture already chosen and select nothing by themselves.
void paintToolIcon(Canvas& c, float k, const std::string& name) {
    IconPainter ip{c, k};
    // The first word that matches decides; the more particular words first.
    if (says(name, "霊薬"))
        paintFlask(ip, rgb8(240, 190, 60));
    else if (says(name, "薬草"))
        paintHerb(ip, says(name, "上"));
    else if (says(name, "羽"))
        paintFeather(ip);
    else if (says(name, "壺"))
        paintPot(ip, says(name, "雷") ? rgb8(255, 236, 90) : rgb8(255, 120, 30), says(name, "雷"));
    else if (says(name, "粉"))
        paintPouch(ip, says(name, "眠") ? rgb8(140, 110, 200) : rgb8(120, 140, 90));
    else if (says(name, "札"))
        paintCharm(ip);
    else if (says(name, "酒"))
        paintBottle(ip, rgb8(150, 70, 40));
    else if (says(name, "香"))
        paintIncense(ip);
    else if (says(name, "図") || says(name, "地図"))
        paintMap(ip);
    else if (says(name, "鍵"))
        paintKey(ip, rgb8(200, 170, 80));
    else if (says(name, "ハンドル") || says(name, "取っ手"))
        paintCrank(ip);
    else if (says(name, "水"))
        paintFlask(ip, rgb8(60, 120, 230));
    else
        paintFlask(ip, rgb8(210, 40, 50));
}

// Returns the tools in file order, duplicates included. If the table can't be opened, the loop
// never runs and the list is empty.
std::vector<ToolName> readToolNames(const std::string& contentDir) {
    std::vector<ToolName> tools;
    std::ifstream in(std::filesystem::path(contentDir) / "common_data" / "item.csv");
    for (std::string line; std::getline(in, line);) {
        line = trimmed(line);
        // Lines starting with a semicolon are comments.
        if (line.empty() || line[0] == ';') continue;
        std::vector<std::string> fields;
        std::stringstream row(line);
        // A plain split at commas with no quoting, so a name can't contain a comma. The row "12,
        // 薬草, 4" gives number 12 and the name 薬草.
        for (std::string f; std::getline(row, f, ',');) fields.push_back(trimmed(f));
        // The kind is compared as text, so "04" would not count as 4.
        if (fields.size() < 3 || fields[2] != "4") continue;
        // atoi gives 0 for text that isn't a number, and the range test below then drops the row.
        // Numbers 1 to 255 are kept.
        int number = std::atoi(fields[0].c_str());
        if (number > 0 && number < 256) tools.push_back({number, fields[1]});
    }
    return tools;
}

void writeToolIcons(const std::string& dataDir, const std::string& contentDir) {
    // Creates missing parent folders as well, and does nothing if the folder is already there.
    std::filesystem::create_directories(std::filesystem::path(dataDir) / "image" / "tool");
    const int k = 4;
    for (const ToolName& tool : readToolNames(contentDir)) {
        // A fresh canvas for each tool, 64 x 64, which shrink(k) brings down to 16 x 16. The same
        // k has to go to the canvas size, the painter and the shrinking.
        Canvas big(16 * k, 16 * k);
        paintToolIcon(big, float(k), tool.name);
        // The file is named by the item number, so of two rows with one number the later is
        // written last.
        writePng(dataDir + "/image/tool/" + std::to_string(tool.number) + ".png", big.shrink(k));
    }
}

}  // namespace artgen
