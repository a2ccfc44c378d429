#pragma once

#include <jni.h>

#include <string>

// Registers the bridge natives (`networkstatus`, `adloaded`, `gr`, `pr`, `rr`, `sns`, `lb`, `sr`,
// `url`, `aws`, `awc`, `awd`, `lar`, `pe`, `ps`, `nd`, `hal`, `pv`) for the named class. Each is
// registered on its own, so a shell that lacks one still gets the rest. Returns how many were
// registered; no exception is left pending.
int registerBridgeNatives(JNIEnv* env, const std::string& className);

// The number of natives the bridge class declares.
int bridgeNativeCount();

// Called by the VM when it loads the library: keeps the VM, and registers the bridge natives for
// `JavaBridgeConfig::bridgeClass` and the cipher natives (register_ndk_load) for its cipher class.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
