/*
 * Collects functions under a mutex and runs them in batches on the draining thread.
 */
#include "engine/base/MainThreadQueue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::getInstance()
{
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> function)
{
    if (!function)
        return;
    std::lock_guard<std::mutex> lock(_mutex);
    _pending.push_back(std::move(function));
}

void MainThreadQueue::drain()
{
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Only the swap holds the lock, so a running function can call post() without deadlock;
        // its new entry waits in `_pending`.
        batch.swap(_pending);
    }
    for (auto& function : batch)
        function();
}

std::size_t MainThreadQueue::pendingCount() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _pending.size();
}

void MainThreadQueue::clear()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _pending.clear();
}

} // namespace engine
