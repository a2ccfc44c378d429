#include "app/PlaceholderApplication.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/Image.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the desktop program with the arguments; its exit status (-1 when it did not run).
int runProgram(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), QEN_DESKTOP_PROGRAM);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

engine::RefPtr<engine::Image> readPng(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
    if (bytes.empty()
        || !image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
        return nullptr;
    return image;
}

TEST(DesktopProgram, HeadlessRunWritesTheLastFrame)
{
    testsupport::TempDir folder;
    const std::string shot = folder.path() + "shot.png";
    ASSERT_EQ(runProgram({"--frames", "3", "--screenshot", shot, "--resources", folder.path()}), 0);

    engine::RefPtr<engine::Image> image = readPng(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getWidth(), 480);
    EXPECT_EQ(image->getHeight(), 854);

    // The placeholder: a colour layer everywhere, the white title in the middle.
    const engine::Color4B background = qen::PlaceholderApplication::kBackground;
    EXPECT_EQ(image->getPixel(2, 2), background);
    EXPECT_EQ(image->getPixel(477, 851), background);
    EXPECT_EQ(image->getPixel(240, 100), background);
    int white = 0;
    for (int y = 400; y < 454; ++y)
        for (int x = 100; x < 380; ++x) {
            const engine::Color4B c = image->getPixel(x, y);
            white += c.r > 240 && c.g > 240 && c.b > 240;
        }
    EXPECT_GT(white, 200);
}

TEST(DesktopProgram, FrameSizeOptionAndBadArguments)
{
    testsupport::TempDir folder;
    const std::string shot = folder.path() + "small.png";
    ASSERT_EQ(runProgram({"--frames", "1", "--size", "320x200", "--screenshot", shot}), 0);
    engine::RefPtr<engine::Image> image = readPng(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getWidth(), 320);
    EXPECT_EQ(image->getHeight(), 200);

    EXPECT_EQ(runProgram({"--frames", "nope"}), 2);
    EXPECT_EQ(runProgram({"--frames", "1", "--screenshot", folder.path() + "no/such/folder/x.png"}), 1);
}

} // namespace
