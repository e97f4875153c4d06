// Scene 23: the spell is made once on entry and shown until the window closes.
#include "support/fresh_game.h"
#include "ending/inheritance_spell.h"
#include "shared/game_data.h"
#include "shared/hero.h"
#include "shared/scene_change.h"
#include "ending/inheritance_scene.h"
#include "program/scene_table.h"
#include "kit/probe.h"

#include <gtest/gtest.h>

namespace {

TEST(InheritanceScene, MakesTheSpellOnceAndNeverLeaves) {
    support::freshGame("", "");
    hero.name = "ゆうしゃ";
    hero.gold = 2500000;  // selling knows no cap
    hero.exp = 5678;
    // The handle is kept for the check at the end, which must tell the large font from others.
    game.largeFont = kit::createFont(24);
    game.scene = kSceneInheritance;
    game.sceneEntered = true;

    // This first update is the entry: it lowers the gold to the cap in the hero himself, then
    // makes the spell from the lowered amount.
    updateScene(kSceneInheritance);
    EXPECT_EQ(hero.gold, 999999u);
    // A copy, so that a later change of the global can be noticed.
    const std::string spell = inheritanceSpell;
    EXPECT_EQ(spell, spellFor("ゆうしゃ", 999999, 5678));

    // With other experience, a spell made again would come out different, so the comparison after
    // the loop proves that it was made only once.
    hero.exp = 7;
    for (PadBits keys : {kPadDecision, kPadCancel, kPadUp, PadBits{0}}) {
        game.padBits = keys;
        EXPECT_TRUE(updateScene(kSceneInheritance));
    }
    EXPECT_EQ(game.scene, kSceneInheritance);
    EXPECT_EQ(inheritanceSpell, spell) << "the spell on screen never changes";

    kit::probe::clearDrawCalls();
    inheritance::draw();
    EXPECT_TRUE(kit::probe::drewTextAt("To be Continued………", 224, 112));
    EXPECT_TRUE(kit::probe::drewTextAt("継承の呪文", 272, 176));
    EXPECT_TRUE(kit::probe::drewTextAt("呪文を書き留めておこう。", 224, 272))
        << "under the spell, a word on keeping it";
    bool spellShown = false;
    for (const auto& call : kit::probe::drawCalls()) {
        // Text, place and font must match in one and the same call.
        if (call.kind == kit::probe::DrawKind::FontText && call.text == spell && call.x == 132 && call.y == 208 &&
            call.handle == game.largeFont) {
            spellShown = true;
        }
    }
    EXPECT_TRUE(spellShown) << "in the large font at (132, 208)";
}

}  // namespace
