/*
 * Checks a sprite that falls back to a shared white texture, keeps its custom shader state and
 * culls itself for cameras other than the default. The first test reads back drawn pixels, the
 * second compares program state pointers, and the third swaps in a renderer that records the names
 * of drawn nodes.
 */
#include "qenCore/animation/SpriteEx.h"

#include "engine/2d/Camera.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/NullRenderer.h"
#include "engine/renderer/TextureCache.h"
#include "qenCore/effect/ShaderManager.h"
#include "tests/support/PictureWriter.h"
#include "tests/support/RenderingTest.h"

namespace {

class SpriteExTest : public testsupport::RenderingTest {};

TEST_F(SpriteExTest, WhiteImageAndDefaultProgram)
{
    cc::SpriteEx* sprite = cc::SpriteEx::create();
    ASSERT_NE(sprite, nullptr);
    sprite->setTextureWithCustomGLShader(nullptr, "");
    engine::Texture2D* white = engine::TextureCache::getInstance()->getTextureForKey("/qen_2x2_white_image");
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(sprite->getTexture(), white);
    EXPECT_EQ(white->getPixelsWide(), 2);
    EXPECT_EQ(white->getPixelsHigh(), 2);
    EXPECT_EQ(cc::SpriteEx::getWhiteTexture(), white) << "made once";
    ASSERT_NE(sprite->getGLProgram(), nullptr);
    EXPECT_EQ(sprite->getGLProgram(),
              engine::GLProgramCache::getInstance()->getGLProgram(engine::GLProgram::POSITION_TEXTURE_COLOR_NO_MVP));

    // A 2 by 2 rect scaled by 10 covers 20 by 20 units around (50, 50), so the pixel read lies
    // well away from the edges.
    sprite->setTextureRect(engine::Rect(0, 0, 2, 2));
    sprite->setScale(10.f);
    sprite->setPosition(50.f, 50.f);
    scene->addChild(sprite);
    drawFrame();
    EXPECT_TRUE(testsupport::colorNear(pixelAt(50.f, 50.f), {255, 255, 255, 255}));
}

TEST_F(SpriteExTest, CustomShaderStateIsKeptWhileTheNameStays)
{
    // The source is registered under its name in a shared manager, so no shader file is needed.
    // The clear() at the end keeps it from showing up in other tests.
    ShaderManager::getInstance().addShaderSource("glow.fsh", "void main() {}");
    auto texture = testsupport::textureOf(testsupport::solidImage(4, 4, {0, 0, 255, 255}).get());
    cc::SpriteEx* sprite = cc::SpriteEx::create();
    sprite->setTextureWithCustomGLShader(texture.get(), "glow.fsh");
    engine::GLProgramState* state = sprite->getGLProgramState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(sprite->getCustomShaderName(), "glow.fsh");
    // Uniform values live in the state object, so setting the same shader name again must keep
    // that very object or values like this one would be lost. The pointer comparison below covers
    // this, even though the texture changes.
    state->setUniformFloat("u_power", 1.f);
    sprite->setTextureWithCustomGLShader(nullptr, "glow.fsh");
    EXPECT_EQ(sprite->getGLProgramState(), state);
    sprite->setTextureWithCustomGLShader(texture.get(), "missing.fsh");
    EXPECT_EQ(sprite->getGLProgramState(), state) << "an unreadable shader keeps the old one";
    ShaderManager::getInstance().clear();
}

// Another camera draws the sprite only while its projected extent meets the visible area.
TEST_F(SpriteExTest, OtherCamerasCullByTheProjectedExtent)
{
    // A local object that the director only points to, so the fixture's renderer has to be put
    // back before this function returns.
    engine::NullRenderer recorder;
    director().setRenderer(&recorder);
    engine::Camera* camera = engine::Camera::create();
    camera->setCameraFlag(engine::CameraFlag::USER1);
    scene->addChild(camera);
    cc::SpriteEx* sprite = cc::SpriteEx::create();
    sprite->setTextureWithCustomGLShader(nullptr, "");
    sprite->setTextureRect(engine::Rect(0, 0, 2, 2));
    sprite->setScale(10.f);
    // The mask leaves out the default camera, so a recorded name can only come from the USER1
    // camera, whose culling is under test.
    sprite->setCameraMask(static_cast<unsigned short>(engine::CameraFlag::USER1));
    sprite->setName("culled");
    scene->addChild(sprite);

    struct Row {
        float x, y;
        bool drawn;
    };
    // The sprite reaches 10 units to each side of its position. At x -5 it spans -15 to 5 and is
    // partly visible; at x -20 it ends at -10 and must be skipped. Testing the position alone
    // would wrongly drop the former.
    const Row rows[] = {{50, 50, true}, {-5, 50, true} /* half in view */, {-20, 50, false}, {50, 200, false}};
    for (const Row& row : rows) {
        sprite->setPosition(row.x, row.y);
        director().stepFrame();
        EXPECT_EQ(recorder.getDrawnNames(), row.drawn ? std::vector<std::string>{"culled"} : std::vector<std::string>{})
            << row.x << ", " << row.y;
    }
    director().setRenderer(&renderer);
}

} // namespace
