/*
 * Plays turn-end steps on a board of sprites and checks the pieces, floors, flags, sounds and
 * animations left behind. Two tests also run the plain TurnEndRules on a BoardGrid copied from the
 * board, then reseed engine::Random with the same number before the sprite run, so both sides make
 * the same draws and must agree. The fixtures share one effects object, in which piece kinds are
 * registered before sprites of them are made, and one level context that holds boards, goals and
 * the current board index. Steps that fly or walk need frames to pass before the board is read.
 * The later tests cover set-up, charging covers and the locks that butterflies put on their target
 * cells.
 */
#include "game/board/Board.h"

#include "game/board/BlastChain.h"
#include "game/board/BoardGrid.h"
#include "game/board/BoardSpriteView.h"
#include "game/board/BoxSprite.h"
#include "game/board/Level.h"
#include "game/board/MatchRules.h"
#include "game/board/PieceKinds.h"
#include "game/board/TurnEndRules.h"

#include "engine/platform/Random.h"
#include "qenCore/animation/AniPlayer.h"
#include "tests/qenCore/animation/AniPlayerFixture.h"
#include "tests/support/SpriteBoardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

namespace {

using testsupport::SpriteBoardFixture;
using Picture = std::vector<std::string>;

// The id helpers return 0 for an empty cell, so an expectation can compare ids directly and a
// missing sprite shows up as a mismatch instead of a null access.
class BoardTurnsTest : public SpriteBoardFixture {
protected:
    void SetUp() override
    {
        SpriteBoardFixture::SetUp();
        // A fixed seed makes the tests that never seed for themselves repeatable; the others
        // reseed just before the draws they compare.
        engine::Random::seed(11);
        // The kinds the turn end makes: balls, rocks, ice and walkers.
        for (CandyAndTargetID id = 190; id <= 195; ++id) effects.addElement(id);
        for (CandyAndTargetID id = 300; id <= 305; ++id) effects.addElement(id);
        effects.addElement(CandyId::Rock);
        effects.addElement(CandyId::Ice);
    }

    // A second board of the level, in slot 1, in the running scene.
    Board* secondBoard()
    {
        Board* other = Board::create();
        director().getRunningScene()->addChild(other);
        other->setLevelContext(&level);
        // The new board lands in slot 1 only while level.boards holds exactly one board, so call
        // this once per test, after the fixture has set up its own.
        level.boards.push_back(other);
        return other;
    }

    CandyAndTargetID pieceAt(int row, int col) const
    {
        const BoxSprite* piece = board->getCandy(row, col);
        return piece ? piece->type : 0;
    }
    CandyAndTargetID floorAt(int row, int col) const
    {
        const BoxSprite* floor = board->getBottom(row, col);
        return floor ? floor->type : 0;
    }
    int countPieces(CandyAndTargetID id) const
    {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& piece : board->candies()) n += piece->type == id;
        return n;
    }
};

// ----- turn end --------------------------------------------------------------------------

