/*
 * Fades a node by reading its opacity at the start and interpolating to a target value on each
 * update. FadeIn and FadeOut only fix that target and name each other as their reverse.
 */
#include "engine/action/Fade.h"

#include "engine/action/ColorStep.h"
#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity)
{
    return autoreleased(new FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _fromOpacity = target->getOpacity();
}

void FadeTo::update(float progress)
{
    // The difference is signed, hence the float: from 200 to 50 it is -150, and progress 0.5 gives
    // 125.
    if (Node* target = getTarget())
        target->setOpacity(colorStep(_fromOpacity, static_cast<float>(_toOpacity) - _fromOpacity, progress));
}

FadeTo* FadeTo::clone() const
{
    return copyTagTo(autoreleased(new FadeTo(_duration, _toOpacity)));
}

FadeIn* FadeIn::create(float duration)
{
    return autoreleased(new FadeIn(duration));
}

FadeIn* FadeIn::clone() const
{
    return copyTagTo(create(_duration));
}

FadeTo* FadeIn::reverse() const
{
    return FadeOut::create(_duration);
}

FadeOut* FadeOut::create(float duration)
{
    return autoreleased(new FadeOut(duration));
}

FadeOut* FadeOut::clone() const
{
    return copyTagTo(create(_duration));
}

FadeTo* FadeOut::reverse() const
{
    return FadeIn::create(_duration);
}

} // namespace engine
