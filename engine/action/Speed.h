#pragma once

#include "engine/action/Action.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs a timed action faster or slower: every frame's dt is multiplied by the speed factor
// (2 plays it twice as fast, 0.5 at half speed, 0 holds it). Done when the action is done.
class Speed : public Action {
public:
    // Null when `action` is null.
    static Speed* create(ActionInterval* action, float speed);

    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    ActionInterval* getInnerAction() const { return _inner.get(); }

    bool isDone() const override { return _inner->isDone(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

    Speed* clone() const override;
    // The reversed action at the same speed; null when it has no reverse.
    Speed* reverse() const override;

protected:
    Speed(ActionInterval* action, float speed) : _inner(action), _speed(speed) {}

private:
    RefPtr<ActionInterval> _inner;
    float _speed = 1.f;
};

} // namespace engine
