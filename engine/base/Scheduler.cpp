/*
 * Advances per-frame callbacks and keyed timers from one update() call, which walks both lists by
 * index. While `_updating` is set the lists keep their size and order: additions go to the pending
 * lists and removals only set a flag. mergeAndCompact() drops flagged entries and merges pending
 * ones when the outermost pass ends, or straight away for a change made outside a pass. The maps
 * by target change at once, so queries in mid-pass already see the new state.
 */
#include "engine/base/Scheduler.h"

#include "engine/base/MainThreadQueue.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Slack when comparing elapsed time with an interval or delay (see the class comment).
constexpr double kTimeTolerance = 1e-6;
} // namespace

Scheduler::~Scheduler() = default;

// upper_bound finds the first entry of higher priority: with priorities 0, 0, 5 a new 0 goes to
// index 2. This relies on `_updates` staying sorted, which the stable compaction preserves.
void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry)
{
    // Behind every entry of lower or equal priority.
    auto pos = std::upper_bound(_updates.begin(), _updates.end(), entry->priority,
                                [](int priority, const std::unique_ptr<UpdateEntry>& e) { return priority < e->priority; });
    _updates.insert(pos, std::move(entry));
}

void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, std::function<void(float)> callback)
{
    if (!target || !callback)
        return;
    // Retires the old entry first, so a target has at most one live entry.
    unscheduleUpdate(target);
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->callback = std::move(callback);
    _updateByTarget[target] = entry.get();
    // A false `paused` does not resume a target that is already paused.
    if (paused)
        _paused[target] = true;
    if (_updating)
        _pendingUpdates.push_back(std::move(entry));
    else
        insertUpdate(std::move(entry));
}

// Outside a pass the entry is destroyed before this returns, so the caller must not use the
// pointer afterwards.
void Scheduler::removeUpdateEntry(UpdateEntry* entry)
{
    entry->removed = true;
    _needsCompact = true;
    if (!_updating)
        mergeAndCompact();
}

void Scheduler::unscheduleUpdate(const void* target)
{
    auto it = _updateByTarget.find(target);
    if (it == _updateByTarget.end())
        return;
    UpdateEntry* entry = it->second;
    // The map must let go first, since the next call may destroy the entry.
    _updateByTarget.erase(it);
    removeUpdateEntry(entry);
}

bool Scheduler::isUpdateScheduled(const void* target) const
{
    return _updateByTarget.count(target) != 0;
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const
{
    if (_timerCountByTarget.count(target) == 0)
        return nullptr;
    // A key replaced in mid-pass can have a flagged timer here and a live one in the pending list,
    // so flagged ones are skipped and both lists searched.
    for (const auto& t : _timers)
        if (!t->removed && t->target == target && t->key == key)
            return t.get();
    for (const auto& t : _pendingTimers)
        if (!t->removed && t->target == target && t->key == key)
            return t.get();
    return nullptr;
}

void Scheduler::schedule(std::function<void(float)> callback, const void* target, float interval,
                         unsigned int repeat, float delay, bool paused, const std::string& key)
{
    if (!target || !callback || key.empty())
        return;
    if (Timer* existing = findTimer(key, target))
        removeTimer(existing);
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    // Negative and NaN values fail the comparison and become 0.
    timer->interval = interval > 0.f ? interval : 0.0;
    timer->delay = delay > 0.f ? delay : 0.0;
    timer->repeat = repeat;
    timer->waitingForDelay = delay > 0.f;
    if (paused)
        _paused[target] = true;
    ++_timerCountByTarget[target];
    if (_updating)
        _pendingTimers.push_back(std::move(timer));
    else
        _timers.push_back(std::move(timer));
}

void Scheduler::schedule(std::function<void(float)> callback, const void* target, float interval, bool paused,
                         const std::string& key)
{
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.f, paused, key);
}

void Scheduler::markTimerRemoved(Timer& timer)
{
    // Keeps the count from dropping twice when a timer that unscheduled itself in its callback
    // also turns out to be used up.
    if (timer.removed)
        return;
    timer.removed = true;
    _needsCompact = true;
    auto it = _timerCountByTarget.find(timer.target);
    if (it != _timerCountByTarget.end() && --it->second == 0)
        _timerCountByTarget.erase(it);
}

void Scheduler::removeTimer(Timer* timer)
{
    markTimerRemoved(*timer);
    if (!_updating)
        mergeAndCompact();
}

void Scheduler::unschedule(const std::string& key, const void* target)
{
    if (Timer* timer = findTimer(key, target))
        removeTimer(timer);
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    return findTimer(key, target) != nullptr;
}

void Scheduler::unscheduleAllTimersForTarget(const void* target)
{
    if (_timerCountByTarget.count(target) == 0)
        return;
    // Flags only; compacting inside the loop would alter the lists being walked.
    for (auto* list : {&_timers, &_pendingTimers})
        for (auto& t : *list)
            if (!t->removed && t->target == target)
                markTimerRemoved(*t);
    if (!_updating)
        mergeAndCompact();
}

void Scheduler::unscheduleAllForTarget(const void* target)
{
    unscheduleUpdate(target);
    unscheduleAllTimersForTarget(target);
    _paused.erase(target);
}

