// Tests of the review prompt and the opinion popup: their texts, the stored review flag with the store page, and
// what each of the five answers sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_label_mgr.h"
#include "engine/label.h"
#include "engine/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "popup/game_popup_opinion.h"
#include "popup/game_popup_review.h"
#include "service_popups_fixture.h"

namespace {

using Stack = std::vector<ePOPUP_NUMBER>;
using TouchEventType = eng::ui::Widget::TouchEventType;

class ReviewOpinionPopupTest : public popuptest::ServicePopupTest {
protected:
    // The cast gives null when the popup did not open or is of another class, so the tests assert
    // the pointer before they use it.
    GamePopupReview* openReview() { return dynamic_cast<GamePopupReview*>(open(ePOPUP_NUMBER_REVIEW)); }
    GamePopupOpinion* openOpinion() { return dynamic_cast<GamePopupOpinion*>(open(ePOPUP_NUMBER_OPINION)); }
    // Reads the store itself and not GameUserData, so a flag kept only in memory does not pass for
    // a stored one.
    bool reviewStored() const { return eng::SettingsStore::instance().getBoolForKey("Review"); }
};

TEST_F(ReviewOpinionPopupTest, TheReviewPromptShowsItsTextsWithASmallerMessageInJapanese) {
    for (const char* language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        clearPopups();
        GameLabelMgr::getShareGameLabelMgr()->fnSetCurrentLanguage(language);
        GamePopupReview* p = openReview();
        ASSERT_NE(p, nullptr);
        // Both rounds expect the same texts, so the font size is the one thing that tells the
        // languages apart: 28 for ja, 34 for en.
        EXPECT_EQ(p->getTitleLabel()->getString(), "T281");
        EXPECT_EQ(p->getRightHalfBtn()->getTitleText(), "T2");
        EXPECT_EQ(p->getLeftHalfBtn()->getTitleText(), "T283");
        EXPECT_FALSE(p->getCloseBtn()->isVisible());
        ASSERT_NE(p->getMessageLB(), nullptr);
        EXPECT_EQ(p->getMessageLB()->getString(), "T282");
        EXPECT_FLOAT_EQ(p->getMessageLB()->getFontSize(), std::string(language) == "ja" ? 28.f : 34.f);
    }
}

TEST_F(ReviewOpinionPopupTest, RatingClosesStoresTheFlagAndOpensTheStorePageEvenWhenItCannot) {
    for (bool storePage : {true, false}) {
        SCOPED_TRACE(storePage ? "store page" : "no store page");
        clearPopups();
        // The first round leaves the flag true. Without this reset the second round would find it
        // set even if the tap stored nothing.
        eng::SettingsStore::instance().setBoolForKey("Review", false);
        // In the second round the host lacks the store page method. The call is still expected in
        // its records, marked as missing, and the flag has to be stored all the same.
        host.setMissing("fnReviewGoJNI", !storePage);
        hub->setADSInAppPuase(false);
        GamePopupReview* p = openReview();
        ASSERT_NE(p, nullptr);
        host.clearRecords();
        // Sounds add up over both rounds, so the test compares with the count before the tap.
        const size_t sounds = buttonSounds();
        world.tap(p->getRightHalfBtn());
        EXPECT_EQ(buttonSounds(), sounds + 1);
        EXPECT_TRUE(stack().empty());
        EXPECT_TRUE(reviewStored());
        EXPECT_TRUE(GameUserData::getShareGameUserData()->getReview());
        EXPECT_TRUE(hub->getADSInAppPuase());
        // The size is asserted first because the next lines index the list.
        ASSERT_EQ(host.calls().size(), 1u);
        EXPECT_EQ(host.calls()[0].name, "fnReviewGoJNI");
        EXPECT_EQ(host.calls()[0].missing, !storePage);
    }
}

TEST_F(ReviewOpinionPopupTest, LaterOnlyCloses) {
    GamePopupReview* p = openReview();
    ASSERT_NE(p, nullptr);
    host.clearRecords();
    world.tap(p->getLeftHalfBtn());
    EXPECT_TRUE(stack().empty());
    EXPECT_FALSE(reviewStored());
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(ReviewOpinionPopupTest, ButtonsDoNothingDuringTheTutorialUnderTheLockOrBelowAnotherPopup) {
    GamePopupReview* review = openReview();
    // Opened second, so it becomes the top popup while the review prompt stays in the stack below
    // it.
    GamePopupOpinion* opinion = openOpinion();
    ASSERT_NE(review, nullptr);
    ASSERT_NE(opinion, nullptr);
    host.clearRecords();
    const size_t sounds = buttonSounds();
    // The review prompt lies below the opinion popup.
    review->CBStarBtn(review->getRightHalfBtn(), TouchEventType::ENDED);
    // A direct call skips the touch routing, so the refusal has to come from the handler itself.
    review->CBCloseBtn(review->getLeftHalfBtn(), TouchEventType::ENDED);
    for (TouchEventType event : {TouchEventType::BEGAN, TouchEventType::MOVED, TouchEventType::CANCELED})
        opinion->CBCloseBtn(opinion->getRowBtn(0), event);
    // Each guard is switched on alone and off again before the next. Different rows are used, so a
    // call that slips through shows in the host's records which guard let it pass: row 1 would log
    // "Easy", row 4 would ask for the advertising id.
    popuptest::setTutorialFinished(false);
    opinion->CBCloseBtn(opinion->getRowBtn(1), TouchEventType::ENDED);
    popuptest::setTutorialFinished(true);
    popups->setLevelUpLock(true);
    opinion->CBCloseBtn(opinion->getRowBtn(4), TouchEventType::ENDED);
    popups->setLevelUpLock(false);
    EXPECT_EQ(stack(), (Stack{ePOPUP_NUMBER_REVIEW, ePOPUP_NUMBER_OPINION}));
    EXPECT_TRUE(host.calls().empty());
    EXPECT_FALSE(reviewStored());
    EXPECT_EQ(buttonSounds(), sounds);
}

TEST_F(ReviewOpinionPopupTest, TheOpinionPopupShowsItsQuestionAndFiveAnswers) {
    GamePopupOpinion* p = openOpinion();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTitleLabel()->getString(), "T284");
    EXPECT_EQ(p->getMessageLB()->getString(), "T285");
    EXPECT_FALSE(p->getCloseBtn()->isVisible());
    ASSERT_EQ(p->getListView()->getItems().size(), 5u);
    for (int row = 0; row < GamePopupOpinion::kRowCount; ++row) {
        ASSERT_NE(p->getRowBtn(row), nullptr) << row;
        // Row 0 expects "T286" and row 4 "T290".
        EXPECT_EQ(p->getRowBtn(row)->getTitleText(), "T" + std::to_string(286 + row));
    }
}

// A row to tap and the complete list of host calls it may cause, in order.
struct AnswerCase {
    int row;
    std::vector<tagHOSTCALL> calls;
};

TEST_F(ReviewOpinionPopupTest, EveryAnswerClosesThePopupAndSendsItsEventOrStartsTheMail) {
    // The four logged answers differ in the third argument alone. Row 4 logs no event; its mail
    // shows as the request for the advertising id, without arguments.
    auto event = [](const char* value) {
        return tagHOSTCALL{"fnFirebaseLogJNI",
                           {"Review_Event", "review_rate", value, "Empty", "Empty", "Empty", "Empty"}};
    };
    const std::vector<AnswerCase> cases = {
        {0, {event("AD")}},    {1, {event("Easy")}},          {2, {event("Hard")}},
        {3, {event("Boring")}}, {4, {{"getAdIdJNI", {}}}},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.row);
        clearPopups();
        GamePopupOpinion* p = openOpinion();
        ASSERT_NE(p, nullptr);
        host.clearRecords();
        const size_t sounds = buttonSounds();
        world.tap(p->getRowBtn(c.row));
        EXPECT_EQ(buttonSounds(), sounds + 1);
        EXPECT_TRUE(stack().empty());
        std::vector<tagHOSTCALL> calls;
        // A host record also carries the missing flag. Copying just the name and the arguments
        // makes the list comparable with the expected one.
        for (const hostsim::HostRecord& r : host.calls()) calls.push_back({r.name, r.args});
        EXPECT_EQ(calls, c.calls);
    }
}

}  // namespace
