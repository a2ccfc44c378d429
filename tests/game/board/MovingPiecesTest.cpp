/*
 * Runs butterflies, walkers, conveyor belts and colour highlights on a Board in a scene, stepping
 * the director frame by frame and checking states, positions, locks and recorded effects. A test
 * draws its start as a picture, sets pieces off through destroy(), run() or launch(), steps until
 * something lands or a time has passed, and compares the board with an expected picture. The level
 * and the effects recorder outlive a board, so tests that loop over setUp() and count effects
 * clear or subtract what earlier cases recorded. A flight ends when the butterfly turns invisible;
 * removals may need a few more frames, hence the extra steps before a picture is read.
 */
#include "game/board/PieceKinds.h"

#include "game/board/BlastChain.h"
#include "game/board/Board.h"
#include "game/board/BoardSpriteView.h"
#include "game/board/ButterflyFlight.h"
#include "game/board/ConveyorRules.h"
#include "game/board/PieceState.h"
#include "game/board/WalkerRules.h"

#include "engine/platform/Random.h"
#include "tests/support/PieceBoardFixture.h"
#include "tests/support/SpriteBoardPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using BlastChain::framesFor;
using Picture = std::vector<std::string>;

constexpr const char* kFlySound = "sounds/battle_butterfly_die.mp3";

// Holds the helpers the tests share. A picture cell reads piece/floor/cover, with trailing parts
// left out, a dot for an empty cell and 0 for a part that is absent: 3/0/120 is piece 3 with no
// floor, under cover 120. The last string is row 0.
class MovingPiecesTest : public testsupport::PieceBoardFixture {
protected:
    void SetUp() override
    {
        PieceBoardFixture::SetUp();
        // The fixed seed makes the random draws repeat from run to run, so a failure can be
        // reproduced. It comes after the base set-up, so that draws made there cannot shift the
        // sequence.
        engine::Random::seed(11);
    }

    // A new board in the scene, set up from the picture, replacing the previous one.
    void setUp(const Picture& picture, int flow = FlowDirection::TowardsLowerRow)
    {
        board->removeFromParent();
        board = Board::create();
        director().getRunningScene()->addChild(board);
        board->setLevelContext(&level);
        // The list is replaced, not extended, so the level holds no board of an earlier case. A
        // test with two boards has to fill the list again after this call.
        level.boards = {board};
        testsupport::setUpBoardFromPicture(*board, &level, effects, picture, flow);
    }

    Picture picture(int height, int width) const
    {
        return testsupport::pictureOf(BoardSpriteView(*board), height, width);
    }

    // The cast gives null both for an empty cell and for a piece of another kind; walkersRun()
    // relies on this to pick out the walkers.
    template <typename Kind>
    Kind* pieceAt(int row, int col) const
    {
        return dynamic_cast<Kind*>(board->getCandy(row, col));
    }

    // Frames stepped until `done` holds (-1 when it does not within `limit`).
    int framesUntil(const std::function<bool()>& done, int limit = 600)
    {
        // The frame is stepped before the check, so the result is at least 1 even when `done`
        // already held on entry. Callers compare it with 0 to catch a flight that does not end.
        for (int frame = 1; frame <= limit; ++frame) {
            director().stepFrame();
            if (done()) return frame;
        }
        return -1;
    }

    // Looks the piece up by address in the board's list of delayed removals, so it also finds one
    // that is no longer listed in its cell.
    bool waitsForRemoval(const BoxSprite* piece) const
    {
        const auto& list = board->delayBoxSprites();
        return std::any_of(list.begin(), list.end(), [piece](const auto& p) { return p.get() == piece; });
    }

    // The butterfly takes off as its removal makes it, towards a target the test names (the
    // board's own choice is tested with the board's target rules); `track` >= 0 replaces
    // the track it chooses.
    void launch(ButterflyBoxSprite* b, CellPos target, int track = -1)
    {
        b->destroying = true;
        b->startRow = b->row;
        b->startCol = b->col;
        b->changeLayerAndCreateFlyingAni();
        b->carriesGold = ButterflyFlight::carriesGoldFrom(*board->getCellInfo(b->row, b->col));
        b->targetRow = target.row;
        b->targetCol = target.col;
        b->initFlyTrack();
        // initFlyTrack() writes `track` itself, so the replacement has to come after it and before
        // fly().
        if (track >= 0) b->track = track;
        b->fly();
    }

