/*
 * Sets up the scripted side of the kit through kit::probe and checks that the ordinary kit calls
 * answer from it, then reads back what those calls drew, played or reported. The state sits behind
 * free functions and outlives a test, so each test opens with begin, which puts the clock back to
 * 1000 and drops held keys, a closed window and logged message boxes.
 */
#include "kit/kit.h"
#include "kit/probe.h"

#include <gtest/gtest.h>

namespace {

namespace rec = kit::probe;

TEST(Probe, StartsFreshAndAnswersAsSet) {
    rec::begin("data", ".");
    EXPECT_EQ(kit::clockMs(), 1000);
    rec::advanceClock(161);
    EXPECT_EQ(kit::clockMs(), 1161);
    rec::holdKeys({kit::Key::Return, kit::Key::Kp8});
    EXPECT_TRUE(kit::keyHeld(kit::Key::Return));
    EXPECT_FALSE(kit::keyHeld(kit::Key::Space));
    // The buttons are one mask, so 16 and 8 read back as 24; the hat is a number of its own.
    rec::setJoypad(16 | 8, 9000);
    EXPECT_EQ(kit::joypadButtons(), 24u);
    EXPECT_EQ(kit::joypadHat(), 9000);
    EXPECT_TRUE(kit::pumpMessages());
    rec::closeWindow();
    EXPECT_FALSE(kit::pumpMessages());

    // A second begin must undo what was set above: the clock falls from 1161 to 1000, and the hat
    // goes to -1, since 0 and up are directions.
    rec::begin("data", ".");
    EXPECT_EQ(kit::clockMs(), 1000);
    EXPECT_FALSE(kit::keyHeld(kit::Key::Return));
    EXPECT_EQ(kit::joypadHat(), -1);
    EXPECT_TRUE(kit::pumpMessages());
}

TEST(Probe, RandomNumbersComeFromTheQueueClampedToEachCall) {
    rec::begin("data", ".");
    rec::queueRandom({5, 99, -3, 2});
    // The bound itself can come out: 99 is cut to 9, and -3 is raised to 0.
    EXPECT_EQ(kit::randomInt(9), 5);
    EXPECT_EQ(kit::randomInt(9), 9);
    EXPECT_EQ(kit::randomInt(9), 0);
    EXPECT_EQ(kit::randomInt(-1), 0);  // n < 0 gives 0 and still takes its number
    EXPECT_EQ(kit::randomInt(9), 0);   // the queue ran out
    // The log keeps each bound as it was passed, -1 included, and also the call that found the
    // queue empty.
    EXPECT_EQ(rec::randomRequests(), (std::vector<int>{9, 9, 9, -1, 9}));
}

TEST(Probe, KeepsDrawCallsPicturesAndSounds) {
    rec::begin("data", ".");
    kit::Handle frame = kit::loadPicture("image\\waku_base.png");
    rec::setPictureSize("image\\waku_base.png", 640, 480);
    kit::Handle font = kit::createFont(24);
    std::vector<kit::Handle> tiles;
    kit::loadTiles("image\\floor1\\map.bmp", 8, 8, 16, 16, tiles);
    ASSERT_EQ(tiles.size(), 8u);
    EXPECT_EQ(rec::pathOf(tiles[3]), "image\\floor1\\map.bmp#3");

    kit::clearScreen();
    kit::drawPicture(0, 0, frame);
    kit::drawPicture(5, 5, -1);  // a failed load draws nothing
    kit::drawText(16, 352, "勇者", kit::kWhite);
    kit::drawTextWithFont(80, 200, "呪文", kit::kYellow, font);
    kit::drawBox(504, 296, 600, 392, kit::kYellow);
    const auto& calls = rec::drawCalls();
    // Six calls were made and five are kept: the picture with handle -1 leaves no record, so the
    // text with a font sits at index 3, not 4.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, rec::DrawKind::Clear);
    EXPECT_EQ(calls[1].path, "image\\waku_base.png");
    EXPECT_EQ(calls[3].kind, rec::DrawKind::FontText);
    EXPECT_EQ(calls[4].x2, 600);
    EXPECT_EQ(rec::drawnTexts(), (std::vector<std::string>{"勇者", "呪文"}));
    EXPECT_TRUE(rec::drewTextAt("勇者", 16, 352));
    EXPECT_FALSE(rec::drewTextAt("勇者", 16, 368));
    int w = 0, h = 0;
    EXPECT_TRUE(kit::pictureSize(frame, w, h));
    EXPECT_EQ(w, 640);
    EXPECT_FALSE(kit::pictureSize(-1, w, h));
    rec::clearDrawCalls();
    EXPECT_TRUE(rec::drawCalls().empty());

    kit::Handle se = kit::loadSound("sound\\se03.ogg", 3);
    kit::playHandle(se, false);
    kit::playHandle(-1, true);
    ASSERT_EQ(rec::playedSounds().size(), 1u);
    EXPECT_EQ(rec::playedSounds()[0].path, "sound\\se03.ogg");
    // Having been played is not enough to count as playing; setSoundsPlaying decides that, and
    // handle -1 stays silent even then.
    EXPECT_FALSE(kit::isPlaying(se));
    rec::setSoundsPlaying(true);
    EXPECT_TRUE(kit::isPlaying(se));
    EXPECT_FALSE(kit::isPlaying(-1));

    kit::messageBox("エラー!", "アイテム定義初期化に失敗しました。");
    EXPECT_EQ(kit::messageBoxLog(), (std::vector<std::string>{"アイテム定義初期化に失敗しました。"}));
    rec::begin("data", ".");
    EXPECT_TRUE(kit::messageBoxLog().empty());
}

}  // namespace
