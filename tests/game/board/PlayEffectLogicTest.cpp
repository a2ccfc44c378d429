#include "game/board/PlayEffectLogic.h"

#include "game/board/Board.h"
#include "game/board/PieceEffects.h"

#include "engine/base/RefPtr.h"
#include "engine/skeleton/Bone.h"
#include "qenCore/animation/AniPlayer.h"
#include "qenCore/animation/Spine.h"
#include "qenCore/effect/EffectParticleGroup.h"
#include "qenCore/particle/ParticleGroup.h"
#include "qenCore/tools/Math.h"
#include "tests/qenCore/animation/AniPlayerFixture.h"
#include "tests/support/SkeletonWriter.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cell = std::pair<int, int>;

class PlayEffectLogicTest : public testsupport::AniPlayerFixture {
protected:
    void SetUp() override
    {
        AniPlayerFixture::SetUp();
        cc::setEffectParticleGroupMaker([](const std::string& name) -> cc::ParticleGroup* {
            if (name == "missing") return nullptr;
            return cc::ParticleGroup::create(name);
        });
        board = Board::create();
        scene->addChild(board.get());
        // A box cover, a charging cover and a hole on row 4; a mask cover on column 4.
        board->getCellInfo(4, 1)->topId = 110;
        board->getCellInfo(4, 2)->topId = 430;
        board->getCellInfo(4, 7)->isHole = true;
        board->getCellInfo(6, 4)->topId = 120;
    }
    void TearDown() override
    {
        board = nullptr;
        cc::setEffectParticleGroupMaker(nullptr);
        AniPlayerFixture::TearDown();
    }

    std::set<Cell> flaggedCells() const
    {
        std::set<Cell> out;
        for (int r = 0; r < Board::kRows; ++r)
            for (int c = 0; c < Board::kCols; ++c)
                if (board->getBgEffectFlag(r, c)) out.insert({r, c});
        return out;
    }
    // Frames until the cell's flag clears (-1 when it never does within `limit`).
    int framesUntilClear(int row, int col, unsigned limit = 200)
    {
        int frames = 0;
        const bool cleared = director().runUntil(
            [&] {
                ++frames;
                return !board->getBgEffectFlag(row, col);
            },
            limit);
        return cleared ? frames - 1 : -1;
    }

    // The board's children other than its own piece layers: the effects under test.
    std::vector<engine::Node*> effectNodes() const
    {
        std::vector<engine::Node*> effects;
        for (engine::Node* child : board->getChildren())
            if (child != board->getBottomLayer() && child != board->getElementLayer() && child != board->getTopLayer())
                effects.push_back(child);
        return effects;
    }

    engine::RefPtr<Board> board;
};

// Which cells each shape flashes: covered cells and holes never carry a flash.
TEST_F(PlayEffectLogicTest, FlashSetsByShape)
{
    struct Case {
        LogicType type;
        int row, col, radius;
        std::size_t flashes;
        std::vector<Cell> some;
        std::vector<Cell> never;
    };
    const Case cases[] = {
        {LogicType::Row, 4, 4, 0, 6, {{4, 0}, {4, 3}, {4, 8}}, {{4, 1}, {4, 2}, {4, 7}, {3, 4}}},
        {LogicType::Column, 4, 4, 0, 8, {{0, 4}, {8, 4}}, {{6, 4}, {4, 3}}},
        {LogicType::Square, 0, 0, 1, 4, {{0, 0}, {1, 1}}, {{2, 2}}},
        {LogicType::Square, 4, 2, 1, 7, {{3, 1}, {5, 3}}, {{4, 1}, {4, 2}}},
        {LogicType::Board, 4, 4, 0, 77, {{0, 0}, {8, 8}}, {{4, 1}, {4, 2}, {4, 7}, {6, 4}}},
        {static_cast<LogicType>(7), 4, 4, 2, 0, {}, {{4, 4}}},
    };
    for (const Case& c : cases) {
        PlayEffectLogic::showBackgroundEffect(board.get(), c.row, c.col, c.type, c.radius, {});
        const std::set<Cell> flagged = flaggedCells();
        EXPECT_EQ(flagged.size(), c.flashes) << static_cast<int>(c.type);
        EXPECT_EQ(effectNodes().size(), c.flashes) << static_cast<int>(c.type);
        for (const Cell& cell : c.some) EXPECT_TRUE(flagged.count(cell)) << cell.first << "," << cell.second;
        for (const Cell& cell : c.never) EXPECT_FALSE(flagged.count(cell)) << cell.first << "," << cell.second;
        for (engine::Node* flash : effectNodes()) {
            EXPECT_EQ(flash->getLocalZOrder(), PlayEffectLogic::kFlashDepth);
            EXPECT_FLOAT_EQ(flash->getScale(), PlayEffectLogic::kFlashScale);
        }
        director().runFrames(200);
        EXPECT_TRUE(flaggedCells().empty());
        EXPECT_EQ(effectNodes().size(), 0u);
    }
}

