// Scene 11: buying from the shop's stock, with the price asked before the gold
// changes hands.
#include "town/shop_prompt.h"
#include "town/shop_rules.h"
#include "town/town_layout.h"
#include "frame/game_data.h"
#include "frame/error_box.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/scenes.h"
#include "frame/shared_draw.h"
#include "frame/sound.h"
#include "frame/tables.h"
#include "kit/kit.h"

namespace {

const char kPurchaseFailedText[] = "アイテム購入に失敗しました。";

void choose(int item) {
    clearMessageLines();
    switch (checkPurchase(item)) {
        case BuyRefusal::PackFull:
            game.messageLines[0] = "持ち物がいっぱいだね。";
            game.messageLines[1] = "いらないものがあったら、引き取るよ。";
            break;
        case BuyRefusal::NotEnoughGold: game.messageLines[0] = "それを買うには、お金が足りないよ。"; break;
        case BuyRefusal::None:
            game.yesNoPrompt = kPromptWaiting;
            yesNoCursor = kAnswerYes;
            formatText(game.messageLines[0], "%sは%dGだ。", itemDefs[item].name.c_str(), itemDefs[item].price);
            game.messageLines[1] = "買うかい？";
            break;
    }
}

void choosing(int stockCount) {
    // An empty shop has nothing to point at or choose; only cancel leaves.
    if (stockCount > 0) {
        moveCursorUpDown(game.cursor, stockCount);
        if (pressed(kPadDecision)) {
            playSound(kSoundDecision);
            choose(shopStock[game.cursor]);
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
    game.yesNoPrompt = kPromptNone;
    // The pack was checked before the price was asked; should the item still
    // not fit, the trade is refused and the gold stays where it is.
    if (!completePurchase(shopStock[game.cursor])) {
        showError(kPurchaseFailedText);
        // The price question is answered: the window says what became of it.
        clearMessageLines();
        game.messageLines[0] = kPurchaseFailedText;
        return;
    }
    clearMessageLines();
    game.messageLines[0] = "まいどあり。他に何か用はあるかい？";
    // Bought gear sits in the pack until the hero puts it on, and nothing else
    // in the town says how: the keeper tells him while it is in his hands.
    if (isEquipment(itemDefs[shopStock[game.cursor]])) {
        game.messageLines[1] = "そいつは身に着けないと役に立たないよ。";
        game.messageLines[2] = "城の中でキャンセルを押して、";
        game.messageLines[3] = "「アイテム」から選べば装備できる。";
    }
    requestScene(kSceneShopCounter);
}

}  // namespace

namespace shopBuy {

bool enter() {
    game.cursor = 0;
    game.yesNoPrompt = kPromptNone;
    clearMessageLines();
    game.messageLines[0] = "何を買うんだい？";
    lockInput();
    return true;
}

bool update() {
    const int stockCount = buildShopStock(game.scenePhase);
    if (game.yesNoPrompt == kPromptNone)
        choosing(stockCount);
    else
        confirming();
    return true;
}

void draw() {
    const int stockCount = buildShopStock(game.scenePhase);
    drawFrame();
    drawStatusWindow();
    drawMessageLines();
    drawHelpLine(itemDefs[shopStock[game.cursor]].description);
    kit::drawText(kShopNameX, kTownCaptionY, shopName(game.scenePhase), kit::kWhite);
    for (int row = 0; row < stockCount; ++row) {
        const ItemDef& item = itemDefs[shopStock[row]];
        const int y = kTownFirstRowY + kTownRowPitch * row;
        kit::drawPicture(kTownListX, y, game.itemIcon(shopStock[row]));
        kit::drawText(kItemNameX, y, item.name, kit::kWhite);
        kit::drawText(kItemPriceX, y, formatted("%6d", item.price), kit::kWhite);
    }
    kit::drawPicture(kTownCursorX, kTownFirstRowY + kTownRowPitch * game.cursor, game.cursorPicture);
    if (game.yesNoPrompt == kPromptWaiting) drawYesNoPrompt(yesNoCursor);
}

}  // namespace shopBuy
