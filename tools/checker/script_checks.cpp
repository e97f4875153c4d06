#include "script_checks.h"

#include "data_lines.h"
#include "table_checks.h"

#include <algorithm>
#include <filesystem>

namespace datacheck {

namespace {

// What a numeric argument must point at.
enum class Ref {
    Flag,
    FloorFlag,
    Item,
    ItemOrNone,
    EquipItem,
    Treasure,
    Floor,
    Music,
    Sound,
    Enemy,
    Gold,
    Steps,
    Coordinate,
    Escape
};

struct Command {
    const char* name;
    bool text;                 // takes one text argument (msg, img, monster)
    std::vector<Ref> numbers;  // its numeric arguments, in order
    bool condition;            // opens a branch closed by end
    bool inEndingScript;       // does something in the ending script
};

const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"msg", true, {}, false, true},
        {"wait", false, {}, false, true},
        {"yesnochk", false, {}, true, false},
        {"flgif", false, {Ref::Flag}, true, false},
        {"flflgif", false, {Ref::FloorFlag}, true, false},
        {"equipif", false, {Ref::EquipItem}, true, false},
        {"itemif", false, {Ref::ItemOrNone}, true, false},
        {"tresureif", false, {Ref::Treasure}, true, false},
        {"cfloorif", false, {Ref::Floor}, true, false},
        {"flgon", false, {Ref::Flag}, false, false},
        {"flflgon", false, {Ref::FloorFlag}, false, false},
        {"cfloor", false, {Ref::Floor}, false, false},
        {"itemget", false, {Ref::Item}, false, false},
        {"equiplost", false, {}, false, false},
        {"recover", false, {}, false, false},
        {"treasureget", false, {Ref::Treasure}, false, false},
        {"goldget", false, {Ref::Gold}, false, false},
        {"img", true, {}, false, true},
        {"imgoff", false, {}, false, true},
        {"monster", true, {}, false, false},
        {"music", false, {Ref::Music}, false, true},
        {"sound", false, {Ref::Sound}, false, true},
        {"step", false, {Ref::Steps}, false, false},
        {"turn", false, {}, false, false},
        {"shoot", false, {}, false, false},
        {"warp", false, {Ref::Coordinate, Ref::Coordinate}, false, false},
        {"battle", false, {Ref::Enemy, Ref::Music, Ref::Escape}, false, false},
        {"else", false, {}, false, false},
        {"end", false, {}, false, false},
        {"ending", false, {}, false, false},
        {"eventend", false, {}, false, true},
    };
    return table;
}

const Command* findCommand(const std::string& word) {
    for (const Command& c : commands())
        if (word == c.name) return &c;
    return nullptr;
}

bool isComment(const std::string& word) { return !word.empty() && (word[0] == ';' || word[0] == '#'); }

// The state of one path through the script, as far as the checks care.
struct PathState {
    int lines = 0;      // message lines on the page
    bool over = false;  // a seventh line was already reported on this page
    bool musicChanged = false;
    int musicLine = 0;
    bool ended = false;  // eventend, warp, shoot or ending ran: the rest does not run on this path
};

