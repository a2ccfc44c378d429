/*
 * Implements a variant that holds null, a bool, a number, a string or one of three containers, and
 * converts between them on request. Reading a scalar as another type clamps, rounds or parses
 * text, with parseNumber() behind all conversions from text to numbers; what cannot be converted
 * gives a zero, false or empty result. Containers are owned through unique_ptr, so copies are deep
 * and moves leave the source null. The const container accessors fall back to shared empty
 * objects, while the mutable ones replace a value of another type with a new empty container.
 */
#include "engine/base/Value.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <locale.h>
#include <optional>
#include <string_view>

namespace engine {

namespace {

// A parsed text number: integers keep their exact value, anything else is a double.
struct TextNumber {
    // Tells which member is valid: `integer` when true, `floating` otherwise.
    bool isInteger = false;
    long long integer = 0;
    double floating = 0.0;

    double asDouble() const { return isInteger ? static_cast<double>(integer) : floating; }
};

// Returns a view into the caller's text, empty if it is all spaces. The cast to unsigned char is
// needed because isspace is undefined for negative char values.
std::string_view trimmed(std::string_view text)
{
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The whole text (spaces around allowed) as a decimal number, or nothing.
std::optional<TextNumber> parseNumber(std::string_view text)
{
    text = trimmed(text);
    // The sign is taken off here and applied at the end, because from_chars accepts no leading
    // plus and reads no minus into an unsigned type.
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // After the sign there must be a digit, a point or a word like "inf"; a second sign is refused.
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return std::nullopt;
    const char* first = text.data();
    const char* last = text.data() + text.size();

    TextNumber number;
    // Integers are tried first because a double holds them exactly only up to 2^53:
    // "9007199254740993" would otherwise lose its last digit.
    unsigned long long magnitude = 0;
    auto intResult = std::from_chars(first, last, magnitude);
    if (intResult.ec == std::errc() && intResult.ptr == last) {
        constexpr unsigned long long maxPositive = static_cast<unsigned long long>(LLONG_MAX);
        // The negative range is one wider, so 9223372036854775808 counts as an integer only after
        // a minus. Larger magnitudes fall through and become doubles.
        if (magnitude <= maxPositive || (negative && magnitude == maxPositive + 1)) {
            number.isInteger = true;
            // Negating while still unsigned wraps around without signed overflow, which lets the
            // lowest long long be formed.
            number.integer = negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
            return number;
        }
    }
    double value = 0.0;
    auto floatResult = std::from_chars(first, last, value, std::chars_format::general);
    // The number must use up the whole text: "1e3" gives the double 1000, but "12px" and "0x10"
    // are refused.
    if (floatResult.ptr != last)
        return std::nullopt;
    if (floatResult.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value unset when it does not fit; strtod gives infinity or zero.
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
        // strtod_l needs a terminated string, which a view does not promise. The fixed "C" locale
        // keeps the point as decimal separator whatever locale the program has set.
        std::string copy(first, last);
        value = strtod_l(copy.c_str(), nullptr, cLocale);
    } else if (floatResult.ec != std::errc()) {
        return std::nullopt;
    }
    number.floating = negative ? -value : value;
    return number;
}

// Truncates towards zero, so 2.9 gives 2 and -2.9 gives -2. The limits are tested before the cast
// because converting an out-of-range double to int is undefined; NaN gives 0.
int clampToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

// Anything negative gives 0, and 5e9 gives UINT_MAX.
unsigned int clampToUnsigned(double v)
{
    if (std::isnan(v) || v <= 0.0)
        return 0;
    if (v >= static_cast<double>(UINT_MAX))
        return UINT_MAX;
    return static_cast<unsigned int>(v);
}

// Clamps exact integers without going through double: 3000000000 gives 2147483647.
int clampToInt(long long v)
{
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

unsigned int clampToUnsigned(long long v)
{
    if (v < 0)
        return 0;
    // The cast is valid because negative values have already returned; it makes the comparison
    // unsigned on both sides.
    if (static_cast<unsigned long long>(v) > UINT_MAX)
        return UINT_MAX;
    return static_cast<unsigned int>(v);
}

// Values beyond the float range are mapped to infinity by hand, since converting them directly is
// undefined: 1e39 gives infinity.
float narrowToFloat(double v)
{
    constexpr double maxFloat = static_cast<double>(std::numeric_limits<float>::max());
    if (v > maxFloat)
        return std::numeric_limits<float>::infinity();
    if (v < -maxFloat)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v); // NaN stays NaN
}

// to_chars without a precision writes the fewest digits that read back to the same value,
// independent of locale. The buffer is larger than any such text for a float or double.
template <typename Number>
std::string shortestText(Number v)
{
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// Folds only `text`, so `lowerWord` must already be in lower case.
bool equalsIgnoringCase(std::string_view text, std::string_view lowerWord)
{
    if (text.size() != lowerWord.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != lowerWord[i])
            return false;
    return true;
}

// True for the three words in any case and for nonzero numbers: " Yes ", "2" and "inf" are true.
// "0", "nan" and text that is no number, such as "off" or "false", are false.
bool textAsBool(std::string_view text)
{
    text = trimmed(text);
    for (std::string_view word : {"true", "yes", "on"})
        if (equalsIgnoringCase(text, word))
            return true;
    auto number = parseNumber(text);
    if (!number)
        return false;
    return number->isInteger ? number->integer != 0 : (number->floating != 0.0 && !std::isnan(number->floating));
}

// Shared fallbacks for the const container accessors, which return references and so need objects
// that outlive the call.
const ValueVector emptyVector;
const ValueMap emptyMap;
const ValueMapIntKey emptyIntKeyMap;

} // namespace

const Value Value::Null;

Value::Value(bool v) : _storage(v) {}
Value::Value(int v) : _storage(v) {}
Value::Value(unsigned int v) : _storage(v) {}
Value::Value(float v) : _storage(v) {}
Value::Value(double v) : _storage(v) {}
// A null pointer becomes an empty string, because constructing std::string from null is undefined.
Value::Value(const char* v) : _storage(std::string(v ? v : "")) {}
Value::Value(std::string v) : _storage(std::move(v)) {}
Value::Value(ValueVector v) : _storage(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : _storage(std::make_unique<ValueMap>(std::move(v))) {}
Value::Value(ValueMapIntKey v) : _storage(std::make_unique<ValueMapIntKey>(std::move(v))) {}

// Default-constructs `_storage` and lets copy assignment fill it, so the deep-copy switch exists
// once.
Value::Value(const Value& other)
{
    *this = other;
}

Value::Value(Value&& other) noexcept : _storage(std::move(other._storage))
{
    // A moved-from variant keeps its alternative, so a container type would remain with a null
    // pointer behind it, and the accessors would dereference that. Resetting makes the source a
    // proper null value.
    other._storage = std::monostate();
}

Value& Value::operator=(const Value& other)
{
    if (this == &other)
        return *this;
    // The variant cannot be copied as a whole because its unique_ptr alternatives are not
    // copyable. Containers are cloned with all nested values, so the two sides share nothing.
    switch (other.getType()) {
    case Type::Vector:
        _storage = std::make_unique<ValueVector>(other.asValueVector());
        break;
    case Type::Map:
        _storage = std::make_unique<ValueMap>(other.asValueMap());
        break;
    case Type::IntKeyMap:
        _storage = std::make_unique<ValueMapIntKey>(other.asIntKeyMap());
        break;
    case Type::Null:
        _storage = std::monostate();
        break;
    case Type::Bool:
        _storage = std::get<bool>(other._storage);
        break;
    case Type::Integer:
        _storage = std::get<int>(other._storage);
        break;
    case Type::Unsigned:
        _storage = std::get<unsigned int>(other._storage);
        break;
    case Type::Float:
        _storage = std::get<float>(other._storage);
        break;
    case Type::Double:
        _storage = std::get<double>(other._storage);
        break;
    case Type::String:
        _storage = std::get<std::string>(other._storage);
        break;
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    if (this != &other) {
        _storage = std::move(other._storage);
        other._storage = std::monostate();
    }
    return *this;
}

Value::~Value() = default;

// Looks at the stored type only: a bool or the text "5" converts to a number but does not count as
// one.
bool Value::isNumber() const
{
    Type type = getType();
    return type == Type::Integer || type == Type::Unsigned || type == Type::Float || type == Type::Double;
}

// Numbers are true unless zero or NaN. Null and containers are false, even a container with items.
bool Value::asBool() const
{
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(_storage);
    case Type::Integer:
        return std::get<int>(_storage) != 0;
    case Type::Unsigned:
        return std::get<unsigned int>(_storage) != 0;
    case Type::Float:
    case Type::Double: {
        double v = asDouble();
        return v != 0.0 && !std::isnan(v);
    }
    case Type::String:
        return textAsBool(std::get<std::string>(_storage));
    default:
        return false;
    }
}

// Out-of-range values are clamped and fractions cut: the double 3e9 gives INT_MAX, the text "12.7"
// gives 12 and "abc" gives 0.
int Value::asInt() const
{
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(_storage) ? 1 : 0;
    case Type::Integer:
        return std::get<int>(_storage);
    case Type::Unsigned:
        // Widened to long long first, so values above INT_MAX reach the clamp intact.
        return clampToInt(static_cast<long long>(std::get<unsigned int>(_storage)));
    case Type::Float:
    case Type::Double:
        return clampToInt(asDouble());
    case Type::String: {
        auto number = parseNumber(std::get<std::string>(_storage));
        if (!number)
            return 0;
        return number->isInteger ? clampToInt(number->integer) : clampToInt(number->floating);
    }
    default:
        return 0;
    }
}

// Works like asInt() with the lower limit at 0, so -5 gives 0 whether stored as a number or as
// text.
unsigned int Value::asUnsignedInt() const
{
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(_storage) ? 1u : 0u;
    case Type::Integer:
        return clampToUnsigned(static_cast<long long>(std::get<int>(_storage)));
    case Type::Unsigned:
        return std::get<unsigned int>(_storage);
    case Type::Float:
    case Type::Double:
        return clampToUnsigned(asDouble());
    case Type::String: {
        auto number = parseNumber(std::get<std::string>(_storage));
        if (!number)
            return 0;
        return number->isInteger ? clampToUnsigned(number->integer) : clampToUnsigned(number->floating);
    }
    default:
        return 0;
    }
}

// A stored float is returned unchanged; other types go through double and may be rounded, as
// 16777217 is to 16777216.
float Value::asFloat() const
{
    if (getType() == Type::Float)
        return std::get<float>(_storage);
    return narrowToFloat(asDouble());
}

double Value::asDouble() const
{
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(_storage) ? 1.0 : 0.0;
    case Type::Integer:
        return std::get<int>(_storage);
    case Type::Unsigned:
        return std::get<unsigned int>(_storage);
    case Type::Float:
        return std::get<float>(_storage);
    case Type::Double:
        return std::get<double>(_storage);
    case Type::String: {
        auto number = parseNumber(std::get<std::string>(_storage));
        return number ? number->asDouble() : 0.0;
    }
    default:
        return 0.0;
    }
}

// Null and containers give an empty string; getDescription() writes them out. Float and double are
// formatted separately so that 0.1f reads "0.1" and not the longer digits of its double value.
std::string Value::asString() const
{
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(_storage) ? "true" : "false";
    case Type::Integer:
        return std::to_string(std::get<int>(_storage));
    case Type::Unsigned:
        return std::to_string(std::get<unsigned int>(_storage));
    case Type::Float:
        return shortestText(std::get<float>(_storage));
    case Type::Double:
        return shortestText(std::get<double>(_storage));
    case Type::String:
        return std::get<std::string>(_storage);
    default:
        return std::string();
    }
}

