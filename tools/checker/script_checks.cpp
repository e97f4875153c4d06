#include "script_checks.h"

#include "argument_checks.h"
#include "data_lines.h"
#include "dungeon/script_language.h"
#include "shared/game_data.h"
#include "table_checks.h"

#include <algorithm>
#include <filesystem>

namespace datacheck {

namespace {

using Kind = ArgumentKind;
using Id = ScriptCommandId;

// The commands the ending script runs, for its message.
std::string endingCommandNames() {
    std::string names;
    for (const ScriptCommand& c : scriptCommands()) {
        if (!c.inEndingScript) continue;
        names += (names.empty() ? "" : " ") + std::string(c.name);
    }
    return names;
}

bool isComment(const std::string& word) { return !word.empty() && (word[0] == ';' || word[0] == '#'); }

// The state of one path through the script, as far as the checks care.
struct PathState {
    int lines = 0;      // message lines on the page
    bool over = false;  // a seventh line was already reported on this page
    bool musicChanged = false;
    int musicLine = 0;
    bool ended = false;  // eventend, warp, shoot or ending ran: the rest does not run on this path
    int endedAt = 0;     // the line that ended it
};

struct Branch {
    std::string_view command;
    int line;
    PathState atOpen;
    PathState thenPart;
    bool sawElse = false;
};

PathState joined(const PathState& a, const PathState& b) {
    if (a.ended) return b;
    if (b.ended) return a;
    PathState out;
    out.lines = std::max(a.lines, b.lines);
    out.over = a.over || b.over;
    out.musicChanged = a.musicChanged || b.musicChanged;
    out.musicLine = a.musicChanged ? a.musicLine : b.musicLine;
    return out;
}

class ScriptChecker {
public:
    ScriptChecker(const std::string& file, int floor, const std::vector<std::pair<int, int>>& cells,
                  const std::map<int, FloorData>& floors, const DataTables& tables, bool endingScript, Report& report,
                  ScriptUses& uses)
        : file_(file),
          floor_(floor),
          cells_(cells),
          floors_(floors),
          t_(tables),
          ending_(endingScript),
          report_(report),
          uses_(uses) {}

    void run(const std::vector<std::string>& lines) {
        if (static_cast<int>(lines.size()) > kMaxScriptLines) {
            error(kMaxScriptLines + 1, "台本は 300 行までです。これ以降の行は読まれません");
        }
        int lastCommandLine = 0;
        std::string lastCommand;
        const int count = std::min<int>(static_cast<int>(lines.size()), kMaxScriptLines);
        for (int i = 0; i < count; ++i) {
            const int line = i + 1;
            std::string kept = lines[i];
            if (kept.size() > kMaxScriptLineBytes) error(line, "行が長すぎます (499 バイトまで。後ろは読まれません)");
            cutScriptLine(kept);
            std::vector<std::string> words = splitWords(kept);
            if (words.empty() || isComment(words[0])) continue;
            lastCommandLine = line;
            lastCommand = words[0];
            const ScriptCommand* command = findScriptCommand(words[0]);
            noteReach(command, line);
            if (!command) {
                error(line, "「" + shown(words[0]) + "」というコマンドはありません (注釈は ; で始めてください)");
                continue;
            }
            if (ending_ && !command->inEndingScript) {
                error(line, "エンディングの台本では " + std::string(command->name) + " は何もしません (使えるのは " +
                                endingCommandNames() + ")");
                continue;
            }
            if (!checkArguments(*command, words, line, {file_, floors_, t_, report_})) continue;
            act(*command, words, line);
        }
        reportUnreached();
        for (const Branch& b : branches_) {
            error(b.line, std::string(b.command) + " で始まった分岐が end で閉じられていません");
        }
        if (!ending_ && !state_.ended && state_.musicChanged) {
            error(state_.musicLine, "この台本で変えた曲が最後まで戻りません。終わる前に music " +
                                        std::to_string(floorMusic()) + " (この階の曲) を書いてください");
        }
        if (lastCommandLine == 0) return;
        if (lastCommand == "wait") {
            error(lastCommandLine, ending_
                                       ? "最後の行の wait は一瞬で終わります。後に eventend を書けばボタンを待ちます"
                                       : "最後の行の wait は待ちません (台本はそこで終わります)");
        } else if (lastCommand == "yesnochk" || lastCommand == "battle") {
            error(lastCommandLine, "最後の行の " + lastCommand + " は働きません (台本はそこで終わります)");
        }
    }

private:
    void error(int line, const std::string& text) { report_.error(file_, line, text); }