void Scheduler::unscheduleAll()
{
    // Sets the flags directly because the maps are cleared as a whole below, leaving no per-target
    // count to maintain.
    for (auto& e : _updates)
        e->removed = true;
    for (auto& e : _pendingUpdates)
        e->removed = true;
    for (auto& t : _timers)
        t->removed = true;
    for (auto& t : _pendingTimers)
        t->removed = true;
    _updateByTarget.clear();
    _timerCountByTarget.clear();
    _paused.clear();
    _needsCompact = true;
    if (!_updating)
        mergeAndCompact();
}

void Scheduler::pauseTarget(const void* target)
{
    if (target)
        _paused[target] = true;
}

void Scheduler::resumeTarget(const void* target)
{
    _paused.erase(target);
}

bool Scheduler::isTargetPaused(const void* target) const
{
    auto it = _paused.find(target);
    return it != _paused.end() && it->second;
}

void Scheduler::performFunctionInMainThread(std::function<void()> function)
{
    MainThreadQueue::getInstance().post(std::move(function));
}

bool Scheduler::advanceTimer(Timer& timer, float dt)
{
    timer.elapsed += dt;
    if (timer.waitingForDelay) {
        if (timer.elapsed + kTimeTolerance < timer.delay)
            return true;
        // A delay of 1.0 reached at 1.2 passes 1.2 to the callback and leaves 0.2 towards the next
        // interval. The clamp at 0 covers a fire that the tolerance let through slightly early.
        timer.waitingForDelay = false;
        double fired = timer.elapsed;
        timer.elapsed = std::max(0.0, timer.elapsed - timer.delay);
        ++timer.timesFired;
        timer.callback(static_cast<float>(fired));
    } else if (timer.interval <= 0.0) {
        double fired = timer.elapsed;
        timer.elapsed = 0.0;
        ++timer.timesFired;
        timer.callback(static_cast<float>(fired));
    } else {
        if (timer.elapsed + kTimeTolerance < timer.interval)
            return true;
        // With interval 0.5 and elapsed 1.3, the callback gets 1.3 and fmod(0.8, 0.5) leaves 0.3;
        // the skipped whole interval is not made up later.
        double fired = timer.elapsed;
        // Keep the remainder, but never a whole interval: one fire per frame at most.
        timer.elapsed = std::max(0.0, std::fmod(timer.elapsed - timer.interval, timer.interval));
        ++timer.timesFired;
        timer.callback(static_cast<float>(fired));
    }
    // The first fire counts too: repeat 2 gives true after fires 1 and 2 and false after fire 3.
    return timer.repeat == REPEAT_FOREVER || timer.timesFired <= timer.repeat;
}

void Scheduler::update(float dt)
{
    // A callback may call update() itself; restoring the old value keeps the inner pass from
    // compacting lists the outer one is still walking.
    const bool wasUpdating = _updating;
    _updating = true;
    // Entries added during the pass wait in the pending lists, so these sizes stay put.
    for (std::size_t i = 0; i < _updates.size(); ++i) {
        UpdateEntry& e = *_updates[i];
        // Checked at each entry's turn, so a callback can pause or remove a target whose turn is
        // still to come in this pass.
        if (e.removed || isTargetPaused(e.target))
            continue;
        // Entries removed during the pass stay alive until it ends, so calling in place is safe.
        e.callback(dt);
    }
    for (std::size_t i = 0; i < _timers.size(); ++i) {
        Timer& t = *_timers[i];
        if (t.removed || isTargetPaused(t.target))
            continue;
        if (!advanceTimer(t, dt))
            markTimerRemoved(t);
    }
    _updating = wasUpdating;
    if (!_updating)
        mergeAndCompact();
}

void Scheduler::mergeAndCompact()
{
    // Destroying callbacks may run destructors that call back into the scheduler; move the
    // dropped entries out first and let them die after the lists are consistent.
    std::vector<std::unique_ptr<UpdateEntry>> deadUpdates;
    std::vector<std::unique_ptr<Timer>> deadTimers;
    if (_needsCompact) {
        auto split = std::stable_partition(_updates.begin(), _updates.end(), [](const auto& e) { return !e->removed; });
        std::move(split, _updates.end(), std::back_inserter(deadUpdates));
        _updates.erase(split, _updates.end());
        auto tsplit = std::stable_partition(_timers.begin(), _timers.end(), [](const auto& t) { return !t->removed; });
        std::move(tsplit, _timers.end(), std::back_inserter(deadTimers));
        _timers.erase(tsplit, _timers.end());
        _needsCompact = false;
    }
    // Swapped into a local so the member is empty before merging. Entries both added and removed
    // during a pass go to the dead list without having been called.
    std::vector<std::unique_ptr<UpdateEntry>> pendingUpdates;
    pendingUpdates.swap(_pendingUpdates);
    for (auto& e : pendingUpdates) {
        if (e->removed)
            deadUpdates.push_back(std::move(e));
        else
            insertUpdate(std::move(e));
    }
    std::vector<std::unique_ptr<Timer>> pendingTimers;
    pendingTimers.swap(_pendingTimers);
    for (auto& t : pendingTimers) {
        if (t->removed)
            deadTimers.push_back(std::move(t));
        else
            _timers.push_back(std::move(t));
    }
}

// Counts pending entries too, since the map gains a target as soon as it is scheduled.
std::size_t Scheduler::getUpdateCount() const
{
    return _updateByTarget.size();
}

std::size_t Scheduler::getTimerCount() const
{
    std::size_t n = 0;
    for (const auto& t : _timers)
        n += t->removed ? 0 : 1;
    for (const auto& t : _pendingTimers)
        n += t->removed ? 0 : 1;
    return n;
}

} // namespace engine
