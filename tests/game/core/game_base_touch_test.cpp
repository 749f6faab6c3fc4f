// GameBase touch routing and back key: touches by state, popups on top, offline-coin bubbles, the tutorial gate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aquarium/panel/game_aquarium_ui.h"
#include "core/game_title.h"
#include "engine/event.h"
#include "engine/sprite.h"
#include "guide/game_guide_mgr.h"
#include "hub_flow_fixture.h"

namespace {

using Calls = std::vector<std::string>;
using flowtest::setTutorialFinished;

const eng::Vec2 kMiddle(360.f, 640.f);

class GameBaseTouchTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // With an unfinished tutorial the back key does nothing in a puzzle, so the tests start
        // from a finished one. The back key matrix sets it again for each of its cases.
        setTutorialFinished(true);
    }
};

TEST_F(GameBaseTouchTest, APuzzleTouchReachesTheRunningScreenAndItsEndSkipsTheRewardCoinFlight) {
    struct Case {
        eGAME_STATE state;
        const char* screen;
        // Whether the hub asks the screen's fnGamePlayTouchCheck right after the touch has begun.
        // The light puzzle is not asked.
        bool playAreaCheck;
        bool moveSkips;  // folding and bridge are played by dragging
    };
    const std::vector<Case> cases = {
        {eGAME_STATE_NUMBER_LINK, "NumberLinkGamePlay", true, false},
        {eGAME_STATE_COLOR_TILE, "ColorTileGamePlay", true, false},
        {eGAME_STATE_FOLDING, "FoldingGamePlay", true, true},
        {eGAME_STATE_BRIDGE, "BridgeGamePlay", true, true},
        {eGAME_STATE_ALL_LIGHT, "AllLightGameManager", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // Going through the aquarium gives each case a newly entered puzzle. The calls made while
        // entering are cleared on the next line.
        goThrough({eGAME_STATE_AQUARIUM, c.state});
        calls.clear();
        // The value 1 stands for a coin flight that can be skipped, and 2 is what the hub sets
        // once a touch has skipped it. Only folding and bridge reach 2 on the move, the others
        // when the finger is lifted.
        hub->setNextStageActionTouch(1);
        world.touchDown(kMiddle);
        world.touchMove({370.f, 650.f});
        EXPECT_EQ(hub->getNextStageActionTouch(), c.moveSkips ? 2 : 1);
        world.touchUp({370.f, 650.f});
        EXPECT_EQ(hub->getNextStageActionTouch(), 2);
        const std::string s = c.screen;
        Calls expected = {s + "::onTouchBegan"};
        if (c.playAreaCheck) expected.push_back(s + "::fnGamePlayTouchCheck");
        expected.push_back(s + "::onTouchMoved");
        expected.push_back(s + "::onTouchEnded");
        // The order is part of the check: the play area question comes between the beginning of
        // the touch and its first move.
        EXPECT_EQ(takeCalls(), expected);
        hub->fnChangeState(eGAME_STATE_AQUARIUM);
    }
}

TEST_F(GameBaseTouchTest, WithAPopupOpenAPuzzleTouchReachesNeitherTheScreenNorTheCoinFlight) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    world.step();  // the in-puzzle panel asks the screen once whether this is a tutorial stage
    ASSERT_TRUE(openPopup());
    calls.clear();
    hub->setNextStageActionTouch(1);
    world.tap(kMiddle);
    EXPECT_TRUE(calls.empty());
    // Still 1, so the touch did not skip the coin flight behind the popup either.
    EXPECT_EQ(hub->getNextStageActionTouch(), 1);
}

TEST_F(GameBaseTouchTest, AnAquariumTouchShowsThePanelAndRestartsTheIdleGuideUnlessAPopupIsOpen) {
    goThrough({eGAME_STATE_TITLE, eGAME_STATE_AQUARIUM});
    GameUIMgr* ui = lumareef::hubUIMgr();
    GameGuideMgr* guide = lumareef::hubGuideMgr();
    // The panel is hidden first, so that its being visible after the touch is the hub's doing.
    ui->fnGameAquariumUIVIew(false);
    guide->m_eGuideKind = eGUIDE_KIND_PLAY;
    // Any value other than 20 would serve here. The touch restarts the idle time at 20, while
    // under a popup the 3 set again below has to stay.
    hub->setGuideKind5View(3.f);
    world.touchDown(kMiddle);
    EXPECT_TRUE(ui->getGameAquariumUI()->isVisible());
    EXPECT_FLOAT_EQ(hub->getGuideKind5View(), 20.f);
    world.touchUp(kMiddle);
    EXPECT_NE(guide->m_eGuideKind, eGUIDE_KIND_PLAY);  // the aquarium tells the guide of every touch

    ASSERT_TRUE(openPopup());
    hub->setGuideKind5View(3.f);
    world.touchDown(kMiddle);
    world.touchUp(kMiddle);
    EXPECT_FLOAT_EQ(hub->getGuideKind5View(), 3.f);
}

