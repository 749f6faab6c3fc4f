// Tests of closing popups: every kind by its close button, the back key and touches ending outside or inside
// its frame, with and without the tutorial; closing all; rewards; the manager's ticks and curtains.
#include <gtest/gtest.h>

#include "data/game_user_data.h"

#include <set>
#include <string>
#include <vector>

#include "core/game_base.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "meta/game_popup_get_word_goods.h"
#include "meta/game_popup_roulette.h"
#include "play/game_popup_hard_puzzle.h"
#include "popup/popup_kind_table.h"
#include "popup_fixture.h"

namespace {

using Stack = std::vector<ePOPUP_NUMBER>;
using eng::Vec2;

const Vec2 kOutside(20.f, 20.f);   // outside every frame, all of which are at least 630 wide around x 360
const Vec2 kInside(360.f, 632.f);  // every frame's centre

// Hands a touch that ends while a popup is open to the manager, as the hub does; it claims every touch.
class HubProbe : public eng::Layer {
public:
    void onTouchEnded(eng::Touch* touch, eng::Event*) override {
        GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
        if (!popups->getPopupStack().empty()) popups->fnOutSideTocuhClose(touch->getLocation());
    }
};

enum class Action { CloseButton, BackKey, OutsideTouch, InsideTouch, OutsideTouchDuringTutorial };

const char* actionName(Action a) {
    switch (a) {
        case Action::CloseButton: return "close button";
        case Action::BackKey: return "back key";
        case Action::OutsideTouch: return "outside touch";
        case Action::InsideTouch: return "inside touch";
        case Action::OutsideTouchDuringTutorial: return "outside touch during the tutorial";
    }
    return "";
}

enum class Outcome {
    Stays,            // still the only open popup
    Closes,           // off the stack at once, its object released when the close animation ends
    ClosesLater,      // the close comes later (the attendance's page turn, the present box's letter flight)
    HiddenAndKept,    // off the stack at once, hidden at once, the object kept
    ToOptions,        // off the stack, the options popup on top
    KeptToOptions,    // as ToOptions, the object hidden at once and kept
    ToPuzzleList,     // off the stack, hidden at once, a new puzzle list on top
    NotApplicable,    // the kind has no close button to press
};

// What each action does to a kind, as the close rules state them.
Outcome expected(ePOPUP_NUMBER kind, Action action) {
    const std::set<int> outsideIgnored = {2, 13, 29, 37, 40, 42, 46, 52};
    switch (action) {
        case Action::InsideTouch:
        case Action::OutsideTouchDuringTutorial:
            return Outcome::Stays;
        case Action::OutsideTouch:
            if (outsideIgnored.count(kind)) return Outcome::Stays;
            if (kind == ePOPUP_NUMBER_LOCK_PUZZLE_GAME) return Outcome::ToPuzzleList;
            break;
        case Action::CloseButton:
            // These have no close button of their own: they end by their answers (the level-up's OK goes on
            // to the theme picker).
            if (kind == ePOPUP_NUMBER_TERMS || kind == ePOPUP_NUMBER_HELP || kind == ePOPUP_NUMBER_REVIEW ||
                kind == ePOPUP_NUMBER_OPINION || kind == ePOPUP_NUMBER_LEVEL_UP)
                return Outcome::NotApplicable;
            // The chest's result and the daily gift hide their close buttons: their OK buttons end them; the
            // attendance hides its own too, its cells end it.
            if (kind == ePOPUP_NUMBER_TREASURE_BOX_RESULT || kind == ePOPUP_NUMBER_VIP_GET_COIN ||
                kind == ePOPUP_NUMBER_ATTENDANCE)
                return Outcome::NotApplicable;
            // The first-roulette notice ends by its two answers, the after-stage roulette by its OK or its spin.
            if (kind == ePOPUP_NUMBER_FIRST_ROULETTE || kind == ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE)
                return Outcome::NotApplicable;
            // The event information and the new-event notice hide theirs too; the present box has no frame, its close
            // is one of its two buttons.
            if (kind == ePOPUP_NUMBER_EVENT_INFO || kind == ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION ||
                kind == ePOPUP_NUMBER_GET_WORD_GOODS)
                return Outcome::NotApplicable;
            // The locked-kind popup's button leads back to the list; the list's own button animates its close.
            if (kind == ePOPUP_NUMBER_LOCK_PUZZLE_GAME) return Outcome::ToPuzzleList;
            if (kind == ePOPUP_NUMBER_PUZZLE_LIST) return Outcome::Closes;
            [[fallthrough]];
        case Action::BackKey:
            if (kind == ePOPUP_NUMBER_TERMS) return Outcome::Stays;
            // Without its cells' pictures here no page turns: the attendance closes at once (its page turn is
            // the attendance tests').
            if (kind == ePOPUP_NUMBER_ATTENDANCE) return Outcome::Closes;
            // The present box closes once its letter has flown (at once here, where it has no bubble).
            if (kind == ePOPUP_NUMBER_GET_WORD_GOODS) return Outcome::ClosesLater;
            break;
    }
    if (kind == ePOPUP_NUMBER_LANGUAGE_CHANGE) return Outcome::KeptToOptions;
    if (kind == ePOPUP_NUMBER_GOOGLE_PLAY) return Outcome::ToOptions;
    if (kind == ePOPUP_NUMBER_PUZZLE_LIST) return Outcome::HiddenAndKept;
    return Outcome::Closes;
}

class GamePopupCloseTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        hub = eng::createAutoreleased<HubProbe>();
        hub->setTouchEnabled(true);
        hub->setSwallowsTouches(false);
        world.scene()->addChild(hub, -1);
    }

    void act(ePOPUP_NUMBER kind, Action action) {
        switch (action) {
            case Action::CloseButton:
                world.tap(popup(kind)->getCloseBtn());
                break;
            case Action::BackKey:
                EXPECT_TRUE(popups->fnBackKey());
                break;
            case Action::OutsideTouch:
            case Action::OutsideTouchDuringTutorial:
                // The touch began before the popup opened (see open()), so it ends at the hub.
                if (action == Action::OutsideTouchDuringTutorial) popuptest::setTutorialFinished(false);
                world.touchUp(kOutside, 1);
                popuptest::setTutorialFinished(true);
                break;
            case Action::InsideTouch:
                popups->fnOutSideTocuhClose(kInside);
                break;
        }
    }

    void check(ePOPUP_NUMBER kind, Outcome outcome) {
        GamePopupBase* object = popup(kind);
        switch (outcome) {
            case Outcome::NotApplicable:
                return;
            case Outcome::Stays:
                EXPECT_EQ(stack(), Stack{kind});
                ASSERT_NE(object, nullptr);
                EXPECT_TRUE(object->isVisible());
                EXPECT_FALSE(object->getCloseAction());
                return;
            case Outcome::ClosesLater:
                EXPECT_EQ(stack(), Stack{kind});
                world.runFor(1.1);
                EXPECT_TRUE(stack().empty());
                settle();
                EXPECT_EQ(popup(kind), nullptr);
                return;
            case Outcome::Closes:
                EXPECT_TRUE(stack().empty());
                settle();
                EXPECT_EQ(popup(kind), nullptr);
                return;
            case Outcome::HiddenAndKept:
                EXPECT_TRUE(stack().empty());
                ASSERT_NE(object, nullptr);
                EXPECT_FALSE(object->isVisible());
                settle();
                EXPECT_EQ(popup(kind), object);
                return;
            case Outcome::ToOptions:
            case Outcome::KeptToOptions:
                EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_OPTION});
                settle();
                EXPECT_EQ(popup(kind) != nullptr, outcome == Outcome::KeptToOptions);
                if (outcome == Outcome::KeptToOptions) {
                    EXPECT_FALSE(popup(kind)->isVisible());
                }
                return;
            case Outcome::ToPuzzleList:
                EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_PUZZLE_LIST});
                ASSERT_NE(object, nullptr);
                EXPECT_FALSE(object->isVisible());
                return;
        }
    }

    HubProbe* hub = nullptr;
};

