// The aquarium panel's tick and counters: what the top popup does to the panel, the tutorial's buttons, the right
// column, the feed gauge and timer, the roulette's entrance, and the coin and experience counters catching up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/game_math.h"
#include "core/game_base.h"
#include "data/game_data.h"
#include "engine/clock.h"
#include "engine/label.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "game/aquarium/game_aquarium_ui_fixture.h"
#include "guide/game_guide_mgr.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;
// One sixty-fourth is a power of two, so the step is held exactly in a float.
constexpr float kFrame = 1.f / 64;
constexpr float kUnchanged = 5.f;  // a drawing order the tick never sets

class AquariumPanelTickTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        paneltest::writePanelSheet(world);
    }

    // Opens a popup of the given kind by its entry in the shared list of open cases. The entry's
    // optional preparation has to run first, as it puts into the world what the popup needs. The
    // last check makes sure the popup really is on top, since the tick decides by the top popup
    // and a waiting one would test nothing.
    void open(ePOPUP_NUMBER kind) {
        const auto& cases = popuptest::openCases();
        const auto it = std::find_if(cases.begin(), cases.end(), [kind](const auto& c) { return c.kind == kind; });
        ASSERT_NE(it, cases.end());
        if (it->prepare) it->prepare(world);
        it->open(popups);
        ASSERT_EQ(popups->fnGetTopPopupNumber(), kind);
    }

    // A missing node counts as hidden, so a row expecting a visible node also fails when the node
    // was never built.
    static bool visible(const eng::Node* node) { return node != nullptr && node->isVisible(); }
};

// One top popup and all that a single tick must make of it. The fields are filled by position in
// the table, so a new one belongs at the end or in every row.
struct TopCase {
    const char* name;
    ePOPUP_NUMBER top;
    bool hides;       // the bottom buttons, feed, skip, achievement and news
    bool resetsBars;  // back to the coin bar
    float coinZ;      // the coin bar's global z-order
    float levelZ;     // the experience bar's
    bool dimmer;
    bool result;
    bool goesOn;  // the steps after the dimmer and the coin bar's order run
};

class AquariumPanelTopPopupTest : public AquariumPanelTickTest, public ::testing::WithParamInterface<TopCase> {};

// The panel is first put into a state the tick has to change or visibly leave alone: event-coin
// bar showing, experience bar at an order of its own, news dot hidden. One tick then has to
// produce the whole row.
TEST_P(AquariumPanelTopPopupTest, TheTopPopupDecidesButtonsBarsDrawingOrderDimmerAndWhereTheTickStops) {
    const TopCase& c = GetParam();
    build();
    const GameAquariumUI::Nodes& n = nodes();
    panel->fnCoinOrEventCoin(eCREATURE_SHOP_OPEN_EVENT);  // as a shop screen would
    // Reading 5 afterwards means the tick did not touch the experience bar's order. A start at 0
    // could not be told from a tick that sets 0.
    n.expBtn->setGlobalZOrder(kUnchanged);
    // The news dot shows on a step after the dimmer: unread news, dot hidden before the tick.
    GameUserData::getShareGameUserData()->setNewsVersion(GameData::getShareGameData()->fnGetNewsVersion() + 1);
    // The dot serves as a probe: it becomes visible only if the tick gets past the dimmer and the
    // coin bar's order to the news step.
    n.newsRedDot->setVisible(false);
    if (c.top != ePOPUP_NUMBER_NONE) open(c.top);
    EXPECT_EQ(panel->fnTick(kFrame), c.result);
    EXPECT_EQ(visible(n.aquariumBtn), !c.hides);
    EXPECT_EQ(visible(n.gameBtn), !c.hides);
    // The event-coin bar was showing before the tick, so exactly one of the two bars is visible:
    // the coin bar after a reset, the other when the popup keeps the shop's choice.
    EXPECT_EQ(visible(n.coinBar), c.resetsBars);
    EXPECT_EQ(visible(n.eventCoinBar), !c.resetsBars);
    EXPECT_EQ(n.coinBar->getGlobalZOrder(), c.coinZ);
    // The label carries a global order of its own, so it has to follow the bar or the number could
    // be drawn apart from it.
    EXPECT_EQ(n.coinLabel->getGlobalZOrder(), c.coinZ);
    EXPECT_EQ(n.expBtn->getGlobalZOrder(), c.levelZ);
    EXPECT_EQ(visible(n.dimmer), c.dimmer);
    EXPECT_EQ(visible(n.newsRedDot), c.goesOn);
}

