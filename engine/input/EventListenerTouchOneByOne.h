#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"

#include <functional>
#include <vector>

namespace engine {

class Event;

// Gets touches one at a time. A touch whose began handler returns true is claimed by this
// listener: its moved, ended and cancelled events come here (and only to listeners that
// claimed it). With swallowing on, a claimed touch is hidden from the listeners after this
// one. The swallow flag is read after each handler returns, so a handler may switch it for
// the touch it is handling.
class EventListenerTouchOneByOne : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__touch_one_by_one";

    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }
    EventListenerTouchOneByOne* clone() const override;

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    friend class EventDispatcher;

    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, LISTENER_ID) {}
    bool claims(const Touch* touch) const;
    void releaseClaim(const Touch* touch);

    bool _swallowTouches = false;
    std::vector<RefPtr<Touch>> _claimedTouches;
};

} // namespace engine
