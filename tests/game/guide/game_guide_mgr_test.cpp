// The guide manager: which guides start, drop or are only marked, what they store, how each one ends and
// what it leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/game_base.h"
#include "data/user_setting_keys.h"
#include "data/user_settings.h"
#include "engine/label.h"
#include "guide_fixture.h"

namespace {

using guidetest::GuideTest;
using TouchEventType = eng::ui::Widget::TouchEventType;

// After the store is cleared this reads false, so it cannot tell a missing key from one stored as
// false; keyWritten can.
bool storedShown(int kind) { return lumareef::readSetting(lumareef::userkeys::kGuideShown, kind); }
// Looks for the key name itself, whatever its value, so a flag written as false would be found
// too.
bool keyWritten(int kind) {
    const std::string key = lumareef::settingKeyName(lumareef::userkeys::kGuideShown, kind);
    for (const std::string& k : eng::SettingsStore::instance().keys())
        if (k == key) return true;
    return false;
}

class GuideMgrTest : public GuideTest {};

// Each row sets up one situation, asks for one guide and compares what started, what was marked
// and what was stored. The three outcomes are separate: a guide can be dropped and still be
// marked, as the theme guide is outside the aquarium.
TEST_F(GuideMgrTest, AGuideStartsIsDroppedOrIsOnlyMarkedByItsKindAndSituation) {
    enum class Where { Start, Aquarium, Puzzle };
    struct Case {
        const char* name;
        eGUIDE_KIND kind;
        Where where;
        bool playBtn = false;
        bool listBtn = false;
        int clears = 0;
        bool tutorialDone = true;
        bool hidePlayParent = false;
        // expected
        bool starts = false;
        // Independent of starts: a guide may be marked without having been shown, and then does
        // not come at a later asking.
        bool marked = false;    // shown flag of the kind
        bool stored = false;    // its key written and true
        bool playFlag = false;  // shown flag 4, in memory
    };
    // The play rows trace two limits. Up to 29 clears the guide starts and leaves the play flag
    // alone, from 30 to 49 it starts and sets the flag, and at 50 it no longer starts but the flag
    // is still set. The shop and puzzle guides also set that flag when their button is missing.
    const std::vector<Case> cases = {
        {.name = "tutorial unfinished", .kind = eGUIDE_KIND_THEME, .where = Where::Aquarium, .tutorialDone = false},
        {.name = "theme in the aquarium", .kind = eGUIDE_KIND_THEME, .where = Where::Aquarium, .starts = true, .marked = true, .stored = true},
        {.name = "theme elsewhere", .kind = eGUIDE_KIND_THEME, .where = Where::Start, .marked = true, .stored = true},
        {.name = "deco in the aquarium", .kind = eGUIDE_KIND_DECO, .where = Where::Aquarium, .starts = true, .marked = true, .stored = true},
        {.name = "deco elsewhere", .kind = eGUIDE_KIND_DECO, .where = Where::Puzzle, .marked = true, .stored = true},
        {.name = "go-aquarium in a puzzle", .kind = eGUIDE_KIND_GO_AQUARIUM, .where = Where::Puzzle, .starts = true},
        {.name = "go-aquarium elsewhere", .kind = eGUIDE_KIND_GO_AQUARIUM, .where = Where::Aquarium},
        {.name = "result anywhere", .kind = eGUIDE_KIND_RESULT, .where = Where::Start, .starts = true},
        {.name = "play", .kind = eGUIDE_KIND_PLAY, .where = Where::Aquarium, .playBtn = true, .starts = true},
        {.name = "play at 29 clears", .kind = eGUIDE_KIND_PLAY, .where = Where::Aquarium, .playBtn = true, .clears = 29, .starts = true},
        {.name = "play at 30 clears: once per visit", .kind = eGUIDE_KIND_PLAY, .where = Where::Aquarium, .playBtn = true, .clears = 30,
         .starts = true, .playFlag = true},
        {.name = "play at 49 clears", .kind = eGUIDE_KIND_PLAY, .where = Where::Aquarium, .playBtn = true, .clears = 49, .starts = true,
         .playFlag = true},
        {.name = "play at 50 clears", .kind = eGUIDE_KIND_PLAY, .where = Where::Aquarium, .playBtn = true, .clears = 50, .playFlag = true},
        {.name = "play without its button", .kind = eGUIDE_KIND_PLAY, .where = Where::Aquarium, .playFlag = true},
        {.name = "play with its button's parent hidden", .kind = eGUIDE_KIND_PLAY, .where = Where::Aquarium, .playBtn = true,
         .hidePlayParent = true, .playFlag = true},
        {.name = "play in a puzzle", .kind = eGUIDE_KIND_PLAY, .where = Where::Puzzle, .playBtn = true, .playFlag = true},
        {.name = "hint in a puzzle", .kind = eGUIDE_KIND_HINT, .where = Where::Puzzle, .starts = true, .marked = true, .stored = true},
        {.name = "hint elsewhere", .kind = eGUIDE_KIND_HINT, .where = Where::Aquarium, .marked = true, .stored = true},
        {.name = "shop with its button", .kind = eGUIDE_KIND_SHOP, .where = Where::Aquarium, .listBtn = true, .starts = true, .marked = true,
         .stored = true},
        {.name = "shop without", .kind = eGUIDE_KIND_SHOP, .where = Where::Aquarium, .marked = true, .stored = true, .playFlag = true},
        {.name = "puzzle with the play button", .kind = eGUIDE_KIND_PUZZLE, .where = Where::Aquarium, .playBtn = true, .starts = true,
         .marked = true, .stored = true},
        {.name = "puzzle without", .kind = eGUIDE_KIND_PUZZLE, .where = Where::Aquarium, .marked = true, .stored = true, .playFlag = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A guide left over from the previous row would make the manager drop the next request, so
        // it is ended without its exit walk.
        guide->fnGuildFinishNow();
        guide->m_bGuideShown = {};
        eng::SettingsStore::instance().clear();
        flowtest::setTutorialFinished(c.tutorialDone);
        // The user data is dropped before clears are added, so that a row with 50 clears does not
        // push the following ones over the limits.
        GameUserData::fnClassDestroy();
        addClears(c.clears);
        if (c.where == Where::Aquarium) enterAquarium();
        if (c.where == Where::Puzzle) enterPuzzle();
        if (c.where == Where::Start) hub->fnChangeState(eGAME_STATE_TITLE);
        guide->setGameBtn(c.playBtn ? addButton({600.f, 100.f}) : nullptr);
        guide->setAquariumBtn(c.listBtn ? addButton({100.f, 100.f}) : nullptr);
        // The button itself stays visible and just its parent is hidden, so the manager has to
        // take the ancestors into account and not the button's own flag alone.
        if (c.hidePlayParent) guide->getGameBtn()->getParent()->setVisible(false);

        guide->fnGuideSetting(c.kind);
        EXPECT_EQ(guide->m_eGuideKind, c.starts ? c.kind : eGUIDE_KIND_NONE);
        EXPECT_EQ(guide->getAction(), c.starts);
        // The play guide is the exception here: its flag may be set in memory while nothing is
        // stored, hence the separate term.
        EXPECT_EQ(guide->m_bGuideShown[size_t(c.kind)], c.marked || (c.kind == eGUIDE_KIND_PLAY && c.playFlag));
        EXPECT_EQ(storedShown(c.kind), c.stored);
        // Looks in the store's file as well as through the settings, so a value that had not yet
        // been written out would fail.
        if (c.stored) {
            EXPECT_NE(guidetest::storeFile().find(lumareef::settingKeyName(lumareef::userkeys::kGuideShown, c.kind)),
                      std::string::npos)
                << "flushed";
        }
        EXPECT_EQ(guide->m_bPlayGuideDone, c.playFlag);
        // These three kinds are not remembered across runs. The test is on the key's presence,
        // because a stored false would read the same as no key.
        for (int never : {eGUIDE_KIND_GO_AQUARIUM, eGUIDE_KIND_RESULT, eGUIDE_KIND_PLAY}) EXPECT_FALSE(keyWritten(never));
        hub->fnChangeState(eGAME_STATE_TITLE);
    }
}

// A guide whose button the player cannot see is dropped unmarked and comes at a later asking: the home and hint
// guides while the in-puzzle panel is put away, the shop and puzzle guides outside the aquarium (a popup chain
// ending under a curtain that leaves it).
TEST_F(GuideMgrTest, AGuideWhoseButtonCannotBeSeenIsDroppedUnmarkedAndComesLater) {
    struct Case {
        const char* name;
        eGUIDE_KIND kind;
        bool puzzle;        // asked in a puzzle state, else in the aquarium state
        bool hideButton;    // the button's parent hidden when asked
        bool askedOutside;  // asked in the other state
    };
    const Case cases[] = {
        {"go-to-aquarium guide, home button hidden", eGUIDE_KIND_GO_AQUARIUM, true, true, false},
        {"hint guide, hint button hidden", eGUIDE_KIND_HINT, true, true, false},
        {"shop guide asked in a puzzle", eGUIDE_KIND_SHOP, false, false, true},
        {"puzzle guide asked in a puzzle", eGUIDE_KIND_PUZZLE, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        guide->fnGuildFinishNow();
        guide->m_bGuideShown = {};
        // Unequal flags mean a puzzle. The hint row (true, false) is asked in a puzzle, its proper
        // place, and the shop row (false, true) is asked there as well, which for that guide is
        // the wrong place.
        const bool askInPuzzle = c.puzzle != c.askedOutside;
        if (askInPuzzle) enterPuzzle();
        else enterAquarium();
        eng::ui::Button* home = addButton({90.f, 70.f});
        eng::ui::Button* hint = addButton({630.f, 70.f});
        guide->setHomeBtn(home);
        guide->setHintBtn(hint);
        guide->setGameBtn(addButton({600.f, 100.f}));
        guide->setAquariumBtn(addButton({100.f, 100.f}));
        if (c.hideButton) (c.kind == eGUIDE_KIND_HINT ? hint : home)->getParent()->setVisible(false);

        guide->fnGuideSetting(c.kind);
        EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_NONE);
        // This is what lets the second asking succeed: a marked guide would be refused even with
        // its button in view.
        EXPECT_FALSE(guide->m_bGuideShown[c.kind]) << "not marked";

        // Where the button shows, the same guide starts.
        if (c.hideButton) (c.kind == eGUIDE_KIND_HINT ? hint : home)->getParent()->setVisible(true);
        // Moves to the state the guide belongs in and hands over new buttons for it, so that the
        // place is what decides the second asking.
        if (c.askedOutside) {
            if (c.puzzle) enterPuzzle();
            else enterAquarium();
            guide->setGameBtn(addButton({600.f, 100.f}));
            guide->setAquariumBtn(addButton({100.f, 100.f}));
        }
        guide->fnGuideSetting(c.kind);
        EXPECT_EQ(guide->m_eGuideKind, c.kind);
        guide->fnGuildFinishNow();
    }
}

TEST_F(GuideMgrTest, AShownGuideIsNotShownAgainAndHidesTheCharacter) {
    enterAquarium();
    // The flag is set by hand, so the refusal comes from the mark alone; the aquarium would
    // otherwise let the theme guide start.
    guide->m_bGuideShown[eGUIDE_KIND_THEME] = true;
    guide->fnGuideSetting(eGUIDE_KIND_THEME);
    EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_NONE);
    EXPECT_FALSE(character()->isVisible());
    EXPECT_FALSE(guide->figures().balloon()->isVisible());
}

TEST_F(GuideMgrTest, TheStoredFlagsAreReadAtConstructionAndThirtyClearsSetThePlayFlag) {
    struct Case {
        const char* name;
        int clears;
        bool playFlag;
    };
    // The two counts lie on either side of the limit of 30, at which a new manager starts with the
    // play flag set.
    for (const Case& c : {Case{"29 clears", 29, false}, Case{"30 clears", 30, true}}) {
        SCOPED_TRACE(c.name);
        // A new manager over a store written beforehand.
        GameGuideMgr* old = GameGuideMgr::sm_pGameGuideMgr;
        // The static pointer is cleared first so that the next getShareGameGuideMgr call builds a
        // new manager. From here on the test works through fresh, not through the fixture's guide
        // pointer.
        GameGuideMgr::sm_pGameGuideMgr = nullptr;
        old->removeFromParentAndCleanup(true);
        old->release();
        GameUserData::fnClassDestroy();
        eng::SettingsStore::instance().clear();
        // The flag and the clears must be in place before the manager is built, since they are
        // read in its construction. The puzzle kind gets no key and has to come out as not shown.
        lumareef::writeSetting(lumareef::userkeys::kGuideShown, eGUIDE_KIND_SHOP, true);
        addClears(c.clears);
        GameGuideMgr* fresh = GameGuideMgr::getShareGameGuideMgr();
        EXPECT_TRUE(fresh->m_bGuideShown[eGUIDE_KIND_SHOP]);
        EXPECT_FALSE(fresh->m_bGuideShown[eGUIDE_KIND_PUZZLE]);
        EXPECT_EQ(fresh->m_bPlayGuideDone, c.playFlag);
    }
}

// Asks for the theme guide in the three phases of another one: entry, shown and exit. Each request
// is lost, not queued, and leaves no mark, so a new request after the exit succeeds.
TEST_F(GuideMgrTest, AGuideAskedDuringAnotherGuideOrAnAnimationIsDroppedAndCanComeLater) {
    enterAquarium();
    guide->fnGuideSetting(eGUIDE_KIND_RESULT);
    guide->fnGuideSetting(eGUIDE_KIND_THEME);  // during the entry
    EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_RESULT);
    world.runFor(2.0);
    guide->fnGuideSetting(eGUIDE_KIND_THEME);  // while shown
    EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_RESULT);
    guide->fnTouch(nullptr, TouchEventType::ENDED);
    ASSERT_TRUE(guide->getAction());
    // During the exit the kind is already NONE, so the manager must refuse on the running action
    // and not on the kind.
    guide->fnGuideSetting(eGUIDE_KIND_THEME);  // during the exit
    EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_NONE);
    EXPECT_FALSE(guide->m_bGuideShown[eGUIDE_KIND_THEME]) << "a dropped guide is not marked";
    // The result guide's exit takes 0.5 s, so 0.6 s is enough for the action to be over.
    world.runFor(0.6);
    guide->fnGuideSetting(eGUIDE_KIND_THEME);
    EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_THEME);
}

