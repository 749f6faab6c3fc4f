// The daily-mission panel's payouts under running events: the currency icons' flight to their bar, the word
// event's letters and their notice, a reward step without a box, and the after-stage roulette before the way on.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "game/play/daily_mission_fixture.h"
#include "game/puzzles/clear_count.h"
#include "puzzles/pipe/pipe_screen.h"
#include "popup/game_popup_mgr.h"

namespace {

using missiontest::DailyMissionPanelTest;
using missiontest::StepReward;

const char kEventHeader[] =
    "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventSkin,eventkind,index,TitleIndex,FolderName,"
    "eventwordkind\r\n";

// An event of the given kind running for the whole of the test clock's century.
std::string runningEvent(int kind) { return std::string(kEventHeader) + "2000,1,1,2099,12,31,1," + std::to_string(kind) + ",1,9001,reef,1\r\n"; }

eng::Node* flyingIcon(GameResultDailyMission* panel) {
    for (eng::Node* child : panel->getChildren())
        if (child->getLocalZOrder() == 4000) return child;
    return nullptr;
}

std::string barCount(GameResultDailyMission* panel, int kind) {
    for (eng::Node* child : panel->getBar(kind)->getChildren())
        if (auto* label = dynamic_cast<eng::Label*>(child)) return label->getString();
    return "";
}

// One coordinate of the cubic from 0 through c1 and c2 to 1 at u.
float cubic(float c1, float c2, float u) {
    const float v = 1.f - u;
    return 3.f * v * v * u * c1 + 3.f * v * u * u * c2 + u * u * u;
}

struct FlightCase {
    const char* name;
    int eventType;
    int bar;
    float iconWidth;  // tells the pictures apart: the event coin is 30 wide, the candy 40
    float scale;
};

void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }

class EventFlight : public DailyMissionPanelTest, public ::testing::WithParamInterface<FlightCase> {
protected:
    std::vector<StepReward> rewards() const override { return {{1, 1, GetParam().eventType, 50, 7}}; }
    bool writeEvent() override {
        world.writeContent("data/event.csv", runningEvent(1));
        world.writePng("img/eventskin/reef/icon_candy.png", 40, 40);
        return true;
    }
};

TEST_P(EventFlight, TheIconFliesItsCurveForOneAndAHalfSecondsAndTheBarCountsOnLanding) {
    const FlightCase& c = GetParam();
    GameResultDailyMission* panel = takeCoins();
    ASSERT_NE(panel->getEventInfo(), nullptr);
    const int coins = user->getCoinCount();
    const std::string before = barCount(panel, c.bar);
    world.step();  // arrival: the box opens
    GameResultDailyMissionItem* box = cellOf(panel, 1);
    int frames = 0;
    while (flyingIcon(panel) == nullptr && frames++ < 200) world.step();
    eng::Node* icon = flyingIcon(panel);
    ASSERT_NE(icon, nullptr);
    EXPECT_NEAR(frames * world.frameDt(), 2.0, 2 * world.frameDt()) << "paid 2 s after the box opened";
    EXPECT_EQ(user->getCoinCount(), coins) << "the event's column pays, not coins";
    EXPECT_TRUE(panel->getBar(c.bar)->isVisible());
    EXPECT_FALSE(panel->getBar(1)->isVisible());
    EXPECT_FLOAT_EQ(icon->getScale(), c.scale);
    auto* sprite = dynamic_cast<eng::Sprite*>(icon);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize().width, c.iconWidth);

    eng::ui::Button* button = box->getBoxButton();
    const eng::Vec2 start = panel->convertToNodeSpace(
        box->convertToWorldSpace(button->getPosition() + eng::Vec2(0.f, button->getContentSize().height * 0.5f)));
    const eng::Vec2 d = panel->convertToNodeSpace(ui->fnCoinUpdateActionPosition()) - start;
    ASSERT_GT(std::abs(d.y), 10.f);
    // Every frame of the flight lies on the curve through (0.7, 0.2) and (0.6, 0.8) of the way, at the sine
    // ease-out of the time flown; the count waits for the landing.
    int flown = 0;
    for (; flyingIcon(panel) != nullptr && flown < 200; ++flown) {
        const eng::Vec2 at = icon->getPosition() - start;
        const float ry = at.y / d.y;
        float lo = 0.f, hi = 1.f;  // the curve's height rises all the way
        for (int i = 0; i < 40; ++i) ((cubic(0.2f, 0.8f, (lo + hi) / 2) < ry) ? lo : hi) = (lo + hi) / 2;
        const float u = (lo + hi) / 2;
        SCOPED_TRACE("frame " + std::to_string(flown));
        EXPECT_NEAR(at.x, cubic(0.7f, 0.6f, u) * d.x, 1.f);
        const float eased = std::sin(std::min(1.f, float(flown * world.frameDt()) / 1.5f) * std::numbers::pi_v<float> / 2);
        EXPECT_NEAR(u, eased, 0.03f);
        EXPECT_EQ(barCount(panel, c.bar), before);
        world.step();
    }
    EXPECT_NEAR(flown * world.frameDt(), 1.5, 2 * world.frameDt());
    EXPECT_NE(barCount(panel, c.bar), before);
    EXPECT_EQ(barCount(panel, c.bar), std::to_string(c.bar == 2 ? user->getEventCoin() : user->getFixedTermEventCoin()));
    // 0.5 s on, the box's completion and the indicator's 1.75 s: the way on follows the landing.
    world.runFor(2.45);
    EXPECT_NE(hub->getViewChangeTargetState(), eGAME_STATE_PIPE);
    world.runFor(0.2);
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_PIPE);
}

