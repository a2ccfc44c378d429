/*
 * Steps a level controller frame by frame and checks how it loads a level, tours its boards,
 * decides the end of a move, switches boards and closes. Levels come from builders of resting
 * boards on which nothing falls or matches by itself, so a test changes one cell, counter or flag
 * and sees only that effect. Tests of counters and goals stop at make(); tests of play call
 * start(), then runUntilPlaying() to get through the tour, and some step one more frame so that
 * the controller is stable. Results are read from the controller's fields, the board's pieces, and
 * the calls, forms and sounds recorded by the fixture. Those records add up over a test, so loops
 * that count calls clear them first.
 */
#include "game/level/LevelController.h"

#include "game/board/BlastChain.h"
#include "game/board/Board.h"
#include "game/board/BoxSprite.h"
#include "game/board/BoardSpriteView.h"
#include "game/board/Level.h"
#include "game/board/MatchRules.h"
#include "game/board/PieceKinds.h"
#include "game/board/PieceState.h"
#include "game/data/RunDataManager.h"
#include "game/level/LevelManager.h"

#include "qenCore/data/EditorDataManager.h"
#include "tests/support/GameDataFile.h"
#include "tests/support/ResourceFolder.h"

#include "tests/support/LevelControllerFixture.h"

#include <gtest/gtest.h>

namespace {

using testsupport::LevelFileBuilder;

// Length in seconds handed to update() when a test calls it directly instead of stepping the
// director.
constexpr float kFrame = 1.f / 60.f;

// A board of 81 fixed pieces with no line anywhere, one possible move (the 5 at (0, 2) with
// the 1 above it) and no spawn cells: nothing falls, nothing matches, nothing reshuffles,
// so every frame of play is an idle frame.
LevelFileBuilder restingBoards(const std::vector<int>& slots);
// A single resting board in slot 0. Its goal, set in restingBoards, is two pieces of colour 1, so
// two onCandyAcquired(1) calls meet it.
LevelFileBuilder restingLevel(int moves = 20)
{
    LevelFileBuilder builder = restingBoards({0});
    builder.moves(static_cast<int16_t>(moves));
    return builder;
}

// A level of resting boards in the given slots, played in that order.
LevelFileBuilder restingBoards(const std::vector<int>& slots)
{
    LevelFileBuilder builder;
    builder.colourCount(5).seed(3).moves(20).addDropWeight(1, 1).addTarget(1, 2);
    for (std::size_t pos = 0; pos < slots.size(); ++pos) {
        // A board's place in the list is its play position, independent of its slot: {2, 4} plays
        // slot 2 first, and {4, 2, 0} starts in slot 4.
        testsupport::LevelFileBoard& board = builder.addBoard(slots[pos], static_cast<int16_t>(pos));
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col) {
                // Neighbours in a row differ by 2 and neighbours in a column by 1, modulo 5, so no
                // two touching cells share a colour. Row 0 reads 1 3 5 2 4 1 3 5 2 and row 1 reads
                // 2 4 1 3 5 2 4 1 3. Changing the factors or the modulus can create lines and
                // break the tests that rely on a quiet board.
                board.cell(row, col).elementId = static_cast<int16_t>(1 + (row + 2 * col) % 5);
                board.cell(row, col).flowDirection = FlowDirection::TowardsLowerRow;
            }
        // Turns the 3 at (0, 1) into a 1, so row 0 starts 1 1 5. Swapping the 5 with the 1 at (1,
        // 2) gives 1 1 1, the move that keeps the board from being reshuffled.
        board.cell(0, 1).elementId = 1;
    }
    return builder;
}

// Two resting boards played in slots 2 and 4; the goal (a 6) stands only on the second,
// and the first may hold a wooden block left to clear.
LevelFileBuilder goalOnSecondBoard(bool leftoverBlock)
{
    // Built as a separate level because the goal and colour count differ: only the two boards are
    // taken over, not the goal of two 1s that restingBoards sets.
    LevelFileBuilder resting = restingBoards({2, 4});
    LevelFileBuilder level;
    level.colourCount(6).seed(3).moves(20).addDropWeight(1, 1).addTarget(6, 1);
    // The assignment replaces the whole board, play position included, so slot 2 stays first and
    // slot 4 second even though addBoard is given no position here.
    for (int slot : {2, 4}) level.addBoard(slot) = resting.board(slot);
    // The resting pattern holds colours 1 to 5 only, so this is the single 6 of the level and the
    // first board has nothing for the goal.
    level.board(4).cell(8, 0).elementId = 6;
    if (leftoverBlock) level.board(2).cell(8, 8).elementId = 10;
    return level;
}

// GoogleTest builds a new fixture object for each test, so recorded calls and sounds don't carry
// over between tests. They do carry over between controllers made within one test.
class LevelControllerTest : public testsupport::LevelControllerFixture {};

// Reads the state right after construction, before startLevel, so the values are those of the
// level file and nothing has been played or drawn yet.
TEST_F(LevelControllerTest, ALevelGivesTheGoalsMovesSeedAndFirstBoardOfThePlayOrder)
{
    LevelFileBuilder builder = restingLevel(17);
    builder.seed(77).addTarget(30, 2);
    // Slot 0 is moved to play position 1 and slot 2 takes position 0, so a controller that took
    // the lowest slot as its first board would give 0 instead of 2.
    builder.board(0).position = 1;
    builder.addBoard(2, 0).fillElements(1);
    LevelController* c = make(builder);
    ASSERT_NE(c, nullptr);

    EXPECT_EQ(c->curBoardIndex, 2);
    EXPECT_EQ(c->moveCount, 17);
    // The state still equals the seed, so building the controller has drawn no random number. A
    // draw added to construction would shift the start fill and everything after it for a given
    // seed.
    EXPECT_EQ(c->random->state(), 77);
    EXPECT_EQ(c->getLevel()->getRandom(), c->random.get());
    ASSERT_EQ(c->targets_.size(), 2u);
    EXPECT_EQ(c->targets_[0].id, 1);
    EXPECT_EQ(c->targets_[0].needed, 2);
    EXPECT_EQ(c->targets_[0].collected, 0);
    EXPECT_EQ(c->targets_[1].id, 30);
    EXPECT_EQ(c->targets_[1].needed, 2);
    EXPECT_TRUE(c->isLastMovesWarningPending);
    EXPECT_EQ(c->curPropType, LevelController::kPropNone);
    EXPECT_EQ(c->getBoard(2), c->getLevel()->getBoard(2));
    // Slots outside the board range answer null on both sides instead of reading past the slots.
    EXPECT_EQ(c->getBoard(-1), nullptr);
    EXPECT_EQ(c->getBoard(6), nullptr);
}

