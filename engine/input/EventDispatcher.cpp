/*
 * Turns an incoming event into handler calls by building an ordered list of matching listeners and
 * walking it until it ends or the event is stopped. Custom and keyboard events go through one
 * generic walk, while touch events take their own two-stage path. A depth counter, shared by
 * adding, removing and dispatching, tells whether the listener list may be changed. While it is
 * above zero, additions wait in a pending list and removals just clear a flag. When the count is
 * back at zero, one clean-up step erases the flagged entries and merges the pending ones.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/base/Director.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/EventTouch.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

namespace {

// Appends, in draw order, every visible node of the subtree (children with negative z,
// then the node, then the other children: the visit pass's order).
void collectDrawOrder(Node* node, std::vector<Node*>& out)
{
    // An invisible node hides its whole subtree: the return comes before the children are visited,
    // so a visible child of a hidden parent is left out too.
    if (!node->isVisible())
        return;
    // The two loops below split the children at the first one whose z is not negative, which works
    // only on a sorted list. With z of -1, 0 and 2 the output is child -1, the node itself, child
    // 0, child 2.
    node->sortAllChildren();
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collectDrawOrder(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i)
        collectDrawOrder(children[i], out);
}

// Calls `f` on the node before its descendants. `f` must not change the child lists, since they
// are being iterated.
template <typename F>
void forSubtree(Node* node, bool recursive, F&& f)
{
    f(node);
    if (recursive)
        for (Node* child : node->getChildren())
            forSubtree(child, true, f);
}

} // namespace

EventDispatcher::~EventDispatcher()
{
    removeAllEventListeners();
}

// The sequence number grows with each registration and settles ties between equal priorities.
// During a dispatch, nested ones included, the listener goes to the pending list:
// `dispatchTouchEvent` reads `_listeners` a second time after handlers have run, and a direct
// append would let a newcomer hear the event in progress.
void EventDispatcher::registerListener(EventListener* listener)
{
    listener->_registered = true;
    listener->_sequence = _nextSequence++;
    if (_dispatchDepth > 0)
        _pendingListeners.emplace_back(listener);
    else
        _listeners.emplace_back(listener);
}

// A refusal is silent and leaves the listener's fields as they were; `isRegistered` tells the
// caller nothing was added.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (!listener || !node || listener->_registered || !listener->checkAvailable())
        return;
    listener->_node = node;
    listener->_fixedPriority = 0;
    registerListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    if (!listener || listener->_registered || !listener->checkAvailable())
        return;
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    registerListener(listener);
}

// Priority 1 places the listener after the scene-graph ones and after those with fixed priority 0.
EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback)
{
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

// Clears the flag and leaves the list entry in place, so loops over the lists stay valid during a
// dispatch. Touch claims are dropped at once. At depth zero this runs `finishDispatch`, which
// erases entries, so a caller that is iterating over a list must raise `_dispatchDepth` first, as
// the bulk removals do.
void EventDispatcher::unregister(EventListener* listener)
{
    if (!listener->_registered)
        return;
    listener->_registered = false;
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->_claimedTouches.clear();
    _needsCompact = true;
    if (_dispatchDepth == 0)
        finishDispatch();
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (!listener)
        return;
    for (auto* list : {&_listeners, &_pendingListeners})
        for (std::size_t i = 0; i < list->size(); ++i)
            if ((*list)[i].get() == listener) {
                // The list may hold the last reference, and `finishDispatch` releases it inside
                // `unregister`. This extra one keeps the listener alive until the return, which
                // must follow directly because the list being looped over may have shrunk.
                RefPtr<EventListener> keep = listener;
                unregister(listener);
                return;
            }
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive)
{
    if (!node)
        return;
    forSubtree(node, recursive, [this](Node* n) {
        const int wasDepth = _dispatchDepth;
        ++_dispatchDepth; // batch the compaction
        for (auto* list : {&_listeners, &_pendingListeners})
            for (auto& l : *list)
                if (l->_registered && l->_node == n)
                    unregister(l.get());
        _dispatchDepth = wasDepth;
        // Removal also forgets the paused state, so listeners added to this node later start
        // unpaused.
        _pausedNodes.erase(n);
    });
    // Inside a dispatch this is skipped, and the end of the outermost dispatch does the clean-up.
    if (_dispatchDepth == 0 && _needsCompact)
        finishDispatch();
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type)
{
    const int wasDepth = _dispatchDepth;
    ++_dispatchDepth;
    for (auto* list : {&_listeners, &_pendingListeners})
        for (auto& l : *list)
            if (l->_registered && l->getType() == type)
                unregister(l.get());
    _dispatchDepth = wasDepth;
    if (_dispatchDepth == 0 && _needsCompact)
        finishDispatch();
}

// The type is tested besides the ID, so a touch or keyboard listener is kept even if its ID equals
// `eventName`.
void EventDispatcher::removeCustomEventListeners(const std::string& eventName)
{
    const int wasDepth = _dispatchDepth;
    ++_dispatchDepth;
    for (auto* list : {&_listeners, &_pendingListeners})
        for (auto& l : *list)
            if (l->_registered && l->getType() == EventListener::Type::CUSTOM && l->getListenerID() == eventName)
                unregister(l.get());
    _dispatchDepth = wasDepth;
    if (_dispatchDepth == 0 && _needsCompact)
        finishDispatch();
}

// Entries already unregistered need no test here, as `unregister` ignores them. Paused states are
// cleared for all nodes, also for those without listeners.
void EventDispatcher::removeAllEventListeners()
{
    const int wasDepth = _dispatchDepth;
    ++_dispatchDepth;
    for (auto* list : {&_listeners, &_pendingListeners})
        for (auto& l : *list)
            unregister(l.get());
    _dispatchDepth = wasDepth;
    _pausedNodes.clear();
    if (_dispatchDepth == 0)
        finishDispatch();
}

// The pause is stored per node, not per listener: a listener added to a paused node later is
// paused as well, whereas a child attached after a recursive pause is not. The entry lasts until a
// resume or a removal for that node, or until all listeners are removed.
void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive)
{
    if (!node)
        return;
    forSubtree(node, recursive, [this](Node* n) { _pausedNodes[n] = true; });
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive)
{
    if (!node)
        return;
    forSubtree(node, recursive, [this](Node* n) { _pausedNodes.erase(n); });
}

bool EventDispatcher::isTargetPaused(const Node* node) const
{
    auto it = _pausedNodes.find(node);
    return it != _pausedNodes.end() && it->second;
}

// Asked twice: when the delivery order is built and again just before a listener's turn, so that a
// handler which removes, disables or pauses another listener takes effect within the same event.
// Visibility is not tested here but when the order is built, so a node hidden by a handler keeps
// its place in the current list.
bool EventDispatcher::canReceive(const EventListener* listener) const
{
    if (!listener->_registered || !listener->isEnabled())
        return false;
    const Node* node = listener->_node;
    return !node || (node->isRunning() && !isTargetPaused(node));
}

// With fixed priorities -2, 0 and 5, and node A drawn before node B, the result is -2, B, A, 0, 5.
// Listeners of one node need no sorting, because `_listeners` is kept in registration order.
std::vector<EventListener*> EventDispatcher::orderedListeners(const std::string& listenerID) const
{
    std::vector<EventListener*> before, after;
    std::unordered_map<const Node*, std::vector<EventListener*>> byNode;
    for (const auto& l : _listeners) {
        if (!canReceive(l.get()) || l->getListenerID() != listenerID)
            continue;
        if (l->_node)
            byNode[l->_node].push_back(l.get());
        else if (l->_fixedPriority < 0)
            before.push_back(l.get());
        else
            after.push_back(l.get());
    }
    // `std::sort` does not preserve the order of equal elements, so the sequence number has to
    // decide: of two listeners with priority -1, sequence 2 goes before sequence 4.
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        if (a->_fixedPriority != b->_fixedPriority)
            return a->_fixedPriority < b->_fixedPriority;
        return a->_sequence < b->_sequence;
    };
    std::sort(before.begin(), before.end(), byPriority);
    std::sort(after.begin(), after.end(), byPriority);

    std::vector<EventListener*> ordered = std::move(before);
    // The scene is walked and sorted only if some listener needs it. Nodes that are hidden or
    // outside the running scene do not appear in the draw order, so their listeners drop out here;
    // without a running scene, all scene-graph listeners do.
    if (!byNode.empty()) {
        if (Scene* scene = Director::getInstance().getRunningScene()) {
            std::vector<Node*> drawOrder;
            collectDrawOrder(scene, drawOrder);
            for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
                auto found = byNode.find(*it);
                if (found != byNode.end())
                    ordered.insert(ordered.end(), found->second.begin(), found->second.end());
            }
        }
    }
    ordered.insert(ordered.end(), after.begin(), after.end());
    return ordered;
}

// The casts are unchecked, so the event must be of the listener's kind. Touch listeners fall to
// the default branch, since `dispatchTouchEvent` calls their handlers itself. The current target
// is null for fixed-priority listeners.
void EventDispatcher::deliver(EventListener* listener, Event* event)
{
    event->setCurrentTarget(listener->_node);
    switch (listener->getType()) {
    case EventListener::Type::KEYBOARD: {
        auto* keyListener = static_cast<EventListenerKeyboard*>(listener);
        auto* keyEvent = static_cast<EventKeyboard*>(event);
        if (keyEvent->isPressed()) {
            if (keyListener->onKeyPressed)
                keyListener->onKeyPressed(keyEvent->getKeyCode(), event);
        } else if (keyListener->onKeyReleased) {
            keyListener->onKeyReleased(keyEvent->getKeyCode(), event);
        }
        break;
    }
    case EventListener::Type::CUSTOM:
        static_cast<EventListenerCustom*>(listener)->invoke(static_cast<EventCustom*>(event));
        break;
    default:
        break;
    }
}

// The stop flag is read before each listener, so an event that arrives already stopped reaches
// nobody.
void EventDispatcher::dispatchToListeners(Event* event, const std::vector<EventListener*>& listeners)
{
    for (EventListener* listener : listeners) {
        if (event->isStopped())
            break;
        if (canReceive(listener))
            deliver(listener, event);
    }
}

// `_enabled` is read on entry only: a handler that disables the dispatcher blocks later and nested
// dispatches, while the current one runs to its end. A handler may dispatch again; the depth then
// reaches 2, and clean-up waits for the outer call.
void EventDispatcher::dispatchEvent(Event* event)
{
    if (!event || !_enabled)
        return;
    ++_dispatchDepth;
    // Hold the listeners for the whole dispatch: a handler may remove any of them.
    std::vector<RefPtr<EventListener>> hold(_listeners.begin(), _listeners.end());
    switch (event->getType()) {
    case Event::Type::TOUCH:
        dispatchTouchEvent(static_cast<EventTouch*>(event));
        break;
    case Event::Type::KEYBOARD:
        dispatchToListeners(event, orderedListeners(EventListenerKeyboard::LISTENER_ID));
        break;
    case Event::Type::CUSTOM:
        dispatchToListeners(event, orderedListeners(static_cast<EventCustom*>(event)->getEventName()));
        break;
    }
    event->setCurrentTarget(nullptr);
    --_dispatchDepth;
    if (_dispatchDepth == 0)
        finishDispatch();
}

// The event lives on the stack and is delivered before this returns, so handlers must not keep the
// pointer to it.
void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData)
{
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

// One-by-one listeners come first and are offered each touch separately; the touches they do not
// swallow then go to the all-at-once listeners as a group. If a listener swallows touch A of A and
// B, the second stage receives just B.
void EventDispatcher::dispatchTouchEvent(EventTouch* event)
{
    using Code = EventTouch::EventCode;
    const Code code = event->getEventCode();
    std::vector<Touch*> remaining = event->getTouches();

    // Touches that are over are forgotten by every listener once the dispatch ends, also by
    // those that could not hear the end (paused, hidden, or after a stop).
    struct ForgetEndedTouches {
        EventDispatcher& dispatcher;
        const EventTouch& event;
        // Being a destructor, this runs on every way out of the function, including the early
        // returns after a stop.
        ~ForgetEndedTouches()
        {
            if (event.getEventCode() != Code::ENDED && event.getEventCode() != Code::CANCELLED)
                return;
            for (const auto& l : dispatcher._listeners)
                if (l->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
                    for (Touch* touch : event.getTouches())
                        static_cast<EventListenerTouchOneByOne*>(l.get())->releaseClaim(touch);
        }
    } forget{*this, *event};

    const std::vector<EventListener*> oneByOne = orderedListeners(EventListenerTouchOneByOne::LISTENER_ID);
    if (!oneByOne.empty()) {
        std::vector<Touch*> unswallowed;
        for (Touch* touch : event->getTouches()) {
            bool swallowed = false;
            for (EventListener* base : oneByOne) {
                if (event->isStopped())
                    return;
                if (!canReceive(base))
                    continue;
                auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
                event->setCurrentTarget(listener->getAssociatedNode());
                bool claimed = false;
                if (code == Code::BEGAN) {
                    // Returning true from `onTouchBegan` is what claims a touch. Without a claim
                    // the listener hears nothing of its later moves or its end.
                    if (listener->onTouchBegan && listener->onTouchBegan(touch, event)) {
                        claimed = true;
                        // The handler may have removed its own listener, which cleared its claims;
                        // adding one now would leave a stale claim behind. The second test
                        // prevents duplicates.
                        if (listener->isRegistered() && !listener->claims(touch))
                            listener->_claimedTouches.emplace_back(touch);
                    }
                } else if (listener->claims(touch)) {
                    claimed = true;
                    if (code == Code::MOVED) {
                        if (listener->onTouchMoved)
                            listener->onTouchMoved(touch, event);
                    } else {
                        // Released before the handler runs, so a dispatch of the same touch from
                        // inside the handler finds no claim left.
                        listener->releaseClaim(touch);
                        auto& handler = code == Code::ENDED ? listener->onTouchEnded : listener->onTouchCancelled;
                        if (handler)
                            handler(touch, event);
                    }
                }
                // Read after the handler: it may have switched swallowing for this touch.
                if (claimed && listener->isSwallowTouches()) {
                    // Listeners further down are skipped for this touch. When that happens on
                    // BEGAN, they get no chance to claim it, so its moves and end pass them by as
                    // well.
                    swallowed = true;
                    break;
                }
            }
            if (!swallowed)
                unswallowed.push_back(touch);
        }
        remaining = std::move(unswallowed);
    }
    if (remaining.empty() || event->isStopped())
        return;

    // The order is built only now, so what the one-by-one handlers changed, such as visibility or
    // paused state, counts here.
    for (EventListener* base : orderedListeners(EventListenerTouchAllAtOnce::LISTENER_ID)) {
        if (event->isStopped())
            return;
        if (!canReceive(base))
            continue;
        auto* listener = static_cast<EventListenerTouchAllAtOnce*>(base);
        event->setCurrentTarget(listener->getAssociatedNode());
        const auto* handler = &listener->onTouchesBegan;
        if (code == Code::MOVED)
            handler = &listener->onTouchesMoved;
        else if (code == Code::ENDED)
            handler = &listener->onTouchesEnded;
        else if (code == Code::CANCELLED)
            handler = &listener->onTouchesCancelled;
        if (*handler)
            (*handler)(remaining, event);
    }
}

// Must run at depth zero only, since it erases from and appends to `_listeners`. The stable
// partition preserves registration order, on which `orderedListeners` relies. `dropped` holds the
// removed references until the function returns, so listeners destroyed by that go when both lists
// are already settled.
void EventDispatcher::finishDispatch()
{
    std::vector<RefPtr<EventListener>> dropped;
    if (_needsCompact) {
        auto split = std::stable_partition(_listeners.begin(), _listeners.end(),
                                           [](const RefPtr<EventListener>& l) { return l->_registered; });
        std::move(split, _listeners.end(), std::back_inserter(dropped));
        _listeners.erase(split, _listeners.end());
        _needsCompact = false;
    }
    std::vector<RefPtr<EventListener>> pending;
    pending.swap(_pendingListeners);
    for (auto& l : pending) {
        // A listener added and then removed within the same dispatch ends up here unregistered and
        // does not join the list.
        if (l->_registered)
            _listeners.push_back(std::move(l));
        else
            dropped.push_back(std::move(l));
    }
    // The node link lasts until this point, so a handler that removes its own listener during a
    // dispatch can still read its associated node.
    for (auto& l : dropped)
        l->_node = nullptr;
}

// Counts pending listeners too, and leaves out those removed but not yet erased.
std::size_t EventDispatcher::getListenerCount() const
{
    std::size_t n = 0;
    for (auto* list : {&_listeners, &_pendingListeners})
        for (const auto& l : *list)
            n += l->_registered ? 1 : 0;
    return n;
}

// Disabled and paused listeners count as present, because only registration is tested. For custom
// listeners the ID is the event name.
bool EventDispatcher::hasEventListener(const std::string& listenerID) const
{
    for (auto* list : {&_listeners, &_pendingListeners})
        for (const auto& l : *list)
            if (l->_registered && l->getListenerID() == listenerID)
                return true;
    return false;
}

} // namespace engine
