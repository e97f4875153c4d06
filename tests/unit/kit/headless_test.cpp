/*
 * Runs the kit's headless back end on fixture files and checks what it draws, plays, reads and
 * prints. Each test starts the kit, calls it as a game would, and looks at back buffer pixels,
 * counters or logs. Time moves only with kit::present(), so the clock, the sounds and the scripted
 * keys all depend on how many frames were presented. Settings such as the input file and the
 * random seed take effect when the kit starts, which is why some tests start it more than once.
 */
#include "kit/diagnostics.h"
#include "kit/kit.h"
#include "kit/probe.h"
#include "support/headless_kit.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// The macro has to be a string literal, since it is joined to the next one at compile time.
const std::string kFixtures = MORVAINE_FIXTURES "/kit";

// Starts the headless back end on the kit's fixtures; back to the probe when done.
class Headless : public HeadlessKitTest {
protected:
    // Hides the base class's function of the same name. The result of kit::start is handed back
    // instead of being checked here, because some tests expect the start to fail.
    bool startHeadless(const std::string& inputFile = "", std::uint64_t seed = 0) {
        kit::Options options = headlessOptions(kFixtures, save.path(), seed);
        options.inputFile = inputFile;
        return kit::start(options);
    }

    // Static, so that lambdas without a capture can call it. The odd starting colour keeps a
    // failed read from passing as black or white.
    static kit::Color pixel(int x, int y) {
        kit::Color c{1, 2, 3};
        EXPECT_TRUE(kit::backBufferPixel(x, y, c));
        return c;
    }
    // The channels are compared as ints, since gtest would print bytes as characters.
    static void expectColor(int x, int y, int r, int g, int b) {
        kit::Color c = pixel(x, y);
        EXPECT_EQ((std::vector<int>{c.r, c.g, c.b}), (std::vector<int>{r, g, b})) << "at " << x << "," << y;
    }

    TempFolder save;
};

TEST_F(Headless, ClockCountsFramesAndNeverReadsZero) {
    ASSERT_TRUE(startHeadless());
    EXPECT_EQ(kit::clockMs(), 1000);
    // The time is 1000 + frame * 1000 / 60, rounded down from the whole count: frame 1 gives 1016,
    // frame 2 gives 1033, frame 60 exactly 2000. Adding a rounded 16 per frame would reach only
    // 1960 by then.
    const std::pair<int, int> expected[] = {{1, 1016}, {2, 1033}, {3, 1050}, {60, 2000}, {61, 2016}};
    int frame = 0;
    for (auto [at, ms] : expected) {
        while (frame < at) {
            kit::pumpMessages();
            kit::present();
            ++frame;
        }
        EXPECT_EQ(kit::frameCount(), at);
        EXPECT_EQ(kit::clockMs(), ms) << "frame " << at;
    }
}

TEST_F(Headless, UnchangedFrameRendersNoText) {
    ASSERT_TRUE(startHeadless());
    kit::Handle large = kit::createFont(24);
    ASSERT_GT(large, 0);
    auto drawFrame = [large](const std::string& hp) {
        kit::clearScreen();
        kit::drawText(368, 16, "勇者 アルス");
        kit::drawText(368, 80, hp);
        // The number at the end makes the six lines differ; equal texts could share one rendering
        // and spoil the count of nine (two at the right, six lines, one in the large font).
        for (int i = 0; i < 6; ++i) kit::drawText(16, 352 + 16 * i, "まものが　あらわれた！" + std::to_string(i));
        kit::drawTextWithFont(80, 200, "ふっかつのじゅもん", kit::kWhite, large);
        kit::present();
    };
    drawFrame("HP： 10/ 10");
    const auto first = kit::kitCounters();
    EXPECT_EQ(first.textRenders, 9);
    drawFrame("HP： 10/ 10");
    EXPECT_EQ(kit::kitCounters().textRenders, first.textRenders);
    EXPECT_EQ(kit::kitCounters().textDraws, 2 * first.textDraws);
    // Only the HP text is new, so one rendering is added and the other eight texts are reused.
    drawFrame("HP：  9/ 10");
    EXPECT_EQ(kit::kitCounters().textRenders, first.textRenders + 1);
    // Text is really drawn: some pixel of the name line is white.
    bool white = false;
    for (int x = 368; x < 400 && !white; ++x)
        for (int y = 16; y < 32 && !white; ++y) white = pixel(x, y).r == 255;
    EXPECT_TRUE(white);
}

