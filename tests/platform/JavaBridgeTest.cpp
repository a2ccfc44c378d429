#include "platform/JavaBridge.h"

#include "tests/platform/BridgeFixture.h"

#include <functional>
#include <vector>

namespace {

using JavaBridgeTest = BridgeFixture;

struct OutwardCall {
    std::function<void()> call;
    const char* recorded;
};

// Every outward call once, with what the stand-in records for it.
std::vector<OutwardCall> everyOutwardCall()
{
    // The closures run after this function has returned; what they refer to is the object from
    // getInstance(), not a local. Some entries carry awkward text on purpose: a key ending in a
    // blank, which the brackets in the record make visible, an empty string, and an emoji, which
    // JNI's modified UTF-8 does not write as the usual four bytes.
    JavaBridge& bridge = JavaBridge::getInstance();
    return {
        {[&bridge] { bridge.showBanner(2); }, "showBanner(2)"},
        {[&bridge] { bridge.closeBanner(); }, "closeBanner()"},
        {[&bridge] { bridge.showFullAd("passlevel"); }, "showFullAd(passlevel)"},
        {[&bridge] { bridge.hasFull("passlevel"); }, "hasFull(passlevel)"},
        {[&bridge] { bridge.showRewardAd("freevideo", 7); }, "showRewardAd(freevideo,7)"},
        {[&bridge] { bridge.hasRewardAd("freevideo"); }, "hasRewardAd(freevideo)"},
        {[&bridge] { bridge.showNativeBanner("native", 1, -2, "config.json"); }, "showNativeBanner(native,1,-2,config.json)"},
        {[&bridge] { bridge.showNativeBanner("native2", 10, 20, 300, 400, "config.json"); },
         "showNativeBanner(native2,10,20,300,400,config.json)"},
        {[&bridge] { bridge.closeNativeBanner("native2"); }, "closeNativeBanner(native2)"},
        {[&bridge] { bridge.hasDeliciousBannerAd(); }, "hasDeliciousBannerAd()"},
        {[&bridge] { bridge.showDeliciousBannerAd(1, 2, 3, 4, "delicious/delicious.json"); },
         "showDeliciousBannerAd(1,2,3,4,delicious/delicious.json)"},
        {[&bridge] { bridge.closeDeliciousBannerAd(); }, "closeDeliciousBannerAd()"},
        {[&bridge] { bridge.hasDeliciousIconAd(); }, "hasDeliciousIconAd()"},
        {[&bridge] { bridge.showDeliciousIconAd(5, 6, 7, 8, "delicious/delicious.json"); },
         "showDeliciousIconAd(5,6,7,8,delicious/delicious.json)"},
        {[&bridge] { bridge.closeDeliciousIconAd(); }, "closeDeliciousIconAd()"},
        {[&bridge] { bridge.pay(104); }, "pay(104)"},
        {[&bridge] { bridge.rate(); }, "rate()"},
        {[&bridge] { bridge.toast("caf\xC3\xA9 \xF0\x9F\x98\x80"); }, "toast(caf\xC3\xA9 \xF0\x9F\x98\x80)"},
        {[&bridge] { bridge.pauseGame(); }, "pauseGame()"},
        {[&bridge] { bridge.onQuit(); }, "onQuit()"},
        {[&bridge] { bridge.clickUrl("https://example.invalid/page"); }, "clickUrl(https://example.invalid/page)"},
        {[&bridge] { bridge.hasNotch(); }, "hasNotch()"},
        {[&bridge] { bridge.PostEmail("support@example.invalid", "mail_subject"); },
         "PostEmail(support@example.invalid,mail_subject)"},
        {[&bridge] { bridge.getConfig(kConfigGameVersion); }, "getConfig(9)"},
        {[&bridge] { bridge.getExtraData(); }, "getExtraData()"},
        {[&bridge] { bridge.getRemoteConfigBoolean("isA_firstgift "); }, "getRemoteConfigBoolean([isA_firstgift ])"},
        {[&bridge] { bridge.getRemoteConfigInt("home_showads_seconds"); }, "getRemoteConfigInt([home_showads_seconds])"},
        {[&bridge] { bridge.getRemoteConfigString("NewVersion"); }, "getRemoteConfigString([NewVersion])"},
        {[&bridge] { bridge.trackEvent("Interad_Impressions", "default,default"); },
         "trackEvent(Interad_Impressions,default,default)"},
        {[&bridge] { bridge.logFinishTutorial("UnlockLevel_30"); }, "logFinishTutorial(UnlockLevel_30)"},
        {[&bridge] { bridge.logFinishLevel("PassLevel_300"); }, "logFinishLevel(PassLevel_300)"},
        {[&bridge] { bridge.callVoidMethod("pauseGame"); }, "pauseGame()"},
        {[&bridge] { bridge.callTextMethod("toast", ""); }, "toast()"},
    };
}

// A JNI native is a plain function pointer and cannot carry captures, so the body to run is handed
// over through this variable.
std::function<void()> g_nativeFrameBody;

void JNICALL runNativeFrameBody(JNIEnv*, jclass)
{
    g_nativeFrameBody();
}

TEST_F(JavaBridgeTest, EveryOutwardMethodIsCalledWithItsSignatureAndArguments)
{
    for (const auto& c : everyOutwardCall()) {
        c.call();
        // takeCalls() also empties the record, so each comparison sees the lines of one call only,
        // and a second or stray call would fail it.
        EXPECT_EQ(takeCalls(), c.recorded);
        EXPECT_FALSE(env->ExceptionCheck()) << c.recorded;
    }
}

// Inside a native frame the VM reserves 32 local references; three rounds of every call would
// far exceed that if a call left one behind, and the VM would warn (see the fixture).
TEST_F(JavaBridgeTest, CallsLeaveNoLocalReferenceBehind)
{
    // Some versions of jni.h declare these fields as plain char*, hence the casts.
    const JNINativeMethod frame = {const_cast<char*>("nativeFrame"), const_cast<char*>("()V"),
                                   reinterpret_cast<void*>(&runNativeFrameBody)};
    // The native must be bound before runInNativeFrame is called, or Java would have nothing to
    // run.
    ASSERT_EQ(engine::JniHelper::registerNatives(env, kBridge, &frame, 1), 1);
    // Counts the calls really made. Without it the test would also pass if Java never entered the
    // body. The table has 33 entries, so three rounds make 99 calls.
    int calls = 0;
    g_nativeFrameBody = [&calls] {
        for (int round = 0; round < 3; ++round) {
            for (const auto& c : everyOutwardCall()) {
                c.call();
                ++calls;
            }
        }
    };
    ASSERT_TRUE(engine::JniHelper::callStaticVoidMethod(kBridge, "runInNativeFrame", "()V"));
    // The body refers to the local counter, so it is dropped before that counter goes out of
    // scope.
    g_nativeFrameBody = nullptr;
    EXPECT_EQ(calls, 3 * static_cast<int>(everyOutwardCall().size()));
    EXPECT_NE(takeCalls(), "");
}

TEST_F(JavaBridgeTest, AnswersOfTheShellComeBack)
{
    JavaBridge& bridge = JavaBridge::getInstance();
    // Answers are set as text whatever the return type: "true" comes back as a boolean and,
    // further down, "-42" as an int.
    for (const char* method : {"hasFull", "hasRewardAd", "showNativeBanner", "hasDeliciousBannerAd",
                               "hasDeliciousIconAd", "hasNotch", "getRemoteConfigBoolean"})
        setAnswer(method, "true");
    setAnswer("getConfig", "1.2.3 \xE2\x82\xAC");
    setAnswer("getExtraData", "{\"openGift\":1,\"notificationsound\":true}");
    setAnswer("getRemoteConfigInt", "-42");
    setAnswer("getRemoteConfigString", "2.0");
    EXPECT_TRUE(bridge.hasFull("passlevel"));
    EXPECT_TRUE(bridge.hasRewardAd("freevideo"));
    // Answers are stored by method name alone, so the one for showNativeBanner serves both
    // overloads.
    EXPECT_TRUE(bridge.showNativeBanner("native", 1, 2, "config.json"));
    EXPECT_TRUE(bridge.showNativeBanner("native", 1, 2, 3, 4, "config.json"));
    EXPECT_TRUE(bridge.hasDeliciousBannerAd());
    EXPECT_TRUE(bridge.hasDeliciousIconAd());
    EXPECT_TRUE(bridge.hasNotch());
    EXPECT_TRUE(bridge.getRemoteConfigBoolean("isA_firstgift "));
    EXPECT_EQ(bridge.getConfig(kConfigGameVersion), "1.2.3 \xE2\x82\xAC");
    EXPECT_EQ(bridge.getExtraData(), "{\"openGift\":1,\"notificationsound\":true}");
    EXPECT_EQ(bridge.getRemoteConfigInt("x"), -42);
    EXPECT_EQ(bridge.getRemoteConfigString("NewVersion"), "2.0");
}

TEST_F(JavaBridgeTest, NullOrThrowingTextAnswersGiveTheNeutralText)
{
    JavaBridge& bridge = JavaBridge::getInstance();
    EXPECT_EQ(bridge.getConfig(kConfigAppId), "");      // the stand-in answers null
    // The neutral value is an empty JSON object, not empty text, so a caller can still parse it.
    EXPECT_EQ(bridge.getExtraData(), "{}");
    setAnswer("getConfig", "throw");
    setAnswer("getRemoteConfigString", "throw");
    EXPECT_EQ(bridge.getConfig(kConfigUserId), "");
    EXPECT_EQ(bridge.getRemoteConfigString("NewVersion"), "");
    EXPECT_FALSE(env->ExceptionCheck());
}

// A shell without the methods: a class without them (two names exist with other signatures), a
// class that does not exist, and no VM at all.
TEST_F(JavaBridgeTest, MissingMethodsReturnNeutralValuesAndLeaveNoExceptionPending)
{
    // Both class names are changed, so that no call can still find its method through the other
    // one. The bridge object is not created anew, so it has to read the configuration and the VM
    // at the time of each call.
    const std::function<void()> setups[] = {
        [] { JavaBridgeConfig::current().bridgeClass = JavaBridgeConfig::current().activityClass =
                 "com/qen/match3/EmptyBridge"; },
        [] { JavaBridgeConfig::current().bridgeClass = JavaBridgeConfig::current().activityClass =
                 "com/qen/match3/NoSuchBridge"; },
        [] { engine::JniHelper::setJavaVM(nullptr); },
    };
    JavaBridge& bridge = JavaBridge::getInstance();
    for (std::size_t i = 0; i < std::size(setups); ++i) {
        setups[i]();
        EXPECT_FALSE(bridge.hasFull("passlevel")) << i;
        EXPECT_FALSE(bridge.hasRewardAd("freevideo")) << i;
        EXPECT_FALSE(bridge.showNativeBanner("native", 1, 2, "config.json")) << i;
        EXPECT_FALSE(bridge.showNativeBanner("native", 1, 2, 3, 4, "config.json")) << i;
        EXPECT_FALSE(bridge.hasDeliciousBannerAd()) << i;
        EXPECT_FALSE(bridge.hasDeliciousIconAd()) << i;
        EXPECT_FALSE(bridge.hasNotch()) << i;
        EXPECT_FALSE(bridge.getRemoteConfigBoolean("isA_firstgift ")) << i;
        EXPECT_EQ(bridge.getRemoteConfigInt("home_showads_seconds"), 0) << i;
        EXPECT_EQ(bridge.getConfig(kConfigGameVersion), "") << i;
        EXPECT_EQ(bridge.getRemoteConfigString("NewVersion"), "") << i;
        EXPECT_EQ(bridge.getExtraData(), "{}") << i;
        // These calls return nothing, so all that can be checked is that they come back, leave no
        // exception pending and record nothing.
        bridge.showBanner(1);
        bridge.closeBanner();
        bridge.showRewardAd("freevideo", 3);
        bridge.pay(101);
        bridge.toast("hello");
        bridge.trackEvent("event", "default,default");
        bridge.PostEmail("support@example.invalid", "subject");
        // env was fetched in SetUp, so this check works even while JniHelper has no VM.
        EXPECT_FALSE(env->ExceptionCheck()) << i;
        engine::JniHelper::setJavaVM(testsupport::TestJvm::vm());
        JavaBridgeConfig::current() = JavaBridgeConfig{};
        EXPECT_EQ(takeCalls(), "") << i;
    }
}

} // namespace
