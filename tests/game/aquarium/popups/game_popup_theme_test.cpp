// The theme picker and the theme unlock notice through their real buttons, over a fixture table of five themes
// (one not yet available) and a player of level 3 in theme 1.
#include "game/aquarium/popups/theme_picker_fixture.h"

#include "aquarium/popups/game_popup_aquarium_creature_list.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "guide/game_guide_mgr.h"

namespace themetest {
namespace {


// Each test opens the picker with open(), drives it through press and tapTheme, and reads the
// outcome from the popup stack, the hub's screen change, the played sounds and the settings store.
// picker() and notice() look the popups up afresh, so they give null once a closed popup has been
// released. Closing takes simulated time, hence the world.runFor calls between a press and the
// checks on release. Tests that reopen the picker inside a loop clear the popups with
// fnPopupDestroy and one world step before the next case.
TEST_F(ThemePickerTest, RowsOfTwoInTableOrderWithTheOddLastAloneOnTheLeft) {
    GamePopupTheme* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getListView(), nullptr);
    const auto& rows = popup->getListView()->getItems();
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<std::vector<int>> expected = {{1, 2}, {3, 4}, {5}};
    ASSERT_EQ(popup->getItems().size(), 5u);
    // next walks the flat item list while r and i walk the rows: row 1, place 0 reads item 2,
    // which must be theme 3. This ties the order of getItems() to the order on screen, and the
    // size check above keeps next inside the list.
    size_t next = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rows[r]->getContentSize(), eng::Size(530.f, 422.f));
        for (size_t i = 0; i < expected[r].size(); ++i) {
            GamePopupThemeScrollItem* each = popup->getItems()[next++];
            EXPECT_EQ(int(each->getThemeData()->eIndex), expected[r][i]);
            EXPECT_EQ(each->getBtn()->getParent(), rows[r]);
            // Positions are local to the row. The two columns lie 396 - 131 = 265 apart, half of
            // the row's width of 530.
            EXPECT_EQ(each->getBtn()->getPosition(), eng::Vec2(i == 0 ? 131.f : 396.f, 232.f));
        }
    }
    // The lone last item stands on the left, nothing beside it.
    EXPECT_EQ(item(5)->getBtn()->getPosition(), eng::Vec2(131.f, 232.f));
}

// With the player at level 3, the theme that needs level 5 shows a lock, the one that needs 2
// shows none, and needing exactly the player's level counts as open. A theme that is not yet
// available has no lock either; its own label takes the place of the name. One opening serves the
// whole table, since nothing is tapped between the cases.
TEST_F(ThemePickerTest, EachThemeShowsItsNameLockAndMarkerForTheLevel) {
    struct Case {
        const char* name;
        int theme;
        const char* title;    // empty: no name label
        const char* notYet;   // empty: no "not yet available" label
        bool lock;
        bool marker;
    };
    const Case cases[] = {
        {"the current theme", 1, "Reef", "", false, true},
        {"at exactly the player's level", kAtLevelTheme, "Kelp", "", false, false},
        {"above the player's level", kLockedTheme, "Cave", "", true, false},
        {"not yet available", kNotYetTheme, "", "Coming soon", false, false},
        {"below the player's level", kOpenTheme, "Wreck", "", false, false},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GamePopupThemeScrollItem* each = item(c.theme);
        ASSERT_NE(each, nullptr);
        EXPECT_EQ(each->getLevel(), kPlayerLevel);
        // An empty string in the table means that the label must not exist at all: the getter has
        // to return null, not a label without text.
        if (*c.title != '\0') {
            ASSERT_NE(each->getTitleLB(), nullptr);
            EXPECT_EQ(each->getTitleLB()->getString(), c.title);
            EXPECT_EQ(each->getTitleLB()->getPosition(), eng::Vec2(100.f, -30.f));
        } else {
            EXPECT_EQ(each->getTitleLB(), nullptr);
        }
        if (*c.notYet != '\0') {
            ASSERT_NE(each->getNotYetLB(), nullptr);
            EXPECT_EQ(each->getNotYetLB()->getString(), c.notYet);
            EXPECT_EQ(each->getNotYetLB()->getPosition(), eng::Vec2(100.f, 150.f));
        } else {
            EXPECT_EQ(each->getNotYetLB(), nullptr);
        }
        // The lock and the marker exist on each item and are only shown or hidden, so they must be
        // non-null even where the case expects them to be invisible.
        ASSERT_NE(each->getLock(), nullptr);
        EXPECT_EQ(each->getLock()->isVisible(), c.lock);
        ASSERT_NE(each->getChoice(), nullptr);
        EXPECT_EQ(each->getChoice()->isVisible(), c.marker);
        EXPECT_EQ(each->getChoice()->getContentSize(), each->getBtn()->getContentSize());
        EXPECT_EQ(each->getChoice()->getChildrenCount(), 7u) << "the marker picture and six bubbles";
    }
    // The lock names the level that opens the theme.
    const auto* level = dynamic_cast<const eng::Label*>(item(kLockedTheme)->getLock()->getChildren().front());
    // The cast gives null when the lock's first child is not a label, so a changed child order
    // ends the test here instead of at the dereference below.
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), "Lv.5");
}

