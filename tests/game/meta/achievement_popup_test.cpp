// The achievement board on screen: its rows for the stored steps, a claim and a claim of every step, the coins
// and stored steps they leave, and the claim-all button's state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_base.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/achievement_records.h"
#include "engine/label.h"
#include "engine/settings_store.h"
#include "engine/ui/button.h"
#include "meta/game_popup_achievement.h"
#include "meta/game_popup_achievement_item.h"
#include "meta_popup_fixture.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Feeding (kind 6) in four steps, the last of no coins; chests (kind 5) in two; fish copies (kind 1) in one.
constexpr const char* kTable =
    "kind,uisort,kindsort,condition,reward,titleIndex,textIndex,ico_filename\r\n"
    "6,1,1,5,50,595,615,popup/achievement/ico_06.png\r\n"
    "6,1,2,20,100,595,615,popup/achievement/ico_06.png\r\n"
    "6,1,3,60,0,595,615,popup/achievement/ico_06.png\r\n"
    "6,1,4,80,150,595,615,popup/achievement/ico_06.png\r\n"
    "5,2,1,3,100,595,615,popup/achievement/ico_05.png\r\n"
    "5,2,2,10,150,595,615,popup/achievement/ico_05.png\r\n"
    "1,3,1,3,75,595,615,popup/achievement/ico_01.png\r\n";

// Fixture for a board over the fixed table above. Progress comes from the user's counts (food,
// opened chests), while the steps already claimed sit in the settings store, one number per kind.
// The tests set these before opening, then call the button handlers directly and read back coins,
// labels and store.
class AchievementBoardTest : public metatest::MetaPopupTest {
protected:
    void SetUp() override {
        MetaPopupTest::SetUp();
        // 595 and 615 are the title and text indices that the table's rows name, so a title reads
        // "Step" and its step number; 34 is the title of the claim-all button.
        writeLanguageRows("595,Step %d\r\n615,Reach %d\r\n409,Take\r\n591,Done\r\n34,All\r\n662,Achievements\r\n");
        world.writeContent("data/aquarium_achievement.csv", kTable);
    }
    GameUserData* user() const { return GameUserData::getShareGameUserData(); }
    // Gives null when the popup is absent or of another type, so the tests assert on the result
    // before using it.
    GamePopupAchievement* open() {
        popups->fnGamePopupAchievement();
        settle();
        return dynamic_cast<GamePopupAchievement*>(popup(ePOPUP_NUMBER_ACHIEVEMENT));
    }
    // Matches on the record the item holds now, so a row is still found after a claim has moved it
    // to its next step; null when no row shows the kind.
    static GamePopupAchievementItem* row(GamePopupAchievement* board, eACHIEVEMENT_TYPE kind) {
        for (GamePopupAchievementItem* item : board->getItems())
            if (item->getRecord()->eKind == kind) return item;
        return nullptr;
    }
    // The number of steps claimed for the kind; -1 tells a key that was never written from a
    // stored 0.
    static int stored(int kind) {
        return eng::SettingsStore::instance().getIntegerForKey(("achievement_" + std::to_string(kind)).c_str(), -1);
    }
    // Counted by the coin sound and cumulative over the test, so a test with several claims
    // compares running totals or subtracts an earlier one.
    size_t flights() const { return popuptest::plays(world, "sound/Coins.ogg"); }
    // The claim button's picture is drawn in the tint; its caption and coin count in white, its glow in its own tint.
    static void expectDrawnTint(const GamePopupAchievementItem* item, eng::Color3B tint) {
        // A failed ASSERT here leaves only this helper; the calling test runs on.
        const eng::ui::Button* button = item->getRewardBtn();
        ASSERT_NE(button, nullptr);
        for (const eng::Node* picture : {button->getRendererNormal(), button->getRendererClicked()})
            EXPECT_EQ(picture->getDisplayedColor(), tint);
        std::vector<const eng::Label*> labels;
        labelsUnder(button, labels);
        EXPECT_EQ(labels.size(), 2u);  // the caption and the coin count
        for (const eng::Label* label : labels) {
            SCOPED_TRACE(label->getString());
            // The colour compared is the one drawn, so a button tint passed down to its labels
            // would show up here.
            EXPECT_EQ(label->getDisplayedColor(), eng::Color3B(255, 255, 255));
        }
        EXPECT_EQ(item->getGlow()->getDisplayedColor(), eng::Color3B(81, 159, 165));
    }
    // Walks all descendants depth first, so labels are found however deep the button nests them;
    // the starting node itself is not collected.
    static void labelsUnder(const eng::Node* node, std::vector<const eng::Label*>& out) {
        for (const eng::Node* child : node->getChildren()) {
            if (const auto* label = dynamic_cast<const eng::Label*>(child)) out.push_back(label);
            labelsUnder(child, out);
        }
    }
};

