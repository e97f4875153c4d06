// The end of a won battle: the victory and its rewards, level-ups, and the
// monster's item, found or (with a full inventory) traded for a carried one or
// given up.
#include "battle/battle_phases.h"
#include "battle/battle_state.h"
#include "battle/reward_rules.h"
#include "shared/game_data.h"
#include "shared/hero.h"
#include "shared/input.h"
#include "shared/shared_draw.h"
#include "shared/sound.h"
#include "shared/tables.h"

namespace {

constexpr int kListLines = 5;

int discardSlot() { return game.listPage * kListLines + game.cursor; }

const std::string& foundItemName() { return itemRow(currentEnemy.dropItem).name; }

// After the victory text or the level-up: the found item, or back to the road.
void toFoundItemOrLeave() {
    if (battleState.droppedItem != 0) {
        battleState.phaseDone = false;
        game.scenePhase = inventoryFull() ? kPhaseInventoryFull : kPhaseItemFound;
    } else {
        leaveBattle();
    }
}

// "<monster>は" / "<item>を持っていた！": how every found-item text begins.
void monsterWasCarrying() {
    clearMessageLines();
    formatText(game.messageLines[0], "%sは", currentEnemy.name.c_str());
    formatText(game.messageLines[1], "%sを持っていた！", foundItemName().c_str());
}

}  // namespace

void victoryWork() {
    playBgmOnce(kMusicVictory);
    clearMessageLines();
    formatText(game.messageLines[0], "%sを倒した！", currentEnemy.name.c_str());
    const std::vector<std::string> reward = rewardRules::rewardLines(currentEnemy.expReward, currentEnemy.goldReward);
    for (std::size_t i = 0; i < reward.size(); ++i) game.messageLines[1 + i] = reward[i];
    hero.exp = rewardRules::addCapped(hero.exp, currentEnemy.expReward, kExpCap);
    hero.gold = rewardRules::addCapped(hero.gold, currentEnemy.goldReward, kGoldCap);
}

void victoryDecision() {
    lockInput();
    battleState.levelUps = 0;
    battleState.learnedSpell = 0;
    battleState.droppedItem = 0;
    const rewardRules::LevelUps gained = rewardRules::gainLevels(hero, levelTable);
    battleState.levelUps = gained.levels;
    battleState.learnedSpell = gained.learnedSpell;
    recomputeHeroStats();
    if (rewardRules::itemDropped(currentEnemy.dropItem, currentEnemy.dropChance)) {
        battleState.droppedItem = currentEnemy.dropItem;
    }
    if (battleState.levelUps > 0) {
        battleState.phaseDone = false;
        game.scenePhase = kPhaseLevelUp;
    } else {
        toFoundItemOrLeave();
    }
}

void levelUpWork() {
    playBgmOnce(kMusicLevelUp);
    clearMessageLines();
    // One line stands for every level gained; only the last spell is named.
    formatText(game.messageLines[0], "%sはレベルが上がった！", hero.name.c_str());
    if (battleState.learnedSpell != 0 && battleState.learnedSpell < kActionRows) {
        formatText(game.messageLines[1], "%sの魔法を覚えた！", actionRow(battleState.learnedSpell).name.c_str());
    }
}

void levelUpDecision() {
    lockInput();
    toFoundItemOrLeave();
}

void itemFoundWork() {
    monsterWasCarrying();
    formatText(game.messageLines[2], "%sは", hero.name.c_str());
    formatText(game.messageLines[3], "%sを手に入れた！", foundItemName().c_str());
    addItem(currentEnemy.dropItem);
}

void inventoryFullWork() {
    monsterWasCarrying();
    game.messageLines[2] = "しかし、これ以上持つことができない。";
    game.messageLines[3] = "手持ちのアイテムを何か捨てますか？";
    game.messageLines[4] = "(決定：選んだものを捨てる";
    game.messageLines[5] = " キャンセル：あきらめる)";
}

void inventoryFullDecision() {
    if (itemInSlot(discardSlot()) == 0) return;
    playSound(kSoundDecision);
    battleState.phaseDone = false;
    game.scenePhase = kPhaseItemDiscarded;
}

void itemDiscardedWork() {
    const int slot = discardSlot();
    clearMessageLines();
    formatText(game.messageLines[0], "%sは", hero.name.c_str());
    formatText(game.messageLines[1], "%sを捨て", itemRow(itemInSlot(slot)).name.c_str());
    formatText(game.messageLines[2], "%sを手に入れた！", foundItemName().c_str());
    // The items behind the thrown one move up; the new one lands last.
    removeItemAt(slot);
    addItem(currentEnemy.dropItem);
}

void itemGivenUpWork() {
    clearMessageLines();
    formatText(game.messageLines[0], "%sは", hero.name.c_str());
    formatText(game.messageLines[1], "%sをあきらめた。", foundItemName().c_str());
}
