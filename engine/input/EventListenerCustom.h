#pragma once

#include "engine/input/EventListener.h"

#include <functional>
#include <string>

namespace engine {

class EventCustom;

// Gets the custom events of one name.
class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, std::function<void(EventCustom*)> callback);

    const std::string& getEventName() const { return getListenerID(); }
    bool checkAvailable() const override { return static_cast<bool>(_callback); }
    EventListenerCustom* clone() const override;

    void invoke(EventCustom* event) const
    {
        if (_callback)
            _callback(event);
    }

private:
    EventListenerCustom(const std::string& eventName, std::function<void(EventCustom*)> callback)
        : EventListener(Type::CUSTOM, eventName), _callback(std::move(callback))
    {
    }

    std::function<void(EventCustom*)> _callback;
};

} // namespace engine