TEST_F(BoardTurnsTest, TurnEndRunsItsStepsInOrderUnlessTheMoveBrokeRockOrIce)
{
    // The first three flags are what the board is given before the turn end; the remaining four
    // are what must be seen afterwards.
    struct Row {
        const char* name;
        bool pending, rockBroken, iceBroken;
        bool infected, iceBesideFirstIce, iceAboveSecondIce, ballRecoloured;
    };
    // With "rock broken", for example, nothing is infected, so piece 2 stays at (0, 1) and the
    // first ice can spread there; the second ice then stays as it is, because one ice at most
    // grows per turn end.
    const Row rows[] = {
        // The infection takes the first ice's only neighbour before ice spreads, so the
        // second ice spreads instead; the rock does not grow while a piece can be infected.
        {"all steps", true, false, false, true, false, true, true},
        {"rock broken", true, true, false, false, true, false, true},
        {"ice broken", true, false, true, true, false, false, true},
        {"both broken", true, true, true, false, false, false, true},
        {"no swap since the last turn end", false, false, false, false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new board for each row keeps rocks, ice and flags of the previous row out of this one.
        // The sound count expected below is per row as well, not a running total.
        freshBoard();
        BoardGrid grid;
        grid.setPiece(0, 0, 1);
        grid.setFloor(0, 0, CandyId::Ice);
        grid.setPiece(0, 1, 2); // the infection's only victim, and the first ice's only neighbour
        grid.setPiece(0, 2, CandyId::InfectionSource);
        grid.setPiece(4, 0, 3);
        grid.setFloor(4, 0, CandyId::Ice);
        grid.setPiece(5, 0, 4);
        grid.setPiece(6, 6, CandyId::Rock);
        grid.setPiece(7, 6, 5);
        grid.setPiece(2, 5, 190);
        put(grid);
        // Recolouring puts a new sprite in the cell instead of changing the old one, so the
        // sprite's identity tells whether it happened.
        const BoxSprite* ball = board->getCandy(2, 5);
        board->setTurnEndPending(row.pending);
        board->rockBroken = row.rockBroken;
        board->iceBroken = row.iceBroken;

        // No frames are run after this call: infection, ice growth and recolouring must already
        // show in the board's cells when it returns.
        board->doSpecilBoxSpriteLogic();

        EXPECT_EQ(pieceAt(0, 1), row.infected ? CandyId::Rock : 2);
        EXPECT_EQ(pieceAt(7, 6), 5) << "rocks never grow while a piece can be infected";
        EXPECT_EQ(floorAt(0, 1), row.iceBesideFirstIce ? CandyId::Ice : 0);
        EXPECT_EQ(floorAt(5, 0), row.iceAboveSecondIce ? CandyId::Ice : 0);
        // Ice is recorded twice, as a floor sprite and as the cell's bottomId, and the two must
        // change together.
        EXPECT_EQ(board->getCellInfo(5, 0)->bottomId, row.iceAboveSecondIce ? CandyId::Ice : 0);
        EXPECT_EQ(board->getCandy(2, 5) != ball, row.ballRecoloured);
        EXPECT_TRUE(CandyId::isColorChangeBall(pieceAt(2, 5)));
        EXPECT_EQ(soundCount(TurnEndRules::kIceGrowSound), row.iceBesideFirstIce || row.iceAboveSecondIce ? 1 : 0);
        EXPECT_FALSE(board->isTurnEndPending());
        // A pending turn end uses up both broken flags, so a break in one move does not hold back
        // growth in the next. With nothing pending they are left as they were.
        EXPECT_EQ(board->rockBroken, row.pending ? false : row.rockBroken);
        EXPECT_EQ(board->iceBroken, row.pending ? false : row.iceBroken);
        EXPECT_TRUE(board->hasColorBalls());
    }
}

// The recolour animation "huanseqiu" from its clip file: clip k has k + 1 steps of two
// frames each, so the clip a player shows can be told by its step count.
class BoardRecolourAnimationTest : public testsupport::AniPlayerFixture {
protected:
    void SetUp() override
    {
        AniPlayerFixture::SetUp();
        testsupport::ActorFile clips;
        clips.addImage("ball.png");
        clips.addModule(0, 0, 0, 4, 4);
        clips.addFrame({{0, 0}});
        testsupport::ActorFile::Step step;
        step.duration = 2;
        // Different lengths are what make the clips distinguishable: clip 1 has two steps and clip
        // 5 has six.
        for (int clip = 0; clip < 6; ++clip) clips.addAction(std::vector<testsupport::ActorFile::Step>(clip + 1, step));
        addResource("ANIMATION/huanseqiu.actor", clips.bytes());
        board = Board::create();
        // The board has to be in the scene for its animation to advance and end while the director
        // runs frames.
        scene->addChild(board.get());
        for (CandyAndTargetID id = 190; id <= 195; ++id) effects.addElement(id);
    }
    void TearDown() override
    {
        // Drops this fixture's reference to the board before the base fixture takes down the scene
        // that the board was added to.
        board = nullptr;
        AniPlayerFixture::TearDown();
    }

    BoxSprite* ball(CandyAndTargetID id, int row, int col)
    {
        BoxSprite* piece = board->createBoxSprite(id);
        // Placing the piece is what enters it in the board's cell, where getCandy then finds it.
        piece->setPos(row, col);
        return piece;
    }
    std::vector<cc::AniPlayer*> players() const
    {
        std::vector<cc::AniPlayer*> out;
        // The board can have other children than players; the cast gives null for those and they
        // are skipped.
        for (engine::Node* child : board->getChildren())
            if (auto* player = dynamic_cast<cc::AniPlayer*>(child)) out.push_back(player);
        return out;
    }

    // Declared before the board, so it is destroyed after the board reference if both are still
    // alive.
    testsupport::FakePieceEffects effects;
    engine::RefPtr<Board> board;
};

TEST_F(BoardRecolourAnimationTest, OneAnimationPerMovableCellUntilItEnds)
{
    BoxSprite* first = ball(190, 0, 0);
    BoxSprite* boxed = ball(191, 1, 1);
    // The cell record alone makes the piece count as boxed; no cover sprite is built here.
    board->getCellInfo(1, 1)->topId = 110;

    BoxSprite* again = board->changeColorSprite(first, 193);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->type, 193);
    EXPECT_EQ(board->getCandy(0, 0), again);
    ASSERT_EQ(players().size(), 1u);
    cc::AniPlayer* shown = players()[0];
    EXPECT_EQ(shown->getPosition(), BoxSprite::cellCentre(0, 0));
    EXPECT_EQ(shown->getLocalZOrder(), TurnEndRules::kRecolourAnimationDepth);
    EXPECT_EQ(shown->getPlayer()->getSequenceCount(), 2) << "ball 193 shows clip 1";

    // The same cell again while it plays, and a boxed cell: new balls, no new animation.
    BoxSprite* third = board->changeColorSprite(again, 190);
    EXPECT_EQ(board->changeColorSprite(boxed, 194)->type, 194);
    EXPECT_EQ(players().size(), 1u);
    // Still two pieces after three recolours: a replaced ball leaves the list when its successor
    // enters.
    EXPECT_EQ(board->candies().size(), 2u);

    ASSERT_TRUE(director().runUntil([&] { return players().empty(); }, 60)) << "removed once played";
    // Once the first animation has gone, the same cell may show one again, so the block lasts only
    // as long as the player does.
    board->changeColorSprite(third, 192);
    ASSERT_EQ(players().size(), 1u);
    EXPECT_EQ(players()[0]->getPlayer()->getSequenceCount(), 6) << "ball 192 shows clip 5";
}

