// The event dispatcher: listener registry, priority order, touch claims and key delivery.
#include "engine/event.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace eng {

namespace {

// Registered listeners sit in listeners_ with one reference each, and those tied to a node are
// also indexed in byNode_. A dispatch takes a snapshot of the deliverable listeners in priority
// order and checks each again just before calling it, because earlier callbacks may have changed
// its state. A began touch records its claimers in touches_, and later phases go to those claimers
// alone. Removal stops delivery at once through registered_, while references are dropped by
// releaseRemoved once dispatching_ is back at zero.
void warn(const char* what) { log("### EventDispatcher: %s ###", what); }

// Keeps a listener's node and its ancestors alive through a callback: the callback may remove the
// node, or destroy the popup that holds it, and the caller's frames still point into them.
// Most chains fit the inline room, so a touch that passes many listeners allocates nothing for them.
class KeptChain {
public:
    // Walks from the node up to the root and retains each one. A null node, as with a
    // fixed-priority listener, keeps nothing. A chain of 30 puts 24 in the inline array and 6 in
    // rest_.
    explicit KeptChain(Node* node) {
        for (; node; node = node->getParent()) {
            node->retain();
            if (count_ < inline_.size())
                inline_[count_++] = node;
            else
                rest_.push_back(node);
        }
    }
    // Works from the stored pointers and not from getParent, since the callback may have detached
    // the node from the ancestors that were retained.
    ~KeptChain() {
        // The node first, then its ancestors outwards.
        for (size_t i = 0; i < count_; ++i) inline_[i]->release();
        for (Node* n : rest_) n->release();
    }
    // A copy would release the same nodes a second time.
    KeptChain(const KeptChain&) = delete;
    KeptChain& operator=(const KeptChain&) = delete;

private:
    std::array<Node*, 24> inline_{};
    size_t count_ = 0;
    std::vector<Node*> rest_;
};

// Sort entry for a scene-graph listener: globalZ decides first, drawIndex breaks ties.
struct Ranked {
    EventListener* listener;
    float globalZ;
    size_t drawIndex;
};

}  // namespace

Touch* Touch::create(int id, const Vec2& location) {
    auto* touch = new Touch(id, location);
    // The autorelease pool takes over the creation reference, so a caller that keeps the touch
    // longer must retain it.
    touch->autorelease();
    return touch;
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

EventDispatcher& EventDispatcher::instance() {
    static EventDispatcher* dispatcher = new EventDispatcher();  // never destroyed: nodes may outlive statics
    return *dispatcher;
}

// --- Registry ---

bool EventDispatcher::addListener(EventListener* listener) {
    if (!listener) {
        warn("null listener ignored");
        return false;
    }
    // Refusing a second registration keeps a listener on one node at most and in listeners_ once.
    if (listener->registered_) {
        warn("listener registered twice ignored");
        return false;
    }
    listener->registered_ = true;
    // Each registration gets a new number, so a listener that is removed and added again goes
    // behind others of equal fixed priority.
    listener->order_ = nextOrder_++;
    // A listener removed during this dispatch and added again is still held.
    if (!listener->held_) {
        // held_ says that listeners_ contains the pointer and owns one reference to it. Adding an
        // entry that is still held would lead to two releases for it.
        listener->held_ = true;
        listener->retain();
        listeners_.push_back(listener);
    }
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        warn("scene-graph listener without a node ignored");
        return;
    }
    // The fields below change only after the listener is accepted, so a duplicate call cannot move
    // it away from its first node or priority.
    if (!addListener(listener)) return;
    listener->node_ = node;
    // Priority 0 is the mark of a scene-graph listener; ordered and deliverable tell the two sorts
    // apart by it.
    listener->fixedPriority_ = 0;
    listener->paused_ = false;
    byNode_[node].push_back(listener);
    // Both counts must stay in step with byNode_: unregister undoes them, and forTarget skips the
    // map lookup when the node's own count is 0.
    ++node->sceneGraphListeners_;
    node->addSubtreeListeners(1);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (priority == 0) {
        warn("fixed priority 0 is reserved for scene-graph listeners; ignored");
        return;
    }
    if (!addListener(listener)) return;
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->paused_ = false;
}

// Stops all further delivery at once; the reference goes when no dispatch is running.
void EventDispatcher::unregister(EventListener* listener) {
    // From here on deliverable refuses the listener, even where a running dispatch still has it in
    // its snapshot.
    listener->registered_ = false;
    if (Node* node = listener->node_) {
        listener->node_ = nullptr;
        auto it = byNode_.find(node);
        if (it != byNode_.end()) {
            std::erase(it->second, listener);
            // Empty lists are dropped so that byNode_.empty() means no node has listeners, which
            // lets ordered skip the scene walk.
            if (it->second.empty()) byNode_.erase(it);
        }
        if (node->sceneGraphListeners_ > 0) {
            --node->sceneGraphListeners_;
            node->addSubtreeListeners(-1);
        }
    }
    removedPending_ = true;
}

