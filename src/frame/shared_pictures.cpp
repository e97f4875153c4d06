// The pictures every screen borrows, and the large font, kept for the whole run.
#include "frame/game_data.h"
#include "frame/tables.h"

#include "kit/kit.h"

#include <string>

namespace {
constexpr int kLargeFontSize = 24;
}

void loadSharedPictures() {
    // A missing picture is not reported: its handle simply draws nothing.
    game.cursorPicture = kit::loadPicture("image\\cursor.png");
    game.framePicture = kit::loadPicture("image\\waku_base.png");
    game.swordIcon = kit::loadPicture("image\\sword.png");
    game.armorIcon = kit::loadPicture("image\\armor.png");
    game.shieldIcon = kit::loadPicture("image\\shield.png");
    game.toolsIcon = kit::loadPicture("image\\tools.png");
    game.encounterPicture = kit::loadPicture("image\\encount.png");
    game.waitMarker = kit::loadPicture("image\\wait.png");
    game.largeFont = kit::createFont(kLargeFontSize);
    // The tools' own pictures; the tables are read by now. A tool without one
    // shows the tools icon.
    for (int item = 0; item < kItemRows; ++item) {
        if (itemDefs[static_cast<std::size_t>(item)].kind != 4) continue;
        game.toolPictures[static_cast<std::size_t>(item)] =
            kit::loadPicture("image\\tool\\" + std::to_string(item) + ".png");
    }
}
