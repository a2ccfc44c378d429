/*
 * Checks how command line arguments become desktop options, and how the default data folder is
 * found from the program's path. Parsing gets the arguments without the program name, returns
 * false on bad input and leaves a message in the error string. A fresh options object is used for
 * each parse, so defaults are not mixed with earlier values.
 */
#include "app/desktop/DesktopOptions.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using qen::DesktopOptions;

namespace {

TEST(DesktopOptions, DefaultsToAWindowOfTheStartUpFrameSize)
{
    DesktopOptions options;
    std::string error;
    ASSERT_TRUE(options.parse({}, error));
    EXPECT_FALSE(options.headless());
    EXPECT_EQ(options.frameWidth, 480);
    EXPECT_EQ(options.frameHeight, 854);
    EXPECT_TRUE(options.screenshot.empty());
}

TEST(DesktopOptions, ReadsEveryOption)
{
    DesktopOptions options;
    std::string error;
    ASSERT_TRUE(options.parse({"--frames", "3", "--screenshot", "out.png", "--size", "640x960", "--resources", "res"},
                              error))
        << error;
    EXPECT_TRUE(options.headless());
    EXPECT_EQ(options.frames, 3);
    EXPECT_EQ(options.screenshot, "out.png");
    EXPECT_EQ(options.frameWidth, 640);
    EXPECT_EQ(options.frameHeight, 960);
    EXPECT_EQ(options.resources, "res");

    // Zero is a valid frame count and still means headless, so headless cannot be tested as frames
    // > 0.
    DesktopOptions zero;
    ASSERT_TRUE(zero.parse({"--frames", "0"}, error));
    EXPECT_TRUE(zero.headless());
}

TEST(DesktopOptions, RefusesBadArguments)
{
    // Covers a missing value, a negative, trailing or empty number, a size with one part, a zero
    // or oversized side, and unknown options.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},        {"--frames", "-1"},       {"--frames", "3x"},     {"--frames", ""},
        {"--size", "480"},   {"--size", "0x854"},      {"--size", "480x99999"}, {"--size", "x"},
        {"--fullscreen"},    {"--screenshot"},         {"-h"},
    };
    for (const auto& arguments : bad) {
        DesktopOptions options;
        std::string error;
        EXPECT_FALSE(options.parse(arguments, error)) << arguments[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(DesktopOptions, DataFolderAndDeviceSize)
{
    DesktopOptions plain;
    std::string error;
    ASSERT_TRUE(plain.parse({}, error));
    EXPECT_FALSE(plain.frameSizeGiven) << "the application makes its own window";

    DesktopOptions options;
    ASSERT_TRUE(options.parse({"--data", "game", "--size", "1080x2340", "--writable", "saves"}, error)) << error;
    // --data fills the same field as --resources in the test above.
    EXPECT_EQ(options.resources, "game");
    EXPECT_EQ(options.writable, "saves");
    EXPECT_TRUE(options.frameSizeGiven);

    testsupport::TempDir folder;
    // The path is joined without a separator, so path() already ends with one. The program file
    // itself is never created; the lookup needs just its folder.
    const std::string program = folder.path() + "qen_desktop";
    EXPECT_EQ(DesktopOptions::defaultDataFolder(program), "") << "no data folder: the current folder";
    folder.writeFile("data/readme.txt", "x");
    EXPECT_EQ(DesktopOptions::defaultDataFolder(program), folder.path() + "data");
}

} // namespace
