/*
 * Checks the way from Java into the game: a Java thread calls a native, the native queues a task,
 * and draining the queue runs the matching QenSDK slot on the main thread. fire() covers the Java
 * side, recordEverySlot() fills the slots with functions that write to a log, and drain() runs the
 * queue and hands the log over. A test therefore sets its slots first, then fires, then drains.
 * Payments and rewards also have listeners stored by id, which are removed once a result has
 * arrived.
 */
#include "platform/JavaNatives.h"

#include "tests/platform/BridgeFixture.h"

#include <thread>
#include <vector>

namespace {

using engine::MainThreadQueue;

class JavaNativesTest : public BridgeFixture {
protected:
    void SetUp() override
    {
        BridgeFixture::SetUp();
        // The thread that runs the test is also the one that drains the queue, so it counts as the
        // main thread.
        mainThread = std::this_thread::get_id();
    }

    // Calls a native of the stand-in from a Java thread of its own and waits for that thread.
    void fire(const std::string& name, int i1 = 0, int i2 = 0, bool b1 = false, bool b2 = false,
              const std::string& s1 = std::string(), const std::string& s2 = std::string())
    {
        const std::string failure = engine::JniHelper::callStaticMethod(
            std::string("<not called>"), kBridge, "fireOnThread",
            "(Ljava/lang/String;IIZZLjava/lang/String;Ljava/lang/String;)Ljava/lang/String;", name, i1, i2, b1, b2,
            s1, s2);
        ASSERT_EQ(failure, "") << name;
    }

    // Every slot appends what it received to `log`, and checks it runs on the main thread.
    void recordEverySlot()
    {
        // The thread is checked inside the slot, since only there does it show where the callback
        // really ran.
        const auto note = [this](std::string line) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread) << line;
            log.push_back(std::move(line));
        };
        const auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
        // The slots are static and outlive this function, so each one copies note and flag.
        // Through note they still point to this fixture, and the QenSDK::reset() in TearDown has
        // to drop them before it is destroyed.
        QenSDK::onNetworkStatusChanged_Globle_ = [=](bool c) { note("network " + flag(c)); };
        QenSDK::onADLoaded_Globle_ = [=](int t) { note("adloaded " + std::to_string(t)); };
        QenSDK::achieveCallBack_ = [=](int v, bool f) { note("achieve " + std::to_string(v) + " " + flag(f)); };
        // Both numbers are labelled in the log, because two bare ints would not show which one
        // came first.
        QenSDK::paymentCallback_ = [=](int status, int payId) {
            note("payment status " + std::to_string(status) + " payId " + std::to_string(payId));
        };
        QenSDK::rewardAdCallback_ = [=](bool ok, int id) { note("reward " + flag(ok) + " " + std::to_string(id)); };
        QenSDK::snsCallback_ = [=](int a, bool f, int b) {
            note("sns " + std::to_string(a) + " " + flag(f) + " " + std::to_string(b));
        };
        QenSDK::leaderBoardCallback_ = [=](bool a, bool b, const std::string& x, const std::string& y) {
            note("leaderboard " + flag(a) + " " + flag(b) + " " + x + "|" + y);
        };
        QenSDK::serverCallback_ = [=](int c, bool f, const std::string& t) {
            note("server " + std::to_string(c) + " " + flag(f) + " " + t);
        };
        QenSDK::cacheCallback_ = [=](int c, bool f, const std::string& t) {
            note("cache " + std::to_string(c) + " " + flag(f) + " " + t);
        };
        QenSDK::adshowdCallback_ = [=](int t, const std::string& tag) { note("shown " + std::to_string(t) + " " + tag); };
        QenSDK::adclickedCallback_ = [=](int t, const std::string& tag) {
            note("clicked " + std::to_string(t) + " " + tag);
        };
        QenSDK::adclosedCallback_ = [=](int t, const std::string& tag) { note("closed " + std::to_string(t) + " " + tag); };
        QenSDK::adloadCallback_ = [=](const std::string& tag, bool f) { note("adload " + tag + " " + flag(f)); };
        QenSDK::paymentErrorCallback_ = [=](const std::string& t) { note("payerror " + t); };
        QenSDK::receiveBillPricesCallback_ = [=](const std::string& t) { note("prices " + t); };
        QenSDK::receiveNotificationDataCallback_ = [=](const std::string& t) { note("notification " + t); };
    }

    // Runs the main-thread queue, and returns and clears the log.
    std::vector<std::string> drain()
    {
        MainThreadQueue::getInstance().drain();
        std::vector<std::string> taken;
        // Swapping leaves the log empty, so the next drain returns only what was added since.
        taken.swap(log);
        return taken;
    }

    std::thread::id mainThread;
    std::vector<std::string> log;
};

