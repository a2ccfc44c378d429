#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Slot.h"

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A bounding-box attachment currently shown by a slot, with its polygon in skeleton space.
struct BoundingBoxPolygon {
    const Slot* slot = nullptr;
    const BoundingBoxAttachment* attachment = nullptr;
    std::vector<Vec2> vertices;
};

// A posable instance of skeleton data: bones, slots in draw order, the current skin and a
// root placement (position and scale; a negative x scale mirrors it).
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return *_data; }
    const std::shared_ptr<SkeletonData>& getSharedData() const { return _data; }

    // Computes every bone's world transform, parents first.
    void updateWorldTransform();
    // Bones and slots back to the setup pose, and the setup draw order.
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    std::deque<Bone>& getBones() { return _bones; }
    const std::deque<Bone>& getBones() const { return _bones; }
    Bone* getRootBone() { return _bones.empty() ? nullptr : &_bones.front(); }
    // Null when absent. World values are those of the last updateWorldTransform.
    Bone* findBone(const std::string& name);
    const Bone* findBone(const std::string& name) const;

    std::deque<Slot>& getSlots() { return _slots; }
    const std::deque<Slot>& getSlots() const { return _slots; }
    Slot* findSlot(const std::string& name);
    // Slots in the order they are drawn (first is drawn first, at the back).
    const std::vector<Slot*>& getDrawOrder() const { return _drawOrder; }
    std::vector<Slot*>& getDrawOrder() { return _drawOrder; }

    // Changes the skin. Slots showing an attachment of the old skin switch to the new skin's
    // attachment of the same name (when it has one); without an old skin, slots show the new
    // skin's attachments named by the setup pose. An empty name clears the skin. False (and no
    // change) when the data has no skin of that name.
    bool setSkin(const std::string& name);
    const Skin* getSkin() const { return _skin; }
    // The attachment of a slot under a name: from the current skin, else the default skin.
    const Attachment* getAttachment(std::size_t slot, const std::string& name) const;
    // Shows the named attachment in the named slot (empty name: nothing). False when the slot
    // or the attachment is unknown.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);

    // Every slot that now shows a bounding box (of the given attachment name, or any when
    // empty), in slot order, with the polygon in skeleton space.
    std::vector<BoundingBoxPolygon> getBoundingBoxPolygons(const std::string& name = std::string()) const;

    float x = 0.f, y = 0.f;
    float scaleX = 1.f, scaleY = 1.f;
    Color4F color;
    void setFlipX(bool flip) { scaleX = flip ? -std::abs(scaleX) : std::abs(scaleX); }
    bool getFlipX() const { return scaleX < 0.f; }

private:
    std::shared_ptr<SkeletonData> _data;
    std::deque<Bone> _bones; // deque: addresses stay valid while bones refer to parents
    std::deque<Slot> _slots;
    std::vector<Slot*> _drawOrder;
    const Skin* _skin = nullptr;
};

} // namespace engine
