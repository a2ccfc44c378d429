#include "engine/action/ActionEase.h"

namespace engine {

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop()
{
    if (getTarget())
        _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float progress)
{
    if (getTarget())
        _inner->update(ease(progress));
}

} // namespace engine
