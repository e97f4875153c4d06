/*
 * Checks the floors already read against each other, the tables and the script files, and reports
 * layouts that would fail in play. checkFloors runs the per-floor checks for each floor that has a
 * header, with the entrance check for floor 1 alone, and finally looks in the other direction for
 * scripts that no cell uses. The checks change nothing but the report. Grids are indexed row
 * first, [y][x], while messages name cells as (x, y).
 */
#include "floor_checks.h"

#include "data_lines.h"

#include <cstdio>
#include <filesystem>

namespace datacheck {

namespace {

std::string cellName(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// A row that was never read has no line of its own, so its cells are reported at the header line.
int rowLine(const FloorData& f, int y) { return f.kindLine[y] > 0 ? f.kindLine[y] : f.headerLine; }
int eventRowLine(const FloorData& f, int y) { return f.eventLine[y] > 0 ? f.eventLine[y] : f.headerLine; }

// Anything outside the map counts as a wall (1), so callers can ask for all four neighbours of an
// edge cell without testing bounds.
int kindAt(const FloorData& f, int x, int y) {
    if (x < 0 || y < 0 || x >= kFloorSize || y >= kFloorSize) return 1;
    return f.kind[y][x];
}

// The three numbers are columns 7 to 9 of the header line, and each must be a defined row of the
// music table.
void checkHeader(const FloorData& f, const DataTables& t, Report& report) {
    const int numbers[3] = {f.floorMusic, f.commonBattleMusic, f.weightedBattleMusic};
    const char* what[3] = {"歩行曲 (7 列目)", "通常戦闘の曲 (8 列目)", "強敵戦闘の曲 (9 列目)"};
    for (int k = 0; k < 3; ++k) {
        if (!musicDefined(t, numbers[k])) {
            report.error(
                f.file, f.headerLine,
                std::string(what[k]) + " の曲番号 " + std::to_string(numbers[k]) + " が music_data.csv にありません");
        }
    }
}

void checkRing(const FloorData& f, Report& report) {
    for (int y = 0; y < kFloorSize; ++y) {
        for (int x = 0; x < kFloorSize; ++x) {
            bool edge = x == 0 || y == 0 || x == kFloorSize - 1 || y == kFloorSize - 1;
            if (edge && f.kind[y][x] != 1) {
                report.error(
                    f.file, rowLine(f, y),
                    "外周のセル " + cellName(x, y) +
                        " が壁ではありません。外周はすべて壁 (1) にしてください (地図の外へ歩き出せてしまいます)");
            }
        }
    }
}

// Up stairs (3) at (4, 7) on floor 1 need down stairs (4) at (4, 7) on floor 2, and the other way
// round. Each floor is checked from its own side, so stairs without a partner are reported once,
// on the floor that has them. Down stairs on floor 1 lead to floor 0, which is never in the map,
// and so end in the missing floor message.
void checkStairs(const FloorData& f, const std::map<int, FloorData>& floors, Report& report) {
    for (int y = 0; y < kFloorSize; ++y) {
        for (int x = 0; x < kFloorSize; ++x) {
            const int kind = f.kind[y][x];
            if (kind != 3 && kind != 4) continue;
            const int other = kind == 3 ? f.number + 1 : f.number - 1;
            const int partner = kind == 3 ? 4 : 3;
            const char* here = kind == 3 ? "上り階段" : "下り階段";
            const char* there = kind == 3 ? "下り階段 (4)" : "上り階段 (3)";
            auto it = floors.find(other);
            if (it == floors.end()) {
                report.error(f.file, rowLine(f, y),
                             std::string(here) + " " + cellName(x, y) + " の行き先の " + std::to_string(other) +
                                 " 階がありません");
            } else if (it->second.kind[y][x] != partner) {
                report.error(f.file, rowLine(f, y),
                             std::string(here) + " " + cellName(x, y) + " に対応する " + there + " が " +
                                 std::to_string(other) +
                                 " 階の同じセルにありません (階段は両方の階の同じ位置に置きます)");
            }
        }
    }
}

// Meant for floor 1 only. The messages spell out the cell as (1, 14), so they must be changed
// together with kEntranceX and kEntranceY.
void checkEntrance(const FloorData& f, Report& report) {
    const int kind = f.kind[kEntranceY][kEntranceX];
    if (kind == 1 || kind == 2) {
        report.error(f.file, rowLine(f, kEntranceY), "城の入口 (1, 14) が壁か扉です。アジトからはここに出ます");
    } else if (kind >= 3 && kind <= 5) {
        report.error(f.file, rowLine(f, kEntranceY),
                     "城の入口 (1, 14) に階段か出口があります。着いたとたんに質問が出てしまいます");
    }
    if (f.event[kEntranceY][kEntranceX] != 0) {
        report.error(f.file, eventRowLine(f, kEntranceY),
                     "城の入口 (1, 14) にイベントがあります。入口は何もない床にしてください");
    }
    bool exit = false;
    for (const auto& row : f.kind)
        for (int kind2 : row) exit = exit || kind2 == 5;
    if (!exit) report.error(f.file, f.headerLine, "1 階に城の出口 (5) がありません。アジトへ歩いて帰れません");
}

void checkCells(const FloorData& f, const std::string& dataDir, Report& report) {
    for (int y = 0; y < kFloorSize; ++y) {
        for (int x = 0; x < kFloorSize; ++x) {
            const int kind = f.kind[y][x];
            const int event = f.event[y][x];
            // A plain door needs standable cells on both sides along one axis, either left and
            // right or above and below. One standable cell on each axis, for example left and
            // above, is not enough. Doors with an event are exempt.
            if (kind == 2 && event == 0) {
                bool across = standable(kindAt(f, x - 1, y)) && standable(kindAt(f, x + 1, y));
                bool along = standable(kindAt(f, x, y - 1)) && standable(kindAt(f, x, y + 1));
                if (!across && !along) {
                    report.error(f.file, rowLine(f, y),
                                 "扉 " + cellName(x, y) + " の両側が床になっていないので、この扉は開きません");
                }
            }
            // What follows concerns cells with an event only. The tests are independent, so one
            // cell can be reported both for its place and for its missing script.
            if (event == 0) continue;
            if (kind >= 3 && kind <= 5) {
                report.error(f.file, eventRowLine(f, y),
                             "イベント " + std::to_string(event) + " が階段か出口 " + cellName(x, y) +
                                 " に置かれています。階段と出口の質問が先に出るので、このイベントは動きません");
            }
            if (kind == 1) {
                // An event on a wall is accepted when at least one of the four neighbours is a
                // door; diagonal cells do not count.
                bool besideDoor = kindAt(f, x - 1, y) == 2 || kindAt(f, x + 1, y) == 2 || kindAt(f, x, y - 1) == 2 ||
                                  kindAt(f, x, y + 1) == 2;
                if (!besideDoor) {
                    report.error(f.file, eventRowLine(f, y),
                                 "イベント " + std::to_string(event) + " が壁 " + cellName(x, y) +
                                     " に置かれています。壁のイベントは動きません (扉か床に置いてください)");
                }
            }
            // Event 15 on floor 2 runs "shinario/event_2_15.txt"; the numbers are written without
            // leading zeros. An event placed on several cells is looked up, and reported if
            // missing, for each of them.
            std::string script = "shinario/event_" + std::to_string(f.number) + "_" + std::to_string(event) + ".txt";
            if (!std::filesystem::exists(dataDir + "/" + script)) {
                report.error(f.file, eventRowLine(f, y),
                             "セル " + cellName(x, y) + " のイベント " + std::to_string(event) + " の台本 " + script +
                                 " がありません (主人公がこのセルから動けなくなります)");
            }
        }
    }
}

void checkEncounters(const FloorData& f, const DataTables& t, Report& report) {
    // One defined enemy whose common floor is this floor is enough, so the search ends at the
    // first match.
    for (int e = 0; e < kEnemyRows; ++e) {
        if (t.enemyRows[e].defined() && t.enemies[e].commonFloor == f.number) return;
    }
    report.error(f.file, f.headerLine,
                 std::to_string(f.number) +
                     " 階に出る通常の敵が enemy_data.csv にいません (26 列目)。"
                     "ランダムな遭遇がエラーになります");
}

// Scripts that no cell of their floor starts.
void checkOrphanScripts(const std::map<int, FloorData>& floors, const std::string& dataDir, Report& report) {
    namespace fs = std::filesystem;
    // With the error code a missing script folder gives an empty loop instead of an exception, and
    // the check goes on without it.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dataDir + "/shinario", ec)) {
        std::string name = entry.path().filename().string();
        int floor = 0, event = 0;
        char tail = 0;
        // All three values must be read: "event_2_15.txt" gives 2, 15 and 't', while
        // "event_2_15.csv" stops at the extension and is passed over. The last letter is read as a
        // value because a mismatch in literal text after the final number would not show in the
        // count.
        if (std::sscanf(name.c_str(), "event_%d_%d.tx%c", &floor, &event, &tail) != 3 || tail != 't') continue;
        // A script for a floor that was not read counts as unused too.
        auto it = floors.find(floor);
        bool used = false;
        if (it != floors.end()) {
            for (const auto& row : it->second.event)
                for (int e : row) used = used || e == event;
        }
        if (!used)
            report.error("shinario/" + name, 0,
                         "この台本を使うセルが " + std::to_string(floor) + " 階の地図にありません");
    }
}

}  // namespace

void checkFloors(const std::map<int, FloorData>& floors, const DataTables& tables, const std::string& dataDir,
                 Report& report) {
    for (const auto& [number, floor] : floors) {
        // No header line means the file held no lines at all, which readFloors has already
        // reported; checking its cells would only add noise. The floor stays in the map, so stairs
        // on its neighbours are still compared with it.
        if (floor.headerLine == 0) continue;
        checkHeader(floor, tables, report);
        checkRing(floor, report);
        checkStairs(floor, floors, report);
        if (number == 1) checkEntrance(floor, report);
        checkCells(floor, dataDir, report);
        checkEncounters(floor, tables, report);
    }
    checkOrphanScripts(floors, dataDir, report);
}

}  // namespace datacheck
