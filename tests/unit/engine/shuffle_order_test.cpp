// The shuffle of the Groups' visit order.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/shuffle_order.h"

namespace quill::test {
namespace {

struct ShuffleCase {
    std::vector<int> before;
    std::vector<int> after;
};

class FixedShuffleTest : public ::testing::TestWithParam<ShuffleCase> {};

// Up to three entries the draws have one choice each, so the result is fixed.
TEST_P(FixedShuffleTest, KeepsNoChoiceToChance) {
    EngineRandom random(12345);
    std::vector<int> order = GetParam().before;

    ShuffleOrder(order, random);

    EXPECT_EQ(order, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Orders, FixedShuffleTest,
                         ::testing::Values(ShuffleCase{{}, {}}, ShuffleCase{{0}, {0}},
                                           ShuffleCase{{0, 1}, {1, 0}}, ShuffleCase{{1, 0}, {0, 1}},
                                           ShuffleCase{{0, 1, 2}, {1, 2, 0}}));

TEST(ShuffleOrderTest, KeepsEveryEntry) {
    EngineRandom random(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<int> order(6);
        std::iota(order.begin(), order.end(), 0);
        ShuffleOrder(order, random);
        const std::vector<int> all{0, 1, 2, 3, 4, 5};
        ASSERT_TRUE(std::is_permutation(order.begin(), order.end(), all.begin()));
    }
}

TEST(EngineRandomTest, DrawsBelowTheBoundAndZeroForNone) {
    EngineRandom random(1);
    EXPECT_EQ(random.Random(0), 0);
    EXPECT_EQ(random.Random(1), 0);
    for (int i = 0; i < 1000; ++i) {
        const int r = random.Random(5);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 5);
    }
}

}  // namespace
}  // namespace quill::test
