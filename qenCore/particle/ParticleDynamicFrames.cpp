/*
 * Steps a particle through a texture's frame list and turns frame numbers into texture regions. A
 * state from startDynamicFrame goes through advanceDynamicFrame once per quad update, and a result
 * other than -1 is the frame to look up in one of the region functions.
 */
#include "qenCore/particle/ParticleDynamicFrames.h"

#include "qenCore/particle/ParticleRandom.h"

#include <algorithm>
#include <cstddef>

namespace cc {

namespace {

constexpr int kLoop = 0;
constexpr int kOnce = 1;

const ParticleDynamicTextrueData::Frame& frameAt(const ParticleDynamicTextrueData& texture, int slot)
{
    return texture.frames[static_cast<std::size_t>(slot)];
}

} // namespace

DynamicFrameState startDynamicFrame(const ParticleDynamicTextrueData& texture, ParticleRandom* random)
{
    DynamicFrameState state;
    const int count = static_cast<int>(texture.frames.size());
    if (count == 0) return state;
    if (texture.randomStartFrame && random) {
        // With 4 frames, 0.6 gives slot 2; the min keeps a draw of 1.0 at slot 3.
        state.slot = std::min(count - 1, static_cast<int>(random->next01() * static_cast<float>(count)));
    }
    state.counter = frameAt(texture, state.slot).hold;
    return state;
}

int advanceDynamicFrame(const ParticleDynamicTextrueData& texture, DynamicFrameState& state)
{
    const int count = static_cast<int>(texture.frames.size());
    if (count == 0 || state.slot < 0 || state.slot >= count) return -1;
    const ParticleDynamicTextrueData::Frame& current = frameAt(texture, state.slot);
    // Decided before the counter moves. With a hold of 3, the call at 3 returns the frame, those
    // at 2 and 1 return -1, and the last of them selects the next slot.
    const int shown = state.counter == current.hold ? current.frame : -1;

    if (texture.playMode != kLoop && texture.playMode != kOnce) {
        // One step off the hold value, so later calls return -1.
        if (state.counter == current.hold) state.counter = current.hold - 1;
        return shown;
    }
    if (state.counter < 0) return shown; // played once to its end (or a hold below 1)
    const int before = state.counter--;
    if (before == 1) {
        if (state.slot + 1 < count) {
            ++state.slot;
        } else if (texture.playMode == kOnce) {
            state.counter = -1;
            return shown;
        } else {
            state.slot = 0;
        }
        // A full counter makes the next call show the new slot's frame.
        state.counter = frameAt(texture, state.slot).hold;
    }
    return shown;
}

bool packedFrameRegion(const std::vector<PackedRect>& rects, int frame, float textureWidth, float textureHeight,
                       TextureRegion& region)
{
    if (frame < 0 || static_cast<std::size_t>(frame) >= rects.size() || textureWidth <= 0.f || textureHeight <= 0.f) {
        return false;
    }
    const PackedRect& rect = rects[static_cast<std::size_t>(frame)];
    region = {rect.x / textureWidth, rect.y / textureHeight, (rect.x + rect.width) / textureWidth,
              (rect.y + rect.height) / textureHeight};
    return true;
}

bool clipFrameRegion(const ParticleClipTextureData& clip, int frame, TextureRegion& region)
{
    // The column test must precede the division. With 4 columns and 2 rows, frame 5 is column 1,
    // row 1 (u 0.25 to 0.5, v 0.5 to 1), and frame 8 is refused.
    if (clip.columns <= 0 || clip.rows <= 0 || frame < 0 || frame / clip.columns >= clip.rows) return false;
    const float column = static_cast<float>(frame % clip.columns);
    const float row = static_cast<float>(frame / clip.columns);
    const float columns = static_cast<float>(clip.columns);
    const float rows = static_cast<float>(clip.rows);
    region = {column / columns, row / rows, (column + 1.f) / columns, (row + 1.f) / rows};
    return true;
}

} // namespace cc
