#pragma once

#include <string>

// The Java classes of the shell that the library talks to, in JNI form (slashes). The defaults
// are the shell's own class names; a different shell (or a test) sets others before the library
// is loaded into the VM, since the natives are registered for these classes in JNI_OnLoad.
struct JavaBridgeConfig {
    // The class with the outward static methods and the inward natives.
    std::string bridgeClass = "com/qen/match3/QenBridge";
    // The activity class, which holds `PostEmail`.
    std::string activityClass = "com/qen/match3/AppActivity";
    // The class that declares the cipher natives `encode` and `decode`.
    std::string cipherClass = "com/qen/match3/NdkCipher";

    // The process-wide settings (main thread, and JNI_OnLoad).
    static JavaBridgeConfig& current();
};
