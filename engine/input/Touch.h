#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

#include <cstdint>

namespace engine {

// One finger (or the mouse) on the screen, from touch-down to touch-up. Locations come in two
// spaces: GL space (design units, origin bottom-left, what nodes use) and view space (design
// units, origin top-left, as the window reports them).
class Touch : public Ref {
public:
    static Touch* create(intptr_t id);

    intptr_t getID() const { return _id; }

    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previousLocation; }
    Vec2 getStartLocation() const { return _startLocation; }
    // Movement since the previous location, in GL space.
    Vec2 getDelta() const { return _location - _previousLocation; }

    Vec2 getLocationInView() const { return _locationInView; }
    Vec2 getPreviousLocationInView() const { return _previousLocationInView; }
    Vec2 getStartLocationInView() const { return _startLocationInView; }

    // Moves the touch: the current location becomes the previous one. The first call also
    // sets the start (and previous) location.
    void setTouchInfo(const Vec2& locationInView, const Vec2& location);

private:
    explicit Touch(intptr_t id) : _id(id) {}

    intptr_t _id = 0;
    bool _started = false;
    Vec2 _location, _previousLocation, _startLocation;
    Vec2 _locationInView, _previousLocationInView, _startLocationInView;
};

} // namespace engine
