#include "qenCore/particle/ParticleSystemExtend.h"

#include "engine/base/RefPtr.h"
#include "engine/renderer/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "qenCore/particle/ExtendParticleDataManager.h"
#include "qenCore/particle/ParticleSystemQuadExtend.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ParticleEffectFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using cc::ExtendParticleDataManager;
using cc::ParticleSystemExtend;
using cc::ParticleSystemQuadExtend;
using testsupport::constantLine;
using testsupport::Dec;
using testsupport::emitterDescription;
using testsupport::ParticleFile;

const std::string kPath = "fx\\main\\e";

// A running scene with a recording renderer; each test loads its own particle file and
// adds one emitter bound to "fx\\main\\e".
class ParticleSystemExtendTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        srand48(11);
        director().setRenderer(&renderer);
        scene = engine::Scene::create();
        director().runWithScene(scene);
        director().stepFrame();
    }
    void TearDown() override
    {
        emitter = nullptr;
        scene = nullptr;
        EngineTest::TearDown();
        ParticleSystemExtend::setTotalParticleCountFactor(1.f);
    }

    // Loads a file of `description` (written for `version`) and adds its emitter to the scene.
    ParticleSystemQuadExtend* start(const ParticleFile::Description& description, int16_t version = 106)
    {
        ParticleFile file;
        file.version = version;
        file.descriptions = {description};
        EXPECT_TRUE(testsupport::loadParticleFile(file));
        emitter = ParticleSystemQuadExtend::create();
        EXPECT_TRUE(emitter->initWithExtendParticalDataNamePath(description.namePath));
        scene->addChild(emitter);
        return emitter.get();
    }

    int count() const { return emitter->getParticleCount(); }

    engine::NullRenderer renderer;
    engine::RefPtr<engine::Scene> scene;
    engine::RefPtr<ParticleSystemQuadExtend> emitter;
};

TEST_F(ParticleSystemExtendTest, BindingFailsSoftlyForAnUnknownNamePath)
{
    start(emitterDescription(kPath, true, Dec(10), Dec(1), 10));
    engine::RefPtr<ParticleSystemExtend> unbound = ParticleSystemExtend::createWithExtendParticalDataNamePath("fx\\none");
    ASSERT_TRUE(unbound);
    EXPECT_EQ(unbound->getExtendParticleData(), nullptr);
    scene->addChild(unbound);
    director().runFrames(5);
    EXPECT_EQ(unbound->getParticleCount(), 0);
}

// Bursts of 10 every half second into a pool of 15: the first burst fills 10 slots, the
// second only the 5 left; once the first burst has died, the third fills 10 again.
TEST_F(ParticleSystemExtendTest, BurstsEveryIntervalAreCappedByTheFreeSlots)
{
    ParticleFile::Description d = emitterDescription(kPath, false, Dec(10), Dec(1, 8), 15, Dec(10));
    d.timeLines.push_back(constantLine(65, Dec(1, 5)));
    start(d);

    std::vector<int> counts;
    for (int frame = 0; frame < 150; ++frame) {
        director().stepFrame();
        counts.push_back(count());
    }
    // Changes of the count, in order.
    std::vector<int> changes{0};
    for (int c : counts)
        if (c != changes.back()) changes.push_back(c);
    ASSERT_GE(changes.size(), 5u);
    EXPECT_EQ(changes[1], 10); // first burst
    EXPECT_EQ(changes[2], 15); // second burst: 5 free slots
    EXPECT_EQ(changes[3], 5);  // the first burst died (0.8 s)
    EXPECT_EQ(changes[4], 15); // third burst: 10 free slots again
    // The first burst comes once the counter has reached the interval (about 30 frames).
    const auto firstBurst = std::find(counts.begin(), counts.end(), 10) - counts.begin();
    EXPECT_NEAR(static_cast<double>(firstBurst), 30.0, 2.0);
}

TEST_F(ParticleSystemExtendTest, BurstsWithoutIntervalFillTheFreeSlotsEveryFrame)
{
    start(emitterDescription(kPath, false, Dec(4), Dec(1), 10, Dec(10)));
    director().stepFrame();
    EXPECT_EQ(count(), 4);
    director().stepFrame();
    EXPECT_EQ(count(), 8);
    director().stepFrame();
    EXPECT_EQ(count(), 10);
}

TEST_F(ParticleSystemExtendTest, ContinuousEmissionFollowsAmountOverLifeAndStartsAtOnce)
{
    // 30 particles over a life of 2 s: 15 per second.
    start(emitterDescription(kPath, true, Dec(30), Dec(2), 100, Dec(10)));
    director().stepFrame();
    EXPECT_EQ(count(), 1); // the first particle at elapsed 0
    director().runFrames(59);
    EXPECT_NEAR(count(), 15, 1);
    director().runFrames(60);
    EXPECT_NEAR(count(), 30, 1);
    director().runFrames(120);
    // Particles die as fast as they are born: the pool holds amount particles.
    EXPECT_NEAR(count(), 30, 1);
}

