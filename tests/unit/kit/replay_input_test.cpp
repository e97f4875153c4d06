/*
 * Checks the text form of recorded input, where a line gives a frame count and the names held for
 * that many frames. parseReplayInput turns text into runs, ReplayCursor spreads runs out to one
 * HeldInput per frame, and ReplayWriter goes the other way, joining equal frames into one line.
 * The last test closes the circle: it writes frames, parses the file and compares frame by frame.
 */
#include "kit/replay_input.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using kit::Key;
using kit::detail::HeldInput;
using kit::detail::InputRun;

// A key's bit sits at the place of its enum value, which must stay below 32 for the shift to be
// defined.
std::uint32_t keyBit(Key key) { return 1u << static_cast<int>(key); }

// What `count` frames in a row hold, as a replay hands them out.
std::vector<HeldInput> framesOf(const std::vector<InputRun>& runs, std::size_t count) {
    kit::detail::ReplayCursor cursor(runs);
    std::vector<HeldInput> frames;
    for (std::size_t f = 0; f < count; ++f) frames.push_back(cursor.next());
    return frames;
}

TEST(ReplayInput, GoodFiles) {
    // The text also holds what the parser has to pass over: whole-line and trailing comments, an
    // empty line, leading spaces, and a last line without a line end.
    const std::string text =
        "# walk to the door\n"
        "30 -\n"
        "\n"
        "  2 up+return   # two frames\n"
        "1 pad1+pad10+padup+paddown\n"
        "1 hatup+hatright\n"
        "1 hatleft\n"
        "0 escape\n"
        "3 lshift+rshift+kp8+kp2+kp4+kp6+space+escape+down+left+right";
    std::vector<InputRun> runs;
    std::string error;
    ASSERT_TRUE(kit::detail::parseReplayInput(text, runs, error)) << error;
    ASSERT_EQ(runs.size(), 6u);  // the run of 0 frames holds nothing
    EXPECT_EQ(runs[0].frames, 30);
    EXPECT_EQ(runs[0].held, HeldInput{});
    EXPECT_EQ(runs[1].held.keys, keyBit(Key::Up) | keyBit(Key::Return));
    // The pad's directions lie below 16, so button n is 16 << (n - 1): pad1 is 16 and pad10 is
    // 8192.
    EXPECT_EQ(runs[2].held.pad, 16u | 8192u | 8u | 1u);
    // The hat is an angle clockwise from up in hundredths of a degree: up with right is 4500, left
    // alone 27000.
    EXPECT_EQ(runs[3].held.hat, 4500);
    EXPECT_EQ(runs[4].held.hat, 27000);
    // The last line names eleven keys, which are the thirteen low bits without Up and Return.
    EXPECT_EQ(runs[5].held.keys, 0x1FFFu & ~keyBit(Key::Up) & ~keyBit(Key::Return));

    // The runs add up to 30 + 2 + 1 + 1 + 1 + 3 = 38 frames, so asking for 40 reads two frames
    // past the end.
    const std::vector<HeldInput> held = framesOf(runs, 40);
    EXPECT_EQ(held[0], HeldInput{});
    EXPECT_EQ(held[29], HeldInput{});
    EXPECT_TRUE(held[30].keyHeld(Key::Up));
    EXPECT_TRUE(held[31].keyHeld(Key::Return));
    EXPECT_EQ(held[32].pad, runs[2].held.pad);
    EXPECT_TRUE(held[37].keyHeld(Key::Escape));
    EXPECT_EQ(held[38], HeldInput{});  // nothing after the last line
    EXPECT_EQ(held[39], HeldInput{});
}