TEST_F(BoardTurnsTest, TurnEndOnSpritesEndsAsTheReferenceTurnEnd)
{
    // Balls, an infection source, ice, a loop of four belts, a walker walking up a flow
    // and a creation cell: the sprite board, once everything has landed, holds what the
    // plain turn end leaves on a copy, draw for draw.
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        freshBoard();
        BoardGrid grid = testsupport::fullBoardWithoutLines();
        grid.setPiece(1, 7, 192);
        grid.setPiece(8, 3, 195);
        grid.setPiece(7, 1, CandyId::InfectionSource);
        grid.setFloor(5, 7, CandyId::Ice);
        // The four belts form a closed loop, (0, 0) to (0, 1) to (1, 1) to (1, 0) and back, so the
        // pieces on them trade places and none leaves the loop.
        grid.setFloor(0, 0, 291); // towards (0, 1)
        grid.setFloor(0, 1, 296); // towards (1, 1)
        grid.setFloor(1, 0, 292); // towards (0, 0)
        grid.setFloor(1, 1, 294); // towards (1, 0)
        grid.setPiece(3, 4, 301);
        put(grid);
        // The flow is kept in the board's cell info and is not part of the grid put down above, so
        // it is set on the board itself, before the reference copy is taken.
        for (int row = 0; row < 9; ++row) board->getCellInfo(row, 4)->flowDirection = FlowDirection::TowardsLowerRow;
        board->initAllPassCellInfo();
        board->addCreateElfCell(6, 6);
        board->setTurnEndPending(true);

        // Copied from the finished board and not from the grid above, so that both runs start from
        // the same state. It must happen before the sprite turn end changes the board.
        BoardGrid reference = BoardGrid::copyOf(BoardSpriteView(*board));
        TurnEndRules::TurnEndFlags flags{true, true, false, false};
        // These lists repeat the set-up by hand: the infection source, the four belt cells in
        // row-major order, and the creation cell. Moving one of them above means changing it here
        // too.
        TurnEndRules::TurnEndLists lists{{{7, 1}}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {{6, 6}}};
        // A context of its own keeps whatever the plain run reports away from the level that the
        // sprite board uses.
        testsupport::HeadlessLevelContext scratch;
        const TurnEndRules::ColorDraw draw = [this] { return levelData.getRandNormalColorId(); };
        // Seeded again before the sprite run. One draw more or less on either side, or a different
        // order, would shift the draws that follow and make the boards differ.
        engine::Random::seed(seed);
        TurnEndRules::TurnEndPlan plan = TurnEndRules::doSpecilBoxSpriteLogic(reference, flags, lists, draw, 6, scratch);
        // Applies the plan's moves to the grid at once; the sprite board reaches the same state
        // only after its frames have run.
        TurnEndRules::landTurnEnd(reference, lists, plan, scratch);
        // Makes sure the set-up really produces a walk and a new walker, and that index 0 below
        // exists. Without this the final comparison could pass with neither of them exercised.
        ASSERT_EQ(plan.walkerMoves.size(), 1u);
        ASSERT_EQ(plan.walkerMoves[0].move, WalkerRules::Move::Walk);
        ASSERT_EQ(plan.createdWalkers.size(), 1u);

        engine::Random::seed(seed);
        board->doSpecilBoxSpriteLogic();
        // The sprites need this time to land; a comparison made earlier would catch them on their
        // way.
        frames(BlastChain::framesFor(0.35 + 0.6) + 2);
        EXPECT_EQ(board->getBoardState(), PieceState::Idle);
        EXPECT_EQ(BoardGrid::copyOf(BoardSpriteView(*board)).dump(), reference.dump());
        EXPECT_TRUE(board->createElfCells().empty());
    }
}

