// What the items and spells of the camp menu do.
#include "dungeon/camp_actions.h"

#include "shared/game_data.h"
#include "shared/hero.h"
#include "shared/scene_change.h"
#include "shared/shared_draw.h"
#include "shared/sound.h"
#include "shared/tables.h"

#include <algorithm>

namespace {

const char kNothingHappened[] = "しかし、何もおこらなかった！";

// Base power, a spread of whole hundreds of percent, and one die throw for
// every level of the hero.
int restoreAmount(const ActionDef& action) {
    const int spread = kit::randomInt(action.power * (action.spreadPct / 100));
    const int dice = 1 + kit::randomInt(action.diceSides);
    return action.power + spread + hero.level * dice;
}

// Restores HP or MP and says so; false when the action restores something else.
bool restore(const ActionDef& action) {
    const int amount = restoreAmount(action);
    if (action.effectTarget == kTargetHp) {
        hero.hp = static_cast<std::uint16_t>(std::min<int>(hero.hp + amount, hero.maxHp));
        formatText(game.messageLines[1], "%sのHPは回復した！", hero.name.c_str());
        return true;
    }
    if (action.effectTarget == kTargetMp) {
        hero.mp = static_cast<std::uint16_t>(std::min<int>(hero.mp + amount, hero.maxMp));
        formatText(game.messageLines[1], "%sのMPは回復した！", hero.name.c_str());
        return true;
    }
    game.messageLines[1] = kNothingHappened;
    return false;
}

std::uint8_t& equipmentSlot(int kind) {
    if (kind == kKindWeapon) return hero.weapon;
    if (kind == kKindArmor) return hero.armor;
    return hero.shield;
}

void equip(int slot, int item) {
    std::uint8_t& worn = equipmentSlot(itemDefs[item].kind);
    const int previous = worn;
    worn = static_cast<std::uint8_t>(item);
    removeItemAt(slot);
    // The old piece goes to the end of the list.
    if (previous != 0) addItem(previous);
    formatText(game.messageLines[0], "%sは", hero.name.c_str());
    formatText(game.messageLines[1], "%sを装備した。", itemDefs[item].name.c_str());
    playSound(kSoundCompleted);
    recomputeHeroStats();
    requestScene(kSceneDungeon);
}

// What using the item costs: HP (never below 1), MP, or a chance in percent
// that the item is used up.
void payItemCost(const ActionDef& action, int slot, bool stillCarried) {
    switch (action.costKind) {
        case kCostHp: hero.hp = static_cast<std::uint16_t>(std::max(1, hero.hp - action.cost)); break;
        case kCostMp: hero.mp = static_cast<std::uint16_t>(std::max(0, hero.mp - action.cost)); break;
        case kCostItemUse: {
            const int roll = 1 + kit::randomInt(99);
            // An equipped item has already left the list: its slot now holds
            // another item, which must not be used up in its place.
            if (roll < action.cost && stillCarried) removeItemAt(slot);
            break;
        }
        default: break;
    }
}

}  // namespace

CampLimits campLimits(int page, int listPage, int campSpellCount) {
    switch (page) {
        case kCampItems: return {4, 1};
        case kCampMagic:
            if (campSpellCount < 6) return {campSpellCount - 1, 0};
            return {listPage == 0 ? 4 : campSpellCount - 6, 1};
        case kCampSave:
        case kCampLoad: return {3, 1};
        case kCampValuables: return {4, 2};
        default: return {4, 0};
    }
}

bool useItemInCamp(int slot) {
    if (slot < 0 || slot >= static_cast<int>(hero.items.size())) return false;
    const int item = hero.items[slot];
    const ItemDef& def = itemDefs[item];
    // An item whose action number lies outside the table acts like one with no
    // action at all.
    const ActionDef& action = actionRow(def.useAction);
    clearMessageLines();
    bool stillCarried = true;
    switch (def.kind) {
        case kKindWeapon:
        case kKindArmor:
        case kKindShield:
            equip(slot, item);
            stillCarried = false;
            break;
        case kKindTool:
            formatText(game.messageLines[0], "%sを使った！", def.name.c_str());
            switch (action.effect) {
                case kEffectHelp:
                    // Restoring something other than HP or MP costs nothing
                    // and keeps the menu open.
                    if (!restore(action)) return false;
                    playSound(kSoundRecover);
                    requestScene(kSceneDungeon);
                    break;
                case kEffectMap:
                    playSound(kSoundMap);
                    requestScene(kSceneFullMap);
                    break;
                case kEffectReturn: requestScene(kSceneReturnHome); break;
                default:
                    game.messageLines[1] = kNothingHappened;
                    requestScene(kSceneDungeon);
                    return false;
            }
            break;
        default: break;
    }
    payItemCost(action, slot, stillCarried);
    return true;
}

bool castSpellInCamp(int spell) {
    const ActionDef& action = actionRow(spell);
    clearMessageLines();
    if (action.costKind == kCostHp) {
        // A spell paid in HP may not leave the hero at 0.
        if (hero.hp <= action.cost) {
            game.messageLines[0] = "HPが足りない。";
            requestScene(kSceneDungeon);
            return false;
        }
        hero.hp = static_cast<std::uint16_t>(hero.hp - action.cost);
    } else if (action.costKind == kCostMp) {
        if (hero.mp < action.cost) {
            game.messageLines[0] = "MPが足りない。";
            requestScene(kSceneDungeon);
            return false;
        }
        hero.mp = static_cast<std::uint16_t>(hero.mp - action.cost);
    }
    formatText(game.messageLines[0], "%s%s", hero.name.c_str(), action.useText.c_str());
    switch (action.effect) {
        case kEffectHelp:
            // The cost is paid even when the spell restores nothing.
            if (!restore(action)) return false;
            playSound(kSoundRecover);
            requestScene(kSceneDungeon);
            return true;
        case kEffectMap:
            playSound(kSoundMap);
            requestScene(kSceneFullMap);
            return true;
        case kEffectReturn: requestScene(kSceneReturnHome); return true;
        default:
            game.messageLines[1] = kNothingHappened;
            requestScene(kSceneDungeon);
            return false;
    }
}
