/*
 * Drives clip players through whole timelines and checks what they show, play and report. The
 * tests write an actor file in memory, store it as a resource, create a player on it and call
 * advance by hand, or run director frames where visiting matters. One advance first brings the
 * sprites to the current step and then counts its ticks, so after the call the step number can
 * already be one ahead of the picture. Many expectations here depend on that order and on the step
 * lengths in the file.
 */
#include "qenCore/animation/ClipAniPlayer.h"

#include "engine/2d/Camera.h"
#include "engine/renderer/GLProgramState.h"
#include "qenCore/animation/SpriteEx.h"
#include "qenCore/effect/ShaderManager.h"
#include "tests/qenCore/animation/AniPlayerFixture.h"
#include "tests/support/PictureWriter.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using testsupport::ActorFile;

class ClipAniPlayerTest : public testsupport::AniPlayerFixture {
protected:
    // Action 0: three steps of 2 ticks showing frames 0, 1, 2; action 1: one step.
    static ActorFile threeSteps()
    {
        // One image, one 4 by 4 module and three frames that each hold that module, so the frames
        // look the same and only the step number tells them apart.
        ActorFile file;
        file.addImage("coin.png");
        file.addModule(0, 0, 0, 4, 4);
        for (int f = 0; f < 3; ++f) file.addFrame({{0, 0}});
        ActorFile::Step step;
        step.duration = 2;
        std::vector<ActorFile::Step> steps;
        for (int16_t f = 0; f < 3; ++f) {
            step.frame = f;
            steps.push_back(step);
        }
        file.addAction(steps);
        // After the loop step still has frame 2 and a duration of 2, so action 1 is a single step
        // of two ticks.
        file.addAction({step});
        return file;
    }

    cc::ClipAniPlayer* coin(int action = 0, cc::AniPlayState state = cc::AniPlayLoop,
                            cc::AniPlayType type = cc::AniPlayForward, bool selfUpdate = true)
    {
        // A fatal assertion cannot be used in a function that returns a value, so this one only
        // records the failure; the caller gets the null pointer back.
        cc::ClipAniPlayer* player = cc::ClipAniPlayer::create(kCoin, action, 0, selfUpdate, state, type);
        EXPECT_NE(player, nullptr);
        return player;
    }
};

// Step shown after each of eight advances, and the advances at which the end was reported.
TEST_F(ClipAniPlayerTest, TimelineTable)
{
    addCoin(threeSteps());
    struct Row {
        const char* what;
        int action;
        cc::AniPlayState state;
        cc::AniPlayType type;
        int startStep;
        std::vector<int> steps;
        std::vector<unsigned int> endsAt;
    };
    // With two ticks a step, forward play moves on at advances 2 and 4, and the last step ends at
    // 6. A loop goes back to step 0 there without a report, while play once stays on step 2 and
    // reports 6 a single time. Backward play mirrors this from step 2 down to 0.
    const Row rows[] = {
        {"forward loop", 0, cc::AniPlayLoop, cc::AniPlayForward, 0, {0, 1, 1, 2, 2, 0, 0, 1}, {}},
        {"forward once", 0, cc::AniPlayOnce, cc::AniPlayForward, 0, {0, 1, 1, 2, 2, 2, 2, 2}, {6}},
        {"backward loop wraps to the last step", 0, cc::AniPlayLoop, cc::AniPlayBackward, 2, {2, 1, 1, 0, 0, 2, 2, 1}, {}},
        {"backward once", 0, cc::AniPlayOnce, cc::AniPlayBackward, 2, {2, 1, 1, 0, 0, 0, 0, 0}, {6}},
        {"stopped reports on every advance", 0, cc::AniPlayStop, cc::AniPlayForward, 0, {0, 0, 0, 0, 0, 0, 0, 0},
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"one-step loop", 1, cc::AniPlayLoop, cc::AniPlayForward, 0, {0, 0, 0, 0, 0, 0, 0, 0}, {}},
        {"one-step once ends at its first end", 1, cc::AniPlayOnce, cc::AniPlayForward, 0, {0, 0, 0, 0, 0, 0, 0, 0}, {2}},
    };
    for (const Row& row : rows) {
        cc::ClipAniPlayer* player = coin(row.action, row.state, row.type);
        ASSERT_NE(player, nullptr) << row.what;
        // The player is created with 0 as its third argument, yet backward play begins at step 2:
        // the direction picks the starting step.
        EXPECT_EQ(player->getSequenceID(), row.startStep) << row.what;
        std::vector<unsigned int> ends;
        std::vector<void*> pointers;
        player->setPlayOverFunction([&](void* what) {
            // The callback runs before the advance count is raised, so 1 is added: an end in the
            // sixth advance is seen with a count of 5.
            ends.push_back(player->getAdvanceCount() + 1);
            pointers.push_back(what);
        });
        std::vector<int> steps;
        for (int i = 0; i < 8; ++i) {
            player->advance();
            steps.push_back(player->getSequenceID());
        }
        EXPECT_EQ(steps, row.steps) << row.what;
        EXPECT_EQ(ends, row.endsAt) << row.what;
        // A stopped player counts as over too, but its callback receives null, where play once
        // passes the player itself.
        EXPECT_EQ(player->isPlayOver(), !row.endsAt.empty()) << row.what;
        for (void* what : pointers)
            EXPECT_EQ(what, row.state == cc::AniPlayStop ? nullptr : static_cast<void*>(player)) << row.what;
    }
}

