#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "qenCore/particle/ParticleSystemExtend.h"

#include <vector>

namespace cc {

// The drawing emitter: one textured quad per live particle, sent to the renderer in the
// order the particles lie in their arrays. A single size s gives a square of side
// s x (time line 28 / 100) turned by the particle's rotation; separate sizes give a
// rectangle of size X x (line 33 / 100) by size Y x (line 38 / 100). A dynamic texture
// shows the particle's current frame (a packed rectangle or a clip-grid cell).
class ParticleSystemQuadExtend : public CreateSimpleT<ParticleSystemQuadExtend, ParticleSystemExtend> {
public:
    // One particle's quad in the emitter's space.
    struct Quad {
        // Bottom-left, bottom-right, top-left, top-right.
        engine::Vec2 corners[4];
        TextureRegion region;
        engine::Color4B color;
    };

    // The quads of the last frame, one per live particle.
    const std::vector<Quad>& getQuads() const { return _quads; }

    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

protected:
    friend class CreateSimpleT<ParticleSystemQuadExtend, ParticleSystemExtend>;
    ParticleSystemQuadExtend() = default;

    void updateQuadWithParticle(int index, const engine::Vec2& position, int frame) override;
    void postStep() override;

private:
    TextureRegion regionOfFrame(int frame) const;

    std::vector<Quad> _quads;
};

} // namespace cc
