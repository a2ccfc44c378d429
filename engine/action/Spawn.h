#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/action/ActionList.h"

#include <vector>

namespace engine {

// Runs its actions at the same time; its duration is the longest of theirs. All start
// together, in list order. A shorter action is finished (update(1), stop) as soon as its own
// time is up and then waits; the longest ones run until the spawn stops, so an ease that
// overshoots moves them beyond the end and back.
class Spawn : public ActionInterval {
public:
    // Null entries are skipped; null when no action is left.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest*... rest)
    {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }

    const ActionList& getActions() const { return _actions; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

    Spawn* clone() const override;
    // The reversed actions; null when one of them has no reverse.
    Spawn* reverse() const override;

protected:
    explicit Spawn(ActionList actions);

private:
    ActionList _actions;
    std::vector<bool> _running;
};

} // namespace engine
