#include "kit/kit.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncoding, ShiftJisRoundTrip) {
    // Literals in game code are Shift-JIS bytes: 19 full-width characters are 38.
    const std::string line = "ああああああああああああああああああ。";
    EXPECT_EQ(line.size(), 38u);
    const std::string utf8 = kit::sjisToUtf8(line);
    EXPECT_EQ(utf8.size(), 57u);
    EXPECT_EQ(kit::utf8ToSjis(utf8), line);
    const char8_t* expected = u8"Lv：50 勇者";
    EXPECT_EQ(kit::sjisToUtf8("Lv：50 勇者"), reinterpret_cast<const char*>(expected));
}

TEST(TextEncoding, BrokenBytesAreReplacedNotFatal) {
    // A lead byte cut off at the end, and a byte that begins no character.
    EXPECT_EQ(kit::sjisToUtf8("A\x82"), "A\xEF\xBF\xBD");
    EXPECT_EQ(kit::sjisToUtf8("\xA0"
                              "B"),
              "\xEF\xBF\xBD"
              "B");
    // A character Shift-JIS cannot hold becomes one question mark; broken UTF-8 too.
    EXPECT_EQ(kit::utf8ToSjis("x\xF0\x9F\x98\x80y"), "x?y");
    EXPECT_EQ(kit::utf8ToSjis("x\xC3"), "x?");
    EXPECT_EQ(kit::sjisToUtf8(""), "");
}

}  // namespace
