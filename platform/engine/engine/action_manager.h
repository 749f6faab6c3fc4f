// Steps every running action, in the order the actions were started, across all targets.
#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

// While an action is in the manager, the manager holds a reference to it and to its target,
// so a call-back inside a step may remove the target (or an ancestor) from the tree safely.
class ActionManager {
public:
    static ActionManager& instance();

    // Starts the action on the target. It is first stepped on the next update, never inside this call.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // One frame: steps each action started before this call; finished actions are removed in start order.
    void update(float dt);
    size_t getNumberOfRunningActions() const;
    // Drops every action (test reset).
    void removeAllActions();

private:
    // Per target: live actions and the paused flag, so pausing, counting and the common
    // "no actions" case do not scan the whole list. Addresses stay stable (node-based map).
    struct TargetState {
        size_t live = 0;
        bool paused = false;
    };
    struct Entry {
        Action* action;      // retained
        Node* target;        // retained
        TargetState* state;  // shared by the target's entries
        bool dead;           // removed or finished during an update; dropped after it
    };
    // Stops the matching entries of one target (or of all targets when target is null); takes them
    // out of the list and releases them at once, or after the update that is running now.
    void removeMatching(const Node* target, const std::function<bool(const Entry&)>& match, bool firstOnly);
    void markDead(Entry& e);
    // Drops dead entries, releases them and forgets targets left with nothing to remember.
    void compact();

    std::vector<Entry> entries_;
    std::unordered_map<const Node*, TargetState> targets_;
    bool updating_ = false;
};

}  // namespace eng
