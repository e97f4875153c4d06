// The pictures every screen borrows, and the large font, kept for the whole run.
#include "shared/shared_pictures.h"

#include "shared/game_data.h"
#include "shared/tables.h"

#include "kit/kit.h"

#include <string>

namespace {
constexpr int kLargeFontSize = 24;
}

void loadSharedPictures() {
    // A missing picture is not reported: its handle simply draws nothing.
    // None of them is on the title, so each is decoded when first drawn.
    game.cursorPicture = kit::loadPictureOnFirstUse("image\\cursor.png");
    game.framePicture = kit::loadPictureOnFirstUse("image\\waku_base.png");
    game.swordIcon = kit::loadPictureOnFirstUse("image\\sword.png");
    game.armorIcon = kit::loadPictureOnFirstUse("image\\armor.png");
    game.shieldIcon = kit::loadPictureOnFirstUse("image\\shield.png");
    game.toolsIcon = kit::loadPictureOnFirstUse("image\\tools.png");
    game.encounterPicture = kit::loadPictureOnFirstUse("image\\encount.png");
    game.waitMarker = kit::loadPictureOnFirstUse("image\\wait.png");
    game.largeFont = kit::createFont(kLargeFontSize);
    // The tools' own pictures; the tables are read by now. A tool without one
    // shows the tools icon.
    for (int item = 0; item < kItemRows; ++item) {
        if (itemDefs[static_cast<std::size_t>(item)].kind != 4) continue;
        game.toolPictures[static_cast<std::size_t>(item)] =
            kit::loadPictureOnFirstUse("image\\tool\\" + std::to_string(item) + ".png");
    }
}
