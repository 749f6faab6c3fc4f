// The tutorial's nine steps against stand-in targets: texts, catcher, arrows, the character's moves and their
// times, reports and the stored step; resuming, the popups that hide it, a language change and the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_user_data.h"
#include "engine/label.h"
#include "popup/game_popup_mgr.h"
#include "tutorial_fixture.h"

namespace {

using lumareef::GuideFigures;
using tutorialtest::TutorialTest;

// Time is added up in whole frames, so a measured duration can overshoot the exact one by part of
// a frame.
constexpr double kTolerance = 0.05;  // seconds: a frame and a little

// Times are worked out with GuideFigures::moveSeconds instead of being written as constants, so
// the tests follow the layout's real distances and check the pauses added around each walk.
class TutorialStepsTest : public TutorialTest {
protected:
    // The point beside a button's top the character walks to, in the manager layer.
    eng::Vec2 besideButton(const eng::Node* button, float side, float above, eng::Vec2 out) const {
        // The point is built in the button's own space, at its anchor's x plus the side offset and
        // above its top edge, then carried through world space into the manager's layer. The last
        // offset is added after that, so the button's scale does not affect it.
        const eng::Vec2 local(button->getAnchorPointInPoints().x + side, button->getContentSize().height + above);
        return tutorial->convertToNodeSpace(button->convertToWorldSpace(local)) + out;
    }
    static void expectAt(eng::Vec2 actual, eng::Vec2 expected) {
        // Half a unit absorbs the float rounding of the conversions and of the moves' last frame.
        EXPECT_NEAR(actual.x, expected.x, 0.5f);
        EXPECT_NEAR(actual.y, expected.y, 0.5f);
    }
    // The count runs over the whole log, so callers compare it with an earlier reading instead of
    // expecting an absolute number.
    int selectSounds() const { return flowtest::soundPlays(world, "sound/Select"); }
};

// The greeting is followed from an empty store: the walk in, the balloon, then the wait that leads
// to step 2.
TEST_F(TutorialStepsTest, ANewPlayerIsGreetedOnTheFirstAquariumTickAndMovesOnThreeSecondsAfter) {
    eng::SettingsStore::instance().clear();  // no key at all
    // The store was changed behind the manager's back, so it has to be told before the aquarium's
    // first tick reads the step.
    GameTutorialMgr::fnStoredStepChanged();
    world.clearLog();
    enterAquarium();
    ASSERT_EQ(tutorial->getTutorialNum(), eTUTORIAL_NUM_GREETING);
    // With the key cleared, stored() would give its fallback of -1, so 1 proves that the greeting
    // wrote its own step.
    EXPECT_EQ(stored(), 1);
    EXPECT_TRUE(world.logged("### tutrial number = 1 ###"));
    EXPECT_EQ(balloonText(), "text 361 en");
    EXPECT_FALSE(balloonShown());
    EXPECT_TRUE(catcherShown());
    EXPECT_TRUE(tutorial->arrows().empty());
    // Entering the greeting reports nothing; its "1" comes with the entry to step 2.
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(tutorial->getAction());
    // Step 0 stands for a button that belongs to no tutorial step, and it is refused while the
    // tutorial runs.
    EXPECT_FALSE(tutorial->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false));
    expectAt(at(), designPoint(864.f, 256.f));

    // Both points share one height, so just the way across from 864 to 360 counts. The character's
    // own y of 256 does not matter for the time.
    const float walk = GuideFigures::moveSeconds(designPoint(864.f, 192.f), designPoint(360.f, 192.f), 252.f);
    // The animation outlasts the walk by 1.1 seconds, by which time the balloon has reached its
    // full size.
    EXPECT_NEAR(runUntilIdle(10.0), walk + 1.1, kTolerance);
    expectAt(at(), designPoint(360.f, 256.f));
    EXPECT_TRUE(balloonShown());
    EXPECT_FLOAT_EQ(tutorial->figures().balloon()->getScale(), 1.f);