// The first advance clears the dirty mark set at creation. The step then ends at advances 2, 4, 6,
// 8 and 10, but the loop leads back to the same step, so there is nothing to rebuild.
TEST_F(ClipAniPlayerTest, OneStepLoopIsNeverDirtyAgain)
{
    addCoin(threeSteps());
    cc::ClipAniPlayer* player = coin(1);
    player->advance();
    EXPECT_FALSE(player->isDirty());
    for (int i = 0; i < 10; ++i) {
        player->advance();
        EXPECT_FALSE(player->isDirty()) << i;
    }
}

TEST_F(ClipAniPlayerTest, StepLengthIsUnitTimesDurationPlusExtraTicks)
{
    addCoin(threeSteps());
    cc::ClipAniPlayer* player = coin();
    // The extra ticks make this step 5 ticks long, so four advances stay on step 0 and the fifth
    // leaves it.
    player->setExDuration(3); // this step only: 2 + 3 ticks
    for (int i = 0; i < 4; ++i) player->advance();
    EXPECT_EQ(player->getSequenceID(), 0);
    player->advance();
    EXPECT_EQ(player->getSequenceID(), 1);
    EXPECT_EQ(player->getExDuration(), 0) << "cleared when the step changes";

    // The scale multiplies the stored duration: 2 × 2 = 4 ticks, so step 1 holds for three more
    // advances and ends on the fourth.
    cc::GlobleConfig::getInstance().setAnimationTimeScale(2.f); // 4 ticks a step
    for (int i = 0; i < 3; ++i) player->advance();
    EXPECT_EQ(player->getSequenceID(), 1);
    player->advance();
    EXPECT_EQ(player->getSequenceID(), 2);

    // The step is still 4 ticks long, but at two ticks an advance it ends on the second one, and
    // the loop returns to step 0.
    player->setPlayRate(2.f); // two ticks an advance
    player->advance();
    EXPECT_EQ(player->getSequenceID(), 2);
    player->advance();
    EXPECT_EQ(player->getSequenceID(), 0);
}

TEST_F(ClipAniPlayerTest, SettingsRestartAtTheAutomaticStep)
{
    addCoin(threeSteps());
    cc::ClipAniPlayer* player = coin(0, cc::AniPlayOnce);
    for (int i = 0; i < 6; ++i) player->advance();
    ASSERT_TRUE(player->isPlayOver());
    // The change of direction restarts play: the step becomes 2, the start for backward play, and
    // the finished state is cleared.
    player->setPlayType(cc::AniPlayBackward, true);
    EXPECT_EQ(player->getSequenceID(), 2);
    EXPECT_FALSE(player->isPlayOver());
    // Moves off step 2 so that a restart by the next call would show.
    player->setSequenceID(1);
    EXPECT_EQ(player->getSequenceID(), 1);
    player->setActionID(0); // unchanged, not forced: nothing
    EXPECT_EQ(player->getSequenceID(), 1);
    player->setActionID(1);
    EXPECT_EQ(player->getHomeActionID(), 1);
    player->setActionID(0, true, 0);
    player->setSequenceID(1);
    player->reset();
    EXPECT_EQ(player->getActionID(), 0);
    EXPECT_EQ(player->getSequenceID(), 2) << "backward: the last step";
}

