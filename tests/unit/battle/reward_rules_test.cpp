// The spoils of a victory: caps, the reward text, level-ups and the drop roll.
#include "battle/reward_rules.h"
#include "kit/probe.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<std::string> utf8(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) out.push_back(kit::sjisToUtf8(line));
    return out;
}

TEST(RewardRules, RewardsStopAtTheirCaps) {
    EXPECT_EQ(rewardRules::addCapped(99990, 9, kExpCap), 99999u);
    EXPECT_EQ(rewardRules::addCapped(99990, 10, kExpCap), 99999u);
    EXPECT_EQ(rewardRules::addCapped(999000, 5000, kGoldCap), 999999u);
    EXPECT_EQ(rewardRules::addCapped(10, 5, kGoldCap), 15u);
    EXPECT_EQ(rewardRules::addCapped(1200000, 50, kGoldCap), 1200000u) << "selling may pass the cap";
}

TEST(RewardRules, RewardTextTakesTwoLinesFromSevenDigits) {
    EXPECT_EQ(utf8(rewardRules::rewardLines(123, 456)), utf8({"123の経験値と456ゴールドを手に入れた！"}));
    EXPECT_EQ(utf8(rewardRules::rewardLines(1234, 567)), utf8({"1234の経験値と567ゴールドを", "手に入れた！"}));
}

TEST(RewardRules, SeveralLevelsInOneVictory) {
    std::array<LevelRow, kLevelRows> table{};
    table[0] = {10, 30, 5, 8, 6, 1};  // level 1 ends at 10 experience
    table[1] = {30, 7, 3, 2, 1, 21};  // level 2 teaches spell 21, ends at 30
    table[2] = {60, 8, 4, 3, 2, 22};  // level 3 teaches spell 22, ends at 60
    table[3] = {100, 9, 5, 4, 3, 23};
    HeroState hero;
    hero.level = 1;
    hero.maxHp = 30;
    hero.maxMp = 5;
    hero.baseAp = 8;
    hero.baseAc = 6;
    hero.spells[0] = 1;
    hero.exp = 45;  // past 10 and 30, short of 60

    const rewardRules::LevelUps gained = rewardRules::gainLevels(hero, table);
    EXPECT_EQ(gained.levels, 2);
    EXPECT_EQ(gained.learnedSpell, 22);  // only the last one is named
    EXPECT_EQ(hero.level, 3);
    EXPECT_EQ(hero.maxHp, 45);
    EXPECT_EQ(hero.maxMp, 12);
    EXPECT_EQ(hero.baseAp, 13);
    EXPECT_EQ(hero.baseAc, 9);
    EXPECT_EQ(hero.hp, 0);  // hit points are not refilled
    EXPECT_EQ(hero.spells[1], 21);
    EXPECT_EQ(hero.spells[2], 22);

    // A full spell list keeps nothing new, but the spell is still reported.
    hero.spells.fill(1);
    hero.exp = 60;
    EXPECT_EQ(rewardRules::gainLevels(hero, table).learnedSpell, 23);
    EXPECT_EQ(hero.level, 4);
    EXPECT_EQ(std::count(hero.spells.begin(), hero.spells.end(), 23), 0);

    // Level 99 is the top, whatever the table says.
    hero.level = 99;
    hero.exp = 99999;
    EXPECT_EQ(rewardRules::gainLevels(hero, table).levels, 0);
}

TEST(RewardRules, DropRoll) {
    kit::probe::begin(MORVAINE_FIXTURES, ::testing::TempDir());
    kit::probe::queueRandom({299, 300, 998, 0});
    EXPECT_TRUE(rewardRules::itemDropped(5, 30));    // 300 <= 300
    EXPECT_FALSE(rewardRules::itemDropped(5, 30));   // 301
    EXPECT_TRUE(rewardRules::itemDropped(5, 100));   // 999: 100 % always drops
    EXPECT_FALSE(rewardRules::itemDropped(5, 0));    // 1: 0 % never
    EXPECT_FALSE(rewardRules::itemDropped(0, 100));  // no item, no roll
    EXPECT_EQ(kit::probe::randomRequests(), (std::vector<int>{999, 999, 999, 999}));
}

}  // namespace