    // Every walker of the board runs once, in row-major order, as the board's turn end does.
    void walkersRun()
    {
        // The walkers are listed before any of them runs, so a run that changes the board cannot
        // make the scan skip a walker or meet one twice.
        std::vector<ElfBoxSprite*> walkers;
        for (int r = 0; r < Board::kRows; ++r)
            for (int c = 0; c < Board::kCols; ++c)
                if (auto* w = pieceAt<ElfBoxSprite>(r, c)) walkers.push_back(w);
        for (ElfBoxSprite* w : walkers) w->run();
    }

    // The cast is unchecked: it relies on the board's conveyor list holding belts and nothing
    // else.
    void conveyorsRun()
    {
        for (const auto& belt : board->conveyors()) static_cast<ConvoyerBoxSprite*>(belt.get())->run();
    }
};

// --- butterflies -----------------------------------------------------------------------

TEST_F(MovingPiecesTest, TheTrackFollowsTheColumnAndTheAngleToTheTarget)
{
    // A screen position separate from the cell tells the two inputs of the choice apart. The first
    // two butterflies are shown at row 2, straight below a target in row 3, while their own row 4
    // is above it; they get tracks 5 and 2 instead of the 0 of a butterfly that is below in both
    // senses.
    struct Case {
        CellPos butterfly;
        CellPos shownAt; // where the butterfly is on screen as it takes off
        CellPos target;
        int track;
    };
    // Angles count clockwise from straight up. From (4, 0) the target (1, 1) lies three rows down
    // and one column right, about 162 degrees, which is beyond 135 and gives track 2. The target
    // (6, 1) lies two rows up and one column right, about 27 degrees, and gives track 0.
    const Case cases[] = {
        // Straight up on screen, but from a row that is not below the target's.
        {{4, 8}, {2, 8}, {3, 8}, 5},
        {{4, 0}, {2, 0}, {3, 0}, 2},
        // Straight up from below.
        {{2, 8}, {2, 8}, {5, 8}, 0},
        {{2, 0}, {2, 0}, {5, 0}, 0},
        // Column 8 by angle: -90 -> 4, -135 -> 5, 180 (straight down) -> 0.
        {{4, 8}, {4, 8}, {4, 5}, 4},
        {{4, 8}, {4, 8}, {2, 6}, 5},
        {{4, 8}, {4, 8}, {1, 8}, 0},
        // Column 0 by angle: 90 -> 1, beyond 135 -> 2, up to 45 -> 0.
        {{4, 0}, {4, 0}, {4, 3}, 1},
        {{4, 0}, {4, 0}, {1, 1}, 2},
        {{4, 0}, {4, 0}, {6, 1}, 0},
    };
    for (const Case& c : cases) {
        setUp({});
        // The picture is empty, so the test adds the two element records itself before it creates
        // the pieces.
        effects.addElement(421);
        effects.addElement(3);
        auto* b = static_cast<ButterflyBoxSprite*>(board->createBoxSprite(421));
        b->setPos(c.butterfly.row, c.butterfly.col);
        board->createBoxSprite(3)->setPos(c.target.row, c.target.col);
        b->changeLayerAndCreateFlyingAni();
        // The position is set after setPos() and the layer change, so the butterfly shows at
        // `shownAt` while row and col keep its cell.
        b->setPosition(BoxSprite::cellCentre(c.shownAt.row, c.shownAt.col));
        b->targetRow = c.target.row;
        b->targetCol = c.target.col;
        b->initFlyTrack();
        EXPECT_EQ(b->track, c.track) << c.butterfly.row << "," << c.butterfly.col << " -> " << c.target.row << ","
                                     << c.target.col;
        EXPECT_EQ(b->targetPoint, BoxSprite::cellCentre(c.target.row, c.target.col));
    }
}

