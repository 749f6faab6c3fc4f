// Scroll view: a clipping layout whose inner container the finger drags within bounds.
#pragma once

#include <string>

#include "engine/ui/layout.h"

namespace eng::ui {

class ScrollInnerContainer;

// The inner container is the scroll view's only child: addChild and removeChild forward to it, so
// getChildren() of a scroll view lists the inner container alone. Its bottom-left corner sits at the
// view's origin plus the scroll offset; it is at least as large as the view, and a new view shows its
// top-left corner.
//
// Dragging (no inertia, headless): while the finger is down the inner container follows it along the
// scroll direction, from where it was when the touch began. Without bounce it stops at the ends; with
// bounce it may be pulled past them and is put back inside on release.
// A touch that begins on a widget inside the view goes to that widget first; once the finger has moved
// more than kChildCancelDistance along the scroll direction (from where it went down), the view takes
// the touch over: the widget gets CANCELED and the view scrolls for the rest of the touch. A disabled or
// touch-disabled view takes nothing over. Scroll views do not pass their own touches to containers
// further up.
class ScrollView : public Layout {
public:
    enum class Direction { NONE = 0, VERTICAL = 1, HORIZONTAL = 2, BOTH = 3 };
    // Design units along the scroll direction.
    static constexpr float kChildCancelDistance = 10.f;

    ScrollView();
    static ScrollView* create();
    bool init() override;
    const char* typeName() const override { return "ScrollView"; }

    virtual void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }

    Layout* getInnerContainer() const;
    // At least the view's size in each dimension; the top-left corner stays where it was.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // 0 = top, 100 = bottom.
    void jumpToPercentVertical(float percent);
    // 0 = left, 100 = right.
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(const Vec2& percent);

    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertia_; }
    // Scroll bar settings are kept; nothing is drawn.
    void setScrollBarEnabled(bool enabled) { scrollBar_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBar_; }
    void setScrollBarPositionFromCorner(const Vec2& offset) { scrollBarCorner_ = offset; }
    const Vec2& getScrollBarPositionFromCorner() const { return scrollBarCorner_; }
    bool isDragging() const { return drag_.active && drag_.scrolling; }

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeChildByTag(int tag, bool cleanup = true) override;
    void removeChildByName(const std::string& name, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    ~ScrollView() override;
    void onSizeChanged() override;
    // The lowest and highest inner container positions.
    Vec2 minOffset() const;
    Vec2 clampOffset(const Vec2& offset) const;
    // A drag that moved the content ended (or was cancelled); the base puts the content back in bounds.
    virtual void onDragReleased(const Vec2& dragDelta);
    // Children of the inner container left it.
    virtual void onInnerChildRemoved(Node* /*child*/) {}
    virtual void onInnerChildrenCleared() {}
    virtual void onInnerChildSizeChanged(Widget* /*child*/) {}

private:
    friend class ScrollInnerContainer;
    struct Drag {
        bool active = false;
        bool scrolling = false;       // the content follows the finger
        Widget* sender = nullptr;     // the widget the touch began on (this view for its own touches)
        RefPtr<Widget> keepSender;    // holds a descendant sender; never the view itself (no self-cycle)
        int touchId = 0;
        Vec2 startLocal;              // where the touch began, in this view's space
        Vec2 innerStart;              // the inner container's position then
    };
    void pressed(Widget* sender, Touch* touch);
    void moved(Touch* touch);
    void released(Touch* touch);
    Vec2 alongDirection(const Vec2& v) const;

    ScrollInnerContainer* inner_ = nullptr;
    Size innerAsked_;
    float viewHeight_ = 0.f;  // the height the inner container was last placed for
    Direction direction_ = Direction::VERTICAL;
    bool bounce_ = false;
    bool inertia_ = true;
    bool scrollBar_ = true;
    Vec2 scrollBarCorner_{20.f, 20.f};
    Drag drag_;
};

}  // namespace eng::ui
