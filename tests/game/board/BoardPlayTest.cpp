/*
 * Plays the sprite board through its public calls: pieces are drawn from a text picture, a swap,
 * match or removal is started, and frames are stepped until its delayed effects show. The checks
 * read the cells, the piece states, the list of pieces waiting for removal, and the fake level and
 * effects objects that record score, moves and sounds. Swaps only move pieces, so a test that
 * wants a match calls processBoard itself. Timed steps are checked just before and just after
 * their moment, which pins the delay to a few frames.
 */
#include "game/board/Board.h"

#include "game/board/BlastChain.h"
#include "game/board/BoxSprite.h"
#include "game/board/PieceKinds.h"
#include "game/board/SwapRules.h"
#include "game/data/MissionDataManager.h"
#include "game/data/RunDataManager.h"
#include "qenCore/data/EditorDataManager.h"
#include "tests/support/GameDataFile.h"
#include "tests/support/PieceBoardFixture.h"
#include "tests/support/ResourceFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using BlastChain::framesFor;
using testsupport::PieceBoardFixture;

constexpr const char* kSwapFailSound = "sounds/swap_fail.mp3";
constexpr const char* kMoveSound = "sounds/battle_normal_move.mp3";

// Adds to the piece board the real settings and mission singletons, plus short helpers to look up
// pieces, sounds and pending removals.
class BoardPlayTest : public PieceBoardFixture {
protected:
    void TearDown() override
    {
        // These singletons outlive a test, so loaded settings and mission counts would leak into
        // the next one if they were not cleared here.
        cc::EditorDataManager::getInstance().clear();
        qen::RunDataManager::getInstance().clear();
        MissionDataManager::getInstance().clearToday();
        PieceBoardFixture::TearDown();
    }

    // General settings whose swap-fail sound (field 10) is kSwapFailSound.
    void loadGeneralSettings()
    {
        testsupport::GameDataFile file(10);
        std::vector<int16_t> kinds(20, 1);
        // Field 10 gets another kind than its neighbours because it holds text where they hold
        // numbers.
        kinds[10] = 0;
        file.tables[4] = {"general", kinds, {}};
        std::vector<testsupport::GameDataFile::Cell> cells(20, 0);
        cells[10] = kSwapFailSound;
        file.tables[4].records.push_back({{}, cells});
        folder.write("gamedata.bin", file.bytes());
        // A failed ASSERT leaves only this helper, not the calling test, so initDatas is then
        // skipped while the test goes on.
        ASSERT_TRUE(cc::EditorDataManager::getInstance().initGameDataWithFile("gamedata.bin"));
        qen::RunDataManager::getInstance().initDatas();
    }

    BoxSprite* at(int row, int col) const { return board->getCandy(row, col); }
    CandyAndTargetID idAt(int row, int col) const
    {
        // An empty cell reads as 0, so callers can compare ids without a null check.
        const BoxSprite* p = at(row, col);
        return p ? p->type : 0;
    }
    int soundCount(const std::string& sound) const
    {
        return static_cast<int>(std::count(effects.sounds.begin(), effects.sounds.end(), sound));
    }
    bool waitsForRemoval(const BoxSprite* piece) const
    {
        // A removed piece can be gone from its cell and still wait in this list for its delay, so
        // tests look in both places.
        const auto& list = board->delayBoxSprites();
        return std::any_of(list.begin(), list.end(), [piece](const auto& p) { return p.get() == piece; });
    }
    // Runs frames until every piece is at rest (at most `limit`).
    void settle(int limit = 120)
    {
        // The loop ends at the first frame where the board rests; the limit keeps a board that
        // never rests from hanging the test.
        for (int i = 0; i < limit && board->getBoardState() != 0; ++i) director().stepFrame();
    }

    testsupport::ResourceFolder folder;
};

// --- swap checks ----------------------------------------------------------------------------

