/*
 * Sorts the cells of small picture boards into the lists of a ButterflyTargetChain and compares
 * each list in its exact order. collecTargetsData fills the chain from the board, the level goals
 * and a golden-spread flag; choose then draws from it, and findTarget does both in one call. Cells
 * already taken live in a separate ButterflyLocks, so they outlast a refill of the lists.
 */
#include "game/board/ButterflyTargets.h"

#include "game/board/BoardGrid.h"

#include "engine/platform/Random.h"

#include "tests/support/BoardPicture.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using namespace ButterflyTargets;
using testsupport::boardFromPicture;
using Cells = std::vector<CellPos>;
using List = ButterflyTargetChain::List;
using Goals = std::vector<LevelTarget>;

// The refused ids include the butterflies' own range ends, 420 and 425, so one butterfly is not
// sent after another, and the treasure 30.
TEST(ButterflyTargets, AllowedKinds)
{
    for (CandyAndTargetID id : {420, 425, 30, 80, 280}) EXPECT_FALSE(isAllowFindType(id)) << id;
    for (CandyAndTargetID id : {1, 52, 70, 10, 90, 190, 300, 410}) EXPECT_TRUE(isAllowFindType(id)) << id;
}

// A goal is open while its third number is below its second. Goal 131 is passed over although it
// stands at 0 of 1000, goal 3 is complete at 10 of 10, and 20 at 4 of 5 is the first one left,
// ahead of 40.
TEST(ButterflyTargets, WantedIsTheFirstOpenGoalPastScoreGoals)
{
    EXPECT_EQ(wantedTarget({{131, 1000, 0}, {3, 10, 10}, {20, 5, 4}, {40, 2, 0}}), 20);
    // Overshooting, 12 of 10, also counts as complete; 0 means that no goal is wanted.
    EXPECT_EQ(wantedTarget({{131, 1000, 0}, {3, 10, 12}}), 0);
    EXPECT_EQ(wantedTarget({}), 0);
}

TEST(ButterflyTargets, ListsByKindWhenNoGoalIsOpen)
{
    // A cell reads piece/floor/cover, and the last picture line is row 0. So "2/0/110" is cell (1,
    // 0) and "80/21/110" is cell (0, 0).
    const BoardGrid board = boardFromPicture({
        "2/0/110 51 3/21 4 72",
        "80/21/110 280 421 5/0/430 6/0/201",
    });
    ButterflyTargetChain chain;
    collecTargetsData(board, {{3, 5, 5}}, false, chain);
    EXPECT_EQ(chain.list(List::LevelTarget).items(), Cells{});
    // The colour bomb, the infection source, the butterfly and the charged cell are in no list;
    // a stick is no cover.
    EXPECT_EQ(chain.list(List::Covers).items(), (Cells{{1, 0}}));
    EXPECT_EQ(chain.list(List::Floors).items(), (Cells{{1, 2}}));
    // A cell may stand in more than one list: (1, 0) is also under Covers and (1, 2) under Floors.
    // The locks keep such a cell from being handed out twice.
    EXPECT_EQ(chain.list(List::OtherPieces).items(), (Cells{{0, 4}, {1, 0}, {1, 2}, {1, 3}}));
    EXPECT_EQ(chain.list(List::Specials).items(), (Cells{{1, 1}, {1, 4}}));
    EXPECT_EQ(chain.list(List::CoveredPieces).items(), Cells{});

    // Covers first, then floors, then other pieces, specials last: each butterfly in
    // flight holds its cell, so the next takes the next free one.
    ButterflyLocks locks;
    engine::Random::seed(4);
    const auto first = chain.choose(locks);
    const auto second = chain.choose(locks);
    EXPECT_EQ(first, (CellPos{1, 0}));
    EXPECT_EQ(second, (CellPos{1, 2}));
    Cells rest;
    while (auto next = chain.choose(locks)) rest.push_back(*next);
    // The other pieces not yet held, then the specials.
    ASSERT_EQ(rest.size(), 4u);
    // The order within one list is random, so each pair is compared as a set. The border between
    // the pairs is fixed, because the specials come up only when no other piece is free.
    EXPECT_EQ((std::set<std::pair<int, int>>{{rest[0].row, rest[0].col}, {rest[1].row, rest[1].col}}),
              (std::set<std::pair<int, int>>{{0, 4}, {1, 3}}));
    EXPECT_EQ((std::set<std::pair<int, int>>{{rest[2].row, rest[2].col}, {rest[3].row, rest[3].col}}),
              (std::set<std::pair<int, int>>{{1, 1}, {1, 4}}));
    EXPECT_EQ(locks.cells().size(), 6u);
}

