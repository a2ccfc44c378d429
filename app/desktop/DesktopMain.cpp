// The desktop program: starts the game through its native entry, as the platform's start-up
// code does, and runs the application in a window, or headless for a number of frames (see
// DesktopOptions).

#include "app/AppDelegate.h"
#include "app/NativeEntry.h"
#include "app/desktop/DesktopOptions.h"
#include "app/desktop/DesktopRunner.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    qen::DesktopOptions options;
    std::string error;
    if (!options.parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
        std::fprintf(stderr, "%s\n%s\n", error.c_str(), qen::DesktopOptions::usage());
        return 2;
    }
    if (options.resources.empty() && argc > 0)
        options.resources = qen::DesktopOptions::defaultDataFolder(argv[0]);

    qenNativeInit();
    qen::DesktopRunner runner(options);
    return runner.run(*qen::getNativeAppDelegate());
}
