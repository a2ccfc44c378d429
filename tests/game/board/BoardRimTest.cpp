/*
 * Checks the list of rim pieces planned for a 9 by 9 board, each piece being a frame number, a
 * position and a flip. A picture of holes becomes 81 cells, planBoardRim turns them into pieces,
 * and the tests count pieces by frame or look for exact ones. No sprites or textures take part.
 */
#include "game/board/BoardRim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

// Cells from a picture with row 8 first: '.' playable, '#' a hole.
std::array<CellInfo, 81> cellsOf(const std::array<const char*, 9>& rows)
{
    std::array<CellInfo, 81> cells{};
    for (int line = 0; line < 9; ++line)
        for (int col = 0; col < 9; ++col) cells[static_cast<std::size_t>((8 - line) * 9 + col)].isHole = rows[static_cast<std::size_t>(line)][col] == '#';
    return cells;
}

int countOf(const std::vector<RimPiece>& rim, int frame, bool flipped)
{
    return static_cast<int>(std::count_if(rim.begin(), rim.end(), [&](const RimPiece& p) { return p.frame == frame && p.flipX == flipped; }));
}

// Exact comparison of the positions works because the expected coordinates are whole numbers,
// which float holds exactly.
bool has(const std::vector<RimPiece>& rim, RimPiece piece) { return std::find(rim.begin(), rim.end(), piece) != rim.end(); }

TEST(BoardRimTest, AFullBoardIsFramedByWholeEdgesAndFourOuterCorners)
{
    const auto rim = planBoardRim(cellsOf({".........", ".........", ".........", ".........", ".........", ".........",
                                           ".........", ".........", "........."}));
    // Each side has nine cells with two halves each, hence 18. The right side reuses the left
    // side's frame 2, flipped.
    EXPECT_EQ(countOf(rim, 3, false), 18);
    EXPECT_EQ(countOf(rim, 1, false), 18);
    EXPECT_EQ(countOf(rim, 2, false), 18);
    EXPECT_EQ(countOf(rim, 2, true), 18);
    for (int half = 0; half < 18; ++half) {
        // Centres of the 38 wide halves: 19 for the first and 19 + 38 * 17 = 665 for the last,
        // which ends at 684.
        const float along = 19.f + 38.f * static_cast<float>(half);
        EXPECT_TRUE(has(rim, {3, {along, 0.f}, false})) << half;
        EXPECT_TRUE(has(rim, {1, {along, 684.f}, false})) << half;
        EXPECT_TRUE(has(rim, {2, {0.f, along}, false})) << half;
        EXPECT_TRUE(has(rim, {2, {684.f, along}, true})) << half;
    }
    EXPECT_TRUE(has(rim, {5, {0.f, 0.f}, false}));
    EXPECT_TRUE(has(rim, {5, {684.f, 0.f}, true}));
    EXPECT_TRUE(has(rim, {4, {0.f, 684.f}, false}));
    EXPECT_TRUE(has(rim, {4, {684.f, 684.f}, true}));
    // The total rules out further pieces that the lookups above would not notice.
    EXPECT_EQ(rim.size(), 4u * 18u + 4u);
}

TEST(BoardRimTest, HolesGetInnerCornersWherePlayableNeighboursMeet)
{
    // A lone hole at (4, 4) and a notch cut into the lower-left corner at (0, 0).
    const auto rim = planBoardRim(cellsOf({".........", ".........", ".........", ".........", "....#....", ".........",
                                           ".........", ".........", "#........"}));
    // The hole covers 304 to 380 in both directions. Frame 7 belongs to its lower corners and
    // frame 6 to its upper ones, flipped on the right.
    const float l = 4 * 76.f, r = 5 * 76.f;
    EXPECT_TRUE(has(rim, {7, {l, l}, false}));
    EXPECT_TRUE(has(rim, {7, {r, l}, true}));
    EXPECT_TRUE(has(rim, {6, {l, r}, false}));
    EXPECT_TRUE(has(rim, {6, {r, r}, true}));
    // The notch: its upper-right corner meets the cells above and right of it.
    EXPECT_TRUE(has(rim, {6, {76.f, 76.f}, true}));
    // (0, 1) and (1, 0) each become an outer corner at the notch's open side.
    EXPECT_TRUE(has(rim, {5, {76.f, 0.f}, false}));
    EXPECT_TRUE(has(rim, {5, {0.f, 76.f}, false}));
    // The board's own corner must disappear with the cell that formed it.
    EXPECT_FALSE(has(rim, {5, {0.f, 0.f}, false}));
    // Four inner corners for the lone hole and one for the notch.
    EXPECT_EQ(countOf(rim, 6, false) + countOf(rim, 6, true) + countOf(rim, 7, false) + countOf(rim, 7, true), 5);
}

TEST(BoardRimTest, AllHolesNeedNoRimAndFrameNamesAreChecked)
{
    std::array<const char*, 9> rows;
    rows.fill("#########");
    EXPECT_TRUE(planBoardRim(cellsOf(rows)).empty());
    EXPECT_EQ(std::string(rimFrameName(1)), "board/1.png");
    EXPECT_EQ(std::string(rimFrameName(7)), "board/7.png");
    // 0 and 8 lie just outside the valid frames 1 to 7.
    EXPECT_EQ(std::string(rimFrameName(0)), "");
    EXPECT_EQ(std::string(rimFrameName(8)), "");
}

} // namespace
