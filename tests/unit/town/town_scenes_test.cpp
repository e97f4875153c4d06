// The hideout and the shop scenes driven by keys: healing, the departure,
// buying and selling with the はい/いいえ prompt and every message.
#include "../front/scene_driver.h"

#include "town/shop_rules.h"
#include "frame/game_data.h"
#include "frame/hero.h"
#include "frame/tables.h"
#include "kit/probe.h"

#include <gtest/gtest.h>

#include <functional>

using kit::Key;
using testing_support::SceneDriver;

namespace {

// The table outlives a single test, so the row is first reset to a blank ItemDef; a field not set
// here then cannot keep a value from an earlier test.
void setItem(int number, const char* name, int kind, int price, int shopFloor, const char* description = "") {
    ItemDef& item = itemDefs[number];
    item = ItemDef{};
    item.name = name;
    item.kind = static_cast<std::int16_t>(kind);
    item.price = price;
    item.shopFloor = static_cast<std::int16_t>(shopFloor);
    item.description = description;
}

class Town : public ::testing::Test {
protected:
    TempFolder data;
    TempFolder saves;
    // Members are built in the order they are declared, so the two folders must stay above the
    // driver, which takes their paths in its constructor.
    SceneDriver driver{data.path(), saves.path()};

    void SetUp() override {
        setItem(1, "ナイフ", 1, 50, 1, "ちいさなナイフ");
        setItem(2, "ロングソード", 1, 300, 1, "ながいけん");
        setItem(3, "バックラー", 3, 80, 1);
        setItem(5, "やくそう", 4, 75, 1);
        setItem(8, "ゴミ", 4, 0, 0);
        hero.name = "ミナ";
        hero.level = 1;
        hero.maxHp = 30;
        hero.maxMp = 8;
        // hp and mp start well below their maxima so that a rest shows as 4 to 30 and 1 to 8. The
        // 300 gold is exactly the long sword's price.
        hero.hp = 4;
        hero.mp = 1;
        hero.gold = 300;
        hero.deepestFloor = 1;
    }

    // Enters a scene and waits out its entry lock.
    void enter(int scene, int from) {
        driver.enter(scene, from);
        driver.frame();
        driver.waitForUnlock();
    }

    // The shop's kind travels in game.scenePhase, so it has to be set before the scene is entered.
    void openShop(int kind, int scene) {
        game.scenePhase = kind;
        enter(scene, kSceneShopCounter);
    }
};

}  // namespace

// The same scene is entered twice and only the previous scene differs: from the counter hp stays
// at 4, from the cell hp and mp fill to 30 and 8.
TEST_F(Town, TheHideoutHealsExceptWhenComingBackFromAShop) {
    enter(kSceneHideout, kSceneShopCounter);
    EXPECT_EQ(hero.hp, 4);
    EXPECT_EQ(game.messageLines[0], "レジスタンスのアジトだ。どうする？");
    enter(kSceneHideout, kSceneCell);
    EXPECT_EQ(hero.hp, 30);
    EXPECT_EQ(hero.mp, 8);
    EXPECT_EQ(game.bgmNumber, kMusicHideout);
    driver.frame();
    EXPECT_TRUE(kit::probe::drewTextAt("レジスタンスのアジト", 96, 16));
    EXPECT_TRUE(kit::probe::drewTextAt("城に向かう", 48, 144));
    EXPECT_TRUE(testing_support::drewPictureAt(32, 48));
}

TEST_F(Town, LeavingForTheCastleAlwaysStartsAtTheEntrance) {
    // None of these four values matches the expected start of floor 1, position 1, 14 and facing
    // 1, so a field left untouched would fail its check.
    heroPosition = HeroPosition{5, 9, 9, 3};
    enter(kSceneHideout, kSceneNameEntry);
    // The cursor starts on the top row, so one Up wraps round to row 3, the departure.
    driver.tap(Key::Up);
    EXPECT_EQ(game.cursor, 3);
    driver.frame({Key::Return});
    EXPECT_EQ(game.scene, kSceneDungeon);
    EXPECT_EQ(heroPosition.floor, 1);
    EXPECT_EQ(heroPosition.posX, 1);
    EXPECT_EQ(heroPosition.posY, 14);
    EXPECT_EQ(heroPosition.facing, 1);
}