// The eight transform codes of one 10 × 20 module stored at offset (5, 7), as the sprites
// show them: the sprite's own flip, its rotation and its centre.
TEST_F(ClipAniPlayerTest, TransformCodesWithAndWithoutFlip)
{
    ActorFile file;
    file.addImage("coin.png");
    file.addModule(0, 0, 0, 10, 20);
    std::vector<ActorFile::FrameModule> parts;
    // One part per code, all with module 0 and offset (5, 7). The pool follows the order of the
    // parts, so the sprite index equals the code.
    for (int8_t code = 0; code < 8; ++code) parts.push_back({code, 0, 5, 7});
    file.addFrame(parts);
    file.addAction({ActorFile::Step{}});
    addCoin(file);

    struct Look {
        bool flipped;
        float rotation, x, y;
    };
    // Sprites are placed by their centre with y pointing up. Unswapped, that is x = 5 + 10 / 2 =
    // 10 and y = -(7 + 20 / 2) = -17. Codes 1, 3, 6 and 7 turn the module by a quarter, so width
    // and height trade places: x = 5 + 20 / 2 = 15 and y = -(7 + 10 / 2) = -12.
    const Look plain[8] = {{false, 0, 10, -17}, {false, 270, 15, -12}, {false, 180, 10, -17}, {false, 90, 15, -12},
                           {true, 0, 10, -17},  {true, 180, 10, -17},  {true, 90, 15, -12},   {true, 270, 15, -12}};
    // Mirrored codes 4, 6, 5, 7, 0, 2, 1, 3; x = -5 - (width, or height when swapped).
    const Look mirrored[8] = {{true, 0, -10, -17}, {true, 90, -15, -12}, {true, 180, -10, -17}, {true, 270, -15, -12},
                              {false, 0, -10, -17}, {false, 180, -10, -17}, {false, 270, -15, -12}, {false, 90, -15, -12}};
    for (bool flip : {false, true}) {
        cc::ClipAniPlayer* player = coin();
        player->setFlippedX(flip);
        // The flip reaches the sprites when the step is drawn, so an advance is needed before
        // reading them.
        player->advance();
        ASSERT_EQ(player->getSpritePool().size(), 8u);
        for (int code = 0; code < 8; ++code) {
            const Look& want = flip ? mirrored[code] : plain[code];
            const cc::SpriteEx* sprite = player->getSpritePool()[static_cast<std::size_t>(code)];
            const std::string what = "code " + std::to_string(code) + (flip ? " flipped" : "");
            EXPECT_TRUE(sprite->isVisible()) << what;
            EXPECT_EQ(sprite->isFlippedX(), want.flipped) << what;
            EXPECT_FLOAT_EQ(sprite->getRotation(), want.rotation) << what;
            EXPECT_FLOAT_EQ(sprite->getPositionX(), want.x) << what;
            EXPECT_FLOAT_EQ(sprite->getPositionY(), want.y) << what;
            // The rectangle keeps its stored size even for quarter turns, because the sprite is
            // rotated and not the region it shows.
            EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0, 0, 10, 20)) << what;
        }
    }
}

