/*
 * Builds blur sprites over a 32 by 16 texture and checks the shader values they hold. Values are
 * read back from the sprite's program state after creation, after the setters and after the
 * renderer has been recreated. The last case depends on order: the scene is run and the sprite
 * added before the first event goes out, and the sprite leaves the scene before the second.
 */
#include "qenCore/effect/SpriteBlur.h"

#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/RendererEvents.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PictureWriter.h"

#include <gtest/gtest.h>

namespace {

class SpriteBlurTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        texture = testsupport::textureOf(testsupport::solidImage(32, 16, engine::Color4B(10, 20, 30, 255)));
    }
    static float uniform(const SpriteBlur* blur, const char* name)
    {
        const engine::GLProgramState::Uniform* u = blur->getGLProgramState()->getUniform(name);
        // A missing uniform reads as -1, a value no test here sets, so it fails the comparison
        // instead of passing as 0.
        return u ? u->floatValue : -1.f;
    }
    engine::RefPtr<engine::Texture2D> texture;
};

TEST_F(SpriteBlurTest, UniformsAreSetWhenBuiltAndBySetters)
{
    engine::RefPtr<SpriteBlur> blur = SpriteBlur::createWithTexture(texture, 16.f, 4.f);
    ASSERT_NE(blur, nullptr);
    ASSERT_NE(blur->getGLProgramState(), nullptr);
    EXPECT_FLOAT_EQ(uniform(blur, "blurRadius"), 16.f);
    EXPECT_FLOAT_EQ(uniform(blur, "sampleNum"), 4.f);
    const engine::Vec4 resolution = blur->getGLProgramState()->getUniform("resolution")->vector;
    EXPECT_FLOAT_EQ(resolution.x, 32.f);
    EXPECT_FLOAT_EQ(resolution.y, 16.f);
    EXPECT_EQ(blur->getGLProgram()->getFragmentSource(), SpriteBlur::fragmentSource());

    blur->setBlurRadius(0.f);
    blur->setBlurSampleNum(1.f);
    EXPECT_FLOAT_EQ(uniform(blur, "blurRadius"), 0.f);
    EXPECT_FLOAT_EQ(uniform(blur, "sampleNum"), 1.f);

    // From another sprite's picture; each blur sprite keeps its own values.
    engine::RefPtr<engine::Sprite> source = engine::Sprite::createWithTexture(texture, engine::Rect(0.f, 0.f, 8.f, 8.f));
    // The source covers only an 8 by 8 part of the texture. The new sprite shares the whole
    // texture but takes the size of that part.
    engine::RefPtr<SpriteBlur> other = SpriteBlur::create(source, 2.f, 3.f);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getTexture(), texture.get());
    EXPECT_EQ(other->getContentSize(), engine::Size(8.f, 8.f));
    EXPECT_FLOAT_EQ(uniform(other, "blurRadius"), 2.f);
    EXPECT_FLOAT_EQ(uniform(blur, "blurRadius"), 0.f);

    EXPECT_EQ(SpriteBlur::create(static_cast<engine::Sprite*>(nullptr), 1.f, 1.f), nullptr);
    EXPECT_EQ(SpriteBlur::createWithTexture(nullptr, 1.f, 1.f), nullptr);
}

TEST_F(SpriteBlurTest, RendererRecreatedRebuildsTheProgramWithTheSameValues)
{
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    director().runWithScene(scene);
    director().stepFrame();
    SpriteBlur* blur = SpriteBlur::createWithTexture(texture, 16.f, 4.f);
    scene->addChild(blur);
    // The radius now differs from the 16 given at creation, so reading 6 after the event shows
    // that the rebuild uses the current value.
    blur->setBlurRadius(6.f);
    const engine::GLProgramState* before = blur->getGLProgramState();

    engine::dispatchRendererRecreated();
    ASSERT_NE(blur->getGLProgramState(), nullptr);
    EXPECT_NE(blur->getGLProgramState(), before);
    EXPECT_FLOAT_EQ(uniform(blur, "blurRadius"), 6.f);
    EXPECT_FLOAT_EQ(uniform(blur, "sampleNum"), 4.f);

    // Once off the scene it no longer listens.
    engine::RefPtr<SpriteBlur> kept = blur;
    blur->removeFromParent();
    const engine::GLProgramState* offScene = blur->getGLProgramState();
    engine::dispatchRendererRecreated();
    EXPECT_EQ(blur->getGLProgramState(), offScene);
}

} // namespace
