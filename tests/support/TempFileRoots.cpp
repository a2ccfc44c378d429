#include "tests/support/TempFileRoots.h"

namespace testsupport {

TempFileRoots::TempFileRoots()
{
    // An instance left from earlier would keep its own roots and state.
    engine::FileUtils::destroyInstance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(_resources.path());
    files->setWritablePath(_writable.path());
}

TempFileRoots::~TempFileRoots()
{
    // Runs before the member folders are deleted.
    engine::FileUtils::destroyInstance();
}

} // namespace testsupport
