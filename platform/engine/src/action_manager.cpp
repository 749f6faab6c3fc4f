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

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) {
        logActionError("an action needs an action and a target");
        return;
    }
    // One action object keeps one progress: it cannot run twice at once.
    for (const Entry& e : entries_) {
        if (e.action == action && !e.dead) {
            logActionError("this action is already running");
            return;
        }
    }
    action->retain();
    target->retain();
    TargetState& state = targets_[target];
    // A paused target (explicitly, or not yet in the running scene) keeps its new actions waiting too.
    if (paused) state.paused = true;
    ++state.live;
    action->startWithTarget(target);
    entries_.push_back({action, target, &state, false});
}

void ActionManager::markDead(Entry& e) {
    e.dead = true;
    --e.state->live;
}

void ActionManager::compact() {
    std::vector<Entry> gone;
    std::erase_if(entries_, [&gone](const Entry& e) {
        if (e.dead) gone.push_back(e);
        return e.dead;
    });
    // Out of the list before any release, which may destroy a node whose destructor comes back here.
    for (const Entry& e : gone) {
        auto it = targets_.find(e.target);
        if (it != targets_.end() && it->second.live == 0 && !it->second.paused) targets_.erase(it);
    }
    for (const Entry& e : gone) {
        e.action->release();
        e.target->release();
    }
}

void ActionManager::removeMatching(const Node* target, const std::function<bool(const Entry&)>& match,
                                   bool firstOnly) {
    if (target != nullptr) {
        auto it = targets_.find(target);
        if (it == targets_.end() || it->second.live == 0) return;
    }
    std::vector<Action*> stopped;
    for (Entry& e : entries_) {
        if (e.dead || (target != nullptr && e.target != target) || !match(e)) continue;
        markDead(e);
        stopped.push_back(e.action);
        if (firstOnly) break;
    }
    if (stopped.empty()) return;
    for (Action* action : stopped) action->stop();
    if (!updating_) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (target == nullptr) return;
    removeMatching(target, [](const Entry&) { return true; }, false);
    // A node out of the running scene starts its actions paused anyway, and resumes them when it enters;
    // forgetting it here also keeps a destroyed node's address out of the table.
    auto it = targets_.find(target);
    if (it != targets_.end() && it->second.live == 0 && !target->isRunning()) {
        it->second.paused = false;
        // Dead entries may still point at the state until the running update ends.
        if (!updating_) targets_.erase(it);
    }
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr) return;
    removeMatching(nullptr, [action](const Entry& e) { return e.action == action; }, true);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (tag == kInvalidTag) {
        logActionError("cannot remove an action by the invalid tag");
        return;
    }
    removeMatching(target, [tag](const Entry& e) { return e.action->getTag() == tag; }, true);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    if (tag == kInvalidTag) {
        logActionError("cannot remove actions by the invalid tag");
        return;
    }
    removeMatching(target, [tag](const Entry& e) { return e.action->getTag() == tag; }, false);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (tag == kInvalidTag) {
        logActionError("cannot look an action up by the invalid tag");
        return nullptr;
    }
    if (getNumberOfRunningActionsInTarget(target) == 0) return nullptr;
    for (const Entry& e : entries_)
        if (!e.dead && e.target == target && e.action->getTag() == tag) return e.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? 0 : it->second.live;
}

void ActionManager::pauseTarget(Node* target) {
    if (target != nullptr) targets_[target].paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    it->second.paused = false;
    if (it->second.live == 0 && !updating_) targets_.erase(it);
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
        if (entries_[i].dead || entries_[i].state->paused) continue;
        Action* action = entries_[i].action;
        action->step(dt);
        // The step may have added entries (and moved the list), or removed this one.
        Entry& e = entries_[i];
        if (!e.dead && action->isDone()) {
            markDead(e);
            action->stop();
        }
    }
    updating_ = false;
    compact();
}

size_t ActionManager::getNumberOfRunningActions() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

void ActionManager::removeAllActions() {
    removeMatching(nullptr, [](const Entry&) { return true; }, false);
    if (!updating_) targets_.clear();
}

}  // namespace eng
