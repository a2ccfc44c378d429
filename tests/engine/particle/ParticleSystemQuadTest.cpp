/*
 * Runs particle systems inside a real scene, one fixed frame at a time, and compares live counts,
 * particle states and drawn quads with values worked out by hand. A frame counts as 1/60 s, so
 * rates and lifespans turn into whole numbers of frames. The fixture's start() puts a system on
 * stage and runs its first frame, the director advances it further, and drawnQuads() records what
 * the scene would draw at that moment. Tests that loop over cases reset the director before each
 * one, so that no earlier scene takes part.
 */
#include "engine/particle/ParticleSystemQuad.h"

#include "engine/platform/Random.h"
#include "engine/renderer/NullRenderer.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Scene.h"

#include "tests/support/EngineTest.h"
#include "tests/support/ParticlePlistWriter.h"
#include "tests/support/PictureWriter.h"
#include "tests/support/RenderProbe.h"
#include "tests/support/TempFileRoots.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using testsupport::ParticlePlist;

namespace {

// Builds a config from numbers alone; tests that need texts, flags or containers add them to the
// returned map. A key listed twice keeps its last value.
ValueMap dictionary(std::initializer_list<std::pair<const char*, double>> numbers)
{
    ValueMap map;
    for (const auto& [key, value] : numbers)
        map[key] = Value(value);
    return map;
}

// One particle that stands still for ten seconds, born on the first frame.
ValueMap stillParticle()
{
    return dictionary({{"maxParticles", 1}, {"particleLifespan", 10}, {"startParticleSize", 4}});
}

// The mean of the four corners is the middle of the square whatever its size or rotation, so
// position checks need not know either.
Vec2 quadCentre(const QuadCommand& quad)
{
    Vec2 sum;
    for (const DrawVertex& v : quad.corners)
        sum += Vec2(v.position.x, v.position.y);
    return sum * 0.25f;
}

class ParticleSystemQuadTest : public testsupport::EngineTest {
protected:
    // The texture cache is a shared instance. Dropping it after each test keeps a picture stored
    // under a name such as particle/dot.png from being found by the next test.
    void TearDown() override
    {
        EngineTest::TearDown();
        TextureCache::destroyInstance();
    }

    // Puts the system into a running scene (under `parent` when given) and runs the first frame.
    ParticleSystemQuad* start(ParticleSystemQuad* system, Node* parent = nullptr)
    {
        // The parent is attached to the new scene here, so callers pass one that is not yet in any
        // scene. It may already hold other children, which then run the same first frame.
        Scene* scene = Scene::create();
        if (parent) {
            scene->addChild(parent);
            parent->addChild(system);
        } else {
            scene->addChild(system);
        }
        director().runWithScene(scene);
        // This is frame 1. A test that wants the state at frame n therefore runs n - 1 more.
        director().stepFrame();
        return system;
    }

    // Draws the running scene into the recorder without advancing time, so the quads match the
    // particle states as they stand. Use the returned pointers before calling this again, because
    // each call clears the recorder first.
    std::vector<const NullRenderer::Record*> drawnQuads()
    {
        _recorder.clear();
        director().getRunningScene()->visit(&_recorder, Mat4::identity(), kVisitTransformDirty);
        return _recorder.getQuads();
    }

