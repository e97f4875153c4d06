// Music and sound effects by number.
#include "shared/sound.h"

#include "shared/game_data.h"
#include "shared/tables.h"
#include "shared_test_support.h"
#include "kit/probe.h"

#include <gtest/gtest.h>

namespace {

namespace rec = kit::probe;

// Both tables are loaded from small files written for each test, so the numbers used below are
// rows 1, 2 and 9 for music and 3 and 11 for effects.
class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        support::freshGame(data.path(), saves.path());
        data.write("common_data/music_data.csv",
                   frametest::crlfLines({"1,title,title.ogg,0", "2,menu,menu.ogg,2500", "9,gone,missing.ogg,0"}));
        data.write("common_data/sound_data.csv", frametest::crlfLines({"3,decide,decide.wav", "11,home,home.wav"}));
        data.write("bgm/title.ogg", "not really a sound");
        data.write("bgm/menu.ogg", "not really a sound");
        data.write("sound/decide.wav", "not really a sound");
        data.write("sound/home.wav", "not really a sound");
        // Row 9 names a file that was never written, and the music table must load all the same.
        // The loads come last because they read the files written above.
        ASSERT_TRUE(loadBgmTable());
        ASSERT_TRUE(loadSoundTable());
    }
    TempFolder data;
    TempFolder saves;
};

// Three calls leave three entries, so repeats are not merged, and the three bad numbers add none.
TEST_F(Sound, EffectsPlayOnceByNumberAndUndefinedNumbersPlayNothing) {
    playSound(3);
    playSound(3);
    playSound(3);
    playSound(4);    // no such row
    playSound(300);  // no such number
    playSound(-1);
    const auto& played = rec::playedSounds();
    ASSERT_EQ(played.size(), 3u);
    for (const auto& sound : played) {
        EXPECT_EQ(sound.path, "sound\\decide.wav");
        EXPECT_FALSE(sound.loop);
    }
    // The answer depends on the probe's switch as well as on the number: row 11 counts as playing
    // only once the switch is on, and row 4, which is not defined, not even then.
    EXPECT_FALSE(soundPlaying(11));
    rec::setSoundsPlaying(true);
    EXPECT_TRUE(soundPlaying(11));
    EXPECT_FALSE(soundPlaying(4));
}

TEST_F(Sound, MusicReplacesTheOneBeforeIt) {
    playBgm(1);
    // Keeps a copy, since the next start overwrites game.bgmHandle.
    const kit::Handle title = game.bgmHandle;
    EXPECT_GT(title, 0);
    EXPECT_EQ(game.bgmNumber, 1);
    playBgmOnce(2);
    EXPECT_NE(game.bgmHandle, title);
    EXPECT_EQ(game.bgmNumber, 2);
    ASSERT_EQ(rec::playedSounds().size(), 2u);
    EXPECT_EQ(rec::playedSounds()[0].path, "bgm\\title.ogg");
    EXPECT_TRUE(rec::playedSounds()[0].loop);
    EXPECT_EQ(rec::playedSounds()[1].path, "bgm\\menu.ogg");
    EXPECT_FALSE(rec::playedSounds()[1].loop);

    // Every start asks for the row's file again, even for the piece playing now.
    playBgm(2);
    playBgm(2);
    ASSERT_EQ(rec::playedSounds().size(), 4u);
    EXPECT_EQ(rec::playedSounds()[3].path, "bgm\\menu.ogg");
    EXPECT_TRUE(rec::playedSounds()[3].loop);

    stopBgm();
    EXPECT_EQ(game.bgmNumber, 0);
}

TEST_F(Sound, ReleaseHandleFreesOnlyRealHandlesAndZeroesThem) {
    kit::Handle picture = -1;  // what a failed load gives
    releaseHandle(picture);
    EXPECT_EQ(picture, -1);  // a failed load is left as it is
    playBgm(1);
    // The game's own field is set to 0, so no stale handle is left in the state.
    releaseHandle(game.bgmHandle);
    EXPECT_EQ(game.bgmHandle, 0);
}

}  // namespace
