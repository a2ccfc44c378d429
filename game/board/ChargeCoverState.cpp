/*
 * Counts hits on a cover and, once it is charged, picks the cells its release will change. Hits
 * fill the energy, energesis() spends it and fills the release list, and nextReleaseTarget() then
 * checks that list against the board as it stands. The hit flag stays set until closeHitWindow(),
 * so without that call no later hit counts.
 */
#include "game/board/ChargeCoverState.h"

#include "game/board/PieceState.h"

#include "engine/platform/Random.h"

#include <cstddef>
#include <utility>

void ChargeCoverState::initWithCopyType(CandyAndTargetID copyType, int releaseCount)
{
    _copyType = copyType;
    _releaseCount = releaseCount;
}

bool ChargeCoverState::hit(bool levelOver)
{
    if (_hitThisTurn || levelOver) return false;
    _hitThisTurn = true;
    ++_energy;
    return true;
}

bool ChargeCoverState::hasEnergesis(CandyAndTargetID pieceUnder) const
{
    // Tested with >= because hits in later windows can carry the energy past 3.
    return pieceUnder != 0 && _energy >= kChargedEnergy;
}

ChargeCoverState::Release ChargeCoverState::energesis(const IBoardView& board, CandyAndTargetID pieceUnder)
{
    if (!hasEnergesis(pieceUnder)) return Release::NotCharged;
    // Taken afresh from the piece there now, replacing the kind given to initWithCopyType().
    _copyType = pieceUnder;
    _releaseCells.clear();
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) {
            const CellInfo* cell = board.cellAt(row, col);
            const CandyAndTargetID piece = board.pieceAt(row, col);
            if (!cell || !CandyId::isNormalColor(piece) || piece == _copyType) continue;
            if (board.pieceStateAt(row, col) != PieceState::Idle || !cell->isMovable()) continue;
            if (cell->topId != 0 && !CandyId::isStick(cell->topId)) continue;
            _releaseCells.push_back({row, col});
        }
    shuffleWithProcessRandom(_releaseCells);
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    // With a count of 3, two candidates postpone and three release.
    if (_releaseCells.size() < static_cast<std::size_t>(_releaseCount < 0 ? 0 : _releaseCount)) {
        // One short of a full charge, so the next hit that counts charges the cover again.
        _energy = 2;
        return Release::Postponed;
    }
    _energy = 0;
    return Release::Released;
}

std::optional<CellPos> ChargeCoverState::nextReleaseTarget(const IBoardView& board) const
{
    for (auto it = _releaseCells.rbegin(); it != _releaseCells.rend(); ++it)
        if (board.hasPiece(it->row, it->col) && board.pieceStateAt(it->row, it->col) == PieceState::Idle) return *it;
    return std::nullopt;
}

ChargeStatusShow ChargeCoverState::statusShow(int energy)
{
    ChargeStatusShow show;
    switch (energy) {
    case 0: show.loopClip = 0; break;
    case 1:
        show.addParticle = "chongneng_xiaoqipao";
        show.addParticleName = "xiaoPaoPao";
        show.playClip = 3;
        show.loopClip = 1;
        break;
    case 2:
        show.removeChild = "xiaoPaoPao";
        show.addParticle = "chongneng_qipao";
        show.addParticleName = "daPaoPao";
        show.playClip = 4;
        show.loopClip = 2;
        break;
    default:
        show.playClip = 5;
        show.loopClip = 5;
        break;
    }
    return show;
}

ChargeStatusShow ChargeCoverState::releaseShow()
{
    ChargeStatusShow show;
    show.removeChild = "daPaoPao";
    show.addParticle = "chongneng_waiguang";
    show.playClip = 6;
    show.loopClip = 0;
    return show;
}

void shuffleWithProcessRandom(std::vector<CellPos>& cells)
{
    for (std::size_t i = cells.size(); i > 1; --i) {
        // With i = 3 and a draw of 7, j is 1, so entries 2 and 1 trade places.
        const std::size_t j = static_cast<std::size_t>(engine::Random::next()) % i;
        std::swap(cells[i - 1], cells[j]);
    }
}