// The value itself is left unchanged on a type mismatch. A returned reference to its own container
// lasts until the value is reassigned, cleared or destroyed.
const ValueVector& Value::asValueVector() const
{
    return isVector() ? *std::get<std::unique_ptr<ValueVector>>(_storage) : emptyVector;
}

const ValueMap& Value::asValueMap() const
{
    return isMap() ? *std::get<std::unique_ptr<ValueMap>>(_storage) : emptyMap;
}

const ValueMapIntKey& Value::asIntKeyMap() const
{
    return isIntKeyMap() ? *std::get<std::unique_ptr<ValueMapIntKey>>(_storage) : emptyIntKeyMap;
}

// Discards whatever else was held: calling this on the text "a" leaves an empty vector.
ValueVector& Value::asValueVector()
{
    if (!isVector())
        _storage = std::make_unique<ValueVector>();
    return *std::get<std::unique_ptr<ValueVector>>(_storage);
}

// Overload choice follows constness, so even a mere read through a non-const Value lands here and
// replaces a value of another type.
ValueMap& Value::asValueMap()
{
    if (!isMap())
        _storage = std::make_unique<ValueMap>();
    return *std::get<std::unique_ptr<ValueMap>>(_storage);
}

ValueMapIntKey& Value::asIntKeyMap()
{
    if (!isIntKeyMap())
        _storage = std::make_unique<ValueMapIntKey>();
    return *std::get<std::unique_ptr<ValueMapIntKey>>(_storage);
}

