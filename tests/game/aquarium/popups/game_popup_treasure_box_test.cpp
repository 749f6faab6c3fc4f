// The treasure chest's offer and result through their real buttons and the back key, over the aquarium with a
// landed chest: one payment per opening of the offer, the decline, and what closing the result does.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "aquarium/aquarium.h"
#include "aquarium/popups/game_popup_treasure_box.h"
#include "aquarium/popups/game_popup_treasure_box_result.h"
#include "core/game_image_mgr.h"
#include "data/coin_credit.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/label.h"
#include "engine/settings_store.h"
#include "engine/ui/button.h"
#include "game/aquarium/aquarium_fixture.h"
#include "game/popup/popup_fixture.h"
#include "platform/skeleton/skeleton_fixture.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// The tests follow one path: landed() gives an aquarium with a chest waiting, tapChest() opens the
// offer, and the offer's OK credits the coins and leads to the result, whose OK opens the chest.
// What was paid and when the wait restarted is read from the player's record and, through
// reloaded(), from the store on disk. Popups are looked up through the manager, so offer() and
// result() give null once they are released. kLongAgo is the number of seconds by which landed()
// sets the last chest back.
constexpr int kLongAgo = 400;

// Serves the plain tests directly and the parameterised ones through ChestPayment. The popup
// pointers its helpers return are borrowed: they go stale once time has run past the popup's
// close, so look the popup up again after that.
class TreasureBoxPopupTest : public aquatest::AquariumTest {
protected:
    void SetUp() override {
        // The base class goes first. The files written after it have to be in place before a test
        // enters the aquarium and opens the popups that use them.
        AquariumTest::SetUp();
        popuptest::writePopupSheet(world);
        world.writePng("img/aquarium/treasurebox/chest_lock.png", 150, 130);
        world.writePng("img/common/coin_137.png", 137, 137);
        for (const char* name : {"bubble", "treasurebox_wait_effect", "treasurebox_open_bubble", "treasurebox_dust"})
            aquatest::writeParticle(world, std::string("img/Particles/") + name + ".plist");
        world.writeContent("img/aquarium/treasurebox/chest.json", skeltest::kSkeletonJson);
        world.writeContent("img/aquarium/treasurebox/chest.atlas", skeltest::kAtlas);
        // Each row is an index and its text. Row 442 is the one the offer's line label must show.
        world.writeContent("language/Language_en.csv", "Index,Text\r\n31,Open\r\n165,Found\r\n293,OK\r\n"
                                                       "441,Treasure\r\n442,Open the chest?\r\n");
    }
    // The result's line picture comes from a loaded sheet, as popup pictures do.
    void loadLinePicture() {
        testkit::writeSheet(world, "img/popup/plist/popup_07.plist", "img/popup/plist/popup_07.png", 512, 128,
                            {{"coin_bg.png", eng::Rect(0, 0, 320, 84)}});
        GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist("img/popup/plist/popup_07.plist",
                                                                   "img/popup/plist/popup_07.png");
    }
    // The payment test's listener holds references to local variables and is registered outside
    // the fixture, so it must not outlive the test, however the test ends.
    void TearDown() override { lumareef::setCoinCreditListener(nullptr); }

    // The aquarium with its chest landed and waiting for a tap; the last chest dealt with long ago.
    Aquarium* landed() {
        Aquarium* aquarium = enter(1);
        GameUserData* user = GameUserData::getShareGameUserData();
        user->setFirstStart(true);
        user->setTreasureBoxNotOpen(false);
        // With the clock at T the stored time becomes T - 400, far enough back for a chest to
        // arrive within the time run below. It is set before open(), so that the aquarium starts
        // with it.
        user->setTreasureBox(eng::Clock::instance().now() - kLongAgo);
        open();
        world.step();
        world.runFor(5.6);
        return aquarium;
    }
    // Taps the landed chest; the offer, its opening over.
    GamePopupTreasureBox* tapChest(Aquarium* aquarium) {
        eng::ui::Button* chest = aquarium->getTreasureBox();
        // Without a chest the caller gets null, and its assertion reports that instead of the tap
        // running on a null button.
        if (chest == nullptr) return nullptr;
        world.tap(chest);
        world.runFor(1.0);
        return offer();
    }
    // Null both when there is no such popup and when the object under that number has another
    // type; result() works the same way.
    GamePopupTreasureBox* offer() const {
        return dynamic_cast<GamePopupTreasureBox*>(popups()->fnGetPopup(ePOPUP_NUMBER_TREASURE_BOX));
    }
    GamePopupTreasureBoxResult* result() const {
        return dynamic_cast<GamePopupTreasureBoxResult*>(popups()->fnGetPopup(ePOPUP_NUMBER_TREASURE_BOX_RESULT));
    }
    static GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }
    static GameUserData* user() { return GameUserData::getShareGameUserData(); }
    static int storedInt(const char* key) { return eng::SettingsStore::instance().getIntegerForKey(key); }
    // A new player record over what the store holds on disk: only flushed writes survive.
    static GameUserData* reloaded() {
        // The old record is destroyed before the store is reopened, so the new one can take its
        // values only from what was written to disk. Pointers to the old record are invalid from
        // here on.
        GameUserData::fnClassDestroy();
        eng::SettingsStore::instance().reopen();
        return GameUserData::getShareGameUserData();
    }
    // A coin flight is recognised by its sound. The count covers the whole log, so a test compares
    // two readings and does not rely on one.
    size_t coinFlights() const {
        size_t n = 0;
        for (const eng::AudioCall& call : world.audioCalls())
            if (call.op == eng::AudioOp::PlayEffect && call.file == "sound/Coins.ogg") ++n;
        return n;
    }
};

