#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/action/StackedOffset.h"
#include "engine/math/Vec2.h"

#include <vector>

namespace engine {

// The point at t (0..1) of a cardinal spline through `points`, with the given tension
// (0: Catmull-Rom-like curve with tangents of half the chord, 1: straight segments; the
// tangent at a point is (1 - tension) / 2 times the chord of its neighbours). The points are
// evenly spaced in t; the end points repeat as their own neighbours. An empty list gives the
// zero point, a single point gives that point.
Vec2 cardinalSplinePoint(const std::vector<Vec2>& points, float tension, float t);

// Moves the node along a cardinal spline through absolute points: it is at the first point
// at the start and at the last one at the end.
class CardinalSplineTo : public ActionInterval {
public:
    // Null when `points` is empty.
    static CardinalSplineTo* create(float duration, const std::vector<Vec2>& points, float tension);

    const std::vector<Vec2>& getPoints() const { return _points; }
    float getTension() const { return _tension; }

    void update(float progress) override;

    CardinalSplineTo* clone() const override;
    // The same path in the opposite direction.
    CardinalSplineTo* reverse() const override;

protected:
    CardinalSplineTo(float duration, std::vector<Vec2> points, float tension)
        : ActionInterval(duration), _points(std::move(points)), _tension(tension)
    {
    }

    std::vector<Vec2> _points;
    float _tension;
};

// Moves the node along a cardinal spline through points relative to its start position.
// Relative moves on one node add up (see StackedOffset).
class CardinalSplineBy : public CardinalSplineTo {
public:
    // Null when `points` is empty.
    static CardinalSplineBy* create(float duration, const std::vector<Vec2>& points, float tension);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

    CardinalSplineBy* clone() const override;
    // The same path travelled back from its last point.
    CardinalSplineBy* reverse() const override;

protected:
    using CardinalSplineTo::CardinalSplineTo;

    StackedOffset<Vec2> _stack;
};

// A cardinal spline with tension 0.5 through absolute points.
class CatmullRomTo : public CardinalSplineTo {
public:
    static CatmullRomTo* create(float duration, const std::vector<Vec2>& points);

    CatmullRomTo* clone() const override;
    CatmullRomTo* reverse() const override;

protected:
    CatmullRomTo(float duration, std::vector<Vec2> points) : CardinalSplineTo(duration, std::move(points), 0.5f) {}
};

// A cardinal spline with tension 0.5 through points relative to the start.
class CatmullRomBy : public CardinalSplineBy {
public:
    static CatmullRomBy* create(float duration, const std::vector<Vec2>& points);

    CatmullRomBy* clone() const override;
    CatmullRomBy* reverse() const override;

protected:
    CatmullRomBy(float duration, std::vector<Vec2> points) : CardinalSplineBy(duration, std::move(points), 0.5f) {}
};

} // namespace engine
