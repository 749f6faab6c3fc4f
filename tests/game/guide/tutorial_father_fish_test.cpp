// The bought tutorial fish: its arrival moves the tutorial to the bubble step, whose arrow hangs over the fish at
// the fish's own size, and the burst's gate takes the arrow away before the fish reacts.
#include <gtest/gtest.h>

#include "core/game_jni_helper.h"
#include "game/aquarium/fish_scene_fixture.h"
#include "guide/game_tutorial_mgr.h"
#include "guide_fixture.h"

namespace {

class TutorialFatherFishTest : public fishtest::FishTest {};

TEST_F(TutorialFatherFishTest, TheBubbleStepsArrowHangsOverTheFishAtItsSizeAndGoesAtTheBurst) {
    guidetest::writeFigureAssets(world);
    tagAQUARIUMFISHDATA& tutorialFish = records.quickFish;  // kind 4
    constexpr float kFishScale = 2.f;
    tutorialFish.fScale = kFishScale;
    aquatest::setTutorialFinished(false);
    GameTutorialMgr* tutorial = GameTutorialMgr::getShareGameTutorialMgr();
    tutorial->fnNextTutorial(eTUTORIAL_NUM_FISH_BUY);
    ASSERT_TRUE(aquarium->fnFishLoading(&tutorialFish, eAQUARIUM_COLOR_KIND(3), eAQUARIUM_FISH_SIZE_KIND(3),
                                        eWHERE_ADD_CREATURE_BUY));
    FishBase* fish = aquarium->getFishList().back();
    ASSERT_EQ(tutorial->getFatherFish(), fish);
    ASSERT_EQ(tutorial->getTutorialNum(), eTUTORIAL_NUM_FATHER_FISH);
    ASSERT_EQ(tutorial->arrows().size(), 1u);
    const eng::Sprite* arrow = tutorial->arrows().front().get();
    EXPECT_EQ(arrow->getParent(), fish);
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(arrow->getAnchorPoint(), eng::Vec2(0.5f, 0.f));
    // After one jump and both squashes the arrow stands at the last squash, undone by the fish's scale (the
    // scale it has as it arrives; its bubble's pop-in animates it afterwards).
    const float scale = kFishScale;
    world.runFor(1.1 + 0.3);
    EXPECT_NEAR(arrow->getScaleX(), 1.1f / scale, 1e-3f);
    EXPECT_NEAR(arrow->getScaleY(), 0.9f / scale, 1e-3f);

    const size_t children = fish->getChildrenCount();
    EXPECT_TRUE(tutorial->fnTutorialTouchCheck(eTUTORIAL_NUM_FATHER_FISH, false));
    EXPECT_TRUE(tutorial->arrows().empty());
    EXPECT_EQ(fish->getChildrenCount(), children - 1);
    bool reported = false;
    for (const tagHOSTCALL& call : GameJniHelper::getShareGameJniHelper()->fnGetHostCalls())
        reported = reported || (call.method == "fnFirebaseLogJNI" && call.args.size() > 2 &&
                                call.args[0] == "tutorial_event" && call.args[2] == "5");
    EXPECT_TRUE(reported);
}

}  // namespace
