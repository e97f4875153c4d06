// The content builder: authored UTF-8 with LF and comments becomes the game's
// Shift-JIS with CR LF, tables lose their comments, floors are drawn.
#include "content_build.h"
#include "content_fixture.h"
#include "kit/kit.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using contentfixture::readBytes;
using contentfixture::writeBytes;

// An authored content folder holding the given files (UTF-8 text from the
// tests' Shift-JIS literals).
fs::path authored(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files) {
    const fs::path dir = contentfixture::scratchFolder("authored_" + name);
    for (const auto& [file, sjisText] : files) {
        fs::create_directories((dir / file).parent_path());
        writeBytes(dir / file, kit::sjisToUtf8(sjisText));
    }
    return dir;
}

// What one builder run left behind, so a test can read the written files or search the errors.
struct Built {
    fs::path dir;
    bool ok = false;
    std::vector<databuild::BuildError> errors;
};

Built build(const fs::path& content, const std::string& name) {
    Built b;
    b.dir = contentfixture::scratchFolder("built_" + name);
    b.ok = databuild::buildDataFolder(content.string(), b.dir.string(), b.errors);
    return b;
}

std::string floorDrawing(const std::string& music, char doorEvent) {
    std::string text = "; a test floor\nmusic " + music + "\n";
    for (int y = 0; y < 16; ++y) {
        std::string kinds = y == 0 || y == 15 ? std::string(16, '#') : "#" + std::string(14, '.') + "#";
        std::string events(16, '.');
        if (y == 1) kinds[7] = '+', events[7] = doorEvent;
        text += kinds + "  " + events + "\n";
    }
    return text;
}

TEST(ContentBuilder, TablesBecomeShiftJisRowsWithCrlfAndNoComments) {
    // The comment and the empty line must vanish and the spaces around the fields go too, so "1,
    // 短剣 , 1" comes out as "1,短剣,1".
    const auto content = authored("table", {{"common_data/item.csv", "; 番号, 名前, 種類\n\n1, 短剣 , 1\n2,薬草,4\n"}});
    const Built b = build(content, "table");
    ASSERT_TRUE(b.ok);
    const std::string bytes = readBytes(b.dir / "common_data/item.csv");
    EXPECT_EQ(bytes, "1,短剣,1\r\n2,薬草,4\r\n");
    // 剣 is 0x8C 0x95 in Shift-JIS: the file holds the game's encoding, not UTF-8.
    EXPECT_NE(bytes.find("\x8C\x95"), std::string::npos);
}

TEST(ContentBuilder, ScriptsKeepEveryLineSoLineNumbersMatch) {
    const auto content = authored("script", {{"shinario/event_1_1.txt", "; 旗の場面\nmsg 旗だ。\n\nwait\n"}});
    const Built b = build(content, "script");
    ASSERT_TRUE(b.ok);
    EXPECT_EQ(readBytes(b.dir / "shinario/event_1_1.txt"), "; 旗の場面\r\nmsg 旗だ。\r\n\r\nwait\r\n");
}

TEST(ContentBuilder, FloorDrawingBecomesTheFloorFile) {
    const auto content = authored("floor", {{"dungeon_map/floor3.txt", floorDrawing("13 21 22", 'a')}});
    const Built b = build(content, "floor");
    ASSERT_TRUE(b.ok);
    const std::string csv = readBytes(b.dir / "dungeon_map/floor3.csv");
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "3,16,16,0,0,0,13,21,22");
    // '#' becomes 1, '.' becomes 0 and the '+' at x 7 becomes 2. The line ends in the pattern make
    // it match a whole row.
    EXPECT_NE(csv.find("\r\n1,0,0,0,0,0,0,2,0,0,0,0,0,0,0,1\r\n"), std::string::npos);  // the door row
    // An empty line parts the cell rows from the event rows. Event row 0 is all zeros, and the
    // mark 'a' at x 7 of row 1 becomes event 10.
    EXPECT_NE(csv.find("\r\n\r\n0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,10,0,"), std::string::npos);
}

TEST(ContentBuilder, RebuildingDropsOldTextsButKeepsPictures) {
    const auto content = authored("rebuild", {{"shinario/opening.txt", "むかし\n"}});
    Built b = build(content, "rebuild");
    fs::create_directories(b.dir / "image");
    writeBytes(b.dir / "image/title.png", "png");
    writeBytes(b.dir / "shinario/event_9_9.txt", "old");
    std::vector<databuild::BuildError> errors;
    // Calls the builder directly to write into the same folder again, where a picture and a script
    // with no authored source have been planted.
    ASSERT_TRUE(databuild::buildDataFolder(content.string(), b.dir.string(), errors));
    EXPECT_FALSE(fs::exists(b.dir / "shinario/event_9_9.txt"));
    EXPECT_TRUE(fs::exists(b.dir / "image/title.png"));
}

// One authoring mistake and the error it must cause. The line counts from 1 in the authored file,
// not the built one. The name also goes into the test's name and its folders, so it must be unique
// and hold no spaces.
struct AuthoringFault {
    const char* name;
    const char* file;
    std::string text;  // Shift-JIS literal, or raw UTF-8 where Shift-JIS has no form
    bool rawUtf8;
    int line;
    const char* phrase;
};

class BadContent : public ::testing::TestWithParam<AuthoringFault> {};

TEST_P(BadContent, IsReportedWithItsAuthoredLine) {
    const AuthoringFault& f = GetParam();
    const fs::path dir = contentfixture::scratchFolder(std::string("authored_") + f.name);
    fs::create_directories((dir / f.file).parent_path());
    // Raw text skips the conversion, which starts from Shift-JIS and could not carry the emoji.
    writeBytes(dir / f.file, f.rawUtf8 ? f.text : kit::sjisToUtf8(f.text));
    const Built b = build(dir, f.name);
    EXPECT_FALSE(b.ok);
    // File, line and phrase must agree within one error; further errors beside it do not fail the
    // test.
    bool found = false;
    for (const auto& e : b.errors)
        found = found || (e.file == f.file && e.line == f.line &&
                          e.problem.find(kit::sjisToUtf8(f.phrase)) != std::string::npos);
    EXPECT_TRUE(found) << f.name;
}

// "\xF0\x9F\x99\x82" is an emoji, which Shift-JIS cannot hold.
const AuthoringFault kFaults[] = {
    {"NoShiftJisForm", "shinario/event_1_1.txt", "msg ok\nmsg \xF0\x9F\x99\x82\n", true, 2, "Shift-JIS"},
    {"FloorRowTooShort", "dungeon_map/floor1.txt", "music 11 21 22\n###############  ................\n", false, 2,
     "16 文字"},
    {"FloorWithoutMusic", "dungeon_map/floor1.txt", "################  ................\n", false, 1, "music"},
    {"UnknownCellMark", "dungeon_map/floor2.txt", floorDrawing("12 21 22", '.').replace(40, 1, "?"), false, 3,
     "使えません"},
};

INSTANTIATE_TEST_SUITE_P(ContentBuilder, BadContent, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
