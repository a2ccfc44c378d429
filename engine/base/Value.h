#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;

// A list of values, in order.
using ValueVector = std::vector<Value>;
// A dictionary from text keys to values. Ordered by key (byte-wise), so any iteration over it
// gives the same order on every run and every machine; the order the keys were inserted in is
// not kept. Dictionaries read from data files are looked up by key.
using ValueMap = std::map<std::string, Value>;
// A dictionary from integer keys to values, ordered by key.
using ValueMapIntKey = std::map<int, Value>;

// One dynamically typed value: nothing (null), a bool, a 32-bit signed or unsigned integer, a
// float, a double, a text, or a container of values. Every `as...` conversion is defined for
// every type; a conversion that has no sensible meaning (a list read as a number, a number that
// does not fit) gives a neutral or clamped result, never undefined behaviour.
//
// Conversion rules:
// - numbers between themselves: floating values convert to integers by truncation towards zero,
//   clamped to the target's range; NaN gives 0. Integers convert to floating values exactly or
//   rounded to nearest.
// - text to number: the whole text (leading and trailing spaces allowed) must be a decimal
//   number, integer ("-12", "+7") or floating ("1.5", "2e3", "inf"); otherwise the result is 0.
//   Text is parsed the same way whatever the process locale.
// - bool to number: 1 or 0. Number to bool: non-zero is true (NaN is false).
// - text to bool: "true", "yes" and "on" (any case) are true, "false", "no", "off" and "" are
//   false, a number is true when it is non-zero, any other text is false.
// - to text: bools give "true"/"false", integers their decimal digits, floating values the
//   shortest text that reads back to the same value ("0.1", "12", "1e+30", "nan", "inf").
// - null and containers give 0, false and "" for every scalar conversion.
class Value {
public:
    enum class Type { Null, Bool, Integer, Unsigned, Float, Double, String, Vector, Map, IntKeyMap };

    // A value that stands for "nothing".
    static const Value Null;

    Value() = default;
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(unsigned int v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v); // null pointer gives an empty text
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);
    explicit Value(ValueMapIntKey v);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return static_cast<Type>(_storage.index()); }
    bool isNull() const { return getType() == Type::Null; }
    bool isBool() const { return getType() == Type::Bool; }
    // Integer, Unsigned, Float or Double.
    bool isNumber() const;
    bool isString() const { return getType() == Type::String; }
    bool isVector() const { return getType() == Type::Vector; }
    bool isMap() const { return getType() == Type::Map; }
    bool isIntKeyMap() const { return getType() == Type::IntKeyMap; }

    bool asBool() const;
    int asInt() const;
    unsigned int asUnsignedInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;

    // The containers: the held one, or an empty one when the value holds another type.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    const ValueMapIntKey& asIntKeyMap() const;
    // Mutable access: a value of another type is first replaced by an empty container.
    ValueVector& asValueVector();
    ValueMap& asValueMap();
    ValueMapIntKey& asIntKeyMap();

    // Same type and same contents. Floating values compare with ==, so NaN is not equal to itself.
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    // Back to null.
    void clear();

    // A readable dump of the value (containers included, maps in key order), for logs and tests.
    std::string getDescription() const;

private:
    // The alternatives are in the order of `Type`, so the index of the held one is the type.
    // Containers live on the heap so that a Value can contain values.
    using Storage = std::variant<std::monostate, bool, int, unsigned int, float, double, std::string,
                                 std::unique_ptr<ValueVector>, std::unique_ptr<ValueMap>,
                                 std::unique_ptr<ValueMapIntKey>>;
    Storage _storage;
};

} // namespace engine
