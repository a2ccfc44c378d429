#pragma once

#include "game/board/BoxSprite.h"
#include "game/board/ChargeCoverState.h"

#include "engine/math/Color.h"

#include <vector>

struct CellInfo;

// The piece and obstacle kinds: one sprite class per kind. Each answers the board's four
// questions and plays out its hit (its destroy) as PieceKindRules decides it: sounds,
// layers lost, cell fields rewritten, neighbour damage, popups and timed effects.

// Plain pieces 1-6 and the base of every coloured kind.
class ColorBoxSprite : public BoxSprite {
public:
    static constexpr const char* kScoreFont = "fonts/san.ttf";
    static constexpr float kScoreFontSize = 45.f;
    static constexpr float kScoreGrowTime = 0.2f;
    static constexpr float kScoreWaitTime = 0.3f;
    static constexpr float kScoreRiseTime = 0.4f;
    static constexpr float kScoreRise = 30.f;
    static constexpr const char* kChangeSound = "sounds/battle_normal_change_special.mp3";
    static constexpr const char* kGoldGenerateSound = "sounds/battle_gold_generate.mp3";

    static ColorBoxSprite* create();

    bool isMovable() const override { return true; }
    bool isBreakable() const override { return true; }
    // Capped score and its popup, neighbour damage, then the common destroy flow.
    void destroy() override;

    // Neighbour obstacles, own floor, neighbour covers, in that order.
    void deleteOthers();
    void deleteBlock();
    void deleteBottom();
    void deleteTop();
    // The score as a number rising from the piece over the in-level form; none without one.
    void showScoreEffect();
    static engine::Color3B getColortype(CandyAndTargetID id);
    // The element's highlight animation over the piece on the board's effect layer (hints,
    // colour-ball paths); nothing without one.
    void showPathFindingEffect() override;
    // Turns the piece into `id` (a special being made): the piece goes (its own destroy
    // when `virtualDestroy`, else the common flow) and a new piece of `id` takes its cell.
    // Returns the new piece, null when it cannot be made.
    BoxSprite* changeBoxSprite(CandyAndTargetID id, bool virtualDestroy);

protected:
    ColorBoxSprite() = default;
};

class VerticalBoxSprite : public ColorBoxSprite {
public:
    static VerticalBoxSprite* create();

protected:
    VerticalBoxSprite() = default;
};

class HorizontalBoxSprite : public ColorBoxSprite {
public:
    static HorizontalBoxSprite* create();

protected:
    HorizontalBoxSprite() = default;
};

// Shakes the running scene and ripples its ring before the plain destroy.
class BombBoxSprite : public ColorBoxSprite {
public:
    static constexpr float kShakeTime = 0.3f;
    static constexpr float kRippleStrength = 1.f;
    static BombBoxSprite* create();
    void destroy() override;

protected:
    BombBoxSprite() = default;
};

class FiveBoxSprite : public ColorBoxSprite {
public:
    static FiveBoxSprite* create();

protected:
    FiveBoxSprite() = default;
};

class ChanegColorBallSprite : public ColorBoxSprite {
public:
    static ChanegColorBallSprite* create();

protected:
    ChanegColorBallSprite() = default;
};

// Walkers and butterflies: their answers and hit here; their walking and flying belong to
// the moving pieces' rules (MovingPieces.cpp).
class ElfBoxSprite : public ColorBoxSprite {
public:
    static ElfBoxSprite* create();
    // One turn: walk one cell against the flow, pushing the piece there back, wait, or fail.
    // Every move lands after stepTime; the board as the other walkers of the turn see it
    // only changes then.
    void run();
    // Records the current cell as the creation cell the first time only.
    void initCreateCellData();
    // No cover and no unmovable cell from here against the cell's flow to the board edge.
    bool isMoveToTopEnable() const;
    // For a hole in the way: true when nothing lies behind it (the walker fails).
    bool isBoundaryByEmptyCell(const CellInfo* cell) const;
    // Half a cell on against the flow of the last run's direction.
    engine::Vec2 failMovePos() const;
    // The failing walker's last move, then showFail.
    void moveEndAndShowFail();
    // The level is lost (the level's one loss path).
    void showFail();
    // The creation cell goes to the board, which makes a new walker there later; then the
    // plain destroy.
    void destroy() override;

    float stepTime = 0.3f;
    int createRow = 0;
    int createCol = 0;
    bool hasCreateCell = false;
    int direction = 0; // the flow direction of its cell at its last run

protected:
    ElfBoxSprite() = default;

private:
    // The element animation plays `clip` once, then loops `thenLoop`.
    void playClip(int clip, int thenLoop);
};