TEST_F(GamePopupCloseTest, EveryKindLeavesByItsOwnRuleForEachWayOfClosing) {
    const std::vector<Action> actions = {Action::CloseButton, Action::BackKey, Action::OutsideTouch,
                                         Action::InsideTouch, Action::OutsideTouchDuringTutorial};
    for (const popuptest::OpenCase& c : popuptest::openCases()) {
        for (Action action : actions) {
            SCOPED_TRACE(std::to_string(c.kind) + ", " + actionName(action));
            const Outcome outcome = expected(c.kind, action);
            if (outcome == Outcome::NotApplicable) continue;
            clearPopups();
            // Today's missions are set (an attendance close discards them), so the entry chain's kinds close
            // without a follow-up here.
            GameUserData::getShareGameUserData()->fnDailyMissionSettingTime();
            world.touchDown(kOutside, 1);  // begins before the popup opens; ended only by the touch actions
            if (c.prepare) c.prepare(world);
            c.open(popups);
            settle();
            ASSERT_EQ(stack(), Stack{c.kind});
            act(c.kind, action);
            check(c.kind, outcome);
            world.touchCancel(kOutside, 1);
        }
    }
}

TEST_F(GamePopupCloseTest, ASpinningRouletteAndAWordPopupWithoutItsButtonsIgnoreTheBackKey) {
    popups->fnGamePopupRoulette();
    auto* roulette = dynamic_cast<GamePopupRoulette*>(popup(ePOPUP_NUMBER_ROULETTE));
    roulette->setStartBtnLock(true);
    EXPECT_TRUE(popups->fnBackKey());
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_ROULETTE});
    EXPECT_FALSE(roulette->getCloseAction());
    roulette->setStartBtnLock(false);
    EXPECT_TRUE(popups->fnBackKey());
    EXPECT_TRUE(stack().empty());

    clearPopups();
    popups->fnGamePopupGetWordGoods("A", eng::Color4B(0, 0, 0, 255));
    auto* goods = dynamic_cast<GamePopupGetWordGoods*>(popup(ePOPUP_NUMBER_GET_WORD_GOODS));
    goods->getLeftHalfBtn()->setVisible(false);
    EXPECT_TRUE(popups->fnBackKey());
    goods->getLeftHalfBtn()->setVisible(true);
    goods->getRightHalfBtn()->setVisible(true);
    goods->setCloseWordAction(true);
    EXPECT_TRUE(popups->fnBackKey());
    world.step();
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_GET_WORD_GOODS});
    goods->setCloseWordAction(false);
    EXPECT_TRUE(popups->fnBackKey());
    world.step(2);  // without a bubble the letter has no flight to wait for
    EXPECT_TRUE(stack().empty());
}

