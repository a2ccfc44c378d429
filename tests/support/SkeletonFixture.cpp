/*
 * Adds the hero skeleton files to the rendering fixture and empties the skeleton cache on both
 * sides of a test.
 */
#include "tests/support/SkeletonFixture.h"

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "engine/skeleton/SkeletonJson.h"

#include "tests/support/SkeletonWriter.h"

namespace testsupport {

void SkeletonFixture::SetUp()
{
    RenderingTest::SetUp();
    engine::SkeletonDataCache::destroyInstance();
    // Needs the base SetUp, which points FileUtils at this folder.
    writeHeroSkeleton(resources);
}

void SkeletonFixture::TearDown()
{
    engine::SkeletonDataCache::destroyInstance();
    RenderingTest::TearDown();
}

std::shared_ptr<engine::SkeletonData> SkeletonFixture::loadHero(float scale)
{
    auto atlas = engine::Atlas::createFromFile("EFFECT/hero.atlas");
    // A failed expectation marks the test but lets it go on, so callers can still receive null.
    EXPECT_NE(atlas, nullptr);
    auto data = engine::SkeletonJson::readFile("EFFECT/hero.json", atlas, scale);
    EXPECT_NE(data, nullptr);
    return data;
}

} // namespace testsupport
