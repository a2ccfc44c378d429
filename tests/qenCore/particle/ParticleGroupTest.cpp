#include "qenCore/particle/ParticleGroup.h"

#include "engine/base/RefPtr.h"
#include "engine/renderer/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "qenCore/particle/ExtendParticleDataManager.h"
#include "qenCore/particle/ParticleLayer.h"
#include "qenCore/particle/ParticleSystemExtend.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ParticleEffectFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using cc::ExtendParticleDataManager;
using cc::ParticleGroup;
using cc::ParticleLayer;
using cc::ParticleSystemExtend;
using testsupport::Dec;
using testsupport::emitterDescription;
using testsupport::groupOf;
using testsupport::ParticleFile;

// Group "fx", layer "main": emitter "a" (bursts of 3, life 0.2 s, one 0.1 s loop) and "b"
// (life 0.4 s); both finish and remove themselves. Group "puff": one short emitter.
ParticleFile effectFile(int16_t version)
{
    ParticleFile file;
    file.version = version;
    ParticleFile::Emitter spark{"spark", Dec(0), Dec(0), 4, "", {}};
    ParticleFile::Emitter a{"a", Dec(10), Dec(20), 2, "", {spark}};
    ParticleFile::Emitter b{"b", Dec(0), Dec(0), 1, "", {}};
    file.groups = {groupOf("fx", {a, b}), groupOf("puff", {{"p", Dec(0), Dec(0), 0, "", {}}})};
    file.groups[0].zOrder = 3;
    file.descriptions = {emitterDescription("fx\\main\\a", false, Dec(3), Dec(1, 2), 3, Dec(1, 1)),
                         emitterDescription("fx\\main\\b", false, Dec(2), Dec(1, 4), 2, Dec(1, 1)),
                         emitterDescription("fx\\main\\a\\spark", true, Dec(2), Dec(1, 1), 2, Dec(1, 1)),
                         emitterDescription("puff\\main\\p", false, Dec(1), Dec(1, 1), 1, Dec(1, 1))};
    return file;
}

class ParticleGroupTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        srand48(3);
        director().setRenderer(&renderer);
        scene = engine::Scene::create();
        director().runWithScene(scene);
        director().stepFrame();
    }
    void TearDown() override
    {
        group = nullptr;
        scene = nullptr;
        EngineTest::TearDown();
    }

    void load(const ParticleFile& file) { ASSERT_TRUE(testsupport::loadParticleFile(file)); }

    // Groups in the scene with the spawned-group tag.
    int spawnedGroupsIn(engine::Node* node) const
    {
        int n = 0;
        for (engine::Node* child : node->getChildren())
            if (child->getTag() == ParticleSystemExtend::kSpawnedGroupTag && dynamic_cast<ParticleGroup*>(child)) ++n;
        return n;
    }

    engine::NullRenderer renderer;
    engine::RefPtr<engine::Scene> scene;
    engine::RefPtr<ParticleGroup> group;
};

class ParticleGroupVersionTest : public ParticleGroupTest, public ::testing::WithParamInterface<int16_t> {};