TEST_F(BoardPlayTest, SwapChecksOnTheSpriteBoard)
{
    // Pictures list the highest row first, so the last string is row 0. Each cell is written
    // piece/floor/cover, with trailing parts left out and a dot for an empty cell.
    struct Case {
        const char* what;
        std::vector<std::string> picture;
        CellPos a, b;
        int canBeSwaped;
        int canSwapCandy;
    };
    // In the first case the 1 at (1, 2) drops to (0, 2) and row 0 becomes 1 1 1, so canSwapCandy
    // gives 1. In the second the 1 at (0, 0) goes up and row 1 becomes 1 1 1, so the other piece
    // matches and it gives 2. Zero means that nothing forms or the cells are not neighbours, and
    // negative values mean that a stick, cover or block prevents the swap.
    const std::vector<Case> cases = {
        {"a line forms for the moved piece", {". . 1", "1 1 2"}, {1, 2}, {0, 2}, 1, 1},
        {"only the other piece makes the line", {"2 1 1", "1 3 3"}, {1, 0}, {0, 0}, 1, 2},
        {"no line: allowed, but nothing forms", {"1 2", "3 4"}, {0, 0}, {0, 1}, 1, 0},
        {"a stick on the shared side", {"1/0/202 2"}, {0, 0}, {0, 1}, 2, -2},
        {"a box cover holds the neighbour", {"1 2/0/110"}, {0, 0}, {0, 1}, 0, -1},
        {"not neighbours", {"1 2 3"}, {0, 0}, {0, 2}, 0, 0},
        {"colour bomb onto a colour", {"80 2"}, {0, 0}, {0, 1}, 1, 3},
        {"line and bomb", {"51 72"}, {0, 0}, {0, 1}, 1, 6},
        {"a block does not move", {"1 10"}, {0, 0}, {0, 1}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts on a new board, so no piece or swap pair from the case before can
        // affect it.
        replaceBoard();
        drawBoard(c.picture);
        BoxSprite* a = at(c.a.row, c.a.col);
        BoxSprite* b = at(c.b.row, c.b.col);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(board->canBeSwaped(a, b), c.canBeSwaped);
        EXPECT_EQ(board->canSwapCandy(a, b), c.canSwapCandy);
        EXPECT_EQ(a->row, c.a.row) << "the tentative exchange leaves the pieces where they are";
        EXPECT_EQ(b->col, c.b.col);
    }
    // The two checks answer a null piece differently: 0 from canBeSwaped, -1 from canSwapCandy.
    EXPECT_EQ(board->canBeSwaped(nullptr, at(0, 0)), 0);
    EXPECT_EQ(board->canSwapCandy(at(0, 0), nullptr), -1);
}

// --- swaps -----------------------------------------------------------------------------------

TEST_F(BoardPlayTest, AStickBetweenOnlyBumpsAndCostsNoMove)
{
    drawBoard({"1/0/202 2"});
    BoxSprite* a = at(0, 0);
    board->trySwapItem(a, at(0, 1));
    EXPECT_EQ(a->state, PieceState::Swapping);
    // Even a bump records the swap pair, so a recorded pair does not prove that the swap went
    // through.
    EXPECT_EQ(board->firstSwapPiece(), a);
    // Two frames beyond the 0.2 s let the bump end and the piece return to its exact centre.
    frames(framesFor(0.2) + 2);
    EXPECT_EQ(a->state, PieceState::Idle);
    EXPECT_EQ(a->getPosition(), BoxSprite::cellCentre(0, 0));
    EXPECT_EQ(idAt(0, 1), 2);
    EXPECT_EQ(level.movesSpent, 0);
    EXPECT_EQ(level.swapCount, 0);
    EXPECT_FALSE(board->isTurnEndPending());
}

TEST_F(BoardPlayTest, ASwapWithoutALineGoesAndComesBackInFourTenthsWithTheFailSound)
{
    // The fail sound's name comes from the general settings, so they must be loaded before the
    // swap.
    loadGeneralSettings();
    drawBoard({"1 2"});
    BoxSprite* a = at(0, 0);
    BoxSprite* b = at(0, 1);
    board->trySwapItem(a, b);
    EXPECT_EQ(soundCount(kSwapFailSound), 1);
    frames(framesFor(0.2));
    EXPECT_NEAR(a->getPositionX(), BoxSprite::cellCentre(0, 1).x, 1.f) << "at the other cell half way";
    // Together with the first half this stops two frames short of 0.4 s, where the pieces still
    // count as swapping; the next three frames pass the end.
    frames(framesFor(0.2) - 2);
    EXPECT_EQ(board->getBoardState(), PieceState::Swapping);
    frames(3);
    EXPECT_EQ(board->getBoardState(), PieceState::Idle);
    EXPECT_EQ(a->getPosition(), BoxSprite::cellCentre(0, 0));
    EXPECT_EQ(at(0, 0), a);
    EXPECT_EQ(at(0, 1), b);
    EXPECT_EQ(level.movesSpent, 0);
    EXPECT_EQ(soundCount(kMoveSound), 0);
}

TEST_F(BoardPlayTest, ASuccessfulSwapStartsTheMoveAndSpendsItAfterTwoTenths)
{
    drawBoard({". . 1", "1 1 2"});
    // The points, treasure flag and butterfly flag start at values the swap has to change, so each
    // check below proves a reset: 35 points, for example, go back to 10.
    level.piecePoints = 35;
    level.treasureDropped = true;
    board->setEnableCreateButterflyByRound(false);
    BoxSprite* a = at(1, 2);
    BoxSprite* b = at(0, 2);
    board->trySwapItem(a, b);
    EXPECT_EQ(level.piecePoints, 10);
    EXPECT_EQ(level.swapCount, 1);
    EXPECT_FALSE(level.treasureDropped);
    EXPECT_TRUE(board->isTurnEndPending());
    EXPECT_TRUE(board->isEnableCreateButterflyByRound());
    EXPECT_EQ(soundCount(kMoveSound), 1);
    EXPECT_EQ(a->row, 0) << "the pieces take each other's cells at once";
    EXPECT_EQ(b->row, 1);
    // One frame before 0.2 s the move is still unspent, and two frames later it is spent. The swap
    // itself was counted at once.
    frames(framesFor(0.2) - 1);
    EXPECT_EQ(level.movesSpent, 0);
    frames(2);
    EXPECT_EQ(level.movesSpent, 1);
    EXPECT_EQ(a->getPosition(), BoxSprite::cellCentre(0, 2));
    // Half a hundred frames are not needed: these 30 are enough to show that the move is not spent
    // a second time.
    frames(30);
    EXPECT_EQ(level.movesSpent, 1);
}

// --- matches ---------------------------------------------------------------------------------

TEST_F(BoardPlayTest, GroupsBecomeTheirSpecialsOnTheRightPiece)
{
    // The special is the cell expected to change, id is what it becomes, and moved lists pieces to
    // mark as just landed. Combo is the expected count after the match, starting from 0.
    struct Case {
        const char* what;
        std::vector<std::string> picture;
        std::vector<CellPos> swap; // the finger's slide, or none
        std::vector<CellPos> moved;
        CellPos special;
        CandyAndTargetID id;
        int combo;
    };
    // The ids follow the colour, counted from zero: colour 1 in a row of four gives 50, colour 6
    // gives 55, colour 2 in a column gives 61, and colour 3 in an L gives 72. Five in a row gives
    // 80 whatever the colour. Both L-shaped groups leave the combo at 0, even the one that makes a
    // colour bomb.
    const std::vector<Case> cases = {
        {"a row of four made by a swap: vertical line on the moved piece",
         {". . 1", "1 1 2 1"}, {{1, 2}, {0, 2}}, {}, {0, 2}, 50, 1},
        {"a column of four from a fall: horizontal line on the landed piece",
         {"2", "2", "2", "2"}, {}, {{2, 0}}, {2, 0}, 61, 1},
        {"an L of five: a bomb, and no combo step", {"3", "3", "3 3 3"}, {}, {}, {0, 0}, 72, 0},
        {"five in a row: the colour bomb", {"4 4 4 4 4"}, {}, {}, {0, 0}, 80, 1},
        {"five in a row inside an L: the colour bomb, not a bomb", {"5", "5", "5 5 5 5 5"}, {}, {}, {0, 0}, 80, 0},
        {"equal candidates overlapping: the earlier key wins", {"6 6 6 6"}, {}, {}, {0, 0}, 55, 1},
    };
    for (const Case& c : cases) effects.addElement(c.id);
    MissionDataManager& missions = MissionDataManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        replaceBoard();
        level.combo = 0;
        // Today's create mission asks for specials of the kind this group makes.
        missions.clearToday();
        // The slot is held by reference so that its pending count can be read after the match.
        // Clearing the missions for each case is what lets that count be exactly 1.
        MissionDataManager::TodaySlot& create = missions.today(MissionDataManager::CreateSlot);
        create.targetKind = CandyId::isLine(c.id)  ? MissionDataManager::CreateLine
                            : CandyId::isBomb(c.id) ? MissionDataManager::CreateBomb
                                                    : MissionDataManager::CreateColorBomb;
        create.goal = 5;
        drawBoard(c.picture);
        if (!c.swap.empty()) {
            // The swap must finish before the match is processed. Settling does not use up the
            // line, so processBoard still finds it.
            board->trySwapItem(at(c.swap[0].row, c.swap[0].col), at(c.swap[1].row, c.swap[1].col));
            settle();
        }
        // No fall takes place here, so the flag is set by hand. It draws the special to (2, 0),
        // where an unmarked column would give no reason to prefer that cell.
        for (const CellPos& p : c.moved) at(p.row, p.col)->moved = true;
        // The group: every other piece of the chosen piece's colour.
        const CandyAndTargetID colour = idAt(c.special.row, c.special.col);
        // The members are noted before processBoard, because afterwards their cells are empty and
        // the chosen piece has a new id.
        std::vector<CellPos> members;
        for (const auto& piece : board->candies())
            if (CellPos{piece->row, piece->col} != c.special && piece->type == colour)
                members.push_back({piece->row, piece->col});
        // Three others plus the chosen piece make four, the smallest group that yields a special.
        ASSERT_GE(members.size(), 3u);

        ASSERT_TRUE(board->processBoard());
        EXPECT_EQ(level.combo, c.combo);
        // The piece is only marked as changing at first; its new id appears after 0.2 s.
        EXPECT_EQ(at(c.special.row, c.special.col)->state, PieceState::Changing);
        EXPECT_EQ(board->firstSwapPiece(), nullptr) << "the group took the swap pair";
        EXPECT_EQ(create.pending, 1) << "the made special counts toward today's create mission";
        for (const auto& piece : board->candies()) EXPECT_FALSE(piece->moved);
        frames(framesFor(0.2) + 1);
        EXPECT_EQ(idAt(c.special.row, c.special.col), c.id);
        EXPECT_EQ(at(c.special.row, c.special.col)->state, PieceState::Idle);
        for (const CellPos& p : members) EXPECT_EQ(at(p.row, p.col), nullptr) << p.row << "," << p.col;
        EXPECT_FALSE(board->processBoard()) << "nothing left to match";
    }
}

