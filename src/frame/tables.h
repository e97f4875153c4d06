// The game's data tables, read once at start-up from "common_data\*.csv".
#pragma once

#include "kit/kit.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct LevelRow {
    std::int32_t expToNext = 0;
    std::int16_t maxHp = 0;
    std::int16_t maxMp = 0;
    std::int16_t ap = 0;
    std::int16_t ac = 0;
    std::int32_t learnSpell = 0;
};

// ItemDef.kind
enum ItemKind : int { kKindWeapon = 1, kKindArmor = 2, kKindShield = 3, kKindTool = 4 };

struct ItemDef {
    std::string name;
    std::int16_t kind = 0;  // ItemKind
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

// Weapons, armour and shields are worn in their slot; tools are used.
inline bool isEquipment(const ItemDef& item) { return item.kind >= kKindWeapon && item.kind <= kKindShield; }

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

// ActionDef.formula: how the power is rolled; any other number is a fixed amount.
enum Formula : int { kFormulaPhysical = 1, kFormulaMagical = 2 };
// ActionDef.costKind: what casting or using it costs.
enum CostKind : int { kCostHp = 1, kCostMp = 2, kCostItemUse = 3 };
// ActionDef.usableIn: where a spell may be cast.
enum UsableIn : int { kUsableInCamp = 1, kUsableInBattle = 2, kUsableAnywhere = 3 };
// ActionDef.effect: harm to help act in the battle; the map and the return
// only in the camp menu.
enum Effect : int {
    kEffectHarm = 1,
    kEffectHelp = 2,
    kEffectSleep = 3,
    kEffectSeal = 4,
    kEffectMap = 5,
    kEffectReturn = 6,
};
// ActionDef.effectTarget: what harm or help changes.
enum EffectTarget : int {
    kTargetHp = 1,
    kTargetMp = 2,
    kTargetAttackBoost = 3,
    kTargetMagicBoost = 4,
    kTargetGuardBoost = 5,
};

struct ActionDef {
    std::string name;
    std::int16_t formula = 0;   // Formula
    std::int16_t costKind = 0;  // CostKind
    std::int16_t cost = 0;
    std::int16_t usableIn = 0;  // UsableIn
    std::int16_t power = 0;
    std::int16_t spreadPct = 0;
    std::int16_t diceSides = 0;
    std::int16_t criticalPct = 0;
    std::int16_t effect = 0;        // Effect
    std::int16_t effectTarget = 0;  // EffectTarget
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

// Bounded look-ups: a number outside the table gives an empty row (all zeros).
const ItemDef& itemRow(int item);
const ActionDef& actionRow(int action);
const EnemyDef& enemyRow(int enemy);
const TreasureDef& treasureRow(int treasure);

// Every separator ends a field: n separators give n + 1 fields; no quoting.
std::vector<std::string> splitFields(const std::string& text, char separator);
// A copy without leading and trailing space, tab, vertical tab, CR and LF.
std::string trimBlanks(const std::string& text);
// Removes leading and trailing ASCII spaces in place; returns how many; -1 for no buffer.
int trimSpaces(std::string* text);
// Like readNumber, but false when the field does not begin with a number, and
// then value is left as it was.
bool tryReadNumber(std::string_view field, std::int32_t& value);
// The usual field of a table, one to nine plain digits, read without a call
// (the tables read hundreds of thousands of them); false for any other field.
inline bool readPlainDigits(std::string_view field, std::int32_t& value) {
    if (field.empty() || field.size() > 9) return false;
    std::int32_t digits = 0;
    for (const char c : field) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
        if (digit > 9) return false;
        digits = digits * 10 + static_cast<std::int32_t>(digit);
    }
    value = digits;
    return true;
}
// A decimal integer at the start of a field (leading white space and a sign
// allowed; reading stops at the first other character); 0 when none.
inline std::int32_t readNumber(std::string_view field) {
    std::int32_t value = 0;
    if (!readPlainDigits(field, value)) tryReadNumber(field, value);
    return value;
}
// True for a file name from a data file (a picture, a sound, a piece of music)
// that stays inside its folder: no ".." part, no absolute path, no drive, no
// leading backslash. Shift-JIS aware, since the second byte of a full-width
// character may be a backslash.
bool fileNameStaysInFolder(const std::string& name);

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
// Every table back to zeros. The sound handles are dropped, not freed: they
// belong to the kit that loaded them, which frees them when it shuts down.
void clearTables();
