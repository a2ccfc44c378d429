/*
 * Checks the ripples that push neighbouring pieces away from a piece and let them swing back. Each
 * test fills the board, asks the shared manager for a ripple or a wave, and reads the outcome from
 * the pieces: action tag 1 shows which ones bump, and the offset from the cell centre shows how
 * far. A bump waits 0.1 s, moves out for 0.2 s and then returns, so the frame counts are sums of
 * these parts.
 */
#include "game/board/BoxSpritesFluctuationManager.h"

#include "game/board/BlastChain.h"
#include "game/board/Board.h"
#include "game/board/BoxSprite.h"
#include "game/board/IBoardView.h"

#include "tests/support/PieceBoardFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using BlastChain::framesFor;
using testsupport::PieceBoardFixture;

class BoxSpritesFluctuationManagerTest : public PieceBoardFixture {
protected:
    BoxSpritesFluctuationManager& manager() { return BoxSpritesFluctuationManager::getInstance(); }

    // The cells whose piece is bumping (tag 1), row-major.
    std::vector<CellPos> bumping() const
    {
        std::vector<CellPos> out;
        // The order matters, as several tests compare the whole vector with a literal list.
        for (int r = 0; r < Board::kRows; ++r)
            for (int c = 0; c < Board::kCols; ++c)
                if (BoxSprite* p = board->getCandy(r, c); p && p->getActionByTag(BoxSpriteFluctuationAbstract::kTag))
                    out.push_back({r, c});
        return out;
    }

    // The cell must hold a piece. Positive x points to higher columns, positive y to higher rows.
    engine::Vec2 offsetAt(int row, int col) const
    {
        return board->getCandy(row, col)->getPosition() - BoxSprite::cellCentre(row, col);
    }
};

