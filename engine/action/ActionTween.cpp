#include "engine/action/ActionTween.h"

#include "engine/scene/Node.h"

namespace engine {

ActionTween* ActionTween::create(float duration, const std::string& key, float from, float to)
{
    return autoreleased(new ActionTween(duration, key, from, to));
}

void ActionTween::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _delegate = dynamic_cast<ActionTweenDelegate*>(target);
}

void ActionTween::update(float progress)
{
    if (getTarget() && _delegate)
        _delegate->updateTweenAction(progress == 1.f ? _to : _from + (_to - _from) * progress, _key);
}

ActionTween* ActionTween::clone() const
{
    return copyTagTo(create(_duration, _key, _from, _to));
}

ActionTween* ActionTween::reverse() const
{
    return create(_duration, _key, _to, _from);
}

} // namespace engine
