/*
 * Checks that animation ids compare field by field, and which ids count as valid. The comparison
 * test alters a copy of one base id, and the other test reads a default id.
 */
#include "qenCore/animation/AnimationID.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(AnimationID, EqualOnlyWhenAllSixFieldsAre)
{
    const cc::AnimationID base{3, 1, 2, true, cc::AniPlayOnce, cc::AniPlayBackward};
    EXPECT_EQ(base, base);

    // One change per field, each made on a fresh copy of base and different from its value there,
    // so a field left out of the comparison fails its own round.
    const std::function<void(cc::AnimationID&)> changes[] = {
        [](cc::AnimationID& id) { id.classId = 4; },
        [](cc::AnimationID& id) { id.actionId = 0; },
        [](cc::AnimationID& id) { id.stepId = 0; },
        [](cc::AnimationID& id) { id.selfUpdate = false; },
        [](cc::AnimationID& id) { id.playState = cc::AniPlayStop; },
        [](cc::AnimationID& id) { id.playType = cc::AniPlayForward; },
    };
    for (const auto& change : changes) {
        cc::AnimationID other = base;
        change(other);
        EXPECT_NE(other, base);
        EXPECT_FALSE(other == base);
    }
}

TEST(AnimationID, DefaultsAndValidity)
{
    const cc::AnimationID id;
    EXPECT_EQ(id.classId, -1);
    EXPECT_EQ(id.actionId, -1);
    EXPECT_EQ(id.stepId, 0);
    EXPECT_TRUE(id.selfUpdate);
    EXPECT_EQ(id.playState, cc::AniPlayLoop);
    EXPECT_EQ(id.playType, cc::AniPlayForward);
    EXPECT_FALSE(id.isValid());
    // Zero is a valid class and action; -1 in the action alone makes the id invalid.
    EXPECT_TRUE((cc::AnimationID{0, 0}).isValid());
    EXPECT_FALSE((cc::AnimationID{0, -1}).isValid());
}

} // namespace
