/*
 * Tests a sprite that carries its own fragment shader, a setup callback and a per-frame callback.
 * Setup runs once the shader is in place and can set uniforms at once; the frame callback runs
 * each frame while the node is in the scene. The second test covers missing pictures, textures and
 * shaders.
 */
#include "qenCore/effect/ShaderNode.h"

#include "engine/renderer/GLProgram.h"
#include "engine/scene/Scene.h"
#include "qenCore/effect/ShaderManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PictureWriter.h"
#include "tests/support/ResourceFolder.h"

#include <gtest/gtest.h>

namespace {

// Writes a shader and a 4 by 4 picture for each test, and clears the shared shader cache around it
// so that no state carries over.
class ShaderNodeTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        ShaderManager::getInstance().clear();
        folder.write("shader/wave.fsh", "uniform float time;\nvoid main() {}\n");
        folder.write("wave.png", testsupport::pngBytes(*testsupport::solidImage(4, 4, engine::Color4B(1, 2, 3, 255))));
    }
    void TearDown() override
    {
        ShaderManager::getInstance().clear();
        EngineTest::TearDown();
    }
    testsupport::ResourceFolder folder;
};

TEST_F(ShaderNodeTest, SetupRunsOnceAfterTheShaderAndTheFrameFunctionEveryFrame)
{
    // Declared before the node because the callback holds a reference to it.
    int setups = 0;
    engine::RefPtr<ShaderNode> node = ShaderNode::create("wave.png", "shader/wave.fsh", [&setups](engine::Sprite* s) {
        ++setups;
        // Dereferences the program state unchecked, which works because setup is called only after
        // the shader was attached.
        s->getGLProgramState()->setUniformFloat("time", 0.f);
    });
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(setups, 1);
    ASSERT_NE(node->getGLProgram(), nullptr);
    // The standard vertex shader without model-view (projection only), then the file's shader.
    EXPECT_EQ(node->getGLProgram()->getUniformNames(), (std::vector<std::string>{"u_PMatrix", "time"}));
    EXPECT_EQ(node->getContentSize(), engine::Size(4.f, 4.f));

    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    director().runWithScene(scene);
    scene->addChild(node);
    int frames = 0;
    node->setGLFunc([&frames](ShaderNode*) { ++frames; });
    director().runFrames(3);
    EXPECT_EQ(frames, 3);
    // A null function switches the callback off, so two more frames leave the count at 3.
    node->setGLFunc(nullptr);
    director().runFrames(2);
    EXPECT_EQ(frames, 3);
}

TEST_F(ShaderNodeTest, MissingFilesAndTextures)
{
    EXPECT_EQ(ShaderNode::create("none.png", "shader/wave.fsh", nullptr), nullptr);
    // The cast picks the texture overload; a bare nullptr would not say which one is meant.
    EXPECT_EQ(ShaderNode::create(static_cast<engine::Texture2D*>(nullptr), "shader/wave.fsh", nullptr), nullptr);
    int setups = 0;
    // A missing shader still gives a node, unlike a missing picture, but setup is held back
    // because there is no state to work on.
    engine::RefPtr<ShaderNode> node = ShaderNode::create("shader/none.fsh", [&setups](engine::Sprite*) { ++setups; });
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(setups, 0);
    EXPECT_EQ(node->getGLProgramState(), nullptr);
    node->setFshFileName("shader/wave.fsh");
    // Changing the name is followed by an explicit init, which attaches the shader and makes up
    // for the setup call.
    node->initGLProgram();
    EXPECT_EQ(setups, 1);
    EXPECT_NE(node->getGLProgramState(), nullptr);
}

} // namespace
