// The window uploads only the rows that changed: a band too narrow would leave
// old pixels on the screen, a missed change would leave a whole frame.
#include "kit/changed_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ChangedRows, FindsTheFirstAndLastRowThatDiffer) {
    constexpr int kWidth = 5, kHeight = 6, kPitch = kWidth * 4 + 4;  // rows padded, as surfaces may be
    struct Case {
        const char* name;
        std::vector<int> changed;  // rows where one byte differs
        int first, end;
    };
    const Case cases[] = {
        {"nothing changed", {}, kHeight, kHeight},
        {"the top row", {0}, 0, 1},
        {"the bottom row", {5}, 5, 6},
        {"one row inside", {3}, 3, 4},
        {"two rows apart take the rows between", {1, 4}, 1, 5},
        {"every row", {0, 1, 2, 3, 4, 5}, 0, 6},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> before(kPitch * kHeight, 7), now = before;
        for (int row : c.changed) now[static_cast<std::size_t>(row * kPitch + kWidth * 4 - 1)] = 8;
        // The padding past each row is no pixel: a difference there changes nothing.
        now[kPitch - 1] = 9;
        const kit::detail::RowBand band =
            kit::detail::changedRows(now.data(), kPitch, before.data(), kPitch, kWidth * 4, kHeight);
        EXPECT_EQ(band.first, c.first) << c.name;
        EXPECT_EQ(band.end, c.end) << c.name;
        EXPECT_EQ(band.empty(), c.changed.empty()) << c.name;
    }
}

}  // namespace
