/*
 * Turns a pick from the item or spell list, and each side's turn, into calls of the battle rules,
 * and carries the results into the scene. A pick that passes its test is stored as the chosen
 * action and moves the phase to the hero's action, where heroAct later performs it; a refused one
 * returns to the command window. The two turn functions let the rules change hero and currentEnemy
 * directly, then show the report and apply what it only flags: a used-up item and an escape.
 */
#include "battle/battle_actions.h"

#include "battle/action_rules.h"
#include "battle/battle_phases.h"
#include "battle/battle_state.h"
#include "shared/game_data.h"
#include "shared/hero.h"
#include "shared/shared_draw.h"
#include "shared/sound.h"
#include "shared/tables.h"

namespace {

// Report lines into the message window from the top, sounds in their order.
void show(const battleRules::Report& report) {
    clearMessageLines();
    // Report lines beyond the size of the message window are dropped.
    for (std::size_t i = 0; i < report.lines.size() && i < game.messageLines.size(); ++i) {
        game.messageLines[i] = report.lines[i];
    }
    for (int sound : report.sounds) playSound(sound);
}

battleRules::Circumstances circumstances() {
    battleRules::Circumstances when;
    when.battleTurn = battleState.battleTurn;
    when.escapeBlocked = battleState.escapeBlocked;
    when.fromItem = battleState.usedItemSlot != -1;
    return when;
}

void startAction(int action) {
    battleState.chosenAction = action;
    // Lets phaseWork run heroAct once for the new phase; left true, the deed would be skipped.
    battleState.phaseDone = false;
    game.scenePhase = kPhaseHeroAction;
}

// A refused choice costs no turn: back to the commands with the reason.
void refuse(const std::string& reason) {
    playSound(kSoundRefuse);
    game.messageLines[0] = reason;
    game.scenePhase = kPhaseCommand;
    game.cursor = 0;
    game.listPage = 0;
}

}  // namespace

void tryUseItem(int slot) {
    clearMessageLines();
    const int item = itemInSlot(slot);
    const ItemDef& row = itemDefs[static_cast<std::size_t>(item)];
    switch (battleRules::itemUse(row, actionDefs)) {
        case battleRules::ItemUse::Usable:
            // Stored before the phase changes, because circumstances() derives fromItem from it
            // and heroAct empties this slot if the item is used up.
            battleState.usedItemSlot = slot;
            startAction(row.useAction);
            return;
        case battleRules::ItemUse::NotNow: refuse(battleRules::kCannotUseNowText); return;
        case battleRules::ItemUse::Nothing: return;  // the list stays open
    }
}

void tryCastSpell(int action) {
    clearMessageLines();
    const battleRules::Refusal refusal = battleRules::spellRefusal(battleRules::actionRow(actionDefs, action), hero);
    if (refusal == battleRules::Refusal::None) {
        startAction(action);
    } else {
        refuse(battleRules::refusalText(refusal));
    }
}

void heroAct(int action) {
    const battleRules::Report report = battleRules::heroAction(action, actionDefs, circumstances(), hero, currentEnemy);
    show(report);
    if (report.itemUsedUp) removeItemAt(battleState.usedItemSlot);
    if (report.escaped) battleState.battleEscaped = true;
}

void monsterAct() {
    const battleRules::Report report = battleRules::monsterTurn(actionDefs, circumstances(), currentEnemy, hero);
    show(report);
    if (report.escaped) battleState.battleEscaped = true;
}
