/*
 * Checks that the seed alone decides the number sequence and that draws stay in range.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Random, ASeedFixesTheSequence)
{
    // Alternates integer and double draws, giving 16 values per run, so a difference in either
    // kind breaks the comparison of two runs.
    auto draw = [] {
        std::vector<double> values;
        for (int i = 0; i < 8; ++i) {
            long n = engine::Random::next();
            EXPECT_GE(n, 0);
            EXPECT_LT(n, 1L << 31);
            values.push_back(static_cast<double>(n));
            double d = engine::Random::nextDouble();
            EXPECT_GE(d, 0.0);
            EXPECT_LT(d, 1.0);
            values.push_back(d);
        }
        return values;
    };
    engine::Random::seed(20260101);
    auto first = draw();
    engine::Random::seed(20260101);
    EXPECT_EQ(draw(), first);
    engine::Random::seed(7);
    EXPECT_NE(draw(), first);
}

} // namespace
