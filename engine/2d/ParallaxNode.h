#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

#include <vector>

namespace engine {

// A node whose children move at their own rates as the node moves: a child added with
// ratio r and offset o sits at o + (r - 1) × p, where p is the node's position summed over
// its ancestors. So ratio 1 moves a child with the node, 0 holds it still on screen, and
// 0.5 moves it half as far (a far background).
class ParallaxNode : public Node {
public:
    static ParallaxNode* create();

    void addChild(Node* child, int localZOrder, const Vec2& ratio, const Vec2& offset);
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // Places the children, then visits as any node.
    using Node::visit;
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

    // Position of this node summed with those of its ancestors.
    Vec2 absolutePosition() const;
    // Places the children for the current position (the visit does it each frame).
    void updateChildPositions();

protected:
    ParallaxNode() = default;

private:
    using Node::addChild;

    struct Layer {
        // Held so a child removed behind our back (by tag, from itself) is never a
        // dangling pointer; layers whose child left are dropped at the next placement.
        RefPtr<Node> child;
        Vec2 ratio;
        Vec2 offset;
    };
    std::vector<Layer> _layers;
};

} // namespace engine