// Shows each guide in full, ends it by a screen touch, a button or its timer, and follows the exit
// walk to its last point. Rows with ends false are endings that must have no effect on that kind.
TEST_F(GuideMgrTest, EachEndingLeavesToItsPointAndOnlyTheGuidesThatPointAtButtonsEndOnAButton) {
    enum class End { Screen, Button, Timer };
    struct Case {
        eGUIDE_KIND kind;
        End end;
        bool ends;
        eng::Vec2 to;
        double seconds;  // of the exit
        // Expected value of the first-deco indicator once the ending has begun; the shop guide
        // sets it by either ending.
        bool indicator = false;
        // The kind remembered while the character walks out. In these rows just the play guide
        // ended by its button leaves one, and it is cleared when the walk is over.
        eGUIDE_KIND previousDuringExit = eGUIDE_KIND_NONE;
    };
    // The way is 504 across and 256 up, about 565 long, so at 504 a second the exit takes about
    // 1.12 s instead of the 0.5 s of the other guides.
    const double decoExit = std::hypot(504.0, 896.0 - 640.0) / 504.0;  // timed by the way to design (-144, 896)
    // The exit points at x -144 and 864 both lie 504 from x 360, one to the left and one to the
    // right.
    const std::vector<Case> cases = {
        {eGUIDE_KIND_THEME, End::Button, false, {}, 0},
        {eGUIDE_KIND_DECO, End::Screen, true, {-144.f, 640.f}, decoExit},
        {eGUIDE_KIND_DECO, End::Button, false, {}, 0},
        {eGUIDE_KIND_GO_AQUARIUM, End::Screen, true, {864.f, 320.f}, 0.5},
        {eGUIDE_KIND_GO_AQUARIUM, End::Button, true, {-144.f, 320.f}, 0.5},
        {eGUIDE_KIND_RESULT, End::Screen, true, {864.f, 1024.f}, 0.5},
        {eGUIDE_KIND_RESULT, End::Button, false, {}, 0},
        {eGUIDE_KIND_RESULT, End::Timer, true, {864.f, 1024.f}, 0.5},
        {eGUIDE_KIND_PLAY, End::Screen, true, {864.f, 320.f}, 0.5},
        {eGUIDE_KIND_PLAY, End::Button, true, {864.f, 320.f}, 0.5, false, eGUIDE_KIND_PLAY},
        {eGUIDE_KIND_PLAY, End::Timer, true, {864.f, 320.f}, 0.5},
        {eGUIDE_KIND_HINT, End::Screen, true, {864.f, 320.f}, 0.5},
        {eGUIDE_KIND_HINT, End::Button, true, {-144.f, 320.f}, 0.5},
        {eGUIDE_KIND_SHOP, End::Screen, true, {-144.f, 320.f}, 0.5, true},
        {eGUIDE_KIND_SHOP, End::Button, true, {-144.f, 320.f}, 0.5, true},
        {eGUIDE_KIND_PUZZLE, End::Screen, true, {864.f, 320.f}, 0.5},
        {eGUIDE_KIND_PUZZLE, End::Button, true, {864.f, 320.f}, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.end == End::Screen ? " screen" : c.end == End::Button ? " button" : " timer"));
        const bool puzzle = c.kind == eGUIDE_KIND_GO_AQUARIUM || c.kind == eGUIDE_KIND_HINT;
        if (puzzle) enterPuzzle();
        else enterAquarium();
        // Several rows use the same kind, and a kind marked by an earlier row would be refused.
        guide->m_bGuideShown = {};
        // The shop rows leave this set, so it is reset before every row to keep the expectation
        // below meaningful.
        guide->setFirstDecoIndecator(false);
        guide->setGameBtn(addButton({600.f, 100.f}));
        guide->setAquariumBtn(addButton({100.f, 100.f}));
        guide->setHintBtn(addButton({630.f, 70.f}));
        guide->setHomeBtn(addButton({90.f, 70.f}));
        showFully(c.kind);
        ASSERT_EQ(guide->m_eGuideKind, c.kind);

        // A screen or button touch during the entry does nothing; the timers wait for its end.
        if (c.end == End::Timer) {
            // Brings the guide's clock to 3.9 s, where it must still be showing. Another 0.12 s
            // makes 4.02 s, by which time it has to have ended.
            world.runFor(3.9 - guide->getElapsed());  // the timer counts from the end of the entry
            EXPECT_EQ(guide->m_eGuideKind, c.kind);
            world.runFor(0.12);
        } else if (c.end == End::Screen) {
            guide->fnTouch(nullptr, TouchEventType::ENDED);
        } else {
            guide->fnNotGuideTouch();
        }
        if (!c.ends) {
            EXPECT_EQ(guide->m_eGuideKind, c.kind);
            // The guide is still showing after an ending that does not apply to it, so it is
            // forced off before the next row.
            guide->fnGuildFinishNow();
            hub->fnChangeState(eGAME_STATE_TITLE);
            continue;
        }
        // An ending takes effect in two steps. The kind, arrow, catcher and balloon go at once,
        // while getAction stays true until the character has walked out.
        EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_NONE);
        EXPECT_TRUE(guide->getAction());
        EXPECT_EQ(guide->getBeforeGuideKind(), c.previousDuringExit);
        EXPECT_EQ(guide->getArrow(), nullptr);
        EXPECT_FALSE(guide->figures().catcher()->isVisible());
        EXPECT_FALSE(guide->figures().balloon()->isVisible());
        EXPECT_EQ(guide->getFirstDecoIndecator(), c.indicator);
        // Checks 0.1 s before and 0.1 s after the expected end. For the deco guide that is about
        // 1.02 s and 1.22 s, which tells its longer walk from a 0.5 s one.
        world.runFor(c.seconds - 0.1);
        EXPECT_TRUE(guide->getAction()) << "still walking out";
        world.runFor(0.2);
        EXPECT_FALSE(guide->getAction());
        EXPECT_EQ(guide->getBeforeGuideKind(), eGUIDE_KIND_NONE);
        EXPECT_FLOAT_EQ(characterAt().x, c.to.x);
        EXPECT_FLOAT_EQ(characterAt().y, c.to.y);
        hub->fnChangeState(eGAME_STATE_TITLE);
    }
}

