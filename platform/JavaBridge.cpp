/*
 * Forwards each shell call to a static Java method, picked by its name and JNI signature. Calls
 * without a result go through callVoid, those with one through call, which also carries the value
 * to return when the Java method cannot be reached. Both target the configured bridge class;
 * PostEmail alone bypasses them to reach the activity class. The bridge object holds no data, and
 * the class names are read from JavaBridgeConfig.
 */
#include "platform/JavaBridge.h"

#include "engine/jni/JniHelper.h"
#include "platform/JavaBridgeConfig.h"

using engine::JniHelper;

namespace {

// Looked up on each call rather than cached here, so calls follow whatever configuration is
// current at that moment.
const std::string& bridgeClass()
{
    return JavaBridgeConfig::current().bridgeClass;
}

// The signature is plain text that the compiler does not compare with the arguments: their number,
// order and types must be matched by hand, with "I" for int and "Ljava/lang/String;" for a string.
template <typename... Args>
void callVoid(const char* method, const char* signature, const Args&... args)
{
    JniHelper::callStaticVoidMethod(bridgeClass(), method, signature, args...);
}

// Result is deduced from the fallback, so its type matters: text calls pass a std::string, since a
// bare "" would make Result a const char*. It must also fit the signature's return part, such as
// "Z" with bool.
template <typename Result, typename... Args>
Result call(Result fallback, const char* method, const char* signature, const Args&... args)
{
    return JniHelper::callStaticMethod<Result>(fallback, bridgeClass(), method, signature, args...);
}

} // namespace

JavaBridge& JavaBridge::getInstance()
{
    // Built on first use; C++ makes this initialisation happen once even if several threads arrive
    // together.
    static JavaBridge bridge;
    return bridge;
}

// The name is looked up at run time, so a misspelt one still compiles and only shows as a call
// that does nothing.
void JavaBridge::callVoidMethod(const std::string& methodName)
{
    callVoid(methodName.c_str(), "()V");
}

void JavaBridge::callTextMethod(const std::string& methodName, const std::string& text)
{
    callVoid(methodName.c_str(), "(Ljava/lang/String;)V", text);
}

void JavaBridge::showBanner(int position)
{
    callVoid("showBanner", "(I)V", position);
}

void JavaBridge::closeBanner()
{
    callVoidMethod("closeBanner");
}

void JavaBridge::showFullAd(const std::string& tag)
{
    callVoid("showFullAd", "(Ljava/lang/String;)V", tag);
}

bool JavaBridge::hasFull(const std::string& tag)
{
    // False covers both "no ad ready" and "method not found"; the caller cannot tell them apart.
    return call(false, "hasFull", "(Ljava/lang/String;)Z", tag);
}

void JavaBridge::showRewardAd(const std::string& tag, int rewardId)
{
    // Returns nothing about the reward; the outcome comes back later through a separate path.
    callVoid("showRewardAd", "(Ljava/lang/String;I)V", tag, rewardId);
}

bool JavaBridge::hasRewardAd(const std::string& tag)
{
    return call(false, "hasRewardAd", "(Ljava/lang/String;)Z", tag);
}

bool JavaBridge::showNativeBanner(const std::string& tag, int first, int second, const std::string& configFile)
{
    // Java overloads share a name, so the signature alone selects the method: two ints here, four
    // in the overload below.
    return call(false, "showNativeBanner", "(Ljava/lang/String;IILjava/lang/String;)Z", tag, first, second,
                configFile);
}

bool JavaBridge::showNativeBanner(const std::string& tag, int x, int y, int width, int height,
                                  const std::string& configFile)
{
    return call(false, "showNativeBanner", "(Ljava/lang/String;IIIILjava/lang/String;)Z", tag, x, y, width, height,
                configFile);
}

void JavaBridge::closeNativeBanner(const std::string& tag)
{
    callTextMethod("closeNativeBanner", tag);
}

bool JavaBridge::hasDeliciousBannerAd()
{
    return call(false, "hasDeliciousBannerAd", "()Z");
}

void JavaBridge::showDeliciousBannerAd(int x, int y, int width, int height, const std::string& configFile)
{
    // The four ints must stay in the order x, y, width, height: they share one type, so a swap
    // would pass unnoticed by both the compiler and the signature.
    callVoid("showDeliciousBannerAd", "(IIIILjava/lang/String;)V", x, y, width, height, configFile);
}

void JavaBridge::closeDeliciousBannerAd()
{
    callVoidMethod("closeDeliciousBannerAd");
}

bool JavaBridge::hasDeliciousIconAd()
{
    return call(false, "hasDeliciousIconAd", "()Z");
}

void JavaBridge::showDeliciousIconAd(int x, int y, int width, int height, const std::string& configFile)
{
    callVoid("showDeliciousIconAd", "(IIIILjava/lang/String;)V", x, y, width, height, configFile);
}

void JavaBridge::closeDeliciousIconAd()
{
    callVoidMethod("closeDeliciousIconAd");
}

void JavaBridge::pay(int payId)
{
    callVoid("pay", "(I)V", payId);
}

void JavaBridge::rate()
{
    callVoidMethod("rate");
}

void JavaBridge::toast(const std::string& text)
{
    callTextMethod("toast", text);
}

void JavaBridge::pauseGame()
{
    callVoidMethod("pauseGame");
}

void JavaBridge::onQuit()
{
    callVoidMethod("onQuit");
}

void JavaBridge::clickUrl(const std::string& address)
{
    callVoid("clickUrl", "(Ljava/lang/String;)V", address);
}

bool JavaBridge::hasNotch()
{
    return call(false, "hasNotch", "()Z");
}

void JavaBridge::PostEmail(const std::string& address, const std::string& subjectKey)
{
    // Calls JniHelper directly because callVoid is tied to the bridge class.
    JniHelper::callStaticVoidMethod(JavaBridgeConfig::current().activityClass, "PostEmail",
                                    "(Ljava/lang/String;Ljava/lang/String;)V", address, subjectKey);
}

std::string JavaBridge::getConfig(int configId)
{
    // "" rather than "{}" when the shell lacks the method: callers keep the text as a value
    // (app id, uid, version) and must see that there is none.
    return call(std::string(), "getConfig", "(I)Ljava/lang/String;", configId);
}

std::string JavaBridge::getExtraData()
{
    // An empty JSON object, so a caller that parses the text still gets a valid document.
    return call(std::string("{}"), "getExtraData", "()Ljava/lang/String;");
}

bool JavaBridge::getRemoteConfigBoolean(const std::string& key)
{
    return call(false, "getRemoteConfigBoolean", "(Ljava/lang/String;)Z", key);
}

int JavaBridge::getRemoteConfigInt(const std::string& key)
{
    // A stored 0 and a missing method look the same to the caller.
    return call(0, "getRemoteConfigInt", "(Ljava/lang/String;)I", key);
}

std::string JavaBridge::getRemoteConfigString(const std::string& key)
{
    return call(std::string(), "getRemoteConfigString", "(Ljava/lang/String;)Ljava/lang/String;", key);
}

void JavaBridge::trackEvent(const std::string& eventName, const std::string& parameters)
{
    // Both texts are handed over as they are; `parameters` must already be in the form the Java
    // side expects.
    callVoid("trackEvent", "(Ljava/lang/String;Ljava/lang/String;)V", eventName, parameters);
}

void JavaBridge::logFinishTutorial(const std::string& name)
{
    callTextMethod("logFinishTutorial", name);
}

void JavaBridge::logFinishLevel(const std::string& name)
{
    callTextMethod("logFinishLevel", name);
}
