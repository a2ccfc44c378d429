/*
 * Overrides the two whole-file readers so that a path with a ".meta" companion is rebuilt by
 * FileEncryptManager, while getPlainDataFromFile gives that class a way to read without the
 * lookup.
 */
#include "qenCore/data/FileUtilsExtendAndroid.h"

#include "qenCore/data/FileEncryptManager.h"

namespace cc {

engine::Bytes FileUtilsExtendAndroid::getDataFromFile(const std::string& path) const
{
    const std::string metaPath = path + ".meta";
    // Once a companion exists its result is final: a failed rebuild returns empty data and does
    // not fall back to the file at `path`.
    if (PlatformFileUtils::isFileExist(metaPath)) return FileEncryptManager::getUnencryptData(metaPath);
    return PlatformFileUtils::getDataFromFile(path);
}

std::string FileUtilsExtendAndroid::getStringFromFile(const std::string& path) const
{
    const std::string metaPath = path + ".meta";
    if (PlatformFileUtils::isFileExist(metaPath)) return FileEncryptManager::getUnencryptString(metaPath);
    return PlatformFileUtils::getStringFromFile(path);
}

engine::Bytes FileUtilsExtendAndroid::getPlainDataFromFile(const std::string& path) const
{
    return PlatformFileUtils::getDataFromFile(path);
}

} // namespace cc
