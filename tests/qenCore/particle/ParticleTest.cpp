/*
 * Loads a particle plist from a temporary resource folder through cc::Particle::create and checks
 * the particle count and texture of the resulting system. A plist that does not exist must give a
 * null pointer.
 */
#include "qenCore/particle/Particle.h"

#include "engine/particle/ParticleSystemQuad.h"
#include "engine/renderer/TextureCache.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ParticlePlistWriter.h"
#include "tests/support/PictureWriter.h"
#include "tests/support/ResourceFolder.h"

#include <gtest/gtest.h>

namespace {

class ParticleTest : public testsupport::EngineTest {
protected:
    void TearDown() override
    {
        EngineTest::TearDown();
        // The texture cache is a singleton that outlives a test, so star.png would otherwise stay
        // cached for later tests in the process.
        engine::TextureCache::destroyInstance();
    }
};

// The texture named by the file is found beside it, in the file's folder.
TEST_F(ParticleTest, BuildsAQuadParticleNodeWithTheTextureBesideTheFile)
{
    testsupport::ResourceFolder folder;
    folder.write("stars/burst.plist", testsupport::ParticlePlist()
                                          .set("maxParticles", 12)
                                          .set("particleLifespan", 1)
                                          .setText("textureFileName", "star.png")
                                          .text());
    // The picture is 4 pixels wide so that the width check below can tell that this very file was
    // loaded.
    folder.write("stars/star.png", testsupport::pngBytes(*testsupport::solidImage(4, 4, {255, 255, 255, 255})));
    engine::ParticleSystemQuad* system = cc::Particle::create("stars/burst.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 12);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 4);
    EXPECT_EQ(cc::Particle::create("stars/none.plist"), nullptr);
}

} // namespace