TEST_F(BoardPlayTest, SpecialsAmongTheMembersGoOffLaterWithNoScoreOfTheirOwn)
{
    // The member is the special placed inside the group, and delay is the time in seconds until it
    // leaves its cell.
    struct Case {
        const char* what;
        CandyAndTargetID member;
        double delay;
    };
    const std::vector<Case> cases = {
        {"a line goes off after a tenth", 51, 0.1},
        {"a bomb goes off after three tenths", 71, 0.3},
    };
    effects.addElement(51);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        replaceBoard();
        // A row of four of colour 2 whose third piece is the special.
        drawBoard({"2 2 " + std::to_string(c.member) + " 2"});
        // The reference keeps the special alive after the board drops it, so its score and matched
        // flag can still be read.
        engine::RefPtr<BoxSprite> special(at(0, 2));
        // Specials 51 and 71 both count as colour 2, which is why the row matches as four.
        ASSERT_TRUE(board->processBoard());
        EXPECT_EQ(special->state, PieceState::Destroying);
        EXPECT_EQ(at(0, 2), special.get());
        frames(framesFor(c.delay) - 1);
        EXPECT_EQ(at(0, 2), special.get());
        frames(2);
        EXPECT_EQ(at(0, 2), nullptr);
        EXPECT_EQ(special->score, 0);
        EXPECT_TRUE(special->matched);
    }
}