TEST_F(MovingPiecesTest, AFlightPassesItsTrackPointsAndLastsItsTime)
{
    struct Case {
        int track;
        std::size_t points; // the track's points and the target
    };
    // Track 0 is the straight flight with its own time, so its `points` value is not read. The
    // other counts include the target: track 1 has one point of its own, tracks 3 and 6 have
    // three.
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{3, 4}, Case{6, 4}}) {
        setUp({". . . . . . . . .", ". . . . 421 . . . .", ". . . . . . . . .", ". . . . . . 3 . ."});
        // The reference keeps the butterfly alive for the checks after the landing, when the board
        // no longer lists it in a cell.
        engine::RefPtr<ButterflyBoxSprite> b(pieceAt<ButterflyBoxSprite>(2, 4));
        ASSERT_NE(b.get(), nullptr);
        const std::size_t soundsBefore = effects.sounds.size();
        launch(b.get(), {0, 6}, c.track);
        ASSERT_EQ(b->track, c.track);
        EXPECT_EQ(effects.sounds.size(), soundsBefore + 1);
        EXPECT_EQ(effects.sounds.back(), kFlySound);
        EXPECT_EQ(b->getParent(), board->getEffectLayer());
        EXPECT_EQ(board->getCandy(2, 4), nullptr) << "out of the board's lists from take-off";

        float time = ButterflyFlight::straightFlightTime(ButterflyFlight::kFlightUnit);
        if (c.track != 0) {
            ASSERT_EQ(b->flightPoints.size(), c.points);
            EXPECT_GE(b->flightUnit, 0.51f);
            EXPECT_LE(b->flightUnit, 0.55f);
            // The flight takes one unit per point but no less than 1.4 seconds. Two points give
            // 1.02 to 1.10, so track 1 is raised to 1.4; four points give 2.04 to 2.20 and keep
            // their own time.
            time = std::max(b->flightUnit * static_cast<float>(c.points), 1.4f);
        }
        // Each point is passed on the way; the arrival takes the flight time.
        std::vector<float> nearest(b->flightPoints.size(), 1e9f);
        const int frames = framesUntil([&] {
            for (std::size_t i = 0; i < b->flightPoints.size(); ++i)
                nearest[i] = std::min(nearest[i], b->getPosition().distance(b->flightPoints[i]));
            return !b->isVisible();
        });
        // Arrival is seen only at the end of a whole frame, so it may show one frame later than
        // the computed count but not earlier.
        EXPECT_GE(frames, framesFor(time)) << c.track;
        EXPECT_LE(frames, framesFor(time) + 1) << c.track;
        // Positions are sampled once a frame, so a track point is passed closely rather than met
        // exactly; the limit of 4 units allows for that.
        for (std::size_t i = 0; i < nearest.size(); ++i) EXPECT_LT(nearest[i], 4.f) << c.track << " point " << i;
        EXPECT_EQ(b->getPosition(), BoxSprite::cellCentre(0, 6));
        EXPECT_EQ(board->getCandy(0, 6), nullptr) << "the target piece is destroyed";
        EXPECT_TRUE(waitsForRemoval(b.get()));
    }
}

TEST_F(MovingPiecesTest, TheArrivalDestroysOrMarksWhatLiesOnTheTarget)
{
    // A landing takes the piece first, then the cover, then the floor, except that a cover shields
    // the piece below it: 3/0/120 loses 120 and keeps 3. Gold carried from floor 130 is laid on
    // the target while the start cell keeps its own. Treasure 30 stays and gets no gold under it.
    struct Case {
        const char* what;
        Picture before;
        int carriedEffect;
        Picture after;
    };
    // The butterfly (colour 2) takes off from (0, 0) and lands on (0, 2).
    const Case cases[] = {
        {"carried gold lays golden floor under a plain piece", {"421/130 . 3"}, 0, {"0/130 . 0/130"}},
        {"a treasure stays", {"421/130 . 30"}, 0, {"0/130 . 30"}},
        {"a covered piece is removed through the board: its cover takes the hit", {"421 . 3/0/120"}, 0, {". . 3"}},
        {"without a piece the cover goes", {"421 . 0/0/110"}, 0, {". . ."}},
        {"without piece or cover the floor goes", {"421 . 0/40"}, 0, {". . ."}},
        {"a golden floor stays", {"421 . 0/130"}, 0, {". . 0/130"}},
        {"a carried bomb goes off where it lands", {"421 . 3"}, 3, {". . ."}},
        {"carried gold over ice: the ice goes and the golden floor stays laid", {"421/130 . 3/40"}, 0, {"0/130 . 0/130"}},
    };
    for (const Case& c : cases) {
        setUp(c.before);
        // The record of element 3 is copied to key 71 with an animation of its own, so the blast
        // of carried effect 3 can be recognised as {9, 71} among the recorded animations. The list
        // is cleared to leave out earlier cases.
        qen::Element bomb = effects.elements[3];
        bomb.f2 = cc::AnimationID{9, 71};
        effects.elements[71] = bomb;
        effects.animations.clear();
        engine::RefPtr<ButterflyBoxSprite> b(pieceAt<ButterflyBoxSprite>(0, 0));
        ASSERT_NE(b.get(), nullptr) << c.what;
        b->setCarriedEffect(c.carriedEffect);
        launch(b.get(), {0, 2});
        ASSERT_GT(framesUntil([&] { return !b->isVisible(); }), 0) << c.what;
        director().runFrames(2);
        EXPECT_EQ(picture(1, 3), c.after) << c.what;
        for (int col = 0; col < 3; ++col) {
            // The cell's bottomId and the floor sprite describe the same floor and have to agree
            // after each landing: 130 in both where gold lies, 0 where there is no sprite.
            const BoxSprite* floor = board->getBottom(0, col);
            EXPECT_EQ(board->getCellInfo(0, col)->bottomId, floor ? floor->type : 0) << c.what << ": the cell's floor field";
        }
        const bool bombShown = std::count(effects.animations.begin(), effects.animations.end(), cc::AnimationID{9, 71}) == 1;
        EXPECT_EQ(bombShown, c.carriedEffect == 3) << c.what;
        EXPECT_FALSE(board->isLockByButterfly(0, 0)) << c.what;
        EXPECT_FALSE(board->isLockByButterfly(0, 2)) << c.what;
    }
}

