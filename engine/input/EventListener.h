#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {

class Event;
class Node;

// Base of every listener. A listener is registered once with the event dispatcher, either
// with the scene-graph priority of a node (it then follows that node's draw order, running
// and paused state) or with a fixed priority.
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, CUSTOM };

    Type getType() const { return _type; }
    // Listeners with the same id receive the same events (custom events: the event name).
    const std::string& getListenerID() const { return _listenerID; }

    // A disabled listener receives nothing but stays registered.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // True when the listener has the handlers it needs.
    virtual bool checkAvailable() const = 0;
    // An unregistered copy with the same handlers and settings.
    virtual EventListener* clone() const = 0;

    // --- Set by the dispatcher --------------------------------------------------------------
    bool isRegistered() const { return _registered; }
    Node* getAssociatedNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }

protected:
    EventListener(Type type, std::string listenerID) : _type(type), _listenerID(std::move(listenerID)) {}

private:
    friend class EventDispatcher;

    Type _type;
    std::string _listenerID;
    bool _enabled = true;
    bool _registered = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    // Order of registration, for ties.
    unsigned long long _sequence = 0;
};

} // namespace engine
