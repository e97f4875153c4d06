/*
 * Reads the floor maps floor1.csv, floor2.csv and so on into FloorData and reports what breaks
 * their format. readFloor goes through each file as a small state machine: a header line, sixteen
 * rows of cell kinds, a blank line, then sixteen rows of event numbers. readRow turns one line
 * into one grid row for both parts. The source line of each row is kept so that the later floor
 * checks can point at it. readFloors stops at the first missing number, so the map it returns has
 * no gaps.
 */
#include "floor_data.h"

#include "data_lines.h"
#include "shared/table_fields.h"

#include <filesystem>

namespace datacheck {

namespace {

// Fills one row of cells from a line; reports fields the game cannot read.
void readRow(const std::vector<std::string>& fields, std::array<int, kFloorSize>& row, const std::string& file,
             int line, bool kinds, Report& report) {
    // The caller must have made sure of at least kFloorSize fields; further fields are ignored.
    for (int x = 0; x < kFloorSize; ++x) {
        std::int32_t value = 0;
        if (!readLeadingNumber(fields[x], value)) {
            report.error(file, line,
                         std::to_string(x + 1) + " 列目 (x=" + std::to_string(x) + ") が数ではありません: 「" +
                             shown(fields[x]) + "」");
            // The cell keeps the value it had before, and the rest of the row is still read.
            continue;
        }
        if (kinds && (value < 0 || value > 7)) {
            report.error(file, line,
                         "x=" + std::to_string(x) + " のセル種別 " + std::to_string(value) +
                             " は 0 から 7 にしてください (0 床, 1 壁, 2 扉, 3 上り階段, 4 下り階段, 5 出口)");
        }
        if (!kinds && (value < 0 || value > 999)) {
            report.error(file, line,
                         "x=" + std::to_string(x) + " のイベント番号 " + std::to_string(value) + " は使えません");
        }
        // A value out of range is reported but stored all the same, so the later checks see the
        // number as it stands in the file.
        row[x] = static_cast<int>(value);
    }
}

// False means only that the file could not be read, which ends the search for floors. A broken
// format returns true with whatever was filled so far, so the floor still counts as present and
// the floors after it are still read.
bool readFloor(const std::string& dataDir, int number, FloorData& floor, Report& report) {
    floor.number = number;
    floor.file = "dungeon_map/floor" + std::to_string(number) + ".csv";
    std::vector<std::string> lines;
    if (!readDataLines(dataDir + "/" + floor.file, kTableLineBytes, lines)) return false;
    floor.loaded = true;
    enum class State { Header, Cells, Events, Ignore } state = State::Header;
    int row = 0;
    for (std::size_t i = 0; i < lines.size() && state != State::Ignore; ++i) {
        int lineNumber = static_cast<int>(i) + 1;
        // Trimmed before the blank test, so a line holding only spaces also separates the map from
        // the events.
        std::string text = trimmedOfSpaces(lines[i]);
        std::vector<std::string> fields = splitFields(text, ',');
        switch (state) {
            case State::Header: {
                floor.headerLine = lineNumber;
                if (fields.size() < 9) {
                    report.error(floor.file, lineNumber,
                                 "見出し行の項目が " + std::to_string(fields.size()) +
                                     " 個しかありません (9 個必要です。7-9 列目が歩行曲、通常戦闘曲、強敵戦闘曲)");
                    return true;
                }
                std::int32_t value = 0;
                int* targets[3] = {&floor.floorMusic, &floor.commonBattleMusic, &floor.weightedBattleMusic};
                for (int k = 0; k < 3; ++k) {
                    // Fields 6 to 8 counted from 0 are columns 7 to 9 as the messages count them.
                    // A field without a number leaves its target untouched.
                    if (readLeadingNumber(fields[6 + k], value))
                        *targets[k] = static_cast<int>(value);
                    else
                        report.error(floor.file, lineNumber, std::to_string(7 + k) + " 列目の曲番号が数ではありません");
                }
                state = State::Cells;
                break;
            }
            case State::Cells:
                if (text.empty()) {
                    state = State::Events;
                    // A map that ends after 14 rows is reported here, and rows 14 and 15 get no
                    // line number. The counter then starts again from 0 for the event rows.
                    if (row < kFloorSize) {
                        report.error(floor.file, lineNumber,
                                     "地図が " + std::to_string(row) +
                                         " 行で終わっています (16 行必要です。足りない行は床になります)");
                    }
                    row = 0;
                    break;
                }
                if (fields.size() < kFloorSize) {
                    report.error(floor.file, lineNumber,
                                 "地図の行の項目が " + std::to_string(fields.size()) +
                                     " 個しかありません (16 個必要です。ゲームは止まります)");
                    return true;
                }
                // Rows past the sixteenth are reported one by one but not stored, as there is no
                // slot for them. The state changes only at a blank line, so event rows that follow
                // without one are reported here as well.
                if (row < kFloorSize) {
                    readRow(fields, floor.kind[row], floor.file, lineNumber, true, report);
                    floor.kindLine[row] = lineNumber;
                } else {
                    report.error(floor.file, lineNumber,
                                 "地図の 17 行目以降は読まれません (16 行の後に空行が必要です)");
                }
                ++row;
                break;
            case State::Events:
                // A blank line or the line after the sixteenth event row ends the reading, so the
                // rest of the file may hold anything.
                if (text.empty() || row == kFloorSize) {
                    state = State::Ignore;
                    break;
                }
                if (fields.size() < kFloorSize) {
                    report.error(floor.file, lineNumber,
                                 "イベントの行の項目が " + std::to_string(fields.size()) +
                                     " 個しかありません (16 個必要です。ゲームは止まります)");
                    return true;
                }
                readRow(fields, floor.event[row], floor.file, lineNumber, false, report);
                floor.eventLine[row] = lineNumber;
                ++row;
                break;
            case State::Ignore: break;
        }
    }
    // The first line always leads out of the header state or returns, so still being in it means
    // there were no lines.
    if (state == State::Header) report.error(floor.file, 1, "ファイルが空です");
    if (state == State::Cells)
        report.error(floor.file, static_cast<int>(lines.size()), "地図の後に空行とイベントの 16 行がありません");
    // Event rows are filled in order, so the last one has a line number only if all sixteen were
    // read. This catches both an early blank line and an early end of the file.
    if (state != State::Header && state != State::Cells && floor.eventLine[kFloorSize - 1] == 0) {
        report.error(floor.file, static_cast<int>(lines.size()),
                     "イベントの行が 16 行ありません (足りない行には前の階のイベントが残ります)");
    }
    return true;
}

}  // namespace

std::map<int, FloorData> readFloors(const std::string& dataDir, Report& report) {
    std::map<int, FloorData> floors;
    // With floors 1, 2 and 4 on disk the loop ends at 3 and the map holds 1 and 2; floor 4 is
    // picked up by the folder scan below.
    for (int number = 1;; ++number) {
        FloorData floor;
        if (!readFloor(dataDir, number, floor, report)) break;
        floors[number] = floor;
    }
    if (floors.empty())
        report.error("dungeon_map/floor1.csv", 0, "1 階の地図がありません (城に入るとゲームが止まります)");
    // A floor file after a gap can never be reached by stairs; point it out.
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dataDir + "/dungeon_map", ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("floor", 0) != 0 || entry.path().extension() != ".csv") continue;
        // Reads the digits after the five letters of "floor": "floor12.csv" gives 12. A name
        // without a number there gives 0 and is passed over.
        int n = std::atoi(name.c_str() + 5);
        if (n > 0 && floors.count(n) == 0) {
            report.error("dungeon_map/" + name, 0, "この階へは行けません: その下の階の地図が欠けています");
        }
    }
    return floors;
}

}  // namespace datacheck
