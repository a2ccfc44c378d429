#pragma once

#include "game/board/MatchRules.h"

#include <array>
#include <optional>
#include <vector>

// One Board::processBoard call as a plan: which groups of matching pieces it resolves, in
// which order, which special each makes on which piece, and how every member leaves (with
// its score, trigger and delay). The sprite board carries the plan out on the virtual
// clock; the plan itself changes nothing.

// The two pieces of the last swap, by the cells they stand on after it. The first resolved
// group that contains one takes it (and clears it).
struct SwapPair {
    std::optional<CellPos> first;
    std::optional<CellPos> second;
};

// What the match pass reads besides the board.
struct MatchInput {
    SwapPair swap;
    // Per cell (row-major): the piece there has just moved along a path.
    std::array<bool, 81> moved{};
    int comboCount = 0; // the level controller's combo counter before the call
    int pieceScore = 10;
    bool bonusMode = false; // the won level's moves are being spent: new specials go off at once
};

// How one member of a resolved group leaves the board.
enum class MemberFate {
    CoverTakesHit,  // its cell holds its piece: the cover is hit once, the piece stays
    Removed,        // a plain piece of a special-making group: flies to its own cell centre, then dies
    BecomesSpecial, // the chosen piece: turns into the special after kSpecialDelay
    GoesOff,        // a special (or ball, walker, butterfly) of a special-making group
    PlainLine,      // a member of a plain line of three
};

// One member's removal, through Board::deleteBoxSprite. Every member is marked matched.
struct MemberRemoval {
    CellPos cell;
    CandyAndTargetID id = 0;
    MemberFate fate = MemberFate::Removed;
    int score = 0;        // the score credited; kCurrentPieceScore: the piece score when it fires
    double delay = 0;     // seconds after the pass
    bool trigger = false; // a special among them goes off
    int flyTo = -1;       // the cell (row * 9 + column) it moves to before dying, -1 none
};

// One resolved group.
struct GroupPlan {
    MatchRules::MatchRun run; // code and members, in match-list order
    CellPos key;              // the piece whose scan found the group
    CellPos chosen;           // the special's piece (meaningful when special != 0)
    CandyAndTargetID special = 0; // the special made: 50-55, 60-65, 70-75, 80; 0 none
    bool reducesCombo = false;    // an L, T or cross takes its step of the combo back
    int hitSound = 0;             // "sounds/battle_normal_hit%d.mp3" number 1-7, 0 none
    std::vector<CellPos> goldenDue; // member cells that get bottom id 131, in member order
    std::vector<MemberRemoval> removals; // in the order they are started: from the back
    // The special is created on the chosen cell kSpecialDelay after the pass (and then
    // removed at once, going off, in bonus mode). False when the chosen piece's cell
    // holds it and only its cover took the hit.
    bool createsSpecial = false;
    bool specialGoesOffAtOnce = false;
};

struct MatchPlan {
    // One list per pass, the groups in the order they resolve. The call returns true
    // when the first pass resolved something.
    std::vector<std::vector<GroupPlan>> passes;
    // Per pass: the combo steps its accepted candidates add before its groups resolve
    // (a group that makes a bomb takes its step back as it resolves).
    std::vector<int> comboSteps;
    int comboCount = 0; // the combo counter after the call
    SwapPair swap;      // the swap pair after the call
    bool resolved() const { return !passes.empty(); }
};

namespace MatchTiming {
constexpr int kCurrentPieceScore = -1;
constexpr double kSpecialDelay = 0.2;      // the chosen piece turns into the special
constexpr double kMemberBombDelay = 0.3;   // a bomb among the members goes off
constexpr double kMemberSpecialDelay = 0.1; // any other member with id 11 or more
constexpr double kFlyToCellTime = 0.2;     // deleteBoxSprite's move to flyTo
constexpr int kMaxHitSound = 7;
} // namespace MatchTiming

// The special a group with match code `code` makes from colour `color`, 0 for none, and
// whether it takes back the group's combo step (both runs of two or more).
struct SpecialChoice {
    CandyAndTargetID id = 0;
    bool reducesCombo = false;
};
SpecialChoice specialForCode(int code, int color);

// Plans one processBoard call: passes until a pass resolves nothing. Between passes the
// members of the last pass count as busy (a piece only stays idle when its cover took the
// hit, and a mask cover is then gone), as they do on the sprite board.
MatchPlan planProcessBoard(const IBoardView& board, const MatchInput& input);