TEST_F(ParticleSystemExtendTest, ContinuousEmissionNeverOverfillsThePool)
{
    ParticleSystemExtend::setTotalParticleCountFactor(4.f);
    start(emitterDescription(kPath, true, Dec(30), Dec(1), 12, Dec(10)));
    int most = 0;
    for (int frame = 0; frame < 120; ++frame) {
        director().stepFrame();
        most = std::max(most, count());
    }
    EXPECT_EQ(most, 12);
}

// Two loops of half a second: the loop counter counts them, emission pauses after the
// second, the last particles die and the emitter stops, calls both callbacks and leaves.
TEST_F(ParticleSystemExtendTest, LoopCountEndsEmissionAndTheFinishedEmitterLeaves)
{
    start(emitterDescription(kPath, true, Dec(10), Dec(1, 3), 50, Dec(1, 5), 2));
    int stopped = 0, finished = 0;
    emitter->stoppedCallback = [&](engine::Node*) { ++stopped; };
    emitter->finishedCallback = [&](engine::Node*) { ++finished; };

    director().runFrames(20);
    EXPECT_EQ(emitter->getLoopsDone(), 0);
    director().runFrames(20);
    EXPECT_EQ(emitter->getLoopsDone(), 1);
    EXPECT_FALSE(emitter->isPaused());
    director().runFrames(25);
    EXPECT_EQ(emitter->getLoopsDone(), 2);
    EXPECT_TRUE(emitter->isPaused());
    const int left = count();
    EXPECT_GT(left, 0);
    director().stepFrame();
    EXPECT_LE(count(), left); // no new particles
    EXPECT_TRUE(director().runUntil([&] { return emitter->getParent() == nullptr; }, 60));
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(count(), 0);
}

TEST_F(ParticleSystemExtendTest, LoopingEmitterRestartsItsTimeAndNeverFinishes)
{
    ParticleFile::Description d = emitterDescription(kPath, true, Dec(10), Dec(1, 3), 50, Dec(1, 5));
    d.loopForever = true;
    start(d);
    int stopped = 0;
    emitter->stoppedCallback = [&](engine::Node*) { ++stopped; };
    director().runFrames(200);
    EXPECT_LT(emitter->getElapsed(), 0.5f);
    EXPECT_EQ(emitter->getLoopsDone(), 0);
    EXPECT_GT(count(), 0);
    EXPECT_EQ(stopped, 0);
}

// Particles of one burst die together: every dead slot is refilled from the end and
// re-checked, so none is left behind (the count drops from 20 to 0 in one frame); with
// mixed lives the live ones stay packed.
TEST_F(ParticleSystemExtendTest, DeathsKeepTheLiveParticlesPacked)
{
    for (const Dec lifeVariance : {Dec(0), Dec(1, 4)}) {
        ParticleFile::Description d = emitterDescription(kPath, false, Dec(20), Dec(1, 5), 20, Dec(10));
        d.timeLines.push_back(constantLine(2, lifeVariance));
        d.timeLines.push_back(constantLine(65, Dec(1, 5)));
        start(d);
        bool allAtOnce = false;
        int previous = 0;
        for (int frame = 0; frame < 120; ++frame) {
            director().stepFrame();
            const cc::ParticleDataExtend& p = emitter->getParticleData();
            for (int i = 0; i < count(); ++i) EXPECT_GT(p.timeToLive[static_cast<std::size_t>(i)], 0.f) << i;
            EXPECT_EQ(static_cast<int>(emitter->getQuads().size()), count());
            allAtOnce = allAtOnce || (previous == 20 && count() == 0);
            previous = count();
        }
        EXPECT_EQ(allAtOnce, lifeVariance.mantissa == 0);
        emitter->removeFromParent();
    }
}

