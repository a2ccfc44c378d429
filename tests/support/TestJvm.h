#pragma once

#include <jni.h>

#include <string>

namespace testsupport {

// One Java VM for the whole test program, created on first use with `classPath` (later calls
// get the same VM whatever they pass) and handed to the engine's JNI helper. The creating thread
// stays attached. A program that uses it links libjvm.
class TestJvm {
public:
    // The VM's environment on the calling thread; fails the test (and returns null) when the VM
    // cannot be created.
    static JNIEnv* env(const std::string& classPath = std::string());
    static JavaVM* vm();

    // What the VM printed since the last take (its -Xcheck:jni warnings among it: a missed
    // exception check, or more local references alive in a native frame than it reserved).
    // Everything is also echoed to stderr.
    static std::string takeMessages();
};

} // namespace testsupport