TEST_F(ThemePickerTest, ANotYetAvailableThemeIgnoresTapsEvenWhenItWouldBeChosen) {
    open();
    world.clearLog();
    const size_t buttonSounds = plays("sound/Button.ogg");
    // Chosen from outside, it still shows no marker.
    popups->fnThemePopupUpdate(eAQUARIUM_THEME(kNotYetTheme));
    EXPECT_FALSE(item(kNotYetTheme)->getChoice()->isVisible());
    // Theme 1 is chosen again before the tap. Otherwise the unavailable theme would already be the
    // choice, and the check after the tap could not tell an ignored tap from an accepted one.
    popups->fnThemePopupUpdate(eAQUARIUM_THEME(1));
    tapTheme(kNotYetTheme);
    EXPECT_EQ(picker()->getChosenTheme(), eAQUARIUM_THEME(1));
    EXPECT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_THEME);
    EXPECT_EQ(plays("sound/Button.ogg"), buttonSounds);
}

// Each case begins with a new picker on which theme 1 is chosen, so the marker has to move from
// item 1 to the tapped one. A locked theme becomes the choice just like an open one; the notice
// comes on top of that and does not undo it.
TEST_F(ThemePickerTest, TappingAThemeChoosesItAndALockedOneOpensTheNoticeAboveThePicker) {
    struct Case {
        const char* name;
        int theme;
        bool notice;
    };
    const Case cases[] = {
        {"open", kOpenTheme, false},
        {"at exactly the level", kAtLevelTheme, false},
        {"locked", kLockedTheme, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        // Counted after open(), so that sounds of the opening itself stay out of the difference.
        const size_t buttonSounds = plays("sound/Button.ogg");
        tapTheme(c.theme);
        EXPECT_EQ(plays("sound/Button.ogg"), buttonSounds + 1);
        ASSERT_NE(picker(), nullptr);
        EXPECT_EQ(picker()->getChosenTheme(), eAQUARIUM_THEME(c.theme));
        EXPECT_TRUE(item(c.theme)->getChoice()->isVisible());
        EXPECT_FALSE(item(1)->getChoice()->isVisible());
        EXPECT_EQ(popups->fnGetTopPopupNumber(), c.notice ? ePOPUP_NUMBER_THEME_UNLOCK_INFO : ePOPUP_NUMBER_THEME);
        EXPECT_EQ(user()->getAquariumTheme(), eAQUARIUM_THEME(1)) << "a tap only chooses";
        // In the locked case two popups are open here, and the picker's close button does nothing
        // under the notice, so the test clears them through the manager.
        popups->fnPopupDestroy();
        world.step();
    }
}

// The first notice comes from the tap, the second from OK. The sound tells the two kinds of OK
// apart: on an open theme it plays once, on a locked one the count stays as it was.
TEST_F(ThemePickerTest, OkOnAChosenLockedThemeOpensTheNoticeAgainWithoutTheButtonSound) {
    open();
    tapTheme(kLockedTheme);
    ASSERT_NE(notice(), nullptr);
    press(notice()->getCloseBtn());
    world.runFor(1.0);
    // The picker has to be on top before its OK is pressed, because a covered picker ignores its
    // buttons and the test would then fail for an unrelated reason.
    ASSERT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_THEME);
    EXPECT_EQ(picker()->getChosenTheme(), eAQUARIUM_THEME(kLockedTheme)) << "still chosen behind the notice";
    const size_t buttonSounds = plays("sound/Button.ogg");
    press(picker()->getOKBtn());
    world.runFor(1.0);
    EXPECT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_THEME_UNLOCK_INFO);
    EXPECT_EQ(plays("sound/Button.ogg"), buttonSounds);
    EXPECT_EQ(user()->getAquariumTheme(), eAQUARIUM_THEME(1));
}

