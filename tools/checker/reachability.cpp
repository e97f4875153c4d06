#include "reachability.h"

#include "data_lines.h"
#include "dungeon/script_language.h"
#include "floor_checks.h"

#include <array>
#include <deque>
#include <memory>
#include <set>
#include <vector>

namespace datacheck {

namespace {

using Id = ScriptCommandId;

// A place the hero can stand on a floor, with the way he faces (a `step` in a
// script moves him forward, so the way he came in matters).
struct Spot {
    int x, y, facing;
};

constexpr int kStepX[4] = {0, 1, 0, -1};
constexpr int kStepY[4] = {-1, 0, 1, 0};

bool inside(int x, int y) { return x >= 0 && y >= 0 && x < kFloorSize && y < kFloorSize; }

// How a script moves the hero: a warp to a cell, a step forward, or a fall to the
// floor below.
struct Move {
    enum Kind { Warp, Step, Shoot } kind = Warp;
    int x = 0, y = 0;        // warp target
    int cells = 0;           // step length
    std::vector<int> needs;  // story flags that must be on for the script to get here
};

struct ScriptMoves {
    std::vector<Move> moves;    // every move the script can make
    bool always = false;        // the first of them runs whatever happens: the hero never stays on the cell
    bool battle = false;        // a fight takes place here
    std::vector<int> flagsSet;  // flgon anywhere in the script
};

// Reads the script's moves. A condition (or a battle that can be fled) before
// the first move makes the moves possible, not certain; a move after an
// `eventend`, `ending`, `warp` or `shoot` outside any branch never runs. A move
// inside `flgif N`, or after a `flgif N` whose `else` part ends the script,
// needs story flag N.
ScriptMoves readMoves(const std::string& path) {
    struct Open {
        int flag = -1;  // the flag of a flgif, -1 for other conditions
        bool inElse = false, thenEnded = false, elseEnded = false;
    };
    ScriptMoves result;
    std::vector<std::string> lines;
    if (!readScriptLines(path, lines)) return result;
    std::vector<Open> open;
    std::vector<int> needed;  // flags every later line needs
    bool certain = true;
    const auto endPath = [&open]() {
        if (open.empty()) return true;
        (open.back().inElse ? open.back().elseEnded : open.back().thenEnded) = true;
        return false;
    };
    for (const std::string& line : lines) {
        const std::vector<std::string> words = splitWords(line);
        if (words.empty()) continue;
        const ScriptCommand* command = findScriptCommand(words[0]);
        if (command == nullptr) continue;
        const ScriptCommandId w = command->id;
        std::int32_t a = 0, b = 0;
        if (command->branch == BranchRole::Opens) {
            Open branch;
            if (w == Id::HeroFlagIf && words.size() >= 2 && readLeadingNumber(words[1], a)) branch.flag = a;
            open.push_back(branch);
            certain = false;
        } else if (command->branch == BranchRole::Flips) {
            if (!open.empty()) open.back().inElse = true;
        } else if (command->branch == BranchRole::Closes) {
            if (open.empty()) continue;
            const Open closed = open.back();
            open.pop_back();
            if (closed.flag >= 0 && closed.elseEnded && !closed.thenEnded) needed.push_back(closed.flag);
        } else if (w == Id::HeroFlagOn) {
            if (words.size() >= 2 && readLeadingNumber(words[1], a)) result.flagsSet.push_back(a);
        } else if (w == Id::Battle) {
            result.battle = true;
            const bool noEscape = words.size() >= 4 && readLeadingNumber(words[3], a) && a == 1;
            if (!noEscape) certain = false;
        } else if (w == Id::Warp || w == Id::Step || w == Id::Shoot) {
            Move move;
            move.kind = w == Id::Warp ? Move::Warp : w == Id::Step ? Move::Step : Move::Shoot;
            if (move.kind == Move::Warp) {
                if (words.size() < 3 || !readLeadingNumber(words[1], a) || !readLeadingNumber(words[2], b) ||
                    !inside(a, b))
                    continue;
                move.x = a;
                move.y = b;
            } else if (move.kind == Move::Step) {
                if (words.size() < 2 || !readLeadingNumber(words[1], a) || a <= 0) continue;
                move.cells = a;
            }
            move.needs = needed;
            for (const Open& o : open)
                if (o.flag >= 0 && !o.inElse) move.needs.push_back(o.flag);
            if (result.moves.empty() && certain && open.empty()) result.always = true;
            result.moves.push_back(move);
            if (move.kind != Move::Step && endPath()) break;
        } else if (w == Id::EventEnd || w == Id::Ending) {
            if (endPath()) break;
        }
    }
    return result;
}

class FloorWalk {
public:
    FloorWalk(const FloorData& floor, const std::string& dataDir, const std::set<int>& flags)
        : f_(floor), flags_(flags) {
        for (int y = 0; y < kFloorSize; ++y)
            for (int x = 0; x < kFloorSize; ++x)
                if (f_.event[y][x] > 0) {
                    scripts_[y][x] = readMoves(dataDir + "/shinario/event_" + std::to_string(f_.number) + "_" +
                                               std::to_string(f_.event[y][x]) + ".txt");
                }
    }

