// Steps every running action, in the order the actions were started, across all targets.
#pragma once

#include <cstddef>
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
    struct Target;
    // One start of an action, in the start order. A stopped run stays there, inert, until the next
    // compaction, so stopping costs what the target owns and never shifts the list.
    struct Run {
        Action* action;  // retained while the run holds its references
        Node* target;    // retained with the action
        Target* owner;   // null once stopped
        bool paused;     // the owner's flag, kept here so a step need not look at the owner
    };
    // Per target: its running actions in start order and the paused flag. Kept while the target
    // runs actions or is paused; addresses stay stable (node-based map).
    struct Target {
        std::vector<Action*> actions;
        bool paused = false;
    };
    struct Held {
        Action* action;
        Node* target;
    };

    Target* find(const Node* target);
    const Target* find(const Node* target) const;
    Action* firstWithTag(const Node* target, int tag) const;
    // Takes the run off its target and the running count; the caller then stops the action.
    void detach(size_t run);
    void forgetIfIdle(const Target& owner, const Node* target);
    void setPaused(Target& owner, bool paused);
    // Stops running actions: all taken off first, then each told in order, then released at once
    // (or after the update that is running now).
    void stopRun(size_t run);
    void stopAll(const std::vector<Action*>& actions);
    static void release(const Held& held);
    template <bool prefetch>
    void stepRuns(size_t from, size_t to, float dt);
    static constexpr size_t kPrefetchAhead = 8;   // runs
    static constexpr size_t kPrefetchFrom = 1024;  // runs listed
    // Releases what the update kept for the runs it stopped, in start order.
    void releaseHeld();
    // Drops stopped runs from the start order. Each moved run rewrites its action's place, so a long list with
    // many runs to move waits until a quarter of it is stopped rather than after every frame that stops one.
    void compact();
    void compactIfSparse();

    std::vector<Run> order_;  // every run in start order, stopped ones until the next compaction
    std::unordered_map<const Node*, Target> targets_;
    size_t running_ = 0;
    size_t stopped_ = 0;  // stopped runs still in order_
    static constexpr size_t kNoneStopped = size_t(-1);
    size_t firstStopped_ = kNoneStopped;  // the lowest place of those
    std::vector<size_t> heldRuns_;  // places of the runs stopped during this update, released after it
    std::vector<Held> releasing_;   // storage kept for releaseHeld
    bool updating_ = false;
};

}  // namespace eng
