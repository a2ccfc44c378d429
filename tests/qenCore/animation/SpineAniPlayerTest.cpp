/*
 * Runs the skeleton-based animation player inside a scene that the test director steps, each frame
 * moving the track on by 1/60 s at normal rate. Each test that makes a hero player first calls
 * addHeroSide(), which supplies the hero's side data, and then usually gets the player from
 * hero(), which also counts play-over calls in ends. The tests drive the player through its
 * setters and read the outcome from the skeleton node's track 0, the boxes or the recorded sounds.
 * Frame counts are chosen with some slack around the moment under test, so a change to an
 * animation's length or to the start step means working them out again.
 */
#include "qenCore/animation/SpineAniPlayer.h"

#include "engine/skeleton/AnimationState.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/Bone.h"
#include "qenCore/animation/SkeletonAnimation.h"
#include "tests/qenCore/animation/AniPlayerFixture.h"
#include "tests/support/SkeletonWriter.h"

#include <string>
#include <vector>

namespace {

// Action ids are positions in the side data of one class, so these two hold for the hero only: in
// the coin data built further down, action 0 is "walk".
constexpr int kAttack = 0; // 0.5 s
constexpr int kWalk = 1;   // 1 s, the root moving from x 0 to 100

class SpineAniPlayerTest : public testsupport::AniPlayerFixture {
protected:
    // A failed create is reported with EXPECT_NE, because the fatal ASSERT macros cannot be used
    // in a function that returns a value. The caller then gets null, so a test that goes on to use
    // the player may want its own ASSERT.
    cc::SpineAniPlayer* hero(int action, cc::AniPlayState state)
    {
        cc::SpineAniPlayer* player = cc::SpineAniPlayer::create(kHero, action, 0, true, state, cc::AniPlayForward);
        EXPECT_NE(player, nullptr);
        if (player) {
            // The callback captures the fixture, so the players made here all add to the same
            // count. A test with two of them has to take the first out of the scene and set ends
            // back to 0.
            player->setPlayOverFunction([this](void* entry) {
                EXPECT_NE(entry, nullptr);
                ++ends;
            });
            scene->addChild(player);
        }
        return player;
    }
    // Seconds on track 0, taken from the skeletal state and not from the player. The player needs
    // a skeleton node and a current entry on that track, as neither pointer is checked.
    float trackTime(const cc::SpineAniPlayer* player) const
    {
        return player->getSkeletonNode()->getCurrent(0)->getTrackTime();
    }

    int ends = 0;
};

// With the start step of about 0.016 s, 20 frames bring the 0.5 s attack to about 0.35 s and 40
// frames to about 0.68 s, so the end falls inside the second run. The 120 frames after that would
// show a repeated play-over call.
TEST_F(SpineAniPlayerTest, PlayOnceEndsOnceAndLoopsNever)
{
    addHeroSide();
    cc::SpineAniPlayer* once = hero(kAttack, cc::AniPlayOnce);
    ASSERT_NE(once, nullptr);
    EXPECT_EQ(once->getPlayerType(), cc::BaseAniPlayer::PlayerTypeSpine);
    director().runFrames(20);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(once->isPlayOver());
    director().runFrames(20); // 0.5 s passed
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(once->isPlayOver());
    director().runFrames(120);
    EXPECT_EQ(ends, 1) << "the held last pose never ends again";
    once->removeFromParent();

    ends = 0;
    cc::SpineAniPlayer* loop = hero(kWalk, cc::AniPlayLoop);
    director().runFrames(150); // two and a half loops
    EXPECT_EQ(ends, 0);
    // After 150 frames the track stands near 2.52 s, midway through the third loop. Breaking it
    // lets that loop run out, so play-over comes at 3 s, about 29 frames later and within the 40
    // run next.
    loop->breakTrack(0);
    director().runFrames(40); // the end of the third loop
    EXPECT_EQ(ends, 1);
    director().runFrames(120);
    EXPECT_EQ(ends, 1);
}

TEST_F(SpineAniPlayerTest, PlayStateAndActionRestartTheTrack)
{
    addHeroSide();
    cc::SpineAniPlayer* player = hero(kWalk, cc::AniPlayLoop);
    director().runFrames(30);
    EXPECT_GT(trackTime(player), 0.4f);
    player->setPlayState(cc::AniPlayOnce);
    EXPECT_FALSE(player->getSkeletonNode()->getCurrent(0)->getLoop());
    EXPECT_NEAR(trackTime(player), cc::SpineAniPlayer::kStartStep, 1e-4f) << "restarted with the first small step";
    // Counted from the restart, 70 frames are about 1.18 s, enough for the 1 s walk to end once.
    director().runFrames(70);
    EXPECT_EQ(ends, 1);

    // The walk has already ended here, so the new action must also clear the play-over flag, not
    // just swap the animation.
    player->setActionID(kAttack);
    EXPECT_EQ(player->getSkeletonNode()->getCurrent(0)->getAnimation().getName(), "attack");
    EXPECT_FALSE(player->isPlayOver());
    EXPECT_EQ(player->getContentSize(), engine::Size(20, 40)) << "sized to the action's collision box";
    player->reset();
    EXPECT_EQ(player->getActionID(), kAttack);
    EXPECT_EQ(player->getActionCount(), 2);
}

// Sound cues of "walk" at 0.25 s and 0.75 s play as the track passes them, every loop.
TEST_F(SpineAniPlayerTest, SoundTimelinePlaysTheCuesItCrosses)
{
    // The cue on "nowhere" names an animation that the hero lacks, so sound 3 must not turn up in
    // any of the lists below.
    addHeroSide({{"walk", {{"0.25", 1}, {"0.75", 2}}}, {"nowhere", {{"0.1", 3}}}});
    hero(kWalk, cc::AniPlayLoop);
    EXPECT_TRUE(sounds().empty());
    director().runFrames(14); // 0.016 + 14 frames: before 0.25 s
    EXPECT_TRUE(sounds().empty());
    director().runFrames(2);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"sounds/s1"}));
    // 46 frames in all reach about 0.78 s, just past the cue at 0.75 s. The 60 frames after them
    // reach about 1.78 s and so cross both cues again, at 1.25 s and 1.75 s of running time.
    director().runFrames(30);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"sounds/s1", "sounds/s2"}));
    director().runFrames(60);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"sounds/s1", "sounds/s2", "sounds/s1", "sounds/s2"}));
}

