/*
 * Checks that resetting the game state selects scene 1, newly entered.
 */
#include "frame/game_data.h"

#include <gtest/gtest.h>

TEST(GameData, StartsOnTheTitleWithTheEntryFlag) {
    resetGameData();
    EXPECT_EQ(game.scene, 1);
    EXPECT_TRUE(game.sceneEntered);
    EXPECT_EQ(game.previousScene, 0);
}