TEST_F(BoardPlayTest, InBonusModeANewSpecialGoesOffAtOnce)
{
    effects.addElement(52);
    level.bonusMode = true;
    drawBoard({"3 3 3 3"});
    BoxSprite* chosen = at(0, 0);
    ASSERT_TRUE(board->processBoard());
    EXPECT_EQ(chosen->state, PieceState::Changing);
    EXPECT_EQ(std::count(effects.particleGroups.begin(), effects.particleGroups.end(), "shencheng"), 1);
    bool madeAndRemoved = false;
    // The special exists only briefly, so every frame is checked: id 52 must turn up in the
    // removal list but never in the cell.
    for (int f = 0; f < framesFor(0.2) + 2; ++f) {
        director().stepFrame();
        EXPECT_NE(idAt(0, 0), 52) << "never left standing on the board";
        const auto& waiting = board->delayBoxSprites();
        madeAndRemoved = madeAndRemoved
                         || std::any_of(waiting.begin(), waiting.end(), [](const auto& p) { return p->type == 52; });
    }
    EXPECT_TRUE(madeAndRemoved);
    EXPECT_EQ(at(0, 0), nullptr);
}

// The old pair stood on (0, 0) and (0, 1), and new pieces later fill the same cells. If the swap
// were remembered by cell and not by piece, one of them would wrongly become the special.
TEST_F(BoardPlayTest, ASwappedPieceThatLeftTheBoardLendsItsCellToNoOne)
{
    effects.addElement(53);
    drawBoard({"5 6"});
    board->trySwapItem(at(0, 0), at(0, 1)); // refused, but the pair is recorded
    settle();
    board->deleteBoxSprite(at(0, 0), 0, false);
    board->deleteBoxSprite(at(0, 1), 0, false);
    // Lets both removals finish before a new row is drawn on the same cells.
    frames(2);
    drawBoard({"4 4 4 4"});
    // The landed piece is at (0, 3), away from both old swap cells, so the outcome shows which
    // rule chose it.
    at(0, 3)->moved = true;
    ASSERT_TRUE(board->processBoard());
    EXPECT_EQ(at(0, 3)->state, PieceState::Changing) << "the landed piece, not the one on the old swap cell";
    EXPECT_EQ(board->firstSwapPiece(), nullptr);
}

