#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/action/ActionList.h"

#include <vector>

namespace engine {

// Runs its actions at the same time; its duration is the longest of theirs. All start
// together, in list order. A shorter action is finished (update(1), stop) as soon as its own
// time is up and then waits; the longest ones run until the spawn stops, so an ease that
// overshoots moves them beyond the end and back.
// A spawn that holds an endless action (a repeat-forever) is endless itself: it then steps
// each action by the frame time, stopping each finite one when it is done.
class Spawn : public ActionInterval {
public:
    // Null entries are skipped (so a trailing nullptr is harmless); null when no action is left.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest)
    {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }

    const ActionList& getActions() const { return _actions; }
    bool isEndless() const override { return _endless; }

    bool isDone() const override { return !_endless && ActionInterval::isDone(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float progress) override;

    Spawn* clone() const override;
    // The reversed actions; null when one of them has no reverse.
    Spawn* reverse() const override;

protected:
    explicit Spawn(ActionList actions);

private:
    ActionList _actions;
    std::vector<bool> _running;
    bool _endless = false;
};

} // namespace engine