// The columns vary independently. CreatureShop keeps the event-coin bar, raises the coin bar to 1,
// leaves the experience bar at 5 and stops the tick with false; Roulette goes back to the coin
// bar, raises both to 1, shows the dimmer and stops with true. A false result therefore does not
// mean that the later steps ran: LockedPuzzle also returns false and stops early.
const TopCase kTopCases[] = {
    {"NoPopup", ePOPUP_NUMBER_NONE, false, true, 0.f, kUnchanged, false, false, true},
    {"CreatureShop", ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, true, false, 1.f, kUnchanged, false, false, false},
    {"LackOfEventCoin", ePOPUP_NUMBER_LACK_OF_EVENT_COIN, true, false, 0.f, 0.f, false, false, true},
    {"BuyCreature", ePOPUP_NUMBER_BUY_CREATURE, true, false, 0.f, 0.f, false, false, true},
    {"Roulette", ePOPUP_NUMBER_ROULETTE, true, true, 1.f, 1.f, true, true, false},
    {"Achievement", ePOPUP_NUMBER_ACHIEVEMENT, true, true, 0.f, 0.f, true, true, false},
    {"Attendance", ePOPUP_NUMBER_ATTENDANCE, true, true, 0.f, 0.f, false, true, false},
    {"LockedPuzzle", ePOPUP_NUMBER_LOCK_PUZZLE_GAME, true, true, 1.f, 0.f, false, false, false},
    {"EndOfTrial", ePOPUP_NUMBER_END_OF_EXPERIENCE, true, true, 1.f, 0.f, false, false, false},
    {"Options", ePOPUP_NUMBER_OPTION, true, true, 0.f, 0.f, false, false, true},
};

INSTANTIATE_TEST_SUITE_P(Popups, AquariumPanelTopPopupTest, ::testing::ValuesIn(kTopCases),
                         [](const ::testing::TestParamInfo<TopCase>& info) { return std::string(info.param.name); });

