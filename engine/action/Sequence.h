#pragma once

#include "engine/action/ChainAction.h"
#include "engine/action/ActionList.h"

#include <vector>

namespace engine {

// Runs its actions one after another; its duration is the sum of theirs. Each action starts
// when the previous one has ended (so it sees the state that one left) and gets its start,
// its final update(1) and its stop. See ChainAction for how time is split, and for a
// sequence that holds an endless action.
class Sequence : public ChainAction {
public:
    // Null entries are skipped (so a trailing nullptr is harmless); null when no action is left.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest)
    {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }

    const ActionList& getActions() const { return _actions; }
    bool isEndless() const override { return _endless; }

    Sequence* clone() const override;
    // The reversed actions in reverse order; null when one of them has no reverse.
    Sequence* reverse() const override;

protected:
    explicit Sequence(ActionList actions);

    std::size_t segmentCount() const override { return _actions.size(); }
    FiniteTimeAction* segmentAction(std::size_t index) const override { return _actions[index].get(); }
    double segmentStart(std::size_t index) const override { return _starts[index]; }

private:
    ActionList _actions;
    std::vector<double> _starts;
    bool _endless = false;
};

} // namespace engine
