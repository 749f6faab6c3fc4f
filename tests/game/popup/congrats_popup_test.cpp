// Tests of the congratulation popup: its two layouts, the countdown to the local midnight of the missions' day
// (days with a summer-time change included) and the close at zero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_user_data.h"
#include "engine/clock.h"
#include "engine/label.h"
#include "engine/ui/button.h"
#include "popup/game_popup_congrats.h"
#include "service_popups_fixture.h"

namespace {

using Stack = std::vector<ePOPUP_NUMBER>;
using TouchEventType = eng::ui::Widget::TouchEventType;

// The countdown depends on the time zone, the clock and the day the missions were made, so the
// fixture sets all three together.
class CongratsPopupTest : public popuptest::ServicePopupTest {
protected:
    // The clock at that local time, the daily missions made `missionDaysAgo` days earlier.
    void setNow(const char* zone, int year, int month, int day, int hour, int minute, int second,
                int missionDaysAgo = 0) {
        // The zone must be set before makeTime, which turns the local fields into a timestamp by
        // it.
        eng::setTimeZone(zone);
        eng::LocalTime t;
        t.year = year;
        t.month = month;
        t.day = day;
        t.hour = hour;
        t.minute = minute;
        t.second = second;
        // A negative value leaves it to the conversion to decide whether summer time applies, as
        // with mktime.
        t.isDst = -1;
        const int64_t now = eng::makeTime(t);
        ASSERT_GT(now, 0);
        // The clock stands still from here on; in these tests the countdown moves only by the
        // seconds passed to fnTick.
        eng::Clock::instance().setFixedNow(int32_t(now));
        // Goes back in steps of 86400 seconds, not calendar days.
        GameUserData::getShareGameUserData()->setDailyMissionUpdateTime(int32_t(now - missionDaysAgo * 86400));
    }
    GamePopupCongrats* openCongrats(bool countdown) {
        popups->fnGamePopupCongrats("Well done", countdown);
        // Gives null when the popup did not open or has another type, so callers assert on it
        // before use.
        return dynamic_cast<GamePopupCongrats*>(popup(ePOPUP_NUMBER_CONGRATS));
    }
};

TEST_F(CongratsPopupTest, WithoutTheCountdownTheTextIsLargeAndThePopupStaysUntilClosed) {
    GamePopupCongrats* p = openCongrats(false);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(popuptest::plays(world, "sound/Congratulation.ogg"), 1u);
    EXPECT_EQ(p->getTitleLabel()->getString(), "T190");
    EXPECT_EQ(p->getOKBtn()->getTitleText(), "T293");
    EXPECT_TRUE(p->getLargeMessageLB()->isVisible());
    EXPECT_EQ(p->getLargeMessageLB()->getString(), "Well done");
    EXPECT_FALSE(p->getSmallMessageLB()->isVisible());
    EXPECT_FALSE(p->getCountdownLB()->isVisible());
    settle();
    // Three days pass in 432 ticks of 600 seconds, far beyond any midnight, and the popup must
    // still be there.
    for (int i = 0; i < 3 * 86400; i += 600) popups->fnTick(600.f);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_CONGRATS});
    const size_t sounds = buttonSounds();
    world.tap(p->getOKBtn());
    EXPECT_EQ(buttonSounds(), sounds + 1);
    EXPECT_TRUE(stack().empty());
}

struct CountdownCase {
    const char* name;
    const char* zone;
    int year, month, day, hour, minute, second;
    float firstTick;    // seconds
    const char* label;  // after that tick
};