TEST_F(BoardTurnsTest, OneInfectionPerTurnAmongTheCandidatesOfAllSources)
{
    // Two sources, each ringed by plain pieces, and a rock that could grow.
    BoardGrid grid = testsupport::fullBoardWithoutLines();
    // The rings around the two sources do not overlap, covering rows 1 to 3 and rows 5 to 7, so a
    // victim can be told to belong to one source. Together they hold sixteen pieces, enough for
    // ten turns that take one each.
    grid.setPiece(2, 2, CandyId::InfectionSource);
    grid.setPiece(6, 6, CandyId::InfectionSource);
    grid.setPiece(0, 8, CandyId::Rock);
    put(grid);
    const std::vector<CellPos> sources{{2, 2}, {6, 6}};
    // The set needs an order for cells: row * 9 + col is unique for columns 0 to 8, so (2, 2)
    // becomes 20 and (6, 6) becomes 60.
    std::set<CellPos, bool (*)(const CellPos&, const CellPos&)> victims(
        [](const CellPos& a, const CellPos& b) { return a.row * 9 + a.col < b.row * 9 + b.col; });

    for (int turn = 1; turn <= 10; ++turn) {
        SCOPED_TRACE(turn);
        // The plain rule's choice on a copy of the board, with the same draws.
        BoardGrid copy = BoardGrid::copyOf(BoardSpriteView(*board));
        // The copy, context and plan are made anew each turn because the board keeps the rocks of
        // earlier turns, and the plain rule has to choose from what is left.
        testsupport::HeadlessLevelContext scratch;
        TurnEndRules::TurnEndPlan plan;
        engine::Random::seed(turn);
        TurnEndRules::makeNewRock(copy, sources, scratch, plan);
        ASSERT_TRUE(plan.infected.has_value());
        const int rocksBefore = countPieces(CandyId::Rock);

        engine::Random::seed(turn);
        board->makeNewRock();

        // The count includes the rock placed at (0, 8). A rise of exactly one rules out a second
        // infection as well as growth anywhere on the board.
        EXPECT_EQ(countPieces(CandyId::Rock), rocksBefore + 1) << "exactly one piece infected";
        EXPECT_EQ(pieceAt(plan.infected->row, plan.infected->col), CandyId::Rock);
        EXPECT_EQ(pieceAt(1, 8), copy.pieceAt(1, 8)) << "the rock does not grow";
        victims.insert(*plan.infected);
    }
    const auto near = [&](CellPos source) {
        return std::any_of(victims.begin(), victims.end(), [source](const CellPos& v) {
            return std::abs(v.row - source.row) <= 1 && std::abs(v.col - source.col) <= 1;
        });
    };
    EXPECT_TRUE(near(sources[0]) && near(sources[1])) << "victims come from both sources";
    EXPECT_EQ(soundCount(TurnEndRules::kRockGrowSound), 0);
}