TEST_F(BoardPlayTest, APlainThreeCreditsTwiceThePieceScoreOnItsMiddlePiece)
{
    drawBoard({"2 2 2"});
    // The references keep the pieces readable after the match has taken them off the board.
    std::vector<engine::RefPtr<BoxSprite>> pieces = {at(0, 0), at(0, 1), at(0, 2)};
    // A longer delay on the middle piece alone holds it in the removal list for 0.3 s, long enough
    // to watch it wait and then leave.
    pieces[1]->destroyDelay = 0.3f;
    ASSERT_TRUE(board->processBoard());
    EXPECT_EQ(pieces[0]->score, 0);
    // A piece is worth 10 here, so the group earns 2 x 10 = 20, credited once on the middle piece
    // and not shared out.
    EXPECT_EQ(pieces[1]->score, 20);
    EXPECT_EQ(pieces[2]->score, 0);
    EXPECT_EQ(level.levelScore, 20);
    EXPECT_TRUE(board->isLocked()) << "each member's special effect waits 0.02 s";
    for (const auto& p : pieces) EXPECT_TRUE(p->matched);
    EXPECT_TRUE(waitsForRemoval(pieces[1].get()));
    frames(framesFor(0.3) - 1);
    // The short lock is over well before the middle piece leaves, so a waiting removal does not
    // keep the board locked.
    EXPECT_FALSE(board->isLocked());
    EXPECT_TRUE(waitsForRemoval(pieces[1].get()));
    EXPECT_NE(pieces[1]->getParent(), nullptr);
    frames(2);
    EXPECT_FALSE(waitsForRemoval(pieces[1].get()));
    EXPECT_EQ(pieces[1]->getParent(), nullptr);
}