INSTANTIATE_TEST_SUITE_P(Currencies, EventFlight,
                         ::testing::Values(FlightCase{"event coins", 2, 2, 30.f, 0.55f},
                                           FlightCase{"fixed-term coins", 3, 3, 40.f, 0.8f}),
                         [](const auto& info) { return std::string(info.param.bar == 2 ? "EventCoins" : "FixedTermCoins"); });

// Letter A comes only from column 0, B only from column 1, C only from column 2.
const char kLetters[] = "eventwordkind,percent1,percent2,percent3,R,G,B,spell\r\n"
                        "1,10,0,0,200,10,10,A\r\n1,0,10,0,10,200,10,B\r\n1,0,0,10,10,10,200,C\r\n";
const char kLettersWithoutColumn2[] = "eventwordkind,percent1,percent2,percent3,R,G,B,spell\r\n"
                                      "1,10,0,0,200,10,10,A\r\n1,0,10,0,10,200,10,B\r\n";

struct WordCase {
    const char* name;
    int stage;
    int multiplier;
    const char* letters;
    const char* letter;  // "" for none drawn
    int added;
    int coins;           // paid besides the letter
};

void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }

int heldCount(const GameUserData& user, const std::string& letter) {
    for (const auto& good : user.fnGetWordEventGoods())
        if (good->name == letter) return good->count;
    return 0;
}

int heldTotal(const GameUserData& user) {
    int total = 0;
    for (const auto& good : user.fnGetWordEventGoods()) total += good->count;
    return total;
}

// Steps 1, 4 and 12 pay 30 coins during the event; step 2 pays fixed-term coins, for which the letter stands.
class WordEventBox : public DailyMissionPanelTest, public ::testing::WithParamInterface<WordCase> {
protected:
    std::vector<StepReward> rewards() const override {
        return {{1, 1, 1, 50, 30}, {2, 1, 3, 50, 7}, {4, 1, 1, 50, 30}, {12, 1, 1, 50, 30}};
    }
    bool writeEvent() override {
        world.writeContent("data/event.csv", runningEvent(2));
        world.writeContent("data/eventstringinfo.csv", GetParam().letters);
        world.writeContent("data/eventstringlist.csv", "eventwordkind,index,alphabet\r\n");
        world.writeContent("data/event_multiple.csv",
                           "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventType,EventMuliple\r\n"
                           "2000,1,1,2099,12,31,2," + std::to_string(GetParam().multiplier) + "\r\n");
        world.writePng("img/aquarium/treasurebox/newyear_chest_lock_hide.png", 100, 90);
        world.writePng("img/aquarium/treasurebox/newyear_chest_empty.png", 100, 90);
        world.writePng("img/eventskin/reef/icon_candy.png", 40, 40);
        return true;
    }
};

TEST_P(WordEventBox, TheBoxGivesItsColumnsLetterAndTheBoardWaitsHiddenUnderItsNotice) {
    const WordCase& c = GetParam();
    GamePopupMgr* popups = lumareef::hubPopupMgr();
    // The running multiplier's notice of the aquarium entry is not this test's.
    popups->fnAllClosePopup();
    world.step();
    ASSERT_TRUE(popups->getPopupStack().empty());
    play(c.stage);
    GameResultDailyMission* panel = takeCoins();
    ASSERT_NE(panel->getEventInfo(), nullptr);
    ASSERT_EQ(panel->getEventInfo()->eventkind, 2);
    eng::Node* puzzle = static_cast<eng::Node*>(hub->getPipeGamePlay());
    ASSERT_NE(puzzle, nullptr);
    const int coins = user->getCoinCount();
    const int fixedTerm = user->getFixedTermEventCoin();
    world.step();  // arrival: the box opens
    world.runFor(2.0);
    EXPECT_EQ(user->getCoinCount(), coins + c.coins);
    EXPECT_EQ(user->getFixedTermEventCoin(), fixedTerm) << "the letter stands for fixed-term coins";
    EXPECT_EQ(heldTotal(*user), c.added);

    if (*c.letter == '\0') {
        // No letter, no notice: the board goes on 1 s after the payout all the same.
        EXPECT_TRUE(popups->getPopupStack().empty());
        world.runFor(1.0 + 0.5 + 0.3 + 1.75 + 0.1);
        EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_PIPE);
        return;
    }
    EXPECT_EQ(heldCount(*user, c.letter), c.added);
    ASSERT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_GET_WORD_GOODS);
    world.step();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(puzzle->isVisible());
    world.runFor(10.0);
    EXPECT_NE(hub->getViewChangeTargetState(), eGAME_STATE_PIPE) << "the board waits for the notice";

    popups->fnClosePopup(ePOPUP_NUMBER_GET_WORD_GOODS);
    for (int i = 0; i < 120 && !popups->getPopupStack().empty(); ++i) world.step();
    ASSERT_TRUE(popups->getPopupStack().empty());
    world.step();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(puzzle->isVisible());
    // Back on the board the arrival goes on: 0.5 s, the box's completion and the indicator's 1.75 s.
    world.runFor(0.5 + 0.3 + 1.75 + 0.1);
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_PIPE);
    EXPECT_EQ(heldTotal(*user), c.added) << "given once";
    EXPECT_EQ(user->getCoinCount(), coins + c.coins) << "paid once";
}

