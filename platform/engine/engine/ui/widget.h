// The base UI widget: enabled and touch state, hit testing, the touch event sequence and renderer nodes.
#pragma once

#include <functional>
#include <vector>

#include "engine/event.h"
#include "engine/node.h"

namespace eng::ui {

// Touch rules of every widget:
// - A touch reaches a widget only when it begins inside the widget's content rect (edges included), the
//   widget is enabled, touch-enabled and visible with every ancestor visible, and the point also lies
//   inside every clipping layout above it. Otherwise the widget does not claim it and lower listeners
//   get it. A widget follows one finger at a time.
// - Began inside: BEGAN, highlighted. Each move: MOVED, the highlight following whether the finger is
//   inside. Release inside: ENDED (then the click listener). Release outside: CANCELED. A cancelled
//   touch: CANCELED.
// - A widget disabled or hidden while the finger is down gets CANCELED on the next event of that touch
//   and nothing more; one whose touch is switched off loses the touch silently (its listener is gone).
// - Before its own event, each phase is offered to the nearest ancestor widget (interceptTouchEvent);
//   a scroll container may take the touch over, and the widget then gets CANCELED and no more events.
// - Touch-enabled widgets claim and swallow by default.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
    // Where a picture comes from: a file, or a frame of a loaded sprite sheet.
    enum class TextureResType { LOCAL = 0, PLIST = 1 };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    Widget();
    static Widget* create();
    bool init() override;
    const char* typeName() const override { return "Widget"; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Registers (or removes) this widget's one-by-one touch listener with scene-graph priority.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return listener_ != nullptr; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_; }
    // Whether this widget offers its touches to its ancestors (default true).
    void setPropagateTouchEvents(bool propagate) { propagate_ = propagate; }
    bool isPropagateTouchEvents() const { return propagate_; }
    // Not bright shows the disabled look.
    virtual void setBright(bool bright);
    bool isBright() const { return bright_; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }

    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

    // While ignoring, a widget with a picture takes the picture's size and setContentSize only
    // remembers the size asked for; otherwise the size asked for is used.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    void setContentSize(const Size& size) override;
    // The size last asked for through setContentSize.
    const Size& getCustomSize() const { return customSize_; }
    // The picture's own size (zero for widgets without one).
    virtual Size getVirtualRendererSize() const { return {}; }

    // Geometry only: the world point inside the content rect.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // The point lies inside every clipping layout among the ancestors.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    // Enabled, touch-enabled, and visible with every ancestor.
    bool isInteractive() const;
    // Whether a touch beginning at that world point would reach this widget now.
    bool isTouchableAt(const Vec2& worldPoint) const { return isInteractive() && hitTest(worldPoint) && isClippingParentContainsPoint(worldPoint); }
    // Visible itself and through every ancestor.
    bool isShownWithAncestors() const;

    // World locations of the current or last touch.
    const Vec2& getTouchBeganPosition() const { return touchBegan_; }
    const Vec2& getTouchMovePosition() const { return touchMoved_; }
    const Vec2& getTouchEndPosition() const { return touchEnded_; }

    // The listener's handlers.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // A descendant's touch phase, offered before the descendant reacts. The base passes it on to the
    // nearest ancestor widget; scroll containers override it to take drags over.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // Taken over by a container: CANCELED now, and no events of this touch after it.
    void cancelTouchByContainer();

    // The nearest ancestor that is a widget.
    Widget* getParentWidget() const;

    // Renderer nodes (pictures, captions, indicators) are the widget's protected children: they
    // enter, leave and move with it, but are not among getChildren().

protected:
    ~Widget() override;

    // A widget with a picture that can give it its size while ignoring the content size.
    virtual bool hasAdaptiveRenderer() const { return false; }
    // Recomputes the content size after the picture changed.
    void updateSizeFromRenderer();
    // The content size changed.
    virtual void onSizeChanged() {}
    // Enabled, bright or highlighted changed.
    virtual void onPressStateChanged() {}
    // A child widget's content size changed.
    virtual void onChildWidgetSizeChanged(Widget* /*child*/) {}
    // Calls the touch and click listeners with this widget as the sender.
    void fireTouchEvent(TouchEventType type);

private:
    enum class TouchState { Idle, Tracking, Passive };  // Passive: still passed to ancestors, no own events
    void propagate(TouchEventType type, Touch* touch);
    bool followsTouch(const Touch* touch) const { return state_ != TouchState::Idle && touch->getId() == touchId_; }
    void cancelIfInactive();

    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool swallow_ = true;
    bool propagate_ = true;
    bool ignoreSize_ = false;
    Size customSize_;
    EventListenerTouchOneByOne* listener_ = nullptr;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    TouchState state_ = TouchState::Idle;
    int touchId_ = 0;
    Vec2 touchBegan_, touchMoved_, touchEnded_;
};

}  // namespace eng::ui
