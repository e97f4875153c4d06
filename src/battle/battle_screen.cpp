// Scene 20's screen: the dungeon view with the monster standing in it, the
// status panel, the report lines, and the command window or a list by phase.
#include "battle/battle_screen.h"

#include "battle/battle_phases.h"
#include "battle/battle_state.h"
#include "dungeon/view.h"
#include "shared/game_data.h"
#include "shared/hero.h"
#include "shared/scene_change.h"
#include "shared/shared_draw.h"
#include "shared/tables.h"

#include <array>

namespace {

constexpr int kCursorX = 360;
constexpr int kCommandX = 376;
constexpr int kCommandY = 304;
constexpr int kListY = 288;
constexpr int kRowHeight = 32;
constexpr int kListLines = 5;
constexpr int kItemPages = 2;  // ten item slots, five to a page
constexpr int kIconX = 376;
constexpr int kItemNameX = 392;
constexpr int kSpellNameX = 376;
constexpr int kSpellCostX = 560;

const char* const kCommands[] = {"攻撃", "魔法", "アイテム", "逃げる"};

void drawCommandWindow() {
    for (int i = 0; i < 4; ++i) kit::drawText(kCommandX, kCommandY + kRowHeight * i, kCommands[i]);
    kit::drawPicture(kCursorX, kCommandY + kRowHeight * game.cursor, game.cursorPicture);
}

void drawItemList() {
    for (int i = 0; i < kListLines; ++i) {
        const int item = itemInSlot(game.listPage * kListLines + i);
        if (item == 0) continue;
        const int y = kListY + kRowHeight * i;
        kit::drawPicture(kIconX, y, game.itemIcon(item));
        kit::drawText(kItemNameX, y, itemDefs[static_cast<std::size_t>(item)].name);
    }
    kit::drawPicture(kCursorX, kListY + kRowHeight * game.cursor, game.cursorPicture);
    drawPageMark(game.listPage, kItemPages);
    // An empty slot shows item 0's description, which the item table leaves empty.
    const int selected = itemInSlot(game.listPage * kListLines + game.cursor);
    drawHelpLine(itemDefs[static_cast<std::size_t>(selected)].description);
}

int spellAt(const std::array<int, 12>& spells, int position) {
    if (position < 0 || position >= static_cast<int>(spells.size())) return 0;
    return spells[static_cast<std::size_t>(position)];
}

void drawSpellList() {
    std::array<int, 12> spells{};
    const int spellCount = listSpells(spells, kUsableInBattle);
    for (int i = 0; i < kListLines; ++i) {
        const int spell = spellAt(spells, game.listPage * kListLines + i);
        if (spell == 0 || spell >= kActionRows) continue;
        const ActionDef& row = actionDefs[static_cast<std::size_t>(spell)];
        const int y = kListY + kRowHeight * i;
        kit::drawText(kSpellNameX, y, row.name);
        // Anything that is not an HP cost is labelled MP.
        kit::drawText(kSpellCostX, y, formatted(":%3d%s", row.cost, row.costKind == kCostHp ? "HP" : "MP"));
    }
    const int selected = spellAt(spells, game.listPage * kListLines + game.cursor);
    drawHelpLine(actionDefs[static_cast<std::size_t>(selected < kActionRows ? selected : 0)].description);
    kit::drawPicture(kCursorX, kListY + kRowHeight * game.cursor, game.cursorPicture);
    drawPageMark(game.listPage, spellCount > kListLines ? 2 : 1);
}

// After the last blow the monster is gone from the view.
bool monsterDefeated() {
    switch (game.scenePhase) {
        case kPhaseVictory:
        case kPhaseLevelUp:
        case kPhaseItemFound:
        case kPhaseInventoryFull:
        case kPhaseItemDiscarded:
        case kPhaseItemGivenUp: return true;
        default: return false;
    }
}

// The player chooses from a window in these phases instead of reading a report.
bool choosing() {
    const int phase = game.scenePhase;
    return phase == kPhaseCommand || phase == kPhaseItemList || phase == kPhaseSpellList ||
           phase == kPhaseInventoryFull;
}

}  // namespace

void drawBattleCommands() {
    switch (game.scenePhase) {
        case kPhaseCommand: drawCommandWindow(); break;
        case kPhaseItemList:
        case kPhaseInventoryFull: drawItemList(); break;
        case kPhaseSpellList: drawSpellList(); break;
        default: break;  // the message lines carry the battle
    }
}

void drawBattleScreen() {
    drawDungeonScreenBase();
    drawView();
    drawBattleCommands();
    // On the frame in which the update has just left the battle the monster is gone.
    if (!monsterDefeated() && game.scene == kSceneBattle) drawPictureOnViewFloor(game.scenePicture);
    if (!choosing()) kit::drawPicture(kWaitMarkerX, kWaitMarkerY, game.waitMarker);
}
