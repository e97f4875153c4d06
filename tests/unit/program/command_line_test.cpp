// Reading the command line of the game and of headless runs.
#include "program/command_line.h"

#include <gtest/gtest.h>

namespace {

// The frame count is part of this line because a headless run that reads its keys from a file is
// refused without one.
TEST(CommandLineOptions, AHeadlessRunTakesEveryReplayOption) {
    CommandLine line;
    std::string error;
    ASSERT_TRUE(
        parseCommandLine({"--headless", "--frames", "600", "--data", "build/data", "--save-dir", "/tmp/x", "--seed",
                          "42", "--input", "keys.txt", "--screenshot", "shot.png", "--dump-state", "state.json"},
                         "build/morvaine", line, error))
        << error;
    EXPECT_EQ(line.kit.backend, kit::Backend::Headless);
    EXPECT_EQ(line.frames, 600);
    EXPECT_EQ(line.kit.dataDir, "build/data");
    EXPECT_EQ(line.kit.saveDir, "/tmp/x");
    EXPECT_EQ(line.kit.seed, 42u);
    EXPECT_TRUE(line.kit.seedGiven);
    EXPECT_EQ(line.kit.inputFile, "keys.txt");
    EXPECT_EQ(line.screenshotFile, "shot.png");
    EXPECT_EQ(line.dumpStateFile, "state.json");
}

TEST(CommandLineOptions, APlayingProgramReadsKeysLiveAndNeedsNoFrameCount) {
    CommandLine line;
    std::string error;
    // The value - stands for live keys and lifts the need for --frames. A file name in its place
    // does not, as the refused lines below show.
    ASSERT_TRUE(parseCommandLine({"--headless", "--no-paint", "--input", "-"}, "build/morvaine", line, error)) << error;
    EXPECT_EQ(line.kit.inputFile, "-");
    // Zero means that no count was given. It cannot be typed, since --frames 0 is refused.
    EXPECT_EQ(line.frames, 0);
    EXPECT_TRUE(line.noPaint);
}

TEST(CommandLineOptions, ASpellToReadStandsAlone) {
    CommandLine line;
    std::string error;
    ASSERT_TRUE(parseCommandLine({"--read-spell", "こちけしす た99ぎ8る"}, "morvaine", line, error)) << error;
    EXPECT_TRUE(line.readSpell);
    EXPECT_EQ(line.spell, "こちけしす た99ぎ8る");
    // The same line object is reused and may still hold the first spell, so only the return value
    // and the error text are checked here.
    EXPECT_FALSE(parseCommandLine({"--read-spell"}, "morvaine", line, error));
    EXPECT_EQ(error, "--read-spell needs a value");
}

TEST(CommandLineOptions, TheWindowedGameFindsItsDataBesideTheBinary) {
    struct Case {
        const char* binary;
        const char* dataDir;
    };
    // The data folder takes the place of the last part of the binary's path: build/morvaine gives
    // build/data, and a bare name gives the relative folder data.
    const Case cases[] = {{"build/morvaine", "build/data"}, {"/opt/m/morvaine", "/opt/m/data"}, {"morvaine", "data"}};
    for (const Case& c : cases) {
        CommandLine line;
        std::string error;
        ASSERT_TRUE(parseCommandLine({"--record", "mine.txt"}, c.binary, line, error));
        EXPECT_EQ(line.kit.backend, kit::Backend::Window);
        EXPECT_EQ(line.kit.dataDir, c.dataDir);
        EXPECT_EQ(line.kit.recordFile, "mine.txt");
        EXPECT_EQ(line.frames, 0);
        EXPECT_FALSE(line.kit.seedGiven);
    }
}

TEST(CommandLineOptions, BadLinesAreRefusedWithAReason) {
    // Besides missing values and an unknown option, these are numbers that only start well (12x)
    // and combinations that do not go together: --no-paint with a screenshot, --record in a
    // headless run, a spell beside another option.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "ten"},
        {"--frames", "0"},
        {"--frames", "12x"},
        {"--seed", "-1"},
        {"--headless"},
        {"--headless", "--frames", "5", "--record", "r.txt"},
        {"--headless", "--input", "keys.txt"},
        {"--no-paint"},
        {"--headless", "--input", "-", "--no-paint", "--screenshot", "shot.png"},
        {"--fly"},
        {"--data"},
        {"--read-spell"},
        {"--read-spell", "spell", "--headless"},
    };
    for (const auto& args : bad) {
        CommandLine line;
        std::string error;
        // The label is only the first word, and several rows start with --headless, so it does not
        // single out a row.
        EXPECT_FALSE(parseCommandLine(args, "morvaine", line, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

}  // namespace