// A butterfly that lands where only something no hit takes is left (an infection source, a
// stick, a belt) leaves it alone: handed to the board's removal it would stay busy for good
// and the board would never rest again.
TEST_F(MovingPiecesTest, ALandingOnWhatNoHitTakesLeavesItAndTheBoardAtRest)
{
    // With `choosesItself` the butterfly starts through destroy(), which also reserves the target,
    // so that case checks that the reservation is given back. The other cases use launch() to
    // reach a cell the test picks.
    struct Case {
        const char* what;
        Picture before;
        bool choosesItself; // the board's own choice (and reservation) instead of a given target
        Picture after;
    };
    const Case cases[] = {
        {"an infection source on ice, chosen by the board", {"421 280/40"}, true, {". 280/40"}},
        {"an infection source", {"421 . 280"}, false, {". . 280"}},
        {"a stick without a piece", {"421 . 0/0/205"}, false, {". . 0/0/205"}},
        {"a belt without a piece", {"421 . 0/291"}, false, {". . 0/291"}},
    };
    for (const Case& c : cases) {
        setUp(c.before);
        engine::RefPtr<ButterflyBoxSprite> b(pieceAt<ButterflyBoxSprite>(0, 0));
        ASSERT_NE(b.get(), nullptr) << c.what;
        const int width = c.choosesItself ? 2 : 3;
        if (c.choosesItself) {
            b->destroy();
            ASSERT_TRUE(b->isHaveTarget()) << c.what;
            EXPECT_EQ((CellPos{b->targetRow, b->targetCol}), (CellPos{0, 1})) << c.what;
        } else {
            launch(b.get(), {0, 2});
        }
        ASSERT_GT(framesUntil([&] { return !b->isVisible(); }), 0) << c.what;
        // A piece left busy would show only once the removals have had time to finish, so 30
        // frames pass before the board has to be idle and unlocked.
        director().runFrames(30);
        EXPECT_EQ(picture(1, width), c.after) << c.what;
        EXPECT_EQ(board->getBoardState(), PieceState::Idle) << c.what;
        EXPECT_FALSE(board->isLocked()) << c.what;
    }
}

