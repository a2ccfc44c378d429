#include "app/scenes/PreloadScene.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/Image.h"

#include "tests/support/PictureWriter.h"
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

// Counts the pixels of `image` inside the rectangle for which `test` holds.
template <typename Test>
int countPixels(const engine::Image& image, int x0, int y0, int x1, int y1, Test test)
{
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            count += test(image.getPixel(x, y)) ? 1 : 0;
    return count;
}

bool isBlack(const engine::Color4B& c)
{
    return c.r == 0 && c.g == 0 && c.b == 0;
}

// Runs the program headless for `frames` frames on the data folder `data` and reads its
// screenshot (null when there is none); checks the frame size of the desktop window.
engine::RefPtr<engine::Image> screenshotAfter(const char* frames, const std::string& data, const std::string& shot)
{
    EXPECT_EQ(runProgram({"--frames", frames, "--screenshot", shot, "--data", data, "--writable", data + "saved"}), 0);
    engine::RefPtr<engine::Image> image = readPng(shot);
    if (image) {
        EXPECT_EQ(image->getWidth(), 480);
        EXPECT_EQ(image->getHeight(), 854);
    }
    return image;
}

// A data folder holding an orange cover picture of 180 x 180 design points: 120 x 120
// pixels in the 480 x 854 window, which is 720 points wide.
void writeCoverPicture(const testsupport::TempDir& folder)
{
    folder.writeFile(qen::PreloadScene::kCoverPicture,
                     testsupport::pngBytes(*testsupport::solidImage(180, 180, engine::Color4B(255, 128, 0, 255))));
}

TEST(DesktopProgram, HeadlessRunShowsThePreloadSceneWithTheCoverPicture)
{
    testsupport::TempDir folder;
    writeCoverPicture(folder);
    engine::RefPtr<engine::Image> image = screenshotAfter("3", folder.path(), folder.path() + "shot.png");
    ASSERT_TRUE(image);

    // Black everywhere but the picture, centred on the window.
    EXPECT_TRUE(isBlack(image->getPixel(2, 2)));
    EXPECT_TRUE(isBlack(image->getPixel(477, 851)));
    EXPECT_TRUE(isBlack(image->getPixel(240, 100)));
    EXPECT_TRUE(isBlack(image->getPixel(240 - 64, 427)));
    EXPECT_TRUE(isBlack(image->getPixel(240, 427 + 64)));
    const auto orange = [](const engine::Color4B& c) { return c.r == 255 && c.g == 128 && c.b == 0; };
    EXPECT_EQ(countPixels(*image, 240 - 56, 427 - 56, 240 + 56, 427 + 56, orange), 112 * 112);
}

TEST(DesktopProgram, HeadlessRunReachesTheCoverScene)
{
    testsupport::TempDir folder;
    writeCoverPicture(folder);
    // 30 frames of delay and 61 preload steps, then the cover scene with its empty form: the
    // preload scene's picture is gone.
    engine::RefPtr<engine::Image> image = screenshotAfter("100", folder.path(), folder.path() + "cover.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(countPixels(*image, 0, 0, 480, 854, isBlack), 480 * 854);
}

TEST(DesktopProgram, MissingDataGivesABlackScreen)
{
    testsupport::TempDir folder;
    for (const char* frames : {"3", "100"}) {
        engine::RefPtr<engine::Image> image =
            screenshotAfter(frames, folder.path() + "missing", folder.path() + "missing" + frames + ".png");
        ASSERT_TRUE(image);
        EXPECT_EQ(countPixels(*image, 0, 0, 480, 854, isBlack), 480 * 854) << frames << " frames";
    }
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
