// Scene 23: the last screen. It shows the inheritance spell until the window
// is closed; no button leads anywhere.
#include "ending/inheritance_spell.h"
#include "shared/game_data.h"
#include "shared/hero.h"
#include "ending/inheritance_scene.h"
#include "kit/kit.h"

namespace inheritance {

namespace {

constexpr int kContinuedX = 224;
constexpr int kContinuedY = 112;
constexpr int kHeadingX = 272;
constexpr int kHeadingY = 176;
constexpr int kSpellX = 132;
constexpr int kSpellY = 208;
// Under the spell, a word on keeping it: 12 full-width characters of the
// 16-pixel font, 192 pixels, centred. (How to check a spell is the README's.)
constexpr int kKeepItX = 224;
constexpr int kKeepItY = 272;
constexpr const char* kKeepIt = "呪文を書き留めておこう。";

// The spell holds at most these; selling may have carried gold beyond.
void capToSpellLimits() {
    if (hero.exp > kExpCap) hero.exp = kExpCap;
    if (hero.gold > kGoldCap) hero.gold = kGoldCap;
}

}  // namespace

bool enter() {
    capToSpellLimits();
    // Made once: the spell on screen never changes.
    makeInheritanceSpell();
    return true;
}

bool update() {
    capToSpellLimits();
    return true;
}

void draw() {
    kit::clearScreen();
    kit::drawText(kContinuedX, kContinuedY, "To be Continued………");
    kit::drawText(kHeadingX, kHeadingY, "継承の呪文");
    kit::drawTextWithFont(kSpellX, kSpellY, inheritanceSpell, kit::kWhite, game.largeFont);
    kit::drawText(kKeepItX, kKeepItY, kKeepIt);
}

}  // namespace inheritance
