#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs its action again and again until it is stopped; never done. Each round restarts the
// action, and time left over at the end of a round goes into the next one, so rounds keep
// their exact length over any number of frames. An action of zero length runs once a frame.
//
// Its duration is that of one round. In a sequence, a spawn or a repeat it makes the holder
// endless too (see FiniteTimeAction::isEndless); under an ease, which can only pass progress,
// it plays a single round.
class RepeatForever : public ActionInterval {
public:
    // Null when `action` is null.
    static RepeatForever* create(ActionInterval* action);

    ActionInterval* getInnerAction() const { return _inner.get(); }

    bool isDone() const override { return false; }
    bool isEndless() const override { return true; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float progress) override;

    RepeatForever* clone() const override;
    // Repeats the reversed action forever; null when it has no reverse.
    RepeatForever* reverse() const override;

protected:
    explicit RepeatForever(ActionInterval* action);

private:
    RefPtr<ActionInterval> _inner;
};

} // namespace engine
