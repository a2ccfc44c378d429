#include "qenCore/data/DataFileReader.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace cc {

engine::Bytes readDataFile(const std::string& path)
{
    return engine::FileUtils::getInstance()->getDataFromFile(path);
}

void logLoadFileFailed(const std::string& path)
{
    engine::engineLog("LoadFile :%s Failed!", path.c_str());
}

} // namespace cc