// The three visits build on each other, since the leader's presence is carried from one to the
// next. She must survive the shop visit and be gone after the departure, so the order of the steps
// matters.
TEST_F(Town, EldaWaitsForANewHeroUntilHeSetsOut) {
    const std::string leader = "image\\event\\leader.png";
    enter(kSceneHideout, kSceneNameEntry);
    driver.frame();
    EXPECT_EQ(testing_support::pictureAt(110, 92), leader);
    EXPECT_EQ(game.messageLines[0], "レジスタンスのアジトだ。どうする？");
    EXPECT_EQ(game.messageLines[1], "エルダ「来たか。団はお前に賭けている。");

    enter(kSceneHideout, kSceneShopCounter);
    driver.frame();
    EXPECT_EQ(testing_support::pictureAt(110, 92), leader) << "she waits while he shops";
    EXPECT_EQ(game.messageLines[1], "") << "back from a shop, the greeting alone";

    driver.tap(Key::Up);
    driver.frame({Key::Return});
    EXPECT_EQ(game.scene, kSceneDungeon);
    enter(kSceneHideout, kSceneCell);
    driver.frame();
    EXPECT_EQ(testing_support::pictureAt(110, 92), "") << "once he has set out, she is gone";
}

TEST_F(Town, EachHideoutRowOpensItsShopWithItsGreeting) {
    const struct {
        int row;
        int kind;
        const char* greeting;
    } cases[] = {
        {0, kWeaponShop, "ここは武器屋だよ。何の用だい？"},
        {1, kArmorShop, "ここは防具屋だよ。何の用だい？"},
        {2, kItemShop, "ここは道具屋だよ。何の用だい？"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.greeting);
        enter(kSceneHideout, kSceneShopCounter);
        for (int i = 0; i < c.row; ++i) driver.tap(Key::Down);
        driver.frame({Key::Return});
        EXPECT_EQ(game.scene, kSceneShopCounter);
        EXPECT_EQ(game.scenePhase, c.kind);
        driver.frame();
        EXPECT_EQ(game.messageLines[0], c.greeting);
    }
}

TEST_F(Town, SellingWithAnEmptyPackStaysAtTheCounter) {
    game.scenePhase = kWeaponShop;
    enter(kSceneShopCounter, kSceneHideout);
    driver.tap(Key::Down);
    driver.frame({Key::Return});
    driver.frame();
    EXPECT_EQ(game.scene, kSceneShopCounter);
    EXPECT_EQ(game.messageLines[0], "何も持っていないじゃないか。");
}

TEST_F(Town, BuyingAsksThePriceThenTakesTheGold) {
    openShop(kWeaponShop, kSceneShopBuy);
    driver.frame();
    EXPECT_EQ(game.messageLines[0], "何を買うんだい？");
    EXPECT_TRUE(kit::probe::drewTextAt("武器屋", 144, 16));
    EXPECT_TRUE(kit::probe::drewTextAt("ナイフ", 64, 48));
    EXPECT_TRUE(kit::probe::drewTextAt("ロングソード", 64, 80));
    // Rows lie 32 pixels apart, 48 then 80, and prices are padded to six characters so that they
    // line up on the right.
    EXPECT_TRUE(kit::probe::drewTextAt("   300", 256, 80));
    EXPECT_TRUE(kit::probe::drewTextAt("ちいさなナイフ", 352, 448));

    driver.tap(Key::Down);
    driver.tap(Key::Return);
    EXPECT_EQ(game.yesNoPrompt, 1);
    EXPECT_EQ(game.messageLines[0], "ロングソードは300Gだ。");
    EXPECT_EQ(game.messageLines[1], "買うかい？");
    driver.frame();
    EXPECT_TRUE(kit::probe::drewTextAt("はい", 384, 304));
    EXPECT_TRUE(kit::probe::drewTextAt("いいえ", 384, 336));

    // The prompt opens on はい, so a plain Return accepts: 300 - 300 leaves 0 gold and item 2 goes
    // into the first slot.
    driver.frame({Key::Return});
    EXPECT_EQ(hero.gold, 0u);
    EXPECT_EQ(hero.items[0], 2);
    EXPECT_EQ(game.yesNoPrompt, 0);
    EXPECT_EQ(game.scene, kSceneShopCounter);
    driver.frame();
    EXPECT_EQ(game.messageLines[0], "まいどあり。他に何か用はあるかい？") << "the counter keeps the thanks";
}