// The last line of a picture is row 0, and a cell is written as piece/floor/cover. So the
// infection source 280 is at (0, 1), the boxed piece at (1, 1) and the rocks 90 at (3, 3) and (7,
// 7); row-major order reaches (3, 3) first, and it grows into (4, 3).
TEST_F(BoardTurnsTest, OnlyTheFirstRockGrowsAndOnlyWhenNothingCanBeInfected)
{
    // The source's only neighbour is boxed: nothing to infect. Two rocks could grow.
    put({". . . . . . . 1 .",
         ". . . . . . . 90 .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . 2 . . . . .",
         ". . . 90 . . . . .",
         ". . . . . . . . .",
         ". 3/0/110 . . . . . . .",
         ". 280 . . . . . . ."});
    // The last number is the collected count: it starts at 5, and the grown rock takes one back,
    // leaving 4.
    level.goals = {{CandyId::Rock, 10, 5}};
    board->makeNewRock();

    EXPECT_EQ(pieceAt(4, 3), CandyId::Rock) << "the first rock in row-major order grows upwards";
    EXPECT_EQ(pieceAt(8, 7), 1);
    EXPECT_EQ(pieceAt(1, 1), 3);
    EXPECT_EQ(soundCount(TurnEndRules::kRockGrowSound), 1);
    EXPECT_EQ(level.goals[0].collected, 4) << "a grown rock is one more to clear";
}

TEST_F(BoardTurnsTest, RecolouredBallsLeaveNoLine)
{
    // Balls in a row and a column of a board without lines: most colours would line up.
    BoardGrid grid = testsupport::fullBoardWithoutLines();
    for (int col = 2; col <= 5; ++col) grid.setPiece(4, col, 190);
    for (int row = 0; row <= 2; ++row) grid.setPiece(row, 8, 191);
    put(grid);
    // The board is not renewed between seeds, so each round recolours the balls that the round
    // before left, and must again end without a line.
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        board->disposeChangeColorBalls();
        EXPECT_FALSE(MatchRules::hasMatch(BoardSpriteView(*board)));
        for (int col = 2; col <= 5; ++col) EXPECT_TRUE(CandyId::isColorChangeBall(pieceAt(4, col)));
        for (int row = 0; row <= 2; ++row) EXPECT_TRUE(CandyId::isColorChangeBall(pieceAt(row, 8)));
        // 81 is the full 9 by 9 board.
        EXPECT_EQ(board->candies().size(), 81u) << "each ball replaced, none added";
    }
}

