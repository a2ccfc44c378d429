#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/EventListener.h"

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;

// Delivers events to listeners in this order:
//   1. fixed priorities below 0, ascending;
//   2. scene-graph listeners, topmost-drawn node first: the reverse of the order in which
//      the visit pass draws the running scene, counting only nodes that are running and
//      visible; listeners of one node in registration order;
//   3. fixed priorities 0 and above, ascending.
// Ties go by registration order. Listeners of paused nodes, of nodes that are not running,
// and disabled listeners receive nothing. `Event::stopPropagation` ends the delivery.
//
// Listeners added during a dispatch take part from the next dispatch on; listeners removed
// during a dispatch receive nothing more, at once. The dispatcher holds a reference to each
// registered listener.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    // Registers `listener` for `node`. Refused when the listener is null, incomplete or
    // already registered.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A fixed-priority (1) listener for the custom event `eventName`.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    void removeEventListener(EventListener* listener);
    // Removes the listeners of `node` (not of its children).
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();

    // While paused, a node's listeners receive nothing.
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    bool isTargetPaused(const Node* node) const;

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // When disabled, nothing is delivered.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // Registered listeners (for tests and diagnostics).
    std::size_t getListenerCount() const;
    bool hasEventListener(const std::string& listenerID) const;

private:
    void registerListener(EventListener* listener);
    void unregister(EventListener* listener);
    // Listeners with `listenerID`, in delivery order, eligible now.
    std::vector<EventListener*> orderedListeners(const std::string& listenerID) const;
    bool canReceive(const EventListener* listener) const;
    void dispatchTouchEvent(EventTouch* event);
    void dispatchToListeners(Event* event, const std::vector<EventListener*>& listeners);
    void deliver(EventListener* listener, Event* event);
    void finishDispatch();

    std::vector<RefPtr<EventListener>> _listeners;
    std::vector<RefPtr<EventListener>> _pendingListeners;
    std::unordered_map<const Node*, bool> _pausedNodes;
    unsigned long long _nextSequence = 0;
    int _dispatchDepth = 0;
    bool _needsCompact = false;
    bool _enabled = true;
};

} // namespace engine