    NullRenderer _recorder;
};

// The default rate is maxParticles / life. With 60 over 1 s that is one birth a frame; with 100
// over 0.5 s it is 200 a second, so 15 frames give 50 and 90 frames would give 300 but for the
// pool of 100.
TEST_F(ParticleSystemQuadTest, LiveCountFollowsTheRateOfOnePoolPerLifespan)
{
    struct Case {
        double maxParticles, life;
        unsigned frames;
        std::size_t expected;
    };
    // In the cases with 30 over 1 s a birth needs two frames of emission time. The first particle
    // is born at frame 2 and dies at frame 62, which leaves 29; that frame and the next supply the
    // time for a new one, so frame 63 is back at 30.
    const Case cases[] = {
        {60, 1.0, 1, 1},     {60, 1.0, 30, 30},   {60, 1.0, 60, 60},   {60, 1.0, 120, 60}, // one per frame
        {30, 1.0, 1, 0},     {30, 1.0, 60, 30},   {30, 1.0, 61, 30},                      // one every other frame
        {30, 1.0, 62, 29},   {30, 1.0, 63, 30},   // a full pool accrues no emission time: the next birth waits
        {100, 0.5, 15, 50},  {100, 0.5, 90, 100},                                          // 3⅓ per frame, capped
        {50, 0.0, 60, 0},                                                                  // no lifespan: no rate
    };
    for (const Case& c : cases) {
        // Clears the previous case's scene and system before the next one is built.
        director().reset();
        auto* system = ParticleSystemQuad::createWithDictionary(
            dictionary({{"maxParticles", c.maxParticles}, {"particleLifespan", c.life}}));
        ASSERT_NE(system, nullptr);
        start(system);
        // start() has already run one frame, so a case with one frame runs none here.
        director().runFrames(c.frames - 1);
        EXPECT_EQ(system->getParticleCount(), c.expected) << c.maxParticles << " over " << c.life << " s, "
                                                          << c.frames << " frames";
        EXPECT_LE(system->getParticleCount(), static_cast<std::size_t>(system->getTotalParticles()));
    }
}

TEST_F(ParticleSystemQuadTest, AFiniteDurationEndsEmissionAndAutoRemoveFollowsTheLastParticle)
{
    // Two particles a frame for 30 frames, each living 30 frames.
    const ValueMap config = dictionary({{"maxParticles", 60}, {"particleLifespan", 0.5}, {"duration", 0.5}});
    // The references keep both systems alive after they leave the scene; without them, the checks
    // made after the automatic removal could touch a destroyed object.
    RefPtr<ParticleSystemQuad> removing = ParticleSystemQuad::createWithDictionary(config);
    RefPtr<ParticleSystemQuad> staying = ParticleSystemQuad::createWithDictionary(config);
    removing->setAutoRemoveOnFinish(true);
    Node* holder = Node::create();
    start(removing.get(), holder);
    // Added after the first frame, so this system runs one frame behind the other. At the 61st
    // frame it has had 60 of its own, just enough for its last particles to die.
    holder->addChild(staying.get());

    director().runFrames(28); // frame 29
    EXPECT_TRUE(removing->isActive());
    director().stepFrame(); // frame 30: the last emission
    EXPECT_FALSE(removing->isActive());
    // Emission covered 30 frames at two births each, and none has died yet: a particle born on
    // frame 1 lives through frame 30 and goes on frame 31.
    EXPECT_EQ(removing->getParticleCount(), 60u);
    director().stepFrame();
    EXPECT_EQ(removing->getParticleCount(), 58u); // no more births, the first two died

    director().runFrames(29); // frame 60: the last particles die
    EXPECT_EQ(removing->getParticleCount(), 0u);
    EXPECT_TRUE(removing->isFinished());
    // On the frame where the last particle dies the system is finished but still attached; removal
    // comes one frame later. Code that looks at the parent on the finishing frame must expect it
    // to be there.
    EXPECT_EQ(removing->getParent(), holder);
    director().stepFrame(); // the frame after
    EXPECT_EQ(removing->getParent(), nullptr);
    EXPECT_EQ(staying->getParent(), holder);
    EXPECT_EQ(staying->getParticleCount(), 0u);

    // Forever (-1) never ends by itself.
    auto* forever = ParticleSystemQuad::createWithDictionary(
        dictionary({{"maxParticles", 60}, {"particleLifespan", 0.5}, {"duration", -1}}));
    forever->setAutoRemoveOnFinish(true);
    holder->addChild(forever);
    // 600 frames are ten seconds, or twenty lifespans, long enough for an unwanted end to show.
    director().runFrames(600);
    EXPECT_TRUE(forever->isActive());
    EXPECT_EQ(forever->getParent(), holder);
}

TEST_F(ParticleSystemQuadTest, PauseStopAndResetDriveEmission)
{
    auto* system = start(ParticleSystemQuad::createWithDictionary(
        dictionary({{"maxParticles", 60}, {"particleLifespan", 1}, {"duration", 1}})));
    // Switched on so that the test also shows which states must not count as finished: an empty
    // but paused system has to stay in the scene.
    system->setAutoRemoveOnFinish(true);
    director().runFrames(9);
    // One birth a frame: one from start() and nine from the frames after it.
    ASSERT_EQ(system->getParticleCount(), 10u);

    system->pauseEmissions();
    director().runFrames(120); // the ten live out their lives; nothing is born, the clock stands
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_TRUE(system->isActive());
    // The elapsed time stays at the ten frames run before the pause. If it went on counting, the
    // duration of 1 s would be over and the system could not resume.
    EXPECT_NEAR(system->getElapsed(), 10.f / 60.f, 1e-4f);
    EXPECT_NE(system->getParent(), nullptr); // paused emission has not ended

    system->resumeEmissions();
    director().runFrames(5);
    // The pool is empty at this point, so the five are all new, one for each frame since the
    // resume.
    EXPECT_EQ(system->getParticleCount(), 5u);

    system->stopSystem();
    director().stepFrame();
    EXPECT_FALSE(system->isActive());
    // Stopping ends births but leaves living particles to run out their time, so the count is
    // neither raised nor cleared by the extra frame.
    EXPECT_EQ(system->getParticleCount(), 5u);

    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    // Resetting empties the pool at once, before any frame runs, and makes a stopped system active
    // again.
    EXPECT_EQ(system->getParticleCount(), 0u);
    director().runFrames(3);
    EXPECT_EQ(system->getParticleCount(), 3u);
}

// Each case starts with one motionless particle at world (100, 100), then moves the emitter 50 to
// the right and its parent 50 up. Since the particle has no speed, any shift in the drawn quad
// comes from the nodes it follows.
TEST_F(ParticleSystemQuadTest, PositionTypesDecideWhatMovesTheParticlesAlong)
{
    using PT = ParticleSystem::PositionType;
    struct Case {
        PT type;
        Vec2 expected; // world centre after the emitter and its parent moved
    };
    const Case cases[] = {
        {PT::FREE, {100, 100}},     // stays where it was born
        {PT::RELATIVE, {100, 150}}, // follows the parent only
        {PT::GROUPED, {150, 150}},  // follows the emitter
    };
    for (const Case& c : cases) {
        director().reset();
        auto* system = ParticleSystemQuad::createWithDictionary(stillParticle());
        // One particle over ten seconds would give a rate of 0.1 a second and a first birth after
        // 600 frames. At 60 a second it is born on the first frame.
        system->setEmissionRate(60.f);
        system->setPositionType(c.type);
        // Set before start(), because the particle is born there and takes the emitter's position
        // of that moment.
        system->setPosition(100.f, 100.f);
        Node* parent = Node::create();
        start(system, parent);
        ASSERT_EQ(system->getParticleCount(), 1u);
        auto before = drawnQuads();
        ASSERT_EQ(before.size(), 1u);
        EXPECT_TRUE(quadCentre(before[0]->quad).fuzzyEquals(Vec2(100, 100), 1e-3f));

        // The emitter's own position is relative to its parent, so together the two moves put it
        // at world (150, 150).
        system->setPosition(150.f, 100.f);
        parent->setPosition(0.f, 50.f);
        director().stepFrame();
        auto after = drawnQuads();
        ASSERT_EQ(after.size(), 1u);
        // The quad has to be taken again after the step; the records fetched earlier describe the
        // old placement.
        const Vec2 centre = quadCentre(after[0]->quad);
        EXPECT_TRUE(centre.fuzzyEquals(c.expected, 1e-3f)) << static_cast<int>(c.type) << ": " << centre.x << ", "
                                                           << centre.y;
        // The same place in the emitter's own space (its origin is now at world (150, 150)).
        const Vec2 local = system->particleCentre(system->getParticles()[0]);
        // The same three results seen from the emitter: (-50, -50) for FREE, (-50, 0) for RELATIVE
        // and (0, 0) for GROUPED.
        EXPECT_TRUE(local.fuzzyEquals(c.expected - Vec2(150, 150), 1e-3f)) << static_cast<int>(c.type);
    }
}

TEST_F(ParticleSystemQuadTest, SizeColourAndSpinAreHalfwayAtHalfLife)
{
    ValueMap config = dictionary({{"maxParticles", 1},      {"particleLifespan", 1},  {"startParticleSize", 10},
                                  {"finishParticleSize", 30}, {"rotationStart", 0},     {"rotationEnd", 90},
                                  {"startColorRed", 1},     {"startColorGreen", 0},   {"startColorBlue", 0},
                                  {"startColorAlpha", 1},   {"finishColorRed", 0},    {"finishColorGreen", 0},
                                  {"finishColorBlue", 1},   {"finishColorAlpha", 0}});
    // At one birth a second nothing is born on this first frame. The faster rate and the reset
    // below make the birth fall on a known frame.
    auto* system = start(ParticleSystemQuad::createWithDictionary(config));
    system->setEmissionRate(60.f); // the pool of one is full until the particle dies
    system->resetSystem();
    director().stepFrame(); // born
    // 30 frames are 0.5 s of a 1 s life. Every value is then midway: size between 10 and 30 is 20,
    // rotation between 0 and 90 is 45, and red and alpha have dropped from 1 to 0.5.
    director().runFrames(30);
    ASSERT_EQ(system->getParticleCount(), 1u);
    const ParticleState& p = system->getParticles()[0];
    EXPECT_NEAR(p.size, 20.f, 1e-3f);
    EXPECT_NEAR(p.rotation, 45.f, 1e-3f);
    EXPECT_NEAR(p.color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(p.color.b, 0.5f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);

    // The drawn square: side 20, turned 45° clockwise, premultiplied half-transparent colour.
    auto quads = drawnQuads();
    ASSERT_EQ(quads.size(), 1u);
    const QuadCommand& quad = quads[0]->quad;
    const Vec2 bottomLeft(quad.corners[0].position.x, quad.corners[0].position.y);
    // Half the diagonal of a square with side 20 is 20 / √2, about 14.14. The corner at (-10, -10)
    // turned 45° clockwise lands on the negative x axis; a turn the other way would put it on the
    // negative y axis.
    EXPECT_TRUE(bottomLeft.fuzzyEquals(Vec2(-20.f / std::sqrt(2.f), 0.f), 1e-3f));
    // Premultiplied red and blue are 0.5 · 0.5 · 255 = 63.75, rounded to 64; alpha alone is 127.5,
    // rounded to 128.
    EXPECT_EQ(quad.corners[0].color, Color4B(64, 0, 64, 128));

    // A finish size of -1 keeps the start size.
    config["finishParticleSize"] = Value(-1.0);
    auto* keeping = ParticleSystemQuad::createWithDictionary(config);
    keeping->setEmissionRate(60.f);
    director().getRunningScene()->addChild(keeping);
    // One frame for the birth and 30 to reach half-life, where a size read literally as going from
    // 10 to -1 would be 4.5.
    director().runFrames(31);
    EXPECT_FLOAT_EQ(keeping->getParticles()[0].size, 10.f);
}

// A system created with just a pool size has no lifespan and so a rate of 0. It must wait in the
// active state and begin to emit when a usable config arrives, without being restarted.
TEST_F(ParticleSystemQuadTest, AnEmptySystemEmitsOnceConfigured)
{
    auto* system = start(ParticleSystemQuad::createWithTotalParticles(10));
    EXPECT_EQ(system->getTotalParticles(), 10);
    director().runFrames(30);
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_TRUE(system->isActive());

    // A copy: the edits below have no effect on the system until setConfig hands them back.
    ParticleConfig config = system->getConfig();
    config.life = 2.f;
    config.startSize = 5.f;
    system->setConfig(config); // 10 particles over 2 s: one every 12 frames
    // setConfig derives the rate anew as 10 / 2 = 5 a second, so the 24 frames that follow bring
    // two births.
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 5.f);
    director().runFrames(24);
    EXPECT_EQ(system->getParticleCount(), 2u);
    // Shrinking the pool drops the surplus particles immediately, which keeps the live count
    // within the total without waiting for a frame.
    system->setTotalParticles(1);
    EXPECT_EQ(system->getParticleCount(), 1u);
    // A negative size still yields a system, with an empty pool.
    EXPECT_EQ(ParticleSystemQuad::createWithTotalParticles(-3)->getTotalParticles(), 0);
}

TEST_F(ParticleSystemQuadTest, GravityAndRadiusModesMoveParticles)
{
    auto* falling = ParticleSystemQuad::createWithDictionary(
        dictionary({{"maxParticles", 1}, {"particleLifespan", 10}, {"gravityx", 0}, {"gravityy", -60}}));
    auto* circling = ParticleSystemQuad::createWithDictionary(
        dictionary({{"maxParticles", 1}, {"particleLifespan", 10}, {"emitterType", 1}, {"maxRadius", 20},
                    {"rotatePerSecond", 90}}));
    // As a pool of one with a ten-second life emits far too slowly, both rates are raised to get a
    // birth on the first frame.
    falling->setEmissionRate(60.f);
    circling->setEmissionRate(60.f);
    Node* holder = Node::create();
    // Attached before start() puts the holder into the scene, so that both systems see the same
    // first frame.
    holder->addChild(circling);
    start(falling, holder); // both are born on this frame
    const Vec2 born = circling->getParticles()[0].position;
    // With no angle given the particle starts on the positive x axis, at the full maxRadius of 20.
    EXPECT_TRUE(born.fuzzyEquals(Vec2(20, 0), 1e-4f));
    // The expected fall depends on the order of each step. Updating velocity before position gives
    // -30.5; the other order would sum 0 to 59 instead of 1 to 60 and give -29.5, well outside the
    // tolerance.
    director().runFrames(60);
    // 60 steps of v += g·dt, y += v·dt: y = -g·dt²·(1 + ... + 60) = -30.5.
    EXPECT_NEAR(falling->getParticles()[0].position.y, -30.5f, 1e-2f);
    // 90° a second for one second is a quarter turn counterclockwise, from (20, 0) to (0, 20). No
    // minRadius was given, so the distance stays 20.
    EXPECT_TRUE(circling->getParticles()[0].position.fuzzyEquals(Vec2(0, 20), 1e-3f));
}

// Goes through the places a texture can come from: a file beside the plist, the picture embedded
// in it, a file named from the resource root, and a dictionary without any name. The pictures
// differ in size, 4 by 2 against 3 by 3, so the size alone tells which one was loaded.
TEST_F(ParticleSystemQuadTest, TexturesComeFromNextToThePlistOrFromEmbeddedData)
{
    testsupport::TempFileRoots roots;
    const std::string png = testsupport::pngBytes(*testsupport::solidImage(4, 2, Color4B(255, 0, 0, 255)));
    roots.writeResource("particle/star.png", png);
    roots.writeResource("particle/stars.plist",
                        ParticlePlist().set("maxParticles", 5).set("particleLifespan", 1).setText("textureFileName", "star.png")
                            .text());
    RefPtr<ParticleSystemQuad> fromFile = ParticleSystemQuad::create("particle/stars.plist");
    ASSERT_NE(fromFile, nullptr);
    ASSERT_NE(fromFile->getTexture(), nullptr);
    EXPECT_EQ(fromFile->getTexture()->getPixelsWide(), 4);
    // The name is kept as the caller passed it, not as a full path.
    EXPECT_EQ(fromFile->getPlistFile(), "particle/stars.plist");

    // No such file: the embedded picture, cached under its name beside the plist.
    const std::string green = testsupport::pngBytes(*testsupport::solidImage(3, 3, Color4B(0, 255, 0, 255)));
    roots.writeResource("particle/embedded.plist", ParticlePlist()
                                                       .set("maxParticles", 5)
                                                       .setText("textureFileName", "dot.png")
                                                       .setText("textureImageData", testsupport::embeddedImageData(green))
                                                       .text());
    RefPtr<ParticleSystemQuad> embedded = ParticleSystemQuad::create("particle/embedded.plist");
    ASSERT_NE(embedded, nullptr);
    ASSERT_NE(embedded->getTexture(), nullptr);
    EXPECT_EQ(embedded->getTexture()->getPixelsWide(), 3);
    // The cache key joins the plist's folder and the texture name, and the cache holds the very
    // texture the system uses, not a second one.
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("particle/dot.png"), embedded->getTexture());

