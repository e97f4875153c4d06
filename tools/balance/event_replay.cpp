#include "event_replay.h"

#include "data_lines.h"
#include "dungeon/script_language.h"
#include "shared/hero.h"
#include "shared/save_file.h"
#include "kit/probe.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace balance {

bool readSavedHero(const std::string& path, const std::string& dataDir, const datacheck::DataTables& tables,
                   SavedHero& out, std::string& problem) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file.good() && !file.eof()) {
        problem = "cannot read " + path;
        return false;
    }
    // The game's own reader, on a kit that draws nothing: it checks the floor
    // against the data folder, which is the save file's only tie to it.
    kit::probe::begin(dataDir, std::filesystem::path(path).parent_path().string());
    if (!applySaveRecord(bytes)) {
        problem = path + " is not a save the game would load";
        return false;
    }
    Hero& h = out.hero;
    h = Hero{};
    h.level = hero.level, h.exp = static_cast<int>(hero.exp);
    h.hp = hero.hp, h.maxHp = hero.maxHp, h.mp = hero.mp, h.maxMp = hero.maxMp;
    h.baseAp = hero.baseAp, h.baseAc = hero.baseAc;
    h.weapon = hero.weapon, h.armor = hero.armor, h.shield = hero.shield;
    h.gold = static_cast<int>(hero.gold);
    for (std::uint8_t spell : hero.spells)
        if (spell != 0) h.spells.push_back(spell);
    for (std::uint8_t item : hero.items)
        if (item != 0 && tables.items[item].kind != 0) h.items.push_back(item);
    out.flags.assign(hero.flags.begin(), hero.flags.end());
    out.valuables.clear();
    for (std::uint8_t v : hero.valuables)
        if (v != 0) out.valuables.push_back(v);
    out.name = datacheck::shown(hero.name);
    out.floor = heroPosition.floor;
    out.deepestFloor = hero.deepestFloor;
    return true;
}

namespace {

// One run of the script: the game's branch rules (a condition inside a skipped
// part pushes nothing), with only what matters to the fights acted on.
class ScriptRun {
public:
    ScriptRun(const SavedHero& start, const std::vector<bool>& answers, const datacheck::DataTables& t, Dice& dice)
        : hero_(start.hero),
          flags_(start.flags),
          valuables_(start.valuables),
          deepest_(start.deepestFloor),
          answers_(answers),
          t_(t),
          dice_(dice) {}

    // False when the hero fell in one of the battles.
    bool play(const std::vector<std::string>& lines, std::vector<int>& battles) {
        for (const std::string& line : lines) {
            const std::vector<std::string> w = ::splitWords(line);
            const ScriptCommand* command = w.empty() ? nullptr : findScriptCommand(w[0]);
            if (command == nullptr) continue;
            const int n = w.size() > 1 ? std::atoi(w[1].c_str()) : 0;
            const bool skipping = !stack_.empty() && stack_.back().skip;
            if (command->id == ScriptCommandId::Else) {
                if (!stack_.empty()) stack_.back().skip = stack_.back().held;
                continue;
            }
            if (command->id == ScriptCommandId::End) {
                if (!stack_.empty()) stack_.pop_back();
                continue;
            }
            if (skipping) continue;
            switch (command->id) {
                case ScriptCommandId::YesNo: {
                    const bool yes = asked_ < answers_.size() && answers_[asked_];
                    ++asked_;
                    push(yes);
                    break;
                }
                case ScriptCommandId::HeroFlagIf: push(n >= 0 && n < 100 && flags_[n] == 1); break;
                case ScriptCommandId::FloorFlagIf: push(n >= 0 && n < 50 && floorFlags_[n] == 1); break;
                case ScriptCommandId::TreasureIf: push(has(valuables_, n)); break;
                case ScriptCommandId::ItemIf: push(n == 0 || has(hero_.items, n)); break;
                case ScriptCommandId::EquipIf:
                    push(n > 0 &&
                         ((t_.items[n].kind == 1 && hero_.weapon == n) || (t_.items[n].kind == 2 && hero_.armor == n) ||
                          (t_.items[n].kind == 3 && hero_.shield == n)));
                    break;
                case ScriptCommandId::DeepestFloorIf: push(deepest_ >= n); break;
                case ScriptCommandId::HeroFlagOn:
                    if (n >= 0 && n < 100) flags_[n] = 1;
                    break;
                case ScriptCommandId::FloorFlagOn:
                    if (n >= 0 && n < 50) floorFlags_[n] = 1;
                    break;
                case ScriptCommandId::TreasureGet: valuables_.push_back(n); break;
                case ScriptCommandId::ItemGet:
                    if (hero_.items.size() < 10) hero_.items.push_back(n);
                    break;
                case ScriptCommandId::EquipmentLost: hero_.weapon = hero_.armor = hero_.shield = 0; break;
                case ScriptCommandId::Recover:
                    hero_.hp = hero_.maxHp;
                    hero_.mp = hero_.maxMp;
                    break;
                case ScriptCommandId::Battle: {
                    const bool blocked = w.size() > 3 && std::atoi(w[3].c_str()) == 1;
                    battles.push_back(n);
                    const BattleResult r = fight(hero_, n, t_, dice_, blocked);
                    if (!r.won) return false;
                    takeRewards(hero_, n, t_, dice_);
                    break;
                }
                case ScriptCommandId::Warp:
                case ScriptCommandId::Shoot:
                case ScriptCommandId::Ending:
                case ScriptCommandId::EventEnd: return true;
                default: break;
            }
        }
        return true;
    }

private:
    struct Branch {
        bool held;
        bool skip;
    };
    void push(bool held) { stack_.push_back({held, !held}); }
    static bool has(const std::vector<int>& list, int n) {
        return std::find(list.begin(), list.end(), n) != list.end();
    }

    Hero hero_;
    std::vector<int> flags_;
    std::vector<int> valuables_;
    std::vector<int> floorFlags_ = std::vector<int>(50, 0);
    int deepest_;
    const std::vector<bool>& answers_;
    std::size_t asked_ = 0;
    std::vector<Branch> stack_;
    const datacheck::DataTables& t_;
    Dice& dice_;
};

}  // namespace

EventReplay replayEvent(const std::string& dataDir, int floor, int event, const SavedHero& start,
                        const std::vector<bool>& answers, const datacheck::DataTables& tables, int tries,
                        std::uint64_t seed) {
    EventReplay result;
    std::vector<std::string> lines;
    const std::string path =
        dataDir + "/shinario/event_" + std::to_string(floor) + "_" + std::to_string(event) + ".txt";
    if (!datacheck::readScriptLines(path, lines)) return result;
    Dice dice(seed);
    for (int k = 0; k < tries; ++k) {
        std::vector<int> battles;
        ScriptRun run(start, answers, tables, dice);
        const bool won = run.play(lines, battles);
        if (k == 0) result.battles = battles;
        result.wonUpTo.resize(std::max(result.wonUpTo.size(), battles.size()));
        for (std::size_t b = 0; b < battles.size(); ++b)
            if (won || b + 1 < battles.size()) ++result.wonUpTo[b];
        ++result.tries;
        result.won += won ? 1 : 0;
    }
    return result;
}

}  // namespace balance
