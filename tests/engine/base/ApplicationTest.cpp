/*
 * Checks that an Application registers itself as the current instance for as long as it lives, and
 * that opened URLs are both logged and passed to a handler. The handler belongs to the class and
 * not to one object, so it outlives a test unless it is cleared.
 */
#include "engine/base/Application.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class TestApp : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
};

} // namespace

TEST(Application, NewestIsCurrentAndContextAttrsDefault)
{
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        // The inner scope ends the object's life, so the last check sees the instance cleared by
        // the destructor.
        TestApp app;
        EXPECT_EQ(Application::getInstance(), &app);
        app.initGLContextAttrs();
        const GLContextAttrs& attrs = Application::getGLContextAttrs();
        EXPECT_EQ(attrs.redBits + attrs.greenBits + attrs.blueBits + attrs.alphaBits, 32);
        EXPECT_EQ(attrs.depthBits, 24);
        EXPECT_EQ(attrs.stencilBits, 8);
        EXPECT_EQ(attrs.multisamplingCount, 0);
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST(Application, OpenURLIsRecordedAndHandedToThePlatform)
{
    TestApp app;
    // With no handler set the call reports failure, yet the URL still appears in the list checked
    // at the end.
    EXPECT_FALSE(app.openURL("market://details?id=x"));
    std::string opened;
    Application::setOpenURLHandler([&opened](const std::string& url) {
        opened = url;
        return true;
    });
    EXPECT_TRUE(app.openURL("https://example.org/"));
    // The handler captures a local by reference and must not stay installed after the test.
    Application::setOpenURLHandler(nullptr);
    EXPECT_EQ(opened, "https://example.org/");
    EXPECT_EQ(app.getOpenedURLs(), (std::vector<std::string>{"market://details?id=x", "https://example.org/"}));
}
