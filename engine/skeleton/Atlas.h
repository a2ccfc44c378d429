#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/renderer/Texture2D.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// One texture of an atlas.
struct AtlasPage {
    std::string name;       // file name as the atlas gives it
    std::string path;       // the name joined to the atlas file's folder
    Size size;              // as declared ("size:"); 0 × 0 when absent
    bool linearFilter = true;
    RefPtr<Texture2D> texture; // null when the picture could not be loaded
};

// A picture packed into a page.
struct AtlasRegion {
    std::string name;
    std::size_t page = 0;   // index into Atlas::getPages()
    // Where the packed pixels are: top-left corner in page pixels and the picture's size
    // as it is shown. When `rotated`, the picture is stored turned 90° counter-clockwise and
    // occupies height × width pixels in the page.
    Rect rect;
    bool rotated = false;
    // The picture before whitespace was stripped, and where the packed part sits in it
    // (from the left and from the bottom).
    Size originalSize;
    Vec2 offset;
    int index = -1;
};

// A texture atlas in the text format exported with skeletons: a page name line, the page's
// properties ("size", "format", "filter", "repeat", "pma"), then regions, each a name line
// followed by indented properties ("rotate", "xy", "size", "orig", "offset", "index", or the
// newer "bounds" and "offsets"). A blank line ends a page. Unknown properties are skipped.
class Atlas {
public:
    // Reads and parses an atlas file through FileUtils; page textures are loaded through the
    // texture cache relative to the file's folder. Null when the file is missing or damaged.
    static std::shared_ptr<Atlas> createFromFile(const std::string& atlasFile);
    // Parses atlas text; page names are resolved against `folder` ("" or ending in '/').
    // With `loadTextures` false no texture is loaded. Null when the text is damaged.
    static std::shared_ptr<Atlas> parse(const std::string& text, const std::string& folder, bool loadTextures = true);

    const std::vector<AtlasPage>& getPages() const { return _pages; }
    const std::vector<AtlasRegion>& getRegions() const { return _regions; }
    // The first region with the name; null when absent.
    const AtlasRegion* findRegion(const std::string& name) const;
    // The texture of a region's page (may be null).
    Texture2D* getTexture(const AtlasRegion& region) const;

private:
    std::vector<AtlasPage> _pages;
    std::vector<AtlasRegion> _regions;
};

} // namespace engine
