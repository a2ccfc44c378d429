#pragma once

#include "engine/action/ChainAction.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs its action a number of times; its duration is that many times the action's. Every
// repetition restarts the action (so a relative action goes on from where the last one
// ended) and gives it its final update(1) and its stop. Zero times does nothing.
class Repeat : public ChainAction {
public:
    // Null when `action` is null.
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    FiniteTimeAction* getInnerAction() const { return _inner.get(); }
    unsigned int getTimes() const { return _times; }
    // An endless action repeated is endless: its first round never ends.
    bool isEndless() const override { return _times > 0 && _inner->isEndless(); }

    Repeat* clone() const override;
    // Repeats the reversed action; null when it has no reverse.
    Repeat* reverse() const override;

protected:
    Repeat(FiniteTimeAction* action, unsigned int times);

    std::size_t segmentCount() const override { return _times; }
    FiniteTimeAction* segmentAction(std::size_t) const override { return _inner.get(); }
    double segmentStart(std::size_t index) const override;

private:
    RefPtr<FiniteTimeAction> _inner;
    unsigned int _times = 0;
};

} // namespace engine
