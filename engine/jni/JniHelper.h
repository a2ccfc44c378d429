#pragma once

#include <jni.h>

#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// A static Java method found by class, name and signature. `classID` is a local reference
// that the caller deletes (the call helpers below do it for you).
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

// The library's access to the Java VM. With no VM set (the desktop program) every lookup fails
// and every call helper returns the fallback value it was given, without touching Java.
//
// Class names use the JNI form with slashes ("com/example/Bridge"); signatures are JNI method
// descriptors ("(Ljava/lang/String;I)V"). Text crosses the boundary as standard UTF-8 on our side
// and UTF-16 on the Java side; invalid UTF-8 becomes U+FFFD. Every helper deletes the local
// references it makes and clears any Java exception the lookup or the call left pending.
class JniHelper {
public:
    // Set once from JNI_OnLoad (or by a test that created a VM); null detaches the library.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The calling thread's environment, attaching the thread to the VM on first use (it is
    // detached again when the thread ends). Null when no VM is set or attaching failed.
    static JNIEnv* getEnv();

    // Makes later class lookups go through the class loader of `anyAppClass`, so classes of the
    // application are found from threads the VM did not start. Called from JNI_OnLoad.
    static void setClassLoaderFrom(JNIEnv* env, jclass anyAppClass);
    // Drops the class loader kept by setClassLoaderFrom (tests, shutdown).
    static void clearClassLoader();

    // A local reference to the class, or null (with no exception left pending).
    static jclass findClass(JNIEnv* env, const std::string& className);

    // Fills `info` and returns true when the static method exists; on false nothing is left to
    // delete and no exception is pending.
    [[nodiscard]] static bool getStaticMethodInfo(JniMethodInfo& info, const std::string& className,
                                                  const std::string& methodName, const std::string& signature);

    // UTF-8 text of a Java string ("" for null).
    static std::string jstringToUtf8(JNIEnv* env, jstring text);
    // A new local reference to a Java string holding the UTF-8 text; null on failure.
    static jstring utf8ToJstring(JNIEnv* env, const std::string& text);

    // Registers native methods for the class one at a time, so one the class does not declare
    // leaves the others registered. Returns how many were registered; no exception is left pending.
    static int registerNatives(JNIEnv* env, const std::string& className, const JNINativeMethod* methods, int count);

    // Clears a pending exception; returns whether there was one.
    static bool clearPendingException(JNIEnv* env);

    // Static calls. Arguments may be int, bool, std::string or const char* (passed as Java strings),
    // or a jobject the caller owns.
    // The void form returns whether the method was found and called.
    template <typename... Args>
    static bool callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, const Args&... args);
    // Result is bool, int or std::string; `fallback` is returned when the method cannot be found
    // or throws, and for text also when it returns null.
    template <typename Result, typename... Args>
    static Result callStaticMethod(Result fallback, const std::string& className, const std::string& methodName,
                                   const std::string& signature, const Args&... args);

private:
    // The Java strings made for one call's arguments; deleted when the call is over.
    class LocalArguments {
    public:
        explicit LocalArguments(JNIEnv* env) : _env(env) {}
        ~LocalArguments();
        LocalArguments(const LocalArguments&) = delete;
        LocalArguments& operator=(const LocalArguments&) = delete;

        jint convert(int value) const { return static_cast<jint>(value); }
        jboolean convert(bool value) const { return value ? JNI_TRUE : JNI_FALSE; }
        jstring convert(const std::string& value);
        jstring convert(const char* value) { return convert(std::string(value ? value : "")); }
        jobject convert(jobject value) const { return value; } // passed as it is, not deleted

    private:
        JNIEnv* _env;
        std::vector<jobject> _made;
    };

    static void finishCall(const JniMethodInfo& info);
};

template <typename... Args>
bool JniHelper::callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, const Args&... args)
{
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, signature))
        return false;
    {
        LocalArguments locals(info.env);
        info.env->CallStaticVoidMethod(info.classID, info.methodID, locals.convert(args)...);
    }
    finishCall(info);
    return true;
}

template <typename Result, typename... Args>
Result JniHelper::callStaticMethod(Result fallback, const std::string& className, const std::string& methodName,
                                   const std::string& signature, const Args&... args)
{
    static_assert(std::is_same_v<Result, bool> || std::is_same_v<Result, int> || std::is_same_v<Result, std::string>,
                  "static calls return bool, int or std::string");
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, signature))
        return fallback;
    Result result = fallback;
    {
        LocalArguments locals(info.env);
        if constexpr (std::is_same_v<Result, bool>) {
            result = info.env->CallStaticBooleanMethod(info.classID, info.methodID, locals.convert(args)...) == JNI_TRUE;
        } else if constexpr (std::is_same_v<Result, int>) {
            result = static_cast<int>(info.env->CallStaticIntMethod(info.classID, info.methodID, locals.convert(args)...));
        } else {
            auto text = static_cast<jstring>(
                info.env->CallStaticObjectMethod(info.classID, info.methodID, locals.convert(args)...));
            if (text && !info.env->ExceptionCheck())
                result = jstringToUtf8(info.env, text);
            if (text)
                info.env->DeleteLocalRef(text);
        }
    }
    if (clearPendingException(info.env))
        result = fallback;
    finishCall(info);
    return result;
}

} // namespace engine