TEST_F(GamePopupCloseTest, TheBackKeyWithNothingOpenIsLeftToTheHub) {
    EXPECT_FALSE(popups->fnBackKey());
    // A pressing popup whose object went away only loses its stale entry.
    popups->fnGamePopupRoulette();
    popups->fnReleasePopup(ePOPUP_NUMBER_ROULETTE, true, true);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_ROULETTE});
    EXPECT_TRUE(popups->fnBackKey());
    EXPECT_TRUE(stack().empty());
}

TEST_F(GamePopupCloseTest, TheBackKeyClosesTheTopEntryAndCloseByKindTheLowest) {
    popups->fnGamePopupLackOfCoin();
    popups->fnGamePopupAquariumOverLimit();
    popups->fnGamePopupLackOfCoin();
    popups->fnClosePopup(ePOPUP_NUMBER_LACK_OF_COIN);
    EXPECT_EQ(stack(), (Stack{ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT, ePOPUP_NUMBER_LACK_OF_COIN}));
    clearPopups();
    popups->fnGamePopupLackOfCoin();
    popups->fnGamePopupAquariumOverLimit();
    popups->fnGamePopupLackOfCoin();
    popups->fnBackKey();
    EXPECT_EQ(stack(), (Stack{ePOPUP_NUMBER_LACK_OF_COIN, ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT}));
}

TEST_F(GamePopupCloseTest, ClosingAKindThatIsNotOpenOnlyReordersAndASecondCloseIsHarmless) {
    popups->fnClosePopup(ePOPUP_NUMBER_EXIT);  // nothing open
    popups->fnGamePopupExit();
    popups->fnGamePopupLackOfCoin();
    popup(ePOPUP_NUMBER_EXIT)->setLocalZOrder(7);
    popups->fnClosePopup(ePOPUP_NUMBER_THEME);
    EXPECT_EQ(popup(ePOPUP_NUMBER_EXIT)->getLocalZOrder(), 100);
    popups->fnClosePopup(ePOPUP_NUMBER_LACK_OF_COIN);
    popups->fnClosePopup(ePOPUP_NUMBER_LACK_OF_COIN);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_EXIT});
    EXPECT_TRUE(popup(ePOPUP_NUMBER_EXIT)->isTouchEnabled());
}