// A cell flashes once at a time: a second line over it adds nothing until the first flash
// has faded; then it can flash again. The flash leaves the board the frame after its flag
// clears.
TEST_F(PlayEffectLogicTest, FlagPreventsDoubleFlashesUntilTheFlashHasFaded)
{
    PlayEffectLogic::showBackgroundEffect(board.get(), 4, 4, LogicType::Row, 0, {});
    PlayEffectLogic::showBackgroundEffect(board.get(), 3, 4, LogicType::Column, 0, {});
    // The column adds its cells but not (4, 4), which the row holds.
    EXPECT_EQ(effectNodes().size(), 6u + 7u);
    PlayEffectLogic::showBackgroundEffect(board.get(), 4, 4, LogicType::Row, 0, {});
    EXPECT_EQ(effectNodes().size(), 13u);

    // (4, 4), the row's centre, and (3, 4), the column's, last 2 x 0.2 s.
    const int frames = framesUntilClear(4, 4);
    EXPECT_NEAR(frames, 24, 1);
    EXPECT_FALSE(board->getBgEffectFlag(3, 4));
    const std::size_t before = effectNodes().size();
    EXPECT_EQ(before, 13u); // faded, still on the board until the queued removal
    director().stepFrame();
    EXPECT_EQ(effectNodes().size(), before - 2);

    PlayEffectLogic::showBackgroundEffect(board.get(), 4, 4, LogicType::Row, 0, {});
    EXPECT_TRUE(board->getBgEffectFlag(4, 4));
    EXPECT_EQ(effectNodes().size(), before - 1);
}

// Durations grow with the distance from the centre, by shape.
TEST_F(PlayEffectLogicTest, FlashDurationsByDistance)
{
    struct Case {
        LogicType type;
        Cell centre;
        Cell cell;
        float seconds;
    };
    const Case cases[] = {
        {LogicType::Row, {4, 4}, {4, 8}, 1.2f},    {LogicType::Column, {2, 4}, {0, 4}, 0.8f},
        {LogicType::Square, {2, 2}, {4, 4}, 1.2f}, {LogicType::Square, {2, 2}, {2, 2}, 0.4f},
        {LogicType::Board, {0, 0}, {8, 8}, 3.4f},  {LogicType::Board, {0, 0}, {0, 0}, 0.2f},
    };
    for (const Case& c : cases) {
        PlayEffectLogic::showBackgroundEffect(board.get(), c.centre.first, c.centre.second, c.type, 2, {});
        ASSERT_TRUE(board->getBgEffectFlag(c.cell.first, c.cell.second));
        EXPECT_NEAR(framesUntilClear(c.cell.first, c.cell.second, 400), std::lround(c.seconds * 60.f), 1)
            << static_cast<int>(c.type) << " at " << c.cell.first << "," << c.cell.second;
        director().runFrames(300);
    }
}

