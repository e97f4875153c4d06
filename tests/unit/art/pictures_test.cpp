// Pictures the game loads by name: every name gets a picture that fits the
// view and stands on its floor, unknown names included; the automap tiles are
// opaque, since black is the see-through colour of a BMP.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pictures.h"
#include "support/temp_folder.h"

namespace {

using artgen::Canvas;

// The content is UTF-8, while this runner's own literals are Shift-JIS.
std::string utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// True when some pixel of the bottom `rows` rows is solid enough to stand on.
bool standsOnItsFloor(const Canvas& c, int rows) {
    for (int y = c.height() - rows; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.at(x, y).a > 0.2f) return true;
    return false;
}

TEST(ArtPictures, KnownAndUnknownNamesFitTheViewAndStandOnTheFloor) {
    struct Case {
        const char* file;
        const char* description;
        bool monster;
        int maxWidth, maxHeight;
    };
    const Case cases[] = {
        {"gate_rat.png", "", true, 240, 240},
        {"tyrant.png", "", true, 300, 290},
        {"no_such_beast.png", "a grey wolf with red eyes", true, 240, 240},
        {"no_such_knight.png", "a knight in black armour", true, 240, 240},
        {"chest_open.png", "", false, 240, 240},
        {"chest_gold.png", "", false, 240, 240},
        {"lever_down.png", "", false, 240, 240},
        {"no_such_relic.png", "a glowing green gem", false, 240, 240},
    };
    for (const Case& k : cases) {
        Canvas c =
            k.monster ? artgen::monsterPicture(k.file, k.description) : artgen::eventPicture(k.file, k.description);
        EXPECT_LE(c.width(), k.maxWidth) << k.file;
        EXPECT_LE(c.height(), k.maxHeight) << k.file;
        EXPECT_TRUE(standsOnItsFloor(c, 12)) << k.file;
    }
}

TEST(ArtPictures, EventPicturesStandOnSeeThroughGroundWithNothingBehindThem) {
    // A slab or wall behind a picture would fill its sides; the corridor must
    // show there, as it does beside the monsters.
    for (const char* file : {"fallen_fighter.png", "lever.png", "lever_down.png", "iron_grate.png", "chest.png",
                             "chest_key.png", "leader.png", "locked_door.png"}) {
        Canvas c = artgen::eventPicture(file);
        int solid = 0;
        for (int y = 0; y < c.height(); ++y)
            for (int x : {0, 1, 2, 3, c.width() - 4, c.width() - 3, c.width() - 2, c.width() - 1})
                solid += c.at(x, y).a > 0.1f;
        EXPECT_EQ(solid, 0) << file;
    }
}

TEST(ArtPictures, ChestsAndLeverShowTheStateTheTextTells) {
    // Pixels of a colour, counted over the solid part of a picture, with the
    // mean height at which they lie.
    struct Count {
        int n = 0;
        float meanY = 0;
    };
    auto count = [](const Canvas& c, auto is) {
        Count k;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                const artgen::Rgba& px = c.at(x, y);
                if (px.a > 0.9f && is(px)) ++k.n, k.meanY += y;
            }
        if (k.n) k.meanY /= k.n;
        return k;
    };
    auto gold = [](const artgen::Rgba& px) { return px.r > 0.8f && px.g > 0.6f && px.b < 0.45f && px.r - px.b > 0.4f; };
    auto grip = [](const artgen::Rgba& px) { return px.r > 0.3f && px.r > 2 * px.g && px.r > 2 * px.b; };
    const int lockOnly = count(artgen::eventPicture("chest.png"), gold).n;
    // An empty open chest shows no more gold than the closed one's lock, so it
    // suits any gift; the gold chest is full of it; the key chest is not.
    EXPECT_LE(count(artgen::eventPicture("chest_open.png"), gold).n, lockOnly + 50);
    EXPECT_LE(count(artgen::eventPicture("chest_key.png"), gold).n, lockOnly + 50);
    EXPECT_GT(count(artgen::eventPicture("chest_gold.png"), gold).n, lockOnly + 800);
    // The pulled lever's red grip hangs well below the raised one's.
    const Count up = count(artgen::eventPicture("lever.png"), grip);
    const Count down = count(artgen::eventPicture("lever_down.png"), grip);
    ASSERT_GT(up.n, 100);
    ASSERT_GT(down.n, 100);
    EXPECT_GT(down.meanY, up.meanY + 100);
}