// Level progress with five normal and five tower levels whose files tell by their moves
// which one was read.
class LevelControllerByNumberTest : public testsupport::LevelControllerFixture {
protected:
    // Fills the shared managers that the numbered constructor reads: first the game data from the
    // file, then the run data, then a reset of the level manager. The move counts 11, 33 and 22
    // identify the three level files.
    void SetUp() override
    {
        LevelControllerFixture::SetUp();
        testsupport::GameDataFile file(10);
        file.tables[4] = {"general", std::vector<int16_t>(20, 1), {}};
        file.tables[4].records.push_back({{}, std::vector<testsupport::GameDataFile::Cell>(20, 0)});
        // Sets the two level counts to 5 in the only record of the table; its other cells stay 0.
        file.tables[4].records[0].cells[18] = 5;
        file.tables[4].records[0].cells[19] = 5;
        folder.write("gamedata.bin", file.bytes());
        ASSERT_TRUE(cc::EditorDataManager::getInstance().initGameDataWithFile("gamedata.bin"));
        qen::RunDataManager::getInstance().initDatas();
        LevelManager::getInstance().reset();
        writeLevel("export/level_3.bin", 11);
        writeLevel("export/level_7.bin", 33);
        writeLevel("tower/level_3.bin", 22);
    }
    // The managers are singletons and outlive the fixture, so they are emptied here.
    // WithoutALevelTheControllerDoesNothing depends on there being no level progress left over
    // from these tests.
    void TearDown() override
    {
        LevelManager::getInstance().reset();
        cc::EditorDataManager::getInstance().clear();
        qen::RunDataManager::getInstance().clear();
        LevelControllerFixture::TearDown();
    }
    void writeLevel(const std::string& path, int16_t moves)
    {
        const std::vector<unsigned char> bytes = restingLevel(moves).bytes();
        folder.write(path, std::string(bytes.begin(), bytes.end()));
    }

    testsupport::ResourceFolder folder;
};

// Normal and event levels share the export folder but not their numbers. Normal 3 and event 7
// load, while normal 7 and event 3 give no level although export/level_7.bin and
// export/level_3.bin exist. Tower 3 reads its own folder, which shows in the 22 moves instead of
// 11.
TEST_F(LevelControllerByNumberTest, TheLevelComesFromTheFileOfTheMode)
{
    struct Case {
        bool event, tower;
        int number;
        int moves; // -1: no level
    };
    for (const Case& tc : {Case{false, false, 3, 11}, Case{false, true, 3, 22}, Case{true, false, 7, 33},
                           Case{false, false, 7, -1}, Case{true, false, 3, -1}, Case{false, true, 7, -1}}) {
        SCOPED_TRACE(testing::Message() << tc.event << tc.tower << tc.number);
        // Both flags are set for each case because the manager keeps them from the case before.
        LevelManager::getInstance().isEventMode = tc.event;
        LevelManager::getInstance().isTowerMode = tc.tower;
        // Uses the constructor that looks the level up by number and mode, not the fixture's
        // make(), which takes a builder.
        LevelController c(tc.number, &layer, gameLayer.get());
        if (tc.moves < 0) {
            EXPECT_EQ(c.getLevel(), nullptr);
            continue;
        }
        ASSERT_NE(c.getLevel(), nullptr);
        EXPECT_EQ(c.moveCount, tc.moves);
        // The number is recorded as the level being played once a level has been found.
        EXPECT_EQ(LevelManager::getInstance().playingLevel, tc.number);
    }
}

TEST_F(LevelControllerTest, WithoutALevelTheControllerDoesNothing)
{
    // No level file can be read: level progress has no levels at all.
    LevelManager::getInstance().reset();
    // Mode 0 is a normal level, 1 an event level and 2 a tower level, so each way of looking up a
    // file is tried without one.
    for (int mode = 0; mode < 3; ++mode) {
        LevelManager::getInstance().isEventMode = mode == 1;
        LevelManager::getInstance().isTowerMode = mode == 2;
        LevelController c(3, &layer, gameLayer.get());
        layer.controller = &c;
        EXPECT_EQ(c.getLevel(), nullptr);
        c.startLevel();
        c.update(kFrame);
        director().runFrames(40);
        EXPECT_FALSE(c.isUpdating());
        EXPECT_EQ(c.getBoardsLayer(), nullptr);
        EXPECT_FALSE(c.fillBoard());
        EXPECT_FALSE(c.fillReady());
        EXPECT_EQ(c.getBoard(0), nullptr);
        // With no goals to miss, the goal test answers true. The check after the loop that the
        // layer got no calls matters for this reason: an update that went on to decide the move
        // would report a win.
        EXPECT_TRUE(c.isGoalAttainment());
        EXPECT_EQ(c.getTargetCountPersent(), 0.f);
        EXPECT_EQ(c.getTreasureCountInScreen(), 0);
        EXPECT_FALSE(c.isHaveCandyRunning());
        c.reduceMoveCount();
        c.clearAllBoardsBGCoverImage();
    }
    LevelManager::getInstance().reset();
    // Across the three modes nothing reached the layer: no counter refresh from reduceMoveCount
    // and no win or loss from update.
    EXPECT_TRUE(layer.calls.empty());
}