TEST_F(MovingPiecesTest, ATakeOffLocksItsCellAndTheTargetUntilTheLanding)
{
    setUp({"421/130 . . 3"});
    engine::RefPtr<ButterflyBoxSprite> b(pieceAt<ButterflyBoxSprite>(0, 0));
    BoxSprite* target = board->getCandy(0, 3);
    // destroy() does the whole take-off at once: it picks the only target, reserves it and locks
    // both cells before a frame is stepped.
    b->destroy();
    ASSERT_TRUE(b->isHaveTarget());
    EXPECT_EQ((CellPos{b->targetRow, b->targetCol}), (CellPos{0, 3}));
    EXPECT_TRUE(b->carriesGold);
    EXPECT_EQ(target->state, PieceState::Destroying) << "reserved for the butterfly";
    EXPECT_TRUE(board->isLockByButterfly(0, 0));
    EXPECT_TRUE(board->isLockByButterfly(0, 3));
    // A second hit on a flying butterfly must not start another flight; the single take-off sound
    // shows that it did not.
    b->destroy();
    EXPECT_EQ(std::count(effects.sounds.begin(), effects.sounds.end(), std::string(kFlySound)), 1) << "one take-off";

    ASSERT_GT(framesUntil([&] { return !b->isVisible(); }), 0);
    EXPECT_FALSE(board->isLockByButterfly(0, 0));
    EXPECT_FALSE(board->isLockByButterfly(0, 3));
    director().runFrames(2);
    EXPECT_EQ(picture(1, 4), (Picture{"0/130 . . 0/130"})) << "the golden floor travels to the target";
}

TEST_F(MovingPiecesTest, TwoButterfliesInFlightNeverChooseOneCell)
{
    setUp({"421 422 . . 3 . 4"});
    engine::RefPtr<ButterflyBoxSprite> first(pieceAt<ButterflyBoxSprite>(0, 0));
    engine::RefPtr<ButterflyBoxSprite> second(pieceAt<ButterflyBoxSprite>(0, 1));
    first->destroy();
    second->destroy();
    ASSERT_TRUE(first->isHaveTarget());
    ASSERT_TRUE(second->isHaveTarget());
    EXPECT_EQ(first->targetRow, 0);
    EXPECT_EQ(second->targetRow, 0);
    // Which butterfly gets which target is left open, so the columns are compared as a pair: the
    // lower has to be 4 and the higher 6.
    EXPECT_EQ(std::min(first->targetCol, second->targetCol), 4);
    EXPECT_EQ(std::max(first->targetCol, second->targetCol), 6);
    ASSERT_GT(framesUntil([&] { return !first->isVisible() && !second->isVisible(); }), 0);
    director().runFrames(2);
    EXPECT_EQ(picture(1, 7), (Picture{". . . . . . ."}));

    // With one target for two, the second finds none and is removed where it stands.
    setUp({"421 422 . . 3"});
    engine::RefPtr<ButterflyBoxSprite> flying(pieceAt<ButterflyBoxSprite>(0, 0));
    engine::RefPtr<ButterflyBoxSprite> late(pieceAt<ButterflyBoxSprite>(0, 1));
    flying->destroy();
    // Column 4 is the only target and `flying` already holds it, so `late` goes to the removal
    // list without a flight and leaves its own cell unlocked.
    late->destroy();
    EXPECT_TRUE(flying->isHaveTarget());
    EXPECT_FALSE(late->isHaveTarget());
    EXPECT_TRUE(waitsForRemoval(late.get()));
    EXPECT_FALSE(board->isLockByButterfly(0, 1));
    EXPECT_TRUE(board->isLockByButterfly(0, 4));
}

TEST_F(MovingPiecesTest, ATargetOnTheBoardBeingPlayedIsTakenAndFreedThere)
{
    setUp({"421"});
    Board* own = board;
    Board* played = Board::create();
    director().getRunningScene()->addChild(played);
    testsupport::setUpBoardFromPicture(*played, &level, effects, {". . 3"});
    // The butterfly's board holds nothing else, so a target can come only from the board being
    // played, which currentBoard names by its index in this list.
    level.boards = {own, played};
    level.currentBoard = 1;
    engine::RefPtr<ButterflyBoxSprite> b(pieceAt<ButterflyBoxSprite>(0, 0));
    BoxSprite* target = played->getCandy(0, 2);
    b->destroy();
    ASSERT_TRUE(b->isHaveTarget());
    EXPECT_EQ(target->state, PieceState::Destroying);
    // Locks belong to a board, not to the level: the start cell is locked on the butterfly's board
    // and the target cell on the other. The landing has to free each on its own board.
    EXPECT_TRUE(own->isLockByButterfly(0, 0));
    EXPECT_TRUE(played->isLockByButterfly(0, 2));
    ASSERT_GT(framesUntil([&] { return !b->isVisible(); }), 0);
    EXPECT_FALSE(own->isLockByButterfly(0, 0));
    EXPECT_FALSE(played->isLockByButterfly(0, 2));
    EXPECT_EQ(played->getCandy(0, 2), nullptr);
}

