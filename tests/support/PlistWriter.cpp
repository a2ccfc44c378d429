/*
 * Builds property-list XML by appending to one string, then uses that writer to describe a
 * texture-packer sheet. Each call adds its element at the current end and returns the writer, so
 * calls chain in document order. Nesting is not tracked: the caller pairs each begin with its end
 * and puts a key before each dictionary value.
 */
#include "tests/support/PlistWriter.h"

#include <sstream>

namespace testsupport {

namespace {
// Replaces the three characters that would break element text. Working one character at a time
// keeps the ampersand of a fresh entity from being escaped again.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        default: out += c;
        }
    }
    return out;
}

// Default stream formatting drops trailing zeros and keeps six significant digits, so 2.0f becomes
// 2 and 0.5f stays 0.5.
std::string number(float v)
{
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string pointText(float x, float y) { return "{" + number(x) + "," + number(y) + "}"; }
} // namespace

PlistWriter::PlistWriter()
{
    // The root dictionary opened here is closed by finish, so callers write its keys directly.
    _text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n";
}

PlistWriter& PlistWriter::key(const std::string& name) { _text += "<key>" + escaped(name) + "</key>\n"; return *this; }
PlistWriter& PlistWriter::string(const std::string& value) { _text += "<string>" + escaped(value) + "</string>\n"; return *this; }
PlistWriter& PlistWriter::integer(long long value) { _text += "<integer>" + std::to_string(value) + "</integer>\n"; return *this; }
PlistWriter& PlistWriter::real(double value)
{
    std::ostringstream s;
    s << value;
    _text += "<real>" + s.str() + "</real>\n";
    return *this;
}
PlistWriter& PlistWriter::boolean(bool value) { _text += value ? "<true/>\n" : "<false/>\n"; return *this; }
PlistWriter& PlistWriter::beginDict() { _text += "<dict>\n"; return *this; }
PlistWriter& PlistWriter::endDict() { _text += "</dict>\n"; return *this; }
PlistWriter& PlistWriter::beginArray() { _text += "<array>\n"; return *this; }
PlistWriter& PlistWriter::endArray() { _text += "</array>\n"; return *this; }
PlistWriter& PlistWriter::raw(const std::string& text) { _text += text; return *this; }
// Returns a closed copy and leaves _text open, so writing can go on and finish can be called
// again.
std::string PlistWriter::finish() { return _text + "</dict>\n</plist>\n"; }

std::string texturePackerPlist(const std::vector<PackedFrame>& frames, const std::string& textureFileName, int format)
{
    PlistWriter w;
    w.key("frames").beginDict();
    for (const PackedFrame& f : frames) {
        // Nested point pairs, origin then size: a 10 x 20 frame at (2, 4) gives {{2,4},{10,20}}.
        std::string rect = "{" + pointText(f.rect.origin.x, f.rect.origin.y) + ","
                           + pointText(f.rect.size.width, f.rect.size.height) + "}";
        w.key(f.name).beginDict();
        // Any format but 3 gets the format 2 keys, while the metadata below still records the
        // number passed in. Aliases are written in this branch alone.
        if (format == 3) {
            w.key("textureRect").string(rect);
            w.key("spriteOffset").string(pointText(f.offset.x, f.offset.y));
            w.key("textureRotated").boolean(f.rotated);
            w.key("spriteSourceSize").string(pointText(f.sourceSize.width, f.sourceSize.height));
            w.key("spriteSize").string(pointText(f.rect.size.width, f.rect.size.height));
            w.key("aliases").beginArray();
            for (const std::string& alias : f.aliases)
                w.string(alias);
            w.endArray();
        } else {
            w.key("frame").string(rect);
            w.key("offset").string(pointText(f.offset.x, f.offset.y));
            w.key("rotated").boolean(f.rotated);
            w.key("sourceSize").string(pointText(f.sourceSize.width, f.sourceSize.height));
        }
        w.endDict();
    }
    w.endDict();
    w.key("metadata").beginDict();
    w.key("format").integer(format);
    w.key("textureFileName").string(textureFileName);
    w.endDict();
    return w.finish();
}

} // namespace testsupport
