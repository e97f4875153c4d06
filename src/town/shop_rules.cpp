// What the shops offer and how a trade moves goods and gold.
#include "town/shop_rules.h"

#include "shared/hero.h"
#include "shared/tables.h"

#include <limits>

std::array<int, kShopStockSize> shopStock{};
std::int32_t yesNoCursor = 0;

namespace {

bool isItemNumber(int item) { return item > 0 && item < kItemRows; }

// Prices are compared with the gold as unsigned numbers, so a broken negative
// price counts as unaffordable.
std::uint32_t priceOf(int item) { return static_cast<std::uint32_t>(itemDefs[item].price); }

}  // namespace

std::string shopName(int shopKind) {
    switch (shopKind) {
        case kWeaponShop: return "武器屋";
        case kArmorShop: return "防具屋";
        case kItemShop: return "道具屋";
        default: return "";
    }
}

int buildShopStock(int kind) {
    shopStock.fill(0);
    int count = 0;
    for (int item = 0; item < kItemRows && count < kShopStockSize; ++item) {
        const ItemDef& def = itemDefs[item];
        const auto shopFloor = static_cast<std::uint16_t>(def.shopFloor);
        if (def.kind == kind && shopFloor != 0 && shopFloor <= hero.deepestFloor) shopStock[count++] = item;
    }
    return count;
}

BuyRefusal checkPurchase(int item) {
    if (inventoryFull()) return BuyRefusal::PackFull;
    if (priceOf(item) > hero.gold) return BuyRefusal::NotEnoughGold;
    return BuyRefusal::None;
}

bool shopBuysItem(int item) { return isItemNumber(item) && itemDefs[item].price > 0; }

std::int32_t sellPrice(int item) { return shopBuysItem(item) ? itemDefs[item].price / 2 : 0; }

bool completePurchase(int item) {
    if (!isItemNumber(item) || !addItem(item)) return false;
    const std::uint32_t price = priceOf(item);
    hero.gold = price > hero.gold ? 0 : hero.gold - price;
    return true;
}

bool completeSale(int slot) {
    if (slot < 0 || slot >= countItems()) return false;
    const int item = hero.items[slot];
    if (!shopBuysItem(item) || !removeItemAt(slot)) return false;
    // Selling has no gold limit, but the purse must not roll over to nothing.
    const std::uint32_t room = std::numeric_limits<std::uint32_t>::max() - hero.gold;
    const auto price = static_cast<std::uint32_t>(sellPrice(item));
    hero.gold += price > room ? room : price;
    return true;
}