// Half a second in, the entry is still running: fnTouch and fnNotGuideTouch are ignored, but
// fnMoveingTurn ends the play guide all the same.
TEST_F(GuideMgrTest, TouchesDuringTheEntryDoNothingButThePlayButtonStillEndsThePlayGuide) {
    enterAquarium();
    guide->setGameBtn(addButton({600.f, 100.f}));
    guide->fnGuideSetting(eGUIDE_KIND_PLAY);
    world.runFor(0.5);
    guide->fnTouch(nullptr, TouchEventType::ENDED);
    guide->fnNotGuideTouch();
    EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_PLAY);
    guide->fnMoveingTurn();
    EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_NONE);
    world.runFor(0.7);
    // Ended this early, the play guide leaves the character at x -144 and not at 864, where it
    // goes after being shown in full.
    EXPECT_FLOAT_EQ(characterAt().x, -144.f);
    EXPECT_FLOAT_EQ(characterAt().y, 320.f);
}

// Follows two showings: in the first the timer changes the text, in the second a touch does. A
// touch ends the guide only once the second text is up.
TEST_F(GuideMgrTest, TheThemeGuideSwitchesItsTextAfterThreeSecondsOrAtTheFirstTouchAndLeavesOnlyAtALaterTouch) {
    enterAquarium();
    const eng::Label* label = guide->figures().label();
    guide->fnGuideSetting(eGUIDE_KIND_THEME);
    EXPECT_EQ(label->getString(), guidetest::guideText(374));
    world.runFor(1.7);  // the entry ends
    ASSERT_FALSE(guide->getAction());
    // Makes 4.5 s since the start, with the first text still up. The next 0.2 s passes the change,
    // which comes three seconds after the entry.
    world.runFor(2.8);
    EXPECT_EQ(label->getString(), guidetest::guideText(374));
    world.runFor(0.2);
    EXPECT_EQ(label->getString(), guidetest::guideText(375));
    world.runFor(10.0);
    EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_THEME) << "no timed exit";
    // The timer has already changed the text, so this one touch is enough to end the guide.
    guide->fnTouch(nullptr, TouchEventType::ENDED);
    EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_NONE);

    world.runFor(3.0);
    // The first showing marked the theme guide; without this reset the second request would be
    // refused.
    guide->m_bGuideShown = {};
    guide->fnGuideSetting(eGUIDE_KIND_THEME);
    world.runFor(1.7);
    // A press that has just begun must not change the text, or a single tap would count twice.
    guide->fnTouch(nullptr, TouchEventType::BEGAN);
    EXPECT_EQ(label->getString(), guidetest::guideText(374)) << "only a touch's end counts";
    // While the first text is up, a finished touch brings the second text and keeps the guide; the
    // next one ends it.
    guide->fnTouch(nullptr, TouchEventType::ENDED);
    EXPECT_EQ(label->getString(), guidetest::guideText(375));
    EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_THEME);
    guide->fnTouch(nullptr, TouchEventType::ENDED);
    EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_NONE);
    world.runFor(2.0);
    EXPECT_FLOAT_EQ(characterAt().x, -144.f);
    EXPECT_FLOAT_EQ(characterAt().y, 448.f);
}