// The 12 cells are the four straight ones two steps away and the eight beside them, such as (6, 3)
// and (5, 2).
TEST_F(BoxSpritesFluctuationManagerTest, ABombRipplesItsRingInTheDirectionOfEachCell)
{
    fill();
    manager().bombFluctuating(board->getCandy(4, 4), 1);
    EXPECT_EQ(bumping().size(), 12u);
    EXPECT_FALSE(board->getCandy(5, 5)->getActionByTag(1)) << "the inner square does not bump";
    EXPECT_FALSE(board->getCandy(6, 6)->getActionByTag(1)) << "nor the corners of the 5 x 5";

    director().runFrames(framesFor(0.1f + 0.2f));
    struct Case {
        int row, col;
        engine::Vec2 out;
    };
    // Straight cells move 20, the others 5 on both axes whatever their distance: (6, 3) is two
    // rows up and one column to the left, yet it moves by (-5, 5).
    const Case cases[] = {
        {6, 4, {0, 20}},  {2, 4, {0, -20}}, {4, 2, {-20, 0}}, {4, 6, {20, 0}},  {6, 3, {-5, 5}},  {5, 2, {-5, 5}},
        {6, 5, {5, 5}},   {5, 6, {5, 5}},   {2, 3, {-5, -5}}, {3, 2, {-5, -5}}, {2, 5, {5, -5}},  {3, 6, {5, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
        const engine::Vec2 d = offsetAt(c.row, c.col);
        // Sampled a frame after the end of the first move: within one frame of its travel.
        EXPECT_NEAR(d.x, c.out.x, std::abs(c.out.x) * 0.1f + 0.01f);
        // The extra 0.01 leaves a tolerance where the expected part is 0; for 20 the margin is
        // 2.01.
        EXPECT_NEAR(d.y, c.out.y, std::abs(c.out.y) * 0.1f + 0.01f);
    }
    director().runFrames(framesFor(0.32f) + 1);
    EXPECT_TRUE(bumping().empty());
    for (const Case& c : cases) EXPECT_EQ(offsetAt(c.row, c.col), engine::Vec2()) << c.row << "," << c.col;
}

// Ring cells with a negative row or column drop out, which leaves 4 of the 12.
TEST_F(BoxSpritesFluctuationManagerTest, ACornerBombBumpsOnlyTheRingCellsOnTheBoard)
{
    fill();
    manager().bombFluctuating(board->getCandy(0, 0), 1);
    EXPECT_EQ(bumping(), (std::vector<CellPos>{{0, 2}, {1, 2}, {2, 0}, {2, 1}}));
}

// Three of the four straight ring cells are held back, two by their state and one by its type: 12
// - 3 = 9.
TEST_F(BoxSpritesFluctuationManagerTest, BusyPiecesAndInfectionSourcesStayStill)
{
    fill();
    board->getCandy(6, 4)->state = PieceState::Moving;
    board->getCandy(4, 6)->state = PieceState::Destroying;
    board->getCandy(4, 2)->type = CandyId::InfectionSource;
    manager().bombFluctuating(board->getCandy(4, 4), 1);
    EXPECT_EQ(bumping().size(), 9u);

    // Round a piece, an infection source bumps like any other.
    manager().findRoundBoxSpritesAndFluctuating(board->getCandy(4, 1), 1, 1, false);
    EXPECT_NE(board->getCandy(4, 2)->getActionByTag(1), nullptr);
}

// Pieces are grouped in one list per direction, and a mover gives up its list at the first piece
// that still bumps. The Up list holds (5, 3) and then (5, 5), so (5, 5) stays still although it is
// free itself.
TEST_F(BoxSpritesFluctuationManagerTest, APieceStillBumpingStopsTheRestOfItsMoverOnly)
{
    fill();
    // (5, 3) bumps from an earlier ripple round (4, 3): it is the first piece of the Up list
    // when two pieces (4, 3) and (4, 5) ripple with corners next.
    manager().findRoundBoxSpritesAndFluctuating(board->getCandy(4, 3), 1, 1, false);
    // Stops the other neighbours while they are still waiting on their centres, which leaves (5,
    // 3) as the one piece bumping.
    for (int c : {2, 4}) board->getCandy(4, c)->stopAllActions();
    board->getCandy(3, 3)->stopAllActions();
    ASSERT_EQ(bumping(), (std::vector<CellPos>{{5, 3}}));

    manager().findRoundBoxSpritesAndFluctuating(board->getCandy(4, 3), board->getCandy(4, 5), 1, 1);
    EXPECT_EQ(board->getCandy(5, 5)->getActionByTag(1), nullptr) << "after (5, 3) in the Up list";
    EXPECT_NE(board->getCandy(3, 3)->getActionByTag(1), nullptr) << "the Down mover still starts";
    EXPECT_NE(board->getCandy(4, 6)->getActionByTag(1), nullptr) << "the Right mover still starts";
    EXPECT_NE(board->getCandy(5, 6)->getActionByTag(1), nullptr) << "the corners still start";
}

TEST_F(BoxSpritesFluctuationManagerTest, StraightAndDiagonalBumpTimes)
{
    fill();
    manager().findRoundBoxSpritesAndFluctuating(board->getCandy(4, 4), 1, 1, true);
    director().runFrames(framesFor(0.1f) - 1);
    EXPECT_EQ(offsetAt(5, 4), engine::Vec2()) << "still waiting";
    director().runFrames(1 + framesFor(0.2f));
    EXPECT_NEAR(offsetAt(5, 4).y, 20.f, 2.f);
    EXPECT_NEAR(offsetAt(5, 5).x, 5.f, 0.5f);
    EXPECT_NEAR(offsetAt(5, 5).y, 5.f, 0.5f);
    director().runFrames(framesFor(0.2f));
    EXPECT_EQ(offsetAt(5, 5), engine::Vec2()) << "a diagonal comes back in 0.2 s";
    EXPECT_GT(offsetAt(5, 4).y, 0.f) << "a straight one takes 0.32 s";
    director().runFrames(framesFor(0.12f) + 1);
    EXPECT_EQ(offsetAt(5, 4), engine::Vec2());
    EXPECT_EQ(board->getCandy(5, 4)->state, PieceState::Idle);
}

// (5, 2) is the upper neighbour of (4, 2), two cells from the centre, so it starts when the wave
// reaches (4, 2).
TEST_F(BoxSpritesFluctuationManagerTest, ALineWaveTravelsAlongItsRow)
{
    fill();
    manager().horizontalLineFluctuating(board->getCandy(4, 4), 0, 0);
    EXPECT_EQ(bumping(), (std::vector<CellPos>{{3, 4}, {4, 3}, {4, 5}, {5, 4}}));
    EXPECT_EQ(board->getCandy(5, 2)->getActionByTag(1), nullptr);
    // Two cells away, the pieces ripple round themselves after 0.12 s with strength 5.
    director().runFrames(framesFor(0.12f) + 1);
    EXPECT_NE(board->getCandy(5, 2)->getActionByTag(1), nullptr);
    EXPECT_NE(board->getCandy(5, 6)->getActionByTag(1), nullptr);
    EXPECT_EQ(board->getCandy(6, 4)->getActionByTag(1), nullptr) << "nothing travels along the column";
    director().runFrames(framesFor(0.1f + 0.2f));
    // The usual 20 units times strength 5 give 100.
    EXPECT_NEAR(offsetAt(5, 2).y, 100.f, 10.f);
}

// The three neighbourhoods do not overlap, so the sum reads piece by piece: 4 orthogonal cells
// each for p and q, 8 cells for r and p's 4 corners, 20 in all.
TEST_F(BoxSpritesFluctuationManagerTest, ThreePiecesGatherTheFirstTwoWithoutCornersAndTheThirdAndFirstWithThem)
{
    fill();
    BoxSprite* p = board->getCandy(2, 2);
    BoxSprite* q = board->getCandy(6, 6);
    BoxSprite* r = board->getCandy(2, 6);
    manager().findRoundBoxSpritesAndFluctuating(p, q, r, 1, 1);
    EXPECT_EQ(bumping().size(), 4u + 4u + 8u + 4u);
    EXPECT_NE(board->getCandy(7, 6)->getActionByTag(1), nullptr) << "q's orthogonal neighbour";
    EXPECT_EQ(board->getCandy(7, 7)->getActionByTag(1), nullptr) << "not q's corner";
    EXPECT_NE(board->getCandy(3, 7)->getActionByTag(1), nullptr) << "r's corner";
    EXPECT_NE(board->getCandy(3, 3)->getActionByTag(1), nullptr) << "p's corner";
}

// After 0.06 s the cells one step from the centre ripple. (4, 7) is a neighbour of (4, 6), which
// is a step further along the wave.
TEST_F(BoxSpritesFluctuationManagerTest, ACrossWaveTravelsAlongRowAndColumn)
{
    fill();
    manager().crossFluctuating(board->getCandy(4, 4), 0, 0);
    EXPECT_EQ(board->getCandy(4, 6)->getActionByTag(1), nullptr);
    director().runFrames(framesFor(0.06f) + 1);
    EXPECT_NE(board->getCandy(4, 6)->getActionByTag(1), nullptr) << "round (4, 5), one cell along the row";
    EXPECT_NE(board->getCandy(6, 4)->getActionByTag(1), nullptr) << "round (5, 4), one cell along the column";
    EXPECT_EQ(board->getCandy(4, 7)->getActionByTag(1), nullptr) << "two cells along: not yet";
}

} // namespace