TEST_F(ClipAniPlayerTest, TransformEntryTurnsScalesAndTints)
{
    ActorFile file;
    file.addImage("coin.png");
    file.addModule(0, 0, 0, 10, 20);
    // The entry holds a turn of 30 degrees, scales of 150 and 50 percent and a colour with alpha
    // first: 0x80 gives opacity 128, then FF, 80 and 40 give 255, 128 and 64.
    file.transforms.push_back({30, 150, 50, 0x80FF8040});
    ActorFile::FrameModule part{1, 0, 0, 0};
    part.transform = 0;
    // The first part points at entry 0; the second keeps its defaults and so shows what a part
    // without an entry looks like.
    file.addFrame({part, ActorFile::FrameModule{}});
    file.addAction({ActorFile::Step{}});
    addCoin(file);

    cc::ClipAniPlayer* player = coin();
    player->advance();
    const cc::SpriteEx* sprite = player->getSpritePool()[0];
    // Code 1 turns by 270 and the entry adds 30.
    EXPECT_FLOAT_EQ(sprite->getRotation(), 300.f);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 0.5f) << "swapped for code 1";
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 1.5f);
    EXPECT_EQ(sprite->getOpacity(), 128);
    EXPECT_EQ(sprite->getColor(), engine::Color3B(255, 128, 64));
    const cc::SpriteEx* plain = player->getSpritePool()[1];
    EXPECT_EQ(plain->getOpacity(), 255);
    EXPECT_EQ(plain->getColor(), engine::Color3B::white());
    EXPECT_FLOAT_EQ(plain->getScaleX(), 1.f);

    player->setFlippedX(true);
    player->advance();
    // The sum is 90 + 330 = 420, so the remainder is compared and a full extra turn does not
    // matter.
    EXPECT_FLOAT_EQ(std::fmod(sprite->getRotation(), 360.f), 60.f) << "code 6 (90) plus 360 - 30";
}

// Frames of 3 and 1 modules: the pool holds 3 sprites, made once; a smaller frame hides the rest.
TEST_F(ClipAniPlayerTest, SpritePoolIsSizedOnceAndExtrasHidden)
{
    ActorFile file;
    file.addImage("coin.png");
    file.addModule(0, 0, 0, 4, 4);
    file.addFrame({{0, 0}, {0, 0, 4, 0}, {0, 0, 8, 0}});
    file.addFrame({{0, 0}});
    ActorFile::Step first, second;
    second.frame = 1;
    file.addAction({first, second});
    addCoin(file);

    cc::ClipAniPlayer* player = coin();
    // A copy, not a reference, so the later comparison shows that neither the sprites nor their
    // order changed.
    const std::vector<cc::SpriteEx*> pool = player->getSpritePool();
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_EQ(player->getChildrenCount(), 3u);
    player->advance(); // shows step 0 and ends it (steps of one tick)
    // The third sprite is still visible although the step number is already 1: this advance drew
    // frame 0 before moving on, and frame 1 is drawn by the next.
    EXPECT_TRUE(pool[2]->isVisible());
    EXPECT_EQ(player->getSequenceID(), 1);
    player->advance();
    EXPECT_TRUE(pool[0]->isVisible());
    EXPECT_FALSE(pool[1]->isVisible());
    EXPECT_FALSE(pool[2]->isVisible());
    EXPECT_EQ(player->getSpritePool(), pool);
    EXPECT_EQ(player->getChildrenCount(), 3u);
}

