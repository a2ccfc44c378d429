/*
 * Follows a charging cover from its first hit to the flights it sends out. hit adds energy, at
 * most once until closeHitWindow is called; with more than two energies and a piece underneath,
 * energesis collects the release cells and either releases or postpones. After a release,
 * nextReleaseTarget hands out the collected cells one at a time, checking the board for pieces
 * that are still idle. The cells are shuffled with engine::Random, so a seed fixes their order.
 */
#include "game/board/ChargeCoverState.h"

#include "game/board/BoardGrid.h"

#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Release = ChargeCoverState::Release;

// A cover at (4, 4) over a red piece, charged to `energy` by hits in separate turns.
ChargeCoverState chargedTo(int energy)
{
    ChargeCoverState cover;
    // Copies colour 1 and needs three release cells.
    cover.initWithCopyType(1, 3);
    for (int i = 0; i < energy; ++i) {
        EXPECT_TRUE(cover.hit(false));
        // Without this the next hit would fall in the same window and be refused, and the energy
        // would stay at 1.
        cover.closeHitWindow();
    }
    return cover;
}

// energesis receives the piece id as an argument, so a test may pass one that differs from the
// piece 1 placed here. Cell (4, 4) is still no release cell then, although its colour would
// qualify, because it lies under cover 430.
BoardGrid boardWithCover()
{
    BoardGrid board;
    board.setPiece(4, 4, 1);
    board.setCover(4, 4, 430);
    return board;
}

TEST(ChargeCoverState, OneEnergyPerHitWindow)
{
    ChargeCoverState cover;
    cover.initWithCopyType(2, 3);
    EXPECT_EQ(cover.releaseCount(), 3);
    EXPECT_TRUE(cover.hit(false));
    EXPECT_FALSE(cover.hit(false)) << "a second hit within the window";
    EXPECT_EQ(cover.energy(), 1);
    cover.closeHitWindow();
    // The refused hit does not use up the new window either: the next hit in it still counts.
    EXPECT_FALSE(cover.hit(true)) << "no charging once the level is over";
    EXPECT_TRUE(cover.hit(false));
    EXPECT_EQ(cover.energy(), 2);
}

TEST(ChargeCoverState, ChargedOnlyAboveTwoWithAPieceUnder)
{
    EXPECT_FALSE(chargedTo(2).hasEnergesis(1));
    EXPECT_TRUE(chargedTo(3).hasEnergesis(1));
    // Piece id 0 means nothing lies under the cover, and then even three energies are not enough.
    EXPECT_FALSE(chargedTo(3).hasEnergesis(0));
    BoardGrid board = boardWithCover();
    ChargeCoverState cover = chargedTo(2);
    EXPECT_EQ(cover.energesis(board, 1), Release::NotCharged);
    EXPECT_EQ(cover.energy(), 2);
}

// Three cells are needed but only (0, 0) and (0, 1) hold another colour. The energy drops from 3
// to 2 instead of 0, so a single further hit charges the cover again, and the two cells found stay
// readable.
TEST(ChargeCoverState, ReleaseWithTooFewPiecesWaitsAtTwoEnergies)
{
    BoardGrid board = boardWithCover();
    board.setPiece(0, 0, 2);
    board.setPiece(0, 1, 3);
    board.setPiece(0, 2, 1); // the copied colour
    ChargeCoverState cover = chargedTo(3);
    EXPECT_EQ(cover.energesis(board, 1), Release::Postponed);
    EXPECT_EQ(cover.energy(), 2);
    EXPECT_EQ(cover.releaseCells().size(), 2u);
}