TEST_F(TreasureBoxPopupTest, TheOfferShowsTheClosedChestAndTheOpenButtonsContent) {
    GamePopupTreasureBox* popup = tapChest(landed());
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popups()->fnGetTopPopupNumber(), ePOPUP_NUMBER_TREASURE_BOX);
    ASSERT_NE(popup->getPopupBG(), nullptr);
    EXPECT_EQ(popup->getPopupBG()->getContentSize(), eng::Size(630.f, 542.f));
    ASSERT_NE(popup->getChest(), nullptr);
    EXPECT_EQ(popup->getChest()->getPosition(), eng::Vec2(315.f, 330.f));
    EXPECT_FLOAT_EQ(popup->getChest()->getScale(), 1.3f);
    ASSERT_NE(popup->getLineLabel(), nullptr);
    EXPECT_EQ(popup->getLineLabel()->getString(), "Open the chest?");
    EXPECT_EQ(popup->getLineLabel()->getPosition(), eng::Vec2(315.f, 165.f));
    ASSERT_NE(popup->getButtonContent(), nullptr);
    // The content is a child of the OK button and so follows wherever the button goes.
    EXPECT_EQ(popup->getButtonContent()->getParent(), popup->getOKBtn());
}

// Whichever of the open button and a delivered offer comes first pays; the other finds the chest paid.
enum PayStep { Button, Offer };
struct PayCase {
    // Becomes part of the test's name through the generator below, so it has to be unique and made
    // of letters, digits or underscores, as GoogleTest demands.
    const char* name;
    std::vector<PayStep> steps;
};
const PayCase kPayCases[] = {
    {"TheOpenButton", {Button}},
    {"TheButtonThenAnOfferWhileThePopupCloses", {Button, Offer}},
    {"AnOfferThenTheButton", {Offer, Button}},
    {"TheButtonTwice", {Button, Button}},
    {"AnOfferTwice", {Offer, Offer}},
};

