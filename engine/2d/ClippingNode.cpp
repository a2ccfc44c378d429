/*
 * Restricts the drawing of child nodes, either to the shape of a stencil node or to a rectangle.
 * The stencil is held beside the children, so each life-cycle event has to be forwarded to it by
 * hand. Both visit methods bring the node's transform up to date first, then wrap the ordinary
 * node visit in a begin and end pair on the renderer. Without a renderer they only visit the
 * children.
 */
#include "engine/2d/ClippingNode.h"

#include "engine/2d/NodeFactory.h"
#include "engine/renderer/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create()
{
    return autoreleasedIfInitialised(new ClippingNode(), [](ClippingNode* c) { return c->init(); });
}

ClippingNode* ClippingNode::create(Node* stencil)
{
    return autoreleasedIfInitialised(new ClippingNode(), [&](ClippingNode* c) { return c->init(stencil); });
}

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil)
{
    if (!Node::init())
        return false;
    setStencil(stencil);
    return true;
}

ClippingNode::~ClippingNode()
{
    // The stencil is no child, so it gets its exit call here. A stencil that has already left the
    // scene is not told twice.
    if (_stencil && _stencil->isRunning())
        _stencil->onExit();
}

void ClippingNode::setStencil(Node* stencil)
{
    if (stencil == _stencil.get())
        return;
    // While this node runs, the old stencil leaves completely before its reference is dropped and
    // the new one enters. Otherwise only the pointer changes, and a later onEnter brings the
    // stencil in.
    if (_stencil && _running) {
        _stencil->onExitTransitionDidStart();
        _stencil->onExit();
    }
    _stencil = stencil;
    if (_stencil && _running) {
        _stencil->onEnter();
        _stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter()
{
    Node::onEnter();
    if (_stencil)
        _stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    if (_stencil)
        _stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart()
{
    // Leaving mirrors entering: the stencil goes first here and comes last in onEnter.
    if (_stencil)
        _stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit()
{
    if (_stencil)
        _stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup()
{
    if (_stencil)
        _stencil->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    // Without children there is nothing to mask, so the stencil is not drawn either.
    if (!_visible || !hasContent())
        return;
    if (!_stencil || !_stencil->isVisible()) {
        if (_inverted)
            Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    if (!renderer) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The stencil takes this node's world transform, so it is computed first; the base
    // visit below finds it up to date.
    uint32_t flags = processParentFlags(parentTransform, parentFlags);
    // What is drawn up to beginStencilContent forms the mask, and what follows it is clipped. The
    // children get the flags computed above, not parentFlags, so a transform change already taken
    // in here still reaches them.
    renderer->beginStencil(StencilSettings{_inverted, _alphaThreshold});
    _stencil->visit(renderer, _modelViewTransform, flags);
    renderer->beginStencilContent();
    Node::visit(renderer, parentTransform, flags);
    renderer->endStencil();
}

ClippingRectangleNode* ClippingRectangleNode::create()
{
    return autoreleasedIfInitialised(new ClippingRectangleNode(), [](ClippingRectangleNode* c) { return c->init(); });
}

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion)
{
    ClippingRectangleNode* node = create();
    if (node)
        node->setClippingRegion(clippingRegion);
    return node;
}

void ClippingRectangleNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    if (!_visible)
        return;
    if (!renderer || !_clippingEnabled) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    uint32_t flags = processParentFlags(parentTransform, parentFlags);
    // A 100 by 100 region turned by 45° gives a clip box about 141 wide and high.
    Rect world = _modelViewTransform.toAffine().apply(_clippingRegion);
    renderer->pushClipRect(world);
    Node::visit(renderer, parentTransform, flags);
    // Each push needs its pop, or the rectangle would go on clipping nodes drawn later.
    renderer->popClipRect();
}

} // namespace engine