// A removed butterfly flies to a target the board chooses and destroys what it finds there,
// laying golden floor it carries or setting off the special it was given.
class ButterflyBoxSprite : public ColorBoxSprite {
public:
    static constexpr const char* kFlySound = "sounds/battle_butterfly_die.mp3";
    static constexpr const char* kTrailParticle = "bk_jiachong_tuowei";
    static constexpr int kFlyingAnimationZ = 10;
    static constexpr int kTrailZ = 9;
    static constexpr float kTrailDrop = 20.f;
    static constexpr int kSpecialDeathZ = 20;
    static constexpr int kTurnTag = 4201; // the running turn towards a point

    static ButterflyBoxSprite* create();
    // The special the butterfly sets off where it lands: 0 none, 1 horizontal line,
    // 2 vertical line, 3 bomb (a swap with that special).
    void setCarriedEffect(int effect) { carriedEffect = effect; }
    int getCarriedEffect() const { return carriedEffect; }
    // Damages its neighbours and takes off (flyToTarget). After the level has ended it is
    // simply removed.
    void destroy() override;

    // Take-off: flying looks on the effect layer, its cell locked, a target from the board
    // (removed at once without one), the target piece reserved, the track, the flight.
    void flyToTarget();
    void changeLayerAndCreateFlyingAni();
    void initFlyTrack();
    void fly();
    // Track 0: a turn and an eased Bézier curve straight to the target.
    void curveLineFly();
    // Tracks 1-6: a cardinal spline through the track's points, turning towards each.
    void curveWithPointsFly();
    // Turns towards `point` in flightUnit seconds.
    void rotateToTarget(engine::Vec2 point);
    // Faces the next flight point; after the last one nothing more.
    void refreshTargetPoint(float dt);
    void faceToTargetPoint(float dt);
    void faceToNextPoint(float dt);
    // Arrival: what lies on the target is destroyed or marked, the special goes off, both
    // locks are released and the butterfly is removed.
    void flyComplete();
    bool isHaveTarget() const { return targetRow != -1 && targetCol != -1; }

    float flightUnit = 0.5f;
    float minFlightTime = 1.4f;
    int cellSize = 76;
    bool carriesGold = false;
    engine::Vec2 targetPoint;
    int targetRow = -1;
    int targetCol = -1;
    int nextPointIndex = 0;
    engine::Vec2 nextPoint;
    std::vector<engine::Vec2> flightPoints;
    int track = 0;
    // The cell it took off from (locked during the flight).
    int startRow = -1;
    int startCol = -1;

protected:
    ButterflyBoxSprite() = default;
    int carriedEffect = 0;

private:
    void turnTowards(engine::Vec2 point, float seconds);
    // The board the target was chosen on: the level's current board (normally its own).
    Board* targetBoard() const { return _targetBoard ? _targetBoard : board; }
    Board* _targetBoard = nullptr;
};

// Kinds that lose a layer per hit and keep the same sprite: blocks 13-10, floor boards
// 22-20, box covers 113-110.
class LayeredBoxSprite : public BoxSprite {
public:
    void destroy() override;

protected:
    LayeredBoxSprite() = default;
};

class BlockBoxSprite : public LayeredBoxSprite {
public:
    static BlockBoxSprite* create();
    bool isBreakable() const override { return true; }

protected:
    BlockBoxSprite() = default;
};

class BoardBoxSprite : public LayeredBoxSprite {
public:
    static BoardBoxSprite* create();

protected:
    BoardBoxSprite() = default;
};

class TBoxBoxSprite : public LayeredBoxSprite {
public:
    static TBoxBoxSprite* create();

protected:
    TBoxBoxSprite() = default;
};

// The kinds removed by one hit, with their own sound, flag or cell field.
class SimpleObstacleSprite : public BoxSprite {
public:
    void destroy() override;

protected:
    SimpleObstacleSprite() = default;
};

class TreasureBoxSprite : public SimpleObstacleSprite {
public:
    static TreasureBoxSprite* create();
    bool isMovable() const override { return true; }

protected:
    TreasureBoxSprite() = default;
};

// The appearance of a spread obstacle: scale 0.5 at once, then 0.8 in 0.2 s.
void playSpreadOpenEffect(BoxSprite& piece);

class IceBoxSprite : public SimpleObstacleSprite {
public:
    static IceBoxSprite* create();
    void playOpenEffect() override { playSpreadOpenEffect(*this); }
    // Lays a new ice floor under the first neighbour (above, below, right, left) that is
    // on the board, no hole, without a floor and holding a movable piece; ice goals go one
    // back. Returns whether ice spread.
    bool makeIceNeighbour();

protected:
    IceBoxSprite() = default;
};

class RockBoxSprite : public SimpleObstacleSprite {
public:
    static RockBoxSprite* create();
    bool isBreakable() const override { return true; }
    void playOpenEffect() override { playSpreadOpenEffect(*this); }
    // Turns the first neighbour holding a coloured piece with no top or a stick into a
    // rock; rock goals go one back. Returns whether a rock was made.
    bool makeRockNeighbour();

protected:
    RockBoxSprite() = default;
};

