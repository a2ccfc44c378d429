/*
 * Installs the file delegate and joins a described pair of part files into one byte buffer. The
 * delegate calls back into getUnencryptData when a file has a description, and the description and
 * parts are then read through readPlain, which bypasses that lookup. A failure at any step gives
 * an empty result.
 */
#include "qenCore/data/FileEncryptManager.h"

#include "qenCore/data/FileUtilsExtendAndroid.h"
#include "qenCore/data/InputStream.h"

#include <algorithm>

namespace cc {

namespace {

// Descriptions and parts are read without companion lookup when our delegate is
// installed, so a part that has a ".meta" of its own cannot recurse.
bool readPlain(const std::string& path, engine::Bytes& out)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The existence test lets a missing file be told apart from an existing empty one, since both
    // could otherwise arrive as empty bytes.
    if (!files->isFileExist(path)) return false;
    if (const auto* delegate = dynamic_cast<const FileUtilsExtendAndroid*>(files))
        out = delegate->getPlainDataFromFile(path);
    else
        out = files->getDataFromFile(path);
    return true;
}

bool activeFlag = false;

} // namespace

bool FileEncryptManager::isActive()
{
    return activeFlag;
}

void FileEncryptManager::reset()
{
    activeFlag = false;
}

void FileEncryptManager::active()
{
    if (activeFlag) return;
    auto* delegate = new FileUtilsExtendAndroid();
    if (delegate->init())
        engine::FileUtils::setDelegate(delegate);
    else
        delete delegate;
    // Set whichever branch ran, so the flag means that installation was attempted; another attempt
    // needs reset() first.
    activeFlag = true;
}

engine::Bytes FileEncryptManager::getUnencryptData(const std::string& metaPath)
{
    engine::Bytes description;
    if (!readPlain(metaPath, description)) return {};
    InputStream stream(std::move(description));
    const uint16_t mask = stream.ReadJUInt16();
    const int masked = stream.ReadInt8();
    const std::string firstPath = stream.ReadEncryptStringUTF8();
    const std::string secondPath = stream.ReadEncryptStringUTF8();
    // One test after four reads is enough because the failure flag is sticky. The reads must keep
    // this order, which is the layout of the description.
    if (stream.failed()) return {};
    // Both names are checked before either part is opened.
    if (!engine::FileUtils::isAllowedRelativeName(firstPath) || !engine::FileUtils::isAllowedRelativeName(secondPath))
        return {};

    engine::Bytes first;
    engine::Bytes second;
    if (!readPlain(firstPath, first) || !readPlain(secondPath, second)) return {};

    const auto key = static_cast<uint8_t>(mask & 0xFF);
    // A negative n masks nothing, and n is capped at the part's size: n = 5 with a 3-byte part
    // gives 3. As an int8, n reaches at most 127.
    const std::size_t count = std::min<std::size_t>(masked > 0 ? static_cast<std::size_t>(masked) : 0, first.size());
    // With mask word 0x1234 the key is 0x34, so a stored 0x75 becomes 0x41. Bytes from `count` on,
    // and the whole second part, are joined unchanged.
    for (std::size_t i = 0; i < count; ++i) first[i] = static_cast<uint8_t>(first[i] ^ key);
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string FileEncryptManager::getUnencryptString(const std::string& metaPath)
{
    const engine::Bytes data = getUnencryptData(metaPath);
    return std::string(data.begin(), data.end());
}

} // namespace cc
