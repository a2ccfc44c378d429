/*
 * Drives a Board through the sprite fixture and checks what it does once ordinary play stops:
 * finding no move, reshuffling, hinting, clearing leftover obstacles and firing the bonus. Tests
 * build a grid, usually the stuck one with a few cells changed, put it on the board, call one
 * Board method and step frames. Results are then read from the pieces' cells, states and scales,
 * and from the recorded sounds and animations. Timing checks look just before and just after the
 * expected end, so one frame of slack is allowed on either side.
 */
#include "game/board/Board.h"

#include "game/board/BlastChain.h"
#include "game/board/BoardGrid.h"
#include "game/board/BoardSpriteView.h"
#include "game/board/BoxSprite.h"
#include "game/board/ReshuffleRules.h"
#include "game/data/RunDataManager.h"
#include "qenCore/base/GlobleConfig.h"
#include "qenCore/data/EditorDataManager.h"

#include "engine/platform/Random.h"
#include "tests/support/GameDataFile.h"
#include "tests/support/ResourceFolder.h"
#include "tests/support/SpriteBoardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

using testsupport::SpriteBoardFixture;

// Colours in diagonal stripes: no line, and no swap lines up three.
BoardGrid stuckBoard() { return testsupport::fullBoardWithoutLines(); }

class BoardReshuffleTest : public SpriteBoardFixture {
protected:
    void SetUp() override
    {
        SpriteBoardFixture::SetUp();
        // A fixed seed makes each shuffle repeat from run to run, so bounds such as more than 60
        // moved pieces cannot pass or fail by chance.
        engine::Random::seed(5);
    }

    void TearDown() override
    {
        // Both managers are singletons that outlive the test. Without clearing them, the record
        // written by loadShuffleAnimation would reach later tests, and the check for a shuffle
        // without a general record depends on there being none.
        cc::EditorDataManager::getInstance().clear();
        qen::RunDataManager::getInstance().clear();
        SpriteBoardFixture::TearDown();
    }

    // A fresh board: the stuck board with a change.
    void putStuck(void (*change)(BoardGrid&))
    {
        freshBoard();
        BoardGrid grid = stuckBoard();
        // The change is made on the grid before it is put on the board, so the sprites are built
        // from the changed cells.
        change(grid);
        put(grid);
    }

    int boardState() const { return board->getBoardState(); }

    // The general record with the shuffle animation `classId` (class, action 0).
    void loadShuffleAnimation(int classId)
    {
        testsupport::GameDataFile file(5);
        file.tables[4] = {"general", std::vector<int16_t>(20, 1), {}};
        // Column 12 gets kind 2, unlike the other nineteen, because its cell holds a pair, the
        // class and the action, where the others hold a single 0.
        file.tables[4].kinds[12] = 2;
        file.tables[4].records.push_back({{}, std::vector<testsupport::GameDataFile::Cell>(20, 0)});
        file.tables[4].records[0].cells[12] = {classId, 0};
        folder.write("gamedata.bin", file.bytes());
        // A failed ASSERT returns from this helper only. The calling test goes on, with initDatas
        // not run.
        ASSERT_TRUE(cc::EditorDataManager::getInstance().initGameDataWithFile("gamedata.bin"));
        qen::RunDataManager::getInstance().initDatas();
    }

    testsupport::ResourceFolder folder;
};

// ----- no move left ----------------------------------------------------------------------

