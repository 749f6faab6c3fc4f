// The achievement rows and claims over plain records: the shown state at and around the target, finished and
// all-sizes kinds, damaged records, and the sums of claims.
#include "meta/achievement_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/text_format.h"

namespace ach = lumareef::achievement;

namespace {

// One step of a ladder. A row written with two numbers keeps the default text indices 595 and 615,
// which texts() below answers with "Step %d" and "Reach %d".
struct StepRow {
    int condition;
    int reward;
    int title = 595;
    int text = 615;
    std::string icon = "";
};

// Builds a record whose steps are handed over to it one by one, so the ladder lives exactly as
// long as the returned record.
tagACHIEVEMENTDATA record(eACHIEVEMENT_TYPE kind, int current, const std::vector<StepRow>& steps) {
    tagACHIEVEMENTDATA data;
    data.eKind = kind;
    // The index is stored as given, without a range check; the damaged-record test relies on this
    // to pass values such as -5 and 9.
    data.nCurrentStep = current;
    for (const StepRow& row : steps) {
        auto step = std::make_unique<tagACHIEVEMENTINFO>();
        step->nCondition = row.condition;
        step->nReward = row.reward;
        step->nTitleIndex = row.title;
        step->nTextIndex = row.text;
        step->strIcon = row.icon;
        data.vecInfo.push_back(std::move(step));
    }
    return data;
}

// Texts that show which values went where; the name-first languages write text 597 with the name first.
ach::RowTexts texts(const std::string& language = "en") {
    // The order of the placeholders changes with the language, so the row has to pass the name and
    // the number in the matching order; a mix-up shows in the title that comes out.
    const bool nameFirst = language == "fr" || language == "pt" || language == "pt_BR" || language == "ru";
    // The flag is captured by value because the callback is called after this function has
    // returned.
    return {[nameFirst](int n) {
                if (n == 597) return std::string(nameFirst ? "T597[%s|%d]" : "T597[%d|%s]");
                if (n == 598) return std::string("Own %s");
                if (n == 595) return std::string("Step %d");
                if (n == 615) return std::string("Reach %d");
                // An index without a template here comes back as its own number, so a row that
                // looks up the wrong text fails with a readable value such as "text7".
                return lumareef::formatText("text%d", {n});
            },
            [](int fish) { return lumareef::formatText("fish%d", {fish}); }, language};
}

}  // namespace

