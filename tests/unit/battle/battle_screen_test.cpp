// Scene 20's screen: the command window, both lists, the monster in the view
// and the more-text marker, by phase.
#include "battle/battle_state.h"
#include "battle_test_support.h"

#include "battle/battle_flow.h"

#include <gtest/gtest.h>

namespace {

namespace rec = kit::probe;
using rec::DrawKind;

// Gives each test a fresh game with the battle's pictures loaded, draws one frame at a time and
// looks up what the probe kit recorded. A test sets cursor, item or spell state first, then calls
// draw() with a phase and compares texts and pictures with exact pixel positions.
class BattleScreen : public ::testing::Test {
protected:
    void SetUp() override {
        battletest::freshGame(::testing::TempDir());
        game.cursorPicture = kit::loadPicture("image\\cursor.png");
        game.waitMarker = kit::loadPicture("image\\wait.png");
        game.swordIcon = kit::loadPicture("image\\sword.png");
        game.toolsIcon = kit::loadPicture("image\\tools.png");
        // The size is registered before the picture is loaded. At 400 high this is a tall monster,
        // and a width of 200 puts its middle at x 76 + 100 = 176 in CommandWindow.
        rec::setPictureSize("monster\\dragon.png", 200, 400);
        game.scenePicture = kit::loadPicture("monster\\dragon.png");
        game.scene = game.activeScene = kSceneBattle;
        hero.name = "アレン";
    }

    // Where the picture loaded from `path` was drawn, or (-1, -1).
    static std::pair<int, int> drawnAt(const std::string& path) {
        // The first match wins, so this suits a picture drawn once a frame; for one drawn in
        // several places use drewPictureAt.
        for (const auto& call : rec::drawCalls()) {
            if (call.kind == DrawKind::Picture && call.path == path) return {call.x, call.y};
        }
        return {-1, -1};
    }

    static bool drewPictureAt(const std::string& path, int x, int y) {
        for (const auto& call : rec::drawCalls()) {
            if (call.kind == DrawKind::Picture && call.path == path && call.x == x && call.y == y) return true;
        }
        return false;
    }

