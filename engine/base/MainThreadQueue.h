#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Functions posted from any thread to run on the main thread. The director drains the queue
// first thing in every frame; a function posted while the queue drains runs in the next frame.
class MainThreadQueue {
public:
    static MainThreadQueue& getInstance();

    // Thread-safe.
    void post(std::function<void()> function);
    // Runs, in posting order, every function posted before the call. Main thread only.
    void drain();
    std::size_t pendingCount() const;
    // Drops every pending function without running it (tests, shutdown).
    void clear();

private:
    MainThreadQueue() = default;
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
};

} // namespace engine
