// Scene 21: the ending text rolls up to its last line and waits for a button.
#include "../events/event_cell.h"

#include "ending/ending_text.h"
#include "shared/sound.h"
#include "kit/kit.h"

namespace {

// The scene is marked as entered but not yet run, so a test can write its text, or leave it out,
// before the first frame() loads it.
class EndingText : public ::testing::Test {
protected:
    void SetUp() override {
        support::freshGame(data_.path(), data_.path());
        bgmDefs[kMusicEnding].file = "ending.ogg";
        game.scene = kSceneEndingText;
        game.sceneEntered = true;
    }
    void writeText(int lines) {
        std::vector<std::string> text;
        for (int i = 0; i < lines; ++i) text.push_back("第" + std::to_string(i + 1) + "行");
        data_.write("shinario/ending.txt", crlfLines(text));
    }
    // One frame at 60 frames a second: the update, then the draw.
    bool frame(PadBits keys) {
        kit::probe::advanceClock(17);
        game.padBits = keys;
        // A false result ends the program, and nothing may be drawn after it.
        const bool going = updateScene(kSceneEndingText);
        if (going) endingText::draw();
        return going;
    }
    TempFolder data_;
};

TEST_F(EndingText, FortyLinesRollUpThenWaitForAnyButton) {
    writeText(40);
    const std::int32_t start = kit::clockMs();
    // A button held all the way does nothing until the last line has come up.
    while (game.textScroll < 640) {
        ASSERT_TRUE(frame(kPadDecision));
        ASSERT_EQ(game.scene, kSceneEndingText);
    }
    const std::int32_t seconds = (kit::clockMs() - start) / 1000;
    EXPECT_GE(seconds, 42);
    EXPECT_LE(seconds, 44);
    // At rest the last line is at 464, sixteen pixels above the lower edge of a 480-pixel screen.
    EXPECT_TRUE(kit::probe::drewTextAt("第40行", 0, 464));
    EXPECT_TRUE(kit::probe::drewTextAt("ＰＵＳＨ　ＡＮＹ　ＫＥＹ", 232, 320));
    ASSERT_FALSE(kit::probe::playedSounds().empty());
    EXPECT_EQ(kit::probe::playedSounds().front().path, "bgm\\ending.ogg");
    EXPECT_TRUE(kit::probe::playedSounds().front().loop);

    // Two frames without a button show that the scene neither scrolls on nor leaves by itself.
    frame(0);
    frame(0);
    EXPECT_EQ(game.textScroll, 640) << "the text stays where it came to rest";
    EXPECT_EQ(game.scene, kSceneEndingText);
    frame(kPadLeft);
    EXPECT_EQ(game.scene, kSceneEndingEvent);
}

TEST_F(EndingText, AnEmptyTextHasArrivedAtOnce) {
    // The file exists but has no lines, unlike the missing file below. With nothing to scroll, the
    // first frame already accepts the button.
    writeText(0);
    kit::probe::clearDrawCalls();
    frame(kPadCancel);
    EXPECT_EQ(game.scene, kSceneEndingEvent);
    EXPECT_TRUE(kit::probe::drawCalls().empty()) << "the event scene's last picture stays";
}

TEST_F(EndingText, AMissingTextEndsTheGameWithItsBox) {
    EXPECT_FALSE(frame(0));
    EXPECT_EQ(kit::messageBoxLog(), std::vector<std::string>{"エンディングテキスト読み込みに失敗しました。"});
}

}  // namespace
