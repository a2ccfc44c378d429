/*
 * Tests shader programs and the uniform states attached to them. A program is built from source
 * text or files and reports the uniforms declared there; a state refers to one program and holds
 * values by name. Nodes carry a state, and the renderer receives it with their quads. The fixture
 * supplies the scene, the director and in-memory resources, so frames can be drawn into a recorder
 * that exposes the resulting quads.
 */
#include "engine/2d/Sprite.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventDispatcher.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/NullRenderer.h"
#include "engine/renderer/RendererEvents.h"
#include "engine/renderer/TextureCache.h"

#include "tests/support/PictureWriter.h"
#include "tests/support/RenderingTest.h"

using namespace engine;

namespace {

class GLProgramStateTest : public testsupport::RenderingTest {};

// The last uniform line declares two names at once, one of them an array, so that the search for
// uniforms has to handle both forms.
const char* const kDissolve = "varying vec2 v_texCoord;\n"
                              "uniform sampler2D _DissolveMap;\n"
                              "uniform float _DissolveThreshold;\n"
                              "uniform vec4 _Color, _Edge[2];\n"
                              "void main() { gl_FragColor = _Color; }\n";

} // namespace

TEST_F(GLProgramStateTest, BuiltInProgramsAreCached)
{
    GLProgramCache* cache = GLProgramCache::getInstance();
    for (const char* key : {GLProgram::POSITION_TEXTURE_COLOR, GLProgram::POSITION_TEXTURE_COLOR_NO_MVP, GLProgram::POSITION_TEXTURE})
        ASSERT_NE(cache->getGLProgram(key), nullptr) << key;
    EXPECT_TRUE(cache->getGLProgram(GLProgram::POSITION_TEXTURE)->ignoresVertexColor());
    EXPECT_FALSE(cache->getGLProgram(GLProgram::POSITION_TEXTURE_COLOR)->ignoresVertexColor());
    // Locations start at 0; OpenGL uses -1 for a name that was not found.
    EXPECT_GE(cache->getGLProgram(GLProgram::POSITION_TEXTURE_COLOR)->getUniformLocation("u_MVPMatrix"), 0);
    EXPECT_EQ(cache->getGLProgram("nope"), nullptr);
}

TEST_F(GLProgramStateTest, ProgramsFromFilesDeclareTheirUniforms)
{
    addResource("shader/dissolve.vsh", "attribute vec4 a_position; uniform mat4 u_MVPMatrix; void main() {}\n");
    addResource("shader/dissolve.fsh", kDissolve);
    GLProgram* program = GLProgram::createWithFilenames("shader/dissolve.vsh", "shader/dissolve.fsh");
    ASSERT_NE(program, nullptr);
    // Uniforms of the vertex shader come first, then those of the fragment shader in order of
    // declaration. The array appears as "_Edge" without its size, and the attribute a_position is
    // left out.
    EXPECT_EQ(program->getUniformNames(),
              (std::vector<std::string>{"u_MVPMatrix", "_DissolveMap", "_DissolveThreshold", "_Color", "_Edge"}));
    EXPECT_EQ(GLProgram::createWithFilenames("shader/missing.vsh", "shader/dissolve.fsh"), nullptr);
    EXPECT_EQ(GLProgram::createWithByteArrays("", kDissolve), nullptr);
}

TEST_F(GLProgramStateTest, SharedAndFreshStatesKeepTheirUniforms)
{
    GLProgram* program = GLProgram::createWithByteArrays("void main() {}", kDissolve);
    // There is one shared state per program, so a value set on it would reach every user of that
    // state. A node that needs its own values takes one from create instead.
    GLProgramState* shared = GLProgramState::getOrCreateWithGLProgram(program);
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgram(program), shared);
    GLProgramState* fresh = GLProgramState::create(program);
    EXPECT_NE(fresh, shared);

    auto tex = testsupport::textureOf(testsupport::solidImage(2, 2, {1, 1, 1, 255}).get());
    fresh->setUniformTexture("_DissolveMap", tex.get());
    fresh->setUniformFloat("_DissolveThreshold", 0.f);
    fresh->setUniformFloat("_DissolveThreshold", 0.25f);
    fresh->setUniformVec4("_Color", Vec4(0, 0, 0, 0));
    // The shader declares no "mode", "size" or "m"; the state stores them all the same.
    fresh->setUniformInt("mode", 3);
    fresh->setUniformVec2("size", Vec2(4, 5));
    fresh->setUniformMat4("m", Mat4::scale({2, 2, 2}));
    // Seven calls give six entries, because the second threshold replaces the first: 0.25 stays
    // and 0 is gone.
    EXPECT_EQ(fresh->getUniformCount(), 6u);
    EXPECT_FLOAT_EQ(fresh->getUniform("_DissolveThreshold")->floatValue, 0.25f);
    EXPECT_EQ(fresh->getUniform("_DissolveMap")->texture.get(), tex.get());
    // A Vec2 is kept in the four-part vector field, with the unused parts set to zero.
    EXPECT_EQ(fresh->getUniform("size")->vector, Vec4(4, 5, 0, 0));
    EXPECT_EQ(fresh->getUniform("mode")->type, GLProgramState::Uniform::Type::Int);
    EXPECT_EQ(fresh->getUniform("absent"), nullptr);
    EXPECT_EQ(shared->getUniformCount(), 0u);
    // The copy takes over the values and refers to the same program.
    GLProgramState* copy = fresh->clone();
    EXPECT_EQ(copy->getUniformCount(), 6u);
    EXPECT_EQ(copy->getGLProgram(), program);
}

TEST_F(GLProgramStateTest, NodesHandTheirStateToTheRenderer)
{
    NullRenderer recorder;
    director().setRenderer(&recorder);
    auto tex = testsupport::textureOf(testsupport::solidImage(2, 2, {1, 1, 1, 255}).get());
    Sprite* sprite = Sprite::createWithTexture(tex.get());
    GLProgramState* state = GLProgramState::create(GLProgram::createWithByteArrays("void main() {}", kDissolve));
    sprite->setGLProgramState(state);
    EXPECT_EQ(state->getReferenceCount(), 2u); // the pool's and the sprite's
    scene->addChild(sprite);
    drawFrame();
    ASSERT_EQ(recorder.getQuads().size(), 1u);
    // Compares pointers: the quad must carry the sprite's own state, not the shared one of the
    // same program.
    EXPECT_EQ(recorder.getQuads()[0]->quad.programState, state);
    // Setting a bare program replaces the sprite's private state with the shared state of that
    // program.
    sprite->setGLProgram(GLProgramCache::getInstance()->getGLProgram(GLProgram::POSITION_TEXTURE));
    EXPECT_EQ(sprite->getGLProgramState(), GLProgramState::getOrCreateWithGLProgramName(GLProgram::POSITION_TEXTURE));
}

TEST_F(GLProgramStateTest, RendererRecreatedEventReachesListeners)
{
    int calls = 0;
    // The listener is registered under the literal event name, so this also pins the text that
    // dispatchRendererRecreated uses.
    director().getEventDispatcher()->addCustomEventListener("event_renderer_recreated", [&](EventCustom*) { ++calls; });
    dispatchRendererRecreated();
    EXPECT_EQ(calls, 1);
    EXPECT_NE(GLProgramCache::getInstance()->getGLProgram(GLProgram::POSITION_TEXTURE), nullptr);
}