void EventDispatcher::releaseRemoved() {
    // Inside a dispatch nothing is released; the outermost dispatch calls this again when its
    // counter reaches zero.
    if (dispatching_ > 0 || !removedPending_) return;
    removedPending_ = false;
    // Removed listeners also lose their touch claims. listeners_ still holds its reference at this
    // point, so dropping a claim destroys no listener. One that was added again before this ran is
    // registered and keeps its claim.
    for (auto& [id, active] : touches_) {
        std::erase_if(active.claimers, [](const RefPtr<EventListener>& l) { return !l->registered_; });
    }
    // Take them out first: a release may destroy nodes whose destructors come back here.
    std::vector<EventListener*> removed;
    std::erase_if(listeners_, [&removed](EventListener* l) {
        if (l->registered_) return false;
        removed.push_back(l);
        return true;
    });
    for (EventListener* l : removed) {
        // The flag is cleared before the release, because the listener may be destroyed by it.
        l->held_ = false;
        l->release();
    }
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    unregister(listener);
    releaseRemoved();
}

template <class F>
void EventDispatcher::forTarget(Node* node, bool recursive, const F& f) {
    if (!node) return;
    auto it = node->sceneGraphListeners_ != 0 ? byNode_.find(node) : byNode_.end();
    if (it != byNode_.end()) {
        const std::vector<EventListener*> own = it->second;  // f may edit the map
        for (EventListener* l : own) f(l);
    }
    if (recursive) {
        for (Node* child : node->getProtectedChildren()) forTarget(child, true, f);
        for (Node* child : node->getChildren()) forTarget(child, true, f);
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    // During the walk listeners are only unregistered. Releasing them there could destroy nodes
    // whose child lists are still being iterated, so that waits until the walk is over.
    forTarget(node, recursive, [this](EventListener* l) { unregister(l); });
    releaseRemoved();
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    // Marks only the listeners registered now; one added to the node afterwards starts unpaused.
    forTarget(node, recursive, [](EventListener* l) { l->paused_ = true; });
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    forTarget(node, recursive, [](EventListener* l) { l->paused_ = false; });
}

void EventDispatcher::removeAllEventListeners() {
    // unregister leaves listeners_ itself unchanged, so it can be iterated directly here.
    for (EventListener* l : listeners_) {
        if (l->registered_) unregister(l);
    }
    releaseRemoved();
}

void EventDispatcher::reset() {
    removeAllEventListeners();
    // Touches nobody claimed are still stored, so the map is cleared too; later phases for those
    // ids are ignored with a warning.
    touches_.clear();
    enabled_ = true;
}

size_t EventDispatcher::listenerCount() const {
    // Removed listeners can stay in listeners_ until a dispatch ends, so its size would count too
    // many.
    return size_t(
        std::count_if(listeners_.begin(), listeners_.end(), [](const EventListener* l) { return l->registered_; }));
}

// Not autoreleased: many touches between two frames must not pile up in the pool.
RefPtr<Touch> EventDispatcher::newTouch(int id, const Vec2& location) {
    RefPtr<Touch> touch(new Touch(id, location));
    touch->release();  // the RefPtr keeps the only reference
    return touch;
}

// --- Order ---

bool EventDispatcher::deliverable(const EventListener* l) {
    if (!l->registered_ || !l->enabled_ || l->paused_) return false;
    // A fixed-priority listener needs no node, while a scene-graph listener counts only while its
    // node is running.
    return l->fixedPriority_ != 0 || (l->node_ && l->node_->isRunning());
}

EventDispatcher::Snapshot EventDispatcher::ordered(EventListener::Type type) const {
    std::vector<EventListener*> fixed;
    for (EventListener* l : listeners_) {
        if (l->type_ == type && l->fixedPriority_ != 0 && deliverable(l)) fixed.push_back(l);
    }
    std::sort(fixed.begin(), fixed.end(), [](const EventListener* a, const EventListener* b) {
        // Lower values come first. order_ differs for each registration, so equal priorities keep
        // registration order even with an unstable sort.
        if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
        return a->order_ < b->order_;
    });

    // One walk of the running scene in draw order numbers the nodes that have listeners; nodes the
    // walk does not reach are not in the running scene.
    std::vector<Ranked> ranked;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene && !byNode_.empty()) {
        size_t drawIndex = 0;
        scene->visitListenerNodesInDrawOrder([&](Node* node) {
            auto it = byNode_.find(node);
            if (it != byNode_.end()) {
                for (EventListener* l : it->second) {
                    if (l->type_ == type && deliverable(l)) ranked.push_back({l, node->getGlobalZOrder(), drawIndex});
                }
            }
            // The number rises for each node visited, with or without matching listeners, since
            // only the relative order matters.
            ++drawIndex;
        });
        // Front-most first; listeners of one node stay in registration order.
        std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
            if (a.globalZ != b.globalZ) return a.globalZ > b.globalZ;
            // Nodes drawn as 0, 1, 2 with global Z 0, 5, 0 are served as 1, 2, 0: the highest
            // global Z first, then the one drawn later.
            return a.drawIndex > b.drawIndex;
        });
    }

    Snapshot out;
    out.reserve(fixed.size() + ranked.size());
    // Negative priorities go before the scene graph and positive ones after it: -5, -1, 3 gives
    // -5, -1, the scene listeners, then 3.
    auto firstPositive =
        std::find_if(fixed.begin(), fixed.end(), [](const EventListener* l) { return l->fixedPriority_ > 0; });
    for (auto it = fixed.begin(); it != firstPositive; ++it) out.emplace_back(*it);
    for (const Ranked& r : ranked) out.emplace_back(r.listener);
    for (auto it = firstPositive; it != fixed.end(); ++it) out.emplace_back(*it);
    return out;
}

