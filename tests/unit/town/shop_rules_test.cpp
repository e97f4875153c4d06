// What the shops offer, what they charge and pay, and that a trade which
// cannot complete leaves the hero exactly as before.
#include "support/fresh_game.h"
#include "town/shop_rules.h"

#include "shared/hero.h"
#include "shared/tables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The row is cleared first, so fields not passed here are zero or empty, whatever the row held
// before. The number must be a valid index, as it is not checked.
void setItem(int number, const char* name, int kind, int price, int shopFloor) {
    ItemDef& item = itemDefs[number];
    item = ItemDef{};
    item.name = name;
    item.kind = static_cast<std::int16_t>(kind);
    item.price = price;
    item.shopFloor = static_cast<std::int16_t>(shopFloor);
}

// The builder fills the shared shopStock array and returns how many entries count. The rest must
// be zero, so that a longer list built earlier does not show through.
std::vector<int> stockOf(int kind) {
    const int count = buildShopStock(kind);
    std::vector<int> stock(shopStock.begin(), shopStock.begin() + count);
    for (int i = count; i < kShopStockSize; ++i) EXPECT_EQ(shopStock[i], 0);
    return stock;
}

// Item rows are set by hand after the reset. With the deepest floor at 1 and 300 gold, row 1 is
// the only weapon on offer, and row 2 costs exactly what the hero has.
class ShopRules : public ::testing::Test {
protected:
    void SetUp() override {
        support::freshGame("", "");
        setItem(1, "ナイフ", 1, 50, 1);
        setItem(2, "ロングソード", 1, 300, 3);
        setItem(3, "レザーアーマー", 2, 120, 1);
        setItem(4, "バックラー", 3, 80, 1);
        setItem(5, "やくそう", 4, 75, 1);
        setItem(6, "ひみつのけん", 1, 9000, 0);
        setItem(7, "こいし", 4, 1, 1);
        setItem(8, "ゴミ", 4, 0, 1);
        setItem(9, "ながいけん", 1, 400, 2);
        hero.deepestFloor = 1;
        hero.gold = 300;
    }
};

}  // namespace

TEST_F(ShopRules, EachShopOffersItsKindUpToTheDeepestFloorInTableOrder) {
    EXPECT_EQ(stockOf(kWeaponShop), (std::vector<int>{1}));
    hero.deepestFloor = 2;
    EXPECT_EQ(stockOf(kWeaponShop), (std::vector<int>{1, 9}));
    hero.deepestFloor = 3;
    // Row 9 belongs to floor 2 and row 2 to floor 3, yet 2 comes first: the order follows row
    // numbers, not floors.
    EXPECT_EQ(stockOf(kWeaponShop), (std::vector<int>{1, 2, 9})) << "a shop floor of 0 is never offered";
    EXPECT_EQ(stockOf(kArmorShop), (std::vector<int>{3})) << "shields are sold nowhere";
    EXPECT_EQ(stockOf(kItemShop), (std::vector<int>{5, 7, 8}));
    EXPECT_EQ(shopName(kWeaponShop), "武器屋");
    EXPECT_EQ(shopName(kArmorShop), "防具屋");
    EXPECT_EQ(shopName(kItemShop), "道具屋");
    EXPECT_EQ(shopName(3), "");
}

TEST_F(ShopRules, AShopShowsAtMostTheFirstTenMatchingRows) {
    // Together with row 1 this makes 21 matching weapons. The ten shown are row 1 and rows 20 to
    // 28.
    for (int number = 20; number < 40; ++number) setItem(number, "ぼう", 1, 10, 1);
    const std::vector<int> stock = stockOf(kWeaponShop);
    ASSERT_EQ(stock.size(), 10u);
    EXPECT_EQ(stock.front(), 1);
    EXPECT_EQ(stock.back(), 28);
}