    // 2.9 seconds are still too short and 0.2 more are enough, which brackets the three-second
    // wait counted from the end of the animation.
    world.runFor(2.9);
    EXPECT_EQ(tutorial->getTutorialNum(), eTUTORIAL_NUM_GREETING);
    EXPECT_TRUE(runUntilStep(eTUTORIAL_NUM_AQUARIUM_BTN, 0.2));
}

// The same tap is made twice, before and after the animation's end, and just the second one may
// move the step.
TEST_F(TutorialStepsTest, ACatcherTapCountsAsTheWaitOnceTheAnimationHasEnded) {
    enterAquarium();
    ASSERT_TRUE(catcherShown());
    world.tap(eng::Vec2(360.f, 900.f));  // during the walk in: nothing
    world.step();
    EXPECT_EQ(tutorial->getTutorialNum(), eTUTORIAL_NUM_GREETING);
    runUntilIdle(10.0);
    // A further frame after the animation shows that the early tap was not remembered: the step
    // would otherwise change here without a new tap.
    world.step();
    ASSERT_EQ(tutorial->getTutorialNum(), eTUTORIAL_NUM_GREETING);
    world.tap(eng::Vec2(360.f, 900.f));
    world.step();
    EXPECT_EQ(tutorial->getTutorialNum(), eTUTORIAL_NUM_AQUARIUM_BTN);
}

TEST_F(TutorialStepsTest, StepTwoPointsAtTheShopButtonAndItsTapLeadsTheCharacterOut) {
    enterAquarium();
    eng::ui::Button* list = addButton({200.f, 150.f});
    // The target must be registered before the step begins, because the arrow is attached to it on
    // entry.
    tutorial->setAquariumBtn(list);
    runUntilIdle(10.0);
    // Four seconds leave room for the greeting's three-second wait, which starts once runUntilIdle
    // has returned.
    ASSERT_TRUE(runUntilStep(eTUTORIAL_NUM_AQUARIUM_BTN, 4.0));
    EXPECT_EQ(stored(), 2);
    EXPECT_EQ(balloonText(), "text 362 en");
    EXPECT_FALSE(catcherShown());
    // The report carries the number of the step just completed, so entering step 2 logs "1".
    EXPECT_EQ(reports(), std::vector<std::string>{"1"});
    const eng::Sprite* arrow = onlyArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getParent(), list);
    // The arrow exists from the step's start but stays hidden until the character has arrived.
    EXPECT_FALSE(arrow->isVisible());
    // Anchored at its bottom centre, the arrow stands above the button; the fish slot's arrow
    // further down uses the top centre instead.
    EXPECT_EQ(arrow->getAnchorPoint(), eng::Vec2(0.5f, 0.f));

    // The goal lies 20 right of the anchor and 20 above the button, then 100 further right and up
    // in the layer.
    const eng::Vec2 target = besideButton(list, 20.f, 20.f, {100.f, 100.f});
    const float walk = GuideFigures::moveSeconds(designPoint(360.f, 192.f), target, 100.f);
    // Two seconds of animation follow the walk, and the touches stay held for that time too.
    EXPECT_NEAR(runUntilIdle(20.0), walk + 2.0, kTolerance);
    expectAt(at(), target);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_TRUE(balloonShown());

    // Other buttons are refused; asked quietly the step stays.
    EXPECT_FALSE(tutorial->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false));
    EXPECT_FALSE(tutorial->fnTutorialTouchCheck(eTUTORIAL_NUM_GAME_BTN, false));
    // The quiet question has to come first: the same question asked aloud below leaves step 2,
    // after which step 2 would be refused.
    EXPECT_TRUE(tutorial->fnTutorialTouchCheck(eTUTORIAL_NUM_AQUARIUM_BTN, true));
    EXPECT_EQ(tutorial->getTutorialNum(), eTUTORIAL_NUM_AQUARIUM_BTN);

    // The check itself moves the tutorial on to step 3 here; no call of fnNextTutorial is needed.
    EXPECT_TRUE(tutorial->fnTutorialTouchCheck(eTUTORIAL_NUM_AQUARIUM_BTN, false));
    EXPECT_EQ(tutorial->getTutorialNum(), eTUTORIAL_NUM_SHOP_ENTER);
    EXPECT_EQ(stored(), 3);
    EXPECT_EQ(reports(), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(tutorial->arrows().empty());
    // The manager's list being empty is not enough: the sprite must also have left the button it
    // was a child of.
    EXPECT_EQ(list->getChildrenCount(), 0u);
    EXPECT_TRUE(catcherShown());
    EXPECT_FALSE(balloonShown());
}

