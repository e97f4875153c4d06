// Scene 14: the camp menu over the dungeon: items, magic, save, load and the
// important things.
#include "dungeon/camp_actions.h"
#include "dungeon/view.h"
#include "shared/game_data.h"
#include "shared/hero.h"
#include "shared/input.h"
#include "shared/save_file.h"
#include "shared/scene_change.h"
#include "dungeon/camp_menu.h"
#include "shared/shared_draw.h"
#include "shared/sound.h"
#include "shared/tables.h"

#include <array>

namespace campMenu {

namespace {

constexpr int kMenuX = 376;
constexpr int kCursorX = 360;
constexpr int kListY = 288;
constexpr int kSlotListY = 304;
constexpr int kRowHeight = 32;
constexpr int kItemNameX = 392;
constexpr int kSpellCostX = 560;

const char* const kTopEntries[] = {"アイテム", "魔法", "セーブ", "ロード", "だいじなもの"};
// The top level's rows, in the order they are drawn.
enum TopRow : int { kRowItems = 0, kRowMagic = 1, kRowSave = 2, kRowLoad = 3, kRowValuables = 4 };

struct CampSpells {
    std::array<int, 12> list{};
    int count = 0;
};

CampSpells campSpells() {
    CampSpells spells;
    spells.count = listSpells(spells.list, kUsableInCamp);
    return spells;
}

// The entry of the list the cursor points at.
int entryUnderCursor() { return game.cursor + kCampRowsPerPage * game.listPage; }

void openPage(int page) {
    game.scenePhase = page;
    game.cursor = 0;
    // The save and load pages start on the slot last used.
    if ((page == kCampSave || page == kCampLoad) && lastSaveSlot >= 1 && lastSaveSlot <= kSaveSlots)
        game.cursor = lastSaveSlot - 1;
    game.listPage = 0;
    playSound(kSoundDecision);
}

void chooseOnTop() {
    static constexpr int kPageOfRow[5] = {kCampItems, kCampMagic, kCampSave, kCampLoad, kCampValuables};
    if (game.cursor >= kRowItems && game.cursor <= kRowValuables) openPage(kPageOfRow[game.cursor]);
}

void saveToSlot() {
    const int slot = game.cursor + 1;
    if (writeSave(slot)) {
        playSound(kSoundCompleted);
        game.messageLines[0] = "セーブしました";
        lastSaveSlot = slot;
    } else {
        game.messageLines[0] = "データの書き込みに失敗しました";
    }
}

void loadFromSlot() {
    const int slot = game.cursor + 1;
    if (readSave(slot)) {
        playSound(kSoundCompleted);
        game.messageLines[0] = "データをロードしました";
        lastSaveSlot = slot;
        // Through the pass scene, so the dungeon reloads the loaded floor.
        requestScene(kScenePass);
    } else {
        game.messageLines[0] = "データの読み込みに失敗しました";
    }
}

// Decision on the current page; false when the press did nothing and must not
// take the lock (an empty slot on the load page).
bool choose(const CampSpells& spells) {
    switch (game.scenePhase) {
        case kCampTop: chooseOnTop(); return true;
        case kCampItems: {
            const int slot = entryUnderCursor();
            if (slot >= 0 && slot < static_cast<int>(hero.items.size()) && hero.items[slot] != 0) useItemInCamp(slot);
            return true;
        }
        case kCampMagic: {
            const int entry = entryUnderCursor();
            if (entry >= 0 && entry < spells.count && spells.list[entry] != 0) castSpellInCamp(spells.list[entry]);
            return true;
        }
        case kCampSave: saveToSlot(); return true;
        case kCampLoad:
            if (!saveSlotExists(game.cursor + 1)) return false;
            loadFromSlot();
            return true;
        default: return true;
    }
}

}  // namespace

bool enter() {
    game.listPage = 0;
    game.cursor = 0;
    clearMessageLines();
    // The cancel that opened the menu must not close it again.
    lockInput();
    return true;
}

bool update() {
    const CampSpells spells = campSpells();
    const CampLimits limits = campLimits(game.scenePhase, game.listPage, spells.count);
    // With no spell at all the last row is -1; the cursor stays on row 0.
    const int lastRow = limits.lastRow < 0 ? 0 : limits.lastRow;
    const bool severalPages = limits.lastPage > 0;

    if (pressed(kPadUp)) {
        game.cursor = game.cursor <= 0 ? lastRow : game.cursor - 1;
        playSound(kSoundCursor);
        lockInput();
    }
    if (pressed(kPadDown)) {
        // A row beyond the last (kept from another page) also wraps to the top.
        game.cursor = game.cursor >= lastRow ? 0 : game.cursor + 1;
        playSound(kSoundCursor);
        lockInput();
    }
    if (pressed(kPadLeft)) {
        game.listPage = game.listPage <= 0 ? limits.lastPage : game.listPage - 1;
        if (severalPages) {
            playSound(kSoundCursor);
            lockInput();
        }
    }
    if (pressed(kPadRight)) {
        game.listPage = game.listPage >= limits.lastPage ? 0 : game.listPage + 1;
        if (severalPages) {
            playSound(kSoundCursor);
            lockInput();
        }
    }
    if (pressed(kPadDecision)) {
        if (choose(spells)) lockInput();
    }
    if (pressed(kPadCancel)) {
        if (game.scenePhase == kCampTop) {
            requestScene(kSceneDungeon);
        } else {
            // Back to the top level at its first row, not at the page left.
            game.scenePhase = kCampTop;
            game.cursor = 0;
        }
        playSound(kSoundCancel);
        lockInput();
    }
    return true;
}

namespace {

int rowY(int row) { return kListY + kRowHeight * row; }

void drawCursor(int firstRowY) { kit::drawPicture(kCursorX, firstRowY + kRowHeight * game.cursor, game.cursorPicture); }

void drawTopLevel() {
    for (int row = kRowItems; row <= kRowValuables; ++row) kit::drawText(kMenuX, rowY(row), kTopEntries[row]);
    drawCursor(kListY);
}

void drawItems() {
    for (int row = 0; row < kCampRowsPerPage; ++row) {
        const int slot = row + kCampRowsPerPage * game.listPage;
        if (slot >= static_cast<int>(hero.items.size()) || hero.items[slot] == 0) continue;
        const ItemDef& def = itemDefs[hero.items[slot]];
        kit::drawPicture(kMenuX, rowY(row), game.itemIcon(hero.items[slot]));
        kit::drawText(kItemNameX, rowY(row), def.name);
    }
    drawCursor(kListY);
    drawPageMark(game.listPage, campLimits(kCampItems, game.listPage, 0).lastPage + 1);
    const int slot = entryUnderCursor();
    if (slot >= 0 && slot < static_cast<int>(hero.items.size()) && hero.items[slot] != 0)
        drawHelpLine(itemDefs[hero.items[slot]].description);
}

void drawSpells() {
    const CampSpells spells = campSpells();
    for (int row = 0; row < kCampRowsPerPage; ++row) {
        const int entry = row + kCampRowsPerPage * game.listPage;
        if (entry >= spells.count) continue;
        const ActionDef& action = actionDefs[spells.list[entry]];
        kit::drawText(kMenuX, rowY(row), action.name);
        // The unit reads MP whatever the spell is paid with.
        kit::drawText(kSpellCostX, rowY(row), formatted(":%3d%s", action.cost, "MP"));
    }
    drawPageMark(game.listPage, campLimits(kCampMagic, game.listPage, spells.count).lastPage + 1);
    const int entry = entryUnderCursor();
    if (entry >= 0 && entry < spells.count) drawHelpLine(actionDefs[spells.list[entry]].description);
    drawCursor(kListY);
}

void drawSaveSlots() {
    // The files are read again every frame, so a save shows at once.
    for (int slot = 1; slot <= kSaveSlots; ++slot) {
        const SlotSummary summary = readSlotSummary(slot);
        const std::string label = summary.present ? formatted("%-12s L%2d", summary.name.c_str(), summary.level) : "";
        kit::drawText(kMenuX, kSlotListY + kRowHeight * (slot - 1), formatted("革命の手引%d:%s", slot, label.c_str()));
    }
    drawCursor(kSlotListY);
}

// The important thing in a valuables slot; none for an empty slot or a number
// the treasure table does not have.
const TreasureDef* valuableIn(int slot) {
    if (slot < 0 || slot >= static_cast<int>(hero.valuables.size())) return nullptr;
    const int number = hero.valuables[slot];
    if (number == 0 || number >= kTreasureRows) return nullptr;
    return &treasureDefs[number];
}

void drawValuables() {
    for (int row = 0; row < kCampRowsPerPage; ++row) {
        const TreasureDef* treasure = valuableIn(row + kCampRowsPerPage * game.listPage);
        if (treasure) kit::drawText(kMenuX, rowY(row), treasure->name);
    }
    drawCursor(kListY);
    drawPageMark(game.listPage, campLimits(kCampValuables, game.listPage, 0).lastPage + 1);
    if (const TreasureDef* treasure = valuableIn(entryUnderCursor())) drawHelpLine(treasure->description);
}

}  // namespace

void draw() {
    drawDungeonScreenBase();
    drawView();
    switch (game.scenePhase) {
        case kCampTop:
            drawAutomap();
            drawTopLevel();
            break;
        case kCampItems: drawItems(); break;
        case kCampMagic: drawSpells(); break;
        case kCampSave:
        case kCampLoad: drawSaveSlots(); break;
        case kCampValuables: drawValuables(); break;
        default: break;
    }
}

}  // namespace campMenu
