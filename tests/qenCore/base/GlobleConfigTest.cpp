#include "qenCore/base/GlobleConfig.h"

#include "qenCore/data/FileEncryptManager.h"
#include "qenCore/data/FileUtilsExtendAndroid.h"

#include "tests/support/ResourceFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(GlobleConfig, PathFormats)
{
    const cc::GlobleConfig& config = cc::GlobleConfig::getInstance();
    EXPECT_EQ(config.getAnimationImagePath("a.png"), "vfs/a.png");
    EXPECT_EQ(config.getAnimationDataPath("hero"), "ANIMATION/hero.actor");
    EXPECT_EQ(config.getSpineAnimationDataPath("hero"), "ANIMATION/hero.sp");
    EXPECT_EQ(config.getSceneDataPath("level1"), "Scene/level1.sc");
    EXPECT_EQ(config.getSpineJsonDataPath("fx"), "EFFECT/fx.json");
    EXPECT_EQ(config.getSpineAtlasDataPath("fx"), "EFFECT/fx.atlas");
    EXPECT_EQ(config.getSceneDataPath("%s%n"), "Scene/%s%n.sc") << "a name is data, never a format";
    EXPECT_EQ(config.getSceneDataPath(std::string(600, 'x')).size(), 511u);
}

TEST(GlobleConfig, DesignSizeInstallsTheFileDelegateFirst)
{
    testsupport::ResourceFolder folder;
    cc::GlobleConfig& config = cc::GlobleConfig::getInstance();
    cc::FileEncryptManager::reset();
    config.setDesignResolutionSize(engine::Size(720.f, 1280.f));
    EXPECT_TRUE(cc::FileEncryptManager::isActive());
    EXPECT_NE(dynamic_cast<cc::FileUtilsExtendAndroid*>(engine::FileUtils::getInstance()), nullptr);
    EXPECT_EQ(config.getDesignResolutionSize(), engine::Size(720.f, 1280.f));
    EXPECT_EQ(config.getHalfDesignResolutionSize(), engine::Size(360.f, 640.f));
}

} // namespace
