// The one GameData every scene shares.
#include "shared/game_data.h"

#include "shared/tables.h"

GameData game;

void resetGameData() { game = GameData{}; }

kit::Handle GameData::kindIcon(int kind) const {
    // Kind 0 (no item) shows the cursor, as the item lists always have.
    switch (kind) {
        case 0: return cursorPicture;
        case kKindWeapon: return swordIcon;
        case kKindArmor: return armorIcon;
        case kKindShield: return shieldIcon;
        case kKindTool: return toolsIcon;
        default: return 0;
    }
}

kit::Handle GameData::itemIcon(int item) const {
    if (item < 0 || item >= kItemRows) return kindIcon(0);
    const int kind = itemDefs[static_cast<std::size_t>(item)].kind;
    const kit::Handle own = toolPictures[static_cast<std::size_t>(item)];
    // A tool's own picture that cannot be decoded has no size: the tools icon then.
    int width = 0, height = 0;
    return kind == 4 && own > 0 && kit::pictureSize(own, width, height) ? own : kindIcon(kind);
}