// The slot gives the place, three to a row: x is 684 * (slot % 3) - 3 and y is 1026 * (slot / 3) -
// 20. Slot 5 lies in column 2 of row 1, giving (1365, 1006). The play position gives the z order,
// counted from 1, so slot 0, played last, has z 4.
TEST_F(LevelControllerTest, BoardsAreLaidOutInThreeColumnsLockedAndTheCameraStartsAtTheLastPlayPosition)
{
    LevelController* c = start(restingBoards({1, 5, 3, 0}));
    ASSERT_NE(c, nullptr);
    engine::Node* boards = c->getBoardsLayer();
    ASSERT_NE(boards, nullptr);
    EXPECT_EQ(boards->getParent(), gameLayer.get());
    EXPECT_EQ(boards->getContentSize().width, 1368.f);
    EXPECT_EQ(boards->getContentSize().height, 3078.f);

    struct Expected {
        int slot;
        float x, y;
        int z;
    };
    for (const Expected& e : {Expected{1, 681.f, -20.f, 1}, Expected{5, 1365.f, 1006.f, 2}, Expected{3, -3.f, 1006.f, 3},
                              Expected{0, -3.f, -20.f, 4}}) {
        SCOPED_TRACE(e.slot);
        Board* b = board(e.slot);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getParent(), boards);
        EXPECT_EQ(b->getPosition(), engine::Vec2(e.x, e.y));
        EXPECT_FLOAT_EQ(b->getScale(), 0.89f);
        EXPECT_EQ(b->getLocalZOrder(), e.z);
        EXPECT_TRUE(b->isLocked());
        EXPECT_EQ(b->getLevelContext(), c);
    }
    // Slot 0 is the last of the play order 1, 5, 3, 0, and the tour starts there. The current
    // board is already slot 1, so the camera and curBoardIndex differ until the tour ends.
    EXPECT_EQ(boards->getPosition(), LevelController::cameraPosition(0));
    EXPECT_EQ(LevelController::cameraPosition(5), engine::Vec2(-1368.f, -1026.f));
    EXPECT_EQ(c->curBoardIndex, 1);
}

// The tour: 0.5 s, then per earlier play position a 1.0 s move and a 0.3 s pause; the
// boards stay locked and the per-frame step off until it ends.
TEST_F(LevelControllerTest, TheStartTourShowsEveryBoardFromTheLastBackToTheFirst)
{
    struct Case {
        std::vector<int> slots;
        double seconds;
    };
    for (const Case& tc : {Case{{0}, 0.5}, Case{{4, 2, 0}, 0.5 + 2 * 1.3}}) {
        SCOPED_TRACE(tc.slots.size());
        LevelController* c = start(restingBoards(tc.slots));
        ASSERT_NE(c, nullptr);
        engine::Node* boards = c->getBoardsLayer();
        const int total = BlastChain::framesFor(tc.seconds);

        std::vector<engine::Vec2> stops; // camera positions held during the pauses
        // Stops one frame short of the end, so the locked boards and the idle step are checked up
        // to the last frame before play. The final frame is stepped separately below.
        for (int frame = 1; frame < total; ++frame) {
            director().stepFrame();
            ASSERT_FALSE(c->isUpdating()) << frame;
            for (int slot : tc.slots) ASSERT_TRUE(board(slot)->isLocked()) << frame;
            // Samples the camera while it stands still: one frame before the first move, then in
            // the middle of each 0.3 s pause. With three boards the moves end at 1.5 s and 2.8 s,
            // so the samples fall at 1.65 s and 2.95 s. A sample taken during a move would match
            // no board's position.
            if (frame == BlastChain::framesFor(0.5) - 1 || frame == BlastChain::framesFor(0.5 + 1.0 + 0.15)
                || frame == BlastChain::framesFor(0.5 + 2.3 + 0.15))
                stops.push_back(boards->getPosition());
        }
        director().stepFrame();
        // Unlocking, touches on the first board and the start of the per-frame step come together
        // on this frame, with the camera exactly on the first board.
        EXPECT_TRUE(c->isUpdating());
        for (int slot : tc.slots) EXPECT_FALSE(board(slot)->isLocked());
        EXPECT_TRUE(board(tc.slots.front())->isTouchEnabled());
        EXPECT_EQ(boards->getPosition(), LevelController::cameraPosition(tc.slots.front()));
        if (tc.slots.size() == 3) {
            ASSERT_EQ(stops.size(), 3u);
            EXPECT_EQ(stops[0], LevelController::cameraPosition(0));
            EXPECT_EQ(stops[1], LevelController::cameraPosition(2));
            EXPECT_EQ(stops[2], LevelController::cameraPosition(4));
        }
        controller.reset();
    }
}

// A controller closed in the middle of its tour, a pause or a board switch leaves nothing
// behind that would call it.
TEST_F(LevelControllerTest, ClosingTheLevelStopsItsTourPausesAndUpdate)
{
    // Phase 0 closes during the tour, phase 1 with a pause added by delay(), phase 2 while the
    // camera moves to the second board. The level used switches boards as soon as play starts, so
    // phases 1 and 2 find board 4 locked.
    for (int phase = 0; phase < 3; ++phase) {
        SCOPED_TRACE(phase);
        LevelController* c = start(goalOnSecondBoard(false));
        ASSERT_NE(c, nullptr);
        if (phase == 0) {
            director().runFrames(10);
        } else {
            ASSERT_TRUE(runUntilPlaying());
            ASSERT_TRUE(board(4)->isLocked()) << "the camera moves to the second board";
        }
        if (phase == 1) c->delay(0.2f);
        director().stepFrame();
        controller.reset();
        // The boards layer hangs on the game layer, which outlives the controller, so the
        // controller has to take it away when it is destroyed.
        EXPECT_EQ(gameLayer->getChildrenCount(), 0u);
        // Frames go on after the controller is gone so that an action or scheduled call still
        // bound to it would run and show up here.
        director().runFrames(120);
    }
}

