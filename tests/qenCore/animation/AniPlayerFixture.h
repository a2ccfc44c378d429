#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "qenCore/animation/AnimationFileLoader.h"
#include "qenCore/base/GlobleConfig.h"
#include "qenCore/data/EditorDataManager.h"
#include "qenCore/data/InputStream.h"
#include "qenCore/scene/SceneCommonDataManager.h"
#include "qenCore/sound/SoundManager.h"
#include "tests/support/AnimationFiles.h"
#include "tests/support/BigEndianWriter.h"
#include "tests/support/DataFileWriters.h"
#include "tests/support/SkeletonFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// The animation players' world: the hero skeleton (see heroSkeleton) in the resources, the
// scene table naming animation classes 0 "coin" (a clip), 1 "hero" (a skeleton) and 2
// "ghost" (no file), the real animation loader behind the editor data caches, and the sound
// table "s0".."s3" played into a recording audio engine.
class AniPlayerFixture : public SkeletonFixture {
protected:
    static constexpr int kCoin = 0;
    static constexpr int kHero = 1;
    static constexpr int kGhost = 2;

    void SetUp() override
    {
        SkeletonFixture::SetUp();
        engine::AudioEngine::setCurrent(&audio);
        writeSceneTable({});
        editor().setAnimationDataLoader(std::make_unique<cc::AnimationFileLoader>());
        BigEndianWriter music;
        music.WriteJInt16(4);
        for (const char* name : {"s0", "s1", "s2", "s3"}) music.WriteStringUTF8(name);
        useSoundTable(music.str());
    }
    void TearDown() override
    {
        editor().setAnimationDataLoader(nullptr);
        cc::SceneCommonDataManager::getInstance().clear();
        BigEndianWriter noSounds;
        noSounds.WriteJInt16(0);
        useSoundTable(noSounds.str());
        cc::GlobleConfig::getInstance().setAnimationTimeScale(1.f);
        engine::AudioEngine::setCurrent(nullptr);
        SkeletonFixture::TearDown();
    }

    static cc::EditorDataManager& editor() { return cc::EditorDataManager::getInstance(); }

    // Rewrites the scene table with the three classes and the given additive images.
    void writeSceneTable(const std::vector<std::pair<std::string, bool>>& images)
    {
        SceneConfigFile config;
        config.classes = {{false, 0, 0, 0, "coin"}, {false, 0, 0, 0, "hero"}, {false, 0, 0, 0, "ghost"}};
        config.images = images;
        addResource("Scene/scene.config", config.bytes());
        ASSERT_TRUE(cc::SceneCommonDataManager::getInstance().initWithFile("Scene/scene.config"));
    }
    void addCoin(const ActorFile& file) { addResource("ANIMATION/coin.actor", file.bytes()); }
    // The hero's side file: actions 0 "attack" (0.5 s) and 1 "walk" (1 s), with the boxes and
    // sound cues given.
    void addHeroSide(const std::vector<SkeletonSideFile::Cue>& cues = {}, Ltrb attackCollision = {-10, -20, 10, 20})
    {
        SkeletonSideFile side;
        side.cues = cues;
        side.actions = {{"attack", {0, 0, 4, 4}, attackCollision}, {"walk", {1, 1, 3, 3}, {-6, -8, 6, 8}}};
        addResource("ANIMATION/hero.sp", side.bytes());
    }
    static void useSoundTable(const std::string& bytes)
    {
        std::vector<unsigned char> contents(bytes.begin(), bytes.end());
        cc::InputStream stream(std::move(contents));
        cc::SoundManager::getInstance().initWithStream(stream);
    }
    // The sound files started so far.
    std::vector<std::string> sounds() const { return audio.playedPaths(); }

    engine::RecordingAudioEngine audio;
};

} // namespace testsupport
