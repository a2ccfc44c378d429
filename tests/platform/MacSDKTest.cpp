/*
 * Checks how a dotted path is followed through the JSON resource raw/default.json and how long the
 * parsed result is kept. The tests write that resource into temporary roots and read it back
 * through getRemoteConfig. The parsed document is shared by the whole process, so the fixture
 * resets it on both sides of a test, and a rewritten file shows only after another reset.
 */
#include "platform/MacSDK.h"

#include "tests/support/TempFileRoots.h"

#include <gtest/gtest.h>

namespace {

class MacSDKTest : public ::testing::Test {
protected:
    void SetUp() override { MacSDK::reset(); }
    void TearDown() override { MacSDK::reset(); }
    testsupport::TempFileRoots roots;
};

TEST_F(MacSDKTest, PathWalksMembersUntilOneIsMissingOrNotAnObject)
{
    roots.writeResource("raw/default.json", R"({"ads":{"home":{"seconds":30},"on":true},"isA_firstgift ":false,"n":4})");
    EXPECT_EQ(MacSDK::getRemoteConfig("ads.home.seconds").GetInt(), 30);
    EXPECT_TRUE(MacSDK::getRemoteConfig("ads.on").GetBool());
    EXPECT_TRUE(MacSDK::getRemoteConfig("isA_firstgift ").IsBool());
    // The three members are ads, the key that ends in a space, and n.
    EXPECT_EQ(MacSDK::getRemoteConfig("").MemberCount(), 3u);
    EXPECT_EQ(MacSDK::getRemoteConfig().MemberCount(), 3u);
    // The walk ends where a member is missing, or where the value is not an object.
    EXPECT_TRUE(MacSDK::getRemoteConfig("ads.missing").HasMember("home"));
    EXPECT_TRUE(MacSDK::getRemoteConfig("missing").HasMember("ads"));
    EXPECT_EQ(MacSDK::getRemoteConfig("n.deeper").GetInt(), 4);
}

TEST_F(MacSDKTest, FileIsReadOnceForTheProcess)
{
    roots.writeResource("raw/default.json", R"({"v":1})");
    EXPECT_EQ(MacSDK::getRemoteConfig("v").GetInt(), 1);
    roots.writeResource("raw/default.json", R"({"v":2})");
    EXPECT_EQ(MacSDK::getRemoteConfig("v").GetInt(), 1);
    MacSDK::reset();
    EXPECT_EQ(MacSDK::getRemoteConfig("v").GetInt(), 2);
}

TEST_F(MacSDKTest, MissingShortOrNonObjectFilesGiveAnEmptyDocument)
{
    // The null entry must stay first: later contents overwrite the same file, and nothing deletes
    // it between rounds.
    const char* contents[] = {nullptr, "", "{}", "[1,2,3]", "\"text\"", "{\"a\":", "not json at all"};
    for (const char* content : contents) {
        MacSDK::reset();
        if (content)
            roots.writeResource("raw/default.json", content);
        const rapidjson::Value& whole = MacSDK::getRemoteConfig("a");
        ASSERT_TRUE(whole.IsObject()) << (content ? content : "(no file)");
        EXPECT_EQ(whole.MemberCount(), 0u) << (content ? content : "(no file)");
    }
}

} // namespace