// A missing target must not lock the player out: the step is entered but starts no animation.
TEST_F(TutorialStepsTest, WithoutItsTargetAStepNeitherPointsNorWalksNorHoldsTheTouches) {
    enterAquarium();
    // Clears whatever button the aquarium may have registered for itself, so the step really finds
    // no target.
    tutorial->setAquariumBtn(nullptr);
    runUntilIdle(10.0);
    ASSERT_TRUE(runUntilStep(eTUTORIAL_NUM_AQUARIUM_BTN, 4.0));
    EXPECT_TRUE(tutorial->arrows().empty());
    EXPECT_FALSE(tutorial->getAction());
    world.runFor(1.0);
    // This is where the greeting's walk ended, so the character has not moved since.
    expectAt(at(), designPoint(360.f, 256.f));
    EXPECT_EQ(tutorial->getTutorialNum(), eTUTORIAL_NUM_AQUARIUM_BTN);
}

TEST_F(TutorialStepsTest, TheWalkOutEndsAtTheLeftEdgeAndTheFishSlotTappedEarlySkipsTheWait) {
    enterAquarium();
    eng::ui::Button* slot = addButton({360.f, 700.f}, {120.f, 60.f});
    tutorial->setAquariumFishSlotBtn(slot);
    // Jumps straight into the walk out, without the greeting and step 2 before it.
    tutorial->fnNextTutorial(eTUTORIAL_NUM_SHOP_ENTER);
    // Taken before a frame runs, because the walk's length depends on where the character stands
    // when the step begins.
    const eng::Vec2 from = at();
    const float walkOut = GuideFigures::moveSeconds(from, designPoint(-144.f, 192.f), 504.f);
    double took = 0.0;
    // The frames are counted here because the elapsed time is needed, and runUntilStep tells only
    // whether the step was reached.
    for (; took < 10.0 && tutorial->getTutorialNum() == eTUTORIAL_NUM_SHOP_ENTER; took += world.frameDt()) world.step();
    ASSERT_EQ(tutorial->getTutorialNum(), eTUTORIAL_NUM_FISH_SLOT);
    // Step 4 follows as soon as the walk ends, with no pause on top.
    EXPECT_NEAR(took, walkOut, kTolerance);

    EXPECT_EQ(stored(), 4);
    EXPECT_EQ(balloonText(), "text 366 en");
    EXPECT_FALSE(catcherShown());
    expectAt(at(), designPoint(-144.f, 320.f));
    // The bubbles are off while the character stands at the edge and come back when it starts
    // walking.
    EXPECT_FALSE(tutorial->figures().bubble()->isVisible());
    const eng::Sprite* arrow = onlyArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getParent(), slot);
    EXPECT_EQ(arrow->getAnchorPoint(), eng::Vec2(0.5f, 1.f));  // under the slot
    // Half of the slot's width of 120, so the arrow is centred under it.
    EXPECT_FLOAT_EQ(arrow->getPositionX(), 60.f);
    EXPECT_LE(arrow->getPositionY(), 0.f);  // bouncing downward from the slot's bottom
    // The first entry is "2" because the test joined at step 3 and never passed the greeting.
    EXPECT_EQ(reports(), std::vector<std::string>{"2"});

    world.runFor(1.0);  // the character still walking in
    EXPECT_TRUE(tutorial->figures().bubble()->isVisible());  // the walk restarted the bubbles
    // The early tap cuts the walk short: the buy step begins at once and the character is placed
    // at its far point instead of walking there.
    EXPECT_TRUE(tutorial->fnTutorialTouchCheck(eTUTORIAL_NUM_FISH_SLOT, false));
    EXPECT_EQ(tutorial->getTutorialNum(), eTUTORIAL_NUM_FISH_BUY);
    expectAt(at(), designPoint(864.f, 448.f));
    // The same sprite stays on the slot, unlike the untouched path, where a new arrow replaces it.
    EXPECT_EQ(onlyArrow(), arrow);
    EXPECT_EQ(stored(), 4);  // the purchase stores the next step
    EXPECT_EQ(reports(), (std::vector<std::string>{"2", "4"}));
    // Another second shows that no leftover move drags the character away from the point it was
    // put at.
    world.runFor(1.0);
    expectAt(at(), designPoint(864.f, 448.f));
    EXPECT_TRUE(tutorial->fnTutorialTouchCheck(eTUTORIAL_NUM_FISH_BUY, false));
    // The purchase logs "4" as well, so a player who taps early leaves that label twice.
    EXPECT_EQ(reports(), (std::vector<std::string>{"2", "4", "4"}));
}