TEST_F(MovingPiecesTest, AButterflyWithNoTargetIsRemovedAtOnceAndFreesItsCell)
{
    setUp({". 421 ."});
    engine::RefPtr<ButterflyBoxSprite> b(pieceAt<ButterflyBoxSprite>(0, 1));
    b->destroy();
    // No frame has been stepped yet: without a target the butterfly hides, joins the removal list
    // and leaves its cell unlocked within destroy(). The trail particle is still shown once, and
    // the node has left its parent two frames later.
    EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(waitsForRemoval(b.get()));
    EXPECT_FALSE(b->isHaveTarget());
    EXPECT_FALSE(board->isLockByButterfly(0, 1));
    EXPECT_EQ(std::count(effects.sounds.begin(), effects.sounds.end(), std::string(kFlySound)), 0) << "it never flies";
    EXPECT_EQ(std::count(effects.particleGroups.begin(), effects.particleGroups.end(),
                         std::string(ButterflyBoxSprite::kTrailParticle)),
              1);
    director().runFrames(2);
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(picture(1, 3), (Picture{". . ."}));
}

// --- walkers ---------------------------------------------------------------------------

// Walkers walk against the flow: on these boards pieces fall towards row 0, walkers go up.
TEST_F(MovingPiecesTest, AWalkerWalksIntoItsNextCellOrWaits)
{
    // Walkers in a column move as a group: with 3, 300, 301 they go from rows 1 and 0 to rows 2
    // and 1, and piece 3 drops two cells, from row 2 to row 0. In the last case the next cell
    // holds a plain piece, yet the cover in row 3, beyond the gap, still stops the walk.
    struct Case {
        const char* what;
        Picture before;
        Picture after;
    };
    const Case cases[] = {
        {"a plain piece changes places with it", {"3", "300"}, {"300", "3"}},
        {"behind two walkers the piece goes to the last one's cell", {"3", "300", "301"}, {"300", "301", "3"}},
        {"a block stops it", {"10", "300"}, {"10", "300"}},
        {"a rock stops it", {"90", "300"}, {"90", "300"}},
        {"an empty cell stops it", {".", "300"}, {".", "300"}},
        {"a cover on the way to the edge stops it", {"0/0/110", ".", "3", "300"}, {"0/0/110", ".", "3", "300"}},
    };
    for (const Case& c : cases) {
        setUp(c.before);
        const int height = static_cast<int>(c.before.size());
        walkersRun();
        director().runFrames(2);
        // Whether a walk is expected follows from the two pictures, so cases that stay put skip
        // the state check. In both walking cases a walker stands at (0, 0), and it is still listed
        // there while it moves.
        const bool walks = c.before != c.after;
        if (walks) {
            EXPECT_EQ(pieceAt<ElfBoxSprite>(0, 0)->state, PieceState::Swapping) << c.what;
        }
        EXPECT_EQ(picture(height, 1), c.before) << c.what << ": nothing lands before the step time";
        director().runFrames(framesFor(WalkerRules::kStepTime));
        EXPECT_EQ(picture(height, 1), c.after) << c.what;
        // Pieces that moved and pieces that stayed must all end idle and centred on the cell they
        // are listed in, or sprites and grid would have drifted apart.
        for (const auto& piece : board->candies()) {
            EXPECT_EQ(piece->state, PieceState::Idle) << c.what;
            EXPECT_EQ(piece->getPosition(), BoxSprite::cellCentre(piece->row, piece->col)) << c.what;
        }
        EXPECT_FALSE(level.levelOver) << c.what;
    }
}

TEST_F(MovingPiecesTest, WalkersWithNowhereToGoLoseTheLevelOnce)
{
    // Nine strings put the walkers in row 8, the top row of the board, with no cell ahead of them.
    setUp({"300 . 301", ". . .", ". . .", ". . .", ". . .", ". . .", ". . .", ". . .", ". . ."});
    ElfBoxSprite* left = pieceAt<ElfBoxSprite>(8, 0);
    ElfBoxSprite* right = pieceAt<ElfBoxSprite>(8, 2);
    walkersRun();
    EXPECT_EQ(left->state, PieceState::Swapping);
    // One frame short of the step time the level still goes on, and two frames later it is lost.
    // Both walkers end 38 units above their cell and both report, so lossReports is 2, but the
    // form opens once.
    director().runFrames(framesFor(WalkerRules::kStepTime) - 1);
    EXPECT_FALSE(level.levelOver) << "the loss waits for the last move";
    director().runFrames(2);
    EXPECT_EQ(left->getPosition(), BoxSprite::cellCentre(8, 0) + engine::Vec2(0, 38));
    EXPECT_EQ(right->getPosition(), BoxSprite::cellCentre(8, 2) + engine::Vec2(0, 38));
    EXPECT_TRUE(level.levelOver);
    EXPECT_EQ(level.lossReports, 2);
    EXPECT_EQ(level.openedForms, (std::vector<std::string>{"lose"}));
}

