/*
 * Checks a random source whose state picks between two streams. With a non-zero state, a draw
 * steps a 32-bit linear congruential generator and yields 15 bits; with state 0, draws come from
 * lrand48. The tests pin both streams, the crossing from the first to the second, and the bounds
 * of the ranged draw.
 */
#include "game/board/RandomObject.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

std::vector<int> draws(RandomObject& random, int n)
{
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(random.rand());
    return out;
}

TEST(RandomObject, SeededSequenceIsPinned)
{
    std::unique_ptr<RandomObject> random(RandomObject::create());
    EXPECT_EQ(random->state(), 0);
    random->randSeed(1);
    EXPECT_EQ(draws(*random, 8), (std::vector<int>{41, 18467, 6334, 26500, 19169, 15724, 11478, 29358}));
}

TEST(RandomObject, SameSeedSameSequenceAndOutputStaysIn15Bits)
{
    RandomObject a;
    RandomObject b;
    a.randSeed(-12345);
    b.randSeed(-12345);
    for (int i = 0; i < 1000; ++i) {
        const int value = a.rand();
        ASSERT_EQ(value, b.rand());
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 32767);
    }
}

TEST(RandomObject, UnseededPassesEveryDrawToLrand48)
{
    // lrand48 keeps one state for the whole process, so it is seeded with 7 twice: once to record
    // the expected values, then again to replay them through the object.
    srand48(7);
    std::vector<long> expected;
    for (int i = 0; i < 4; ++i) expected.push_back(lrand48());

    srand48(7);
    RandomObject random;
    random.randSeed(0);
    std::vector<long> got;
    for (int i = 0; i < 4; ++i) got.push_back(random.rand());
    EXPECT_EQ(got, expected);
    EXPECT_GT(got[0], 32767); // 572184555 for seed 7: beyond 15 bits
    EXPECT_EQ(random.state(), 0);
}

TEST(RandomObject, AStateThatWrapsToZeroFallsBackToLrand48)
{
    // 214013 * s + 2531011 = 0 (mod 2^32) for this state, so the next draw lands on 0.
    RandomObject random;
    const uint32_t inverse = 0xB9B33155u; // 214013 * inverse = 1 (mod 2^32)
    // Solves the step equation for the state before 0: multiplying -2531011 by the inverse undoes
    // the factor 214013, modulo 2^32.
    const uint32_t previous = (0u - 2531011u) * inverse;
    ASSERT_EQ(previous * 214013u + 2531011u, 0u);
    random.randSeed(static_cast<int>(previous));
    // This draw still comes from the generator, whose new state 0 gives output 0. The draw after
    // it finds state 0 and goes to lrand48.
    EXPECT_EQ(random.rand(), 0);
    EXPECT_EQ(random.state(), 0);
    srand48(3);
    const long expected = lrand48();
    srand48(3);
    EXPECT_EQ(random.rand(), expected);
}

TEST(RandomObject, RangeOrdersItsBoundsAndIncludesBoth)
{
    RandomObject random;
    random.randSeed(1);
    // 41, 18467, 6334, 26500, 19169, 15724 mod 4, plus 2.
    std::vector<int> got;
    for (int i = 0; i < 6; ++i) got.push_back(random.rand(5, 2));
    EXPECT_EQ(got, (std::vector<int>{3, 5, 4, 2, 3, 2}));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(random.rand(3, 3), 3);
    for (int i = 0; i < 200; ++i) {
        const int value = random.rand(INT_MIN, INT_MAX);
        // The full range neither overflows nor divides by zero: lo + a 15-bit draw.
        ASSERT_LE(value, INT_MIN + 32767);
    }
}

} // namespace