// One acquired piece counts for each matching goal that is still open, and a full goal takes no
// more.
TEST_F(LevelControllerTest, GoalsTakeEveryOpenTargetAndCountWhatIsMissing)
{
    LevelFileBuilder builder = restingLevel();
    builder.addTarget(1, 5).addTarget(30, 3);
    LevelController* c = make(builder);
    ASSERT_NE(c, nullptr);
    // Goals: 2 of colour 1, 5 of colour 1, 3 treasures.
    EXPECT_EQ(c->getLoseTargetCount(), 10);
    EXPECT_FLOAT_EQ(c->getTargetCountPersent(), 1.f);
    EXPECT_EQ(c->getTreasureTargetCount(), 3);

    struct Step {
        CandyAndTargetID acquired;
        int first, second, treasure;
        int missing;
    };
    // From 10 missing: a 1 counts for both colour goals (8 left), and so does id 50 (6 left). The
    // next 1 finds the first goal full at 2 and raises only the second (5 left). A 30 counts for
    // the treasures (4 left), and a 2 matches no goal.
    for (const Step& s : {Step{1, 1, 1, 0, 8}, Step{50, 2, 2, 0, 6}, Step{1, 2, 3, 0, 5}, Step{30, 2, 3, 1, 4},
                          Step{2, 2, 3, 1, 4}}) {
        SCOPED_TRACE(s.acquired);
        c->onCandyAcquired(s.acquired);
        EXPECT_EQ(c->targets_[0].collected, s.first);
        EXPECT_EQ(c->targets_[1].collected, s.second);
        EXPECT_EQ(c->targets_[2].collected, s.treasure);
        EXPECT_EQ(c->getLoseTargetCount(), s.missing);
        EXPECT_FLOAT_EQ(c->getTargetCountPersent(), static_cast<float>(s.missing) / 10.f);
    }
    EXPECT_EQ(c->getTreasureTargetCount(), 2);
    EXPECT_FALSE(c->isGoalAttainment());
    // Gives three 30s and three 1s where two of each are missing. The surplus must not push a goal
    // past its need, or the missing count would fall below 0.
    for (int i = 0; i < 6; ++i) c->onCandyAcquired(i % 2 ? 1 : 30);
    EXPECT_TRUE(c->isGoalAttainment());
    EXPECT_EQ(c->getLoseTargetCount(), 0);
    EXPECT_EQ(c->getTargetCountPersent(), 0.f);

    // A level without goals is met from the start and misses nothing (no division by 0).
    LevelFileBuilder none;
    none.addBoard(0, 0).fillElements(1);
    c = make(none);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isGoalAttainment());
    EXPECT_EQ(c->getTargetCountPersent(), 0.f);
}

// The warning belongs to the step from 6 to 5 and is guarded by isLastMovesWarningPending, which
// is cleared when it plays and not set again by added moves.
TEST_F(LevelControllerTest, TheLastMovesWarningPlaysOnceAsTheCounterGoesFromSixToFive)
{
    LevelController* c = make(restingLevel(8));
    ASSERT_NE(c, nullptr);
    const auto warnings = [this] {
        return static_cast<int>(std::count(effects.sounds.begin(), effects.sounds.end(), "sounds/battle_last_5step.mp3"));
    };
    c->reduceMoveCount();
    c->reduceMoveCount();
    EXPECT_EQ(c->moveCount, 6);
    EXPECT_EQ(warnings(), 0);
    c->reduceMoveCount();
    EXPECT_EQ(c->moveCount, 5);
    EXPECT_EQ(warnings(), 1);
    EXPECT_EQ(layer.count("changeEmoji 2"), 1);
    EXPECT_EQ(layer.count("showLastMovesWarning"), 1);
    EXPECT_FALSE(c->isLastMovesWarningPending);

    // Moves bought back above six do not bring the warning back.
    c->buyMoreMoves();
    EXPECT_EQ(c->moveCount, 10);
    // With false as second argument the counter display is not refreshed. Buying moves doesn't
    // refresh it either, so the count below holds the 3 reductions before and the 7 from 7 down to
    // 0.
    c->addMoves(-3, false);
    EXPECT_EQ(c->moveCount, 7);
    while (c->moveCount > 0) c->reduceMoveCount();
    EXPECT_EQ(warnings(), 1);
    EXPECT_EQ(layer.count("showLastMovesWarning"), 1);
    EXPECT_EQ(layer.count("updateMoveCountUI"), 3 + 7);

    // The last move raises the prop form's pop-up flag; an empty counter stays at 0.
    EXPECT_TRUE(c->isPopupForm);
    // Reducing an empty counter changes nothing and doesn't refresh the display, so the count
    // stays at 10.
    c->reduceMoveCount();
    EXPECT_EQ(c->moveCount, 0);
    EXPECT_EQ(layer.count("updateMoveCountUI"), 3 + 7);

    // No warning once the level is over.
    c = make(restingLevel(6));
    // The new controller has its own pending flag and goes from 6 to 5, so only the level-over
    // state holds the warning back. The sounds are still those of the whole test, hence 1 and not
    // 0.
    c->setLevelOver(true);
    c->reduceMoveCount();
    EXPECT_EQ(c->moveCount, 5);
    EXPECT_EQ(warnings(), 1);
}

