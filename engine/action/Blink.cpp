#include "engine/action/Blink.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

Blink* Blink::create(float duration, unsigned int blinks)
{
    return autoreleased(new Blink(duration, blinks));
}

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _originalVisible = target->isVisible();
}

void Blink::stop()
{
    if (Node* target = getTarget())
        target->setVisible(_originalVisible);
    ActionInterval::stop();
}

void Blink::update(float progress)
{
    Node* target = getTarget();
    if (!target || _blinks == 0)
        return;
    const float slice = 1.f / static_cast<float>(_blinks);
    const float within = std::fmod(progress, slice);
    target->setVisible(within > slice / 2.f);
}

Blink* Blink::clone() const
{
    return copyTagTo(create(_duration, _blinks));
}

Blink* Blink::reverse() const
{
    return create(_duration, _blinks);
}

} // namespace engine
