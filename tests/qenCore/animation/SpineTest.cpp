/*
 * Checks the spine node's slot children, tracks and listeners by running real frames. A probe node
 * hung on a slot notes its draw order, position and colour while the scene is drawn, and the test
 * compares them with the slot's bone and colour. The track test counts listener calls over frame
 * runs measured against the 1 s "walk".
 */
#include "qenCore/animation/Spine.h"

#include "engine/2d/NodeFactory.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Bone.h"
#include "qenCore/animation/SkeletonAnimation.h"
#include "tests/qenCore/animation/AniPlayerFixture.h"

#include <string>
#include <vector>

namespace {

// Records where and in which order it was drawn.
class DrawProbe : public engine::Node {
public:
    // The only way to make a probe, as the constructor is private; this ensures that _order is set
    // before draw() writes through it. The probe does not own the vector, which must outlive every
    // draw.
    static DrawProbe* create(std::vector<std::string>* order, const std::string& name)
    {
        return engine::autoreleasedIfInitialised(new DrawProbe(), [&](DrawProbe* probe) {
            probe->_order = order;
            probe->setName(name);
            return probe->init();
        });
    }
    void draw(engine::Renderer*, const engine::Mat4& transform, uint32_t) override
    {
        _order->push_back(getName());
        // Transforming the origin gives the point where the node itself was placed, including the
        // position of its parents.
        drawnAt = transform.transformPoint(engine::Vec3(0.f, 0.f, 0.f));
        drawnColor = getDisplayedColor();
        ++draws;
    }
    engine::Vec3 drawnAt;
    engine::Color3B drawnColor;
    int draws = 0;

private:
    DrawProbe() = default;
    std::vector<std::string>* _order = nullptr;
};

class SpineTest : public testsupport::AniPlayerFixture {};

// Slot children follow their slot's bone, colour and draw order, and are drawn once a frame.
TEST_F(SpineTest, SlotChildrenFollowBoneColourAndDrawOrder)
{
    // No animation is started, so the bones stay in their setup pose and the colour written to the
    // slot is not overwritten by a track.
    addHeroSide();
    cc::Spine* spine = cc::Spine::create("hero");
    ASSERT_NE(spine, nullptr);
    spine->setPosition(30.f, 40.f);
    scene->addChild(spine);
    std::vector<std::string> order;
    DrawProbe* onWeapon = DrawProbe::create(&order, "weapon");
    DrawProbe* onBody = DrawProbe::create(&order, "body");
    EXPECT_TRUE(spine->addSlotChild("weapon", onWeapon)); // added first, drawn second
    EXPECT_TRUE(spine->addSlotChild("body", onBody));
    EXPECT_FALSE(spine->addSlotChild("nowhere", DrawProbe::create(&order, "x")));
    spine->getSkeleton()->findSlot("weapon")->color = engine::Color4F(1.f, 0.f, 0.f, 1.f);

    director().stepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"body", "weapon"}));
    // A count of one shows that the child is drawn only in its slot's turn and not a second time
    // as an ordinary child.
    EXPECT_EQ(onWeapon->draws, 1);
    const engine::Bone* hand = spine->findBone("hand");
    ASSERT_NE(hand, nullptr);
    // The bone's position is relative to the spine, so the spine's own (30, 40) is added. The
    // weapon slot hangs on the "hand" bone.
    EXPECT_NEAR(onWeapon->drawnAt.x, 30.f + hand->getWorldX(), 1e-3f);
    EXPECT_NEAR(onWeapon->drawnAt.y, 40.f + hand->getWorldY(), 1e-3f);
    EXPECT_NEAR(hand->getWorldY(), 20.f, 1e-3f) << "the arm turned 90 degrees";
    EXPECT_EQ(onWeapon->drawnColor, engine::Color3B(255, 0, 0));
    EXPECT_EQ(onBody->drawnColor, engine::Color3B::white());

    EXPECT_EQ(spine->getSlotChild("weapon"), onWeapon);
    EXPECT_EQ(spine->getSlotChildren("weapon").size(), 1u);
    EXPECT_EQ(spine->getSlotChild("hitbox"), nullptr);
    EXPECT_EQ(spine->shiftSlotChild("weapon", false), onWeapon);
    EXPECT_EQ(onWeapon->getParent(), nullptr);
    EXPECT_EQ(spine->getSlotChild("weapon"), nullptr);
    spine->removeSlotAllChildren("body");
    EXPECT_TRUE(spine->getSlotChildren("body").empty());
    // Both children are off their slots by now, so the list has to be emptied for the next frame
    // to prove that neither is still drawn.
    order.clear();
    director().stepFrame();
    EXPECT_TRUE(order.empty());
}

TEST_F(SpineTest, TracksAndListeners)
{
    addHeroSide();
    EXPECT_EQ(cc::Spine::create("ghost"), nullptr);
    cc::Spine* spine = cc::Spine::create("hero");
    scene->addChild(spine);
    int completes = 0, ends = 0;
    // Complete fires when a pass of the animation finishes, also on a loop, while end fires when
    // the entry leaves its track. That is why the two are counted apart.
    spine->setCompleteListener([&](engine::TrackEntry&) { ++completes; });
    spine->setEndListener([&](engine::TrackEntry&) { ++ends; });
    ASSERT_NE(spine->setAnimation(0, "walk", true), nullptr);
    EXPECT_NE(spine->findAnimation("attack"), nullptr);
    // 70 frames are about 1.17 s, one full pass of "walk". The 60 frames after breakTrack() bring
    // it past 2 s, where the running pass still finishes and counts as the second.
    director().runFrames(70);
    EXPECT_EQ(completes, 1);
    spine->breakTrack(0);
    director().runFrames(60);
    EXPECT_EQ(completes, 2);
    EXPECT_NE(spine->addAnimation(0, "attack", false), nullptr);
    director().runFrames(40);
    // The queued "attack" takes over the track within these 40 frames, which ends the "walk"
    // entry. Only a lower bound is checked, since "attack" may have ended as well.
    EXPECT_GE(ends, 1);
    spine->clearTrack(0);
    EXPECT_EQ(spine->getState()->getCurrent(0), nullptr);
    EXPECT_TRUE(spine->setSkin("gold"));
}

} // namespace