// Added moves clear the level-over flag, without which the controller would take no further
// decision. Buying adds 5 (0 to 5) and leaves the display alone, while addMoves refreshes it when
// told to.
TEST_F(LevelControllerTest, BuyingMovesReopensTheLevel)
{
    LevelController* c = make(restingLevel(0));
    ASSERT_NE(c, nullptr);
    c->setLevelOver(true);
    c->buyMoreMoves();
    EXPECT_EQ(c->moveCount, 5);
    EXPECT_FALSE(c->isLevelOver());
    c->setLevelOver(true);
    c->addMoves(3, true);
    EXPECT_EQ(c->moveCount, 8);
    EXPECT_FALSE(c->isLevelOver());
    EXPECT_EQ(layer.count("updateMoveCountUI"), 1);
    // Through the interface the call takes no flag and refreshes the display, as true does in the
    // controller's own version.
    static_cast<ILevelContext*>(c)->addMoves(3);
    EXPECT_EQ(c->moveCount, 11);
    EXPECT_EQ(layer.count("updateMoveCountUI"), 2);
}

// The end of a move is decided on an idle frame: goals first, then moves, then reshuffles.
TEST_F(LevelControllerTest, TheEndOfAMoveIsDecidedOnlyOnAnIdleFrameGoalsFirst)
{
    // Ways in which a frame can fail to take a decision. None leaves the board at rest; each other
    // value is applied to the level just before the deciding frame.
    enum class Busy { None, Delaying, PieceSwapping, LevelOver, Locked };
    struct Case {
        const char* name;
        bool goalMet;
        int moves;
        int noMatchCount;
        Busy busy;
        const char* decision; // null: none
    };
    const Case cases[] = {
        {"goal met on the last move wins", true, 0, 0, Busy::None, "showWin"},
        {"goal met wins before the reshuffle failure", true, 3, 25, Busy::None, "showWin"},
        {"no moves left", false, 0, 0, Busy::None, "showMoreForm"},
        {"no moves beats reshuffles", false, 0, 25, Busy::None, "showMoreForm"},
        {"twenty reshuffles fail", false, 3, 20, Busy::None, "showFailFormByShuffle"},
        {"nineteen do not", false, 3, 19, Busy::None, nullptr},
        {"moves left, goal open", false, 3, 0, Busy::None, nullptr},
        {"a pause runs", true, 0, 0, Busy::Delaying, nullptr},
        {"a piece swaps", false, 0, 0, Busy::PieceSwapping, nullptr},
        {"the level is over", true, 0, 0, Busy::LevelOver, nullptr},
        {"the board is locked", false, 0, 25, Busy::Locked, nullptr},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        layer.calls.clear();
        layer.forms.clear();
        layer.bonusAtOnce = false;
        LevelController* c = start(restingLevel());
        ASSERT_TRUE(runUntilPlaying());
        director().stepFrame();
        // The frame before has to be idle and undecided. Only then do the changes below explain
        // what the next frame does.
        ASSERT_TRUE(c->isStable);
        ASSERT_TRUE(layer.calls.empty());

        if (tc.goalMet) {
            c->onCandyAcquired(1);
            c->onCandyAcquired(1);
        }
        // The counters are set directly, past reduceMoveCount, so that no display call or warning
        // gets into the recorded calls.
        c->moveCount = tc.moves;
        c->noMatchCount = tc.noMatchCount;
        BoxSprite* piece = board()->getCandy(4, 4);
        switch (tc.busy) {
        case Busy::None: break;
        case Busy::Delaying: c->delay(0.2f); break;
        // One piece out of its idle state is enough to keep the whole board from counting as at
        // rest.
        case Busy::PieceSwapping: piece->state = PieceState::Swapping; break;
        case Busy::LevelOver: c->setLevelOver(true); break;
        case Busy::Locked: board()->setLocked(true); break;
        }
        director().stepFrame();
        const int decided = layer.count("showWin") + layer.count("showMoreForm") + layer.count("showFailFormByShuffle");
        if (tc.decision) {
            // Several conditions can hold at once, such as a met goal with 25 reshuffles, so the
            // total is checked too: just one outcome may be reported.
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(layer.count(tc.decision), 1);
            EXPECT_TRUE(c->isLevelOver());
        } else {
            EXPECT_EQ(decided, 0);
        }
        // A finished level still rests, so isStable stays true for it and the level-over flag
        // alone stops the decision. A pause, a swap or a lock makes the frame unstable.
        EXPECT_EQ(c->isStable, tc.busy == Busy::None || tc.busy == Busy::LevelOver);
        EXPECT_EQ(c->acceptsTouches(), c->isStable && !c->isDelaying);

        // Once the board rests again the waiting decision is taken.
        if (tc.busy == Busy::Delaying || tc.busy == Busy::PieceSwapping) {
            piece->state = PieceState::Idle;
            // Covers the 0.2 s pause plus one frame, since the decision needs an idle frame after
            // the pause has ended. A pause leads to the win, a swap to the form for more moves.
            director().runFrames(static_cast<unsigned>(BlastChain::framesFor(0.2)) + 1);
            EXPECT_EQ(layer.count(tc.goalMet ? "showWin" : "showMoreForm"), 1);
        }
        controller.reset();
    }
}

// A charged cover runs its release first; out of moves is decided once it has finished.
TEST_F(LevelControllerTest, ZeroMovesWaitForARunningChargingCover)
{
    LevelFileBuilder builder = restingLevel(1);
    builder.board(0).cell(4, 4).topId = 430;
    LevelController* c = start(builder);
    ASSERT_TRUE(runUntilPlaying());
    auto* cover = dynamic_cast<ChargeBoxSprite*>(board()->getTop(4, 4));
    ASSERT_NE(cover, nullptr);
    // Two hits only charge the cover; the third, after the move counter has reached 0, makes its
    // release due.
    for (int hit = 0; hit < 2; ++hit) {
        cover->destroy();
        director().runFrames(10);
    }
    c->reduceMoveCount();
    cover->destroy();
    ASSERT_TRUE(board()->hasChargerBoxsRun());
    // On this frame both the empty counter and the due release are waiting. The release goes first
    // and takes itself off the list of covers to run, so a check of that list alone would let the
    // form open too early.
    director().stepFrame();
    EXPECT_EQ(layer.count("showMoreForm"), 0);
    EXPECT_FALSE(board()->hasChargerBoxsRun()) << "the release started on that frame";
    ASSERT_TRUE(director().runUntil([this] { return layer.count("showMoreForm") > 0; }, 600));
    EXPECT_EQ(layer.count("showMoreForm"), 1);
}

