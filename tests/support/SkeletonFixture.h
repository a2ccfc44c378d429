#pragma once

#include "engine/skeleton/SkeletonData.h"

#include "tests/support/RenderingTest.h"

#include <memory>

namespace testsupport {

// Rendering fixture with the hero skeleton (see heroSkeleton) written to the resources and an
// empty skeleton data cache.
class SkeletonFixture : public RenderingTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The hero's atlas and skeleton data, read through FileUtils; fails the test when null.
    std::shared_ptr<engine::SkeletonData> loadHero(float scale = 1.f);
};

} // namespace testsupport
