#pragma once

#include "engine/base/RefPtr.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <map>
#include <memory>
#include <string>

namespace cc {

// The engine's skeleton node with holder nodes attached to slots: `getNodeWithSlot` gives the
// holder of a slot (made on first use), and the holder is drawn when the skeleton draws that
// slot, with the slot's bone transform and colour. Nodes added to a holder therefore follow
// the bone, take the slot's colour and sit in the skeleton's draw order.
class SkeletonAnimation : public engine::SkeletonAnimation {
public:
    // Null for null data.
    static SkeletonAnimation* createWithData(std::shared_ptr<engine::SkeletonData> data);

    // The holder of the slot's children; null when the skeleton has no slot of that name.
    engine::Node* getNodeWithSlot(const std::string& slotName);
    // The holder if it was made already, else null.
    engine::Node* findNodeWithSlot(const std::string& slotName);

protected:
    SkeletonAnimation() = default;
    void drawSlot(const engine::Slot& slot, engine::Renderer* renderer, const engine::Mat4& boneTransform,
                  uint32_t flags) override;

private:
    // Children of this node; a holder removed elsewhere is forgotten.
    std::map<std::string, engine::RefPtr<engine::Node>> _slotHolders;
};

} // namespace cc