// Belts about to move keep the level waiting: from the turn end until the belts pick up
// what they carry nothing fills, matches or takes a touch, so nothing lands on or leaves a
// belt cell while its belt is about to carry it.
TEST_F(LevelControllerTest, TheLevelWaitsWhileBeltsAreAboutToMove)
{
    for (CandyAndTargetID id : {291, 292, 295, 296}) effects.addElement(id);
    LevelFileBuilder builder = restingLevel();
    // A loop of four belts: right, up, left, down.
    builder.board(0).cell(4, 4).bottomId = 291;
    // Rows count upwards, so the loop runs (4, 4) right to (4, 5), up to (5, 5), left to (5, 4)
    // and down to (4, 4) again. The piece from (4, 4) must therefore end at (4, 5).
    builder.board(0).cell(4, 5).bottomId = 296;
    builder.board(0).cell(5, 5).bottomId = 295;
    builder.board(0).cell(5, 4).bottomId = 292;
    LevelController* c = start(builder);
    ASSERT_TRUE(runUntilPlaying());
    director().stepFrame();
    ASSERT_TRUE(c->isStable);
    // A 3 by the resting pattern, while (4, 5) holds a 5, so the check at the end fails if the
    // belts did not move.
    const CandyAndTargetID carried = board()->getCandy(4, 4)->type;

    board()->setTurnEndPending(true);
    director().stepFrame();
    ASSERT_TRUE(board()->conveyorRunning);
    int waited = 0;
    while (board()->conveyorRunning && waited < 60) {
        director().stepFrame();
        ++waited;
        // The belts pick up their pieces on this frame, so the rule about waiting no longer
        // applies to it.
        if (!board()->conveyorRunning) break;
        EXPECT_FALSE(c->isStable) << waited;
        EXPECT_FALSE(c->acceptsTouches()) << waited;
    }
    // The frame that set conveyorRunning was stepped before counting began, which accounts for the
    // one frame less than 0.35 s.
    EXPECT_GE(waited, BlastChain::framesFor(0.35) - 1);
    ASSERT_TRUE(director().runUntil([&] { return c->isStable; }, 120));
    ASSERT_NE(board()->getCandy(4, 5), nullptr);
    EXPECT_EQ(board()->getCandy(4, 5)->type, carried);
}

// With no moves left from the start, the form for more moves is due at once and only the falling
// column holds it back.
TEST_F(LevelControllerTest, NoDecisionIsTakenWhilePiecesFall)
{
    LevelFileBuilder builder = restingLevel(0);
    builder.board(0).cell(0, 0).elementId = -1; // column 0 falls one cell at the start
    LevelController* c = start(builder);
    ASSERT_TRUE(runUntilPlaying());
    int frames = 0;
    while (layer.count("showMoreForm") == 0 && frames < 120) {
        EXPECT_FALSE(c->isStable);
        director().stepFrame();
        ++frames;
        if (board()->getBoardState() != PieceState::Idle) {
            EXPECT_EQ(layer.count("showMoreForm"), 0) << frames;
        }
    }
    EXPECT_EQ(layer.count("showMoreForm"), 1);
    // The form can't come before a one-cell fall is over: 0.05 s of lead-in and 0.08 s for the
    // cell.
    EXPECT_GE(frames, BlastChain::framesFor(0.05 + 0.08));
    for (int row = 0; row < 8; ++row) EXPECT_NE(board()->getCandy(row, 0), nullptr) << row;
    // The gap moves from the bottom of column 0 to its top and stays there, as the level has no
    // spawn cell to fill it.
    EXPECT_EQ(board()->getCandy(8, 0), nullptr);
}

// A resolved group pauses the step for 0.2 s and raises the piece score by 5.
TEST_F(LevelControllerTest, AResolvedGroupPausesPlayAndRaisesThePieceScore)
{
    LevelFileBuilder builder = restingLevel();
    builder.board(0).cell(0, 1).elementId = 1;
    builder.board(0).cell(0, 2).elementId = 1; // 1 1 1 along row 0
    LevelController* c = start(builder);
    ASSERT_TRUE(runUntilPlaying());
    ASSERT_TRUE(c->isDelaying);
    // The line is resolved on the very frame play starts, so the score per piece has already gone
    // from 10 to 15.
    EXPECT_EQ(c->pieceScore(), 15);
    EXPECT_FALSE(c->acceptsTouches());
    int frames = 0;
    while (c->isDelaying && frames < 60) {
        director().stepFrame();
        ++frames;
    }
    EXPECT_EQ(frames, BlastChain::framesFor(0.2));
    EXPECT_EQ(c->pieceScore(), 15);
}

