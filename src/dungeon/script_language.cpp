// The table of script commands and the bounds of their arguments.
#include "dungeon/script_language.h"

#include "dungeon/floor_map.h"
#include "frame/hero.h"
#include "frame/tables.h"

#include <initializer_list>
#include <limits>

namespace {

using Id = ScriptCommandId;
using Kind = ArgumentKind;

// Builds one table row, counting the arguments from the list itself so that count and kinds cannot
// disagree. The defaults describe a plain command that opens no branch and lets the script go on.
// Because the table is constexpr, a list longer than argumentKinds stops the build instead of
// writing past the array.
constexpr ScriptCommand describe(std::string_view name, Id id, std::initializer_list<Kind> arguments,
                                 BranchRole branch = BranchRole::None, BranchKind opens = BranchKind{},
                                 bool endsScript = false, bool inEndingScript = false) {
    // Filled by position, so this order must follow the members of ScriptCommand.
    ScriptCommand command{name, id, {}, arguments.size(), branch, opens, endsScript, inEndingScript};
    std::size_t at = 0;
    for (Kind kind : arguments) command.argumentKinds[at++] = kind;
    return command;
}

// A command that does something in the ending script as well.
constexpr ScriptCommand alsoInEnding(ScriptCommand command) {
    // The command came by value, so this changes a copy; that lets it wrap a row from describe or
    // from last, as eventend does.
    command.inEndingScript = true;
    return command;
}

// The branch kind comes before the arguments here, the reverse of describe, and is what ties the
// row to a BranchEntry kind.
constexpr ScriptCommand condition(std::string_view name, Id id, BranchKind opens,
                                  std::initializer_list<Kind> arguments) {
    return describe(name, id, arguments, BranchRole::Opens, opens);
}

// After it, nothing more of the script runs.
constexpr ScriptCommand last(std::string_view name, Id id, std::initializer_list<Kind> arguments = {}) {
    // The no-branch values are spelled out only to reach the endsScript flag behind them.
    return describe(name, id, arguments, BranchRole::None, BranchKind{}, true);
}

// Scripts must spell a command exactly as it stands here, tresureif included. The kinds in a row
// give the order of the words after the name: "warp 3 7" fills two coordinates, and "battle 5 2 0"
// an enemy, a music number and an escape value.
constexpr ScriptCommand kCommands[] = {
    alsoInEnding(describe("msg", Id::Message, {Kind::Text})),
    alsoInEnding(describe("wait", Id::Wait, {})),
    condition("yesnochk", Id::YesNo, kBranchYesNo, {}),
    condition("flgif", Id::HeroFlagIf, kBranchHeroFlag, {Kind::HeroFlag}),
    condition("flflgif", Id::FloorFlagIf, kBranchFloorFlag, {Kind::FloorFlag}),
    condition("equipif", Id::EquipIf, kBranchEquipped, {Kind::EquipItem}),
    condition("itemif", Id::ItemIf, kBranchItem, {Kind::ItemOrNone}),
    condition("tresureif", Id::TreasureIf, kBranchTreasure, {Kind::TreasureHeld}),
    condition("cfloorif", Id::DeepestFloorIf, kBranchDeepestFloor, {Kind::FloorReached}),
    describe("flgon", Id::HeroFlagOn, {Kind::HeroFlag}),
    describe("flflgon", Id::FloorFlagOn, {Kind::FloorFlag}),
    describe("cfloor", Id::DeepestFloor, {Kind::Floor}),
    describe("itemget", Id::ItemGet, {Kind::Item}),
    describe("equiplost", Id::EquipmentLost, {}),
    describe("recover", Id::Recover, {}),
    describe("treasureget", Id::TreasureGet, {Kind::Treasure}),
    describe("goldget", Id::GoldGet, {Kind::Gold}),
    alsoInEnding(describe("img", Id::EventPicture, {Kind::Text})),
    alsoInEnding(describe("imgoff", Id::PictureOff, {})),
    describe("monster", Id::MonsterPicture, {Kind::Text}),
    alsoInEnding(describe("music", Id::Music, {Kind::Music})),
    alsoInEnding(describe("sound", Id::Sound, {Kind::Sound})),
    describe("step", Id::Step, {Kind::Steps}),
    describe("turn", Id::Turn, {}),
    last("shoot", Id::Shoot),
    last("warp", Id::Warp, {Kind::Coordinate, Kind::Coordinate}),
    describe("battle", Id::Battle, {Kind::Enemy, Kind::Music, Kind::Escape}),
    describe("else", Id::Else, {}, BranchRole::Flips),
    describe("end", Id::End, {}, BranchRole::Closes),
    last("ending", Id::Ending),
    alsoInEnding(last("eventend", Id::EventEnd)),
};

constexpr std::int32_t kAnyNumberLow = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kAnyNumberHigh = std::numeric_limits<std::int32_t>::max();

}  // namespace