TEST_F(GuideMgrTest, TheArrowShowsHalfASecondAfterTheEntryEnds) {
    enterAquarium();
    eng::ui::Button* play = addButton({600.f, 100.f});
    guide->setGameBtn(play);
    guide->fnGuideSetting(eGUIDE_KIND_PUZZLE);
    // The arrow exists from the start, hung on the button and hidden, so its later appearance is a
    // change of visibility and not a creation.
    eng::Sprite* arrow = guide->getArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getParent(), play);
    EXPECT_FLOAT_EQ(arrow->getGlobalZOrder(), 3.f);
    world.runFor(2.15);  // 0.5 s wait, 1 s walk, 0.6 s pop-in
    EXPECT_FALSE(guide->getAction());
    EXPECT_FALSE(arrow->isVisible());
    // The entry ends at 2.1 s and the arrow is due at 2.6 s. This step stops at 2.55 s, still
    // hidden, and the next one reaches 2.65 s.
    world.runFor(0.4);
    EXPECT_FALSE(arrow->isVisible());
    world.runFor(0.1);
    EXPECT_TRUE(arrow->isVisible());
}

// The flag goes up when the guide starts, not when the player ends it, so it is checked without
// running any time.
TEST_F(GuideMgrTest, TheHintGuideMakesTheNextHintFree) {
    enterPuzzle();
    guide->setHintBtn(addButton({630.f, 70.f}));
    EXPECT_FALSE(hub->getHintValueZero());
    guide->fnGuideSetting(eGUIDE_KIND_HINT);
    EXPECT_TRUE(hub->getHintValueZero());
}

