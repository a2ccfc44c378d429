#pragma once

#include "engine/math/Rect.h"

#include <string>
#include <vector>

namespace testsupport {

// XML property-list text built in code.
class PlistWriter {
public:
    // Opens the document and its root dictionary.
    PlistWriter();

    PlistWriter& key(const std::string& name);
    PlistWriter& string(const std::string& value);
    PlistWriter& integer(long long value);
    PlistWriter& real(double value);
    PlistWriter& boolean(bool value);
    PlistWriter& beginDict();
    PlistWriter& endDict();
    PlistWriter& beginArray();
    PlistWriter& endArray();
    // Appends text as it is (for broken documents).
    PlistWriter& raw(const std::string& text);
    // Closes the root dictionary and the document.
    std::string finish();

private:
    std::string _text;
};

// A texture-packer sheet description.
struct PackedFrame {
    std::string name;
    engine::Rect rect; // in the texture, origin top-left
    bool rotated = false;
    engine::Vec2 offset;
    engine::Size sourceSize;
    std::vector<std::string> aliases; // format 3 only
};

// The property list of a sheet in format 2 ("frame"/"offset"/"rotated"/"sourceSize") or
// 3 ("textureRect"/"spriteOffset"/"textureRotated"/"spriteSourceSize").
std::string texturePackerPlist(const std::vector<PackedFrame>& frames, const std::string& textureFileName,
                               int format = 2);

} // namespace testsupport
