#pragma once

namespace qen {
class AppDelegate;

// The application made by the last call of qenNativeInit, or null.
AppDelegate* getNativeAppDelegate();
} // namespace qen

// The library's native initialisation: called once by the platform's start-up code when the
// library is loaded, before the engine starts. Logs under the tag "main" and makes the
// application delegate; a delegate left from an earlier call is destroyed first.
extern "C" __attribute__((visibility("default"))) void qenNativeInit();
