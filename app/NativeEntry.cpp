/*
 * Creates and holds the application delegate, which stays alive until the next initialisation
 * replaces it.
 */
#include "app/NativeEntry.h"

#include "app/AppDelegate.h"
#include "engine/platform/Log.h"

namespace {

qen::AppDelegate* g_appDelegate = nullptr;

} // namespace

qen::AppDelegate* qen::getNativeAppDelegate()
{
    return g_appDelegate;
}

extern "C" void qenNativeInit()
{
    engine::log(engine::LogLevel::Debug, "main", "native init: creating the application");
    // Deleting null does nothing, so the first call needs no test.
    delete g_appDelegate;
    g_appDelegate = new qen::AppDelegate();
}
