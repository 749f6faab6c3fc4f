// The aquarium's treasure chest: when it may come, its sink and landing, hidden outside the aquarium, the tap,
// the decline that takes no more taps while it fades, and the opening with its dust and removal.
#include <gtest/gtest.h>

#include <algorithm>

#include "aquarium/popups/game_popup_treasure_box.h"
#include "aquarium/popups/game_popup_treasure_box_result.h"
#include "game/aquarium/aquarium_fixture.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/ui/button.h"
#include "platform/skeleton/skeleton_fixture.h"

namespace {

using aquatest::AquariumTest;

class ChestTest : public AquariumTest {
protected:
    void SetUp() override {
        AquariumTest::SetUp();
        world.writePng("img/aquarium/treasurebox/chest_lock.png", 150, 130);
        for (const char* name : {"bubble", "treasurebox_wait_effect", "treasurebox_open_bubble", "treasurebox_dust"})
            aquatest::writeParticle(world, std::string("img/Particles/") + name + ".plist");
        world.writeContent("img/aquarium/treasurebox/chest.json", skeltest::kSkeletonJson);  // "open" lasts 4 s
        world.writeContent("img/aquarium/treasurebox/chest.atlas", skeltest::kAtlas);
    }

    // A later start, the tutorial done, and the last chest dealt with `ago` seconds back; with `run` the
    // scene's first frame runs too.
    Aquarium* due(int ago = 400, bool run = true) {
        Aquarium* aquarium = enter(1);
        GameUserData* user = GameUserData::getShareGameUserData();
        user->setFirstStart(true);
        user->setTreasureBoxNotOpen(false);
        user->setTreasureBox(eng::Clock::instance().now() - ago);
        if (run) open();
        return aquarium;
    }

    bool onTop(ePOPUP_NUMBER kind) const {
        const auto& stack = GamePopupMgr::getShareGamePopupMgr()->getPopupStack();
        return !stack.empty() && stack.back() == kind;
    }

    template <class T>
    T* popup(ePOPUP_NUMBER kind) const {
        return dynamic_cast<T*>(GamePopupMgr::getShareGamePopupMgr()->fnGetPopup(kind));
    }

