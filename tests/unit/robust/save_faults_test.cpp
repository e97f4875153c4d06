// Saves against a hostile save folder: read-only, full, a slot that is a
// folder, files cut short or of the wrong size. The game says so in its own
// words and never loses the save that was there.
#include "robust_support.h"

#include "dungeon/camp_actions.h"
#include "shared/save_file.h"
#include "front/continue_list.h"
#include "front/menu_frame.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;
using kit::Key;

class SaveFaults : public testing::Test {
protected:
    void SetUp() override {
        support::freshGame(data.path(), saves.path());
        // The floors a save may stand on; a floor without its map is refused.
        for (int floor : {2, 5}) data.write("dungeon_map/floor" + std::to_string(floor) + ".csv", "");
        hero.name = "ふるい";
        hero.level = 7;
        hero.hp = hero.maxHp = 50;
        heroPosition = HeroPosition{2, 3, 4, 1};
    }
    // The camp menu's save page, slot 1, with a new hero in memory.
    void saveToSlot1FromTheCamp() {
        hero.name = "あたらしい";
        hero.level = 9;
        robust::enterScene(kSceneCamp, kCampTop, kSceneDungeon);
        robust::frame();
        game.cursor = 2;  // the save row
        robust::press(Key::Return);
        robust::press(Key::Return);
    }
    // The continue screen, slot 1 chosen.
    void continueFromSlot1() {
        robust::enterScene(kSceneContinue, 0, kSceneTitleMenu);
        robust::frame();
        robust::press(Key::Return);
    }
    void expectHeroUntouched() const {
        EXPECT_EQ(hero.name, "ふるい");
        EXPECT_EQ(hero.level, 7);
        EXPECT_EQ(heroPosition.floor, 2);
        EXPECT_EQ(heroPosition.posX, 3);
    }

    TempFolder data;
    TempFolder saves;
};

// Each fault strikes while slot 1 holds a good save of the old hero.
// `prepare` runs in the test, `strike` in the child that tries to save.
struct WriteFault {
    const char* name;
    bool asOtherUser;
    void (*prepare)(const TempFolder& saves);
    void (*strike)();
};

const WriteFault kWriteFaults[] = {
    {"a read-only save folder", true,
     [](const TempFolder& saves) {
         fs::permissions(saves.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                         fs::perm_options::remove);
     },
     [] {}},
    {"a full disk: every write stops after 100 bytes", false, [](const TempFolder&) {},
     [] {
         std::signal(SIGXFSZ, SIG_IGN);
         const rlimit limit{100, 100};
         setrlimit(RLIMIT_FSIZE, &limit);
     }},
};

TEST_F(SaveFaults, AFailedSaveSaysSoAndKeepsTheSaveThatWasThere) {
    for (const WriteFault& fault : kWriteFaults) {
        SCOPED_TRACE(fault.name);
        ASSERT_TRUE(writeSave(1));
        const std::string before = saves.read("mv_save_1.dat");
        fault.prepare(saves);
        const int result = robust::inChild(
            [&] {
                fault.strike();
                saveToSlot1FromTheCamp();
                if (game.messageLines[0] != "データの書き込みに失敗しました") return 1;
                if (lastSaveSlot != 0) return 2;
                return 0;
            },
            fault.asOtherUser);
        fs::permissions(saves.path(), fs::perms::owner_all, fs::perm_options::add);
        EXPECT_EQ(result, 0) << "1: no failure message, 2: the slot counted as saved, 90: no unprivileged user";
        EXPECT_EQ(saves.read("mv_save_1.dat"), before);
        // No half-written temporary file is left beside it.
        EXPECT_EQ(robust::filesIn(saves.path()), std::vector<std::string>{"mv_save_1.dat"});
        // The old save still loads.
        resetHero();
        EXPECT_TRUE(readSave(1));
        expectHeroUntouched();
    }
}