// --- Delivery ---

void EventDispatcher::dispatchTouch(TouchPhase phase, int touchId, const Vec2& location) {
    if (!enabled_) return;
    // A counter and not a flag, because a callback may dispatch again; only the outermost return
    // brings it to zero.
    ++dispatching_;
    if (phase == TouchPhase::Began) {
        touchBegan(touchId, location);
    } else {
        touchFollowUp(phase, touchId, location);
    }
    --dispatching_;
    releaseRemoved();
}

void EventDispatcher::touchBegan(int touchId, const Vec2& location) {
    const RefPtr<Touch> touch = newTouch(touchId, location);
    // Stored before any callback runs, so a nested move or end for this id finds it. A second
    // began on the same id replaces the earlier touch together with its claimers.
    touches_[touchId] = ActiveTouch{touch, {}};
    const Snapshot order = ordered(EventListener::Type::TouchOneByOne);
    Event event(Event::Type::Touch);
    for (const RefPtr<EventListener>& l : order) {
        if (!deliverable(l.get())) continue;  // removed, disabled or taken out of the scene by an earlier callback
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l.get());
        if (!listener->onTouchBegan) continue;
        const KeptChain keep(listener->getAssociatedNode());
        const auto began = listener->onTouchBegan;  // copied: the callback may reassign its own handler
        const bool claimed = began(touch.get(), &event);
        if (claimed) {
            // A nested began on the same id may have replaced this touch meanwhile.
            auto it = touches_.find(touchId);
            if (it != touches_.end() && it->second.touch.get() == touch.get()) it->second.claimers.emplace_back(l);
        }
        // Swallowing takes effect only for a listener that claimed the touch; stopping the event
        // ends delivery whether it claimed or not.
        if (event.isStopped() || (claimed && listener->isSwallowTouches())) break;
    }
}

void EventDispatcher::touchFollowUp(TouchPhase phase, int touchId, const Vec2& location) {
    auto it = touches_.find(touchId);
    if (it == touches_.end()) {
        warn("touch moved, ended or cancelled without a began ignored");
        return;
    }
    // Touch and claimers are copied because a callback may begin or end touches and so change or
    // erase this map entry.
    const RefPtr<Touch> touch = it->second.touch;
    const std::vector<RefPtr<EventListener>> claimers = it->second.claimers;
    touch->moveTo(location);
    // An end or cancel forgets the touch before the callbacks, so a handler can begin the same id
    // again without this call erasing the new entry.
    if (phase != TouchPhase::Moved) touches_.erase(it);

    Event event(Event::Type::Touch);
    for (const RefPtr<EventListener>& l : claimers) {
        if (!deliverable(l.get())) continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l.get());
        const auto& handler = phase == TouchPhase::Moved   ? listener->onTouchMoved
                              : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                           : listener->onTouchCancelled;
        if (!handler) continue;
        const KeptChain keep(listener->getAssociatedNode());
        const auto call = handler;
        call(touch.get(), &event);
        // Stops this event only; the remaining claimers keep their claim and get the next one.
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    if (!enabled_) return;
    ++dispatching_;
    deliverKey(key, pressed);
    --dispatching_;
    releaseRemoved();
}

void EventDispatcher::deliverKey(KeyCode key, bool pressed) {
    // Keys have no claims: the order is built anew for each press and release, so a release can
    // reach a listener that never saw the press.
    const Snapshot order = ordered(EventListener::Type::Keyboard);
    Event event(Event::Type::Keyboard);
    for (const RefPtr<EventListener>& l : order) {
        if (!deliverable(l.get())) continue;
        auto* listener = static_cast<EventListenerKeyboard*>(l.get());
        const auto& handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (!handler) continue;
        const KeptChain keep(listener->getAssociatedNode());
        const auto call = handler;
        call(key, &event);
        if (event.isStopped()) break;
    }
}

}  // namespace eng
