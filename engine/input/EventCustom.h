#pragma once

#include "engine/input/Event.h"

#include <string>

namespace engine {

// A named event with an optional pointer to data owned by the sender.
class EventCustom : public Event {
public:
    explicit EventCustom(std::string eventName) : Event(Type::CUSTOM), _eventName(std::move(eventName)) {}

    const std::string& getEventName() const { return _eventName; }
    void* getUserData() const { return _userData; }
    void setUserData(void* data) { _userData = data; }

private:
    std::string _eventName;
    void* _userData = nullptr;
};

} // namespace engine
