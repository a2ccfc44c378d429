/*
 * Turns descriptor text into lookup tables for pages, characters and kerning pairs. Parsing takes
 * two passes: the first splits the text into lines, reads the header values and page names and
 * sets "char" and "kerning" lines aside; the second converts those once the page list is final.
 * Damage to the header or pages empties the whole object, while a bad character or kerning line
 * costs only itself. The lookups afterwards read the maps without changing them.
 */
#include "engine/text/BMFontConfiguration.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace engine {

namespace {

// Page counts above this are treated as a damaged file.
constexpr int kMaxPages = 64;

// A descriptor line: its tag and its fields in order of appearance.
struct FntLine {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> fields;

    // With a repeated key the first field wins. The pointer refers into this line, so it must not
    // outlive it.
    const std::string* find(const char* key) const
    {
        for (const auto& field : fields)
            if (field.first == key)
                return &field.second;
        return nullptr;
    }
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits text[begin, end) into a tag and fields: `char id=65 x=2` gives tag "char" and the pairs
// id/65 and x/2. An empty range gives an empty tag, which parse ignores.
FntLine splitLine(const std::string& text, std::size_t begin, std::size_t end)
{
    FntLine line;
    std::size_t i = begin;
    while (i < end && isBlank(text[i]))
        ++i;
    while (i < end && !isBlank(text[i]))
        line.tag.push_back(text[i++]);
    // Each round consumes at least one non-blank character, so malformed input cannot stall the
    // loop. A key without '=' is kept with an empty value.
    while (i < end) {
        while (i < end && isBlank(text[i]))
            ++i;
        if (i >= end)
            break;
        std::string key;
        while (i < end && !isBlank(text[i]) && text[i] != '=')
            key.push_back(text[i++]);
        std::string value;
        if (i < end && text[i] == '=') {
            ++i;
            if (i < end && text[i] == '"') {
                ++i;
                // An unclosed quote runs to the end of the line; there are no escape sequences.
                while (i < end && text[i] != '"')
                    value.push_back(text[i++]);
                if (i < end)
                    ++i; // closing quote
            } else {
                while (i < end && !isBlank(text[i]))
                    value.push_back(text[i++]);
            }
        }
        line.fields.emplace_back(std::move(key), std::move(value));
    }
    return line;
}

// Reads an integer field; false when absent or not a whole number in int range.
bool readInt(const FntLine& line, const char* key, int& out)
{
    const std::string* value = line.find(key);
    if (!value || value->empty())
        return false;
    // strtol reports overflow only through errno, which it does not reset on success, so a stale
    // value would reject good numbers. The end pointer rejects partial numbers such as "12px", and
    // the INT limits matter where long is wider than int. On failure `out` keeps its old value,
    // which callers use as a default.
    errno = 0;
    char* endPtr = nullptr;
    const long parsed = std::strtol(value->c_str(), &endPtr, 10);
    if (errno != 0 || endPtr == value->c_str() || *endPtr != '\0' || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    out = static_cast<int>(parsed);
    return true;
}

bool isCharacter(long long code)
{
    // Surrogates (0xD800 to 0xDFFF) are halves of UTF-16 pairs, not characters of their own.
    return code >= 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

} // namespace

void BMFontConfiguration::clear()
{
    *this = BMFontConfiguration();
}

bool BMFontConfiguration::parse(const std::string& text)
{
    clear();
    bool haveCommon = false;
    int pageCount = 0;
    // Held back because these lines may precede the "page" lines their page numbers are checked
    // against.
    std::vector<FntLine> charLines;
    std::vector<FntLine> kerningLines;

    std::size_t begin = 0;
    // `<=` still handles empty text as one empty line; after the last line begin becomes size + 1
    // and the loop ends.
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        FntLine line = splitLine(text, begin, end);
        begin = end + 1;

        if (line.tag == "info") {
            if (const std::string* face = line.find("face"))
                _face = *face;
            int size = 0;
            // A size of -32 is stored as 32. INT_MIN has no positive int counterpart, so it
            // becomes INT_MAX instead of overflowing.
            if (readInt(line, "size", size))
                _fontSize = size < 0 ? (size == INT_MIN ? INT_MAX : -size) : size;
        } else if (line.tag == "common") {
            haveCommon = readInt(line, "lineHeight", _lineHeight);
            if (!readInt(line, "base", _base))
                _base = _lineHeight;
            readInt(line, "scaleW", _scaleW);
            readInt(line, "scaleH", _scaleH);
            if (!readInt(line, "pages", pageCount))
                pageCount = 1;
        } else if (line.tag == "page") {
            int id = -1;
            const std::string* file = line.find("file");
            if (!readInt(line, "id", id) || !file || id < 0 || id >= kMaxPages) {
                clear();
                return false;
            }
            // Pages may come in any order: id 2 first makes three slots, and slots 0 and 1 stay
            // empty until their lines arrive. Gaps left at the end are rejected below.
            if (static_cast<std::size_t>(id) >= _pages.size())
                _pages.resize(static_cast<std::size_t>(id) + 1);
            _pages[static_cast<std::size_t>(id)] = *file;
        } else if (line.tag == "char") {
            charLines.push_back(std::move(line));
        } else if (line.tag == "kerning") {
            kerningLines.push_back(std::move(line));
        }
    }

    // The highest id must lie below the declared count: pages=2 with an id of 2 makes three slots
    // and fails. Declaring more pages than are listed is accepted.
    if (!haveCommon || _lineHeight <= 0 || pageCount <= 0 || pageCount > kMaxPages || _pages.empty()
        || static_cast<int>(_pages.size()) > pageCount) {
        clear();
        return false;
    }
    for (const std::string& page : _pages) {
        if (page.empty()) {
            clear();
            return false;
        }
    }

    for (const FntLine& line : charLines) {
        int id = 0;
        BMFontChar c;
        if (!readInt(line, "id", id) || !isCharacter(id) || !readInt(line, "x", c.x) || !readInt(line, "y", c.y)
            || !readInt(line, "width", c.width) || !readInt(line, "height", c.height))
            continue;
        // These fields are optional; when absent they keep BMFontChar's zeros.
        readInt(line, "xoffset", c.xOffset);
        readInt(line, "yoffset", c.yOffset);
        readInt(line, "xadvance", c.xAdvance);
        readInt(line, "page", c.page);
        if (c.x < 0 || c.y < 0 || c.width < 0 || c.height < 0 || c.page < 0
            || c.page >= static_cast<int>(_pages.size()))
            continue;
        // A later line with the same id replaces the earlier one.
        _chars[static_cast<char32_t>(id)] = c;
    }
    for (const FntLine& line : kerningLines) {
        int first = 0, second = 0, amount = 0;
        if (!readInt(line, "first", first) || !readInt(line, "second", second) || !readInt(line, "amount", amount)
            || !isCharacter(first) || !isCharacter(second))
            continue;
        _kernings[{static_cast<char32_t>(first), static_cast<char32_t>(second)}] = amount;
    }
    _valid = true;
    return true;
}

const BMFontChar* BMFontConfiguration::findChar(char32_t code) const
{
    auto it = _chars.find(code);
    return it == _chars.end() ? nullptr : &it->second;
}

int BMFontConfiguration::getKerning(char32_t first, char32_t second) const
{
    auto it = _kernings.find({first, second});
    return it == _kernings.end() ? 0 : it->second;
}

} // namespace engine