TEST_F(TutorialStepsTest, TheFishSlotLeftAloneGivesTheBuyStepWithAFreshArrow) {
    enterAquarium();
    eng::ui::Button* slot = addButton({360.f, 700.f}, {120.f, 60.f});
    tutorial->setAquariumFishSlotBtn(slot);
    tutorial->fnNextTutorial(eTUTORIAL_NUM_FISH_SLOT);
    // The time is taken over a rise from 448 to 640, although the character stands at y 320 at
    // both ends; using the visible positions would give too short a time.
    const float walkIn = GuideFigures::moveSeconds(designPoint(-144.f, 448.f), designPoint(360.f, 640.f), 504.f);
    // Half a second passes before the walk in starts.
    EXPECT_NEAR(runUntilIdle(10.0), 0.5 + walkIn, kTolerance);
    expectAt(at(), designPoint(360.f, 320.f));
    ASSERT_NE(onlyArrow(), nullptr);
    world.step();
    EXPECT_TRUE(onlyArrow()->isVisible());  // the frame shows it once the character has arrived

    // Again 2.9 and 0.2 seconds bracket a three-second wait after the animation.
    world.runFor(2.9);
    EXPECT_EQ(tutorial->getTutorialNum(), eTUTORIAL_NUM_FISH_SLOT);
    ASSERT_TRUE(runUntilStep(eTUTORIAL_NUM_FISH_BUY, 0.2));
    // Here the wait itself stores step 5, whereas the early tap leaves 4 in the store until the
    // purchase.
    EXPECT_EQ(stored(), 5);
    const eng::Sprite* fresh = onlyArrow();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_EQ(fresh->getParent(), slot);
    // A single child means that the old arrow was taken off before the new one was put on.
    EXPECT_EQ(slot->getChildrenCount(), 1u);
    EXPECT_EQ(reports(), std::vector<std::string>{"3"});
    // The rise to 448 enters the time again, while the character ends at y 320.
    const float walkOff = GuideFigures::moveSeconds(at(), designPoint(864.f, 448.f), 504.f);
    EXPECT_NEAR(runUntilIdle(10.0), walkOff, kTolerance);
    expectAt(at(), designPoint(864.f, 320.f));
}