// This kind is not marked as shown and so may start repeatedly. The flag in the user data is what
// keeps the arrow to the first time.
TEST_F(GuideMgrTest, TheGoAquariumGuidePointsAtTheHomeButtonOnlyTheFirstTime) {
    enterPuzzle();
    eng::ui::Button* home = addButton({90.f, 70.f});
    guide->setHomeBtn(home);
    for (bool first : {true, false}) {
        SCOPED_TRACE(first ? "first" : "again");
        guide->fnGuideSetting(eGUIDE_KIND_GO_AQUARIUM);
        ASSERT_EQ(guide->m_eGuideKind, eGUIDE_KIND_GO_AQUARIUM);
        EXPECT_EQ(guide->getArrow() != nullptr, first);
        EXPECT_TRUE(GameUserData::getShareGameUserData()->getGoAquariumOnce());
        // Ends the guide without an exit walk, so the second pass can ask again at once.
        guide->fnGuildFinishNow();
    }
}

TEST_F(GuideMgrTest, ChecksOfTheGuidesTwoToSevenAreLogged) {
    enterAquarium();
    struct Case {
        eGUIDE_KIND kind;
        std::vector<std::string> lines;
    };
    // The number of lines tells how far a request got: the result guide passes every check and
    // logs three, the go-aquarium guide is refused in the aquarium after two, and the theme guide
    // logs none.
    const std::vector<Case> cases = {
        {eGUIDE_KIND_THEME, {}},
        {eGUIDE_KIND_RESULT, {"### gueGUIDE_KIND_08 in ###", "### gueGUIDE_KIND_08 1 ###", "### gueGUIDE_KIND_08 2 ###"}},
        {eGUIDE_KIND_GO_AQUARIUM, {"### gueGUIDE_KIND_08 in ###", "### gueGUIDE_KIND_08 1 ###"}},  // refused here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        guide->fnGuildFinishNow();
        // Cleared after the forced finish and right before the request, so that just this
        // request's lines are compared.
        world.clearLog();
        guide->fnGuideSetting(c.kind);
        std::vector<std::string> lines;
        for (const std::string& line : world.logLines())
            if (line.find("gueGUIDE_KIND_08") != std::string::npos) lines.push_back(line);
        EXPECT_EQ(lines, c.lines);
    }
}