// The stored index 1 is zero-based, so the target is 100 and the reward 40, while the title counts
// from one and reads "Step 2". The percentage is not capped: 150 of 100 gives 150.
TEST(AchievementRow, StateAroundTheTarget) {
    struct Case {
        const char* name;
        int progress;
        int64_t percentage;
        const char* progressText;
        bool claimable;
    };
    const Case cases[] = {
        {"below", 99, 99, "99 / 100", false},
        {"at", 100, 100, "100 / 100", true},
        {"above", 150, 150, "150 / 100", true},
        {"none", 0, 0, "0 / 100", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tagACHIEVEMENTDATA data = record(eACHIEVEMENT_TYPE_FEED, 1, {{10, 5}, {100, 40}, {500, 90}});
        const ach::RowState state = ach::rowState(data, c.progress, texts());
        EXPECT_EQ(state.percentage, c.percentage);
        EXPECT_EQ(state.progress, c.progressText);
        EXPECT_EQ(state.claimable, c.claimable);
        EXPECT_EQ(state.reached, c.claimable);  // tint and glow exactly at 100 % and up
        EXPECT_FALSE(state.finished);
        EXPECT_EQ(state.title, "Step 2");
        EXPECT_EQ(state.task, "Reach 100");
        EXPECT_EQ(state.reward, 40);
        EXPECT_EQ(state.warning, "");
    }
}

// Index 3 on a ladder of three steps is one past the end. The row then shows the last step as
// full, 500 / 500 at 100 %, and the progress of 20 passed in has no influence.
TEST(AchievementRow, FinishedKindShowsTheLastStep) {
    const tagACHIEVEMENTDATA data = record(eACHIEVEMENT_TYPE_TREASURE_BOX, 3, {{10, 5}, {100, 40}, {500, 90}});
    const ach::RowState state = ach::rowState(data, 20, texts());
    EXPECT_TRUE(state.finished);
    EXPECT_FALSE(state.claimable);
    EXPECT_EQ(state.title, "Step 3");
    EXPECT_EQ(state.task, "Reach 500");
    EXPECT_EQ(state.percentage, 100);
    EXPECT_EQ(state.progress, "500 / 500");
}

// For this kind the condition is not an amount but the fish to name: condition 12 becomes
// "fish12", and the target is fixed at three sizes.
TEST(AchievementRow, AllSizesKindNamesTheFish) {
    struct Case {
        const char* language;
        int sizes;
        const char* title;
        bool claimable;
    };
    // Only a count of 3 can be claimed. The 2 in each title is the step number for stored index 1,
    // not the number of sizes.
    const Case cases[] = {
        {"en", 0, "T597[2|fish12]", false}, {"en", 2, "T597[2|fish12]", false}, {"ko", 3, "T597[2|fish12]", true},
        {"fr", 3, "T597[fish12|2]", true},  {"pt", 1, "T597[fish12|2]", false}, {"pt_BR", 1, "T597[fish12|2]", false},
        {"ru", 1, "T597[fish12|2]", false}, {"de", 1, "T597[2|fish12]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.sizes));
        const tagACHIEVEMENTDATA data =
            record(eACHIEVEMENT_TYPE_FISH_ALL_SIZE, 1, {{11, 5, 597, 598, "a.png"}, {12, 9, 597, 598, "b.png"}});
        const ach::RowState state = ach::rowState(data, c.sizes, texts(c.language));
        EXPECT_EQ(state.title, c.title);
        EXPECT_EQ(state.task, "Own fish12");
        EXPECT_EQ(state.progress, std::to_string(c.sizes) + " / 3");
        // Whole-number division: one size gives 33, two give 66 and three give exactly 100, so
        // rounding down never hides a reached target.
        EXPECT_EQ(state.percentage, c.sizes * 100 / 3);
        EXPECT_EQ(state.claimable, c.claimable);
        // The icon belongs to the current step, so index 1 takes the second row's.
        EXPECT_EQ(state.icon, "b.png");
    }
}

// The progress passed in is 0, yet a finished record counts 3 / 3. The title still names the last
// step's fish, with the name first in French.
TEST(AchievementRow, FinishedAllSizesKindKeepsItsIconAndCountsThree) {
    const tagACHIEVEMENTDATA data =
        record(eACHIEVEMENT_TYPE_FISH_ALL_SIZE, 2, {{11, 5, 597, 598, "a.png"}, {12, 9, 597, 598, "b.png"}});
    const ach::RowState state = ach::rowState(data, 0, texts("fr"));
    EXPECT_TRUE(state.finished);
    EXPECT_EQ(state.title, "T597[fish12|2]");
    EXPECT_EQ(state.progress, "3 / 3");
    EXPECT_EQ(state.icon, "");
}

// Placeholders a translation got wrong stay as text.
TEST(AchievementRow, WrongPlaceholdersShowAsText) {
    ach::RowTexts odd = texts();
    // The title has one value, the step number 1. It goes to the first %d; the %s before it does
    // not fit a number, and the later placeholders find no value left, so they stay as written. In
    // the task text %% is an escaped percent sign and takes no value.
    odd.text = [](int n) { return n == 595 ? std::string("%s %d %d %x") : std::string("%%d"); };
    const tagACHIEVEMENTDATA data = record(eACHIEVEMENT_TYPE_FEED, 0, {{10, 5}});
    const ach::RowState state = ach::rowState(data, 3, odd);
    EXPECT_EQ(state.title, "%s 1 %d %x");
    EXPECT_EQ(state.task, "%d");
}

// A target of 0 would make the percentage a division by zero, so it counts as 100 % and can be
// claimed even at progress 0. The warning names the kind by number and the step counted from one,
// so that the faulty row can be found.
TEST(AchievementRow, TargetZeroCountsAsReachedWithAWarning) {
    const tagACHIEVEMENTDATA data = record(eACHIEVEMENT_TYPE_CLEAR_PIPE, 1, {{10, 5}, {0, 7}});
    const ach::RowState state = ach::rowState(data, 0, texts());
    EXPECT_EQ(state.percentage, 100);
    EXPECT_TRUE(state.claimable);
    EXPECT_NE(state.warning.find("###"), std::string::npos);
    EXPECT_NE(state.warning.find("kind 16"), std::string::npos);
    EXPECT_NE(state.warning.find("step 2"), std::string::npos);
    // The claim needs a record it can change, so it gets its own copy of the same ladder.
    tagACHIEVEMENTDATA claimed = record(eACHIEVEMENT_TYPE_CLEAR_PIPE, 1, {{10, 5}, {0, 7}});
    const ach::Claim claim = ach::claimStep(claimed, 0);
    EXPECT_TRUE(claim.claimed);
    EXPECT_EQ(claim.reward, 7);
}

// A step index from a damaged store never reaches past the ladder.
TEST(AchievementRow, OutOfRangeStepIsHeldToTheLadder) {
    struct Case {
        int stored;
        bool finished;
        const char* title;
    };
    // With two steps, negative indices are held to 0 and anything from 2 up counts as finished and
    // shows step 2.
    const Case cases[] = {{-5, false, "Step 1"}, {2, true, "Step 2"}, {9, true, "Step 2"}, {-1, false, "Step 1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        tagACHIEVEMENTDATA data = record(eACHIEVEMENT_TYPE_FEED, c.stored, {{10, 5}, {20, 6}});
        // Progress 100 reaches both targets, 10 and 20, so only the finished state can refuse the
        // claim.
        const ach::RowState state = ach::rowState(data, 100, texts());
        EXPECT_EQ(state.finished, c.finished);
        EXPECT_EQ(state.title, c.title);
        const ach::Claim claim = ach::claimStep(data, 100);
        EXPECT_EQ(claim.claimed, !c.finished);
        // From -5 the claim moves to 1, not to -4. A finished record is left untouched, so a
        // stored 9 stays 9.
        EXPECT_EQ(data.nCurrentStep, c.finished ? c.stored : 1);  // a claim moves on from the held step
    }
}

// With no steps, index 0 is already at the end of the ladder. There is no last step to fall back
// on either, so the row must not read one.
TEST(AchievementRow, RecordWithoutStepsIsFinishedAndClaimsNothing) {
    tagACHIEVEMENTDATA data = record(eACHIEVEMENT_TYPE_FEED, 0, {});
    const ach::RowState state = ach::rowState(data, 100, texts());
    EXPECT_TRUE(state.finished);
    EXPECT_FALSE(state.claimable);
    EXPECT_FALSE(ach::claimStep(data, 100).claimed);
}

// Claims the next step of one record the way a row does, counting the stores.
struct Board {
    // The board does not own the records; each test keeps them alive beside it.
    std::vector<tagACHIEVEMENTDATA*> rows;
    // Asked anew for each claim, since the progress may depend on the step the record has moved
    // to.
    std::function<int(const tagACHIEVEMENTDATA&)> progress;
    int stores = 0;
    // Returns 0 both when nothing could be claimed and when the claimed step pays 0. claimAll sees
    // only this number, so it cannot tell the two apart and leaves the row in either case.
    int32_t claimNext(size_t row) {
        const ach::Claim claim = ach::claimStep(*rows[row], progress(*rows[row]));
        if (claim.claimed) ++stores;
        return claim.claimed ? claim.reward : 0;
    }
};

TEST(AchievementClaim, ClaimAllSums) {
    struct Case {
        const char* name;
        std::vector<StepRow> steps;
        int progress;
        int64_t sum;
        int stepAfter;
    };
    // In the first case 10, 20 and 30 are reached at progress 30, giving 5 + 6 + 7 = 18 and index
    // 3. Where the second step pays 0, that step is still claimed and stored, but the third is not
    // tried although its target is reached: sum 5, index 2.
    const Case cases[] = {
        {"several steps", {{10, 5}, {20, 6}, {30, 7}, {40, 8}}, 30, 18, 3},
        {"all steps", {{10, 5}, {20, 6}}, 99, 11, 2},
        {"reward 0 ends the loop", {{10, 5}, {20, 0}, {30, 7}}, 30, 5, 2},
        {"first reward 0", {{10, 0}, {20, 6}}, 30, 0, 1},
        {"nothing reached", {{10, 5}}, 9, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagACHIEVEMENTDATA data = record(eACHIEVEMENT_TYPE_FEED, 0, c.steps);
        Board board{{&data}, [&](const tagACHIEVEMENTDATA&) { return c.progress; }};
        const int64_t sum = ach::claimAll(1, [&](size_t row) { return board.claimNext(row); });
        EXPECT_EQ(sum, c.sum);
        EXPECT_EQ(data.nCurrentStep, c.stepAfter);
        // Each ladder starts at index 0 and a claim moves it by one, so the number of stores
        // equals the final index.
        EXPECT_EQ(board.stores, c.stepAfter);
    }
}

TEST(AchievementClaim, ClaimAllGoesOnToTheNextRowsAndAsksTheProgressAgain) {
    // The all-sizes kind counts another fish after each step.
    tagACHIEVEMENTDATA sizes = record(eACHIEVEMENT_TYPE_FISH_ALL_SIZE, 0, {{1, 10}, {2, 20}, {3, 30}});
    // This row pays nothing; its 0 must end only its own turn, not the whole run, or the feed row
    // after it would be missed.
    tagACHIEVEMENTDATA none = record(eACHIEVEMENT_TYPE_DECO_COUNT, 0, {{50, 3}});
    tagACHIEVEMENTDATA feed = record(eACHIEVEMENT_TYPE_FEED, 0, {{5, 1}});
    // Indexed by the current step: three sizes at steps 0 and 1 allow both claims, then one size
    // at step 2 stops the row. The sum is 10 + 20 + 0 + 1 = 31.
    const int owned[] = {3, 3, 1, 0};
    Board board{{&sizes, &none, &feed}, [&](const tagACHIEVEMENTDATA& r) {
                    if (r.eKind == eACHIEVEMENT_TYPE_FEED) return 5;
                    if (r.eKind == eACHIEVEMENT_TYPE_DECO_COUNT) return 0;
                    return owned[r.nCurrentStep];
                }};
    const int64_t sum = ach::claimAll(3, [&](size_t row) { return board.claimNext(row); });
    EXPECT_EQ(sum, 31);
    EXPECT_EQ(sizes.nCurrentStep, 2);
    EXPECT_EQ(none.nCurrentStep, 0);
    EXPECT_EQ(feed.nCurrentStep, 1);
}

// The cases fit a limit of 0.8 of the button's width: a title of 80 on 100 keeps its scale, one of
// 160 shrinks to 80 / 160 = 0.5. Narrow titles are not stretched, and a width of 0 gives 1 instead
// of a division by zero.
TEST(AchievementClaim, TitleWidthRule) {
    struct Case {
        float button, title, scale;
    };
    const Case cases[] = {{100.f, 40.f, 1.f}, {100.f, 80.f, 1.f}, {100.f, 160.f, 0.5f}, {100.f, 0.f, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_FLOAT_EQ(ach::titleScaleX(c.button, c.title), c.scale);
    }
}
