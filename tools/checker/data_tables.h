// The seven tables of a data folder, read as the game reads them, with the line
// each row came from so that later checks can point at it.
#pragma once

#include "shared/table_layouts.h"
#include "shared/tables.h"
#include "report.h"

#include <array>
#include <string>

namespace datacheck {

// Where a row came from: 0 = the file does not define it.
struct RowSource {
    int line = 0;
    bool defined() const { return line > 0; }
};

struct DataTables {
    std::array<LevelRow, kLevelRows> levels{};
    int levelCount = 0;  // lines read into the level table
    std::array<ItemDef, kItemRows> items{};
    std::array<RowSource, kItemRows> itemRows{};
    std::array<TreasureDef, kTreasureRows> treasures{};
    std::array<RowSource, kTreasureRows> treasureRows{};
    std::array<EnemyDef, kEnemyRows> enemies{};
    std::array<RowSource, kEnemyRows> enemyRows{};
    std::array<ActionDef, kActionRows> actions{};
    std::array<RowSource, kActionRows> actionRows{};
    std::array<BgmDef, kBgmRows> music{};
    std::array<RowSource, kBgmRows> musicRows{};
    std::array<SoundDef, kSoundRows> sounds{};
    std::array<RowSource, kSoundRows> soundRows{};
};

// The name the report gives a table file: the game's path with forward slashes.
std::string reportName(const char* gamePath);
inline const std::string kLevelFile = reportName(kLevelLayout.path);
inline const std::string kMusicFile = reportName(kBgmLayout.path);
inline const std::string kSoundFile = reportName(kSoundLayout.path);
inline const std::string kItemFile = reportName(kItemLayout.path);
inline const std::string kTreasureFile = reportName(kTreasureLayout.path);
inline const std::string kEnemyFile = reportName(kEnemyLayout.path);
inline const std::string kActionFile = reportName(kActionLayout.path);

// Reads every table; what would stop the game or be stored wrongly goes to the
// report. Rows the game would ignore or overwrite are reported too.
void readTables(const std::string& dataDir, DataTables& tables, Report& report);

// Whether a row number is a defined row of a table (0 is never a real item,
// enemy or treasure, and is reported separately).
inline bool itemDefined(const DataTables& t, int n) { return n > 0 && n < kItemRows && t.itemRows[n].defined(); }
inline bool enemyDefined(const DataTables& t, int n) { return n > 0 && n < kEnemyRows && t.enemyRows[n].defined(); }
inline bool actionDefined(const DataTables& t, int n) { return n > 0 && n < kActionRows && t.actionRows[n].defined(); }
inline bool treasureDefined(const DataTables& t, int n) {
    return n > 0 && n < kTreasureRows && t.treasureRows[n].defined();
}
inline bool musicDefined(const DataTables& t, int n) { return n > 0 && n < kBgmRows && t.musicRows[n].defined(); }
inline bool soundDefined(const DataTables& t, int n) { return n > 0 && n < kSoundRows && t.soundRows[n].defined(); }

}  // namespace datacheck