    void draw(int phase) {
        game.scenePhase = phase;
        // Calls from an earlier frame would otherwise still match, as some tests draw more than
        // once.
        rec::clearDrawCalls();
        battle::draw();
    }
};

TEST_F(BattleScreen, CommandWindow) {
    // Command rows are 32 pixels apart from y 304, so cursor 2 belongs at 304 + 2 * 32 = 368 and
    // cursor 4 at 432.
    game.cursor = 2;
    draw(kPhaseCommand);
    EXPECT_TRUE(rec::drewTextAt("攻撃", 376, 304));
    EXPECT_TRUE(rec::drewTextAt("魔法", 376, 336));
    EXPECT_TRUE(rec::drewTextAt("アイテム", 376, 368));
    EXPECT_TRUE(rec::drewTextAt("逃げる", 376, 400));
    EXPECT_EQ(drawnAt("image\\cursor.png"), std::make_pair(360, 368));
    EXPECT_EQ(drawnAt("image\\wait.png"), std::make_pair(-1, -1));  // choosing, not reading
    // The monster stands on the view's floor; a tall one is pinned to the top.
    EXPECT_EQ(drawnAt("monster\\dragon.png"), std::make_pair(76, 0));

    // A cursor resting below the commands is drawn there all the same.
    game.cursor = 4;
    draw(kPhaseCommand);
    EXPECT_EQ(drawnAt("image\\cursor.png"), std::make_pair(360, 432));
}

TEST_F(BattleScreen, ItemListSecondPage) {
    itemDefs[8].name = "こんぼう";
    itemDefs[8].kind = 1;
    itemDefs[9].name = "やくそう";
    itemDefs[9].kind = 4;
    itemDefs[9].description = "ＨＰを少し回復する";
    // The first five slots fill page 0, so page 1 begins at slot 5 with item 8. Cursor 1 there
    // means slot 6, item 9, whose description is expected at the bottom.
    hero.items = {1, 1, 1, 1, 1, 8, 9};
    game.listPage = 1;
    game.cursor = 1;
    draw(kPhaseItemList);
    EXPECT_TRUE(rec::drewTextAt("こんぼう", 392, 288));
    EXPECT_TRUE(rec::drewTextAt("やくそう", 392, 320));
    EXPECT_TRUE(drewPictureAt("image\\sword.png", 376, 288));  // after the status panel's own sword
    EXPECT_TRUE(drewPictureAt("image\\tools.png", 376, 320));
    EXPECT_EQ(drawnAt("image\\cursor.png"), std::make_pair(360, 320));
    EXPECT_TRUE(rec::drewTextAt("ＨＰを少し回復する", 352, 448));
}

TEST_F(BattleScreen, SpellListWithCosts) {
    actionDefs[40].name = "ファイア";
    actionDefs[40].usableIn = 2;
    actionDefs[40].costKind = 2;
    actionDefs[40].cost = 5;
    actionDefs[40].description = "炎で焼く";
    actionDefs[41].name = "いのり";
    actionDefs[41].usableIn = 3;
    actionDefs[41].costKind = 1;
    actionDefs[41].cost = 12;
    actionDefs[42].name = "きぼう";
    actionDefs[42].usableIn = 2;
    actionDefs[42].costKind = 0;
    actionDefs[42].cost = 0;
    actionDefs[43].name = "ちず";
    actionDefs[43].usableIn = 1;  // camp only: not listed in battle
    // Spell 43 leaves no gap: 41 moves up to the second row at y 320 and 42 to the third at 352.
    // Costs are padded to three places; costKind 1 shows HP, while 2 and 0 show MP.
    hero.spells = {40, 43, 41, 42};
    draw(kPhaseSpellList);
    EXPECT_TRUE(rec::drewTextAt("ファイア", 376, 288));
    EXPECT_TRUE(rec::drewTextAt(":  5MP", 560, 288));
    EXPECT_TRUE(rec::drewTextAt("いのり", 376, 320));
    EXPECT_TRUE(rec::drewTextAt(": 12HP", 560, 320));
    EXPECT_TRUE(rec::drewTextAt("きぼう", 376, 352));
    EXPECT_TRUE(rec::drewTextAt(":  0MP", 560, 352));
    EXPECT_TRUE(rec::drewTextAt("炎で焼く", 352, 448));
    EXPECT_EQ(drawnAt("image\\cursor.png"), std::make_pair(360, 288));
}

TEST_F(BattleScreen, MonsterAndMarkerByPhase) {
    struct Case {
        int phase;
        bool monster;
        bool marker;
    };
    const Case cases[] = {
        {kPhaseItemList, true, false},       {kPhaseSpellList, true, false},     {kPhaseHeroAction, true, true},
        {kPhaseMonsterAction, true, true},   {kPhaseHeroAsleep, true, true},     {kPhaseVictory, false, true},
        {kPhaseLevelUp, false, true},        {kPhaseDefeat, true, true},         {kPhaseItemFound, false, true},
        {kPhaseInventoryFull, false, false}, {kPhaseItemDiscarded, false, true}, {kPhaseItemGivenUp, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        draw(c.phase);
        // drawnAt gives -1 for a picture that was not drawn, so x alone answers for the monster;
        // the marker must also be at its exact place.
        EXPECT_EQ(drawnAt("monster\\dragon.png").first != -1, c.monster);
        EXPECT_EQ(drawnAt("image\\wait.png") == std::make_pair(320, 448), c.marker);
    }
    // The frame in which the update has just left the battle shows no monster.
    game.scene = kSceneDungeon;
    // activeScene is still kSceneBattle and this phase showed the monster in the table above, so
    // game.scene alone makes the difference.
    draw(kPhaseHeroAction);
    EXPECT_EQ(drawnAt("monster\\dragon.png").first, -1);
}

}  // namespace
