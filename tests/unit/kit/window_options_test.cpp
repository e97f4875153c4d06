// The window's command-line options: scale, fullscreen, version, and where an
// installed game finds its data.
#include "program/command_line.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(WindowOptions, GoodLines) {
    struct Case {
        std::vector<std::string> args;
        int scale;
        bool fullscreen, windowed, version;
    };
    // A scale of 0 means that none was given; it cannot come from the command line, where 1 is the
    // lowest value taken.
    const Case cases[] = {
        {{}, 0, false, false, false},
        {{"--scale", "2"}, 2, false, false, false},
        {{"--scale", "16", "--fullscreen"}, 16, true, false, false},
        {{"--windowed", "--scale", "1"}, 1, false, true, false},
        {{"--version"}, 0, false, false, true},
        {{"--headless", "--version"}, 0, false, false, true},  // no --frames needed to print it
    };
    for (const Case& c : cases) {
        // Each case parses into a new CommandLine, so an option set by one case cannot show up in
        // the next.
        CommandLine line;
        std::string error;
        ASSERT_TRUE(parseCommandLine(c.args, "morvaine", line, error)) << error;
        EXPECT_EQ(line.kit.scale, c.scale);
        EXPECT_EQ(line.kit.fullscreen, c.fullscreen);
        EXPECT_EQ(line.kit.windowed, c.windowed);
        EXPECT_EQ(line.showVersion, c.version);
    }
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with the name and a space.
    EXPECT_EQ(versionText().rfind("Morvaine ", 0), 0u);
}

TEST(WindowOptions, BadValuesAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // 0 and 17 lie just outside the range. "2x" shows that the number must fill the whole value,
    // and "-2" that the word after --scale is taken as its value even when it begins with a dash.
    const Case cases[] = {
        {{"--scale"}, "--scale needs a value"},
        {{"--scale", "0"}, "--scale needs a whole number from 1 to 16, not \"0\""},
        {{"--scale", "17"}, "--scale needs a whole number from 1 to 16, not \"17\""},
        {{"--scale", "2x"}, "--scale needs a whole number from 1 to 16, not \"2x\""},
        {{"--scale", "-2"}, "--scale needs a whole number from 1 to 16, not \"-2\""},
        {{"--fullscreen", "--windowed"}, "--fullscreen and --windowed cannot both hold"},
        {{"--full-screen"}, "unknown option \"--full-screen\""},
    };
    for (const Case& c : cases) {
        CommandLine line;
        std::string error;
        EXPECT_FALSE(parseCommandLine(c.args, "morvaine", line, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(WindowOptions, HelpHasOneLineForEveryOption) {
    const std::string usage = commandLineUsage();
    // The line break and two spaces before the name, and the space after it, mean that an option
    // must open a line of its own; a mention inside another option's description does not count.
    // The list is kept by hand, so a new option is checked only once it is added here.
    for (const char* option :
         {"--data", "--save-dir", "--scale", "--fullscreen", "--windowed", "--seed", "--record", "--headless",
          "--frames", "--input", "--screenshot", "--dump-state", "--bench", "--read-spell", "--version", "--help"})
        EXPECT_NE(usage.find(std::string("\n  ") + option + " "), std::string::npos) << option;
}

TEST(WindowOptions, AnInstalledGameFindsItsData) {
    TempFolder prefix;
    std::filesystem::create_directories(prefix.file("bin"));
    // The binary is never created: its path is enough, and the folders around it decide the
    // answer. The checks below build on each other in one prefix, so their order matters.
    const std::string binary = prefix.file("bin/morvaine");
    // Nothing installed yet: the folder beside the binary is the answer.
    EXPECT_EQ(defaultDataFolder(binary), prefix.file("bin/data"));
    std::filesystem::create_directories(prefix.file("share/morvaine/data"));
    // The ".." stays in the answer, so the comparison is of the path's text, not of the folder it
    // leads to.
    EXPECT_EQ(defaultDataFolder(binary), prefix.file("bin/../share/morvaine/data"));
    // A data folder beside the binary (a build tree) comes first.
    std::filesystem::create_directories(prefix.file("bin/data"));
    // Both data folders exist by now, so this checks which one wins, not merely which one is
    // found.
    EXPECT_EQ(defaultDataFolder(binary), prefix.file("bin/data"));
}

}  // namespace