TEST_F(BoardTurnsTest, NewWalkersNeverTakeTheColourBehindOrBesideThem)
{
    // In the row for TowardsHigherRow, behind is (3, 4) with colour 1, and the sides 72 and 194
    // add 3 and 5. The 6 in front at (5, 4) is not excluded, which leaves 2, 4 and 6 to be drawn.
    // In the row for TowardsLowerRow, piece 10 at a side adds no colour.
    struct Row {
        int flow;
        std::vector<std::pair<CellPos, CandyAndTargetID>> around; // pieces placed around (4, 4)
        std::set<int> excluded;
    };
    // Behind is against the flow; the sides are across it. The piece in front counts for nothing.
    const Row rows[] = {
        {FlowDirection::TowardsLowerColumn, {{{4, 5}, 1}, {{3, 4}, 52}, {{5, 4}, 303}, {{4, 3}, 4}}, {1, 3, 4}},
        {FlowDirection::TowardsHigherColumn, {{{4, 3}, 6}, {{3, 4}, 2}, {{5, 4}, 2}, {{4, 5}, 5}}, {6, 2}},
        {FlowDirection::TowardsHigherRow, {{{3, 4}, 1}, {{4, 3}, 72}, {{4, 5}, 194}, {{5, 4}, 6}}, {1, 3, 5}},
        {FlowDirection::TowardsLowerRow, {{{5, 4}, 4}, {{4, 3}, 10}, {{4, 5}, 6}, {{3, 4}, 1}}, {4, 6}},
        {0, {{{4, 5}, 1}, {{3, 4}, 2}}, {5}}, // no flow: the cell itself, which holds colour 5
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.flow);
        std::set<int> colours;
        // Thirty fixed seeds collect enough draws for every permitted colour to turn up, which the
        // size check after the loop relies on, while the result stays the same on each run.
        for (int seed = 1; seed <= 30; ++seed) {
            freshBoard();
            engine::Random::seed(seed);
            for (const auto& [cell, id] : row.around) {
                effects.addElement(id);
                board->createBoxSprite(id)->setPos(cell.row, cell.col);
            }
            effects.addElement(5);
            // The cell is occupied when the walker is made, so the new walker takes the place of
            // this piece.
            board->createBoxSprite(5)->setPos(4, 4);
            board->getCellInfo(4, 4)->flowDirection = row.flow;
            // A walker destroyed earlier left its creation cell at (4, 4).
            board->addCreateElfCell(4, 4);
            board->ElfRun();
            const CandyAndTargetID made = pieceAt(4, 4);
            ASSERT_TRUE(CandyId::isWalker(made));
            colours.insert(CandyId::colorOf(made));
            EXPECT_TRUE(board->createElfCells().empty());
            // The row for TowardsLowerColumn has one walker more because the piece 303 placed
            // beside the cell is itself a walker.
            EXPECT_EQ(board->walkers().size(), 1u + (row.flow == FlowDirection::TowardsLowerColumn));
        }
        for (int c : row.excluded) EXPECT_EQ(colours.count(c), 0u) << "colour " << c;
        EXPECT_EQ(colours.size(), 6u - row.excluded.size()) << "every other colour is drawn";
    }
}

// ----- set-up and charging covers --------------------------------------------------------

