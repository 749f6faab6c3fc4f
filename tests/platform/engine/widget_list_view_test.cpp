// List views: item layout, item changes, jumping to an item, drag bounds and taking a drag over from a button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "support/world.h"
#include "widget_test_helpers.h"

using namespace eng;
using eng::ui::Button;
using eng::ui::ListView;
using eng::ui::ScrollView;
using eng::ui::Widget;
using widgettest::EventLog;
using widgettest::makeRow;

namespace {

// The item's bottom-left corner in the inner container.
Vec2 corner(const Widget* item) { return item->getPosition() - item->getAnchorPointInPoints(); }

ListView* makeList(Node* parent, ScrollView::Direction direction, Size size, float margin) {
    ListView* list = ListView::create();
    list->setDirection(direction);
    list->setContentSize(size);
    list->setItemsMargin(margin);
    parent->addChild(list);
    return list;
}

TEST(ListViewTest, StacksItemsWithMarginsAndSizesTheInnerContainer) {
    testkit::World world;
    using D = ScrollView::Direction;
    using G = ListView::Gravity;
    struct Case {
        const char* name;
        D direction;
        G gravity;
        Size view;
        float margin;
        std::vector<Size> items;
        Size inner;
        float innerY;  // the inner container shows its top
        std::vector<Vec2> corners;
    };
    const Case cases[] = {
        {"vertical, shorter than the view", D::VERTICAL, G::LEFT, {200, 300}, 10, {{100, 50}, {150, 80}},
         {200, 300}, 0, {{0, 250}, {0, 160}}},
        {"vertical, taller than the view", D::VERTICAL, G::LEFT, {200, 100}, 5, {{100, 50}, {100, 50}, {100, 50}},
         {200, 160}, -60, {{0, 110}, {0, 55}, {0, 0}}},
        {"vertical, default gravity is left", D::VERTICAL, G::CENTER_VERTICAL, {200, 100}, 0, {{100, 50}},
         {200, 100}, 0, {{0, 50}}},
        {"vertical, centred", D::VERTICAL, G::CENTER_HORIZONTAL, {200, 100}, 0, {{100, 50}, {60, 20}},
         {200, 100}, 0, {{50, 50}, {70, 30}}},
        {"vertical, right", D::VERTICAL, G::RIGHT, {200, 100}, 0, {{100, 50}}, {200, 100}, 0, {{100, 50}}},
        {"horizontal, centred by default", D::HORIZONTAL, G::CENTER_VERTICAL, {300, 100}, 8, {{120, 40}, {80, 60}},
         {300, 100}, 0, {{0, 30}, {128, 20}}},
        {"horizontal, wider than the view, top", D::HORIZONTAL, G::TOP, {300, 100}, 0,
         {{200, 40}, {200, 60}}, {400, 100}, 0, {{0, 60}, {200, 40}}},
        {"horizontal, bottom", D::HORIZONTAL, G::BOTTOM, {300, 100}, 0, {{200, 40}}, {300, 100}, 0, {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListView* list = makeList(world.scene(), c.direction, c.view, c.margin);
        list->setGravity(c.gravity);
        for (Size s : c.items) list->pushBackCustomItem(makeRow(s.width, s.height));
        EXPECT_EQ(list->getInnerContainerSize(), c.inner);
        EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, c.innerY));
        ASSERT_EQ(list->getItems().size(), c.corners.size());
        for (size_t i = 0; i < c.corners.size(); ++i) EXPECT_EQ(corner(list->getItem(ssize_t(i))), c.corners[i]) << i;
        list->removeFromParent();
    }
}

TEST(ListViewTest, LayoutFollowsEveryChange) {
    testkit::World world;
    ListView* list = makeList(world.scene(), ScrollView::Direction::VERTICAL, {200, 100}, 10);
    Widget* a = makeRow(100, 50);
    Widget* b = makeRow(100, 50);
    Widget* c = makeRow(100, 50);
    list->pushBackCustomItem(a);
    list->pushBackCustomItem(b);
    list->insertCustomItem(c, 0);
    EXPECT_EQ(list->getItems(), (std::vector<Widget*>{c, a, b}));
    EXPECT_EQ(list->getIndex(b), 2);
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 170));
    EXPECT_EQ(corner(c), Vec2(0, 120));

    a->setContentSize({100, 80});  // an item that grows pushes the rest down
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 200));
    EXPECT_EQ(corner(b), Vec2(0, 0));

    a->removeFromParent();  // removed behind the list's back, still dropped from the items
    EXPECT_EQ(list->getItems(), (std::vector<Widget*>{c, b}));
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 110));
    EXPECT_EQ(corner(b), Vec2(0, 0));

    list->removeItem(0);
    EXPECT_EQ(list->getItems(), (std::vector<Widget*>{b}));
    EXPECT_EQ(corner(b), Vec2(0, 50));

    LogCapture::instance().clear();
    list->removeItem(5);
    EXPECT_TRUE(world.logged("###"));
    EXPECT_EQ(list->getItems().size(), 1u);
    EXPECT_EQ(list->getItem(5), nullptr);
    EXPECT_EQ(list->getIndex(a), -1);

    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 100));
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 0u);
}

