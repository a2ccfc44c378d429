#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/2d/SpriteFrame.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

// Sprite frames by name, mostly loaded from texture-packer property lists.
//
// Understood layouts of each entry of the "frames" dictionary:
// - "x", "y", "width", "height", "offsetX", "offsetY", "originalWidth", "originalHeight";
// - "frame" "{{x,y},{w,h}}", "offset" "{x,y}", "rotated", "sourceSize" "{w,h}";
// - "textureRect", "spriteOffset", "textureRotated", "spriteSourceSize", "aliases".
// The texture is "metadata"/"realTextureFileName" or "textureFileName", relative to the
// property list's folder; without either, the property list's name with ".png".
// A missing or wrongly typed key reads as zero or empty; an entry that is not a dictionary
// is skipped. Frames of an existing name are replaced.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Loads the frames of a property list once; false when the file or its texture is
    // missing (no frame is added then).
    bool addSpriteFramesWithFile(const std::string& plist);
    // Same with a given texture file or texture.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // Frames from property-list text already in memory.
    bool addSpriteFramesWithFileContent(const std::string& plistContent, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when no frame has the name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFrames();
    void removeUnusedSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(Texture2D* texture);
    std::size_t getSpriteFrameCount() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache() = default;
    // Adds the frames of a parsed property list; returns their names.
    std::vector<std::string> addFrames(const ValueMap& dictionary, Texture2D* texture);
    // Loads a property list once, with the texture `textureFor` gives for its contents.
    bool loadFile(const std::string& plist, const std::function<Texture2D*(const ValueMap&)>& textureFor);

    std::map<std::string, RefPtr<SpriteFrame>> _frames;
    // Frame names per loaded property list (by full path).
    std::map<std::string, std::vector<std::string>> _loadedFiles;
};

} // namespace engine