// OK is the step that stores a theme; a tap only chooses it. When the choice is the theme already
// in use, OK just closes the picker. For another open theme it also writes the setting and asks
// the hub for a change to the aquarium state.
TEST_F(ThemePickerTest, OkClosesOnTheCurrentThemeAndChangesIntoAnotherOpenOne) {
    struct Case {
        const char* name;
        int chosen;
        int stored;            // "AquariumTheme" afterwards
        bool change;           // a curtain change into the aquarium
    };
    const Case cases[] = {
        {"the current theme", 1, 1, false},
        // Last: the change stays under way to the end of the test.
        {"a theme at exactly the level", kAtLevelTheme, kAtLevelTheme, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player's theme is set to 1 for each case, so that neither case depends on what the
        // one before it stored.
        user()->fnAuariumThemeChange(eAQUARIUM_THEME(1));
        open();
        // Theme 1 is already the choice when the picker opens, so that case goes straight to OK.
        if (c.chosen != 1) tapTheme(c.chosen);
        GameBase* hub = GameBase::getShareGameBase();
        // Guards the check after OK: if a change to the aquarium had already been asked for, the
        // target state would prove nothing about this press.
        ASSERT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_START);
        // Counted after the tap, which plays the same sound itself.
        const size_t buttonSounds = plays("sound/Button.ogg");
        press(picker()->getOKBtn());
        EXPECT_EQ(plays("sound/Button.ogg"), buttonSounds + 1);
        EXPECT_TRUE(popups->getPopupStack().empty()) << "the picker closes";
        EXPECT_EQ(eng::SettingsStore::instance().getIntegerForKey("AquariumTheme"), c.stored);
        // A second player record, built from scratch, shows that the theme comes back from the
        // store and does not just live in the shared record.
        EXPECT_EQ(std::make_unique<GameUserData>()->getAquariumTheme(), eAQUARIUM_THEME(c.stored));
        EXPECT_EQ(hub->getViewChangeTargetState(), c.change ? eGAME_STATE_AQUARIUM : eGAME_STATE_START);
        if (c.change) {
            EXPECT_EQ(hub->getViewChangeKind(), eCHANGE_SCREEN_STATE);
            // The closing picker takes no second OK: one change only.
            press(picker()->getOKBtn());
            EXPECT_EQ(plays("sound/Button.ogg"), buttonSounds + 1);
        }
        popups->fnPopupDestroy();
        world.step();
    }
}

