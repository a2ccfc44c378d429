/*
 * Checks the text, number, random and angle helpers of Tools, mostly by walking tables of input
 * and expected output. The random helpers are tested by range, by replaying a seed, or under a
 * clock that stands still, since their exact values are not fixed by the tests. Several helpers
 * change the string or vector they are given, so those loops work on a copy or a fresh container.
 */
#include "game/tools/Tools.h"

#include "tests/support/ScopedManualClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using Pieces = std::vector<std::string>;

TEST(GameTools, Splitters)
{
    // The splitters differ in empty pieces. split() and componentsSeparatedByString() drop them,
    // while parseStringWithComma() keeps them except after a final separator: "a||b" has an empty
    // middle field, but "a|b|" has only two fields.
    struct Case {
        const char* text;
        Pieces tokens;     // split at "|" and ","
        Pieces fields;     // parseStringWithComma ("|")
        Pieces components; // componentsSeparatedByString at "|"
    };
    const Case cases[] = {
        {"a||b", {"a", "b"}, {"a", "", "b"}, {"a", "b"}},
        {"a|b|", {"a", "b"}, {"a", "b"}, {"a", "b"}},
        {"|a", {"a"}, {"", "a"}, {"a"}},
        {"", {}, {}, {}},
        {"|", {}, {""}, {}},
        {"a,b|c", {"a", "b", "c"}, {"a,b", "c"}, {"a,b", "c"}},
        {"abc", {"abc"}, {"abc"}, {"abc"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tools::split(c.text, "|,"), c.tokens) << c.text;
        // The element already in the vector shows that the parser appends to its output instead of
        // clearing it; it is removed before the comparison.
        Pieces fields{"kept"};
        Tools::parseStringWithComma(c.text, fields);
        fields.erase(fields.begin());
        EXPECT_EQ(fields, c.fields) << c.text;
        EXPECT_EQ(Tools::componentsSeparatedByString(c.text, "|"), c.components) << c.text;
    }
    EXPECT_EQ(Tools::componentsSeparatedByString("1<>2<><>3<>", "<>"), (Pieces{"1", "2", "3"}));
    // The next search starts one character after the separator just found.
    EXPECT_EQ(Tools::componentsSeparatedByString("a---b", "--"), (Pieces{"a", "b"}));
}

TEST(GameTools, FieldParsersUseTheirSeparators)
{
    // All three parsers append to the same vector, so the result is their fields in call order.
    // The colon at the end of "3::4:" adds no field.
    Pieces out;
    Tools::parseStringWithDouhao("1,,2", out);
    Tools::parseStringWithMaohao("3::4:", out);
    Tools::parseStringWithFenhao("5;6", out);
    EXPECT_EQ(out, (Pieces{"1", "", "2", "3", "", "4", "5", "6"}));
}

TEST(GameTools, NumberAndTimeTexts)
{
    // Digits are grouped in threes from the right and a colon goes only between groups, so 123456
    // becomes 123:456 with none in front.
    struct Grouping {
        const char* in;
        const char* out;
    };
    const Grouping groupings[] = {
        {"999", "999"}, {"1000", "1:000"}, {"1234567", "1:234:567"}, {"123456", "123:456"},
        {"", ""},       {"-1234", "-1:234"}, {"0", "0"},
    };
    for (const Grouping& g : groupings) {
        std::string text = g.in;
        Tools::changeNum(text);
        EXPECT_EQ(text, g.out) << g.in;
    }

    struct Time {
        int seconds;
        const char* text;
    };
    // The hours part appears from 3600 seconds on and is not padded: 36061 is 10 * 3600 + 1 * 60 +
    // 1, giving 10:01:01.
    const Time times[] = {{0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {3599, "59:59"}, {3600, "1:00:00"}, {36061, "10:01:01"}};
    for (const Time& t : times) {
        EXPECT_EQ(Tools::converterTime(t.seconds), t.text) << t.seconds;
    }
    EXPECT_EQ(Tools::converterString(2026, 1, -3), "2026_1_-3");
}

TEST(GameTools, RandomDraws)
{
    srand48(4242);
    for (int i = 0; i < 200; ++i) {
        // The upper bound is exclusive, so the range from 5 to 6 holds just the value 5.
        EXPECT_EQ(Tools::RandNum(5, 6), 5);
        const int v = Tools::RandNum(-2, 3);
        EXPECT_GE(v, -2);
        EXPECT_LT(v, 3);
        const int n = Tools::nextValue(7);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 7);
    }
    // Equal bounds have one value instead of a division by zero.
    EXPECT_EQ(Tools::RandNum(4, 4), 4);
    EXPECT_EQ(Tools::nextValue(0), 0);
    // A chance equal to or above the total always happens, and a chance of 0 never does.
    EXPECT_TRUE(Tools::canHappen(10, 10));
    EXPECT_TRUE(Tools::canHappen(11, 10));
    EXPECT_FALSE(Tools::canHappen(0, 10));

    // Seeding twice with the same value replays the draw, so r is the number canHappen() works
    // from; 3 in 10 holds for remainders 0, 1 and 2.
    srand48(11);
    const long r = lrand48();
    srand48(11);
    EXPECT_EQ(Tools::canHappen(3, 10), r % 10 < 3);
}

TEST(GameTools, RandomVecIsAPermutationSeededByTheClock)
{
    // The clock stands still, so both shuffles get the same seed; with a running clock the second
    // could change between them.
    testsupport::ScopedManualClock clock(1000);
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    Tools::randomVec(list);
    std::vector<int> again{1, 2, 3, 4, 5, 6, 7, 8};
    Tools::randomVec(again);
    EXPECT_EQ(again, list); // same second, same order

    // Sorting back to 1 to 8 proves that the shuffle lost and repeated nothing.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> empty;
    Tools::randomVec(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(GameTools, GetAngle)
{
    struct Case {
        engine::Vec2 to;
        float expected;
    };
    // Angles are in degrees with the sign of y turned round: a target at (0, 1) gives -90 and one
    // at (0, -1) gives 90. Two equal points also give -90.
    const Case cases[] = {
        {{-1, 0}, 180.f}, {{1, 0}, 0.f}, {{0, 0}, -90.f}, {{0, 1}, -90.f}, {{0, -1}, 90.f},
        {{1, 1}, -45.f},  {{-1, 1}, -135.f}, {{1, -1}, 45.f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Tools::getAngle({0, 0}, c.to), c.expected, 1e-4f) << c.to.x << "," << c.to.y;
    }
}

} // namespace