TEST_F(Headless, PicturesHonourAlphaOrTreatBlackAsTransparent) {
    ASSERT_TRUE(startHeadless());
    kit::Handle keyed = kit::loadPicture("image\\keyed.bmp");  // black, red, white; no alpha
    kit::Handle alpha = kit::loadPicture("image\\alpha.png");  // clear blue, green, opaque black
    ASSERT_GT(keyed, 0);
    ASSERT_GT(alpha, 0);
    EXPECT_EQ(kit::loadPicture("image\\missing.png"), -1);
    int w = 0, h = 0;
    EXPECT_TRUE(kit::pictureSize(alpha, w, h));
    // 3 * 10 + 1: the picture is three pixels wide and one high.
    EXPECT_EQ(w * 10 + h, 31);

    kit::clearScreen();
    kit::drawPicture(0, 0, keyed);
    // The second copy lies one pixel to the right, so its black falls on the first copy's red, its
    // red on the white, and its white on the empty screen.
    kit::drawPicture(1, 0, keyed);
    expectColor(1, 0, 255, 0, 0);  // the black pixel let the red through
    expectColor(2, 0, 255, 0, 0);
    expectColor(3, 0, 255, 255, 255);
    kit::drawPicture(1, 0, alpha);
    expectColor(1, 0, 255, 0, 0);  // alpha 0 lets the red through
    expectColor(2, 0, 0, 255, 0);
    expectColor(3, 0, 0, 0, 0);  // opaque black in a picture with alpha is drawn

    std::vector<kit::Handle> tiles;
    kit::loadTiles("image\\tiles.bmp", 8, 8, 2, 2, tiles);
    ASSERT_EQ(tiles.size(), 8u);
    kit::drawBox(10, 10, 13, 13, kit::kYellow);
    kit::drawPicture(10, 10, tiles[3]);
    kit::drawPicture(12, 12, tiles[0]);  // tile 0 is all black: nothing shows
    expectColor(11, 11, 90, 90, 90);
    expectColor(13, 13, 255, 255, 0);
    expectColor(12, 10, 255, 255, 0);
    expectColor(11, 12, 0, 0, 0);  // inside the unfilled box
    std::vector<kit::Handle> none;
    kit::loadTiles("image\\missing.bmp", 3, 3, 2, 2, none);
    // A missing sheet still fills the list with one -1 per tile asked for, so an index into it
    // stays in range.
    EXPECT_EQ(none, (std::vector<kit::Handle>{-1, -1, -1}));
    kit::freeHandle(keyed);
    EXPECT_FALSE(kit::pictureSize(keyed, w, h));
}

TEST_F(Headless, PictureStacksDrawWhatTheirPicturesDrawOnceBlended) {
    ASSERT_TRUE(startHeadless());
    const kit::Handle haze = kit::loadPicture("image\\haze.png");  // half-transparent, 4 x 2
    const kit::Handle alpha = kit::loadPicture("image\\alpha.png");
    const kit::Handle keyed = kit::loadPicture("image\\keyed.bmp");
    ASSERT_GT(haze, 0);
    // The half-transparent picture lies at the bottom and again on top, so the order of blending
    // shows in the result. The -1 stands for a picture that did not load, and both ways of drawing
    // have to pass over it.
    const std::vector<kit::Handle> stack = {haze, alpha, keyed, -1, haze};
    // What lies under the stack: nothing (a cleared screen) or a box of a colour.
    auto drawUnder = [](int under) {
        kit::clearScreen();
        if (under > 0) kit::drawBox(1, 1, 3, 2, kit::Color{static_cast<std::uint8_t>(under), 90, 30});
    };
    // The 8 by 4 area is larger than the stack, which covers 4 by 2 pixels from (1, 1), so a pixel
    // drawn outside it would show too.
    auto pixels = [] {
        std::vector<int> all;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x) {
                const kit::Color c = pixel(x, y);
                all.insert(all.end(), {c.r, c.g, c.b});
            }
        return all;
    };
    struct Case {
        const char* name;
        int under;
        std::int64_t blended, copied;  // counts after the frame
    };
    // The counts are running totals, and each case adds one to exactly one of them. A kept blend
    // fits only the pixels it was made over, because the half-transparent picture mixes with them:
    // changing the box from 70 to 200 forces a new blend.
    const Case cases[] = {
        {"first time: blended", 70, 1, 0},
        {"the same over the same: copied", 70, 1, 1},
        {"over other pixels: blended again", 200, 2, 1},
        {"over a cleared screen: blended", 0, 3, 1},
        {"over a cleared screen again: copied", 0, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawUnder(c.under);
        // Drawing the pictures singly gives the expected pixels and leaves both stack counters
        // alone. The same ground is then drawn afresh, so that the stack starts from equal pixels.
        for (kit::Handle picture : stack) kit::drawPicture(1, 1, picture);
        const std::vector<int> oneByOne = pixels();
        kit::present();
        drawUnder(c.under);
        kit::drawPictureStack(1, 1, stack);
        EXPECT_EQ(pixels(), oneByOne);
        EXPECT_EQ(kit::kitCounters().stacksBlended, c.blended);
        EXPECT_EQ(kit::kitCounters().stacksCopied, c.copied);
        kit::present();
    }
    // A picture let go is never drawn again from a kept stack.
    kit::freeHandle(keyed);
    drawUnder(0);
    kit::drawPictureStack(1, 1, {keyed});
    expectColor(1, 1, 0, 0, 0);
    EXPECT_EQ(kit::kitCounters().stacksCopied, 2);
}

