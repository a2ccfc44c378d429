/*
 * Checks the preload scene in two ways: by running it frame by frame until the cover scene
 * replaces it, and by looking at what create alone has built. The step counter tells how many
 * updates have run, so its value is also the number of the next step.
 */
#include "app/scenes/PreloadScene.h"

#include "app/scenes/CoverScene.h"
#include "engine/2d/Layer.h"
#include "engine/2d/Sprite.h"
#include "engine/base/RefPtr.h"
#include "qenCore/sound/SoundManager.h"
#include "tests/app/AppTest.h"
#include "tests/support/PictureWriter.h"

#include <gtest/gtest.h>

namespace {

using PreloadSceneTest = testsupport::AppTest;

TEST_F(PreloadSceneTest, ReachesTheCoverHalfASecondAndSixtyOneUpdatesLater)
{
    runFirst(qen::PreloadScene::create());
    // The reference keeps the scene alive while the director may replace it, so the step counter
    // stays readable.
    const engine::RefPtr<qen::PreloadScene> preload = running<qen::PreloadScene>();
    ASSERT_NE(preload, nullptr);

    // The delay of 0.5 s is 30 frames counted from the frame the scene entered; the first
    // update runs in the frame the delay ends.
    director().runFrames(28);
    EXPECT_EQ(preload->getStep(), 0) << "no update before the delay ends";
    director().runFrames(1);
    EXPECT_EQ(preload->getStep(), 1);

    // Runs steps 1 to 59, which leaves the counter at 60 with step 60 still to come.
    director().runFrames(59);
    EXPECT_EQ(preload->getStep(), 60);
    EXPECT_EQ(running<qen::PreloadScene>(), preload.get()) << "step 60 has not run yet";
    director().runFrames(1);
    EXPECT_EQ(preload->getStep(), 61);
    director().stepFrame();
    ASSERT_NE(running<qen::CoverScene>(), nullptr) << "the switch of step 60 takes effect in the next frame";
    engine::Node* cover = cc::UIManager::getInstance().getFormByName("cover", 0);
    ASSERT_NE(cover, nullptr) << "the cover scene shows the cover form";
    EXPECT_EQ(cover->getChildrenCount(), 0u) << "an empty form until forms are built from data";
}

TEST_F(PreloadSceneTest, BlackLayerCoverPictureAndSound)
{
    // The picture has to be in the resource folder before create, which loads it. No frame is run
    // in this test.
    resources.write(qen::PreloadScene::kCoverPicture, testsupport::pngBytes(*testsupport::solidImage(8, 8, engine::Color4B(255, 128, 0, 255))));
    qen::PreloadScene* preload = qen::PreloadScene::create();
    ASSERT_NE(preload, nullptr);
    ASSERT_EQ(preload->getChildrenCount(), 2u);

    auto* layer = dynamic_cast<engine::LayerColor*>(preload->getChildren()[0]);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(layer->getOpacity(), 255);

    auto* picture = dynamic_cast<engine::Sprite*>(preload->getChildren()[1]);
    ASSERT_NE(picture, nullptr);
    // The order of 10 puts the picture above the black layer, independent of the order in which
    // they were added.
    EXPECT_EQ(picture->getLocalZOrder(), 10);
    const engine::Size visible = director().getVisibleSize();
    EXPECT_EQ(picture->getPosition(), engine::Vec2(visible.width * 0.5f, visible.height * 0.5f));

    const cc::SoundManager& sound = cc::SoundManager::getInstance();
    EXPECT_TRUE(sound.isAudioCountLimitEnabled());
    EXPECT_FLOAT_EQ(sound.getMusicVolume(), 0.5f);
}

TEST_F(PreloadSceneTest, AMissingCoverPictureLeavesTheBlackLayer)
{
    qen::PreloadScene* preload = qen::PreloadScene::create();
    ASSERT_NE(preload, nullptr);
    // Creation still succeeds without the picture; just the sprite is left out, so the child count
    // is 1 and not 2.
    EXPECT_EQ(preload->getChildrenCount(), 1u);
}

} // namespace
