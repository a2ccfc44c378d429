/*
 * Reads sprite sheet property lists and keeps their frames by name. The file-based loaders go
 * through loadFile(), which parses the list, asks a callback for the texture and hands both to
 * addFrames(). Two tables belong together: `_frames` maps names and aliases to frames, and
 * `_loadedFiles` remembers which names a file brought in, so that it is not loaded twice and can
 * be removed as a whole.
 */
#include "engine/2d/SpriteFrameCache.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/renderer/TextureCache.h"

#include <cstdlib>

namespace engine {

namespace {

// Returns the static pointer by reference, so that getInstance() and destroyInstance() change the
// same variable. After a destroy, the next getInstance() creates a fresh, empty cache.
SpriteFrameCache*& instanceSlot()
{
    static SpriteFrameCache* instance = nullptr;
    return instance;
}

// A missing key yields the shared null value instead of inserting an entry, so callers can convert
// the result without testing for the key first.
const Value& lookup(const ValueMap& map, const char* key)
{
    auto it = map.find(key);
    return it == map.end() ? Value::Null : it->second;
}

float number(const ValueMap& map, const char* key) { return lookup(map, key).asFloat(); }

// The numbers of a text like "{{1,2},{3,4}}", in order; at most `count`, missing ones 0.
std::vector<float> numbersOf(const std::string& text, std::size_t count)
{
    std::vector<float> out;
    const char* p = text.c_str();
    while (*p && out.size() < count) {
        char* end = nullptr;
        float v = std::strtof(p, &end);
        if (end != p) {
            out.push_back(v);
            p = end;
        } else {
            // No number starts here, so one character such as '{' or ',' is skipped. Without this
            // step the loop would stay at the same place for ever.
            ++p;
        }
    }
    // The padding lets rectOf() and pointOf() index their results without checking the length;
    // empty text gives zeros only.
    out.resize(count, 0.f);
    return out;
}

Rect rectOf(const Value& v)
{
    std::vector<float> n = numbersOf(v.isString() ? v.asString() : std::string(), 4);
    return Rect(n[0], n[1], n[2], n[3]);
}

Vec2 pointOf(const Value& v)
{
    std::vector<float> n = numbersOf(v.isString() ? v.asString() : std::string(), 2);
    return Vec2(n[0], n[1]);
}

Size sizeOf(const Value& v)
{
    Vec2 p = pointOf(v);
    return Size(p.x, p.y);
}

// The folder part of a name, ending in '/', or empty.
std::string folderOf(const std::string& name)
{
    std::size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// A texture name in the metadata is taken relative to the list's folder: "ui/menu.plist" naming
// "sheet.png" gives "ui/sheet.png". Without a name, the list's extension is replaced, giving
// "ui/menu.png".
std::string texturePathFor(const std::string& plist, const ValueMap& dictionary)
{
    const ValueMap& metadata = lookup(dictionary, "metadata").asValueMap();
    std::string texture = lookup(metadata, "realTextureFileName").asString();
    if (texture.empty())
        texture = lookup(metadata, "textureFileName").asString();
    if (!texture.empty())
        return folderOf(plist) + texture;
    std::size_t dot = plist.find_last_of('.');
    std::size_t slash = plist.find_last_of('/');
    // A dot before the last slash belongs to a folder, not to an extension: "ui.v2/menu" stays
    // whole and becomes "ui.v2/menu.png".
    std::string stem = (dot == std::string::npos || (slash != std::string::npos && dot < slash)) ? plist : plist.substr(0, dot);
    return stem + ".png";
}

// Different spellings that resolve to the same full path share one key. A name that cannot be
// resolved serves as its own key.
std::string keyOf(const std::string& plist)
{
    std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    return full.empty() ? plist : full;
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    SpriteFrameCache*& slot = instanceSlot();
    if (!slot)
        slot = new SpriteFrameCache();
    return slot;
}

void SpriteFrameCache::destroyInstance()
{
    SpriteFrameCache*& slot = instanceSlot();
    delete slot;
    slot = nullptr;
}

// The layout is chosen for each entry by the keys it has: "textureRect", else "frame", else
// separate number fields. Returns the names stored, aliases included, for loadFile() to record. A
// name already in the cache is replaced.
std::vector<std::string> SpriteFrameCache::addFrames(const ValueMap& dictionary, Texture2D* texture)
{
    std::vector<std::string> names;
    const ValueMap& frames = lookup(dictionary, "frames").asValueMap();
    for (const auto& entry : frames) {
        if (!entry.second.isMap())
            continue;
        const ValueMap& f = entry.second.asValueMap();
        Rect rect;
        Vec2 offset;
        Size original;
        bool rotated = false;
        std::vector<std::string> aliases;
        if (f.count("textureRect")) {
            rect = rectOf(lookup(f, "textureRect"));
            // When "spriteSize" is present it overrides the size in "textureRect", and only the
            // origin of that rectangle is used.
            rect.size = f.count("spriteSize") ? sizeOf(lookup(f, "spriteSize")) : rect.size;
            offset = pointOf(lookup(f, "spriteOffset"));
            original = sizeOf(lookup(f, "spriteSourceSize"));
            rotated = lookup(f, "textureRotated").asBool();
            for (const Value& alias : lookup(f, "aliases").asValueVector())
                if (alias.isString())
                    aliases.push_back(alias.asString());
        } else if (f.count("frame")) {
            rect = rectOf(lookup(f, "frame"));
            offset = pointOf(lookup(f, "offset"));
            original = sizeOf(lookup(f, "sourceSize"));
            rotated = lookup(f, "rotated").asBool();
        } else {
            rect = Rect(number(f, "x"), number(f, "y"), number(f, "width"), number(f, "height"));
            offset = Vec2(number(f, "offsetX"), number(f, "offsetY"));
            original = Size(number(f, "originalWidth"), number(f, "originalHeight"));
        }
        // A missing original size is read as 0 and taken to mean untrimmed: a 30x20 rectangle
        // without one gets the original size 30x20.
        if (original.width <= 0.f || original.height <= 0.f)
            original = rect.size;
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
        if (!frame)
            continue;
        _frames[entry.first] = frame;
        names.push_back(entry.first);
        // Aliases point to the same frame object, so a change made to it shows under each of its
        // names.
        for (const std::string& alias : aliases) {
            _frames[alias] = frame;
            names.push_back(alias);
        }
    }
    return names;
}

// A file already loaded returns true before `textureFor` is called, so a different texture passed
// the second time has no effect. When the list is empty or the texture null, nothing is recorded
// and a later call tries again.
bool SpriteFrameCache::loadFile(const std::string& plist, const std::function<Texture2D*(const ValueMap&)>& textureFor)
{
    if (isSpriteFramesWithFileLoaded(plist))
        return true;
    ValueMap dictionary = plist::readMapFromFile(plist);
    if (dictionary.empty())
        return false;
    Texture2D* texture = textureFor(dictionary);
    if (!texture)
        return false;
    _loadedFiles[keyOf(plist)] = addFrames(dictionary, texture);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    return loadFile(plist, [&](const ValueMap& dictionary) {
        return TextureCache::getInstance()->addImage(texturePathFor(plist, dictionary));
    });
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile)
{
    return loadFile(plist, [&](const ValueMap&) { return TextureCache::getInstance()->addImage(textureFile); });
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture)
{
    return loadFile(plist, [&](const ValueMap&) { return texture; });
}

// Content has no file name, so no entry is made in `_loadedFiles`. These frames can be removed by
// name, by texture or along with all others, but not through removeSpriteFramesFromFile().
bool SpriteFrameCache::addSpriteFramesWithFileContent(const std::string& plistContent, Texture2D* texture)
{
    ValueMap dictionary = plist::readMapFromData(plistContent.data(), plistContent.size());
    if (dictionary.empty() || !texture)
        return false;
    addFrames(dictionary, texture);
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const
{
    return _loadedFiles.count(keyOf(plist)) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (frame)
        _frames[name] = frame;
}

// Only looks in the table and loads nothing. The cache keeps its reference, so a caller that needs
// the frame after its removal must retain it.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrames()
{
    _frames.clear();
    // Must be cleared along with the frames; otherwise loading a file again would return true
    // without adding anything.
    _loadedFiles.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames()
{
    for (auto it = _frames.begin(); it != _frames.end();) {
        // A count of 1 means that the table entry holds the last reference. Continuing from the
        // iterator that erase() returns keeps the loop valid.
        if (it->second->getReferenceCount() == 1)
            it = _frames.erase(it);
        else
            ++it;
    }
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { _frames.erase(name); }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    auto it = _loadedFiles.find(keyOf(plist));
    if (it == _loadedFiles.end())
        return;
    for (const std::string& name : it->second)
        _frames.erase(name);
    // Erased last, because the loop above still reads the names from this entry. Afterwards the
    // file counts as not loaded and can be added again.
    _loadedFiles.erase(it);
}

// Goes through the whole table, because frames are keyed by name and several can share one
// texture. Textures are matched by pointer.
void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture)
{
    for (auto it = _frames.begin(); it != _frames.end();) {
        if (it->second->getTexture() == texture)
            it = _frames.erase(it);
        else
            ++it;
    }
}

} // namespace engine