// The listed cells flash without the flag or movability tests, off-board cells skipped.
TEST_F(PlayEffectLogicTest, CellListFlashesWithoutTests)
{
    board->setBgEffectFlag(4, 4, true);
    const std::vector<BackgroundPos> cells = {{4, 1}, {4, 7}, {5, 5}, {9, 0}, {-1, 3}};
    PlayEffectLogic::showBackgroundEffect(board.get(), 4, 4, LogicType::CellList, 0, cells);
    EXPECT_EQ(effectNodes().size(), 4u); // the centre and three cells on the board
    EXPECT_EQ(flaggedCells(), (std::set<Cell>{{4, 4}}));
    const engine::Node* centre = effectNodes().front();
    EXPECT_EQ(centre->getPosition(), engine::Vec2(38.f + 76.f * 4, 38.f + 76.f * 4));
    director().runFrames(90);
    EXPECT_EQ(effectNodes().size(), 0u);
    EXPECT_TRUE(board->getBgEffectFlag(4, 4)); // not its flag to clear
}

// A shake moves the node by small offsets every frame and always ends where it began, at
// its scale, even when a second shake starts during the first.
TEST_F(PlayEffectLogicTest, ShakeRestoresPositionAndScale)
{
    srand48(7);
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    node->setPosition(100.f, 200.f);
    node->setScale(1.5f, 0.5f);

    shakeNode(node, 0.3f);
    int moved = 0;
    for (int frame = 0; frame < 17; ++frame) {
        director().stepFrame();
        const float dx = std::fabs(node->getPositionX() - 100.f);
        const float dy = std::fabs(node->getPositionY() - 200.f);
        EXPECT_GE(dx, 1.f);
        EXPECT_LE(dx, 3.f);
        EXPECT_GE(dy, 1.f);
        EXPECT_LE(dy, 4.f);
        ++moved;
    }
    EXPECT_EQ(moved, 17);
    director().runFrames(3);
    EXPECT_EQ(node->getPosition(), engine::Vec2(100.f, 200.f));
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
    EXPECT_FALSE(node->isScheduled("updateShake"));

    shakeNode(node, 0.3f);
    director().runFrames(5);
    node->setScale(2.f); // something else zoomed the node meanwhile
    shakeNode(node, 0.2f);
    director().runFrames(30);
    EXPECT_EQ(node->getPosition(), engine::Vec2(100.f, 200.f));
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
}

TEST_F(PlayEffectLogicTest, ParticleEffectsAndColors)
{
    cc::ParticleGroup* group = PlayEffectLogic::showParticleEffect(board.get(), PlayEffectLogic::kShenchengParticle, {12.f, 34.f}, 30);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getParent(), board.get());
    EXPECT_EQ(group->getPosition(), engine::Vec2(12.f, 34.f));
    EXPECT_EQ(group->getLocalZOrder(), 30);
    EXPECT_EQ(PlayEffectLogic::showParticleEffect(board.get(), "missing", {0.f, 0.f}, 1), nullptr);
    EXPECT_EQ(PlayEffectLogic::showParticleEffect(board.get(), nullptr, {0.f, 0.f}, 1), nullptr);
    EXPECT_EQ(effectNodes().size(), 1u);

    const std::pair<int, int> colors[] = {{60, 0}, {65, 5}, {50, 0}, {53, 3}, {72, 2}, {80, -1}, {3, -1}, {56, -1}};
    for (const auto& [id, colour] : colors) EXPECT_EQ(PlayEffectLogic::checkEffectColor(id), colour) << id;
}