TEST_F(TutorialStepsTest, FromTheFishToTheFirstPuzzleAndTheEnd) {
    enterAquarium();
    eng::ui::Button* play = addButton({560.f, 150.f});
    eng::ui::Button* slot = addButton({150.f, 800.f}, {125.f, 160.f});
    // Both later targets are registered now, since steps 8 and 9 put their arrows on them at
    // entry.
    tutorial->setGameBtn(play);
    tutorial->setGameSlotBtn(slot);

    // Step 6 without the fish registered: no arrow, and the burst reports.
    tutorial->fnNextTutorial(eTUTORIAL_NUM_FATHER_FISH);
    EXPECT_EQ(stored(), 6);
    EXPECT_TRUE(tutorial->arrows().empty());
    // With no animation running, the touches are free at once and the bubble can be burst.
    EXPECT_FALSE(tutorial->getAction());
    EXPECT_FALSE(catcherShown());
    EXPECT_TRUE(tutorial->fnTutorialTouchCheck(eTUTORIAL_NUM_FATHER_FISH, false));
    EXPECT_EQ(reports(), std::vector<std::string>{"5"});

    // The zoom has ended.
    tutorial->fnNextTutorial(eTUTORIAL_NUM_ZOOM_TALK);
    EXPECT_EQ(stored(), 7);
    EXPECT_EQ(balloonText(), "text 384 en");
    EXPECT_TRUE(catcherShown());
    EXPECT_EQ(reports(), (std::vector<std::string>{"5", "6"}));
    expectAt(at(), designPoint(864.f, 640.f));
    const float walkIn = GuideFigures::moveSeconds(designPoint(864.f, 192.f), designPoint(360.f, 192.f), 252.f);
    // The reading is taken before any frame, so the checks below count just this step's sounds.
    const int sounds = selectSounds();
    // Stops just past half a second after the arrival, when the balloon is already visible but
    // still at scale 0 and its sound has not played.
    world.runFor(walkIn + 0.5 + kTolerance);
    EXPECT_TRUE(balloonShown());
    EXPECT_FLOAT_EQ(tutorial->figures().balloon()->getScale(), 0.f);
    EXPECT_EQ(selectSounds(), sounds);
    world.runFor(2.5);
    EXPECT_EQ(selectSounds(), sounds + 1);
    EXPECT_GT(tutorial->figures().balloon()->getScale(), 0.f);
    const double rest = runUntilIdle(10.0);
    // The pieces add up to the whole animation: walk + 0.5 + 0.05 + 2.5 is walk + 3.05, which
    // leaves about 0.55 seconds for the rest.
    EXPECT_NEAR(walkIn + 0.5 + kTolerance + 2.5 + rest, walkIn + 3.6, kTolerance);
    expectAt(at(), designPoint(360.f, 640.f));

    world.runFor(2.9);
    EXPECT_EQ(tutorial->getTutorialNum(), eTUTORIAL_NUM_ZOOM_TALK);
    ASSERT_TRUE(runUntilStep(eTUTORIAL_NUM_GAME_BTN, 0.2));
    EXPECT_EQ(stored(), 8);
    EXPECT_EQ(balloonText(), "text 369 en");
    EXPECT_FALSE(catcherShown());
    const eng::Sprite* arrow = onlyArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getParent(), play);
    EXPECT_FALSE(arrow->isVisible());
    // Mirrors step 2: the character stops to the left of the button, 20 beside its anchor and then
    // 100 further out.
    const eng::Vec2 target = besideButton(play, -20.f, 10.f, {-100.f, 100.f});
    const float toPlay = GuideFigures::moveSeconds(at(), target, 504.f);
    // A fresh reading, because the zoom talk has already played its own sound.
    const int before = selectSounds();
    world.runFor(toPlay + 0.2 + kTolerance);
    EXPECT_EQ(selectSounds(), before + 2);  // twice at the same moment
    const double waited = runUntilIdle(10.0);
    // The animation ends two seconds after the arrival; 0.25 of them have passed already, so about
    // 1.75 remain.
    EXPECT_NEAR(toPlay + 0.2 + kTolerance + waited, toPlay + 2.0, kTolerance);
    expectAt(at(), target);
    EXPECT_TRUE(arrow->isVisible());
    // This check reports "8" but leaves the step alone; the change to step 9 comes from the call
    // below.
    EXPECT_TRUE(tutorial->fnTutorialTouchCheck(eTUTORIAL_NUM_GAME_BTN, false));
    EXPECT_EQ(reports(), (std::vector<std::string>{"5", "6", "8"}));

    // The play button opens the list and moves on.
    tutorial->fnNextTutorial(eTUTORIAL_NUM_GAME_SLOT);
    EXPECT_EQ(stored(), 9);
    // The arrow has to leave the play button when the one on the puzzle's cell appears.
    EXPECT_EQ(play->getChildrenCount(), 0u);
    arrow = onlyArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getParent(), slot);
    EXPECT_TRUE(arrow->isVisible());
    // The character still has to walk off, but this step does not hold the touches for it, so the
    // cell can be tapped at once.
    EXPECT_FALSE(tutorial->getAction());
    const eng::Vec2 from = at();
    // The goal keeps the character's own height, so the walk is level and just the x of the design
    // point counts.
    const float off = GuideFigures::moveSeconds(from, {designPoint(864.f, 896.f).x, from.y}, 504.f);
    // The walk off starts half a second after the step does.
    world.runFor(0.5 + off + kTolerance);
    expectAt(at(), {designPoint(864.f, 896.f).x, from.y});
    EXPECT_TRUE(tutorial->fnTutorialTouchCheck(eTUTORIAL_NUM_GAME_SLOT, false));
    EXPECT_EQ(reports(), (std::vector<std::string>{"5", "6", "8", "9"}));

    // The first puzzle starts.
    ASSERT_TRUE(openPopup());
    // Ending must also clear the popup opened just above, along with the figures and the arrow on
    // the cell.
    tutorial->fnNextTutorial(eTUTORIAL_NUM_END);
    EXPECT_EQ(stored(), eTUTORIAL_NUM_END);
    EXPECT_EQ(character(), nullptr);
    EXPECT_EQ(tutorial->figures().catcher(), nullptr);
    EXPECT_EQ(slot->getChildrenCount(), 0u);
    EXPECT_TRUE(lumareef::hubPopupMgr()->getPopupStack().empty());
    // Once finished, the gate passes step 0 as well as any numbered step.
    for (eTUTORIAL_NUM step : {eTUTORIAL_NUM_NONE, eTUTORIAL_NUM_GREETING, eTUTORIAL_NUM_GAME_SLOT})
        EXPECT_TRUE(tutorial->fnTutorialTouchCheck(step, false));
    tutorial->fnNextTutorial(eTUTORIAL_NUM_GREETING);  // final
    EXPECT_EQ(tutorial->getTutorialNum(), eTUTORIAL_NUM_END);
    // Raised by hand so that the next tick can be seen to lower it after the end.
    GameUserData::getShareGameUserData()->setTreasureBoxNotOpen(true);
    world.step();
    EXPECT_FALSE(GameUserData::getShareGameUserData()->getTreasureBoxNotOpen());
    // Still "5", "6", "8" and "9": neither the end nor the questions after it report anything.
    EXPECT_EQ(reports().size(), 4u);
}

