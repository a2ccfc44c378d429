/*
 * Turns an image container into a cached texture. The image path is first mapped to the
 * container's path, which serves both as the file to read and as the cache key. On a cache miss
 * the container is unpacked into a complete image file in memory, decoded and registered. An
 * unpacking failure is passed along as empty bytes, which end in a null texture.
 */
#include "qenCore/data/EncryptManager.h"

#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "qenCore/data/DataFileReader.h"
#include "qenCore/data/InputStream.h"

namespace cc {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The empty "IEND" chunk: length 0, type, CRC.
constexpr uint8_t kPngEndChunk[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};

} // namespace

engine::Texture2D* EncryptManager::addEncryptImage(const std::string& imagePath)
{
    const std::string containerPath = containerPathForImage(imagePath);
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // The key is the container path, so "a.png" and "a.jpg" both map to "a.bin" and share one
    // texture.
    if (engine::Texture2D* cached = cache->getTextureForKey(containerPath)) return cached;

    const engine::Bytes file = imageFileFromContainer(readDataFile(containerPath));
    if (file.empty()) return nullptr;
    engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
    if (!image->initWithImageData(file.data(), file.size())) return nullptr;
    return cache->addImage(image.get(), containerPath);
}

std::string EncryptManager::containerPathForImage(const std::string& imagePath)
{
    const auto dot = imagePath.rfind('.');
    if (dot == std::string::npos) return imagePath;
    return imagePath.substr(0, dot) + ".bin";
}

engine::Bytes EncryptManager::imageFileFromContainer(const engine::Bytes& container)
{
    // The cast only satisfies the constructor's parameter type; the stream keeps a const pointer
    // into `container` and copies nothing.
    InputStream stream(const_cast<unsigned char*>(container.data()), container.size());
    const int32_t length = stream.ReadJInt32();
    const int32_t form = stream.ReadJInt32();
    // failed() covers a container shorter than the two header words. The sign is tested before the
    // cast, and bytes after the stated length are ignored.
    if (stream.failed() || length < 0 || static_cast<std::size_t>(length) > stream.remaining()) return {};
    const auto* data = container.data() + stream.position();

    engine::Bytes image;
    switch (form) {
    case 0:
        // With length 100 the result is 8 + 100 + 12 = 120 bytes, reserved once so the three
        // inserts do not reallocate.
        image.reserve(sizeof kPngSignature + static_cast<std::size_t>(length) + sizeof kPngEndChunk);
        image.insert(image.end(), std::begin(kPngSignature), std::end(kPngSignature));
        image.insert(image.end(), data, data + length);
        image.insert(image.end(), std::begin(kPngEndChunk), std::end(kPngEndChunk));
        break;
    case 1:
        image.assign(data, data + length);
        break;
    default:
        break;
    }
    return image;
}

} // namespace cc