TEST_F(Headless, SoundsPlayForTheirLengthOnTheFrameClock) {
    ASSERT_TRUE(startHeadless());
    kit::Handle sound = kit::loadSound("sound\\half_second.wav", 3);
    // The same file loaded twice gives two independent sounds: the looped one plays on after the
    // other has ended.
    kit::Handle looped = kit::loadSound("sound\\half_second.wav", 3);
    ASSERT_GT(sound, 0);
    EXPECT_EQ(kit::loadSound("sound\\missing.ogg", 3), -1);
    EXPECT_EQ(kit::loadMusic("bgm\\missing.ogg"), -1);
    EXPECT_FALSE(kit::isPlaying(sound));
    kit::playHandle(sound, false);
    kit::playHandle(looped, true);
    for (int frame = 1; frame <= 40; ++frame) {
        kit::present();
        // Half a second is 30 frames: 1000 + 30 * 1000 / 60 = 1500, the end.
        EXPECT_EQ(kit::isPlaying(sound), frame < 30) << "frame " << frame;
        EXPECT_TRUE(kit::isPlaying(looped));
    }
    kit::freeHandle(looped);
    EXPECT_FALSE(kit::isPlaying(looped));
}

TEST_F(Headless, KeysComeFromTheInputFile) {
    // Each line is a number of frames and the names held during them: one frame with nothing, then
    // two with all three inputs. After the last line nothing is held, which gives false, true,
    // true, false over four frames.
    save.write("keys.txt", "1 -\n2 return+pad2+hatdown\n");
    ASSERT_TRUE(startHeadless(save.file("keys.txt")));
    std::vector<bool> returnHeld;
    for (int frame = 0; frame < 4; ++frame) {
        kit::pumpMessages();
        returnHeld.push_back(kit::keyHeld(kit::Key::Return));
        if (frame == 1) {
            EXPECT_EQ(kit::joypadButtons(), 32u);
            // The hat is an angle in hundredths of a degree, clockwise from up, so down is 18000;
            // -1 means centred.
            EXPECT_EQ(kit::joypadHat(), 18000);
        }
        kit::present();
    }
    EXPECT_EQ(returnHeld, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(kit::joypadHat(), -1);

    save.write("bad.txt", "1 -\n2 jump\n");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(startHeadless(save.file("bad.txt")));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("bad.txt: line 2: unknown name 'jump'"), std::string::npos);
    EXPECT_FALSE(startHeadless(save.file("absent.txt")));
}

TEST_F(Headless, SeededRandomNumbersAreTheSameEveryRun) {
    auto draw = [this](std::uint64_t seed) {
        EXPECT_TRUE(startHeadless("", seed));
        std::vector<int> values;
        for (int i = 0; i < 8; ++i) values.push_back(kit::randomInt(99));
        // A negative limit gives 0 and not an error; this ninth value is what first.back() checks
        // below.
        values.push_back(kit::randomInt(-5));
        return values;
    };
    const std::vector<int> first = draw(7);
    EXPECT_EQ(draw(7), first);
    EXPECT_NE(draw(8), first);
    EXPECT_EQ(first.back(), 0);
    for (int v : first) EXPECT_TRUE(v >= 0 && v <= 99);
    // SplitMix64 from seed 0, modulo 100. Pinned, so that a replay made on one machine plays the same on another.
    EXPECT_EQ(draw(0), (std::vector<int>{35, 0, 79, 44, 47, 90, 13, 40, 0}));
}

TEST_F(Headless, MessageBoxPrintsOneLineAndIsKept) {
    ASSERT_TRUE(startHeadless());
    testing::internal::CaptureStderr();
    kit::messageBox("エラー!", "アイテム定義初期化に失敗しました。");
    // The box takes Shift-JIS text but the terminal line is UTF-8, hence the u8 literal. The cast
    // is needed where such literals are char8_t.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              reinterpret_cast<const char*>(u8"エラー!: アイテム定義初期化に失敗しました。\n"));
    ASSERT_EQ(kit::messageBoxLog().size(), 1u);
}

TEST_F(Headless, ScreenshotIsA640By480Png) {
    ASSERT_TRUE(startHeadless());
    kit::clearScreen();
    kit::drawText(0, 0, "Now Loading...");
    ASSERT_TRUE(kit::saveScreenshot(save.file("shot.png")));
    const std::string png = save.read("shot.png");
    // A PNG opens with an 8-byte signature, then the length and type of its header chunk, 4 bytes
    // each. Width is thus at byte 16 and height at byte 20, and more than 24 bytes are enough to
    // read both.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // PNG numbers have their highest byte first. The casts to unsigned char keep a byte above 127
    // from turning negative and filling the higher bits.
    auto be32 = [&png](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(be32(16), 640u);
    EXPECT_EQ(be32(20), 480u);
    // Missing folders are not created for a screenshot; the call just fails.
    EXPECT_FALSE(kit::saveScreenshot(save.file("no/such/folder/shot.png")));
}

}  // namespace
