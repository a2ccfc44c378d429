/*
 * Turns atlas text into pages and regions in one pass over the lines, then optionally fetches a
 * texture for each page. After a blank line the next non-blank line names a page; from there a
 * line without a colon opens a region, and a line with one sets a property on the open region, or
 * on the page while no region is open. A region waits in a PendingRegion until the next name, a
 * blank line or the end of the text closes it, so that its required properties can be checked. One
 * rejected value discards the whole atlas.
 */
#include "engine/skeleton/Atlas.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/renderer/TextureCache.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// "\r" is in the set so that text with Windows line endings reads the same. Text of blanks alone
// gives an empty string, which parse takes as a blank line.
std::string trimmed(const std::string& text)
{
    const char* spaces = " \t\r";
    const std::size_t first = text.find_first_not_of(spaces);
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(spaces);
    return text.substr(first, last - first + 1);
}

// The comma-separated parts of a property value, each trimmed.
std::vector<std::string> valueParts(const std::string& value)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // At least one part comes out, even for an empty value. "1,2," gives three parts with the last
    // one empty, so parseNumbers rejects a trailing comma.
    while (true) {
        const std::size_t comma = value.find(',', start);
        parts.push_back(trimmed(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return parts;
}

// The number must fill the whole text: "12px" fails, as do an empty string, infinities and NaN.
// `out` is written only on success.
bool parseNumber(const std::string& text, float& out)
{
    if (text.empty())
        return false;
    // strtof sets errno on a range error but does not clear it, so an old error would otherwise
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

// Exactly `count` numbers; false when the value has another shape.
bool parseNumbers(const std::string& value, std::size_t count, float* out)
{
    const std::vector<std::string> parts = valueParts(value);
    if (parts.size() != count)
        return false;
    // A failure part way leaves the earlier numbers in `out`. The callers therefore read into a
    // scratch array and copy from it only after success.
    for (std::size_t i = 0; i < count; ++i)
        if (!parseNumber(parts[i], out[i]))
            return false;
    return true;
}

// The region being read and which of its required properties were seen.
struct PendingRegion {
    AtlasRegion region;
    bool hasPosition = false;
    bool hasSize = false;
    bool hasOriginalSize = false;
};

// False means a malformed value, which makes parse give up. The region is changed only once the
// whole value has been read.
bool readRegionProperty(const std::string& key, const std::string& value, PendingRegion& pending)
{
    AtlasRegion& region = pending.region;
    float n[4] = {0.f, 0.f, 0.f, 0.f};
    if (key == "rotate") {
        if (value == "true" || value == "false") {
            region.rotated = value == "true";
            return true;
        }
        // Besides true and false, the rotation may be given in degrees. Only exactly 90 sets the
        // flag; 0 or another number clears it.
        if (!parseNumber(value, n[0]))
            return false;
        region.rotated = n[0] == 90.f;
        return true;
    }
    if (key == "xy") {
        if (!parseNumbers(value, 2, n))
            return false;
        region.rect.origin = Vec2(n[0], n[1]);
        pending.hasPosition = true;
        return true;
    }
    if (key == "size") {
        // Sizes may be zero but not negative; positions have no such limit.
        if (!parseNumbers(value, 2, n) || n[0] < 0.f || n[1] < 0.f)
            return false;
        region.rect.size = Size(n[0], n[1]);
        pending.hasSize = true;
        return true;
    }
    if (key == "bounds") {
        if (!parseNumbers(value, 4, n) || n[2] < 0.f || n[3] < 0.f)
            return false;
        region.rect = Rect(n[0], n[1], n[2], n[3]);
        // "bounds" stands for "xy" and "size" together, so it meets both requirements that are
        // checked when the region is closed.
        pending.hasPosition = pending.hasSize = true;
        return true;
    }
    if (key == "orig") {
        if (!parseNumbers(value, 2, n) || n[0] < 0.f || n[1] < 0.f)
            return false;
        region.originalSize = Size(n[0], n[1]);
        pending.hasOriginalSize = true;
        return true;
    }
    if (key == "offset") {
        if (!parseNumbers(value, 2, n))
            return false;
        region.offset = Vec2(n[0], n[1]);
        return true;
    }
    if (key == "offsets") {
        if (!parseNumbers(value, 4, n) || n[2] < 0.f || n[3] < 0.f)
            return false;
        // The order is offset x, offset y, original width, original height: "2,3,60,40" puts the
        // packed part at (2, 3) in a 60 × 40 picture.
        region.offset = Vec2(n[0], n[1]);
        region.originalSize = Size(n[2], n[3]);
        pending.hasOriginalSize = true;
        return true;
    }
    if (key == "index") {
        if (!parseNumber(value, n[0]))
            return false;
        region.index = static_cast<int>(n[0]);
        return true;
    }
    return true; // "split", "pad" and other keys the game does not use
}

bool readPageProperty(const std::string& key, const std::string& value, AtlasPage& page)
{
    if (key == "size") {
        float n[2];
        if (!parseNumbers(value, 2, n) || n[0] < 0.f || n[1] < 0.f)
            return false;
        page.size = Size(n[0], n[1]);
    } else if (key == "filter") {
        const std::vector<std::string> parts = valueParts(value);
        // The last filter name decides, by its beginning: "Linear,Nearest" turns linear filtering
        // off, while "MipMapLinearNearest" starts differently and leaves it on.
        page.linearFilter = parts.empty() || parts.back().rfind("Nearest", 0) != 0;
    }
    return true; // "format", "repeat", "pma", "scale"
}

} // namespace

std::shared_ptr<Atlas> Atlas::createFromFile(const std::string& atlasFile)
{
    FileUtils* files = FileUtils::getInstance();
    // A missing file returns null without a log line here; only text that fails to parse is logged
    // as damaged.
    if (!files->isFileExist(atlasFile))
        return nullptr;
    const std::string text = files->getStringFromFile(atlasFile);
    const std::size_t slash = atlasFile.find_last_of('/');
    // The slash is kept because parse simply puts the folder in front of the page name:
    // "ui/hero.atlas" gives "ui/", and a path without a slash gives "".
    const std::string folder = slash == std::string::npos ? std::string() : atlasFile.substr(0, slash + 1);
    std::shared_ptr<Atlas> atlas = parse(text, folder);
    if (!atlas)
        log(LogLevel::Error, "skeleton", "atlas %s is damaged", atlasFile.c_str());
    return atlas;
}

std::shared_ptr<Atlas> Atlas::parse(const std::string& text, const std::string& folder, bool loadTextures)
{
    auto atlas = std::make_shared<Atlas>();
    bool expectPage = true;
    bool inRegion = false;
    PendingRegion pending;

    // Closes the open region, if there is one. Clearing inRegion makes a repeated call harmless,
    // so several blank lines in a row are accepted. False means the region has no position or no
    // size.
    auto finishRegion = [&]() {
        if (!inRegion)
            return true;
        inRegion = false;
        if (!pending.hasPosition || !pending.hasSize)
            return false;
        // Without an original size the picture counts as unstripped, so the packed size serves for
        // both.
        if (!pending.hasOriginalSize)
            pending.region.originalSize = pending.region.rect.size;
        atlas->_regions.push_back(pending.region);
        return true;
    };

    std::size_t start = 0;
    // With `<=` a text that ends in a newline gives one more, empty line. The loop still stops,
    // because the last line sets start to size() + 1. Empty text is a single blank line, leaves no
    // page and so returns null.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = trimmed(text.substr(start, end - start));
        start = end + 1;

        if (line.empty()) {
            if (!finishRegion())
                return nullptr;
            expectPage = true;
            continue;
        }
        // expectPage starts out true, so a page exists before the first region or property is
        // read. The size() - 1 and back() below rely on that.
        if (expectPage) {
            AtlasPage page;
            page.name = line;
            page.path = folder + line;
            atlas->_pages.push_back(page);
            expectPage = false;
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            if (!finishRegion())
                return nullptr;
            // A fresh PendingRegion keeps the flags and values of the previous region from leaking
            // into this one.
            pending = PendingRegion();
            pending.region.name = line;
            pending.region.page = atlas->_pages.size() - 1;
            inRegion = true;
            continue;
        }
        const std::string key = trimmed(line.substr(0, colon));
        const std::string value = trimmed(line.substr(colon + 1));
        // "size" is a key of both pages and regions; whether a region is open decides which one it
        // sets.
        const bool read = inRegion ? readRegionProperty(key, value, pending)
                                   : readPageProperty(key, value, atlas->_pages.back());
        if (!read)
            return nullptr;
    }
    // The text need not end in a blank line, so the last region may still be open here.
    if (!finishRegion() || atlas->_pages.empty())
        return nullptr;

    if (loadTextures) {
        for (AtlasPage& page : atlas->_pages) {
            page.texture = TextureCache::getInstance()->addImage(page.path);
            // A picture that fails to load does not fail the atlas: the page stays, with a null
            // texture, and its regions can still be found.
            if (!page.texture) {
                log(LogLevel::Warn, "skeleton", "atlas page %s not loaded", page.path.c_str());
                continue;
            }
            if (page.linearFilter)
                page.texture->setAntiAliasTexParameters();
            else
                page.texture->setAliasTexParameters();
        }
    }
    return atlas;
}

// Scans the regions in file order. The result points into the atlas's own vector, so it must not
// outlive the atlas.
const AtlasRegion* Atlas::findRegion(const std::string& name) const
{
    for (const AtlasRegion& region : _regions)
        if (region.name == name)
            return &region;
    return nullptr;
}

Texture2D* Atlas::getTexture(const AtlasRegion& region) const
{
    // The range check gives null for a region whose page index does not exist in this atlas.
    return region.page < _pages.size() ? _pages[region.page].texture.get() : nullptr;
}

} // namespace engine