TEST_F(Town, TheKeeperTellsHowToWearGearButNotTools) {
    const struct {
        const char* name;
        int shop;
        bool advised;
    } cases[] = {
        {"a weapon", kWeaponShop, true},
        {"an armour", kArmorShop, true},
        {"a tool", kItemShop, false},
    };
    setItem(4, "かわのよろい", 2, 60, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The pack is emptied for each case but the gold is not refilled; the three purchases cost
        // at most 50 + 80 + 75 = 205 of the 300.
        hero.items.fill(0);
        openShop(c.shop, kSceneShopBuy);
        driver.tap(Key::Return);
        driver.frame({Key::Return});
        driver.frame();
        EXPECT_EQ(game.messageLines[0], "まいどあり。他に何か用はあるかい？");
        // The tool case comes last, so advice left over from the two earlier purchases would show
        // up here.
        EXPECT_EQ(game.messageLines[2], c.advised ? "城の中でキャンセルを押して、" : "");
        EXPECT_EQ(game.messageLines[3], c.advised ? "「アイテム」から選べば装備できる。" : "");
    }
}

TEST_F(Town, NoOrCancelOnThePromptKeepsTheGoldAndTheList) {
    openShop(kWeaponShop, kSceneShopBuy);
    driver.tap(Key::Return);
    driver.tap(Key::Down);
    driver.tap(Key::Return);  // いいえ
    EXPECT_EQ(game.yesNoPrompt, 0);
    EXPECT_EQ(game.messageLines[0], "ナイフは50Gだ。") << "the price stays in the window";
    driver.tap(Key::Return);
    driver.tap(Key::Escape);
    EXPECT_EQ(game.yesNoPrompt, 0);
    EXPECT_EQ(game.scene, kSceneShopBuy);
    EXPECT_EQ(hero.gold, 300u);
    EXPECT_EQ(hero.items[0], 0);
}

TEST_F(Town, TooLittleGoldOrAFullPackIsToldAndNothingChanges) {
    // One gold short of the long sword's 300.
    hero.gold = 299;
    openShop(kWeaponShop, kSceneShopBuy);
    driver.tap(Key::Down);
    driver.tap(Key::Return);
    EXPECT_EQ(game.yesNoPrompt, 0);
    EXPECT_EQ(game.messageLines[0], "それを買うには、お金が足りないよ。");

    // Now the pack is full and the gold is still short; the message names the pack, so that check
    // comes before the one on gold.
    hero.items.fill(5);
    driver.tap(Key::Return);
    EXPECT_EQ(game.messageLines[0], "持ち物がいっぱいだね。");
    EXPECT_EQ(game.messageLines[1], "いらないものがあったら、引き取るよ。");
    EXPECT_EQ(hero.gold, 299u);
}