    void startAt(int x, int y) {
        for (int d = 0; d < 4; ++d) stand(x, y, d);
    }

    void run() {
        while (!queue_.empty()) {
            const Spot s = queue_.front();
            queue_.pop_front();
            for (int d = 0; d < 4; ++d) walkFrom(s.x, s.y, d);
        }
    }

    bool reached(int x, int y) const { return touched_[y][x]; }
    // The story flags the scripts of the reached cells turn on.
    void addFlagsSet(std::set<int>& flags) const {
        for (int y = 0; y < kFloorSize; ++y)
            for (int x = 0; x < kFloorSize; ++x)
                if (touched_[y][x]) flags.insert(scripts_[y][x].flagsSet.begin(), scripts_[y][x].flagsSet.end());
    }
    bool fight(int x, int y) const { return scripts_[y][x].battle; }
    // The cells on the floor below that a fall from here lands on.
    const std::vector<std::pair<int, int>>& falls() const { return falls_; }

private:
    int kind(int x, int y) const { return inside(x, y) ? f_.kind[y][x] : 1; }
    int event(int x, int y) const { return inside(x, y) ? f_.event[y][x] : 0; }

    void stand(int x, int y, int facing) {
        if (!inside(x, y)) return;
        touched_[y][x] = true;
        if (seen_[y][x][facing]) return;
        seen_[y][x][facing] = true;
        queue_.push_back({x, y, facing});
    }

    // One press of the forward key from (x, y) facing d.
    void walkFrom(int x, int y, int d) {
        const int nx = x + kStepX[d], ny = y + kStepY[d];
        const int k = kind(nx, ny);
        if (k == 1) return;
        if (k == 2) {
            if (event(nx, ny) > 0) {
                runEvent(nx, ny, x, y, d, true);
                return;
            }
            const int bx = nx + kStepX[d], by = ny + kStepY[d];
            const int beyond = kind(bx, by);
            if (beyond == 1 || beyond == 2) {
                // The door stays shut, but an event behind it still speaks.
                if (event(bx, by) > 0) runEvent(bx, by, x, y, d, true);
                return;
            }
            enter(bx, by, d);
            return;
        }
        enter(nx, ny, d);
    }

    void enter(int x, int y, int d) {
        if (event(x, y) > 0 && !(kind(x, y) >= 3 && kind(x, y) <= 5)) {
            runEvent(x, y, x, y, d, false);
            return;
        }
        stand(x, y, d);
    }

