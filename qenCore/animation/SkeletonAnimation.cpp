/*
 * Ties ordinary nodes to skeleton slots through holder nodes. Each holder is both a child of the
 * skeleton node and an entry in a map keyed by slot name. The normal child visit passes over it,
 * and drawSlot looks it up, gives it the slot's colour and visits it with the bone's transform.
 */
#include "qenCore/animation/SkeletonAnimation.h"

#include "engine/2d/NodeFactory.h"
#include "engine/skeleton/Slot.h"

namespace cc {

namespace {

// A slot holder: skipped by the ordinary visit of the skeleton's children and drawn only
// from the slot, so it appears exactly where the slot is in the draw order.
class SlotHolder : public engine::Node {
public:
    static SlotHolder* create()
    {
        return engine::autoreleasedIfInitialised(new SlotHolder(), [](SlotHolder* node) { return node->init(); });
    }

    // The flag is up only during this call, which lets visit through. The transform is marked
    // dirty because the bone can move while the holder's own position stays the same.
    void visitFromSlot(engine::Renderer* renderer, const engine::Mat4& boneTransform, uint32_t flags)
    {
        _drawingFromSlot = true;
        Node::visit(renderer, boneTransform, flags | engine::kVisitTransformDirty);
        _drawingFromSlot = false;
    }

    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override
    {
        if (_drawingFromSlot)
            Node::visit(renderer, parentTransform, parentFlags);
    }

private:
    SlotHolder() = default;
    bool _drawingFromSlot = false;
};

} // namespace

SkeletonAnimation* SkeletonAnimation::createWithData(std::shared_ptr<engine::SkeletonData> data)
{
    if (!data)
        return nullptr;
    return engine::autoreleasedIfInitialised(new SkeletonAnimation(),
                                             [&](SkeletonAnimation* node) { return node->initWithData(std::move(data)); });
}

engine::Node* SkeletonAnimation::findNodeWithSlot(const std::string& slotName)
{
    const auto found = _slotHolders.find(slotName);
    if (found == _slotHolders.end())
        return nullptr;
    // The map's reference keeps a detached holder alive, so its parent is what tells whether it
    // still counts. Erasing the entry lets getNodeWithSlot make a new one.
    if (found->second->getParent() != this) {
        _slotHolders.erase(found);
        return nullptr;
    }
    return found->second.get();
}

engine::Node* SkeletonAnimation::getNodeWithSlot(const std::string& slotName)
{
    if (engine::Node* holder = findNodeWithSlot(slotName))
        return holder;
    if (!findSlot(slotName))
        return nullptr;
    SlotHolder* holder = SlotHolder::create();
    holder->setCascadeColorAndOpacityEnabled(true);
    addChild(holder);
    _slotHolders[slotName] = holder;
    return holder;
}

void SkeletonAnimation::drawSlot(const engine::Slot& slot, engine::Renderer* renderer,
                                 const engine::Mat4& boneTransform, uint32_t flags)
{
    const auto found = _slotHolders.find(slot.getData().name);
    if (found != _slotHolders.end() && found->second->getParent() == this) {
        // The cast holds because getNodeWithSlot alone fills the map, and only with SlotHolder
        // objects.
        SlotHolder* holder = static_cast<SlotHolder*>(found->second.get());
        const engine::Color4B color(slot.color);
        holder->setColor(color.rgb());
        holder->setOpacity(color.a);
        // The skeleton's displayed colour and opacity are passed on after the slot's are set and
        // before the visit, so the children are drawn with this frame's values.
        holder->updateDisplayedColor(getDisplayedColor());
        holder->updateDisplayedOpacity(getDisplayedOpacity());
        holder->visitFromSlot(renderer, boneTransform, flags);
    }
    // The slot's own drawing comes after its holder's children have been visited.
    engine::SkeletonAnimation::drawSlot(slot, renderer, boneTransform, flags);
}

} // namespace cc