// One tick per stored value decides between a fresh greeting, an immediate end and no change.
TEST_F(TutorialStepsTest, AStoredStepResumesAtTheFirstTick) {
    struct Case {
        const char* name;
        int stored;
        eTUTORIAL_NUM step;
        int storedAfter;
        bool popupsClosed;
        bool figures;
        const char* line;
    };
    // Closing open popups belongs to the immediate end of 6 and 10 alone. 10000 and the damaged
    // 12345 leave them open, and 12345 is not overwritten in the store.
    const Case cases[] = {
        {"a new player", 0, eTUTORIAL_NUM_GREETING, 1, false, true, "### tutrial number = 1 ###"},
        {"closed before the purchase", 5, eTUTORIAL_NUM_GREETING, 1, false, true, "### tutrial number = 1 ###"},
        {"closed after the purchase", 6, eTUTORIAL_NUM_END, 10000, true, false, nullptr},
        {"closed on the way to the puzzle", 10, eTUTORIAL_NUM_END, 10000, true, false, nullptr},
        {"finished", 10000, eTUTORIAL_NUM_END, 10000, false, false, nullptr},
        {"damaged", 12345, eTUTORIAL_NUM_END, 12345, false, false,
         "### tutorial step 12345 unknown, read as finished ###"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager outlives each case, so its step is put back to 0 and its animation ended
        // before the new value is stored and announced; otherwise it would carry on from the last
        // case.
        tutorial->setTutorialNum(eTUTORIAL_NUM_NONE);
        tutorial->fnTutorialActionEnd();  // the last case's greeting would hold the tick back
        eng::SettingsStore::instance().setIntegerForKey("Tutorial", c.stored);
        GameTutorialMgr::fnStoredStepChanged();
        // Opened before the tick, so that a resume that closes popups can be told from one that
        // does not.
        ASSERT_TRUE(openPopup());
        GameUserData::getShareGameUserData()->setTreasureBoxNotOpen(true);
        world.clearLog();
        // Called directly with no time passed, so the outcome is the resume itself and not a wait
        // that ran out.
        tutorial->fnTutorialTick(0.f);
        EXPECT_EQ(tutorial->getTutorialNum(), c.step);
        EXPECT_EQ(stored(), c.storedAfter);
        EXPECT_EQ(flowtest::popupOpen(), !c.popupsClosed);
        EXPECT_EQ(character() != nullptr, c.figures);
        if (c.line != nullptr) {
            EXPECT_TRUE(world.logged(c.line));
        }
        // These cases lower the flag within the same tick; the ones that close popups are not
        // checked for it.
        if (c.step == eTUTORIAL_NUM_END && !c.popupsClosed) {
            EXPECT_FALSE(GameUserData::getShareGameUserData()->getTreasureBoxNotOpen());
        }
        // Removes a popup the case left open, so the next one opens its own on an empty stack.
        lumareef::hubPopupMgr()->fnPopupDestroy();
    }
}

TEST_F(TutorialStepsTest, ADamagedStoredStepReadsAsFinishedBeforeTheFirstTick) {
    eng::SettingsStore::instance().setIntegerForKey("Tutorial", 42);
    GameTutorialMgr::fnStoredStepChanged();
    // The question comes before any tick, so the gate has to judge the stored 42 by itself, and it
    // must not lock the buttons.
    EXPECT_TRUE(tutorial->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false));
}

