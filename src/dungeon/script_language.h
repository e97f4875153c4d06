// The commands of the script language as data: their names, what each
// argument names and the numbers it may take, what they do to branches and to
// the rest of the script, and which of them the ending script knows. The event
// interpreter, the ending script and the data checker all read this one table,
// so a command is described in one place.
#pragma once

#include "dungeon/event_script.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class ScriptCommandId {
    Message,
    Wait,
    YesNo,
    HeroFlagIf,
    FloorFlagIf,
    EquipIf,
    ItemIf,
    TreasureIf,
    DeepestFloorIf,
    HeroFlagOn,
    FloorFlagOn,
    DeepestFloor,
    ItemGet,
    EquipmentLost,
    Recover,
    TreasureGet,
    GoldGet,
    EventPicture,
    PictureOff,
    MonsterPicture,
    Music,
    Sound,
    Step,
    Turn,
    Shoot,
    Warp,
    Battle,
    Else,
    End,
    Ending,
    EventEnd,
};

// What an argument names. The numbers each kind may take are the game's own
// bounds (`argumentRange`); what only the data can tell (the item is in the
// item table, the warp lands on a floor cell) is the checker's business.
enum class ArgumentKind {
    Text,          // one word: a message line or a picture's file name
    HeroFlag,      // a story flag of the hero
    FloorFlag,     // a flag of the current floor
    Item,          // an item to give
    ItemOrNone,    // an item to look for among the carried ones; 0 always holds
    EquipItem,     // an item to look for in its equipment slot
    Treasure,      // an important thing to give
    TreasureHeld,  // an important thing to look for among the carried ones
    Floor,         // a floor number the deepest floor reached is raised to
    FloorReached,  // a floor number the deepest floor reached is compared with
    Music,
    Sound,
    Enemy,
    Gold,        // the size of a gift of gold
    Steps,       // cells to walk
    Coordinate,  // a cell's x or y on the floor
    Escape,      // 1: the battle cannot be fled; any other number: it can
};

struct ArgumentRange {
    std::int32_t lowest;
    std::int32_t highest;
    bool holds(std::int32_t value) const { return value >= lowest && value <= highest; }
};
ArgumentRange argumentRange(ArgumentKind kind);

// What a line does to the branch stack.
enum class BranchRole {
    None,
    Opens,   // a condition: pushes an entry (yesnochk once it is answered)
    Flips,   // else
    Closes,  // end
};

inline constexpr std::size_t kMaxScriptArguments = 3;

struct ScriptCommand {
    std::string_view name;
    ScriptCommandId id;
    std::array<ArgumentKind, kMaxScriptArguments> argumentKinds;
    std::size_t argumentCount;
    BranchRole branch;
    BranchKind opens;     // for conditions: the kind of the entry they push
    bool endsScript;      // the lines after it never run
    bool inEndingScript;  // the ending script runs it; it ignores every other command
    std::span<const ArgumentKind> arguments() const { return {argumentKinds.data(), argumentCount}; }
    bool runsWhileSkipping() const { return branch == BranchRole::Flips || branch == BranchRole::Closes; }
};

// Every command, in the order a reader meets them.
std::span<const ScriptCommand> scriptCommands();
// The command named exactly `name` (case-sensitive), or null: a line whose
// first word names no command does nothing.
const ScriptCommand* findScriptCommand(std::string_view name);

// What may be wrong with one argument of a line.
enum class ArgumentFault { None, Missing, NotANumber, OutOfRange };

// The arguments of one line read against its command.
struct ScriptArguments {
    std::array<std::int32_t, kMaxScriptArguments> numbers{};
    std::string text;
};

// Reads argument `index` (0 = the word after the command) of `words` as
// `kind`; `number` is set for numeric kinds when the word begins with a number.
ArgumentFault readScriptArgument(ArgumentKind kind, const std::vector<std::string>& words, std::size_t index,
                                 std::int32_t& number);
// Every argument of the line; false at the first one that is missing, not a
// number or out of its range (the line then does nothing).
bool readScriptArguments(const ScriptCommand& command, const std::vector<std::string>& words,
                         ScriptArguments& arguments);
