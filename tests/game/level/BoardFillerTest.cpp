#include "game/level/BoardFiller.h"

#include "game/board/Level.h"
#include "game/board/RandomObject.h"

#include "engine/platform/Random.h"
#include "tests/support/FlowBoardPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <utility>

namespace {

using testsupport::flowBoardFromPicture;
using testsupport::flowPictureOf;

constexpr int kDown = FlowDirection::TowardsLowerRow;
constexpr int kUp = FlowDirection::TowardsHigherRow;
constexpr int kLeft = FlowDirection::TowardsLowerColumn;
constexpr int kRight = FlowDirection::TowardsHigherColumn;

// Up to six plain boards played as one level, with the level's pool and the controller's
// generator, filled frame by frame. Every path run ends before the next frame.
class FillBench {
public:
    FillBench()
    {
        engine::Random::seed(7);
        level.colourCount = 3;
        level.dropPool.assign(100, 2); // every drop a plain 2 unless a test says otherwise
        random.randSeed(1);
        level.setRandom(&random);
        controls.level = &level;
        controls.random = &random;
    }

    // Board `slot` in play position `position` (the first added is the current board).
    BoardGrid& add(BoardGrid grid, int slot, int position)
    {
        grids[static_cast<std::size_t>(slot)] = std::move(grid);
        boards.boards[static_cast<std::size_t>(slot)] = &grids[static_cast<std::size_t>(slot)];
        boards.boardOrder[static_cast<std::size_t>(position)] = slot;
        if (position == 0) boards.currentBoard = slot;
        return grids[static_cast<std::size_t>(slot)];
    }
    BoardGrid& one(const std::string& picture, int flow = kDown) { return add(flowBoardFromPicture(picture, flow), 0, 0); }

    std::array<BoardGrid*, 6> gridPointers()
    {
        std::array<BoardGrid*, 6> out{};
        for (int slot = 0; slot < 6; ++slot)
            if (boards.boards[static_cast<std::size_t>(slot)]) out[static_cast<std::size_t>(slot)] = &grids[static_cast<std::size_t>(slot)];
        return out;
    }

    // One frame: the filling, played on the boards; returns the plan.
    FillPlan frame()
    {
        BoardFiller filler(boards);
        FillPlan plan = filler.fillBoard(controls);
        applyFillPlan(plan, gridPointers());
        lastLandings = filler.fillReady();
        applyLandings(lastLandings, gridPointers());
        return plan;
    }
    // Frames with every run ending in between, until a frame moves nothing.
    int settle(int maxFrames = 100)
    {
        int frames = 0;
        while (frames < maxFrames && frame().moved()) {
            finishPathRuns(gridPointers());
            ++frames;
        }
        return frames;
    }

    std::string picture(int slot, int height, int width) const
    {
        return flowPictureOf(grids[static_cast<std::size_t>(slot)], height, width);
    }

    Level level;
    RandomObject random;
    FillControls controls;
    FillBoards boards;
    std::array<BoardGrid, 6> grids;
    std::vector<Landing> lastLandings;
};

struct SettleCase {
    const char* name;
    int flow;
    const char* before;
    const char* after;
    CellPos coverAt = {-1, -1};
    CandyAndTargetID cover = 0;
};

// The rows and cells per row of a picture.
std::pair<int, int> pictureSize(const std::string& picture)
{
    int rows = 0;
    int width = 0;
    std::istringstream lines(picture);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream cells(line);
        int n = 0;
        for (std::string cell; cells >> cell;) ++n;
        width = std::max(width, n);
        rows += n > 0;
    }
    return {rows, width};
}

// Each board settled (every frame's runs ending before the next) against its picture.
void expectSettled(const SettleCase& c)
{
    FillBench bench;
    BoardGrid& grid = bench.one(c.before, c.flow);
    if (c.cover) grid.setCover(c.coverAt.row, c.coverAt.col, c.cover);
    bench.settle();
    const auto [height, width] = pictureSize(c.before);
    EXPECT_EQ(bench.picture(0, height, width), c.after) << c.name;
}

