#include "game/board/MatchPlan.h"

#include "game/board/BoardGrid.h"
#include "game/board/PieceKindRules.h"
#include "game/board/PieceState.h"

#include <algorithm>
#include <cstddef>

namespace {

using namespace MatchTiming;

// A pass can only repeat while it leaves pieces busy or takes covers away, so this many
// passes are never reached on a real board; the bound keeps a damaged one from spinning.
constexpr int kMaxPasses = 100;

int cellIndex(CellPos p) { return p.row * 9 + p.col; }

bool contains(const std::vector<CellPos>& cells, CellPos p)
{
    return std::find(cells.begin(), cells.end(), p) != cells.end();
}

struct Candidate {
    MatchRules::MatchRun run;
    CellPos key;
    bool replaced = false;
};

// Steps 1 and 2 of a pass: the candidates of the row-major scan, merged so that the
// larger of two overlapping groups stays (the earlier one on equal size). Every accepted
// candidate adds its combo step, even when a larger one replaces it later.
std::vector<Candidate> acceptGroups(const IBoardView& board, int& comboCount)
{
    std::vector<Candidate> accepted;
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) {
            const CellPos p{row, col};
            if (board.pieceAt(p) == 0) continue;
            MatchRules::MatchRun run = MatchRules::matchAt(board, p);
            if (run.code == 0 || board.pieceStateAt(row, col) != PieceState::Idle) continue;
            const int size = run.size();
            bool dropped = false;
            for (const CellPos& member : run.members) {
                for (Candidate& earlier : accepted) {
                    if (earlier.replaced || !contains(earlier.run.members, member)) continue;
                    if (earlier.run.size() >= size) {
                        dropped = true;
                        break;
                    }
                    earlier.replaced = true;
                }
                if (dropped) break;
            }
            if (dropped) continue;
            accepted.push_back({std::move(run), p, false});
            ++comboCount;
        }
    accepted.erase(std::remove_if(accepted.begin(), accepted.end(), [](const Candidate& c) { return c.replaced; }),
                   accepted.end());
    return accepted;
}

// The special's piece: a swapped piece in the group (taken from the pair), else the key
// when it has just moved, else the last moved member, else the key.
CellPos choosePiece(const Candidate& group, const MatchInput& input, SwapPair& swap)
{
    const std::vector<CellPos>& members = group.run.members;
    if (swap.first && contains(members, *swap.first)) {
        const CellPos p = *swap.first;
        swap.first.reset();
        return p;
    }
    if (swap.second && contains(members, *swap.second)) {
        const CellPos p = *swap.second;
        swap.second.reset();
        return p;
    }
    const auto moved = [&](CellPos p) { return input.moved[static_cast<std::size_t>(cellIndex(p))]; };
    if (moved(group.key)) return group.key;
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (moved(*it)) return *it;
    return group.key;
}

// A match touching a golden floor lays golden floor due under the group's other cells,
// conveyors excepted.
std::vector<CellPos> goldenDueCells(const IBoardView& board, const std::vector<CellPos>& members)
{
    const bool touchesGolden = std::any_of(members.begin(), members.end(), [&](CellPos p) {
        return board.cellAt(p)->bottomId == CandyId::GoldenFloor;
    });
    std::vector<CellPos> due;
    if (!touchesGolden) return due;
    for (const CellPos& p : members) {
        const CandyAndTargetID bottom = board.cellAt(p)->bottomId;
        if (bottom != CandyId::GoldenFloor && !CandyId::isConveyor(bottom)) due.push_back(p);
    }
    return due;
}

// The removals of a group, members from the back of the list.
std::vector<MemberRemoval> planRemovals(const IBoardView& board, const GroupPlan& group, int pieceScore)
{
    const std::vector<CellPos>& members = group.run.members;
    std::vector<MemberRemoval> out;
    out.reserve(members.size());
    int runningSum = 0;
    for (std::size_t left = members.size(); left > 0; --left) {
        const CellPos p = members[left - 1];
        MemberRemoval r;
        r.cell = p;
        r.id = board.pieceAt(p);
        r.trigger = true;
        const bool holdsPiece = !board.cellAt(p)->isMovable();
        if (group.special == 0) {
            // A plain line of three: the middle piece, removed while one member remains
            // after it, credits the running sum, twice the piece score.
            runningSum += pieceScore;
            r.fate = holdsPiece ? MemberFate::CoverTakesHit : MemberFate::PlainLine;
            r.score = left - 1 == 1 ? runningSum : 0;
        } else if (holdsPiece) {
            r.fate = MemberFate::CoverTakesHit;
            r.score = 0;
        } else if (r.id < 11 && p != group.chosen) {
            r.fate = MemberFate::Removed;
            r.score = pieceScore;
            r.flyTo = cellIndex(p);
        } else if (p == group.chosen) {
            r.fate = MemberFate::BecomesSpecial;
            r.score = kCurrentPieceScore;
            r.delay = kSpecialDelay;
        } else {
            r.fate = MemberFate::GoesOff;
            r.score = 0;
            r.delay = CandyId::isBomb(r.id) ? kMemberBombDelay : kMemberSpecialDelay;
        }
        out.push_back(r);
    }
    return out;
}