TEST_F(AchievementBoardTest, ClaimPaysTheStepStoresItAndFliesFromTheClaimButton) {
    // A count of 30 reaches steps 1 (5) and 2 (20) but not step 3 (60), so two claims are ready
    // one after the other.
    user()->setFoodCount(30);
    GamePopupAchievement* board = open();
    ASSERT_NE(board, nullptr);
    GamePopupAchievementItem* feed = row(board, eACHIEVEMENT_TYPE_FEED);
    ASSERT_NE(feed, nullptr);
    ASSERT_NE(feed->getRewardBtn(), nullptr);
    EXPECT_EQ(feed->getTitleLabel()->getString(), "Step 1");
    // The count is not capped at the condition of an unclaimed step: 30 stays 30 against 5.
    EXPECT_EQ(feed->getProgressLabel()->getString(), "30 / 5");
    EXPECT_TRUE(feed->getGlow()->isVisible());
    expectDrawnTint(feed, eng::Color3B(81, 159, 165));  // reached
    const int before = user()->getCoinCount();

    feed->CBRewardBtn(nullptr, TouchEventType::ENDED);
    EXPECT_EQ(user()->getCoinCount(), before + 50);
    EXPECT_EQ(GameBase::getShareGameBase()->getBeforeCoin(), before);  // the counter counts up from there
    // The store holds how many steps are claimed, so a stored 1 makes the row show step 2.
    EXPECT_EQ(stored(6), 1);
    EXPECT_EQ(feed->getTitleLabel()->getString(), "Step 2");
    EXPECT_EQ(feed->getProgressLabel()->getString(), "30 / 20");
    EXPECT_EQ(flights(), 1u);

    // Steps 2 and 3 in turn; step 3 pays nothing and flies nothing; step 4 is not reached.
    feed->CBRewardBtn(nullptr, TouchEventType::ENDED);
    EXPECT_EQ(user()->getCoinCount(), before + 150);
    // Step 3 (60) is now reached. The count changes outside the board, so the row is refreshed
    // before its claim.
    user()->setFoodCount(60);
    feed->fnUpdate();
    feed->CBRewardBtn(nullptr, TouchEventType::ENDED);
    EXPECT_EQ(user()->getCoinCount(), before + 150);
    // The coinless step is stored like the others, which is what lets the row move on to step 4.
    EXPECT_EQ(stored(6), 3);
    EXPECT_EQ(flights(), 2u);
    // 60 is short of step 4's 80, so the tap that follows must leave the stored step at 3.
    EXPECT_FALSE(feed->fnRewardCheck());
    feed->CBRewardBtn(nullptr, TouchEventType::ENDED);
    EXPECT_EQ(stored(6), 3);
    EXPECT_FALSE(feed->getGlow()->isVisible());
    expectDrawnTint(feed, eng::Color3B(164, 203, 207));  // waiting
}

