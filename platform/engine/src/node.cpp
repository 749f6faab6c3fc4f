// The scene-graph node.
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action_manager.h"
#include "engine/event.h"
#include "engine/scheduler.h"

namespace eng {

namespace {
unsigned long long g_nextArrival = 1;
}

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() = default;

Node::~Node() {
    sortChildren();
    ActionManager::instance().removeAllActionsFromTarget(this);
    Scheduler::instance().unscheduleAllForTarget(this);
    EventDispatcher::instance().removeEventListenersForTarget(this);
    for (std::vector<Node*>* list : {&children_, &protected_}) {
        for (Node* child : *list) {
            child->parent_ = nullptr;
            child->release();
        }
    }
}

void Node::setPosition(const Vec2& p) { position_ = p; }
void Node::setAnchorPoint(const Vec2& a) { anchor_ = a; }
void Node::setContentSize(const Size& s) { contentSize_ = s; }

// ---- tree ----

void Node::addChild(Node* child) { addChildInternal(child, child ? child->localZ_ : 0, kInvalidTag, nullptr); }
void Node::addChild(Node* child, int localZOrder) { addChildInternal(child, localZOrder, kInvalidTag, nullptr); }
void Node::addChild(Node* child, int localZOrder, int tag) { addChildInternal(child, localZOrder, tag, nullptr); }
void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    addChildInternal(child, localZOrder, kInvalidTag, &name);
}

void Node::addChildInternal(Node* child, int localZOrder, int tag, const std::string* name) {
    // A null child, the node itself or a child that already has a parent is refused, as the engine does.
    if (child == nullptr || child == this || child->parent_ != nullptr) return;
    child->retain();
    if (tag != kInvalidTag) child->tag_ = tag;
    if (name != nullptr) child->name_ = *name;
    child->parent_ = this;
    insertChild(child, localZOrder);
    if (child->subtreeListeners_ != 0) addSubtreeListeners(long(child->subtreeListeners_));
    if (running_) child->onEnter();
}

void Node::insertChild(Node* child, int localZOrder) {
    if (reordersPending_ == 0) {
        insertSorted(children_, child, localZOrder);
        return;
    }
    // The list is out of order anyway: the newest arrival goes last and the next sort places it.
    child->localZ_ = localZOrder;
    child->arrival_ = g_nextArrival++;
    child->slot_ = children_.size();
    children_.push_back(child);
    ++reordersPending_;
}

void Node::insertSorted(std::vector<Node*>& list, Node* child, int localZOrder) {
    child->localZ_ = localZOrder;
    child->arrival_ = g_nextArrival++;
    // Kept sorted: the newest arrival goes after every child of equal or lower z.
    auto at = std::upper_bound(list.begin(), list.end(), localZOrder,
                               [](int z, const Node* n) { return z < n->localZ_; });
    child->slot_ = size_t(at - list.begin());
    list.insert(at, child);
}

// Sorted lists are in (local z, arrival) order and arrivals are unique, so a child is found by bisection; the
// plain search is for a node that is not in the list.
std::vector<Node*>::iterator Node::search(std::vector<Node*>& list, const Node* child) {
    const auto before = [](const Node* n, const Node* c) {
        return n->localZ_ < c->localZ_ || (n->localZ_ == c->localZ_ && n->arrival_ < c->arrival_);
    };
    auto it = std::lower_bound(list.begin(), list.end(), child, before);
    if (it == list.end() || *it != child) it = std::find(list.begin(), list.end(), child);
    if (it != list.end()) child->slot_ = size_t(it - list.begin());
    return it;
}

void Node::addProtectedChild(Node* child, int localZOrder) {
    if (child == nullptr || child == this || child->parent_ != nullptr) return;
    child->retain();
    child->parent_ = this;
    child->protectedChild_ = true;
    insertSorted(protected_, child, localZOrder);
    if (child->subtreeListeners_ != 0) addSubtreeListeners(long(child->subtreeListeners_));
    if (running_) child->onEnter();
}

void Node::removeProtectedChild(Node* child, bool cleanup) { detach(protected_, child, cleanup); }

void Node::removeAllProtectedChildren() {
    while (!protected_.empty()) detach(protected_, protected_.back(), true);
}

Node* Node::getChildByTag(int tag) const {
    sortChildren();
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    sortChildren();
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_ != nullptr) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    // A protected child asking to leave its parent goes the same way.
    if (child == nullptr || child->parent_ != this) return;
    detach(child->protectedChild_ ? protected_ : children_, child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    sortChildren();  // children leave from the last drawn
    while (!children_.empty()) detach(children_, children_.back(), cleanup);
}

void Node::detach(std::vector<Node*>& list, Node* child, bool cleanup) {
    const auto find = [&] { return &list == &children_ ? locateChild(child) : locate(list, child); };
    if (child == nullptr || child->parent_ != this || find() == list.end()) return;
    // Exit and clean-up may run overridden code that changes the list: find the child again after.
    if (running_ && child->running_) child->onExit();
    if (cleanup) child->cleanup();
    auto it = find();
    if (it == list.end()) return;
    list.erase(it);
    child->parent_ = nullptr;
    child->protectedChild_ = false;
    if (child->subtreeListeners_ != 0) addSubtreeListeners(-long(child->subtreeListeners_));
    child->release();
}

std::vector<Node*>::iterator Node::locateChild(const Node* child) {
    if (reordersPending_ == 0) return locate(children_, child);
    // Out of order: no bisection.
    if (child->slot_ < children_.size() && children_[child->slot_] == child)
        return children_.begin() + long(child->slot_);
    return std::find(children_.begin(), children_.end(), child);
}

