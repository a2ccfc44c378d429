#include "engine/action/ActionManager.h"

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager()
{
    removeAllActions();
}

const ActionManager::TargetInfo* ActionManager::findTarget(const Node* target) const
{
    auto it = _targets.find(target);
    return it == _targets.end() ? nullptr : &it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target)
        return;
    TargetInfo& info = _targets[target];
    for (const auto& it : info.entries)
        if (it->action.get() == action)
            return; // already running on this target
    if (paused)
        info.paused = true;
    else if (info.entries.empty())
        info.paused = false;
    info.entries.push_back(_entries.insert(_entries.end(), Entry{action, target, false}));
    ++_running;
    action->startWithTarget(target);
}

void ActionManager::markRemoved(EntryList::iterator entry)
{
    if (entry->removed)
        return;
    entry->removed = true;
    --_running;
    ++_emptySlots;
    auto found = _targets.find(entry->target.get());
    if (found != _targets.end()) {
        auto& list = found->second.entries;
        list.erase(std::remove(list.begin(), list.end(), entry), list.end());
        if (list.empty() && !found->second.paused)
            _targets.erase(found);
    }
    // The action is stopped while its target is still alive; both are released only after the
    // bookkeeping is consistent, because a release may run destructors that call back in here.
    // The empty slot keeps no reference: erasing it in a sweep must run no destructor.
    entry->action->stop();
    _releasing.emplace_back(entry->action);
    _releasing.emplace_back(entry->target);
    entry->action.reset();
    entry->target.reset();
}

void ActionManager::releaseRemoved()
{
    if (_releasingNow)
        return; // the outer call picks up what destructors add
    _releasingNow = true;
    while (!_releasing.empty()) {
        std::vector<RefPtr<Ref>> batch;
        batch.swap(_releasing);
        batch.clear();
    }
    _releasingNow = false;
}

void ActionManager::sweep()
{
    if (_updateDepth > 0 || _emptySlots == 0)
        return;
    // Erasing an empty slot touches no object, so no callback can run meanwhile.
    for (auto it = _entries.begin(); it != _entries.end();)
        it = it->removed ? _entries.erase(it) : std::next(it);
    _emptySlots = 0;
}

void ActionManager::removeAllActions()
{
    for (auto it = _entries.begin(); it != _entries.end(); ++it)
        markRemoved(it);
    releaseRemoved();
    sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    auto found = _targets.find(target);
    if (found == _targets.end())
        return;
    // Copy: the target's list shrinks as its entries are removed.
    std::vector<EntryList::iterator> entries = found->second.entries;
    for (auto& it : entries)
        markRemoved(it);
    releaseRemoved();
    // Empty slots are swept lazily, so cleaning up many nodes stays linear.
    if (_emptySlots > 64 && _emptySlots * 2 > _entries.size())
        sweep();
}

void ActionManager::removeAction(Action* action)
{
    if (!action || !action->getOriginalTarget())
        return;
    const TargetInfo* info = findTarget(action->getOriginalTarget());
    if (!info)
        return;
    for (const auto& it : info->entries)
        if (it->action.get() == action) {
            markRemoved(it);
            break;
        }
    releaseRemoved();
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    const TargetInfo* info = findTarget(target);
    if (!info)
        return;
    for (const auto& it : info->entries)
        if (it->action->getTag() == tag) {
            markRemoved(it);
            break;
        }
    releaseRemoved();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    const TargetInfo* info = findTarget(target);
    if (!info)
        return;
    std::vector<EntryList::iterator> entries = info->entries;
    for (auto& it : entries)
        if (!it->removed && it->action->getTag() == tag)
            markRemoved(it);
    releaseRemoved();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (const TargetInfo* info = findTarget(target))
        for (const auto& it : info->entries)
            if (it->action->getTag() == tag)
                return it->action.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    const TargetInfo* info = findTarget(target);
    return info ? info->entries.size() : 0;
}

std::size_t ActionManager::getNumberOfRunningActionsInTargetByTag(const Node* target, int tag) const
{
    const TargetInfo* info = findTarget(target);
    if (!info)
        return 0;
    return static_cast<std::size_t>(std::count_if(info->entries.begin(), info->entries.end(),
                                                  [tag](const auto& it) { return it->action->getTag() == tag; }));
}

void ActionManager::pauseTarget(Node* target)
{
    _targets[target].paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    auto found = _targets.find(target);
    if (found == _targets.end())
        return;
    found->second.paused = false;
    if (found->second.entries.empty())
        _targets.erase(found);
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    const TargetInfo* info = findTarget(target);
    return info && info->paused;
}

void ActionManager::update(float dt)
{
    if (_entries.empty())
        return;
    ++_updateDepth;
    // Only the actions present when the pass starts step in it: new ones are appended after
    // `last`, and list iterators stay valid while entries are added or emptied.
    auto last = std::prev(_entries.end());
    for (auto it = _entries.begin();; ++it) {
        if (!it->removed && !isTargetPaused(it->target.get())) {
            RefPtr<Action> action = it->action;
            action->step(dt);
            if (!it->removed && action->isDone())
                markRemoved(it);
        }
        releaseRemoved();
        if (it == last)
            break;
    }
    --_updateDepth;
    sweep();
}

} // namespace engine
