// The one GameData every scene shares.
#include "frame/game_data.h"

GameData game;

void resetGameData() { game = GameData{}; }

kit::Handle GameData::kindIcon(int kind) const {
    // Kind 0 (no item) shows the cursor, as the item lists always have.
    switch (kind) {
        case 0: return cursorPicture;
        case 1: return swordIcon;
        case 2: return armorIcon;
        case 3: return shieldIcon;
        case 4: return toolsIcon;
        default: return 0;
    }
}