TEST(ArtPictures, ToolIconsAreChosenByTheToolsName) {
    auto icon = [](const std::string& name) {
        Canvas c(64, 64);
        artgen::paintToolIcon(c, 4, name);
        return c;
    };
    auto differ = [](const Canvas& a, const Canvas& b) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += std::fabs(a.at(x, y).g - b.at(x, y).g) + std::fabs(a.at(x, y).a - b.at(x, y).a) > 0.2f;
        return n;
    };
    const std::vector<std::string> tools{utf8(u8"薬草"),     utf8(u8"帰還の羽"), utf8(u8"火炎の壺"),
                                         utf8(u8"眠りの粉"), utf8(u8"封魔の札"), utf8(u8"牢の鍵")};
    for (size_t i = 0; i < tools.size(); ++i)
        for (size_t j = i + 1; j < tools.size(); ++j)
            EXPECT_GT(differ(icon(tools[i]), icon(tools[j])), 200) << tools[i] << " / " << tools[j];
    EXPECT_EQ(differ(icon(utf8(u8"薬草")), icon(utf8(u8"よく効く薬草"))), 0) << "the same word, the same icon";
    EXPECT_GT(differ(icon(utf8(u8"名もない道具")), Canvas(64, 64)), 200) << "an unknown tool still gets an icon";
}

TEST(ArtPictures, EveryToolOfTheItemTableIsFound) {
    const std::vector<artgen::ToolName> tools = artgen::readToolNames(MORVAINE_FIXTURES "/art/content");
    ASSERT_EQ(tools.size(), 2u);
    EXPECT_EQ(tools[0].number, 60);
    EXPECT_EQ(tools[0].name, utf8(u8"薬草"));
    EXPECT_EQ(tools[1].number, 81);
    EXPECT_TRUE(artgen::readToolNames(MORVAINE_FIXTURES "/art/no_such_folder").empty());
}

TEST(ArtPictures, TwoUnknownNamesLookDifferentAndEachComesOutTheSameTwice) {
    Canvas a = artgen::monsterPicture("mystery_one.png"), b = artgen::monsterPicture("mystery_two.png");
    Canvas again = artgen::monsterPicture("mystery_one.png");
    int differ = 0, same = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            differ += a.at(x, y).r != b.at(x, y).r || a.at(x, y).a != b.at(x, y).a;
            same += a.at(x, y).r == again.at(x, y).r && a.at(x, y).a == again.at(x, y).a;
        }
    EXPECT_GT(differ, 1000);
    EXPECT_EQ(same, a.width() * a.height());
}

TEST(ArtPictures, MapTilesAreEightOpaqueTilesInARow) {
    const TempFolder folder;
    const std::string path = folder.file("map.bmp");
    artgen::writeMapTiles(path, 3);
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bmp((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bmp.size(), 54u);
    auto word = [&](size_t at) { return bmp[at] | bmp[at + 1] << 8 | bmp[at + 2] << 16 | bmp[at + 3] << 24; };
    EXPECT_EQ(word(18), 128);
    EXPECT_EQ(word(22), 16);
    EXPECT_EQ(bmp[28], 24);
    const size_t data = word(10);
    ASSERT_EQ(bmp.size(), data + 128 * 3 * 16);
    for (size_t px = data; px < bmp.size(); px += 3)
        ASSERT_FALSE(bmp[px] == 0 && bmp[px + 1] == 0 && bmp[px + 2] == 0) << "pure black at byte " << px;
}

}  // namespace
