// Tests of the games-service popup and its cloud question: rows by sign-in state, what each row asks of the host,
// the save and load confirmation, and the refresh after the host reports a sign-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/host_callbacks.h"
#include "data/game_user_data.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "popup/game_popup_cloud_save_load.h"
#include "popup/game_popup_google_play.h"
#include "service_popups_fixture.h"

namespace {

using Stack = std::vector<ePOPUP_NUMBER>;
using TouchEventType = eng::ui::Widget::TouchEventType;

// The sign-in icon is expected in kRed while signed in and in kTeal while signed out. The text of
// the rows below it is expected in kDark or kGrey by the same rule, and its red channel, 51
// against 217, is enough to tell the two apart.
const eng::Color3B kRed{196, 57, 56};
const eng::Color3B kTeal{92, 173, 176};
const eng::Color4B kDark{51, 51, 51, 255};
const eng::Color4B kGrey{217, 220, 221, 255};

// Adds the sign-in flag, typed access to the two popups and a text form of the rows to the shared
// service fixture. The typed getters return null when the popup is absent or of another type, so
// the tests assert before using them.
class GooglePlayPopupTest : public popuptest::ServicePopupTest {
protected:
    // Writes the flag straight into the shared user data without a host report. An open popup does
    // not follow it, so set it before the opening that should show it.
    void setSignedIn(bool in) { GameUserData::getShareGameUserData()->m_bGoogle = in; }

    GamePopupGooglePlay* openGooglePlay() {
        return dynamic_cast<GamePopupGooglePlay*>(open(ePOPUP_NUMBER_GOOGLE_PLAY));
    }
    GamePopupCloudSaveLoad* cloud() const {
        return dynamic_cast<GamePopupCloudSaveLoad*>(popup(ePOPUP_NUMBER_CLOUD_SAVE_LOAD));
    }
    // The row's look as one text, for readable failures.
    static std::string look(const GamePopupGooglePlay& p) {
        std::string out = p.getRowLB(0)->getString();
        // Row 0 shows the state by its text and its icon colour, so its text colour stays out of
        // the look; the loop below starts at row 1 for that reason.
        const eng::Color3B icon = p.getSignInIcon()->getColor();
        out += " icon " + std::to_string(icon.r) + "," + std::to_string(icon.g) + "," + std::to_string(icon.b);
        for (int row = 1; row < GamePopupGooglePlay::kRowCount; ++row)
            out += " " + std::to_string(p.getRowLB(row)->getTextColor().r);
        return out;
    }
};

// Builds the same text as look() from the constants, so the two formats must change together. With
// five rows, signed in gives "T24 icon 196,57,56 51 51 51 51" and signed out gives "T23 icon
// 92,173,176 217 217 217 217".
std::string expectedLook(bool signedIn) {
    const eng::Color3B icon = signedIn ? kRed : kTeal;
    std::string out = signedIn ? "T24" : "T23";
    out += " icon " + std::to_string(icon.r) + "," + std::to_string(icon.g) + "," + std::to_string(icon.b);
    for (int row = 1; row < GamePopupGooglePlay::kRowCount; ++row)
        out += " " + std::to_string((signedIn ? kDark : kGrey).r);
    return out;
}

TEST_F(GooglePlayPopupTest, FiveRowsUnderTheTitleShowTheSignInStateOnEveryOpening) {
    // Both states run through one fixture, so each pass clears the popups and sets the flag before
    // it opens the popup again.
    for (bool in : {false, true}) {
        SCOPED_TRACE(in ? "signed in" : "signed out");
        clearPopups();
        setSignedIn(in);
        GamePopupGooglePlay* p = openGooglePlay();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getTitleLabel()->getString(), "T45");
        ASSERT_NE(p->getListView(), nullptr);
        // A fatal check, because the loop below indexes the list and would read past a shorter
        // one.
        ASSERT_EQ(p->getListView()->getItems().size(), 5u);
        for (int row = 0; row < GamePopupGooglePlay::kRowCount; ++row) {
            ASSERT_NE(p->getRowBtn(row), nullptr) << row;
            // The popup's own getter and the list must agree on the order, since the other tests
            // press rows through getRowBtn() alone.
            EXPECT_EQ(p->getRowBtn(row), p->getListView()->getItem(row));
            ASSERT_NE(p->getRowLB(row), nullptr) << row;
            EXPECT_EQ(p->getRowLB(row)->getParent(), p->getRowBtn(row));
            if (row > 0) {
                // Row 1 shows text 660 and row 4 text 663. Numbers 660 and 661 are also the titles
                // of the save and load questions that rows 1 and 2 open. Row 0 is left out because
                // its text depends on the state, which look() covers.
                EXPECT_EQ(p->getRowLB(row)->getString(), "T" + std::to_string(659 + row));
            }
        }
        ASSERT_NE(p->getSignInIcon(), nullptr);
        EXPECT_EQ(p->getSignInIcon()->getParent(), p->getRowBtn(0));
        EXPECT_EQ(look(*p), expectedLook(in));
    }
}

