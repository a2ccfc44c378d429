#pragma once

#include "engine/action/ActionInstant.h"

#include <functional>

namespace engine {

// Calls a function once when it runs. The function may stop the action or remove the node.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);

    void update(float) override;

    CallFunc* clone() const override;
    // A call has no opposite: the reverse makes the same call, so a reversed sequence
    // still makes its calls.
    CallFunc* reverse() const override;

protected:
    explicit CallFunc(std::function<void()> function) : _function(std::move(function)) {}

    std::function<void()> _function;
};

// Calls a function with the target node once when it runs.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);

    void update(float) override;

    CallFuncN* clone() const override;
    // The same call (see CallFunc).
    CallFuncN* reverse() const override;

protected:
    explicit CallFuncN(std::function<void(Node*)> function) : _function(std::move(function)) {}

    std::function<void(Node*)> _function;
};

} // namespace engine
