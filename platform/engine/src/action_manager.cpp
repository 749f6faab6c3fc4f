// The action manager: the running actions in start order, indexed by target, stepped once per frame.
#include "engine/action_manager.h"

#include <algorithm>
#include <utility>

#include "engine/action.h"
#include "engine/node.h"

namespace eng {

ActionManager& ActionManager::instance() {
    static ActionManager* manager = new ActionManager();  // never destroyed: nodes may outlive statics
    return *manager;
}

ActionManager::Target* ActionManager::find(const Node* target) {
    auto it = targets_.find(target);
    return it == targets_.end() ? nullptr : &it->second;
}

const ActionManager::Target* ActionManager::find(const Node* target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? nullptr : &it->second;
}

Action* ActionManager::firstWithTag(const Node* target, int tag) const {
    const Target* owner = find(target);
    if (owner == nullptr) return nullptr;
    for (Action* action : owner->actions)
        if (action->getTag() == tag) return action;
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) {
        logActionError("an action needs an action and a target");
        return;
    }
    // One action object keeps one progress: it cannot run twice at once.
    if (action->run_ != 0) {
        logActionError("this action is already running");
        return;
    }
    action->retain();
    target->retain();
    action->startWithTarget(target);
    // Looked up after the start, which may have stopped the target's other actions.
    Target& owner = targets_[target];
    // A paused target (explicitly, or not yet in the running scene) keeps its new actions waiting too.
    if (paused) setPaused(owner, true);
    owner.actions.push_back(action);
    order_.push_back({action, target, &owner, owner.paused});
    action->run_ = order_.size();
    ++target->listedActions_;
    ++running_;
}

void ActionManager::detach(size_t run) {
    Run& r = order_[run];
    std::erase(r.owner->actions, r.action);
    r.owner = nullptr;
    r.action->run_ = 0;
    if (updating_) heldRuns_.push_back(run);
    firstStopped_ = std::min(firstStopped_, run);
    --r.target->listedActions_;
    --running_;
    ++stopped_;
}

void ActionManager::forgetIfIdle(const Target& owner, const Node* target) {
    if (owner.actions.empty() && !owner.paused) targets_.erase(target);
}

void ActionManager::setPaused(Target& owner, bool paused) {
    owner.paused = paused;
    for (Action* action : owner.actions) order_[action->run_ - 1].paused = paused;
}

void ActionManager::release(const Held& held) {
    held.action->release();
    held.target->release();
}

// Only values are kept across the call-backs: outside an update the references are ours, and a
// call-back may start actions (growing the order) or compact it.
void ActionManager::stopRun(size_t run) {
    const Held held{order_[run].action, order_[run].target};
    Target& owner = *order_[run].owner;
    const bool now = !updating_;
    detach(run);
    forgetIfIdle(owner, held.target);
    held.action->stop();
    if (now) release(held);
    compactIfSparse();
}

// The actions are already out of their targets' lists (the callers take them out in one pass).
void ActionManager::stopAll(const std::vector<Action*>& actions) {
    if (actions.empty()) return;
    std::vector<Held> held;
    held.reserve(actions.size());
    for (Action* action : actions) {
        const size_t run = action->run_ - 1;
        held.push_back({action, order_[run].target});
        detach(run);
    }
    const bool now = !updating_;
    for (const Held& h : held)
        if (const Target* owner = find(h.target)) forgetIfIdle(*owner, h.target);
    for (const Held& h : held) h.action->stop();
    if (now)
        for (const Held& h : held) release(h);
    compactIfSparse();
}

// The places are those of the runs' starts, so sorting them gives the start order. The references are copied out
// first: a release may destroy a node whose destructor stops more actions.
void ActionManager::releaseHeld() {
    std::sort(heldRuns_.begin(), heldRuns_.end());
    releasing_.clear();
    for (size_t run : heldRuns_) releasing_.push_back({order_[run].action, order_[run].target});
    heldRuns_.clear();
    std::vector<Held> held;
    held.swap(releasing_);
    for (const Held& h : held) release(h);
    held.clear();
    if (releasing_.empty()) releasing_.swap(held);
}

void ActionManager::compact() {
    // The runs before the first stopped one stay where they are.
    size_t kept = std::min(firstStopped_, order_.size());
    for (size_t i = kept; i < order_.size(); ++i) {
        const Run& run = order_[i];
        if (run.owner == nullptr) continue;
        if (kept != i) {
            order_[kept] = run;
            order_[kept].action->run_ = kept + 1;
        }
        ++kept;
    }
    order_.resize(kept);
    stopped_ = 0;
    firstStopped_ = kNoneStopped;
}

