#pragma once

#include "game/board/BoxSpriteFluctuation.h"

#include "qenCore/base/SingletonT.h"

#include <memory>
#include <vector>

class BoxSprite;

// The ripple around blasts: gathers the idle pieces around one or more pieces, sorts each
// into the mover of its direction and starts all their bumps together. A gathering runs
// from search to start within one call, so gatherings never mix.
class BoxSpritesFluctuationManager : public cc::SingletonT<BoxSpritesFluctuationManager> {
public:
    // Seconds between the steps of a travelling wave.
    static constexpr float kWaveStep = 0.06f;
    static constexpr int kWaveReach = 8;
    static constexpr float kWaveStrength = 5.f;

    // The ring of a bomb: the twelve cells at distance 2 without the corners of the 5 x 5
    // square (the inner 3 x 3 are the bomb's own victims). `strength` is not used.
    void bombFluctuating(BoxSprite* bomb, float strength);
    // Around p: its four orthogonal neighbours, or all eight `withCorners`.
    void findRoundBoxSpritesAndFluctuating(BoxSprite* p, float s, float t, bool withCorners);
    // p's orthogonal neighbours, then q's eight, then p's eight.
    void findRoundBoxSpritesAndFluctuating(BoxSprite* p, BoxSprite* q, float s, float t);
    // p's and q's orthogonal neighbours, then r's eight, then p's eight.
    void findRoundBoxSpritesAndFluctuating(BoxSprite* p, BoxSprite* q, BoxSprite* r, float s, float t);
    // Travelling waves: a ripple round p, then each piece h = 1-8 cells away along p's row,
    // column or both ripples round itself after h * 0.06 s. The two floats are not used.
    void crossFluctuating(BoxSprite* p, float, float);
    void horizontalLineFluctuating(BoxSprite* p, float, float);
    void verticalLineFluctuating(BoxSprite* p, float, float);

    // Gathering: rows 0-8, orthogonal Up, Down, Left, Right; the corners then TopLeft,
    // TopRight, DownLeft, DownRight.
    void findAroundBoxSpriteNoCorner(BoxSprite* p);
    void findAroundBoxSpriteWithCorner(BoxSprite* p);
    bool isWillActon(BoxSprite* piece) const;
    // Every mover's fluctuation in the order Up, Up2, Left, Right, Down, TopLeft, TopRight,
    // DownLeft, DownRight.
    void startActions(float s, float t);
    // Empties every mover's list.
    void clear();

    UpFluctuation& up() { return *_up; }
    Up2Fluctuation& up2() { return *_up2; }
    LeftFluctuation& left() { return *_left; }
    RightFluctuation& right() { return *_right; }
    DownFluctuation& down() { return *_down; }
    TopLeftFluctuation& topLeft() { return *_topLeft; }
    TopRightFluctuation& topRight() { return *_topRight; }
    DownLeftFluctuation& downLeft() { return *_downLeft; }
    DownRightFluctuation& downRight() { return *_downRight; }

private:
    friend class cc::SingletonT<BoxSpritesFluctuationManager>;
    BoxSpritesFluctuationManager();

    // Takes the piece at (row, col) of p's board for `mover` when there is one, it is not
    // taken yet and it is idle; `skipInfection` also passes over infection sources.
    void gather(BoxSprite* p, int row, int col, BoxSpriteFluctuationAbstract& mover, bool skipInfection = false);
    // Starts, then forgets the gathering.
    void startAndForget(float s, float t);
    void lineWaves(BoxSprite* p, bool alongRow, bool alongColumn);

    std::unique_ptr<UpFluctuation> _up;
    std::unique_ptr<Up2Fluctuation> _up2;
    std::unique_ptr<LeftFluctuation> _left;
    std::unique_ptr<RightFluctuation> _right;
    std::unique_ptr<DownFluctuation> _down;
    std::unique_ptr<TopLeftFluctuation> _topLeft;
    std::unique_ptr<TopRightFluctuation> _topRight;
    std::unique_ptr<DownLeftFluctuation> _downLeft;
    std::unique_ptr<DownRightFluctuation> _downRight;
    std::vector<BoxSprite*> willAct; // not owned: the pieces of the current gathering
};