    size_t dust(eng::Node* cell) const {
        return size_t(std::count_if(cell->getChildren().begin(), cell->getChildren().end(),
                                    [](eng::Node* n) { return dynamic_cast<eng::ParticleSystem*>(n) != nullptr; }));
    }
};

TEST_F(ChestTest, ComesOnlyToALaterStartWithTheTutorialDoneAfterFiveMinutes) {
    struct Case {
        const char* name;
        bool firstStart;
        bool heldBack;
        bool tutorialDone;
        int ago;
        bool chest;       // on the first frame
        bool chestLater;  // a second on
    };
    const Case cases[] = {
        {"due", true, false, true, 300, true, true},
        {"the very first run", false, false, true, 400, false, false},
        // The finished tutorial's tick lets it come on the next frame.
        {"held back by the tutorial", true, true, true, 400, false, true},
        {"tutorial running", true, false, false, 400, false, false},
        {"not five minutes yet", true, false, true, 299, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Aquarium* aquarium = due(c.ago, false);
        GameUserData* user = GameUserData::getShareGameUserData();
        user->setFirstStart(c.firstStart);
        user->setTreasureBoxNotOpen(c.heldBack);
        aquatest::setTutorialFinished(c.tutorialDone);
        open();
        EXPECT_EQ(aquarium->getTreasureBox() != nullptr, c.chest);
        world.runFor(0.5);
        EXPECT_EQ(aquarium->getTreasureBox() != nullptr, c.chestLater);
        aquatest::setTutorialFinished(true);
        goThrough({eGAME_STATE_DATA_LOAD});
    }
}

TEST_F(ChestTest, SinksDisabledThenLandsAndWaits) {
    Aquarium* aquarium = due();
    world.step();
    eng::ui::Button* chest = aquarium->getTreasureBox();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->getParent(), aquarium->fnFirstCellSprite());
    EXPECT_EQ(chest->getLocalZOrder(), 83);
    const float x = chest->getPositionX();
    EXPECT_TRUE((x >= 100.f && x <= 260.f) || (x >= 460.f && x <= 620.f)) << x;
    EXPECT_FALSE(chest->isEnabled());
    EXPECT_EQ(aquarium->getTreasureBoxConnectFish(), 1);
    ASSERT_NE(aquarium->getTreasureBoxSpine(), nullptr);
    EXPECT_FALSE(aquarium->getTreasureBoxSpine()->isVisible());
    world.tap(chest);
    EXPECT_FALSE(onTop(ePOPUP_NUMBER_TREASURE_BOX));
    world.runFor(4.0);
    EXPECT_NEAR(chest->getPositionY(), 0.17f * aquarium->fnFirstCellSprite()->getContentSize().height, 0.01f);
    EXPECT_FALSE(chest->isEnabled());
    world.runFor(1.55);
    EXPECT_TRUE(chest->isEnabled());
    // Landed and waiting, but with no fish to visit it the emotion schedule lets the aquarium go on.
    EXPECT_EQ(aquarium->getTreasureBoxConnectFish(), 0);
    EXPECT_TRUE(aquarium->getTreasureBoxSpine()->isVisible());
    EXPECT_EQ(aquarium->getTreasureBoxSpine()->getCurrent(0)->getAnimationName(), "normal");
    EXPECT_TRUE(aquarium->getTreasureBoxSpine()->getCurrent(0)->isLooping());
    EXPECT_EQ(chest->getRendererNormal()->getOpacity(), 0);
}

TEST_F(ChestTest, HiddenOutsideTheAquariumAndShownOnReturn) {
    Aquarium* aquarium = due();
    world.step();
    eng::ui::Button* chest = aquarium->getTreasureBox();
    ASSERT_NE(chest, nullptr);
    goThrough({eGAME_STATE_VIEW_CHANGE});
    world.step();
    EXPECT_FALSE(chest->isVisible());
    goThrough({eGAME_STATE_AQUARIUM});
    world.step();
    EXPECT_TRUE(chest->isVisible());
    EXPECT_EQ(aquarium->getTreasureBox(), chest);  // no second chest
}

// Declining leaves dust and fades the chest for 2 s; a tap meanwhile opens nothing.
TEST_F(ChestTest, ADeclinedChestTakesNoMoreTapsWhileItFades) {
    Aquarium* aquarium = due();
    world.step();
    world.runFor(5.6);
    eng::ui::Button* chest = aquarium->getTreasureBox();
    ASSERT_TRUE(chest->isEnabled());
    world.tap(chest);
    ASSERT_TRUE(onTop(ePOPUP_NUMBER_TREASURE_BOX));
    eng::Sprite* cell = aquarium->fnFirstCellSprite();
    const size_t before = dust(cell);
    auto* offer = popup<GamePopupTreasureBox>(ePOPUP_NUMBER_TREASURE_BOX);
    ASSERT_NE(offer, nullptr);
    offer->CBCloseBtn(nullptr, eng::ui::Widget::TouchEventType::ENDED);
    EXPECT_FALSE(onTop(ePOPUP_NUMBER_TREASURE_BOX));
    EXPECT_EQ(dust(cell), before + 1);
    EXPECT_FALSE(GameUserData::getShareGameUserData()->fnTreasureBoxTimeCheck());  // the wait starts again
    world.runFor(1.0);
    EXPECT_FALSE(chest->isEnabled());
    world.tap(chest);
    EXPECT_TRUE(GamePopupMgr::getShareGamePopupMgr()->getPopupStack().empty());
    world.runFor(1.1);
    EXPECT_EQ(aquarium->getTreasureBox(), nullptr);
    world.runFor(10.0);
    EXPECT_EQ(aquarium->getTreasureBox(), nullptr);  // the next one is five minutes away
}

TEST_F(ChestTest, OpeningPaysOnceThenDustAndRemovalFollowTheAnimation) {
    Aquarium* aquarium = due();
    world.step();
    world.runFor(5.6);
    world.tap(aquarium->getTreasureBox());
    GameUserData* user = GameUserData::getShareGameUserData();
    const int coins = user->getCoinCount();
    auto* offer = popup<GamePopupTreasureBox>(ePOPUP_NUMBER_TREASURE_BOX);
    ASSERT_NE(offer, nullptr);
    offer->fnADSBtn(nullptr, eng::ui::Widget::TouchEventType::ENDED);
    ASSERT_TRUE(onTop(ePOPUP_NUMBER_TREASURE_BOX_RESULT));
    auto* result = popup<GamePopupTreasureBoxResult>(ePOPUP_NUMBER_TREASURE_BOX_RESULT);
    const int paid = result->getCoins();  // the popup is released once closed
    EXPECT_GE(paid, 150);
    EXPECT_EQ(user->getCoinCount(), coins + paid);
    EXPECT_EQ(user->getTreasureBoxOpenCount(), 1);
    result->CBCloseBtn(nullptr, eng::ui::Widget::TouchEventType::ENDED);
    eng::ui::Button* chest = aquarium->getTreasureBox();
    EXPECT_FALSE(chest->isEnabled());
    EXPECT_EQ(aquarium->getTreasureBoxSpine()->getCurrent(0)->getAnimationName(), "open");
    eng::Sprite* cell = aquarium->fnFirstCellSprite();
    const size_t before = dust(cell);
    world.runFor(1.25);  // "open" lasts 4 s: the dust rises at 1.3 s
    EXPECT_EQ(dust(cell), before);
    world.runFor(0.1);
    EXPECT_EQ(dust(cell), before + 1);
    world.runFor(3.3);  // removal at 4.7 s
    EXPECT_NE(aquarium->getTreasureBox(), nullptr);
    world.runFor(0.1);
    EXPECT_EQ(aquarium->getTreasureBox(), nullptr);
    EXPECT_EQ(user->getCoinCount(), coins + paid);  // the opening pays nothing more
}

// Without the opening animation the chest still goes, instead of staying disabled on the floor for good.
TEST_F(ChestTest, AChestWithoutItsSkeletonStillGoesAfterTheOpening) {
    world.writeContent("img/aquarium/treasurebox/chest.json", "");
    Aquarium* aquarium = due();
    world.step();
    world.runFor(5.6);
    ASSERT_NE(aquarium->getTreasureBox(), nullptr);
    EXPECT_EQ(aquarium->getTreasureBoxSpine(), nullptr);
    EXPECT_TRUE(aquarium->getTreasureBox()->isEnabled());
    GameUserData::getShareGameUserData()->fnTreasureBoxUpdate(true);  // as the popup does
    aquarium->fnTreasureBoxOpenActionStart();
    world.runFor(0.75);
    EXPECT_EQ(aquarium->getTreasureBox(), nullptr);
}

}  // namespace