// The forced finish skips the exit walk: the action, the arrow and the character are gone as soon
// as the call returns, even in the middle of an entry.
TEST_F(GuideMgrTest, TheForcedFinishEndsAnyGuideAtOnce) {
    enterAquarium();
    guide->setGameBtn(addButton({600.f, 100.f}));
    guide->fnGuideSetting(eGUIDE_KIND_PLAY);
    world.runFor(1.0);
    // Set by hand, because otherwise it is filled when the play guide is ended by its button; the
    // forced finish has to clear it too.
    guide->setBeforeGuideKind(eGUIDE_KIND_PLAY);
    guide->fnGuildFinishNow();
    EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_NONE);
    EXPECT_EQ(guide->getBeforeGuideKind(), eGUIDE_KIND_NONE);
    EXPECT_FALSE(guide->getAction());
    EXPECT_EQ(guide->getArrow(), nullptr);
    EXPECT_FALSE(character()->isVisible());
    EXPECT_EQ(character()->getNumberOfRunningActions(), 0u);
    // Runs well past the time at which the entry would have finished. A callback still pending
    // from it would show here as a running action.
    world.runFor(3.0);
    EXPECT_FALSE(guide->getAction()) << "no entry end left behind";
    guide->fnGuideSetting(eGUIDE_KIND_RESULT);
    EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_RESULT);
}