// Editor animations: a played-once player leaves the frame after its end (once, though the
// player reports its end on every later frame); a looping one stays.
TEST_F(PlayEffectLogicTest, AnimationEffectsPlayOnceAndLeave)
{
    testsupport::ActorFile coin;
    coin.addImage("coin.png");
    coin.addModule(0, 0, 0, 4, 4);
    coin.addFrame({{0, 0}});
    testsupport::ActorFile::Step step;
    step.duration = 2;
    coin.addAction({step, step, step});
    coin.collisionBoxes = {{0, 0, 8, 8}};
    addCoin(coin);
    const cc::AnimationID id{kCoin, 0, 0, true, cc::AniPlayLoop, cc::AniPlayForward};

    cc::AniPlayer* once = PlayEffectLogic::showAnimatonEffect(board.get(), id, {76.f, 38.f}, 20, false);
    cc::AniPlayer* loop = PlayEffectLogic::showAnimatonEffect(board.get(), id, {0.f, 0.f}, 11, true);
    ASSERT_NE(once, nullptr);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(once->getPosition(), engine::Vec2(76.f, 38.f));
    EXPECT_EQ(once->getLocalZOrder(), 20);
    int completed = 0;
    engine::RefPtr<cc::AniPlayer> withParticle = PlayEffectLogic::showAnimatonEffectWithParticle(
        board.get(), id, {10.f, 20.f}, 30, [&] { ++completed; }, "shencheng");
    ASSERT_NE(withParticle.get(), nullptr);
    const engine::Node* group = board->getChildByName("shencheng");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getPosition(), engine::Vec2(10.f, 20.f));
    EXPECT_EQ(group->getLocalZOrder(), 30);
    EXPECT_EQ(effectNodes().size(), 4u);

    ASSERT_TRUE(director().runUntil([&] { return completed > 0; }, 60));
    EXPECT_EQ(withParticle->getParent(), nullptr);
    director().runFrames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(effectNodes().size(), 2u); // the looping player and the group
    EXPECT_EQ(loop->getParent(), board.get());

    // The ray: turned towards its end and stretched over the distance by its box width (8).
    const engine::Vec2 from(38.f, 38.f), to(38.f, 38.f + 76.f * 2);
    cc::AniPlayer* ray = PlayEffectLogic::showFiveLineEffect(board.get(), id, from, to);
    ASSERT_NE(ray, nullptr);
    EXPECT_EQ(ray->getPosition(), from);
    EXPECT_EQ(ray->getLocalZOrder(), PlayEffectLogic::kFiveLineDepth);
    EXPECT_FLOAT_EQ(ray->getRotation(), cc::Math::getAngle(from, to));
    EXPECT_FLOAT_EQ(ray->getScale(), 152.f / 8.f);
    ASSERT_TRUE(director().runUntil([&] { return effectNodes().size() == 2u; }, 60));

    // The pieces' default animation effect plays once and leaves, though the id would loop.
    engine::Node* pieceEffect = PieceEffects::current().createAnimationEffect(id);
    ASSERT_NE(pieceEffect, nullptr);
    board->addChild(pieceEffect, 20);
    EXPECT_EQ(effectNodes().size(), 3u);
    ASSERT_TRUE(director().runUntil([&] { return effectNodes().size() == 2u; }, 60));

    const cc::AnimationID ghost{kGhost, 0, 0, true, cc::AniPlayLoop, cc::AniPlayForward};
    EXPECT_EQ(PieceEffects::current().createAnimationEffect(ghost), nullptr);
    EXPECT_EQ(PlayEffectLogic::showAnimatonEffect(board.get(), ghost, {0.f, 0.f}, 1, false), nullptr);
    EXPECT_EQ(PlayEffectLogic::showFiveLineEffect(board.get(), ghost, from, to), nullptr);
}