TEST_F(GamePopupCloseTest, AnOutsideTouchIsMeasuredAgainstTheFrameRectangle) {
    struct Case {
        Vec2 point;
        bool closes;
    };
    // The frame spans (45, 343.5) to (675, 920.5).
    const std::vector<Case> cases = {
        {{45.f, 343.5f}, false}, {{675.f, 920.5f}, false}, {{44.f, 632.f}, true}, {{360.f, 921.f}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        clearPopups();
        popups->fnGamePopupLackOfCoin();
        settle();
        popups->fnOutSideTocuhClose(c.point);
        EXPECT_EQ(stack().empty(), c.closes);
    }
}

TEST_F(GamePopupCloseTest, ClosingAllClosesEveryEntryBottomFirstWithNoFollowUp) {
    popups->fnOptionPopupView();
    popups->fnGamePopupLanguageChange();
    popups->fnGamePopupPuzzleList();
    popups->fnGamePopupLackOfCoin();
    world.clearLog();
    popups->fnAllClosePopup();
    EXPECT_TRUE(world.logged("### all close popup count = 4 ###"));
    EXPECT_TRUE(stack().empty());
    EXPECT_TRUE(popup(ePOPUP_NUMBER_OPTION)->getCloseAction());
    EXPECT_TRUE(popup(ePOPUP_NUMBER_LANGUAGE_CHANGE)->getCloseAction());
    EXPECT_FALSE(popup(ePOPUP_NUMBER_PUZZLE_LIST)->isVisible());
    EXPECT_TRUE(popup(ePOPUP_NUMBER_LACK_OF_COIN)->getCloseAction());
    settle();
    EXPECT_TRUE(stack().empty());  // the language popup's close did not bring the options back
    EXPECT_NE(popup(ePOPUP_NUMBER_PUZZLE_LIST), nullptr);
}

TEST_F(GamePopupCloseTest, ADeliveredRewardClosesThePopupUnlessItsKindStaysOpen) {
    // The mission board (49) is left open by the manager too, but closes itself for the puzzle choice.
    const std::set<int> staysOpen = {42, 46, 50, 51, 52, 53, 54, 55};
    for (const popuptest::OpenCase& c : popuptest::openCases()) {
        SCOPED_TRACE(c.kind);
        clearPopups();
        if (c.prepare) c.prepare(world);
        c.open(popups);
        popups->fnCompleteWatchRewardADS(c.kind);
        const bool open = popuptest::countOf(stack(), c.kind) == 1;
        if (c.kind == ePOPUP_NUMBER_LANGUAGE_CHANGE || c.kind == ePOPUP_NUMBER_GOOGLE_PLAY) {
            EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_OPTION});
        } else if (c.kind == ePOPUP_NUMBER_ATTENDANCE) {
            EXPECT_TRUE(stack().empty());  // the reward closes it directly, without its page turn
        } else {
            EXPECT_EQ(open, staysOpen.count(c.kind) == 1);
        }
    }
    clearPopups();
    popups->fnGamePopupLackOfCoin();
    popups->fnCompleteWatchRewardADS(ePOPUP_NUMBER(60));
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_LACK_OF_COIN});
}

TEST_F(GamePopupCloseTest, TheCurtainSwitchReachesEveryShownPopup) {
    popups->fnGamePopupLackOfCoin();
    popups->fnGamePopupAquariumOverLimit();
    popups->fnAquariumRedDotUpdate();  // hidden ones are left alone
    popups->fnCurtainUse(true);
    EXPECT_FALSE(popup(ePOPUP_NUMBER_LACK_OF_COIN)->getCurtain()->isVisible());
    EXPECT_FALSE(popup(ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT)->getCurtain()->isVisible());
    EXPECT_TRUE(popup(ePOPUP_NUMBER_PUZZLE_LIST)->getCurtain()->isVisible());
    popups->fnCurtainUse(false);
    EXPECT_TRUE(popup(ePOPUP_NUMBER_LACK_OF_COIN)->getCurtain()->isVisible());
}

