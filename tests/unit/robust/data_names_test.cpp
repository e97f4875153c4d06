// File names written in the tables (an enemy's picture, a sound, a piece of
// music) that would leave their folder: the game never asks for them, and
// plays or draws nothing in their place, as for a missing file.
#include "robust_support.h"

#include "battle/battle_phases.h"
#include "dungeon/encounter_pick.h"
#include "shared/sound.h"
#include "shared/tables.h"

#include <gtest/gtest.h>

namespace {

// Three ways out of a folder: climbing with .. (also after an ordinary first folder), starting at
// the root, and naming a drive. Each test below runs through the whole list.
const char* const kEscapingNames[] = {"..\\..\\..\\tmp\\x.png", "..\\x",     "a\\..\\..\\b",
                                      "\\etc\\passwd",          "/dev/zero", "C:\\x"};

class DataNames : public testing::Test {
protected:
    void SetUp() override { support::freshGame(data.path(), saves.path()); }

    TempFolder data;
    TempFolder saves;
};

TEST_F(DataNames, ASoundNamedOutsideItsFolderIsNeverLoaded) {
    // Row 1 has a good name, as a control: without it the test would pass if no sound loaded at
    // all. The bad names take rows 2 to 7, and the table itself must still load.
    std::string table = "1,fine,cursor.wav\r\n";
    int number = 2;
    for (const char* name : kEscapingNames) table += std::to_string(number++) + ",x," + name + "\r\n";
    data.write("common_data/sound_data.csv", table);
    ASSERT_TRUE(loadSoundTable());
    EXPECT_GT(soundDefs[1].handle, 0);
    for (int row = 2; row < number; ++row) EXPECT_LT(soundDefs[row].handle, 0) << soundDefs[row].file;
}

TEST_F(DataNames, MusicNamedOutsideItsFolderIsNeverPlayed) {
    // The rows go straight into bgmDefs, without a table file, so the check falls on playBgm
    // itself. Only row 1 may be heard.
    bgmDefs[1] = BgmDef{"fine", "title.ogg", 0};
    int number = 2;
    for (const char* name : kEscapingNames) bgmDefs[number++] = BgmDef{"x", name, 0};
    for (int row = 1; row < number; ++row) playBgm(row);
    ASSERT_EQ(kit::probe::playedSounds().size(), 1u);
    EXPECT_EQ(kit::probe::playedSounds()[0].path, "bgm\\title.ogg");
}

TEST_F(DataNames, AnEnemyPictureNamedOutsideItsFolderIsNeverShown) {
    for (const char* name : kEscapingNames) {
        SCOPED_TRACE(name);
        enemyDefs[5] = EnemyDef{};
        enemyDefs[5].name = "x";
        enemyDefs[5].hp = enemyDefs[5].maxHp = 10;
        enemyDefs[5].picture = name;
        prepareBattle(5);
        robust::enterScene(kSceneBattle, 1, kSceneDungeon);
        // Drops what was drawn up to here, so that the list checked below holds only the next
        // frame.
        kit::probe::clearDrawCalls();
        robust::frame();
        EXPECT_EQ(game.scene, kSceneBattle);
        EXPECT_LE(game.scenePicture, 0);
        // rfind with position 0 gives 0 only when the path starts with the enemy picture folder,
        // so no call may draw from there.
        for (const auto& call : kit::probe::drawCalls()) EXPECT_NE(call.path.rfind("monster\\", 0), 0u) << call.path;
    }
}

}  // namespace