TEST_F(BoardPlayTest, AMatchOnGoldUnderACoverAndBesideATreasure)
{
    // Row 0: a golden floor, a piece under a one-hit cover, a conveyor; a treasure on an
    // exit above, and one that is not on an exit.
    drawBoard({"30 . 30", "1/130 1/0/120 1/290"});
    // Only (1, 0) is made an exit. Both treasures lie beside the match, so the exit alone explains
    // why one leaves and the other stays.
    board->getCellInfo(1, 0)->isTreasureExit = true;
    BoxSprite* covered = at(0, 1);
    BoxSprite* onExit = at(1, 0);
    ASSERT_TRUE(board->processBoard());
    // This cell had no floor before; the gold under (0, 0) spread to it through the match, even
    // though a cover shielded its piece.
    EXPECT_EQ(board->getCellInfo(0, 1)->bottomId, CandyId::GoldenFloorDue);
    EXPECT_EQ(board->getCellInfo(0, 2)->bottomId, 290) << "conveyors never turn golden";
    EXPECT_EQ(board->getTop(0, 1), nullptr) << "the cover took the hit";
    EXPECT_EQ(at(0, 1), covered);
    EXPECT_EQ(covered->state, PieceState::Idle);
    EXPECT_TRUE(waitsForRemoval(onExit));
    EXPECT_EQ(idAt(1, 2), CandyId::Treasure);
    EXPECT_EQ(at(0, 0), nullptr);
}

TEST_F(BoardPlayTest, APieceWhoseCoverTookTheMatchLaterLeavesUnmatched)
{
    // A charging cover above the covered member: only a piece destroyed by a real match
    // charges a neighbouring charging cover.
    drawBoard({". 2/0/430", "1 1/0/120 1"});
    // The cast gives null for any other kind of cover, so the check below also proves that 430
    // makes a charging one.
    auto* charger = dynamic_cast<ChargeBoxSprite*>(board->getTop(1, 1));
    ASSERT_NE(charger, nullptr);
    BoxSprite* covered = at(0, 1);
    ASSERT_TRUE(board->processBoard());
    // Waits until the effects of the match are over, so the removal below is judged on its own.
    frames(framesFor(0.3) + 2);
    ASSERT_EQ(at(0, 1), covered);
    EXPECT_FALSE(covered->matched) << "the cover took the match; the piece stays unmatched";
    // The destroyed members at (0, 0) and (0, 2) touch the charger only diagonally, so they give
    // it no energy.
    EXPECT_EQ(charger->charge().energy(), 0);
    // The covered piece is directly below the charger. A matched flag left over from the shielded
    // hit would make this removal charge it.
    board->deleteBoxSprite(covered, -1, false); // a removal that is no match
    EXPECT_EQ(charger->charge().energy(), 0);
}

// --- removals --------------------------------------------------------------------------------

