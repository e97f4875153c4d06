// The seven tables: the first byte chooses which file the rest becomes. After a
// table loads, the places that index other tables with its numbers run once
// (equipment, spells, the encounter lists, a shop's stock, the status panel).
#include "fuzz_support.h"

#include "battle/battle_state.h"
#include "dungeon/floor_map.h"
#include "shared/scene_change.h"
#include "shared/hero.h"
#include "dungeon/encounter_pick.h"
#include "shared/shared_draw.h"
#include "shared/sound.h"
#include "shared/tables.h"

#include <array>

namespace {

struct TableFile {
    const char* path;
    bool (*load)();
};

const std::array<TableFile, 7> kTables = {{
    {"common_data/level_table.csv", loadLevelTable},
    {"common_data/music_data.csv", loadBgmTable},
    {"common_data/sound_data.csv", loadSoundTable},
    {"common_data/item.csv", loadItemTable},
    {"common_data/tresure.csv", loadTreasureTable},
    {"common_data/enemy_data.csv", loadEnemyTable},
    {"common_data/action.csv", loadActionTable},
}};

// A hero who holds a bit of everything, so the loaded rows are looked up;
// `strong` gives him the largest attack and level a hero can have, so the
// formulas meet their extremes from his side too.
void equipEverything(bool strong) {
    hero.level = strong ? 255 : 5;
    hero.weapon = 1;
    hero.armor = 2;
    hero.shield = 255;
    hero.spells = {1, 2, 3, 255};
    hero.items = {1, 2, 255};
    hero.valuables = {1, 19};
    hero.hp = hero.maxHp = 60;
    hero.mp = hero.maxMp = 30;
    hero.baseAp = strong ? 65535 : 12;
    hero.baseAc = 8;
}

bool stillInBattle() { return game.scene == kSceneBattle; }

// A fight against row 1 and row 255, with the buttons pressed as they come:
// every formula meets the loaded numbers.
void fight(int enemy) {
    prepareBattle(enemy);
    game.scene = kSceneBattle;
    game.activeScene = kSceneBattle;
    game.sceneEntered = true;
    game.scenePhase = 1;
    fuzzing::runScenes(400, stillInBattle, fuzzing::mostlyDecision());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const TableFile& table = kTables[data[0] % kTables.size()];
    fuzzing::freshGame(data, size);
    fuzzing::writeDataFile(table.path, fuzzing::asString(data + 1, size - 1));
    if (!table.load()) return 0;

    // The input's last byte decides, so the table's own bytes stay as they came.
    equipEverything((data[size - 1] & 1) != 0);
    recomputeHeroStats();
    std::array<int, 12> spells{};
    listSpells(spells, 1);
    listSpells(spells, 2);
    drawStatusWindow();
    for (int number = 0; number < kBgmRows; number += 37) playBgm(number);
    for (int number = 0; number < kSoundRows; number += 37) playSound(number);
    fight(1);
    fight(255);
    return 0;
}