TEST_F(GameBaseTouchTest, ATouchOnAnOfflineCoinBubbleCollectsThemAllAndGoesNoFurther) {
    world.writePng("img/common/Completed_5.png", 80, 80);
    world.writePng("img/common/coin_35.png", 35, 35);
    goThrough({eGAME_STATE_TITLE, eGAME_STATE_AQUARIUM});
    GameUserData::getShareGameUserData()->setCumulativeCoins(500);
    hub->fnCumulativeCoinImgCreate(0.f);
    // One bubble is enough as a target, because a touch on it collects them all.
    eng::Sprite* first = hub->getCumulativeBubbles()[0];
    ASSERT_NE(first, nullptr);
    world.runFor(3.f);  // every bubble has flown to its place
    GameGuideMgr* guide = lumareef::hubGuideMgr();

    // Beside the bubbles: nothing is collected; the touch goes on to the aquarium, which tells the guide.
    guide->m_eGuideKind = eGUIDE_KIND_PLAY;
    // A point in the corner, away from where the bubbles have settled.
    world.tap({5.f, 5.f});
    EXPECT_NE(guide->m_eGuideKind, eGUIDE_KIND_PLAY);
    // Places in the list can be empty, so each entry is tested before use.
    for (eng::Sprite* bubble : hub->getCumulativeBubbles())
        if (bubble != nullptr) {
            EXPECT_TRUE(bubble->isVisible());
        }

    // On one bubble: the guide is dismissed on the touch's start and every bubble is collected on its end.
    guide->fnGuildFinishNow();  // the first guide's walk out is over
    guide->m_eGuideKind = eGUIDE_KIND_PLAY;
    const eng::Rect box = first->getBoundingBox();
    // The bounding box is given in the parent's coordinates, while touches are dispatched in world
    // coordinates. The centre therefore has to be converted by the parent, not by the bubble
    // itself.
    const eng::Vec2 centre = first->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()});
    // The two phases are sent separately so that the guide can be checked between them. Both use
    // the touch id 7, which makes them one and the same touch.
    eng::EventDispatcher::instance().dispatchTouch(eng::TouchPhase::Began, 7, centre);
    EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_NONE);
    eng::EventDispatcher::instance().dispatchTouch(eng::TouchPhase::Ended, 7, centre);
    for (eng::Sprite* bubble : hub->getCumulativeBubbles())
        if (bubble != nullptr) {
            EXPECT_FALSE(bubble->isVisible());
        }
}

TEST_F(GameBaseTouchTest, TheTitleGetsItsTouchesOnceItsLogoIsIn) {
    world.writePng("img/title/title2.png", 300, 200);
    world.writePng("img/common/bg_color.png", 1, 1);
    goThrough({eGAME_STATE_NOTIFICATION, eGAME_STATE_TITLE});
    world.tap(kMiddle);  // still locked: ignored
    world.runFor(1.f);
    // The early tap must not have started the exit, so the title is still there after a full
    // second.
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_TITLE);
    // Brings the title to the point where it accepts touches; the same tap that was ignored before
    // now leads to the aquarium.
    hub->getGameTitle()->fnTopDownAction();
    world.tap(kMiddle);
    world.runFor(1.45f);  // the logo's bounce and fade, well before the title's own 3 s exit
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_AQUARIUM);
}

struct BackCase {
    const char* name;
    std::vector<eGAME_STATE> path;
    bool tutorialFinished;
    bool puzzlePanel;
    bool resultPanel;
    bool resultAction;
    // The exact list of requests. An empty one means that the key must not ask for any popup, even
    // where it does something else.
    std::vector<ePOPUP_NUMBER> popups;  // asked for by the key
    // Whether the hub's home flag, set to true before the key, is false afterwards. Only the
    // go-home case clears it.
    bool homeBadgeCleared;
};