TEST_F(ShopRules, PurchasesNeedRoomFirstAndThenEnoughGold) {
    struct Case {
        const char* name;
        int carried;
        std::uint32_t gold;
        int item;
        BuyRefusal expected;
    };
    const Case cases[] = {
        {"exactly the price", 0, 300, 2, BuyRefusal::None},
        {"one gold short", 0, 299, 2, BuyRefusal::NotEnoughGold},
        {"a full pack is told before the price", 10, 0, 2, BuyRefusal::PackFull},
        {"nine carried still leave room", 9, 300, 2, BuyRefusal::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the pack and the purse, so that no case inherits items from the one before.
        resetHero();
        for (int i = 0; i < c.carried; ++i) hero.items[i] = 5;
        hero.gold = c.gold;
        EXPECT_EQ(checkPurchase(c.item), c.expected);
    }
}

// The item goes into the first free slot, here slot 1 behind the one already carried.
TEST_F(ShopRules, BuyingAtExactlyThePriceLeavesNoGold) {
    hero.items[0] = 5;
    ASSERT_TRUE(completePurchase(2));
    EXPECT_EQ(hero.gold, 0u);
    EXPECT_EQ(hero.items[0], 5);
    EXPECT_EQ(hero.items[1], 2);
}

// The item costs 50 and the hero has 300, so lack of room is the only reason to refuse.
TEST_F(ShopRules, APurchaseThatCannotFitTakesNoGold) {
    hero.items.fill(5);
    EXPECT_FALSE(completePurchase(1));
    EXPECT_EQ(hero.gold, 300u);
    for (auto item : hero.items) EXPECT_EQ(item, 5);
}

// A price of 75 pays 37 and a price of 1 pays 0. What bars a sale is a price of 0, not a payment
// of 0.
TEST_F(ShopRules, ShopsPayHalfThePriceRoundedDown) {
    EXPECT_EQ(sellPrice(5), 37);
    EXPECT_EQ(sellPrice(7), 0);
    EXPECT_TRUE(shopBuysItem(7)) << "a price of 1 still sells, for nothing";
    EXPECT_FALSE(shopBuysItem(8));
    EXPECT_TRUE(shopBuysItem(4)) << "shields can be sold";
    EXPECT_EQ(sellPrice(4), 40);
}

// Slot 1 pays 37 on top of 300. Slot 2 moves down into the gap and its old place becomes 0, so the
// pack stays without holes.
TEST_F(ShopRules, ASaleMovesTheLaterItemsUpAndPays) {
    hero.items[0] = 1;
    hero.items[1] = 5;
    hero.items[2] = 3;
    ASSERT_TRUE(completeSale(1));
    EXPECT_EQ(hero.gold, 337u);
    EXPECT_EQ(hero.items[0], 1);
    EXPECT_EQ(hero.items[1], 3);
    EXPECT_EQ(hero.items[2], 0);
}

// The cases share one hero, so each refusal must leave gold and pack untouched for the next. Slot
// 10 is the first one past the pack, and slot 1 holds the item priced at 0.
TEST_F(ShopRules, ASaleThatCannotCompletePaysNothing) {
    hero.items[0] = 5;
    hero.items[1] = 8;
    struct Case {
        const char* name;
        int slot;
    };
    for (const Case& c : {Case{"an empty slot", 2}, Case{"outside the pack", 10}, Case{"below the pack", -1},
                          Case{"an item the shop will not take", 1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(completeSale(c.slot));
        EXPECT_EQ(hero.gold, 300u);
        EXPECT_EQ(hero.items[0], 5);
        EXPECT_EQ(hero.items[1], 8);
    }
}

// The sale pays 150 but the purse is only 5 below the 32-bit limit, so the gold stops at
// 4294967295. Plain unsigned addition would wrap round to 144.
TEST_F(ShopRules, ARichPurseDoesNotRollOver) {
    hero.gold = 4294967290u;
    hero.items[0] = 2;
    ASSERT_TRUE(completeSale(0));
    EXPECT_EQ(hero.gold, 4294967295u);
}
