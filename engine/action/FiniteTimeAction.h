#pragma once

#include "engine/action/Action.h"

namespace engine {

// An action with a duration in seconds (0 for instant actions). Everything that can be put
// into a sequence, a spawn or a repeat is a finite-time action.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }

    // True for an action that runs until it is stopped (a repeat-forever, or a sequence, spawn
    // or repeat that holds one). Such an action is never done and advances by `step` only;
    // its duration is that of one round.
    virtual bool isEndless() const { return false; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    explicit FiniteTimeAction(float duration = 0.f) : _duration(duration) {}

    // Gives a freshly made copy this action's tag and flags; returns the copy.
    template <typename T>
    T* copyTagTo(T* copy) const
    {
        copy->setTag(getTag());
        copy->setFlags(getFlags());
        return copy;
    }

    float _duration = 0.f;
};

// Hands a newly constructed action (one reference, its creator's) to the auto-release pool,
// as every factory function does.
template <typename T>
T* autoreleased(T* object)
{
    object->autorelease();
    return object;
}

} // namespace engine
