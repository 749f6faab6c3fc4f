// The action manager: one list of running actions in start order, stepped once per frame.
#include "engine/action_manager.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/node.h"

namespace eng {

ActionManager& ActionManager::instance() {
    static ActionManager* manager = new ActionManager();  // never destroyed: nodes may outlive statics
    return *manager;
}

bool ActionManager::isPausedTarget(const Node* target) const {
    return std::find(pausedTargets_.begin(), pausedTargets_.end(), target) != pausedTargets_.end();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) {
        logActionError("an action needs an action and a target");
        return;
    }
    // One action object keeps one progress: it cannot run twice at once.
    for (const Entry& e : entries_) {
        if (e.action == action) {
            logActionError("this action is already running");
            return;
        }
    }
    action->retain();
    target->retain();
    action->startWithTarget(target);
    entries_.push_back({action, target, paused || isPausedTarget(target), false});
}

void ActionManager::removeMatching(const std::function<bool(const Entry&)>& match, bool firstOnly) {
    std::vector<Entry> removed;
    for (Entry& e : entries_) {
        if (e.dead || !match(e)) continue;
        e.dead = true;
        removed.push_back(e);
        if (firstOnly) break;
    }
    if (removed.empty()) return;
    const bool deferred = updating_;
    // Out of the list before any release, which may destroy a node whose destructor comes back here.
    if (!deferred) std::erase_if(entries_, [](const Entry& e) { return e.dead; });
    for (const Entry& e : removed) {
        e.action->stop();
        if (!deferred) {
            e.action->release();
            e.target->release();
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (target == nullptr) return;
    // A node out of the running scene starts its actions paused anyway, and resumes them when it enters;
    // forgetting it here also keeps a destroyed node's address out of the paused set.
    if (!target->isRunning()) std::erase(pausedTargets_, target);
    removeMatching([target](const Entry& e) { return e.target == target; }, false);
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr) return;
    removeMatching([action](const Entry& e) { return e.action == action; }, true);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (tag == kInvalidTag) {
        logActionError("cannot remove an action by the invalid tag");
        return;
    }
    removeMatching([tag, target](const Entry& e) { return e.target == target && e.action->getTag() == tag; }, true);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    if (tag == kInvalidTag) {
        logActionError("cannot remove actions by the invalid tag");
        return;
    }
    removeMatching([tag, target](const Entry& e) { return e.target == target && e.action->getTag() == tag; },
                   false);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (tag == kInvalidTag) {
        logActionError("cannot look an action up by the invalid tag");
        return nullptr;
    }
    for (const Entry& e : entries_)
        if (!e.dead && e.target == target && e.action->getTag() == tag) return e.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return size_t(std::count_if(entries_.begin(), entries_.end(),
                                [target](const Entry& e) { return !e.dead && e.target == target; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (target == nullptr) return;
    if (!isPausedTarget(target)) pausedTargets_.push_back(target);
    for (Entry& e : entries_)
        if (e.target == target) e.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    std::erase(pausedTargets_, target);
    for (Entry& e : entries_)
        if (e.target == target) e.paused = false;
}

void ActionManager::update(float dt) {
    if (updating_) {
        logActionError("the action manager was updated from inside its own update");
        return;
    }
    updating_ = true;
    // Actions started during this update wait for the next one.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].dead || entries_[i].paused) continue;
        Action* action = entries_[i].action;
        action->step(dt);
        // The step may have added entries (and moved the list), or removed this one.
        Entry& e = entries_[i];
        if (!e.dead && action->isDone()) {
            e.dead = true;
            action->stop();
        }
    }
    updating_ = false;

    std::vector<Entry> gone;
    std::vector<Entry> kept;
    kept.reserve(entries_.size());
    for (const Entry& e : entries_) (e.dead ? gone : kept).push_back(e);
    entries_.swap(kept);
    for (const Entry& e : gone) {
        e.action->release();
        e.target->release();
    }
}

size_t ActionManager::getNumberOfRunningActions() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

void ActionManager::removeAllActions() {
    pausedTargets_.clear();
    removeMatching([](const Entry&) { return true; }, false);
}

}  // namespace eng
