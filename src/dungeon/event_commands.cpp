// The commands of the script language, one small function each; the event
// interpreter and the ending script both run them through runScriptCommand.
#include "dungeon/event_commands.h"

#include "battle/battle_state.h"
#include "dungeon/encounter_pick.h"
#include "dungeon/event_script.h"
#include "dungeon/floor_map.h"
#include "dungeon/script_language.h"
#include "shared/game_data.h"
#include "shared/error_box.h"
#include "shared/hero.h"
#include "shared/input.h"
#include "shared/scene_change.h"
#include "shared/shared_draw.h"
#include "shared/sound.h"
#include "shared/tables.h"
#include "kit/kit.h"

#include <algorithm>

namespace {

using Arguments = ScriptArguments;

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

// Each argument has been read within its bounds (script_language.h); a
// condition whose argument is not pushes "not held" without coming here.
bool heroFlagIf(const Arguments& a) { return hero.flags[a.numbers[0]] == 1; }

bool floorFlagIf(const Arguments& a) { return floorMap.floorFlags[a.numbers[0]] == 1; }

bool itemIf(const Arguments& a) { return a.numbers[0] == 0 || listHolds(hero.items, a.numbers[0]); }

bool treasureIf(const Arguments& a) { return listHolds(hero.valuables, a.numbers[0]); }

bool equippedInItsSlot(std::int32_t item) {
    switch (itemDefs[item].kind) {
        case kKindWeapon: return hero.weapon == item;
        case kKindArmor: return hero.armor == item;
        case kKindShield: return hero.shield == item;
        default: return false;
    }
}

bool equipIf(const Arguments& a) { return equippedInItsSlot(a.numbers[0]); }

bool deepestFloorIf(const Arguments& a) { return hero.deepestFloor >= a.numbers[0]; }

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

LineOutcome message(const Arguments& a) {
    // On a full page the line runs again after the button, on the fresh page.
    if (!roomForMessageLine()) return LineOutcome::EndsFrame;
    game.messageLines[script().messageLine] = a.text;
    script().messageLine += 1;
    return LineOutcome::Next;
}

LineOutcome waitLine() {
    waitForButton(true);
    return pauseAfterThisLine();
}

LineOutcome yesNoCheck() {
    game.yesNoPrompt = kPromptWaiting;
    lockInput();
    return pauseAfterThisLine();
}

// ---- the hero's flags, belongings and money ----------------------------------------------

LineOutcome heroFlagOn(const Arguments& a) {
    hero.flags[a.numbers[0]] = 1;
    return LineOutcome::Next;
}

LineOutcome floorFlagOn(const Arguments& a) {
    floorMap.floorFlags[a.numbers[0]] = 1;
    return LineOutcome::Next;
}

LineOutcome deepestFloorAtLeast(const Arguments& a) {
    if (hero.deepestFloor < a.numbers[0]) hero.deepestFloor = static_cast<std::uint16_t>(a.numbers[0]);
    return LineOutcome::Next;
}

LineOutcome itemGet(const Arguments& a) {
    // A full pack loses the item without a word.
    if (!inventoryFull()) addItem(a.numbers[0]);
    return LineOutcome::Next;
}

LineOutcome equipmentLost() {
    hero.weapon = 0;
    hero.armor = 0;
    hero.shield = 0;
    recomputeHeroStats();
    return LineOutcome::Next;
}

LineOutcome recover() {
    playSound(kSoundRecover);
    hero.hp = hero.maxHp;
    hero.mp = hero.maxMp;
    return LineOutcome::Next;
}

LineOutcome treasureGet(const Arguments& a) {
    const std::int32_t treasure = a.numbers[0];
    for (auto& slot : hero.valuables) {
        if (slot == 0) {
            slot = static_cast<std::uint8_t>(treasure);
            break;
        }
    }
    return LineOutcome::Next;
}

LineOutcome goldGet(const Arguments& a) {
    const std::int32_t amount = a.numbers[0];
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

LineOutcome eventPicture(const Arguments& a) {
    loadScenePicture(kEventPictureFolder, a.text);
    return LineOutcome::Next;
}

LineOutcome pictureOff() {
    releaseHandle(game.scenePicture);
    return LineOutcome::Next;
}

LineOutcome monsterPicture(const Arguments& a) {
    loadScenePicture(kMonsterPictureFolder, a.text);
    return LineOutcome::Next;
}

LineOutcome music(const Arguments& a) {
    playBgm(a.numbers[0]);
    return LineOutcome::Next;
}

LineOutcome sound(const Arguments& a) {
    playSound(a.numbers[0]);
    return LineOutcome::Next;
}

// ---- moving the hero -----------------------------------------------------------------------

LineOutcome step(const Arguments& a) {
    const std::int32_t cells = a.numbers[0];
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

LineOutcome turn() {
    heroPosition.facing = kit::randomInt(3);
    playSound(kSoundTurn);
    return LineOutcome::Next;
}

LineOutcome shoot() {
    heroPosition.floor -= 1;
    settleEndOfScript();
    requestScene(kScenePass);  // the floor below is loaded afresh
    playSound(kSoundFall);
    return LineOutcome::Returned;
}

LineOutcome warp(const Arguments& a) {
    heroPosition.posX = a.numbers[0];
    heroPosition.posY = a.numbers[1];
    playSound(kSoundReturn);
    // Nothing after it runs; the event ends in the next frame.
    script().eventLinePos = script().eventLineCount;
    return LineOutcome::Returned;
}

// ---- battles, the ending, the end ---------------------------------------------------------

LineOutcome battleLine(const Arguments& a) {
    const std::int32_t enemy = a.numbers[0];
    const std::int32_t bgm = a.numbers[1];
    const std::int32_t noEscape = a.numbers[2];
    // A row without hit points was never filled in: the fight would be won
    // before it began. The line does nothing.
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

LineOutcome endingLine() {
    requestScene(kSceneEndingText);
    return LineOutcome::EndsFrame;
}

LineOutcome eventEnd() {
    script().eventLinePos = script().eventLineCount;
    return LineOutcome::Next;
}

LineOutcome holdsIf(const ScriptCommand& command, bool held) {
    pushCondition(command.opens, held);
    return LineOutcome::Next;
}

}  // namespace

LineOutcome runScriptCommand(const ScriptCommand& command, const std::vector<std::string>& words) {
    Arguments a;
    if (!readScriptArguments(command, words, a)) {
        // A condition whose argument is missing or out of bounds counts as not
        // held, so that its `else` and `end` still pair with it.
        if (command.branch == BranchRole::Opens) pushCondition(command.opens, false);
        return LineOutcome::Next;
    }
    using Id = ScriptCommandId;
    switch (command.id) {
        case Id::Message: return message(a);
        case Id::Wait: return waitLine();
        case Id::YesNo: return yesNoCheck();
        case Id::HeroFlagIf: return holdsIf(command, heroFlagIf(a));
        case Id::FloorFlagIf: return holdsIf(command, floorFlagIf(a));
        case Id::EquipIf: return holdsIf(command, equipIf(a));
        case Id::ItemIf: return holdsIf(command, itemIf(a));
        case Id::TreasureIf: return holdsIf(command, treasureIf(a));
        case Id::DeepestFloorIf: return holdsIf(command, deepestFloorIf(a));
        case Id::HeroFlagOn: return heroFlagOn(a);
        case Id::FloorFlagOn: return floorFlagOn(a);
        case Id::DeepestFloor: return deepestFloorAtLeast(a);
        case Id::ItemGet: return itemGet(a);
        case Id::EquipmentLost: return equipmentLost();
        case Id::Recover: return recover();
        case Id::TreasureGet: return treasureGet(a);
        case Id::GoldGet: return goldGet(a);
        case Id::EventPicture: return eventPicture(a);
        case Id::PictureOff: return pictureOff();
        case Id::MonsterPicture: return monsterPicture(a);
        case Id::Music: return music(a);
        case Id::Sound: return sound(a);
        case Id::Step: return step(a);
        case Id::Turn: return turn();
        case Id::Shoot: return shoot();
        case Id::Warp: return warp(a);
        case Id::Battle: return battleLine(a);
        case Id::Else: return elseLine();
        case Id::End: return endLine();
        case Id::Ending: return endingLine();
        case Id::EventEnd: return eventEnd();
    }
    return LineOutcome::Next;
}

LineOutcome runEventLine(const std::vector<std::string>& words, bool skipping) {
    if (words.empty()) return LineOutcome::Next;
    const ScriptCommand* command = findScriptCommand(words[0]);
    if (command == nullptr) return LineOutcome::Next;  // a comment or any other word
    // Only `else` and `end` act while a branch is being skipped.
    if (skipping && !command->runsWhileSkipping()) return LineOutcome::Next;
    return runScriptCommand(*command, words);
}