TEST_F(BoardReshuffleTest, NoMatchOnlyWhenNoPairCanBeSwappedToEffect)
{
    struct Row {
        const char* name;
        // A plain function pointer is enough because none of the lambdas in the table captures
        // anything.
        void (*change)(BoardGrid&);
        bool busy;
        bool levelOver;
        bool noMatch;
    };
    const Row rows[] = {
        {"stuck", [](BoardGrid&) {}, false, false, true},
        // Two specials side by side make a combination: a move.
        {"only a bomb pair", [](BoardGrid& g) { g.setPiece(8, 7, 70); g.setPiece(8, 8, 71); }, false, false, false},
        {"only a line and a bomb", [](BoardGrid& g) { g.setPiece(0, 0, 52); g.setPiece(1, 0, 73); }, false, false, false},
        // (0, 2) swapped down into row 0 lines up 1 1 1.
        {"one line-making swap", [](BoardGrid& g) { g.setPiece(0, 1, 1); }, false, false, false},
        {"stuck but a piece busy", [](BoardGrid&) {}, true, false, false},
        {"stuck but a cover busy", [](BoardGrid& g) { g.setCover(3, 3, 205); }, true, false, false},
        {"stuck after the level ended", [](BoardGrid&) {}, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        putStuck(row.change);
        // One flag serves two rows: where the row put a cover on (3, 3) the cover is made busy,
        // otherwise the piece at (4, 4) is. Either one must keep the board from reporting that no
        // move is left.
        if (row.busy) (board->getTop(3, 3) ? board->getTop(3, 3) : board->getCandy(4, 4))->state = PieceState::Swapping;
        // Written for each row, so a value left by the row before cannot decide the result.
        level.levelOver = row.levelOver;
        EXPECT_EQ(board->isNoMatch(), row.noMatch);
    }
}

// ----- reshuffle -------------------------------------------------------------------------

TEST_F(BoardReshuffleTest, ReshuffleMovesColouredPiecesOnMovableCellsOnly)
{
    // Specials, balls and walkers go with the plain pieces; covered pieces, blocks and
    // holes stay.
    BoardGrid grid = stuckBoard();
    grid.setPiece(3, 3, 51);
    grid.setPiece(5, 6, 72);
    grid.setPiece(7, 1, 193);
    grid.setPiece(2, 7, 301);
    grid.setCover(1, 1, 110);
    grid.setCover(6, 2, 120);
    grid.setPiece(4, 4, 10);
    grid.setHole(8, 8);
    put(grid);
    // Keyed by the piece itself, so the test follows objects and not ids. A shuffle that made new
    // pieces would miss the map, and operator[] would then answer with a default cell.
    std::map<const BoxSprite*, CellPos> before;
    for (const auto& piece : board->candies()) before[piece.get()] = CellPos{piece->row, piece->col};
    std::multiset<CandyAndTargetID> idsBefore;
    for (const auto& piece : board->candies()) idsBefore.insert(piece->type);

    board->processNoMatch();
    // Busy while shrinking and growing: 0.6 s in all.
    const int busyFrames = BlastChain::framesFor(ReshuffleRules::kShuffleShrinkTime)
                           + BlastChain::framesFor(ReshuffleRules::kShuffleGrowTime);
    // One frame before the end the board must still be busy. The two frames after it go one past
    // the end, where it must be idle.
    frames(busyFrames - 1);
    EXPECT_EQ(boardState(), PieceState::Swapping);
    frames(2);
    EXPECT_EQ(boardState(), PieceState::Idle);

    int moved = 0;
    bool specialMoved = false;
    for (const auto& piece : board->candies()) {
        const CellPos was = before[piece.get()];
        const bool hasMoved = was != CellPos{piece->row, piece->col};
        moved += hasMoved;
        if (CandyId::isSpecial(piece->type) || CandyId::isWalker(piece->type)) specialMoved = specialMoved || hasMoved;
        // The final scale tells the two groups apart: a piece that changed cells ends at
        // kShuffleScale, one that stayed keeps kPieceScale.
        EXPECT_FLOAT_EQ(piece->getScale(), hasMoved ? ReshuffleRules::kShuffleScale : BoxSprite::kPieceScale);
        // Checks both directions of the link: the cell a piece names must hold that same piece, so
        // no two pieces can claim one cell.
        EXPECT_EQ(board->getCandy(piece->row, piece->col), piece.get()) << "one piece per cell";
    }
    // Of 81 cells, the hole, the two covered pieces and the block drop out, which leaves 77 pieces
    // free to move. The bound asks that most of them change cells without fixing the number.
    EXPECT_GT(moved, 60);
    EXPECT_TRUE(specialMoved);
    for (const CellPos fixed : {CellPos{1, 1}, CellPos{6, 2}, CellPos{4, 4}}) {
        const BoxSprite* piece = board->getCandy(fixed.row, fixed.col);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(before[piece], fixed) << "covered pieces and blocks stay";
    }
    EXPECT_EQ(board->getCandy(8, 8), nullptr);
    std::multiset<CandyAndTargetID> idsAfter;
    for (const auto& piece : board->candies()) idsAfter.insert(piece->type);
    // Comparing multisets ignores places, so this proves that the shuffle neither loses, adds nor
    // changes an id.
    EXPECT_EQ(idsAfter, idsBefore);
}

// Five free pieces cannot all be paired off, so four change cells and one stays. Which one it is
// may differ with the seed, but the count may not, hence the loop over six seeds.
TEST_F(BoardReshuffleTest, AnOddCountLeavesExactlyOnePieceInPlace)
{
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        freshBoard();
        engine::Random::seed(seed);
        // The picture lists the upper row first: the five plain pieces are row 1, while row 0
        // holds a block, a covered 2 at (0, 1) and a hole.
        put(testsupport::boardFromPicture({"1 2 3 4 5", "10 2/0/110 #"}));
        std::map<const BoxSprite*, CellPos> before;
        for (const auto& piece : board->candies()) before[piece.get()] = CellPos{piece->row, piece->col};
        board->processNoMatch();
        frames(40);
        int inPlace = 0;
        for (int col = 0; col < 5; ++col) {
            const BoxSprite* piece = board->getCandy(1, col);
            ASSERT_NE(piece, nullptr);
            inPlace += before[piece] == CellPos{1, col};
        }
        EXPECT_EQ(inPlace, 1);
        EXPECT_EQ(before[board->getCandy(0, 1)], (CellPos{0, 1})) << "the boxed piece stays";
    }
}

