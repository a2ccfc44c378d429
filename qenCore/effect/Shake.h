#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/math/Vec2.h"

// Jitters the target around the position it had when the shake started: each move puts it at
// start + (random in [-strength x, strength x], random in [-strength y, strength y]). With a
// positive number of steps per second the moves are spread over the duration at that rate;
// otherwise the node moves on every update. When the shake stops the node is put back.
class Shake : public engine::ActionInterval {
public:
    static Shake* create(float duration, float strength);
    static Shake* create(float duration, float strengthX, float strengthY);
    // stepsPerSecond <= 0 (the default -1): every update moves the node.
    static Shake* create(float duration, float strengthX, float strengthY, float stepsPerSecond);

    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;
    void stop() override;
    Shake* clone() const override;
    // A shake with negated strengths.
    Shake* reverse() const override;

    float getStrengthX() const { return _strengthX; }
    float getStrengthY() const { return _strengthY; }
    // The progress between two moves (0 when every update moves).
    float getStepInterval() const { return _stepInterval; }
    // How many times the node was moved since the start.
    int getMoveCount() const { return _moves; }

protected:
    Shake(float duration, float strengthX, float strengthY, float stepsPerSecond);

private:
    void moveTarget();

    engine::Vec2 _startPosition;
    float _strengthX;
    float _strengthY;
    float _accumulator = 0.f;
    float _stepInterval = 0.f;
    float _stepsPerSecond;
    float _lastProgress = 0.f;
    int _moves = 0;
};
