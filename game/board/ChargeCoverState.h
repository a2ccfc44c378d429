#pragma once

#include "game/board/IBoardView.h"

#include <optional>
#include <vector>

// How the charging cover's animation shows an energy level: play `playClip` once (or
// none), then loop `loopClip`; particle groups added to or removed from the cover by name.
struct ChargeStatusShow {
    int playClip = -1;
    int loopClip = 0;
    const char* addParticle = nullptr;     // particle group to add at (50, 50), z-order 100
    const char* addParticleName = nullptr; // the child name it is added under
    const char* removeChild = nullptr;     // child removed first
};

// The state machine of one charging cover (ChargeBoxSprite) without its sprite: energy
// 0 -> 1 -> 2 -> 3 by hits, a release of pieces of its copied kind, back to 0. The sprite
// runs the timed parts: clearing the hit window 0.1 s after a hit, the release flights.
class ChargeCoverState {
public:
    static constexpr int kDefaultReleaseCount = 3;
    static constexpr int kChargedEnergy = 3;
    static constexpr float kHitWindowSeconds = 0.1f;

    // The result of energesis().
    enum class Release {
        NotCharged, // no piece under the cover, or energy 2 or less
        Postponed,  // too few pieces to turn: energy back to 2
        Released,   // `releaseCells` holds the shuffled candidates; energy back to 0
    };

    // At the start of the level: the cover copies the piece under it and takes the
    // level's release count.
    void initWithCopyType(CandyAndTargetID copyType, int releaseCount);

    // A hit: ignored while the hit window is open or the level is over; otherwise it opens
    // the window and adds one energy. Returns whether energy was added.
    bool hit(bool levelOver);
    // Closes the hit window (the sprite calls this 0.1 s after a hit that counted).
    void closeHitWindow() { _hitThisTurn = false; }

    // A piece stands under the cover and the energy is above 2.
    bool hasEnergesis(CandyAndTargetID pieceUnder) const;
    // The turn-end charge (the sprite removes "daPaoPao" first, then shows the result:
    // statusShow(2) when postponed, releaseShow() when released). The copied kind becomes the piece under the cover; the release
    // cells are every plain piece 1-6 of another colour, idle, in a movable cell with no
    // top or a stick top, shuffled with lrand48. Fewer than the release count postpones.
    Release energesis(const IBoardView& board, CandyAndTargetID pieceUnder);
    // The cell a release flight goes to: the last release cell whose piece is idle, or
    // none. The caller marks that piece (state 2) so the next flight takes another.
    std::optional<CellPos> nextReleaseTarget(const IBoardView& board) const;

    // How the animation shows an energy level (changeStatus), and the release itself.
    static ChargeStatusShow statusShow(int energy);
    static ChargeStatusShow releaseShow();

    int energy() const { return _energy; }
    int releaseCount() const { return _releaseCount; }
    CandyAndTargetID copyType() const { return _copyType; }
    bool hitThisTurn() const { return _hitThisTurn; }
    const std::vector<CellPos>& releaseCells() const { return _releaseCells; }

private:
    int _releaseCount = kDefaultReleaseCount;
    int _energy = 0;
    CandyAndTargetID _copyType = 0;
    std::vector<CellPos> _releaseCells;
    bool _hitThisTurn = false;
};

// Shuffles a list with the process-wide generator (lrand48): from the back, each entry
// swaps with one drawn at or before it.
void shuffleWithProcessRandom(std::vector<CellPos>& cells);
