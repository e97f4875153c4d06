// The status panel, the message window, the help line and the prompt.
#include "shared/shared_draw.h"

#include "shared/game_data.h"
#include "shared/hero.h"
#include "shared/tables.h"
#include "shared_test_support.h"
#include "kit/probe.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace rec = kit::probe;

// GoogleTest builds a new fixture for each test, so every test draws from reset game state and
// gets two temporary folders of its own.
class SharedDraw : public ::testing::Test {
protected:
    void SetUp() override { support::freshGame(data.path(), saves.path()); }
    TempFolder data;
    TempFolder saves;
};

// The return value is the length in bytes, not characters: 3000 x's and the "!" give 3001, and
// "50" plus four two-byte characters give 10. Each call replaces the old content of the line.
TEST_F(SharedDraw, FormatTextHasNoFixedSize) {
    std::string line = "old";
    const std::string longName(3000, 'x');
    EXPECT_EQ(formatText(line, "%s!", longName.c_str()), 3001);
    EXPECT_EQ(line.size(), 3001u);
    EXPECT_EQ(formatText(line, "%dゴールド", 50), 10);  // Shift-JIS bytes
    EXPECT_EQ(line, "50ゴールド");
    EXPECT_EQ(formatted("%s", ""), "");
}

// A line's row comes from its index, not from how many lines were drawn before it: y = 352 + 16 *
// index, so index 2 lands on 384 and index 5 on 432. The empty lines between leave gaps and record
// no draw call.
TEST_F(SharedDraw, MessageLinesSkipEmptyOnesAndKeepTheirPlaces) {
    game.messageLines = {"一行目", "", "三行目", "", "", "六行目"};
    drawMessageLines();
    const auto& calls = rec::drawCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(rec::drewTextAt("一行目", 16, 352));
    EXPECT_TRUE(rec::drewTextAt("三行目", 16, 384));
    EXPECT_TRUE(rec::drewTextAt("六行目", 16, 432));

    clearMessageLines();
    rec::clearDrawCalls();
    drawMessageLines();
    drawHelpLine("");
    EXPECT_TRUE(rec::drawCalls().empty());
    drawHelpLine("よく切れる");
    EXPECT_TRUE(rec::drewTextAt("よく切れる", 352, 448));
}

// The threshold comes from the row one below the level, so level 49 reads levelTable[48]. Numbers
// are padded on the left to a fixed width: two places for the level, three for HP and MP, four for
// AP and AC, five for experience.
TEST_F(SharedDraw, TheStatusPanelUsesItsFormatsAndPositions) {
    levelTable[48].expToNext = 52000;
    itemDefs[2].name = "鉄の剣";
    hero.name = "ロラン";
    hero.level = 49;
    hero.exp = 51234;
    hero.hp = 5;
    hero.maxHp = 120;
    hero.mp = 0;
    hero.maxMp = 40;
    hero.ap = 33;
    hero.ac = 1234;
    hero.gold = 1234567890;
    hero.weapon = 2;
    drawStatusWindow();
    EXPECT_TRUE(rec::drewTextAt("勇者 ロラン", 368, 16));
    EXPECT_TRUE(rec::drewTextAt("Lv：49", 368, 48));
    EXPECT_TRUE(rec::drewTextAt("Ex：51234/52000", 460, 48));
    EXPECT_TRUE(rec::drewTextAt("HP：  5/120", 368, 80));
    EXPECT_TRUE(rec::drewTextAt("MP：  0/ 40", 496, 80));
    EXPECT_TRUE(rec::drewTextAt("AP：  33", 368, 112));
    EXPECT_TRUE(rec::drewTextAt("AC：1234", 496, 112));
    EXPECT_TRUE(rec::drewTextAt("Gold：1234567890", 368, 144));  // wider than its field, not cut
    EXPECT_TRUE(rec::drewTextAt("鉄の剣", 400, 176));
    // No armour and no shield: only their icons.
    const std::vector<std::string> texts = rec::drawnTexts();
    // Name, level, experience, HP, MP, AP, AC, gold and the weapon make nine texts; a tenth would
    // mean that an empty equipment slot printed something.
    EXPECT_EQ(texts.size(), 9u);

    // At these levels five dashes stand in for the threshold, while the hero's own experience is
    // still printed.
    for (int level : {50, 99}) {
        rec::clearDrawCalls();
        hero.level = static_cast<std::uint8_t>(level);
        drawStatusWindow();
        EXPECT_TRUE(rec::drewTextAt("Ex：51234/-----", 460, 48)) << level;
    }
    rec::clearDrawCalls();
    hero.level = 1;
    hero.exp = 7;
    levelTable[0].expToNext = 30;
    drawStatusWindow();
    EXPECT_TRUE(rec::drewTextAt("Lv： 1", 368, 48));
    EXPECT_TRUE(rec::drewTextAt("Ex：    7/   30", 460, 48));
}

