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

ActionManager::Run* ActionManager::firstWithTag(const Node* target, int tag) const {
    const Target* owner = find(target);
    if (owner == nullptr) return nullptr;
    for (Run* run : owner->runs)
        if (run->action->getTag() == tag) return run;
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) {
        logActionError("an action needs an action and a target");
        return;
    }
    // One action object keeps one progress: it cannot run twice at once.
    if (action->runningOn_ != nullptr) {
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
    Run* run = nullptr;
    if (spare_.empty()) {
        run = &pool_.emplace_back();
    } else {
        run = spare_.back();
        spare_.pop_back();
    }
    *run = {action, target, &owner, owner.paused, false};
    owner.runs.push_back(run);
    order_.push_back(run);
    action->runningOn_ = target;
    ++running_;
}

void ActionManager::detach(Run* run) {
    std::erase(run->owner->runs, run);
    run->owner = nullptr;
    run->action->runningOn_ = nullptr;
    run->held = updating_;
    --running_;
    ++stopped_;
}

void ActionManager::forgetIfIdle(const Target& owner, const Node* target) {
    if (owner.runs.empty() && !owner.paused) targets_.erase(target);
}

void ActionManager::release(const Held& held) {
    held.action->release();
    held.target->release();
}

// After detach the run is not touched again: outside an update the references are ours, and a
// call-back below may compact the order and reuse the run.
void ActionManager::stopRun(Run* run) {
    const Held held{run->action, run->target};
    const bool now = !updating_;
    Target& owner = *run->owner;
    detach(run);
    forgetIfIdle(owner, held.target);
    held.action->stop();
    if (now) release(held);
    compactIfSparse();
}

void ActionManager::stopRuns(const std::vector<Run*>& runs) {
    if (runs.empty()) return;
    std::vector<Held> held;
    held.reserve(runs.size());
    for (Run* run : runs) {
        held.push_back({run->action, run->target});
        detach(run);
    }
    const bool now = !updating_;
    for (const Held& h : held)
        if (Target* owner = find(h.target)) forgetIfIdle(*owner, h.target);
    for (const Held& h : held) h.action->stop();
    if (now)
        for (const Held& h : held) release(h);
    compactIfSparse();
}

void ActionManager::compact() {
    std::vector<Held> held;
    size_t kept = 0;
    for (Run* run : order_) {
        if (run->owner != nullptr) {
            order_[kept++] = run;
            continue;
        }
        if (run->held) held.push_back({run->action, run->target});
        spare_.push_back(run);
    }
    order_.resize(kept);
    stopped_ = 0;
    // Out of the order before any release, which may destroy a node whose destructor comes back here.
    for (const Held& h : held) release(h);
}

// Between updates stopped runs pile up only until they outnumber the running ones.
void ActionManager::compactIfSparse() {
    if (!updating_ && stopped_ > 64 && stopped_ > running_) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (target == nullptr) return;
    if (Target* owner = find(target)) stopRuns(std::exchange(owner->runs, {}));
    // A node out of the running scene starts its actions paused anyway, and resumes them when it enters;
    // forgetting it here also keeps a destroyed node's address out of the table.
    auto it = targets_.find(target);
    if (it != targets_.end() && it->second.runs.empty() && !target->isRunning()) targets_.erase(it);
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr || action->runningOn_ == nullptr) return;
    Target* owner = find(action->runningOn_);
    if (owner == nullptr) return;
    auto it = std::find_if(owner->runs.begin(), owner->runs.end(), [action](Run* r) { return r->action == action; });
    if (it != owner->runs.end()) stopRun(*it);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (tag == kInvalidTag) {
        logActionError("cannot remove an action by the invalid tag");
        return;
    }
    if (Run* run = firstWithTag(target, tag)) stopRun(run);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    if (tag == kInvalidTag) {
        logActionError("cannot remove actions by the invalid tag");
        return;
    }
    Target* owner = find(target);
    if (owner == nullptr) return;
    std::vector<Run*> tagged;
    std::erase_if(owner->runs, [&tagged, tag](Run* r) {
        if (r->action->getTag() != tag) return false;
        tagged.push_back(r);
        return true;
    });
    stopRuns(tagged);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (tag == kInvalidTag) {
        logActionError("cannot look an action up by the invalid tag");
        return nullptr;
    }
    const Run* run = firstWithTag(target, tag);
    return run == nullptr ? nullptr : run->action;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Target* owner = find(target);
    return owner == nullptr ? 0 : owner->runs.size();
}

void ActionManager::setPaused(Target& owner, bool paused) {
    owner.paused = paused;
    for (Run* run : owner.runs) run->paused = paused;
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

void ActionManager::update(float dt) {
    if (updating_) {
        logActionError("the action manager was updated from inside its own update");
        return;
    }
    updating_ = true;
    // Actions started during this update wait for the next one.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        Run* run = order_[i];
        if (run->owner == nullptr || run->paused) continue;
        Action* action = run->action;
        action->step(dt);
        // The step may have stopped this run (and even restarted the action in a new one).
        if (run->owner != nullptr && action->isDone()) stopRun(run);
    }
    updating_ = false;
    if (stopped_ > 0) compact();
}

size_t ActionManager::getNumberOfRunningActions() const { return running_; }

void ActionManager::removeAllActions() {
    std::vector<Run*> running;
    running.reserve(running_);
    for (Run* run : order_)
        if (run->owner != nullptr) running.push_back(run);
    for (auto& [node, owner] : targets_) owner.runs.clear();
    stopRuns(running);
    // Forgets the paused flags too, but never a target that a stop call-back has just given actions.
    if (!updating_) std::erase_if(targets_, [](const auto& entry) { return entry.second.runs.empty(); });
}

}  // namespace eng
