// The shop's aquarium-full, creature-limit and collection notices through their real buttons, over the open shop.
#include "game/aquarium/popups/creature_shop_fixture.h"

#include <functional>

#include "aquarium/popups/game_popup_aquarium_over_limit.h"
#include "aquarium/popups/game_popup_creature_complete.h"
#include "aquarium/popups/game_popup_creature_over_limit.h"
#include "core/game_image_mgr.h"
#include "engine/sprite.h"

namespace shoptest {
namespace {

// Gives the notices their texts and pictures. openOverShop puts a notice above an open shop, so a
// test can tell a button that closes just the notice from one that takes the shop along.
class CreatureNoticeTest : public ShopTest {
public:
    void SetUp() override {
        ShopTest::SetUp();
        world.writeContent("language/Language_en.csv",
                           "Index,Text\r\n2,Buy\r\n165,Complete\r\n166,All of %s\r\n181,Full\r\n182,No room\r\n"
                           "183,Another theme?\r\n184,Themes\r\n179,Only one\r\n293,OK\r\n5200,Clownfish\r\n"
                           "5300,Coral arch\r\n");
        // Popup pictures come from the popup sheets.
        testkit::writeSheet(world, "img/popup/plist/popup_08.plist", "img/popup/plist/popup_08.png", 512, 256,
                            {{"fish_medal.png", eng::Rect(0, 0, 120, 120)},
                             {"deco_medal.png", eng::Rect(120, 0, 110, 110)},
                             {"overlimit_ico.png", eng::Rect(230, 0, 150, 150)}});
        // Read after writeSheet has created both files, and before a notice asks for its pictures.
        GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist("img/popup/plist/popup_08.plist",
                                                                   "img/popup/plist/popup_08.png");
        freshPlayer();
        GameUserData::getShareGameUserData()->setVIPDailyReward(false);
    }
    // The notice over the open shop, its opening over.
    GamePopupBase* openOverShop(const std::function<void()>& opener, ePOPUP_NUMBER kind) {
        open(eCREATURE_SHOP_OPEN_FISH, true);
        // The opener runs with the shop already open, which puts the notice on top. The result is
        // null if the notice did not open.
        opener();
        world.runFor(1.0);
        return popups->fnGetPopup(kind);
    }
    void closeAll() {
        popups->fnPopupDestroy();
        // One step after the destroy lets the world move on before the next case opens its popups.
        world.step();
    }
};

// Only the themes button of the full notice takes the shop away, leaving the theme popup on top.
// The other five buttons return to the shop.
TEST_F(CreatureNoticeTest, EachButtonClosesWhatItsNoticeSays) {
    struct Case {
        const char* name;
        ePOPUP_NUMBER kind;
        bool okButton;  // else the close button
        ePOPUP_NUMBER top;  // afterwards
        bool shopStays;
    };
    const Case cases[] = {
        {"full: themes", ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT, true, ePOPUP_NUMBER_THEME, false},
        {"full: close", ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT, false, ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, true},
        {"limit: OK", ePOPUP_NUMBER_CREATURE_OVER_LIMIT, true, ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, true},
        {"limit: close", ePOPUP_NUMBER_CREATURE_OVER_LIMIT, false, ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, true},
        {"collection: OK", ePOPUP_NUMBER_CREATURE_COMPLETE, true, ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, true},
        {"collection: close", ePOPUP_NUMBER_CREATURE_COMPLETE, false, ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GamePopupBase* notice = openOverShop(
            [&] {
                // The case's kind picks the opener here and the popup to look up below, so a new
                // kind needs a line here; otherwise nothing opens and the null check fails.
                if (c.kind == ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT) popups->fnGamePopupAquariumOverLimit();
                if (c.kind == ePOPUP_NUMBER_CREATURE_OVER_LIMIT) popups->fnGamePopupCreatureOverLimit();
                if (c.kind == ePOPUP_NUMBER_CREATURE_COMPLETE) popups->fnGamePopupCreatureComplete(fish(kOpenFish), nullptr);
            },
            c.kind);
        ASSERT_NE(notice, nullptr);
        ASSERT_EQ(popups->fnGetTopPopupNumber(), c.kind);
        eng::ui::Button* button = c.okButton ? notice->getOKBtn() : notice->getCloseBtn();
        ASSERT_NE(button, nullptr);
        world.tap(button);
        // The closed notice is released only after its animation, so looking it up right after the
        // tap would still be too early.
        world.runFor(1.0);
        EXPECT_EQ(popups->fnGetTopPopupNumber(), c.top);
        EXPECT_EQ(popups->fnGetPopup(c.kind), nullptr) << "released after its close";
        // Looks for the shop itself, since the top popup alone would not show a shop left open
        // beneath the theme popup.
        EXPECT_EQ(shop() != nullptr, c.shopStays);
        closeAll();
    }
}

// The notice needs either a fish or a decoration. With both or neither it does not open, and the
// line and width of those cases go unused.
TEST_F(CreatureNoticeTest, TheCollectionNoticeShowsTheMedalAndNameOfExactlyOneRecord) {
    struct Case {
        const char* name;
        bool withFish;
        bool withDeco;
        bool opens;
        std::string line;
        // The two medals have different widths in the test sheet, 120 and 110, so the width alone
        // tells which picture was chosen.
        float medalWidth;  // which picture: fish 120, decoration 110
    };
    const Case cases[] = {
        {"a fish", true, false, true, "All of Clownfish", 120.f},
        {"a decoration", false, true, true, "All of Coral arch", 110.f},
        {"both", true, true, false, "", 0.f},
        {"neither", false, false, false, "", 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popups->fnGamePopupCreatureComplete(c.withFish ? fish(kOpenFish) : nullptr,
                                            c.withDeco ? deco(kTutorialDeco) : nullptr);
        world.runFor(1.0);
        auto* notice = dynamic_cast<GamePopupCreatureComplete*>(popups->fnGetPopup(ePOPUP_NUMBER_CREATURE_COMPLETE));
        // Both sides are bools, so this also covers the cases in which no notice may appear.
        EXPECT_EQ(popups->fnGetTopPopupNumber() == ePOPUP_NUMBER_CREATURE_COMPLETE, c.opens);
        if (c.opens) {
            // The label and medal are read only for a notice that should exist; in the other cases
            // the pointer is expected to be null.
            ASSERT_NE(notice, nullptr);
            ASSERT_NE(notice->getNameLabel(), nullptr);
            // Text 166 is the pattern All of %s. The fish puts in text 5200, Clownfish, and the
            // decoration text 5300, Coral arch.
            EXPECT_EQ(notice->getNameLabel()->getString(), c.line);
            ASSERT_NE(notice->getMedal(), nullptr);
            EXPECT_EQ(notice->getMedal()->getContentSize().width, c.medalWidth);
            // Both medals share this position although their sizes differ.
            EXPECT_EQ(notice->getMedal()->getPosition(), eng::Vec2(315.f, 344.f));
        }
        closeAll();
    }
}

}  // namespace
}  // namespace shoptest
