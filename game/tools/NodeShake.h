#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/math/Vec2.h"

// Shakes its node around the position it had when the action started, growing from no
// movement at the start to the full strength at the end; the node goes back to that
// position when the action stops.
class NodeShake : public engine::ActionInterval {
public:
    // createWithStrength(duration, strength, strength).
    static NodeShake* create(float duration, float strength);
    // Offsets drawn uniformly in [-strengthX, strengthX] and [-strengthY, strengthY].
    static NodeShake* createWithStrength(float duration, float strengthX, float strengthY);

    void startWithTarget(engine::Node* target) override;
    void update(float time) override;
    void stop() override;
    NodeShake* clone() const override;

private:
    NodeShake(float duration, float strengthX, float strengthY);

    float _strengthX;
    float _strengthY;
    engine::Vec2 _startPosition;
};