    // A name that is not beside the plist is tried as it is, from the resource root.
    roots.writeResource("shared/ring.png", green);
    roots.writeResource("particle/shared.plist",
                        ParticlePlist().set("maxParticles", 5).setText("textureFileName", "shared/ring.png").text());
    RefPtr<ParticleSystemQuad> shared = ParticleSystemQuad::create("particle/shared.plist");
    ASSERT_NE(shared, nullptr);
    ASSERT_NE(shared->getTexture(), nullptr);
    EXPECT_EQ(shared->getTexture()->getPixelsWide(), 3);

    // Without a name, and as plain (not compressed) Base64 image bytes.
    ValueMap plain = dictionary({{"maxParticles", 5}});
    plain["textureImageData"] = Value(testsupport::base64Text(green));
    RefPtr<ParticleSystemQuad> unnamed = ParticleSystemQuad::createWithDictionary(plain, "particle");
    ASSERT_NE(unnamed, nullptr);
    ASSERT_NE(unnamed->getTexture(), nullptr);
    EXPECT_EQ(unnamed->getTexture()->getPixelsHigh(), 3);

    // The drawn quads carry the texture and the file's blend function.
    auto* drawn = ParticleSystemQuad::createWithDictionary(
        dictionary({{"maxParticles", 3}, {"particleLifespan", 5}, {"blendFuncSource", 770}, {"blendFuncDestination", 1}}));
    drawn->setTexture(fromFile->getTexture());
    // The file's values would give 3 / 5 = 0.6 births a second; at 60 a second the pool fills in
    // three frames.
    drawn->setEmissionRate(60.f);
    start(drawn);
    director().runFrames(4);
    auto quads = drawnQuads();
    // Five frames have run in all, yet the pool of three limits the number of quads.
    ASSERT_EQ(quads.size(), 3u);
    for (const auto* record : quads) {
        EXPECT_EQ(record->quad.texture, fromFile->getTexture());
        EXPECT_EQ(record->quad.blend, BlendFunc::additive());
        EXPECT_EQ(record->quad.node, drawn);
        EXPECT_EQ(record->quad.corners[3].texCoord, Vec2(1, 0)); // top-right: the image's first row
    }
}

