// The aquarium panel's play button: where it stands, where it reports itself and the puzzle list it opens.
#include <gtest/gtest.h>

#include "aquarium/panel/game_aquarium_ui.h"
#include "core/game_image_mgr.h"
#include "engine/ui/button.h"
#include "game/popup/popup_fixture.h"

namespace {

class PlayButtonTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        testkit::writeSheet(world, "img/ui/ui.plist", "img/ui/ui.png", 256, 256,
                            {{"aquarium_ico_bg.png", eng::Rect(0, 180, 256, 60)},
                             {"play.png", eng::Rect(0, 0, 140, 120)}});
        GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist("img/ui/ui.plist", "img/ui/ui.png");
        panel = new GameAquariumUI();  // autoreleased by the panel base; the scene keeps it
        panel->fnInit();
        world.scene()->addChild(panel);
    }

    GameAquariumUI* panel = nullptr;
};

TEST_F(PlayButtonTest, ItStandsBottomRightAndATapOpensThePuzzleList) {
    eng::ui::Button* play = panel->getGameBtn();
    ASSERT_NE(play, nullptr);
    // Its right edge on design x 690, its centre on design y 131.
    const eng::Vec2 at = panel->fnPuzzleGamePosition();
    EXPECT_FLOAT_EQ(at.x, 690.f - 70.f);
    EXPECT_FLOAT_EQ(at.y, 131.f);
    EXPECT_EQ(play->getGlobalZOrder(), 2.f);

    world.tap(at);
    EXPECT_EQ(popuptest::countOf(popups->fnGetRequestedPopups(), ePOPUP_NUMBER_PUZZLE_LIST), 1u);
    EXPECT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_PUZZLE_LIST);
}

TEST_F(PlayButtonTest, WithoutItsPictureThereIsNoButtonAndThePositionIsTheScreensTop) {
    GameAquariumUI* bare = new GameAquariumUI();
    GameImageMgr::getShareGameImageMgr()->fnImageFileDestroyPlist("img/ui/ui.plist");
    bare->fnInit();
    world.scene()->addChild(bare);
    EXPECT_EQ(bare->getGameBtn(), nullptr);
    EXPECT_EQ(bare->fnPuzzleGamePosition(), eng::Vec2(360.f, 1280.f));
}

}  // namespace
