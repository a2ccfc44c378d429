/*
 * Creates the process's Java VM on the first env call and hands it to JniHelper on each successful
 * call. The VM prints through keepMessage, which echoes the text and also gathers it in a shared
 * buffer. takeMessages empties that buffer, so a test that wants only its own messages takes once
 * beforehand.
 */
#include "tests/support/TestJvm.h"

#include "engine/jni/JniHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

// The VM uses SIGSEGV for its own purposes (null checks, safepoints); AddressSanitizer must let it.
// Programs that create a VM get these defaults; ASAN_OPTIONS from the environment still wins.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:use_sigaltstack=0";
}

namespace testsupport {

namespace {

JavaVM* g_vm = nullptr;

std::mutex g_messagesMutex;
std::string g_messages;

// The VM's own printing, kept for takeMessages.
jint JNICALL keepMessage(FILE* stream, const char* format, va_list arguments)
{
    // Formatting uses up a va_list, and the arguments are needed again for the echo below.
    va_list copy;
    va_copy(copy, arguments);
    char buffer[1024];
    const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (length > 0) {
        std::lock_guard<std::mutex> lock(g_messagesMutex);
        // vsnprintf returns the untruncated length, so it is capped at what the buffer holds: a
        // 3000-character message keeps its first 1023.
        g_messages.append(buffer, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof buffer - 1));
    }
    return std::vfprintf(stream ? stream : stderr, format, arguments);
}

} // namespace

JavaVM* TestJvm::vm()
{
    return g_vm;
}

JNIEnv* TestJvm::env(const std::string& classPath)
{
    if (!g_vm) {
        std::string classPathOption = "-Djava.class.path=" + classPath;
        std::vector<std::string> texts = {classPathOption, "-Xcheck:jni", "-Xmx128m", "-XX:+UseSerialGC",
                                          "-XX:-UsePerfData", "-Xss2m"};
        // The options point into the strings of texts, which must stay alive and unmoved until the
        // VM is created.
        std::vector<JavaVMOption> options;
        for (std::string& text : texts)
            options.push_back(JavaVMOption{text.data(), nullptr});
        std::string hook = "vfprintf";
        options.push_back(JavaVMOption{hook.data(), reinterpret_cast<void*>(&keepMessage)});
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(options.size());
        args.options = options.data();
        // An option the VM does not know makes creation fail instead of being skipped.
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* created = nullptr;
        if (JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&created), &args) != JNI_OK) {
            // Back to null, so that a later call tries again instead of using a VM that never
            // started.
            g_vm = nullptr;
            ADD_FAILURE() << "the Java VM could not be created";
            return nullptr;
        }
    }
    engine::JniHelper::setJavaVM(g_vm);
    return engine::JniHelper::getEnv();
}

std::string TestJvm::takeMessages()
{
    std::lock_guard<std::mutex> lock(g_messagesMutex);
    std::string taken;
    taken.swap(g_messages);
    return taken;
}

} // namespace testsupport
