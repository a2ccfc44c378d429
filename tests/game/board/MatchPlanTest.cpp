/*
 * Checks planProcessBoard, which turns a board and a MatchInput into passes of groups, each group
 * with a key cell, a chosen cell and the removals of its members. The boards come from text
 * pictures whose last line is row 0; the input supplies the swap pair, the moved cells, the combo
 * counter and the piece score. The groups of a pass raise the combo counter before they resolve,
 * and a pass that leaves a new match, as when covers are taken, is followed by another in the same
 * call. specialForCode, which picks the special id, is tested by itself at the end.
 */
#include "game/board/MatchPlan.h"

#include "tests/support/BoardPicture.h"

#include <gtest/gtest.h>

namespace {

using testsupport::boardFromPicture;

std::size_t indexOf(CellPos p) { return static_cast<std::size_t>(p.row * 9 + p.col); }

// The result points into group.removals, so it is valid as long as the plan lives; null means that
// the cell has no removal.
const MemberRemoval* removalAt(const GroupPlan& group, CellPos p)
{
    for (const MemberRemoval& r : group.removals)
        if (r.cell == p) return &r;
    return nullptr;
}

TEST(MatchPlan, GroupsMakeTheirSpecialOnTheRightPiece)
{
    // key is the cell that identifies the group, chosen the cell that turns into the special
    // piece; they differ when a swapped or moved piece takes the special.
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        std::optional<CellPos> first, second; // the swap pair
        std::vector<CellPos> moved;
        CellPos key;
        CellPos chosen;
        CandyAndTargetID special;
        int comboAfter; // from 0
    };
    // The special goes to a swapped piece inside the group, else to the key if it moved, else to
    // the last moved member, else to the key. Ids add the colour to a base: 49 for vertical lines,
    // 59 for horizontal ones and 69 for bombs, so colour 2 in a column of four gives 61. The T
    // raises the counter twice, for the stem and for the larger group that replaces it, and the
    // bomb takes one step back, which leaves 1.
    const Case cases[] = {
        {"row of four from a swap: vertical line on the moved piece", {"3 6", "1 1 1 1"}, CellPos{0, 2},
         CellPos{1, 2}, {}, {0, 0}, {0, 2}, 50, 1},
        {"row of four: only the other swapped piece is in it", {"1 1 1 1"}, CellPos{1, 2}, CellPos{0, 3}, {},
         {0, 0}, {0, 3}, 50, 1},
        {"column of four from a fall: horizontal line on the landed piece", {"2", "2", "2", "2"}, {}, {},
         {{2, 0}}, {0, 0}, {2, 0}, 61, 1},
        {"no swap and nothing moved: the key", {"2", "2", "2", "2"}, {}, {}, {}, {0, 0}, {0, 0}, 61, 1},
        {"several moved: the last moved member", {"5 5 5 5"}, {}, {}, {{0, 1}, {0, 3}}, {0, 0}, {0, 3}, 54, 1},
        {"the key when it moved", {"5 5 5 5"}, {}, {}, {{0, 0}, {0, 3}}, {0, 0}, {0, 0}, 54, 1},
        {"L: bomb, the combo step taken back", {"4", "4", "4 4 4"}, {}, {}, {}, {0, 0}, {0, 0}, 73, 0},
        {"T: bomb; the replaced stem keeps its step", {"4 4 4", ". 4", ". 4"}, {}, {}, {}, {2, 1}, {2, 1}, 73, 1},
        {"five in a row: colour bomb", {"6 6 6 6 6"}, {}, {}, {}, {0, 0}, {0, 0}, 80, 1},
        {"five in a column: colour bomb", {"6", "6", "6", "6", "6"}, {}, {}, {}, {0, 0}, {0, 0}, 80, 1},
        {"five in a row inside an L: colour bomb, not a bomb", {"2", "2", "2 2 2 2 2"}, {}, {}, {}, {0, 0},
         {0, 0}, 80, 0},
        {"row and column of four crossing: bomb", {". 3", ". 3", "3 3 3 3", ". 3"}, {}, {}, {}, {1, 1}, {1, 1}, 72,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchInput input;
        input.swap = {c.first, c.second};
        for (const CellPos& p : c.moved) input.moved[indexOf(p)] = true;
        const MatchPlan plan = planProcessBoard(boardFromPicture(c.picture), input);
        ASSERT_EQ(plan.passes.size(), 1u);
        ASSERT_EQ(plan.passes[0].size(), 1u);
        const GroupPlan& group = plan.passes[0][0];
        EXPECT_EQ(group.key, c.key);
        EXPECT_EQ(group.chosen, c.chosen);
        EXPECT_EQ(group.special, c.special);
        EXPECT_TRUE(group.createsSpecial);
        EXPECT_EQ(plan.comboCount, c.comboAfter);
        EXPECT_EQ(group.removals.size(), group.run.members.size());
    }
}

TEST(MatchPlan, TheSwapPairIsTakenByTheGroupThatContainsIt)
{
    // Two rows of four; the moved piece is in the upper one.
    MatchInput input;
    input.swap = {CellPos{2, 1}, CellPos{1, 1}};
    const MatchPlan plan = planProcessBoard(boardFromPicture({"1 1 1 1", "5 6 5 6", "2 2 2 2"}), input);
    ASSERT_EQ(plan.passes.size(), 1u);
    ASSERT_EQ(plan.passes[0].size(), 2u);
    EXPECT_EQ(plan.passes[0][0].chosen, (CellPos{0, 0})) << "the lower row holds neither swapped piece";
    EXPECT_EQ(plan.passes[0][1].chosen, (CellPos{2, 1}));
    // The group that uses a swapped piece clears it from the plan's swap, so no later group can
    // claim it again.
    EXPECT_FALSE(plan.swap.first.has_value());
    EXPECT_EQ(plan.swap.second, (CellPos{1, 1})) << "nobody took the second piece";
}

TEST(MatchPlan, EqualSizeOverlapKeepsTheEarlierCandidate)
{
    // Every piece of a row of four finds the same four; the first in row-major order wins
    // and the others add no combo step.
    const MatchPlan plan = planProcessBoard(boardFromPicture({"3 3 3 3"}), MatchInput{});
    ASSERT_EQ(plan.passes.size(), 1u);
    ASSERT_EQ(plan.passes[0].size(), 1u);
    EXPECT_EQ(plan.passes[0][0].key, (CellPos{0, 0}));
    EXPECT_EQ(plan.passes[0][0].run.members, (std::vector<CellPos>{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    EXPECT_EQ(plan.comboCount, 1);
}

TEST(MatchPlan, APlainThreeCreditsTwiceThePieceScoreOnItsMiddlePiece)
{
    struct Case {
        int pieceScore;
        std::vector<std::string> picture;
        CellPos middle;
    };
    for (const Case& c : {Case{10, {"4 4 4"}, {0, 1}}, Case{15, {". 4", ". 4", ". 4"}, {1, 1}}}) {
        SCOPED_TRACE(c.pieceScore);
        MatchInput input;
        input.pieceScore = c.pieceScore;
        const MatchPlan plan = planProcessBoard(boardFromPicture(c.picture), input);
        ASSERT_EQ(plan.passes.size(), 1u);
        const GroupPlan& group = plan.passes[0][0];
        EXPECT_EQ(group.special, 0);
        ASSERT_EQ(group.removals.size(), 3u);
        int total = 0;
        for (const MemberRemoval& r : group.removals) {
            EXPECT_EQ(r.fate, MemberFate::PlainLine);
            EXPECT_EQ(r.delay, 0);
            // The whole credit sits on the middle member: with a piece score of 15 it gets 30 and
            // the outer two get 0, so the total doubles the piece score and does not triple it.
            EXPECT_EQ(r.score, r.cell == c.middle ? 2 * c.pieceScore : 0);
            total += r.score;
        }
        EXPECT_EQ(total, 2 * c.pieceScore);
        EXPECT_EQ(group.removals[0].cell, group.run.members[2]) << "members leave from the back";
        EXPECT_EQ(group.hitSound, 1);
    }
}

TEST(MatchPlan, MembersOfASpecialMakingGroupLeaveByTheirKind)
{
    // Row of five colour 2 with a bomb, a line and a ball of that colour among them.
    MatchInput input;
    input.pieceScore = 25;
    input.swap.first = CellPos{0, 0};
    // 71, 51 and 191 are colour 2 as a bomb, a line and a ball (69 + 2, 49 + 2, 189 + 2), so all
    // five cells match as one row.
    const MatchPlan plan = planProcessBoard(boardFromPicture({"2 71 51 191 2"}), input);
    ASSERT_EQ(plan.passes.size(), 1u);
    const GroupPlan& group = plan.passes[0][0];
    EXPECT_EQ(group.special, 80);
    struct Case {
        CellPos cell;
        MemberFate fate;
        int score;
        double delay;
        int flyTo;
    };
    // Special pieces go off with score 0, the bomb later (0.3) than the line and the ball (0.1).
    // The one plain piece takes the input's 25, while the piece that becomes the special carries
    // kCurrentPieceScore in place of it.
    const Case cases[] = {
        {{0, 0}, MemberFate::BecomesSpecial, MatchTiming::kCurrentPieceScore, 0.2, -1},
        {{0, 1}, MemberFate::GoesOff, 0, 0.3, -1},
        {{0, 2}, MemberFate::GoesOff, 0, 0.1, -1},
        {{0, 3}, MemberFate::GoesOff, 0, 0.1, -1},
        {{0, 4}, MemberFate::Removed, 25, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell.col);
        const MemberRemoval* r = removalAt(group, c.cell);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->fate, c.fate);
        EXPECT_EQ(r->score, c.score);
        EXPECT_DOUBLE_EQ(r->delay, c.delay);
        EXPECT_EQ(r->flyTo, c.flyTo);
        EXPECT_TRUE(r->trigger);
    }
    EXPECT_FALSE(group.specialGoesOffAtOnce);

    input.bonusMode = true;
    EXPECT_TRUE(planProcessBoard(boardFromPicture({"2 71 51 191 2"}), input).passes[0][0].specialGoesOffAtOnce);
}

TEST(MatchPlan, AMemberUnderTheMaskLosesTheCoverAndStays)
{
    BoardGrid board = boardFromPicture({"1 1 1 1"});
    // The masked piece still counts towards the row of four, but just its cover is removed.
    board.setCover(0, 2, 120);
    const MatchPlan plan = planProcessBoard(board, MatchInput{});
    ASSERT_EQ(plan.passes.size(), 1u) << "its partners are busy, so no second pass";
    const MemberRemoval* r = removalAt(plan.passes[0][0], {0, 2});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->fate, MemberFate::CoverTakesHit);
    EXPECT_EQ(r->score, 0);

    // Three masked pieces: the first pass only takes the covers; with the covers gone the
    // next pass of the same call takes the pieces.
    BoardGrid masked = boardFromPicture({"6 6 6"});
    for (int col = 0; col < 3; ++col) masked.setCover(0, col, 120);
    const MatchPlan twice = planProcessBoard(masked, MatchInput{});
    ASSERT_EQ(twice.passes.size(), 2u);
    for (const MemberRemoval& m : twice.passes[0][0].removals) EXPECT_EQ(m.fate, MemberFate::CoverTakesHit);
    for (const MemberRemoval& m : twice.passes[1][0].removals) EXPECT_EQ(m.fate, MemberFate::PlainLine);
    EXPECT_EQ(twice.comboCount, 2);
    EXPECT_EQ(twice.comboSteps, (std::vector<int>{1, 1})) << "each pass raises the counter before it resolves";
}

TEST(MatchPlan, AMatchTouchingGoldenFloorLaysItUnderTheOtherMembersButNotConveyors)
{
    BoardGrid board = boardFromPicture({"1 1 1 1"});
    // The laid floor at column 1 spreads to the others. Column 2 is passed over because of its
    // conveyor id 291, and column 3 is listed although its floor is already due.
    board.cell(0, 1)->bottomId = CandyId::GoldenFloor;
    board.cell(0, 2)->bottomId = 291;
    board.cell(0, 3)->bottomId = CandyId::GoldenFloorDue;
    const MatchPlan plan = planProcessBoard(board, MatchInput{});
    EXPECT_EQ(plan.passes[0][0].goldenDue, (std::vector<CellPos>{{0, 0}, {0, 3}}));

    BoardGrid dueOnly = boardFromPicture({"1 1 1"});
    dueOnly.cell(0, 1)->bottomId = CandyId::GoldenFloorDue;
    EXPECT_TRUE(planProcessBoard(dueOnly, MatchInput{}).passes[0][0].goldenDue.empty())
        << "only a laid golden floor spreads";
}

TEST(MatchPlan, ComboSoundFollowsTheCounterCappedAtSeven)
{
    MatchInput input;
    // Three groups raise the counter from 5 to 8 before the first resolves, so all three play 7.
    // Raising it group by group would give the first one 6.
    input.comboCount = 5;
    const MatchPlan plan = planProcessBoard(boardFromPicture({"1 1 1", "2 2 2", "3 3 3"}), input);
    ASSERT_EQ(plan.passes[0].size(), 3u);
    EXPECT_EQ(plan.comboCount, 8);
    EXPECT_EQ(plan.comboSteps, std::vector<int>{3});
    for (const GroupPlan& g : plan.passes[0]) EXPECT_EQ(g.hitSound, 7) << "the counter is raised before resolving";
    EXPECT_EQ(plan.passes[0][0].key, (CellPos{0, 0})) << "groups resolve in row-major order";
}

TEST(MatchPlan, BusyPiecesAndEmptyBoardsResolveNothing)
{
    BoardGrid board = boardFromPicture({"1 1 1"});
    // A piece in state 4 cannot match, which leaves two free pieces, too few for a group.
    board.setPieceState(0, 0, 4);
    EXPECT_FALSE(planProcessBoard(board, MatchInput{}).resolved());
    EXPECT_FALSE(planProcessBoard(BoardGrid(), MatchInput{}).resolved());
}

TEST(MatchPlan, SpecialForCode)
{
    struct Case {
        int code;
        CandyAndTargetID id;
        bool reducesCombo;
    };
    // Code 3 gives 53, the kind of line a row of four makes above, and 30 gives 63, the kind a
    // column of four makes. In 22, 33 and 24 both digits are at least 2, and these are the codes
    // that reduce the combo; the 4 in 24 makes it a colour bomb instead of a bomb.
    const Case cases[] = {{2, 0, false},  {20, 0, false}, {3, 53, false},  {30, 63, false}, {22, 73, true},
                          {33, 73, true}, {4, 80, false}, {40, 80, false}, {24, 80, true},  {7, 80, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const SpecialChoice s = specialForCode(c.code, 4);
        EXPECT_EQ(s.id, c.id);
        EXPECT_EQ(s.reducesCombo, c.reducesCombo);
    }
}

} // namespace