TEST_F(SaveFaults, ASlotThatIsAFolderIsNeitherListedNorLoadedNorReplaced) {
    saves.write("mv_save_1.dat/keep.txt", "a player's own file");
    robust::enterScene(kSceneContinue, 0, kSceneTitleMenu);
    robust::frame();
    kit::probe::clearDrawCalls();
    continueList::draw();
    EXPECT_TRUE(kit::probe::drewTextAt("革命の手引1:", kMenuTextX, kMenuFirstRowY));
    robust::press(Key::Return);
    EXPECT_EQ(game.scene, kSceneContinue);  // nothing to choose there
    expectHeroUntouched();

    saveToSlot1FromTheCamp();
    EXPECT_EQ(game.messageLines[0], "データの書き込みに失敗しました");
    EXPECT_EQ(saves.read("mv_save_1.dat/keep.txt"), "a player's own file");
    EXPECT_EQ(robust::filesIn(saves.path()), std::vector<std::string>{"mv_save_1.dat"});
}

// Slot 1 holds a good record changed as the case says.
struct BrokenSave {
    const char* name;
    std::string (*breakRecord)(const std::string& good);
    bool loads;
};

const BrokenSave kBrokenSaves[] = {
    {"an empty file", [](const std::string&) { return std::string(); }, false},
    {"cut after 100 bytes", [](const std::string& good) { return good.substr(0, 100); }, false},
    {"one byte short", [](const std::string& good) { return good.substr(0, 215); }, false},
    {"the end marker garbled", [](const std::string& good) { return good.substr(0, 212) + "\xFF\xFF\xFF\x7F"; }, false},
    // A position no save of the game can hold: the hero would stand two
    // billion cells away, where every step and map overflows.
    {"the hero far off the floor",
     [](const std::string& good) { return good.substr(0, 200) + "\x01\x00\x00\x80" + good.substr(204); }, false},
    {"the hero one cell off the floor",
     [](const std::string& good) { return good.substr(0, 204) + "\x10" + good.substr(205); }, false},
    {"a fifth way to face", [](const std::string& good) { return good.substr(0, 208) + "\x04" + good.substr(209); },
     false},
    // A floor with no map would end the game at the load.
    {"floor 0", [](const std::string& good) { return good.substr(0, 196) + std::string(4, '\0') + good.substr(200); },
     false},
    {"floor 7, which has no map",
     [](const std::string& good) { return good.substr(0, 196) + "\x07" + good.substr(197); }, false},
    {"floor -3", [](const std::string& good) { return good.substr(0, 196) + "\xFD\xFF\xFF\xFF" + good.substr(200); },
     false},
    {"84 bytes too long: the first 216 count", [](const std::string& good) { return good + std::string(84, '\xAA'); },
     true},
};

TEST_F(SaveFaults, ABrokenSaveIsRefusedInTheGamesWordsAndStaysAsItWas) {
    hero.name = "しんき";
    hero.level = 3;
    heroPosition = HeroPosition{5, 6, 7, 0};
    ASSERT_TRUE(writeSave(1));
    const std::string good = saves.read("mv_save_1.dat");
    for (const BrokenSave& broken : kBrokenSaves) {
        SCOPED_TRACE(broken.name);
        SetUp();
        const std::string bytes = broken.breakRecord(good);
        saves.write("mv_save_1.dat", bytes);

        continueFromSlot1();
        if (broken.loads) {
            EXPECT_EQ(game.scene, kScenePass);
            EXPECT_EQ(hero.name, "しんき");
            EXPECT_EQ(heroPosition.floor, 5);
            EXPECT_TRUE(kit::messageBoxLog().empty());
        } else {
            EXPECT_EQ(kit::messageBoxLog(), std::vector<std::string>{"革命の手引の読み込みに失敗しました。"});
            EXPECT_EQ(game.scene, kSceneContinue);
            expectHeroUntouched();
        }

        // The camp menu's load page says the same in its message window.
        SetUp();
        robust::enterScene(kSceneCamp, kCampTop, kSceneDungeon);
        robust::frame();
        game.cursor = 3;  // the load row
        robust::press(Key::Return);
        robust::press(Key::Return);
        if (broken.loads) {
            EXPECT_EQ(game.messageLines[0], "データをロードしました");
        } else {
            EXPECT_EQ(game.messageLines[0], "データの読み込みに失敗しました");
            expectHeroUntouched();
        }
        // Looking at a broken save never changes it.
        EXPECT_EQ(saves.read("mv_save_1.dat"), bytes);
    }
}

}  // namespace
