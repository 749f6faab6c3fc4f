// The level-up popup and the level guide over the entered aquarium: the queue and its theme record, the card,
// the sound and the sea urchin, the OK button that lifts the lock and opens the theme picker, the back key and
// an outside touch, and the guide's missing experience at every opening.
#include <gtest/gtest.h>

#include <string>

#include "aquarium/popups/game_popup_level_guide.h"
#include "aquarium/popups/game_popup_level_up.h"
#include "data/aquarium_ownership.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/ui/button.h"
#include "game/aquarium/popups/level_up_popups_fixture.h"
#include "skeleton/skeleton_animation.h"

namespace leveluptest {
namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

class LevelUpTest : public LevelUpPopupsTest {
protected:
    // A level-up for theme 1 showing the picture of that frame name; true when it opened.
    bool levelUp(const char* picture = "popup/theme/theme_wide.png") {
        // The picture name is written into the shared theme record and stays there until the next
        // call, so it has to be set before the popup is requested. The result is false when the
        // level-up was queued or refused instead of opened.
        theme(1)->strPopupImg = picture;
        const bool shown = popups->fnGamePopupLevelUp(0, nullptr, nullptr, nullptr, theme(1));
        world.runFor(1.0);
        return shown;
    }
    GamePopupLevelUp* levelUpPopup() const {
        return dynamic_cast<GamePopupLevelUp*>(popups->fnGetPopup(ePOPUP_NUMBER_LEVEL_UP));
    }
    // The picker must exist, be visible and be on top of the stack. Its presence in the manager
    // alone would not prove that the player is looking at it.
    bool themePickerShown() const {
        const GamePopupBase* picker = popups->fnGetPopup(ePOPUP_NUMBER_THEME);
        return picker != nullptr && picker->isVisible() && popups->fnGetTopPopupNumber() == ePOPUP_NUMBER_THEME;
    }
};

TEST_F(LevelUpTest, ALevelUpWaitsForAnEmptyStackAndOpensOnlyWithAThemeRecord) {
    GameData* data = GameData::getShareGameData();
    // Every theme of the table opens at level 1: level 2 has none.
    ASSERT_NE(data->fnFindAquariumBGDataAtLevel(1), nullptr);
    // Asserted, not just expected, because the request below relies on this lookup giving a null
    // record. Such a request must neither open nor stay queued, which is why asking for the
    // pending one also returns false.
    ASSERT_EQ(data->fnFindAquariumBGDataAtLevel(2), nullptr);
    EXPECT_FALSE(popups->fnGamePopupLevelUp(0, nullptr, nullptr, nullptr, data->fnFindAquariumBGDataAtLevel(2)));
    EXPECT_FALSE(popups->fnGamePopupLevelUpOpen());
    EXPECT_EQ(levelUpPopup(), nullptr);
    EXPECT_EQ(plays("sound/Levelup"), 0u);

    // Queued behind an open popup, it opens when the arrival asks on an empty stack.
    popups->fnGamePopupLevelGuide();
    world.runFor(1.0);
    // With the guide on the stack the same call returns false for another reason: this level-up is
    // kept as pending, whereas the one without a record was dropped.
    EXPECT_FALSE(popups->fnGamePopupLevelUp(0, nullptr, nullptr, nullptr, data->fnFindAquariumBGDataAtLevel(1)));
    EXPECT_TRUE(popups->fnLevelUpPending());
    EXPECT_EQ(levelUpPopup(), nullptr);
    world.backKey();
    world.runFor(1.0);
    EXPECT_EQ(levelUpPopup(), nullptr);  // closing the guide does not open it by itself
    EXPECT_TRUE(popups->fnGamePopupLevelUpOpen());
    GamePopupLevelUp* popup = levelUpPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_LEVEL_UP);
    EXPECT_EQ(popup->getLocalZOrder(), 1000);
    EXPECT_EQ(popup->getRewardCoins(), 0);
    // One sound after three requests and two calls to open: neither the refused attempt nor the
    // queued one played it, just the real opening.
    EXPECT_EQ(plays("sound/Levelup"), 1u);
}

