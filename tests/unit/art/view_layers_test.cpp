// The view's layers must compose a corridor in the game's painter's order:
// the ceiling and floor fill the view, each block face sits where the one
// perspective puts it, the blocks to the left and right of one row never
// overlap (the block ahead, drawn after them, hides their inner faces), and a
// door block covers exactly the pixels of a wall block.
#include <gtest/gtest.h>

#include <cstdio>

#include "floor_themes.h"

namespace {

using artgen::Canvas;

bool solid(const Canvas& c, int x, int y) { return c.at(x, y).a > 0.5f; }

// The first and last solid column of a layer along row y, or -1, -1.
std::pair<int, int> span(const Canvas& c, int y) {
    int first = -1, last = -1;
    for (int x = 0; x < c.width(); ++x)
        if (solid(c, x, y)) {
            if (first < 0) first = x;
            last = x;
        }
    return {first, last};
}

TEST(ArtViewLayers, CeilingAndFloorFillTheWholeView) {
    const auto& theme = artgen::floorTheme(1);
    Canvas ceiling = artgen::renderPlaneLayer(theme, true), floor = artgen::renderPlaneLayer(theme, false);
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_GT(ceiling.at(x, y).a + floor.at(x, y).a, 0.99f) << "hole at " << x << "," << y;
}

TEST(ArtViewLayers, EachBlockFaceSitsWhereThePerspectivePutsIt) {
    // Along the horizon (y = 160): the block ahead one cell shows a 192-pixel
    // face, two cells ahead 96 pixels; side blocks run from the view's edge to
    // the faces ahead, their front faces filling in where the row beside is open.
    struct Case {
        int lateral, depth, first, last;
    };
    const Case cases[] = {
        {0, 0, 0, 63},    {2, 0, 256, 319}, {1, 1, 64, 255}, {0, 1, 0, 111},
        {2, 1, 208, 319}, {1, 2, 112, 207}, {0, 2, 16, 127}, {2, 2, 192, 303},
    };
    const auto& theme = artgen::floorTheme(1);
    for (const Case& k : cases) {
        Canvas layer = artgen::renderBlockLayer(theme, k.lateral, k.depth, false);
        auto [first, last] = span(layer, 160);
        EXPECT_NEAR(first, k.first, 1) << "wall_" << k.lateral << "_" << k.depth;
        EXPECT_NEAR(last, k.last, 1) << "wall_" << k.lateral << "_" << k.depth;
    }
}

TEST(ArtViewLayers, LeftAndRightNeverOverlapAndDoorsFillTheirWalls) {
    for (int floor = 1; floor <= artgen::kFloorCount; floor += 5) {
        const auto& theme = artgen::floorTheme(floor);
        for (int depth = 0; depth <= 2; ++depth) {
            Canvas sum(320, 320);
            for (int lateral = 0; lateral <= 2; ++lateral) {
                if (lateral == 1 && depth == 0) continue;
                const bool besides = lateral != 1;
                Canvas wall = artgen::renderBlockLayer(theme, lateral, depth, false);
                Canvas door = artgen::renderBlockLayer(theme, lateral, depth, true);
                for (int y = 0; y < 320; ++y)
                    for (int x = 0; x < 320; ++x) {
                        ASSERT_FLOAT_EQ(wall.at(x, y).a, door.at(x, y).a)
                            << "floor " << floor << " door_" << lateral << "_" << depth;
                        if (besides) sum.at(x, y).a += wall.at(x, y).a;
                    }
            }
            for (int y = 0; y < 320; ++y)
                for (int x = 0; x < 320; ++x)
                    ASSERT_LE(sum.at(x, y).a, 1.01f)
                        << "depth " << depth << ": left and right overlap at " << x << "," << y;
        }
    }
}

}  // namespace
