// The base UI widget.
#include "engine/ui/widget.h"

#include <algorithm>

#include "engine/ui/layout.h"

namespace eng::ui {

// Widgets hang from their middle unless they say otherwise.
Widget::Widget() { setAnchorPoint({0.5f, 0.5f}); }

Widget* Widget::create() { return createAutoreleased<Widget>(); }

bool Widget::init() { return true; }

// The listener's callbacks capture a raw `this`, so it must leave the dispatcher before the widget
// goes; the release pairs with the retain in setTouchEnabled.
Widget::~Widget() {
    if (listener_) {
        EventDispatcher::instance().removeEventListener(listener_);
        listener_->release();
    }
}

// --- state ---

void Widget::setEnabled(bool enabled) {
    // Unchanged values stop here, so onPressStateChanged runs only on a real change. Disabling in
    // mid-touch does not cancel the touch at once: the next move or end notices it through
    // cancelIfInactive.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    onPressStateChanged();
}

void Widget::setBright(bool bright) {
    if (bright_ == bright) return;
    bright_ = bright;
    onPressStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    onPressStateChanged();
}

void Widget::setTouchEnabled(bool enabled) {
    // The listener's existence is the enabled flag, so a repeated call neither registers a second
    // listener nor releases one twice.
    if (enabled == (listener_ != nullptr)) return;
    auto& dispatcher = EventDispatcher::instance();
    if (!enabled) {
        dispatcher.removeEventListener(listener_);
        listener_->release();
        listener_ = nullptr;
        // The listener is gone, so the rest of a touch in progress never arrives.
        state_ = TouchState::Idle;
        setHighlighted(false);
        return;
    }
    listener_ = EventListenerTouchOneByOne::create();
    // This reference belongs to the widget and lasts until touch is disabled or the widget is
    // destroyed.
    listener_->retain();
    listener_->setSwallowTouches(swallow_);
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher.addEventListenerWithSceneGraphPriority(listener_, this);
}

// The value is stored even without a listener, and setTouchEnabled applies it to the one it
// creates later.
void Widget::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    if (listener_) listener_->setSwallowTouches(swallow);
}

// --- size ---

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    // customSize_ is left alone, so switching back restores the last explicit size. With a 64x64
    // renderer, setContentSize(100x40) while ignoring keeps the node at 64x64;
    // ignoreContentAdaptWithSize(false) then makes it 100x40.
    ignoreSize_ = ignore;
    Node::setContentSize(ignore && hasAdaptiveRenderer() ? getVirtualRendererSize() : customSize_);
    onSizeChanged();
}

void Widget::setContentSize(const Size& size) {
    customSize_ = size;
    Node::setContentSize(ignoreSize_ && hasAdaptiveRenderer() ? getVirtualRendererSize() : size);
    onSizeChanged();
    if (Widget* parent = getParentWidget()) parent->onChildWidgetSizeChanged(this);
}

void Widget::updateSizeFromRenderer() {
    if (ignoreSize_ && hasAdaptiveRenderer()) Node::setContentSize(getVirtualRendererSize());
    onSizeChanged();
}

// --- hit testing ---

bool Widget::hitTest(const Vec2& worldPoint) const {
    // Testing in local space makes the widget's own and its ancestors' scale and rotation count.
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    return Rect(0.f, 0.f, size.width, size.height).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    // Every clipping ancestor must contain the point, not just the nearest: a widget can lie
    // inside an inner layout that is itself partly cut off by an outer one.
    for (const Node* n = getParent(); n; n = n->getParent()) {
        const auto* layout = dynamic_cast<const Layout*>(n);
        if (layout && layout->isClippingEnabled() && !layout->hitTest(worldPoint)) return false;
    }
    return true;
}

bool Widget::isShownWithAncestors() const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool Widget::isInteractive() const { return enabled_ && isTouchEnabled() && isShownWithAncestors(); }

// Plain nodes in between are skipped, so a widget wrapped in ordinary nodes still reaches its
// container.
Widget* Widget::getParentWidget() const {
    for (Node* n = getParent(); n; n = n->getParent()) {
        if (auto* w = dynamic_cast<Widget*>(n)) return w;
    }
    return nullptr;
}

