/*
 * Parses XML property lists with pugixml and converts the tree to Value containers by recursive
 * descent. The file readers get their text through the FileUtils instance, so a delegate's
 * override applies, then share the path of the data readers: parse, find the root element, convert
 * it from depth 0. `readValue` chooses the conversion by element name and hands containers to
 * `readDict` or `readArray`, which call it back one level deeper. A null Value means "unknown
 * element", and both containers drop it.
 */
#include "engine/platform/PlistReader.h"

#include "engine/platform/FileUtils.h"

#include <pugixml.hpp>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace plist {

namespace {

// Bounds the recursion, and with it the stack a nested document can use. The root is depth 0, so a
// container at depth 256 is still read and one at 257 comes back empty.
constexpr int kMaxDepth = 256;

Value readValue(const pugi::xml_node& node, int depth);

ValueMap readDict(const pugi::xml_node& dict, int depth)
{
    ValueMap map;
    if (depth > kMaxDepth)
        return map;
    for (pugi::xml_node child = dict.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || std::strcmp(child.name(), "key") != 0)
            continue;
        pugi::xml_node value = child.next_sibling();
        while (value && value.type() != pugi::node_element)
            value = value.next_sibling();
        // The loop position stays on the first key here, so the second key is still visited on its
        // own: <key>a</key><key>b</key><integer>1</integer> gives only b = 1.
        if (!value || std::strcmp(value.name(), "key") == 0)
            continue;
        Value v = readValue(value, depth + 1);
        // A repeated key keeps its last value that could be converted.
        if (!v.isNull())
            map[child.child_value()] = std::move(v);
        child = value;
    }
    return map;
}

ValueVector readArray(const pugi::xml_node& array, int depth)
{
    ValueVector vector;
    if (depth > kMaxDepth)
        return vector;
    for (pugi::xml_node child = array.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        Value v = readValue(child, depth + 1);
        if (!v.isNull())
            vector.push_back(std::move(v));
    }
    return vector;
}

Value readInteger(const char* text)
{
    // `strtoll` sets `errno` on overflow but does not clear it on success, so an older ERANGE
    // would be mistaken for one from this call.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (end == text)
        return Value(0);
    // 3000000000 fits a long long but not an int, so it becomes the double 3000000000.0. Text with
    // no leading number has already returned 0.
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return Value(std::strtod(text, nullptr));
    return Value(static_cast<int>(v));
}

Value readValue(const pugi::xml_node& node, int depth)
{
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0)
        return Value(readDict(node, depth));
    if (std::strcmp(name, "array") == 0)
        return Value(readArray(node, depth));
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0)
        return Value(std::string(node.child_value()));
    if (std::strcmp(name, "integer") == 0)
        return readInteger(node.child_value());
    if (std::strcmp(name, "real") == 0)
        return Value(std::strtod(node.child_value(), nullptr));
    if (std::strcmp(name, "true") == 0)
        return Value(true);
    if (std::strcmp(name, "false") == 0)
        return Value(false);
    return Value();
}

// The first element below <plist> (or the document's first element when there is no
// <plist> wrapper) when it has the wanted name.
pugi::xml_node rootElement(const pugi::xml_document& doc, const char* wanted)
{
    pugi::xml_node top = doc.document_element();
    if (top && std::strcmp(top.name(), "plist") == 0) {
        top = top.first_child();
        while (top && top.type() != pugi::node_element)
            top = top.next_sibling();
    }
    if (!top || std::strcmp(top.name(), wanted) != 0)
        return pugi::xml_node();
    return top;
}

bool parse(pugi::xml_document& doc, const char* data, std::size_t length)
{
    if (!data || length == 0)
        return false;
    // Naming UTF-8 stops pugixml from guessing the encoding from the first bytes.
    return static_cast<bool>(doc.load_buffer(data, length, pugi::parse_default, pugi::encoding_utf8));
}

} // namespace

ValueMap readMapFromData(const char* data, std::size_t length)
{
    pugi::xml_document doc;
    if (!parse(doc, data, length))
        return ValueMap();
    pugi::xml_node root = rootElement(doc, "dict");
    return root ? readDict(root, 0) : ValueMap();
}

ValueVector readVectorFromData(const char* data, std::size_t length)
{
    pugi::xml_document doc;
    if (!parse(doc, data, length))
        return ValueVector();
    pugi::xml_node root = rootElement(doc, "array");
    return root ? readArray(root, 0) : ValueVector();
}

ValueMap readMapFromFile(const std::string& name)
{
    std::string text = FileUtils::getInstance()->getStringFromFile(name);
    return readMapFromData(text.data(), text.size());
}

ValueVector readVectorFromFile(const std::string& name)
{
    std::string text = FileUtils::getInstance()->getStringFromFile(name);
    return readVectorFromData(text.data(), text.size());
}

} // namespace plist
} // namespace engine
