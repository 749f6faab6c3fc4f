// Tests of the tutorial gate: the stored step it keeps in memory is the store's at every answer.
#include <gtest/gtest.h>

#include "engine/settings_store.h"
#include "guide/game_tutorial_mgr.h"
#include "support/test_reset.h"
#include "support/world.h"

namespace {

// Checks that the gate's answers follow the stored tutorial step, whoever wrote it. The two
// helpers put their questions through fnTutorialTouchCheck, while the tests write the step
// straight into the settings store or move it with fnNextTutorial. Once an answer has been given,
// a direct write has to be announced with fnStoredStepChanged before the next question.
constexpr const char* kKey = "Tutorial";

// Asks about eTUTORIAL_NUM_NONE, which the tests expect to be true with eTUTORIAL_NUM_END stored
// and false with an earlier step or a cleared store.
bool finished() { return GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false); }

bool atStep(eTUTORIAL_NUM step) { return GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(step, false); }

class TutorialGate : public ::testing::Test {
protected:
    eng::SettingsStore& store() { return eng::SettingsStore::instance(); }
    testkit::World world;
};

TEST_F(TutorialGate, AStoreChangedBehindTheManagerIsSeenOnceSaid) {
    struct Case {
        const char* name;
        void (*change)(eng::SettingsStore&);
        bool finishedAfter;
    };
    const Case cases[] = {
        {"the step written", [](eng::SettingsStore& s) { s.setIntegerForKey(kKey, eTUTORIAL_NUM_END); }, true},
        {"the store cleared", [](eng::SettingsStore& s) { s.clear(); }, false},
        {"the store reopened on a finished file",
         [](eng::SettingsStore& s) {
             s.setIntegerForKey(kKey, eTUTORIAL_NUM_END);
             s.flush();
             s.reopen();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().clear();
        GameTutorialMgr::fnStoredStepChanged();
        // Each case starts from the opposite of its expected answer, and asking here makes the
        // manager hold that answer. One that ignored fnStoredStepChanged would then repeat it and
        // fail.
        if (c.finishedAfter) {
            ASSERT_FALSE(finished());
        } else {
            store().setIntegerForKey(kKey, eTUTORIAL_NUM_END);
            GameTutorialMgr::fnStoredStepChanged();
            ASSERT_TRUE(finished());
        }
        c.change(store());
        GameTutorialMgr::fnStoredStepChanged();
        EXPECT_EQ(finished(), c.finishedAfter);
    }
}

TEST_F(TutorialGate, AStepMovedOnIsAnsweredAndStoredAtOnce) {
    store().setIntegerForKey(kKey, eTUTORIAL_NUM_FATHER_FISH);
    EXPECT_TRUE(atStep(eTUTORIAL_NUM_FATHER_FISH));  // read from the store before any step is loaded
    EXPECT_FALSE(finished());
    GameTutorialMgr::getShareGameTutorialMgr()->fnNextTutorial(eTUTORIAL_NUM_END);
    EXPECT_TRUE(finished());
    // The store is read directly as well, since a step moved on in memory alone would pass the
    // check above and be lost at a restart.
    EXPECT_EQ(store().getIntegerForKey(kKey), eTUTORIAL_NUM_END);
    // A finished tutorial is final: no step is taken again.
    GameTutorialMgr::getShareGameTutorialMgr()->fnNextTutorial(eTUTORIAL_NUM_FATHER_FISH);
    EXPECT_TRUE(finished());
    EXPECT_EQ(GameTutorialMgr::getShareGameTutorialMgr()->getTutorialNum(), eTUTORIAL_NUM_END);
    EXPECT_EQ(store().getIntegerForKey(kKey), eTUTORIAL_NUM_END);
}

TEST_F(TutorialGate, ANewManagerReadsTheStoreAfresh) {
    store().setIntegerForKey(kKey, eTUTORIAL_NUM_END);
    ASSERT_TRUE(finished());
    testkit::resetProcess();  // the test reset: a new manager, as after a restart
    eng::SettingsStore::instance().setIntegerForKey(kKey, eTUTORIAL_NUM_FATHER_FISH);
    // Without a fresh read, the eTUTORIAL_NUM_END answered before the reset would still make this
    // true.
    EXPECT_FALSE(finished());
    EXPECT_TRUE(atStep(eTUTORIAL_NUM_FATHER_FISH));
}

}  // namespace