// Frame after frame the tick sets the bars' drawing order and the achievement button only where they differ: each
// change must still reach them, and back.
TEST_F(AquariumPanelTickTest, DrawingOrderAndTheAchievementPulseFollowEachChangeFrameByFrame) {
    build();
    const GameAquariumUI::Nodes& n = nodes();
    // The scale the button must return to once its pulse ends; it follows the screen, so it is
    // asked for and not written as 1.
    const float rest = GameMath::getShareGameMath()->fnScreenViewSizeScale();
    struct Step {
        const char* name;
        ePOPUP_NUMBER top;
        int achievement;  // the reward waiting, 0 for none
        float coinZ;
        bool pulsing;
    };
    // The order of the steps matters, as each starts from what the one before left. The shop
    // raises the bar from 0 to 1 and the next step must lower it again; the reward appears, stays
    // for a second frame and is then claimed, so start, continuation and stop of the pulse are
    // each seen once.
    const Step steps[] = {
        {"nothing open", ePOPUP_NUMBER_NONE, 0, 0.f, false},
        {"the creature shop raises the coin bar", ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, 0, 1.f, false},
        {"closed: lowered again", ePOPUP_NUMBER_NONE, 0, 0.f, false},
        {"a reward waits: the button pulses", ePOPUP_NUMBER_NONE, int(eACHIEVEMENT_TYPE_TOTAL_CLEAR), 0.f, true},
        {"still waiting: still pulsing", ePOPUP_NUMBER_NONE, int(eACHIEVEMENT_TYPE_TOTAL_CLEAR), 0.f, true},
        {"claimed: the pulse stops", ePOPUP_NUMBER_NONE, 0, 0.f, false},
        {"the roulette raises it", ePOPUP_NUMBER_ROULETTE, 0, 1.f, false},
        {"closed again", ePOPUP_NUMBER_NONE, 0, 0.f, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Popups of the step before are removed first, so the top popup is this step's or none.
        clearPopups();
        if (s.top != ePOPUP_NUMBER_NONE) open(s.top);
        GameData::getShareGameData()->setAchievementRewardInfo(eACHIEVEMENT_TYPE(s.achievement));
        panel->fnTick(kFrame);
        EXPECT_EQ(n.coinBar->getGlobalZOrder(), s.coinZ);
        EXPECT_EQ(n.coinLabel->getGlobalZOrder(), s.coinZ);
        if (s.top != ePOPUP_NUMBER_NONE) continue;  // the achievement step runs only without a popup
        EXPECT_EQ(n.achievementBtn->getNumberOfRunningActions() != 0, s.pulsing);
        EXPECT_EQ(visible(n.achievementRedDot), s.pulsing);
        // Stopping an action leaves a node at whatever scale it had reached, so the tick must also
        // put the scale back.
        if (!s.pulsing) {
            EXPECT_EQ(n.achievementBtn->getScale(), rest);
        }
        // Lets a running pulse carry the scale away from rest. Without this time the check after
        // the claim could pass although nothing had restored the scale.
        world.runFor(0.2);  // the pulse moves the scale on
    }
}

// Follows two openings of the same popup on one panel. The tick returns true on every frame with
// the popup open, whether or not the dimmer shows yet.
TEST_F(AquariumPanelTickTest, TheAttendancePopupGetsTheDimmerOneSecondAfterItsFirstOpeningOnly) {
    build();
    open(ePOPUP_NUMBER_ATTENDANCE);
    EXPECT_TRUE(panel->fnTick(kFrame));
    EXPECT_FALSE(nodes().dimmer->isVisible());
    world.runFor(0.9);
    // A second tick before the second is over must neither show the dimmer early nor start the
    // wait again.
    EXPECT_TRUE(panel->fnTick(kFrame));
    EXPECT_FALSE(nodes().dimmer->isVisible());
    // Now 1.1 seconds have passed since the first tick. No fnTick() call stands between this wait
    // and the check, so the dimmer comes from the delay itself.
    world.runFor(0.2);
    EXPECT_TRUE(nodes().dimmer->isVisible());
    clearPopups();
    panel->fnTick(kFrame);
    EXPECT_FALSE(nodes().dimmer->isVisible());
    open(ePOPUP_NUMBER_ATTENDANCE);
    EXPECT_TRUE(panel->fnTick(kFrame));
    // Twice the first delay, so a dimmer that was merely late would show up here.
    world.runFor(2.0);
    EXPECT_TRUE(panel->fnTick(kFrame));
    EXPECT_FALSE(nodes().dimmer->isVisible());
}

TEST_F(AquariumPanelTickTest, DuringTheTutorialOnlyTheSkipButtonShowsAndOnlyWhileNoOfflineCoinsFly) {
    popuptest::setTutorialFinished(false);
    build();
    const GameAquariumUI::Nodes& n = nodes();
    // A count of 5 with no offline coins on their way lets the skip button show; the 3 further
    // down stands for a fly-in still under way.
    hub->setCumulativeCoinActionCount(5);
    panel->fnTick(kFrame);
    EXPECT_TRUE(n.skipBtn->isVisible());
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (const eng::Node* hidden : {static_cast<const eng::Node*>(n.feedBtn), static_cast<const eng::Node*>(n.newsBtn),
                                    static_cast<const eng::Node*>(n.achievementBtn),
                                    static_cast<const eng::Node*>(n.rouletteBtn),
                                    static_cast<const eng::Node*>(n.dailyBtn)}) {
        EXPECT_FALSE(hidden->isVisible());
    }
    hub->setCumulativeCoinActionCount(3);  // an offline-coin fly-in runs
    panel->fnTick(kFrame);
    EXPECT_FALSE(n.skipBtn->isVisible());
    // Over a popup too.
    hub->setCumulativeCoinActionCount(5);
    // With the tutorial running, a popup hides the bottom buttons as usual but leaves the skip
    // button, which a popup hides once the tutorial is finished.
    popups->fnGamePopupTextPopup("title", "text");
    panel->fnTick(kFrame);
    EXPECT_TRUE(n.skipBtn->isVisible());
    EXPECT_FALSE(n.aquariumBtn->isVisible());
}

TEST_F(AquariumPanelTickTest, UnreadNewsTakesTheTopOfTheRightColumn) {
    // Written before the panel and the game data are first used, so the table is read with this
    // row in it. The row's period has to include the test's clock; the assertion on the news data
    // guards that.
    world.writeContent("data/news.csv",
                       "type,titleindex,start_year,start_mon,start_day,end_year,end_mon,end_day,icon,plist,version\r\n"
                       "1,9010,2025,12,1,2027,1,31,news/news_fish.png,0,3\r\n");
    build();
    GameUserData* user = GameUserData::getShareGameUserData();
    const int version = GameData::getShareGameData()->fnGetNewsVersion();
    ASSERT_FALSE(GameData::getShareGameData()->fnGetNewsData().empty());
    // One below the current version counts as unread; storing the version itself further down
    // makes it read.
    user->setNewsVersion(version - 1);
    panel->fnTick(kFrame);
    EXPECT_TRUE(nodes().newsBtn->isVisible());
    EXPECT_TRUE(nodes().newsRedDot->isVisible());
    // The column's places are 86 apart: 1105 for the news, 1019 for the achievement and 933 for
    // feeding. Once the news is read, the other two each move up one place, to 1105 and 1019.
    EXPECT_EQ(worldAt(nodes().achievementBtn), eng::Vec2(670.f, 1019.f));
    EXPECT_EQ(worldAt(nodes().feedBtn), eng::Vec2(670.f, 933.f));
    user->setNewsVersion(version);
    panel->fnTick(kFrame);
    EXPECT_FALSE(nodes().newsBtn->isVisible());
    EXPECT_FALSE(nodes().newsRedDot->isVisible());
    EXPECT_EQ(worldAt(nodes().achievementBtn), eng::Vec2(670.f, 1105.f));
    EXPECT_EQ(worldAt(nodes().feedBtn), eng::Vec2(670.f, 1019.f));
    // The left column moves up for good.
    EXPECT_EQ(worldAt(nodes().rouletteBtn), eng::Vec2(50.f, 1105.f));
    EXPECT_EQ(worldAt(nodes().dailyBtn), eng::Vec2(50.f, 1019.f));
}

TEST_F(AquariumPanelTickTest, TheFeedGaugeAndTimerFollowTheCooldown) {
    build();
    GameUserData* user = GameUserData::getShareGameUserData();
    const GameAquariumUI::Nodes& n = nodes();
    struct Case {
        int secondsLeft;
        float percent;
        const char* text;  // nullptr: timer hidden, feeding allowed
    };
    // The gauge shows the elapsed share of 600 seconds: 300 left gives (1 - 300/600) * 100 = 50,
    // and 59 left about 90.2. Values outside 1 to 600 count as ready, so 0, the overdue -1 and
    // 601, where the clock stands before the feeding, all give a full gauge and no timer.
    const Case cases[] = {{600, 0.f, "10:00"}, {59, (1.f - 59.f / 600.f) * 100.f, "00:59"}, {300, 50.f, "05:00"},
                          {0, 100.f, nullptr},  {-1, 100.f, nullptr},                          {601, 100.f, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        // Stores the present moment as the last feeding, then moves the clock so that the wanted
        // time is left. For 59 that is 600 - 59 = 541 seconds forward; for 601 it is one second
        // back.
        user->fnLastFoodTimerSave();
        eng::Clock::instance().advance(600 - c.secondsLeft);
        ASSERT_EQ(user->fnFoodBtnTimer(), c.secondsLeft);
        // Clears any earlier pulse, so the count below is what this tick started.
        n.feedBtn->stopAllActions();
        panel->fnTick(kFrame);
        EXPECT_FLOAT_EQ(n.foodGauge->getPercentage(), c.percent);
        EXPECT_EQ(n.feedTimerLabel->isVisible(), c.text != nullptr);
        EXPECT_EQ(n.foodDeco->isVisible(), c.text != nullptr);
        if (c.text != nullptr) {
            EXPECT_EQ(n.feedTimerLabel->getString(), c.text);
            continue;
        }
        // The pulse starts once, on the frame the timer goes.
        EXPECT_EQ(n.feedBtn->getNumberOfRunningActions(), 1u);
        // With the pulse stopped and the timer already hidden, another tick must not start it
        // again: it depends on the timer going, not on the gauge being full.
        n.feedBtn->stopAllActions();
        panel->fnTick(kFrame);
        EXPECT_EQ(n.feedBtn->getNumberOfRunningActions(), 0u);
        eng::Clock::instance().advance(c.secondsLeft - 600);  // back for the next case
        // Shows the timer again, so the next ready row also has a timer to hide and its pulse can
        // start.
        n.feedTimerLabel->setVisible(true);
    }
    // While food is in the water the gauge fills but the timer and decoration stay hidden.
    user->fnLastFoodTimerSave();
    panel->m_bFeedTimerVisible = false;
    panel->fnTick(kFrame);
    EXPECT_FLOAT_EQ(n.foodGauge->getPercentage(), 0.f);
    EXPECT_FALSE(n.feedTimerLabel->isVisible());
    EXPECT_FALSE(n.foodDeco->isVisible());
    // Without an aquarium there is no fish to feed.
    EXPECT_FALSE(n.feedBtn->isVisible());
}

TEST_F(AquariumPanelTickTest, TheRouletteBouncesInOnceThenPulsesWhileItsFlagAsks) {
    GameUserData* user = GameUserData::getShareGameUserData();
    // With this flag false the button stays hidden, which gives the later entrance a hidden button
    // to start from.
    user->setRouletteFirstOpen(false);
    build();
    eng::ui::Button* roulette = nodes().rouletteBtn;
    panel->fnTick(kFrame);
    EXPECT_FALSE(roulette->isVisible());
    user->setRouletteFirstOpen(true);
    hub->setAquariumRouletteIconFirstAction(true);
    panel->fnTick(kFrame);
    EXPECT_TRUE(roulette->isVisible());
    // The entrance starts from transparent and three times the size, and the tick that begins it
    // has to set both at once, or the button would flash at its normal look.
    EXPECT_EQ(roulette->getOpacity(), 0);
    EXPECT_FLOAT_EQ(roulette->getScale(), 3.f);
    world.runFor(1.4);
    // The 1.4 seconds are enough for the entrance to end; this tick then clears the flag, so the
    // entrance is not played again.
    panel->fnTick(kFrame);
    EXPECT_FALSE(hub->getAquariumRouletteIconFirstAction());
    EXPECT_EQ(roulette->getOpacity(), 255);
    EXPECT_FLOAT_EQ(roulette->getScale(), 1.f);
    user->setAquariumRouletteAction(true);
    panel->fnTick(kFrame);
    EXPECT_EQ(roulette->getNumberOfRunningActions(), 1u);
    // A second tick with the flag still set must not add another pulse to the running one.
    panel->fnTick(kFrame);
    EXPECT_EQ(roulette->getNumberOfRunningActions(), 1u) << "started once";
    user->setAquariumRouletteAction(false);
    panel->fnTick(kFrame);
    EXPECT_EQ(roulette->getNumberOfRunningActions(), 0u);
}

TEST_F(AquariumPanelTickTest, ACreatureShopTabChoosesItsBarAndTabFourWithoutAnEventShowsNone) {
    build();
    const GameAquariumUI::Nodes& n = nodes();
    struct Case {
        eCREATURE_SHOP_OPEN tab;
        bool coin;
        bool event;
    };
    // The tabs run on one panel, so each row also has to undo the bar of the one before. The
    // fixed-term tab hides both bars because no fixed-term bar was built without an event, and the
    // value 9 has no bar either.
    const Case cases[] = {{eCREATURE_SHOP_OPEN_NONE, true, false}, {eCREATURE_SHOP_OPEN_FISH, true, false},
                          {eCREATURE_SHOP_OPEN_DECO, true, false}, {eCREATURE_SHOP_OPEN_EVENT, false, true},
                          {eCREATURE_SHOP_OPEN_FIXED_TERM, false, false}, {eCREATURE_SHOP_OPEN(9), false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.tab));
        panel->fnCoinOrEventCoin(c.tab);
        EXPECT_EQ(n.coinBar->isVisible(), c.coin);
        EXPECT_EQ(n.eventCoinBar->isVisible(), c.event);
    }
}

TEST_F(AquariumPanelTickTest, TheCoinLabelCountsUpAsTheFlyInArrives) {
    build();
    GameUserData* user = GameUserData::getShareGameUserData();
    eng::Label* label = nodes().coinLabel;
    struct Step {
        int arrived;
        const char* shown;
    };
    struct Case {
        const char* name;
        int gain;
        std::vector<Step> steps;
    };
    // A fly-in counts in twentieths of the gain, in whole coins. For 100 the step is 100 / 20 = 5,
    // so 19 arrivals show 1000 + 95 = 1095. For 105 the division drops the remainder and the step
    // is again 5; the 20th arrival shows the balance itself, so the label goes from 1095 to 1105
    // and no coin is lost.
    const Case cases[] = {
        {"100 in steps of 5", 100, {{0, "1000"}, {1, "1005"}, {2, "1010"}, {19, "1095"}, {20, "1100"}}},
        {"105 jumps at the end", 105, {{1, "1005"}, {19, "1095"}, {20, "1105"}}},
    };
    // Total 0 and count 5 keep the offline counting out of the way, so only the arrivals decide
    // what the label shows.
    hub->setCumulativeTotalCoinCount(0);
    hub->setCumulativeCoinActionCount(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub->setBeforeCoin(1000);
        user->setCoinCount(1000 + c.gain);
        for (const Step& s : c.steps) {
            hub->setCoinActionCount(s.arrived);
            panel->fnCoinUpdate();
            EXPECT_EQ(label->getString(), s.shown) << s.arrived;
        }
    }
    // Offline coins: a cumulative total of 0 keeps the before-coin while the count lasts.
    hub->setisCumulativeCoins(true);
    // All 20 arrivals are in, so the ordinary fly-in no longer holds the label. What keeps it at
    // 700, although the balance is 1105, is the offline count alone.
    hub->setCoinActionCount(20);
    hub->setCumulativeTotalCoinCount(0);
    hub->setCumulativeCoinActionCount(-1);  // below the total: still counting
    hub->setBeforeCoin(700);
    panel->fnCoinUpdate();
    EXPECT_EQ(label->getString(), "700");
    // Event coins are not counted up: their label shows the balance at once, even while the coin
    // label is held.
    user->setEventCoin(42);
    panel->fnCoinUpdate();
    EXPECT_EQ(nodes().eventCoinLabel->getString(), "42");
}

// A label's letters are made again only when its text is replaced: they stand while the counters stand.
TEST_F(AquariumPanelTickTest, CounterLabelsAreReplacedOnlyOnANewText) {
    build();
    hub->setCoinActionCount(20);  // no fly-in counting: the label shows the balance
    hub->setCumulativeTotalCoinCount(0);
    hub->setCumulativeCoinActionCount(0);
    GameUserData* user = GameUserData::getShareGameUserData();
    user->setCoinCount(1200);
    user->setEventCoin(42);
    panel->fnCoinUpdate();
    for (eng::Label* label : {nodes().coinLabel, nodes().eventCoinLabel}) {
        SCOPED_TRACE(label->getString());
        // Asks for the first letter so that a sprite exists. findLetter() only looks for one, as
        // its null result further down shows, so the same pointer later means the letter was never
        // replaced.
        eng::Sprite* letter = label->getLetter(0);
        ASSERT_NE(letter, nullptr);
        for (int frame = 0; frame < 3; ++frame) panel->fnCoinUpdate();
        EXPECT_EQ(label->findLetter(0), letter);
    }
    // Both balances keep their number of digits, so the letters must go because the text changed
    // and not because its length did.
    user->setCoinCount(1300);
    user->setEventCoin(43);
    panel->fnCoinUpdate();
    EXPECT_EQ(nodes().coinLabel->getString(), "1300");
    EXPECT_EQ(nodes().coinLabel->findLetter(0), nullptr);  // the old letters went with the old text
    EXPECT_EQ(nodes().eventCoinLabel->findLetter(0), nullptr);
}

// Lets the shown experience catch up with the real one, one frame at a time, and checks what
// happens where the gauge passes a full level.
TEST_F(AquariumPanelTickTest, AGainOfOneAndAHalfLevelsClimbsOnePercentAFrameWithOneLevelUpPerWrap) {
    world.writeContent("data/Level_Table.csv", "level,exp,coin\r\n1,0,0\r\n2,100,0\r\n3,200,0\r\n4,300,0\r\n");
    // Only theme 2, opening at level 2: a level-up carrying another level's theme would carry none.
    world.writeContent("data/aquarium_theme.csv",
                       "index,limitlevel,title,limitcountfish,limitcountdeco,popup_img,AllDeco,DecoPart,DecoInitPosX,"
                       "DecoInitPosY\r\n2,2,5101,2,2,popup/theme/theme_02.png,1@0@0,-1,360,250\r\n");
    build();
    // The table's values are running totals: 150 is past the 100 of level 2 and halfway to the 200
    // of level 3, hence level 2 at (150 - 100) / (200 - 100) = 50 percent.
    GameUserData::getShareGameUserData()->setDecoAdditionalEXP(150);  // level 2 at 50 %
    popups->setLevelUpLock(true);
    hub->setBreedAction(false);
    // An experience fly-in has started and nothing has arrived yet: the display waits.
    hub->setExpActionCount(0);
    panel->fnExpUpdate(false);
    EXPECT_EQ(panel->getShownPercent(), 0);
    // All 20 arrivals are in, which lets the display start to climb.
    hub->setExpActionCount(20);
    int frames = 0;
    // The bound of 1000 frames ends the loop if the display never arrives; the frame count below
    // then fails.
    while ((panel->getShownLevel() < 2 || panel->getShownPercent() < 50) && frames < 1000) {
        panel->fnExpUpdate(false);
        ++frames;
        EXPECT_TRUE(popups->getLevelUpLock()) << "held until caught up";
    }
    // One percent a frame: 100 frames fill level 1 and wrap to level 2 at 0, and 50 more reach 50
    // percent.
    EXPECT_EQ(frames, 150);
    EXPECT_EQ(nodes().levelLabel->getString(), "2");
    EXPECT_FLOAT_EQ(nodes().expGauge->getPercentage(), 50.f);
    EXPECT_EQ(GameGuideMgr::getShareGameGuideMgr()->getCurrentLevel(), 2);
    // The gauge wrapped once, so one level-up is asked for, however many frames the climb took.
    EXPECT_EQ(requestsOf(ePOPUP_NUMBER_LEVEL_UP), 1u);
    EXPECT_TRUE(popups->fnLevelUpPending() || popups->fnGetTopPopupNumber() == ePOPUP_NUMBER_LEVEL_UP)
        << "with the theme of level 2";
    // Caught up: the lock goes on the next frame.
    panel->fnExpUpdate(false);
    EXPECT_FALSE(popups->getLevelUpLock());
    // The number fits inside the badge.
    const eng::Label* label = nodes().levelLabel;
    // The badge is 32 wide and the number may take 65 percent of it, which is 20.8. The width is
    // multiplied by the label's scale because the content size does not include it; the 0.01
    // allows for rounding.
    EXPECT_LE(label->getContentSize().width * label->getScale(), 0.65f * 32.f + 0.01f);
}

}  // namespace
