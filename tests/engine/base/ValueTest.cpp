/*
 * Pins down how an engine Value converts, compares, copies and prints. A table drives the scalar
 * conversions, with one loop sending each row through the same accessors. The later tests build
 * nested vectors and maps, change a copy or a moved-to value, and check that the source is
 * unaffected or null. The tests share no state, so they can run in any order.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using engine::Value;
using engine::ValueMap;
using engine::ValueMapIntKey;
using engine::ValueVector;

namespace {

// One table row: the value under test and what each accessor must return for it. A NaN in asDouble
// means that a NaN is expected, since the loop can't compare it by equality.
struct Conversion {
    Value value;
    int asInt;
    unsigned int asUnsigned;
    double asDouble;
    bool asBool;
    const char* asString;
};

TEST(Value, ScalarConversionsTable)
{
    // Expected result for "1e999", whose number is beyond the range of double.
    const double inf = std::numeric_limits<double>::infinity();
    // Out-of-range numbers clamp and fractions drop toward zero: 4000000000u exceeds INT_MAX so
    // asInt gives INT_MAX, -3 as unsigned gives 0, and -2.75 gives -2. Text must be a number as a
    // whole, apart from surrounding spaces: " -7 " gives -7 but "12abc" gives 0, not 12. The words
    // "true" and "yes" count as true for asBool although their numeric value is 0.
    const Conversion table[] = {
        {Value(), 0, 0u, 0.0, false, ""},
        {Value(true), 1, 1u, 1.0, true, "true"},
        {Value(false), 0, 0u, 0.0, false, "false"},
        {Value(12), 12, 12u, 12.0, true, "12"},
        {Value(-3), -3, 0u, -3.0, true, "-3"},
        {Value(4000000000u), INT_MAX, 4000000000u, 4000000000.0, true, "4000000000"},
        {Value(2.75f), 2, 2u, 2.75, true, "2.75"},
        {Value(-2.75), -2, 0u, -2.75, true, "-2.75"},
        {Value(0.1), 0, 0u, 0.1, true, "0.1"},
        {Value(1e300), INT_MAX, UINT_MAX, 1e300, true, "1e+300"},
        {Value(-1e300), INT_MIN, 0u, -1e300, true, "-1e+300"},
        {Value(std::nan("")), 0, 0u, std::nan(""), false, "nan"},
        {Value("12"), 12, 12u, 12.0, true, "12"},
        {Value(" -7 "), -7, 0u, -7.0, true, " -7 "},
        {Value("+5"), 5, 5u, 5.0, true, "+5"},
        {Value("3.9"), 3, 3u, 3.9, true, "3.9"},
        {Value("2e3"), 2000, 2000u, 2000.0, true, "2e3"},
        {Value("99999999999"), INT_MAX, UINT_MAX, 99999999999.0, true, "99999999999"},
        {Value("1e999"), INT_MAX, UINT_MAX, inf, true, "1e999"},
        {Value("0"), 0, 0u, 0.0, false, "0"},
        {Value("true"), 0, 0u, 0.0, true, "true"},
        {Value("TRUE"), 0, 0u, 0.0, true, "TRUE"},
        {Value("yes"), 0, 0u, 0.0, true, "yes"},
        {Value("false"), 0, 0u, 0.0, false, "false"},
        {Value("12abc"), 0, 0u, 0.0, false, "12abc"},
        {Value("--1"), 0, 0u, 0.0, false, "--1"},
        {Value("0x10"), 0, 0u, 0.0, false, "0x10"},
        {Value(""), 0, 0u, 0.0, false, ""},
        {Value(static_cast<const char*>(nullptr)), 0, 0u, 0.0, false, ""},
        {Value(ValueVector {Value(1)}), 0, 0u, 0.0, false, ""},
        {Value(ValueMap {{"a", Value(1)}}), 0, 0u, 0.0, false, ""},
    };
    for (const Conversion& row : table) {
        // Adds the value's description to a failure message, because every row fails on the same
        // source lines.
        SCOPED_TRACE(row.value.getDescription());
        EXPECT_EQ(row.value.asInt(), row.asInt);
        EXPECT_EQ(row.value.asUnsignedInt(), row.asUnsigned);
        // NaN compares unequal to itself, so EXPECT_DOUBLE_EQ would fail even on a correct result.
        if (std::isnan(row.asDouble))
            EXPECT_TRUE(std::isnan(row.value.asDouble()));
        else
            EXPECT_DOUBLE_EQ(row.value.asDouble(), row.asDouble);
        EXPECT_EQ(row.value.asBool(), row.asBool);
        EXPECT_EQ(row.value.asString(), row.asString);
    }
}

TEST(Value, FloatTextReadsBackToTheSameFloat)
{
    // The samples include fractions with no exact binary form, a number close to the float maximum
    // and a subnormal (1e-40f), where printing too few digits would read back as a different
    // float.
    for (float f : {0.1f, 1.0f / 3.0f, 123456.7f, -0.0f, 3.4e38f, 1e-40f}) {
        Value text(Value(f).asString());
        EXPECT_EQ(text.asFloat(), f) << text.asString();
    }
    // A double too large for a float becomes infinity, not undefined behaviour.
    EXPECT_EQ(Value(1e300).asFloat(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Value("-1e300").asFloat(), -std::numeric_limits<float>::infinity());
}

TEST(Value, TypeQueries)
{
    EXPECT_TRUE(Value().isNull());
    EXPECT_TRUE(Value::Null.isNull());
    EXPECT_TRUE(Value(false).isBool());
    EXPECT_EQ(Value(1).getType(), Value::Type::Integer);
    EXPECT_EQ(Value(1u).getType(), Value::Type::Unsigned);
    EXPECT_EQ(Value(1.0f).getType(), Value::Type::Float);
    EXPECT_EQ(Value(1.0).getType(), Value::Type::Double);
    EXPECT_TRUE(Value(1.0).isNumber());
    EXPECT_FALSE(Value("1").isNumber());
    EXPECT_TRUE(Value("1").isString());
    EXPECT_TRUE(Value(ValueVector {}).isVector());
    EXPECT_TRUE(Value(ValueMap {}).isMap());
    EXPECT_TRUE(Value(ValueMapIntKey {}).isIntKeyMap());
}

TEST(Value, ContainersNestCopyAndMove)
{
    // Keys are listed out of alphabetical order here, while the description checked further down
    // has "name" before "x" and "count" before "list".
    ValueMap inner {{"x", Value(1.5f)}, {"name", Value("star")}};
    ValueVector list {Value(1), Value(inner), Value(ValueVector {Value(true)})};
    Value root(ValueMap {{"list", Value(list)}, {"count", Value(3)}});

    Value copy = root;
    copy.asValueMap()["count"] = Value(4);
    // Writes through three levels of references into the copy. If copying shared any nested
    // container, root would show 9 instead of 1.5 below.
    copy.asValueMap()["list"].asValueVector()[1].asValueMap()["x"] = Value(9.0f);
    EXPECT_EQ(root.asValueMap().at("count").asInt(), 3);
    EXPECT_EQ(root.asValueMap().at("list").asValueVector()[1].asValueMap().at("x").asFloat(), 1.5f);
    EXPECT_NE(copy, root);

    Value moved = std::move(copy);
    EXPECT_TRUE(copy.isNull()); // NOLINT(bugprone-use-after-move): moved-from values are null
    EXPECT_EQ(moved.asValueMap().at("count").asInt(), 4);

    Value same = root;
    EXPECT_EQ(same, root);
    EXPECT_EQ(root.getDescription(), "{\"count\": 3, \"list\": [1, {\"name\": \"star\", \"x\": 1.5}, [true]]}");

    Value selfAssigned = root;
    // Going through a reference makes source and target the same object. An assignment that
    // released the old content before reading the source would lose the map here.
    const Value& alias = selfAssigned;
    selfAssigned = alias;
    EXPECT_EQ(selfAssigned, root);
}

TEST(Value, WrongContainerTypeGivesEmptyContainer)
{
    // Being const, this value can't be changed by the accessors, so a mismatched type has to yield
    // an empty container.
    const Value number(5);
    EXPECT_TRUE(number.asValueVector().empty());
    EXPECT_TRUE(number.asValueMap().empty());
    EXPECT_TRUE(number.asIntKeyMap().empty());

    Value mutableNumber(5);
    // On a non-const value the same mismatch converts it: the integer 5 is dropped and the value
    // becomes an int-key map that can be filled in place.
    mutableNumber.asIntKeyMap()[7] = Value("seven");
    EXPECT_TRUE(mutableNumber.isIntKeyMap());
    EXPECT_EQ(mutableNumber.asIntKeyMap().at(7).asString(), "seven");
    mutableNumber.clear();
    EXPECT_TRUE(mutableNumber.isNull());
}

TEST(Value, EqualityNeedsTheSameType)
{
    // No numeric conversion takes place in a comparison, so 1 and 1u differ although every
    // accessor would agree on them.
    EXPECT_NE(Value(1), Value(1u));
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_EQ(Value("a"), Value(std::string("a")));
    EXPECT_NE(Value(std::nan("")), Value(std::nan("")));
}

} // namespace
