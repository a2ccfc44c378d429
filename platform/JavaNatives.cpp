#include "platform/JavaNatives.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/jni/JniHelper.h"
#include "platform/JavaBridgeConfig.h"
#include "platform/NativeCipher.h"
#include "platform/QenSDK.h"

#include <utility>

using engine::JniHelper;

// The natives run on the shell's threads. Each copies its arguments (Java strings become owned
// UTF-8 text at once) and posts the work to the main thread; nothing else happens here.
namespace {

template <typename Function>
void postToMainThread(Function&& function)
{
    engine::MainThreadQueue::getInstance().post(std::forward<Function>(function));
}

bool toBool(jboolean value)
{
    return value != JNI_FALSE;
}

void JNICALL nativeNetworkStatus(JNIEnv*, jclass, jboolean connected)
{
    postToMainThread([connected = toBool(connected)] { QenSDK::onNetworkStatus(connected); });
}

void JNICALL nativeAdLoaded(JNIEnv*, jclass, jint adType)
{
    postToMainThread([adType] { QenSDK::onAdLoaded(adType); });
}

void JNICALL nativeGr(JNIEnv*, jclass, jint value, jboolean flag)
{
    postToMainThread([value, flag = toBool(flag)] { QenSDK::onAchievement(value, flag); });
}

void JNICALL nativePr(JNIEnv*, jclass, jint payId, jint status)
{
    postToMainThread([payId, status] { QenSDK::onPaymentResult(payId, status); });
}

void JNICALL nativeRr(JNIEnv*, jclass, jboolean success, jint rewardId)
{
    postToMainThread([success = toBool(success), rewardId] { QenSDK::onRewardResult(success, rewardId); });
}

void JNICALL nativeSns(JNIEnv*, jclass, jint first, jboolean flag, jint second)
{
    postToMainThread([first, flag = toBool(flag), second] { QenSDK::onSns(first, flag, second); });
}

void JNICALL nativeLb(JNIEnv* env, jclass, jboolean first, jboolean second, jstring firstText, jstring secondText)
{
    postToMainThread([first = toBool(first), second = toBool(second), a = JniHelper::jstringToUtf8(env, firstText),
                      b = JniHelper::jstringToUtf8(env, secondText)] { QenSDK::onLeaderBoard(first, second, a, b); });
}

void JNICALL nativeSr(JNIEnv* env, jclass, jint code, jboolean flag, jstring text)
{
    postToMainThread([code, flag = toBool(flag), text = JniHelper::jstringToUtf8(env, text)] {
        QenSDK::onServer(code, flag, text);
    });
}

void JNICALL nativeUrl(JNIEnv* env, jclass, jint code, jboolean flag, jstring text)
{
    postToMainThread([code, flag = toBool(flag), text = JniHelper::jstringToUtf8(env, text)] {
        QenSDK::onCache(code, flag, text);
    });
}

void JNICALL nativeAws(JNIEnv* env, jclass, jint adType, jstring tag)
{
    postToMainThread([adType, tag = JniHelper::jstringToUtf8(env, tag)] { QenSDK::onAdShown(adType, tag); });
}

void JNICALL nativeAwc(JNIEnv* env, jclass, jint adType, jstring tag)
{
    postToMainThread([adType, tag = JniHelper::jstringToUtf8(env, tag)] { QenSDK::onAdClicked(adType, tag); });
}

void JNICALL nativeAwd(JNIEnv* env, jclass, jint adType, jstring tag)
{
    postToMainThread([adType, tag = JniHelper::jstringToUtf8(env, tag)] { QenSDK::onAdClosed(adType, tag); });
}

void JNICALL nativeLar(JNIEnv* env, jclass, jstring tag, jboolean loaded)
{
    postToMainThread([tag = JniHelper::jstringToUtf8(env, tag), loaded = toBool(loaded)] {
        QenSDK::onAdLoadResult(tag, loaded);
    });
}

void JNICALL nativePe(JNIEnv* env, jclass, jstring text)
{
    postToMainThread([text = JniHelper::jstringToUtf8(env, text)] { QenSDK::onPaymentError(text); });
}

void JNICALL nativePs(JNIEnv* env, jclass, jstring text)
{
    postToMainThread([text = JniHelper::jstringToUtf8(env, text)] { QenSDK::onBillPrices(text); });
}

void JNICALL nativeNd(JNIEnv* env, jclass, jstring text)
{
    postToMainThread([text = JniHelper::jstringToUtf8(env, text)] { QenSDK::onNotificationData(text); });
}

void JNICALL nativeNothing(JNIEnv*, jclass) {}

template <typename Function>
void* address(Function* function)
{
    return reinterpret_cast<void*>(function);
}

JNINativeMethod method(const char* name, const char* signature, void* function)
{
    return JNINativeMethod{const_cast<char*>(name), const_cast<char*>(signature), function};
}

const JNINativeMethod* bridgeNatives()
{
    static const JNINativeMethod natives[] = {
        method("networkstatus", "(Z)V", address(&nativeNetworkStatus)),
        method("adloaded", "(I)V", address(&nativeAdLoaded)),
        method("gr", "(IZ)V", address(&nativeGr)),
        method("pr", "(II)V", address(&nativePr)),
        method("rr", "(ZI)V", address(&nativeRr)),
        method("sns", "(IZI)V", address(&nativeSns)),
        method("lb", "(ZZLjava/lang/String;Ljava/lang/String;)V", address(&nativeLb)),
        method("sr", "(IZLjava/lang/String;)V", address(&nativeSr)),
        method("url", "(IZLjava/lang/String;)V", address(&nativeUrl)),
        method("aws", "(ILjava/lang/String;)V", address(&nativeAws)),
        method("awc", "(ILjava/lang/String;)V", address(&nativeAwc)),
        method("awd", "(ILjava/lang/String;)V", address(&nativeAwd)),
        method("lar", "(Ljava/lang/String;Z)V", address(&nativeLar)),
        method("pe", "(Ljava/lang/String;)V", address(&nativePe)),
        method("ps", "(Ljava/lang/String;)V", address(&nativePs)),
        method("nd", "(Ljava/lang/String;)V", address(&nativeNd)),
        method("hal", "()V", address(&nativeNothing)),
        method("pv", "()V", address(&nativeNothing)),
    };
    return natives;
}

constexpr int kBridgeNativeCount = 18;

} // namespace

int bridgeNativeCount()
{
    return kBridgeNativeCount;
}

int registerBridgeNatives(JNIEnv* env, const std::string& className)
{
    return JniHelper::registerNatives(env, className, bridgeNatives(), kBridgeNativeCount);
}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    JniHelper::setJavaVM(vm);
    JNIEnv* env = JniHelper::getEnv();
    if (!env)
        return JNI_ERR;
    const JavaBridgeConfig& config = JavaBridgeConfig::current();
    if (jclass bridge = JniHelper::findClass(env, config.bridgeClass)) {
        // Classes of the application are found through its own loader, also from native threads.
        JniHelper::setClassLoaderFrom(env, bridge);
        env->DeleteLocalRef(bridge);
    }
    registerBridgeNatives(env, config.bridgeClass);
    register_ndk_load(env);
    return JNI_VERSION_1_6;
}
