/*
 * Runs the inherited percentage animation and moves a tagged child of the bar along with it.
 */
#include "game/tools/uiProgressFromTo.h"

#include "engine/2d/ProgressTimer.h"

uiProgressFromTo* uiProgressFromTo::create(float duration, float fromPercentage, float toPercentage)
{
    auto* action = new uiProgressFromTo(duration, fromPercentage, toPercentage);
    action->autorelease();
    return action;
}

void uiProgressFromTo::update(float time)
{
    engine::ProgressFromTo::update(time);
    // The cast gives null when the target is no ProgressTimer; the marker step is then skipped.
    auto* timer = dynamic_cast<engine::ProgressTimer*>(_target);
    engine::Node* marker = timer ? timer->getChildByTag(kMarkerTag) : nullptr;
    if (marker) {
        const float height = timer->getContentSize().height;
        // Height 200, from 20 to 70, at time 0.5: 50 + 40 = 90, which is 45% of the height.
        marker->setPositionY(height * (_to - _from) * time * 0.01f + height * _from * 0.01f);
    }
}

uiProgressFromTo* uiProgressFromTo::clone() const
{
    return copyTagTo(create(getDuration(), _from, _to));
}

uiProgressFromTo* uiProgressFromTo::reverse() const
{
    return create(getDuration(), _to, _from);
}
