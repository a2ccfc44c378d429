/*
 * Gives a sprite its own blur program and state, built from the standard vertex shader and the
 * fragment source below. The factories end in build, which stores the radius and sample number
 * before the program is made, since the uniforms are filled from those fields. While the sprite is
 * in a scene, it listens for the renderer being recreated and builds the program again from the
 * same fields.
 */
#include "qenCore/effect/SpriteBlur.h"

#include "engine/2d/NodeFactory.h"
#include "engine/base/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/RendererEvents.h"
#include "engine/renderer/TextureCache.h"

namespace {

// The cost grows with the square of sampleNum. With radius 16 and sampleNum 4 the step is 4, so x
// and y each run from -16 to 12 in 8 values, giving 64 texture reads per fragment. The centre
// weighs 16 x 16 = 256, the offset (8, -4) weighs 8 x 12 = 96, and offsets at -16 weigh 0. The
// early return also keeps a zero sampleNum from being used as a divisor.
constexpr const char* kBlurFragmentSource = R"(#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

vec4 blur(vec2 uv)
{
    if (blurRadius <= 0.0 || sampleNum <= 1.0) return texture2D(u_texture, uv);
    float r = blurRadius;
    float sampleStep = r / sampleNum;
    vec2 unit = 1.0 / resolution;
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (float x = -r; x < r; x += sampleStep) {
        for (float y = -r; y < r; y += sampleStep) {
            float weight = (r - abs(x)) * (r - abs(y));
            sum += texture2D(u_texture, uv + vec2(x, y) * unit) * weight;
            weights += weight;
        }
    }
    return sum / weights;
}

void main()
{
    gl_FragColor = blur(v_texCoord) * v_color;
}
)";

} // namespace

const char* SpriteBlur::fragmentSource()
{
    return kBlurFragmentSource;
}

// Only the texture and its rectangle are taken; position, scale and other properties of the given
// sprite are not copied.
SpriteBlur* SpriteBlur::create(engine::Sprite* sprite, float radius, float sampleNumber)
{
    if (!sprite || !sprite->getTexture()) return nullptr;
    return build(sprite->getTexture(), sprite->getTextureRect(), radius, sampleNumber);
}

SpriteBlur* SpriteBlur::createWithTexture(engine::Texture2D* texture, float radius, float sampleNumber)
{
    if (!texture) return nullptr;
    return build(texture, engine::Rect(engine::Vec2(), texture->getContentSize()), radius, sampleNumber);
}

// A null texture from the cache makes createWithTexture return null.
SpriteBlur* SpriteBlur::create(const std::string& imageFile)
{
    return createWithTexture(engine::TextureCache::getInstance()->addImage(imageFile), kDefaultRadius,
                             kDefaultSampleNumber);
}

SpriteBlur* SpriteBlur::build(engine::Texture2D* texture, const engine::Rect& rect, float radius, float sampleNumber)
{
    SpriteBlur* blur = engine::autoreleasedIfInitialised(
        new SpriteBlur(), [&](SpriteBlur* s) { return s->initWithTexture(texture, rect, false); });
    if (!blur) return nullptr;
    blur->_blurRadius = radius;
    blur->_blurSampleNumber = sampleNumber;
    blur->initGLProgram();
    return blur;
}

void SpriteBlur::onEnter()
{
    Sprite::onEnter();
    // Keeps a single registration if a listener is already held.
    if (_rendererListener) return;
    _rendererListener = engine::Director::getInstance().getEventDispatcher()->addCustomEventListener(
        engine::EVENT_RENDERER_RECREATED, [this](engine::EventCustom*) { initGLProgram(); });
}

void SpriteBlur::onExit()
{
    // The listener captures this sprite, so it is removed on leaving; clearing the pointer lets
    // the next onEnter register again.
    if (_rendererListener) {
        engine::Director::getInstance().getEventDispatcher()->removeEventListener(_rendererListener.get());
        _rendererListener = nullptr;
    }
    Sprite::onExit();
}

void SpriteBlur::initGLProgram()
{
    engine::GLProgram* standard =
        engine::GLProgramCache::getInstance()->getGLProgram(engine::GLProgram::POSITION_TEXTURE_COLOR);
    if (!standard) return;
    // The varyings v_color and v_texCoord in the fragment source must match those written by the
    // standard vertex shader.
    engine::GLProgram* program =
        engine::GLProgram::createWithByteArrays(standard->getVertexSource().c_str(), kBlurFragmentSource);
    // Radius and sample number belong to one sprite, so each build creates a new state for them.
    engine::GLProgramState* state = engine::GLProgramState::create(program);
    if (!state) return;
    const engine::Texture2D* texture = getTexture();
    // The shader divides offsets by this size, which makes the blur radius a distance in texture
    // pixels.
    state->setUniformVec2("resolution",
                          texture ? engine::Vec2(static_cast<float>(texture->getPixelsWide()),
                                                 static_cast<float>(texture->getPixelsHigh()))
                                  : engine::Vec2());
    state->setUniformFloat("blurRadius", _blurRadius);
    state->setUniformFloat("sampleNum", _blurSampleNumber);
    setGLProgramState(state);
}

void SpriteBlur::setBlurRadius(float radius)
{
    // The field is kept as well as the uniform, so a program built later starts with the latest
    // radius.
    _blurRadius = radius;
    if (engine::GLProgramState* state = getGLProgramState()) state->setUniformFloat("blurRadius", radius);
}

void SpriteBlur::setBlurSampleNum(float sampleNumber)
{
    _blurSampleNumber = sampleNumber;
    if (engine::GLProgramState* state = getGLProgramState()) state->setUniformFloat("sampleNum", sampleNumber);
}