// The stored values seen here are 0 for a dot that is not bound, 1 for one that is bound and new,
// 2 for one that is seen, and -1 for a theme without an entry. Opening the picker binds the dots
// of the open themes; only the tap moves a theme from 1 to 2.
TEST_F(ThemePickerTest, OpenThemesBindTheirRedDotsAndATapMarksItSeen) {
    // Theme 1 is open from the start and has nothing new; the others are unseen until they open.
    open();
    EXPECT_EQ(storedRedDot(1), 2);
    EXPECT_EQ(storedRedDot(kAtLevelTheme), 1);
    EXPECT_EQ(storedRedDot(kOpenTheme), 1);
    EXPECT_EQ(storedRedDot(kLockedTheme), 0) << "a locked theme's dot is not bound";
    EXPECT_EQ(storedRedDot(kNotYetTheme), -1) << "never listed among the dots";
    ASSERT_NE(item(kOpenTheme)->getRedDot(), nullptr);
    EXPECT_TRUE(item(kOpenTheme)->getRedDot()->isVisible());
    EXPECT_FALSE(item(1)->getRedDot()->isVisible());
    EXPECT_FALSE(item(kLockedTheme)->getRedDot()->isVisible());
    EXPECT_EQ(item(kOpenTheme)->getRedDot()->getAnchorPoint(), eng::Vec2(0.f, 0.5f));
    EXPECT_EQ(item(kOpenTheme)->getRedDot()->getPosition(), eng::Vec2(180.f, 285.f));

    tapTheme(kOpenTheme);
    EXPECT_FALSE(item(kOpenTheme)->getRedDot()->isVisible());
    EXPECT_EQ(storedRedDot(kOpenTheme), 2);
    // The neighbour that was not tapped stays new, so a tap marks its own theme and no other.
    EXPECT_EQ(storedRedDot(kAtLevelTheme), 1);
    // Closed and released, the picker lets the dots forget its sprites.
    press(picker()->getCloseBtn());
    world.runFor(1.0);
    EXPECT_EQ(picker(), nullptr);
    // The entries belong to the player's record and outlive the picker, so each must have let go
    // of its sprite by now. The next opening binds them to new ones.
    for (const auto& entry : user()->fnGetRedDotTheme()) EXPECT_EQ(entry->Sprite.get(), nullptr);
}

// Two ways of building the picker are compared: the hidden one made by the red dot update, and a
// real opening. The hidden one must bind the dots, but leave alone what the player would notice or
// what lasts: the guide, its stored key and the bubbles' movement.
TEST_F(ThemePickerTest, AnOpeningStartsTheThemeGuideAndTheHiddenBuildNever) {
    GameGuideMgr* guide = GameGuideMgr::getShareGameGuideMgr();
    popups->fnAquariumRedDotUpdate();
    world.step();
    ASSERT_NE(picker(), nullptr) << "built hidden";
    EXPECT_FALSE(picker()->isVisible());
    EXPECT_FALSE(picker()->getNotGuidePlay()) << "cleared after its one refresh";
    // The flag in memory and the stored key are both checked, because a guide marked here would
    // count as shown before the player had seen it.
    EXPECT_FALSE(guide->m_bGuideShown[eGUIDE_KIND_THEME]);
    EXPECT_FALSE(eng::SettingsStore::instance().getBoolForKey("guide_00"));
    EXPECT_EQ(storedRedDot(kOpenTheme), 1) << "the hidden build binds the dots";
    // Its bubbles stay still: their rise would draw from the random source the aquarium shares.
    for (GamePopupThemeScrollItem* each : picker()->getItems()) {
        ASSERT_EQ(each->getBubbles().size(), 6u);
        for (const eng::Sprite* bubble : each->getBubbles()) EXPECT_EQ(testkit::World::runningActions(bubble), 0u);
    }

    // The tag marks this very object. A new picker may be given the address of the old one, so
    // comparing pointers would prove nothing, while a missing tag does.
    picker()->setTag(0x7e);
    GamePopupTheme* shown = open();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->getTag(), 0x7e) << "the opening replaces the old object";
    EXPECT_TRUE(shown->isVisible());
    // The one running action on each bubble is the movement that the hidden build left out.
    for (GamePopupThemeScrollItem* each : shown->getItems())
        for (const eng::Sprite* bubble : each->getBubbles()) EXPECT_EQ(testkit::World::runningActions(bubble), 1u);
    EXPECT_TRUE(guide->m_bGuideShown[eGUIDE_KIND_THEME]);
    EXPECT_TRUE(eng::SettingsStore::instance().getBoolForKey("guide_00"));
}

