#pragma once

#include "engine/base/RefPtr.h"

#include <cstddef>
#include <list>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs every action of every node. Actions step in the order they were started; an action
// started during a frame's pass steps from the next frame on. The manager holds a reference
// to each action and to its target while the action runs.
//
// Actions live in one list in start order (the stepping order); each target also keeps the
// positions of its own actions, so per-node operations (clean-up, stop by tag, counts) cost
// only as much as that node has actions.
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
    std::size_t getNumberOfRunningActions() const { return _running; }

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
    using EntryList = std::list<Entry>;

    // Per target: its entries in start order, and whether it is paused. Looked up only, never
    // iterated, so the pointer key does not affect any order.
    struct TargetInfo {
        std::vector<EntryList::iterator> entries;
        bool paused = false;
    };

    // Stops the entry's action and unlinks it from its target at once; the entry stays in the
    // list as an empty slot until the next sweep. Its references go to `_releasing`.
    void markRemoved(EntryList::iterator entry);
    // Releases the references of removed entries (this may run destructors that remove more).
    void releaseRemoved();
    // Erases empty slots from the list; only outside an update pass.
    void sweep();
    const TargetInfo* findTarget(const Node* target) const;

    EntryList _entries;
    std::unordered_map<const Node*, TargetInfo> _targets;
    std::vector<RefPtr<Ref>> _releasing;
    std::size_t _running = 0;
    std::size_t _emptySlots = 0;
    int _updateDepth = 0;
    bool _releasingNow = false;
};

} // namespace engine
