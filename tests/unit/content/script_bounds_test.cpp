// The game and the checker keep the same bounds on every kind of script
// argument: a line the game runs is never reported as out of bounds, and a line
// the checker reports as out of bounds is one the game does nothing with (a
// condition counts as not held). Each case runs the real interpreter and the
// real checker on the same line.
#include "events/event_cell.h"
#include "content_fixture.h"
#include "data_check.h"
#include "dungeon/script_language.h"
#include "kit/kit.h"

#include <algorithm>
#include <functional>

namespace {

struct BoundCase {
    const char* name;
    std::vector<std::string> script;  // the line under test comes first
    bool inBounds;
    std::function<void()> arrange;
    std::function<bool()> acted;  // the game ran the line
};

template <std::size_t N>
bool anySet(const std::array<std::uint8_t, N>& list) {
    return std::any_of(list.begin(), list.end(), [](std::uint8_t v) { return v != 0; });
}

// Flag 1 is set when the condition on the first line held.
std::vector<std::string> ifHeld(const std::string& condition) { return {condition, "flgon 1", "end"}; }
bool heldFlag() { return hero.flags[1] == 1; }

const std::vector<BoundCase>& boundCases() {
    auto nothing = [] {};
    static const std::vector<BoundCase> cases = {
        {"hero flag 99", {"flgon 99"}, true, nothing, [] { return hero.flags[99] == 1; }},
        {"hero flag 100", {"flgon 100"}, false, nothing, [] { return anySet(hero.flags); }},
        {"floor flag 49", {"flflgon 49"}, true, nothing, [] { return floorMap.floorFlags[49] == 1; }},
        {"floor flag 50", {"flflgon 50"}, false, nothing, [] { return anySet(floorMap.floorFlags); }},
        {"item 255", {"itemget 255"}, true, nothing, [] { return hero.items[0] == 255; }},
        {"item 256", {"itemget 256"}, false, nothing, [] { return anySet(hero.items); }},
        {"equipped item 255", ifHeld("equipif 255"), true,
         [] {
             itemDefs[255].kind = kKindWeapon;
             hero.weapon = 255;
         },
         heldFlag},
        {"treasure 19", {"treasureget 19"}, true, nothing, [] { return hero.valuables[0] == 19; }},
        {"treasure 20", {"treasureget 20"}, false, nothing, [] { return anySet(hero.valuables); }},
        // tresureif looks through the carried list for any number it can hold,
        // one the table cannot name too (a save may bring it); 256 is not 0.
        {"treasure 19 held", ifHeld("tresureif 19"), true, [] { hero.valuables[3] = 19; }, heldFlag},
        {"treasure 20 held", ifHeld("tresureif 20"), true, [] { hero.valuables[3] = 20; }, heldFlag},
        {"treasure 255 held", ifHeld("tresureif 255"), true, [] { hero.valuables[3] = 255; }, heldFlag},
        {"treasure 256 among empty slots", ifHeld("tresureif 256"), false, nothing, heldFlag},
        // Every floor reached is at least any number below 1.
        {"deepest floor 0", ifHeld("cfloorif 0"), true, [] { hero.deepestFloor = 1; }, heldFlag},
        {"deepest floor -1", ifHeld("cfloorif -1"), true, [] { hero.deepestFloor = 1; }, heldFlag},
        {"deepest floor -2147483648", ifHeld("cfloorif -2147483648"), true, [] { hero.deepestFloor = 0; }, heldFlag},
        {"deepest floor 65535",
         {"cfloor 65535"},
         true,
         [] { hero.deepestFloor = 1; },
         [] { return hero.deepestFloor == 65535; }},
        {"deepest floor 65536",
         {"cfloor 65536"},
         false,
         [] { hero.deepestFloor = 1; },
         [] { return hero.deepestFloor != 1; }},
        {"gold 1", {"goldget 1"}, true, [] { hero.gold = 0; }, [] { return hero.gold > 0; }},
        {"gold 0", {"goldget 0"}, false, [] { hero.gold = 0; }, [] { return hero.gold > 0; }},
        {"music 255", {"music 255"}, true, nothing, [] { return game.bgmNumber == 255; }},
        {"music 256", {"music 256"}, false, nothing, [] { return game.bgmNumber != 0; }},
        {"warp to the corner (0, 15)", {"warp 0 15"}, true, nothing, [] { return heroPosition.posX == 0; }},
        {"warp to y 16", {"warp 0 16"}, false, nothing, [] { return heroPosition.posX == 0; }},
        {"step 1", {"step 1"}, true, nothing, [] { return heroPosition.posY == EventCell::kY - 1; }},
        {"step -1", {"step -1"}, false, nothing, [] { return heroPosition.posY != EventCell::kY; }},
        {"enemy 255 to music 255",
         {"battle 255 255 0", "msg 勝った"},
         true,
         [] { enemyDefs[255].hp = 5; },
         [] { return game.scene == kSceneBattle; }},
        {"enemy 0",
         {"battle 0 21 0", "msg 勝った"},
         false,
         [] { enemyDefs[0].hp = 5; },
         [] { return game.scene == kSceneBattle; }},
        {"music 256 in a battle",
         {"battle 1 256 0", "msg 勝った"},
         false,
         [] { enemyDefs[1].hp = 5; },
         [] { return game.scene == kSceneBattle; }},
        // Only 1 blocks the escape; the checker asks for 0 or 1, but as a slip
        // of the pen, not as a line the game skips.
        {"escape 2",
         {"battle 1 21 2", "msg 勝った"},
         true,
         [] { enemyDefs[1].hp = 5; },
         [] { return game.scene == kSceneBattle; }},
    };
    return cases;
}

bool gameRuns(const BoundCase& c) {
    EventCell cell(c.script);
    c.arrange();
    cell.enter();
    cell.frame();
    return c.acted();
}

// What the checker says the game does with a line out of bounds: a condition
// counts as not held, any other line is skipped.
std::string outOfBoundsNote(const std::string& line) {
    const ScriptCommand* command = findScriptCommand(line.substr(0, line.find(' ')));
    return kit::sjisToUtf8(command && command->branch == BranchRole::Opens ? "成り立たないものとして扱います"
                                                                           : "何もせずに飛ばします");
}

// The checker reports the first line of the event script as out of the game's
// bounds, and says what the game does with it.
bool checkerReportsOutOfBounds(const std::filesystem::path& dir, const BoundCase& c) {
    const std::string file = "shinario/event_1_1.txt";
    contentfixture::writeBytes(dir / file, crlfLines(c.script));
    const datacheck::Report report = datacheck::checkDataFolder(dir.string(), {true});
    for (const auto& p : report.problems()) {
        if (!p.warning && p.file == file && p.line == 1 &&
            p.text.find(outOfBoundsNote(c.script[0])) != std::string::npos)
            return true;
    }
    return false;
}

TEST(ScriptBounds, TheGameAndTheCheckerAgreeOnEveryArgumentKind) {
    const auto dir = contentfixture::buildMinimal("script_bounds");
    for (const BoundCase& c : boundCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gameRuns(c), c.inBounds);
        EXPECT_EQ(checkerReportsOutOfBounds(dir, c), !c.inBounds);
    }
}

}  // namespace
