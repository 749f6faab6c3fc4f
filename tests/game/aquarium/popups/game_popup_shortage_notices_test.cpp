// The event-coin and letters notices through their real buttons: their texts by creature group and where their
// buttons lead.
#include "game/aquarium/popups/creature_shop_fixture.h"

#include <functional>

#include "aquarium/popups/game_popup_lack_of_event_coin.h"
#include "aquarium/popups/game_popup_lack_of_word.h"
#include "engine/label.h"

namespace shoptest {
namespace {

class ShortageNoticeTest : public ShopTest {
public:
    // Each text is the letter t followed by its own index, so a label shows directly which entry
    // of the table it was read from.
    void SetUp() override {
        ShopTest::SetUp();
        std::string texts = "Index,Text\r\n";
        for (int n : {171, 176, 177, 410, 451, 453, 456, 458, 581, 588, 665, 666, 667})
            texts += std::to_string(n) + ",t" + std::to_string(n) + "\r\n";
        world.writeContent("language/Language_en.csv", texts);
        freshPlayer();
        GameUserData::getShareGameUserData()->setVIPDailyReward(false);
    }
    // Gives nullptr when the notice is not open, which the tests assert against before they read
    // its labels.
    GamePopupLackOfEventCoin* eventCoinNotice() const {
        return dynamic_cast<GamePopupLackOfEventCoin*>(popups->fnGetPopup(ePOPUP_NUMBER_LACK_OF_EVENT_COIN));
    }
    void closeAll() {
        popups->fnPopupDestroy();
        world.step();
    }
};

TEST_F(ShortageNoticeTest, TheEventCoinNoticeReadsItsTextsByGroupWhileAnEventRuns) {
    struct Case {
        const char* name;
        int group;
        bool event;
        bool decoration;
        std::string message;
        std::string button;
    };
    // Without a running event, for a decoration and for group 1, the notice falls back to texts
    // 176 and 177. The two rows for group 2 differ just in the event, which moves them from 176 to
    // 453. Groups 2 and 3 have button texts of their own, the later groups share 588, and group 12
    // reads the same message as group 5.
    const Case cases[] = {
        {"a decoration", 0, true, true, "t176", "t177"},
        {"group 2 without an event", 2, false, false, "t176", "t177"},
        {"group 1 during an event", 1, true, false, "t176", "t177"},
        {"group 2", 2, true, false, "t453", "t451"},
        {"group 3", 3, true, false, "t458", "t456"},
        {"group 5", 5, true, false, "t581", "t588"},
        {"group 6", 6, true, false, "t665", "t588"},
        {"group 8", 8, true, false, "t666", "t588"},
        {"group 11", 11, true, false, "t667", "t588"},
        {"group 12", 12, true, false, "t581", "t588"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.event) runEvent();
        // The group is written into the shared fish record, so it is set back to 0 further down,
        // before the next row.
        fish(kOpenFish)->eEventType = eCREATURE_EVENT_TYPE(c.group);
        // Exactly one of the two creatures is given: the decoration row passes a null fish, the
        // others a null decoration.
        popups->fnGamePopupLackOfEventCoin(c.decoration ? nullptr : fish(kOpenFish),
                                           c.decoration ? deco(kTutorialDeco) : nullptr, eAQUARIUM_COLOR_KIND_AD,
                                           eAQUARIUM_FISH_SIZE_KIND(2));
        world.runFor(1.0);
        GamePopupLackOfEventCoin* notice = eventCoinNotice();
        ASSERT_NE(notice, nullptr);
        ASSERT_NE(notice->getMessageLabel(), nullptr);
        EXPECT_EQ(notice->getMessageLabel()->getString(), c.message);
        ASSERT_NE(notice->getOKBtn(), nullptr);
        EXPECT_EQ(notice->getOKBtn()->getTitleText(), c.button);
        fish(kOpenFish)->eEventType = eCREATURE_EVENT_TYPE(0);
        closeAll();
        // Ends the event by leaving a table with nothing but its heading. The loaded events are
        // destroyed before the file is read again, so a later row without an event does not see
        // this one.
        world.writeContent("data/event.csv", "StartYear\r\n");
        GameData::getShareGameData()->fnEventDataDestroy();
        GameData::getShareGameData()->fnEventDataRead();
    }
}

TEST_F(ShortageNoticeTest, TheNoticesButtonsLeadToTheRouletteOrTheMissions) {
    struct Case {
        const char* name;
        bool letters;  // the letters notice, else the event-coin one for a fish of `group`
        int group;
        int boardsCleared;
        ePOPUP_NUMBER next;
    };
    // Group 1 leads to the roulette. Group 6 and the letters notice lead to the missions, where
    // one cleared board brings up the congratulation. The letters notice is opened without a
    // creature, so its group of 0 is just a filler.
    const Case cases[] = {
        {"event coins, group 1", false, 1, 0, ePOPUP_NUMBER_ROULETTE},
        {"event coins, group 6, one board cleared", false, 6, 1, ePOPUP_NUMBER_CONGRATS},
        {"letters, one board cleared", true, 0, 1, ePOPUP_NUMBER_CONGRATS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runEvent();
        GameUserData::getShareGameUserData()->setDailyMissionAllClearCount(c.boardsCleared);
        fish(kOpenFish)->eEventType = eCREATURE_EVENT_TYPE(c.group);
        // The shop is opened beneath the notice so that its absence after the tap shows that the
        // button closed the whole stack before opening the next popup.
        open(eCREATURE_SHOP_OPEN_FISH, true);
        if (c.letters) {
            popups->fnGamePopupLackOfWord();
        } else {
            popups->fnGamePopupLackOfEventCoin(fish(kOpenFish), nullptr, eAQUARIUM_COLOR_KIND_AD,
                                               eAQUARIUM_FISH_SIZE_KIND(2));
        }
        world.runFor(1.0);
        const ePOPUP_NUMBER own = c.letters ? ePOPUP_NUMBER_LACK_OF_WORD : ePOPUP_NUMBER_LACK_OF_EVENT_COIN;
        // Looked up through the common base class, because the two notices are different types and
        // the test needs just their OK button.
        GamePopupBase* notice = popups->fnGetPopup(own);
        ASSERT_NE(notice, nullptr);
        world.tap(notice->getOKBtn());
        world.runFor(1.0);
        EXPECT_EQ(popups->fnGetTopPopupNumber(), c.next);
        EXPECT_EQ(shop(), nullptr) << "every popup closed first";
        EXPECT_EQ(popups->fnGetPopup(own), nullptr);
        fish(kOpenFish)->eEventType = eCREATURE_EVENT_TYPE(0);
        closeAll();
    }
}

}  // namespace
}  // namespace shoptest
