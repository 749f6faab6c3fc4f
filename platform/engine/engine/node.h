// The scene-graph node: transform, tree, z-order, visibility, colour, actions and schedules.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace eng {

class Action;

class Node : public Ref {
public:
    // Prefer create(); subclasses construct through new and autorelease themselves.
    Node();
    static Node* create();
    virtual bool init() { return true; }

    // --- Transform properties (32-bit floats, as the engine keeps them) ---
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    // Fraction of the content size; (0,0) is bottom-left.
    virtual void setAnchorPoint(const Vec2& a);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }

    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { setScaleX(sx); setScaleY(sy); }
    virtual void setScaleX(float s) { scaleX_ = s; }
    virtual void setScaleY(float s) { scaleY_ = s; }
    // The uniform scale; meaningful when x and y agree (the engine returns x then).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise.
    virtual void setRotation(float degrees) { rotation_ = degrees; rotation3D_.z = degrees; }
    float getRotation() const { return rotation_; }
    // Kept as values for 3D sprites; only z takes part in the 2D transform.
    virtual void setRotation3D(const Vec3& r) { rotation3D_ = r; rotation_ = r.z; }
    const Vec3& getRotation3D() const { return rotation3D_; }

    // --- Appearance ---
    virtual void setVisible(bool v) { visible_ = v; }
    virtual bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    virtual uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& c) { color_ = c; }
    virtual const Color3B& getColor() const { return color_; }
    // A node that cascades passes its drawn opacity or colour on to its children and protected children
    // (off by default; widgets such as buttons turn it on). The getters above stay the node's own values.
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // What is drawn: the own value times the drawn value of a cascading parent (channel x channel / 255).
    uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    // --- Identity ---
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    // Short type name used in tree dumps and node queries.
    virtual const char* typeName() const { return "Node"; }

    // --- Tree ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getParent() const { return parent_; }
    // Children in draw order: local z ascending, equal z by order of arrival.
    const std::vector<Node*>& getChildren() const {
        sortChildren();
        return children_;
    }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;

    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    // Nodes that make up this node's own picture (a widget's renderers and caption): they have this
    // node as parent for transforms, running state, clean-up and drawing, but are not among
    // getChildren(), so code that walks or rescales children leaves them alone.
    void addProtectedChild(Node* child, int localZOrder = 0);
    void removeProtectedChild(Node* child, bool cleanup = true);
    void removeAllProtectedChildren();
    const std::vector<Node*>& getProtectedChildren() const { return protected_; }

    // Visits this node and its subtree in draw order: children and protected children with a local
    // z below 0, the node itself, protected children with z >= 0, then children with z >= 0.
    template <class F>
    void visitInDrawOrder(F&& f) {
        sortChildren();
        size_t c = 0, p = 0;
        for (; c < children_.size() && children_[c]->localZ_ < 0; ++c) children_[c]->visitInDrawOrder(f);
        for (; p < protected_.size() && protected_[p]->localZ_ < 0; ++p) protected_[p]->visitInDrawOrder(f);
        f(this);
        for (; p < protected_.size(); ++p) protected_[p]->visitInDrawOrder(f);
        for (; c < children_.size(); ++c) children_[c]->visitInDrawOrder(f);
    }

    // The same order, visiting only the nodes that have scene-graph event listeners and skipping every subtree
    // without one.
    template <class F>
    void visitListenerNodesInDrawOrder(F&& f) {
        sortChildren();
        size_t c = 0, p = 0;
        const auto into = [&f](Node* n) {
            if (n->subtreeListeners_ != 0) n->visitListenerNodesInDrawOrder(f);
        };
        for (; c < children_.size() && children_[c]->localZ_ < 0; ++c) into(children_[c]);
        for (; p < protected_.size() && protected_[p]->localZ_ < 0; ++p) into(protected_[p]);
        if (sceneGraphListeners_ != 0) f(this);
        for (; p < protected_.size(); ++p) into(protected_[p]);
        for (; c < children_.size(); ++c) into(children_[c]);
    }

    // Changing the local z also makes the child the latest arrival among equals. The list is put back in
    // order when it is next read, so many changes in one frame cost one pass.
    virtual void reorderChild(Node* child, int localZOrder);
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    unsigned long long getOrderOfArrival() const { return arrival_; }
    // Global z orders drawing and touch priority across the whole scene.
    virtual void setGlobalZOrder(float z) { globalZ_ = z; }
    float getGlobalZOrder() const { return globalZ_; }

    // --- Transforms ---
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // As above, relative to the anchor point rather than the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content rect transformed into the parent's space.
    virtual Rect getBoundingBox() const;

    // --- Running state: a node runs while it is in the running scene ---
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and schedules of this node and its whole subtree.
    virtual void cleanup();

    // --- Actions (stepped by the action manager; paused while the node is not running) ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const { return listedActions_; }

    // --- Schedules (run by the scheduler; paused while the node is not running) ---
    using ScheduleCallback = std::function<void(float)>;
    // Every frame.
    void schedule(ScheduleCallback cb, const std::string& key);
    // Every `interval` seconds (0 = every frame), `repeat` extra times after the first (-1 = forever),
    // first after `delay` seconds.
    void schedule(ScheduleCallback cb, float interval, int repeat, float delay, const std::string& key);
    void schedule(ScheduleCallback cb, float interval, const std::string& key) { schedule(std::move(cb), interval, -1, 0.f, key); }
    void scheduleOnce(ScheduleCallback cb, float delay, const std::string& key) { schedule(std::move(cb), 0.f, 0, delay, key); }
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    void unscheduleAllCallbacks();
    virtual void update(float /*dt*/) {}

    // Pauses or resumes this node's actions, schedules and event listeners.
    virtual void pause();
    virtual void resume();