TEST_F(BoardPlayTest, DeleteBoxSpriteTakesTheHitWhereTheCellSays)
{
    // One piece for each outcome: a cover that takes the hit, a floor that takes it, and a
    // reserved piece that ignores it.
    drawBoard({"1/0/120 2/40 3 4"});
    BoxSprite* covered = at(0, 0);
    BoxSprite* onIce = at(0, 1);
    BoxSprite* reserved = at(0, 2);
    // The state is set by hand; deleteBoxSprite must leave such a piece and its state untouched.
    reserved->state = PieceState::Reserved;

    board->deleteBoxSprite(covered);
    EXPECT_EQ(board->getTop(0, 0), nullptr);
    EXPECT_EQ(at(0, 0), covered);
    EXPECT_EQ(covered->state, PieceState::Idle);

    board->deleteBoxSprite(onIce, -1, true, -1, true, false);
    EXPECT_EQ(board->getBottom(0, 1), nullptr) << "only the floor is hit";
    EXPECT_EQ(at(0, 1), onIce);
    EXPECT_EQ(onIce->state, PieceState::Idle);

    board->deleteBoxSprite(reserved);
    EXPECT_EQ(at(0, 2), reserved);
    EXPECT_EQ(reserved->state, PieceState::Reserved);
    EXPECT_FALSE(board->isLocked());
}

// A piece whose hit does nothing (a treasure away from its exit, an infection source)
// stays and is idle again, so the board comes back to rest instead of counting as busy.
TEST_F(BoardPlayTest, APieceThatNoHitTakesStaysIdle)
{
    // Piece 30 is a treasure on a cell that is no exit and 280 is the infection source; the 3 is
    // left alone.
    drawBoard({"30 280 3"});
    for (int col : {0, 1}) {
        SCOPED_TRACE(col);
        BoxSprite* piece = at(0, col);
        ASSERT_NE(piece, nullptr);
        board->deleteBoxSprite(piece, -1, false);
        // Half a second gives any delayed removal time to happen, so a piece still present has
        // really survived.
        frames(framesFor(0.5));
        EXPECT_EQ(at(0, col), piece);
        EXPECT_EQ(piece->state, PieceState::Idle);
    }
    EXPECT_EQ(board->getBoardState(), 0);
}

TEST_F(BoardPlayTest, DeleteBoxSpriteFliesThenDiesWithTheCurrentScoreAndTheDieSound)
{
    drawBoard({"1 2"});
    // Keeps the piece alive past its removal, since its position and parent are read afterwards.
    engine::RefPtr<BoxSprite> piece(at(0, 0));
    level.piecePoints = 25;
    board->deleteBoxSprite(piece.get(), -1, false, 1, true, true, true);
    EXPECT_EQ(piece->state, PieceState::Destroying);
    EXPECT_FALSE(board->isLocked()) << "nothing to trigger";
    // The piece is already marked as destroying, but the score, the sound and the removal from the
    // scene all wait until its 0.2 s flight to (0, 1) ends.
    frames(framesFor(0.2) - 1);
    EXPECT_EQ(level.levelScore, 0);
    EXPECT_NE(piece->getParent(), nullptr);
    EXPECT_EQ(soundCount("sounds/battle_normal_die.mp3"), 0);
    frames(2);
    EXPECT_EQ(piece->getPosition(), BoxSprite::cellCentre(0, 1));
    // The score is the level's current piece points, 25, and not a fixed value.
    EXPECT_EQ(level.levelScore, 25);
    EXPECT_EQ(piece->getParent(), nullptr);
    EXPECT_EQ(soundCount("sounds/battle_normal_die.mp3"), 1) << "when the piece leaves the scene";
}

TEST_F(BoardPlayTest, ABlockBesideADestroyedPieceGoesThroughTheBoard)
{
    drawBoard({"10", "1"});
    level.piecePoints = 15;
    // The block sits in row 1, directly above the piece being destroyed.
    engine::RefPtr<BoxSprite> block(at(1, 0));
    board->deleteBoxSprite(at(0, 0), 0);
    EXPECT_EQ(block->state, PieceState::Destroying);
    // The block is hit as a neighbour, yet it receives the current piece points and waits in the
    // board's removal list like a piece deleted directly.
    EXPECT_EQ(block->score, 15);
    EXPECT_TRUE(waitsForRemoval(block.get()));
}

} // namespace