// Follows an image path from the file to the sprite: the language function may change it, a suit
// may replace the name, and the result is handed to the sprite callback along with the sprite and
// its player.
TEST_F(ClipAniPlayerTest, SuitsBlendingAndMissingImages)
{
    // Marks glow.png as additive, which is why its sprite blends with SRC_ALPHA and ONE below.
    writeSceneTable({{"glow.png", true}});
    ActorFile file;
    file.addImage("coin.png", {"coin_gold"});
    file.addImage("glow.png");
    file.addModule(0, 0, 0, 4, 4);
    file.addModule(1, 0, 0, 4, 4);
    file.addFrame({{0, 0}, {0, 1}});
    // Two equal steps of one tick make the step change at the end of every advance, so the next
    // one rebuilds the sprites. A single looping step would be drawn once and the later settings
    // would not show.
    file.addAction({ActorFile::Step{}, ActorFile::Step{}});
    addCoin(file);
    // Only coin.png gets a picture; glow.png is left out on purpose to reach the white image.
    addResource("vfs/coin.png", testsupport::pngBytes(*testsupport::solidImage(4, 4, {255, 0, 0, 255})));

    cc::ClipAniPlayer* player = coin();
    std::vector<std::string> paths;
    player->setSpriteCallback([&](const std::string& path, cc::SpriteEx*, cc::ClipAniPlayer* owner) {
        EXPECT_EQ(owner, player);
        paths.push_back(path);
    });
    player->advance();
    EXPECT_EQ(paths, (std::vector<std::string>{"vfs/coin.png", "vfs/glow.png"}));
    const std::vector<cc::SpriteEx*>& pool = player->getSpritePool();
    EXPECT_EQ(pool[0]->getBlendFunc(), engine::BlendFunc::alphaPremultiplied());
    EXPECT_EQ(pool[1]->getBlendFunc(), (engine::BlendFunc{engine::gl::SRC_ALPHA, engine::gl::ONE}));
    EXPECT_EQ(pool[0]->getTexture()->getPixelsWide(), 4);
    EXPECT_EQ(pool[1]->getTexture(), cc::SpriteEx::getWhiteTexture()) << "missing picture: the white image";

    // Suit 0 of image 0 is coin_gold, which takes the place of the file name while the folder and
    // extension stay.
    player->setSuitChange(0, 0);
    player->setSuitChange(1, 0); // image 1 has no suit: ignored when shown
    // The custom blend replaces the default of the first sprite, but an image marked additive
    // keeps its own.
    player->setCustomBlendFunc({engine::gl::ONE, engine::gl::ONE});
    EXPECT_EQ(player->getSuitChangeID(0), 0);
    paths.clear();
    player->advance(); // the step changed at the last advance: rebuilt with the suit
    EXPECT_EQ(paths, (std::vector<std::string>{"vfs/coin_gold.png", "vfs/glow.png"}));
    EXPECT_EQ(pool[0]->getBlendFunc(), (engine::BlendFunc{engine::gl::ONE, engine::gl::ONE}));
    EXPECT_EQ(pool[1]->getBlendFunc(), (engine::BlendFunc{engine::gl::SRC_ALPHA, engine::gl::ONE})) << "additive first";

    // The language check maps the stored path before the suit is applied.
    player->setI18nFunc([](const std::string& path) { return path == "vfs/glow.png" ? "vfs/en/glow.png" : path; }, "en");
    paths.clear();
    player->advance();
    EXPECT_EQ(paths, (std::vector<std::string>{"vfs/coin_gold.png", "vfs/en/glow.png"}));

    // A suit of -1 takes the change back, and -1 is also the answer for an image that has none, as
    // after the clear below.
    player->setSuitChange(0, -1);
    EXPECT_EQ(player->getSuitChangeID(0), -1);
    player->setSuitChange(0, 3);
    player->clearSuitChangeData();
    EXPECT_EQ(player->getSuitChangeID(0), -1);
}

// Overlay sprites of an image mask (every image has mask -1 here) are made on demand, pooled
// and reused; those a frame does not take are hidden.
TEST_F(ClipAniPlayerTest, OverlaysArePooledPerMask)
{
    ActorFile file;
    file.addImage("coin.png");
    file.addModule(0, 0, 0, 4, 4);
    file.addFrame({{0, 0}, {0, 0, 4, 0}});
    file.addFrame({{0, 0}});
    ActorFile::Step first, second;
    second.frame = 1;
    file.addAction({first, second});
    addCoin(file);

    cc::ClipAniPlayer* player = coin();
    int made = 0;
    std::vector<std::string> updates;
    player->setOverlayCreator(-1, [&](cc::ClipAniPlayer* owner) {
        EXPECT_EQ(owner, player);
        ++made;
        return cc::SpriteEx::create();
    });
    // The late updater is added before the ordinary one, so the expected order shows that the kind
    // decides and not the order of adding. Both run for one sprite before the next is handled.
    player->addLateOverlayUpdater(-1, [&](cc::SpriteEx*, cc::SpriteEx*) { updates.push_back("late"); });
    player->addOverlayUpdater(-1, [&](cc::SpriteEx* source, cc::SpriteEx* overlay) {
        EXPECT_NE(source, overlay);
        updates.push_back("first");
    });
    player->advance();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(updates, (std::vector<std::string>{"first", "late", "first", "late"}));
    const cc::ClipAniPlayer::OverlapShaderSpriteData* pool = player->getOverlayPool(-1);
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->sprites.size(), 2u);
    player->advance(); // frame 1: one module
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(pool->sprites[0]->isVisible());
    EXPECT_FALSE(pool->sprites[1]->isVisible());
    // Frame 0 is back and needs two overlays again; the hidden one is shown once more and the
    // creator is not called.
    player->advance();
    EXPECT_EQ(made, 2) << "reused";
    EXPECT_TRUE(pool->sprites[1]->isVisible());
    // No creator was set for mask 5, so it has no pool.
    EXPECT_EQ(player->getOverlayPool(5), nullptr);
}

