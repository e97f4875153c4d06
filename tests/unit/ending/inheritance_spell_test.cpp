// The inheritance spell: what it carries, that it stays fixed, and reading it back.
#include "ending/inheritance_spell.h"

#include "shared/hero.h"

#include <gtest/gtest.h>

namespace {

struct Hero {
    const char* name;
    std::uint32_t gold;
    std::uint32_t exp;
};

// Spells written down must read back forever: these pin the alphabet, the gold
// mask and the check rule.
TEST(InheritanceSpell, KnownHeroesGiveTheirKnownSpells) {
    struct Case {
        Hero hero;
        const char* spell;
    };
    const Case cases[] = {
        // four characters: codes 37, 2, 11, 48, then 255, 255
        {{"ゆうしゃ", 1234, 5678}, "こちけしすた９９ぎ８るごがのほ"},
        // six characters fill all six codes
        {{"アルフレッド", 999999, 99999}, "ねれつぽもは４よち２ほがせたよ"},
        // three characters, the full-width space among them (cell 176), then 255 three times
        {{"ぽ　ヴ", 300, 0}, "にしうげ９９９９ぎ５はちああと"},
        // no name: six times 255
        {{"", 0, 0}, "９９９９９９９９ぎ４とちああと"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        EXPECT_EQ(spellFor(c.hero.name, c.hero.gold, c.hero.exp), c.spell);
    }
}

TEST(InheritanceSpell, GoldAboveTheCapIsStoredAsTheCap) {
    EXPECT_EQ(spellFor("ゆうしゃ", 5000000, 10), spellFor("ゆうしゃ", 999999, 10));
    EXPECT_EQ(readSpell(spellFor("ゆうしゃ", 5000000, 10)).gold, 999999u);
}

TEST(InheritanceSpell, TheLowestFiveBitsOfExperienceChangeOnlyTheLastTwoSymbols) {
    const std::string first = spellFor("ゆうしゃ", 1234, 5678);
    const std::string second = spellFor("ゆうしゃ", 1234, 5678 ^ 0x1F);
    ASSERT_EQ(first.size(), 30u);
    EXPECT_EQ(first.substr(0, 26), second.substr(0, 26));
    EXPECT_NE(first.substr(26), second.substr(26));
    // Both still carry a check value that holds: those bits are not covered.
    EXPECT_TRUE(readSpell(second).ok);
}

TEST(InheritanceSpell, MadeFromTheHero) {
    resetHero();
    hero.name = "アルフレッド";
    hero.gold = 999999;
    hero.exp = 99999;
    makeInheritanceSpell();
    EXPECT_EQ(inheritanceSpell, "ねれつぽもは４よち２ほがせたよ");
}

TEST(ReadSpell, ReadsBackEveryField) {
    const Hero heroes[] = {
        {"ゆうしゃ", 1234, 5678}, {"アルフレッド", 999999, 99999}, {"", 0, 0},
        {"ぽ　ヴ", 300, 1},       {"ヴヴヴヴヴヴ", 1, 65536},      {"！？♪†＠ー", 524288, 31},
    };
    for (const Hero& h : heroes) {
        SCOPED_TRACE(h.name);
        const DecodedSpell decoded = readSpell(spellFor(h.name, h.gold, h.exp));
        ASSERT_TRUE(decoded.ok) << decoded.problem;
        EXPECT_EQ(decoded.nameSjis, h.name);
        EXPECT_EQ(decoded.gold, h.gold);
        EXPECT_EQ(decoded.exp, h.exp);
    }
}

TEST(ReadSpell, SpacesAndHalfWidthDigitsAreWelcome) {
    const DecodedSpell decoded = readSpell("こちけしす た99ぎ8る　ごがのほ");
    ASSERT_TRUE(decoded.ok) << decoded.problem;
    EXPECT_EQ(decoded.nameSjis, "ゆうしゃ");
    EXPECT_EQ(decoded.gold, 1234u);
}

TEST(ReadSpell, RefusesWhatWasNotWrittenByTheGame) {
    const char* const spells[] = {
        "こちけしすた９９ぎ８るごがのま",    // the check symbol mistyped
        "こちけしすた９９ぎ８るごがの",      // fourteen characters
        "こちけしすた９９ぎ８るごがのほほ",  // sixteen
        "コちけしすた９９ぎ８るごがのほ",    // a katakana letter
        "",
    };
    for (const char* spell : spells) {
        SCOPED_TRACE(spell);
        const DecodedSpell decoded = readSpell(spell);
        EXPECT_FALSE(decoded.ok);
        EXPECT_FALSE(decoded.problem.empty());
    }
}

}  // namespace
