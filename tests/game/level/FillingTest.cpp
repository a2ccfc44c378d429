// Filling and dropping played on sprite boards by the level controller's per-frame step.
#include "game/level/LevelController.h"

#include "game/board/BlastChain.h"
#include "game/board/Board.h"
#include "game/board/BoxSprite.h"
#include "game/board/Level.h"
#include "game/board/PieceState.h"
#include "game/board/RandomObject.h"

#include "tests/support/LevelControllerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

using testsupport::LevelFileBuilder;
using testsupport::pictureLevel;

constexpr int kDown = FlowDirection::TowardsLowerRow;
constexpr int kUp = FlowDirection::TowardsHigherRow;
constexpr int kLeft = FlowDirection::TowardsLowerColumn;
constexpr int kRight = FlowDirection::TowardsHigherColumn;

class FillingTest : public testsupport::LevelControllerFixture {
protected:
    // Starts the level (with a goal nothing meets, so play goes on) and runs its tour.
    LevelController* play(LevelFileBuilder builder)
    {
        builder.addTarget(6, 99);
        LevelController* c = start(builder);
        EXPECT_NE(c, nullptr);
        EXPECT_TRUE(runUntilPlaying());
        return c;
    }

    bool anyMoving() const
    {
        for (int slot = 0; slot < Level::kBoardSlots; ++slot) {
            const Board* b = controller->getBoard(slot);
            if (!b) continue;
            for (const auto& piece : b->candies())
                if (piece->state != PieceState::Idle || piece->getActionByTag(BoxSprite::kBounceTag)) return true;
        }
        return false;
    }
    // Frames until nothing moves or bounces and a frame has filled nothing; returns the frames run.
    int settle(int maxFrames = 300)
    {
        int frames = 0;
        int quiet = 0;
        while (frames < maxFrames && quiet < 3) {
            director().stepFrame();
            ++frames;
            quiet = anyMoving() ? 0 : quiet + 1;
        }
        return frames;
    }

    int landSounds() const
    {
        return static_cast<int>(std::count_if(effects.sounds.begin(), effects.sounds.end(), [](const std::string& s) {
            return s.rfind("sounds/battle_normal_land", 0) == 0;
        }));
    }
};

