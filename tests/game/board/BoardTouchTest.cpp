#include "game/board/BoardTouch.h"

#include "game/board/Board.h"
#include "game/board/BoxSprite.h"
#include "tests/support/PieceBoardFixture.h"

#include "engine/base/Director.h"
#include "engine/input/InputQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::PieceBoardFixture;

// Records what the board hands over, in board coordinates.
class RecordingInteraction : public IBoardInteraction {
public:
    void touchBegan(Board&, engine::Vec2 p) override { events.push_back("began " + text(p)); }
    void touchMoved(Board&, engine::Vec2 p) override { events.push_back("moved " + text(p)); }
    void touchEnded(Board&, engine::Vec2 p) override { events.push_back("ended " + text(p)); }

    static std::string text(engine::Vec2 p)
    {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    std::vector<std::string> events;
};

// A board away from the scene's origin, so that touches must be converted into its space.
class BoardTouchTest : public PieceBoardFixture {
protected:
    static constexpr float kBoardX = 100.f;
    static constexpr float kBoardY = 40.f;

    void SetUp() override
    {
        PieceBoardFixture::SetUp();
        board->setPosition(kBoardX, kBoardY);
    }

    // Pieces of a picture, each as large as a cell so that touches find them.
    void draw(const std::vector<std::string>& lines)
    {
        drawBoard(lines);
        for (const auto& piece : board->candies()) piece->setContentSize({BoxSprite::kCellSize, BoxSprite::kCellSize});
    }

    // The screen point of a cell's centre, nudged by (dx, dy).
    static engine::Vec2 screen(int row, int col, float dx = 0, float dy = 0)
    {
        return BoxSprite::cellCentre(row, col) + engine::Vec2(kBoardX + dx, kBoardY + dy);
    }

    engine::InputQueue& input() { return *director().getInputQueue(); }

    // A finger put down on one cell and slid through the others, one frame per event.
    void slide(const std::vector<engine::Vec2>& points)
    {
        input().injectTouchBegan(points.front());
        director().stepFrame();
        for (std::size_t i = 1; i < points.size(); ++i) {
            input().injectTouchMoved(points[i]);
            director().stepFrame();
        }
        input().injectTouchEnded(points.back());
        director().stepFrame();
    }

