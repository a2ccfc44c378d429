#include "game/board/Board.h"
#include "game/board/PieceEffects.h"
#include "game/board/PlayEffectLogic.h"
#include "qenCore/effect/SpineParticleEffect.h"

#include "tests/support/EngineTest.h"
#include "tests/support/PieceBoardFixture.h"

#include <gtest/gtest.h>

namespace {

class BoardEffectsTest : public testsupport::PieceBoardFixture {};

// The colour index of a piece's special for effects, through the piece.
TEST_F(BoardEffectsTest, EffectColourOfAPiece)
{
    EXPECT_EQ(PlayEffectLogic::checkEffectColor(place(52, 0, 0)), 2);
    EXPECT_EQ(PlayEffectLogic::checkEffectColor(place(63, 0, 1)), 3);
    EXPECT_EQ(PlayEffectLogic::checkEffectColor(place(74, 0, 2)), 4);
    EXPECT_EQ(PlayEffectLogic::checkEffectColor(place(3, 0, 3)), -1);
    EXPECT_EQ(PlayEffectLogic::checkEffectColor(static_cast<const BoxSprite*>(nullptr)), -1);
}

// The board's sparkle calls reach only its pieces and never fail without their skeletons.
TEST_F(BoardEffectsTest, SparkleOverTheBoardsPiecesWithoutSkeletonsAddsNothing)
{
    BoxSprite* red = place(3, 1, 1);
    BoxSprite* line = place(53, 1, 2);
    board->RandColorFlash(red, 10);
    board->RandColorFlash(nullptr, 0);
    srand48(3);
    board->RandColorTypeFlash();
    EXPECT_EQ(line->getChildByName("valdren_flash"), nullptr);
    for (BoxSprite* piece : {red, line})
        for (engine::Node* child : piece->getChildren())
            EXPECT_NE(child->getLocalZOrder(), 10000) << "a sparkle without its skeleton";
}

} // namespace

namespace {

// The default piece looks reach the real effects: an unknown group is null, and a line
// special's spine particle effect is made even when its skeleton is missing.
class PieceEffectsDefaults : public testsupport::EngineTest {};

TEST_F(PieceEffectsDefaults, ReachTheRealEffects)
{
    PieceEffects defaults;
    EXPECT_EQ(defaults.createParticleGroupByName("no_such_group"), nullptr);
    engine::RefPtr<engine::Node> effect = defaults.createSpineParticleEffect(52);
    EXPECT_NE(effect.get(), nullptr);
    EXPECT_NE(dynamic_cast<SpineParticleEffect*>(effect.get()), nullptr);
}

} // namespace
