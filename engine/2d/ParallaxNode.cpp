/*
 * Shifts each child against the node's own movement so that layers appear to move at different
 * speeds. Every child has an entry in _layers with its ratio and offset, and its position is
 * recomputed from these on each visit, just before the normal drawing. A position set on a child
 * from outside therefore lasts only until the next placement.
 */
#include "engine/2d/ParallaxNode.h"

#include "engine/2d/NodeFactory.h"
#include <algorithm>

namespace engine {

ParallaxNode* ParallaxNode::create()
{
    return autoreleasedIfInitialised(new ParallaxNode(), [&](ParallaxNode* node) { return node->init(); });
}

void ParallaxNode::addChild(Node* child, int localZOrder, const Vec2& ratio, const Vec2& offset)
{
    // A child that already has a parent is ignored, which also keeps the same child from getting
    // two layers.
    if (!child || child->getParent())
        return;
    _layers.push_back(Layer{child, ratio, offset});
    Node::addChild(child, localZOrder);
    const Vec2 p = absolutePosition();
    // With ratio 0.5, offset 10 and p.x = 100 the child is placed at 10 - 50 = -40, which the
    // node's own 100 brings to 60 on screen.
    child->setPosition(Vec2(offset.x + p.x * (ratio.x - 1.f), offset.y + p.y * (ratio.y - 1.f)));
}

void ParallaxNode::removeChild(Node* child, bool cleanup)
{
    _layers.erase(std::remove_if(_layers.begin(), _layers.end(), [child](const Layer& l) { return l.child.get() == child; }),
                  _layers.end());
    Node::removeChild(child, cleanup);
}

void ParallaxNode::removeAllChildrenWithCleanup(bool cleanup)
{
    _layers.clear();
    Node::removeAllChildrenWithCleanup(cleanup);
}

Vec2 ParallaxNode::absolutePosition() const
{
    Vec2 sum = _position;
    for (const Node* n = _parent; n; n = n->getParent())
        sum += n->getPosition();
    return sum;
}

void ParallaxNode::updateChildPositions()
{
    // Stale layers go before the placement loop, so a child that now belongs to another parent is
    // not moved.
    _layers.erase(std::remove_if(_layers.begin(), _layers.end(),
                                 [this](const Layer& l) { return l.child->getParent() != this; }),
                  _layers.end());
    const Vec2 p = absolutePosition();
    for (const Layer& layer : _layers)
        layer.child->setPosition(
            Vec2(layer.offset.x + p.x * (layer.ratio.x - 1.f), layer.offset.y + p.y * (layer.ratio.y - 1.f)));
}

void ParallaxNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    updateChildPositions();
    Node::visit(renderer, parentTransform, parentFlags);
}

} // namespace engine
