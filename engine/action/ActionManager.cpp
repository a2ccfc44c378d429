#include "engine/action/ActionManager.h"

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager()
{
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target)
        return;
    for (const Entry& e : _entries)
        if (!e.removed && e.action.get() == action)
            return; // already running
    if (paused)
        _paused[target] = true;
    else if (getNumberOfRunningActionsInTarget(target) == 0)
        _paused.erase(target);
    _entries.push_back({action, target, false});
    action->startWithTarget(target);
}

void ActionManager::markRemoved(Entry& entry)
{
    if (entry.removed)
        return;
    entry.removed = true;
    RefPtr<Action> keep = entry.action;
    keep->stop();
    if (!_updating) {
        compact();
    }
}

void ActionManager::compact()
{
    // Entries are released after erasing so that destructors running now see a consistent list.
    std::vector<Entry> dropped;
    auto it = std::stable_partition(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.removed; });
    std::move(it, _entries.end(), std::back_inserter(dropped));
    _entries.erase(it, _entries.end());
    for (const Entry& e : dropped) {
        const Node* target = e.target.get();
        bool stillHas = std::any_of(_entries.begin(), _entries.end(),
                                    [target](const Entry& x) { return x.target.get() == target; });
        if (!stillHas)
            _paused.erase(target);
    }
}

void ActionManager::removeAllActions()
{
    bool wasUpdating = _updating;
    _updating = true;
    for (std::size_t i = 0; i < _entries.size(); ++i)
        markRemoved(_entries[i]);
    _updating = wasUpdating;
    if (!_updating)
        compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    bool wasUpdating = _updating;
    _updating = true;
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].target.get() == target)
            markRemoved(_entries[i]);
    _updating = wasUpdating;
    if (!_updating)
        compact();
}

void ActionManager::removeAction(Action* action)
{
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (!_entries[i].removed && _entries[i].action.get() == action) {
            markRemoved(_entries[i]);
            return;
        }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& e = _entries[i];
        if (!e.removed && e.target.get() == target && e.action->getTag() == tag) {
            markRemoved(e);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    bool wasUpdating = _updating;
    _updating = true;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& e = _entries[i];
        if (!e.removed && e.target.get() == target && e.action->getTag() == tag)
            markRemoved(e);
    }
    _updating = wasUpdating;
    if (!_updating)
        compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    for (const Entry& e : _entries)
        if (!e.removed && e.target.get() == target && e.action->getTag() == tag)
            return e.action.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [target](const Entry& e) {
        return !e.removed && e.target.get() == target;
    }));
}

std::size_t ActionManager::getNumberOfRunningActionsInTargetByTag(const Node* target, int tag) const
{
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [target, tag](const Entry& e) {
        return !e.removed && e.target.get() == target && e.action->getTag() == tag;
    }));
}

std::size_t ActionManager::getNumberOfRunningActions() const
{
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionManager::pauseTarget(Node* target)
{
    _paused[target] = true;
}

void ActionManager::resumeTarget(Node* target)
{
    _paused.erase(target);
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    auto it = _paused.find(target);
    return it != _paused.end() && it->second;
}

void ActionManager::update(float dt)
{
    bool wasUpdating = _updating;
    _updating = true;
    // Only the actions present when the pass starts step in it.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
        if (_entries[i].removed || isTargetPaused(_entries[i].target.get()))
            continue;
        RefPtr<Action> action = _entries[i].action;
        action->step(dt);
        // The step may have removed this entry or added others (the vector may have moved).
        if (!_entries[i].removed && action->isDone())
            markRemoved(_entries[i]);
    }
    _updating = wasUpdating;
    if (!_updating)
        compact();
}

} // namespace engine
