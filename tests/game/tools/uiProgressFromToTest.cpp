/*
 * Drives the action by hand on a progress bar 200 pixels high and checks that the percentage and a
 * marker child move together. The forward, reversed and cloned actions run on the same bar one
 * after another.
 */
#include "game/tools/uiProgressFromTo.h"

#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "tests/support/PictureWriter.h"

#include <gtest/gtest.h>

namespace {

TEST(uiProgressFromTo, MovesTheBarAndItsLevelMarker)
{
    engine::Director::getInstance().reset();
    engine::RefPtr<engine::Texture2D> texture = testsupport::textureOf(testsupport::solidImage(20, 200, {0, 0, 255, 255}));
    engine::RefPtr<engine::ProgressTimer> bar = engine::ProgressTimer::create(engine::Sprite::createWithTexture(texture.get()));
    engine::RefPtr<engine::Node> marker = engine::Node::create();
    bar->addChild(marker.get(), 0, uiProgressFromTo::kMarkerTag);

    engine::RefPtr<uiProgressFromTo> action = uiProgressFromTo::create(1.f, 20.f, 80.f);
    action->startWithTarget(bar.get());
    // Halfway from 20 to 80 is 50 percent, and 50 percent of the 200 pixel height puts the marker
    // at y = 100.
    action->update(0.5f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 50.f);
    EXPECT_FLOAT_EQ(marker->getPositionY(), 100.f);

    engine::RefPtr<uiProgressFromTo> back = action->reverse();
    back->startWithTarget(bar.get());
    // The reversed action begins at the old end value, 80 percent, so the marker stands at 160.
    back->update(0.f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 80.f);
    EXPECT_FLOAT_EQ(marker->getPositionY(), 160.f);
    engine::RefPtr<uiProgressFromTo> copy = action->clone();
    copy->startWithTarget(bar.get());
    copy->update(1.f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 80.f);

    // Without a marker only the bar moves.
    bar->removeChild(marker.get());
    // The copy was started while the marker was still there, so the action has to cope with losing
    // it between updates.
    copy->update(0.f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 20.f);
    engine::Director::getInstance().reset();
}

} // namespace