    // The event of cell (ex, ey) runs with the hero at (hx, hy) facing d.
    void runEvent(int ex, int ey, int hx, int hy, int d, bool fromOutside) {
        touched_[ey][ex] = true;
        const ScriptMoves& moves = scripts_[ey][ex];
        if (!moves.always) {
            if (fromOutside) {
                // A door with a script opens when the script says so; reaching
                // the cell behind it depends on its moves alone.
                stand(hx, hy, d);
            } else {
                stand(ex, ey, d);
            }
        }
        for (const Move& m : moves.moves) {
            bool allowed = true;
            for (int flag : m.needs) allowed = allowed && flags_.count(flag) > 0;
            if (!allowed) continue;
            switch (m.kind) {
                case Move::Warp: stand(m.x, m.y, d); break;
                case Move::Shoot: falls_.push_back({hx, hy}); break;
                case Move::Step: {
                    int x = hx, y = hy;
                    for (int i = 0; i < m.cells && i < kFloorSize; ++i) {
                        if (!inside(x + kStepX[d], y + kStepY[d])) break;
                        x += kStepX[d];
                        y += kStepY[d];
                    }
                    stand(x, y, d);
                    break;
                }
            }
        }
    }

    const FloorData& f_;
    const std::set<int>& flags_;
    std::array<std::array<ScriptMoves, kFloorSize>, kFloorSize> scripts_{};
    std::array<std::array<std::array<bool, 4>, kFloorSize>, kFloorSize> seen_{};
    std::array<std::array<bool, kFloorSize>, kFloorSize> touched_{};
    std::deque<Spot> queue_;
    std::vector<std::pair<int, int>> falls_;
};

std::string cellName(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

using Walks = std::map<int, std::unique_ptr<FloorWalk>>;

// Every floor walked with the story flags in `flags` on. Falls land on the
// floor below at the same cell, so the floors are walked from the top.
Walks walkFloors(const std::map<int, FloorData>& floors, const std::string& dataDir, const std::set<int>& flags) {
    Walks walks;
    std::map<int, std::vector<std::pair<int, int>>> fallsOnto;
    for (auto it = floors.rbegin(); it != floors.rend(); ++it) {
        const FloorData& f = it->second;
        if (f.headerLine == 0) continue;
        auto walk = std::make_unique<FloorWalk>(f, dataDir, flags);
        if (f.number == 1) walk->startAt(kEntranceX, kEntranceY);
        for (int y = 0; y < kFloorSize; ++y)
            for (int x = 0; x < kFloorSize; ++x)
                if (f.number > 1 && f.kind[y][x] == 4) walk->startAt(x, y);
        for (const auto& [x, y] : fallsOnto[f.number]) walk->startAt(x, y);
        walk->run();
        for (const auto& [x, y] : walk->falls()) fallsOnto[f.number - 1].push_back({x, y});
        walks[f.number] = std::move(walk);
    }
    return walks;
}

}  // namespace

void checkReachability(const std::map<int, FloorData>& floors, const std::string& dataDir, Report& report) {
    // A move behind `flgif N` counts once a reachable script turns flag N on;
    // walk again until no new flag comes on.
    std::set<int> flags;
    Walks walks;
    for (int round = 0; round < 101; ++round) {
        walks = walkFloors(floors, dataDir, flags);
        std::set<int> set;
        for (const auto& [number, walk] : walks) walk->addFlagsSet(set);
        if (set == flags) break;
        flags = set;
    }
    for (const auto& [number, walk] : walks) {
        const FloorData& f = floors.at(number);
        for (int y = 0; y < kFloorSize; ++y) {
            for (int x = 0; x < kFloorSize; ++x) {
                if (walk->reached(x, y)) continue;
                const int kind = f.kind[y][x];
                const int line = f.kindLine[y] > 0 ? f.kindLine[y] : f.headerLine;
                const int eventLine = f.eventLine[y] > 0 ? f.eventLine[y] : f.headerLine;
                if (kind >= 3 && kind <= 5) {
                    const char* what = kind == 3 ? "上り階段" : kind == 4 ? "下り階段" : "城の出口";
                    report.error(
                        f.file, line,
                        std::string(what) + " " + cellName(x, y) + " へは、この階に着いた所から歩いて行けません");
                } else if (f.event[y][x] > 0) {
                    report.error(f.file, eventLine,
                                 std::string(walk->fight(x, y) ? "ボス戦の" : "") + "イベント " +
                                     std::to_string(f.event[y][x]) + " のセル " + cellName(x, y) +
                                     " へは、この階に着いた所から歩いて行けません");
                }
            }
        }
    }
}

}  // namespace datacheck
