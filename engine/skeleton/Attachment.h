#pragma once

#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <string>
#include <vector>

namespace engine {

class Bone;
class Skeleton;
class Slot;
class Texture2D;
struct AtlasRegion;

enum class AttachmentType { Region, BoundingBox };

// Something a slot can show. Attachments live in the skins of the skeleton data and are
// shared by every skeleton made from that data.
class Attachment {
public:
    Attachment(AttachmentType type, std::string name) : _type(type), _name(std::move(name)) {}
    virtual ~Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    AttachmentType getType() const { return _type; }
    // The name slots and key frames use for it.
    const std::string& getName() const { return _name; }

private:
    AttachmentType _type;
    std::string _name;
};

// A picture from the atlas placed relative to its slot's bone: centred on (x, y), turned by
// `rotation` degrees counter-clockwise, `width` × `height` units before scaling.
class RegionAttachment : public Attachment {
public:
    explicit RegionAttachment(std::string name) : Attachment(AttachmentType::Region, std::move(name)) {}

    std::string path; // region name in the atlas
    float x = 0.f, y = 0.f;
    float rotation = 0.f;
    float scaleX = 1.f, scaleY = 1.f;
    float width = 0.f, height = 0.f;
    Color4F color;
    // The atlas region and its page texture; null when the atlas has no such region (then
    // nothing is drawn).
    const AtlasRegion* region = nullptr;
    Texture2D* texture = nullptr;

    // The packed pixels as a rectangle in the attachment's own space (pixels of the original
    // picture, origin at its centre), and the transform from that space into bone space.
    Rect packedRect() const;
    AffineTransform toBone() const;
    // The quad corners in skeleton space (bottom-left, bottom-right, top-left, top-right).
    std::vector<Vec2> computeWorldVertices(const Bone& bone) const;
};

// A polygon used for hit tests. Vertices are either plain points relative to the slot's
// bone, or weighted over several bones.
class BoundingBoxAttachment : public Attachment {
public:
    explicit BoundingBoxAttachment(std::string name) : Attachment(AttachmentType::BoundingBox, std::move(name)) {}

    std::size_t vertexCount = 0;
    // Plain form: x, y per vertex. Weighted form: for each vertex, a bone count n followed by
    // n entries (bone index, x, y, weight) flattened into `weights` and `weightBones`.
    std::vector<float> vertices;
    bool weighted = false;
    std::vector<int> weightBones; // per vertex: n, then n bone indices
    std::vector<float> weights;   // per influence: x, y, weight

    // The polygon in skeleton space.
    std::vector<Vec2> computeWorldVertices(const Skeleton& skeleton, const Slot& slot) const;
};

} // namespace engine
