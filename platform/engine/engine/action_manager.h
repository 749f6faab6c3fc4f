// Steps every running action, in the order the actions were started, across all targets.
#pragma once

#include <cstddef>
#include <functional>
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
    struct Entry {
        Action* action;  // retained
        Node* target;    // retained
        bool paused;
        bool dead;       // removed or finished during an update; dropped after it
    };
    // Stops the matching entries; takes them out of the list and releases them at once, or after the
    // update that is running now.
    void removeMatching(const std::function<bool(const Entry&)>& match, bool firstOnly);
    bool isPausedTarget(const Node* target) const;

    std::vector<Entry> entries_;
    // Targets paused explicitly; their later actions start paused too, until they are resumed.
    std::vector<const Node*> pausedTargets_;
    bool updating_ = false;
};

}  // namespace eng