TEST(ListViewTest, JumpToItemMiddleToMiddle) {
    testkit::World world;
    // Ten rows of 50 in a view of 100: the inner container is 500 high and may sit from -400 to 0.
    ListView* list = makeList(world.scene(), ScrollView::Direction::VERTICAL, {200, 100}, 0);
    list->setPosition(100, 300);
    for (int i = 0; i < 10; ++i) list->pushBackCustomItem(makeRow(200, 50));
    struct Case {
        ssize_t index;
        float innerY;
        bool centred;
    };
    const Case cases[] = {
        {4, -225, true},  // row 4 spans 250..300 of the container: its middle 275 goes to the view's 50
        {1, -375, true},
        {0, -400, false},  // as far as the top end allows
        {9, 0, false},     // as far as the bottom end allows
    };
    const Vec2 middle = Vec2(0.5f, 0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        list->jumpToItem(c.index, middle, middle);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, c.innerY);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, 0.f);
        const Widget* item = list->getItem(c.index);
        const Vec2 itemMiddle = item->convertToWorldSpace({100, 25});
        EXPECT_EQ(itemMiddle == Vec2(200, 350), c.centred);
    }
}

TEST(ListViewTest, DragsStayWithinTheEndsAfterRelease) {
    testkit::World world;
    struct Case {
        const char* name;
        bool bounce;
        float dragY;
        float atLastMove;  // the inner y while the finger is still down
        float after;
    };
    // Inner container 500 high in a 200-high view: y from -300 (top shown) to 0 (bottom shown).
    const Case cases[] = {
        {"up past the bottom end, no bounce", false, 1000, 0, 0},
        {"up past the bottom end, bounce", true, 1000, 700, 0},
        {"down past the top end, bounce", true, -500, -800, -300},
        {"down past the top end, no bounce", false, -500, -300, -300},
        {"a little way up", false, 120, -180, -180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListView* list = makeList(world.scene(), ScrollView::Direction::VERTICAL, {200, 200}, 0);
        list->setBounceEnabled(c.bounce);
        list->setPosition(260, 200);
        for (int i = 0; i < 5; ++i) list->pushBackCustomItem(makeRow(200, 100));
        ASSERT_FLOAT_EQ(list->getInnerContainerPosition().y, -300.f);
        const Vec2 from(360, 300);
        world.touchDown(from);
        for (int i = 1; i <= 4; ++i) {
            world.touchMove(from + Vec2(0, c.dragY * float(i) / 4));
            world.step();
            EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, 0.f);
        }
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, c.atLastMove);
        world.touchUp(from + Vec2(0, c.dragY));
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, c.after);
        list->removeFromParent();
    }
}

