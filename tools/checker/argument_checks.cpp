/*
 * Checks the arguments of one script command and reports each problem with its file and line, in
 * the author's language. checkArguments first makes sure enough words are present, then reads each
 * argument by its kind. A number outside the game's bounds goes to outOfBounds for its message,
 * and one inside them goes to checkReference, which looks it up in the data tables and floors. The
 * table lookups therefore see only numbers that passed the bounds.
 */
#include "argument_checks.h"

#include "data_lines.h"

#include <limits>

namespace datacheck {

namespace {

using Kind = ArgumentKind;

// What the author calls a number of each kind.
const char* kindName(Kind kind) {
    // Without a default case, compilers that warn about unhandled enumerators can point here when
    // a new kind is added.
    switch (kind) {
        case Kind::Text: return "文";
        case Kind::HeroFlag: return "フラグの番号";
        case Kind::FloorFlag: return "階のフラグの番号";
        case Kind::Item:
        case Kind::ItemOrNone:
        case Kind::EquipItem: return "アイテムの番号";
        case Kind::Treasure:
        case Kind::TreasureHeld: return "だいじなものの番号";
        case Kind::Floor:
        case Kind::FloorReached: return "階の番号";
        case Kind::Music: return "曲の番号";
        case Kind::Sound: return "効果音の番号";
        case Kind::Enemy: return "敵の番号";
        case Kind::Gold: return "goldget の金額";
        case Kind::Steps: return "歩数";
        case Kind::Coordinate: return "座標";
        case Kind::Escape: return "3 番目の引数";
    }
    return "";
}

// A number outside the bounds the game keeps: the game does nothing with the
// line, and a condition counts as not held (its else arm runs).
std::string outOfBounds(const ScriptCommand& command, Kind kind, std::int32_t value) {
    // The note tells the author what the game will do: a command that opens a branch has its
    // condition treated as false, and other lines are skipped.
    const char* note = command.branch == BranchRole::Opens ? " (範囲の外の条件をゲームは成り立たないものとして扱います)"
                                                           : " (範囲の外の行をゲームは何もせずに飛ばします)";
    if (kind == Kind::Enemy && value == 0)
        return std::string("敵 0 は「敵なし」の印なので、この戦いは始まりません") + note;
    const ArgumentRange range = argumentRange(kind);
    const std::string name = kindName(kind);
    // A highest value at the integer maximum means there is no real upper limit, so only the lower
    // bound is shown instead of a meaningless ten-digit number.
    if (range.highest == std::numeric_limits<std::int32_t>::max()) {
        return name + "は " + std::to_string(range.lowest) + " 以上にしてください" + note;
    }
    return name + "は " + std::to_string(range.lowest) + " から " + std::to_string(range.highest) + " です" + note;
}

// Within the game's bounds, a number must still name something the data holds.
void checkReference(Kind kind, std::int32_t n, const std::string& what, int line, const ArgumentContext& c) {
    const DataTables& t = c.tables;
    // Puts the command name and value in front of the text. The warnings below go to the report
    // directly and add that prefix themselves.
    auto error = [&](const std::string& text) { c.report.error(c.file, line, what + text); };
    switch (kind) {
        case Kind::ItemOrNone:
            // Here 0 is a valid way to say no item, so it passes without a lookup.
            if (n != 0 && !itemDefined(t, n)) error("そのアイテムは item.csv にありません");
            break;
        case Kind::Item:
            if (!itemDefined(t, n)) error("そのアイテムは item.csv にありません");
            break;
        case Kind::EquipItem:
            // The definition test comes first, so the item's row is read only for a number the
            // table holds. The enemy case below keeps the same order.
            if (!itemDefined(t, n))
                error("そのアイテムは item.csv にありません");
            else if (!isEquipment(t.items[n]))
                error("装備品 (武器・鎧・盾) ではないので、いつも成り立ちません");
            break;
        case Kind::Treasure:
            if (!treasureDefined(t, n)) error("そのだいじなものは tresure.csv にありません (1 から 19)");
            break;
        case Kind::TreasureHeld:
            // A save may carry any number, so the game looks for it all the same.
            if (!treasureDefined(t, n))
                c.report.warning(c.file, line,
                                 what + "そのだいじなものは tresure.csv にないので、手に入らず成り立ちません");
            break;
        case Kind::Floor:
            // Floors below 1 are refused even if the map collection has an entry for them.
            if (n < 1 || c.floors.count(n) == 0) error("その階は dungeon_map にありません");
            break;
        case Kind::FloorReached:
            // A condition on a floor below 1 is pointless but harmless, hence a warning; a higher
            // floor that does not exist is an error.
            if (n < 1)
                c.report.warning(c.file, line, what + "1 より小さい階はいつも成り立ちます");
            else if (c.floors.count(n) == 0)
                error("その階は dungeon_map にありません");
            break;
        case Kind::Music:
            if (!musicDefined(t, n)) error("その曲は music_data.csv にありません");
            break;
        case Kind::Sound:
            if (!soundDefined(t, n)) error("その効果音は sound_data.csv にありません");
            break;
        case Kind::Enemy:
            if (!enemyDefined(t, n))
                error("その敵は enemy_data.csv にありません");
            else if (t.enemies[n].hp <= 0)
                error("その敵はHPが 0 なので、この戦いは始まりません");
            break;
        case Kind::Steps:
            // The game takes a step of no cells as no move at all.
            if (n == 0) c.report.warning(c.file, line, what + "step 0 では主人公は動きません (1 以上にしてください)");
            break;
        case Kind::Escape:
            // The game reads only 1 as "no escape"; anything else is a slip of the pen.
            if (n != 0 && n != 1) error("3 番目の引数は 1 (逃げられない) か 0 (逃げられる) にしてください");
            break;
        case Kind::Text:
        case Kind::HeroFlag:
        case Kind::FloorFlag:
        case Kind::Gold:
        case Kind::Coordinate: break;  // the bounds say it all; a warp's landing cell is checked with the floor
    }
}

}  // namespace

// Returns false only when an argument is missing or is not a number. Range and reference errors
// are reported but still return true, so the result says that the values can be read, not that
// they are right.
bool checkArguments(const ScriptCommand& command, const std::vector<std::string>& words, int line,
                    const ArgumentContext& context) {
    const std::string name(command.name);
    const std::span<const ArgumentKind> kinds = command.arguments();
    auto error = [&](const std::string& text) { context.report.error(context.file, line, text); };
    // words[0] is the command, so two arguments need three words. Returning here keeps the loop
    // below from indexing past the end. Surplus words are reported only for commands whose first
    // argument is text.
    if (words.size() < 1 + kinds.size()) {
        error(name + " には引数が " + std::to_string(kinds.size()) + " 個必要です");
        return false;
    }
    // Words are split at half-width spaces, so a text containing one arrives in pieces and only
    // its first piece is used. The command still counts as readable.
    if (!kinds.empty() && kinds[0] == Kind::Text && words.size() > 2) {
        error(name + " の文に半角の空白があります。最初の語「" + shown(words[1]) +
              "」しか使われません (空白は全角にしてください)");
    }
    bool readable = true;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        if (kinds[k] == Kind::Text) continue;
        const std::string& word = words[1 + k];
        std::int32_t value = 0;
        const ArgumentFault fault = readScriptArgument(kinds[k], words, k, value);
        if (fault == ArgumentFault::NotANumber) {
            error(name + " の " + std::to_string(k + 1) + " 番目の引数「" + shown(word) + "」が数ではありません");
            // The loop goes on after an unreadable word, so one pass reports the problems of all
            // the arguments.
            readable = false;
            continue;
        }
        // A word that was read but holds anything besides digits and signs gets its own error. Its
        // value still goes through the checks below, so one word can produce two messages.
        if (word.find_first_not_of("+-0123456789") != std::string::npos) {
            error(name + " の引数「" + shown(word) + "」は数だけにしてください");
        }
        const std::string what = name + " " + std::to_string(value) + ": ";
        if (fault == ArgumentFault::OutOfRange)
            error(what + outOfBounds(command, kinds[k], value));
        else
            checkReference(kinds[k], value, what, line, context);
    }
    return readable;
}

}  // namespace datacheck