TEST_F(GameBaseTouchTest, TheBackKeyMatrix) {
    const std::vector<eGAME_STATE> aquarium = {eGAME_STATE_TITLE, eGAME_STATE_AQUARIUM};
    const std::vector<eGAME_STATE> puzzle = {eGAME_STATE_AQUARIUM, eGAME_STATE_SLIDE};
    // The rows show what wins over what. The result panel comes before the in-puzzle panel, a
    // running clear animation blocks the key, and an unfinished tutorial blocks it in a puzzle but
    // not in the aquarium.
    const std::vector<BackCase> cases = {
        {"aquarium: the exit popup", aquarium, true, false, false, false, {ePOPUP_NUMBER_EXIT}, false},
        {"puzzle with the in-puzzle panel: the go-home popup", puzzle, true, true, false, false,
         {ePOPUP_NUMBER_GO_HOME}, true},
        {"puzzle with the result panel: its take-coins action, no popup", puzzle, true, true, true, false, {}, false},
        {"puzzle during the clear animation: nothing", puzzle, true, true, false, true, {}, false},
        {"puzzle without any panel: nothing", puzzle, true, false, false, false, {}, false},
        {"title: nothing", {eGAME_STATE_NOTIFICATION, eGAME_STATE_TITLE}, true, false, false, false, {}, false},
        {"tutorial not finished, puzzle: nothing", puzzle, false, true, false, false, {}, false},
        {"tutorial not finished, aquarium: the exit popup", aquarium, false, false, false, false,
         {ePOPUP_NUMBER_EXIT}, false},
    };
    world.writePng("img/title/title2.png", 300, 200);
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        goThrough(c.path);
        // Set after the path has run, so the states are entered with the setting of the case
        // before and only the key press sees this one.
        setTutorialFinished(c.tutorialFinished);
        GameUIMgr* ui = lumareef::hubUIMgr();
        // The puzzle's stage build has shown the in-puzzle panel.
        if (c.puzzlePanel) ui->fnGamePlayUiView(true, false);
        else ui->fnGamePlayUIDestroy();
        if (c.resultPanel) ui->fnGameResultUIView(true);
        ui->setResultAction(c.resultAction);
        hub->setHomeBtnVIsible(true);
        // A popup left open would take the key before the hub does, so the case must start without
        // one.
        lumareef::hubPopupMgr()->fnAllClosePopup();
        const size_t before = hubtest::popupRequestCount();
        world.backKey();
        EXPECT_EQ(hubtest::popupRequestsFrom(before), c.popups);
        EXPECT_EQ(hub->getHomeBtnVIsible(), !c.homeBadgeCleared);
        // Any other key does nothing.
        const size_t afterBack = hubtest::popupRequestCount();
        // Both press and release are sent, so a reaction to either of them would be counted.
        eng::EventDispatcher::instance().dispatchKey(eng::KeyCode::Menu, true);
        eng::EventDispatcher::instance().dispatchKey(eng::KeyCode::Menu, false);
        EXPECT_EQ(hubtest::popupRequestCount(), afterBack);
        lumareef::hubPopupMgr()->fnAllClosePopup();
        // The aquarium drops the puzzle screen, and the notification state then becomes the common
        // starting point. A change to the current state runs nothing, so ending in the aquarium
        // would turn the next path's first step into no change at all.
        hub->fnChangeState(eGAME_STATE_AQUARIUM);
        hub->fnChangeState(eGAME_STATE_NOTIFICATION);
    }
}

TEST_F(GameBaseTouchTest, AnOpenPopupTakesTheBackKeyFirst) {
    goThrough({eGAME_STATE_TITLE, eGAME_STATE_AQUARIUM});
    ASSERT_TRUE(openPopup());
    // Counted after the popup was opened, so its own request is left out. Without the popup the
    // same key in the aquarium would ask for the exit popup.
    const size_t before = hubtest::popupRequestCount();
    world.backKey();
    EXPECT_EQ(hubtest::popupRequestsFrom(before), std::vector<ePOPUP_NUMBER>{});
}

}  // namespace