// Steps last one tick, so odd advances show the loud step and even ones the quiet step. Four
// advances therefore give two sounds, and with sound turned off four more pass the loud step twice
// without adding any.
TEST_F(ClipAniPlayerTest, StepSoundsPlayWhenTheStepIsShown)
{
    ActorFile file;
    file.addImage("coin.png");
    file.addModule(0, 0, 0, 4, 4);
    file.addFrame({{0, 0}});
    ActorFile::Step quiet, loud;
    loud.sound = 2;
    file.addAction({loud, quiet});
    addCoin(file);

    cc::ClipAniPlayer* player = coin();
    player->advance();
    player->advance();
    EXPECT_EQ(sounds(), (std::vector<std::string>{"sounds/s2"}));
    player->advance(); // step 0 again
    player->advance();
    EXPECT_EQ(sounds().size(), 2u);
    player->setEnablePlaySound(false);
    for (int i = 0; i < 4; ++i) player->advance();
    EXPECT_EQ(sounds().size(), 2u);
}

// The file stores boxes as two corners, and the player returns origin and size: (-10, -20) to (10,
// 20) becomes 20 by 40.
TEST_F(ClipAniPlayerTest, CollisionAndAttackBoxesOfTheCurrentStep)
{
    ActorFile file;
    file.addImage("coin.png");
    file.addModule(0, 0, 0, 4, 4);
    file.collisionBoxes = {{-10, -20, 10, 20}, {0, 0, 6, 8}};
    file.attackBoxes = {{1, 2, 3, 4}};
    // The two numbers after the parts are the indices of the collision box and the attack box.
    file.addFrame({{0, 0}}, 0, 0);
    file.addFrame({{0, 0}}, 1, 5); // attack box 5 does not exist
    ActorFile::Step first, second;
    second.frame = 1;
    file.addAction({first, second});
    addCoin(file);

    cc::ClipAniPlayer* player = coin();
    EXPECT_EQ(player->getCollisionBox(), engine::Rect(-10, -20, 20, 40));
    EXPECT_EQ(player->getAttackBox(), engine::Rect(1, 2, 2, 2));
    player->setShowColAtkBoxRect(true);
    player->advance(); // steps of one tick
    // The boxes follow the step number, which is already 1 although the sprites still show step 0.
    EXPECT_EQ(player->getCollisionBox(), engine::Rect(0, 0, 6, 8));
    // A rectangle of -1 values stands for no box, here because the index is past the end of the
    // list.
    EXPECT_EQ(player->getAttackBox(), engine::Rect(-1, -1, -1, -1));
    EXPECT_TRUE(player->isShowingBoxes());
    EXPECT_EQ(player->getChildrenCount(), 3u) << "one sprite and two outlines";
}

// Key data belongs to the current step, so it appears as soon as the step number moves from the
// plain step to the keyed one.
TEST_F(ClipAniPlayerTest, KeyDataOfTheCurrentStep)
{
    ActorFile file;
    file.addImage("coin.png");
    file.addModule(0, 0, 0, 4, 4);
    file.addFrame({{0, 0}});
    ActorFile::Step plain, keyed;
    // Only slot 1 holds a value. A stored 0 counts as absent, so slot 0 is reported as not
    // existing.
    keyed.base = {0, 9, 0, 0};
    keyed.customs = {{7, 42}};
    keyed.zones = {{3, {5, 6, 15, 26}}};
    file.addAction({plain, keyed});
    addCoin(file);

    cc::ClipAniPlayer* player = coin();
    EXPECT_FALSE(player->isKeyFrameDataNeedToDeal());
    player->advance(); // steps of one tick
    EXPECT_TRUE(player->isKeyFrameDataNeedToDeal());
    EXPECT_EQ(player->getKeyFrameBaseData(cc::AnimationData::KeyFrameBase1), 9);
    EXPECT_TRUE(player->isKeyFrameBaseDataExist(cc::AnimationData::KeyFrameBase1));
    EXPECT_FALSE(player->isKeyFrameBaseDataExist(cc::AnimationData::KeyFrameBase0));
    EXPECT_EQ(player->getKeyFrameCustomData(7), 42);
    EXPECT_TRUE(player->isKeyFrameCustomDataExist(7));
    // Zones are stored as corners as well: 15 - 5 = 10 wide and 26 - 6 = 20 high. An unknown zone
    // id gives the rectangle of -1 values.
    EXPECT_EQ(player->getKeyFrameCustomZoneData(3), engine::Rect(5, 6, 10, 20));
    EXPECT_EQ(player->getKeyFrameCustomZoneData(4), engine::Rect(-1, -1, -1, -1));
}

