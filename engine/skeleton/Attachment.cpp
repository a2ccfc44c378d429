/*
 * Works out where attachments lie in skeleton space. A picture's packed rectangle goes through
 * toBone into bone space and then through the bone's world transform; a bounding box sends its
 * points through one bone or blends them over several. The bones' world transforms must be up to
 * date first.
 */
#include "engine/skeleton/Attachment.h"

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Skeleton.h"

#include <cmath>

namespace engine {

Rect RegionAttachment::packedRect() const
{
    if (!region)
        return Rect(-width * 0.5f, -height * 0.5f, width, height);
    // The offset counts from the original's bottom-left corner, the result from its centre: offset
    // (10, 20) in a 100 × 80 original gives a corner at (-40, -20).
    const Size& original = region->originalSize;
    return Rect(region->offset.x - original.width * 0.5f, region->offset.y - original.height * 0.5f,
                region->rect.size.width, region->rect.size.height);
}

AffineTransform RegionAttachment::toBone() const
{
    // Original picture pixels are stretched to width × height units, then scaled, turned
    // and moved to (x, y).
    float unitX = scaleX, unitY = scaleY;
    // Converts pixels to units: a 100 pixel wide original shown 50 wide gives 0.5. Without a
    // region packedRect is already in units, so only the scale applies.
    if (region && region->originalSize.width > 0.f && region->originalSize.height > 0.f) {
        unitX *= width / region->originalSize.width;
        unitY *= height / region->originalSize.height;
    }
    const float radians = rotation * 3.14159265358979f / 180.f;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine * unitX, sine * unitX, -sine * unitY, cosine * unitY, x, y};
}

std::vector<Vec2> RegionAttachment::computeWorldVertices(const Bone& bone) const
{
    const Rect rect = packedRect();
    const AffineTransform toSkeleton = bone.getWorldTransform().after(toBone());
    return {toSkeleton.apply(Vec2(rect.getMinX(), rect.getMinY())), toSkeleton.apply(Vec2(rect.getMaxX(), rect.getMinY())),
            toSkeleton.apply(Vec2(rect.getMinX(), rect.getMaxY())), toSkeleton.apply(Vec2(rect.getMaxX(), rect.getMaxY()))};
}

std::vector<Vec2> BoundingBoxAttachment::computeWorldVertices(const Skeleton& skeleton, const Slot& slot) const
{
    std::vector<Vec2> points;
    if (!weighted) {
        const Bone& bone = slot.getBone();
        for (std::size_t i = 0; i + 1 < vertices.size(); i += 2)
            points.push_back(bone.localToWorld(Vec2(vertices[i], vertices[i + 1])));
        return points;
    }
    // The reader checked that every count and bone index is in range.
    const auto& bones = skeleton.getBones();
    // `b` walks the counts and bone indices, `w` the weights, three per influence. Bones {2, 0, 3,
    // 1, 0} describe two vertices: one over bones 0 and 3, one on bone 0. The sum is not divided
    // by the total weight, so a vertex's weights should add up to 1.
    std::size_t b = 0, w = 0;
    while (b < weightBones.size()) {
        const std::size_t count = static_cast<std::size_t>(weightBones[b++]);
        Vec2 sum;
        for (std::size_t k = 0; k < count && b < weightBones.size() && w + 2 < weights.size(); ++k, ++b, w += 3) {
            const Bone& bone = bones[static_cast<std::size_t>(weightBones[b])];
            const Vec2 p = bone.localToWorld(Vec2(weights[w], weights[w + 1]));
            sum.x += p.x * weights[w + 2];
            sum.y += p.y * weights[w + 2];
        }
        points.push_back(sum);
    }
    return points;
}

} // namespace engine
