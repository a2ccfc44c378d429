#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Scales the node to the given scale over the duration: uniformly (x, y and z), in x and y,
// or in x, y and z.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    static ScaleTo* create(float duration, float scaleX, float scaleY, float scaleZ);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

    ScaleTo* clone() const override;
    ScaleTo* reverse() const override { return nullptr; }

protected:
    ScaleTo(float duration, float x, float y, float z, bool withZ);
    // The end scale of one axis from its start and the action's value for it.
    virtual float endScale(float start, float value) const { return value; }

    // The values given at creation: end scales (ScaleTo) or factors (ScaleBy).
    float _x, _y, _z;
    bool _withZ;
    float _startX = 1.f, _startY = 1.f, _startZ = 1.f;
    float _endX = 1.f, _endY = 1.f, _endZ = 1.f;
};

// Multiplies the node's scale by the given factors over the duration.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    static ScaleBy* create(float duration, float factorX, float factorY, float factorZ);

    ScaleBy* clone() const override;
    // The reciprocal factors (a factor of 0 stays 0: it cannot be undone).
    ScaleBy* reverse() const override;

protected:
    using ScaleTo::ScaleTo;
    float endScale(float start, float value) const override { return start * value; }
};

} // namespace engine
