/*
 * Keeps one texture per key in a map that holds a reference to each. File names pass through
 * keyFor, so two names that resolve to the same full path share one entry, while images added in
 * code use their key as given. The pointers handed out are borrowed: a caller must retain a
 * texture that has to survive its removal from the map.
 */
#include "engine/renderer/TextureCache.h"

#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"

namespace engine {

namespace {
TextureCache*& instanceSlot()
{
    static TextureCache* instance = nullptr;
    return instance;
}
} // namespace

TextureCache* TextureCache::getInstance()
{
    TextureCache*& slot = instanceSlot();
    if (!slot)
        slot = new TextureCache();
    return slot;
}

void TextureCache::destroyInstance()
{
    // The slot is a reference, so clearing it lets the next getInstance build a new cache.
    TextureCache*& slot = instanceSlot();
    delete slot;
    slot = nullptr;
}

std::string TextureCache::keyFor(const std::string& name) const
{
    std::string full = FileUtils::getInstance()->fullPathForFilename(name);
    return full.empty() ? name : full;
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    if (path.empty())
        return nullptr;
    std::string key = keyFor(path);
    if (Texture2D* cached = getTextureForKey(key))
        return cached;
    RefPtr<Image> image = adoptRef(new Image());
    if (!image->initWithImageFile(key))
        return nullptr;
    return addImage(image.get(), key);
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key)
{
    if (!image || image->isEmpty())
        return nullptr;
    auto it = _textures.find(key);
    if (it != _textures.end())
        return it->second.get();
    RefPtr<Texture2D> texture = adoptRef(new Texture2D());
    if (!texture->initWithImage(image))
        return nullptr;
    texture->setPath(key);
    _textures[key] = texture;
    return texture.get();
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const
{
    // The literal key goes first, so an image added in code is found without resolving a file
    // name.
    auto it = _textures.find(key);
    if (it != _textures.end())
        return it->second.get();
    it = _textures.find(keyFor(key));
    return it == _textures.end() ? nullptr : it->second.get();
}

std::string TextureCache::getTextureFilePath(const Texture2D* texture) const
{
    for (const auto& entry : _textures)
        if (entry.second.get() == texture)
            return entry.first;
    return std::string();
}

void TextureCache::removeTexture(Texture2D* texture)
{
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second.get() == texture) {
            _textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    // The resolved path is tried only when the literal key matched nothing, so one call drops at
    // most one texture.
    if (_textures.erase(key) == 0)
        _textures.erase(keyFor(key));
}

void TextureCache::removeAllTextures() { _textures.clear(); }

void TextureCache::removeUnusedTextures()
{
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of 1 means the map's own reference is the last one.
        if (it->second->getReferenceCount() == 1)
            it = _textures.erase(it);
        else
            ++it;
    }
}

} // namespace engine