    int floorMusic() const {
        auto it = floors_.find(floor_);
        return it == floors_.end() ? 0 : it->second.floorMusic;
    }

    // Lines after the script has ended on every way to them never run. They
    // are reported once per stretch, and checked all the same: they are
    // usually a forgotten `end` or `else`, and will run once it is written.
    void noteReach(const ScriptCommand* command, int line) {
        if (!state_.ended) {
            reportUnreached();
            return;
        }
        // An `else` or `end` may open the way again; if it does not, the
        // stretch goes on after it.
        if (command != nullptr && command->runsWhileSkipping()) return;
        // An `eventend` written after a warp, to be sure, changes nothing
        // whether it runs or not.
        if (unreachedFrom_ == 0 && command != nullptr && command->id == Id::EventEnd) return;
        if (unreachedFrom_ == 0) {
            unreachedFrom_ = line;
            unreachedAfter_ = state_.endedAt;
        }
        unreachedTo_ = line;
    }

    void reportUnreached() {
        if (unreachedFrom_ == 0) return;
        const std::string stretch =
            unreachedFrom_ == unreachedTo_ ? "この行" : "この行から " + std::to_string(unreachedTo_) + " 行目まで";
        report_.warning(file_, unreachedFrom_,
                        stretch + "は実行されません (" + std::to_string(unreachedAfter_) +
                            " 行目で台本が終わります。else か end を書き忘れていませんか)");
        unreachedFrom_ = 0;
    }

    void act(const ScriptCommand& c, const std::vector<std::string>& words, int line) {
        const std::string name(c.name);
        if (c.branch == BranchRole::Opens) {
            if (!branches_.empty()) {
                error(line, name + " が " + std::string(branches_.back().command) + " (" +
                                std::to_string(branches_.back().line) +
                                " 行目) の分岐の中にあります。条件は入れ子にできません: 外側が成り立たないとき、内側の "
                                "else/end が外側の分岐を閉じてしまいます。外側を end で閉じてから書いてください");
            }
            if (c.id == Id::YesNo) {
                // The answer empties the window; the question stays until then.
                state_.lines = 0;
                state_.over = false;
            }
            branches_.push_back({c.name, line, state_, {}, false});
            return;
        }
        if (c.branch == BranchRole::Flips) {
            if (branches_.empty()) {
                error(line, "else に対応する条件がありません (ゲームではエラーの窓が出ます)");
                return;
            }
            Branch& b = branches_.back();
            if (b.sawElse) error(line, "一つの分岐に else が二つあります");
            b.thenPart = state_;
            state_ = b.atOpen;
            b.sawElse = true;
            return;
        }
        if (c.branch == BranchRole::Closes) {
            if (branches_.empty()) {
                error(line, "end に対応する条件がありません (ゲームではエラーの窓が出ます)");
                return;
            }
            Branch b = branches_.back();
            branches_.pop_back();
            state_ = b.sawElse ? joined(b.thenPart, state_) : joined(state_, b.atOpen);
            return;
        }
        checkLine(c, words, line);
        if (state_.ended) return;
        followPath(c, words, line);
    }

    // The checks one line needs on its own, whether the script reaches it or not.
    void checkLine(const ScriptCommand& c, const std::vector<std::string>& words, int line) {
        switch (c.id) {
            case Id::Message:
                if (words[1].size() > kMessageLineBytes) {
                    error(line, "文「" + shown(words[1]) + "」は " + std::to_string(words[1].size()) +
                                    " バイトあります (38 バイト、全角 19 文字まで)");
                }
                break;
            case Id::EventPicture: uses_.pictures.push_back({"image/event", words[1], file_, line}); break;
            case Id::MonsterPicture: uses_.pictures.push_back({"monster", words[1], file_, line}); break;
            case Id::Warp: checkWarp(words, line); break;
            case Id::Shoot: checkShoot(line); break;
            case Id::Step: checkStep(words, line); break;
            default: break;
        }
    }

