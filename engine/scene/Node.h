#pragma once

#include "engine/base/Ref.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class Component;
class Renderer;
class Scene;
class Touch;
class GLProgram;
class GLProgramState;

// Flags passed down the visit pass.
enum NodeVisitFlags : uint32_t {
    kVisitTransformDirty = 1u << 0, // an ancestor's transform changed since the last visit
};

// Camera flags; a node is drawn by the cameras whose flag is in its camera mask.
enum class CameraFlag : unsigned short {
    DEFAULT = 1,
    USER1 = 1 << 1,
    USER2 = 1 << 2,
    USER3 = 1 << 3,
    USER4 = 1 << 4,
    USER5 = 1 << 5,
    USER6 = 1 << 6,
    USER7 = 1 << 7,
    USER8 = 1 << 8,
};

// The scene-graph element: a tree of nodes with local z-order, a 2D/3D transform, look
// (visibility, colour, opacity) and its own actions, schedules and components.
//
// Children are kept sorted by local z-order and, for equal z, by the order they were
// added (or last re-ordered). A node owns its children (one reference each).
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    ~Node() override;

    // Second-phase initialisation; false means the node cannot be used.
    virtual bool init();

    // --- Tree --------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);

    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    // Child by name, cast to T; null when absent or of another type.
    template <typename T>
    T getChildByName(const std::string& name) const { return dynamic_cast<T>(getChildByName(name)); }

    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    virtual void setParent(Node* parent) { _parent = parent; }

    // Removal with clean-up (the default) stops the removed nodes' actions, schedules and
    // input listeners. Without clean-up they keep running, so the node can be re-parented.
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    virtual void reorderChild(Node* child, int localZOrder);
    // Sorts children by (local z-order, order of arrival) if anything changed.
    virtual void sortAllChildren();

    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return _localZOrder; }

    virtual void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    virtual void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }

    // The scene this node is part of (walking up the parents), or null.
    Scene* getScene() const;

    // --- Transform -----------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void getPosition(float* x, float* y) const;
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    virtual void setPositionZ(float z);
    float getPositionZ() const { return _positionZ; }
    virtual void setPosition3D(const Vec3& position);
    Vec3 getPosition3D() const { return {_position.x, _position.y, _positionZ}; }

    // Anchor in content-size units: (0,0) lower-left, (0.5,0.5) centre.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    const Vec2& getAnchorPointInPoints() const { return _anchorPointInPoints; }
    // When set, the node's position is that of its lower-left corner (layers, scenes).
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    virtual void setScaleZ(float scaleZ);
    // The x scale (the uniform scale when x and y agree).
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    float getScaleZ() const { return _scaleZ; }

    // Rotation in degrees, clockwise (as the player sees it).
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotationZ_X; }
    virtual void setRotationSkewX(float degrees);
    virtual void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return _rotationZ_X; }
    float getRotationSkewY() const { return _rotationZ_Y; }
    // Euler rotation in degrees (x, y, z); z matches setRotation.
    virtual void setRotation3D(const Vec3& degrees);
    Vec3 getRotation3D() const;

    // Skew angles in degrees.
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return _skewX; }
    float getSkewY() const { return _skewY; }

    // Local transform (node space to parent space).
    virtual const Mat4& getNodeToParentTransform() const;
    AffineTransform getNodeToParentAffineTransform() const;
    Mat4 getNodeToWorldTransform() const;
    AffineTransform getNodeToWorldAffineTransform() const;
    Mat4 getWorldToNodeTransform() const;
    // Replaces the computed local transform with a fixed one (null clears it).
    void setAdditionalTransform(const Mat4* additional);

    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Same, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // Content rectangle in the parent's space.
    virtual Rect getBoundingBox() const;

    // --- Look ----------------------------------------------------------------------------
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }

    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _realOpacity; }
    // Own opacity times the cascaded opacity of the ancestors.
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
    void setCascadeColorAndOpacityEnabled(bool enabled)
    {
        setCascadeColorEnabled(enabled);
        setCascadeOpacityEnabled(enabled);
    }
    // Whether opacity changes should be applied to the colour too (premultiplied textures).
    virtual void setOpacityModifyRGB(bool value) { _opacityModifyRGB = value; }
    virtual bool isOpacityModifyRGB() const { return _opacityModifyRGB; }

    virtual void setCameraMask(unsigned short mask, bool applyChildren = true);
    unsigned short getCameraMask() const { return _cameraMask; }

    // --- Life cycle ----------------------------------------------------------------------
    // Called when the node (or an ancestor) joins a running scene; resumes its schedules,
    // actions and listeners. Overrides must call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    // Called when the node leaves a running scene; pauses its schedules, actions and
    // listeners. Overrides must call the base.
    virtual void onExit();
    // Stops actions, schedules and listeners of this node and all its descendants.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    void setOnEnterCallback(std::function<void()> callback) { _onEnterCallback = std::move(callback); }
    void setOnExitCallback(std::function<void()> callback) { _onExitCallback = std::move(callback); }

    // The visit pass: updates the transform and draws the node and its children in order
    // (children with negative z first, then this node, then the rest).
    virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
    // Emits this node's own draw commands. The base node draws nothing.
    virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags);
    // Visits with the director's renderer and the parent's world transform, recomputing the
    // transform: draws the node where it is, e.g. into a render texture between begin and end.
    void visit();
    // Whether the camera visiting now (if any) draws this node: its flag is in the camera mask.
    bool isVisitableByVisitingCamera() const;

    // --- Shader program state --------------------------------------------------------------
    // The program state the node draws with (null: the renderer's default). The node holds
    // a reference.
    virtual void setGLProgramState(GLProgramState* state);
    GLProgramState* getGLProgramState() const { return _glProgramState; }
    // Draws with the program's shared state.
    virtual void setGLProgram(GLProgram* program);
    GLProgram* getGLProgram() const;

    // --- Actions -------------------------------------------------------------------------
    // Runs the action on this node; returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    // Stops the first action with the tag.
    void stopActionByTag(int tag);
    // Stops every action with the tag.
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;
    std::size_t getNumberOfRunningActionsByTag(int tag) const;

    // --- Schedules -----------------------------------------------------------------------
    // Calls update(dt) every frame with priority 0 (or the given priority; lower runs first).
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);

    // Named timers; scheduling an existing key replaces it. An interval of 0 runs every frame.
    void schedule(std::function<void(float)> callback, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    // Runs `repeat + 1` times (or forever for the repeat-forever value), the first after `delay`.
    void schedule(std::function<void(float)> callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Removes the timers of this node (not its per-frame update).
    void unscheduleAllCallbacks();

    // Pauses or resumes schedules, actions and listeners of this node only.
    virtual void pause();
    virtual void resume();

    // --- Components ----------------------------------------------------------------------
    // Attaches a component under its name; false if the name is taken.
    bool addComponent(Component* component);
    Component* getComponent(const std::string& name) const;
    bool removeComponent(const std::string& name);
    void removeAllComponents();

protected:
    Node();

    // Order key of the next child added or re-ordered anywhere (ties of equal z-order).
    static unsigned int nextOrderOfArrival();
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, std::size_t index, bool cleanup);
    // Removal steps shared by the remove functions: exit (and clean up) a child that is still
    // in the list, then drop a child already taken out of it.
    void exitChild(Node* child, bool cleanup);
    void releaseDetachedChild(Node* child);
    void detachComponent(Component* component);
    void markTransformDirty();
    // Called when the displayed colour or opacity changed; subclasses refresh their look.
    virtual void updateColor() {}
    // Passes this node's displayed colour/opacity on to its children where it cascades.
    void updateCascadeOpacity();
    void updateCascadeColor();
    // Sets or clears the paused state of this node's schedules, actions and listeners.
    void setPausedState(bool paused);
    // Updates _modelViewTransform from the parent's transform; returns the flags for children.
    uint32_t processParentFlags(const Mat4& parentTransform, uint32_t parentFlags);

    Node* _parent = nullptr;
    std::vector<Node*> _children;
    bool _reorderChildDirty = false;
    int _localZOrder = 0;
    unsigned int _orderOfArrival = 0;
    int _tag = INVALID_TAG;
    std::string _name;

    Vec2 _position;
    float _positionZ = 0.f;
    Vec2 _anchorPoint;
    Vec2 _anchorPointInPoints;
    Size _contentSize;
    bool _ignoreAnchorPointForPosition = false;
    float _scaleX = 1.f, _scaleY = 1.f, _scaleZ = 1.f;
    float _rotationX = 0.f, _rotationY = 0.f;
    float _rotationZ_X = 0.f, _rotationZ_Y = 0.f;
    float _skewX = 0.f, _skewY = 0.f;

    mutable Mat4 _transform;
    mutable bool _transformDirty = true;
    bool _transformUpdated = true;
    bool _useAdditionalTransform = false;
    Mat4 _additionalTransform;
    // World transform computed by the last visit.
    Mat4 _modelViewTransform;

    bool _visible = true;
    uint8_t _realOpacity = 255;
    uint8_t _displayedOpacity = 255;
    Color3B _realColor;
    Color3B _displayedColor;
    bool _cascadeOpacityEnabled = false;
    bool _cascadeColorEnabled = false;
    bool _opacityModifyRGB = false;
    unsigned short _cameraMask = 1;
    GLProgramState* _glProgramState = nullptr;

    bool _running = false;
    bool _isTransitionFinished = false;
    std::function<void()> _onEnterCallback;
    std::function<void()> _onExitCallback;

    std::vector<Component*> _components;
};

} // namespace engine
