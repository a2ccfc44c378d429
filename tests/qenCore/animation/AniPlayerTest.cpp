/*
 * Checks cc::AniPlayer, a facade node that holds one inner player, a clip or a skeletal one, and
 * passes calls on to it. The kind follows from the files that exist for a class: the coin has a
 * clip, the hero a skeleton and the ghost neither. resetAnimation() keeps the facade and either
 * switches the inner player or replaces it. Players in the scene advance with the director's
 * frames, and when a play-once action ends the play-over function is called.
 */
#include "qenCore/animation/AniPlayer.h"

#include "qenCore/action/GameActionServices.h"
#include "qenCore/animation/AniPlayerCreator.h"
#include "qenCore/animation/ClipAniPlayer.h"
#include "qenCore/animation/SpineAniPlayer.h"
#include "tests/qenCore/animation/AniPlayerFixture.h"

namespace {

using testsupport::ActorFile;

class AniPlayerTest : public testsupport::AniPlayerFixture {
protected:
    void SetUp() override
    {
        // The base comes first because it sets up the resources, the scene table and the loader
        // that the files added below rely on.
        AniPlayerFixture::SetUp();
        ActorFile coin;
        coin.addImage("coin.png");
        coin.addModule(0, 0, 0, 4, 4);
        coin.addFrame({{0, 0}});
        ActorFile::Step step;
        step.duration = 2;
        // Three steps of two ticks make the action 6 ticks long, one tick per frame.
        coin.addAction({step, step, step});
        coin.collisionBoxes = {{0, 0, 8, 8}};
        addCoin(coin);
        addHeroSide();
    }
    // The true lets the player advance by itself; the test that calls update() by hand passes
    // false there.
    static cc::AnimationID id(int classId, int action = 0, cc::AniPlayState state = cc::AniPlayLoop)
    {
        return {classId, action, 0, true, state, cc::AniPlayForward};
    }
    // Counts children and not just getPlayer(), so a replaced player that is still attached and
    // visible would show up.
    static int visiblePlayers(const cc::AniPlayer* facade)
    {
        int count = 0;
        for (const engine::Node* child : facade->getChildren()) count += child->isVisible() ? 1 : 0;
        return count;
    }
};

TEST_F(AniPlayerTest, KindFollowsWhichFilesExist)
{
    EXPECT_EQ(cc::BaseAniPlayer::getPlayerType(id(kCoin)), cc::BaseAniPlayer::PlayerTypeClip);
    EXPECT_EQ(cc::BaseAniPlayer::getPlayerType(id(kHero)), cc::BaseAniPlayer::PlayerTypeSpine);
    EXPECT_EQ(cc::BaseAniPlayer::getPlayerType(id(kGhost)), cc::BaseAniPlayer::PlayerTypeNone);
    // The scene table names only classes 0 to 2, so 99 has no file name to look for.
    EXPECT_EQ(cc::BaseAniPlayer::getPlayerType(id(99)), cc::BaseAniPlayer::PlayerTypeNone);

    cc::AniPlayer* coin = cc::AniPlayer::create(id(kCoin));
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getPlayerType(), cc::BaseAniPlayer::PlayerTypeClip);
    EXPECT_NE(dynamic_cast<cc::ClipAniPlayer*>(coin->getPlayer()), nullptr);
    EXPECT_EQ(coin->getPlayer()->getParent(), coin);
    // Color and opacity set on the facade reach the inner player, its child, only while cascading
    // is on.
    EXPECT_TRUE(coin->isCascadeColorEnabled());
    EXPECT_TRUE(coin->isCascadeOpacityEnabled());
    cc::AniPlayer* hero = cc::AniPlayer::create("hero", 1, 0, true, cc::AniPlayLoop, cc::AniPlayForward);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getPlayerType(), cc::BaseAniPlayer::PlayerTypeSpine);
    EXPECT_EQ(hero->getPlayer()->getClassID(), kHero) << "class id found from the file name";

    EXPECT_EQ(cc::AniPlayer::create(id(kGhost)), nullptr);
    EXPECT_EQ(cc::AniPlayer::create("ghost", 0, 0, true, cc::AniPlayLoop, cc::AniPlayForward), nullptr);
    EXPECT_EQ(cc::AniPlayer::create(static_cast<cc::BaseAniPlayer*>(nullptr)), nullptr);

    cc::AniPlayer* made = cc::createAniPlayer(id(kCoin));
    ASSERT_NE(made, nullptr) << "the process-wide creator makes facades";
    EXPECT_EQ(made->getPlayerType(), cc::BaseAniPlayer::PlayerTypeClip);
}

