#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Skews the node to the given angles in degrees (x, y) over the duration, linearly.
class SkewTo : public ActionInterval {
public:
    static SkewTo* create(float duration, float skewX, float skewY);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

    SkewTo* clone() const override;
    SkewTo* reverse() const override { return nullptr; }

protected:
    SkewTo(float duration, float x, float y) : ActionInterval(duration), _x(x), _y(y) {}
    // The end angle from the start and the action's value (SkewBy adds).
    virtual float endSkew(float start, float value) const { return value; }

    float _x, _y;
    float _startX = 0.f, _startY = 0.f;
    float _endX = 0.f, _endY = 0.f;
};

// Skews the node by the given angles in degrees (x, y) over the duration.
class SkewBy : public SkewTo {
public:
    static SkewBy* create(float duration, float deltaX, float deltaY);

    SkewBy* clone() const override;
    // The opposite angles.
    SkewBy* reverse() const override;

protected:
    using SkewTo::SkewTo;
    float endSkew(float start, float value) const override { return start + value; }
};

} // namespace engine