TEST_F(AchievementBoardTest, ClaimAllPaysEveryReachedStepInOneFlight) {
    // The counts to set, then what one tap must leave: coins paid, stored step of each kind,
    // flights started, and whether the button is still enabled.
    struct Case {
        const char* name;
        int food, chests;
        int coins;
        int feedStep, chestStep;
        size_t flights;
        bool stillOn;
    };
    // With 100 food and 12 chests the tap pays 150 for feeding and 250 for chests, 400 in all.
    // Step 4's condition of 80 is met as well, so the button stays enabled.
    const Case cases[] = {
        // Feeding stops at its coinless third step, its reached fourth left for the next tap; chests take both.
        {"several steps of two kinds", 100, 12, 50 + 100 + 0 + 100 + 150, 3, 2, 1, true},
        {"one step", 6, 0, 50, 1, 0, 1, false},
        {"nothing reached", 0, 0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case's board goes before the game data, so no open row outlives the data behind
        // it.
        clearPopups();
        GameData::fnClassDestroy();
        // Claims of the case before are undone; otherwise "one step" would start with feeding
        // already at step 3.
        for (int kind : {5, 6})
            eng::SettingsStore::instance().setIntegerForKey(("achievement_" + std::to_string(kind)).c_str(), 0);
        user()->setFoodCount(c.food);
        user()->setTreasureBoxOpenCount(c.chests);
        GamePopupAchievement* board = open();
        ASSERT_NE(board, nullptr);
        ASSERT_NE(board->getAllBtn(), nullptr);
        // The expected coins can stand for "something to claim" because no case here reaches only
        // a coinless step.
        EXPECT_EQ(board->getAllBtn()->isEnabled(), c.coins > 0);
        const int before = user()->getCoinCount();
        const size_t flown = flights();
        // Called directly even when the button is disabled: with nothing reached, the handler
        // itself must pay and store nothing.
        board->CBAllBtnBtn(nullptr, TouchEventType::ENDED);
        EXPECT_EQ(user()->getCoinCount(), before + c.coins);
        EXPECT_EQ(stored(6), c.feedStep);
        EXPECT_EQ(stored(5), c.chestStep);
        EXPECT_EQ(flights() - flown, c.flights);
        EXPECT_EQ(board->getAllBtn()->isEnabled(), c.stillOn);
        EXPECT_EQ(testkit::World::runningActions(board->getAllBtn()), 0u);  // the pulse stops either way
        // The tap may land mid-pulse, so stopping must also put the scale back.
        EXPECT_EQ(board->getAllBtn()->getScale(), 1.f);
    }
}

TEST_F(AchievementBoardTest, ClaimAllButtonPulsesExactlyWhileARowCanClaim) {
    struct Case {
        int food;
        bool on;
    };
    // 4 and 5 lie on either side of the first feeding step's condition. Nothing is claimed here,
    // so the stored steps need no reset between cases.
    for (const Case c : {Case{0, false}, Case{4, false}, Case{5, true}, Case{500, true}}) {
        SCOPED_TRACE(c.food);
        clearPopups();
        user()->setFoodCount(c.food);
        GamePopupAchievement* board = open();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->getAllBtn()->isEnabled(), c.on);
        EXPECT_EQ(testkit::World::runningActions(board->getAllBtn()) > 0, c.on);
        EXPECT_EQ(board->getAllBtn()->getScale(), 1.f);
    }
}

// The last claimable step taken by its own button stops the pulse.
TEST_F(AchievementBoardTest, LastClaimStopsThePulse) {
    // Exactly the first feeding step is reached, so a single claim leaves nothing for the
    // claim-all button, which must follow a claim made in a row.
    user()->setFoodCount(5);
    GamePopupAchievement* board = open();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->getAllBtn()->isEnabled());
    row(board, eACHIEVEMENT_TYPE_FEED)->CBRewardBtn(nullptr, TouchEventType::ENDED);
    EXPECT_FALSE(board->getAllBtn()->isEnabled());
    EXPECT_EQ(testkit::World::runningActions(board->getAllBtn()), 0u);
}

