/*
 * Checks how LevelTarget::accept counts: a table gives, for a goal id, the ids that add one to
 * collected and the ids that leave it alone, and a separate test covers the score goal, which
 * copies the score instead of counting.
 */
#include "game/board/LevelTarget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One goal with ids that must count and ids that must not; goal 3 takes 52, 62 and 72 because
// these blocks start at colour 1 with 50, 60 and 70.
struct AcceptCase {
    CandyAndTargetID goal;
    std::vector<CandyAndTargetID> counted;
    std::vector<CandyAndTargetID> ignored;
};

const AcceptCase kCases[] = {
    {3, {3, 52, 62, 72, 192, 302, 422}, {80, 2, 4, 51, 13, 0, 30, 132}},
    {1, {1, 50, 60, 70, 190, 300, 420}, {80, 11, 2}},
    {20, {20}, {21, 22}},
    {30, {30}, {31}},
    {40, {40}, {41}},
    {80, {80}, {50, 70}},
    {90, {90}, {92}},
    {100, {100}, {110}},
    {130, {130}, {131}},
    {410, {410}, {420}},
    {132, {50, 53, 55}, {49, 56, 60, 132}},
    {133, {60, 65}, {59, 66, 50, 133}},
    {134, {70, 75}, {69, 76, 80, 134}},
    {306, {300, 305}, {306, 420}},
    {10, {}, {10, 13}},   // a file id that is mapped before it reaches play counts nothing
    {92, {}, {92}},       // any other goal counts nothing
    {110, {}, {110, 113}},
};

TEST(LevelTarget, CountsQualifyingIdsByOne)
{
    for (const AcceptCase& c : kCases) {
        SCOPED_TRACE("goal " + std::to_string(c.goal));
        // The required count of 100 exceeds the length of the lists, so the target stays unmet
        // throughout.
        LevelTarget target{c.goal, 100, 0};
        int expected = 0;
        for (CandyAndTargetID id : c.counted) {
            EXPECT_TRUE(target.accept(id, 0)) << id;
            EXPECT_EQ(target.collected, ++expected);
        }
        for (CandyAndTargetID id : c.ignored) {
            EXPECT_FALSE(target.accept(id, 0)) << id;
            EXPECT_EQ(target.collected, expected);
        }
    }
}

TEST(LevelTarget, ScoreGoalCopiesTheScoreOnEveryCall)
{
    LevelTarget score{131, 5000, 0};
    EXPECT_FALSE(score.accept(1, 1500));
    EXPECT_EQ(score.collected, 1500);
    EXPECT_FALSE(score.accept(90, 1200)); // whatever the piece, and even downwards
    EXPECT_EQ(score.collected, 1200);
    EXPECT_FALSE(score.isMet());
    score.accept(2, 5000);
    EXPECT_TRUE(score.isMet());
}

} // namespace