// --- touches ---

void Widget::fireTouchEvent(TouchEventType type) {
    // Copied and kept: the listener may replace itself, or remove this widget and its popup.
    const RefPtr<Widget> keep(this);
    const TouchCallback touch = touchCallback_;
    // Taken before the touch callback runs, so replacing the click callback there affects only
    // later clicks. Only ENDED clicks, which onTouchEnded sends just for a release inside.
    const ClickCallback click = type == TouchEventType::ENDED ? clickCallback_ : ClickCallback();
    if (touch) touch(this, type);
    if (click) click(this);
}

void Widget::propagate(TouchEventType type, Touch* touch) {
    if (!propagate_) return;
    if (Widget* parent = getParentWidget()) parent->interceptTouchEvent(type, this, touch);
}

// The base widget only hands the event upwards with the original sender; a widget with propagate_
// off ends the chain.
void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!propagate_) return;
    if (Widget* parent = getParentWidget()) parent->interceptTouchEvent(type, sender, touch);
}

void Widget::cancelTouchByContainer() {
    if (state_ != TouchState::Tracking) return;
    // Changed before any callback runs, so a nested call returns at the check above and the touch
    // gets one CANCELED. A Passive touch still propagates to the parents but fires nothing of its
    // own.
    state_ = TouchState::Passive;
    setHighlighted(false);
    fireTouchEvent(TouchEventType::CANCELED);
}

void Widget::cancelIfInactive() {
    if (state_ == TouchState::Tracking && !(enabled_ && isShownWithAncestors())) cancelTouchByContainer();
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    // One touch at a time: a second finger is refused until the first has ended or been cancelled.
    if (state_ != TouchState::Idle) return false;
    const Vec2 at = touch->getLocation();
    if (!isTouchableAt(at)) return false;
    const RefPtr<Widget> keep(this);
    state_ = TouchState::Tracking;
    touchId_ = touch->getId();
    touchBegan_ = touchMoved_ = at;
    setHighlighted(true);
    propagate(TouchEventType::BEGAN, touch);
    // The state is checked again because a parent may have cancelled the touch during propagate.
    // The touch is claimed even then, so that its end still arrives and brings state_ back to
    // Idle.
    if (state_ == TouchState::Tracking) fireTouchEvent(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    if (!followsTouch(touch)) return;
    const RefPtr<Widget> keep(this);
    touchMoved_ = touch->getLocation();
    cancelIfInactive();
    // Sliding off the widget only drops the highlight; the touch stays tracked, and sliding back
    // lights it again.
    if (state_ == TouchState::Tracking) setHighlighted(hitTest(touchMoved_) && isClippingParentContainsPoint(touchMoved_));
    propagate(TouchEventType::MOVED, touch);
    if (state_ == TouchState::Tracking) fireTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    if (!followsTouch(touch)) return;
    const RefPtr<Widget> keep(this);
    touchEnded_ = touch->getLocation();
    cancelIfInactive();
    propagate(TouchEventType::ENDED, touch);
    // Read after propagate, so a container that takes over the touch at the last moment still
    // prevents the click.
    const bool own = state_ == TouchState::Tracking;
    const bool inside = hitTest(touchEnded_) && isClippingParentContainsPoint(touchEnded_);
    // Idle comes before the callback, so code run from there finds the touch finished.
    state_ = TouchState::Idle;
    setHighlighted(false);
    if (own) fireTouchEvent(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    if (!followsTouch(touch)) return;
    const RefPtr<Widget> keep(this);
    touchEnded_ = touch->getLocation();
    propagate(TouchEventType::CANCELED, touch);
    const bool own = state_ == TouchState::Tracking;
    state_ = TouchState::Idle;
    setHighlighted(false);
    // No hit test here: a cancelled touch never clicks, wherever the finger is.
    if (own) fireTouchEvent(TouchEventType::CANCELED);
}

}  // namespace eng::ui
