// The seven data tables: their rows, columns and the order they load in.
#include "frame/tables.h"

#include "frame/table_reader.h"
#include "kit/kit.h"

// Fills seven global arrays from CSV files and hands out single rows by number. Each load function
// gives readTableFile a path, the fewest fields a line may have, a failure message, a lambda that
// empties the table and one that stores a line. The level table takes its row from the line's
// position, the others from column 1 through rowIndexOf. Sound rows also own kit handles, which
// have to be freed before a row is overwritten. loadTables runs the loads in a fixed order, and
// clearTables brings every array back to empty rows.
std::array<LevelRow, kLevelRows> levelTable;
std::array<ItemDef, kItemRows> itemDefs;
std::array<TreasureDef, kTreasureRows> treasureDefs;
std::array<EnemyDef, kEnemyRows> enemyDefs;
std::array<ActionDef, kActionRows> actionDefs;
std::array<BgmDef, kBgmRows> bgmDefs;
std::array<SoundDef, kSoundRows> soundDefs;

namespace {

// Columns count from 1, as the table files are described.
std::int32_t number32(const std::vector<std::string>& fields, int column) { return readNumber(fields[column - 1]); }
// readNumber stops at the 32-bit limits, then the cast keeps the low sixteen bits: 40000 is stored
// as -25536.
std::int16_t number16(const std::vector<std::string>& fields, int column) {
    return static_cast<std::int16_t>(readNumber(fields[column - 1]));
}
// The same sixteen bits, kept as the unsigned number the monster table means.
std::uint16_t unsigned16(const std::vector<std::string>& fields, int column) {
    // A negative number wraps to the top of the range, so -1 becomes 65535, and 70000 becomes
    // 4464.
    return static_cast<std::uint16_t>(readNumber(fields[column - 1]));
}
// Text columns keep everything between the commas, spaces included.
const std::string& text(const std::vector<std::string>& fields, int column) { return fields[column - 1]; }

// A sound path is formatted into a buffer of 1000 bytes.
constexpr std::size_t kSoundPathMaxBytes = 999;

// Has to run before soundDefs is zeroed, because the handle numbers are kept in the rows. Only
// values above 0 are released, which skips both 0 (nothing loaded) and -1 (unusable). Setting each
// handle to 0 lets a second call pass without freeing anything twice.
void freeSoundHandles() {
    for (SoundDef& row : soundDefs) {
        if (row.handle > 0) kit::freeHandle(row.handle);
        row.handle = 0;
    }
}

// Replaces each row with a value-initialised one, so nothing from an earlier load is left in rows
// that the new file doesn't name.
template <typename Table>
void fillWithZeros(Table& table) {
    table.fill(typename Table::value_type{});
}

template <typename Table>
const typename Table::value_type& rowOrEmpty(const Table& table, int number) {
    // Static because the function returns a reference, which must outlive the call. Number -1, or
    // one equal to the table's size, gets this row instead of reading outside the array.
    static const typename Table::value_type kEmpty{};
    return number >= 0 && number < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(number)] : kEmpty;
}

}  // namespace

// The reference points into the live table, so a later load or clearTables changes what the caller
// sees through it.
const ItemDef& itemRow(int item) { return rowOrEmpty(itemDefs, item); }
const ActionDef& actionRow(int action) { return rowOrEmpty(actionDefs, action); }
const EnemyDef& enemyRow(int enemy) { return rowOrEmpty(enemyDefs, enemy); }
const TreasureDef& treasureRow(int treasure) { return rowOrEmpty(treasureDefs, treasure); }

// The field count passed to readTableFile equals the highest column the lambda reads, here 6. The
// column helpers index without checking, so a new column must raise that count too; the same holds
// for every load below.
bool loadLevelTable() {
    // Rows follow the lines of the file; column 1 is the threshold, not an index.
    return readTableFile(
        "common_data\\level_table.csv", 6, "経験値テーブル初期化に失敗しました。", [] { fillWithZeros(levelTable); },
        [](const std::vector<std::string>& f, int line) {
            // Lines count from 0, so the first line fills levelTable[0]. Surplus lines are
            // dropped, though they still need six fields; with too few lines the remaining rows
            // stay empty.
            if (line >= kLevelRows) return;
            LevelRow& row = levelTable[line];
            row.expToNext = number32(f, 1);
            row.maxHp = number16(f, 2);
            row.maxMp = number16(f, 3);
            row.ap = number16(f, 4);
            row.ac = number16(f, 5);
            row.learnSpell = number32(f, 6);
        });
}

bool loadBgmTable() {
    return readTableFile(
        "common_data\\music_data.csv", 4, "BGM定義初期化に失敗しました。", [] { fillWithZeros(bgmDefs); },
        [](const std::vector<std::string>& f, int) {
            const int index = rowIndexOf(f, kBgmRows);
            // A line whose first column is no number or is out of range is skipped, and the load
            // goes on. When two lines name the same row, the later one wins.
            if (index < 0) return;
            bgmDefs[index] = BgmDef{text(f, 2), text(f, 3), number32(f, 4)};
        });
}