TEST_F(BoardTurnsTest, SetUpRecordsWalkersAndChargingCoversThatChargeAndRelease)
{
    // A cover over a yellow piece, a cover over nothing, a walker, and blue pieces to turn.
    for (CandyAndTargetID id : {3, 4, 430, 302}) effects.addElement(id);
    const auto cell = [this](int row, int col) { return board->getCellInfo(row, col); };
    // Only cell records are filled in here; initBoard makes the sprites from them, so the records
    // and the release count must be in place before it is called.
    cell(0, 0)->elementId = 3;
    cell(0, 0)->topId = CandyId::ChargeCover;
    cell(0, 1)->topId = CandyId::ChargeCover;
    cell(4, 4)->elementId = 302;
    for (int col = 0; col < 5; ++col) cell(2, col)->elementId = 4;
    level.chargeReleaseCount = 2;
    board->initBoard(&level);

    auto* walker = dynamic_cast<ElfBoxSprite*>(board->getCandy(4, 4));
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(walker->hasCreateCell);
    // Row and column are packed into one number, 40 for (4, 4), so that a single check covers
    // both.
    EXPECT_EQ(walker->createRow * 9 + walker->createCol, 4 * 9 + 4);
    ASSERT_EQ(board->chargeCovers().size(), 2u) << "each cover once, whether or not a piece is under it";
    auto* cover = dynamic_cast<ChargeBoxSprite*>(board->getTop(0, 0));
    ASSERT_NE(cover, nullptr);
    // The cover takes its colour from the piece under it, here 3. The cover over the empty cell
    // has nothing to copy and keeps 0.
    EXPECT_EQ(cover->charge().copyType(), 3);
    EXPECT_EQ(cover->charge().releaseCount(), 2);
    EXPECT_FLOAT_EQ(board->getCandy(0, 0)->getScale(), TurnEndRules::kChargedPieceScale);
    EXPECT_EQ(dynamic_cast<ChargeBoxSprite*>(board->getTop(0, 1))->charge().copyType(), 0);

    // Three hits charge it; the turn end's charge turns two blue pieces yellow.
    for (int hit = 0; hit < 3; ++hit) {
        // Checked before each hit, so the cover must be uncharged after none, one and two hits;
        // the third completes the charge.
        EXPECT_FALSE(board->hasChargerBoxsRun());
        // On a charging cover this counts as a hit and does not remove it, so the pointer stays in
        // use for the following hits.
        cover->destroy();
        frames(8);
    }
    EXPECT_TRUE(board->hasChargerBoxsRun());
    board->chargerBoxsRun();
    EXPECT_FALSE(board->hasChargerBoxsRun());
    // The pieces change only when the released shots arrive, so the flight time has to pass before
    // the colours are counted.
    frames(BlastChain::framesFor(ChargeBoxSprite::kReleaseFlightTime) + 2);
    int yellow = 0, blue = 0;
    for (int col = 0; col < 5; ++col) {
        // Only row 2 is counted, which leaves out the yellow piece under the cover at (0, 0). Of
        // its five blue pieces, a release count of 2 turns two and leaves three.
        yellow += pieceAt(2, col) == 3;
        blue += pieceAt(2, col) == 4;
    }
    EXPECT_EQ(yellow, 2);
    EXPECT_EQ(blue, 3);
}

// ----- butterfly targets -----------------------------------------------------------------

TEST_F(BoardTurnsTest, ButterfliesInFlightNeverShareACell)
{
    // Covers, floors, plain pieces and specials: every cell is some list's target.
    put({"1/0/110 2/21 3 51",
         "4/0/111 5/40 6 72"});
    std::set<std::pair<int, int>> chosen;
    std::vector<CellPos> order;
    // Twenty tries are more than the eight cells, so the loop should stop through the negative row
    // that means no target is left.
    for (int flight = 0; flight < 20; ++flight) {
        // findTarget also locks the cell it returns; that lock is what keeps the next butterfly
        // from choosing it.
        const CellPos target = board->findTarget(false);
        if (target.row < 0) break;
        EXPECT_TRUE(chosen.insert({target.row, target.col}).second) << "cell chosen twice: " << target.row << "," << target.col;
        EXPECT_EQ(board->getTargetData(), target);
        order.push_back(target);
    }
    EXPECT_EQ(chosen.size(), 8u) << "each of the eight cells once, then none";
    EXPECT_EQ(board->butterflyLocks(), order);
    // Covers first, then floors, then plain pieces, specials last.
    const std::set<std::pair<int, int>> covers{{1, 0}, {0, 0}}, floors{{1, 1}, {0, 1}}, specials{{1, 3}, {0, 3}};
    // The order within a group is left open, so membership of a set is tested. Places 4 and 5 of
    // the order are then the plain pieces 3 and 6, at (1, 2) and (0, 2).
    EXPECT_TRUE(covers.count({order[0].row, order[0].col}) && covers.count({order[1].row, order[1].col}));
    EXPECT_TRUE(floors.count({order[2].row, order[2].col}) && floors.count({order[3].row, order[3].col}));
    EXPECT_TRUE(specials.count({order[6].row, order[6].col}) && specials.count({order[7].row, order[7].col}));

    // A butterfly that lands releases its cell: the next one may go there again.
    board->deleteButterflyTargetLockVec(order[5].row, order[5].col);
    EXPECT_FALSE(board->isLockByButterfly(order[5].row, order[5].col));
    EXPECT_EQ(board->findTarget(false), order[5]);
    EXPECT_EQ(board->findTarget(false), (CellPos{-1, -1}));
}

