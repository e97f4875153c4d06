// The title's ten-second wait and the opening's scroll, on the clock.
#include "scene_driver.h"

#include "shared/game_data.h"
#include "kit/probe.h"

#include <gtest/gtest.h>

using kit::Key;
using testing_support::SceneDriver;

namespace {

const std::string kPushAnyKey = "ＰＵＳＨ　ＡＮＹ　ＫＥＹ";

// Every line ends in CR LF, the last one too, and carries its index from 0, so a test can tell
// which line was read or drawn. openingOf(0) gives an empty file.
std::string openingOf(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += "ライン" + std::to_string(i) + "\r\n";
    return text;
}

class TitleAndOpening : public ::testing::Test {
protected:
    TempFolder data;
    TempFolder saves;

    // The text has to be on disk before the driver gets the folder's path. A test may call this
    // again in a loop: the new text then takes the place of the old one.
    SceneDriver start(const std::string& openingText) {
        data.write("shinario/opening.txt", openingText);
        SceneDriver driver(data.path(), saves.path());
        return driver;
    }
};

}  // namespace

TEST_F(TitleAndOpening, AButtonHeldAsTheTitleAppearsOpensTheMenuAtOnce) {
    SceneDriver driver = start(openingOf(3));
    ASSERT_TRUE(driver.frame({Key::Return}));
    EXPECT_EQ(game.scene, kSceneTitleMenu);
    EXPECT_EQ(game.previousScene, kSceneTitle);
    // The title was still drawn in that one frame.
    EXPECT_TRUE(kit::probe::drewTextAt(kPushAnyKey, 216, 300));
    EXPECT_EQ(game.bgmNumber, kMusicTitle);
}

TEST_F(TitleAndOpening, TitleDrawsOverTheBackBufferWithItsTextsInPlace) {
    SceneDriver driver = start(openingOf(3));
    driver.frame();
    for (const auto& call : kit::probe::drawCalls()) EXPECT_NE(call.kind, kit::probe::DrawKind::Clear);
    EXPECT_TRUE(kit::probe::drewTextAt(kPushAnyKey, 216, 300));
    EXPECT_TRUE(kit::probe::drewTextAt("２０２６　ＭＯＲＶＡＩＮＥ　ＰＲＯＪＥＣＴ", 144, 360));
    EXPECT_EQ(testing_support::pictureAt(100, 120), "image\\title.png");
}

TEST_F(TitleAndOpening, TheOpeningStartsJustAfterTenSecondsWithoutAButton) {
    SceneDriver driver = start(openingOf(3));
    // A start other than zero shows that the wait counts from the entry frame: 15000 - 5000 is
    // exactly 10000 and the title stays, 15001 - 5000 is 10001 and it gives way.
    kit::probe::setClock(5000);
    driver.frame();  // entry: the wait starts at 5000
    kit::probe::setClock(15000);
    driver.frame();
    EXPECT_EQ(game.scene, kSceneTitle) << "exactly ten seconds is not yet more than ten";
    kit::probe::setClock(15001);
    driver.frame();
    EXPECT_EQ(game.scene, kSceneOpening);
}

TEST_F(TitleAndOpening, TheOpeningLastsSixteenStepsPerLinePlus480) {
    for (int lines : {0, 1, 3}) {
        SCOPED_TRACE(lines);
        SceneDriver driver = start(openingOf(lines));
        driver.enter(kSceneOpening, kSceneTitle);
        // The entry frame reads the text and is not a scroll step, so the count starts after it.
        ASSERT_TRUE(driver.frame());
        EXPECT_EQ(game.textLineCount, lines);
        int steps = 0;
        // The longest case needs 16 * 3 + 480 = 528 steps. The cap turns an opening that never
        // ends into a failed count instead of a hung test.
        while (game.scene == kSceneOpening && steps < 10000) {
            // Just over 60 ms: exactly one scroll step per frame.
            kit::probe::advanceClock(61 - testing_support::kFrameMs);
            driver.frame();
            ++steps;
        }
        EXPECT_EQ(steps, 16 * lines + 480);
        EXPECT_EQ(game.scene, kSceneTitle);
    }
}

TEST_F(TitleAndOpening, TheTitleStaysUntilTheFirstStepThenTheTextRisesFromTheBottom) {
    SceneDriver driver = start(openingOf(3));
    driver.enter(kSceneOpening, kSceneTitle);
    kit::probe::setClock(2000);
    driver.frame();
    EXPECT_TRUE(kit::probe::drawCalls().empty()) << "the entry frame keeps the title on screen";
    kit::probe::setClock(2060);
    driver.frame();
    EXPECT_TRUE(kit::probe::drawCalls().empty()) << "60 ms is not yet a step";
    kit::probe::setClock(2061);
    driver.frame();
    ASSERT_FALSE(kit::probe::drawCalls().empty());
    EXPECT_EQ(kit::probe::drawCalls().front().kind, kit::probe::DrawKind::Clear);
    EXPECT_EQ(game.textScroll, 2);
    // The first line starts at the bottom edge, 480, and one step has lifted it by the 2 in
    // textScroll: 480 - 2 = 478.
    EXPECT_TRUE(kit::probe::drewTextAt(game.textLines[0], 0, 478));
    EXPECT_EQ(kit::probe::drawnTexts().size(), 1u) << "the second line is still below the screen";
    // Frames without a step draw nothing: the back buffer already shows the text.
    driver.frame();
    EXPECT_TRUE(kit::probe::drawCalls().empty());
}

TEST_F(TitleAndOpening, AButtonAtAnyMomentOfTheOpeningOpensTheMenu) {
    // With 0 the button is already down on the entry frame, with 1 on the frame right after it,
    // with 40 well after the entry.
    for (int framesBefore : {0, 1, 40}) {
        SCOPED_TRACE(framesBefore);
        SceneDriver driver = start(openingOf(3));
        driver.enter(kSceneOpening, kSceneTitle);
        for (int i = 0; i < framesBefore; ++i) driver.frame();
        driver.frame({Key::Space});
        EXPECT_EQ(game.scene, kSceneTitleMenu);
    }
}

TEST_F(TitleAndOpening, ReturningFromTheOpeningRestartsTheTitleMusic) {
    SceneDriver driver = start(openingOf(0));
    driver.enter(kSceneTitle, kSceneOpening);
    // The number is wiped after enter(), so it is the title's entry frame that has to set it back
    // to kMusicTitle.
    game.bgmNumber = 0;
    driver.frame();
    EXPECT_EQ(game.bgmNumber, kMusicTitle);
}

TEST_F(TitleAndOpening, OnlyTheFirstThousandLinesAreRead) {
    SceneDriver driver = start(openingOf(1005));
    driver.enter(kSceneOpening, kSceneTitle);
    driver.frame();
    EXPECT_EQ(game.textLineCount, 1000);
    EXPECT_EQ(game.textLines[999], "ライン999");
}

TEST_F(TitleAndOpening, AMissingOpeningTextEndsTheGameWithItsMessage) {
    // start() is passed over here because it would write the opening text. Without the file,
    // frame() reports the end of the game by returning false.
    SceneDriver driver(data.path(), saves.path());
    driver.enter(kSceneOpening, kSceneTitle);
    EXPECT_FALSE(driver.frame());
    ASSERT_EQ(kit::messageBoxLog().size(), 1u);
    EXPECT_EQ(kit::messageBoxLog()[0], "オープニングテキスト読み込みに失敗しました。");
}
