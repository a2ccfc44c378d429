#include "tests/support/SkeletonFixture.h"

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonJson.h"

#include "tests/support/SkeletonWriter.h"

namespace testsupport {

void SkeletonFixture::SetUp()
{
    RenderingTest::SetUp();
    writeHeroSkeleton(resources);
}

std::shared_ptr<engine::SkeletonData> SkeletonFixture::loadHero(float scale)
{
    auto atlas = engine::Atlas::createFromFile("EFFECT/hero.atlas");
    EXPECT_NE(atlas, nullptr);
    auto data = engine::SkeletonJson::readFile("EFFECT/hero.json", atlas, scale);
    EXPECT_NE(data, nullptr);
    return data;
}

} // namespace testsupport
