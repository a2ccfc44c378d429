/*
 * Checks reading of clip and skeletal animation data, first through the loader alone and then
 * through the editor data manager that caches what the loader returns. The tests put files into
 * the fixture's resources, ask for them by name or class id and compare the data object, its name
 * and its counts. The loader makes a new object per call, while the manager hands out the one it
 * already has, so pointer comparison tells the two apart.
 */
#include "qenCore/animation/AnimationFileLoader.h"

#include "qenCore/animation/AnimationData.h"
#include "qenCore/animation/SpineAnimationData.h"
#include "qenCore/data/EditorDataManager.h"
#include "qenCore/scene/SceneCommonDataManager.h"
#include "tests/support/AnimationFiles.h"
#include "tests/support/DataFileWriters.h"
#include "tests/support/SkeletonFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class AnimationFileLoaderTest : public testsupport::SkeletonFixture {
protected:
    cc::AnimationFileLoader loader;
};

TEST_F(AnimationFileLoaderTest, ClipDataIsReadAndNamed)
{
    testsupport::ActorFile file;
    file.addFrame({{0, 0}});
    file.addAction({testsupport::ActorFile::Step{}});
    addResource("ANIMATION/coin.actor", file.bytes());

    const auto data = loader.loadAnimationData("coin", "ANIMATION/coin.actor");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getFileName(), "coin");
    EXPECT_EQ(data->getActionCount(), 1);
    // The first result is still held in data, so a different pointer proves that a second object
    // was made.
    EXPECT_NE(loader.loadAnimationData("coin", "ANIMATION/coin.actor"), data) << "the loader reads anew; the cache shares";

    EXPECT_EQ(loader.loadAnimationData("ghost", "ANIMATION/ghost.actor"), nullptr);
}

TEST_F(AnimationFileLoaderTest, SkeletalDataIsReadAndNamedWithDurationsByAction)
{
    testsupport::SkeletonSideFile side;
    side.actions = {{"attack", {}, {}}, {"walk", {}, {}}, {"fly", {}, {}}};
    addResource("ANIMATION/hero.sp", side.bytes());

    const auto data = loader.loadSpineAnimationData("hero");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getFileName(), "hero");
    EXPECT_FLOAT_EQ(loader.getSpineAnimationDuration(*data, 0), 0.5f);
    EXPECT_FLOAT_EQ(loader.getSpineAnimationDuration(*data, 1), 1.f);
    // Action 2 is listed but still gives -1, the same answer as index 3, which lies past the three
    // listed actions.
    EXPECT_FLOAT_EQ(loader.getSpineAnimationDuration(*data, 2), -1.f);
    EXPECT_FLOAT_EQ(loader.getSpineAnimationDuration(*data, 3), -1.f);

    EXPECT_EQ(loader.loadSpineAnimationData("ghost"), nullptr);
}

// The editor data manager keeps the two caches this loader fills: tested here with the real
// files.
class AnimationCachesTest : public testsupport::SkeletonFixture {
protected:
    void SetUp() override
    {
        SkeletonFixture::SetUp();
        testsupport::SceneConfigFile config;
        // The position in this list is the class id: coin is 0 and hero is 1, and an id such as 9
        // has no entry.
        config.classes = {{false, 0, 0, 0, "coin"}, {false, 0, 0, 0, "hero"}};
        addResource("Scene/scene.config", config.bytes());
        ASSERT_TRUE(scenes.initWithFile("Scene/scene.config"));
        editor.setAnimationDataLoader(std::make_unique<cc::AnimationFileLoader>());
    }
    // Both managers are singletons that live on after the test, so the loader and the scene table
    // are taken out of them before the base fixture is torn down.
    void TearDown() override
    {
        editor.setAnimationDataLoader(nullptr);
        scenes.clear();
        SkeletonFixture::TearDown();
    }
    // The number of actions marks which version of the file was read.
    static std::string coinFile(int actions)
    {
        testsupport::ActorFile file;
        file.addFrame({{0, 0}});
        for (int i = 0; i < actions; ++i) file.addAction({testsupport::ActorFile::Step{}});
        return file.bytes();
    }

    cc::SceneCommonDataManager& scenes = cc::SceneCommonDataManager::getInstance();
    cc::EditorDataManager& editor = cc::EditorDataManager::getInstance();
};

// Two players of one animation share one data object: the file is read once, by class id or
// by name; a file that cannot be loaded gives null and is tried again next time.
TEST_F(AnimationCachesTest, EachFileIsReadOnceAndUnloadableFilesGiveNull)
{
    addResource("ANIMATION/coin.actor", coinFile(1));
    const auto first = editor.getAnimationDataBy(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getFileName(), "coin");
    addResource("ANIMATION/coin.actor", coinFile(2)); // not read again
    EXPECT_EQ(editor.getAnimationDataBy("coin"), first);
    EXPECT_EQ(editor.getAnimationDataBy(0)->getActionCount(), 1);

    // Asking before the file exists matters: if the failure were remembered, the request after
    // ghost.actor is added would still give null.
    EXPECT_EQ(editor.getAnimationDataBy("ghost"), nullptr);
    EXPECT_EQ(editor.getAnimationDataBy(9), nullptr) << "no such class";
    addResource("ANIMATION/ghost.actor", coinFile(3));
    ASSERT_NE(editor.getAnimationDataBy("ghost"), nullptr);
    EXPECT_EQ(editor.getAnimationDataBy("ghost")->getActionCount(), 3);

    testsupport::SkeletonSideFile side;
    side.actions = {{"attack", {}, {}}, {"walk", {}, {}}};
    addResource("ANIMATION/hero.sp", side.bytes());
    const auto hero = editor.getSpineAnimationDataBy(1);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getFileName(), "hero");
    EXPECT_EQ(editor.getSpineAnimationDataBy("hero"), hero);
    // Class 1 is hero; its action 1 (walk) lasts 1, and index 2 is past its two actions.
    EXPECT_FLOAT_EQ(editor.getSpineAnimationDurationBy(1, 1), 1.f);
    EXPECT_FLOAT_EQ(editor.getSpineAnimationDurationBy(1, 2), -1.f);
    EXPECT_EQ(editor.getSpineAnimationDataBy("coin"), nullptr) << "no skeleton of that name";
}

} // namespace
