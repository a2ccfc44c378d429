/*
 * Decides whether one removed piece advances one goal: accept handles the score goal itself and
 * leaves the other ids to counts, which changes nothing.
 */
#include "game/board/LevelTarget.h"

namespace {

// Whether a removed piece adds one to a goal of id `goal` (the score goal excluded).
bool counts(CandyAndTargetID goal, CandyAndTargetID removed)
{
    if (CandyId::isNormalColor(goal)) return CandyId::colorOf(removed) == goal;
    switch (goal) {
    case CandyId::FloorBoardLast:
    case CandyId::Treasure:
    case CandyId::Ice:
    case CandyId::ColorBomb:
    case CandyId::Rock:
    case CandyId::Crown:
    case CandyId::GoldenFloor:
    case CandyId::Shell: return removed == goal;
    case CandyId::VerticalLineTarget: return CandyId::isVerticalLine(removed);
    case CandyId::HorizontalLineTarget: return CandyId::isHorizontalLine(removed);
    case CandyId::BombTarget: return CandyId::isBomb(removed);
    case CandyId::AnyWalkerTarget: return CandyId::isWalker(removed);
    // A goal id without a case above never advances, so a new kind of goal needs its own case.
    default: return false;
    }
}

} // namespace

bool LevelTarget::accept(CandyAndTargetID removed, int currentScore)
{
    if (id == CandyId::ScoreTarget) {
        // Assigned, not added, so repeated calls do not pile up.
        collected = currentScore;
        return false;
    }
    if (!counts(id, removed)) return false;
    ++collected;
    return true;
}
