#pragma once

#include "engine/base/Value.h"

#include <cstddef>
#include <string>

namespace engine {

// Reads XML property lists: <dict> becomes a ValueMap, <array> a ValueVector, <string>,
// <date> and <data> text (data stays base-64 text), <integer> an int (a double when it does
// not fit), <real> a double, <true/> and <false/> bools.
// Broken XML, a missing root element or a root of another kind gives an empty result; a
// dictionary entry without a value or with an unknown element is skipped. Nesting deeper
// than 256 levels is cut off there.
namespace plist {

ValueMap readMapFromData(const char* data, std::size_t length);
ValueMap readMapFromFile(const std::string& name);
ValueVector readVectorFromData(const char* data, std::size_t length);
ValueVector readVectorFromFile(const std::string& name);

} // namespace plist
} // namespace engine