// The lambda builds, starts and closes a level and returns both boards as text, so fills can be
// compared by seed. It doesn't run the tour, so the empty cell at (4, 4) is still empty when it is
// checked.
TEST_F(LevelControllerTest, TheStartFillHasNoReadyLineAndRepeatsForASeed)
{
    const auto fill = [this](int colours, int16_t seed) {
        LevelFileBuilder builder;
        builder.colourCount(static_cast<int16_t>(colours)).seed(seed).addTarget(1, 5);
        for (int16_t id = 1; id <= colours; ++id) builder.addDropWeight(id, 1);
        for (int slot : {0, 4}) {
            // Slot 4 is played first and slot 0 second, so the fill is also checked on boards
            // whose play order differs from their slot order.
            testsupport::LevelFileBoard& b = builder.addBoard(slot, static_cast<int16_t>(slot == 0 ? 1 : 0));
            b.cell(4, 4).elementId = -1;
            b.cell(5, 5).exists = 0;
            b.cell(6, 6).elementId = 90; // a rock stays where it is
        }
        LevelController* c = start(builder);
        std::string pictures;
        for (int slot : {0, 4}) {
            Board* b = board(slot);
            EXPECT_FALSE(MatchRules::hasMatch(BoardSpriteView(*b))) << slot;
            EXPECT_EQ(b->getCandy(4, 4), nullptr);
            EXPECT_EQ(b->getCandy(5, 5), nullptr);
            EXPECT_EQ(b->getCandy(6, 6)->type, 90);
            // Pieces of the fills drawn again are gone from the list and the scene.
            EXPECT_EQ(b->candies().size(), 79u);
            // 81 cells less the empty one and the missing one leave 79 pieces, the rock included.
            // A larger number of children would mean that sprites of a rejected fill were left in
            // the scene.
            EXPECT_EQ(b->getElementLayer()->getChildrenCount(), 79u);
            pictures += picture(slot, 9, 9);
        }
        EXPECT_TRUE(c->startPieces.empty());
        controller.reset();
        return pictures;
    };
    // Six colours: whole fills are drawn until one has no line; three colours: the lines
    // left after the last whole fill are broken piece by piece.
    for (int colours : {6, 3}) {
        SCOPED_TRACE(colours);
        const std::string first = fill(colours, 42);
        // Equal seeds must give equal boards, including the fills thrown away on the way, so each
        // random draw has to come from the level's own generator and in a fixed order.
        EXPECT_EQ(fill(colours, 42), first);
        EXPECT_NE(fill(colours, 43), first);
    }
}

// The first board of the play order (slot 2) holds nothing the goal wants; play moves to
// the second (slot 4) once the first has no leftover block to clear.
TEST_F(LevelControllerTest, PlayMovesToTheNextBoardWhenTheCurrentOneHasNoTargetsLeft)
{
    for (const bool leftoverBlock : {false, true}) {
        SCOPED_TRACE(leftoverBlock);
        layer.calls.clear();
        LevelFileBuilder level = goalOnSecondBoard(leftoverBlock);
        LevelController* c = start(level);
        ASSERT_TRUE(runUntilPlaying());
        Board* first = board(2);
        Board* second = board(4);

        int waited = 0;
        // Without a leftover block the switch has already happened on the frame play started, so
        // the loop doesn't run and waited stays 0. With one, the board is kept until the block at
        // (8, 8) is gone.
        while (c->curBoardIndex == 2 && waited < 300) {
            director().stepFrame();
            ++waited;
        }
        ASSERT_EQ(c->curBoardIndex, 4);
        EXPECT_EQ(c->curOrderPos, 1);
        if (leftoverBlock) {
            EXPECT_GT(waited, 0);
            EXPECT_EQ(first->getCandy(8, 8), nullptr);
        } else {
            EXPECT_EQ(waited, 0);
        }

        // The camera moves for 1.2 s with the new board locked, then touches change boards.
        int moving = 0;
        // During the camera move only the new board is locked, and the old one keeps its touch
        // setting until the end. Touches are refused by the controller meanwhile, not by that
        // setting.
        while (second->isLocked() && moving < 200) {
            EXPECT_TRUE(first->isTouchEnabled());
            director().stepFrame();
            ++moving;
            if (second->isLocked()) {
                EXPECT_FALSE(c->acceptsTouches());
            }
        }
        EXPECT_EQ(moving, BlastChain::framesFor(1.2));
        EXPECT_EQ(c->getBoardsLayer()->getPosition(), LevelController::cameraPosition(4));
        EXPECT_FALSE(first->isTouchEnabled());
        EXPECT_TRUE(second->isTouchEnabled());
        // The unlocking frame itself is not yet stable; touches are accepted after one more idle
        // frame.
        director().stepFrame();
        EXPECT_TRUE(c->acceptsTouches());
        controller.reset();
    }
}

// A level whose goals no board can show (the score) and that has no next board keeps its
// reshuffles and hints on the board being played.
TEST_F(LevelControllerTest, WithoutANextBoardPlayStaysAndReshufflesCount)
{
    LevelFileBuilder level;
    level.colourCount(5).seed(3).moves(20).addDropWeight(1, 1).addTarget(10, 100000);
    level.addBoard(0) = restingLevel().board(0);
    LevelController* c = start(level);
    ASSERT_TRUE(runUntilPlaying());
    // The condition for leaving the board holds, so what keeps play here is the lack of a next
    // board. If the step returned at this point, the reshuffle count and the hint below would
    // never be handled.
    ASSERT_TRUE(board()->isNoTarget());
    // Starts from counts left by earlier frames: a board with a possible move sets the reshuffle
    // count back to 0, and an idle time of 11 s brings the hint, which restarts the timer.
    c->noMatchCount = 5;
    c->idleTime = 11.f;
    director().stepFrame();
    EXPECT_EQ(c->curBoardIndex, 0);
    EXPECT_EQ(c->curOrderPos, 0);
    EXPECT_EQ(c->noMatchCount, 0) << "the board has a move";
    EXPECT_LT(c->idleTime, 1.f) << "the hint was shown";
}

// Three pieces of three colours never give a move however they are shuffled: the level
// (a score goal, which no board can show) fails after its twentieth reshuffle in a row.
TEST_F(LevelControllerTest, ABoardWithoutMovesFailsAfterTwentyReshuffles)
{
    LevelFileBuilder level;
    level.colourCount(3).seed(3).moves(20).addDropWeight(1, 1).addTarget(10, 100000);
    testsupport::drawBoardBlock(level.addBoard(0, 0), "1 2 3", FlowDirection::TowardsLowerRow);
    LevelController* c = start(level);
    ASSERT_TRUE(runUntilPlaying());
    int frames = 0;
    while (layer.forms.empty() && frames < 6000) {
        // The count may pass the limit by one at most, so a level that kept reshuffling after its
        // failure would stop here.
        ASSERT_LE(c->noMatchCount, LevelController::kMaxReshuffles + 1);
        director().stepFrame();
        ++frames;
    }
    EXPECT_EQ(layer.forms, std::vector<std::string>{"lose"});
    EXPECT_EQ(layer.count("showFailFormByShuffle"), 1);
    // A reshuffle takes at least one frame and the failure is decided on a further one, so the
    // form can't open sooner.
    EXPECT_GE(frames, LevelController::kMaxReshuffles + 1);
    EXPECT_TRUE(c->isLevelOver());
    // The board still has no move, so the extra frames would report the failure again if the
    // level-over flag didn't prevent it.
    director().runFrames(120);
    EXPECT_EQ(layer.count("showFailFormByShuffle"), 1);
}