// Types must match without conversion: Integer 1 equals neither Unsigned 1 nor Double 1.0. A NaN
// is unequal even to itself.
bool Value::operator==(const Value& other) const
{
    if (getType() != other.getType())
        return false;
    switch (getType()) {
    case Type::Null:
        return true;
    case Type::Bool:
        return std::get<bool>(_storage) == std::get<bool>(other._storage);
    case Type::Integer:
        return std::get<int>(_storage) == std::get<int>(other._storage);
    case Type::Unsigned:
        return std::get<unsigned int>(_storage) == std::get<unsigned int>(other._storage);
    case Type::Float:
        return std::get<float>(_storage) == std::get<float>(other._storage);
    case Type::Double:
        return std::get<double>(_storage) == std::get<double>(other._storage);
    case Type::String:
        return std::get<std::string>(_storage) == std::get<std::string>(other._storage);
    case Type::Vector:
        // Compares contents through the const accessors, recursing into nested values; comparing
        // the unique_ptrs would only compare addresses.
        return asValueVector() == other.asValueVector();
    case Type::Map:
        return asValueMap() == other.asValueMap();
    case Type::IntKeyMap:
        return asIntKeyMap() == other.asIntKeyMap();
    }
    return false;
}

void Value::clear()
{
    _storage = std::monostate();
}

