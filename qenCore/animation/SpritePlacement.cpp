/*
 * Works out the values for one sprite from a frame module, its rectangle and an optional transform
 * entry. The order matters: the code is mirrored before the orientation is looked up, the swap
 * then decides width and height, and the offset and centre are built from those.
 */
#include "qenCore/animation/SpritePlacement.h"

#include <array>

namespace cc {

namespace {

struct Orientation {
    bool flippedX;
    float rotation;
    bool swapped;
};

constexpr std::array<Orientation, 8> kOrientations = {{
    {false, 0.f, false},
    {false, 270.f, true},
    {false, 180.f, false},
    {false, 90.f, true},
    {true, 0.f, false},
    {true, 180.f, false},
    {true, 90.f, true},
    {true, 270.f, true},
}};

// The table is its own inverse, so mirroring twice gives the first code back: 1 becomes 6, and 6
// becomes 1.
constexpr std::array<int, 8> kMirroredCodes = {4, 6, 5, 7, 0, 2, 1, 3};

bool isKnownCode(int code)
{
    return code >= 0 && code < static_cast<int>(kOrientations.size());
}

} // namespace

int mirrorTransformCode(int code)
{
    return isKnownCode(code) ? kMirroredCodes[code] : code;
}

SpritePlacement placeFrameModule(const AnimationData::FrameModule& frameModule, const AnimationData::Module& module,
                                 const AnimationData::Transform* transform, bool playerFlipped)
{
    SpritePlacement placement;
    placement.code = playerFlipped ? mirrorTransformCode(frameModule.transformCode) : frameModule.transformCode;
    const Orientation& orientation = kOrientations[isKnownCode(placement.code) ? placement.code : 0];
    placement.flippedX = orientation.flippedX;
    placement.rotation = orientation.rotation;
    placement.swapped = orientation.swapped;

    const float width = placement.swapped ? module.rect.size.height : module.rect.size.width;
    const float height = placement.swapped ? module.rect.size.width : module.rect.size.height;
    engine::Vec2 offset = frameModule.offset;
    // Subtracting the width mirrors the whole box, not just its corner: with x 10 and width 20 the
    // centre moves from 20 to -20.
    if (playerFlipped) offset.x = -offset.x - width;

    if (transform) {
        placement.opacity = transform->opacity;
        placement.color = transform->color;
        // The sum is not brought back below 360: code 1 with an entry of 180 gives 450.
        placement.rotation += playerFlipped ? 360.f - transform->rotation : transform->rotation;
        placement.scaleX = placement.swapped ? transform->scaleY : transform->scaleX;
        placement.scaleY = placement.swapped ? transform->scaleX : transform->scaleY;
    }
    placement.position = engine::Vec2(offset.x + width / 2.f, offset.y - height / 2.f);
    return placement;
}

} // namespace cc
