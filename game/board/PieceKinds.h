#pragma once

#include "game/board/BoxSprite.h"
#include "game/board/ChargeCoverState.h"

#include "engine/math/Color.h"

#include <vector>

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
// the moving pieces' rules.
class ElfBoxSprite : public ColorBoxSprite {
public:
    static ElfBoxSprite* create();
    // One turn: walk one cell against the flow, pushing the piece there back, wait, or fail.
    void run();
    // Records the current cell as the creation cell the first time only.
    void initCreateCellData();

protected:
    ElfBoxSprite() = default;
};

class ButterflyBoxSprite : public ColorBoxSprite {
public:
    static ButterflyBoxSprite* create();
    // The special the butterfly sets off where it lands: 0 none, 1 horizontal line,
    // 2 vertical line, 3 bomb (a swap with that special).
    void setCarriedEffect(int effect) { carriedEffect = effect; }
    int getCarriedEffect() const { return carriedEffect; }
    // Damages its neighbours; the take-off flight is run by the moving pieces' rules. After
    // the level has ended it is simply removed.
    void destroy() override;

protected:
    ButterflyBoxSprite() = default;
    int carriedEffect = 0;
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

// The conveyors' belt pieces: never hit; moving the belt belongs to the moving pieces' rules.
class ConvoyerBoxSprite : public BoxSprite {
public:
    static ConvoyerBoxSprite* create();
    // One turn: after a short wait the piece and the cover on the belt move one cell along.
    void run();
    bool isDestroyable() const override { return false; }
    void destroy() override {}

protected:
    ConvoyerBoxSprite() = default;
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
