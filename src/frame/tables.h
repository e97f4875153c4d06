// The game's data tables, read once at start-up from "common_data\*.csv".
#pragma once

#include "kit/kit.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct LevelRow {
    std::int32_t expToNext = 0;
    std::int16_t maxHp = 0;
    std::int16_t maxMp = 0;
    std::int16_t ap = 0;
    std::int16_t ac = 0;
    std::int32_t learnSpell = 0;
};

struct ItemDef {
    std::string name;
    std::int16_t kind = 0;          // 1 weapon, 2 armour, 3 shield, 4 tool
    std::int16_t useAction = 0;
    std::int16_t apBonus = 0;
    std::int16_t acBonus = 0;
    std::int16_t magicDefBonus = 0;
    std::int16_t sleepResistBonus = 0;
    std::int16_t sealResistBonus = 0;
    std::int32_t price = 0;
    std::int16_t shopFloor = 0;
    std::string description;
};

struct TreasureDef {
    std::string name;
    std::string description;
};

struct EnemyDef {
    // Every number a file sets is unsigned 16-bit: a 40000-HP monster has 40000 HP.
    std::string name;
    std::uint16_t level = 0;
    std::uint16_t hp = 0;
    std::uint16_t maxHp = 0;
    std::uint16_t mp = 0;
    std::uint16_t maxMp = 0;
    std::uint16_t expReward = 0;
    std::uint16_t goldReward = 0;
    std::uint16_t attack = 0;
    std::uint16_t armorClass = 0;
    std::uint16_t magicDefense = 0;
    std::uint16_t sleepResist = 0;
    std::uint16_t sealResist = 0;
    std::array<std::uint16_t, 4> actions{};
    std::array<std::uint16_t, 4> actionChances{};
    std::uint16_t dropItem = 0;
    std::uint16_t dropChance = 0;
    std::string picture;
    std::uint16_t commonFloor = 0;
    std::uint16_t weightedFloor = 0;
    std::uint16_t encounterWeight = 0;
    // Battle-only fields: no file sets them; the battle changes its copy only.
    std::int16_t attackBoost = 0;
    std::int16_t magicBoost = 0;
    std::int16_t guardBoost = 0;
    std::int16_t sleepTurns = 0;
    std::int16_t magicSealed = 0;
};

struct ActionDef {
    std::string name;
    std::int16_t formula = 0;       // 1 physical, 2 magical, other fixed
    std::int16_t costKind = 0;      // 1 HP, 2 MP, 3 an item's use-up chance
    std::int16_t cost = 0;
    std::int16_t usableIn = 0;      // 1 camp, 2 battle, 3 both
    std::int16_t power = 0;
    std::int16_t spreadPct = 0;
    std::int16_t diceSides = 0;
    std::int16_t criticalPct = 0;
    std::int16_t effect = 0;
    std::int16_t effectTarget = 0;
    std::string useText;
    std::string successText;
    std::string failText;
    std::string description;
};

struct BgmDef {
    std::string name;
    std::string file;
    std::int32_t loopStartMs = 0;
};

struct SoundDef {
    std::string name;
    std::string file;
    kit::Handle handle = 0;
};

inline constexpr int kLevelRows = 99;
inline constexpr int kItemRows = 256;
inline constexpr int kTreasureRows = 20;
inline constexpr int kEnemyRows = 256;
inline constexpr int kActionRows = 256;
inline constexpr int kBgmRows = 256;
inline constexpr int kSoundRows = 256;

extern std::array<LevelRow, kLevelRows> levelTable;
extern std::array<ItemDef, kItemRows> itemDefs;
extern std::array<TreasureDef, kTreasureRows> treasureDefs;
extern std::array<EnemyDef, kEnemyRows> enemyDefs;
extern std::array<ActionDef, kActionRows> actionDefs;
extern std::array<BgmDef, kBgmRows> bgmDefs;
extern std::array<SoundDef, kSoundRows> soundDefs;

// Every separator ends a field: n separators give n + 1 fields; no quoting.
std::vector<std::string> splitFields(const std::string& text, char separator);
// A copy without leading and trailing space, tab, vertical tab, CR and LF.
std::string trimBlanks(const std::string& text);
// Removes leading and trailing ASCII spaces in place; returns how many; -1 for no buffer.
int trimSpaces(std::string* text);
// A decimal integer at the start of a field (leading white space and a sign
// allowed; reading stops at the first other character); 0 when none.
std::int32_t readNumber(const std::string& field);
// Like readNumber, but false when the field does not begin with a number, and
// then value is left as it was.
bool tryReadNumber(const std::string& field, std::int32_t& value);

// The seven tables in start-up order (level, music, sound with every effect
// loaded, item, treasure, enemy, action); the first failure shows its message
// box and returns false.
bool loadTables();
// Each table on its own: true on success; on failure the box has been shown.
bool loadLevelTable();
bool loadBgmTable();
bool loadSoundTable();
bool loadItemTable();
bool loadTreasureTable();
bool loadEnemyTable();
bool loadActionTable();
// The shared pictures and the large font, after the tables.
void loadSharedPictures();
// Every table back to zeros (tests).
void clearTables();