// What the removals leave for the next pass: removed and changing pieces are busy; a
// piece whose cover took the hit is idle under what is left of the cover.
void applyToWorkingBoard(BoardGrid& work, const GroupPlan& group)
{
    for (const CellPos& p : group.goldenDue) work.cell(p.row, p.col)->bottomId = CandyId::GoldenFloorDue;
    for (const MemberRemoval& r : group.removals) {
        switch (r.fate) {
        case MemberFate::CoverTakesHit: {
            CellInfo* cell = work.cell(r.cell.row, r.cell.col);
            HitContext hit;
            hit.id = cell->topId;
            hit.cellTopId = cell->topId;
            const HitOutcome outcome = PieceKindRules::hit(hit);
            if (outcome.action == HitAction::LoseLayer) work.setCover(r.cell.row, r.cell.col, outcome.newId);
            else if (outcome.action == HitAction::Remove) work.setCover(r.cell.row, r.cell.col, 0);
            break;
        }
        case MemberFate::BecomesSpecial: work.setPieceState(r.cell.row, r.cell.col, PieceState::Changing); break;
        default: work.setPieceState(r.cell.row, r.cell.col, PieceState::Destroying); break;
        }
    }
}

} // namespace

SpecialChoice specialForCode(int code, int color)
{
    SpecialChoice choice;
    const int rowCount = code % 10;
    const int columnCount = code / 10;
    if (rowCount == 3) choice.id = CandyId::verticalLineOf(color);
    if (columnCount == 3) choice.id = CandyId::horizontalLineOf(color);
    if (rowCount >= 2 && columnCount >= 2) {
        choice.id = CandyId::bombOf(color);
        choice.reducesCombo = true;
    }
    if (rowCount >= 4 || columnCount >= 4) choice.id = CandyId::ColorBomb;
    return choice;
}

MatchPlan planProcessBoard(const IBoardView& board, const MatchInput& input)
{
    MatchPlan plan;
    plan.comboCount = input.comboCount;
    plan.swap = input.swap;
    BoardGrid work = BoardGrid::copyOf(board);
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const int comboBefore = plan.comboCount;
        std::vector<Candidate> accepted = acceptGroups(work, plan.comboCount);
        if (accepted.empty()) break;
        plan.comboSteps.push_back(plan.comboCount - comboBefore);
        std::vector<GroupPlan> groups;
        groups.reserve(accepted.size());
        for (Candidate& candidate : accepted) {
            GroupPlan group;
            group.key = candidate.key;
            group.chosen = choosePiece(candidate, input, plan.swap);
            group.run = std::move(candidate.run);
            const SpecialChoice choice = specialForCode(group.run.code, CandyId::colorOf(work.pieceAt(group.chosen)));
            group.special = choice.id;
            group.reducesCombo = choice.reducesCombo;
            if (choice.reducesCombo) --plan.comboCount;
            if (plan.comboCount != 0) group.hitSound = std::min(plan.comboCount, kMaxHitSound);
            group.goldenDue = goldenDueCells(work, group.run.members);
            group.removals = planRemovals(work, group, input.pieceScore);
            if (group.special != 0) {
                const auto chosen = std::find_if(group.removals.begin(), group.removals.end(),
                                                 [&](const MemberRemoval& r) { return r.cell == group.chosen; });
                group.createsSpecial = chosen != group.removals.end() && chosen->fate == MemberFate::BecomesSpecial;
                group.specialGoesOffAtOnce = group.createsSpecial && input.bonusMode;
            }
            applyToWorkingBoard(work, group);
            groups.push_back(std::move(group));
        }
        plan.passes.push_back(std::move(groups));
    }
    return plan;
}