struct RowCase {
    const char* name;
    bool signedIn;
    int row;
    std::vector<tagHOSTCALL> calls;  // what reaches the host
    Stack stack;                     // the popups open afterwards
    // eCLOUD_SAVE_LOAD_NONE stands for "no question expected" and skips the mode check.
    eCLOUD_SAVE_LOAD cloudMode;      // the question's mode when it opened
};

TEST_F(GooglePlayPopupTest, EachRowPlaysTheButtonSoundAndDoesItsOwnThing) {
    const Stack alone{ePOPUP_NUMBER_GOOGLE_PLAY};
    // A stack is listed from the bottom up, so the question opened last comes last.
    const Stack withCloud{ePOPUP_NUMBER_GOOGLE_PLAY, ePOPUP_NUMBER_CLOUD_SAVE_LOAD};
    // Row 0 sends the wanted state, "1" to sign in and "0" to sign out. Rows 1 and 2 open their
    // question even when signed out, because a save without a sign-in is held back at the
    // confirmation. Rows 3 and 4 make no host call when signed out, yet still play the sound.
    const std::vector<RowCase> cases = {
        {"signed out: sign in", false, 0, {{"fnGoogleLogInOutJNI", {"1"}}}, alone, eCLOUD_SAVE_LOAD_NONE},
        {"signed in: sign out", true, 0, {{"fnGoogleLogInOutJNI", {"0"}}}, alone, eCLOUD_SAVE_LOAD_NONE},
        {"signed out: save question", false, 1, {}, withCloud, eCLOUD_SAVE_LOAD_SAVE},
        {"signed out: load question", false, 2, {}, withCloud, eCLOUD_SAVE_LOAD_LOAD},
        {"signed out: no achievements", false, 3, {}, alone, eCLOUD_SAVE_LOAD_NONE},
        {"signed out: no leaderboard", false, 4, {}, alone, eCLOUD_SAVE_LOAD_NONE},
        {"signed in: achievements", true, 3, {{"fnAchievementShow", {}}}, alone, eCLOUD_SAVE_LOAD_NONE},
        {"signed in: leaderboard", true, 4, {{"fnLeaderboardShow", {}}}, alone, eCLOUD_SAVE_LOAD_NONE},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        clearPopups();
        setSignedIn(c.signedIn);
        GamePopupGooglePlay* p = openGooglePlay();
        ASSERT_NE(p, nullptr);
        // Cleared after the opening, so that the comparison sees the tap's calls alone.
        host.clearRecords();
        // The sounds of earlier cases stay in the count, so the check is on the difference.
        const size_t sounds = buttonSounds();
        world.tap(p->getRowBtn(c.row));
        EXPECT_EQ(buttonSounds(), sounds + 1);
        // Reduces the host's records to name and arguments, the form the table uses. Vectors
        // compare element by element, so an extra call, a missing one or another order fails.
        std::vector<tagHOSTCALL> calls;
        for (const hostsim::HostRecord& r : host.calls()) calls.push_back({r.name, r.args});
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(stack(), c.stack);
        // The row itself changes only when the host answers.
        EXPECT_EQ(look(*p), expectedLook(c.signedIn));
        if (c.cloudMode != eCLOUD_SAVE_LOAD_NONE) {
            ASSERT_NE(cloud(), nullptr);
            EXPECT_EQ(cloud()->getMode(), c.cloudMode);
        }
    }
}

TEST_F(GooglePlayPopupTest, RowsAndCloseActOnTouchEndedOnlyAndNotDuringTheTutorialOrTheLevelUpLock) {
    // Signed in, each row has a visible effect: rows 0, 3 and 4 would reach the host and rows 1
    // and 2 would open the question. A press that slips through therefore shows in the checks at
    // the end.
    setSignedIn(true);
    GamePopupGooglePlay* p = openGooglePlay();
    ASSERT_NE(p, nullptr);
    host.clearRecords();
    const size_t sounds = buttonSounds();
    // Calls the callbacks directly, so the event type and the popup's own conditions are tested
    // without the touch routing. One run is six presses, five rows and the close button, and the
    // test makes five runs.
    auto pressAll = [&](TouchEventType event) {
        for (int row = 0; row < GamePopupGooglePlay::kRowCount; ++row) p->CBBtn(p->getRowBtn(row), event);
        p->CBCloseBtn(p->getCloseBtn(), event);
    };
    for (TouchEventType event : {TouchEventType::BEGAN, TouchEventType::MOVED, TouchEventType::CANCELED})
        pressAll(event);
    // The tutorial state is restored before the lock is set, so each condition has to refuse the
    // presses by itself.
    popuptest::setTutorialFinished(false);
    pressAll(TouchEventType::ENDED);
    popuptest::setTutorialFinished(true);
    popups->setLevelUpLock(true);
    pressAll(TouchEventType::ENDED);
    popups->setLevelUpLock(false);
    // Checked once for all the runs: no popup opened or closed, no host call and no sound.
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_GOOGLE_PLAY});
    EXPECT_TRUE(host.calls().empty());
    EXPECT_EQ(buttonSounds(), sounds);
}