TEST_F(LevelUpTest, TheCardFitsTheThemePictureWithoutEverEnlargingIt) {
    struct Case {
        const char* picture;
        float scale;
    };
    // The picture may fill nine tenths of the 174 by 204 card, and the tighter side decides. The
    // wide one gets 156.6 / 400 = 0.3915 from the card's width, the tall one 183.6 / 400 = 0.459
    // from its height, and the small one stays at 1.
    const Case cases[] = {
        {"popup/theme/theme_wide.png", 174.f * 0.9f / 400.f},
        {"popup/theme/theme_tall.png", 204.f * 0.9f / 400.f},
        {"popup/theme/theme_small.png", 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        ASSERT_TRUE(levelUp(c.picture));
        GamePopupLevelUp* popup = levelUpPopup();
        ASSERT_NE(popup, nullptr);
        eng::Node* card = popup->getContentCard();
        ASSERT_NE(card, nullptr);
        const eng::Size frame = popup->getPopupBG()->getContentSize();
        EXPECT_EQ(card->getParent(), popup->getPopupBG());
        EXPECT_EQ(card->getContentSize(), eng::Size(174.f, 204.f));
        EXPECT_EQ(card->getPosition(), eng::Vec2(frame.width / 2.f, frame.height / 2.f));
        ASSERT_NE(popup->getContentPicture(), nullptr);
        EXPECT_EQ(popup->getContentPicture()->getParent(), card);
        EXPECT_FLOAT_EQ(popup->getContentPicture()->getScale(), c.scale);
        // Half of the card's 174 by 204, so the picture sits in the middle of the card whatever
        // its scale.
        EXPECT_EQ(popup->getContentPicture()->getPosition(), eng::Vec2(87.f, 102.f));
        world.backKey();
        world.runFor(1.0);
        // The popup must be gone before the next row, because a level-up requested over an open
        // popup is queued and levelUp would return false.
        ASSERT_EQ(levelUpPopup(), nullptr);
    }
}

TEST_F(LevelUpTest, WithoutThePictureThereIsNoCardButThePopupStillOpensAndCloses) {
    ASSERT_TRUE(levelUp("popup/theme/theme_missing.png"));
    GamePopupLevelUp* popup = levelUpPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getContentCard(), nullptr);
    world.tap(popup->getOKBtn());
    // The check names what must not be on top and leaves open what is, since OK goes on to open
    // the theme picker.
    EXPECT_NE(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_LEVEL_UP);
}

TEST_F(LevelUpTest, TheSeaUrchinLoopsItsSecondIdleAboveTheFrameAndOkIsTheOnlyButton) {
    ASSERT_TRUE(levelUp());
    GamePopupLevelUp* popup = levelUpPopup();
    ASSERT_NE(popup, nullptr);
    const eng::Size frame = popup->getPopupBG()->getContentSize();
    EXPECT_EQ(frame, eng::Size(630.f, 446.f));
    EXPECT_EQ(popup->getTitleLabel()->getString(), "Level up");
    skel::SkeletonAnimation* urchin = popup->getSeaUrchin();
    ASSERT_NE(urchin, nullptr);
    EXPECT_EQ(urchin->getParent(), popup->getPopupBG());
    // The height is measured from the frame's own size: 446 + 50 puts the urchin at 496, above the
    // frame's upper edge although it is the frame's child.
    EXPECT_EQ(urchin->getPosition(), eng::Vec2(124.f, frame.height + 50.f));
    ASSERT_NE(urchin->getCurrent(0), nullptr);
    EXPECT_EQ(urchin->getCurrent(0)->getAnimationName(), "normal2");
    EXPECT_TRUE(urchin->getCurrent(0)->isLooping());
    EXPECT_EQ(urchin->getChildrenCount(), 1u);  // the balloon
    // After the opening animation the frame keeps its own opacity.
    EXPECT_EQ(popup->getPopupBG()->getOpacity(), 229);
    // The frame's close button still exists but is hidden, which leaves OK as the one button the
    // player can press.
    EXPECT_FALSE(popup->getCloseBtn()->isVisible());
    EXPECT_EQ(plays("sound/Levelup"), 1u);
}

