/*
 * Checks the saved window settings and the placement of the picture with tables of inputs and
 * expected results. The settings tests push text through parseSettings and compare the whole
 * struct with one built by hand, so a field changed by accident fails as surely as one that is not
 * read. The scale tests work from a 640x480 picture, first choosing a window scale for a desktop,
 * then placing the picture in a given output size. The tests share no state.
 */
#include "kit/settings.h"

#include <gtest/gtest.h>

namespace {

using kit::detail::WindowSettings;

TEST(WindowSettings, FileRoundTripAndDamagedValuesKeepDefaults) {
    WindowSettings changed;
    changed.musicVolume = 40;
    changed.soundVolume = 0;
    changed.scale = 3;
    changed.fullscreen = true;
    changed.showFrameRate = true;
    changed.pauseWhenUnfocused = false;
    changed.fastForward = false;
    EXPECT_EQ(kit::detail::parseSettings(kit::detail::formatSettings(changed)), changed);

    const WindowSettings defaults;
    EXPECT_EQ(kit::detail::parseSettings(""), defaults);
    // Nine lines, eight of them bad. A bad line must change nothing and must not stop the reading,
    // since the last line still has to take effect.
    const std::string damaged =
        "music_volume=101\n"  // out of range
        "sound_volume=-5\n"
        "scale=two\n"
        "fullscreen=yes\n"
        "show_frame_rate\n"  // no value at all
        "=1\n"
        "\x82\xa0=\xff\n"
        "fast_forward=2\n"
        "pause_when_unfocused = 0 \r\n";  // blanks and a CRLF are fine
    WindowSettings expected;
    expected.pauseWhenUnfocused = false;
    EXPECT_EQ(kit::detail::parseSettings(damaged), expected);
}

TEST(WindowSettings, FilesAsEditorsWriteThemReadTheSame) {
    WindowSettings expected;
    expected.musicVolume = 10;
    expected.soundVolume = 20;
    expected.scale = 2;
    const char* const files[] = {
        "music_volume=10\r\nsound_volume=20\r\nscale=2\r\n",
        "\xEF\xBB\xBFmusic_volume=10\nsound_volume=20\nscale=2\n",  // a byte-order mark first
        "music_volume=10\rsound_volume=20\rscale=2",                // lone CR line ends
        "\xEF\xBB\xBFmusic_volume=10\rsound_volume=20\r\nscale=2\n",
    };
    for (const char* file : files) EXPECT_EQ(kit::detail::parseSettings(file), expected) << file;
}

TEST(WindowScale, LargestWholeScaleThatFitsTheDesktop) {
    struct Case {
        int width, height, scale;
    };
    // Usable desktop areas (panels already taken off); a title bar must still fit.
    const Case cases[] = {{1920, 1050, 2}, {1920, 1080, 2}, {2560, 1400, 2}, {2560, 1600, 3}, {3840, 2110, 4},
                          {1366, 740, 1},  {1280, 1024, 2}, {800, 600, 1},   {640, 480, 1},   {320, 200, 1}};
    // 2560x1400 gives 2 because 3 x 480 = 1440 is too tall, while 1600 leaves room for it. 320x200
    // still gives 1, although not even the plain picture fits.
    for (const Case& c : cases)
        EXPECT_EQ(kit::detail::largestFittingScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

TEST(WindowScale, PictureIsLetterboxedAtAWholeScale) {
    struct Case {
        int width, height;
        kit::detail::PictureRect rect;
    };
    // An odd remainder rounds down: (1279 - 640) / 2 gives x = 319.
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480}},       {1920, 1080, {320, 60, 1280, 960}},  // fullscreen on a common display
        {1300, 1000, {10, 20, 1280, 960}},  {1279, 2000, {319, 760, 640, 480}},  // just too narrow for 2x
        {2560, 1440, {320, 0, 1920, 1440}}, {320, 480, {0, 120, 320, 240}},  // smaller than the picture: shrinks to fit
    };
    for (const Case& c : cases) {
        auto r = kit::detail::letterbox(c.width, c.height);
        // Compared as vectors so that a failure prints all four numbers.
        EXPECT_EQ((std::vector<int>{r.x, r.y, r.w, r.h}), (std::vector<int>{c.rect.x, c.rect.y, c.rect.w, c.rect.h}))
            << c.width << "x" << c.height;
    }
}

}  // namespace
