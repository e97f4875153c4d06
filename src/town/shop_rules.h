// The shops' rules on plain data: what a shop offers, what things cost, and
// how a trade completes. No drawing and no input, so tests can call them.
#pragma once

#include "shared/tables.h"

#include <array>
#include <cstdint>
#include <string>

// The shop kinds, held in scenePhase while the shop scenes run; each is also
// the item kind the shop sells.
inline constexpr int kWeaponShop = kKindWeapon;
inline constexpr int kArmorShop = kKindArmor;
inline constexpr int kItemShop = kKindTool;

inline constexpr int kShopStockSize = 10;

// What the current shop offers, rebuilt every frame of the buy list.
extern std::array<int, kShopStockSize> shopStock;
// The はい/いいえ prompt's cursor in the buy and sell lists (YesNoAnswer).
extern std::int32_t yesNoCursor;

// "武器屋", "防具屋", "道具屋", or an empty name for any other value.
std::string shopName(int shopKind);

// Fills shopStock, in table order, with the first ten items of this kind whose
// shop floor the hero has reached; returns how many.
int buildShopStock(int kind);

// Why a purchase may not even be offered.
enum class BuyRefusal { None, PackFull, NotEnoughGold };
// A full pack is told before the price is looked at.
BuyRefusal checkPurchase(int item);

// What a shop pays for an item: half its price, rounded down. 0 for an item
// the shop will not take (no price).
std::int32_t sellPrice(int item);
bool shopBuysItem(int item);

// Completes a trade. The goods move first and the gold only after, so a trade
// that cannot complete leaves the hero exactly as before and returns false.
bool completePurchase(int item);
bool completeSale(int slot);