// Emitters finish one by one; the layer finishes with its last emitter, the group with its
// last layer: the group's callbacks run once, it hides, and it leaves the scene at the
// start of the next frame.
TEST_P(ParticleGroupVersionTest, CountersCascadeAndTheFinishedGroupRemovesItselfAfterTheFrame)
{
    load(effectFile(GetParam()));
    group = ExtendParticleDataManager::getInstance().createParticleGroupByName("fx");
    ASSERT_TRUE(group);
    scene->addChild(group);
    ParticleLayer* layer = group->getParticleLayer("main");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(group->getLocalZOrder(), 3);
    EXPECT_EQ(layer->getEmitterTotal(), 2);
    EXPECT_EQ(group->getLayerTotal(), 1);
    EXPECT_TRUE(group->isRunning());
    ParticleSystemExtend* a = layer->getEmitter("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getName(), "fx\\main\\a");
    EXPECT_EQ(a->getPosition(), engine::Vec2(10.f, 20.f));
    EXPECT_EQ(a->getLocalZOrder(), 2);
    EXPECT_EQ(a->getOwner(), group.get());

    int finished = 0, stopped = 0;
    bool visibleAtFinish = true;
    group->finishedCallback = [&](engine::Node* node) {
        EXPECT_EQ(node, group.get());
        ++finished;
    };
    group->stoppedCallback = [&](engine::Node*) { ++stopped; };

    ASSERT_TRUE(director().runUntil([&] { return layer->getAliveEmitterCount() == 1; }, 120));
    EXPECT_EQ(layer->getEmitter("a"), nullptr); // finished and out of the map
    EXPECT_NE(layer->getEmitter("b"), nullptr);
    EXPECT_EQ(layer->getRunningEmitterCount(), 1);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(group->isRunning());

    ASSERT_TRUE(director().runUntil([&] { return finished == 1; }, 120));
    visibleAtFinish = group->isVisible();
    EXPECT_FALSE(visibleAtFinish);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(group->isRunning());
    EXPECT_EQ(group->getAliveLayerCount(), 0);
    EXPECT_EQ(group->getParent(), scene.get()); // still there for the rest of this frame
    director().stepFrame();
    EXPECT_EQ(group->getParent(), nullptr);
    EXPECT_EQ(finished, 1);
}

INSTANTIATE_TEST_SUITE_P(Versions, ParticleGroupVersionTest, ::testing::Values(int16_t{102}, int16_t{106}));

TEST_F(ParticleGroupTest, UnknownGroupGivesNull)
{
    load(effectFile(106));
    ExtendParticleDataManager& manager = ExtendParticleDataManager::getInstance();
    EXPECT_TRUE(manager.isParticleGroupExist("fx"));
    EXPECT_FALSE(manager.isParticleGroupExist("nothing"));
    EXPECT_EQ(manager.createParticleGroupByName("nothing"), nullptr);
    EXPECT_EQ(manager.createParticleGroupByName("nothing", {1.f, 2.f}), nullptr);
}

// The removal waits for the next frame's queue and is skipped when the group is gone.
TEST_F(ParticleGroupTest, RemovalIsSkippedWhenTheGroupIsGoneFirst)
{
    load(effectFile(106));
    group = ExtendParticleDataManager::getInstance().createParticleGroupByName("fx");
    scene->addChild(group);
    bool done = false;
    group->finishedCallback = [&](engine::Node*) { done = true; };
    ASSERT_TRUE(director().runUntil([&] { return done; }, 240));
    group->removeFromParent();
    group = nullptr; // the last reference: the group is destroyed before the queue runs
    director().runFrames(2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleGroupTest, PlacedGroupStandsWhereAskedAndCountsOnlyFinishing)
{
    load(effectFile(106));
    group = ExtendParticleDataManager::getInstance().createParticleGroupByName("fx", {300.f, 400.f});
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getPosition(), engine::Vec2(300.f, 400.f));
    EXPECT_EQ(group->getAliveLayerCount(), 1);
    EXPECT_EQ(group->getLayerTotal(), 0);
    scene->addChild(group);
    EXPECT_TRUE(director().runUntil([&] { return group->getParent() == nullptr; }, 240));
}

// Sub-emitters: one copy per particle slot of the carrying emitter, each paused until a
// particle is born on its slot, then riding on it.
TEST_F(ParticleGroupTest, SubEmittersRideOnTheirParticles)
{
    ParticleFile file = effectFile(106);
    // The sparks' one loop ends before the carrier's: they finish and leave it while its
    // particles live on.
    testsupport::setLine(file.descriptions[0], testsupport::constantLine(1, Dec(1, 6)));
    file.descriptions[2].duration = Dec(2, 5);
    load(file);
    group = ExtendParticleDataManager::getInstance().createParticleGroupByName("fx");
    ParticleSystemExtend* a = group->getParticleLayer("main")->getEmitter("a");
    const auto& sparks = a->getSubEmitters("spark");
    ASSERT_EQ(sparks.size(), 3u);
    for (const auto& spark : sparks) {
        EXPECT_TRUE(spark->isPaused());
        EXPECT_EQ(spark->getParent(), a);
        EXPECT_EQ(spark->getLocalZOrder(), 4);
        EXPECT_EQ(spark->getDataNamePath(), "fx\\main\\a\\spark");
    }
    scene->addChild(group);
    director().stepFrame();
    ASSERT_EQ(a->getParticleCount(), 3);
    for (const auto& spark : sparks) {
        EXPECT_FALSE(spark->isPaused());
        EXPECT_GT(spark->getParticleCount(), 0);
        EXPECT_EQ(spark->getPosition(), a->particlePositionInNode(0));
    }
    // The sparks are finite and leave their carrier when done; the carrier keeps them and
    // plays on to its own end.
    engine::RefPtr<ParticleSystemExtend> carrier(a);
    ASSERT_TRUE(director().runUntil([&] { return sparks[0]->getParent() == nullptr; }, 120));
    EXPECT_TRUE(director().runUntil([&] { return a->getParent() == nullptr; }, 240));
}

TEST_F(ParticleGroupTest, DeathGroupsAreSpawnedWhereParticlesDie)
{
    ParticleFile file = effectFile(106);
    file.descriptions[1].deathGroupName = "puff";
    load(file);
    group = ExtendParticleDataManager::getInstance().createParticleGroupByName("fx");
    scene->addChild(group);
    ParticleSystemExtend* b = group->getParticleLayer("main")->getEmitter("b");
    engine::RefPtr<ParticleSystemExtend> keep(b);
    ASSERT_TRUE(director().runUntil([&] { return spawnedGroupsIn(b) > 0; }, 60));
    EXPECT_EQ(spawnedGroupsIn(b), 2); // both particles of the burst died in one frame
}

// Event type 1 adds the named group beside the owner group, one z-order above it; a name
// without a group does nothing.
TEST_F(ParticleGroupTest, GroupEventSpawnsTheNamedGroupBesideTheOwner)
{
    for (const std::string name : {"puff", "nothing"}) {
        ParticleFile file = effectFile(106);
        file.descriptions[0].emitterEvents = {{1, Dec(50), name, 0, Dec(0), ""}};
        load(file);
        group = ExtendParticleDataManager::getInstance().createParticleGroupByName("fx");
        scene->addChild(group);
        director().runFrames(10);
        const int expected = name == "puff" ? 1 : 0;
        EXPECT_EQ(spawnedGroupsIn(scene), expected) << name;
        for (engine::Node* child : scene->getChildren()) {
            if (child->getTag() == ParticleSystemExtend::kSpawnedGroupTag) {
                EXPECT_EQ(child->getLocalZOrder(), 4);
            }
        }
        scene->removeAllChildren();
    }
}

TEST_F(ParticleGroupTest, PauseOnlyActsOnChangeAndShowingRestarts)
{
    load(effectFile(106));
    group = ExtendParticleDataManager::getInstance().createParticleGroupByName("fx");
    scene->addChild(group);
    ParticleSystemExtend* a = group->getParticleLayer("main")->getEmitter("a");
    group->setPauseEmissions(true);
    EXPECT_TRUE(a->isPaused());
    a->resumeEmissions();
    group->setPauseEmissions(true); // unchanged: nothing passed on
    EXPECT_FALSE(a->isPaused());
    group->setPauseEmissions(false);
    director().runFrames(3);
    EXPECT_GT(a->getParticleCount(), 0);
    group->setVisible(true);
    EXPECT_EQ(a->getParticleCount(), 0);
    EXPECT_EQ(group->getRunningLayerCount(), group->getLayerTotal());
}

// The editor keeps finished groups on screen, hidden, unless they were spawned (tag 678).
TEST_F(ParticleGroupTest, EditorModeHidesFinishedGroupsAndRemovesOnlySpawnedOnes)
{
    load(effectFile(106));
    ExtendParticleDataManager& manager = ExtendParticleDataManager::getInstance();
    manager.setEditorDebug(true);
    for (const int tag : {engine::Node::INVALID_TAG, ParticleSystemExtend::kSpawnedGroupTag}) {
        group = manager.createParticleGroupByName("fx");
        group->setTag(tag);
        scene->addChild(group);
        ParticleLayer* layer = group->getParticleLayer("main");
        ASSERT_TRUE(director().runUntil([&] { return group->getAliveLayerCount() == 0; }, 240));
        EXPECT_FALSE(group->isVisible());
        EXPECT_EQ(layer->getEmitterTotal(), 2);
        director().runFrames(2);
        EXPECT_EQ(group->getParent() != nullptr, tag != ParticleSystemExtend::kSpawnedGroupTag) << tag;
        scene->removeAllChildren();
    }
    manager.setEditorDebug(false);
}

// Until the particle file is loaded the editor's marker shows on every new group.
TEST_F(ParticleGroupTest, DebugOpacityShowsAWhiteSquareOnNewGroups)
{
    load(effectFile(106));
    EXPECT_EQ(ParticleSystemExtend::ParticleDebugShowOpacity, 0);
    ExtendParticleDataManager& manager = ExtendParticleDataManager::getInstance();
    group = manager.createParticleGroupByName("fx");
    EXPECT_EQ(group->getChildrenCount(), 1u); // the layer
    ParticleSystemExtend::ParticleDebugShowOpacity = 50;
    group = manager.createParticleGroupByName("fx");
    ParticleSystemExtend::ParticleDebugShowOpacity = 0;
    ASSERT_EQ(group->getChildrenCount(), 2u);
    engine::Node* square = group->getChildren()[0];
    EXPECT_EQ(square->getPosition(), engine::Vec2(-50.f, -50.f));
    EXPECT_EQ(square->getContentSize().width, 100.f);
    EXPECT_EQ(square->getOpacity(), 50);
}

} // namespace