TEST_F(AniPlayerTest, ForwardsToThePlayer)
{
    cc::AniPlayer* coin = cc::AniPlayer::create(id(kCoin, 0, cc::AniPlayOnce));
    scene->addChild(coin);
    int ends = 0;
    coin->setPlayOverFunction([&](void*) { ++ends; });
    coin->setColor(engine::Color3B(10, 20, 30));
    EXPECT_EQ(coin->getPlayer()->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(coin->getColor(), engine::Color3B(10, 20, 30));
    coin->setCustomBlendFunc({engine::gl::ONE, engine::gl::ONE});
    EXPECT_TRUE(coin->getPlayer()->hasCustomBlend());
    EXPECT_EQ(coin->getCollisionBox(), engine::Rect(0, 0, 8, 8));
    // Twelve frames are twice the action's 6 ticks, so a player that started over would have
    // reported a second end.
    director().runFrames(12);
    EXPECT_EQ(ends, 1) << "three steps of two ticks, once";

    // This facade is not in the scene, so only the two calls below move it. The first step lasts
    // two ticks, and the second update therefore brings sequence 1.
    cc::AniPlayer* held = cc::AniPlayer::create(cc::AnimationID{kCoin, 0, 0, false, cc::AniPlayLoop, cc::AniPlayForward});
    held->update(1.f / 60);
    held->update(1.f / 60);
    EXPECT_EQ(held->getPlayer()->getSequenceID(), 1) << "the facade's update advances a player that does not self-update";
}

// From a clip animation to a skeletal one: the old player is hidden now and gone after the
// frame, leaving exactly one visible player.
TEST_F(AniPlayerTest, ResetAnimationToTheOtherKind)
{
    cc::AniPlayer* facade = cc::AniPlayer::create(id(kCoin));
    scene->addChild(facade);
    director().stepFrame();
    // A plain pointer: the old player is removed only at the end of the frame, so it may be used
    // after the reset but not past the next stepFrame().
    cc::BaseAniPlayer* clip = facade->getPlayer();
    facade->resetAnimation(id(kHero, 1));
    EXPECT_EQ(facade->getPlayerType(), cc::BaseAniPlayer::PlayerTypeSpine);
    EXPECT_EQ(facade->getChildrenCount(), 2u);
    EXPECT_FALSE(clip->isVisible());
    EXPECT_EQ(visiblePlayers(facade), 1);
    director().stepFrame();
    EXPECT_EQ(facade->getChildrenCount(), 1u);
    EXPECT_EQ(visiblePlayers(facade), 1);
    EXPECT_EQ(facade->getChildren().front(), facade->getPlayer());

    // Same kind: the player itself switches.
    cc::BaseAniPlayer* spine = facade->getPlayer();
    facade->resetAnimation(id(kHero, 0, cc::AniPlayOnce));
    // Within one kind the player object survives a reset, so pointers to it stay good.
    EXPECT_EQ(facade->getPlayer(), spine);
    EXPECT_EQ(spine->getActionID(), 0);

    // Back to a clip, and to nothing at all.
    facade->resetAnimation(id(kCoin));
    director().stepFrame();
    EXPECT_EQ(facade->getPlayerType(), cc::BaseAniPlayer::PlayerTypeClip);
    EXPECT_EQ(facade->getChildrenCount(), 1u);
    // A class without files empties the facade but leaves it usable: queries give type 0, white
    // and the (-1, -1, -1, -1) box, and a play-over function can still be set.
    facade->resetAnimation(id(kGhost));
    director().stepFrame();
    EXPECT_EQ(facade->getPlayer(), nullptr);
    EXPECT_EQ(facade->getChildrenCount(), 0u);
    EXPECT_EQ(facade->getPlayerType(), 0);
    EXPECT_EQ(facade->getColor(), engine::Color3B::white());
    EXPECT_EQ(facade->getCollisionBox(), engine::Rect(-1, -1, -1, -1));
    facade->setPlayOverFunction([](void*) {});
    facade->resetAnimation(id(kCoin));
    EXPECT_EQ(facade->getPlayerType(), cc::BaseAniPlayer::PlayerTypeClip) << "an empty facade takes a new player";
}

// What the pieces do: play one action once, then, from the play-over function, loop another.
TEST_F(AniPlayerTest, PlayOnceThenLoopAnotherFromThePlayOverFunction)
{
    for (int kind : {kCoin, kHero}) {
        cc::AniPlayer* facade = cc::AniPlayer::create(id(kind, 1, cc::AniPlayOnce));
        ASSERT_NE(facade, nullptr);
        scene->addChild(facade);
        cc::BaseAniPlayer* player = facade->getPlayer();
        int ends = 0;
        // The function switches the very player that is reporting its end. It goes back to action
        // 0 first and then loops, and since a looping player reports no end, the count must stay
        // at 1.
        facade->setPlayOverFunction([&](void*) {
            ++ends;
            player->setActionID(0, true, 0);
            player->setPlayState(cc::AniPlayLoop, true);
        });
        // 200 frames are well past the hero's walk of 1 s, or 60 frames, and leave time for the
        // loop that follows.
        director().runFrames(200);
        EXPECT_EQ(ends, 1) << kind;
        EXPECT_EQ(player->getActionID(), 0) << kind;
        EXPECT_EQ(player->getPlayState(), cc::AniPlayLoop) << kind;
        EXPECT_FALSE(player->isPlayOver()) << kind;
        // The play-over function refers to locals of this turn, so the facade leaves the scene
        // before they go out of scope.
        facade->removeFromParent();
    }
}

// The data-driven actions reach the players through their late-bound services; the default
// ones make a facade playing once and report it with the facade.
TEST_F(AniPlayerTest, DefaultActionServicesMakePlayOncePlayers)
{
    cc::GameActionServices& services = cc::GameActionServices::get();
    EXPECT_EQ(services.createAnimationPlayer("ghost", 0, nullptr), nullptr);
    std::vector<engine::Node*> played;
    // The callback must receive the facade that was returned, not its inner player, which the
    // comparison at the end checks. The list also shows that it is called once, although 20 frames
    // exceed the coin's 6 ticks.
    engine::Node* player = services.createAnimationPlayer("coin", 0, [&](engine::Node* node) { played.push_back(node); });
    ASSERT_NE(dynamic_cast<cc::AniPlayer*>(player), nullptr);
    scene->addChild(player);
    EXPECT_EQ(static_cast<cc::AniPlayer*>(player)->getPlayer()->getPlayState(), cc::AniPlayOnce);
    director().runFrames(20);
    EXPECT_EQ(played, std::vector<engine::Node*>{player});
}

TEST_F(AniPlayerTest, CloneKeepsScaleAndRotation)
{
    cc::AniPlayer* facade = cc::AniPlayer::create(id(kHero, 1));
    facade->setScale(0.5f);
    facade->setRotation(30.f);
    // The copy needs an inner player of its own with the same kind and action; the scale and
    // rotation set on the facade have to be carried over as well.
    cc::AniPlayer* copy = facade->clone(false);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->getPlayer(), facade->getPlayer());
    EXPECT_EQ(copy->getPlayerType(), cc::BaseAniPlayer::PlayerTypeSpine);
    EXPECT_EQ(copy->getPlayer()->getActionID(), 1);
    EXPECT_FLOAT_EQ(copy->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(copy->getRotation(), 30.f);
}

} // namespace
