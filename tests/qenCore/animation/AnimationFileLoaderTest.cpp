#include "qenCore/animation/AnimationFileLoader.h"

#include "qenCore/animation/AnimationData.h"
#include "qenCore/animation/SpineAnimationData.h"
#include "tests/support/AnimationFiles.h"
#include "tests/support/SkeletonFixture.h"

#include <gtest/gtest.h>

namespace {

class AnimationFileLoaderTest : public testsupport::SkeletonFixture {
protected:
    cc::AnimationFileLoader loader;
};

TEST_F(AnimationFileLoaderTest, ClipDataIsReadAndNamed)
{
    testsupport::ActorFile file;
    file.addFrame({{0, 0}});
    file.addAction({testsupport::ActorFile::Step{}});
    addResource("ANIMATION/coin.actor", file.bytes());

    const auto data = loader.loadAnimationData("coin", "ANIMATION/coin.actor");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getFileName(), "coin");
    EXPECT_EQ(data->getActionCount(), 1);
    EXPECT_NE(loader.loadAnimationData("coin", "ANIMATION/coin.actor"), data) << "the loader reads anew; the cache shares";

    EXPECT_EQ(loader.loadAnimationData("ghost", "ANIMATION/ghost.actor"), nullptr);
}

TEST_F(AnimationFileLoaderTest, SkeletalDataIsReadAndNamedWithDurationsByAction)
{
    testsupport::SkeletonSideFile side;
    side.actions = {{"attack", {}, {}}, {"walk", {}, {}}, {"fly", {}, {}}};
    addResource("ANIMATION/hero.sp", side.bytes());

    const auto data = loader.loadSpineAnimationData("hero");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getFileName(), "hero");
    EXPECT_FLOAT_EQ(loader.getSpineAnimationDuration(*data, 0), 0.5f);
    EXPECT_FLOAT_EQ(loader.getSpineAnimationDuration(*data, 1), 1.f);
    EXPECT_FLOAT_EQ(loader.getSpineAnimationDuration(*data, 2), -1.f);
    EXPECT_FLOAT_EQ(loader.getSpineAnimationDuration(*data, 3), -1.f);

    EXPECT_EQ(loader.loadSpineAnimationData("ghost"), nullptr);
}

} // namespace