TEST_F(BoardTurnsTest, ButterflyLocksCountEachLock)
{
    // A start cell and a target may be one cell: each release frees one lock.
    board->addButterflyTargetLockVec(3, 4);
    board->addButterflyTargetLockVec(3, 4);
    board->deleteButterflyTargetLockVec(3, 4);
    EXPECT_TRUE(board->isLockByButterfly(3, 4));
    board->deleteButterflyTargetLockVec(3, 4);
    EXPECT_FALSE(board->isLockByButterfly(3, 4));
    // Releasing a cell that holds no lock must leave the list empty and do no harm.
    board->deleteButterflyTargetLockVec(3, 4);
    EXPECT_TRUE(board->butterflyLocks().empty());
}

TEST_F(BoardTurnsTest, ButterflyTargetsComeFromTheBoardBeingPlayed)
{
    put({"1 2"});
    Board* played = secondBoard();
    testsupport::putPicture(*played, effects, {". . . 3"});
    level.currentBoard = 1;
    level.goals = {{3, 5, 0}};
    // This lock is on the butterfly's own board, so it has no say while the other board is
    // searched; it matters only in the last step.
    board->addButterflyTargetLockVec(0, 0); // the butterfly's own start cell

    EXPECT_EQ(board->findTarget(false), (CellPos{0, 3}));
    // The lock and the target data go to the board that was searched, not to the one findTarget
    // was called on.
    EXPECT_TRUE(played->isLockByButterfly(0, 3));
    EXPECT_EQ(played->getTargetData(), (CellPos{0, 3}));
    EXPECT_FALSE(board->isLockByButterfly(0, 3));
    EXPECT_EQ(board->getTargetData(), (CellPos{-1, -1}));
    EXPECT_EQ(board->findTarget(false), (CellPos{-1, -1})) << "the only piece there is taken";

    // Without a board in the current slot the butterfly's own board is searched.
    level.currentBoard = 4;
    const CellPos own = board->findTarget(false);
    EXPECT_EQ(own, (CellPos{0, 1})) << "(0, 0) is the butterfly's locked start cell";
}

TEST_F(BoardTurnsTest, ButterflyFromGoldenFloorGoesForCellsWithoutIt)
{
    // Covered pieces off golden floor first, then uncovered ones; golden cells are no target.
    put({"1/130 2 3/0/110",
         "4/130/110 5 6"});
    std::vector<CellPos> order;
    // The loop ends because each target stays locked once returned, so the eligible cells run out.
    for (CellPos t = board->findTarget(true); t.row >= 0; t = board->findTarget(true)) order.push_back(t);
    ASSERT_GE(order.size(), 3u);
    // (1, 2) is the only covered piece off golden floor. The piece at (0, 0) is covered too, but
    // it lies on floor 130 and so is passed over.
    EXPECT_EQ(order[0], (CellPos{1, 2}));
    const std::set<std::pair<int, int>> uncovered{{1, 1}, {0, 1}, {0, 2}};
    EXPECT_TRUE(uncovered.count({order[1].row, order[1].col}));
}

} // namespace