TEST_F(JavaNativesTest, EveryNativeIsRegisteredForTheBridgeClassAndNoneForAnother)
{
    // The class was already set up when the fixture loaded the library; registering again must
    // still report the full count.
    EXPECT_EQ(registerBridgeNatives(env, kBridge), bridgeNativeCount());
    // A class that lacks the methods and a class that does not exist both count as 0, and neither
    // may leave an exception pending.
    EXPECT_EQ(registerBridgeNatives(env, "com/qen/match3/EmptyBridge"), 0);
    EXPECT_EQ(registerBridgeNatives(env, "com/qen/match3/NoSuchBridge"), 0);
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JavaNativesTest, EachNativeRunsItsSlotOnceOnTheMainThreadOnlyWhenTheQueueDrains)
{
    recordEverySlot();
    // Text with an accent and an emoji shows that characters outside ASCII survive the way from
    // Java.
    const std::string text = "t\xC3\xA9xt \xF0\x9F\x98\x80";
    // The argument order differs between Java and some slots. For "pr", the values 104 and 2
    // arrive as status 2 and pay id 104; for "rr", the id comes first in Java but second in the
    // slot.
    const struct {
        std::function<void()> fireIt;
        const char* expected;
    } cases[] = {
        {[&] { fire("networkstatus", 0, 0, true); }, "network true"},
        {[&] { fire("adloaded", 3); }, "adloaded 3"},
        {[&] { fire("gr", 12, 0, true); }, "achieve 12 true"},
        {[&] { fire("pr", 104, 2); }, "payment status 2 payId 104"},
        {[&] { fire("rr", 5, 0, true); }, "reward true 5"},
        {[&] { fire("sns", 1, 2, true); }, "sns 1 true 2"},
        {[&] { fire("lb", 0, 0, true, false, "first", text); }, "leaderboard true false first|t\xC3\xA9xt \xF0\x9F\x98\x80"},
        {[&] { fire("sr", 200, 0, true, false, "{\"ok\":1}"); }, "server 200 true {\"ok\":1}"},
        {[&] { fire("url", 404, 0, false, false, "cache"); }, "cache 404 false cache"},
        {[&] { fire("aws", 2, 0, false, false, "native"); }, "shown 2 native"},
        {[&] { fire("awc", 2, 0, false, false, "native"); }, "clicked 2 native"},
        {[&] { fire("awd", 1, 0, false, false, "passlevel"); }, "closed 1 passlevel"},
        {[&] { fire("lar", 0, 0, true, false, "freevideo"); }, "adload freevideo true"},
        {[&] { fire("pe", 0, 0, false, false, "declined"); }, "payerror declined"},
        {[&] { fire("ps", 0, 0, false, false, "[1.99]"); }, "prices [1.99]"},
        {[&] { fire("nd", 0, 0, false, false, text); }, "notification t\xC3\xA9xt \xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        c.fireIt();
        // fire() has waited for the Java thread to end, so an empty log proves that the native
        // queued its work and did not run the slot itself.
        EXPECT_TRUE(log.empty()) << c.expected;
        EXPECT_EQ(MainThreadQueue::getInstance().pendingCount(), 1u) << c.expected;
        EXPECT_EQ(drain(), std::vector<std::string>{c.expected});
        // A second drain finds nothing, so a task leaves the queue once it has run.
        EXPECT_EQ(drain(), std::vector<std::string>{}) << "ran twice: " << c.expected;
    }
}

TEST_F(JavaNativesTest, NativesWithEmptySlotsDoNothing)
{
    // No slot is set here, and calling an empty std::function would throw std::bad_function_call,
    // so each one has to be tested before use.
    for (const char* name : {"networkstatus", "adloaded", "gr", "pr", "rr", "sns", "lb", "sr", "url", "aws", "awc",
                             "awd", "lar", "pe", "ps", "nd", "hal", "pv"})
        fire(name, 1, 0, true, true, "a", "b");
    MainThreadQueue::getInstance().drain();
    EXPECT_EQ(MainThreadQueue::getInstance().pendingCount(), 0u);
}

TEST_F(JavaNativesTest, PaymentResultSwapsItsArgumentsThenRunsAndRemovesTheListener)
{
    recordEverySlot();
    // Listeners are stored by pay id. Two are set so that the test can tell if a result for 104
    // touches the one for 105.
    QenSDK::paymentListeners_[104] = [this](bool success) { log.push_back(success ? "listener true" : "listener false"); };
    QenSDK::paymentListeners_[105] = [this](bool success) { log.push_back(success ? "other true" : "other false"); };
    fire("pr", 104, 0);
    // Status 0 counts as success, and the general slot runs before the listener.
    EXPECT_EQ(drain(), (std::vector<std::string>{"payment status 0 payId 104", "listener true"}));
    EXPECT_EQ(QenSDK::paymentListeners_.count(104), 0u);
    fire("pr", 104, 0); // the listener was one-shot
    EXPECT_EQ(drain(), (std::vector<std::string>{"payment status 0 payId 104"}));
    fire("pr", 105, 3);
    // Any listener that gets a result is used up, also on failure: status 3 reaches it as false,
    // and the map is empty afterwards.
    EXPECT_EQ(drain(), (std::vector<std::string>{"payment status 3 payId 105", "other false"}));
    EXPECT_TRUE(QenSDK::paymentListeners_.empty());
}

TEST_F(JavaNativesTest, FailedRewardRemovesItsListenerWithoutCallingIt)
{
    recordEverySlot();
    // A reward listener takes no argument, so it can only mean success; a failure is reported
    // through the general slot alone.
    QenSDK::rewardListeners_[3] = [this] { log.push_back("listener 3"); };
    QenSDK::rewardListeners_[4] = [this] { log.push_back("listener 4"); };
    fire("rr", 3, 0, false);
    EXPECT_EQ(drain(), (std::vector<std::string>{"reward false 3"}));
    // The failed listener must be gone, or a later reward with the same id would run it.
    EXPECT_EQ(QenSDK::rewardListeners_.count(3), 0u);
    fire("rr", 4, 0, true);
    EXPECT_EQ(drain(), (std::vector<std::string>{"reward true 4", "listener 4"}));
    EXPECT_TRUE(QenSDK::rewardListeners_.empty());
    // With the listener used up, the same reward id reaches only the general slot.
    fire("rr", 4, 0, true);
    EXPECT_EQ(drain(), (std::vector<std::string>{"reward true 4"}));
}

} // namespace
