// Scene 20, the battle: its entry, the five steps of every update and the
// decisions of the fighting phases. The end of a battle (victory, found items,
// defeat) is in battle_rewards.cpp and game_over.cpp, the screen in
// battle_screen.cpp.
#include "battle/action_rules.h"
#include "battle/battle_actions.h"
#include "battle/battle_phases.h"
#include "battle/battle_screen.h"
#include "battle/battle_state.h"
#include "dungeon/cell_phases.h"
#include "dungeon/event_script.h"
#include "dungeon/floor_map.h"
#include "shared/game_data.h"
#include "shared/hero.h"
#include "shared/input.h"
#include "shared/scene_change.h"
#include "battle/battle_flow.h"
#include "shared/shared_draw.h"
#include "shared/sound.h"
#include "shared/tables.h"
#include "shared/table_fields.h"

#include <array>

BattleEnemy currentEnemy;
BattleState battleState;

namespace {

constexpr int kListLines = 5;     // lines per page of the item and spell lists
constexpr int kCommandCount = 4;  // attack, magic, item, flee

// The values are the cursor's lines in the command window, so commandDecision can switch on
// game.cursor directly.
enum Command : int { kCommandAttack = 0, kCommandMagic = 1, kCommandItem = 2, kCommandFlee = 3 };

// Both bounds are zero-based and inclusive; the defaults describe a single line on a single page.
struct CursorBounds {
    int lastLine = 0;
    int lastPage = 0;
};

// The spell list's second page is odd: its last line is n - 6, so with eleven
// or twelve spells the cursor may go below the five drawn lines.
CursorBounds spellListBounds() {
    std::array<int, 12> spells{};
    const int count = listSpells(spells, kUsableInBattle);
    if (count <= kListLines) return {count > 0 ? count - 1 : 0, 0};
    return {game.listPage == 0 ? kListLines - 1 : count - 6, 1};
}

CursorBounds cursorBounds() {
    switch (game.scenePhase) {
        case kPhaseCommand: return {kCommandCount - 1, 0};
        case kPhaseItemList:
        // Both item lists span two full pages of five lines however many slots are filled;
        // itemListDecision ignores the empty ones.
        case kPhaseInventoryFull: return {kListLines - 1, 1};
        case kPhaseSpellList: return spellListBounds();
        default: return {};
    }
}

bool phaseHasCursor() {
    const int phase = game.scenePhase;
    return phase == kPhaseCommand || phase == kPhaseItemList || phase == kPhaseSpellList ||
           phase == kPhaseInventoryFull;
}

// ---- entry ----------------------------------------------------------------------

void zeroBattleOnlyFields() {
    // Deeds write boosts, sleep and the seal back into the hero, so without this reset they would
    // carry over from one battle to the next.
    hero.attackBoost = 0;
    hero.magicBoost = 0;
    hero.guardBoost = 0;
    hero.sleepTurns = 0;
    hero.magicSealed = 0;
    currentEnemy.attackBoost = 0;
    currentEnemy.magicBoost = 0;
    currentEnemy.guardBoost = 0;
    currentEnemy.sleepTurns = 0;
    currentEnemy.magicSealed = 0;
}

// currentEnemy must be filled before this runs, because its name and picture are read here.
// resetBattle wipes the enemy as well as the battle state, so it belongs before the filling, not
// after it.
void enterBattle() {
    game.listPage = 0;
    game.cursor = 0;
    game.inputLockTime = 0;
    clearMessageLines();
    lockInput();
    playBgm(dungeonState.battleBgm);
    clearMessageLines();
    formatText(game.messageLines[0], "%sがあらわれた！", currentEnemy.name.c_str());
    zeroBattleOnlyFields();
    // The old picture goes first, since the assignment below overwrites its handle.
    releaseHandle(game.scenePicture);
    // A picture name that leaves the monster folder shows no picture.
    game.scenePicture = fileNameStaysInFolder(currentEnemy.picture)
                            ? kit::loadPicture(formatted("monster\\%s", currentEnemy.picture.c_str()))
                            : 0;
    battleState.battleTurn = 1;
    // Remembers directions still held from walking, so that they don't move the cursor until
    // cursorPressed sees them released.
    battleState.directionsHeldAtStart = game.padBits & (kPadUp | kPadDown | kPadLeft | kPadRight);
}

// ---- step 1: the phase's own work ------------------------------------------------------

void heroAsleepWork() {
    clearMessageLines();
    if (hero.sleepTurns <= 0) return;
    // The roll is 0 or 1, so a sleep of 2 lasts at least two passes through this phase and can
    // last longer. A hero with 1 turn left either wakes now or sleeps on.
    hero.sleepTurns = static_cast<std::int16_t>(hero.sleepTurns - kit::randomInt(1));
    if (hero.sleepTurns > 0) {
        formatText(game.messageLines[0], "%sは眠っている………", hero.name.c_str());
    } else {
        hero.sleepTurns = 0;
        formatText(game.messageLines[0], "%sは目をさました！", hero.name.c_str());
    }
}

void oneTimeWork() {
    switch (game.scenePhase) {
        case kPhaseHeroAction: heroAct(battleState.chosenAction); break;
        case kPhaseMonsterAction: monsterAct(); break;
        case kPhaseHeroAsleep: heroAsleepWork(); break;
        case kPhaseVictory: victoryWork(); break;
        case kPhaseLevelUp: levelUpWork(); break;
        case kPhaseDefeat: defeatWork(); break;
        case kPhaseItemFound: itemFoundWork(); break;
        case kPhaseInventoryFull: inventoryFullWork(); break;
        case kPhaseItemDiscarded: itemDiscardedWork(); break;
        case kPhaseItemGivenUp: itemGivenUpWork(); break;
        default: break;  // the command window and the lists have none
    }
}

void phaseWork() {
    const int phase = game.scenePhase;
    if (phase == kPhaseCommand || phase == kPhaseItemList || phase == kPhaseSpellList) {
        battleState.phaseDone = true;
        return;
    }
    // The work must run once per phase, not once per update: heroAct and monsterAct roll dice and
    // change HP, and would strike again on every update while the player reads the report.
    if (battleState.phaseDone) return;
    oneTimeWork();
    // Set after the work, so a false written to phaseDone during the work does not survive. The
    // decision and cancel steps run later in the update, and can therefore arm the next phase.
    battleState.phaseDone = true;
}

// ---- step 2: cursor keys ----------------------------------------------------------------

// A direction pressed for the cursor: not one still held from before the battle.
bool cursorPressed(PadBits direction) {
    return (battleState.directionsHeldAtStart & direction) == 0 && pressed(direction);
}

void moveCursor() {
    // Bits are only removed here, so a direction that has been let go once works normally for the
    // rest of the battle.
    battleState.directionsHeldAtStart &= game.padBits;  // a released direction is free again
    if (!phaseHasCursor()) return;
    // Taken once, before any key is handled: a page change in this update does not alter the line
    // bound used here.
    const CursorBounds bounds = cursorBounds();
    if (cursorPressed(kPadUp)) {
        game.cursor = game.cursor <= 0 ? bounds.lastLine : game.cursor - 1;
        playSound(kSoundCursor);
        lockInput();
    }
    if (cursorPressed(kPadDown)) {
        // A cursor left below the last line (after a cancelled list) comes back to the top.
        game.cursor = game.cursor >= bounds.lastLine ? 0 : game.cursor + 1;
        playSound(kSoundCursor);
        lockInput();
    }
    const bool severalPages = bounds.lastPage > 0;
    if (cursorPressed(kPadLeft)) {
        game.listPage = game.listPage <= 0 ? bounds.lastPage : game.listPage - 1;
        if (severalPages) {
            playSound(kSoundCursor);
            lockInput();
        }
    }
    if (cursorPressed(kPadRight)) {
        game.listPage = game.listPage >= bounds.lastPage ? 0 : game.listPage + 1;
        if (severalPages) {
            playSound(kSoundCursor);
            lockInput();
        }
    }
}

// ---- step 3: the decision of each phase ------------------------------------------------------

void chooseAction(int action) {
    battleState.chosenAction = action;
    // Clears the slot of an earlier item use; otherwise a plain attack would count as coming from
    // an item.
    battleState.usedItemSlot = -1;
    battleState.phaseDone = false;
    game.scenePhase = kPhaseHeroAction;
}

// phaseDone needs no reset here, because phaseWork has no one-time work for the lists.
void openList(int phase) {
    game.scenePhase = phase;
    game.cursor = 0;
    game.listPage = 0;
}

void commandDecision() {
    switch (game.cursor) {
        case kCommandAttack: chooseAction(battleRules::kAttackAction); break;
        case kCommandMagic: openList(kPhaseSpellList); break;
        case kCommandItem: openList(kPhaseItemList); break;
        case kCommandFlee: chooseAction(battleRules::kFleeAction); break;
        default: break;  // a cursor below the commands selects nothing
    }
    playSound(kSoundDecision);
}

int listPosition() { return game.listPage * kListLines + game.cursor; }

void itemListDecision() {
    if (itemInSlot(listPosition()) != 0) tryUseItem(listPosition());
}

void spellListDecision() {
    // tryCastSpell does not touch the slot, so it is cleared here; a spell cast after an item was
    // used would otherwise be treated as that item's deed.
    battleState.usedItemSlot = -1;
    std::array<int, 12> spells{};
    // Uses the same filter as spellListBounds, so that cursor positions and spells match. Entries
    // past the last spell stay 0 and select nothing.
    listSpells(spells, kUsableInBattle);
    const int position = listPosition();
    if (position < 0 || position >= static_cast<int>(spells.size())) return;
    if (spells[static_cast<std::size_t>(position)] != 0) tryCastSpell(spells[static_cast<std::size_t>(position)]);
}

void heroActionDecision() {
    // A dead enemy takes precedence over an escape. The test for exactly 0 relies on the rules
    // keeping HP inside its pool, so it can't go negative.
    if (currentEnemy.hp == 0) {
        battleState.phaseDone = false;
        game.scenePhase = kPhaseVictory;
    } else if (battleState.battleEscaped) {
        requestScene(kSceneDungeon);
    } else {
        battleState.phaseDone = false;
        game.scenePhase = kPhaseMonsterAction;
    }
}

void monsterActionDecision() {
    // Puts the cursor back on the first command for the hero's next turn.
    game.cursor = 0;
    game.listPage = 0;
    if (hero.hp == 0) {
        battleState.phaseDone = false;
        game.scenePhase = kPhaseDefeat;
    } else if (battleState.battleEscaped) {
        requestScene(kSceneDungeon);
    } else {
        // Counted only when the fight goes on. The monster's rotation follows this number, and it
        // also advances on turns the hero sleeps through.
        battleState.battleTurn += 1;
        battleState.phaseDone = false;
        game.scenePhase = hero.sleepTurns > 0 ? kPhaseHeroAsleep : kPhaseCommand;
    }
}

void heroAsleepDecision() {
    battleState.phaseDone = false;
    // While sleep lasts, this phase and the monster's turn alternate. A hero who has just woken
    // gets the command window at once, without another monster turn in between.
    game.scenePhase = hero.sleepTurns > 0 ? kPhaseMonsterAction : kPhaseCommand;
}

void decision() {
    switch (game.scenePhase) {
        case kPhaseCommand: commandDecision(); break;
        case kPhaseItemList: itemListDecision(); break;
        case kPhaseSpellList: spellListDecision(); break;
        case kPhaseHeroAction: heroActionDecision(); break;
        case kPhaseMonsterAction: monsterActionDecision(); break;
        case kPhaseHeroAsleep: heroAsleepDecision(); break;
        case kPhaseVictory: victoryDecision(); break;
        case kPhaseLevelUp: levelUpDecision(); break;
        case kPhaseDefeat: defeatDecision(); break;
        case kPhaseInventoryFull: inventoryFullDecision(); break;
        case kPhaseItemFound:
        case kPhaseItemDiscarded:
        case kPhaseItemGivenUp: leaveBattle(); break;
        default: break;
    }
    lockInput();
}

// ---- step 4: cancel -----------------------------------------------------------------

void cancel() {
    switch (game.scenePhase) {
        case kPhaseItemList:
        case kPhaseSpellList:
            playSound(kSoundCancel);
            game.scenePhase = kPhaseCommand;
            break;
        case kPhaseInventoryFull:
            // Giving the found item up.
            playSound(kSoundCancel);
            // The work of the full-inventory phase has already set this to true, so without the
            // reset itemGivenUpWork would not run.
            battleState.phaseDone = false;
            game.scenePhase = kPhaseItemGivenUp;
            break;
        default: break;
    }
    lockInput();
}

}  // namespace

// ---- shared helpers -------------------------------------------------------------------

int itemInSlot(int slot) {
    // A slot outside the inventory reads as 0, the same as an empty one, so callers need no range
    // check of their own.
    if (slot < 0 || slot >= static_cast<int>(hero.items.size())) return 0;
    return hero.items[static_cast<std::size_t>(slot)];
}

void leaveBattle() {
    if (eventScript.eventLinePos > 0) {
        // A scripted battle: the event scene goes on with the line after `battle`.
        game.scenePhase = kCellPhaseEvent;
        requestScene(kSceneCell);
    } else {
        requestScene(kSceneDungeon);
    }
}

void resetBattle() {
    currentEnemy = BattleEnemy{};
    battleState = BattleState{};
}

namespace battle {

bool enter() {
    // The press that started the battle must not act in it.
    enterBattle();
    return true;
}

// The order matters: the phase's work fills the message window before a press can dismiss it, and
// the cursor moves before a decision reads it. A phase chosen by a decision or a cancel starts its
// own work in the next update.
bool update() {
    phaseWork();
    moveCursor();
    if (pressed(kPadDecision)) decision();
    if (pressed(kPadCancel)) cancel();
    return true;
}

void draw() { drawBattleScreen(); }

}  // namespace battle
