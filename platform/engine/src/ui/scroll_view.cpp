// Scroll view.
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

// The scroll view's inner container; tells its view when children leave it or change size, so list
// views keep their items and layout right whichever way a child is removed.
class ScrollInnerContainer : public Layout {
public:
    // The link back to the view is a plain pointer, so view and container do not keep each other
    // alive; forgetOwner cuts it when the view is destroyed.
    static ScrollInnerContainer* create(ScrollView* owner) {
        auto* inner = createAutoreleased<ScrollInnerContainer>();
        inner->owner_ = owner;
        return inner;
    }
    const char* typeName() const override { return "Layout"; }

    void removeChild(Node* child, bool cleanup = true) override {
        // Removal may drop the last reference to the child, which is still examined and passed on
        // below.
        const RefPtr<Node> keep(child);
        Layout::removeChild(child, cleanup);
        // A child that still has a parent was not removed from here, so it is not reported.
        if (owner_ && child && child->getParent() == nullptr) owner_->onInnerChildRemoved(child);
    }
    void removeAllChildrenWithCleanup(bool cleanup) override {
        Layout::removeAllChildrenWithCleanup(cleanup);
        // Clearing is reported once for the whole container, not child by child.
        if (owner_) owner_->onInnerChildrenCleared();
    }
    void forgetOwner() { owner_ = nullptr; }

protected:
    void onChildWidgetSizeChanged(Widget* child) override {
        if (owner_) owner_->onInnerChildSizeChanged(child);
    }

private:
    ScrollView* owner_ = nullptr;
};

ScrollView::ScrollView() = default;

ScrollView* ScrollView::create() { return createAutoreleased<ScrollView>(); }

bool ScrollView::init() {
    if (!Layout::init()) return false;
    inner_ = ScrollInnerContainer::create(this);
    // The base version is named because this class's own addChild forwards to the inner container,
    // which would add the container to itself.
    Layout::addChild(inner_, 1);
    setClippingEnabled(true);
    setTouchEnabled(true);
    // Scroll containers do not nest: their own drags stay with them.
    setPropagateTouchEvents(false);
    return true;
}

ScrollView::~ScrollView() {
    // Someone else may hold a reference to the container, so it can outlive the view and must stop
    // calling it.
    if (inner_) inner_->forgetOwner();
}

Layout* ScrollView::getInnerContainer() const { return inner_; }

void ScrollView::setDirection(Direction direction) { direction_ = direction; }

// --- geometry ---

Vec2 ScrollView::minOffset() const {
    const Size& view = getContentSize();
    const Size& inner = inner_->getContentSize();
    // The lowest allowed offset: a 300 high container in a 100 high view may sit from -200, where
    // the top edges meet, to 0, where the bottom edges meet. Content smaller than the view gives
    // 0, so it cannot scroll.
    return {std::min(0.f, view.width - inner.width), std::min(0.f, view.height - inner.height)};
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    const Vec2 low = minOffset();
    // The lower bound is never above 0, as std::clamp requires.
    return {std::clamp(offset.x, low.x, 0.f), std::clamp(offset.y, low.y, 0.f)};
}

void ScrollView::setInnerContainerSize(const Size& size) {
    // The size asked for is kept apart from the enlarged one actually used, so onSizeChanged can
    // work out the container again for another view size.
    innerAsked_ = size;
    const Size& view = getContentSize();
    const Size next(std::max(size.width, view.width), std::max(size.height, view.height));
    // Keep the top edge where it was, so a grown list still shows the same rows.
    const float top = inner_->getPositionY() + inner_->getContentSize().height;
    inner_->setContentSize(next);
    // In a 200 high view, a 300 high container at y -100 has its top at 200; growing it to 400
    // moves it to -200.
    inner_->setPosition(clampOffset({inner_->getPositionX(), top - next.height}));
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

void ScrollView::setInnerContainerPosition(const Vec2& position) { inner_->setPosition(clampOffset(position)); }

const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

void ScrollView::onSizeChanged() {
    // Size changes can come before init has made the container.
    if (!inner_) return;
    // The view's top edge keeps showing the same part of the content.
    const float fromTop = viewHeight_ - (inner_->getPositionY() + inner_->getContentSize().height);
    const Size& view = getContentSize();
    // The old height had to serve for fromTop first; the new one is the reference for the next
    // resize.
    viewHeight_ = view.height;
    // Starting from the asked size lets the container shrink again: asked for 150, it becomes 200
    // in a 200 high view and returns to 150 when the view goes back to 100.
    const Size next(std::max(innerAsked_.width, view.width), std::max(innerAsked_.height, view.height));
    inner_->setContentSize(next);
    inner_->setPosition(clampOffset({inner_->getPositionX(), view.height - fromTop - next.height}));
}

// With y pointing up, the top of the content shows at the lowest offset and the bottom at 0.
void ScrollView::jumpToTop() { setInnerContainerPosition({inner_->getPositionX(), minOffset().y}); }
void ScrollView::jumpToBottom() { setInnerContainerPosition({inner_->getPositionX(), 0.f}); }
void ScrollView::jumpToLeft() { setInnerContainerPosition({0.f, inner_->getPositionY()}); }
void ScrollView::jumpToRight() { setInnerContainerPosition({minOffset().x, inner_->getPositionY()}); }

void ScrollView::jumpToPercentVertical(float percent) {
    // 0 percent is the top and 100 the bottom, hence the reversal: with a lowest offset of -200,
    // 25 percent gives -150.
    setInnerContainerPosition({inner_->getPositionX(), minOffset().y * (1.f - percent / 100.f)});
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    // No reversal across: 0 percent is the left edge, at offset 0, and 100 the right.
    setInnerContainerPosition({minOffset().x * percent / 100.f, inner_->getPositionY()});
}

void ScrollView::jumpToPercentBothDirection(const Vec2& percent) {
    const Vec2 low = minOffset();
    setInnerContainerPosition({low.x * percent.x / 100.f, low.y * (1.f - percent.y / 100.f)});
}

// --- children go to the inner container ---

void ScrollView::addChild(Node* child) { inner_->addChild(child); }
void ScrollView::addChild(Node* child, int localZOrder) { inner_->addChild(child, localZOrder); }
void ScrollView::addChild(Node* child, int localZOrder, int tag) { inner_->addChild(child, localZOrder, tag); }
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    inner_->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child == inner_) return;  // the inner container stays for the view's whole life
    inner_->removeChild(child, cleanup);
}