// The arrow is a child of the button, yet it must stay valid when the button goes, because the
// manager still refers to it when the guide ends.
TEST_F(GuideMgrTest, AnArrowOutlivesTheButtonItHangsOn) {
    enterAquarium();
    eng::ui::Button* play = addButton({600.f, 100.f});
    guide->setGameBtn(play);
    showFully(eGUIDE_KIND_PUZZLE);
    eng::Sprite* arrow = guide->getArrow();
    ASSERT_NE(arrow, nullptr);
    play->getParent()->removeFromParentAndCleanup(true);  // the panel goes, and with it the button
    // The button went with its panel, so the manager's pointer to it is cleared before any frame
    // runs.
    guide->setGameBtn(nullptr);
    world.step(2);
    // Reading the arrow here requires that it is still alive; losing its parent is the one change
    // expected.
    EXPECT_EQ(arrow->getParent(), nullptr);
    guide->fnTouch(nullptr, TouchEventType::ENDED);  // removes an arrow whose target has gone
    EXPECT_EQ(guide->getArrow(), nullptr);
    world.runFor(1.0);
    EXPECT_FALSE(guide->getAction());
}

// Covers both places of the touch catcher. Above the buttons it takes the tap and ends the guide;
// below them a tap on a button reaches the button, and a tap elsewhere falls through to the
// catcher.
TEST_F(GuideMgrTest, TheCatcherTakesEveryTouchAboveTheButtonsOrOnlyTheLeftoversBelowThem) {
    enterAquarium();
    int presses = 0;
    eng::ui::Button* play = addButton({600.f, 300.f});
    // The listener holds presses by reference, so the counter must live as long as taps can reach
    // the button.
    play->addTouchEventListener([&presses](eng::Ref*, TouchEventType type) {
        if (type == TouchEventType::ENDED) ++presses;
    });
    guide->setGameBtn(play);

    showFully(eGUIDE_KIND_DECO);  // catcher above everything
    world.tap({600.f, 300.f});
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_NONE) << "the catcher's touch ended the guide";
    // Longer than the deco guide's exit of about 1.12 s, so the next guide is not dropped for a
    // running action.
    world.runFor(2.0);

    showFully(eGUIDE_KIND_PUZZLE);  // catcher below the buttons
    EXPECT_FLOAT_EQ(guide->figures().catcher()->getGlobalZOrder(), -1.f);
    world.tap({600.f, 300.f});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_PUZZLE) << "the button itself does not tell the guide here";
    // A point away from the button, so the touch gets through to the catcher and ends the guide.
    world.tap({300.f, 900.f});
    EXPECT_EQ(guide->m_eGuideKind, eGUIDE_KIND_NONE);
}

// A language change in the middle of a guide removes the balloon and label at once, and they stay
// null until the next guide needs them.
TEST_F(GuideMgrTest, ALanguageChangeRebuildsTheBalloonAtTheNextShowing) {
    enterAquarium();
    showFully(eGUIDE_KIND_RESULT);
    guide->fnChangeLanguage();
    EXPECT_EQ(guide->figures().balloon(), nullptr);
    EXPECT_EQ(guide->figures().label(), nullptr);
    // The guide must still be able to end with no balloon or label present.
    guide->fnTouch(nullptr, TouchEventType::ENDED);
    world.runFor(1.0);
    GameData::getShareGameData()->fnChangeLanguage("de");
    guide->fnGuideSetting(eGUIDE_KIND_THEME);
    ASSERT_NE(guide->figures().label(), nullptr);
    // The new balloon has to hang on the character again, as its text alone would not show that it
    // was attached.
    EXPECT_EQ(guide->figures().balloon()->getParent(), character());
    EXPECT_EQ(guide->figures().label()->getString(), guidetest::guideText(374, "de"));
}

}  // namespace
