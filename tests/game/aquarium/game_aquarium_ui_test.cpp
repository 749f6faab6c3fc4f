// The aquarium panel's icon bar: where its theme and option buttons stand and when they open their popups.
#include <gtest/gtest.h>

#include <vector>

#include "aquarium/game_aquarium_ui.h"
#include "core/game_image_mgr.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "game/popup/popup_fixture.h"

namespace {

class GameAquariumUITest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        testkit::writeSheet(world, "img/ui/ui.plist", "img/ui/ui.png", 256, 256,
                            {{"aquarium_ico_bg.png", eng::Rect(0, 180, 256, 60)},
                             {"theme.png", eng::Rect(124, 76, 56, 48)},
                             {"option.png", eng::Rect(180, 76, 56, 48)}});
        GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist("img/ui/ui.plist", "img/ui/ui.png");
        panel = new GameAquariumUI();  // autoreleased by the panel base; the scene keeps it
        panel->fnInit();
        world.scene()->addChild(panel);
    }

    size_t requestsOf(ePOPUP_NUMBER kind) const {
        return popuptest::countOf(popups->fnGetRequestedPopups(), kind);
    }

    GameAquariumUI* panel = nullptr;
};

}  // namespace

TEST_F(GameAquariumUITest, TheIconBarHoldsTheThemeAndOptionButtonsAtTheTopLeft) {
    ASSERT_NE(panel->getThemeBtn(), nullptr);
    ASSERT_NE(panel->getOptionBtn(), nullptr);
    // The bar is centred at design (360, 1190); the buttons sit 64 and 130 points in from its left edge.
    const eng::Vec2 theme = panel->getThemeBtn()->getParent()->convertToWorldSpace(panel->getThemeBtn()->getPosition());
    const eng::Vec2 option =
        panel->getOptionBtn()->getParent()->convertToWorldSpace(panel->getOptionBtn()->getPosition());
    EXPECT_FLOAT_EQ(theme.x, 360.f - 128.f + 64.f);
    EXPECT_FLOAT_EQ(option.x, 360.f - 128.f + 130.f);
    EXPECT_FLOAT_EQ(theme.y, 1190.f);
    EXPECT_FLOAT_EQ(option.y, 1190.f);
}

TEST_F(GameAquariumUITest, TheButtonsOpenTheirPopupsOnlyWhenNothingElseHoldsTheScreen) {
    world.tap(panel->getOptionBtn());
    EXPECT_EQ(requestsOf(ePOPUP_NUMBER_OPTION), 1u);
    EXPECT_EQ(popuptest::plays(world, "sound/Button.ogg"), 1u);
    // With a popup open the panel's buttons do nothing.
    popups->fnGamePopupTextPopup("title", "text");
    panel->CBThemeBtn(nullptr, eng::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(requestsOf(ePOPUP_NUMBER_THEME), 0u);
    clearPopups();
    // Nor while the tutorial runs, nor for any touch but the end of a tap.
    popuptest::setTutorialFinished(false);
    panel->CBThemeBtn(nullptr, eng::ui::Widget::TouchEventType::ENDED);
    popuptest::setTutorialFinished(true);
    panel->CBThemeBtn(nullptr, eng::ui::Widget::TouchEventType::BEGAN);
    EXPECT_EQ(requestsOf(ePOPUP_NUMBER_THEME), 0u);
    panel->CBThemeBtn(nullptr, eng::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(requestsOf(ePOPUP_NUMBER_THEME), 1u);
}

TEST_F(GameAquariumUITest, PressingPlayFromCodeOpensThePuzzleListUnderTheGuard) {
    popups->fnGamePopupTextPopup("title", "text");
    panel->fnGameBtn(nullptr, eng::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(requestsOf(ePOPUP_NUMBER_PUZZLE_LIST), 0u);
    clearPopups();
    panel->fnGameBtn(nullptr, eng::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(requestsOf(ePOPUP_NUMBER_PUZZLE_LIST), 1u);
    EXPECT_EQ(popuptest::plays(world, "sound/Tap.ogg"), 1u);
}
