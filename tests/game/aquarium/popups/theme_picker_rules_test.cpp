// The theme picker's decisions: rows, an item's look, a tap, the OK button and the guard's order.
#include "aquarium/popups/theme_picker_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tp = lumareef::theme_picker;

namespace {

// Theme n goes to row n / 2 and column n % 2, so theme 4 of five lands in row 2, column 0. Zero
// themes give no rows at all, not one empty row.
TEST(ThemePickerRows, TwoToARowAndAnOddLastAloneOnTheLeft) {
    struct Case {
        const char* name;
        std::size_t themes;
        std::vector<std::vector<std::size_t>> rows;
    };
    const Case cases[] = {
        {"none", 0, {}},
        {"one", 1, {{0}}},
        {"two", 2, {{0, 1}}},
        {"five", 5, {{0, 1}, {2, 3}, {4}}},
        {"six", 6, {{0, 1}, {2, 3}, {4, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = tp::themeRows(c.themes);
        // The size checks are ASSERTs because the loops index the expected rows by the actual
        // sizes; going on after a mismatch could read past the end.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            ASSERT_EQ(rows[r].size(), c.rows[r].size());
            for (std::size_t i = 0; i < rows[r].size(); ++i) {
                EXPECT_EQ(rows[r][i].theme, c.rows[r][i]);
                // The column alone decides x, so a single last item keeps the left position 131
                // and is not centred. Each row uses the same y, as positions are relative to the
                // row.
                EXPECT_EQ(rows[r][i].x, i == 0 ? 131.f : 396.f);
                EXPECT_EQ(rows[r][i].y, 232.f);
            }
        }
    }
}

// A limit of 9999 is tested before the level is compared: it hides lock, marker and red dot, even
// for a chosen theme or a level of 10000. Otherwise the lock shows when limit > level, the red dot
// is bound when limit <= level, and the marker depends on the choice alone, so a locked theme can
// carry both lock and marker.
TEST(ThemePickerItem, LockMarkerAndRedDotByLevelAndChoice) {
    struct Case {
        const char* name;
        int32_t limit;
        int32_t level;
        int32_t theme;
        int32_t chosen;
        bool notYet;
        bool lock;
        bool marker;
        bool redDot;
    };
    const Case cases[] = {
        {"below the level, chosen", 2, 3, 1, 1, false, false, true, true},
        {"at exactly the level", 3, 3, 2, 1, false, false, false, true},
        {"above the level", 4, 3, 2, 1, false, true, false, false},
        {"above the level and chosen", 4, 3, 2, 2, false, true, true, false},
        {"not yet available, chosen", 9999, 3, 4, 4, true, false, false, false},
        {"not yet available at any level", 9999, 10000, 4, 1, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tp::ItemLook look = tp::itemLook(c.limit, c.level, c.theme, c.chosen);
        EXPECT_EQ(look.notYetAvailable, c.notYet);
        EXPECT_EQ(look.lockShown, c.lock);
        EXPECT_EQ(look.markerShown, c.marker);
        EXPECT_EQ(look.bindRedDot, c.redDot);
    }
}

// The whole code is compared, and a language outside the two gets the normal spacing, whether
// plain like ja or with a region like pt_BR.
TEST(ThemePickerItem, TheNotYetLineIsTighterInEnglishAndKoreanOnly) {
    EXPECT_TRUE(tp::tighterNotYetLine("en"));
    EXPECT_TRUE(tp::tighterNotYetLine("ko"));
    EXPECT_FALSE(tp::tighterNotYetLine("ja"));
    EXPECT_FALSE(tp::tighterNotYetLine("pt_BR"));
}

// A locked theme is still chosen, and the notice comes on top of that; the tap is ignored just for
// limit 9999. Level 10000 exceeds that limit and would count as open if the levels were compared
// first.
TEST(ThemePickerTap, ChoosesOpensTheNoticeForLockedAndIgnoresNotYetAvailable) {
    struct Case {
        const char* name;
        int32_t limit;
        int32_t level;
        tp::ThemeTap tap;
    };
    const Case cases[] = {
        {"open", 2, 3, tp::ThemeTap::Choose},
        {"at exactly the level", 3, 3, tp::ThemeTap::Choose},
        {"locked", 4, 3, tp::ThemeTap::ChooseAndNotice},
        {"not yet available", 9999, 3, tp::ThemeTap::Ignored},
        {"not yet available above its level", 9999, 10000, tp::ThemeTap::Ignored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tp::themeTap(c.limit, c.level), c.tap);
    }
}

TEST(ThemePickerOk, NoticeWithoutSoundCloseOrChange) {
    struct Case {
        const char* name;
        // Filled by position: found in the table, opening level, player's level, chosen theme,
        // current theme.
        tp::ThemeOkFacts facts;
        tp::ThemeOk ok;
        bool sound;
    };
    // The order of the tests matters. A theme not in the table stops first, although its numbers 1
    // <= 3 and 7 != 1 would otherwise mean Change. The lock comes before the comparison with the
    // current theme, so limit 5 at level 3 gives the notice even when theme 1 is already in use.
    const Case cases[] = {
        {"not in the table", {false, 1, 3, 7, 1}, tp::ThemeOk::Nothing, false},
        {"locked", {true, 4, 3, 2, 1}, tp::ThemeOk::UnlockNotice, false},
        {"the current theme", {true, 1, 3, 1, 1}, tp::ThemeOk::Close, true},
        {"another open theme", {true, 3, 3, 2, 1}, tp::ThemeOk::Change, true},
        {"the current theme, now locked", {true, 5, 3, 1, 1}, tp::ThemeOk::UnlockNotice, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tp::ThemeOk ok = tp::themeOk(c.facts);
        EXPECT_EQ(ok, c.ok);
        // The sound goes with Close and Change; the notice and the empty answer stay silent.
        EXPECT_EQ(tp::themeOkSound(ok), c.sound);
    }
}

// Answers from a script and records which questions were asked.
class ScriptedQueries final : public tp::GuardQueries {
public:
    ScriptedQueries(bool top, bool tutorial, bool guide, bool lock)
        : top_(top), tutorial_(tutorial), guide_(guide), lock_(lock) {}
    // The comma operator records the question first and then returns the scripted answer, so a
    // refusal is logged as well.
    bool onTop() override { return asked("top"), top_; }
    bool tutorialAllows() override { return asked("tutorial"), tutorial_; }
    bool guideAllows() override { return asked("guide"), guide_; }
    bool levelUpLock() override { return asked("lock"), lock_; }
    std::string asked_;

private:
    // Puts a space before each name but the first, giving "top tutorial" with no leading space for
    // the comparison.
    void asked(const char* q) { asked_ += std::string(asked_.empty() ? "" : " ") + q; }
    bool top_, tutorial_, guide_, lock_;
};

// Comparing the log as well as the answer shows that later questions were not asked, which matters
// when asking has a side effect. An unended touch yields Feedback rather than Refused, with no
// question asked.
TEST(ThemePickerGuard, AsksInOrderAndStopsAtTheFirstRefusal) {
    struct Case {
        const char* name;
        bool ended;
        tp::GuardSteps steps;
        bool top, tutorial, guide, lock;
        tp::Guard answer;
        const char* asked;
    };
    // The default steps include both the stack-top test and the guide gate, as the expected log
    // "top tutorial guide lock" shows; the two variants below each switch one of them off.
    const tp::GuardSteps buttons{};
    const tp::GuardSteps list{.stackTop = false, .guide = true};
    const tp::GuardSteps notice{.stackTop = true, .guide = false};
    const Case cases[] = {
        {"a touch that has not ended", false, buttons, true, true, true, false, tp::Guard::Feedback, ""},
        {"all pass", true, buttons, true, true, true, false, tp::Guard::Acts, "top tutorial guide lock"},
        {"not on top", true, buttons, false, true, true, false, tp::Guard::Refused, "top"},
        // The guide must not be ended by a touch the tutorial refuses.
        {"tutorial refuses", true, buttons, true, false, true, false, tp::Guard::Refused, "top tutorial"},
        {"a guide runs", true, buttons, true, true, false, false, tp::Guard::Refused, "top tutorial guide"},
        {"level-up lock", true, buttons, true, true, true, true, tp::Guard::Refused, "top tutorial guide lock"},
        {"the list: no stack-top test", true, list, false, true, true, false, tp::Guard::Acts,
         "tutorial guide lock"},
        {"the notice: no guide gate", true, notice, true, true, false, false, tp::Guard::Acts, "top tutorial lock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row so that the log starts empty.
        ScriptedQueries queries(c.top, c.tutorial, c.guide, c.lock);
        EXPECT_EQ(tp::guard(c.ended, c.steps, queries), c.answer);
        EXPECT_EQ(queries.asked_, c.asked);
    }
}

}  // namespace