void ScrollView::removeChildByTag(int tag, bool cleanup) { inner_->removeChildByTag(tag, cleanup); }
void ScrollView::removeChildByName(const std::string& name, bool cleanup) { inner_->removeChildByName(name, cleanup); }
// Clears the content only; the base version would take away the inner container as well.
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { inner_->removeAllChildrenWithCleanup(cleanup); }

// --- dragging ---

Vec2 ScrollView::alongDirection(const Vec2& v) const {
    switch (direction_) {
        case Direction::VERTICAL: return {0.f, v.y};
        case Direction::HORIZONTAL: return {v.x, 0.f};
        case Direction::BOTH: return v;
        case Direction::NONE: break;
    }
    // Without a direction a drag has no length, so it neither moves the container nor takes the
    // touch from a child.
    return {};
}

// Starts a new drag and forgets the previous one. A press on the view itself scrolls from the
// first move, while one on a child widget must first travel past kChildCancelDistance.
void ScrollView::pressed(Widget* sender, Touch* touch) {
    drag_ = Drag{};
    drag_.active = true;
    drag_.scrolling = sender == this;
    drag_.sender = sender;
    // The child is held so it lives as long as the drag; holding the view itself would make it
    // keep itself alive.
    if (sender != this) drag_.keepSender = sender;
    drag_.touchId = touch->getId();
    // Measured in the view's space, since the inner container moves during the drag.
    drag_.startLocal = convertToNodeSpace(touch->getLocation());
    drag_.innerStart = inner_->getPosition();
}

void ScrollView::moved(Touch* touch) {
    if (!drag_.active || touch->getId() != drag_.touchId) return;
    if (!isInteractive()) {
        // Switched off mid-drag: let go as if released, without the last move.
        const bool scrolled = drag_.scrolling;
        drag_ = Drag{};
        if (scrolled) onDragReleased({});
        return;
    }
    const Vec2 delta = alongDirection(convertToNodeSpace(touch->getLocation()) - drag_.startLocal);
    if (!drag_.scrolling) {
        if (delta.length() <= kChildCancelDistance) return;
        drag_.scrolling = true;
        // Cancelling can run a listener that ends the drag and so drops keepSender; this reference
        // keeps the widget alive until the call returns.
        const RefPtr<Widget> sender(drag_.sender);
        sender->cancelTouchByContainer();
        if (!drag_.active) return;  // the cancelled widget's listener ended this drag
    }
    // Counted from the press and not from the last move, so clamping at an edge does not build up
    // an error.
    const Vec2 target = drag_.innerStart + delta;
    // With bounce_ set the content may be pulled past its edges; onDragReleased brings it back.
    inner_->setPosition(bounce_ ? target : clampOffset(target));
}

void ScrollView::released(Touch* touch) {
    if (!drag_.active || touch->getId() != drag_.touchId) return;
    const bool scrolled = drag_.scrolling;
    const Vec2 delta = alongDirection(convertToNodeSpace(touch->getLocation()) - drag_.startLocal);
    // Reset before the hook, so a listener called from it finds no drag in progress; what the hook
    // needs was copied above.
    drag_ = Drag{};
    if (scrolled) onDragReleased(delta);
}

void ScrollView::onDragReleased(const Vec2&) { inner_->setPosition(clampOffset(inner_->getPosition())); }

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // Listeners run by the touch handling may release this view, and its fields are still used
    // afterwards. The other touch handlers hold it for the same reason.
    const RefPtr<ScrollView> keep(this);
    const bool claimed = Layout::onTouchBegan(touch, event);
    if (claimed) pressed(this, touch);
    return claimed;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    const RefPtr<ScrollView> keep(this);
    Layout::onTouchMoved(touch, event);
    // Drags that began on a child widget arrive through interceptTouchEvent instead, so each one
    // is handled by a single path.
    if (drag_.sender == this) moved(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    const RefPtr<ScrollView> keep(this);
    Layout::onTouchEnded(touch, event);
    if (drag_.sender == this) released(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    const RefPtr<ScrollView> keep(this);
    Layout::onTouchCancelled(touch, event);
    // A cancelled touch ends like a release, so the content is not left past an edge or between
    // pages.
    if (drag_.sender == this) released(touch);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    const RefPtr<ScrollView> keep(this);
    switch (type) {
        case TouchEventType::BEGAN:
            if (isInteractive()) pressed(sender, touch);
            break;
        case TouchEventType::MOVED:
            if (drag_.sender == sender) moved(touch);
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            if (drag_.sender == sender) released(touch);
            break;
    }
}

}  // namespace eng::ui