// Separates two kinds of bad input. A plist that cannot be read, or that holds no dictionary
// entries, gives no system at all; a dictionary with unusable entries gives a system that runs on
// clamped or neutral values and has no texture.
TEST_F(ParticleSystemQuadTest, MissingOrDamagedDataNeverCrashes)
{
    testsupport::TempFileRoots roots;
    // Cut off in the middle of a number. The next file is well-formed but has an array at its root
    // where a dictionary is needed.
    roots.writeResource("broken.plist", "<plist><dict><key>maxParticles</key><real>5");
    roots.writeResource("list.plist", "<plist><array><real>5</real></array></plist>");
    EXPECT_EQ(ParticleSystemQuad::create("missing.plist"), nullptr);
    EXPECT_EQ(ParticleSystemQuad::create("broken.plist"), nullptr);
    EXPECT_EQ(ParticleSystemQuad::create("list.plist"), nullptr);
    EXPECT_EQ(ParticleSystemQuad::createWithDictionary(ValueMap()), nullptr);

    // Correctly packed bytes that are no picture, so unpacking succeeds and the image decoder is
    // the step that has to refuse them. Half of the same text is used further down to make the
    // unpacking itself meet an early end.
    const std::string garbage = testsupport::embeddedImageData("not a picture");
    struct Case {
        const char* name;
        ValueMap map;
    };
    std::vector<Case> cases;
    // The count must stop at the limit, and the tiny lifespan makes the rate derived from it
    // enormous, so the emission loop must be bounded by the pool.
    cases.push_back({"huge count", dictionary({{"maxParticles", 1e12}, {"particleLifespan", 1e-30}})});
    cases.push_back({"negative count", dictionary({{"maxParticles", -5}, {"particleLifespan", 1}})});
    ValueMap texts = dictionary({{"maxParticles", 10}});
    // Words, "nan", "inf" and a list stand where numbers belong. The first two texts and the speed
    // must not reach the particles as non-finite values, which the isfinite check at the end would
    // show.
    texts["particleLifespan"] = Value("soon");
    texts["startParticleSize"] = Value("nan");
    texts["speed"] = Value("inf");
    texts["angle"] = Value(ValueVector{Value(1)});
    texts["textureFileName"] = Value("../../etc/passwd");
    texts["textureImageData"] = Value("!!not base64!!");
    cases.push_back({"texts and containers", texts});
    ValueMap badImage = dictionary({{"maxParticles", 10}, {"particleLifespan", 1}, {"emitterType", 1}});
    badImage["textureImageData"] = Value(garbage);
    badImage["blendFuncSource"] = Value(-7);
    cases.push_back({"undecodable picture", badImage});
    ValueMap truncated = dictionary({{"maxParticles", 10}, {"particleLifespan", 1}});
    truncated["textureImageData"] = Value(garbage.substr(0, garbage.size() / 2));
    cases.push_back({"truncated picture", truncated});

    for (Case& c : cases) {
        director().reset();
        auto* system = ParticleSystemQuad::createWithDictionary(c.map);
        ASSERT_NE(system, nullptr) << c.name;
        EXPECT_EQ(system->getTexture(), nullptr) << c.name;
        EXPECT_GE(system->getTotalParticles(), 0) << c.name;
        EXPECT_LE(system->getTotalParticles(), ParticleConfig::kMaxParticlesLimit) << c.name;
        start(system);
        director().runFrames(10);
        // The result is not needed; the call takes the drawing path through the damaged system as
        // well.
        drawnQuads();
        EXPECT_LE(system->getParticleCount(), static_cast<std::size_t>(system->getTotalParticles())) << c.name;
        for (const ParticleState& p : system->getParticles()) {
            EXPECT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.size)) << c.name;
        }
    }
}