struct Branch {
    const char* command;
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
            if (lines[i].size() >= kScriptLineBytes) error(line, "行が長すぎます (499 バイトまで)");
            std::vector<std::string> words = splitWords(lines[i]);
            if (words.empty() || isComment(words[0])) continue;
            lastCommandLine = line;
            lastCommand = words[0];
            const Command* command = findCommand(words[0]);
            if (!command) {
                error(line, "「" + shown(words[0]) + "」というコマンドはありません (注釈は ; で始めてください)");
                continue;
            }
            if (ending_ && !command->inEndingScript) {
                error(line, std::string("エンディングの台本では ") + command->name +
                                " は何もしません (使えるのは msg wait img imgoff music sound eventend)");
                continue;
            }
            if (!checkArguments(*command, words, line)) continue;
            act(*command, words, line);
        }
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

    bool checkArguments(const Command& c, const std::vector<std::string>& words, int line) {
        const std::size_t wanted = 1 + (c.text ? 1 : 0) + c.numbers.size();
        if (words.size() < wanted) {
            error(line, std::string(c.name) + " には引数が " + std::to_string(wanted - 1) + " 個必要です");
            return false;
        }
        if (c.text && words.size() > wanted) {
            error(line, std::string(c.name) + " の文に半角の空白があります。最初の語「" + shown(words[1]) +
                            "」しか使われません (空白は全角にしてください)");
        }
        bool ok = true;
        for (std::size_t k = 0; k < c.numbers.size(); ++k) {
            const std::string& word = words[1 + k];
            std::int32_t value = 0;
            if (!readLeadingNumber(word, value)) {
                error(line, std::string(c.name) + " の " + std::to_string(k + 1) + " 番目の引数「" + shown(word) +
                                "」が数ではありません");
                ok = false;
                continue;
            }
            if (word.find_first_not_of("+-0123456789") != std::string::npos) {
                error(line, std::string(c.name) + " の引数「" + shown(word) + "」は数だけにしてください");
            }
            checkReference(c, c.numbers[k], value, line);
        }
        return ok;
    }

    void checkReference(const Command& c, Ref ref, int n, int line) {
        const std::string what = std::string(c.name) + " " + std::to_string(n) + ": ";
        switch (ref) {
            case Ref::Flag:
                if (n < 0 || n > 99) error(line, what + "フラグの番号は 0 から 99 です");
                break;
            case Ref::FloorFlag:
                if (n < 0 || n > 49) error(line, what + "階のフラグの番号は 0 から 49 です");
                break;
            case Ref::ItemOrNone:
                if (n != 0 && !itemDefined(t_, n)) error(line, what + "そのアイテムは item.csv にありません");
                break;
            case Ref::Item:
                if (!itemDefined(t_, n)) error(line, what + "そのアイテムは item.csv にありません");
                break;
            case Ref::EquipItem:
                if (!itemDefined(t_, n))
                    error(line, what + "そのアイテムは item.csv にありません");
                else if (t_.items[n].kind < 1 || t_.items[n].kind > 3)
                    error(line, what + "装備品 (武器・鎧・盾) ではないので、いつも成り立ちません");
                break;
            case Ref::Treasure:
                if (!treasureDefined(t_, n))
                    error(line, what + "そのだいじなものは tresure.csv にありません (1 から 19)");
                break;
            case Ref::Floor:
                if (n < 1 || floors_.count(n) == 0) error(line, what + "その階は dungeon_map にありません");
                break;
            case Ref::Music:
                if (!musicDefined(t_, n)) error(line, what + "その曲は music_data.csv にありません");
                break;
            case Ref::Sound:
                if (!soundDefined(t_, n)) error(line, what + "その効果音は sound_data.csv にありません");
                break;
            case Ref::Enemy:
                if (n == 0)
                    error(line, what + "敵 0 は「敵なし」の印なので、この戦いは始まりません");
                else if (!enemyDefined(t_, n))
                    error(line, what + "その敵は enemy_data.csv にありません");
                else if (t_.enemies[n].hp <= 0)
                    error(line, what + "その敵はHPが 0 なので、この戦いは始まりません");
                break;
            case Ref::Gold:
                if (n < 1) error(line, what + "goldget の金額は 1 以上にしてください");
                break;
            case Ref::Steps:
                // The game takes a step of no cells as no move at all.
                if (n < 0)
                    error(line, what + "歩数は 0 以上にしてください");
                else if (n == 0)
                    report_.warning(file_, line, what + "step 0 では主人公は動きません (1 以上にしてください)");
                break;
            case Ref::Coordinate:
                if (n < 1 || n > kFloorSize - 2) error(line, what + "座標は 1 から 14 (外周の壁の内側) にしてください");
                break;
            case Ref::Escape:
                if (n != 0 && n != 1)
                    error(line, what + "3 番目の引数は 1 (逃げられない) か 0 (逃げられる) にしてください");
                break;
        }
    }

    void act(const Command& c, const std::vector<std::string>& words, int line) {
        const std::string name = c.name;
        if (c.condition) {
            if (!branches_.empty()) {
                error(line, name + " が " + branches_.back().command + " (" + std::to_string(branches_.back().line) +
                                " 行目) の分岐の中にあります。条件は入れ子にできません: 外側が成り立たないとき、内側の "
                                "else/end が外側の分岐を閉じてしまいます。外側を end で閉じてから書いてください");
            }
            if (name == "yesnochk") {
                // The answer empties the window; the question stays until then.
                state_.lines = 0;
                state_.over = false;
            }
            branches_.push_back({c.name, line, state_, {}, false});
            return;
        }
        if (name == "else") {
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
        if (name == "end") {
            if (branches_.empty()) {
                error(line, "end に対応する条件がありません (ゲームではエラーの窓が出ます)");
                return;
            }
            Branch b = branches_.back();
            branches_.pop_back();
            state_ = b.sawElse ? joined(b.thenPart, state_) : joined(state_, b.atOpen);
            return;
        }
        if (state_.ended) return;
        if (name == "msg") {
            const std::string& text = words[1];
            if (text.size() > kMessageLineBytes) {
                error(line, "文「" + shown(text) + "」は " + std::to_string(text.size()) +
                                " バイトあります (38 バイト、全角 19 文字まで)");
            }
            addLine(line);
        } else if (name == "goldget") {
            if (state_.lines > 0) {
                error(line,
                      "goldget は窓の 1 行目に書きます。前の文が消えるので、wait の直後か台本の最初に置いてください");
            }
            addLine(line);
        } else if (name == "wait") {
            state_.lines = 0;
            state_.over = false;
        } else if (name == "img" || name == "monster") {
            uses_.pictures.push_back({name == "img" ? "image/event" : "monster", words[1], file_, line});
        } else if (name == "music") {
            std::int32_t n = 0;
            readLeadingNumber(words[1], n);
            if (n == floorMusic())
                state_.musicChanged = false;
            else if (!state_.musicChanged)
                state_.musicChanged = true, state_.musicLine = line;
        } else if (name == "battle") {
            if (!state_.musicChanged) state_.musicChanged = true, state_.musicLine = line;
        } else if (name == "eventend" || name == "warp") {
            if (!ending_ && state_.musicChanged) {
                error(line, "ここで台本が終わりますが、変えた曲が戻っていません。前に music " +
                                std::to_string(floorMusic()) + " (この階の曲) を書いてください");
            }
            if (name == "warp") checkWarp(words, line);
            state_.ended = true;
        } else if (name == "shoot") {
            checkShoot(line);
            state_.ended = true;
        } else if (name == "ending") {
            uses_.reachesEnding = true;
            state_.ended = true;
        } else if (name == "step") {
            checkStep(words, line);
        }
    }

    void addLine(int line) {
        ++state_.lines;
        if (state_.lines > kMessageLines && !state_.over) {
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
            if (!readDataLines(dataDir + "/" + file, kScriptLineBytes, lines)) continue;  // reported with the floor
            ScriptChecker(file, number, cells, floors, tables, false, report, uses).run(lines);
        }
    }
    const std::string ending = "shinario/ending_event.txt";
    std::vector<std::string> lines;
    if (readDataLines(dataDir + "/" + ending, kScriptLineBytes, lines)) {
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
