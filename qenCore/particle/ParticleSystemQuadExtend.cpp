/*
 * Turns live particles into textured, coloured quads and hands them to the renderer. During an
 * emitter's update, each moved particle has its quad rebuilt in the emitter's space from its size,
 * rotation, colour and frame, and a closing step then trims the list to the live count. Drawing
 * reads that stored list and applies only the node transform, so it relies on the last update
 * having filled it.
 */
#include "qenCore/particle/ParticleSystemQuadExtend.h"

#include "engine/renderer/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace cc {

namespace {

using Line = ExtendParticleData::TimeLineType;

constexpr float kPi = 3.14159265358979f;

uint8_t channel(float value)
{
    // Clamping comes before the cast, so values outside 0..1 saturate instead of wrapping; 0.5
    // gives 127.5, which rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
}

} // namespace

// Tries the dynamic frame first, then the texture rectangle, then the default region. When packed
// frames are set the clip grid is not consulted, even if the packed lookup fails.
TextureRegion ParticleSystemQuadExtend::regionOfFrame(int frame) const
{
    TextureRegion region;
    engine::Texture2D* texture = getTexture();
    if (frame >= 0) {
        if (_packedFrames) {
            const float width = texture ? static_cast<float>(texture->getPixelsWide()) : 0.f;
            const float height = texture ? static_cast<float>(texture->getPixelsHigh()) : 0.f;
            if (width > 0.f && height > 0.f && packedFrameRegion(*_packedFrames, frame, width, height, region))
                return region;
        } else if (_clipTexture && clipFrameRegion(*_clipTexture, frame, region)) {
            return region;
        }
        // Drops whatever a failed lookup may have written before the rectangle is tried.
        region = TextureRegion();
    }
    const engine::Rect& rect = getTextureRect();
    if (texture && rect.size.width > 0.f && rect.size.height > 0.f) {
        const float width = static_cast<float>(texture->getPixelsWide());
        const float height = static_cast<float>(texture->getPixelsHigh());
        if (width > 0.f && height > 0.f) {
            // Texels become fractions of the texture: x 32 and width 64 in a 256 wide texture give
            // u 0.125 to 0.375.
            region.u0 = rect.origin.x / width;
            region.v0 = rect.origin.y / height;
            region.u1 = (rect.origin.x + rect.size.width) / width;
            region.v1 = (rect.origin.y + rect.size.height) / height;
        }
    }
    return region;
}

void ParticleSystemQuadExtend::updateQuadWithParticle(int index, const engine::Vec2& position, int frame)
{
    const std::size_t k = static_cast<std::size_t>(index);
    // The list only grows here; postStep() cuts it back once the frame's particles are done.
    if (_quads.size() <= k) _quads.resize(k + 1);
    const ParticleDataExtend& p = getParticleData();
    Quad& quad = _quads[k];

    float halfWidth = 0.f, halfHeight = 0.f;
    if (getExtendParticleData()->separateXYSize) {
        halfWidth = p.sizeX[k] * scaleOf(Line::SizeXScale, index) / 2.f;
        halfHeight = p.sizeY[k] * scaleOf(Line::SizeYScale, index) / 2.f;
    } else {
        halfWidth = halfHeight = p.size[k] * scaleOf(Line::SizeScale, index) / 2.f;
    }
    // Turned clockwise by the particle's rotation; in radius mode with the rotation following
    // the direction, along the movement since the last frame.
    float turn = -p.rotation[k] * kPi / 180.f;
    if (getEmitterMode() == 1 && getExtendParticleData()->rotationFollowsDirection) {
        const float degrees =
            std::atan2(p.posY[k] - p.previousPosY[k], p.posX[k] - p.previousPosX[k]) * 180.f / 3.14f;
        turn = degrees * kPi / 180.f;
    }
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    // This corner order must match the uv table in draw().
    const float xs[4] = {-halfWidth, halfWidth, -halfWidth, halfWidth};
    const float ys[4] = {-halfHeight, -halfHeight, halfHeight, halfHeight};
    for (int i = 0; i < 4; ++i)
        quad.corners[i] = {position.x + xs[i] * c - ys[i] * s, position.y + xs[i] * s + ys[i] * c};

    const float alpha = std::clamp(p.colorA[k], 0.f, 1.f);
    // The tint is applied before channel() clamps, so red 2 at alpha 0.5 still comes out as 255.
    const float tint = isOpacityModifyRGB() ? alpha : 1.f;
    quad.color = {channel(p.colorR[k] * tint), channel(p.colorG[k] * tint), channel(p.colorB[k] * tint),
                  channel(alpha)};
    quad.region = regionOfFrame(frame);
}

void ParticleSystemQuadExtend::postStep()
{
    // Live particles are packed at the front, so cutting the tail removes just the quads of dead
    // ones.
    _quads.resize(static_cast<std::size_t>(getParticleCount()));
}

void ParticleSystemQuadExtend::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t)
{
    if (!renderer) return;
    // The particle count can change between updates, for example on a reset, so the smaller number
    // bounds the loop.
    const std::size_t count = std::min(_quads.size(), static_cast<std::size_t>(getParticleCount()));
    engine::QuadCommand command;
    command.texture = getTexture();
    command.blend = getBlendFunc();
    command.programState = getGLProgramState();
    command.node = this;
    // Node transforms are affine: a corner (x, y) lands at origin + x * axisX + y * axisY.
    const engine::Vec3 origin = transform.transformPoint({0.f, 0.f, 0.f});
    // Subtracting the origin removes the translation, leaving a pure direction to scale by the
    // corner's x.
    const engine::Vec3 axisX = transform.transformPoint({1.f, 0.f, 0.f}) - origin;
    const engine::Vec3 axisY = transform.transformPoint({0.f, 1.f, 0.f}) - origin;
    for (std::size_t i = 0; i < count; ++i) {
        const Quad& quad = _quads[i];
        const TextureRegion& r = quad.region;
        // Texture v runs downwards from the top, so the bottom corners take v1 and the top ones
        // v0.
        const engine::Vec2 uv[4] = {{r.u0, r.v1}, {r.u1, r.v1}, {r.u0, r.v0}, {r.u1, r.v0}};
        for (int c = 0; c < 4; ++c) {
            command.corners[c].position = origin + axisX * quad.corners[c].x + axisY * quad.corners[c].y;
            command.corners[c].texCoord = uv[c];
            command.corners[c].color = quad.color;
        }
        renderer->drawQuad(command);
    }
}

} // namespace cc