TEST_F(GooglePlayPopupTest, TheCloseButtonGoesBackToTheOptions) {
    GamePopupGooglePlay* p = openGooglePlay();
    ASSERT_NE(p, nullptr);
    const size_t sounds = buttonSounds();
    world.tap(p->getCloseBtn());
    EXPECT_EQ(buttonSounds(), sounds + 1);
    // The options were not on the stack before the tap; closing this popup is what puts them
    // there.
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_OPTION});
    // The popup leaves the stack at once, but its object is expected to be gone only after
    // settle().
    settle();
    EXPECT_EQ(popup(ePOPUP_NUMBER_GOOGLE_PLAY), nullptr);
}

TEST_F(GooglePlayPopupTest, ASignInReportedWhileOpenShowsFiveManagerTicksLater) {
    hub->fnChangeState(eGAME_STATE_VIEW_CHANGE);  // past the start-up: the answer is stored
    setSignedIn(false);
    GamePopupGooglePlay* p = openGooglePlay();
    ASSERT_NE(p, nullptr);
    HostActivity::fnGoogleSignIn();
    // The flag changes within the report itself, while the rows on screen lag behind it.
    EXPECT_TRUE(GameUserData::getShareGameUserData()->m_bGoogle);
    // No start-up exchange waits: the answer loads nothing.
    EXPECT_TRUE(host.calls("fnLoadGameDataJNI").empty());
    // The first five ticks still show the old look and the sixth shows the new one. Rows that
    // changed at once, or a tick early, would fail here.
    for (int tick = 0; tick < 5; ++tick) {
        popups->fnTick(1.f / 60);
        EXPECT_EQ(look(*p), expectedLook(false)) << "tick " << tick;
    }
    popups->fnTick(1.f / 60);
    EXPECT_EQ(look(*p), expectedLook(true));

    HostActivity::fnGoogleSignOut();
    // A sign-out is shown after the same wait, so six ticks are enough to see it.
    for (int tick = 0; tick < 6; ++tick) popups->fnTick(1.f / 60);
    EXPECT_EQ(look(*p), expectedLook(false));
}

// --- the cloud question ---

struct CloudCase {
    const char* name;
    eCLOUD_SAVE_LOAD mode;
    // The title has the text number of the row that opens the question, 660 for row 1 and 661 for
    // row 2.
    const char *title, *message;
};

TEST_F(GooglePlayPopupTest, TheCloudQuestionShowsTheTextsOfItsMode) {
    const CloudCase cases[] = {
        {"save", eCLOUD_SAVE_LOAD_SAVE, "T660", "T671"},
        {"load", eCLOUD_SAVE_LOAD_LOAD, "T661", "T672"},
    };
    for (const CloudCase& c : cases) {
        SCOPED_TRACE(c.name);
        clearPopups();
        // Opened straight through the manager, with no games-service popup below, because the
        // texts depend on the mode alone.
        popups->fnGamePopupCloudSaveLoad(c.mode);
        settle();
        ASSERT_NE(cloud(), nullptr);
        EXPECT_EQ(cloud()->getMode(), c.mode);
        EXPECT_EQ(cloud()->getTitleLabel()->getString(), c.title);
        ASSERT_NE(cloud()->getMessageLB(), nullptr);
        EXPECT_EQ(cloud()->getMessageLB()->getString(), c.message);
        // The button texts are the same in both modes: the right half confirms and the left half
        // cancels.
        EXPECT_EQ(cloud()->getRightHalfBtn()->getTitleText(), "T2");
        EXPECT_EQ(cloud()->getLeftHalfBtn()->getTitleText(), "T3");
    }
    // Any other mode is only stored; the texts stay.
    cloud()->fnUpdate(eCLOUD_SAVE_LOAD_NONE);
    // The load case has to stay last in the table, since T672 below is the message it leaves
    // behind.
    EXPECT_EQ(cloud()->getMode(), eCLOUD_SAVE_LOAD_NONE);
    EXPECT_EQ(cloud()->getMessageLB()->getString(), "T672");
}

struct ConfirmCase {
    const char* name;
    eCLOUD_SAVE_LOAD mode;
    bool signedIn;
    const char* hostMethod;  // the one call that reaches the host, or null
};