TEST_F(ParticleSystemExtendTest, EventsFireOncePerCrossing)
{
    std::vector<std::string> emitterEvents;
    int particleEvents = 0;
    ExtendParticleDataManager& manager = ExtendParticleDataManager::getInstance();
    ParticleFile::Description d = emitterDescription(kPath, false, Dec(5), Dec(1), 5, Dec(1));
    d.loopForever = true;
    d.emitterEvents = {{21, Dec(25), "quarter", 0, Dec(0), ""}, {21, Dec(75), "three quarters", 0, Dec(0), ""}};
    d.particleEvents = {{22, Dec(50), "half", 0, Dec(0), ""}};
    start(d);
    manager.unregistGlobleParticleEventCallBack(21);
    manager.unregistGlobleParticleEventCallBack(22);
    manager.registGlobleParticleEventCallBack(
        21, [&](int, const std::string& text, int, float, const std::string&, engine::Node* source, engine::Node*,
                float, float) {
            EXPECT_EQ(source, emitter.get());
            emitterEvents.push_back(text);
        });
    manager.registGlobleParticleEventCallBack(
        22, [&](int, const std::string&, int, float, const std::string&, engine::Node*, engine::Node*, float, float) {
            ++particleEvents;
        });

    director().runFrames(140); // about two and a third loops
    EXPECT_EQ(emitterEvents,
              (std::vector<std::string>{"quarter", "three quarters", "quarter", "three quarters", "quarter"}));
    // Bursts refill the pool of 5 when its particles die (after about 60 frames): the first
    // two fives have passed half their one-second life, the third not yet.
    EXPECT_EQ(particleEvents, 10);
    manager.unregistGlobleParticleEventCallBack(21);
    manager.unregistGlobleParticleEventCallBack(22);
}

TEST_F(ParticleSystemExtendTest, PausedEmitterAddsNothingAndFiresNoEmitterEvent)
{
    int fired = 0;
    ExtendParticleDataManager& manager = ExtendParticleDataManager::getInstance();
    ParticleFile::Description d = emitterDescription(kPath, true, Dec(30), Dec(1), 50, Dec(1));
    d.emitterEvents = {{23, Dec(50), "", 0, Dec(0), ""}};
    start(d);
    manager.unregistGlobleParticleEventCallBack(23);
    manager.registGlobleParticleEventCallBack(
        23, [&](int, const std::string&, int, float, const std::string&, engine::Node*, engine::Node*, float, float) {
            ++fired;
        });
    director().runFrames(10);
    emitter->pauseEmissions();
    const int before = count();
    director().runFrames(40);
    EXPECT_EQ(fired, 0);
    EXPECT_LE(count(), before);
    manager.unregistGlobleParticleEventCallBack(23);
}

// Positions, colours, sizes and spins drawn with variances: the same lrand48 seed gives
// the same particles, another seed others.
TEST_F(ParticleSystemExtendTest, SameSeedGivesTheSameParticles)
{
    ParticleFile::Description d = emitterDescription(kPath, true, Dec(40), Dec(1), 60, Dec(10));
    for (int16_t type : {2, 4, 8, 25, 40, 47, 48})
        d.timeLines.push_back(constantLine(type, Dec(1, 5)));
    d.timeLines.push_back(constantLine(7, Dec(50)));
    d.timeLines.push_back(constantLine(10, Dec(40)));
    d.timeLines.push_back(constantLine(11, Dec(20)));
    const auto run = [&](long seed) {
        srand48(seed);
        if (emitter) emitter->removeFromParent();
        start(d);
        director().runFrames(45);
        const cc::ParticleDataExtend& p = emitter->getParticleData();
        std::vector<float> values;
        for (int i = 0; i < count(); ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            for (float v : {p.posX[k], p.posY[k], p.colorR[k], p.size[k], p.rotation[k], p.timeToLive[k]})
                values.push_back(v);
        }
        return values;
    };
    const std::vector<float> first = run(5);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(run(5), first);
    EXPECT_NE(run(6), first);
}

TEST_F(ParticleSystemExtendTest, OneColourPerBatchSharesTheFirstStartColour)
{
    ParticleFile::Description d = emitterDescription(kPath, false, Dec(8), Dec(1), 8, Dec(10));
    d.batchFlags[0] = true;
    for (int16_t type : {43, 44, 45, 46}) d.timeLines.push_back(constantLine(type, Dec(128)));
    for (int16_t type : {47, 48, 49}) d.timeLines.push_back(constantLine(type, Dec(100)));
    start(d);
    director().stepFrame();
    ASSERT_EQ(count(), 8);
    const auto& quads = emitter->getQuads();
    for (const auto& quad : quads) {
        EXPECT_EQ(quad.color.r, quads[0].color.r);
        EXPECT_EQ(quad.color.g, quads[0].color.g);
    }
}

// One quad per live particle, with the description's blend factors and the particle's size.
TEST_F(ParticleSystemExtendTest, DrawsOneQuadPerLiveParticle)
{
    start(emitterDescription(kPath, false, Dec(6), Dec(1), 6, Dec(10)), 102);
    emitter->setPosition(100.f, 200.f);
    director().stepFrame();
    const auto quads = renderer.getQuads();
    ASSERT_EQ(quads.size(), 6u);
    for (const auto* record : quads) {
        EXPECT_EQ(record->quad.blend.src, 770);
        EXPECT_EQ(record->quad.blend.dst, 1);
        const auto& c = record->quad.corners;
        EXPECT_NEAR(c[1].position.x - c[0].position.x, 10.f, 1e-3f);
        EXPECT_NEAR(c[2].position.y - c[0].position.y, 10.f, 1e-3f);
        // Motionless particles at the emitter's origin (free particles, born in the world).
        EXPECT_NEAR((c[0].position.x + c[3].position.x) / 2.f, 100.f, 1e-3f);
        EXPECT_NEAR((c[0].position.y + c[3].position.y) / 2.f, 200.f, 1e-3f);
    }
}