TEST_F(SpineAniPlayerTest, CollisionBoxesAndPolygonsByTheRootBone)
{
    addHeroSide();
    cc::SpineAniPlayer* player = hero(kAttack, cc::AniPlayLoop);
    EXPECT_EQ(player->getCollisionBox(), engine::Rect(-10, -20, 20, 40));
    EXPECT_EQ(player->getAttackBox(), engine::Rect(0, 0, 4, 4));
    const std::vector<cc::BaseAniPlayer::Polygon> still = player->getCollisionPolygons("box");
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(still[0], (cc::BaseAniPlayer::Polygon{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}));
    EXPECT_TRUE(player->getCollisionPolygons("other").empty());

    player->setActionID(kWalk);
    EXPECT_EQ(player->getCollisionBox(), engine::Rect(-6, -8, 12, 16));
    // The root covers 100 units in 1 s, so about 0.52 s puts it near x 52. The polygon is compared
    // with the bone's actual position, which keeps the check independent of the exact frame time;
    // corners 0 and 2 are the left and right ends of the 10 unit wide box.
    director().runFrames(30);
    const float rootX = player->getSkeletonNode()->getSkeleton()->getRootBone()->getWorldX();
    EXPECT_GT(rootX, 40.f);
    const std::vector<cc::BaseAniPlayer::Polygon> moved = player->getCollisionPolygons("box");
    ASSERT_EQ(moved.size(), 1u);
    ASSERT_EQ(moved[0].size(), 4u);
    EXPECT_FLOAT_EQ(moved[0][0].x, rootX - 5.f);
    EXPECT_FLOAT_EQ(moved[0][2].x, rootX + 5.f);
}

TEST_F(SpineAniPlayerTest, ExtraDurationHoldsForDrawnFramesAndParentHiddenPauses)
{
    addHeroSide();
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent);
    cc::SpineAniPlayer* player = cc::SpineAniPlayer::create(kHero, kWalk, 0, true, cc::AniPlayLoop, cc::AniPlayForward);
    parent->addChild(player);
    director().runFrames(2);
    const float start = trackTime(player);
    player->setExDuration(3);
    // Four frames run but the track gains only one frame's time, as three are held. The next frame
    // moves normally again, which shows that the hold uses itself up.
    director().runFrames(4); // three drawn frames hold the time scale at 0 for the next updates
    EXPECT_NEAR(trackTime(player), start + 1.f / 60, 1e-4f);
    director().runFrames(1);
    EXPECT_NEAR(trackTime(player), start + 2.f / 60, 1e-4f);

    player->setPlayRate(2.f);
    // At double rate one frame adds 2/60 s, taking the total from 2/60 to 4/60.
    director().runFrames(1);
    EXPECT_NEAR(trackTime(player), start + 4.f / 60, 1e-4f);

    player->setPauseWhenParentHidden(true);
    parent->setVisible(false);
    // Two frames pass before the time is read, so the test does not depend on the exact frame in
    // which the pause takes hold. The same slack is given after the parent is shown again.
    director().runFrames(2);
    const float held = trackTime(player);
    director().runFrames(10);
    EXPECT_FLOAT_EQ(trackTime(player), held);
    parent->setVisible(true);
    director().runFrames(2);
    EXPECT_GT(trackTime(player), held);
}

