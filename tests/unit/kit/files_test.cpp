/*
 * Writes small files into temporary folders and checks, byte by byte, how the kit splits text into
 * lines, resolves data paths and keeps saves. Each test points the kit at its folder with
 * kit::probe::begin before it opens, reads or writes a file through the kit; one folder serves as
 * both data and save folder. What the kit tells the player is read back from the message box log,
 * and what it leaves on disk from the folder itself.
 */
#include "kit/kit.h"
#include "kit/probe.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

// The limit of 1 << 20 bytes is far above these inputs, so only the line rules are at work. The
// loop stops at 100 lines, so a reader that never reaches its end gives a wrong result instead of
// a hang.
std::vector<std::string> readAllLines(const std::string& bytes, std::size_t maxBytes) {
    TempFolder data;
    data.write("common_data/lines.txt", bytes);
    kit::probe::begin(data.path(), data.path());
    kit::TextFile file;
    EXPECT_TRUE(file.open("common_data\\lines.txt", 1 << 20));
    std::vector<std::string> lines;
    while (!file.atEnd() && lines.size() < 100) lines.push_back(file.readLine(maxBytes));
    return lines;
}

TEST(TextFile, LineRules) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t maxBytes;
        Lines lines;
    };
    // Bytes are taken as Shift-JIS characters, not one by one. In 8C 95 CR LF the 95 closes its
    // pair, so the CR LF still ends the line. In 81 81 81 CR LF the third 81 takes the CR as its
    // second byte, and the LF left alone ends nothing. With a limit of 2, "a" plus a two-byte
    // character would be 3 bytes, so the line stops after "a". A CR LF right after a full line
    // belongs to that line.
    const Case cases[] = {
        {"crlf ends a line and is not kept", "a,b\r\nc\r\n", 1279, {"a,b", "c"}},
        {"last line without a line end", "a\r\nb", 1279, {"a", "b"}},
        {"lone lf stays in the line", "a\nb\r\nc", 1279, {"a\nb", "c"}},
        {"lone cr stays in the line", "a\rb\r\n", 1279, {"a\rb"}},
        {"blank line at the end is a line", "a\r\n\r\n", 1279, {"a", ""}},
        {"empty file has no lines", "", 1279, {}},
        {"long line continues as the next", "abcdefg\r\nh", 3, {"abc", "def", "g", "h"}},
        {"line of exactly max bytes leaves no empty line", "abc\r\nd", 3, {"abc", "d"}},
        {"a two-byte character is never cut", "a\x82\xa0\x82\xa2\r\n", 2, {"a", "\x82\xa0", "\x82\xa2"}},
        {"a second byte that could lead ends its character", "\x8c\x95\r\nb", 1279, {"\x8c\x95", "b"}},
        {"a cr that is a second byte ends no line", "\x81\x81\x81\r\nb\r\nc", 1279, {"\x81\x81\x81\r\nb", "c"}},
    };
    for (const Case& c : cases) EXPECT_EQ(readAllLines(c.bytes, c.maxBytes), c.lines) << c.name;
}

TEST(TextFile, MissingFileOrFolderDoesNotOpen) {
    TempFolder data;
    data.write("common_data/x/inner.txt", "x");
    kit::probe::begin(data.path(), data.path());
    kit::TextFile file;
    EXPECT_FALSE(file.open("common_data\\missing.csv", 1 << 20));
    EXPECT_FALSE(file.open("common_data\\x", 1 << 20));
    // After a failed open the reader counts as being at its end, so a loop on atEnd() does not
    // run, and readLine() gives an empty string.
    EXPECT_TRUE(file.atEnd());
    EXPECT_EQ(file.readLine(10), "");
}

TEST(TextFile, AFileLargerThanItsKindCanBeIsRefusedWithABoxNamingIt) {
    TempFolder data;
    data.write("common_data/exact.csv", std::string(100, 'a'));
    data.write("common_data/over.csv", std::string(101, 'a'));
    kit::probe::begin(data.path(), data.path());
    kit::TextFile file;
    // The limit is inclusive: 100 bytes pass, 101 are refused.
    EXPECT_TRUE(file.open("common_data\\exact.csv", 100));
    EXPECT_EQ(file.readLine(1000).size(), 100u);
    EXPECT_TRUE(kit::messageBoxLog().empty());
    EXPECT_FALSE(file.open("common_data\\over.csv", 100));
    EXPECT_TRUE(file.atEnd());
    ASSERT_EQ(kit::messageBoxLog().size(), 1u);
    EXPECT_EQ(kit::messageBoxLog()[0],
              "データファイル common_data\\over.csv は大きすぎるので読み込みません（101 バイト。"
              "この種類のファイルは 100 バイトまで）。");
    EXPECT_EQ(kit::textFileBytes(3, 10), 36u);  // three lines of ten bytes and their line ends
}