// A walker with nowhere to go after the level has ended (the winning move, or the last move
// with the offer of more moves open) stays at rest on its cell, so the board is idle for the
// won level's bonus; once play goes on it fails at the next turn end.
TEST_F(MovingPiecesTest, AWalkerWithNowhereToGoWaitsOnceTheLevelHasEnded)
{
    setUp({"300", ".", ".", ".", ".", ".", ".", ".", "."});
    ElfBoxSprite* walker = pieceAt<ElfBoxSprite>(8, 0);
    ASSERT_NE(walker, nullptr);
    // The flag is set before the run, and the frames below cover a whole step, so a walker that
    // had set off would be seen away from its cell. Clearing the flag and running again then gives
    // the usual loss, so waiting has used nothing up.
    level.levelOver = true;
    walkersRun();
    director().runFrames(framesFor(WalkerRules::kStepTime) + 2);
    EXPECT_EQ(board->getBoardState(), PieceState::Idle);
    EXPECT_EQ(walker->getPosition(), BoxSprite::cellCentre(8, 0));
    EXPECT_EQ(level.lossReports, 0);
    EXPECT_TRUE(level.openedForms.empty());

    level.levelOver = false;
    walkersRun();
    director().runFrames(framesFor(WalkerRules::kStepTime) + 2);
    EXPECT_EQ(walker->getPosition(), BoxSprite::cellCentre(8, 0) + engine::Vec2(0, 38));
    EXPECT_EQ(level.lossReports, 1);
    EXPECT_EQ(level.openedForms, (std::vector<std::string>{"lose"}));
}

TEST_F(MovingPiecesTest, ARemovedWalkerHandsItsFirstCellToTheBoardOnce)
{
    setUp({"3", "300"});
    engine::RefPtr<ElfBoxSprite> walker(pieceAt<ElfBoxSprite>(0, 0));
    // This call notes cell (0, 0), and the second one, made after the step to row 1, must not
    // replace it. With destroy() called twice as well, the board's list has to hold (0, 0) once,
    // with neither (1, 0) nor a duplicate.
    walker->initCreateCellData();
    walkersRun();
    director().runFrames(framesFor(WalkerRules::kStepTime) + 1);
    // Without this check a walker that had not moved would pass too, as both calls would then see
    // the same cell.
    ASSERT_EQ(walker->row, 1);
    walker->initCreateCellData();
    walker->destroy();
    walker->destroy();
    EXPECT_EQ(board->createElfCells(), (std::vector<CellPos>{{0, 0}}));
    EXPECT_FALSE(walker->randomDeathVariant);
}

// --- conveyors -------------------------------------------------------------------------

TEST_F(MovingPiecesTest, BeltsInARowCarryTheirPiecesTogether)
{
    setUp({"3/291 4/291 ."});
    // The animation is put into the belt's record after setUp(), and the list is cleared, so the
    // count of 2 below means one animation per belt.
    effects.elements[291].f2 = cc::AnimationID{9, 291};
    effects.animations.clear();
    BoxSprite* first = board->getCandy(0, 0);
    BoxSprite* second = board->getCandy(0, 1);
    conveyorsRun();
    // The flag is up during the start delay and drops as the pieces begin to move, so the first
    // wait measures the delay and the second the move alone. Each piece goes one cell right; 4
    // ends in column 2, which has no belt.
    EXPECT_TRUE(board->conveyorRunning);
    const int start = framesUntil([&] { return !board->conveyorRunning; });
    EXPECT_GE(start, framesFor(ConveyorRules::kStartDelay));
    EXPECT_LE(start, framesFor(ConveyorRules::kStartDelay) + 1);
    EXPECT_EQ(first->state, PieceState::Swapping);
    EXPECT_EQ(second->state, PieceState::Swapping);
    EXPECT_EQ(std::count(effects.animations.begin(), effects.animations.end(), cc::AnimationID{9, 291}), 2);

    const int arrival = framesUntil([&] { return first->state == PieceState::Idle; });
    EXPECT_EQ(arrival, framesFor(ConveyorRules::kMoveTime));
    EXPECT_EQ(second->state, PieceState::Idle) << "both arrive in the same frame";
    EXPECT_EQ(picture(1, 3), (Picture{"0/291 3/291 4"}));
    EXPECT_EQ(second->getPosition(), BoxSprite::cellCentre(0, 2));
}

