#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Runs per-frame updates and keyed timers for targets (nodes or any other object, named by
// address). One pass per frame: first the per-frame updates by priority (lower first, equal
// priorities in the order they were scheduled), then the timers in the order they were
// scheduled.
//
// Anything may be scheduled or unscheduled while the pass runs, including the running
// function itself: removals take effect at once (a removed entry is not called again), and
// entries added during the pass run from the next frame on.
//
// Timer rule: a timer adds each frame's dt to its elapsed time and fires when the elapsed time
// reaches its interval (its delay, for the first fire of a delayed timer), passing the elapsed
// time, and keeps the remainder. A timer fires at most once per frame. An interval of 0 fires
// every frame. Times are compared with a tolerance of a microsecond, so an interval that is a
// whole number of frames fires on exactly that frame despite float rounding of dt.
//
// Lookups use maps keyed by target; every pass iterates insertion-ordered lists only.
class Scheduler {
public:
    // Repeat count for a timer that never ends.
    static constexpr unsigned int REPEAT_FOREVER = std::numeric_limits<unsigned int>::max();
    // Per-frame update priority used by scheduleUpdate without a priority.
    static constexpr int DEFAULT_PRIORITY = 0;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Calls `callback(dt)` every frame. A target has at most one per-frame update:
    // scheduling it again replaces the callback and priority (and moves it behind the other
    // updates of that priority). `paused` pauses the target (schedules and all) if true.
    void scheduleUpdate(const void* target, int priority, bool paused, std::function<void(float)> callback);
    // Same, calling `target->update(dt)`.
    template <typename T>
    void scheduleUpdate(T* target, int priority, bool paused)
    {
        scheduleUpdate(target, priority, paused, [target](float dt) { target->update(dt); });
    }
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;

    // Keyed timer: fires every `interval` seconds, `repeat + 1` times in all (forever with
    // REPEAT_FOREVER); when `delay` > 0 the first fire comes after `delay` instead. Scheduling
    // a key the target already uses replaces that timer and restarts its timing; the
    // replacement runs from the next frame on. An empty key or callback is refused.
    void schedule(std::function<void(float)> callback, const void* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    // Same, repeating forever with no delay.
    void schedule(std::function<void(float)> callback, const void* target, float interval, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // Removes every timer of the target (its per-frame update stays).
    void unscheduleAllTimersForTarget(const void* target);
    // Removes the target's timers and per-frame update and forgets its paused state.
    void unscheduleAllForTarget(const void* target);
    // Removes everything (tests, shutdown).
    void unscheduleAll();

    // A paused target's updates and timers neither run nor accumulate time.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Queues `function` to run at the start of the next frame (thread-safe).
    void performFunctionInMainThread(std::function<void()> function);

    // One pass: per-frame updates, then timers.
    void update(float dt);

    std::size_t getUpdateCount() const;
    std::size_t getTimerCount() const;

private:
    struct UpdateEntry {
        const void* target = nullptr;
        int priority = 0;
        std::function<void(float)> callback;
        bool removed = false;
    };
    struct Timer {
        const void* target = nullptr;
        std::string key;
        std::function<void(float)> callback;
        double interval = 0.0;
        double delay = 0.0;
        double elapsed = 0.0;
        unsigned int repeat = 0;
        unsigned int timesFired = 0;
        bool waitingForDelay = false;
        bool removed = false;
    };

    void insertUpdate(std::unique_ptr<UpdateEntry> entry);
    void removeUpdateEntry(UpdateEntry* entry);
    void removeTimer(Timer* timer);
    // Flags a live timer as removed and keeps the per-target count right.
    void markTimerRemoved(Timer& timer);
    Timer* findTimer(const std::string& key, const void* target) const;
    // Advances one timer; returns false when it is used up.
    bool advanceTimer(Timer& timer, float dt);
    void mergeAndCompact();

    // Sorted by priority, then scheduling order.
    std::vector<std::unique_ptr<UpdateEntry>> _updates;
    std::vector<std::unique_ptr<Timer>> _timers;
    // Added while a pass runs; merged when it ends.
    std::vector<std::unique_ptr<UpdateEntry>> _pendingUpdates;
    std::vector<std::unique_ptr<Timer>> _pendingTimers;
    std::unordered_map<const void*, UpdateEntry*> _updateByTarget;
    std::unordered_map<const void*, bool> _paused;
    // Live timers per target, so targets without timers (most nodes) are passed over at once.
    std::unordered_map<const void*, std::size_t> _timerCountByTarget;
    bool _updating = false;
    bool _needsCompact = false;
};

} // namespace engine
