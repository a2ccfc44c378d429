#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/action/StackedOffset.h"
#include "engine/math/Vec2.h"

namespace engine {

// A cubic Bézier curve: two control points and an end point (the start is implied).
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// Moves the node along a cubic Bézier curve whose points are relative to its start.
// Relative moves on one node add up (see StackedOffset).
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& curve);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

    BezierBy* clone() const override;
    // The same curve travelled from its end back to its start.
    BezierBy* reverse() const override;

protected:
    BezierBy(float duration, const BezierConfig& curve) : ActionInterval(duration), _curve(curve) {}

    BezierConfig _curve;
    StackedOffset<Vec2> _stack;
};

// Moves the node along a cubic Bézier curve whose points are absolute positions.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& curve);

    void startWithTarget(Node* target) override;

    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }

protected:
    BezierTo(float duration, const BezierConfig& curve) : BezierBy(duration, curve), _absolute(curve) {}

    BezierConfig _absolute;
};

// The point at t (0..1) of the cubic Bézier curve from p0 through the controls to p3.
Vec2 bezierPoint(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float t);

} // namespace engine
