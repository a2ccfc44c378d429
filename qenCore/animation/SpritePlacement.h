#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "qenCore/animation/AnimationData.h"

#include <cstdint>

namespace cc {

// Where and how the frame-clip player shows one frame module with one sprite: the values it
// sets on the sprite.
//
// The transform code gives the orientation:
//
//     code | sprite flipped in x | rotation | width and height swapped
//     0    | no                  |   0      | no
//     1    | no                  | 270      | yes
//     2    | no                  | 180      | no
//     3    | no                  |  90      | yes
//     4    | yes                 |   0      | no
//     5    | yes                 | 180      | no
//     6    | yes                 |  90      | yes
//     7    | yes                 | 270      | yes
//
// A player flipped in x first mirrors the code (0-4, 2-5, 1-6, 3-7 swap) and moves the
// offset x to -x - w (w the module width, or its height for the swapped codes). A code
// outside 0..7 is shown as code 0.
struct SpritePlacement {
    int code = 0;             // the transform code after mirroring
    bool flippedX = false;    // the sprite's own flip
    float rotation = 0.f;     // degrees, clockwise as the engine turns sprites
    bool swapped = false;     // width and height swapped
    engine::Vec2 position;    // the sprite's centre in the player's space
    float scaleX = 1.f;
    float scaleY = 1.f;
    uint8_t opacity = 255;
    engine::Color3B color;
};

// Mirrors a transform code for a player flipped in x; codes outside 0..7 are unchanged.
int mirrorTransformCode(int code);

// The placement of `frameModule` showing `module`, with `transform` its transform-table
// entry (null for none) and `playerFlipped` the player's flip. Without an entry the sprite
// is opaque, white and unscaled; with one it takes the entry's opacity and colour, adds the
// entry's rotation (360 minus it when the player is flipped) and takes its scales (swapped
// for the swapped codes). The centre is (x + w' / 2, y - h' / 2), (x, y) the offset and
// w' × h' the module size after the swap.
SpritePlacement placeFrameModule(const AnimationData::FrameModule& frameModule, const AnimationData::Module& module,
                                 const AnimationData::Transform* transform, bool playerFlipped);

} // namespace cc