// GoogleTest finds this overload by the argument's namespace and uses it to show the parameter in
// its messages. Without it the struct would be printed as raw bytes.
void PrintTo(const PayCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds GetParam() to a fixture that is already a test class, so the shared base
// needs no change.
class ChestPayment : public TreasureBoxPopupTest, public ::testing::WithParamInterface<PayCase> {};

// Each order of steps must come to the same end: a single credit, the opening count up by one, and
// the same values on disk after a reload.
TEST_P(ChestPayment, PaysOncePerOpeningOfTheOfferAndFlushesIt) {
    Aquarium* aquarium = landed();
    ASSERT_NE(tapChest(aquarium), nullptr);
    const int coins = user()->getCoinCount();
    const int opened = user()->getTreasureBoxOpenCount();
    // Gets one entry per credit, telling whether the result was already on top at that moment.
    // Comparing it with {false} checks number and order at once: two credits would give two
    // entries, and a late one would give {true}.
    std::vector<bool> resultShownAtCredit;
    lumareef::setCoinCreditListener([&](int, lumareef::CoinSource) {
        resultShownAtCredit.push_back(popups()->fnGetTopPopupNumber() == ePOPUP_NUMBER_TREASURE_BOX_RESULT);
    });
    // The steps follow one another while the offer closes: it is still there to be reached.
    for (PayStep step : GetParam().steps) {
        if (step == Button) {
            // The offer is looked up anew at each step, because an earlier step may have closed
            // it; once it is gone, the tap is left out.
            if (GamePopupTreasureBox* still = offer()) world.tap(still->getOKBtn());
        } else {
            // The delivered offer reaches the popup through the manager by its number, without any
            // button.
            popups()->fnCompleteWatchRewardADS(ePOPUP_NUMBER_TREASURE_BOX);
        }
    }
    EXPECT_EQ(popups()->fnGetTopPopupNumber(), ePOPUP_NUMBER_TREASURE_BOX_RESULT);
    lumareef::setCoinCreditListener(nullptr);
    EXPECT_EQ(resultShownAtCredit, std::vector<bool>{false}) << "one credit, before the result shows";
    const int paid = user()->getCoinCount() - coins;
    // Only the range is fixed, with both ends allowed: 150 and 600 pass, 601 fails. The later
    // checks therefore compare with the amount actually paid.
    EXPECT_GE(paid, 150);
    EXPECT_LE(paid, 600);
    EXPECT_EQ(user()->getTreasureBoxOpenCount(), opened + 1);
    world.runFor(2.0);
    EXPECT_EQ(user()->getCoinCount(), coins + paid) << "the chest's opening pays nothing more";
    GameUserData* stored = reloaded();
    EXPECT_EQ(stored->getCoinCount(), coins + paid);
    EXPECT_EQ(stored->getTreasureBoxOpenCount(), opened + 1);
    // Paying also restarts the wait: the stored time has moved from 400 seconds back to the
    // present.
    EXPECT_EQ(storedInt("TreasureBoxTime"), eng::Clock::instance().now());
}

INSTANTIATE_TEST_SUITE_P(Orders, ChestPayment, ::testing::ValuesIn(kPayCases),
                         [](const ::testing::TestParamInfo<PayCase>& info) { return std::string(info.param.name); });

// The amount stands in the line picture, or in an empty line of the same place when the picture is missing.
TEST_F(TreasureBoxPopupTest, TheResultShowsTheCreditedAmountAndItsOkOpensTheChest) {
    // The round without the picture has to come first, because the sheet stays loaded for the
    // rounds after it; nothing here unloads it.
    for (const bool picture : {false, true}) {
        SCOPED_TRACE(picture ? "with the line picture" : "without it");
        if (picture) loadLinePicture();
        Aquarium* aquarium = landed();
        GamePopupTreasureBox* popup = tapChest(aquarium);
        ASSERT_NE(popup, nullptr);
        const int coins = user()->getCoinCount();
        world.tap(popup->getOKBtn());
        world.runFor(1.0);
        GamePopupTreasureBoxResult* shown = result();
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(popups()->fnGetTopPopupNumber(), ePOPUP_NUMBER_TREASURE_BOX_RESULT);
        EXPECT_EQ(popups()->fnGetPopup(ePOPUP_NUMBER_TREASURE_BOX), nullptr) << "the offer is released";
        eng::Label* amount = shown->getAmountLabel();
        ASSERT_NE(amount, nullptr);
        // The text is compared with the real change in coins. Going from 100 to 300 would have to
        // read "+ 200".
        EXPECT_EQ(amount->getString(), "+ " + std::to_string(user()->getCoinCount() - coins));
        ASSERT_NE(amount->getParent(), nullptr);
        EXPECT_EQ(amount->getParent()->getParent(), shown->getPopupBG());
        EXPECT_EQ(amount->getParent()->getPosition(), eng::Vec2(315.f, 197.5f));
        EXPECT_EQ(amount->getParent()->getContentSize(), picture ? eng::Size(320.f, 84.f) : eng::Size(300.f, 80.f));
        // The label keeps its x and sits at half the line's height: 84 / 2 = 42 in the picture, 80
        // / 2 = 40 in the empty line.
        EXPECT_EQ(amount->getPosition(), eng::Vec2(134.f, picture ? 42.f : 40.f));
        EXPECT_FALSE(shown->getCloseBtn()->isVisible());
        EXPECT_EQ(shown->getPopupBG()->getOpacity(), 229);
        world.tap(shown->getOKBtn());
        // The animation changes at once on OK, before any time runs. The chest and the result are
        // gone only after the seconds that follow.
        EXPECT_EQ(aquarium->getTreasureBoxSpine()->getCurrent(0)->getAnimationName(), "open");
        world.runFor(6.0);
        EXPECT_EQ(aquarium->getTreasureBox(), nullptr);
        EXPECT_EQ(result(), nullptr);
        // Moves the hub on to another state, so that the next round's landed() enters the aquarium
        // anew.
        goThrough({eGAME_STATE_DATA_LOAD});
    }
}

// Declining pays nothing and does not count as an opening, yet it takes the chest away and writes
// a new start of the wait to disk.
TEST_F(TreasureBoxPopupTest, DecliningRestartsTheWaitOnlyAndRemovesTheChest) {
    Aquarium* aquarium = landed();
    // Read before the tap: this is the time 400 seconds back that the decline must replace with
    // the present.
    const int waitStart = user()->getTreasureBox();
    GamePopupTreasureBox* popup = tapChest(aquarium);
    ASSERT_NE(popup, nullptr);
    const int coins = user()->getCoinCount();
    const int opened = user()->getTreasureBoxOpenCount();
    world.tap(popup->getCloseBtn());
    world.runFor(3.0);
    EXPECT_TRUE(popups()->getPopupStack().empty());
    EXPECT_EQ(aquarium->getTreasureBox(), nullptr);
    EXPECT_EQ(user()->getCoinCount(), coins);
    GameUserData* stored = reloaded();
    EXPECT_EQ(stored->getCoinCount(), coins);
    EXPECT_EQ(stored->getTreasureBoxOpenCount(), opened);
    EXPECT_NE(storedInt("TreasureBoxTime"), waitStart);
    EXPECT_EQ(storedInt("TreasureBoxTime"), eng::Clock::instance().now());
}

// Unlike the close button, the back key is no decision: the chest stays and can be tapped, and the
// start of the wait is not touched.
TEST_F(TreasureBoxPopupTest, TheBackKeyOnTheOfferChangesNothingAndTheChestCanBeTappedAgain) {
    Aquarium* aquarium = landed();
    const int waitStart = user()->getTreasureBox();
    const int coins = user()->getCoinCount();
    ASSERT_NE(tapChest(aquarium), nullptr);
    EXPECT_TRUE(popups()->fnBackKey());
    world.runFor(1.0);
    EXPECT_TRUE(popups()->getPopupStack().empty());
    EXPECT_EQ(offer(), nullptr);
    ASSERT_NE(aquarium->getTreasureBox(), nullptr);
    EXPECT_TRUE(aquarium->getTreasureBox()->isEnabled());
    EXPECT_EQ(user()->getTreasureBox(), waitStart);
    EXPECT_EQ(user()->getCoinCount(), coins);
    EXPECT_NE(tapChest(aquarium), nullptr);
    EXPECT_EQ(popups()->fnGetTopPopupNumber(), ePOPUP_NUMBER_TREASURE_BOX);
    EXPECT_FALSE(offer()->getPaid()) << "a new opening, built afresh";
}

// In both cases the coins were credited before the result appeared. What differs is the show: with
// an aquarium the chest starts to open, without one the coins fly straight away.
TEST_F(TreasureBoxPopupTest, TheBackKeyOnTheResultActsAsItsOk) {
    struct Case {
        const char* name;
        bool aquarium;
    };
    for (const Case c : {Case{"the chest opens", true}, Case{"without an aquarium the coins fly", false}}) {
        SCOPED_TRACE(c.name);
        Aquarium* aquarium = landed();
        GamePopupTreasureBox* popup = tapChest(aquarium);
        ASSERT_NE(popup, nullptr);
        world.tap(popup->getOKBtn());
        world.runFor(1.0);
        ASSERT_EQ(popups()->fnGetTopPopupNumber(), ePOPUP_NUMBER_TREASURE_BOX_RESULT);
        // Only the hub's pointer is cleared. The aquarium lives on, so the test can still read its
        // chest's animation and hand it back later.
        if (!c.aquarium) hub->setAquarium(nullptr);
        const size_t flights = coinFlights();
        EXPECT_TRUE(popups()->fnBackKey());
        EXPECT_TRUE(popups()->getPopupStack().empty());
        if (c.aquarium) {
            EXPECT_EQ(aquarium->getTreasureBoxSpine()->getCurrent(0)->getAnimationName(), "open");
            // Checked right after the key, when the chest has only begun to open and no flight has
            // started.
            EXPECT_EQ(coinFlights(), flights);
        } else {
            EXPECT_EQ(coinFlights(), flights + 1);
            EXPECT_EQ(aquarium->getTreasureBoxSpine()->getCurrent(0)->getAnimationName(), "normal");
            // Handed back before time runs on and the state changes, so that the rest of the round
            // has its aquarium again.
            hub->setAquarium(aquarium);
        }
        world.runFor(6.0);
        goThrough({eGAME_STATE_DATA_LOAD});
    }
}

}  // namespace