// Nearly every source of variance is in use here, so the positions depend on many random draws
// taken in a fixed order.
TEST_F(ParticleSystemQuadTest, TheSameSeedGivesTheSameParticles)
{
    const ValueMap config = dictionary({{"maxParticles", 50},       {"particleLifespan", 1},     {"particleLifespanVariance", 0.5},
                                        {"speed", 80},              {"speedVariance", 40},       {"angle", 90},
                                        {"angleVariance", 180},     {"sourcePositionVariancex", 20},
                                        {"startParticleSize", 8},   {"startParticleSizeVariance", 4},
                                        {"radialAcceleration", 10}, {"tangentialAcceleration", 30}});
    auto run = [&](long seed) {
        director().reset();
        // Seeded before the system is created and started, since the first births may already draw
        // random numbers.
        Random::seed(seed);
        auto* system = start(ParticleSystemQuad::createWithDictionary(config));
        director().runFrames(40);
        std::vector<Vec2> positions;
        for (const ParticleState& p : system->getParticles())
            positions.push_back(p.position);
        return positions;
    };
    const std::vector<Vec2> first = run(1234);
    // Guards the comparison below: two empty lists would be equal and prove nothing.
    ASSERT_GT(first.size(), 10u);
    EXPECT_EQ(run(1234), first);
    // Another seed must change the result; otherwise equal runs could just mean that randomness
    // has no effect.
    EXPECT_NE(run(4321), first);
}