TEST_F(SpineAniPlayerTest, ResetToOtherDataAfterThePassAndSameDataAtOnce)
{
    addHeroSide();
    cc::SpineAniPlayer* player = hero(kWalk, cc::AniPlayLoop);
    // The class stays the same, so the existing skeleton is reused and the new action and play
    // state can be read back without running a frame.
    player->resetAnimation({kHero, kAttack, 0, true, cc::AniPlayOnce, cc::AniPlayForward});
    EXPECT_EQ(player->getActionID(), kAttack);
    EXPECT_EQ(player->getPlayState(), cc::AniPlayOnce);
    EXPECT_FALSE(player->getSkeletonNode()->getCurrent(0)->getLoop());

    // Class 0 read as a skeleton of its own: a copy of the hero under another name.
    addResource("EFFECT/coin.json", testsupport::heroSkeleton().json());
    addResource("EFFECT/coin.atlas", engine::FileUtils::getInstance()->getStringFromFile("EFFECT/hero.atlas"));
    testsupport::SkeletonSideFile coinSide;
    coinSide.actions = {{"walk", {}, {}}};
    addResource("ANIMATION/coin.sp", coinSide.bytes());
    // Kept to follow the old node through the swap. Once the frame has run it may be gone, so from
    // then on only its address is compared.
    cc::SkeletonAnimation* old = player->getSkeletonNode();
    player->resetAnimation({kCoin, 0, 0, true, cc::AniPlayLoop, cc::AniPlayForward});
    EXPECT_FALSE(old->isVisible()) << "hidden now, removed after the pass";
    EXPECT_EQ(old->getParent(), player);
    director().stepFrame();
    ASSERT_NE(player->getSkeletonNode(), nullptr);
    EXPECT_NE(player->getSkeletonNode(), old);
    EXPECT_EQ(player->getClassID(), kCoin);
    // One child means the old skeleton node has really left the player and not just been hidden.
    // The name checked next shows that action 0 was looked up in the coin data, since for the hero
    // it would be "attack".
    EXPECT_EQ(player->getChildrenCount(), 1u);
    EXPECT_EQ(player->getSkeletonNode()->getCurrent(0)->getAnimation().getName(), "walk");
}

TEST_F(SpineAniPlayerTest, LanguageCheckShowsTheNamedSkin)
{
    addHeroSide();
    cc::SpineAniPlayer* player = hero(kWalk, cc::AniPlayLoop);
    const engine::Skin* before = player->getSkeletonNode()->getSkeleton()->getSkin();
    player->setI18nFunc([](const std::string& path) { return path; }, "");
    EXPECT_EQ(player->getSkeletonNode()->getSkeleton()->getSkin(), before) << "no name: the skin stays";
    player->setI18nFunc([](const std::string& path) { return path; }, "gold");
    ASSERT_NE(player->getSkeletonNode()->getSkeleton()->getSkin(), nullptr);
    EXPECT_EQ(player->getSkeletonNode()->getSkeleton()->getSkin()->getName(), "gold");
}

TEST_F(SpineAniPlayerTest, NoSkeletonWithoutData)
{
    EXPECT_EQ(cc::SpineAniPlayer::create(kGhost, 0, 0, true, cc::AniPlayLoop, cc::AniPlayForward), nullptr);
    addHeroSide();
    cc::SpineAniPlayer* player = cc::SpineAniPlayer::create(kHero, 7, 0, true, cc::AniPlayLoop, cc::AniPlayForward);
    ASSERT_NE(player, nullptr) << "an action without a name still makes a player";
    EXPECT_EQ(player->getSkeletonNode(), nullptr);
    EXPECT_EQ(player->getCollisionBox(), engine::Rect(0, 0, 0, 0));
    EXPECT_TRUE(player->getCollisionPolygons("box").empty());
    // A valid action gives the player its skeleton after all, so callers must expect
    // getSkeletonNode() to be null before this and not treat the player as broken.
    player->setActionID(kWalk);
    EXPECT_NE(player->getSkeletonNode(), nullptr);
}

} // namespace