bool loadSoundTable() {
    return readTableFile(
        "common_data\\sound_data.csv", 3, "効果音定義初期化に失敗しました。",
        [] {
            // The order matters: zeroing the rows first would lose the handles still to be freed.
            freeSoundHandles();
            fillWithZeros(soundDefs);
        },
        [](const std::vector<std::string>& f, int) {
            const int index = rowIndexOf(f, kSoundRows);
            if (index < 0) return;
            SoundDef& row = soundDefs[index];
            // A later line for the same number replaces the sound as well.
            if (row.handle > 0) kit::freeHandle(row.handle);
            row = SoundDef{text(f, 2), text(f, 3), 0};
            // The folder prefix takes 6 of the 999 bytes, so at most 993 bytes of the file name
            // are kept.
            const std::string path = ("sound\\" + row.file).substr(0, kSoundPathMaxBytes);
            // A sound that cannot be loaded, or whose name leaves the sound
            // folder, keeps an unusable handle and plays nothing.
            row.handle = fileNameStaysInFolder(row.file) ? kit::loadSound(path, 3) : -1;
        });
}

bool loadItemTable() {
    return readTableFile(
        "common_data\\item.csv", 12, "アイテム定義初期化に失敗しました。", [] { fillWithZeros(itemDefs); },
        [](const std::vector<std::string>& f, int) {
            const int index = rowIndexOf(f, kItemRows);
            if (index < 0) return;
            ItemDef& row = itemDefs[index];
            row.name = text(f, 2);
            row.kind = number16(f, 3);
            row.useAction = number16(f, 4);
            row.apBonus = number16(f, 5);
            row.acBonus = number16(f, 6);
            row.magicDefBonus = number16(f, 7);
            row.sleepResistBonus = number16(f, 8);
            row.sealResistBonus = number16(f, 9);
            row.price = number32(f, 10);
            row.shopFloor = number16(f, 11);
            row.description = text(f, 12);
        });
}

bool loadTreasureTable() {
    return readTableFile(
        "common_data\\tresure.csv", 3, "だいじなもの定義初期化に失敗しました。", [] { fillWithZeros(treasureDefs); },
        [](const std::vector<std::string>& f, int) {
            const int index = rowIndexOf(f, kTreasureRows);
            if (index < 0) return;
            treasureDefs[index] = TreasureDef{text(f, 2), text(f, 3)};
        });
}

bool loadEnemyTable() {
    return readTableFile(
        "common_data\\enemy_data.csv", 28, "敵キャラクター定義初期化に失敗しました。", [] { fillWithZeros(enemyDefs); },
        [](const std::vector<std::string>& f, int) {
            const int index = rowIndexOf(f, kEnemyRows);
            if (index < 0) return;
            // Built apart from the table and copied in whole at the end, so a repeated enemy
            // number keeps nothing from the earlier line.
            EnemyDef row;  // the battle-only fields stay zero
            row.name = text(f, 2);
            row.level = unsigned16(f, 3);
            row.hp = unsigned16(f, 4);
            row.maxHp = unsigned16(f, 5);
            row.mp = unsigned16(f, 6);
            row.maxMp = unsigned16(f, 7);
            row.expReward = unsigned16(f, 8);
            row.goldReward = unsigned16(f, 9);
            row.attack = unsigned16(f, 10);
            row.armorClass = unsigned16(f, 11);
            row.magicDefense = unsigned16(f, 12);
            row.sleepResist = unsigned16(f, 13);
            row.sealResist = unsigned16(f, 14);
            // Actions fill columns 15 to 18 and their chances 19 to 22; for i = 2 the pair comes
            // from columns 17 and 21.
            for (int i = 0; i < 4; ++i) {
                row.actions[i] = unsigned16(f, 15 + i);
                row.actionChances[i] = unsigned16(f, 19 + i);
            }
            row.dropItem = unsigned16(f, 23);
            row.dropChance = unsigned16(f, 24);
            row.picture = text(f, 25);
            row.commonFloor = unsigned16(f, 26);
            row.weightedFloor = unsigned16(f, 27);
            row.encounterWeight = unsigned16(f, 28);
            enemyDefs[index] = row;
        });
}

bool loadActionTable() {
    return readTableFile(
        "common_data\\action.csv", 16, "行動定義初期化に失敗しました。", [] { fillWithZeros(actionDefs); },
        [](const std::vector<std::string>& f, int) {
            const int index = rowIndexOf(f, kActionRows);
            if (index < 0) return;
            ActionDef& row = actionDefs[index];
            row.name = text(f, 2);
            row.formula = number16(f, 3);
            row.costKind = number16(f, 4);
            row.cost = number16(f, 5);
            row.usableIn = number16(f, 6);
            row.power = number16(f, 7);
            row.spreadPct = number16(f, 8);
            row.diceSides = number16(f, 9);
            row.criticalPct = number16(f, 10);
            row.effect = number16(f, 11);
            row.effectTarget = number16(f, 12);
            row.useText = text(f, 13);
            row.successText = text(f, 14);
            row.failText = text(f, 15);
            row.description = text(f, 16);
        });
}

// The load that fails has already shown its message, so the caller only needs the result. Tables
// loaded before it stay filled, and a table stopped by a short line keeps the rows stored up to
// there.
bool loadTables() {
    // Later tables are not read once one fails.
    return loadLevelTable() && loadBgmTable() && loadSoundTable() && loadItemTable() && loadTreasureTable() &&
           loadEnemyTable() && loadActionTable();
}

void clearTables() {
    fillWithZeros(levelTable);
    fillWithZeros(itemDefs);
    fillWithZeros(treasureDefs);
    fillWithZeros(enemyDefs);
    fillWithZeros(actionDefs);
    fillWithZeros(bgmDefs);
    // Comes before the sound rows are emptied, as their handles would otherwise never be released.
    freeSoundHandles();
    fillWithZeros(soundDefs);
}