TEST(DataFiles, BackslashPathsResolveInsideTheDataFolder) {
    TempFolder data;
    data.write("image/floor1/map.bmp", "BM");
    kit::probe::begin(data.path(), data.path());
    std::string bytes;
    // On Linux a backslash is an ordinary character in a file name, so the kit has to turn it into
    // a separator. A folder is neither an existing data file nor a readable one.
    EXPECT_TRUE(kit::dataFileExists("image\\floor1\\map.bmp"));
    EXPECT_TRUE(kit::readDataFile("image\\floor1\\map.bmp", bytes));
    EXPECT_EQ(bytes, "BM");
    EXPECT_FALSE(kit::dataFileExists("image\\floor1"));
    EXPECT_FALSE(kit::readDataFile("image\\floor1", bytes));
}

TEST(DataFiles, ShiftJisNamesKeepTheirSecondByte) {
    // "ソ" is 0x83 0x5C in Shift-JIS: its second byte must not become a separator.
    TempFolder data;
    // The name on disk is UTF-8, while the path handed to the kit below is Shift-JIS. The kit must
    // therefore convert the name as well as its separators to find the file.
    data.write(kit::sjisToUtf8("image/event/ソファ.png"), "PNG");
    kit::probe::begin(data.path(), data.path());
    std::string bytes;
    EXPECT_TRUE(kit::readDataFile("image\\event\\ソファ.png", bytes));
    EXPECT_EQ(bytes, "PNG");
}

TEST(SaveFiles, WriteReadAndRefuseFolders) {
    TempFolder save;
    kit::probe::begin(save.path(), save.path());
    EXPECT_EQ(kit::saveFolder(), save.path());
    EXPECT_FALSE(kit::saveFileExists("mv_save_1.dat"));
    // The length is given because the literal holds a zero byte, at which a plain string would
    // end. Saves are binary and must keep it.
    ASSERT_TRUE(kit::writeSaveFile("mv_save_1.dat", std::string("ab\0cd", 5)));
    std::string bytes;
    EXPECT_TRUE(kit::readSaveFile("mv_save_1.dat", bytes, 216));
    EXPECT_EQ(bytes, std::string("ab\0cd", 5));
    // A limit below the file's size is no failure here, unlike in TextFile::open: the first 3 of
    // the 5 bytes are returned.
    EXPECT_TRUE(kit::readSaveFile("mv_save_1.dat", bytes, 3));
    EXPECT_EQ(bytes, std::string("ab\0", 3));
    // Nothing but the save itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(save.path()), {}), 1);

    std::filesystem::create_directory(save.file("mv_save_2.dat"));
    EXPECT_FALSE(kit::saveFileExists("mv_save_2.dat"));
    EXPECT_FALSE(kit::readSaveFile("mv_save_2.dat", bytes, 216));
    for (const char* name : {"", "..", "../escape.dat", "sub/x.dat"})
        EXPECT_FALSE(kit::writeSaveFile(name, "x")) << name;
}

TEST(SaveFiles, ATemporaryNameAlreadyTakenIsPassedOver) {
    TempFolder save;
    kit::probe::begin(save.path(), save.path());
    ASSERT_TRUE(kit::writeSaveFile("mv_save_1.dat", "old"));
    // The name older versions used for the temporary file is taken by a folder:
    // a fresh name is found, and the folder is left alone.
    std::filesystem::create_directory(save.file("mv_save_1.dat.tmp" + std::to_string(getpid())));
    EXPECT_TRUE(kit::writeSaveFile("mv_save_1.dat", "new"));
    EXPECT_EQ(save.read("mv_save_1.dat"), "new");
    // The two entries are the save and the folder, so the temporary that was used is gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(save.path()), {}), 2);
}

TEST(SaveFiles, ReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempFolder save;
    kit::probe::begin(save.path(), save.path());
    ASSERT_TRUE(kit::writeSaveFile("mv_save_1.dat", "old"));
    // The execute bit stays, since without it the old save could not be read back. Only creating
    // or replacing names in the folder is barred.
    std::filesystem::permissions(save.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(kit::writeSaveFile("mv_save_1.dat", "new"));
    EXPECT_EQ(save.read("mv_save_1.dat"), "old");
}

}  // namespace