    // What the line does to the page, the music and the end of the script on
    // the way that reaches it.
    void followPath(const ScriptCommand& c, const std::vector<std::string>& words, int line) {
        if (c.id == Id::Message) {
            addLine(line);
        } else if (c.id == Id::GoldGet) {
            if (state_.lines > 0) {
                error(line,
                      "goldget は窓の 1 行目に書きます。前の文が消えるので、wait の直後か台本の最初に置いてください");
            }
            addLine(line);
        } else if (c.id == Id::Wait) {
            state_.lines = 0;
            state_.over = false;
        } else if (c.id == Id::Music) {
            std::int32_t n = 0;
            readLeadingNumber(words[1], n);
            if (n == floorMusic())
                state_.musicChanged = false;
            else if (!state_.musicChanged)
                state_.musicChanged = true, state_.musicLine = line;
        } else if (c.id == Id::Battle) {
            if (!state_.musicChanged) state_.musicChanged = true, state_.musicLine = line;
        }
        if (!c.endsScript) return;
        if ((c.id == Id::EventEnd || c.id == Id::Warp) && !ending_ && state_.musicChanged) {
            error(line, "ここで台本が終わりますが、変えた曲が戻っていません。前に music " +
                            std::to_string(floorMusic()) + " (この階の曲) を書いてください");
        }
        if (c.id == Id::Ending) uses_.reachesEnding = true;
        state_.ended = true;
        state_.endedAt = line;
    }

    void addLine(int line) {
        ++state_.lines;
        if (state_.lines > kMessageLineCount && !state_.over) {
            error(line, "wait なしで 7 行目の文を書いています。窓は 6 行です: 6 行ごとに wait を入れてください");
            state_.over = true;
        }
    }

    // Where the hero stands when the event runs, and which way he faces: on the
    // event cell after a step onto it, or in front of an event door.
    struct Stand {
        int x, y, facing;
    };
    std::vector<Stand> standings() const {
        static const int dx[4] = {0, 1, 0, -1};
        static const int dy[4] = {-1, 0, 1, 0};
        std::vector<Stand> out;
        auto it = floors_.find(floor_);
        if (it == floors_.end()) return out;
        const FloorData& f = it->second;
        auto kindAt = [&](int x, int y) {
            return (x < 0 || y < 0 || x >= kFloorSize || y >= kFloorSize) ? 1 : f.kind[y][x];
        };
        for (auto [x, y] : cells_) {
            for (int facing = 0; facing < 4; ++facing) {
                // Coming from the cell behind, one step in `facing`.
                int bx = x - dx[facing], by = y - dy[facing];
                if (f.kind[y][x] == 2) {
                    if (standable(kindAt(bx, by))) out.push_back({bx, by, facing});
                } else if (standable(kindAt(bx, by)) ||
                           (kindAt(bx, by) == 2 && standable(kindAt(bx - dx[facing], by - dy[facing])))) {
                    out.push_back({x, y, facing});
                }
            }
        }
        return out;
    }

    void checkStep(const std::vector<std::string>& words, int line) {
        static const int dx[4] = {0, 1, 0, -1};
        static const int dy[4] = {-1, 0, 1, 0};
        std::int32_t n = 0;
        readLeadingNumber(words[1], n);
        if (n <= 0) return;
        auto it = floors_.find(floor_);
        if (it == floors_.end()) return;
        for (const Stand& s : standings()) {
            int x = s.x + dx[s.facing] * n, y = s.y + dy[s.facing] * n;
            bool inside = x > 0 && y > 0 && x < kFloorSize - 1 && y < kFloorSize - 1;
            if (!inside || !standable(it->second.kind[y][x])) {
                const char* dirs[4] = {"北", "東", "南", "西"};
                error(line, "step " + std::to_string(n) + ": (" + std::to_string(s.x) + ", " + std::to_string(s.y) +
                                ") から" + dirs[s.facing] + "へ進むと (" + std::to_string(x) + ", " +
                                std::to_string(y) + ") の壁か扉の中に入ってしまいます");
                return;
            }
        }
    }

