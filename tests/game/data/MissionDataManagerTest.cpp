/*
 * Checks how reports of made or collected pieces are counted for today's missions. A report names
 * a slot, a piece id and an amount, and the amount is added to the slot's pending count only if
 * the id fits the slot's target kind and the mission is unfinished.
 */
#include "game/data/MissionDataManager.h"

#include <gtest/gtest.h>

namespace {

class MissionDataManagerTest : public ::testing::Test {
protected:
    // The missions live in a singleton, so its slots are cleared before another test can see them.
    void TearDown() override { MissionDataManager::getInstance().clearToday(); }
};

TEST_F(MissionDataManagerTest, BoardReportsCountTowardTheSlotWhoseTargetKindTheyMatch)
{
    using M = MissionDataManager;
    struct Case {
        const char* what;
        M::MissionType slot;
        int targetKind;
        CandyAndTargetID id;
        int progress;
        int pending; // after one report of 2
    };
    // With a goal of 3, a matching report of 2 leaves 2 pending. Starting from progress 3 the goal
    // is already met, so the same report adds nothing.
    const Case cases[] = {
        {"a vertical line made", M::CreateSlot, M::CreateLine, 52, 0, 2},
        {"a horizontal line made", M::CreateSlot, M::CreateLine, 65, 0, 2},
        {"a bomb made", M::CreateSlot, M::CreateBomb, 70, 0, 2},
        {"the colour bomb made", M::CreateSlot, M::CreateColorBomb, 80, 0, 2},
        {"any special (id 0)", M::CreateSlot, M::CreateAnySpecial, 0, 0, 2},
        {"a bomb for a line mission", M::CreateSlot, M::CreateLine, 71, 0, 0},
        {"a butterfly counts for no create kind", M::CreateSlot, M::CreateLine, 421, 0, 0},
        {"colour 1 collected", M::CollectSlot, M::CollectColor1, 1, 0, 2},
        {"colour 2 collected", M::CollectSlot, M::CollectColor2, 2, 0, 2},
        {"colour 3 collected", M::CollectSlot, M::CollectColor3, 3, 0, 2},
        {"colour 4 collected", M::CollectSlot, M::CollectColor4, 4, 0, 2},
        {"colour 2 for a colour 3 mission", M::CollectSlot, M::CollectColor3, 2, 0, 0},
        {"colour 5 counts for no collect kind", M::CollectSlot, M::CollectColor1, 5, 0, 0},
        {"a finished mission gathers nothing", M::CreateSlot, M::CreateLine, 50, 3, 0},
        {"another slot changes nothing", static_cast<M::MissionType>(3), M::CreateLine, 50, 0, 0},
    };
    M& missions = M::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Pending counts would otherwise add up from case to case.
        missions.clearToday();
        M::TodaySlot& slot = missions.today(c.slot);
        slot.targetKind = c.targetKind;
        slot.goal = 3;
        slot.progress = c.progress;
        missions.setTodayCollectOrCreateMissionByPool(c.slot, c.id, 2);
        EXPECT_EQ(slot.pending, c.pending);
        // A report must not leak into the other slots, even when it matches its own.
        for (int other = 0; other < M::kSlotCount; ++other) {
            if (other == c.slot) continue;
            EXPECT_EQ(missions.today(other).pending, 0);
        }
    }
}

} // namespace