TEST(ChargeCoverState, ReleaseCellsArePlainIdleUncoveredPiecesOfOtherColours)
{
    BoardGrid board = boardWithCover();
    board.setPiece(0, 0, 2);
    board.setPiece(0, 1, 3);
    board.setPiece(0, 2, 4);
    board.setPiece(0, 3, 5);
    board.setCover(0, 3, 201); // a stick is fine
    board.setPiece(1, 0, 6, 1); // busy
    board.setPiece(1, 1, 52);   // a special
    board.setPiece(1, 2, 2);
    board.setCover(1, 2, 120);  // masked: not movable
    board.setPiece(1, 3, 3);
    board.setCover(1, 3, 110);
    board.setPiece(1, 4, 4);    // the colour the cover copies now

    engine::Random::seed(7);
    ChargeCoverState cover = chargedTo(3);
    // The cover was made with colour 1 but is released over a piece 4, and it copies that colour
    // from here on. This rules out (0, 2) and (1, 4) and leaves exactly the three cells needed.
    ASSERT_EQ(cover.energesis(board, 4), Release::Released);
    EXPECT_EQ(cover.copyType(), 4);
    EXPECT_EQ(cover.energy(), 0);
    std::vector<CellPos> cells = cover.releaseCells();
    // The cells come back shuffled, so they are put in row and column order before the comparison.
    // The key row * 9 + col keeps that order for columns 0 to 8.
    std::sort(cells.begin(), cells.end(), [](CellPos a, CellPos b) { return a.row * 9 + a.col < b.row * 9 + b.col; });
    EXPECT_EQ(cells, (std::vector<CellPos>{{0, 0}, {0, 1}, {0, 3}}));

    // The same seed shuffles the same way.
    engine::Random::seed(7);
    ChargeCoverState again = chargedTo(3);
    ASSERT_EQ(again.energesis(board, 4), Release::Released);
    EXPECT_EQ(again.releaseCells(), cover.releaseCells());
}

// No seed is needed, because the expected order is read from releaseCells after the shuffle and
// compared from its end to its start.
TEST(ChargeCoverState, EachFlightTakesTheLastIdleReleaseCell)
{
    BoardGrid board = boardWithCover();
    board.setPiece(0, 0, 2);
    board.setPiece(0, 1, 3);
    board.setPiece(0, 2, 4);
    ChargeCoverState cover = chargedTo(3);
    ASSERT_EQ(cover.energesis(board, 1), Release::Released);
    const std::vector<CellPos> cells = cover.releaseCells();
    std::vector<CellPos> taken;
    for (int i = 0; i < 3; ++i) {
        const std::optional<CellPos> target = cover.nextReleaseTarget(board);
        ASSERT_TRUE(target);
        taken.push_back(*target);
        // Marks the piece as busy, as it is once a flight is on its way to it. When all three are
        // busy there is no target left, though the release cells are still listed.
        board.setPieceState(target->row, target->col, 2);
    }
    EXPECT_EQ(taken, (std::vector<CellPos>{cells[2], cells[1], cells[0]}));
    EXPECT_EQ(cover.nextReleaseTarget(board), std::nullopt);
}

// A playClip of -1 stands for no clip to play at zero energy. Energy 4 plays clip 5, and energy 3
// loops that same clip.
TEST(ChargeCoverState, AnimationByEnergy)
{
    const ChargeStatusShow zero = ChargeCoverState::statusShow(0);
    EXPECT_EQ(zero.playClip, -1);
    EXPECT_EQ(zero.loopClip, 0);
    const ChargeStatusShow one = ChargeCoverState::statusShow(1);
    EXPECT_EQ(one.playClip, 3);
    EXPECT_EQ(one.loopClip, 1);
    EXPECT_STREQ(one.addParticle, "chongneng_xiaoqipao");
    EXPECT_STREQ(one.addParticleName, "xiaoPaoPao");
    const ChargeStatusShow two = ChargeCoverState::statusShow(2);
    EXPECT_EQ(two.playClip, 4);
    EXPECT_EQ(two.loopClip, 2);
    // The name to remove must equal the name given to the particle at energy 1, otherwise the
    // small one would stay beside its successor.
    EXPECT_STREQ(two.removeChild, "xiaoPaoPao");
    EXPECT_STREQ(two.addParticleName, "daPaoPao");
    EXPECT_EQ(ChargeCoverState::statusShow(4).playClip, 5);
    EXPECT_EQ(ChargeCoverState::statusShow(3).loopClip, 5);
    EXPECT_EQ(ChargeCoverState::releaseShow().playClip, 6);
    EXPECT_EQ(ChargeCoverState::releaseShow().loopClip, 0);
}

} // namespace