TEST_F(AchievementBoardTest, ReopenedBoardShowsTheStoredSteps) {
    // All four feeding steps are reached, but claim-all stops after the coinless third, so 3 is
    // stored and step 4 is next.
    user()->setFoodCount(100);
    GamePopupAchievement* board = open();
    ASSERT_NE(board, nullptr);
    board->CBAllBtnBtn(nullptr, TouchEventType::ENDED);
    board->CBCloseBtn(nullptr, TouchEventType::ENDED);
    settle();
    world.step();
    EXPECT_EQ(popup(ePOPUP_NUMBER_ACHIEVEMENT), nullptr);  // released after its close
    // Without this the board could show steps still held in memory, and the test would not prove
    // that they were stored.
    GameData::fnClassDestroy();                            // read again from the store
    user()->setFoodCount(100);
    board = open();
    ASSERT_NE(board, nullptr);
    GamePopupAchievementItem* feed = row(board, eACHIEVEMENT_TYPE_FEED);
    EXPECT_EQ(feed->getTitleLabel()->getString(), "Step 4");
    EXPECT_EQ(feed->getProgressLabel()->getString(), "100 / 80");
}

TEST_F(AchievementBoardTest, FinishedRowShowsTheDoneLabelAndNoClaimButton) {
    // Both chest steps count as claimed, so no next step exists. The key is written before the
    // board opens.
    eng::SettingsStore::instance().setIntegerForKey("achievement_5", 2);
    GamePopupAchievement* board = open();
    ASSERT_NE(board, nullptr);
    GamePopupAchievementItem* chests = row(board, eACHIEVEMENT_TYPE_TREASURE_BOX);
    EXPECT_FALSE(chests->getRewardBtn()->isVisible());
    EXPECT_TRUE(chests->getFinishedLabel()->isVisible());
    // A finished row stays on its last step and shows it as full, 10 / 10, although the test sets
    // no chest count.
    EXPECT_EQ(chests->getTitleLabel()->getString(), "Step 2");
    EXPECT_EQ(chests->getProgressLabel()->getString(), "10 / 10");
}

TEST_F(AchievementBoardTest, OpeningClearsThePanelsPendingReward) {
    user()->setFoodCount(5);
    // The check finds the reached feeding step and leaves its kind pending; the assertion after it
    // makes sure there is something for the opening to clear.
    GameData::getShareGameData()->fnAchievementRewardCheck();
    ASSERT_EQ(GameData::getShareGameData()->getAchievementRewardInfo(), eACHIEVEMENT_TYPE_FEED);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(GameData::getShareGameData()->getAchievementRewardInfo(), eACHIEVEMENT_TYPE(0));
}

TEST_F(AchievementBoardTest, ButtonsWaitForTheBoardOnTopAndTheLevelUpLock) {
    user()->setFoodCount(5);
    GamePopupAchievement* board = open();
    ASSERT_NE(board, nullptr);
    // The cases share one board, so the paying one comes last: once step 1 is claimed, a count of
    // 5 reaches nothing further and no tap could pay.
    struct Case {
        const char* name;
        TouchEventType event;
        bool lock;
        bool pays;
    };
    const Case cases[] = {{"touch began", TouchEventType::BEGAN, false, false},
                          {"level-up lock", TouchEventType::ENDED, true, false},
                          {"free", TouchEventType::ENDED, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popups->setLevelUpLock(c.lock);
        const int before = user()->getCoinCount();
        row(board, eACHIEVEMENT_TYPE_FEED)->CBRewardBtn(nullptr, c.event);
        EXPECT_EQ(user()->getCoinCount() - before, c.pays ? 50 : 0);
    }
    popups->setLevelUpLock(false);
}

TEST_F(AchievementBoardTest, ClaimAllTitleIsNarrowedToTheButton) {
    // A title too long for the button, written before the board is built.
    writeLanguageRows("34,Claim every single reached achievement step right now\r\n");
    GamePopupAchievement* board = open();
    ASSERT_NE(board, nullptr);
    // By the end of a tick, even one of zero time, the title must fit 80% of the button's width;
    // the 0.01 below allows for float rounding.
    board->fnTick(0.f);
    const eng::Label* title = board->getAllBtn()->getTitleRenderer();
    ASSERT_NE(title, nullptr);
    EXPECT_LE(title->getContentSize().width * title->getScaleX(),
              0.8f * board->getAllBtn()->getContentSize().width + 0.01f);
    // Only the width is squeezed; the letters keep their height.
    EXPECT_EQ(title->getScaleY(), 1.f);
}

}  // namespace