// The skeleton plays once with the group on its bone; on completion onComplete runs and the
// skeleton leaves on the frame after, and onEnd runs as it leaves.
TEST_F(PlayEffectLogicTest, SpineEffectWithParticleOnItsBone)
{
    addHeroSide();
    int completed = 0;
    int ended = 0;
    engine::RefPtr<cc::Spine> spine = PlayEffectLogic::showSpineEffectWithParticle(
        board.get(), "hero", "attack", "hand", "shencheng", {76.f, 152.f}, 20, [&] { ++completed; },
        [&] { ++ended; });
    ASSERT_NE(spine.get(), nullptr);
    EXPECT_EQ(spine->getParent(), board.get());
    EXPECT_EQ(spine->getLocalZOrder(), 20);
    EXPECT_EQ(spine->getPosition(), engine::Vec2(76.f, 152.f));
    const engine::Node* group = spine->getChildByName("shencheng");
    ASSERT_NE(group, nullptr);
    const engine::Bone* hand = spine->findBone("hand");
    EXPECT_NEAR(group->getPositionX(), hand->getWorldX(), 1e-4f);
    EXPECT_NEAR(group->getPositionY(), hand->getWorldY(), 1e-4f);

    ASSERT_TRUE(director().runUntil([&] { return completed > 0; }, 60));
    EXPECT_EQ(spine->getParent(), nullptr); // removed in the same queued pass, after onComplete
    EXPECT_EQ(ended, 1);
    director().runFrames(60);
    EXPECT_EQ(completed, 1);

    // No bone, no group; no skeleton, nothing.
    cc::Spine* noBone = PlayEffectLogic::showSpineEffectWithParticle(board.get(), "hero", "attack", "nobone",
                                                                     "shencheng", {0.f, 0.f}, 20, nullptr);
    ASSERT_NE(noBone, nullptr);
    EXPECT_EQ(noBone->getChildByName("shencheng"), nullptr);
    EXPECT_EQ(PlayEffectLogic::showSpineEffectWithParticle(board.get(), "ghost", "attack", "hand", "shencheng",
                                                           {0.f, 0.f}, 20, nullptr),
              nullptr);
}

// The idle sparkle: none above 9; otherwise one of five animations, on the piece at
// (50, 50), depth 10000, gone after it completes. Only plain pieces are offered.
TEST_F(PlayEffectLogicTest, IdleSparkle)
{
    testsupport::SkeletonWriter flash = testsupport::heroSkeleton();
    for (int k = 1; k <= 5; ++k) {
        testsupport::SkeletonWriter::AnimationDesc once;
        once.name = "valdren_flash3_" + std::to_string(k);
        testsupport::SkeletonWriter::Key start;
        testsupport::SkeletonWriter::Key end;
        end.time = 0.1f * static_cast<float>(k);
        once.timelines.push_back({"root", "translate", {start, end}});
        flash.animation(once);
    }
    addResource("EFFECT/valdren_flash3.json", flash.json());
    addResource("EFFECT/valdren_flash3.atlas", testsupport::atlasText("hero.png", 16, 16,
                                                                         {{"body", 0, 0, 8, 16, false},
                                                                          {"sword", 8, 0, 8, 16, false},
                                                                          {"sword_gold", 0, 0, 16, 16, false}}));

    engine::Node* piece = engine::Node::create();
    scene->addChild(piece);
    EXPECT_EQ(showColorFlash(piece, 3, 10), nullptr);
    EXPECT_EQ(showColorFlash(piece, 4, 0), nullptr); // no skeleton for that colour

    srand48(11);
    std::set<std::string> animations;
    for (int i = 0; i < 40; ++i) {
        cc::Spine* sparkle = showColorFlash(piece, 3, 9);
        ASSERT_NE(sparkle, nullptr);
        EXPECT_EQ(sparkle->getPosition(), engine::Vec2(50.f, 50.f));
        EXPECT_EQ(sparkle->getLocalZOrder(), 10000);
        animations.insert(sparkle->getState()->getCurrent(0)->getAnimation().getName());
    }
    EXPECT_EQ(animations.size(), 5u);
    director().runFrames(40);
    EXPECT_EQ(piece->getChildrenCount(), 0u);

    // About half of many plain pieces sparkle; other ids never.
    std::vector<SparklePiece> pieces;
    for (int i = 0; i < 40; ++i) {
        engine::Node* p = engine::Node::create();
        scene->addChild(p);
        pieces.push_back({p, i % 2 == 0 ? 3 : 53});
    }
    showColorTypeFlash(pieces);
    int sparkling = 0;
    for (const SparklePiece& p : pieces) {
        if (p.id != 3) {
            EXPECT_EQ(p.node->getChildrenCount(), 0u);
        }
        sparkling += static_cast<int>(p.node->getChildrenCount());
    }
    EXPECT_GT(sparkling, 3);
    EXPECT_LT(sparkling, 17);
}

} // namespace
