// Menus: the item under the finger is selected while pressed and called back on release inside only.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/event.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "support/world.h"

using namespace eng;

namespace {

// With the item 80 x 80 around this centre, it covers x from 50 to 130 and y from 100 to 180. The
// point below lies well outside.
constexpr Vec2 kItem{90.f, 140.f};  // the item's centre; it is 80 x 80
constexpr Vec2 kAway{400.f, 600.f};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The picture has to exist before the sprites are created from it. Its size is also what
        // gives the item its 80 x 80 area.
        world.writePng("img/back.png", 80, 80);
        normal = Sprite::create("img/back.png");
        selected = Sprite::create("img/back.png");
        item = MenuItemSprite::create(normal, selected, [this](Ref* sender) {
            // The callback receives the item itself as the sender, not the menu or one of the
            // pictures.
            EXPECT_EQ(sender, item);
            ++calls;
        });
        item->setPosition(kItem);
        // The null pointer ends the list of items.
        menu = Menu::create(item, nullptr);
        // With the menu at the origin, the item's position is also its place in the scene, so the
        // tests can touch at kItem directly.
        menu->setPosition(0, 0);
        world.scene()->addChild(menu, 2);
    }

    testkit::World world;
    Sprite* normal = nullptr;
    Sprite* selected = nullptr;
    MenuItemSprite* item = nullptr;
    Menu* menu = nullptr;
    int calls = 0;
};

// What counts is where the press began and where it was released: both must be on the item.
// Leaving in between does no harm as long as the finger comes back, and a cancelled touch never
// calls, even on the item.
TEST_F(MenuTest, CallsBackOnReleaseInsideOnly) {
    struct Case {
        const char* name;
        std::function<void(testkit::World&)> touch;
        int calls;
    };
    const Case cases[] = {
        {"tap", [](testkit::World& w) { w.tap(kItem); }, 1},
        {"press inside, release outside", [](testkit::World& w) { w.drag(kItem, kAway); }, 0},
        {"press outside, release inside", [](testkit::World& w) { w.drag(kAway, kItem); }, 0},
        {"out and back in",
         [](testkit::World& w) {
             w.touchDown(kItem);
             w.touchMove(kAway);
             w.touchMove(kItem);
             w.touchUp(kItem);
         },
         1},
        {"cancelled",
         [](testkit::World& w) {
             w.touchDown(kItem);
             w.touchCancel(kItem);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one item, so the count starts afresh for each.
        calls = 0;
        c.touch(world);
        EXPECT_EQ(calls, c.calls);
        // However the touch ended, the item must return to its resting look, with the normal
        // picture shown and the selected one hidden.
        EXPECT_FALSE(item->isSelected());
        EXPECT_TRUE(normal->isVisible());
        EXPECT_FALSE(selected->isVisible());
    }
}

TEST_F(MenuTest, SelectedPictureShowsWhilePressedInside) {
    EXPECT_EQ(item->getContentSize(), Size(80, 80));
    // Both pictures are children of the item all the time; pressing just switches which of them is
    // visible.
    EXPECT_EQ(item->getChildrenCount(), 2u);
    world.touchDown(kItem);
    EXPECT_TRUE(item->isSelected());
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(selected->isVisible());
    world.touchMove(kAway);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(normal->isVisible());
    // Ends the touch so that the test does not leave a press open.
    world.touchUp(kAway);
}

// Each case spoils the menu in one way, taps, repairs it and taps again. A listener underneath
// shows where the touch went: it must get the first tap and not the second.
TEST_F(MenuTest, DisabledItemsAndHiddenMenusTakeNothing) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::function<void()> repair;
    };
    const Case cases[] = {
        {"disabled item", [this] { item->setEnabled(false); }, [this] { item->setEnabled(true); }},
        {"hidden item", [this] { item->setVisible(false); }, [this] { item->setVisible(true); }},
        {"disabled menu", [this] { menu->setEnabled(false); }, [this] { menu->setEnabled(true); }},
        {"hidden menu", [this] { menu->setVisible(false); }, [this] { menu->setVisible(true); }},
    };
    int below = 0;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&below](Touch*, Event*) { ++below; return true; };
    Node* floor = Node::create();
    // Placed at z -1, under the menu's 2, so the menu is offered each touch first and the floor
    // gets what the menu declines.
    world.scene()->addChild(floor, -1);
    EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l, floor);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        // below is reset along with calls, so the count of 1 has to come from the spoiled tap.
        below = calls = 0;
        world.tap(kItem);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(below, 1);
        c.repair();
        world.tap(kItem);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(below, 1);  // the menu swallows what it takes
    }
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    item->setCallback([this](Ref*) {
        ++calls;
        // Takes the menu out of the scene while its own touch is still being handled. The rest of
        // the tap and the next frame must cope with that.
        menu->removeFromParent();
    });
    world.tap(kItem);
    world.step();
    EXPECT_EQ(calls, 1);
    // The menu was the scene's one child, so an empty scene means that it is gone.
    EXPECT_EQ(world.scene()->getChildrenCount(), 0u);
}

}  // namespace