TEST_F(ThemePickerTest, EveryOpeningBuildsAFreshPicker) {
    GamePopupTheme* first = open();
    ASSERT_NE(first, nullptr);
    first->setTag(0x7e);
    press(first->getCloseBtn());
    // The picker still exists for a while after the press, so its release is checked only when the
    // close has had its time.
    world.runFor(1.0);
    EXPECT_EQ(picker(), nullptr) << "released after its close";
    GamePopupTheme* second = open();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->getTag(), 0x7e);
    EXPECT_EQ(second->getChosenTheme(), eAQUARIUM_THEME(1)) << "chosen starts as the current theme";
}

// The notice is filled from the tapped theme, and fnUpdate may be called again on the same object.
// A second filling must replace the first one's picture and text, not add to them.
TEST_F(ThemePickerTest, TheNoticeNamesTheThemeAndTheLevelItNeeds) {
    open();
    tapTheme(kLockedTheme);
    GamePopupThemeUnlockInfo* popup = notice();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getTitleLabel(), nullptr);
    EXPECT_EQ(popup->getTitleLabel()->getString(), "Cave");
    ASSERT_NE(popup->getMessageLB(), nullptr);
    // The placeholder the number does not fill is kept as it stands.
    EXPECT_EQ(popup->getMessageLB()->getString(), "Reach Lv.5 %s");
    EXPECT_EQ(popup->getMessageLB()->getPosition(), eng::Vec2(315.f, 164.f));
    ASSERT_NE(popup->getThemeImg(), nullptr);
    EXPECT_EQ(popup->getThemeImg()->getPosition(), eng::Vec2(315.f, 320.f));
    EXPECT_EQ(popup->getThemeImg()->getScale(), 0.6f);
    EXPECT_EQ(popup->getThemeImg()->getParent(), popup->getPopupBG());
    // The two half buttons together are 630 wide, and 315 is also the x position of the message
    // and the picture.
    EXPECT_EQ(popup->getLeftHalfBtn()->getContentSize(), eng::Size(315.f, 92.f));
    EXPECT_EQ(popup->getRightHalfBtn()->getContentSize(), eng::Size(315.f, 92.f));

    // Filled again for another theme, the last picture goes.
    popup->fnUpdate(theme(kOpenTheme));
    // Pictures are recognised by their scale of 0.6, checked above on getThemeImg(). Counting the
    // children finds an old picture that is still attached, which the getter alone would not
    // reveal.
    size_t pictures = 0;
    for (eng::Node* child : popup->getPopupBG()->getChildren())
        if (child->getScale() == 0.6f) ++pictures;
    EXPECT_EQ(pictures, 1u);
    EXPECT_EQ(popup->getMessageLB()->getString(), "Reach Lv.2 %s");
}