// The experience bar lifts the lock on every frame once it has caught up, so the lock is set just before the
// button's own touch handler runs and read back straight after it.
TEST_F(LevelUpTest, OkLiftsTheLockClosesAndOpensTheThemePickerWhileOtherWaysOnlyClose) {
    // The ways to dismiss the popup. The last one calls OK on a level-up popup that has the level
    // guide above it, so it is no longer the top of the stack.
    enum class Way { Ok, BackKey, Outside, OkUnderAnother };
    struct Case {
        const char* name;
        bool lock;
        bool tutorialDone;
        Way way;
        bool closed;
        bool picker;
        bool lockAfter;
    };
    // An accepted OK clears the lock itself, so a set lock does not stop it. When OK is refused,
    // because the tutorial is unfinished or another popup is on top, the lock must stay as it was:
    // a handler that cleared it before checking would fail those two rows. The back key and the
    // outside touch close the popup without leading to the picker.
    const Case cases[] = {
        {"OK", false, true, Way::Ok, true, true, false},
        {"OK with the level-up lock set", true, true, Way::Ok, true, true, false},
        {"OK before the tutorial is done", true, false, Way::Ok, false, false, true},
        {"the back key", false, true, Way::BackKey, true, false, false},
        {"a touch outside the frame", false, true, Way::Outside, true, false, false},
        {"OK under another popup", true, true, Way::OkUnderAnother, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(levelUp());
        GamePopupLevelUp* popup = levelUpPopup();
        ASSERT_NE(popup, nullptr);
        // Changed after the popup is open, so the flag affects the closing and not the opening.
        aquatest::setTutorialFinished(c.tutorialDone);
        const size_t buttonSounds = plays("sound/Button");
        switch (c.way) {
            case Way::Ok:
                popups->setLevelUpLock(c.lock);
                popup->CBCloseBtn(popup->getOKBtn(), TouchEventType::ENDED);
                EXPECT_EQ(popups->getLevelUpLock(), c.lockAfter);
                break;
            case Way::BackKey: world.backKey(); break;
            // As the hub hands on a touch that ends while a popup is open.
            case Way::Outside: popups->fnOutSideTocuhClose(eng::Vec2(20.f, 20.f)); break;
            case Way::OkUnderAnother:
                popups->fnGamePopupLevelGuide();
                world.runFor(1.0);
                popups->setLevelUpLock(c.lock);
                popup->CBCloseBtn(popup->getOKBtn(), TouchEventType::ENDED);
                EXPECT_EQ(popups->getLevelUpLock(), c.lockAfter);
                break;
        }
        // Just an accepted OK plays the button sound. A refused OK, the back key and the outside
        // touch leave the count unchanged. It is read before more time runs, so later popups
        // cannot add to it.
        EXPECT_EQ(plays("sound/Button"), buttonSounds + (c.way == Way::Ok && c.closed ? 1 : 0));
        world.runFor(1.0);
        EXPECT_EQ(levelUpPopup() == nullptr, c.closed);
        EXPECT_EQ(themePickerShown(), c.picker);
        // Undoes what the row changed before cleaning up. The stack has to be empty at the end,
        // since the next row's level-up opens at once only on an empty stack.
        aquatest::setTutorialFinished(true);
        popups->fnAllClosePopup();
        world.runFor(1.0);
        ASSERT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_NONE);
    }
}

TEST_F(LevelUpTest, TheOkButtonsOwnTouchClosesItAndOpensThePicker) {
    ASSERT_TRUE(levelUp());
    ASSERT_NE(levelUpPopup(), nullptr);
    // Goes through a real touch on the button, where the table above calls the handler directly.
    // This covers the wiring between the button and the handler.
    world.tap(levelUpPopup()->getOKBtn());
    world.runFor(1.0);
    EXPECT_EQ(levelUpPopup(), nullptr);
    EXPECT_TRUE(themePickerShown());
}

