// Page views and image views: pages, turning by index and by swipe, the turning event and the indicator.
#include <gtest/gtest.h>

#include <vector>

#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/page_view.h"
#include "support/world.h"
#include "widget_test_helpers.h"

using namespace eng;
using eng::ui::Button;
using eng::ui::ImageView;
using eng::ui::Layout;
using eng::ui::PageView;
using widgettest::EventLog;

namespace {

// Drives a PageView through index changes, scrolling and simulated drags, then compares the
// current index, the container offset and the events heard. SetUp puts an empty view into the
// scene and each test fills it through addPage, so page counts start at zero every time. The
// view's listener writes to the shared turns list, which tells silent changes from announced ones
// and must be cleared between swipe cases. The image view test stands apart and builds its own
// World.
constexpr Size kPage{720, 700};

class PageViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.writePng("img/howto.png", 600, 800);
        world.writePng("img/dot.png", 20, 20);
        view = PageView::create();
        view->setContentSize(kPage);
        view->setPosition(0, 322);  // the page view is placed by its bottom-left corner
        view->setClippingEnabled(false);
        view->addEventListener([this](Ref* sender, PageView::EventType type) {
            EXPECT_EQ(sender, view);
            EXPECT_EQ(type, PageView::EventType::TURNING);
            // The index is read inside the callback, so turns also proves that the view has
            // updated its index before the event goes out.
            turns.push_back(view->getCurrentPageIndex());
        });
        world.scene()->addChild(view);
    }

    Layout* addPage() {
        Layout* page = Layout::create();
        page->setContentSize(kPage);
        ImageView* image = ImageView::create("img/howto.png");
        image->setPosition(kPage.width / 2, kPage.height / 2);
        // Fits the picture to the page height: 700 / 800 = 0.875, so the 600 x 800 picture covers
        // 525 x 700 and stays within the page's width.
        image->setScale(kPage.height / image->getContentSize().height);
        page->addChild(image);
        view->addPage(page);
        return page;
    }

    testkit::World world;
    PageView* view = nullptr;
    std::vector<ssize_t> turns;
};

TEST_F(PageViewTest, PagesSitOneViewWidthApart) {
    // With no pages the index is -1. The first addPage makes it 0, and the empty turns list
    // checked further down shows that this raises no event either.
    EXPECT_EQ(view->getCurrentPageIndex(), -1);
    Layout* a = addPage();
    Layout* b = addPage();
    EXPECT_EQ(view->getPages(), (std::vector<Layout*>{a, b}));
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    EXPECT_EQ(a->getPosition(), Vec2(0, 0));
    EXPECT_EQ(b->getPosition(), Vec2(720, 0));
    EXPECT_EQ(b->convertToWorldSpace({0, 0}), Vec2(720, 322));

    view->setCurrentPageIndex(1);
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
    EXPECT_EQ(b->convertToWorldSpace({0, 0}), Vec2(0, 322));
    EXPECT_TRUE(turns.empty());  // set by index: silent

    // Earlier output is dropped first, so the "###" line can only come from the call below. With
    // two pages the valid indices are 0 and 1, and 2 leaves the index where it was.
    LogCapture::instance().clear();
    view->setCurrentPageIndex(2);
    EXPECT_TRUE(world.logged("###"));
    EXPECT_EQ(view->getCurrentPageIndex(), 1);

    // Unlike setting the index, scrolling to a page raises TURNING, and index and event are both
    // expected as soon as the call returns.
    view->scrollToPage(0);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    EXPECT_EQ(turns, (std::vector<ssize_t>{0}));

    view->removeAllPages();
    EXPECT_TRUE(view->getPages().empty());
    EXPECT_EQ(view->getCurrentPageIndex(), -1);
}

