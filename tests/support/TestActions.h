#pragma once

#include "engine/action/Action.h"

#include <functional>

namespace testsupport {

// A timed action for engine tests: counts its steps and finishes after `duration` seconds of
// steps (with a microsecond of slack for float dt), calling `onUpdate(progress)` each step.
class CountingAction : public engine::Action {
public:
    static CountingAction* create(float duration, std::function<void(float)> onUpdate = {});

    CountingAction* clone() const override { return create(_duration, _onUpdate); }
    bool isDone() const override;
    void startWithTarget(engine::Node* target) override;
    void step(float dt) override;
    void stop() override;

    int steps() const { return _steps; }
    bool stopped() const { return _stopped; }
    float elapsed() const { return _elapsed; }

private:
    CountingAction(float duration, std::function<void(float)> onUpdate)
        : _duration(duration), _onUpdate(std::move(onUpdate))
    {
    }

    float _duration;
    std::function<void(float)> _onUpdate;
    float _elapsed = 0.f;
    int _steps = 0;
    bool _stopped = false;
};

} // namespace testsupport