TEST(ReplayInput, BadLinesNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // 4294967297 is 2^32 + 1, which would pass for pad1 if it were cut to 32 bits. 1000000000000
    // fits in 64 bits and is still refused, so the frame count has a lower limit than its digits
    // alone would need.
    const Case cases[] = {
        {"10 jump", "line 1: unknown name 'jump'"},
        {"-\n", "line 1: '-' is not a frame count"},
        {"5 -\n-5 up", "line 2: '-5' is not a frame count"},
        {"ten up", "line 1: 'ten' is not a frame count"},
        {"10", "line 1: keys missing after the count (use - for none)"},
        {"10 up down", "line 1: unexpected 'down' after the keys (join keys with +)"},
        {"10 up+", "line 1: empty name in 'up+'"},
        {"10 pad11", "line 1: unknown name 'pad11'"},
        {"10 pad0", "line 1: unknown name 'pad0'"},
        {"10 pad01", "line 1: unknown name 'pad01'"},
        // Numbers past what any integer holds are bad names, not a crash.
        {"10 pad99999999999", "line 1: unknown name 'pad99999999999'"},
        {"10 pad4294967297", "line 1: unknown name 'pad4294967297'"},
        {"10 pad99999999999999999999999", "line 1: unknown name 'pad99999999999999999999999'"},
        {"99999999999999999999 up", "line 1: '99999999999999999999' is not a frame count"},
        {"1000000000000 up", "line 1: '1000000000000' is not a frame count"},
        {"10 hatup+hatdown", "line 1: the hat cannot point both ways in 'hatup+hatdown'"},
        {"10 UP", "line 1: unknown name 'UP'"},
    };
    for (const Case& c : cases) {
        std::vector<InputRun> runs;
        std::string error;
        EXPECT_FALSE(kit::detail::parseReplayInput(c.text, runs, error)) << c.text;
        EXPECT_EQ(error, c.error);
        // A failed parse hands on nothing, not even the good first line of "5 -\n-5 up".
        EXPECT_TRUE(runs.empty());
    }
}

TEST(ReplayInput, ARunawayLineIsRefusedByItsLengthAndNeverQuotedWhole) {
    // "1 up #" is 6 bytes, so this line is exactly the limit of 4096 bytes. The comment counts
    // towards the length and the line end does not; one more x makes it too long.
    const std::string longest = "1 up #" + std::string(kit::detail::kLongestInputLine - 6, 'x');
    std::vector<InputRun> runs;
    std::string error;
    EXPECT_TRUE(kit::detail::parseReplayInput("3 -\n" + longest + "\n", runs, error)) << error;
    EXPECT_EQ(runs.size(), 2u);
    EXPECT_FALSE(kit::detail::parseReplayInput("3 -\n" + longest + "x\n", runs, error));
    EXPECT_EQ(error, "line 2: longer than 4096 bytes, the longest line the input may have");
    // A long field in a message is cut.
    EXPECT_FALSE(kit::detail::parseReplayInput("1 " + std::string(1000, 'q'), runs, error));
    EXPECT_EQ(error, "line 1: unknown name '" + std::string(40, 'q') + "...'");
}

TEST(ReplayInput, WriterRunLengthEncodesAndParsesBack) {
    TempFolder folder;
    std::vector<HeldInput> frames;
    HeldInput up;
    up.keys = keyBit(Key::Up);
    HeldInput pad;
    pad.pad = 32 | 4;
    pad.hat = 13500;
    for (int i = 0; i < 3; ++i) frames.push_back({});
    for (int i = 0; i < 2; ++i) frames.push_back(up);
    frames.push_back(pad);
    {
        // The inner block ends the writer before the file is read, as nothing else here tells it
        // that the last run is over.
        kit::detail::ReplayWriter writer;
        ASSERT_TRUE(writer.open(folder.file("session.txt"), 42));
        for (const HeldInput& held : frames) writer.addFrame(held);
    }
    // Six frames become three lines. The pad value 32 | 4 is written as padright+pad2, direction
    // first, and the hat at 13500, halfway between right and down, as two names. The seed stands
    // in a comment, so the parser skips it.
    EXPECT_EQ(folder.read("session.txt"),
              "# Morvaine input, recorded with --seed 42\n3 -\n2 up\n1 padright+pad2+hatright+hatdown\n");
    std::vector<InputRun> runs;
    std::string error;
    ASSERT_TRUE(kit::detail::parseReplayInput(folder.read("session.txt"), runs, error)) << error;
    EXPECT_EQ(framesOf(runs, frames.size()), frames);
}

}  // namespace
