// Any bytes read as a property list, and as a sprite sheet description, give some frames
// or none, never a crash.
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/PlistReader.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace engine;
    static Texture2D* texture = [] {
        auto* image = new Image();
        image->initWithSize(8, 8);
        auto* t = new Texture2D();
        t->initWithImage(image);
        image->release();
        return t;
    }();
    if (size == 0)
        return 0;
    // The first byte picks how much of a sheet is given; the rest fills it in.
    std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string text;
    switch (data[0] % 3) {
    case 0:
        text = rest;
        break;
    case 1:
        text = "<plist><dict><key>frames</key><dict>" + rest + "</dict></dict></plist>";
        break;
    default:
        text = "<plist><dict><key>frames</key><dict><key>a</key><dict><key>frame</key><string>" + rest
               + "</string><key>rotated</key><true/></dict></dict></dict></plist>";
    }
    (void)plist::readMapFromData(text.data(), text.size());
    (void)plist::readVectorFromData(text.data(), text.size());
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFileContent(text, texture);
    cache->removeSpriteFrames();
    AutoreleasePool::getInstance().clear();
    return 0;
}