    void checkWarp(const std::vector<std::string>& words, int line) {
        std::int32_t x = 0, y = 0;
        readLeadingNumber(words[1], x);
        readLeadingNumber(words[2], y);
        auto it = floors_.find(floor_);
        if (it == floors_.end() || x < 0 || y < 0 || x >= kFloorSize || y >= kFloorSize) return;
        if (!standable(it->second.kind[y][x])) {
            error(line, "warp の行き先 (" + std::to_string(x) + ", " + std::to_string(y) + ") は壁か扉です");
        }
    }

    void checkShoot(int line) {
        auto below = floors_.find(floor_ - 1);
        if (floor_ <= 1 || below == floors_.end()) {
            error(line, "shoot は下の階へ落とします。" + std::to_string(floor_) + " 階の下に階がありません");
            return;
        }
        for (const Stand& s : standings()) {
            if (!standable(below->second.kind[s.y][s.x])) {
                error(line, "shoot: 落ちた先の " + std::to_string(floor_ - 1) + " 階 (" + std::to_string(s.x) + ", " +
                                std::to_string(s.y) + ") が壁か扉です");
                return;
            }
        }
    }

    std::string file_;
    int floor_;
    std::vector<std::pair<int, int>> cells_;
    const std::map<int, FloorData>& floors_;
    const DataTables& t_;
    bool ending_;
    Report& report_;
    ScriptUses& uses_;
    PathState state_;
    std::vector<Branch> branches_;
    int unreachedFrom_ = 0;  // the stretch of lines the script never reaches
    int unreachedTo_ = 0;
    int unreachedAfter_ = 0;  // the line that ends the script before them
};

void checkScrollingText(const std::string& dataDir, const std::string& file, Report& report) {
    std::vector<std::string> lines;
    if (!readDataLines(dataDir + "/" + file, kTableLineBytes, lines)) {
        report.error(file, 0, "ファイルがありません (ゲームはここで止まります)");
        return;
    }
    if (static_cast<int>(lines.size()) > kMaxTextLines)
        report.error(file, kMaxTextLines + 1, "1000 行を超えた分は読まれません");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() > kScreenTextBytes) {
            report.error(
                file, static_cast<int>(i) + 1,
                "行が " + std::to_string(lines[i].size()) + " バイトあり、画面の幅 (80 バイト) からはみ出します");
        }
    }
}

}  // namespace

void checkScripts(const std::string& dataDir, const std::map<int, FloorData>& floors, const DataTables& tables,
                  Report& report, ScriptUses& uses) {
    for (const auto& [number, floor] : floors) {
        std::map<int, std::vector<std::pair<int, int>>> cellsOfEvent;
        for (int y = 0; y < kFloorSize; ++y)
            for (int x = 0; x < kFloorSize; ++x)
                if (floor.event[y][x] > 0) cellsOfEvent[floor.event[y][x]].push_back({x, y});
        for (const auto& [event, cells] : cellsOfEvent) {
            const std::string file = "shinario/event_" + std::to_string(number) + "_" + std::to_string(event) + ".txt";
            std::vector<std::string> lines;
            if (!readScriptLines(dataDir + "/" + file, lines)) continue;  // reported with the floor
            ScriptChecker(file, number, cells, floors, tables, false, report, uses).run(lines);
        }
    }
    const std::string ending = "shinario/ending_event.txt";
    std::vector<std::string> lines;
    if (readScriptLines(dataDir + "/" + ending, lines)) {
        ScriptChecker(ending, 0, {}, floors, tables, true, report, uses).run(lines);
    } else {
        report.error(ending, 0, "エンディングの台本がありません (エンディングの後、城に戻ってしまいます)");
    }
    checkScrollingText(dataDir, "shinario/opening.txt", report);
    checkScrollingText(dataDir, "shinario/ending.txt", report);
    if (!uses.reachesEnding) {
        report.error("shinario", 0, "ending を書いた台本がありません。物語を終えることができません");
    }
}

}  // namespace datacheck
