// The in-puzzle panel and the guides: its home and hint buttons as the guides' targets, the hard-stage banner's hint
// guide, and the next-unlock gauge waiting for the go-to-aquarium guide.
#include <gtest/gtest.h>

#include <string>

#include "data/game_user_data.h"
#include "data/user_setting_keys.h"
#include "data/user_settings.h"
#include "engine/sprite.h"
#include "guide/game_guide_mgr.h"
#include "panel_fixture.h"
#include "popup/game_popup_mgr.h"

namespace {

using paneltest::PanelTest;

GameGuideMgr* guides() { return GameGuideMgr::getShareGameGuideMgr(); }

// The entry of a guide that walks in after 0.5 s, 1 s of walk and the balloon's 0.6 s, then the arrow's 0.5 s.
constexpr double kWalkIn = 0.5 + 1.0 + 0.6 + 0.5 + 0.1;

class PlayPanelGuideTest : public PanelTest {
protected:
    // The arrow's picture, before the guide manager is made: without it a guide hangs no arrow.
    void SetUp() override {
        PanelTest::SetUp();
        world.writePng("img/tutorial/arrow.png", 60, 80);
    }
    // Pipe's stages 1 and 2 announce themselves as hard stages.
    void hardStages() { world.writeContent("data/PuzzleHardStage.csv", "game,stage,value\r\n7,1,2\r\n7,2,3\r\n"); }
    bool bannerOpen() const {
        const auto& stack = GamePopupMgr::getShareGamePopupMgr()->getPopupStack();
        return !stack.empty() && stack.back() == ePOPUP_NUMBER_HARD_PUZZLE;
    }
};

TEST_F(PlayPanelGuideTest, ThePanelGivesItsHomeAndHintButtonsToTheGuidesAndTakesThemBackWithTheArrow) {
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getHomeBtn(), nullptr);
    ASSERT_NE(panel->getHintBtn(), nullptr);
    EXPECT_EQ(guides()->getHomeBtn(), panel->getHomeBtn());
    EXPECT_EQ(guides()->getHintBtn(), panel->getHintBtn());

    guides()->fnGuideSetting(eGUIDE_KIND_HINT);
    ASSERT_NE(guides()->getArrow(), nullptr);
    const eng::RefPtr<eng::Sprite> arrow(guides()->getArrow());
    EXPECT_EQ(arrow->getParent(), panel->getHintBtn());

    ui->fnGamePlayUIDestroy();
    EXPECT_EQ(guides()->getHomeBtn(), nullptr);
    EXPECT_EQ(guides()->getHintBtn(), nullptr);
    EXPECT_EQ(guides()->getArrow(), nullptr);
    EXPECT_EQ(arrow->getParent(), nullptr) << "taken off the button before the panel went";
}

TEST_F(PlayPanelGuideTest, TheHardStageBannersCloseStartsTheHintGuideOnlyUntilItHasBeenSeen) {
    hardStages();
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    world.runFor(0.55);
    ASSERT_TRUE(bannerOpen());
    world.runFor(2.1);
    ASSERT_FALSE(bannerOpen());
    EXPECT_EQ(guides()->m_eGuideKind, eGUIDE_KIND_HINT);
    EXPECT_TRUE(hub->getHintValueZero()) << "the guide makes the next hint free";
    EXPECT_TRUE(lumareef::readSetting(lumareef::userkeys::kGuideShown, eGUIDE_KIND_HINT));
    world.runFor(kWalkIn);
    ASSERT_NE(guides()->getArrow(), nullptr);
    EXPECT_EQ(guides()->getArrow()->getParent(), panel->getHintBtn());
    EXPECT_TRUE(guides()->getArrow()->isVisible());

    // The hint button ends the guide and hints for free.
    const int coins = GameUserData::getShareGameUserData()->getCoinCount();
    press(panel->getHintBtn());
    EXPECT_EQ(guides()->m_eGuideKind, eGUIDE_KIND_NONE);
    EXPECT_EQ(GameUserData::getShareGameUserData()->getCoinCount(), coins);
    world.runFor(1.0);

    // Stage 2's banner closes with the guide already seen: no guide, no arrow.
    hub->fnNextStage();
    world.runFor(0.55);
    ASSERT_TRUE(bannerOpen());
    world.runFor(2.1);
    ASSERT_FALSE(bannerOpen());
    EXPECT_EQ(guides()->m_eGuideKind, eGUIDE_KIND_NONE);
    EXPECT_EQ(guides()->getArrow(), nullptr);
}

// A guide on the panel's home or hint button cannot be followed once the panel is put away (the hand-over to the
// result panel hides it, leaving the puzzle destroys it): it ends with the panel instead of standing over the next
// screen. A guide on something else stays.
TEST_F(PlayPanelGuideTest, TheGuidesOnThePanelsButtonsEndWhenThePanelIsPutAway) {
    struct Case {
        const char* name;
        eGUIDE_KIND kind;
        bool destroy;  // destroyed rather than hidden
        eGUIDE_KIND after;
    };
    const Case cases[] = {
        {"go-to-aquarium guide, panel hidden", eGUIDE_KIND_GO_AQUARIUM, false, eGUIDE_KIND_NONE},
        {"hint guide, panel hidden", eGUIDE_KIND_HINT, false, eGUIDE_KIND_NONE},
        {"go-to-aquarium guide, panel destroyed", eGUIDE_KIND_GO_AQUARIUM, true, eGUIDE_KIND_NONE},
        {"hint guide, panel destroyed", eGUIDE_KIND_HINT, true, eGUIDE_KIND_NONE},
        {"result guide, panel hidden", eGUIDE_KIND_RESULT, false, eGUIDE_KIND_RESULT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GamePlayUI* panel = enter(eGAME_STATE_PIPE);
        ASSERT_NE(panel, nullptr);
        guides()->fnGuildFinishNow();
        guides()->m_bGuideShown[c.kind] = false;  // the hint guide is shown once ever
        guides()->fnGuideSetting(c.kind);
        ASSERT_EQ(guides()->m_eGuideKind, c.kind);
        world.runFor(kWalkIn);
        if (c.destroy) {
            ui->fnGamePlayUIDestroy();
        } else {
            panel->setVisible(false);
        }
        EXPECT_EQ(guides()->m_eGuideKind, c.after);
        if (c.after == eGUIDE_KIND_NONE) {
            EXPECT_EQ(guides()->getArrow(), nullptr);
        }
        guides()->fnGuildFinishNow();
        ui->fnGamePlayUIDestroy();
        world.runFor(0.1);
    }
}

}  // namespace
