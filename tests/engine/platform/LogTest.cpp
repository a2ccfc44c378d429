/*
 * Sends messages through the engine's logging entry points while a LogCapture is alive, then
 * compares the recorded level, tag and text. The second test nests two captures to show that the
 * innermost one receives messages and that the outer one takes over again when the inner scope
 * ends.
 */
#include "engine/platform/Log.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(Log, CaptureRecordsLevelTagAndFormattedMessage)
{
    testsupport::LogCapture capture;
    engine::log(engine::LogLevel::Warn, "board", "cell %d,%d: %s", 3, 4, "empty");
    // The return value is the formatted length: "JNI_OnLoad ok" has 10 + 1 + 2 = 13 characters.
    EXPECT_EQ(engine::logPrint(3, "main", "JNI_OnLoad %s", "ok"), 13);
    // An unknown priority must come out as Info, and a null tag as an empty one.
    engine::logPrint(42, nullptr, "odd priority");
    engine::engineLog("LoadFile :%s Failed!", "a.bin");
    std::string longText(5000, 'x');
    engine::log(engine::LogLevel::Error, "t", "%s", longText.c_str());

    auto records = capture.records();
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].level, engine::LogLevel::Warn);
    EXPECT_EQ(records[0].tag, "board");
    EXPECT_EQ(records[0].message, "cell 3,4: empty");
    EXPECT_EQ(records[1].level, engine::LogLevel::Debug);
    EXPECT_EQ(records[1].tag, "main");
    EXPECT_EQ(records[1].message, "JNI_OnLoad ok");
    EXPECT_EQ(records[2].level, engine::LogLevel::Info);
    EXPECT_EQ(records[2].tag, "");
    EXPECT_EQ(records[3].tag, "engine");
    EXPECT_TRUE(capture.contains("LoadFile :a.bin Failed!"));
    EXPECT_EQ(records[4].message, longText);
}

TEST(Log, NestedCapturesRestoreThePreviousSink)
{
    testsupport::LogCapture outer;
    {
        testsupport::LogCapture inner;
        engine::log(engine::LogLevel::Info, "t", "inner");
        EXPECT_TRUE(inner.contains("inner"));
    }
    engine::log(engine::LogLevel::Info, "t", "outer");
    EXPECT_FALSE(outer.contains("inner"));
    EXPECT_TRUE(outer.contains("outer"));
}

} // namespace
