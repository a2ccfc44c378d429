#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {

class Node;

// Behaviour attached to a node under a name. The node calls the hooks: onAdd/onRemove when
// attached and detached, onEnter/onExit with the node, and update every frame while the node
// runs its per-frame update (adding a component schedules it).
class Component : public Ref {
public:
    static Component* create();

    virtual bool init() { return true; }

    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    Node* getOwner() const { return _owner; }
    void setOwner(Node* owner) { _owner = owner; }
    // A disabled component gets no updates.
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    virtual void onAdd() {}
    virtual void onRemove() {}
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void update(float dt) {}

protected:
    Component() = default;

private:
    std::string _name;
    Node* _owner = nullptr;
    bool _enabled = true;
};

} // namespace engine
