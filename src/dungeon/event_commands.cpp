// The commands of the event scripts, one small function each, and the helpers
// the ending script shares with them.
#include "dungeon/event_commands.h"

#include "battle/battle_state.h"
#include "dungeon/encounter_draw.h"
#include "dungeon/event_script.h"
#include "dungeon/floor_map.h"
#include "frame/game_data.h"
#include "frame/game_loop.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/scenes.h"
#include "frame/shared_draw.h"
#include "frame/sound.h"
#include "frame/tables.h"
#include "kit/kit.h"

#include <algorithm>

namespace {

using Words = std::vector<std::string>;

constexpr std::int32_t kLastHeroFlag = 99;
constexpr std::int32_t kLastFloorFlag = kFloorFlagCount - 1;
constexpr std::int32_t kLastItem = kItemRows - 1;
constexpr std::int32_t kLastEnemy = kEnemyRows - 1;
constexpr std::int32_t kLastTreasure = kTreasureRows - 1;
constexpr std::int32_t kLastMusic = kBgmRows - 1;
constexpr std::int32_t kLastSound = kSoundRows - 1;
constexpr std::int32_t kLastDeepestFloor = 65535;

constexpr const char* kEventPictureFolder = "image\\event\\";
constexpr const char* kMonsterPictureFolder = "monster\\";

EventScriptState& script() { return eventScript; }

// Lines that wait leave eventLinePos on the line after them.
LineOutcome pauseAfterThisLine() {
    script().eventLinePos += 1;
    return LineOutcome::EndsFrame;
}

// ---- branches -------------------------------------------------------------------

void pushCondition(std::int32_t kind, bool held) {
    script().branchStack.push_back(held ? BranchEntry{kind, kBranchHeld, 0} : BranchEntry{kind, kBranchNotHeld, 1});
}

template <std::size_t N>
bool listHolds(const std::array<std::uint8_t, N>& list, std::int32_t number) {
    return std::find(list.begin(), list.end(), static_cast<std::uint8_t>(number)) != list.end();
}

// A condition whose argument is missing or out of range counts as not held, so
// that its `else` and `end` still pair with it.
LineOutcome heroFlagIf(const Words& words) {
    std::int32_t flag = 0;
    pushCondition(kBranchHeroFlag, numberArgumentIn(words, 1, 0, kLastHeroFlag, flag) && hero.flags[flag] == 1);
    return LineOutcome::Next;
}

LineOutcome floorFlagIf(const Words& words) {
    std::int32_t flag = 0;
    pushCondition(kBranchFloorFlag,
                  numberArgumentIn(words, 1, 0, kLastFloorFlag, flag) && floorMap.floorFlags[flag] == 1);
    return LineOutcome::Next;
}

LineOutcome itemIf(const Words& words) {
    std::int32_t item = 0;
    const bool known = numberArgumentIn(words, 1, 0, kLastItem, item);
    pushCondition(kBranchItem, known && (item == 0 || listHolds(hero.items, item)));
    return LineOutcome::Next;
}

LineOutcome treasureIf(const Words& words) {
    std::int32_t treasure = 0;
    const bool known = numberArgumentIn(words, 1, 0, kLastItem, treasure);
    pushCondition(kBranchTreasure, known && listHolds(hero.valuables, treasure));
    return LineOutcome::Next;
}

bool equippedInItsSlot(std::int32_t item) {
    switch (itemDefs[item].kind) {
        case kKindWeapon: return hero.weapon == item;
        case kKindArmor: return hero.armor == item;
        case kKindShield: return hero.shield == item;
        default: return false;
    }
}

LineOutcome equipIf(const Words& words) {
    std::int32_t item = 0;
    pushCondition(kBranchEquipped, numberArgumentIn(words, 1, 0, kLastItem, item) && equippedInItsSlot(item));
    return LineOutcome::Next;
}

LineOutcome deepestFloorIf(const Words& words) {
    std::int32_t floor = 0;
    pushCondition(kBranchDeepestFloor, numberArgument(words, 1, floor) && hero.deepestFloor >= floor);
    return LineOutcome::Next;
}

LineOutcome elseLine() {
    auto& stack = script().branchStack;
    if (stack.empty()) {
        showError("EROOR：分岐処理なしでelse文が実行されました。");
        return LineOutcome::Next;
    }
    stack.back().skip = stack.back().result == kBranchHeld ? 1 : 0;
    return LineOutcome::Next;
}

LineOutcome endLine() {
    auto& stack = script().branchStack;
    if (stack.empty()) {
        showError("EROOR：分岐処理なしでend文が実行されました。");
        return LineOutcome::Next;
    }
    stack.pop_back();
    return LineOutcome::Next;
}

// ---- text and pauses -----------------------------------------------------------------

LineOutcome message(const Words& words) {
    if (words.size() < 2) return LineOutcome::Next;
    // On a full page the line runs again after the button, on the fresh page.
    if (!roomForMessageLine()) return LineOutcome::EndsFrame;
    game.messageLines[script().messageLine] = words[1];
    script().messageLine += 1;
    return LineOutcome::Next;
}

LineOutcome waitLine(const Words&) {
    waitForButton(true);
    return pauseAfterThisLine();
}

LineOutcome yesNoCheck(const Words&) {
    game.yesNoPrompt = kPromptWaiting;
    lockInput();
    return pauseAfterThisLine();
}

// ---- the hero's flags, belongings and money ----------------------------------------------

LineOutcome heroFlagOn(const Words& words) {
    std::int32_t flag = 0;
    if (numberArgumentIn(words, 1, 0, kLastHeroFlag, flag)) hero.flags[flag] = 1;
    return LineOutcome::Next;
}

LineOutcome floorFlagOn(const Words& words) {
    std::int32_t flag = 0;
    if (numberArgumentIn(words, 1, 0, kLastFloorFlag, flag)) floorMap.floorFlags[flag] = 1;
    return LineOutcome::Next;
}

LineOutcome deepestFloorAtLeast(const Words& words) {
    std::int32_t floor = 0;
    if (numberArgumentIn(words, 1, 0, kLastDeepestFloor, floor) && hero.deepestFloor < floor) {
        hero.deepestFloor = static_cast<std::uint16_t>(floor);
    }
    return LineOutcome::Next;
}

LineOutcome itemGet(const Words& words) {
    std::int32_t item = 0;
    // A full pack loses the item without a word.
    if (numberArgumentIn(words, 1, 0, kLastItem, item) && !inventoryFull()) addItem(item);
    return LineOutcome::Next;
}

LineOutcome equipmentLost(const Words&) {
    hero.weapon = 0;
    hero.armor = 0;
    hero.shield = 0;
    recomputeHeroStats();
    return LineOutcome::Next;
}

LineOutcome recover(const Words&) {
    playSound(kSoundRecover);
    hero.hp = hero.maxHp;
    hero.mp = hero.maxMp;
    return LineOutcome::Next;
}

LineOutcome treasureGet(const Words& words) {
    std::int32_t treasure = 0;
    // Treasure numbers name rows of the 20-row table of important things.
    if (!numberArgumentIn(words, 1, 0, kLastTreasure, treasure)) return LineOutcome::Next;
    for (auto& slot : hero.valuables) {
        if (slot == 0) {
            slot = static_cast<std::uint8_t>(treasure);
            break;
        }
    }
    return LineOutcome::Next;
}

LineOutcome goldGet(const Words& words) {
    std::int32_t amount = 0;
    if (!numberArgument(words, 1, amount) || amount < 1) return LineOutcome::Next;
    // Summed in 64 bits: a gift near the largest number must not wrap.
    const std::int64_t gain = std::int64_t{amount} / 2 + 1 + kit::randomInt(amount - 1);
    // A gift stops at the cap, but never takes away what selling brought above it.
    if (hero.gold < kGoldCap) {
        hero.gold = static_cast<std::uint32_t>(std::min<std::int64_t>(hero.gold + gain, kGoldCap));
    }
    formatText(game.messageLines[0], "%sは%lldゴールドを手に入れた！", hero.name.c_str(), static_cast<long long>(gain));
    script().messageLine += 1;
    if (script().messageLine > kMessageLineCount) {
        waitForButton(false);
        return pauseAfterThisLine();
    }
    return LineOutcome::Next;
}

// ---- pictures and sound ------------------------------------------------------------------

LineOutcome eventPicture(const Words& words) {
    if (words.size() >= 2) loadScenePicture(kEventPictureFolder, words[1]);
    return LineOutcome::Next;
}

LineOutcome pictureOff(const Words&) {
    releaseHandle(game.scenePicture);
    return LineOutcome::Next;
}

LineOutcome monsterPicture(const Words& words) {
    if (words.size() >= 2) loadScenePicture(kMonsterPictureFolder, words[1]);
    return LineOutcome::Next;
}

LineOutcome music(const Words& words) {
    std::int32_t number = 0;
    if (numberArgumentIn(words, 1, 0, kLastMusic, number)) playBgm(number);
    return LineOutcome::Next;
}

LineOutcome sound(const Words& words) {
    std::int32_t number = 0;
    if (numberArgumentIn(words, 1, 0, kLastSound, number)) playSound(number);
    return LineOutcome::Next;
}

// ---- moving the hero -----------------------------------------------------------------------

LineOutcome step(const Words& words) {
    std::int32_t cells = 0;
    if (!numberArgument(words, 1, cells)) return LineOutcome::Next;
    // Walls do not stop him, but the edge of the floor does: he never stands
    // outside the 16 x 16 grid.
    bool moved = false;
    for (std::int32_t i = 0; i < cells && i < kFloorSize; ++i) {
        int x = heroPosition.posX;
        int y = heroPosition.posY;
        stepToward(heroPosition.facing, x, y);
        if (!insideFloor(x, y)) break;
        heroPosition.posX = x;
        heroPosition.posY = y;
        moved = true;
    }
    // A step that leaves him where he stood is no move: counting it would leave
    // the cell unhandled and start the same event again every few frames.
    if (moved) script().heroMoved = true;
    return LineOutcome::Next;
}

LineOutcome turn(const Words&) {
    heroPosition.facing = kit::randomInt(3);
    playSound(kSoundTurn);
    return LineOutcome::Next;
}

LineOutcome shoot(const Words&) {
    heroPosition.floor -= 1;
    settleEndOfScript();
    requestScene(kScenePass);  // the floor below is loaded afresh
    playSound(kSoundFall);
    return LineOutcome::Returned;
}

LineOutcome warp(const Words& words) {
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (!numberArgumentIn(words, 1, 0, kFloorSize - 1, x) || !numberArgumentIn(words, 2, 0, kFloorSize - 1, y)) {
        return LineOutcome::Next;
    }
    heroPosition.posX = x;
    heroPosition.posY = y;
    playSound(kSoundReturn);
    // Nothing after it runs; the event ends in the next frame.
    script().eventLinePos = script().eventLineCount;
    return LineOutcome::Returned;
}

// ---- battles, the ending, the end ---------------------------------------------------------

LineOutcome battleLine(const Words& words) {
    std::int32_t enemy = 0;
    std::int32_t bgm = 0;
    std::int32_t noEscape = 0;
    if (!numberArgumentIn(words, 1, 1, kLastEnemy, enemy) || !numberArgumentIn(words, 2, 0, kLastMusic, bgm) ||
        !numberArgument(words, 3, noEscape)) {
        return LineOutcome::Next;
    }
    // Enemy 0 means "no enemy", and a row without hit points was never filled
    // in: either would be a fight won before it began. The line does nothing.
    if (enemyDefs[static_cast<std::size_t>(enemy)].hp <= 0) return LineOutcome::Next;
    prepareBattle(enemy);
    dungeonState.battleBgm = bgm;
    battleState.battleEscaped = false;
    battleState.escapeBlocked = noEscape == 1;
    requestScene(kSceneBattle);
    game.scenePhase = kPhaseCommand;
    // A victory comes back to the line after this one.
    return pauseAfterThisLine();
}

LineOutcome endingLine(const Words&) {
    requestScene(kSceneEndingText);
    return LineOutcome::EndsFrame;
}

LineOutcome eventEnd(const Words&) {
    script().eventLinePos = script().eventLineCount;
    return LineOutcome::Next;
}

struct Command {
    const char* name;
    LineOutcome (*run)(const Words&);
};

const Command kCommands[] = {
    {"msg", message},
    {"wait", waitLine},
    {"yesnochk", yesNoCheck},
    {"flgif", heroFlagIf},
    {"flflgif", floorFlagIf},
    {"equipif", equipIf},
    {"itemif", itemIf},
    {"tresureif", treasureIf},
    {"cfloorif", deepestFloorIf},
    {"flgon", heroFlagOn},
    {"flflgon", floorFlagOn},
    {"cfloor", deepestFloorAtLeast},
    {"itemget", itemGet},
    {"equiplost", equipmentLost},
    {"recover", recover},
    {"treasureget", treasureGet},
    {"goldget", goldGet},
    {"img", eventPicture},
    {"imgoff", pictureOff},
    {"monster", monsterPicture},
    {"music", music},
    {"sound", sound},
    {"step", step},
    {"turn", turn},
    {"shoot", shoot},
    {"warp", warp},
    {"battle", battleLine},
    {"ending", endingLine},
    {"eventend", eventEnd},
};

}  // namespace

LineOutcome runEventLine(const std::vector<std::string>& words, bool skipping) {
    if (words.empty()) return LineOutcome::Next;
    const std::string& command = words[0];
    // Only these two act while a branch is being skipped.
    if (command == "else") return elseLine();
    if (command == "end") return endLine();
    if (skipping) return LineOutcome::Next;
    for (const Command& known : kCommands) {
        if (command == known.name) return known.run(words);
    }
    return LineOutcome::Next;  // a comment or any other word
}