TEST_F(ParticleSystemQuadTest, DrawsOneQuadPerLiveParticle)
{
    auto* system = start(ParticleSystemQuad::createWithDictionary(
        dictionary({{"maxParticles", 40}, {"particleLifespan", 1}, {"startParticleSize", 10}, {"startColorRed", 1},
                    {"startColorGreen", 0}, {"startColorBlue", 0}, {"startColorAlpha", 1}})));
    // Moved before any particle exists: 40 a second is two thirds of a birth per frame, so the
    // first frame inside start() produces none.
    system->setPosition(50.f, 30.f);
    // The frame counts add up, so the checks fall on frames 2, 12 and 42, with the first birth due
    // on frame 2.
    for (int frames : {1, 10, 30}) {
        director().runFrames(static_cast<unsigned>(frames));
        EXPECT_GT(system->getParticleCount(), 0u);
        EXPECT_EQ(drawnQuads().size(), system->getParticleCount());
    }
    // A hidden system keeps its particles but draws nothing. It is shown again below because the
    // probe renders the same scene.
    system->setVisible(false);
    EXPECT_TRUE(drawnQuads().empty());
    system->setVisible(true);

    // Untextured particles are squares of their colour, centred on the emitter.
    testsupport::RenderProbe probe(100, 60);
    // Squares of side 10 around (50, 30) cover x 45 to 55 and y 25 to 35. The points at y 41 and x
    // 61 lie outside them and must show no red.
    probe.render(director().getRunningScene());
    EXPECT_EQ(probe.at(50, 30), Color4B(255, 0, 0, 255));
    EXPECT_EQ(probe.at(50, 41).r, 0);
    EXPECT_EQ(probe.at(61, 30).r, 0);
}

} // namespace