TEST_F(Town, APurchaseThatCannotCompleteIsRefusedAndTheGameGoesOn) {
    // beforeShop runs before the shop is entered and whilePromptOpen after the price was quoted,
    // so a case can break the trade on either side of the offer.
    struct Case {
        const char* name;
        std::function<void()> beforeShop;
        std::function<void()> whilePromptOpen;
    };
    const Case cases[] = {
        // The pack fills while the prompt is open: the trade can no longer complete.
        {"the pack fills", [] {}, [] { hero.items.fill(5); }},
        // Row 0 is no item: the table that offers it is broken, the pack cannot take it.
        {"the table offers item row 0", [] { setItem(0, "まぼろし", 1, 10, 1); }, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest calls SetUp once per test, so the loop repeats it to give each case 300 gold
        // and fresh item rows.
        SetUp();
        const std::size_t boxesBefore = kit::messageBoxLog().size();
        c.beforeShop();
        openShop(kWeaponShop, kSceneShopBuy);
        // Return takes the top row: the knife in the first case, item row 0 at 10G in the second.
        driver.tap(Key::Return);
        ASSERT_EQ(game.yesNoPrompt, 1);
        c.whilePromptOpen();
        EXPECT_TRUE(driver.frame({Key::Return}));
        ASSERT_EQ(kit::messageBoxLog().size(), boxesBefore + 1);
        EXPECT_EQ(kit::messageBoxLog().back(), "アイテム購入に失敗しました。");
        EXPECT_EQ(hero.gold, 300u);
        EXPECT_EQ(game.yesNoPrompt, 0);
        EXPECT_EQ(game.scene, kSceneShopBuy);
        // The window no longer asks the price of a trade that did not happen.
        EXPECT_EQ(game.messageLines[0], "アイテム購入に失敗しました。");
        EXPECT_EQ(game.messageLines[1], "");
        // Both breakages are undone here because SetUp touches neither row 0 nor the pack.
        itemDefs[0] = ItemDef{};
        hero.items.fill(0);
        driver.waitForUnlock();
    }
}

TEST_F(Town, AnEmptyShopOnlyLetsThePlayerLeave) {
    // The fixture's armour needs floor 1, so 0 leaves the list empty. The keys must then neither
    // move the cursor nor open a prompt on a row that is not there.
    hero.deepestFloor = 0;
    openShop(kArmorShop, kSceneShopBuy);
    for (Key key : {Key::Up, Key::Down, Key::Return}) {
        driver.tap(key);
        EXPECT_EQ(game.cursor, 0);
        EXPECT_EQ(game.yesNoPrompt, 0);
        EXPECT_EQ(game.messageLines[0], "何を買うんだい？");
    }
    driver.frame({Key::Escape});
    EXPECT_EQ(game.scene, kSceneShopCounter);
}

TEST_F(Town, SellingPaysHalfAndClosesTheGap) {
    hero.items = {1, 5, 3, 0, 0, 0, 0, 0, 0, 0};
    openShop(kItemShop, kSceneShopSell);
    driver.frame();
    EXPECT_TRUE(kit::probe::drewTextAt("売却", 152, 16));
    EXPECT_TRUE(kit::probe::drewTextAt("やくそう", 64, 74));
    // Half the price is rounded down: 75 gives 37 and 80 gives 40. The selling list has rows 26
    // pixels apart and shows gear too, although this is the tool shop.
    EXPECT_TRUE(kit::probe::drewTextAt("    37", 256, 74));
    EXPECT_TRUE(kit::probe::drewTextAt("バックラー", 64, 100));
    EXPECT_TRUE(kit::probe::drewTextAt("    40", 256, 100));

    driver.tap(Key::Down);
    driver.tap(Key::Return);
    EXPECT_EQ(game.messageLines[0], "やくそうなら37Gで引き取るよ。");
    EXPECT_EQ(game.messageLines[1], "売るかい？");
    driver.frame();
    EXPECT_TRUE(testing_support::drewPictureAt(368, 304));
    driver.frame({Key::Return});
    EXPECT_EQ(hero.gold, 337u);
    // Slot 1 is taken out of {1, 5, 3} and the later item moves up, giving {1, 3, 0}.
    EXPECT_EQ((std::array<std::uint8_t, 3>{hero.items[0], hero.items[1], hero.items[2]}),
              (std::array<std::uint8_t, 3>{1, 3, 0}));
    EXPECT_EQ(game.scene, kSceneShopCounter);
}

TEST_F(Town, AnItemWithoutAPriceCannotBeSold) {
    hero.items[0] = 8;
    openShop(kItemShop, kSceneShopSell);
    driver.tap(Key::Return);
    EXPECT_EQ(game.yesNoPrompt, 0);
    EXPECT_EQ(game.messageLines[0], "それは買い取れないねえ。");
    EXPECT_EQ(hero.items[0], 8);
}
