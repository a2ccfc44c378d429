/*
 * Points the process-wide FileUtils at two temporary folders for the lifetime of one object.
 */
#include "tests/support/ResourceFolder.h"

#include "engine/platform/FileUtils.h"

namespace testsupport {

ResourceFolder::ResourceFolder(engine::FileUtils* delegate)
{
    engine::FileUtils::destroyInstance();
    if (delegate) {
        delegate->init();
        engine::FileUtils::setDelegate(delegate);
    }
    // Fetched after the delegate is set, so the paths go to the delegate when there is one.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(_resources.path());
    files->setWritablePath(_writable.path());
}

ResourceFolder::~ResourceFolder()
{
    engine::FileUtils::destroyInstance();
}

} // namespace testsupport
