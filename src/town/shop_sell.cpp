// Scene 12: selling from the hero's pack at half price.
#include "town/shop_prompt.h"
#include "town/shop_rules.h"
#include "town/town_layout.h"
#include "shared/game_data.h"
#include "shared/error_box.h"
#include "shared/hero.h"
#include "shared/input.h"
#include "shared/scene_change.h"
#include "town/shop_sell.h"
#include "shared/shared_draw.h"
#include "shared/sound.h"
#include "shared/tables.h"
#include "kit/kit.h"

namespace {

// Runs selling as two states told apart by game.yesNoPrompt. While it is kPromptNone, update()
// moves the cursor over the pack, and a decision on an item the shop buys raises the prompt;
// otherwise update() waits for a yes, makes the sale and requests the shop counter. enter() has to
// run first, because cursor, prompt and message lines live in the shared game state.
constexpr int kSaleCaptionX = 152;
// Ten carried items must fit above the message window.
constexpr int kSellRowPitch = 26;

void choose(int item) {
    clearMessageLines();
    if (!shopBuysItem(item)) {
        game.messageLines[0] = "それは買い取れないねえ。";
        return;
    }
    // From the next update on this leads to confirming(), so choosing() no longer moves the list
    // cursor.
    game.yesNoPrompt = kPromptWaiting;
    yesNoCursor = kAnswerYes;
    formatText(game.messageLines[0], "%sなら%dGで引き取るよ。", itemDefs[item].name.c_str(), sellPrice(item));
    game.messageLines[1] = "売るかい？";
}

void choosing(int itemCount) {
    // With an empty pack there is no item to move to or offer, but cancel below still works.
    if (itemCount > 0) {
        moveCursorUpDown(game.cursor, itemCount);
        if (pressed(kPadDecision)) {
            playSound(kSoundDecision);
            choose(hero.items[game.cursor]);
            lockInput();
        }
    }
    if (pressed(kPadCancel)) {
        playSound(kSoundCancel);
        requestScene(kSceneShopCounter);
        lockInput();
    }
}

void confirming() {
    if (!shopPromptAnsweredYes()) return;
    // Cleared before the sale is tried, so after a failure the next update returns to choosing()
    // instead of repeating the sale.
    game.yesNoPrompt = kPromptNone;
    // The item leaves the pack before the gold is paid; should that fail, the
    // trade is refused and nothing changes hands.
    if (!completeSale(game.cursor)) {
        showError("アイテム売却に失敗しました。");
        return;
    }
    clearMessageLines();
    game.messageLines[0] = "まいどあり。他に何か用はあるかい？";
    requestScene(kSceneShopCounter);
}

}  // namespace

namespace shopSell {

bool enter() {
    game.cursor = 0;
    game.yesNoPrompt = kPromptNone;
    clearMessageLines();
    game.messageLines[0] = "何を売るんだい？";
    lockInput();
    return true;
}

bool update() {
    const int itemCount = countItems();
    if (game.yesNoPrompt == kPromptNone)
        choosing(itemCount);
    else
        confirming();
    return true;
}

void draw() {
    const int itemCount = countItems();
    drawFrame();
    drawStatusWindow();
    drawMessageLines();
    drawHelpLine(itemDefs[hero.items[game.cursor]].description);
    kit::drawText(kSaleCaptionX, kTownCaptionY, "売却", kit::kWhite);
    // Rows map straight to pack slots, so the carried items must fill slots 0 to itemCount - 1.
    // The tenth row lies at 48 + 26 * 9 = 282.
    for (int row = 0; row < itemCount; ++row) {
        const int item = hero.items[row];
        const int y = kTownFirstRowY + kSellRowPitch * row;
        kit::drawPicture(kTownListX, y, game.itemIcon(item));
        kit::drawText(kItemNameX, y, itemDefs[item].name, kit::kWhite);
        kit::drawText(kItemPriceX, y, formatted("%6d", sellPrice(item)), kit::kWhite);
    }
    kit::drawPicture(kTownCursorX, kTownFirstRowY + kSellRowPitch * game.cursor, game.cursorPicture);
    if (game.yesNoPrompt == kPromptWaiting) drawYesNoPrompt(yesNoCursor);
}

}  // namespace shopSell