TEST_F(TutorialStepsTest, TheSkipPopupHidesTheFiguresUntilHalfASecondAfterItAndTheExitPopupTheCharacter) {
    enterAquarium();
    eng::ui::Button* list = addButton({200.f, 150.f});
    tutorial->setAquariumBtn(list);
    runUntilIdle(10.0);
    ASSERT_TRUE(runUntilStep(eTUTORIAL_NUM_AQUARIUM_BTN, 4.0));
    // The arrow shows after step 2's walk, so the animation has to finish before there is anything
    // to hide.
    runUntilIdle(20.0);
    const eng::Sprite* arrow = onlyArrow();
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(arrow->isVisible());
    ASSERT_TRUE(character()->isVisible());

    GamePopupMgr* popups = lumareef::hubPopupMgr();
    popups->fnGamePopupTutorialSkip();
    ASSERT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_TUTORIAL_SKIP);
    world.step();
    EXPECT_FALSE(character()->isVisible());
    EXPECT_FALSE(arrow->isVisible());
    popups->fnClosePopup(ePOPUP_NUMBER_TUTORIAL_SKIP);
    // Closing may take several frames; the three-second limit keeps a popup that stays on top from
    // hanging the test.
    for (double t = 0.0; t < 3.0 && popups->fnGetTopPopupNumber() == ePOPUP_NUMBER_TUTORIAL_SKIP; t += world.frameDt())
        world.step();
    ASSERT_NE(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_TUTORIAL_SKIP);
    // Counted from when the popup has left the top: hidden at 0.4 seconds, shown again at 0.55.
    world.runFor(0.4);
    EXPECT_FALSE(character()->isVisible());
    EXPECT_FALSE(arrow->isVisible());
    world.runFor(0.15);
    EXPECT_TRUE(character()->isVisible());
    EXPECT_TRUE(arrow->isVisible());

    popups->fnGamePopupExit();
    ASSERT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_EXIT);
    world.step();
    EXPECT_FALSE(character()->isVisible());
    // The exit popup hides the character but leaves the arrow, unlike the skip popup, which hides
    // both.
    EXPECT_TRUE(arrow->isVisible());
}

