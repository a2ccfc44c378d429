#pragma once

#include "qenCore/particle/ExtendParticleData.h"

#include <vector>

namespace cc {

class ParticleRandom;

// Frame animation of a dynamic texture on one particle: which slot of the texture's frame
// list the particle is on, and a counter of quad updates (a slot shows its frame for its
// hold value of updates).
struct DynamicFrameState {
    int slot = 0;
    int counter = 0;
};

// A texture rectangle in normalised coordinates.
struct TextureRegion {
    float u0 = 0.f;
    float v0 = 0.f;
    float u1 = 1.f;
    float v1 = 1.f;
};

// The state of a new particle: slot 0, or a random slot when the texture starts at random
// (`random` may then not be null), with the counter at that slot's hold value. A texture
// without frames gives slot 0 and counter 0.
DynamicFrameState startDynamicFrame(const ParticleDynamicTextrueData& texture, ParticleRandom* random);

// One quad update. Returns the frame number the quad shows from now on, or -1 when it keeps
// its frame. A slot's frame is shown when the counter equals the slot's hold value; then,
// by play mode: 0 loop (the counter counts down and, on leaving 1, the next slot begins,
// after the last slot the first), 1 once (the same, but the last slot stays and the counter
// becomes -1, so nothing changes any more), other modes a still frame (the first frame
// shown stays).
int advanceDynamicFrame(const ParticleDynamicTextrueData& texture, DynamicFrameState& state);

// Where frame `frame` lies in the texture: rectangle `frame` of a packed frame's list
// (`textureWidth` x `textureHeight` texels), or cell `frame` of a clip texture's grid
// (numbered row by row). False for a frame outside the list or grid.
bool packedFrameRegion(const std::vector<PackedRect>& rects, int frame, float textureWidth, float textureHeight,
                       TextureRegion& region);
bool clipFrameRegion(const ParticleClipTextureData& clip, int frame, TextureRegion& region);

} // namespace cc
