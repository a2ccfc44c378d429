#pragma once

#include "engine/base/RefPtr.h"
#include "engine/renderer/Texture2D.h"

#include <map>
#include <string>

namespace engine {

class Image;

// Textures by key, loaded once. A texture loaded from a file is known by the file's full
// path (and can be asked for by the name it was loaded with); an image added in code is
// known by the key it was added under.
class TextureCache {
public:
    static TextureCache* getInstance();
    // Drops the instance and every texture it holds (tests).
    static void destroyInstance();

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of an image file (read through FileUtils), loaded on the first call.
    // Null when the file is missing or cannot be decoded.
    Texture2D* addImage(const std::string& path);
    // A texture over `image` under `key`; an existing texture of that key is returned
    // unchanged. Null when the image is null or empty.
    Texture2D* addImage(Image* image, const std::string& key);

    // Null when nothing is cached under the key (or the full path it names).
    Texture2D* getTextureForKey(const std::string& key) const;
    // The key of a cached texture; empty when not cached.
    std::string getTextureFilePath(const Texture2D* texture) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    // Drops the textures nobody else holds.
    void removeUnusedTextures();
    std::size_t getTextureCount() const { return _textures.size(); }

private:
    TextureCache() = default;
    ~TextureCache() = default;
    // The key a name is stored under: the full path when the file exists, else the name.
    std::string keyFor(const std::string& name) const;

    std::map<std::string, RefPtr<Texture2D>> _textures;
};

} // namespace engine
