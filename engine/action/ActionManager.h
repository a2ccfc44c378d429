#pragma once

#include "engine/base/RefPtr.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs every action of every node. Actions step in the order they were started; an action
// started during a frame's pass steps from the next frame on. The manager holds a reference
// to each action and to its target while the action runs.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Starts `action` on `target`. `paused` is true when the target is not running.
    void addAction(Action* action, Node* target, bool paused);

    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    // Removes the first action of `target` with the tag.
    void removeActionByTag(int tag, Node* target);
    // Removes every action of `target` with the tag.
    void removeAllActionsByTag(int tag, Node* target);

    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActionsInTargetByTag(const Node* target, int tag) const;
    std::size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Steps every running action by `dt`, then stops and drops finished ones.
    void update(float dt);

private:
    struct Entry {
        RefPtr<Action> action;
        RefPtr<Node> target;
        bool removed = false;
    };

    void markRemoved(Entry& entry);
    void compact();

    std::vector<Entry> _entries;
    // Paused targets, looked up only (never iterated).
    std::unordered_map<const Node*, bool> _paused;
    bool _updating = false;
};

} // namespace engine
