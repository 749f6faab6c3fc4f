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
    if (running_) child->onEnter();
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

// Lists stay sorted by (local z, arrival) and arrivals are unique, so a child is found by bisection; the
// plain search is only for a node that is not in the list.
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
    insertSorted(protected_, child, localZOrder);
    if (running_) child->onEnter();
}

void Node::removeProtectedChild(Node* child, bool cleanup) { detach(protected_, child, cleanup); }

void Node::removeAllProtectedChildren() {
    while (!protected_.empty()) detach(protected_, protected_.back(), true);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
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
    detach(locate(children_, child) != children_.end() ? children_ : protected_, child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detach(children_, children_.back(), cleanup);
}

void Node::detach(std::vector<Node*>& list, Node* child, bool cleanup) {
    if (child == nullptr || child->parent_ != this || locate(list, child) == list.end()) return;
    // Exit and clean-up may run overridden code that changes the list: find the child again after.
    if (running_ && child->running_) child->onExit();
    if (cleanup) child->cleanup();
    auto it = locate(list, child);
    if (it == list.end()) return;
    list.erase(it);
    child->parent_ = nullptr;
    child->release();
}

// The child is found at its last known place (or by bisection) and moved only across the siblings between
// its old and new places: setting the z it already has moves nothing when it is the latest of its equals.
void Node::reorderChild(Node* child, int localZOrder) {
    if (child == nullptr || child->parent_ != this) return;
    const auto it = locate(children_, child);
    if (it == children_.end()) return;
    const int oldZ = child->localZ_;
    child->localZ_ = localZOrder;
    child->arrival_ = g_nextArrival++;
    // Still between its neighbours: as the newest arrival it stays where it is.
    const bool stays = localZOrder >= oldZ ? (it + 1 == children_.end() || (*(it + 1))->localZ_ > localZOrder)
                                           : (it == children_.begin() || (*(it - 1))->localZ_ <= localZOrder);
    if (stays) return;
    const auto zBefore = [](int z, const Node* n) { return z < n->localZ_; };
    // The siblings in between shift by one place (a plain copy of pointers).
    if (localZOrder >= oldZ) {
        // After every later sibling of lower or equal z.
        const auto to = std::upper_bound(it + 1, children_.end(), localZOrder, zBefore);
        std::copy(it + 1, to, it);
        *(to - 1) = child;
        child->slot_ = size_t(to - 1 - children_.begin());
    } else {
        const auto to = std::upper_bound(children_.begin(), it, localZOrder, zBefore);
        std::copy_backward(to, it, it + 1);
        *to = child;
        child->slot_ = size_t(to - children_.begin());
    }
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
