/*
 * Builds the vertices for each live particle on the CPU and hands them to the renderer one quad at
 * a time. The base class owns the particles, texture and blend function; this class adds only the
 * texture rectangle, which must be set together with the texture because draw() derives the
 * texture coordinates from both. draw() reads the particle state without changing it, so it shows
 * whatever the last update left. Each particle goes from its birth origin into node space, is
 * turned and scaled there, and is then carried on by the transform passed in.
 */
#include "engine/particle/ParticleSystemQuad.h"

#include "engine/2d/NodeFactory.h"
#include "engine/math/MathUtil.h"
#include "engine/renderer/QuadBuilder.h"
#include "engine/renderer/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile)
{
    return autoreleasedIfInitialised(new ParticleSystemQuad(),
                                     [&](ParticleSystemQuad* system) { return system->initWithFile(plistFile); });
}

ParticleSystemQuad* ParticleSystemQuad::createWithDictionary(const ValueMap& dictionary, const std::string& folder)
{
    return autoreleasedIfInitialised(new ParticleSystemQuad(), [&](ParticleSystemQuad* system) {
        return system->initWithDictionary(dictionary, folder);
    });
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int capacity)
{
    return autoreleasedIfInitialised(new ParticleSystemQuad(), [&](ParticleSystemQuad* system) {
        return system->initWithTotalParticles(capacity);
    });
}

void ParticleSystemQuad::setTexture(Texture2D* texture)
{
    // A null texture gets an empty rectangle, so no area of an earlier texture is kept.
    setTextureWithRect(texture, texture ? Rect(Vec2(), texture->getContentSize()) : Rect());
}

void ParticleSystemQuad::setTextureWithRect(Texture2D* texture, const Rect& rect)
{
    // The qualified call is needed: an unqualified setTexture() would reach the override above,
    // which calls this method again without end.
    ParticleSystem::setTexture(texture);
    _textureRect = rect;
}

void ParticleSystemQuad::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    const std::vector<ParticleState>& particles = getParticles();
    if (!renderer || particles.empty())
        return;
    Texture2D* texture = getTexture();
    const BlendFunc blend = getBlendFunc();
    // Textures hold premultiplied pixels, so their tint is premultiplied too; an untextured
    // square with a straight-alpha source factor is blended from its straight colour.
    const bool premultiply = texture || blend.src != gl::SRC_ALPHA;
    // Without a texture the coordinates keep their default value, and draw() does not read the
    // rectangle.
    QuadTexCoords uv;
    if (texture)
        uv = QuadTexCoords::fromPixelRect(_textureRect, texture->getContentSize());
    const Mat4 originToNode = birthOriginToNodeTransform();
    const float opacity = static_cast<float>(_displayedOpacity) / 255.f;
    const Color4F tint(_displayedColor, opacity);

    QuadCommand command;
    command.texture = texture;
    command.blend = blend;
    command.programState = _glProgramState;
    command.node = this;
    // Corner offsets of a unit square around its centre, in QuadCommand's corner order.
    static const Vec2 kCorners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
    for (const ParticleState& p : particles) {
        const Vec2 centre = particleCentre(p, originToNode);
        // Values from damaged data can overflow; such a particle has no place to be drawn.
        if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(p.size) || !std::isfinite(p.rotation))
            continue;
        // Clockwise rotation on screen is a negative angle in the y-up space.
        const float radians = -degreesToRadians(p.rotation);
        // Sine and cosine carry the size, so one step both turns and scales the unit corners. With
        // size 10 and rotation 90, c is 0 and s is -10, so the lower-left corner (-0.5, -0.5)
        // lands at (-5, 5) from the centre, the upper left: a clockwise quarter turn.
        const float c = std::cos(radians) * p.size;
        const float s = std::sin(radians) * p.size;

        // Colours change by a rate per second and can leave 0..1, so they are clamped before
        // tinting. A premultiplied red of 1 with alpha 0.5 at full opacity is sent as 0.5.
        const float alpha = std::clamp(p.color.a, 0.f, 1.f) * tint.a;
        const float scale = premultiply ? alpha : 1.f;
        const Color4B color(Color4F(std::clamp(p.color.r, 0.f, 1.f) * tint.r * scale,
                                    std::clamp(p.color.g, 0.f, 1.f) * tint.g * scale,
                                    std::clamp(p.color.b, 0.f, 1.f) * tint.b * scale, alpha));
        for (int k = 0; k < 4; ++k) {
            const Vec2& corner = kCorners[k];
            const Vec2 local(centre.x + corner.x * c - corner.y * s, centre.y + corner.x * s + corner.y * c);
            // The command is shared by the whole loop, so all four corners are rewritten for each
            // particle; the other fields stay the same.
            DrawVertex& vertex = command.corners[k];
            vertex.position = transform.transformPoint(Vec3(local.x, local.y, 0.f));
            vertex.texCoord = uv.corner[k];
            vertex.color = color;
        }
        renderer->drawQuad(command);
    }
}

} // namespace engine
