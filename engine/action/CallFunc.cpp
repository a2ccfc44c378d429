#include "engine/action/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function)
{
    return autoreleased(new CallFunc(std::move(function)));
}

void CallFunc::update(float)
{
    if (!_function)
        return;
    // A copy runs, so the function may replace or drop this action without cutting itself off.
    auto function = _function;
    function();
}

CallFunc* CallFunc::clone() const
{
    return copyTagTo(create(_function));
}

CallFunc* CallFunc::reverse() const
{
    return create(_function);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function)
{
    return autoreleased(new CallFuncN(std::move(function)));
}

void CallFuncN::update(float)
{
    Node* target = getTarget();
    if (!_function || !target)
        return;
    auto function = _function;
    function(target);
}

CallFuncN* CallFuncN::clone() const
{
    return copyTagTo(create(_function));
}

CallFuncN* CallFuncN::reverse() const
{
    return create(_function);
}

} // namespace engine