// A row holding a button, as the shop's rows do.
struct RowWithButton {
    Widget* row;
    Button* button;
};

RowWithButton makeButtonRow(const testkit::World& world) {
    world.writePng("img/buy.png", 100, 60);
    Widget* row = makeRow(200, 100);
    Button* button = Button::create("img/buy.png");
    button->setPosition(100, 50);
    row->addChild(button);
    return {row, button};
}

TEST(ListViewTest, DraggingFromAButtonCancelsItAndScrolls) {
    testkit::World world;
    ListView* list = makeList(world.scene(), ScrollView::Direction::VERTICAL, {200, 200}, 0);
    list->setPosition(260, 200);  // world x 260..460, y 200..400
    std::vector<Button*> buttons;
    for (int i = 0; i < 5; ++i) {
        RowWithButton r = makeButtonRow(world);
        list->pushBackCustomItem(r.row);
        buttons.push_back(r.button);
    }
    // Row 0 at the top of the view: its button's centre is at world (360, 350).
    const Vec2 onButton(360, 350);
    EventLog log;
    log.listenTo(buttons[0]);

    world.touchDown(onButton);
    world.touchMove(onButton + Vec2(3, -ScrollView::kChildCancelDistance));  // within the distance
    EXPECT_EQ(log.str(), "BEGAN MOVED");
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -300.f);
    world.touchMove(onButton + Vec2(0, 15));
    EXPECT_EQ(log.str(), "BEGAN MOVED CANCELED");
    EXPECT_FALSE(buttons[0]->isHighlighted());
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -285.f);  // follows the finger from where it went down
    world.touchMove(onButton + Vec2(0, 40));
    world.touchUp(onButton + Vec2(0, 40));
    EXPECT_EQ(log.str(), "BEGAN MOVED CANCELED");
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -260.f);

    // A sideways wiggle is no scroll on a vertical list, and a still tap is a press.
    log.events.clear();
    const Vec2 moved = onButton + Vec2(0, 40);
    world.touchDown(moved);
    world.touchMove(moved + Vec2(30, 0));
    world.touchUp(moved + Vec2(30, 0));
    EXPECT_EQ(log.str(), "BEGAN MOVED ENDED");
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -260.f);

    // A disabled list takes nothing over.
    list->setEnabled(false);
    log.events.clear();
    world.touchDown(moved);
    world.touchMove(moved + Vec2(0, -20));
    world.touchUp(moved + Vec2(0, -20));
    EXPECT_EQ(log.str(), "BEGAN MOVED ENDED");
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -260.f);
}

TEST(ListViewTest, ButtonsScrolledOutOfTheViewTakeNoTouches) {
    testkit::World world;
    ListView* list = makeList(world.scene(), ScrollView::Direction::VERTICAL, {200, 150}, 0);
    list->setPosition(260, 200);  // world y 200..350
    std::vector<Button*> buttons;
    for (int i = 0; i < 3; ++i) {
        RowWithButton r = makeButtonRow(world);
        list->pushBackCustomItem(r.row);
        buttons.push_back(r.button);
    }
    // Scrolled so that row 0 spans world 280..380 and its button 300..360, partly above the view.
    list->setInnerContainerPosition({0, -120});
    EventLog top;
    top.listenTo(buttons[0]);
    world.tap(Vec2(360, 355));  // on row 0's button, above the view
    EXPECT_EQ(top.str(), "");
    world.tap(Vec2(360, 340));  // on the part still inside the view
    EXPECT_EQ(top.str(), "BEGAN ENDED");
    // With clipping off the whole button answers.
    list->setClippingEnabled(false);
    top.events.clear();
    world.tap(Vec2(360, 355));
    EXPECT_EQ(top.str(), "BEGAN ENDED");
}

}  // namespace
