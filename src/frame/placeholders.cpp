// Stand-ins until the frame's mechanisms land; each owner removes its entries.
#include "frame/game_data.h"
#include "frame/game_loop.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/save_file.h"
#include "frame/scenes.h"
#include "frame/shared_draw.h"
#include "frame/sound.h"
#include "frame/state_dump.h"
#include "frame/tables.h"

#include <cstdarg>
#include <cstdio>

GameData game;
void resetGameData() { game = GameData{}; }
kit::Handle GameData::kindIcon(int kind) const {
    switch (kind) {
        case 0: return cursorPicture;
        case 1: return swordIcon;
        case 2: return armorIcon;
        case 3: return shieldIcon;
        case 4: return toolsIcon;
        default: return 0;
    }
}

PadBits readPadBits() { return 0; }
PadBits readRawPadBits() { return 0; }
bool inputUnlocked() { return game.inputLockTime == 0; }
void lockInput() { game.inputLockTime = kit::clockMs(); }
void releaseInputLock() {
    if (game.inputLockTime > 0 && kit::clockMs() - game.inputLockTime > kInputLockMs) game.inputLockTime = 0;
}
bool pressed(PadBits button) { return (game.padBits & button) != 0 && inputUnlocked(); }
void readButtonConfig() {}
void writeButtonConfig() {}
std::string buttonName(std::int32_t) { return {}; }
bool isButtonMask(std::int32_t) { return false; }

void playSound(int) {}
bool soundPlaying(int) { return false; }
void playBgm(int) {}
void playBgmOnce(int) {}
void releaseHandle(kit::Handle& handle) {
    if (handle > 0) kit::freeHandle(handle);
    handle = 0;
}
void stopBgm() { releaseHandle(game.bgmHandle); }

std::array<LevelRow, kLevelRows> levelTable;
std::array<ItemDef, kItemRows> itemDefs;
std::array<TreasureDef, kTreasureRows> treasureDefs;
std::array<EnemyDef, kEnemyRows> enemyDefs;
std::array<ActionDef, kActionRows> actionDefs;
std::array<BgmDef, kBgmRows> bgmDefs;
std::array<SoundDef, kSoundRows> soundDefs;
std::vector<std::string> splitFields(const std::string&, char) { return {}; }
std::string trimBlanks(const std::string& text) { return text; }
int trimSpaces(std::string*) { return 0; }
std::int32_t readNumber(const std::string&) { return 0; }
bool tryReadNumber(const std::string&, std::int32_t&) { return false; }
bool loadTables() { return true; }
bool loadLevelTable() { return true; }
bool loadBgmTable() { return true; }
bool loadSoundTable() { return true; }
bool loadItemTable() { return true; }
bool loadTreasureTable() { return true; }
bool loadEnemyTable() { return true; }
bool loadActionTable() { return true; }
void loadSharedPictures() {}
void clearTables() {}

HeroState hero;
HeroPosition heroPosition;
std::int32_t lastSaveSlot = 0;
void recomputeHeroStats() {}
int listSpells(std::array<int, 12>&, int) { return 0; }
int countItems() { return 0; }
bool inventoryFull() { return false; }
bool addItem(int) { return false; }
bool removeItemAt(int) { return false; }
bool addSpell(int) { return false; }
int rollDice(int, int) { return 0; }
void startNewGame(const std::string&) {}
void resetHero() {}

std::string saveFileName(int) { return {}; }
std::string buildSaveRecord() { return {}; }
bool applySaveRecord(const std::string&) { return false; }
bool writeSave(int) { return false; }
bool readSave(int) { return false; }
SlotSummary readSlotSummary(int) { return {}; }
bool saveSlotExists(int) { return false; }

int formatText(std::string& target, const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    target = buffer;
    return n;
}
std::string formatted(const char*, ...) { return {}; }
bool clearMessageLines() { return true; }
bool drawMessageLines() { return true; }
bool drawHelpLine(const std::string&) { return true; }
bool drawStatusWindow() { return true; }
void drawFrame() {}
void drawYesNoPrompt(int) {}

bool updateCurrentScene() { return true; }
bool drawCurrentScene() { return true; }
void switchSceneIfRequested() {}
void showError(const char*) {}
bool configureSystem() { return true; }
bool loadGameData() { return true; }
std::int64_t runFrameLoop(std::int64_t) { return 0; }
std::string buildStateDump() { return "{}"; }
bool writeStateDump(const std::string&) { return true; }

namespace fullMap { bool update() { return true; } bool draw() { return true; } }
namespace returnHome { bool update() { return true; } bool draw() { return true; } }
namespace dungeonPass { bool update() { return true; } bool draw() { return true; } }