// The notice closed before the panel's next frame, so that the panel never saw it on top: the board goes on.
class WordNoticeClosedAtOnce : public WordEventBox {};

TEST_P(WordNoticeClosedAtOnce, TheBoardStillLeadsOn) {
    GamePopupMgr* popups = lumareef::hubPopupMgr();
    popups->fnAllClosePopup();
    world.step();
    play(GetParam().stage);
    takeCoins();
    world.step();
    for (int i = 0; i < 400 && popups->getPopupStack().empty(); ++i) world.step();
    ASSERT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_GET_WORD_GOODS);
    popups->fnAllClosePopup();
    world.runFor(0.5 + 0.3 + 1.75 + 0.1);
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_PIPE);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WordEventBox,
    ::testing::Values(WordCase{"Step4Column0Threefold", 4, 3, kLetters, "A", 3, 30},
                      WordCase{"Step12Column1MultiplierZeroGivesOne", 12, 0, kLetters, "B", 1, 30},
                      WordCase{"Step1Column2", 1, 1, kLetters, "C", 1, 30},
                      WordCase{"FixedTermStepDrawsNoLetter", 2, 1, kLettersWithoutColumn2, "", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Steps, WordNoticeClosedAtOnce,
                         ::testing::Values(WordCase{"Step4", 4, 3, kLetters, "A", 3, 30},
                                           WordCase{"Step1", 1, 1, kLetters, "C", 1, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// A reward step whose box cannot be shown still pays its reward, once, when the panel arrives.
class BoxlessRewardStep : public DailyMissionPanelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BoxlessRewardStep, PaysOnceAtArrivalAndTheBoardGoesOn) {
    const bool boardMissing = GetParam();
    if (boardMissing) writeSheet(false);
    else std::filesystem::remove(world.contentRoot() / "img/aquarium/treasurebox/chest_lock_hide.png");
    GameResultDailyMission* panel = takeCoins();
    if (!boardMissing) {
        ASSERT_NE(cellOf(panel, 1), nullptr);
        EXPECT_EQ(cellOf(panel, 1)->getBoxButton(), nullptr);
    }
    const int coins = user->getCoinCount();
    world.step();  // arrival
    EXPECT_EQ(user->getCoinCount(), coins + 50);
    EXPECT_TRUE(data->fnGetDailyMissionData().front()->boxOpened);
    EXPECT_TRUE(eng::LogCapture::instance().contains("### daily mission step 1 paid without its box ###"));
    // 1 s on, 0.5 s, then with a cell its end tile's completion (0.3 s and 1 s) and the indicator's 1.75 s.
    world.runFor(boardMissing ? 1.0 + 0.5 + 0.1 : 1.0 + 0.5 + 0.3 + 1.0 + 1.75 + 0.1);
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_PIPE);
    EXPECT_EQ(user->getCoinCount(), coins + 50) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(Pictures, BoxlessRewardStep, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "NoBoard" : "NoBoxPicture"); });

TEST_F(DailyMissionPanelTest, TheAfterStageRouletteOpensFirstAndTheNextStageFollowsItsClose) {
    puzzletest::setClearCount(eGAME_NAME_PIPE, 12);
    user->setFirstRoulettePopupShow(true);
    world.runFor(120.1);  // the roulette's wait after the start
    hub->setDelayResultRoulettePuzzleClearCount(1);  // this stage's clear makes the second
    data->fnGetDailyMissionData().front()->cleared = true;  // step 2, without reward, is played
    GameResultDailyMission* panel = takeCoins();
    GamePopupMgr* popups = lumareef::hubPopupMgr();
    world.step();
    world.runFor(0.5 + 0.3 + 1.0 + 1.75 + 0.1);
    EXPECT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE);
    EXPECT_TRUE(panel->getGoNext()) << "kept for the roulette's close";
    world.runFor(5.0);
    EXPECT_NE(hub->getViewChangeTargetState(), eGAME_STATE_PIPE);
    // The roulette starts its wait again as it is played, then closes.
    hub->fnResultRouletteOpenCheckInit();
    popups->fnClosePopup(ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE);
    for (int i = 0; i < 120 && !popups->getPopupStack().empty(); ++i) world.step();
    world.step();
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_PIPE);
    EXPECT_EQ(hub->getPuzzleGameInState(), ePUZZLE_IN_STATE_DAILY_MISSION);
}

}  // namespace