// The page passed in counts from zero and the mark counts from one, so page 0 of 2 reads "1/2".
// With one page or none there is nothing to turn to, and nothing may be drawn.
TEST_F(SharedDraw, APageMarkOnlyForListsOfSeveralPagesAndClearOfTheLists) {
    struct Case {
        int page, pages;
        const char* mark;  // nullptr: nothing drawn
    };
    for (const Case& c :
         {Case{0, 1, nullptr}, Case{0, 0, nullptr}, Case{0, 2, "1/2"}, Case{1, 2, "2/2"}, Case{2, 3, "3/3"}}) {
        rec::clearDrawCalls();
        drawPageMark(c.page, c.pages);
        if (!c.mark) {
            EXPECT_TRUE(rec::drawCalls().empty()) << c.pages;
            continue;
        }
        EXPECT_TRUE(rec::drewTextAt(c.mark, kPageMarkX + 12, kPageMarkY)) << c.mark;
        // The bounds start inside out, so the first box replaces all four. If no box were
        // recorded, right would stay 0 and the checks below would fail.
        int left = 640, right = 0, top = 480, bottom = 0;
        for (const auto& call : rec::drawCalls()) {
            if (call.kind != kit::probe::DrawKind::Box) continue;
            left = std::min(left, call.x);
            right = std::max(right, call.x2);
            top = std::min(top, call.y);
            bottom = std::max(bottom, call.y2);
        }
        // Two triangles beside the text, all between the divider under the
        // status panel (y 272) and the lists' first row (y 288).
        EXPECT_EQ(left, kPageMarkX);
        // The text starts 12 pixels in and its three characters take 8 pixels each, so the right
        // triangle has to end beyond that.
        EXPECT_GT(right, kPageMarkX + 12 + 8 * 3);
        EXPECT_GE(top, 272);
        EXPECT_LT(bottom, 288);
        EXPECT_LE(right, 632) << "inside the frame";
    }
}

TEST_F(SharedDraw, FrameAndYesNoPrompt) {
    // An empty file will do for the cursor, because the test looks at recorded calls and not at
    // pixels.
    data.write("image/cursor.png", "");
    game.cursorPicture = kit::loadPicture("image\\cursor.png");
    drawFrame();
    drawYesNoPrompt(1);
    const auto& calls = rec::drawCalls();
    ASSERT_FALSE(calls.empty());
    // The clear has to come first, or it would wipe out whatever was drawn before it.
    EXPECT_EQ(calls[0].kind, rec::DrawKind::Clear);
    EXPECT_TRUE(rec::drewTextAt("はい", 384, 304));
    EXPECT_TRUE(rec::drewTextAt("いいえ", 384, 336));
    bool cursorOnNo = false;
    for (const rec::DrawCall& call : calls) {
        // Choice 1 puts the cursor 16 pixels left of the second answer, on the same row. The flag
        // stays set once any call matches.
        cursorOnNo |= call.kind == rec::DrawKind::Picture && call.x == 368 && call.y == 336;
    }
    EXPECT_TRUE(cursorOnNo);
}

}  // namespace