protected:
    ~Node() override;

private:
    std::vector<RefPtr<Node>> subtreeSnapshot() const;
    static void insertSorted(std::vector<Node*>& list, Node* child, int localZOrder);
    // The child's place in a list of children or protected children; end() when it is not there. Its last
    // known place is tried first: a z set again to the same value moves nothing.
    static std::vector<Node*>::iterator locate(std::vector<Node*>& list, const Node* child) {
        if (child->slot_ < list.size() && list[child->slot_] == child) return list.begin() + long(child->slot_);
        return search(list, child);
    }
    static std::vector<Node*>::iterator search(std::vector<Node*>& list, const Node* child);
    // locate() for children_, which may be out of order between a reorder and the next read.
    std::vector<Node*>::iterator locateChild(const Node* child);
    void insertChild(Node* child, int localZOrder);
    // Puts the children back in draw order after reorders; nothing to do when none is pending.
    void sortChildren() const {
        if (reordersPending_ != 0) sortChildrenNow();
    }
    void sortChildrenNow() const;
    void detach(std::vector<Node*>& list, Node* child, bool cleanup);
    void addChildInternal(Node* child, int localZOrder, int tag, const std::string* name);

    // What a frame's actions and movers read of most nodes sits together, beside the reference count.
    size_t listedActions_ = 0;  // this node's actions in the action manager, running or paused
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    float rotation_ = 0.f;
    Vec3 rotation3D_;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    int tag_ = -1;
    std::string name_;
    void* userData_ = nullptr;

    Node* parent_ = nullptr;
    // Retained, in draw order once sortChildren() has run: readers sort first, which is why it is mutable.
    mutable std::vector<Node*> children_;
    std::vector<Node*> protected_;  // retained, in draw order
    mutable size_t reordersPending_ = 0;  // children whose z changed since the list was last in order
    int localZ_ = 0;
    float globalZ_ = 0.f;
    unsigned long long arrival_ = 0;
    mutable size_t slot_ = 0;  // where the parent's list last had this node; a hint, checked before use
    bool running_ = false;
    bool protectedChild_ = false;  // among the parent's protected children rather than its children

    friend class ActionManager;
    friend class EventDispatcher;
    // Scene-graph listeners on this node, and on it and its whole subtree: the touch order's walk of the scene
    // goes only where there are some.
    unsigned sceneGraphListeners_ = 0;
    size_t subtreeListeners_ = 0;
    // Adds to the subtree counts of this node and its ancestors (a listener added or removed, a subtree with
    // listeners attached or detached).
    void addSubtreeListeners(long delta) {
        for (Node* n = this; n != nullptr; n = n->parent_) n->subtreeListeners_ = size_t(long(n->subtreeListeners_) + delta);
    }
};

// Tag value of a node or action that has none.
inline constexpr int kInvalidTag = -1;

}  // namespace eng