class AddMovesSprite : public SimpleObstacleSprite {
public:
    static constexpr float kFlightTime = 0.7f;
    static constexpr float kFlightStep = 0.1f; // times lrand48() mod 4
    static constexpr float kCopyScale = 0.6f;
    static constexpr int kCopyZ = 20;
    static AddMovesSprite* create();
    bool isBreakable() const override { return true; }
    // Adds the moves and sends a copy to the moves counter "tb7" of the in-level form.
    void fly();

protected:
    AddMovesSprite() = default;
};

class CrownBoxSprite : public SimpleObstacleSprite {
public:
    static CrownBoxSprite* create();
    bool isBreakable() const override { return true; }

protected:
    CrownBoxSprite() = default;
};

class MaskBoxSprite : public SimpleObstacleSprite {
public:
    static MaskBoxSprite* create();

protected:
    MaskBoxSprite() = default;
};

class ShellObstacleSprite : public SimpleObstacleSprite {
public:
    static ShellObstacleSprite* create();
    bool isMovable() const override { return true; }
    bool isBreakable() const override { return true; }

protected:
    ShellObstacleSprite() = default;
};

// The golden floor: the common destroy flow.
class GoldenFloorBoxSprite : public BoxSprite {
public:
    static GoldenFloorBoxSprite* create();
    void playOpenEffect() override { playSpreadOpenEffect(*this); }

protected:
    GoldenFloorBoxSprite() = default;
};

// Kinds a hit never touches.
class NoExchangeStickSprite : public BoxSprite {
public:
    static NoExchangeStickSprite* create();
    void destroy() override {}

protected:
    NoExchangeStickSprite() = default;
};

class InfectionBlockBoxSprite : public BoxSprite {
public:
    static InfectionBlockBoxSprite* create();
    bool isDropable() const override { return false; }
    bool isDestroyable() const override { return false; }
    void destroy() override {}
    // The pieces it may infect: the eight cells around it (rows -1, 0, +1, columns -1, 0,
    // +1 within each) holding a coloured piece with no top or a stick.
    std::vector<BoxSprite*> getCanInfectBoxSprite() const;

protected:
    InfectionBlockBoxSprite() = default;
};

// The conveyors' belt pieces: never hit. Each turn the piece and the cover on the belt move
// one cell along (MovingPieces.cpp).
class ConvoyerBoxSprite : public BoxSprite {
public:
    static constexpr int kDeathAnimationZ = 20;
    static ConvoyerBoxSprite* create();
    // One turn: nothing once the level is over; otherwise the board's running flag is set,
    // and after startDelay it is cleared and (unless the board's stop flag is set) the piece
    // and the cover move one cell along in moveTime and the belt plays its animation.
    void run();
    // Records what the belt carries now and where to.
    void disposeData();
    bool isDestroyable() const override { return false; }
    void destroy() override {}

    BoxSprite* carriedPiece = nullptr; // not owned; valid during disposeData's turn only
    BoxSprite* carriedTop = nullptr;
    CellInfo* nextCell = nullptr;
    int nextRow = 0;
    int nextCol = 0;
    float moveTime = 0.6f;
    float startDelay = 0.35f;
    engine::Vec2 nextPosition;

protected:
    ConvoyerBoxSprite() = default;

private:
    void carryOn();
};

// The charging cover: hits charge it, a charged cover turns plain pieces into its kind.
class ChargeBoxSprite : public BoxSprite {
public:
    static constexpr int kParticleZ = 100;
    static constexpr int kReleaseZ = 99;
    static constexpr float kReleaseFlightTime = 1.f;
    static constexpr float kReleaseGrowTime = 0.4f;
    static constexpr float kReleaseShrinkTime = 0.5f;
    static constexpr float kReleaseGrowScale = 2.f;
    static ChargeBoxSprite* create();

    // Copies the piece under it and takes the level's release count.
    void initWithCopyType(CandyAndTargetID id);
    // A hit: one energy, at most once per 0.1 s and never after the level has ended.
    void destroy() override;
    void addEnergy();
    // Redraws the animation and bubbles for the energy.
    void changeStatus();
    bool hasEnergesis() const;
    // The turn-end release: turns `releaseCount` plain pieces into the copied kind, or
    // waits at two energies when too few are there.
    void energesis();
    // One release flight of `node` to the next target.
    void fly(engine::Node* node);
    // Removes the small ("xiaoPaoPao") or big ("daPaoPao") bubbles.
    void destoryParticalPaoPao(bool big);

    const ChargeCoverState& charge() const { return _charge; }
    // The clip the animation plays now and the clip it loops afterwards.
    int playingClip() const { return _playClip; }
    int loopingClip() const { return _loopClip; }

protected:
    ChargeBoxSprite() = default;

private:
    void show(const ChargeStatusShow& look);
    CandyAndTargetID pieceUnder() const;

    ChargeCoverState _charge;
    int _playClip = 0;
    int _loopClip = 0;
};
