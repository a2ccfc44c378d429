#pragma once

#include "engine/math/Rect.h"
#include "engine/particle/ParticleSystem.h"

#include <string>

namespace engine {

// A particle system that draws every live particle as one textured, coloured square through
// the renderer: side = the particle's size, turned by its rotation (degrees, clockwise),
// centred where its position type puts it, tinted by its colour times the node's displayed
// colour and opacity. Quads are drawn oldest particle first; a particle whose place or size
// has overflowed (damaged data) is not drawn.
class ParticleSystemQuad : public ParticleSystem {
public:
    // From a particle-designer property-list file; its texture is looked up next to the file
    // first. Null when the file is missing or not a readable dictionary.
    static ParticleSystemQuad* create(const std::string& plistFile);
    // From a dictionary already read; `folder` is where the texture file is looked up first.
    // Null for an empty dictionary.
    static ParticleSystemQuad* createWithDictionary(const ValueMap& dictionary, const std::string& folder = "");
    // An empty system with room for `capacity` particles; it emits once configured.
    static ParticleSystemQuad* createWithTotalParticles(int capacity);

    // The whole texture is drawn on each particle.
    void setTexture(Texture2D* texture) override;
    // Only `rect` of the texture (texture pixels, origin top-left) is drawn on each particle.
    void setTextureWithRect(Texture2D* texture, const Rect& rect);
    const Rect& getTextureRect() const { return _textureRect; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    ParticleSystemQuad() = default;

private:
    Rect _textureRect;
};

} // namespace engine