// Stopped runs pile up only until they are a quarter of the running ones, so the update skips few of them.
void ActionManager::compactIfSparse() {
    if (!updating_ && stopped_ > 64 && stopped_ * 4 > running_) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (target == nullptr) return;
    if (Target* owner = find(target)) stopAll(std::exchange(owner->actions, {}));
    // A node out of the running scene starts its actions paused anyway, and resumes them when it enters;
    // forgetting it here also keeps a destroyed node's address out of the table.
    auto it = targets_.find(target);
    if (it != targets_.end() && it->second.actions.empty() && !target->isRunning()) targets_.erase(it);
}

void ActionManager::removeAction(Action* action) {
    if (action != nullptr && action->run_ != 0) stopRun(action->run_ - 1);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (tag == kInvalidTag) {
        logActionError("cannot remove an action by the invalid tag");
        return;
    }
    if (Action* action = firstWithTag(target, tag)) stopRun(action->run_ - 1);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    if (tag == kInvalidTag) {
        logActionError("cannot remove actions by the invalid tag");
        return;
    }
    Target* owner = find(target);
    if (owner == nullptr) return;
    std::vector<Action*> tagged;
    std::erase_if(owner->actions, [&tagged, tag](Action* action) {
        if (action->getTag() != tag) return false;
        tagged.push_back(action);
        return true;
    });
    stopAll(tagged);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (tag == kInvalidTag) {
        logActionError("cannot look an action up by the invalid tag");
        return nullptr;
    }
    return firstWithTag(target, tag);
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return target == nullptr ? 0 : target->listedActions_;
}

void ActionManager::pauseTarget(Node* target) {
    if (target != nullptr) setPaused(targets_[target], true);
}

void ActionManager::resumeTarget(Node* target) {
    if (Target* owner = find(target)) {
        setPaused(*owner, false);
        forgetIfIdle(*owner, target);
    }
}

// Steps the runs in [from, to). With `prefetch`, each run's action and target are asked for a few runs before
// its step (a hint only, harmless for a stopped run's freed action); the caller keeps from + ahead in range.
template <bool prefetch>
void ActionManager::stepRuns(size_t from, size_t to, float dt) {
    for (size_t i = from; i < to; ++i) {
        if constexpr (prefetch) {
            __builtin_prefetch(order_[i + kPrefetchAhead].action);
            __builtin_prefetch(order_[i + kPrefetchAhead].target);
        }
        if (order_[i].owner == nullptr || order_[i].paused) continue;
        Action* action = order_[i].action;
        action->step(dt);
        // The step may have stopped this run (and even restarted the action in a new one).
        if (order_[i].owner != nullptr && action->isDone()) stopRun(i);
    }
}

void ActionManager::update(float dt) {
    if (updating_) {
        logActionError("the action manager was updated from inside its own update");
        return;
    }
    updating_ = true;
    // Actions started during this update wait for the next one. The order only grows meanwhile,
    // so indices stay put (a step may start actions and move the storage).
    const size_t count = order_.size();
    // Many runs' actions and targets do not stay in the cache from one frame to the next.
    if (count >= kPrefetchFrom) {
        stepRuns<true>(0, count - kPrefetchAhead, dt);
        stepRuns<false>(count - kPrefetchAhead, count, dt);
    } else {
        stepRuns<false>(0, count, dt);
    }
    updating_ = false;
    if (!heldRuns_.empty()) releaseHeld();
    // Cleared at once while the list is short or few runs have to move (the frame's stopped runs were among the
    // latest); otherwise once the stopped runs are a quarter of the running ones.
    if (stopped_ > 0 && (order_.size() < kPrefetchFrom || order_.size() - firstStopped_ <= 4 * stopped_ + 64 ||
                         stopped_ * 4 > running_))
        compact();
}

size_t ActionManager::getNumberOfRunningActions() const { return running_; }

void ActionManager::removeAllActions() {
    std::vector<Action*> running;
    running.reserve(running_);
    for (const Run& run : order_)
        if (run.owner != nullptr) running.push_back(run.action);
    for (auto& [node, owner] : targets_) owner.actions.clear();
    stopAll(running);
    // Forgets the paused flags too, but never a target that a stop call-back has just given actions.
    if (!updating_) std::erase_if(targets_, [](const auto& entry) { return entry.second.actions.empty(); });
}

}  // namespace eng