TEST_F(BoardReshuffleTest, ShuffleAnimationOnTheLevelLayerWhenItIsSet)
{
    level.layer = engine::Node::create();
    director().getRunningScene()->addChild(level.layer.get());
    put(stuckBoard());

    board->processNoMatch();
    EXPECT_TRUE(effects.animations.empty()) << "no general record: no animation";
    frames(40);

    // Loaded only after the first shuffle, since that one has to run without a general record.
    loadShuffleAnimation(9);
    // A single piece in the Destroying state makes the whole board busy. The state is put back by
    // hand below, or the next call would be refused as well.
    board->getCandy(0, 0)->state = PieceState::Destroying;
    board->processNoMatch();
    EXPECT_TRUE(effects.animations.empty()) << "a busy board does nothing";
    board->getCandy(0, 0)->state = PieceState::Idle;

    board->processNoMatch();
    // Fatal on purpose: the lines below index the first animation and the first child.
    ASSERT_EQ(effects.animations.size(), 1u);
    EXPECT_EQ(effects.animations[0].classId, 9);
    EXPECT_EQ(effects.animations[0].playState, cc::AniPlayOnce);
    ASSERT_EQ(level.layer->getChildren().size(), 1u);
    engine::Node* shown = level.layer->getChildren()[0];
    EXPECT_EQ(shown->getLocalZOrder(), ReshuffleRules::kShuffleAnimationDepth);
    const engine::Size& design = cc::GlobleConfig::getInstance().getDesignResolutionSize();
    // The animation is centred across the design resolution and sits a quarter of the way up it.
    EXPECT_FLOAT_EQ(shown->getPosition().x, design.width / 2);
    EXPECT_FLOAT_EQ(shown->getPosition().y, design.height / 4);

    // Without the layer the pieces are shuffled all the same.
    frames(40);
    // The layer leaves the scene while the pointer still reaches it. The reset then empties the
    // pointer, so the next shuffle finds a level without a layer.
    level.layer->removeFromParent();
    level.layer.reset();
    board->processNoMatch();
    EXPECT_EQ(boardState(), PieceState::Swapping);
}