// Builds the text recursively: a vector of 1, "a" and null gives [1, "a", null]. Only strings and
// string keys are quoted, so the text "1" can be told from the number 1.
std::string Value::getDescription() const
{
    switch (getType()) {
    case Type::Null:
        return "null";
    case Type::String:
        return "\"" + asString() + "\"";
    case Type::Vector: {
        std::string text = "[";
        // Empty before the first item and a comma afterwards, so no trailing comma has to be
        // removed.
        const char* separator = "";
        for (const Value& item : asValueVector()) {
            text += separator + item.getDescription();
            separator = ", ";
        }
        return text + "]";
    }
    case Type::Map: {
        std::string text = "{";
        const char* separator = "";
        for (const auto& [key, item] : asValueMap()) {
            // The parentheses build a std::string first; without them two char pointers would be
            // added, which does not compile.
            text += separator + ("\"" + key + "\": ") + item.getDescription();
            separator = ", ";
        }
        return text + "}";
    }
    case Type::IntKeyMap: {
        std::string text = "{";
        const char* separator = "";
        for (const auto& [key, item] : asIntKeyMap()) {
            text += separator + std::to_string(key) + ": " + item.getDescription();
            separator = ", ";
        }
        return text + "}";
    }
    default:
        return asString();
    }
}

} // namespace engine
