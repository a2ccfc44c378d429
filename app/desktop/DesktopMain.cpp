// The desktop program: runs the game's application in a window, or headless for a number
// of frames (see DesktopOptions).

#include "app/ApplicationFactory.h"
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
    std::unique_ptr<engine::Application> application = qen::createApplication();
    qen::DesktopRunner runner(options);
    return runner.run(*application);
}