// Follows a win to its end: the win is shown, the settlement starts, and once the controller is
// settling and the board rests the win layer opens, the step stops and touches go off.
TEST_F(LevelControllerTest, AWonLevelSettlesOnceAndOpensTheWonForm)
{
    LevelController* c = start(restingLevel(4));
    ASSERT_TRUE(runUntilPlaying());
    c->onCandyAcquired(1);
    c->onCandyAcquired(1);
    director().runFrames(10);
    EXPECT_EQ(layer.count("showWin"), 1);
    EXPECT_EQ(layer.count("processSuperTime"), 1);
    EXPECT_EQ(layer.count("changeSkipSettleBtnState 0"), 1);
    EXPECT_EQ(layer.count("showWinLayer"), 1);
    EXPECT_EQ(layer.forms, std::vector<std::string>{"win"});
    EXPECT_FALSE(c->isUpdating());
    EXPECT_FALSE(board()->isTouchEnabled());

    // The settlement starts once even while the layer has not yet set the settling flag.
    layer.calls.clear();
    // The layer now holds back the settling flag, so the controller keeps stepping over several
    // idle frames between starting the settlement and being told that it runs. It must not start
    // it again on each of them.
    layer.settleAtOnce = false;
    c = start(restingLevel(4));
    ASSERT_TRUE(runUntilPlaying());
    c->onCandyAcquired(1);
    c->onCandyAcquired(1);
    director().runFrames(10);
    EXPECT_EQ(layer.count("processSuperTime"), 1);
    EXPECT_TRUE(c->isUpdating());
    c->setSettling(true);
    // With the flag set, the next idle frame finishes the settlement and opens the win layer.
    director().stepFrame();
    EXPECT_EQ(layer.count("showWinLayer"), 1);
}

// Unlike a win, running out of moves keeps the per-frame step going, since play can resume on the
// same controller.
TEST_F(LevelControllerTest, OutOfMovesTurnsTouchesOffAndBoughtMovesResumePlay)
{
    LevelController* c = start(restingLevel(1));
    ASSERT_TRUE(runUntilPlaying());
    c->reduceMoveCount();
    director().runFrames(3);
    EXPECT_EQ(layer.forms, std::vector<std::string>{"more_5"});
    EXPECT_FALSE(board()->isTouchEnabled());
    EXPECT_TRUE(c->isUpdating());
    c->buyMoreMoves();
    // Buying moves clears the level-over flag; the touches, turned off when the form opened, are
    // switched on by a call of their own.
    c->setBoardTouchEnable(true);
    director().runFrames(3);
    EXPECT_EQ(layer.count("showMoreForm"), 1);
    EXPECT_TRUE(c->acceptsTouches());
}

// The level-over flag set by the first call makes the second one do nothing, so no second form is
// opened.
TEST_F(LevelControllerTest, ALossReportedTwiceEndsTheLevelOnce)
{
    LevelController* c = make(restingLevel());
    ASSERT_NE(c, nullptr);
    c->loseLevel();
    c->loseLevel();
    EXPECT_TRUE(c->isLevelOver());
    EXPECT_EQ(layer.count("showLoseForm"), 1);
    EXPECT_EQ(layer.forms, std::vector<std::string>{"lose"});
}

// The combo is read and cleared on an idle frame, so it counts a whole chain of groups. A combo of
// 2 is dropped, and one of 4 is shown with its number before being cleared.
TEST_F(LevelControllerTest, CombosOfThreeOrMoreAreShownOnTheIdleFrameSmallerOnesReset)
{
    LevelController* c = start(restingLevel());
    ASSERT_TRUE(runUntilPlaying());
    c->comboCount_ = 2;
    director().stepFrame();
    EXPECT_EQ(c->comboCount(), 0);
    c->comboCount_ = 4;
    director().stepFrame();
    EXPECT_EQ(layer.count("playComboAnimation 4"), 1);
    EXPECT_EQ(c->comboCount(), 0);
}

// Slot 3 is first in the play order, so the cell position below must be worked out from board 3
// and not from the lower slot 1.
TEST_F(LevelControllerTest, ScoreAndQueriesReadTheCurrentBoard)
{
    LevelController* c = start(restingBoards({3, 1}));
    ASSERT_TRUE(runUntilPlaying());
    c->addScore(120);
    EXPECT_EQ(c->score(), 120);
    EXPECT_EQ(layer.count("updateScoreUI"), 1);
    EXPECT_EQ(c->getChargeReleaseItemCount(), 3);
    EXPECT_FALSE(c->isHaveCandyRunning());
    // The point (76 a + 38, 76 b + 38) of board 3, with the camera on board 3.
    const engine::Vec2 world = c->getGameItemWorldPosInView(2, 1);
    // The cell (2, 1) has its centre at 76 * 2 + 38 = 190 and 76 * 1 + 38 = 114 on the board, or
    // about (169.1, 101.5) after the 0.89 scale. The board's place and the camera offset are added
    // unscaled, because only the board carries the scale.
    const engine::Vec2 expected = LevelController::cameraPosition(3) + LevelController::boardPosition(3)
                                  + engine::Vec2(190.f, 114.f) * LevelController::kBoardScale;
    EXPECT_NEAR(world.x, expected.x, 1e-3);
    EXPECT_NEAR(world.y, expected.y, 1e-3);
}

} // namespace
