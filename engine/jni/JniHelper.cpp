#include "engine/jni/JniHelper.h"

namespace engine {

namespace {

JavaVM* g_javaVM = nullptr;
jobject g_classLoader = nullptr;      // global reference
jmethodID g_loadClassMethod = nullptr;

// Android's jni.h declares AttachCurrentThread with JNIEnv**, the JDK's with void**; this
// argument converts to whichever the header asks for.
struct EnvOut {
    JNIEnv** env;
    operator JNIEnv**() const { return env; }
    operator void**() const { return reinterpret_cast<void**>(env); }
};

// Detaches a thread the helper attached, when that thread ends.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment()
    {
        if (vm)
            vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment t_attachment;

constexpr char16_t kReplacement = 0xFFFD;

void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

std::string utf16ToUtf8(const std::u16string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, kReplacement); // a surrogate without its partner
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

// Decodes one code point at `i` and advances `i`; malformed, overlong and surrogate sequences
// give U+FFFD and consume one byte, so decoding always moves on.
char32_t decodeUtf8(const std::string& text, std::size_t& i)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    std::size_t extra = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, code = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    if (i + extra >= text.size()) { // truncated sequence
        ++i;
        return kReplacement;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += extra + 1;
    return code;
}

std::u16string utf8ToUtf16(const std::string& text)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t code = decodeUtf8(text, i);
        if (code >= 0x10000) {
            out.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

std::string dottedName(std::string className)
{
    for (char& c : className) {
        if (c == '/')
            c = '.';
    }
    return className;
}

} // namespace

void JniHelper::setJavaVM(JavaVM* vm)
{
    g_javaVM = vm;
}

JavaVM* JniHelper::getJavaVM()
{
    return g_javaVM;
}

JNIEnv* JniHelper::getEnv()
{
    if (!g_javaVM)
        return nullptr;
    JNIEnv* env = nullptr;
    const jint state = g_javaVM->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK)
        return env;
    if (state != JNI_EDETACHED)
        return nullptr;
    if (g_javaVM->AttachCurrentThread(EnvOut{&env}, nullptr) != JNI_OK)
        return nullptr;
    t_attachment.vm = g_javaVM;
    return env;
}

void JniHelper::setClassLoaderFrom(JNIEnv* env, jclass anyAppClass)
{
    if (!env || !anyAppClass)
        return;
    clearClassLoader(); // so the lookups below go through FindClass
    jclass classClass = findClass(env, "java/lang/Class");
    jclass loaderClass = findClass(env, "java/lang/ClassLoader");
    jmethodID getLoader = nullptr;
    jmethodID loadClass = nullptr;
    if (classClass && loaderClass) {
        getLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
        if (clearPendingException(env))
            getLoader = nullptr;
        loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        if (clearPendingException(env))
            loadClass = nullptr;
    }
    if (getLoader && loadClass) {
        jobject loader = env->CallObjectMethod(anyAppClass, getLoader);
        if (!clearPendingException(env) && loader) {
            g_classLoader = env->NewGlobalRef(loader);
            g_loadClassMethod = loadClass;
        }
        if (loader)
            env->DeleteLocalRef(loader);
    }
    if (classClass)
        env->DeleteLocalRef(classClass);
    if (loaderClass)
        env->DeleteLocalRef(loaderClass);
}

void JniHelper::clearClassLoader()
{
    if (g_classLoader) {
        if (JNIEnv* env = getEnv())
            env->DeleteGlobalRef(g_classLoader);
    }
    g_classLoader = nullptr;
    g_loadClassMethod = nullptr;
}

jclass JniHelper::findClass(JNIEnv* env, const std::string& className)
{
    if (!env || className.empty())
        return nullptr;
    jclass found = nullptr;
    if (g_classLoader && g_loadClassMethod) {
        jstring name = utf8ToJstring(env, dottedName(className));
        if (name) {
            found = static_cast<jclass>(env->CallObjectMethod(g_classLoader, g_loadClassMethod, name));
            env->DeleteLocalRef(name);
        }
    } else {
        found = env->FindClass(className.c_str());
    }
    if (clearPendingException(env) && found) {
        env->DeleteLocalRef(found);
        found = nullptr;
    }
    return found;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const std::string& className, const std::string& methodName,
                                    const std::string& signature)
{
    info = JniMethodInfo{};
    JNIEnv* env = getEnv();
    if (!env)
        return false;
    jclass classID = findClass(env, className);
    if (!classID)
        return false;
    jmethodID methodID = env->GetStaticMethodID(classID, methodName.c_str(), signature.c_str());
    if (clearPendingException(env) || !methodID) {
        env->DeleteLocalRef(classID);
        return false;
    }
    info.env = env;
    info.classID = classID;
    info.methodID = methodID;
    return true;
}

std::string JniHelper::jstringToUtf8(JNIEnv* env, jstring text)
{
    if (!env || !text)
        return {};
    const jsize length = env->GetStringLength(text);
    if (length <= 0)
        return {};
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    static_assert(sizeof(jchar) == sizeof(char16_t), "jchar is a UTF-16 unit");
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (clearPendingException(env))
        return {};
    return utf16ToUtf8(units);
}

jstring JniHelper::utf8ToJstring(JNIEnv* env, const std::string& text)
{
    if (!env)
        return nullptr;
    const std::u16string units = utf8ToUtf16(text);
    jstring made = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (clearPendingException(env) && made) {
        env->DeleteLocalRef(made);
        made = nullptr;
    }
    return made;
}

int JniHelper::registerNatives(JNIEnv* env, const std::string& className, const JNINativeMethod* methods, int count)
{
    jclass target = findClass(env, className);
    if (!target)
        return 0;
    int registered = 0;
    for (int i = 0; i < count; ++i) {
        if (env->RegisterNatives(target, &methods[i], 1) == JNI_OK)
            ++registered;
        clearPendingException(env);
    }
    env->DeleteLocalRef(target);
    return registered;
}

bool JniHelper::clearPendingException(JNIEnv* env)
{
    if (!env || !env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

JniHelper::LocalArguments::~LocalArguments()
{
    for (jobject made : _made)
        _env->DeleteLocalRef(made);
}

jstring JniHelper::LocalArguments::convert(const std::string& value)
{
    jstring made = utf8ToJstring(_env, value);
    if (made)
        _made.push_back(made);
    return made;
}

void JniHelper::finishCall(const JniMethodInfo& info)
{
    clearPendingException(info.env);
    info.env->DeleteLocalRef(info.classID);
}

} // namespace engine