TEST_F(TutorialStepsTest, ALanguageChangeRebuildsTheBalloonAtTheNextStep) {
    enterAquarium();
    ASSERT_EQ(balloonText(), "text 361 en");
    tutorial->fnChangeLanguage();
    // The old balloon goes at once and is not replaced until a step needs it, so its text is
    // looked up after the new language is in place.
    EXPECT_EQ(tutorial->figures().balloon(), nullptr);
    GameData::getShareGameData()->fnChangeLanguage("de");
    tutorial->fnNextTutorial(eTUTORIAL_NUM_AQUARIUM_BTN);
    ASSERT_NE(tutorial->figures().balloon(), nullptr);
    EXPECT_EQ(tutorial->figures().balloon()->getParent(), character());
    EXPECT_EQ(balloonText(), "text 362 de");
}

TEST_F(TutorialStepsTest, AFreeStandingArrowStartsAtOnceOrAfterItsDelayScaledByItsOwnScale) {
    auto arrowOn = [this](float delay) {
        eng::Node* node = eng::Node::create();
        node->setContentSize({100.f, 50.f});
        // A scaled parent shows that the arrow corrects for it: 1 / 2 gives the 0.5 expected
        // below.
        node->setScale(2.f);
        world.scene()->addChild(node);
        tutorial->fnOtherArrowAction(node, delay);
        EXPECT_EQ(node->getChildrenCount(), 1u);
        return node->getChildrenCount() == 1u ? node->getChildren().front() : nullptr;
    };
    const eng::Node* now = arrowOn(0.f);
    ASSERT_NE(now, nullptr);
    EXPECT_TRUE(now->isVisible());
    EXPECT_FLOAT_EQ(now->getScale(), 0.5f);
    // The top centre of the 100 by 50 node, in the node's own unscaled space.
    EXPECT_EQ(now->getPosition(), eng::Vec2(50.f, 50.f));
    EXPECT_EQ(now->getAnchorPoint(), eng::Vec2(0.5f, 0.f));
    EXPECT_FLOAT_EQ(now->getGlobalZOrder(), 2.f);
    EXPECT_EQ(now->getChildrenCount(), 1u);  // the glow
    const eng::Node* late = arrowOn(1.f);
    ASSERT_NE(late, nullptr);
    EXPECT_FALSE(late->isVisible());
    // The glow is added when the arrow starts, so a waiting arrow has no child yet.
    EXPECT_EQ(late->getChildrenCount(), 0u);
    // 0.95 seconds fall just short of the delay of 1, and 0.1 more pass it.
    world.runFor(0.95);
    EXPECT_FALSE(late->isVisible());
    world.runFor(0.1);
    EXPECT_TRUE(late->isVisible());
    EXPECT_EQ(late->getChildrenCount(), 1u);
    // Halfway through the second jump each stands at its last squash: the late one by its own scale.
    world.runFor(0.45);
    // 1.5 seconds after the start in total: 0.95 + 0.1 + 0.45. The immediate arrow squashes to 1.1
    // by 0.9 whatever its starting scale of 0.5.
    EXPECT_NEAR(now->getScaleX(), 1.1f, 1e-3f);
    EXPECT_NEAR(now->getScaleY(), 0.9f, 1e-3f);
    world.runFor(1.0);
    // The late arrow started one second later, so it needs one more second to reach the same
    // phase. Its squash multiplies its own scale: 0.5 * 1.1 = 0.55 and 0.5 * 0.9 = 0.45.
    EXPECT_NEAR(late->getScaleX(), 0.55f, 1e-3f);
    EXPECT_NEAR(late->getScaleY(), 0.45f, 1e-3f);
    const int point = flowtest::soundPlays(world, "sound/Point");
    EXPECT_EQ(point, 0);  // no sound of its own
}

}  // namespace
