/*
 * Pins down the exact results of the small helpers in cc::Tools: text splitting, number and string
 * conversion, packed colours, angles, coordinate flips and the main-thread queue. Most tests run a
 * table of inputs and expected values through one helper. The last two work on engine singletons,
 * the Director and the MainThreadQueue, and so clear shared state before use.
 */
#include "qenCore/tools/Tools.h"

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using Pieces = std::vector<std::string>;

TEST(CcTools, SplitKeepsEmptyPiecesAndTheRest)
{
    struct Case {
        const char* text;
        const char* separator;
        Pieces expected;
    };
    // In "x--y----z" the separator matches at 1, 4, 5 and 6. The matches at 5 and 6 begin before
    // the previous one has ended, and each yields an empty piece, hence the two empty strings
    // before "z". An empty separator gives the whole text as one piece.
    const Case cases[] = {
        {"a||b", "|", {"a", "", "b"}},
        {"", "|", {""}},
        {"a|b|", "|", {"a", "b", ""}},
        {"|a", "|", {"", "a"}},
        {"abc", "|", {"abc"}},
        {"1, 2, 3", ", ", {"1", "2", "3"}},
        {"x--y----z", "--", {"x", "y", "", "", "z"}}, // overlapping matches count
        {"a---b", "--", {"a", "", "b"}}, // the second "--" overlaps the first
        {"abc", "", {"abc"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cc::Tools::split(c.text, c.separator), c.expected) << "'" << c.text << "' at '" << c.separator << "'";
    }
}

TEST(CcTools, NumberReadingIsStreamExtraction)
{
    struct Case {
        const char* text;
        int asInt;
        unsigned int asUInt;
        float asFloat;
    };
    // Reading stops at the first character that does not fit the type: "1e2" is 1 as an integer
    // but 100 as a float. A minus sign wraps for unsigned, so -7 becomes 2^32 - 7 = 4294967289. A
    // stream stores nothing when the text is empty, so the 0 expected there needs a result that
    // starts at 0.
    const Case cases[] = {
        {"12px", 12, 12u, 12.f},   {"abc", 0, 0u, 0.f},     {"", 0, 0u, 0.f},
        {"  -7", -7, 4294967289u, -7.f}, {"3.75", 3, 3u, 3.75f}, {"+5", 5, 5u, 5.f},
        {"1e2", 1, 1u, 100.f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cc::Tools::toInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(cc::Tools::toUInt(c.text), c.asUInt) << c.text;
        EXPECT_FLOAT_EQ(cc::Tools::toFloat(c.text), c.asFloat) << c.text;
    }
    EXPECT_EQ(cc::Tools::toUInt64("18446744073709551615"), std::numeric_limits<uint64_t>::max());
    // Out of range: the stream stores the type's limit.
    EXPECT_EQ(cc::Tools::toInt("99999999999"), std::numeric_limits<int>::max());
}

TEST(CcTools, ToStringIsDefaultStreamInsertion)
{
    EXPECT_EQ(cc::Tools::toString(0), "0");
    EXPECT_EQ(cc::Tools::toString(-42), "-42");
    // Streams print the 8-bit integer types as characters, so these two values have to be widened
    // before insertion to come out as numbers.
    EXPECT_EQ(cc::Tools::toString(static_cast<int8_t>(-5)), "-5");
    EXPECT_EQ(cc::Tools::toString(static_cast<uint8_t>(200)), "200");
    EXPECT_EQ(cc::Tools::toString(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(cc::Tools::toString(1.5f), "1.5");
    EXPECT_EQ(cc::Tools::toString(2.0f), "2");
    // Default precision is six significant digits; 1234567 needs seven, so it is rounded and
    // switches to exponent form.
    EXPECT_EQ(cc::Tools::toString(3.14159265f), "3.14159");
    EXPECT_EQ(cc::Tools::toString(1234567.f), "1.23457e+06");
    EXPECT_EQ(cc::Tools::toString("text"), "text");
    EXPECT_EQ(cc::Tools::toString(std::string("abc")), "abc");
}

TEST(CcTools, ColoursFromPackedIntegers)
{
    // The bytes from high to low are alpha, red, green, blue: 80 FF 7F 01. The three-channel form
    // drops the 0x80.
    const engine::Color3B rgb = cc::Tools::getColor3BFromInt32(0x80FF7F01u);
    EXPECT_EQ(rgb.r, 255);
    EXPECT_EQ(rgb.g, 127);
    EXPECT_EQ(rgb.b, 1);
    const engine::Color4B rgba = cc::Tools::getColor4BFromInt32(0x80FF7F01u);
    EXPECT_EQ(rgba.r, 255);
    EXPECT_EQ(rgba.g, 127);
    EXPECT_EQ(rgba.b, 1);
    EXPECT_EQ(rgba.a, 128);
}

TEST(CcTools, PointsDegreeUsesThreePointOneFour)
{
    struct Case {
        engine::Vec2 a, b;
        float expected;
    };
    // The angle runs clockwise from straight up, seen from `b` towards `a`. Dividing by 3.14
    // instead of pi makes the right-hand case about 90.046 and the downward one about 180.091; the
    // tolerance of 0.001 is tight enough to reject an exact 90 or 180.
    const Case cases[] = {
        {{0, 1}, {0, 0}, 0.f},
        {{1, 0}, {0, 0}, static_cast<float>(3.14159265358979 / 2 * 180 / 3.14)},
        {{-1, 0}, {0, 0}, static_cast<float>(360 - 3.14159265358979 / 2 * 180 / 3.14)},
        {{0, -1}, {0, 0}, static_cast<float>(3.14159265358979 * 180 / 3.14)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(cc::Tools::getPointsDegree(c.a, c.b), c.expected, 1e-3f);
    }
}

TEST(CcTools, ScreenPointsFlipAgainstTheDesignHeight)
{
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    engine::GLView* view = engine::GLView::createWithRect("test", engine::Rect(0, 0, 480, 854));
    view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::FIXED_WIDTH);
    director.setOpenGLView(view);
    // The height is read back because FIXED_WIDTH keeps only the width: the window's shape calls
    // for 720 × 854 / 480 = 1281 units, not the 1280 passed in.
    const float height = view->getDesignResolutionSize().height;
    struct Case {
        engine::Vec2 screen;
        engine::Vec2 scene;
    };
    const Case cases[] = {
        {{0.f, 0.f}, {0.f, height}},
        {{360.f, 100.f}, {360.f, height - 100.f}},
        {{720.f, height}, {720.f, 0.f}},
    };
    // Flipping y against a fixed height is its own inverse, so one table serves both directions; x
    // stays as it is.
    for (const Case& c : cases) {
        EXPECT_EQ(cc::Tools::ConvertPointToGL(c.screen), c.scene);
        EXPECT_EQ(cc::Tools::ConvertPointFromGL(c.scene), c.screen);
    }
    // The Director outlives the test, so the view set above must not be left for the next one.
    director.reset();
}

TEST(CcTools, PushFunctionToMainThreadQueuesInOrder)
{
    // The queue is shared by the whole process; functions left by another test would otherwise run
    // in drain().
    engine::MainThreadQueue::getInstance().clear();
    std::vector<int> order;
    cc::Tools::pushFunctionToMainThread([&order] { order.push_back(1); });
    cc::Tools::pushFunctionToMainThread([&order] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    engine::MainThreadQueue::getInstance().drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

} // namespace
