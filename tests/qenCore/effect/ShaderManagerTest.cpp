/*
 * Tests the shared store of shader sources and program states. Sources are read from resource
 * files or added by hand and then kept, while a finished state is kept only when the caller asks
 * for caching. The tests compare returned pointers to tell a shared state from a fresh one, and
 * check that a missing fragment file yields no state.
 */
#include "qenCore/effect/ShaderManager.h"

#include "engine/2d/Sprite.h"
#include "engine/renderer/GLProgram.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ResourceFolder.h"

#include <gtest/gtest.h>

namespace {

// Declares the uniform the first test sets. The text is written to a file and later compared whole
// with the program's source, so both uses must share this constant.
const char* const kFragment = "varying vec2 v_texCoord;\nuniform float _Threshold;\nvoid main() {}\n";
const char* const kVertex = "attribute vec4 a_position;\nvoid main() {}\n";

// The manager is a singleton, so whatever one test caches would reach the next. It is cleared on
// both sides of each test, the second time while the engine is still up.
class ShaderManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        shaders.clear();
        folder.write("shader/dissolve.fsh", kFragment);
        folder.write("shader/plain.vsh", kVertex);
    }
    void TearDown() override
    {
        shaders.clear();
        EngineTest::TearDown();
    }

    testsupport::ResourceFolder folder;
    // Bound when the fixture is constructed, which is before SetUp runs.
    ShaderManager& shaders = ShaderManager::getInstance();
};

// Without caching, two requests for one file give separate states, so two nodes can hold different
// uniform values, here 0.25 and 0.75.
TEST_F(ShaderManagerTest, OneFileFormGivesEveryNodeItsOwnState)
{
    engine::GLProgramState* a = shaders.getOrCreateWithGLProgram("shader/dissolve.fsh", false);
    engine::GLProgramState* b = shaders.getOrCreateWithGLProgram("shader/dissolve.fsh", false);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    a->setUniformFloat("_Threshold", 0.25f);
    b->setUniformFloat("_Threshold", 0.75f);
    EXPECT_FLOAT_EQ(a->getUniform("_Threshold")->floatValue, 0.25f);
    EXPECT_FLOAT_EQ(b->getUniform("_Threshold")->floatValue, 0.75f);
    EXPECT_EQ(a->getGLProgram()->getFragmentSource(), kFragment);
    // The source is remembered even when caching is off; the flag decides only about the state.
    EXPECT_TRUE(shaders.checkShaderSourceCached("shader/dissolve.fsh"));
    EXPECT_FALSE(shaders.checkShaderGLProgramStateCached("shader/dissolve.fsh"));

    // With caching, the state built is kept under the fragment file's name and given again.
    engine::GLProgramState* cached = shaders.getOrCreateWithGLProgram("shader/dissolve.fsh", true);
    // The earlier uncached states are not picked up, so the first cached request builds a state of
    // its own.
    EXPECT_NE(cached, a);
    EXPECT_EQ(shaders.getOrCreateWithGLProgram("shader/dissolve.fsh", true), cached);
    EXPECT_EQ(shaders.getCachedGLProgramState("shader/dissolve.fsh"), cached);
}

TEST_F(ShaderManagerTest, TwoFileFormWithCachingSharesOneState)
{
    engine::GLProgramState* a = shaders.getOrCreateWithGLProgram("shader/plain.vsh", "shader/dissolve.fsh", true);
    engine::GLProgramState* b = shaders.getOrCreateWithGLProgram("shader/plain.vsh", "shader/dissolve.fsh", true);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    // The key is the vertex name followed directly by the fragment name, with no separator.
    EXPECT_TRUE(shaders.checkShaderGLProgramStateCached("shader/plain.vshshader/dissolve.fsh"));
    EXPECT_EQ(a->getGLProgram()->getVertexSource(), kVertex);
    // Without caching a new program (and so a new shared state) is built from the cached sources.
    engine::GLProgramState* c = shaders.getOrCreateWithGLProgram("shader/plain.vsh", "shader/dissolve.fsh", false);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, a);
}

TEST_F(ShaderManagerTest, MissingFragmentFileGivesNoStateAndKeepsTheSpritesShader)
{
    // A missing fragment file gives null even with caching on, and no entry is left under its
    // name.
    EXPECT_EQ(shaders.getOrCreateWithGLProgram("shader/none.fsh", true), nullptr);
    EXPECT_EQ(shaders.getOrCreateWithGLProgram("shader/plain.vsh", "shader/none.fsh", true), nullptr);
    EXPECT_FALSE(shaders.checkShaderGLProgramStateCached("shader/none.fsh"));

    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create();
    // Failure is reported by the return value and the sprite's state stays as it was. The same
    // sprite can then be given a working shader.
    EXPECT_FALSE(shaders.initGLProgram(sprite, "shader/none.fsh"));
    EXPECT_EQ(sprite->getGLProgramState(), nullptr);
    EXPECT_TRUE(shaders.initGLProgram(sprite, "shader/dissolve.fsh"));
    ASSERT_NE(sprite->getGLProgram(), nullptr);
    EXPECT_EQ(sprite->getGLProgram()->getFragmentSource(), kFragment);

    // A source added by hand needs no file.
    shaders.addShaderSource("shader/virtual.fsh", kFragment);
    // No such file exists in the folder, so this succeeds only because the stored source is looked
    // up.
    EXPECT_NE(shaders.getOrCreateWithGLProgram("shader/virtual.fsh", false), nullptr);
}

} // namespace
