/*
 * Loads the seven CSV tables into DataTables and reports on the way what the game would refuse,
 * skip or overwrite. readTableFile owns the reading loop: it opens the file, stops at a blank or
 * short line and hands the other lines to a row callback. Level rows are placed by their order in
 * the file, rows of the other tables by the number in column 1, which rowIndex checks and claimRow
 * records. readColumns then stores the fields and checks the number columns.
 */
#include "data_tables.h"

#include "data_lines.h"
#include "shared/table_fields.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace datacheck {

namespace {

// Stores one line's described columns as the game does, and reports a number
// column that holds no number or leaves the range its description gives.
template <typename Row>
void readColumns(const TableLayout<Row>& layout, const std::string& file, int line,
                 const std::vector<std::string>& fields, Row& row, Report& report) {
    // The views point into `fields`, so the strings must stay alive and unchanged until storeRow
    // has returned. The row is stored before its columns are judged, so a reported value does not
    // keep the row out of the table.
    const std::vector<std::string_view> views(fields.begin(), fields.end());
    layout.storeRow(views, row);
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        const Column<Row>& column = layout.columns[i];
        // This index has no bounds check of its own; it relies on readTableFile having turned away
        // lines with fewer than minimumFields() fields.
        const std::string& field = fields[layout.firstField() + i];
        if (column.isText()) continue;
        const std::string where = std::to_string(layout.columnNumber(i)) + " 列目 (" + column.name + ")";
        std::int32_t value = 0;
        if (!readLeadingNumber(field, value)) {
            report.error(file, line, where + " が数ではありません: 「" + shown(field) + "」");
        } else if (value < column.lowest || value > column.highest) {
            report.error(file, line,
                         where + " の値 " + std::to_string(value) + " は " + std::to_string(column.lowest) + " から " +
                             std::to_string(column.highest) + " の範囲にしてください");
        }
    }
}

// The common reading loop: every line must have the minimum number of fields.
// The row callback receives the line number and the fields.
template <typename Row>
void readTableFile(const std::string& dataDir, const TableLayout<Row>& layout, const std::string& file, Report& report,
                   const std::function<void(int, const std::vector<std::string>&)>& row) {
    std::vector<std::string> lines;
    if (!readDataLines(dataDir + "/" + file, kTableLineBytes, lines)) {
        report.error(file, 0, "ファイルがありません (ゲームは起動時に止まります)");
        return;
    }
    const std::size_t minimumFields = layout.minimumFields();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int lineNumber = static_cast<int>(i) + 1;
        std::vector<std::string> fields = splitFields(lines[i], ',');
        // Tested before the field count so that a blank line gets its own message. One CR LF at
        // the end of the file makes no blank line, a second one does. Reading stops here, so later
        // lines of this table are neither stored nor checked.
        if (lines[i].empty()) {
            report.error(file, lineNumber, "空行があります。表の空行はゲームの起動を止めます (ファイル末尾の空行も)");
            return;
        }
        if (fields.size() < minimumFields) {
            report.error(file, lineNumber,
                         "項目が " + std::to_string(fields.size()) + " 個しかありません (" +
                             std::to_string(minimumFields) + " 個必要です。ゲームは起動時に止まります)");
            return;
        }
        row(lineNumber, fields);
    }
}

// The row number in column 1; -1 (reported) when it is outside the table.
int rowIndex(const std::string& file, int line, const std::vector<std::string>& fields, int rows, Report& report,
             const char* what) {
    // With 10 rows, 0 to 9 pass and 10 is reported. The caller must skip the line on -1, since the
    // result is used directly as an array index.
    std::int32_t value = 0;
    if (!readLeadingNumber(fields[0], value)) {
        report.error(file, line, std::string("1 列目 (") + what + "の番号) が数ではありません");
        return -1;
    }
    if (value < 0 || value >= rows) {
        report.error(file, line,
                     std::string(what) + "の番号 " + std::to_string(value) + " は 0 から " + std::to_string(rows - 1) +
                         " の範囲にしてください (この行は読み飛ばされます)");
        return -1;
    }
    return static_cast<int>(value);
}

// Records which line defines a row. A second definition is reported but still takes over the
// source line, just as its fields then replace the row; a third one is therefore reported against
// the second.
bool claimRow(const std::string& file, int line, RowSource& source, Report& report, const std::string& what) {
    if (source.defined()) {
        report.error(
            file, line,
            what + " は " + std::to_string(source.line) + " 行目でも定義されています (後の行が前の行を上書きします)");
    }
    source.line = line;
    return true;
}

void readLevels(const std::string& dataDir, DataTables& t, Report& report) {
    readTableFile(dataDir, kLevelLayout, kLevelFile, report, [&](int line, const std::vector<std::string>& f) {
        // Levels carry no row number check: the n-th line read fills slot n - 1, and levelCount is
        // both the next free slot and the number of rows filled. It must be tested before the
        // increment below, or the write would run past the array.
        if (t.levelCount >= kLevelRows) {
            report.error(kLevelFile, line, "レベルは 99 までです。100 行目以降は読まれません");
            return;
        }
        readColumns(kLevelLayout, kLevelFile, line, f, t.levels[t.levelCount++], report);
    });
}

// A table whose rows are named by column 1; `what` is what one row is called.
template <typename Row, std::size_t Rows>
void readNumbered(const std::string& dataDir, const TableLayout<Row>& layout, const std::string& file, const char* what,
                  std::array<Row, Rows>& rows, std::array<RowSource, Rows>& sources, Report& report) {
    readTableFile(dataDir, layout, file, report, [&](int line, const std::vector<std::string>& f) {
        // The bound is layout.rows while the arrays are sized by Rows, so a layout must not
        // declare more rows than its array holds.
        const int n = rowIndex(file, line, f, layout.rows, report, what);
        if (n < 0) return;
        claimRow(file, line, sources[n], report, what + (" " + std::to_string(n)));
        readColumns(layout, file, line, f, rows[n], report);
    });
}

}  // namespace

// Turns "a\b.csv" into "a/b.csv". The result serves twice: as the name in the report and as the
// path opened below the data folder.
std::string reportName(const char* gamePath) {
    std::string name = gamePath;
    for (char& c : name)
        if (c == '\\') c = '/';
    return name;
}

// Tables are read independently, so one that is missing or breaks off early does not stop the ones
// after it.
void readTables(const std::string& dataDir, DataTables& tables, Report& report) {
    DataTables& t = tables;
    readLevels(dataDir, t, report);
    readNumbered(dataDir, kBgmLayout, kMusicFile, "曲", t.music, t.musicRows, report);
    readNumbered(dataDir, kSoundLayout, kSoundFile, "効果音", t.sounds, t.soundRows, report);
    readNumbered(dataDir, kItemLayout, kItemFile, "アイテム", t.items, t.itemRows, report);
    readNumbered(dataDir, kTreasureLayout, kTreasureFile, "だいじなもの", t.treasures, t.treasureRows, report);
    readNumbered(dataDir, kEnemyLayout, kEnemyFile, "敵", t.enemies, t.enemyRows, report);
    readNumbered(dataDir, kActionLayout, kActionFile, "行動", t.actions, t.actionRows, report);
}

}  // namespace datacheck