TEST_F(ParticleSystemExtendTest, StopAndResetRestartTheEmitter)
{
    ParticleFile::Description d = emitterDescription(kPath, true, Dec(30), Dec(1), 50, Dec(10));
    start(d);
    director().runFrames(30);
    emitter->stopSystem();
    EXPECT_TRUE(emitter->isPaused());
    EXPECT_FALSE(emitter->isActive());
    const int before = count();
    director().stepFrame();
    EXPECT_LE(count(), before);
    emitter->resetSystem();
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(emitter->isPaused());
    director().stepFrame();
    EXPECT_EQ(count(), 1);
}

// Movement: gravity mode flies along the angle at the speed, radius mode circles the
// origin at the radius; free particles stay where they were born when the emitter moves,
// grouped ones move with it.
TEST_F(ParticleSystemExtendTest, ParticlesMoveByTheirModeAndPositionType)
{
    struct Case {
        const char* what;
        int8_t mode;
        int8_t positionType;
        float expectedX; // quad centre after one second, the emitter moved by 100 on x
        float expectedY;
    };
    const Case cases[] = {
        {"gravity, free", 0, 0, 60.f, 0.f},     // flew 60 along x, left behind by the emitter
        {"gravity, grouped", 0, 2, 160.f, 0.f}, // carried along
        {"radius, grouped", 1, 2, 100.f, -30.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleFile::Description d = emitterDescription(kPath, false, Dec(1), Dec(5), 1, Dec(10));
        d.emitterMode = c.mode;
        d.positionType = c.positionType;
        d.timeLines.push_back(constantLine(7, Dec(60)));  // speed
        d.timeLines.push_back(constantLine(18, Dec(30))); // start radius
        d.timeLines.push_back(constantLine(20, Dec(30))); // end radius
        d.timeLines.push_back(constantLine(3, Dec(90)));  // angle: up, then round to the bottom
        d.timeLines.push_back(constantLine(22, Dec(0)));  // no turn
        if (c.mode == 0) testsupport::setLine(d, constantLine(3, Dec(0)));
        start(d);
        director().stepFrame();
        emitter->setPosition(100.f, 0.f);
        director().runFrames(59);
        const auto quads = renderer.getQuads();
        ASSERT_EQ(quads.size(), 1u);
        const auto& corners = quads[0]->quad.corners;
        EXPECT_NEAR((corners[0].position.x + corners[3].position.x) / 2.f, c.expectedX, 1.5f);
        EXPECT_NEAR((corners[0].position.y + corners[3].position.y) / 2.f, c.expectedY, 1.5f);
        emitter->removeFromParent();
    }
}

// A clip texture of 2 x 2 cells played in a loop, each frame held for two quad updates.
TEST_F(ParticleSystemExtendTest, DynamicTextureFramesStepOnTheQuads)
{
    ParticleFile file;
    file.version = 106;
    ParticleFile::Description d = emitterDescription(kPath, false, Dec(1), Dec(5), 1, Dec(10));
    d.dynamicTextureName = "blink";
    file.descriptions = {d};
    file.clipTextures = {{"cells", "", 2, 2}};
    file.dynamicTextures = {{"blink", "cells", 0, false, {{3, 2}, {1, 2}}}};
    ASSERT_TRUE(testsupport::loadParticleFile(file));
    emitter = ParticleSystemQuadExtend::create();
    ASSERT_TRUE(emitter->initWithExtendParticalDataNamePath(kPath));
    scene->addChild(emitter);
    std::vector<std::pair<float, float>> corners; // (u0, v0) per frame
    for (int frame = 0; frame < 6; ++frame) {
        director().stepFrame();
        ASSERT_EQ(emitter->getQuads().size(), 1u);
        const cc::TextureRegion& r = emitter->getQuads()[0].region;
        corners.emplace_back(r.u0, r.v0);
    }
    // Cell 3 (row 1, column 1) twice, cell 1 (row 0, column 1) twice, then cell 3 again.
    const std::vector<std::pair<float, float>> expected{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.f},
                                                        {0.5f, 0.f},  {0.5f, 0.5f}, {0.5f, 0.5f}};
    EXPECT_EQ(corners, expected);
}

} // namespace