// Self-updating players advance once per drawing visit; others when their update is called.
TEST_F(ClipAniPlayerTest, AdvancingByVisitUpdateParentAndCamera)
{
    addCoin(threeSteps());
    cc::ClipAniPlayer* visited = coin();
    cc::ClipAniPlayer* updated = coin(0, cc::AniPlayLoop, cc::AniPlayForward, false);
    engine::Node* parent = engine::Node::create();
    cc::ClipAniPlayer* held = coin(0, cc::AniPlayLoop, cc::AniPlayForward, false);
    held->setPauseWhenParentHidden(true);
    parent->addChild(held);
    cc::ClipAniPlayer* otherCamera = coin();
    otherCamera->setCameraMask(static_cast<unsigned short>(engine::CameraFlag::USER1));
    cc::ClipAniPlayer* twoCameras = coin();
    twoCameras->setCameraMask(3); // the default camera's flag is 1: not the same value
    // The casts give the list a single element type; without them the loop could not deduce one
    // from players and plain nodes.
    for (engine::Node* node : {static_cast<engine::Node*>(visited), static_cast<engine::Node*>(updated), parent,
                               static_cast<engine::Node*>(otherCamera), static_cast<engine::Node*>(twoCameras)})
        scene->addChild(node);

    director().runFrames(3);
    EXPECT_EQ(visited->getAdvanceCount(), 3u);
    // Three visits are three ticks: the step changed at the second, and the third is the first
    // tick of step 1.
    EXPECT_EQ(visited->getSequenceID(), 1);
    EXPECT_EQ(updated->getAdvanceCount(), 0u);
    EXPECT_EQ(otherCamera->getAdvanceCount(), 0u);
    EXPECT_EQ(twoCameras->getAdvanceCount(), 0u);

    updated->update(1.f / 60);
    visited->update(1.f / 60); // self-updating: the update does nothing
    EXPECT_EQ(updated->getAdvanceCount(), 1u);
    EXPECT_EQ(visited->getAdvanceCount(), 3u);

    // This update counts because the parent is visible; the one after hiding the parent does not.
    // Once the setting is off, the hidden parent no longer matters and the count reaches 2.
    held->update(1.f / 60);
    parent->setVisible(false);
    held->update(1.f / 60);
    EXPECT_EQ(held->getAdvanceCount(), 1u);
    held->setPauseWhenParentHidden(false);
    held->update(1.f / 60);
    EXPECT_EQ(held->getAdvanceCount(), 2u);

    visited->setVisible(false);
    director().stepFrame();
    EXPECT_EQ(visited->getAdvanceCount(), 3u) << "hidden players are not visited";
}

TEST_F(ClipAniPlayerTest, ResetAnimationSameDataAtOnceOtherDataAfterThePass)
{
    addCoin(threeSteps());
    ActorFile other;
    other.addImage("coin.png");
    other.addModule(0, 0, 0, 4, 4);
    // Two modules here against one in the coin file, so the pool size shows which data the player
    // is using.
    other.addFrame({{0, 0}, {0, 0}});
    other.addAction({ActorFile::Step{}});
    addResource("ANIMATION/hero.actor", other.bytes());

    cc::ClipAniPlayer* player = coin();
    scene->addChild(player);
    director().runFrames(2);
    // The class stays coin, so no other data is needed and the new action and play state can be
    // read at once.
    player->resetAnimation({kCoin, 1, 0, true, cc::AniPlayOnce, cc::AniPlayForward});
    EXPECT_EQ(player->getActionID(), 1);
    EXPECT_EQ(player->getPlayState(), cc::AniPlayOnce);
    EXPECT_EQ(player->getSequenceID(), 0);

    const auto before = player->getAnimationData();
    player->resetAnimation({kHero, 0, 0, true, cc::AniPlayLoop, cc::AniPlayForward});
    EXPECT_EQ(player->getAnimationData(), before) << "swapped on the main thread";
    // The swap waits until the director has run a frame; only then do the class, the pool and the
    // play settings match the new id.
    director().stepFrame();
    EXPECT_NE(player->getAnimationData(), before);
    EXPECT_EQ(player->getClassID(), kHero);
    EXPECT_EQ(player->getSpritePool().size(), 2u);
    EXPECT_EQ(player->getActionID(), 0);
    EXPECT_EQ(player->getPlayState(), cc::AniPlayLoop);
}

