#pragma once

#include "engine/math/Vec2.h"

#include <vector>

class BoxSprite;

// One direction of the ripple around a blast: the pieces gathered for it bump away and
// spring back together, each with the action tag 1. A piece still bumping from an earlier
// ripple stops the rest of the list.
class BoxSpriteFluctuationAbstract {
public:
    static constexpr int kTag = 1;

    virtual ~BoxSpriteFluctuationAbstract() = default;

    // Starts the bump of every gathered piece, lengths times `strength`, times times `timeScale`.
    virtual void fluctuation(float strength, float timeScale) = 0;

    void addItem(BoxSprite* piece) { items.push_back(piece); }
    void clear() { items.clear(); }
    const std::vector<BoxSprite*>& getItems() const { return items; }

    float distance = 20.f;        // straight movers
    float diagonalDistance = 5.f; // diagonal movers
    float outTime = 0.2f;
    float backTime = 0.32f;
    float delay = 0.1f;

protected:
    // For each piece in order: wait `delay`, move by `out` in `outSeconds`, by `back` in
    // `backSeconds` (both already scaled), then an empty step; all under tag 1.
    void bump(engine::Vec2 out, float outSeconds, engine::Vec2 back, float backSeconds);

    std::vector<BoxSprite*> items; // not owned; gathered and started within one call
};

// Straight movers: 20 units out in 0.2 s and back in 0.32 s (x towards higher columns, y
// towards higher rows).
class UpFluctuation final : public BoxSpriteFluctuationAbstract {
public:
    void fluctuation(float s, float t) override;
};
// Up by 14 and down by 10 only; built and started with the others, never given pieces.
class Up2Fluctuation final : public BoxSpriteFluctuationAbstract {
public:
    void fluctuation(float s, float t) override;
};
class DownFluctuation final : public BoxSpriteFluctuationAbstract {
public:
    void fluctuation(float s, float t) override;
};
class LeftFluctuation final : public BoxSpriteFluctuationAbstract {
public:
    void fluctuation(float s, float t) override;
};
class RightFluctuation final : public BoxSpriteFluctuationAbstract {
public:
    void fluctuation(float s, float t) override;
};

// Diagonal movers: 5 units on each axis out and back, 0.2 s each way.
class TopLeftFluctuation final : public BoxSpriteFluctuationAbstract {
public:
    void fluctuation(float s, float t) override;
};
class TopRightFluctuation final : public BoxSpriteFluctuationAbstract {
public:
    void fluctuation(float s, float t) override;
};
class DownLeftFluctuation final : public BoxSpriteFluctuationAbstract {
public:
    void fluctuation(float s, float t) override;
};
class DownRightFluctuation final : public BoxSpriteFluctuationAbstract {
public:
    void fluctuation(float s, float t) override;
};
