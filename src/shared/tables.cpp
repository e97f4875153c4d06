// The seven data tables: their rows and the order they load in; their
// columns are described in table_layouts.h.
#include "shared/tables.h"

#include "shared/table_layouts.h"
#include "shared/table_reader.h"
#include "kit/kit.h"
#include "shared/table_fields.h"

std::array<LevelRow, kLevelRows> levelTable;
std::array<ItemDef, kItemRows> itemDefs;
std::array<TreasureDef, kTreasureRows> treasureDefs;
std::array<EnemyDef, kEnemyRows> enemyDefs;
std::array<ActionDef, kActionRows> actionDefs;
std::array<BgmDef, kBgmRows> bgmDefs;
std::array<SoundDef, kSoundRows> soundDefs;

namespace {

// A sound path is formatted into a buffer of 1000 bytes.
constexpr std::size_t kSoundPathMaxBytes = 999;

void freeSoundHandles() {
    for (SoundDef& row : soundDefs) {
        if (row.handle > 0) kit::freeHandle(row.handle);
        row.handle = 0;
    }
}

template <typename Table>
void fillWithZeros(Table& table) {
    table.fill(typename Table::value_type{});
}

template <typename Table>
const typename Table::value_type& rowOrEmpty(const Table& table, int number) {
    static const typename Table::value_type kEmpty{};
    return number >= 0 && number < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(number)] : kEmpty;
}

}  // namespace

const ItemDef& itemRow(int item) { return rowOrEmpty(itemDefs, item); }
const ActionDef& actionRow(int action) { return rowOrEmpty(actionDefs, action); }
const EnemyDef& enemyRow(int enemy) { return rowOrEmpty(enemyDefs, enemy); }
const TreasureDef& treasureRow(int treasure) { return rowOrEmpty(treasureDefs, treasure); }

namespace {

// A table whose rows are named by column 1; other lines are ignored. A later
// line for the same row overwrites it whole, since every field a file sets
// is described.
template <typename Row, std::size_t Rows>
bool loadNumberedTable(const TableLayout<Row>& layout, std::array<Row, Rows>& table) {
    return readTableFile(
        layout.path, layout.rows, layout.minimumFields(), layout.failMessage, [&table] { fillWithZeros(table); },
        [&](const TableFields& fields, int) {
            const int index = rowIndexOf(fields, layout.rows);
            if (index >= 0) layout.storeRow(fields, table[static_cast<std::size_t>(index)]);
        });
}

}  // namespace

bool loadLevelTable() {
    // Rows follow the lines of the file; column 1 is the threshold, not an index.
    return readTableFile(
        kLevelLayout.path, kLevelLayout.rows, kLevelLayout.minimumFields(), kLevelLayout.failMessage,
        [] { fillWithZeros(levelTable); },
        [](const TableFields& fields, int line) {
            if (line < kLevelRows) kLevelLayout.storeRow(fields, levelTable[static_cast<std::size_t>(line)]);
        });
}

bool loadBgmTable() { return loadNumberedTable(kBgmLayout, bgmDefs); }

bool loadSoundTable() {
    return readTableFile(
        kSoundLayout.path, kSoundLayout.rows, kSoundLayout.minimumFields(), kSoundLayout.failMessage,
        [] {
            freeSoundHandles();
            fillWithZeros(soundDefs);
        },
        [](const TableFields& fields, int) {
            const int index = rowIndexOf(fields, kSoundRows);
            if (index < 0) return;
            SoundDef& row = soundDefs[static_cast<std::size_t>(index)];
            // A later line for the same number replaces the sound as well.
            if (row.handle > 0) kit::freeHandle(row.handle);
            row = SoundDef{};
            kSoundLayout.storeRow(fields, row);
            const std::string path = ("sound\\" + row.file).substr(0, kSoundPathMaxBytes);
            // A sound that cannot be loaded, or whose name leaves the sound
            // folder, keeps an unusable handle and plays nothing.
            row.handle = fileNameStaysInFolder(row.file) ? kit::loadSound(path, 3) : -1;
        });
}

bool loadItemTable() { return loadNumberedTable(kItemLayout, itemDefs); }

bool loadTreasureTable() { return loadNumberedTable(kTreasureLayout, treasureDefs); }

bool loadEnemyTable() { return loadNumberedTable(kEnemyLayout, enemyDefs); }

bool loadActionTable() { return loadNumberedTable(kActionLayout, actionDefs); }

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
    fillWithZeros(soundDefs);
}
