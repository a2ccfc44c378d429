/*
 * Sets a sprite's texture and shader program together, and skips drawing where a camera other than
 * the default one would not show it. The texture and the remembered shader name are compared with
 * the request, so only what differs is set again. Drawing first asks for a texture, then for the
 * view test, and only then goes on to the base sprite.
 */
#include "qenCore/animation/SpriteEx.h"

#include "engine/2d/Camera.h"
#include "engine/base/Director.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "qenCore/effect/ShaderManager.h"

#include <algorithm>
#include <cmath>

namespace cc {

engine::Texture2D* SpriteEx::getWhiteTexture()
{
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    if (engine::Texture2D* cached = cache->getTextureForKey(kWhiteImageKey))
        return cached;
    static const unsigned char kWhite[2 * 2 * 4] = {255, 255, 255, 255, 255, 255, 255, 255,
                                                    255, 255, 255, 255, 255, 255, 255, 255};
    // adoptRef takes over the reference from new, so the image is released on return while the
    // texture stays in the cache.
    engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
    if (!image->initWithRawData(kWhite, sizeof(kWhite), 2, 2))
        return nullptr;
    return cache->addImage(image.get(), kWhiteImageKey);
}

void SpriteEx::setTextureWithCustomGLShader(engine::Texture2D* texture, const std::string& shaderName)
{
    if (!texture)
        texture = getWhiteTexture();
    // The blend function is set only when the texture changes, so one set by the caller lasts
    // until then. The texture can still be null here if the white one could not be made.
    if (texture != getTexture()) {
        setTexture(texture);
        setBlendFunc(texture && !texture->hasPremultipliedAlpha() ? engine::BlendFunc::alphaNonPremultiplied()
                                                                  : engine::BlendFunc::alphaPremultiplied());
    }
    if (shaderName.empty()) {
        // A new sprite also has an empty shader name; _hasShaderState tells it apart, so the
        // standard program is set once at first use and again after a custom shader.
        if (!_shaderName.empty() || !_hasShaderState) {
            setGLProgram(engine::GLProgramCache::getInstance()->getGLProgram(engine::GLProgram::POSITION_TEXTURE_COLOR_NO_MVP));
            _hasShaderState = true;
        }
        _shaderName.clear();
        return;
    }
    if (shaderName == _shaderName)
        return;
    // The name is stored only on success, so a failed shader is tried again at the next call.
    if (ShaderManager::getInstance().initGLProgram(this, shaderName)) {
        _shaderName = shaderName;
        _hasShaderState = true;
    }
}

bool SpriteEx::isInViewOfVisitingCamera(const engine::Mat4& transform) const
{
    const engine::Camera* camera = engine::Camera::getVisitingCamera();
    if (!camera || camera->getCameraFlag() == engine::CameraFlag::DEFAULT)
        return true;
    const engine::Rect quad = getQuadRect();
    auto projected = [&](float x, float y) { return camera->projectGL(transform.transformPoint(engine::Vec3(x, y, 0.f))); };
    const engine::Vec2 screenCentre = projected(quad.getMidX(), quad.getMidY());
    // Two corners on one side are enough while the projected quad stays a parallelogram, since the
    // other two mirror them about the centre. Corners at (30, 10) and (20, -15) from the centre
    // give half extents of 30 and 15.
    const engine::Vec2 a = projected(quad.getMaxX(), quad.getMaxY());
    const engine::Vec2 b = projected(quad.getMaxX(), quad.getMinY());
    const float halfWidth = std::max(std::fabs(a.x - screenCentre.x), std::fabs(b.x - screenCentre.x));
    const float halfHeight = std::max(std::fabs(a.y - screenCentre.y), std::fabs(b.y - screenCentre.y));
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    return screenCentre.x + halfWidth >= 0.f && screenCentre.x - halfWidth <= visible.width
        && screenCentre.y + halfHeight >= 0.f && screenCentre.y - halfHeight <= visible.height;
}

void SpriteEx::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags)
{
    if (!getTexture() || !isInViewOfVisitingCamera(transform))
        return;
    Sprite::draw(renderer, transform, flags);
}

} // namespace cc
