// Where the event popups' shop buttons lead: the creature shop, and the tab it shows once it is up.
#include <gtest/gtest.h>

#include <functional>

#include "aquarium/popups/game_popup_aquarium_creature_list.h"
#include "core/game_base.h"
#include "data/game_data.h"
#include "engine/ui/list_view.h"
#include "game/aquarium/popups/creature_shop_fixture.h"
#include "meta/game_popup_event_finish_notice.h"
#include "meta/game_popup_get_word_goods.h"
#include "roulette_fixture.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// The four tabs that are checked after each tap: one has to be visible and the other three hidden.
constexpr eCREATURE_SHOP_OPEN kTabs[] = {eCREATURE_SHOP_OPEN_FISH, eCREATURE_SHOP_OPEN_DECO, eCREATURE_SHOP_OPEN_EVENT,
                                         eCREATURE_SHOP_OPEN_FIXED_TERM};

// In the aquarium with the shop's pictures, a running fixed-term event and the 20 clears that give the shop its
// fourth tab.
class EventShopRouteTest : public roulettetest::RouletteTest {
protected:
    // The sheets and the running event are written before the event data is dropped and read
    // again, so that the second read picks them up.
    void SetUp() override {
        RouletteTest::SetUp();
        shoptest::writeShopSheets(world);
        shoptest::writeRunningEvent(world);
        inAquarium();
        GameData::getShareGameData()->fnEventDataDestroy();
        GameData::getShareGameData()->fnEventDataRead();
        shoptest::setClears(20);
    }
    // The cast gives null for a popup of another type, so the caller asserts on the result before
    // using it.
    static GamePopupAquariumCreatureList* shop() {
        return dynamic_cast<GamePopupAquariumCreatureList*>(popups()->fnGetPopup(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST));
    }
    // Frames until the button shows, at most ten seconds of them.
    void waitUntilShown(const eng::Node* button) {
        // Running out of frames does not fail the test by itself; a button that stayed hidden
        // shows up in the checks after the tap.
        for (int frame = 0; frame < 640 && (button == nullptr || !button->isVisible()); ++frame) world.step();
    }
};

TEST_F(EventShopRouteTest, EachShopButtonOpensTheShopOnItsEventTab) {
    struct Case {
        const char* name;
        // Returns void because the ASSERT macros need that. A failed one leaves just this
        // function, and the loop's own checks still run afterwards.
        std::function<void()> tapShop;
        eCREATURE_SHOP_OPEN tab;
    };
    const Case cases[] = {
        {"the daily roulette's banner",
         [this] {
             GamePopupRoulette* roulette = openDaily();
             ASSERT_NE(roulette, nullptr);
             ASSERT_NE(roulette->getBanner(), nullptr);
             // The handler is called directly with ENDED, the event of a finished tap.
             roulette->CBGoCreatureShop(roulette->getBanner(), TouchEventType::ENDED);
         },
         eCREATURE_SHOP_OPEN_EVENT},
        {"the event-ending notice's shop button",
         [this] {
             popups()->fnGamePopupEventFinishNotice();
             world.runFor(1.0);
             auto* notice = dynamic_cast<GamePopupEventFinishNotice*>(
                 popups()->fnGetPopup(ePOPUP_NUMBER_EVENT_FINISH_NOTICE));
             ASSERT_NE(notice, nullptr);
             press(notice->getLeftHalfBtn());
         },
         eCREATURE_SHOP_OPEN_FIXED_TERM},
        // Through the curtain back to the aquarium, which opens the shop once it is there.
        {"the present box's shop button",
         [this] {
             popups()->fnGamePopupGetWordGoods("K", eng::Color4B(200, 40, 90, 255));
             auto* box = dynamic_cast<GamePopupGetWordGoods*>(popups()->fnGetPopup(ePOPUP_NUMBER_GET_WORD_GOODS));
             ASSERT_NE(box, nullptr);
             waitUntilShown(box->getLeftHalfBtn());
             press(box->getLeftHalfBtn());
             // These 5.5 s come on top of the loop's own second, because this route changes scenes
             // before the shop can open.
             world.runFor(2.5 + 3.0);
         },
         eCREATURE_SHOP_OPEN_FIXED_TERM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty stack, so a shop found later was opened by this case's
        // tap and not left by the one before.
        popups()->fnAllClosePopup();
        world.runFor(1.0);
        c.tapShop();
        world.runFor(1.0);
        ASSERT_EQ(popups()->fnGetTopPopupNumber(), ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST);
        EXPECT_EQ(hub->getGameState(), eGAME_STATE_AQUARIUM);
        GamePopupAquariumCreatureList* opened = shop();
        ASSERT_NE(opened, nullptr);
        // The loop below calls isVisible on every tab's list, so a missing fourth list has to stop
        // the test here.
        ASSERT_NE(opened->getList(eCREATURE_SHOP_OPEN_FIXED_TERM), nullptr) << "no fourth tab";
        for (const eCREATURE_SHOP_OPEN tab : kTabs) {
            SCOPED_TRACE(int(tab));
            // For the roulette's banner c.tab is the event tab: its list must be visible, and the
            // fish, decoration and fixed-term lists must not be.
            EXPECT_EQ(opened->getList(tab)->isVisible(), tab == c.tab);
            // A tab without an overlay counts as not highlighted, which is right for the three
            // other tabs and a failure for the expected one.
            EXPECT_EQ(opened->getTabOverlay(tab) != nullptr && opened->getTabOverlay(tab)->isVisible(), tab == c.tab);
        }
    }
}

}  // namespace
