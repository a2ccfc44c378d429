/*
 * Plays sprite frame animations one director frame at a time and records which cell the sprite
 * shows. The sheet holds four cells side by side, so the left edge of the texture rectangle, 0,
 * 60, 120 or 180, names the cell. The expected lists therefore pin down the exact frame in which
 * the picture changes.
 */
#include "engine/2d/Animate.h"
#include "engine/2d/Animation.h"
#include "engine/2d/Sprite.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Scene.h"

#include "tests/support/EngineTest.h"
#include "tests/support/PictureWriter.h"

using namespace engine;

namespace {

class AnimateTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = Scene::create();
        director().runWithScene(scene);
        // Lets the scene enter first, so sprites added by the tests join a running scene and their
        // actions advance from the next frame.
        director().stepFrame();
        // 60 × 64 cells in a row, as a star burst sheet.
        sheet = testsupport::textureOf(testsupport::solidImage(240, 64, {255, 255, 255, 255}).get());
        for (int i = 0; i < 4; ++i)
            frames.push_back(SpriteFrame::createWithTexture(sheet.get(), Rect(60.f * i, 0, 60, 64)));
    }
    float shownX(const Sprite* s) const { return s->getTextureRect().origin.x; }

    Scene* scene = nullptr;
    RefPtr<Texture2D> sheet;
    std::vector<RefPtr<SpriteFrame>> frames;
    // Gives the borrowed pointers that the animation factory takes. The frames member holds the
    // references that keep them valid.
    std::vector<SpriteFrame*> raw() const
    {
        std::vector<SpriteFrame*> out;
        for (const auto& f : frames)
            out.push_back(f.get());
        return out;
    }
};

} // namespace

TEST_F(AnimateTest, FramesFollowTheirShareOfTheDuration)
{
    Sprite* sprite = Sprite::createWithSpriteFrame(frames[0].get());
    scene->addChild(sprite);
    Animation* animation = Animation::createWithSpriteFrames(raw(), 0.05f); // 0.2 s, 3 frames per cell
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.2f);
    Animate* animate = Animate::create(animation);
    sprite->runAction(animate);
    std::vector<float> seen;
    for (int frame = 0; frame < 12; ++frame) {
        director().stepFrame();
        seen.push_back(shownX(sprite));
    }
    // Step k stands at k/60 s. Step 3 reaches 0.05 s and the second cell, step 6 the third, step 9
    // the fourth. Step 12 reaches 0.2 s, ends the action and leaves the last cell showing.
    EXPECT_EQ(seen, (std::vector<float>{0, 0, 60, 60, 60, 120, 120, 120, 180, 180, 180, 180}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, LoopsRepeatAndTheOriginalFrameComesBack)
{
    // Starts on the fourth cell, which the animation does not use, so x = 180 can only mean that
    // the original frame is back.
    Sprite* sprite = Sprite::createWithSpriteFrame(frames[3].get());
    scene->addChild(sprite);
    Animation* animation = Animation::createWithSpriteFrames({frames[0].get(), frames[1].get()}, 0.05f, 2);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation));
    std::vector<float> seen;
    for (int frame = 0; frame < 12; ++frame) {
        director().stepFrame();
        seen.push_back(shownX(sprite));
    }
    // Two cells of 0.05 s played twice last 0.2 s, or 12 frames. The second loop starts at step 6,
    // and step 12 restores the original frame instead of keeping x = 60.
    EXPECT_EQ(seen, (std::vector<float>{0, 0, 60, 60, 60, 0, 0, 0, 60, 60, 60, 180}));
}

TEST_F(AnimateTest, CloneAndReverseAndNonSpriteTargets)
{
    Animation* animation = Animation::createWithSpriteFrames(raw(), 0.1f);
    Animate* animate = Animate::create(animation);
    animate->setTag(7);
    Animate* copy = animate->clone();
    EXPECT_EQ(copy->getTag(), 7);
    // Four cells of 0.1 s each.
    EXPECT_FLOAT_EQ(copy->getDuration(), 0.4f);
    Animate* back = animate->reverse();
    ASSERT_EQ(back->getAnimation()->getFrames().size(), 4u);
    // The reversed action has an animation whose first frame is the old last one.
    EXPECT_EQ(back->getAnimation()->getFrames()[0]->getSpriteFrame(), frames[3].get());
    EXPECT_EQ(Animate::create(nullptr), nullptr);

    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(Sequence::create({Animate::create(animation)}));
    // 30 frames are 0.5 s, longer than the 0.4 s of the animation, so the sequence has to finish
    // even though its target has no frame to change.
    director().runFrames(30); // a plain node is left alone
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}