TEST_F(LevelUpTest, EveryLevelUpBuildsANewPopupForItsOwnTheme) {
    ASSERT_TRUE(levelUp("popup/theme/theme_wide.png"));
    ASSERT_NE(levelUpPopup(), nullptr);
    EXPECT_FLOAT_EQ(levelUpPopup()->getContentPicture()->getScale(), 174.f * 0.9f / 400.f);
    world.backKey();
    world.runFor(1.0);
    ASSERT_TRUE(levelUp("popup/theme/theme_small.png"));
    ASSERT_NE(levelUpPopup(), nullptr);
    // The first popup showed its picture at 0.3915. A popup kept from that opening would still
    // have that scale, so the 1 proves that the second one was built from the theme's current
    // picture.
    EXPECT_FLOAT_EQ(levelUpPopup()->getContentPicture()->getScale(), 1.f);
    EXPECT_EQ(plays("sound/Levelup"), 2u);
}

class LevelGuideTest : public LevelUpPopupsTest {
protected:
    // Gives nullptr once the manager has released the guide, which the tests use as the sign that
    // it has closed.
    GamePopupLevelGuide* guide() const {
        return dynamic_cast<GamePopupLevelGuide*>(popups->fnGetPopup(ePOPUP_NUMBER_LEVEL_GUIDE));
    }
};

TEST_F(LevelGuideTest, EveryOpeningShowsTheExperienceStillMissingAnew) {
    tagAQUARIUMFISHDATA* clown = fishRecord();
    ASSERT_NE(clown, nullptr);
    struct Case {
        const char* name;
        int owned;  // copies of the clown, 2 experience each
        std::string line;
    };
    // The first level takes 50 experience. Five copies give 10 and leave 40. Thirty copies give
    // 60, which is 10 into the next level, and the 40 still missing there mean that this level
    // takes another 50. The equal texts of the last two rows thus come from different levels.
    const Case cases[] = {
        {"nothing owned", 0, "50 EXP to go"},
        {"five copies", 5, "40 EXP to go"},
        {"past the first level", 30, "40 EXP to go"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clown->arrCell[0].nCount = c.owned;
        // The count was written straight into the cell, so the change is announced before the
        // guide opens and works out its text.
        lumareef::noteOwnershipChange();
        popups->fnGamePopupLevelGuide();
        world.runFor(1.0);
        GamePopupLevelGuide* popup = guide();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->getExperienceLabel(), nullptr);
        EXPECT_EQ(popup->getExperienceLabel()->getString(), c.line);
        EXPECT_EQ(popup->getTitleLabel()->getString(), "Level");
        world.tap(popup->getOKBtn());
        world.runFor(1.0);
        EXPECT_EQ(guide(), nullptr);  // released at the end of its close animation
    }
}

TEST_F(LevelGuideTest, ItsCloseButtonClosesItAndTheLevelUpLockHoldsIt) {
    struct Case {
        const char* name;
        bool lock;
        bool closeButton;
        bool closed;
    };
    const Case cases[] = {
        {"OK", false, false, true},
        {"the frame's close button", false, true, true},
        {"OK under the level-up lock", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popups->fnGamePopupLevelGuide();
        world.runFor(1.0);
        GamePopupLevelGuide* popup = guide();
        ASSERT_NE(popup, nullptr);
        eng::ui::Button* button = c.closeButton ? popup->getCloseBtn() : popup->getOKBtn();
        // Set after the guide is open, so the lock is tested against closing alone.
        popups->setLevelUpLock(c.lock);
        if (c.lock) popup->CBCloseBtn(button, TouchEventType::ENDED);  // the bar lifts the lock on the next frame
        else world.tap(button);
        world.runFor(1.0);
        EXPECT_EQ(guide() == nullptr, c.closed);
        // The lock is lifted before the cleanup, because the guide it held is still open and has
        // to go before the next row.
        popups->setLevelUpLock(false);
        popups->fnAllClosePopup();
        world.runFor(1.0);
    }
}

}  // namespace
}  // namespace leveluptest