TEST_F(PageViewTest, SwipesTurnOnePageAtMost) {
    for (int i = 0; i < 3; ++i) addPage();
    struct Case {
        const char* name;
        ssize_t from;
        float dragX;
        ssize_t to;
        bool turned;
    };
    // A quarter of the width is 180.
    const Case cases[] = {
        {"left past a quarter", 0, -200, 1, true},
        {"left by less", 0, -170, 0, false},
        {"right past a quarter", 1, 300, 0, true},
        {"a long swipe still turns one page", 0, -700, 1, true},
        {"left on the last page", 2, -300, 2, false},
        {"right on the first page", 0, 300, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->setCurrentPageIndex(c.from);
        turns.clear();
        // Left swipes start near the right edge and right swipes near the left one, so even the
        // 700 long drag ends inside the view, at x = 10.
        const Vec2 from(c.dragX < 0 ? 710.f : 10.f, 600.f);
        world.drag(from, from + Vec2(c.dragX, 40));
        EXPECT_EQ(view->getCurrentPageIndex(), c.to);
        EXPECT_EQ(turns, c.turned ? std::vector<ssize_t>{c.to} : std::vector<ssize_t>{});
        // The container must rest exactly on a page even when nothing turned: after the drag of
        // -170 it is back at 0, and on page 2 it stands at -1440.
        EXPECT_EQ(view->getInnerContainerPosition(), Vec2(-720.f * float(c.to), 0));
    }
}

TEST_F(PageViewTest, ButtonOnAPageIsCancelledBySwipe) {
    world.writePng("img/btn.png", 200, 100);
    Layout* page = addPage();
    addPage();
    Button* button = Button::create("img/btn.png");
    button->setPosition(360, 350);
    page->addChild(button);
    EventLog log;
    log.listenTo(button);
    // The drag starts on the button's centre, as the view's y of 322 plus 350 gives 672. Its 300
    // points to the left exceed the quarter width of 180, so the page turns.
    world.drag({360, 672}, {60, 672});
    // Once the view takes over the gesture the button hears CANCELED instead of ENDED, and no
    // MOVED in between.
    EXPECT_EQ(log.str(), "BEGAN CANCELED");
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
    EXPECT_EQ(turns, (std::vector<ssize_t>{1}));
}

TEST_F(PageViewTest, IndicatorNodesColourAndPlace) {
    addPage();
    addPage();
    EXPECT_FALSE(view->isIndicatorEnabled());
    view->setIndicatorEnabled(true);
    view->setIndicatorIndexNodesTexture("img/dot.png");
    view->setIndicatorIndexNodesColor(PageView::kDefaultIndexNodesColor);
    view->setIndicatorSelectedIndexColor(Color3B::white());
    // Dots 20 wide with 10 between them stand 30 apart, which puts two of them at -15 and 15
    // around the indicator's origin.
    view->setIndicatorSpaceBetweenIndexNodes(10);

    // Default place: the middle of the bottom tenth; moved 130 down from there.
    EXPECT_EQ(view->getIndicatorPosition(), Vec2(360, 70));
    view->setIndicatorPosition(view->getIndicatorPosition() - Vec2(0, 130));
    EXPECT_EQ(view->getIndicatorPosition(), Vec2(360, -60));
    Node* indicator = view->getIndicator();
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->getPosition(), Vec2(360, -60));
    view->setContentSize({720, 800});  // a position set by hand stays put
    EXPECT_EQ(view->getIndicatorPosition(), Vec2(360, -60));

    // One node per page, a node's width plus the spacing apart, centred.
    const std::vector<Node*>& nodes = indicator->getChildren();
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0]->getPosition(), Vec2(-15, 0));
    EXPECT_EQ(nodes[1]->getPosition(), Vec2(15, 0));
    EXPECT_EQ(nodes[0]->getContentSize(), Size(20, 20));
    EXPECT_EQ(nodes[0]->getColor(), Color3B::white());
    EXPECT_EQ(nodes[1]->getColor(), Color3B(166, 166, 166));
    // Turning recolours the existing nodes in place, so the reference taken above still shows the
    // swapped colours.
    view->setCurrentPageIndex(1);
    EXPECT_EQ(nodes[0]->getColor(), Color3B(166, 166, 166));
    EXPECT_EQ(nodes[1]->getColor(), Color3B::white());
    addPage();
    EXPECT_EQ(view->getIndicator()->getChildrenCount(), 3u);

    // The indicator is a renderer of the view, not one of its children.
    for (Node* child : view->getChildren()) EXPECT_NE(child, indicator);
    view->setIndicatorEnabled(false);
    EXPECT_EQ(view->getIndicator(), nullptr);
}

TEST(ImageViewTest, TakesThePictureSizeUnlessToldOtherwise) {
    testkit::World world;
    world.writePng("img/pic.png", 80, 40);
    ImageView* image = ImageView::create("img/pic.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getContentSize(), Size(80, 40));
    EXPECT_EQ(image->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // While the view follows its picture this size has no visible effect, but it is remembered:
    // switching the adaptation off below brings up 200 x 200 without setting it again.
    image->setContentSize({200, 200});
    EXPECT_EQ(image->getContentSize(), Size(80, 40));
    image->ignoreContentAdaptWithSize(false);
    EXPECT_EQ(image->getContentSize(), Size(200, 200));
    // The renderer sits in the middle of the set size, and it is not counted among the children.
    EXPECT_EQ(image->getRenderer()->getPosition(), Vec2(100, 100));
    EXPECT_EQ(image->getChildrenCount(), 0u);

    LogCapture::instance().clear();
    EXPECT_EQ(ImageView::create("img/none.png"), nullptr);
    EXPECT_TRUE(world.logged("###"));
    // A failed load returns false and keeps the former picture, whereas create gives null for the
    // same missing file.
    EXPECT_FALSE(image->loadTexture("img/none.png"));
    EXPECT_EQ(image->getTextureName(), "img/pic.png");
}

}  // namespace