TEST(BoardFiller, PiecesFallAlongEachFlowDirection)
{
    const SettleCase cases[] = {
        {"down", kDown, "1\n.\n2\n.\n", ".\n.\n1\n2\n"},
        {"up", kUp, ".\n1\n.\n2\n", "1\n2\n.\n.\n"},
        {"towards lower columns", kLeft, ". 1 . 2\n", "1 2 . .\n"},
        {"towards higher columns", kRight, "1 . 2 .\n", ". . 1 2\n"},
        {"no flow direction feeds nothing", 0, "1\n.\n2\n.\n", "1\n.\n2\n.\n"},
        {"a hole stops the fall", kDown, "1\n#\n.\n", "1\n#\n.\n"},
        {"an immovable piece stays and holds the line", kDown, "1\n12\n.\n", "1\n12\n.\n"},
        {"a treasure falls", kDown, "30\n.\n", ".\n30\n"},
        {"nothing passes a box-covered cell", kDown, "1\n.\n.\n", "1\n.\n.\n", {1, 0}, 111},
        {"a piece under a mask cover stays", kDown, "1\n.\n", "1\n.\n", {1, 0}, 120},
    };
    for (const SettleCase& c : cases) expectSettled(c);
}

TEST(BoardFiller, AColumnMovesOneCellPerFrameWithTheFirstRunDelayOnce)
{
    FillBench bench;
    bench.one("1\n2\n3\n.\n.\n");

    // Frame 1: the whole column shifts by one cell within one pass, lowest first.
    const FillPlan first = bench.frame();
    ASSERT_EQ(first.steps.size(), 3u);
    EXPECT_EQ(first.passes, 1);
    const FillCell expectedFrom[] = {{0, 2, 0}, {0, 3, 0}, {0, 4, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        const FillStep& s = first.steps[i];
        EXPECT_EQ(s.kind, FillStep::Kind::Straight);
        EXPECT_EQ(s.from, expectedFrom[i]);
        EXPECT_EQ(s.to, (FillCell{0, expectedFrom[i].row - 1, 0}));
        EXPECT_TRUE(s.firstRun);
        EXPECT_FLOAT_EQ(s.startDelay, 0.05f);
        EXPECT_FLOAT_EQ(s.duration(), 0.13f);
    }
    EXPECT_EQ(first.steps[0].id, 3);
    EXPECT_EQ(bench.picture(0, 5, 1), ".\n1*\n2*\n3*\n.\n");

    // While the pieces run nothing more moves; none has landed.
    EXPECT_FALSE(bench.frame().moved());
    EXPECT_TRUE(bench.lastLandings.empty());

    // Frame 2: the next cell, without the first-run delay.
    finishPathRuns(bench.gridPointers());
    const FillPlan second = bench.frame();
    ASSERT_EQ(second.steps.size(), 3u);
    for (const FillStep& s : second.steps) {
        EXPECT_FALSE(s.firstRun);
        EXPECT_FLOAT_EQ(s.startDelay, 0.0f);
        EXPECT_FLOAT_EQ(s.duration(), 0.08f);
    }
    EXPECT_TRUE(bench.lastLandings.empty());

    // Frame 3: nothing can move; all three land, each once, bouncing upwards.
    finishPathRuns(bench.gridPointers());
    EXPECT_FALSE(bench.frame().moved());
    ASSERT_EQ(bench.lastLandings.size(), 3u);
    EXPECT_EQ(bench.lastLandings[0].cell, (FillCell{0, 0, 0}));
    EXPECT_EQ(bench.lastLandings[0].id, 3);
    EXPECT_TRUE(bench.lastLandings[0].bounce.bounces);
    EXPECT_FLOAT_EQ(bench.lastLandings[0].bounce.moves[0].dy, 6);
    EXPECT_EQ(bench.grids[0].piecePathCountAt(0, 0), 0);
    bench.frame();
    EXPECT_TRUE(bench.lastLandings.empty());
}

TEST(BoardFiller, DiagonalSlidesRoundABlockedLine)
{
    const SettleCase cases[] = {
        // The cell under the hole takes the piece beside the hole whose own column is full.
        // The 2 on the hole slides too: the column above (1, 0) is closed by the hole
        // above the picture, and the cell beside (1, 0) on its side is the hole.
        {"from the right when the cell beside is occupied", kDown, ". 2 5\n. # 4\n. . 3\n",
         ". . .\n. # 5\n2 4 3\n"},
        // Both sides qualify: the lower column side goes first.
        {"the lower column side first", kDown, "51 2 5\n6 # 4\n61 . 3\n", ". 2 5\n51 # 4\n61 6 3\n"},
        // The cell beside the target is still open to its own line: no slide.
        {"no slide while the cell beside is open", kDown, ". 2 .\n. # 3\n. . .\n", ". . .\n. # .\n2 . 3\n"},
        // An immovable piece blocks the line just as a hole does.
        {"round an immovable piece", kDown, ". 2 5\n. 90 4\n. . 3\n", ". . .\n. 90 5\n2 4 3\n"},
        // Sideways lines slide from the rows beside them, the lower row first: (1, 0)
        // takes 5 from below rather than 61 from above; then (0, 1) takes 51 from above.
        {"sideways flow, from the row below first", kLeft, "6 61 .\n. # 51\n71 5 .\n",
         "6 61 .\n5 # .\n71 51 .\n"},
    };
    for (const SettleCase& c : cases) expectSettled(c);
}

TEST(BoardFiller, SticksStopFallsAndDiagonalSlides)
{
    struct Case {
        const char* name;
        CellPos at;
        CandyAndTargetID stick;
        const char* after;
    };
    const Case cases[] = {
        {"a bottom stick on the piece's cell", {1, 1}, 203, ". . .\n. 2 .\n3 . 4\n"},
        {"a top stick on the empty cell", {0, 1}, 201, ". . .\n. 2 .\n3 . 4\n"},
        {"side sticks do not stop a fall", {1, 1}, 212, ". . .\n. . .\n3 2 4\n"},
        // The blocked cell takes a diagonal slide once the left column is full.
        {"a stick, then a slide", {1, 1}, 203, nullptr},
    };
    for (const Case& c : cases) {
        FillBench bench;
        BoardGrid& grid = bench.one(c.after ? ". . .\n. 2 .\n3 . 4\n" : "6 . .\n5 2 .\n3 . 4\n");
        grid.setCover(c.at.row, c.at.col, c.stick);
        bench.settle();
        EXPECT_EQ(bench.picture(0, 3, 3), c.after ? c.after : ". . .\n6 2 .\n3 5 4\n") << c.name;
    }
}

TEST(BoardFiller, SpawnCellsMakeTheLevelsDropsInOrder)
{
    FillBench bench;
    // Pool: half colour 1 then half colour 2; seed 1 draws 41, 18467, 6334, 26500, ...
    bench.level.dropPool.assign(50, 1);
    bench.level.dropPool.insert(bench.level.dropPool.end(), 50, 2);
    bench.one("S.\n.\n.\n");
    const FillPlan first = bench.frame();
    ASSERT_EQ(first.steps.size(), 1u);
    const FillStep& s = first.steps[0];
    EXPECT_EQ(s.kind, FillStep::Kind::Spawn);
    EXPECT_EQ(s.id, 1);
    EXPECT_TRUE(s.placed);
    EXPECT_EQ(s.from, (FillCell{0, 3, 0})); // above the board, against the flow
    EXPECT_EQ(s.to, (FillCell{0, 2, 0}));
    EXPECT_FLOAT_EQ(s.duration(), 0.13f);
    finishPathRuns(bench.gridPointers());
    bench.settle();
    // 41 -> 1, 18467 -> 2, 6334 -> 1; the first lands lowest.
    EXPECT_EQ(bench.picture(0, 3, 1), "S1\n2\n1\n");
}

TEST(BoardFiller, SpawnPlacementFollowsTheSpawnCellsFlow)
{
    struct Case {
        int flow;
        FillCell from;
        bool placed;
    };
    const Case cases[] = {
        {kDown, {0, 1, 0}, true}, {kUp, {0, -1, 0}, true}, {kLeft, {0, 0, 1}, true}, {kRight, {0, 0, -1}, true},
        {0, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        FillBench bench;
        bench.one("S.\n", c.flow);
        const FillPlan plan = bench.frame();
        ASSERT_EQ(plan.steps.size(), 1u) << c.flow;
        EXPECT_EQ(plan.steps[0].placed, c.placed) << c.flow;
        EXPECT_EQ(plan.steps[0].from, c.from) << c.flow;
    }
}

// What one empty spawn cell makes, and the counters after it.
struct SpawnCase {
    const char* name;
    bool settling;
    bool treasureLevel;
    int treasuresOnBoard;
    int treasureTargets;
    int swapCount;
    bool treasureDropped;
    bool butterflyLevel;
    int butterfliesOnBoard;
    bool permission;
    CandyAndTargetID expectedId;
    int expectedSwapCount;
    bool expectedTreasureDropped;
    bool expectedPermission;
};

TEST(BoardFiller, SpawnIdPrecedence)
{
    // The pool drops 2; the controller's generator, seeded 1, draws 41 first. A level of
    // three colours with at most two butterflies.
    const SpawnCase cases[] = {
        // name                                   settle trLvl trOut trNeed swaps trDrop bfLvl bfOut perm    id swaps' trDrop' perm'
        {"the pool",                                false, false, 0,   0,     0,   false, false, 0,   true,    2,  0,   false,  true},
        // 41 mod 6 + 1 = 6: a colour above the level's three, before treasures and butterflies.
        {"settling: any of the six colours",        true,  true,  0,   1,     0,   false, true,  0,   true,    6,  0,   false,  true},
        {"the first treasure",                      false, true,  0,   2,     3,   false, false, 0,   true,   30,  0,   true,   true},
        {"no treasure goal left",                   false, true,  0,   0,     3,   false, false, 0,   true,    2,  3,   false,  true},
        {"one dropped since the last swap",         false, true,  0,   2,     3,   true,  false, 0,   true,    2,  3,   true,   true},
        {"another while one is out: five swaps",    false, true,  1,   2,     5,   false, false, 0,   true,   30,  0,   true,   true},
        {"four swaps are not enough",               false, true,  1,   2,     4,   false, false, 0,   true,    2,  4,   false,  true},
        {"not while as many are out as needed",     false, true,  2,   2,     9,   false, false, 0,   true,    2,  9,   false,  true},
        {"not with three out",                      false, true,  3,   9,     9,   false, false, 0,   true,    2,  9,   false,  true},
        {"a goal without the level's treasure flag",false, false, 0,   2,     0,   false, false, 0,   true,    2,  0,   false,  true},
        // 41 mod 3 = 2: a butterfly of colour 3.
        {"a butterfly takes the permission",        false, false, 0,   0,     0,   false, true,  1,   true,  422,  0,   false,  false},
        {"no butterfly without the permission",     false, false, 0,   0,     0,   false, true,  0,   false,   2,  0,   false,  false},
        {"no butterfly at the most",                false, false, 0,   0,     0,   false, true,  2,   true,    2,  0,   false,  true},
        {"no butterfly on a board that never had one", false, false, 0, 0,    0,   false, false, 0,   true,    2,  0,   false,  true},
        {"treasure before butterfly",               false, true,  0,   1,     0,   false, true,  0,   true,   30,  0,   true,   true},
    };
    for (const SpawnCase& c : cases) {
        FillBench bench;
        bench.level.hasTreasure = c.treasureLevel;
        bench.level.maxButterflies = 2;
        // Row 1: the spawn cell. Row 0, under it: the treasures and butterflies already
        // out, then a block, so nothing below the spawn cell is empty.
        std::string row0;
        for (int i = 0; i < c.treasuresOnBoard; ++i) row0 += "30 ";
        for (int i = 0; i < c.butterfliesOnBoard; ++i) row0 += "421 ";
        row0 += "12";
        bench.one("S.\n" + row0 + "\n", kDown);
        bench.controls.isSettling = c.settling;
        bench.controls.treasureTargetCount = c.treasureTargets;
        bench.controls.isDesignButterflyLevel = c.butterflyLevel;
        bench.controls.counters.swapCount = c.swapCount;
        bench.controls.counters.isTreasureDropped = c.treasureDropped;
        bench.controls.counters.enableCreateButterflyByRound = c.permission;

        const FillPlan plan = bench.frame();
        ASSERT_EQ(plan.steps.size(), 1u) << c.name;
        EXPECT_EQ(plan.steps[0].id, c.expectedId) << c.name;
        EXPECT_EQ(plan.counters.swapCount, c.expectedSwapCount) << c.name;
        EXPECT_EQ(plan.counters.isTreasureDropped, c.expectedTreasureDropped) << c.name;
        EXPECT_EQ(plan.counters.enableCreateButterflyByRound, c.expectedPermission) << c.name;
    }
}

TEST(BoardFiller, OneButterflyAndOneTreasurePerPermission)
{
    FillBench bench;
    bench.level.hasTreasure = true;
    bench.level.maxButterflies = 5;
    bench.one("S. S. S.\n", kDown);
    bench.controls.treasureTargetCount = 3;
    bench.controls.isDesignButterflyLevel = true;
    const FillPlan plan = bench.frame();
    ASSERT_EQ(plan.steps.size(), 3u);
    EXPECT_EQ(plan.steps[0].id, 30);
    EXPECT_TRUE(CandyId::isButterfly(plan.steps[1].id));
    EXPECT_EQ(plan.steps[2].id, 2);
    EXPECT_TRUE(plan.counters.isTreasureDropped);
    EXPECT_FALSE(plan.counters.enableCreateButterflyByRound);
}

TEST(BoardFiller, PoolFillersBecomeColoursAndUnknownIdsMakeNothing)
{
    {
        FillBench bench;
        // Filler 0 everywhere but entry 67 (colour 4): the second draw (18467) finds it.
        bench.level.dropPool.assign(100, 0);
        bench.level.dropPool[67] = 4;
        bench.one("S.\n");
        const FillPlan plan = bench.frame();
        ASSERT_EQ(plan.steps.size(), 1u);
        EXPECT_EQ(plan.steps[0].id, 4);
    }
    {
        FillBench bench;
        bench.level.dropPool.assign(100, 5000);
        bench.one("S.\n.\n");
        EXPECT_FALSE(bench.frame().moved());
        EXPECT_EQ(bench.picture(0, 2, 1), "S.\n.\n");
    }
}

TEST(BoardFiller, PortalsFeedTheirExitFromAnIdleEntrance)
{
    // Entrance at the bottom of column 0, exit at the top of column 2.
    auto linkPortal = [](BoardGrid& entranceBoard, CellPos entrance, BoardGrid& exitBoard, CellPos exit) {
        exitBoard.cell(exit.row, exit.col)->portalFrom = entranceBoard.cell(entrance.row, entrance.col);
        entranceBoard.cell(entrance.row, entrance.col)->portalTo = exitBoard.cell(exit.row, exit.col);
    };
    {
        FillBench bench;
        BoardGrid& grid = bench.one("1 # .\n2 # .\n3 # .\n");
        linkPortal(grid, {0, 0}, grid, {2, 2});
        const FillPlan first = bench.frame();
        ASSERT_FALSE(first.steps.empty());
        const FillStep& s = first.steps[0];
        EXPECT_EQ(s.kind, FillStep::Kind::Portal);
        EXPECT_EQ(s.id, 3);
        EXPECT_EQ(s.from, (FillCell{0, 0, 0}));
        EXPECT_EQ(s.to, (FillCell{0, 2, 2}));
        EXPECT_EQ(s.portalBeyond, (FillCell{0, -1, 0}));
        EXPECT_EQ(s.reappear, (FillCell{0, 3, 2}));
        EXPECT_FLOAT_EQ(s.startDelay, 0.0f); // no first-run delay through a portal
        EXPECT_FLOAT_EQ(s.duration(), 0.08f);
        finishPathRuns(bench.gridPointers());
        bench.settle();
        EXPECT_EQ(bench.picture(0, 3, 3), ". # 1\n. # 2\n. # 3\n");
    }
    {
        // Across boards: the piece leaves board 0's list for board 1's.
        FillBench bench;
        BoardGrid& from = bench.add(flowBoardFromPicture("1\n2\n", kDown, 0), 0, 0);
        BoardGrid& to = bench.add(flowBoardFromPicture(".\n.\n", kDown, 1), 1, 1);
        linkPortal(from, {0, 0}, to, {1, 0});
        bench.settle();
        EXPECT_EQ(bench.picture(0, 2, 1), ".\n.\n");
        EXPECT_EQ(bench.picture(1, 2, 1), "1\n2\n");
    }
    {
        // A moving entrance piece feeds nothing until it is idle.
        FillBench bench;
        BoardGrid& grid = bench.one("3* # .\n");
        linkPortal(grid, {0, 0}, grid, {0, 2});
        EXPECT_FALSE(bench.frame().moved());
        finishPathRuns(bench.gridPointers());
        EXPECT_TRUE(bench.frame().moved());
        EXPECT_EQ(bench.picture(0, 1, 3), ". # 3*\n");
    }
    {
        // An entrance under a box cover blocks the portal: its exit is fed by nothing, and
        // the cell below it takes a diagonal slide instead.
        FillBench bench;
        BoardGrid& grid = bench.one("3 # . 4\n# # . 5\n");
        grid.setCover(1, 0, 111);
        linkPortal(grid, {1, 0}, grid, {1, 2});
        BoardFiller filler(bench.boards);
        EXPECT_TRUE(filler.isBlockHole(grid.cellAt(1, 2)));
        EXPECT_FALSE(filler.isNormalHole(grid.cellAt(1, 2)));
        bench.settle();
        EXPECT_EQ(bench.picture(0, 2, 4), "3 # . .\n# # 4 5\n");
    }
}

TEST(BoardFiller, PortalExitsThatCanBeFed)
{
    struct Case {
        const char* name;
        CandyAndTargetID entrancePiece;
        CandyAndTargetID exitPiece;
        CandyAndTargetID entranceCover;
        CandyAndTargetID exitCover;
        bool normal;
    };
    const Case cases[] = {
        {"both empty", 0, 0, 0, 0, true},
        {"movable pieces on both", 3, 4, 0, 0, true},
        {"a block on the entrance", 12, 0, 0, 0, false},
        {"a rock on the exit", 0, 90, 0, 0, false},
        {"a mask over the entrance", 3, 0, 120, 0, false},
        {"a charging cover over the exit", 0, 0, 0, 430, false},
        {"a stick over the entrance is no cover", 3, 0, 214, 0, true},
    };
    for (const Case& c : cases) {
        BoardGrid grid = flowBoardFromPicture(". .\n");
        grid.setPiece(0, 0, c.entrancePiece);
        grid.setPiece(0, 1, c.exitPiece);
        grid.setCover(0, 0, c.entranceCover);
        grid.setCover(0, 1, c.exitCover);
        grid.cell(0, 1)->portalFrom = grid.cell(0, 0);
        FillBoards boards;
        boards.boards[0] = &grid;
        boards.boardOrder[0] = 0;
        const BoardFiller filler(boards);
        EXPECT_EQ(filler.isNormalHole(grid.cellAt(0, 1)), c.normal) << c.name;
        EXPECT_EQ(filler.isBlockHole(grid.cellAt(0, 1)), !c.normal) << c.name;
        // Cells that are no portal exit are neither.
        EXPECT_FALSE(filler.isNormalHole(grid.cellAt(0, 0))) << c.name;
        EXPECT_FALSE(filler.isBlockHole(grid.cellAt(0, 0))) << c.name;
    }
}

TEST(BoardFiller, CurrentBoardIsFilledFirst)
{
    FillBench bench;
    bench.add(flowBoardFromPicture("1\n.\n", kDown, 3), 3, 0);
    bench.add(flowBoardFromPicture("2\n.\n", kDown, 1), 1, 1);
    bench.boards.currentBoard = 1;
    const FillPlan plan = bench.frame();
    ASSERT_EQ(plan.steps.size(), 2u);
    EXPECT_EQ(plan.steps[0].to.board, 1);
    EXPECT_EQ(plan.steps[1].to.board, 3);
}

TEST(BoardFiller, SameSeedSameFill)
{
    auto run = [] {
        FillBench bench;
        bench.level.dropWeights = {{1, 20}, {2, 20}, {3, 20}, {4, 20}};
        bench.level.dropPool.clear();
        for (const auto& [id, weight] : bench.level.dropWeights) bench.level.dropPool.insert(bench.level.dropPool.end(), static_cast<std::size_t>(weight), id);
        bench.level.dropPool.resize(100, 0);
        bench.level.colourBallPercent = 30;
        bench.one("S. S. S. S.\n. . 90 .\n. . . .\n. . . .\n");
        bench.settle();
        return bench.picture(0, 4, 4);
    };
    const std::string first = run();
    EXPECT_EQ(first, run());
    // Diagonal slides fill the two cells under the rock as well.
    EXPECT_EQ(first.find('.'), std::string::npos) << first;
    // Seed 1 draws 41, 18467, 6334, 26500 for the first row of spawns: pool entries 41 (3),
    // 67 (4, which lrand48 seeded 7 turns into its ball 193), 34 (2) and 0 (1); the first
    // piece of each column lands lowest.
    EXPECT_EQ(first, "S1 S4 S191 S3\n3 192 90 2\n4 4 4 4\n3 193 2 1\n");
}

} // namespace
