#pragma once

#include "game/board/CandyAndTargetID.h"
#include "game/board/LevelTarget.h"

#include "engine/math/Color.h"

#include <vector>

// The kind of sprite that stands for an id on the board, one per piece class.
enum class PieceKind {
    None,            // no sprite: goal-only ids, the golden floor due, unknown ids
    Color,           // ColorBoxSprite, 1-6 (0 becomes a colour when made)
    VerticalLine,    // VerticalBoxSprite, 50-55
    HorizontalLine,  // HorizontalBoxSprite, 60-65
    Bomb,            // BombBoxSprite, 70-75
    ColorBomb,       // FiveBoxSprite, 80
    ColorChangeBall, // ChanegColorBallSprite, 190-195
    Block,           // BlockBoxSprite, 10-13
    FloorBoard,      // BoardBoxSprite, 20-22
    Treasure,        // TreasureBoxSprite, 30
    Ice,             // IceBoxSprite, 40
    Rock,            // RockBoxSprite, 90
    AddMoves,        // AddMovesSprite, 92
    Crown,           // CrownBoxSprite, 100
    BoxCover,        // TBoxBoxSprite, 110-113
    Mask,            // MaskBoxSprite, 120
    GoldenFloor,     // GoldenFloorBoxSprite, 130
    Stick,           // NoExchangeStickSprite, 200-214
    InfectionSource, // InfectionBlockBoxSprite, 280
    Shell,           // ShellObstacleSprite, 410
    ChargeCover,     // ChargeBoxSprite, 430
    Walker,          // ElfBoxSprite, 300-305
    Butterfly,       // ButterflyBoxSprite, 420-425
    Conveyor,        // IConvoyer kinds, 290-297 and 2900-2903
};

// The four questions the board asks of a piece.
struct KindAnswers {
    bool movable = false;     // can be swapped and can fall
    bool breakable = false;   // line and bomb blasts remove it
    bool dropable = true;     // a walker may walk into its cell and push it back
    bool destroyable = true;  // a hammer may target it
};

// What a hit (a kind's destroy) does.
enum class HitAction {
    Ignore,          // nothing happens
    RedirectToCover, // the charging cover over the cell takes the hit; the piece is idle again
    LoseLayer,       // the same sprite redraws as `newId`
    Remove,          // the piece goes through the common destroy flow
    Charge,          // a charging cover gains energy (ChargeCoverState::hit decides)
    TakeOff,         // a butterfly flies to a target, then goes (ButterflyFlight)
};

// The cell field a hit rewrites.
enum class CellField { None, Bottom, Top };

// Everything a hit needs to know about the piece and its cell.
struct HitContext {
    CandyAndTargetID id = 0;
    CandyAndTargetID cellTopId = 0; // the cover over the piece's cell
    bool destroying = false;        // the destroy flow has already started on the piece
    bool isTreasureExit = false;    // the piece's cell collects treasures
    bool levelOver = false;
    bool showDeathEffect = true;
};

// The decision of one hit; the sprite plays it out (sounds, effects, timing).
struct HitOutcome {
    HitAction action = HitAction::Ignore;
    CandyAndTargetID newId = 0;         // LoseLayer: the id one layer down
    CellField field = CellField::None;  // the cell field written, and its new value
    CandyAndTargetID fieldValue = 0;
    const char* sound = nullptr;        // the kind's own sound for this hit, or null
    bool scorePopup = false;            // plain and special pieces show their capped score unless 0
    bool damagesNeighbours = false;     // deleteOthers: neighbour blocks, own floor, neighbour covers
    bool randomDeathVariant = true;     // the death animation picks one of three variants
    bool shakesAndRipples = false;      // a bomb shakes the scene and ripples its neighbours
    bool breaksIce = false;             // sets the board's ice-broken flag
    bool breaksRock = false;            // sets the board's rock-broken flag
    bool removesCrownBeneath = false;   // the last box-cover layer takes a crown under it along
    bool addsMoves = false;             // the extra-moves piece flies and adds its 3 moves
    bool resetsSwapCount = false;       // a collected treasure
    bool recordsWalkerCell = false;     // a walker hands its creation cell to the board
};

namespace PieceKindRules {

constexpr int kBaseScore = 10;        // score after initWithType
constexpr int kChangedScore = 50;     // score of a piece turned into a special
constexpr int kMaxCreditedScore = 900;
constexpr int kAddedMoves = 3;

PieceKind kindOf(CandyAndTargetID id);
KindAnswers answersOf(PieceKind kind);
inline KindAnswers answersOf(CandyAndTargetID id) { return answersOf(kindOf(id)); }
// The class name of the sprite for an id ("ColorBoxSprite", "ConvoyerBoxSpriteCR", ...),
// empty for PieceKind::None.
const char* className(CandyAndTargetID id);
// Kinds whose classes derive from ColorBoxSprite: plain, specials, balls, walkers, butterflies.
bool isColorKind(PieceKind kind);

// The decision of a hit on the piece of `context.id`.
HitOutcome hit(const HitContext& context);

// The score a plain or special piece credits: capped at 900. A popup shows when it is not 0.
constexpr int creditedScore(int score) { return score > kMaxCreditedScore ? kMaxCreditedScore : score; }
// The colour of a score popup for an id, by the id's colour; ids without one are (231, 56, 56).
engine::Color3B scoreColorOf(CandyAndTargetID id);

// Whether a destroyed piece plays its element's death sound: plain colours 1-6 are silent.
constexpr bool playsDeathSound(CandyAndTargetID id) { return !CandyId::isNormalColor(id); }

// The special a butterfly sets off when it carries an effect (1 horizontal line,
// 2 vertical line, 3 bomb) of `color`; 0 for effect 0 or an unknown code.
CandyAndTargetID carriedSpecialId(int carriedEffect, int color);

// Goal feedback of the destroy flow: true when some open goal is this piece's id, or is
// "any walker" and the piece is a walker; the piece then plays its death sound only.
bool isGoalFeedbackSoundOnly(const std::vector<LevelTarget>& targets, CandyAndTargetID type);
// The id a goal counts when the piece `type` is destroyed, 0 when the goal does not take
// it: a colour goal counts its colour; a goal equal to the type, "any walker" for a walker,
// 132/133/134 for a vertical line, horizontal line or bomb count the type. The score goal
// takes nothing here (it is refreshed, not counted).
CandyAndTargetID goalCountingId(CandyAndTargetID goalId, CandyAndTargetID type);

} // namespace PieceKindRules