TEST_F(GooglePlayPopupTest, ConfirmingClosesTheQuestionThenSavesOrLoads) {
    // Saving needs a sign-in and loading does not, which is why the load case runs signed out. The
    // case without a mode runs signed in, so that a save mode left from the opening would reach
    // the host and fail.
    const ConfirmCase cases[] = {
        {"save signed in", eCLOUD_SAVE_LOAD_SAVE, true, "fnSaveGameDataJNI"},
        {"save signed out: nothing is sent", eCLOUD_SAVE_LOAD_SAVE, false, nullptr},
        {"load", eCLOUD_SAVE_LOAD_LOAD, false, "fnLoadGameDataJNI"},
        {"no mode", eCLOUD_SAVE_LOAD_NONE, true, nullptr},
    };
    for (const ConfirmCase& c : cases) {
        SCOPED_TRACE(c.name);
        clearPopups();
        setSignedIn(c.signedIn);
        openGooglePlay();
        // The question is opened with a real mode even for the case without one; fnUpdate() below
        // then replaces it. For the other cases that call repeats the mode already set.
        popups->fnGamePopupCloudSaveLoad(c.mode == eCLOUD_SAVE_LOAD_NONE ? eCLOUD_SAVE_LOAD_SAVE : c.mode);
        settle();
        ASSERT_NE(cloud(), nullptr);
        cloud()->fnUpdate(c.mode);
        host.clearRecords();
        const size_t sounds = buttonSounds();
        world.tap(cloud()->getRightHalfBtn());
        EXPECT_EQ(buttonSounds(), sounds + 1);
        // The question closes in all four cases, also when nothing is sent.
        EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_GOOGLE_PLAY});
        const std::vector<hostsim::HostRecord> calls = host.calls();
        if (c.hostMethod == nullptr) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].name, c.hostMethod);
        if (c.mode == eCLOUD_SAVE_LOAD_SAVE) {
            ASSERT_EQ(calls[0].args.size(), 1u);
            // The one argument is the whole save text. It is built again here for the comparison,
            // so nothing may change the user data between the tap and this line.
            EXPECT_EQ(calls[0].args[0], GameUserData::getShareGameUserData()->fnCloudDataSave());
        } else {
            // The load request brings no data back by itself; it leaves the helper waiting for the
            // host's answer.
            EXPECT_TRUE(GameJniHelper::getShareGameJniHelper()->isCloudLoadWaiting());
        }
    }
}

TEST_F(GooglePlayPopupTest, CancellingTheQuestionLeavesTheGamesServicePopupOnTop) {
    setSignedIn(true);
    for (bool viaClose : {false, true}) {
        SCOPED_TRACE(viaClose ? "close button" : "left button");
        clearPopups();
        openGooglePlay();
        // A save question while signed in is the case where a wrong confirmation would show as a
        // host call.
        popups->fnGamePopupCloudSaveLoad(eCLOUD_SAVE_LOAD_SAVE);
        settle();
        host.clearRecords();
        world.tap(viaClose ? cloud()->getCloseBtn() : cloud()->getLeftHalfBtn());
        EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_GOOGLE_PLAY});
        EXPECT_TRUE(host.calls().empty());
        settle();
        // Once the question has gone, the popup below must take touches again, or the player would
        // be stuck on it.
        EXPECT_TRUE(popup(ePOPUP_NUMBER_GOOGLE_PLAY)->isTouchEnabled());
    }
}

TEST_F(GooglePlayPopupTest, TheQuestionIgnoresPressesWhileNotOnTopOrLocked) {
    setSignedIn(true);
    popups->fnGamePopupCloudSaveLoad(eCLOUD_SAVE_LOAD_SAVE);
    settle();
    GamePopupCloudSaveLoad* question = cloud();
    ASSERT_NE(question, nullptr);
    // The question is still open but no longer on top. The direct calls below skip the touch
    // routing, so the callbacks themselves have to refuse.
    open(ePOPUP_NUMBER_MESSAGE_BOX);  // covers it
    host.clearRecords();
    question->CBSaveORLoad(question->getRightHalfBtn(), TouchEventType::ENDED);
    // The left half button shares the callback of the close button.
    question->CBCloseBtn(question->getLeftHalfBtn(), TouchEventType::ENDED);
    // With the box closed the question is on top again, so the second round is refused by the lock
    // alone.
    popups->fnClosePopup(ePOPUP_NUMBER_MESSAGE_BOX);
    popups->setLevelUpLock(true);
    question->CBSaveORLoad(question->getRightHalfBtn(), TouchEventType::ENDED);
    question->CBCloseBtn(question->getLeftHalfBtn(), TouchEventType::ENDED);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_CLOUD_SAVE_LOAD});
    EXPECT_TRUE(host.calls().empty());
}

}  // namespace