// The close button and the left half button do the same: they close the notice alone and leave the
// picker on top. The right half button closes both popups and opens the creature list with its
// fish tab showing.
TEST_F(ThemePickerTest, TheNoticesButtonsCloseItOrGoToTheShopsFishTabOverNeitherPopup) {
    struct Case {
        const char* name;
        bool shop;
        bool close;  // the close button, else the left half button
    };
    const Case cases[] = {
        {"close button", false, true},
        {"left button", false, false},
        {"shop button", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        tapTheme(kLockedTheme);
        GamePopupThemeUnlockInfo* popup = notice();
        ASSERT_NE(popup, nullptr);
        const size_t requested = popups->fnGetRequestedPopups().size();
        // Marks the end of the sound log before the press, so that only the calls from this index
        // on are put down to the button.
        const size_t sounds = world.audioCalls().size();
        press(c.shop ? popup->getRightHalfBtn() : c.close ? popup->getCloseBtn() : popup->getLeftHalfBtn());
        if (c.shop) {
            // Both close before the shop opens, as their sounds tell.
            std::vector<std::string> order;
            for (size_t i = sounds; i < world.audioCalls().size(); ++i) {
                const std::string& file = world.audioCalls()[i].file;
                // rfind with position 0 matches only at the start of the name, so the popup sounds
                // are kept and others, such as sound/Button.ogg, are dropped.
                if (file.rfind("sound/Popup_", 0) == 0) order.push_back(file);
            }
            const std::vector<std::string> closesThenOpens = {"sound/Popup_close.ogg", "sound/Popup_close.ogg",
                                                              "sound/Popup_open.ogg"};
            EXPECT_EQ(order, closesThenOpens);
            // It is the one popup left on the stack.
            const std::vector<ePOPUP_NUMBER> stack = {ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST};
            EXPECT_EQ(popups->getPopupStack(), stack);
            // Exactly one more popup has been requested, so neither the notice nor the picker was
            // asked for again on the way to the shop.
            ASSERT_EQ(popups->fnGetRequestedPopups().size(), requested + 1);
            // The stack is checked straight after the press, but the release of the two closed
            // popups only after this second, when their closing is over.
            world.runFor(1.0);
            EXPECT_EQ(notice(), nullptr);
            EXPECT_EQ(picker(), nullptr);
            auto* shop = dynamic_cast<GamePopupAquariumCreatureList*>(
                popups->fnGetPopup(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST));
            ASSERT_NE(shop, nullptr);
            ASSERT_NE(shop->getList(eCREATURE_SHOP_OPEN_FISH), nullptr);
            EXPECT_TRUE(shop->getList(eCREATURE_SHOP_OPEN_FISH)->isVisible());
        } else {
            world.runFor(1.0);
            EXPECT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_THEME);
            EXPECT_EQ(notice(), nullptr);
        }
        popups->fnPopupDestroy();
        world.step();
    }
}

// Two separate blocks are covered: another popup lying above the picker, and the level-up lock
// while the picker itself is on top.
TEST_F(ThemePickerTest, ButtonsActOnlyOnTopAndNotUnderTheLevelUpLock) {
    open();
    tapTheme(kLockedTheme);
    ASSERT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_THEME_UNLOCK_INFO);
    // Under the notice, the picker's OK and close do nothing.
    press(picker()->getOKBtn());
    press(picker()->getCloseBtn());
    world.runFor(1.0);
    EXPECT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_THEME_UNLOCK_INFO);
    press(notice()->getCloseBtn());
    world.runFor(1.0);
    // The lock is set only after the notice has closed. The picker is then on top, and the lock is
    // the one thing left that can hold its buttons back.
    popups->setLevelUpLock(true);
    tapTheme(kOpenTheme);
    press(picker()->getOKBtn());
    world.runFor(1.0);
    // Had the tap gone through, the open theme would be chosen. Had OK gone through, the notice
    // would be on top again, since the theme still chosen is locked.
    EXPECT_EQ(picker()->getChosenTheme(), eAQUARIUM_THEME(kLockedTheme));
    EXPECT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_THEME);
    // The lock sits on the popup manager and not on the picker, so it is taken off again before
    // the test ends.
    popups->setLevelUpLock(false);
}

TEST_F(ThemePickerTest, ATapOnAThemeCompletesAPendingScreenChangeAtOnce) {
    open();
    GameBase* hub = GameBase::getShareGameBase();
    // A restart under its curtain, asked just before the tap; its own timer would apply it much later.
    hub->fnViewChangeCreate(eGAME_STATE_TITLE, eCHANGE_SCREEN_RESET);
    // Shows that the change is still pending. Otherwise the tap would have nothing to complete and
    // the check after it would pass by itself.
    ASSERT_FALSE(hub->isViewChangeApplied());
    tapTheme(kOpenTheme);
    EXPECT_TRUE(hub->isViewChangeApplied());
    // Completing the change does not use up the tap: it still chooses its theme.
    EXPECT_EQ(picker()->getChosenTheme(), eAQUARIUM_THEME(kOpenTheme));
}

}  // namespace
}  // namespace themetest