TEST(ButterflyTargets, WhatTheOpenGoalWantsComesFirst)
{
    // One goal and the cells of the single-row board that LevelTarget must hold for it. Floor goal
    // 20 accepts floor 21 at (0, 2), whereas cover goal 111 leaves out the cover 110 at (0, 5).
    struct Case {
        const char* name;
        CandyAndTargetID goal;
        Cells targets;
    };
    const BoardGrid board = boardFromPicture({
        "3 53 1/21 1/0/111 1/40 12/0/110",
    });
    const Case cases[] = {
        {"a colour goal takes that id only", 3, {{0, 0}}},
        {"a floor board goal takes every layer", 20, {{0, 2}}},
        {"a cover goal takes its exact id", 111, {{0, 3}}},
        {"an ice goal takes the ice floor", 40, {{0, 4}}},
        {"a block goal takes the block itself", 12, {{0, 5}}},
    };
    for (const Case& c : cases) {
        ButterflyTargetChain chain;
        // Goal 131 is put first although it is open, so each case also shows that it does not hide
        // the goal behind it.
        collecTargetsData(board, {{131, 100, 0}, {c.goal, 9, 0}}, false, chain);
        EXPECT_EQ(chain.list(List::LevelTarget).items(), c.targets) << c.name;
    }
}

// The treasure starts at (5, 0) and the walk follows the flow down the column. It lists (4, 0) for
// its piece and again for cover 111, then (3, 0), skips the 430 cell at (2, 0) and stops after the
// exit at (1, 0), so (0, 0) is not listed.
TEST(ButterflyTargets, TreasureGoalTargetsWhatBlocksItsWayOut)
{
    BoardGrid board = boardFromPicture({
        "30",
        "1/0/111",
        "2",
        "4/0/430",
        "3",
        "5",
    });
    board.setFlow(5, 0, FlowDirection::TowardsLowerRow);
    board.cell(1, 0)->isTreasureExit = true;
    ButterflyTargetChain chain;
    collecTargetsData(board, {{30, 1, 0}}, false, chain);
    // The covered piece twice (piece and cover), the charged cell skipped, the exit ends the walk.
    EXPECT_EQ(chain.list(List::LevelTarget).items(), (Cells{{4, 0}, {4, 0}, {3, 0}, {1, 0}}));
    for (List l : {List::OtherPieces, List::Specials, List::Covers})
        for (const CellPos& p : chain.list(l).items()) EXPECT_NE(p, (CellPos{5, 0})) << "a treasure is never a target";
}

// Only pieces off golden floor are listed: (0, 2) drops out for floor 130 and (0, 4) for its piece
// 80. The stick 201 at (0, 3) does not make that piece a covered one.
TEST(ButterflyTargets, GoldenSpreadListsPiecesOffGoldenFloor)
{
    const BoardGrid board = boardFromPicture({"1/0/110 2 3/130 4/21/201 80"});
    ButterflyTargetChain chain;
    collecTargetsData(board, {}, true, chain);
    EXPECT_EQ(chain.list(List::CoveredPieces).items(), (Cells{{0, 0}}));
    EXPECT_EQ(chain.list(List::UncoveredPieces).items(), (Cells{{0, 1}, {0, 3}}));
    // The same chain is filled again without the flag. Both lists must come out empty, so a
    // collection may not keep entries from the one before.
    collecTargetsData(board, {}, false, chain);
    EXPECT_EQ(chain.list(List::CoveredPieces).items(), Cells{});
    EXPECT_EQ(chain.list(List::UncoveredPieces).items(), Cells{});
}

TEST(ButterflyTargets, FindTargetGivesNoneWhenEveryCellIsHeld)
{
    const BoardGrid board = boardFromPicture({"1 2"});
    ButterflyTargetChain chain;
    ButterflyLocks locks;
    locks.add({0, 0});
    engine::Random::seed(1);
    EXPECT_EQ(findTarget(board, {}, false, chain, locks), (CellPos{0, 1}));
    // The lists are built afresh here, but the first call locked (0, 1) in the shared locks, so
    // nothing is free.
    EXPECT_EQ(findTarget(board, {}, false, chain, locks), std::nullopt);
}

} // namespace