    BoxSprite* at(int row, int col) const { return board->getCandy(row, col); }
};

TEST_F(BoardTouchTest, ASlideFromAPieceIntoItsNeighbourSwapsThemOnce)
{
    draw({". . 1", "1 1 2"});
    board->setTouchEnabled(true);
    BoxSprite* moved = at(1, 2);
    BoxSprite* other = at(0, 2);
    // Down across the cell border, on past it, and back up: one swap only.
    slide({screen(1, 2), screen(1, 2, 5, -20), screen(0, 2), screen(0, 2, 0, -10), screen(1, 2)});
    EXPECT_EQ(moved->row, 0);
    EXPECT_EQ(other->row, 1);
    EXPECT_EQ(level.swapCount, 1);
    EXPECT_EQ(board->firstSwapPiece(), moved);
}

TEST_F(BoardTouchTest, SlidesThatMustNotSwap)
{
    struct Case {
        const char* what;
        std::vector<std::string> picture;
        std::vector<CellPos> path; // the finger's cells
        bool touchesOn;
        bool levelAccepts;
    };
    const std::vector<Case> cases = {
        {"the level does not accept touches", {"1 2"}, {{0, 0}, {0, 1}}, true, false},
        {"the board's touches are off", {"1 2"}, {{0, 0}, {0, 1}}, false, true},
        {"staying on the piece's own cell", {"1 2"}, {{0, 0}, {0, 0}}, true, true},
        {"starting on a piece that cannot move", {"10 2 3"}, {{0, 0}, {0, 1}, {0, 2}}, true, true},
        {"starting on an empty cell", {". 2 3"}, {{0, 0}, {0, 1}, {0, 2}}, true, true},
        {"sliding two cells away", {"1 . 3"}, {{0, 0}, {0, 2}}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        replaceBoard();
        board->setPosition(kBoardX, kBoardY);
        draw(c.picture);
        board->setTouchEnabled(c.touchesOn);
        level.touchesAccepted = c.levelAccepts;
        std::vector<engine::Vec2> points;
        for (const CellPos& p : c.path) points.push_back(screen(p.row, p.col, 3, 3));
        const int swapsBefore = level.swapCount;
        slide(points);
        EXPECT_EQ(level.swapCount, swapsBefore);
        EXPECT_EQ(board->getBoardState(), PieceState::Idle);
        EXPECT_EQ(board->firstSwapPiece(), nullptr);
    }
}

TEST_F(BoardTouchTest, ARefusedNeighbourLeavesTheSlideReadyForTheNext)
{
    // Right of the starting piece a boxed piece; below it the swap that makes a line.
    draw({"3 2/0/110 .", "2 3 3"});
    board->setTouchEnabled(true);
    BoxSprite* start = at(1, 0);
    slide({screen(1, 0), screen(1, 1), screen(1, 0), screen(0, 0)});
    EXPECT_EQ(start->row, 0) << "swapped with the piece below after the refusal";
    EXPECT_EQ(level.swapCount, 1);
}

TEST_F(BoardTouchTest, TheBoardTakesOneTouchAtATimeAndHandsItOverInItsOwnSpace)
{
    draw({"1 2"});
    RecordingInteraction recording;
    board->setInteraction(&recording);
    board->setTouchEnabled(true);
    input().injectTouchBegan(screen(0, 0), 1);
    input().injectTouchBegan(screen(0, 1), 2); // a second finger while the first is down
    input().injectTouchMoved(screen(0, 1, 4, 0), 1);
    input().injectTouchEnded(screen(0, 1, 4, 0), 1);
    input().injectTouchEnded(screen(0, 1), 2);
    director().stepFrame();
    EXPECT_EQ(recording.events, (std::vector<std::string>{"began 38,38", "moved 118,38", "ended 118,38"}));
    EXPECT_EQ(level.swapCount, 0) << "the injected interaction decides, not the plain swap";
    board->setInteraction(nullptr);
}

TEST_F(BoardTouchTest, TouchAtAndTheTouchedPieceStayOnTheCurrentBoard)
{
    draw({"1 2"});
    level.currentBoard = 3;
    const Board::TouchCell cell = board->touchAt(screen(0, 1, 20, -20));
    EXPECT_EQ(cell.col, 1);
    EXPECT_EQ(cell.row, 0);
    EXPECT_EQ(cell.boardIndex, 3);
    // No board in slot 3: nothing is the current board, so nothing stops the scan.
    EXPECT_EQ(board->getTouchBoxSprite(board->candies(), BoxSprite::cellCentre(0, 0)), at(0, 0));

    level.currentBoard = 0;
    Board* other = Board::create();
    at(0, 0)->setBoard(other); // a piece on its way to another board stands first in the list
    EXPECT_EQ(board->getTouchBoxSprite(board->candies(), BoxSprite::cellCentre(0, 1)), nullptr);
    at(0, 0)->setBoard(board);
    EXPECT_EQ(board->getTouchBoxSprite(board->candies(), BoxSprite::cellCentre(0, 1)), at(0, 1));
    EXPECT_EQ(board->getTouchBoxSprite(board->candies(), BoxSprite::cellCentre(4, 4)), nullptr);
}

TEST_F(BoardTouchTest, PiecesWithoutAPictureAreFoundOnTheirCell)
{
    drawBoard({"1 2"}); // no art: the pieces have no size
    ASSERT_EQ(at(0, 1)->getBoundingBox().size.width, 0.f);
    const engine::Vec2 nearCorner = BoxSprite::cellCentre(0, 1) + engine::Vec2(-37, 37);
    EXPECT_EQ(board->getTouchBoxSprite(board->candies(), nearCorner), at(0, 1));
    EXPECT_EQ(board->touchAt(screen(0, 0, 37, -37)).col, 0);
    const Board::TouchCell empty = board->touchAt(screen(3, 5));
    EXPECT_EQ(empty.row, 3) << "an empty cell on the board is still the cell under the point";
    EXPECT_EQ(empty.col, 5);
    EXPECT_EQ(board->touchAt(screen(0, 0, -45, 0)).col, -1);
    // A scaled board elsewhere on the screen: the screen point is converted into its space.
    board->setPosition(300, 500);
    board->setScale(0.5f);
    const Board::TouchCell scaled = board->touchAt(board->convertToWorldSpace(BoxSprite::cellCentre(0, 1)));
    EXPECT_EQ(scaled.col, 1);
    EXPECT_EQ(scaled.row, 0);
    const Board::TouchCell scaledEmpty = board->touchAt(board->convertToWorldSpace(BoxSprite::cellCentre(6, 2)));
    EXPECT_EQ(scaledEmpty.row, 6);
    EXPECT_EQ(scaledEmpty.col, 2);
}

} // namespace
