#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace cc {

// What the data-driven actions need of the form manager, of the controls and of the effect
// players. The actions are built before those exist, so they reach them through this late-bound
// service: the form manager, the controls and the particle and animation players bind their
// own implementation once they are built. The default implementation reaches what the minimal
// form manager has (main forms and the pop-up stack) and makes animation players
// (cc::AniPlayer); everything else does nothing, answers "no" or gives null.
class GameActionServices {
public:
    virtual ~GameActionServices() = default;

    // The bound service (the default one until something is bound).
    static GameActionServices& get();
    // Binds a service (not owned; it must outlive its binding); null binds the default again.
    static void bind(GameActionServices* services);

    // --- Main forms ---
    // The cached main form of that name in any layer, or null.
    virtual engine::Node* getFormByName(const std::string& name);
    // Forgets the name in the main-form cache of every layer.
    virtual void removeExistFormFromMapByName(const std::string& name);
    // Makes the named form the running main form of layer 0.
    virtual void runWithFormByName(const std::string& name);

    // --- Pop-up forms ---
    virtual engine::Node* getTopPopUpForm();
    // The topmost open pop-up of that form name, or null.
    virtual engine::Node* getPopUpForm(const std::string& name);
    virtual void popUpFormByName(const std::string& name);
    virtual void removePopUpForm();
    virtual void removePopUpFormByName(const std::string& name);

    // --- Controls ---
    // Whether the node is a framework control.
    virtual bool isControl(const engine::Node* node);
    // Runs the control's out action.
    virtual void runOutAction(engine::Node* control);
    virtual void setEnableUserTouch(engine::Node* control, bool enabled);
    // The node that draws a control (whose shader state the uniform actions write), or null.
    virtual engine::Node* getDisplayNode(engine::Node* control);
    // The descendant control of a form that has that editor name, or null.
    virtual engine::Node* findControlByName(engine::Node* form, const std::string& name);

    // --- Effects ---
    // A particle group made in the particle editor, or null.
    virtual engine::Node* createParticleGroupByName(const std::string& name);
    // An animation player for an editor animation and action, starting at step 0, updating
    // itself, playing once forward; `playOver` is called with the player when it has played.
    // Null when the animation does not exist.
    virtual engine::Node* createAnimationPlayer(const std::string& animationName, int actionId,
                                                std::function<void(engine::Node*)> playOver);
};

} // namespace cc
