// Touches, keys, their listeners and the dispatcher that delivers them by scene-graph priority.
#pragma once

#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace eng {

class Node;

enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

// Key codes the game sees; back is 6.
enum class KeyCode : int { None = 0, Back = 6, Menu = 15, Enter = 35, Escape = 6 };

// One finger. Locations are in world (design) coordinates.
class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    void moveTo(const Vec2& location) { previous_ = location_; location_ = location; }

private:
    friend class EventDispatcher;
    Touch(int id, const Vec2& at) : id_(id), location_(at), previous_(at), start_(at) {}
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

class Event {
public:
    enum class Type { Touch, Keyboard };
    explicit Event(Type t) : type_(t) {}
    Type getType() const { return type_; }
    // Stops delivery to the remaining listeners of this event.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    Type type_;
    bool stopped_ = false;
};

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard };
    Type getType() const { return type_; }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    // The node whose place in the scene graph gives this listener its priority (null when fixed).
    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    bool isRegistered() const { return registered_; }
    bool isPaused() const { return paused_; }

protected:
    explicit EventListener(Type t) : type_(t) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    bool held_ = false;             // retained by the dispatcher (registered, or removed and awaiting release)
    Node* node_ = nullptr;
    int fixedPriority_ = 0;         // 0 = scene-graph priority
    unsigned long long order_ = 0;  // registration order, for ties
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    // Began returns whether the listener claims the touch; only claimers see moved, ended and cancelled.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    // A swallowing claimer hides the touch from every lower listener.
    void setSwallowTouches(bool s) { swallow_ = s; }
    bool isSwallowTouches() const { return swallow_; }

private:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    bool swallow_ = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

// Delivers touches and keys. Scene-graph listeners are ordered front-most first: higher global z,
// then later in draw order (a node's children with negative local z, the node, then the others).
// Listeners of one node keep their registration order. Fixed-priority listeners with a negative
// priority come before them, positive ones after (lower value first, ties by registration).
// Listeners of nodes outside the running scene, of paused nodes, or disabled listeners get nothing.
// Visibility is not checked: a hidden node's listener still gets touches (widgets hit-test themselves).
// Listeners added during a dispatch wait for the next event; a listener removed during a dispatch gets
// no more events and is released when the dispatch ends.
class EventDispatcher {
public:
    static EventDispatcher& instance();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // priority must not be 0.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    // Test tear-down: removes every listener, forgets the active touches and enables dispatch.
    void reset();
    // While disabled every injected event is dropped.
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    // Registered listeners.
    size_t listenerCount() const;

    // Input injection, in world coordinates. A touch is began, moved*, then ended or cancelled.
    // A began on an id that is still active replaces that touch (its claimers hear no more of it).
    void dispatchTouch(TouchPhase phase, int touchId, const Vec2& location);
    void dispatchKey(KeyCode key, bool pressed);

private:
    EventDispatcher() = default;
    using Snapshot = std::vector<RefPtr<EventListener>>;

    bool addListener(EventListener* listener);
    void unregister(EventListener* listener);
    void releaseRemoved();
    template <class F>
    void forTarget(Node* node, bool recursive, const F& f);
    Snapshot ordered(EventListener::Type type) const;
    static bool deliverable(const EventListener* l);
    static RefPtr<Touch> newTouch(int id, const Vec2& location);

    void touchBegan(int touchId, const Vec2& location);
    void touchFollowUp(TouchPhase phase, int touchId, const Vec2& location);
    void deliverKey(KeyCode key, bool pressed);

    // Every listener the dispatcher retains, registered or awaiting release.
    std::vector<EventListener*> listeners_;
    // Registered scene-graph listeners per node, in registration order.
    std::unordered_map<Node*, std::vector<EventListener*>> byNode_;
    // Per active touch: the touch object and the listeners that claimed it, in claim order.
    struct ActiveTouch {
        RefPtr<Touch> touch;
        std::vector<RefPtr<EventListener>> claimers;
    };
    std::map<int, ActiveTouch> touches_;
    unsigned long long nextOrder_ = 1;
    int dispatching_ = 0;        // nesting depth of running dispatches
    bool removedPending_ = false;  // some held listener was unregistered during a dispatch
    bool enabled_ = true;
};

}  // namespace eng
