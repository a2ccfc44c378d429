/*
 * Checks reference counting through a probe that counts destructor calls, and the main thread
 * queue through the order and number of functions run. The pool and the queue are shared
 * singletons, so the queue tests clear the queue before they use it.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/RefPtr.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

struct Probe : engine::Ref {
    explicit Probe(int* deaths) : deaths(deaths) {}
    ~Probe() override { ++*deaths; }
    int* deaths;
};

TEST(Ref, AutoreleasedObjectDiesWhenPoolDrainsUnlessRetained)
{
    int deaths = 0;
    auto* kept = new Probe(&deaths);
    kept->autorelease();
    engine::RefPtr<Probe> holder(kept);
    auto* dropped = new Probe(&deaths);
    dropped->autorelease();
    // One reference comes from new and is owed to the pool, the other belongs to holder. Clearing
    // the pool takes away only the first.
    EXPECT_EQ(kept->getReferenceCount(), 2u);
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    holder.reset();
    EXPECT_EQ(deaths, 2);
}

TEST(Ref, RefPtrCopyMoveAndAdopt)
{
    int deaths = 0;
    {
        // Takes over the reference that new created without adding another; a plain RefPtr would
        // leave the count at 2.
        engine::RefPtr<Probe> a = engine::adoptRef(new Probe(&deaths));
        EXPECT_EQ(a->getReferenceCount(), 1u);
        engine::RefPtr<Probe> b = a;
        EXPECT_EQ(a->getReferenceCount(), 2u);
        engine::RefPtr<Probe> c = std::move(b);
        EXPECT_FALSE(b);
        // A move hands the reference over, so the count stays as it was after the copy.
        EXPECT_EQ(c->getReferenceCount(), 2u);
        c = c; // self-assignment keeps the object
        EXPECT_EQ(c->getReferenceCount(), 2u);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(MainThreadQueue, FunctionsPostedWhileDrainingWaitForTheNextDrain)
{
    auto& queue = engine::MainThreadQueue::getInstance();
    queue.clear();
    std::vector<int> order;
    // The inner function is posted in the middle of a drain. Running it at once would let a
    // function that reposts itself keep the drain from ending.
    queue.post([&] {
        order.push_back(1);
        queue.post([&] { order.push_back(3); });
    });
    queue.post([&] { order.push_back(2); });
    queue.drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    queue.drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueue, PostingFromOtherThreadsKeepsEveryFunction)
{
    auto& queue = engine::MainThreadQueue::getInstance();
    queue.clear();
    // A plain int is enough: the threads only post, and the increments all run in the drain on
    // this thread.
    int count = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i)
                queue.post([&] { ++count; });
        });
    // Joined before the drain, so that all 4 * 250 functions are in the queue by then.
    for (auto& th : threads)
        th.join();
    queue.drain();
    EXPECT_EQ(count, 1000);
}

} // namespace
