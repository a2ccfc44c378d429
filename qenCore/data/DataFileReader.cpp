/*
 * Reads data files through the engine's file utilities, or opens them as streams for a caller's
 * parser.
 */
#include "qenCore/data/DataFileReader.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "qenCore/data/InputStream.h"

namespace cc {

engine::Bytes readDataFile(const std::string& path)
{
    return engine::FileUtils::getInstance()->getDataFromFile(path);
}

void logLoadFileFailed(const std::string& path)
{
    engine::engineLog("LoadFile :%s Failed!", path.c_str());
}

bool loadDataFile(const std::string& path, const std::function<bool(InputStream&)>& parse)
{
    InputStream stream(path);
    if (stream.invalid()) {
        logLoadFileFailed(path);
        return false;
    }
    // A false from the parser is passed on without the failure line.
    return parse(stream);
}

} // namespace cc