// Gives the lowest and highest number allowed, both included, hence the -1 on table sizes: with 50
// floor flags, 49 is the last one accepted. Most bounds come from the tables and fields
// themselves, so resizing one moves its limit here too.
ArgumentRange argumentRange(ArgumentKind kind) {
    switch (kind) {
        case Kind::Text: return {0, 0};
        case Kind::HeroFlag: return {0, static_cast<std::int32_t>(std::tuple_size_v<decltype(HeroState::flags)>) - 1};
        case Kind::FloorFlag: return {0, kFloorFlagCount - 1};
        case Kind::Item:
        case Kind::ItemOrNone:
        case Kind::EquipItem: return {0, kItemRows - 1};
        // Treasure numbers name rows of the table of important things.
        case Kind::Treasure: return {0, kTreasureRows - 1};
        // The carried list holds any 8-bit number (a save may bring one the
        // table cannot name); a larger one is never among them.
        case Kind::TreasureHeld: return {0, std::numeric_limits<decltype(HeroState::valuables)::value_type>::max()};
        // The limit is that of the field's own type, so an accepted floor fits into it without
        // losing bits.
        case Kind::Floor: return {0, std::numeric_limits<decltype(HeroState::deepestFloor)>::max()};
        // Compared with the floor as a number: every floor is at least any
        // number below 1, and none reaches one beyond the floor's range.
        case Kind::FloorReached: return {kAnyNumberLow, kAnyNumberHigh};
        case Kind::Music: return {0, kBgmRows - 1};
        case Kind::Sound: return {0, kSoundRows - 1};
        // Enemy 0 means "no enemy": a fight against it would be won before it began.
        case Kind::Enemy: return {1, kEnemyRows - 1};
        // Zero and negative amounts are out of range, whereas a step count may be 0.
        case Kind::Gold: return {1, kAnyNumberHigh};
        case Kind::Steps: return {0, kAnyNumberHigh};
        case Kind::Coordinate: return {0, kFloorSize - 1};
        case Kind::Escape: return {kAnyNumberLow, kAnyNumberHigh};
    }
    // Reached only by a value that matches no case. With no default in the switch, a compiler can
    // still warn about a kind that was added without a range.
    return {0, 0};
}

std::span<const ScriptCommand> scriptCommands() { return kCommands; }

// Compares whole names, case included, and returns null for an unknown word, so callers must test
// the result. The pointer leads into the static table and stays valid for the whole run.
const ScriptCommand* findScriptCommand(std::string_view name) {
    for (const ScriptCommand& command : kCommands) {
        if (command.name == name) return &command;
    }
    return nullptr;
}

// Here index counts arguments from 0, while words[0] is the command name, hence the shift by one.
// For "flflgon 50", index 0 reads "50", which lies above 49 and gives OutOfRange. By then number
// already holds 50, so it is fit for use only when the result is None.
ArgumentFault readScriptArgument(ArgumentKind kind, const std::vector<std::string>& words, std::size_t index,
                                 std::int32_t& number) {
    const std::size_t word = index + 1;
    if (word >= words.size()) return ArgumentFault::Missing;
    // Text has no number to check: any word will do, and number stays as it was.
    if (kind == Kind::Text) return ArgumentFault::None;
    if (!tryReadNumber(words[word], number)) return ArgumentFault::NotANumber;
    return argumentRange(kind).holds(number) ? ArgumentFault::None : ArgumentFault::OutOfRange;
}

// Stops at the first fault, leaving the earlier arguments filled in, so the result may be used
// only after true. Words beyond the declared arguments are ignored, and a command without
// arguments succeeds at once.
bool readScriptArguments(const ScriptCommand& command, const std::vector<std::string>& words,
                         ScriptArguments& arguments) {
    const std::span<const ArgumentKind> kinds = command.arguments();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (readScriptArgument(kinds[i], words, i, arguments.numbers[i]) != ArgumentFault::None) return false;
        // Numbers keep their argument's position, but there is a single text slot, so a second
        // text argument in a row would overwrite the first. It takes one word only: "msg hello
        // there" keeps "hello".
        if (kinds[i] == Kind::Text) arguments.text = words[i + 1];
    }
    return true;
}
