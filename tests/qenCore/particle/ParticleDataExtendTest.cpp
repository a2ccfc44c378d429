/*
 * Checks a particle pool kept as parallel arrays, where one index across the arrays is one
 * particle. Init sizes the arrays, copying moves a whole slot onto another, and release empties
 * them again.
 */
#include "qenCore/particle/ParticleDataExtend.h"

#include <gtest/gtest.h>

namespace {

using cc::ParticleDataExtend;

TEST(ParticleDataExtendTest, CopiesEveryFieldOfASlot)
{
    ParticleDataExtend data;
    ASSERT_TRUE(data.init(4));
    EXPECT_EQ(data.maxCount, 4);
    EXPECT_EQ(data.posX.size(), 4u);
    EXPECT_EQ(data.dynamicFrameCounter.size(), 4u);
    EXPECT_EQ(data.deltaRadius[3], 0.f);

    // Nonzero values, so an array left out of the copy would show up as a mismatch in slot 1.
    data.posX[3] = 1.f;
    data.previousPosY[3] = 2.f;
    data.colorA[3] = 0.5f;
    data.deltaColorR[3] = -0.25f;
    data.sizeY[3] = 7.f;
    data.lifeAtBirthCopy[3] = 3.f;
    data.atlasIndex[3] = 9u;
    data.dynamicFrameSlot[3] = 2;
    data.dynamicFrameCounter[3] = -1;
    data.tangentialAccel[3] = 11.f;
    data.deltaRadius[3] = 12.f;
    // The destination comes first: slot 3 is copied onto slot 1.
    data.copyParticle(1, 3);
    EXPECT_EQ(data.posX[1], 1.f);
    EXPECT_EQ(data.previousPosY[1], 2.f);
    EXPECT_EQ(data.colorA[1], 0.5f);
    EXPECT_EQ(data.deltaColorR[1], -0.25f);
    EXPECT_EQ(data.sizeY[1], 7.f);
    EXPECT_EQ(data.lifeAtBirthCopy[1], 3.f);
    EXPECT_EQ(data.atlasIndex[1], 9u);
    EXPECT_EQ(data.dynamicFrameSlot[1], 2);
    EXPECT_EQ(data.dynamicFrameCounter[1], -1);
    EXPECT_EQ(data.tangentialAccel[1], 11.f);
    EXPECT_EQ(data.deltaRadius[1], 12.f);
    EXPECT_EQ(data.posX[0], 0.f) << "other slots untouched";

    // Valid slots are 0 to 3, so 4 is one past the end; both indexes are checked.
    data.copyParticle(4, 0); // outside the pool: ignored
    data.copyParticle(0, -1);
    EXPECT_EQ(data.posX[0], 0.f);

    data.release();
    EXPECT_EQ(data.maxCount, 0);
    EXPECT_TRUE(data.posX.empty());
}

TEST(ParticleDataExtendTest, RefusesAbsurdCapacities)
{
    ParticleDataExtend data;
    // A refused init leaves the capacity at 0 and the arrays empty.
    EXPECT_FALSE(data.init(-1));
    EXPECT_FALSE(data.init(ParticleDataExtend::kMaxCapacity + 1));
    EXPECT_EQ(data.maxCount, 0);
    EXPECT_TRUE(data.radius.empty());
    // Both limits are inclusive, and the same object can be initialised again with another size.
    EXPECT_TRUE(data.init(0));
    EXPECT_TRUE(data.init(ParticleDataExtend::kMaxCapacity));
    EXPECT_EQ(data.timeToLive.size(), static_cast<std::size_t>(ParticleDataExtend::kMaxCapacity));
}

} // namespace