TEST_F(BoardReshuffleTest, ShuffleDelayLastsFiveSecondsFromTheLatestStart)
{
    const int five = BlastChain::framesFor(ReshuffleRules::kShuffleDelay);
    board->delayShuffle();
    EXPECT_TRUE(board->isShuffleDelayed());
    frames(five - 1);
    EXPECT_TRUE(board->isShuffleDelayed());
    frames(2);
    EXPECT_FALSE(board->isShuffleDelayed());

    board->delayShuffle();
    frames(120);
    board->delayShuffle(); // a second combination restarts the five seconds
    // At this point 119 frames have passed since the first start's five seconds ran out (120 +
    // five - 1 against five). Still being delayed therefore proves that the second call replaced
    // the first timer.
    frames(five - 1);
    EXPECT_TRUE(board->isShuffleDelayed());
    frames(2);
    EXPECT_FALSE(board->isShuffleDelayed());
}

// ----- hint ------------------------------------------------------------------------------

TEST_F(BoardReshuffleTest, HintPulsesTheFirstMoveUnlessATutorialRuns)
{
    struct Row {
        const char* name;
        void (*change)(BoardGrid&);
        // -1 stands for no tutorial. The row with 0 has the same move as the first row but expects
        // neither pulse nor sound.
        int teach;
        std::vector<CellPos> pulsing;
    };
    const Row rows[] = {
        // (0, 2) moving down would line up with (0, 0) and (0, 1): the line's pieces pulse.
        {"line", [](BoardGrid& g) { g.setPiece(0, 1, 1); }, -1, {{0, 0}, {0, 1}, {1, 2}}},
        {"special pair", [](BoardGrid& g) { g.setPiece(8, 7, 70); g.setPiece(8, 8, 71); }, -1, {{8, 7}, {8, 8}}},
        {"during a tutorial", [](BoardGrid& g) { g.setPiece(0, 1, 1); }, 0, {}},
        {"no move", [](BoardGrid&) {}, -1, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        putStuck(row.change);
        level.teach = row.teach;

        board->showHint();
        // Each row expects its own count, so the fresh board has to start with no hint sound
        // recorded.
        EXPECT_EQ(soundCount(ReshuffleRules::kHintSound), row.pulsing.empty() ? 0 : 1);
        // A pulse takes kHintPulseTime to grow and the same to shrink, so after one such span the
        // pieces are at their largest.
        frames(BlastChain::framesFor(ReshuffleRules::kHintPulseTime));
        for (const auto& piece : board->candies()) {
            const bool pulses = std::find(row.pulsing.begin(), row.pulsing.end(), CellPos{piece->row, piece->col})
                                != row.pulsing.end();
            // Pieces outside the expected cells are checked too, which catches a hint that pulses
            // too many.
            EXPECT_NEAR(piece->getScale(), BoxSprite::kPieceScale + (pulses ? ReshuffleRules::kHintPulseScale : 0.f), 1e-4)
                << piece->row << "," << piece->col;
        }
        // Five pulses of 0.3 s, then back to the scale they had.
        frames(BlastChain::framesFor(2 * ReshuffleRules::kHintPulses * ReshuffleRules::kHintPulseTime));
        for (const auto& piece : board->candies()) {
            EXPECT_FLOAT_EQ(piece->getScale(), BoxSprite::kPieceScale);
            // Returning to the old scale is not enough: an action still running could change it
            // again later.
            EXPECT_EQ(piece->getNumberOfRunningActions(), 0u);
        }
    }
}

// ----- leftovers and the bonus -----------------------------------------------------------

TEST_F(BoardReshuffleTest, NoTargetRemovesOneLeftoverObstacleInRowMajorOrder)
{
    // Row 0: a stick and a charging cover stay; a block. Row 1: a boxed block (cover first).
    put(testsupport::boardFromPicture({"10/0/111 3 4",
                                       "1/0/205 2/0/430 5 10"}));
    // Five calls walk through the board one step at a time: the block at (0, 3) goes, cover 111 at
    // (1, 0) becomes 110, the cover goes, the block under it goes, and the fifth call returns
    // false because nothing is left to remove.
    EXPECT_TRUE(board->processNoTarget());
    EXPECT_EQ(board->getCandy(0, 3), nullptr) << "the block of the first row goes first";
    EXPECT_TRUE(board->processNoTarget());
    ASSERT_NE(board->getTop(1, 0), nullptr);
    EXPECT_EQ(board->getTop(1, 0)->type, 110) << "the cover over the block loses a layer";
    ASSERT_NE(board->getCandy(1, 0), nullptr);
    EXPECT_TRUE(board->processNoTarget());
    EXPECT_EQ(board->getTop(1, 0), nullptr);
    // The stored id has to follow the sprite, so both are read after the last layer is gone.
    EXPECT_EQ(board->getCellInfo(1, 0)->topId, 0);
    EXPECT_TRUE(board->processNoTarget());
    EXPECT_EQ(board->getCandy(1, 0), nullptr) << "then the block";
    EXPECT_FALSE(board->processNoTarget());
    EXPECT_NE(board->getTop(0, 0), nullptr);
    EXPECT_NE(board->getTop(0, 1), nullptr);
}

TEST_F(BoardReshuffleTest, BonusSetsOffEverySpecialEachSettingOffWhatItHits)
{
    // Two vertical lines, a horizontal line, a bomb and a colour bomb on a full board.
    BoardGrid grid = stuckBoard();
    // Paired by index with the ids below. 51 clears column 4, 55 clears column 2, 62 clears row 2
    // and 73 is the bomb at (5, 0).
    const std::vector<CellPos> specials{{0, 4}, {2, 8}, {5, 0}, {7, 7}, {8, 2}};
    const CandyAndTargetID ids[] = {51, 62, 73, 80, 55};
    for (std::size_t i = 0; i < specials.size(); ++i) grid.setPiece(specials[i].row, specials[i].col, ids[i]);
    put(grid);

    board->processAfterWin();
    // Read straight after the call with no frame stepped, so a special must already be gone or be
    // in the Destroying state.
    for (const CellPos& p : specials) {
        const BoxSprite* piece = board->getCandy(p.row, p.col);
        EXPECT_TRUE(!piece || piece->state == PieceState::Destroying) << "all go off at once: " << p.row << "," << p.col;
    }
    // The bound of 600 turns a chain that never settles into a failure instead of an endless loop.
    // Both conditions are needed, since an idle state alone does not say that the lock is
    // released.
    ASSERT_TRUE(director().runUntil([&] { return board->getBoardState() == PieceState::Idle && !board->isLocked(); }, 600));
    // The cells are read after sixty more frames, so the empty rows and columns below also show
    // that nothing has dropped back in.
    frames(60);
    for (const auto& piece : board->candies()) EXPECT_FALSE(CandyId::isSpecial(piece->type)) << piece->type;
    // The lines' rows and columns are cleared.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(board->getCandy(i, 4), nullptr) << "column 4, row " << i;
        EXPECT_EQ(board->getCandy(i, 2), nullptr) << "column 2, row " << i;
        EXPECT_EQ(board->getCandy(2, i), nullptr) << "row 2, column " << i;
    }
    EXPECT_EQ(board->getCandy(4, 0), nullptr) << "next to the bomb";
}

} // namespace
