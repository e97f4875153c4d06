// Cutting table lines into fields, trimming and reading numbers.
#include "shared/table_reader.h"
#include "shared/tables.h"
#include "shared/table_fields.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitFields, EverySeparatorEndsAField) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"empty text gives one empty field", "", {""}},
        {"no separator", "abc", {"abc"}},
        {"n separators give n + 1 fields", "1,ABC,2", {"1", "ABC", "2"}},
        {"empty fields stay", ",,", {"", "", ""}},
        {"trailing separator adds an empty field", "a,", {"a", ""}},
        {"spaces belong to the field", "1, 剣 ,x", {"1", " 剣 ", "x"}},
        {"no quoting", "\"a,b\"", {"\"a", "b\""}},
        // The table reader looks at sixteen and eight bytes at a time: separators
        // at the edges of those blocks and a tail shorter than either.
        {"a long line",
         "0,1,22,333,4444,55555,666666,7777777,88888888,剣の名,,x",
         {"0", "1", "22", "333", "4444", "55555", "666666", "7777777", "88888888", "剣の名", "", "x"}},
        {"separators on block edges",
         "123456789012345,1234567,123456789012345,",
         {"123456789012345", "1234567", "123456789012345", ""}},
    };
    TableFields views;
    for (const Case& c : cases) {
        EXPECT_EQ(splitFields(c.text, ','), c.fields) << c.name;
        views.split(c.text, ',');
        std::vector<std::string> viewed;
        for (std::size_t i = 0; i < views.size(); ++i) viewed.emplace_back(views[i]);
        EXPECT_EQ(viewed, c.fields) << c.name << " (table reader)";
    }
    EXPECT_EQ(splitFields("key_decision:16", ':'), (std::vector<std::string>{"key_decision", "16"}));
}

TEST(TrimBlanks, RemovesSpaceTabVerticalTabCrLfAtBothEnds) {
    EXPECT_EQ(trimBlanks(" \t\v\r\nkey_cancel \r\n"), "key_cancel");
    EXPECT_EQ(trimBlanks("a b"), "a b");
    EXPECT_EQ(trimBlanks(" \t\r\n"), "");
    EXPECT_EQ(trimBlanks(""), "");
    // A form feed is not one of the blanks.
    EXPECT_EQ(trimBlanks("\fx"), "\fx");
}

TEST(TrimSpaces, RemovesOnlyAsciiSpacesInPlaceAndCountsThem) {
    std::string text = "  12 \t ";
    EXPECT_EQ(trimSpaces(&text), 3);  // the tab stops the trailing trim
    EXPECT_EQ(text, "12 \t");
    text = "   ";
    EXPECT_EQ(trimSpaces(&text), 3);
    EXPECT_EQ(text, "");
    text = "x";
    EXPECT_EQ(trimSpaces(&text), 0);
    EXPECT_EQ(trimSpaces(nullptr), -1);
}

TEST(ReadNumber, ReadsLikeTheCLibraryAndStopsAtTheFirstOtherCharacter) {
    struct Case {
        const char* field;
        std::int32_t value;
        bool isNumber;
    };
    const Case cases[] = {
        {"42", 42, true},
        {"  -7", -7, true},
        {"+5", 5, true},
        {"\t12abc", 12, true},
        {"3.9", 3, true},
        {"", 0, false},
        {"abc", 0, false},
        {"-", 0, false},
        {" 1 2", 1, true},
        {"99999999999", 2147483647, true},
        {"-99999999999", -2147483647 - 1, true},
    };
    for (const Case& c : cases) {
        std::int32_t value = -1;
        EXPECT_EQ(tryReadNumber(c.field, value), c.isNumber) << c.field;
        // A field without a number leaves the target as it was.
        EXPECT_EQ(value, c.isNumber ? c.value : -1) << c.field;
        EXPECT_EQ(readNumber(c.field), c.value) << c.field;
    }
}

}  // namespace
