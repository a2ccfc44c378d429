/*
 * Redirects the process-wide store to a file in its own temporary folder.
 */
#include "tests/support/TempSettings.h"

namespace testsupport {

// _folder is declared before _filePath, so its path is ready here.
TempSettings::TempSettings() : _filePath(_folder.path() + "UserDefault.db")
{
    engine::UserDefault::setStorePath(_filePath);
}

TempSettings::~TempSettings()
{
    engine::UserDefault::setStorePath("");
}

void TempSettings::reopen() const
{
    engine::UserDefault::destroyInstance();
}

} // namespace testsupport