TEST_F(MovingPiecesTest, ACoverTravelsWithItsBeltAndItsCellFieldFollows)
{
    // A loop of four belts: right, up, left, down.
    setUp({"6/292 5/295", "3/291/120 4/296"});
    // 291 carries 3 right, 296 carries 4 up, 295 carries 5 left and 292 carries 6 down. Each cell
    // is left and filled in the same move, so no piece may overwrite one that has yet to leave.
    // Cover 120 goes with 3 from (0, 0) to (0, 1).
    conveyorsRun();
    director().runFrames(framesFor(ConveyorRules::kStartDelay) + 1);
    EXPECT_EQ(board->getCellInfo(0, 0)->topId, 0) << "emptied at once: its feeding belt carries no cover";
    // During the move neither cell lists the cover; this field is filled only at arrival.
    EXPECT_EQ(board->getCellInfo(0, 1)->topId, 0);
    director().runFrames(framesFor(ConveyorRules::kMoveTime) + 1);
    EXPECT_EQ(picture(2, 2), (Picture{"5/292 4/295", "6/291 3/296/120"}));
    EXPECT_EQ(board->getCellInfo(0, 1)->topId, 120);
    EXPECT_EQ(board->getTop(0, 1)->getPosition(), BoxSprite::cellCentre(0, 1));
}

TEST_F(MovingPiecesTest, StoppedBeltsAndEndedLevelsCarryNothing)
{
    struct Case {
        bool stopped;
        bool levelOver;
    };
    // A stopped belt still raises conveyorRunning and lowers it after the delay, but moves and
    // animates nothing. Once the level is over the flag is not raised at all.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        setUp({"3/291 ."});
        board->conveyorStopped = c.stopped;
        level.levelOver = c.levelOver;
        effects.animations.clear();
        conveyorsRun();
        EXPECT_EQ(board->conveyorRunning, !c.levelOver);
        director().runFrames(framesFor(ConveyorRules::kStartDelay + ConveyorRules::kMoveTime) + 2);
        EXPECT_FALSE(board->conveyorRunning);
        EXPECT_EQ(picture(1, 2), (Picture{"3/291 ."}));
        EXPECT_EQ(board->getCandy(0, 0)->state, PieceState::Idle);
        EXPECT_TRUE(effects.animations.empty());
    }
}

// --- highlights ------------------------------------------------------------------------

TEST_F(MovingPiecesTest, ColouredPiecesShowTheirHighlightOnTheEffectLayer)
{
    setUp({"2 421 10"});
    // The highlight's animation is read from f5. Different values for 2 and 421 show which piece
    // drew and in which order.
    effects.elements[2].f5 = cc::AnimationID{5, 1};
    effects.elements[421].f5 = cc::AnimationID{5, 2};
    effects.animations.clear();
    for (int col = 0; col < 3; ++col) board->getCandy(0, col)->showPathFindingEffect();
    EXPECT_EQ(effects.animations, (std::vector<cc::AnimationID>{{5, 1}, {5, 2}})) << "the block has none";
    ASSERT_EQ(board->getEffectLayer()->getChildrenCount(), 2u);
    const engine::Node* shown = board->getEffectLayer()->getChildren().front();
    EXPECT_EQ(shown->getPosition(), BoxSprite::cellCentre(0, 0));
    EXPECT_EQ(shown->getLocalZOrder(), 20);

    // Piece 3 is given the block's record, which has no highlight, so a coloured piece must draw
    // nothing either and the count stays at 2.
    effects.elements[3] = effects.elements[10];
    board->createBoxSprite(3)->showPathFindingEffect();
    EXPECT_EQ(effects.animations.size(), 2u) << "no highlight in its record: nothing";
}

} // namespace