TEST_F(FillingTest, PiecesFollowTheFlowIntoEmptyCells)
{
    struct Case {
        const char* name;
        const char* picture;
        int flow;
        const char* settled;
    };
    const Case cases[] = {
        {"down", "2\n.\n.", kDown, ".\n.\n2\n"},
        {"up", ".\n.\n2", kUp, "2\n.\n.\n"},
        {"to lower columns", ". . 2", kLeft, "2 . .\n"},
        {"to higher columns", "2 . .", kRight, ". . 2\n"},
        {"no flow direction feeds nothing", "2\n.", 0, "2\n.\n"},
        // The block closes column 0; the piece beside it slides down-left, as the cell
        // beside the target is taken.
        {"diagonal past a blocked column", "10 2\n. 3", kDown, "10 .\n2 3\n"},
        // A stick under the piece closes the way down and nothing can slide round it.
        {"a stick", "2/203\n.", kDown, "2\n.\n"},
        {"a spawn cell makes pieces from the pool", "S.\n.", kDown, "S2\n2\n"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        play(pictureLevel(tc.picture, tc.flow));
        const int rows = static_cast<int>(std::count(tc.settled, tc.settled + std::char_traits<char>::length(tc.settled), '\n'));
        const std::string firstLine(tc.settled, std::strchr(tc.settled, '\n'));
        const int cols = static_cast<int>(std::count(firstLine.begin(), firstLine.end(), ' ')) + 1;
        settle();
        EXPECT_EQ(picture(0, rows, cols), tc.settled);
        for (const auto& piece : board()->candies()) {
            EXPECT_EQ(piece->pathCount, 0);
            EXPECT_EQ(piece->getPosition(), BoxSprite::cellCentre(piece->row, piece->col));
        }
        controller.reset();
    }
}

// A fall over two cells runs as two path runs, the first with the lead-in, and lands once.
TEST_F(FillingTest, AFallKeepsItsPlannedTimingAndLandsOnce)
{
    LevelController* c = make(pictureLevel("2\n.\n.").addTarget(6, 99));
    ASSERT_NE(c, nullptr);
    c->startLevel();
    BoxSprite* piece = board()->getCandy(2, 0);
    ASSERT_NE(piece, nullptr);
    // The frame the per-frame step starts already fills.
    ASSERT_TRUE(runUntilPlaying());
    EXPECT_EQ(piece->state, PieceState::Moving);
    EXPECT_EQ(piece->row, 1);
    int frames = 0;
    while (piece->row != 0 && frames < 100) {
        director().stepFrame();
        ++frames;
    }
    // The second run starts on the frame the first one ends, without a lead-in.
    EXPECT_EQ(frames, BlastChain::framesFor(0.05 + 0.08));
    EXPECT_EQ(piece->pathCount, 2);
    EXPECT_EQ(landSounds(), 0);
    c->landSoundTime = LevelController::kLandSoundGap;
    while (piece->state != PieceState::Idle && frames < 100) {
        director().stepFrame();
        ++frames;
    }
    EXPECT_EQ(frames, BlastChain::framesFor(0.05 + 0.08) + BlastChain::framesFor(0.08));
    EXPECT_EQ(piece->pathCount, 0);
    EXPECT_EQ(landSounds(), 1);
    EXPECT_NE(piece->getActionByTag(BoxSprite::kBounceTag), nullptr);
}

// The portal's entrance (0, 0) feeds its exit (2, 2) only with an idle piece.
TEST_F(FillingTest, APortalFeedsOnlyFromAnIdleEntrance)
{
    LevelFileBuilder builder = pictureLevel("3 # .\n2 # .\n. # .");
    builder.addPortal(0, {0, 0, 0, 0, 2, 2});
    LevelController* c = make(builder.addTarget(6, 99));
    ASSERT_NE(c, nullptr);
    c->startLevel();
    ASSERT_NE(board()->getCellInfo(2, 2)->portalFrom, nullptr);
    BoxSprite* first = board()->getCandy(1, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(runUntilPlaying());

    // While the entrance's piece is still falling the exit stays empty; it passes the
    // portal on the frame it comes to rest.
    EXPECT_EQ(first->row, 0);
    int frames = 0;
    while (first->col == 0 && frames < 60) {
        EXPECT_EQ(board()->getCandy(2, 2), nullptr);
        director().stepFrame();
        ++frames;
    }
    EXPECT_EQ(frames, BlastChain::framesFor(0.05 + 0.08));
    EXPECT_EQ(first->row, 2);
    EXPECT_EQ(first->col, 2);
    EXPECT_EQ(first->state, PieceState::Moving);
    settle();
    EXPECT_EQ(picture(0, 3, 3), ". # .\n. # 3\n. # 2\n");
}

// A piece passing a portal onto another board leaves the old board's list and layer.
TEST_F(FillingTest, APortalToAnotherBoardMovesThePieceToThatBoard)
{
    LevelFileBuilder builder = pictureLevel("2\n.");
    testsupport::drawBoardBlock(builder.addBoard(1, 1), ".\n.", kDown);
    builder.addPortal(0, {0, 0, 0, 1, 0, 1});
    LevelController* c = play(builder);
    ASSERT_NE(c, nullptr);
    settle();
    EXPECT_EQ(picture(0, 2, 1), ".\n.\n");
    EXPECT_EQ(picture(1, 2, 1), ".\n2\n");
    BoxSprite* piece = board(1)->getCandy(0, 0);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getBoard(), board(1));
    EXPECT_EQ(piece->getParent(), board(1)->getElementLayer());
    EXPECT_TRUE(board(0)->candies().empty());
}

// New pieces: plain colours in the settlement, then a treasure, then a butterfly, then the pool.
TEST_F(FillingTest, ASpawnCellChoosesSettlementTreasureButterflyThenPool)
{
    struct Case {
        const char* name;
        bool settling;
        bool treasureGoal;
        bool treasureDropped;
        bool butterflies;
        CandyAndTargetID expected;
    };
    // Seed 1: the first draw is 6 for a plain colour (above the level's three colours) and
    // gives butterfly 422.
    const Case cases[] = {
        {"pool", false, false, false, false, 2},
        {"settlement colour, any of six", true, true, false, true, 6},
        {"treasure before butterfly", false, true, false, true, 30},
        {"one treasure per swap", false, true, true, false, 2},
        {"butterfly", false, false, false, true, 422},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        LevelFileBuilder builder = pictureLevel(tc.butterflies ? "420 S." : "1 S.");
        builder.seed(1).maxButterflies(2);
        if (tc.treasureGoal) builder.addTarget(30, 2);
        LevelController* c = make(builder.addTarget(6, 99));
        ASSERT_NE(c, nullptr);
        c->isSettling = tc.settling;
        c->isTreasureDropped = tc.treasureDropped;
        c->swapCount = 7;
        c->startLevel();
        ASSERT_TRUE(runUntilPlaying());
        director().stepFrame();
        BoxSprite* made = board()->getCandy(0, 1);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->type, tc.expected);
        EXPECT_EQ(made->getBoard(), board());
        if (tc.expected == 30) {
            EXPECT_TRUE(c->isTreasureDropped);
            EXPECT_EQ(c->swapCount, 0);
        } else {
            EXPECT_EQ(c->swapCount, 7);
        }
        EXPECT_EQ(board()->isEnableCreateButterflyByRound(), tc.expected != 422);
        controller.reset();
    }
}

} // namespace