// Only the child's key changes here; the list is sorted when next read. A child that stays between its
// neighbours as the newest arrival leaves an ordered list ordered, so a z set again costs nothing more.
void Node::reorderChild(Node* child, int localZOrder) {
    // A protected child is not among the children: asking for it changes nothing.
    if (child == nullptr || child->parent_ != this || child->protectedChild_) return;
    const int oldZ = child->localZ_;
    child->localZ_ = localZOrder;
    child->arrival_ = g_nextArrival++;
    if (reordersPending_ == 0) {
        const auto it = locate(children_, child);
        const bool stays = localZOrder >= oldZ
                               ? (it + 1 == children_.end() || (*(it + 1))->localZ_ > localZOrder)
                               : (it == children_.begin() || (*(it - 1))->localZ_ <= localZOrder);
        if (stays) return;
    }
    ++reordersPending_;
}

// Mostly a few children out of place among many in order: an insertion pass moves just those. Many at once
// (a whole list re-layered) take a full sort; keys are unique, so both give the same order.
void Node::sortChildrenNow() const {
    const auto before = [](const Node* a, const Node* b) {
        return a->localZ_ < b->localZ_ || (a->localZ_ == b->localZ_ && a->arrival_ < b->arrival_);
    };
    std::vector<Node*>& list = children_;
    if (reordersPending_ > 16 && reordersPending_ * 4 > list.size()) {
        std::sort(list.begin(), list.end(), before);
        for (size_t i = 0; i < list.size(); ++i) list[i]->slot_ = i;
    } else {
        for (size_t i = 1; i < list.size(); ++i) {
            Node* moving = list[i];
            size_t j = i;
            for (; j > 0 && before(moving, list[j - 1]); --j) {
                list[j] = list[j - 1];
                list[j]->slot_ = j;
            }
            if (j != i) {
                list[j] = moving;
                moving->slot_ = j;
            }
        }
    }
    reordersPending_ = 0;
}

void Node::setLocalZOrder(int z) {
    if (parent_ != nullptr)
        parent_->reorderChild(this, z);
    else
        localZ_ = z;
}

// ---- transforms ----

AffineTransform Node::getNodeToParentTransform() const {
    const double radians = double(rotation_) * std::numbers::pi / 180.0;
    const float cs = float(std::cos(radians));
    const float sn = float(std::sin(radians));
    AffineTransform t;
    // Clockwise rotation in a y-up space, scale and rotation about the anchor point.
    t.a = cs * scaleX_;
    t.b = -sn * scaleX_;
    t.c = sn * scaleY_;
    t.d = cs * scaleY_;
    const Vec2 ap = getAnchorPointInPoints();
    t.tx = position_.x - (t.a * ap.x + t.c * ap.y);
    t.ty = position_.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }
Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0.f, 0.f, contentSize_.width, contentSize_.height));
}

// Computed on request from the parent chain, so nothing has to be pushed down when a value changes.
uint8_t Node::getDisplayedOpacity() const {
    const uint8_t own = getOpacity();
    if (parent_ == nullptr || !parent_->cascadeOpacity_) return own;
    return uint8_t(own * parent_->getDisplayedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const {
    const Color3B own = getColor();
    if (parent_ == nullptr || !parent_->cascadeColor_) return own;
    const Color3B above = parent_->getDisplayedColor();
    return {uint8_t(own.r * above.r / 255), uint8_t(own.g * above.g / 255), uint8_t(own.b * above.b / 255)};
}

// ---- running state ----

std::vector<RefPtr<Node>> Node::subtreeSnapshot() const {
    sortChildren();
    // Copy: overridden enter, exit and clean-up code may add or remove children.
    std::vector<RefPtr<Node>> nodes(protected_.begin(), protected_.end());
    nodes.insert(nodes.end(), children_.begin(), children_.end());
    return nodes;
}

void Node::onEnter() {
    running_ = true;
    resume();
    for (const RefPtr<Node>& child : subtreeSnapshot())
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit() {
    pause();
    running_ = false;
    for (const RefPtr<Node>& child : subtreeSnapshot())
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (const RefPtr<Node>& child : subtreeSnapshot()) child->cleanup();
}

void Node::pause() {
    Scheduler::instance().pauseTarget(this);
    ActionManager::instance().pauseTarget(this);
    EventDispatcher::instance().pauseEventListenersForTarget(this);
}

void Node::resume() {
    Scheduler::instance().resumeTarget(this);
    ActionManager::instance().resumeTarget(this);
    EventDispatcher::instance().resumeEventListenersForTarget(this);
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (action == nullptr) return nullptr;
    ActionManager::instance().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { ActionManager::instance().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { ActionManager::instance().removeAction(action); }
void Node::stopActionByTag(int tag) { ActionManager::instance().removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { ActionManager::instance().removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return ActionManager::instance().getActionByTag(tag, this); }

// ---- schedules ----

void Node::schedule(ScheduleCallback cb, const std::string& key) { schedule(std::move(cb), 0.f, -1, 0.f, key); }

void Node::schedule(ScheduleCallback cb, float interval, int repeat, float delay, const std::string& key) {
    Scheduler::instance().schedule(this, std::move(cb), interval, repeat, delay, key, !running_);
}

void Node::unschedule(const std::string& key) { Scheduler::instance().unschedule(this, key); }
bool Node::isScheduled(const std::string& key) const { return Scheduler::instance().isScheduled(this, key); }

void Node::scheduleUpdate() {
    Scheduler::instance().schedule(this, [this](float dt) { update(dt); }, 0.f, -1, 0.f, kUpdateScheduleKey,
                                   !running_);
}

void Node::unscheduleUpdate() { unschedule(kUpdateScheduleKey); }
void Node::unscheduleAllCallbacks() { Scheduler::instance().unscheduleAllForTarget(this); }

}  // namespace eng