TEST_F(CongratsPopupTest, TheCountdownShowsTheTimeLeftUntilLocalMidnight) {
    // The label is the time to midnight less the first tick, with fractions of a second dropped.
    // From 23:58:29 there are 91 seconds, and a tick of 1 leaves 90, shown as 00:01:30. From
    // 23:58:59 there are 61, and 1.5 less is 59.5, shown as 00:00:59. With less than one second
    // left the label is empty.
    const std::vector<CountdownCase> cases = {
        {"an hour before midnight", "UTC0", 2026, 1, 5, 23, 0, 0, 1.f / 60, "00:59:59"},
        {"ninety seconds left", "UTC0", 2026, 1, 5, 23, 58, 29, 1.f, "00:01:30"},
        {"59.5 seconds left", "UTC0", 2026, 1, 5, 23, 58, 59, 1.5f, "00:00:59"},
        {"the last fraction of a second", "UTC0", 2026, 1, 5, 23, 59, 59, 0.5f, ""},
        {"a morning", "UTC0", 2026, 1, 5, 9, 30, 0, 1.f, "14:29:59"},
        // 02:00 skips to 03:00: the day has 23 hours.
        {"the day summer time begins", "EST5EDT,M3.2.0,M11.1.0", 2026, 3, 8, 1, 0, 0, 1.f, "21:59:59"},
        // 02:00 falls back to 01:00: the day has 25 hours.
        {"the day summer time ends", "EST5EDT,M3.2.0,M11.1.0", 2026, 11, 1, 0, 30, 0, 1.f, "24:29:59"},
        // The clock jumps from 23:30 to 00:30: 23:59:59 never comes, the day ends at 23:29:59.
        {"a day without 23:59:59", "XST3XDT,M3.2.0/23:30,M11.1.0", 2026, 3, 8, 22, 0, 0, 1.f, "01:29:59"},
    };
    for (const CountdownCase& c : cases) {
        SCOPED_TRACE(c.name);
        clearPopups();
        // The clock has to be set before the popup opens, since the countdown is measured from it.
        setNow(c.zone, c.year, c.month, c.day, c.hour, c.minute, c.second);
        GamePopupCongrats* p = openCongrats(true);
        ASSERT_NE(p, nullptr);
        ASSERT_NE(p->getPopupBG(), nullptr);
        ASSERT_NE(p->getLargeMessageLB(), nullptr);
        EXPECT_FALSE(p->getLargeMessageLB()->isVisible());
        EXPECT_TRUE(p->getSmallMessageLB()->isVisible());
        EXPECT_EQ(p->getSmallMessageLB()->getString(), "Well done");
        EXPECT_TRUE(p->getCountdownLB()->isVisible());
        // The label keeps its zeros until the first tick writes the real time.
        EXPECT_EQ(p->getCountdownLB()->getString(), "00:00:00");
        // Ticks the popup directly, not through the manager, so only the label's own update is
        // under test.
        p->fnTick(c.firstTick);
        EXPECT_EQ(p->getCountdownLB()->getString(), c.label);
        EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_CONGRATS});
    }
}

// From 23:00 there are 3600 seconds left. The 3600th tick uses them up but leaves the popup open;
// the tick after that closes it.
TEST_F(CongratsPopupTest, TheCountdownClosesThePopupAnHourLater) {
    setNow("UTC0", 2026, 1, 5, 23, 0, 0);
    ASSERT_NE(openCongrats(true), nullptr);
    for (int second = 0; second < 3600; ++second) popups->fnTick(1.f);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_CONGRATS});
    popups->fnTick(1.f);
    EXPECT_TRUE(stack().empty());
    // Leaving the stack and being destroyed are separate: the object is gone only once the close
    // has settled.
    settle();
    EXPECT_EQ(popup(ePOPUP_NUMBER_CONGRATS), nullptr);
}

// At 00:05 the missions date from 00:05 of the day before, whose midnight passed five minutes ago.
// The countdown is held at 0 rather than -300, and the first tick closes the popup.
TEST_F(CongratsPopupTest, MissionsMadeTheDayBeforeCloseThePopupAtItsFirstTick) {
    setNow("UTC0", 2026, 1, 6, 0, 5, 0, 1);
    GamePopupCongrats* p = openCongrats(true);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getCountdown(), 0.f);
    popups->fnTick(1.f / 60);
    EXPECT_TRUE(stack().empty());
}

// Calls the button callback directly, so the callback's own conditions are tested and not the
// touch routing. Each block is lifted before the next is set, so that one alone must refuse the
// close.
TEST_F(CongratsPopupTest, CloseAndOkWaitForTheTopTheTutorialAndTheLevelUpLock) {
    GamePopupCongrats* p = openCongrats(false);
    ASSERT_NE(p, nullptr);
    settle();
    const size_t sounds = buttonSounds();
    for (TouchEventType event : {TouchEventType::BEGAN, TouchEventType::MOVED, TouchEventType::CANCELED})
        p->CBCloseBtn(p->getOKBtn(), event);
    popuptest::setTutorialFinished(false);
    p->CBCloseBtn(p->getOKBtn(), TouchEventType::ENDED);
    popuptest::setTutorialFinished(true);
    popups->setLevelUpLock(true);
    p->CBCloseBtn(p->getCloseBtn(), TouchEventType::ENDED);
    popups->setLevelUpLock(false);
    open(ePOPUP_NUMBER_MESSAGE_BOX);
    p->CBCloseBtn(p->getOKBtn(), TouchEventType::ENDED);
    // The stack and the sound count are checked once for all refused calls: a refusal must neither
    // close the popup nor play the button sound.
    EXPECT_EQ(stack(), (Stack{ePOPUP_NUMBER_CONGRATS, ePOPUP_NUMBER_MESSAGE_BOX}));
    EXPECT_EQ(buttonSounds(), sounds);
    popups->fnClosePopup(ePOPUP_NUMBER_MESSAGE_BOX);
    settle();  // the closing message box claims touches until it is gone
    world.tap(p->getCloseBtn());
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(buttonSounds(), sounds + 1);
}

}  // namespace
