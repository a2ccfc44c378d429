/*
 * Pins down which pieces runGoalCopyLoop counts towards the level goals and which copies it sends
 * flying. CountingHooks stands in for the game side: the loop asks it whether a copy can be made
 * and whether the form exists, and its two counting callbacks offer the id to the unmet goals and
 * record the call. The tests share the goal vector with the hooks, so collected shows both
 * effects.
 */
#include "game/board/GoalCopyLoop.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The level controller's counting with a recording of the copies flown.
class CountingHooks : public IGoalCopyHooks {
public:
    // Keeps a reference, so the goal vector must outlive the hooks; reassigning its contents, as
    // one test does between two runs, is seen here too.
    explicit CountingHooks(std::vector<LevelTarget>& goals) : _goals(goals) {}

    bool canMakeCopy(CandyAndTargetID id) override { return missingCopies.count(id) == 0; }
    bool hasForm() override { return form; }
    void refreshScoreGoal(CandyAndTargetID type) override
    {
        offer(type);
        ++scoreRefreshes;
    }
    void countAndFly(std::size_t goalIndex, CandyAndTargetID countedId) override
    {
        offer(countedId);
        flights += std::to_string(goalIndex) + ":" + std::to_string(countedId) + " ";
    }

    std::set<CandyAndTargetID> missingCopies;
    bool form = true;
    int score = 1500;
    int scoreRefreshes = 0;
    std::string flights;

private:
    void offer(CandyAndTargetID id)
    {
        for (LevelTarget& t : _goals)
            if (!t.isMet()) t.accept(id, score);
    }
    std::vector<LevelTarget>& _goals;
};

TEST(GoalCopyLoop, AVerticalLineFliesTwoCopiesEachOfferedToEveryGoal)
{
    std::vector<LevelTarget> goals{{2, 10, 0}, {132, 5, 0}};
    CountingHooks hooks(goals);
    runGoalCopyLoop(goals, 51, hooks);
    EXPECT_EQ(hooks.flights, "0:2 1:51 ");
    EXPECT_EQ(goals[0].collected, 2) << "counted as 2 and again as 51, which is colour 2";
    EXPECT_EQ(goals[1].collected, 1);
}

TEST(GoalCopyLoop, ScoreGoalIsRefreshedAndOffersThePiece)
{
    std::vector<LevelTarget> goals{{131, 5000, 0}, {1, 10, 0}};
    CountingHooks hooks(goals);
    runGoalCopyLoop(goals, 1, hooks);
    EXPECT_EQ(hooks.scoreRefreshes, 1);
    EXPECT_EQ(goals[0].collected, 1500);
    EXPECT_EQ(goals[1].collected, 2) << "once through the score refresh, once through its copy";
}

TEST(GoalCopyLoop, AMetGoalOrAMissingCopyStopsTheLoop)
{
    // Goal 0 is already met at 1 of 1. Skipping it would still fly 1:51 for the second goal, so
    // the empty string proves that the loop ends there.
    std::vector<LevelTarget> goals{{2, 1, 1}, {132, 5, 0}};
    CountingHooks hooks(goals);
    runGoalCopyLoop(goals, 51, hooks);
    EXPECT_EQ(hooks.flights, "");
    EXPECT_EQ(goals[1].collected, 0);

    goals = {{2, 10, 0}, {132, 5, 0}};
    hooks.missingCopies = {2};
    runGoalCopyLoop(goals, 51, hooks);
    EXPECT_EQ(hooks.flights, "");
}

TEST(GoalCopyLoop, WithoutTheFormGoalsAreSkipped)
{
    std::vector<LevelTarget> goals{{2, 10, 0}, {132, 5, 0}};
    CountingHooks hooks(goals);
    hooks.form = false;
    runGoalCopyLoop(goals, 51, hooks);
    EXPECT_EQ(hooks.flights, "");
    EXPECT_EQ(goals[0].collected, 0);
}

TEST(GoalCopyLoop, OtherGoalsPassTheirTurn)
{
    // 303 lies in the 300 to 305 range of goal 306; for goal 3 the matching id would be 302.
    std::vector<LevelTarget> goals{{3, 10, 0}, {90, 4, 0}, {306, 3, 0}};
    CountingHooks hooks(goals);
    runGoalCopyLoop(goals, 303, hooks);
    EXPECT_EQ(hooks.flights, "2:303 ");
    EXPECT_EQ(goals[2].collected, 1);
    EXPECT_EQ(goals[0].collected, 0);
}

} // namespace
