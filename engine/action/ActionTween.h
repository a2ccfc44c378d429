#pragma once

#include "engine/action/ActionInterval.h"

#include <string>

namespace engine {

// Implemented by a node whose own property, named by a key, an ActionTween animates.
class ActionTweenDelegate {
public:
    virtual ~ActionTweenDelegate() = default;
    virtual void updateTweenAction(float value, const std::string& key) = 0;
};

// Animates a named float property of its target from one value to another over the
// duration. The target must implement ActionTweenDelegate; on any other node it does nothing.
class ActionTween : public ActionInterval {
public:
    static ActionTween* create(float duration, const std::string& key, float from, float to);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

    ActionTween* clone() const override;
    // From the end value back to the start value.
    ActionTween* reverse() const override;

protected:
    ActionTween(float duration, const std::string& key, float from, float to)
        : ActionInterval(duration), _key(key), _from(from), _to(to)
    {
    }

    std::string _key;
    float _from;
    float _to;
    ActionTweenDelegate* _delegate = nullptr;
};

} // namespace engine
