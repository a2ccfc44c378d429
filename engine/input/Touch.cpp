#include "engine/input/Touch.h"

namespace engine {

Touch* Touch::create(intptr_t id)
{
    auto* touch = new Touch(id);
    touch->autorelease();
    return touch;
}

void Touch::setTouchInfo(const Vec2& locationInView, const Vec2& location)
{
    if (!_started) {
        _started = true;
        _startLocation = _previousLocation = location;
        _startLocationInView = _previousLocationInView = locationInView;
    } else {
        _previousLocation = _location;
        _previousLocationInView = _locationInView;
    }
    _location = location;
    _locationInView = locationInView;
}

} // namespace engine
