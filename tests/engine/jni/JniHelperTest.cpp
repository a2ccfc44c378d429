/*
 * Exercises the JNI helper against a real Java VM by calling standard library classes, so no Java
 * code of its own is needed. It covers static calls with their fallbacks, text conversion in both
 * directions, and use from a second thread. The VM pointer is state shared by the whole helper:
 * one test clears it and puts it back, and the fixture sets it again after each of its tests.
 */
#include "engine/jni/JniHelper.h"
#include "tests/support/TestJvm.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

// Supplies the calling thread's env and, after every test, checks that no Java exception is
// pending and that the captured messages hold no "WARNING".
class JniHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        env = testsupport::TestJvm::env();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // env without checking it.
        ASSERT_NE(env, nullptr);
    }
    void TearDown() override
    {
        EXPECT_FALSE(env->ExceptionCheck());
        const std::string messages = testsupport::TestJvm::takeMessages();
        EXPECT_EQ(messages.find("WARNING"), std::string::npos) << messages;
        JniHelper::setJavaVM(testsupport::TestJvm::vm());
    }
    JNIEnv* env = nullptr;
};

// Uses no fixture, because it must also run where no VM could be started. Each fallback differs
// from the real result, such as 7 against a parsed 42, so a call that got through would show.
TEST(JniHelperWithoutVM, EveryLookupFailsAndCallsReturnTheirFallback)
{
    JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "java/lang/Integer", "parseInt", "(Ljava/lang/String;)I"));
    EXPECT_EQ(info.env, nullptr);
    EXPECT_FALSE(JniHelper::callStaticVoidMethod("java/lang/System", "gc", "()V"));
    EXPECT_EQ(JniHelper::callStaticMethod(7, "java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", "42"), 7);
    EXPECT_EQ(JniHelper::callStaticMethod(std::string("{}"), "java/lang/String", "valueOf", "(I)Ljava/lang/String;", 3),
              "{}");
    // The fixture's SetUp does not set the VM pointer, so leaving it null here would break the
    // tests that follow.
    if (testsupport::TestJvm::vm())
        JniHelper::setJavaVM(testsupport::TestJvm::vm());
}

TEST_F(JniHelperTest, StaticCallsOfEachResultKind)
{
    // The fallback given first differs from the expected result, so a failed call can't pass as a
    // success. In the radix case, 255 in base 16 gives "ff".
    EXPECT_EQ(JniHelper::callStaticMethod(0, "java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", "-1234"), -1234);
    EXPECT_TRUE(JniHelper::callStaticMethod(false, "java/lang/Boolean", "parseBoolean", "(Ljava/lang/String;)Z",
                                            std::string("TRUE")));
    EXPECT_EQ(JniHelper::callStaticMethod(std::string(), "java/lang/String", "valueOf", "(Z)Ljava/lang/String;", true),
              "true");
    EXPECT_EQ(JniHelper::callStaticMethod(std::string(), "java/lang/Integer", "toString", "(II)Ljava/lang/String;", 255,
                                          16),
              "ff");
    EXPECT_TRUE(JniHelper::callStaticVoidMethod("java/lang/System", "gc", "()V"));
}

TEST_F(JniHelperTest, FailedLookupsAndThrowingCallsLeaveNoExceptionPending)
{
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "no/such/Class", "run", "()V"));
    EXPECT_FALSE(env->ExceptionCheck());
    // The class and method name exist but not with this signature, so the lookup fails at a later
    // step than for the missing class. The info must then hold no class reference.
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "java/lang/Integer", "parseInt", "(I)I"));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(info.classID, nullptr);
    // parseInt throws NumberFormatException: the fallback comes back and the exception is cleared.
    EXPECT_EQ(JniHelper::callStaticMethod(-5, "java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", "x"), -5);
    EXPECT_FALSE(env->ExceptionCheck());
    // Integer.toString has no overload taking a String, so here the lookup fails, whereas the
    // parseInt call above is found and throws.
    EXPECT_EQ(JniHelper::callStaticMethod(std::string("none"), "java/lang/Integer", "toString",
                                          "(Ljava/lang/String;)Ljava/lang/String;", "x"),
              "none");
}

TEST_F(JniHelperTest, TextRoundTripsAsUtf8IncludingCharactersOutsideTheBasicPlane)
{
    // Covers characters of one to four UTF-8 bytes. The four-byte ones matter most, because JNI's
    // own modified UTF-8 functions encode them differently from standard UTF-8.
    const std::string texts[] = {"", "plain", "caf\xC3\xA9 \xE2\x82\xAC", "clef \xF0\x9D\x84\x9E and \xF0\x9F\x98\x80",
                                 "isA_firstgift "};
    for (const std::string& text : texts) {
        jstring made = JniHelper::utf8ToJstring(env, text);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(JniHelper::jstringToUtf8(env, made), text);
        // Local references otherwise pile up until control returns to Java or the thread detaches.
        env->DeleteLocalRef(made);
    }
    // U+1D11E is one code point but two UTF-16 units on the Java side.
    jstring clef = JniHelper::utf8ToJstring(env, "\xF0\x9D\x84\x9E");
    EXPECT_EQ(env->GetStringLength(clef), 2);
    env->DeleteLocalRef(clef);
    EXPECT_EQ(JniHelper::jstringToUtf8(env, nullptr), "");
}

TEST_F(JniHelperTest, InvalidTextBecomesReplacementCharacters)
{
    const std::string replacement = "\xEF\xBF\xBD";
    // The number of replacements follows the rejected bytes: two for C0 AF, three for ED A0 80,
    // one for a lone C3. The first literal is split because "b" would be read as part of the hex
    // escape, and the last gives its length since a plain literal would end at the zero.
    const struct {
        std::string utf8;
        std::string expected;
    } cases[] = {
        {"a\xFF"
         "b",
         "a" + replacement + "b"},
        {"\xC3", replacement},                          // truncated sequence
        {"\xC0\xAF", replacement + replacement},        // overlong "/"
        {"\xED\xA0\x80", replacement + replacement + replacement}, // a surrogate written as UTF-8
        {std::string("nul\0in", 6), std::string("nul\0in", 6)},
    };
    for (const auto& c : cases) {
        jstring made = JniHelper::utf8ToJstring(env, c.utf8);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(JniHelper::jstringToUtf8(env, made), c.expected);
        env->DeleteLocalRef(made);
    }
    // An unpaired surrogate on the Java side.
    const jchar lone[] = {u'x', 0xD800, u'y'};
    // Built from raw UTF-16 units, which lets Java hold an unpaired surrogate that valid UTF-8
    // could not express.
    jstring java = env->NewString(lone, 3);
    EXPECT_EQ(JniHelper::jstringToUtf8(env, java), "x" + replacement + "y");
    env->DeleteLocalRef(java);
}

TEST_F(JniHelperTest, OtherThreadsAreAttachedOnFirstUse)
{
    int parsed = 0;
    bool hadEnv = false;
    // An env belongs to one thread, so the worker can't borrow the fixture's and the helper has to
    // attach it. Results are read after join, which orders the worker's writes before the checks.
    std::thread worker([&] {
        hadEnv = JniHelper::getEnv() != nullptr;
        parsed = JniHelper::callStaticMethod(0, "java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", "99");
    });
    worker.join();
    EXPECT_TRUE(hadEnv);
    EXPECT_EQ(parsed, 99);
}

} // namespace
