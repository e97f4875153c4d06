// The line syntax: words, loading limits, picture names.
#include "event_cell.h"

#include "dungeon/event_commands.h"
#include "shared/tables.h"
#include "shared/table_fields.h"

namespace {

// A run of spaces counts as one break, and spaces at either end give no empty word, so a line of
// spaces alone splits into nothing, just like an empty line. A tab or a full-width space is
// ordinary text and stays inside its word.
TEST(ScriptLines, OnlyTheAsciiSpaceSeparatesWords) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"msg こんにちは", {"msg", "こんにちは"}},
        {"   battle  12   7 1  ", {"battle", "12", "7", "1"}},
        {"msg 全角　空白", {"msg", "全角　空白"}},
        {"msg\ttab", {"msg\ttab"}},
        {"", {}},
        {"    ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(splitWords(c.line), c.words);
    }
}

TEST(ScriptLines, LongScriptsAndLongLinesAreCut) {
    TempFolder data;
    std::vector<std::string> lines(305, "msg x");
    // A long line is cut at 499 bytes, before a full-width character that
    // would not fit whole; nothing of it spills into a line of its own.
    lines[0] = "msg " + std::string(494, 'a') + "あ" + "msg spilled";
    data.write("shinario/long.txt", crlfLines(lines));
    kit::probe::begin(data.path(), data.path());
    resetEventScript();

    ASSERT_TRUE(loadScriptLines("shinario\\long.txt"));
    EXPECT_EQ(eventScript.eventLineCount, kMaxScriptLines);
    // "msg " and the 494 letters make 498 bytes. The two-byte あ would bring the line to 500, past
    // the limit of 499, so it is dropped whole instead of being split.
    EXPECT_EQ(eventScript.eventLines[0].size(), 498u);
    EXPECT_EQ(eventScript.eventLines[1], "msg x");
}

// Only CRLF ends a line, so the first two commands count as one line. The last line counts
// although no CRLF follows it.
TEST(ScriptLines, ALoneLineFeedStaysInsideTheLine) {
    TempFolder data;
    data.write("shinario/lf.txt", "msg a\nmsg b\r\nwait");
    kit::probe::begin(data.path(), data.path());
    resetEventScript();
    ASSERT_TRUE(loadScriptLines("shinario\\lf.txt"));
    EXPECT_EQ(eventScript.eventLineCount, 2);
    EXPECT_EQ(eventScript.eventLines[1], "wait");
}

TEST(ScriptLines, PictureNamesMustStayInTheirFolder) {
    struct Case {
        const char* name;
        bool stays;
    };
    // Dots matter only when ".." is a whole path part: "..png" passes, while "castle/../x.png" is
    // refused even though it would end up back inside the folder.
    const Case cases[] = {
        {"door.png", true},
        {"castle\\gate.png", true},
        {"..png", true},
        {"ソ.png", true},  // its second byte is a backslash
        {"", false},
        {"..\\item.csv", false},
        {"castle\\..\\..\\x.png", false},
        {"castle/../x.png", false},
        {"castle\\..", false},
        {"\\etc\\passwd", false},
        {"/etc/passwd", false},
        {"C:\\x.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fileNameStaysInFolder(c.name), c.stays);
    }
}

}  // namespace
