/*
 * Implements the scene tree: a node retains its children and passes enter, exit, cleanup, cascaded
 * opacity and colour, and drawing down to them. Transform setters mark the local matrix dirty;
 * visit rebuilds it when needed, multiplies it onto the parent's matrix and hands the result to
 * the children. Actions, schedules and listeners live in the director's services under the node's
 * address, so onEnter resumes them, onExit pauses them, and cleanup and the destructor remove
 * them. Life-cycle passes walk a retained copy of the child list, because a callback may change
 * the tree.
 */
#include "engine/scene/Node.h"

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/2d/Camera.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/input/Touch.h"
#include "engine/math/MathUtil.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <unordered_set>
#include <cmath>

namespace engine {

namespace {

Scheduler* scheduler()
{
    return Director::getInstance().getScheduler();
}

ActionManager* actionManager()
{
    return Director::getInstance().getActionManager();
}

EventDispatcher* eventDispatcher()
{
    return Director::getInstance().getEventDispatcher();
}

// Children held for the length of a pass over them: callbacks may change the list.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children)
{
    return std::vector<RefPtr<Node>>(children.begin(), children.end());
}

uint8_t multiply8(uint8_t a, uint8_t b)
{
    // Multiplies in unsigned and rounds down: 128 * 128 / 255 gives 64, and a factor of 255 leaves
    // the other value unchanged.
    return static_cast<uint8_t>(static_cast<unsigned>(a) * b / 255u);
}

} // namespace

Node::Node() = default;

Node::~Node()
{
    for (Node* child : _children) {
        // A child that someone else still holds lives on, so it must not keep a pointer to this
        // node.
        child->_parent = nullptr;
        child->release();
    }
    _children.clear();
    removeAllComponents();
    if (_glProgramState)
        _glProgramState->release();
    // Nothing keyed by this address may outlive the node.
    if (Director::isAlive()) {
        // Reached only while the director exists, since its services cannot be used after it is
        // gone.
        scheduler()->unscheduleAllForTarget(this);
        eventDispatcher()->removeEventListenersForTarget(this);
        actionManager()->removeAllActionsFromTarget(this);
        actionManager()->resumeTarget(this);
    }
}

Node* Node::create()
{
    auto* node = new Node();
    // Until init succeeds the node has no other owner and can be deleted directly. Calling
    // autorelease earlier would leave the pool with a pointer to a deleted node.
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool Node::init()
{
    return true;
}

// --- Tree ------------------------------------------------------------------------------------

unsigned int Node::nextOrderOfArrival()
{
    // One counter serves all nodes, so the child added or reordered last has the highest number
    // and comes last among siblings of equal z order.
    static unsigned int counter = 0;
    return ++counter;
}

void Node::addChild(Node* child)
{
    // The null test guards the field access only; the overload that takes a name then ignores the
    // null child.
    addChild(child, child ? child->_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder)
{
    addChild(child, localZOrder, child ? child->_name : std::string());
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    if (!child)
        return;
    child->_tag = tag;
    addChild(child, localZOrder, child->_name);
}

// The other overloads all end here, so the checks live in one place. A null child, the node
// itself, a child that already has a parent and an ancestor are ignored without any sign to the
// caller. To move a node, remove it from its old parent first.
void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (!child || child == this || child->_parent)
        return;
    // Refuse cycles: the child must not be an ancestor of this node.
    for (const Node* p = _parent; p; p = p->_parent)
        if (p == child)
            return;
    child->setName(name);
    insertChild(child, localZOrder);
    // The cascaded values are pushed down before onEnter, so enter callbacks already see the final
    // opacity and colour.
    if (_cascadeOpacityEnabled)
        child->updateDisplayedOpacity(_displayedOpacity);
    if (_cascadeColorEnabled)
        child->updateDisplayedColor(_displayedColor);
    if (_running) {
        child->onEnter();
        // While this node's own transition is still going on, the child is not told yet; it gets
        // the call later, when onEnterTransitionDidFinish passes over the children.
        if (_isTransitionFinished)
            child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int localZOrder)
{
    // This is the reference that releaseDetachedChild, or the parent's destructor, gives back.
    child->retain();
    _children.push_back(child);
    child->setParent(this);
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = nextOrderOfArrival();
    // Any model-view matrix the child has cached was made for another place in the tree. The flag
    // makes the next visit recompute it even if the local transform did not change.
    child->_transformUpdated = true;
    _reorderChildDirty = true;
}

Node* Node::getChildByTag(int tag) const
{
    // The first match in list order wins. Sorting changes that order, so with duplicate tags the
    // result can differ before and after a visit.
    for (Node* child : _children)
        if (child->_tag == tag)
            return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    // An empty name would otherwise match the first unnamed child.
    if (name.empty())
        return nullptr;
    for (Node* child : _children)
        if (child->_name == name)
            return child;
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const
{
    return _children;
}

void Node::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (_parent)
        _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup)
{
    // Null is expected here: removeChildByTag and removeChildByName pass on their lookup result
    // unchecked.
    if (!child)
        return;
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end())
        detachChild(child, static_cast<std::size_t>(it - _children.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

// Runs while the child is still in the list and still has its parent, so its callbacks can reach
// the parent and the scene. Without cleanup, its actions, schedules and listeners stay paused and
// carry on when the child is added to a running node again.
void Node::exitChild(Node* child, bool cleanup)
{
    if (_running && child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
}

void Node::releaseDetachedChild(Node* child)
{
    child->setParent(nullptr);
    // Takes this node's share out of the displayed values, as 255 and white are the neutral
    // factors. With the cascade off there was no share to take out.
    if (_cascadeOpacityEnabled)
        child->updateDisplayedOpacity(255);
    if (_cascadeColorEnabled)
        child->updateDisplayedColor(Color3B::white());
    // Comes last, because it may delete the child.
    child->release();
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup)
{
    // A callback may drop the other references, so this one keeps the child alive to the end of
    // the method.
    RefPtr<Node> keep(child);
    exitChild(child, cleanup);
    // The exit callbacks may have changed the list (or removed the child already).
    if (index >= _children.size() || _children[index] != child) {
        auto it = std::find(_children.begin(), _children.end(), child);
        // A callback has already removed the child, and that nested call gave back the list's
        // reference. Going on would release it twice.
        if (it == _children.end())
            return;
        index = static_cast<std::size_t>(it - _children.begin());
    }
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(index));
    releaseDetachedChild(child);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // Fixes which children are to go before any callback runs, and keeps them alive throughout.
    const std::vector<RefPtr<Node>> removing = snapshot(_children);
    for (const auto& child : removing)
        if (child->_parent == this)
            exitChild(child.get(), cleanup);
    // One pass over the list; children added by the callbacks stay. The set is only looked up.
    std::unordered_set<const Node*> removingSet;
    removingSet.reserve(removing.size());
    for (const auto& child : removing)
        removingSet.insert(child.get());
    // Children that stay keep their order: with a and b in the set, the list [a, n, b] becomes [n,
    // a, b] and keepIt points at a.
    auto keepIt = std::stable_partition(_children.begin(), _children.end(),
                                        [&removingSet](Node* c) { return removingSet.count(c) == 0; });
    // The list is cut before the releases, so no destructor runs while the list still names a
    // released child.
    std::vector<Node*> detached(keepIt, _children.end());
    _children.erase(keepIt, _children.end());
    for (Node* child : detached)
        releaseDetachedChild(child);
}

void Node::reorderChild(Node* child, int localZOrder)
{
    if (!child || child->_parent != this)
        return;
    // The new arrival number moves the child behind its siblings of equal z order, even when the z
    // order itself stays the same. setLocalZOrder returns early in that case and leaves the order
    // alone.
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = nextOrderOfArrival();
    _reorderChildDirty = true;
}

void Node::sortAllChildren()
{
    // Changes only set the flag, so many of them before a visit cost a single sort.
    if (!_reorderChildDirty)
        return;
    // Lower z order comes first, and ties go by arrival: z 0 arrived fifth, z -1, z 0 arrived
    // third become z -1, the third, the fifth. visit depends on this to split the list at the
    // first child that is not negative.
    std::stable_sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        if (a->_localZOrder != b->_localZOrder)
            return a->_localZOrder < b->_localZOrder;
        return a->_orderOfArrival < b->_orderOfArrival;
    });
    _reorderChildDirty = false;
}

void Node::setLocalZOrder(int localZOrder)
{
    if (localZOrder == _localZOrder)
        return;
    // With a parent the change must go through reorderChild, or the parent's list would not be
    // marked for sorting.
    if (_parent)
        _parent->reorderChild(this, localZOrder);
    else
        _localZOrder = localZOrder;
}

Scene* Node::getScene() const
{
    // The search starts at the node itself, so a scene returns itself; a tree without a scene at
    // its top gives null.
    for (const Node* n = this; n; n = n->_parent)
        if (auto* scene = dynamic_cast<const Scene*>(n))
            return const_cast<Scene*>(scene);
    return nullptr;
}

// --- Transform -------------------------------------------------------------------------------

void Node::markTransformDirty()
{
    // Two flags are needed. _transformDirty asks for a new local matrix and is cleared by whoever
    // asks for that matrix first, for example getBoundingBox. _transformUpdated lasts until the
    // next visit, which would otherwise miss the change and keep an old model-view matrix.
    _transformDirty = true;
    _transformUpdated = true;
}

void Node::setPosition(const Vec2& position)
{
    // Setting the same value again leaves the cached matrices valid, so nothing is marked.
    if (_position == position)
        return;
    _position = position;
    markTransformDirty();
}

void Node::getPosition(float* x, float* y) const
{
    if (x)
        *x = _position.x;
    if (y)
        *y = _position.y;
}

void Node::setPositionZ(float z)
{
    if (_positionZ == z)
        return;
    _positionZ = z;
    markTransformDirty();
}

void Node::setPosition3D(const Vec3& position)
{
    setPositionZ(position.z);
    setPosition(position.xy());
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    if (_anchorPoint == anchor)
        return;
    _anchorPoint = anchor;
    // The anchor is a fraction of the content size, so its value in points is derived both here
    // and in setContentSize: size 200 x 100 with anchor (0.5, 0.5) gives (100, 50).
    _anchorPointInPoints = Vec2(_contentSize.width * anchor.x, _contentSize.height * anchor.y);
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    if (_ignoreAnchorPointForPosition == ignore)
        return;
    _ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size)
{
    if (_contentSize == size)
        return;
    _contentSize = size;
    _anchorPointInPoints = Vec2(size.width * _anchorPoint.x, size.height * _anchorPoint.y);
    markTransformDirty();
}

void Node::setScale(float scale)
{
    setScale(scale, scale);
    setScaleZ(scale);
}

void Node::setScale(float scaleX, float scaleY)
{
    if (_scaleX == scaleX && _scaleY == scaleY)
        return;
    _scaleX = scaleX;
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX)
{
    setScale(scaleX, _scaleY);
}

void Node::setScaleY(float scaleY)
{
    setScale(_scaleX, scaleY);
}

void Node::setScaleZ(float scaleZ)
{
    if (_scaleZ == scaleZ)
        return;
    _scaleZ = scaleZ;
    markTransformDirty();
}

void Node::setRotation(float degrees)
{
    // Both angles are compared, because the rotation-skew setters can make them differ; a match on
    // one alone must not stop the change.
    if (_rotationZ_X == degrees && _rotationZ_Y == degrees)
        return;
    _rotationZ_X = _rotationZ_Y = degrees;
    markTransformDirty();
}

void Node::setRotationSkewX(float degrees)
{
    if (_rotationZ_X == degrees)
        return;
    _rotationZ_X = degrees;
    markTransformDirty();
}

void Node::setRotationSkewY(float degrees)
{
    if (_rotationZ_Y == degrees)
        return;
    _rotationZ_Y = degrees;
    markTransformDirty();
}

void Node::setRotation3D(const Vec3& degrees)
{
    _rotationX = degrees.x;
    _rotationY = degrees.y;
    _rotationZ_X = _rotationZ_Y = degrees.z;
    markTransformDirty();
}

Vec3 Node::getRotation3D() const
{
    // The z value is the rotation-skew X angle, which speaks for both only while the two are
    // equal.
    return {_rotationX, _rotationY, _rotationZ_X};
}

void Node::setSkewX(float degrees)
{
    if (_skewX == degrees)
        return;
    _skewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees)
{
    if (_skewY == degrees)
        return;
    _skewY = degrees;
    markTransformDirty();
}

// The local transform maps a node point p to the parent as
//   translate(position) * rotate * scale * skew * translate(-anchor) * p
// where rotate turns the node's x axis clockwise by the rotation-skew Y angle and its y axis
// clockwise by the rotation-skew X angle (both equal: a plain clockwise rotation), and skew
// shears x by tan(skewX) * y and y by tan(skewY) * x. With a 3D rotation, the x and then the
// y rotation (counter-clockwise looking down the axis) come between rotate and scale.
// When the anchor is ignored for the position, the position is the lower-left corner.
const Mat4& Node::getNodeToParentTransform() const
{
    // An additional transform replaces the node's own position, rotation, scale and skew; it is
    // not multiplied onto them.
    if (_useAdditionalTransform)
        return _additionalTransform;
    if (!_transformDirty)
        return _transform;

    Vec2 position = _position;
    // The anchor added here cancels the anchor taken off in the translation, which puts the
    // lower-left corner on the position when there is no rotation, scale or skew.
    if (_ignoreAnchorPointForPosition)
        position += _anchorPointInPoints;
    const float rx = degreesToRadians(_rotationZ_X);
    const float ry = degreesToRadians(_rotationZ_Y);
    const float tanX = _skewX != 0.f ? std::tan(degreesToRadians(_skewX)) : 0.f;
    const float tanY = _skewY != 0.f ? std::tan(degreesToRadians(_skewY)) : 0.f;

    // Without a 3D rotation the product is written out by hand; it equals what the other branch
    // gets from full matrix multiplications.
    if (_rotationX == 0.f && _rotationY == 0.f) {
        // Rotate * scale, then skew.
        const float rs00 = std::cos(ry) * _scaleX, rs01 = std::sin(rx) * _scaleY;
        // At 90 degrees and scale 1 the four values are 0, 1, -1, 0, so the point (1, 0) goes to
        // (0, -1), a clockwise turn.
        const float rs10 = -std::sin(ry) * _scaleX, rs11 = std::cos(rx) * _scaleY;
        // Skew is the right-hand factor, so it acts before scale and rotation. With skewX at 45
        // degrees and nothing else set, a01 and a11 are 1 and the point (0, 1) goes to (1, 1).
        const float a00 = rs00 + rs01 * tanY, a01 = rs00 * tanX + rs01;
        const float a10 = rs10 + rs11 * tanY, a11 = rs10 * tanX + rs11;
        Mat4 m;
        // Storage is by column: 0 and 1 hold the image of the x axis, 4 and 5 that of the y axis,
        // and 12 to 14 the translation.
        m.m[0] = a00;
        m.m[1] = a10;
        m.m[4] = a01;
        m.m[5] = a11;
        m.m[10] = _scaleZ;
        const Vec2& a = _anchorPointInPoints;
        // Chosen so that the anchor point lands on the position. With position 100, anchor 50 and
        // scale 2 the translation is 100 - 2 * 50 = 0, and the anchor maps to 2 * 50 + 0 = 100.
        m.m[12] = position.x - (a00 * a.x + a01 * a.y);
        m.m[13] = position.y - (a10 * a.x + a11 * a.y);
        m.m[14] = _positionZ;
        _transform = m;
    } else {
        // Only the entries that differ from the identity are filled in, here and for skew, so this
        // relies on a default Mat4 being the identity.
        Mat4 rotate;
        rotate.m[0] = std::cos(ry);
        rotate.m[1] = -std::sin(ry);
        rotate.m[4] = std::sin(rx);
        rotate.m[5] = std::cos(rx);
        Mat4 skew;
        skew.m[1] = tanY;
        skew.m[4] = tanX;
        // The rightmost factor acts on a point first: the anchor moves to the origin, so that
        // skew, scale and the rotations all work about it.
        _transform = Mat4::translation(Vec3(position, _positionZ)) * rotate
                     * Mat4::rotation(Vec3(0.f, 1.f, 0.f), degreesToRadians(_rotationY))
                     * Mat4::rotation(Vec3(1.f, 0.f, 0.f), degreesToRadians(_rotationX))
                     * Mat4::scale(Vec3(_scaleX, _scaleY, _scaleZ)) * skew
                     * Mat4::translation(Vec3(-_anchorPointInPoints.x, -_anchorPointInPoints.y, 0.f));
    }
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::getNodeToParentAffineTransform() const
{
    return getNodeToParentTransform().toAffine();
}

Mat4 Node::getNodeToWorldTransform() const
{
    Mat4 t = getNodeToParentTransform();
    // Each ancestor goes on the left, so a point passes through the nearest parent first. The
    // matrices cached by visit are not used, so the result includes changes made since the last
    // visit.
    for (const Node* p = _parent; p; p = p->_parent)
        t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getNodeToWorldAffineTransform() const
{
    return getNodeToWorldTransform().toAffine();
}

Mat4 Node::getWorldToNodeTransform() const
{
    // A scale of 0 on the node or an ancestor has no true inverse, so the conversions to node
    // space need non-zero scales up the whole chain.
    return getNodeToWorldTransform().inverted();
}

void Node::setAdditionalTransform(const Mat4* additional)
{
    // Null switches back to the node's own values. The matrix is copied, so the caller need not
    // keep it.
    _useAdditionalTransform = additional != nullptr;
    if (additional)
        _additionalTransform = *additional;
    // getNodeToParentTransform picks the matrix without looking at the flags, but visit still
    // needs them to recompute the model-view matrix.
    markTransformDirty();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().transformPoint(Vec3(worldPoint, 0.f)).xy();
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().transformPoint(Vec3(nodePoint, 0.f)).xy();
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    // Measures from the anchor point instead of the lower-left corner: a world point exactly on
    // the anchor gives (0, 0).
    return convertToNodeSpace(worldPoint) - _anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + _anchorPointInPoints);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const
{
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const
{
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2();
}

Rect Node::getBoundingBox() const
{
    // The result is in the parent's space and leaves children out. A 100 x 50 node at (0, 0) with
    // scale 2 and a centred anchor spans -100 to 100 by -50 to 50.
    return getNodeToParentAffineTransform().apply(Rect(Vec2(), _contentSize));
}

// --- Look ------------------------------------------------------------------------------------

void Node::setVisible(bool visible)
{
    if (_visible == visible)
        return;
    _visible = visible;
    // A hidden node skips visit, so it misses the dirty flags its ancestors passed down meanwhile.
    // This forces a fresh matrix on the first visit after it is shown.
    if (visible)
        _transformUpdated = true;
}

void Node::setOpacity(uint8_t opacity)
{
    // The requested value is kept apart from the displayed one, so the parent's share can change
    // or vanish without losing it.
    _realOpacity = opacity;
    updateCascadeOpacity();
}

void Node::updateCascadeOpacity()
{
    // A missing parent, or one that does not cascade, counts as 255, the factor that changes
    // nothing.
    const uint8_t parentOpacity =
        _parent && _parent->isCascadeOpacityEnabled() ? _parent->getDisplayedOpacity() : uint8_t(255);
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity)
{
    // An opacity of 200 under a displayed parent value of 100 gives 20000 / 255 = 78, and a
    // cascading node passes that 78 on as the factor for its children.
    _displayedOpacity = multiply8(_realOpacity, parentOpacity);
    updateColor();
    if (_cascadeOpacityEnabled)
        for (Node* child : _children)
            child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    if (_cascadeOpacityEnabled == enabled)
        return;
    _cascadeOpacityEnabled = enabled;
    if (enabled) {
        // Works only after the flag is set above, since updateDisplayedOpacity tests it before
        // going on to the children.
        updateCascadeOpacity();
    } else {
        // The children fall back to their own opacity, as if they had no parent.
        for (Node* child : _children)
            child->updateDisplayedOpacity(255);
    }
}

void Node::setColor(const Color3B& color)
{
    _realColor = color;
    updateCascadeColor();
}

void Node::updateCascadeColor()
{
    // White plays the part that 255 plays for opacity: each channel is multiplied on its own, and
    // white leaves it unchanged.
    const Color3B parentColor =
        _parent && _parent->isCascadeColorEnabled() ? _parent->getDisplayedColor() : Color3B::white();
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor)
{
    _displayedColor = Color3B(multiply8(_realColor.r, parentColor.r), multiply8(_realColor.g, parentColor.g),
                              multiply8(_realColor.b, parentColor.b));
    updateColor();
    if (_cascadeColorEnabled)
        for (Node* child : _children)
            child->updateDisplayedColor(_displayedColor);
}

void Node::setCascadeColorEnabled(bool enabled)
{
    if (_cascadeColorEnabled == enabled)
        return;
    _cascadeColorEnabled = enabled;
    if (enabled) {
        updateCascadeColor();
    } else {
        for (Node* child : _children)
            child->updateDisplayedColor(Color3B::white());
    }
}

void Node::setCameraMask(unsigned short mask, bool applyChildren)
{
    // The mask is copied once, not inherited: children added later keep their own.
    _cameraMask = mask;
    if (applyChildren)
        for (Node* child : _children)
            child->setCameraMask(mask, true);
}

// --- Life cycle ------------------------------------------------------------------------------

void Node::onEnter()
{
    // Makes a repeated call harmless, for example when addChild has already entered a child that
    // the pass below meets again.
    if (_running)
        return;
    // Cleared before the callbacks, so that children they add are not told of a finished
    // transition too early.
    _isTransitionFinished = false;
    // Set before the callbacks, so that children they add are entered at once and new actions and
    // schedules are not added paused.
    _running = true;
    if (_onEnterCallback)
        _onEnterCallback();
    // The parent test skips children that a sibling's callback has removed in the meantime.
    for (const auto& child : snapshot(_children))
        if (child->_parent == this)
            child->onEnter();
    // Starts what was added while the node was not running, as well as what the last onExit
    // paused.
    resume();
    for (Component* component : _components)
        component->onEnter();
}

void Node::onEnterTransitionDidFinish()
{
    // From now on addChild sends this call to new children itself.
    _isTransitionFinished = true;
    for (const auto& child : snapshot(_children))
        if (child->_parent == this)
            child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart()
{
    for (const auto& child : snapshot(_children))
        if (child->_parent == this)
            child->onExitTransitionDidStart();
}

void Node::onExit()
{
    if (!_running)
        return;
    // Cleared first, so that actions and schedules started by the exit callbacks are added paused.
    _running = false;
    if (_onExitCallback)
        _onExitCallback();
    // Paused, not removed, so that a later onEnter can carry on; removal is left to cleanup.
    pause();
    for (Component* component : _components)
        component->onExit();
    for (const auto& child : snapshot(_children))
        if (child->_parent == this)
            child->onExit();
}

void Node::cleanup()
{
    // Ends everything the services hold for this node and, through the loop below, for its whole
    // subtree. Unlike after a plain exit, nothing is left to resume when the node is added again.
    actionManager()->removeAllActionsFromTarget(this);
    scheduler()->unscheduleAllForTarget(this);
    eventDispatcher()->removeEventListenersForTarget(this);
    for (const auto& child : snapshot(_children))
        child->cleanup();
}

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    // Hides the whole subtree, and leaves the dirty flags set for a later visit.
    if (!_visible)
        return;
    // Must run before the children are visited, because it brings _modelViewTransform up to date
    // and they take that as their parent transform.
    const uint32_t flags = processParentFlags(parentTransform, parentFlags);
    sortAllChildren();
    // Index loops with bounds checks: a visit may change the children.
    std::size_t i = 0;
    // Children with a negative z order are drawn behind the node, the others in front. With z
    // orders -1, 0 and 2 this loop stops at i = 1, the node draws, and the last loop goes on from
    // there.
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i)
        _children[i]->visit(renderer, _modelViewTransform, flags);
    // The camera test covers only this node's own drawing; children are visited either way and
    // test their own masks.
    if (isVisitableByVisitingCamera())
        draw(renderer, _modelViewTransform, flags);
    for (; i < _children.size(); ++i)
        _children[i]->visit(renderer, _modelViewTransform, flags);
}

void Node::visit()
{
    // A visit started here has no caller to supply the parent matrix, so it is worked out from the
    // tree, and the dirty flag makes the whole subtree recompute.
    Mat4 parentTransform = _parent ? _parent->getNodeToWorldTransform() : Mat4::identity();
    visit(Director::getInstance().getRenderer(), parentTransform, kVisitTransformDirty);
}

bool Node::isVisitableByVisitingCamera() const
{
    const Camera* camera = Camera::getVisitingCamera();
    // Without a visiting camera everything is drawn. Otherwise flag and mask must share a bit:
    // flag 2 passes mask 3, flag 4 does not.
    return !camera || (static_cast<unsigned short>(camera->getCameraFlag()) & _cameraMask) != 0;
}

void Node::setGLProgramState(GLProgramState* state)
{
    if (state == _glProgramState)
        return;
    // The new state is retained before the old one is released, so it survives even if the old one
    // held its last reference.
    if (state)
        state->retain();
    if (_glProgramState)
        _glProgramState->release();
    _glProgramState = state;
}

void Node::setGLProgram(GLProgram* program)
{
    setGLProgramState(GLProgramState::getOrCreateWithGLProgram(program));
}

GLProgram* Node::getGLProgram() const { return _glProgramState ? _glProgramState->getGLProgram() : nullptr; }

// A plain node has no picture of its own; it only groups its children.
void Node::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {}

uint32_t Node::processParentFlags(const Mat4& parentTransform, uint32_t parentFlags)
{
    uint32_t flags = parentFlags;
    // Either flag counts: _transformDirty may already have been cleared by a query, and
    // _transformUpdated is also set without a new local matrix, by insertChild and setVisible.
    if (_transformUpdated || _transformDirty)
        flags |= kVisitTransformDirty;
    // The bit may come from the parent too, so one moved node makes its whole visible subtree
    // recompute, while unchanged subtrees keep their cached product.
    if (flags & kVisitTransformDirty)
        _modelViewTransform = parentTransform * getNodeToParentTransform();
    _transformUpdated = false;
    return flags;
}

// --- Actions ---------------------------------------------------------------------------------

Action* Node::runAction(Action* action)
{
    if (!action)
        return nullptr;
    // On a node that is not running the action is added paused, and the resume in onEnter starts
    // it.
    actionManager()->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions()
{
    actionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    // No target is passed, unlike in the tag versions, so the action alone decides what is
    // removed.
    actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    actionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag)
{
    actionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return actionManager()->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const
{
    return actionManager()->getNumberOfRunningActionsInTarget(this);
}

std::size_t Node::getNumberOfRunningActionsByTag(int tag) const
{
    return actionManager()->getNumberOfRunningActionsInTargetByTag(this, tag);
}

// --- Schedules -------------------------------------------------------------------------------

void Node::scheduleUpdate()
{
    scheduleUpdateWithPriority(Scheduler::DEFAULT_PRIORITY);
}

void Node::scheduleUpdateWithPriority(int priority)
{
    // The callback holds a bare pointer to this node, which is why cleanup and the destructor must
    // unschedule it.
    scheduler()->scheduleUpdate(this, priority, !_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate()
{
    scheduler()->unscheduleUpdate(this);
}

void Node::update(float dt)
{
    if (_components.empty())
        return;
    // The copy keeps components alive if an update removes them. The owner test then skips those
    // already removed, and components added during the pass wait for the next update.
    std::vector<RefPtr<Component>> components(_components.begin(), _components.end());
    for (const auto& component : components)
        if (component->getOwner() == this && component->isEnabled())
            component->update(dt);
}

void Node::schedule(std::function<void(float)> callback, const std::string& key)
{
    schedule(std::move(callback), 0.f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key)
{
    schedule(std::move(callback), interval, Scheduler::REPEAT_FOREVER, 0.f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned int repeat, float delay,
                    const std::string& key)
{
    scheduler()->schedule(std::move(callback), this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key)
{
    // A repeat count of 0 asks for nothing after the first run, so the interval does not matter.
    schedule(std::move(callback), 0.f, 0, delay, key);
}

void Node::unschedule(const std::string& key)
{
    scheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const
{
    return scheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks()
{
    scheduler()->unscheduleAllTimersForTarget(this);
}

void Node::setPausedState(bool paused)
{
    // The three services switch together, so schedules, actions and listeners stay in step.
    // Children are not touched, nor is _running: a paused node still counts as running.
    if (paused) {
        scheduler()->pauseTarget(this);
        actionManager()->pauseTarget(this);
        eventDispatcher()->pauseEventListenersForTarget(this);
    } else {
        scheduler()->resumeTarget(this);
        actionManager()->resumeTarget(this);
        eventDispatcher()->resumeEventListenersForTarget(this);
    }
}

void Node::pause()
{
    setPausedState(true);
}

void Node::resume()
{
    setPausedState(false);
}

// --- Components ------------------------------------------------------------------------------

bool Node::addComponent(Component* component)
{
    // A component can belong to one node at a time, and names are unique within a node. Two
    // components left with an empty name therefore clash, and the second is refused.
    if (!component || component->getOwner() || getComponent(component->getName()))
        return false;
    component->retain();
    _components.push_back(component);
    // The owner is set before onAdd, so that the hook can already use the node.
    component->setOwner(this);
    component->onAdd();
    if (_running)
        component->onEnter();
    // Components are updated from the node's per-frame update.
    if (!scheduler()->isUpdateScheduled(this))
        scheduleUpdate();
    return true;
}

Component* Node::getComponent(const std::string& name) const
{
    for (Component* component : _components)
        if (component->getName() == name)
            return component;
    return nullptr;
}

// Undoes addComponent in reverse and expects the component to be out of _components already. The
// owner stays set until both hooks have run, and the release comes last because it may delete the
// component.
void Node::detachComponent(Component* component)
{
    if (_running)
        component->onExit();
    component->onRemove();
    component->setOwner(nullptr);
    component->release();
}

bool Node::removeComponent(const std::string& name)
{
    auto it = std::find_if(_components.begin(), _components.end(),
                           [&name](const Component* c) { return c->getName() == name; });
    if (it == _components.end())
        return false;
    Component* component = *it;
    // Erased before the hooks run, since a hook that changes the list would make the iterator
    // invalid.
    _components.erase(it);
    detachComponent(component);
    return true;
}

void Node::removeAllComponents()
{
    std::vector<Component*> components;
    // The hooks see a node without components, and one that they add goes into the emptied list
    // instead of disturbing this loop.
    components.swap(_components);
    for (Component* component : components)
        detachComponent(component);
}

} // namespace engine
