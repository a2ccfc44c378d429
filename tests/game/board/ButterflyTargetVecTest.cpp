/*
 * Exercises the lists from which butterflies pick their target cells. A choose call goes through
 * the chain's lists by priority, takes a free cell and locks it, so the ButterflyLocks object
 * carries the state from one call to the next. Where a list offers several free cells the pick
 * depends on engine::Random, so those tests seed it first.
 */
#include "game/board/ButterflyTargetVec.h"

#include "game/board/BoardGrid.h"

#include "engine/platform/Random.h"

#include <gtest/gtest.h>

namespace {

using Chain = ButterflyTargetChain;

TEST(ButterflyTargetVec, FirstListWithAFreeCellWins)
{
    Chain chain;
    ButterflyLocks locks;
    chain.list(Chain::Covers).addItem({1, 1});
    chain.list(Chain::Floors).addItem({2, 2});
    chain.list(Chain::Specials).addItem({3, 3});
    EXPECT_EQ(chain.choose(locks), (CellPos{1, 1})) << "empty lists of higher priority are passed over";
    EXPECT_TRUE(locks.isLocked({1, 1}));
    EXPECT_EQ(chain.choose(locks), (CellPos{2, 2})) << "a list whose cells are all locked passes on";
    EXPECT_EQ(chain.choose(locks), (CellPos{3, 3}));
    EXPECT_EQ(chain.choose(locks), std::nullopt);
    EXPECT_EQ(locks.cells().size(), 3u);
}

TEST(ButterflyTargetVec, TwoButterfliesNeverShareACell)
{
    Chain chain;
    ButterflyLocks locks;
    for (int col = 0; col < 5; ++col) chain.list(Chain::LevelTarget).addItem({4, col});
    engine::Random::seed(21);
    std::vector<CellPos> chosen;
    for (int i = 0; i < 5; ++i) {
        const std::optional<CellPos> c = chain.choose(locks);
        ASSERT_TRUE(c);
        for (const CellPos& before : chosen) EXPECT_NE(before, *c);
        chosen.push_back(*c);
    }
    EXPECT_EQ(chain.choose(locks), std::nullopt);

    // Released cells can be chosen again.
    locks.remove({4, 2});
    EXPECT_EQ(chain.choose(locks), (CellPos{4, 2}));
}

TEST(ButterflyTargetVec, PicksUniformlyWithTheProcessGenerator)
{
    Chain chain;
    for (int col = 0; col < 4; ++col) chain.list(Chain::OtherPieces).addItem({0, col});
    engine::Random::seed(9);
    // The first draw is read ahead and the generator is then seeded again, so choose meets the
    // same number. With four free cells a draw of 6 would give 6 % 4 = 2, column 2.
    const long draw = engine::Random::next();
    engine::Random::seed(9);
    ButterflyLocks locks;
    EXPECT_EQ(chain.choose(locks), (CellPos{0, static_cast<int>(draw % 4)}));
}

TEST(ButterflyTargetVec, GoldFloorItemsAreErased)
{
    BoardGrid board;
    board.setFloor(1, 1, 130);
    board.setFloor(1, 2, 40);
    // Set directly on the cell; GoldenFloorDue has to survive the erase, unlike floor 130.
    board.cell(1, 3)->bottomId = CandyId::GoldenFloorDue;
    IButterflyTargetVec list;
    list.addItem({1, 1});
    list.addItem({1, 2});
    list.addItem({1, 3});
    // Added twice because no copy of a golden cell may remain.
    list.addItem({1, 1});
    list.eraseGoldFloorItem(board);
    EXPECT_EQ(list.items(), (std::vector<CellPos>{{1, 2}, {1, 3}}));
}

} // namespace
