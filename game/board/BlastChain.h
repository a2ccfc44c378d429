#pragma once

#include "game/board/BoardGrid.h"
#include "game/board/BlastAreas.h"

#include <functional>
#include <vector>

// A special going off and every special it sets off in turn, resolved to the end on a
// plain board, frame by frame: which pieces leave in which order and what each credits.
// The piece score grows by 5 before each piece a blast takes, so overlapping blasts credit
// by their interleaving; this is the order the sprite board must reproduce.
//
// Frames follow the director's actions: a delay of d seconds started in frame F ends in
// frame F + ceil(d x 60) (at least one frame later); actions ending in the same frame run
// in the order they were started.
namespace BlastChain {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kTriggerDelay = 0.02; // deleteBoxSprite: the special's effect runs this much later

// The frames a delay of `seconds` takes, started in the action pass of a frame.
int framesFor(double seconds);

enum class Outcome {
    Destroyed,   // the piece leaves (after its destroy delay)
    FloorHit,    // the colour bomb in a blast's way: only the floor under it is hit
    CoverTookHit // a cover over the cell took the hit; the piece stays
};

struct Removal {
    CellPos cell;
    CandyAndTargetID id = 0;
    int frame = 0;   // frames after the first special was removed
    int score = 0;   // the score credited
    Outcome outcome = Outcome::Destroyed;
    bool goesOff = false; // its own effect starts kTriggerDelay later
};

struct Result {
    std::vector<Removal> removals; // in firing order
    int pieceScore = 0;            // the piece score at the end
    int frames = 0;                // the frame of the last event
};

// Sets off the special at `cell` (removed with the trigger and score `firstScore`; -1
// for the current piece score) and runs everything it causes. `board` ends with the taken
// pieces in state 3 (or idle where a cover or floor took the hit), the golden floor laid.
// A colour bomb going off by itself clears the colour `randomColor` returns (the level's
// random normal colour).
Result setOff(BoardGrid& board, CellPos cell, int pieceScore, int firstScore = -1,
              const std::function<CandyAndTargetID()>& randomColor = {});

// Runs a combination of two specials (codes 3-8) to the end, from its dispatch. The pair
// is removed first (going off only where the plan says so) with the current piece score.
// `animationTime`: the length of the animation bomb-plus-bomb waits for (0 when it cannot
// be made: the blast follows at once). Colour-bomb conversions draw their line
// orientations from the process-wide generator when their ray arrives.
Result runCombination(BoardGrid& board, const BlastAreas::CombinationPlan& plan, int pieceScore,
                      double animationTime = 0, const std::function<CandyAndTargetID()>& randomColor = {});

} // namespace BlastChain
