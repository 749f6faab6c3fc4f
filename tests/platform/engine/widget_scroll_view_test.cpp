// Scroll views: the inner container's size and place, jumps, children forwarding and enabling.
#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "support/world.h"
#include "widget_test_helpers.h"

using namespace eng;
using eng::ui::ScrollView;

namespace {

// Checks how a scroll view sizes, places and moves its inner container, and how calls on the view
// reach that container. A container position runs from view size minus container size, which shows
// the top, up to 0, which shows the bottom. Each test makes its own World before any node. Only
// the last one adds the view to the scene, because it sends real drags.
TEST(ScrollViewTest, InnerContainerIsAtLeastTheViewAndShowsItsTop) {
    testkit::World world;
    ScrollView* view = ScrollView::create();
    view->setContentSize({200, 100});
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 100));
    // The width of 50 is raised to the view's 200 while the height of 400 is kept. Showing the top
    // then means y = 100 - 400 = -300.
    view->setInnerContainerSize({50, 400});
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 400));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -300));
    // Growing keeps the top edge in place.
    view->setInnerContainerSize({200, 500});
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -400));
    // A taller view keeps showing the top as well.
    view->setContentSize({200, 300});
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -200));
    // Positions outside the bounds are brought back.
    view->setInnerContainerPosition({30, 50});
    // Both widths are 200, so x has no room to move and 30 becomes 0, while y = 50 is cut to its
    // upper bound of 0.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
}

TEST(ScrollViewTest, JumpsReachTheEndsAndPercentsBetween) {
    testkit::World world;
    ScrollView* view = ScrollView::create();
    view->setDirection(ScrollView::Direction::BOTH);
    view->setContentSize({100, 100});
    view->setInnerContainerSize({300, 500});  // x from -200 to 0, y from -400 to 0
    struct Case {
        const char* name;
        void (*jump)(ScrollView*);
        Vec2 expected;
    };
    // The cases share one view and run in order, each starting where the last one ended: "right"
    // keeps the y of -400 left by "top". Vertical percents count down from the top, so 25 gives
    // -400 + 0.25 * 400 = -300, and horizontal ones count from the left.
    const Case cases[] = {
        {"bottom", [](ScrollView* v) { v->jumpToBottom(); }, {0, 0}},
        {"top", [](ScrollView* v) { v->jumpToTop(); }, {0, -400}},
        {"right", [](ScrollView* v) { v->jumpToRight(); }, {-200, -400}},
        {"left", [](ScrollView* v) { v->jumpToLeft(); }, {0, -400}},
        {"25% down", [](ScrollView* v) { v->jumpToPercentVertical(25); }, {0, -300}},
        {"50% across", [](ScrollView* v) { v->jumpToPercentHorizontal(50); }, {-100, -300}},
        {"both", [](ScrollView* v) { v->jumpToPercentBothDirection({100, 100}); }, {-200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.jump(view);
        EXPECT_EQ(view->getInnerContainerPosition(), c.expected);
    }
}

TEST(ScrollViewTest, ChildrenGoToTheInnerContainer) {
    testkit::World world;
    ScrollView* view = ScrollView::create();
    Node* a = Node::create();
    Node* b = Node::create();
    view->addChild(a);
    view->addChild(b, 3, 7);
    EXPECT_EQ(view->getChildrenCount(), 1u);
    EXPECT_EQ(view->getChildren()[0], view->getInnerContainer());
    EXPECT_EQ(a->getParent(), view->getInnerContainer());
    EXPECT_EQ(b->getTag(), 7);
    // The lookup by tag goes through to the inner container, where b really hangs.
    view->removeChildByTag(7);
    EXPECT_EQ(b->getParent(), nullptr);
    view->removeChild(view->getInnerContainer());  // refused: the container stays
    EXPECT_EQ(view->getChildrenCount(), 1u);
    view->removeAllChildren();
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(view->getChildrenCount(), 1u);
}

TEST(ScrollViewTest, DisabledViewDoesNotScroll) {
    testkit::World world;
    ScrollView* view = ScrollView::create();
    view->setContentSize({200, 200});
    view->setPosition(260, 540);
    view->setInnerContainerSize({200, 600});
    world.scene()->addChild(view);
    struct Case {
        const char* name;
        bool enabled;
        bool touchEnabled;
        float expectedY;
    };
    const Case cases[] = {
        {"disabled", false, true, -400},
        {"touch disabled", true, false, -400},
        {"enabled", true, true, -300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The view is shared by the cases, so each one starts again from the top at -400. The
        // upward drag of 100 then gives -300 only if both flags are on; either one alone being off
        // blocks it.
        view->jumpToTop();
        view->setEnabled(c.enabled);
        view->setTouchEnabled(c.touchEnabled);
        world.drag({360, 600}, {360, 700});
        EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, c.expectedY);
    }
}

}  // namespace