// The switch visits only the kinds built so far: a popup built on any path, or built again, must be among them.
TEST_F(GamePopupCloseTest, TheCurtainSwitchReachesPopupsHoweverTheyWereBuilt) {
    ASSERT_TRUE(popups->fnGamePopupLevelUp(2, nullptr, nullptr, nullptr, popuptest::someTheme()));  // and hidden ones
    popups->fnGamePopupLackOfCoin();
    popups->fnThemePopup();  // the hidden theme popup goes and a new one is built
    ASSERT_NE(popup(ePOPUP_NUMBER_PUZZLE_LIST), nullptr);
    popup(ePOPUP_NUMBER_PUZZLE_LIST)->setVisible(true);
    const ePOPUP_NUMBER shown[] = {ePOPUP_NUMBER_LEVEL_UP, ePOPUP_NUMBER_LACK_OF_COIN, ePOPUP_NUMBER_THEME,
                                   ePOPUP_NUMBER_PUZZLE_LIST};
    for (const bool hide : {true, false}) {
        popups->fnCurtainUse(hide);
        for (ePOPUP_NUMBER kind : shown) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << (hide ? " hidden" : " shown"));
            ASSERT_NE(popup(kind), nullptr);
            ASSERT_TRUE(popup(kind)->isVisible());
            ASSERT_NE(popup(kind)->getCurtain(), nullptr);
            EXPECT_EQ(popup(kind)->getCurtain()->isVisible(), !hide);
        }
    }
    // Removed and built again: still reached.
    popups->fnPopupDestroy();
    popups->fnGamePopupLackOfCoin();
    popups->fnCurtainUse(true);
    EXPECT_FALSE(popup(ePOPUP_NUMBER_LACK_OF_COIN)->getCurtain()->isVisible());
}

class GamePopupTickTest : public popuptest::PopupTest {
protected:
    size_t refreshes() const { return eng::LogCapture::instance().count("### fnGamePopupGooglePlayUpdate 1 ###"); }
};

TEST_F(GamePopupTickTest, ASignInChangeRefreshesTheGamesServicePopupWhenItsFiveTickCountdownRunsOut) {
    popups->fnGamePopupGooglePlayUpdateCount();  // no hub yet: nothing
    EXPECT_EQ(popups->getGooglePlayUpdateCount(), -1);
    GameBase* hub = GameBase::getShareGameBase();
    popups->fnGamePopupGooglePlayUpdateCount();  // the start state lies before the title
    EXPECT_EQ(popups->getGooglePlayUpdateCount(), -1);
    hub->fnChangeState(eGAME_STATE_VIEW_CHANGE);
    popups->fnGamePopupGooglePlay();
    popups->fnGamePopupGooglePlayUpdateCount();
    EXPECT_EQ(popups->getGooglePlayUpdateCount(), 5);
    for (int tick = 0; tick < 5; ++tick) popups->fnTick(1.f / 60);
    EXPECT_EQ(refreshes(), 0u);
    popups->fnTick(1.f / 60);
    EXPECT_EQ(refreshes(), 1u);
    EXPECT_TRUE(world.logged("### fnGamePopupGooglePlayUpdate 2 ###"));
    EXPECT_TRUE(world.logged("### fnGamePopupGooglePlayUpdate 3 ###"));
    EXPECT_EQ(popups->getGooglePlayUpdateCount(), -1);

    // Two changes within five ticks give one refresh, five ticks after the second.
    popups->fnGamePopupGooglePlayUpdateCount();
    popups->fnTick(1.f / 60);
    popups->fnTick(1.f / 60);
    popups->fnGamePopupGooglePlayUpdateCount();
    for (int tick = 0; tick < 5; ++tick) popups->fnTick(1.f / 60);
    EXPECT_EQ(refreshes(), 1u);
    popups->fnTick(1.f / 60);
    EXPECT_EQ(refreshes(), 2u);
    for (int tick = 0; tick < 10; ++tick) popups->fnTick(1.f / 60);
    EXPECT_EQ(refreshes(), 2u);
}

TEST_F(GamePopupTickTest, TheHardStageBannerForgetsItsPairWhileItShowsInTheAquarium) {
    popups->fnGamePopupHardPuzzle(eGAME_NAME(3), 12);
    auto* banner = dynamic_cast<GamePopupHardPuzzle*>(popup(ePOPUP_NUMBER_HARD_PUZZLE));
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->isVisible());  // on its way out, still shown
    banner->m_eShownKind = eGAME_NAME(3);
    banner->m_nShownStage = 12;
    GameBase* hub = GameBase::getShareGameBase();
    popups->fnTick(1.f / 60);  // not in the aquarium: kept
    EXPECT_EQ(banner->m_eShownKind, eGAME_NAME(3));
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    popups->fnTick(1.f / 60);
    EXPECT_EQ(banner->m_eShownKind, eGAME_NAME_NONE);
    EXPECT_EQ(banner->m_nShownStage, 0);
}

}  // namespace
