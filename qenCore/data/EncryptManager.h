#pragma once

#include "engine/base/Bytes.h"

#include <string>

namespace engine {
class Texture2D;
}

namespace cc {

// Images shipped as ".bin" image containers: J-int32 data length L, J-int32 form f, then
// L bytes. Form 0 is a PNG file without its 8-byte signature and its 12-byte end chunk;
// form 1 is a complete image file.
class EncryptManager {
public:
    // The texture of an image shipped as a container, registered in the engine's texture
    // cache under the container's path; a texture already cached under that path is
    // returned without reading the file. Null when the container cannot be read or does
    // not decode.
    static engine::Texture2D* addEncryptImage(const std::string& imagePath);

    // The image path with everything from its last "." replaced by ".bin"; a path without
    // "." is returned unchanged.
    static std::string containerPathForImage(const std::string& imagePath);

    // The complete image file held by a container; empty for an unknown form, a negative
    // length or a length beyond the container's bytes.
    static engine::Bytes imageFileFromContainer(const engine::Bytes& container);
};

} // namespace cc