// The settings differ from what the coin helper gives by default, so one that was not copied would
// show. Step 1 is also not where backward play starts, which proves that the copy takes over the
// step and does not restart.
TEST_F(ClipAniPlayerTest, CloneKeepsPlaySettingsAndSuits)
{
    addCoin(threeSteps());
    cc::ClipAniPlayer* player = coin(0, cc::AniPlayOnce, cc::AniPlayBackward, false);
    player->setSequenceID(1);
    player->setFlippedX(true);
    player->setScale(2.f);
    player->setRotation(45.f);
    // The image has no suits in this file; the number is only stored and copied, as nothing is
    // drawn in this test.
    player->setSuitChange(0, 1);
    auto* copy = static_cast<cc::ClipAniPlayer*>(player->clone(false));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getAnimationData(), player->getAnimationData());
    EXPECT_EQ(copy->getClassID(), kCoin);
    EXPECT_EQ(copy->getPlayState(), cc::AniPlayOnce);
    EXPECT_EQ(copy->getPlayType(), cc::AniPlayBackward);
    EXPECT_EQ(copy->getSequenceID(), 1);
    EXPECT_TRUE(copy->isFlippedX());
    EXPECT_FALSE(copy->isSelfUpdate());
    EXPECT_FLOAT_EQ(copy->getScale(), 2.f);
    EXPECT_FLOAT_EQ(copy->getRotation(), 45.f);
    EXPECT_EQ(copy->getSuitChangeID(0), 1);
}

// Two modules give two sprites on one shader. Their states must be separate objects, and a uniform
// set on the player has to reach both.
TEST_F(ClipAniPlayerTest, CustomShaderGivesEverySpriteItsOwnState)
{
    ActorFile file;
    file.addImage("coin.png");
    file.addModule(0, 0, 0, 4, 4);
    file.addFrame({{0, 0}, {0, 0}});
    file.addAction({ActorFile::Step{}});
    addCoin(file);
    // The source is registered under the name that the player asks for below, so this has to come
    // first.
    ShaderManager::getInstance().addShaderSource("glow.fsh", "void main() {}");

    cc::ClipAniPlayer* player = coin();
    player->setUseCustomFSHShader("glow.fsh");
    player->advance();
    const auto& pool = player->getSpritePool();
    ASSERT_NE(pool[0]->getGLProgramState(), nullptr);
    EXPECT_NE(pool[0]->getGLProgramState(), pool[1]->getGLProgramState());
    player->setUniformFloat("u_power", 0.5f);
    for (const cc::SpriteEx* sprite : pool) {
        const auto* uniform = sprite->getGLProgramState()->getUniform("u_power");
        ASSERT_NE(uniform, nullptr);
    }
    // The player's base state is that of the first sprite and not a third object.
    EXPECT_EQ(player->getBaseGLProgramState(), pool[0]->getGLProgramState());
    ShaderManager::getInstance().clear();
}

// Covers an unknown file by class id, the same by name, and a file that exists but ends after one
// byte. All three give null and no half-built player, so callers must check the result.
TEST_F(ClipAniPlayerTest, MissingDataGivesNoPlayer)
{
    EXPECT_EQ(cc::ClipAniPlayer::create(kGhost, 0, 0, true, cc::AniPlayLoop, cc::AniPlayForward), nullptr);
    EXPECT_EQ(cc::ClipAniPlayer::create("ghost", 0, 0, true, cc::AniPlayLoop, cc::AniPlayForward), nullptr);
    addResource("ANIMATION/coin.actor", "\x01"); // cut short
    EXPECT_EQ(cc::ClipAniPlayer::create(kCoin, 0, 0, true, cc::AniPlayLoop, cc::AniPlayForward), nullptr);
}

} // namespace
