// Tests of the message and question popups: their texts, the guards of their buttons and what each button does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_base.h"
#include "core/game_jni_helper.h"
#include "core/stand_in_host/stand_in_host.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "engine/ui/button.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/game_popup_exit.h"
#include "popup/game_popup_go_home.h"
#include "popup/game_popup_img_popup_box.h"
#include "popup/game_popup_message_box.h"
#include "popup/game_popup_text_popup.h"
#include "popup/game_popup_tutorial_skip.h"
#include "popup_fixture.h"

namespace {

using Stack = std::vector<ePOPUP_NUMBER>;

// Every text the popups show, each as "T<number>" so that a wrong number shows.
void writeNumberedLanguage(const testkit::World& world) {
    // Each index becomes a row such as "87,T87", so an expected caption in a test names the number
    // that was looked up. A test that expects another number needs it added to this list first.
    std::string csv = "Index,Text\r\n";
    for (int index : {2, 3, 56, 87, 88, 89, 90, 156, 157, 181, 186, 251, 293, 346, 348, 350, 354, 486})
        csv += std::to_string(index) + ",T" + std::to_string(index) + "\r\n";
    world.writeContent("language/Language_en.csv", csv);
}

// Fixture that runs the popups together with a host that records the calls made to it and with the
// game hub, so a test can check a button by its effects: the popup stack, the sounds played, the
// host calls and the state changes.
class MessagePopupsTest : public popuptest::PopupTest {
protected:
    // The base set-up comes first, and the language file is written before a test opens its first
    // popup, so that the captions can come from the numbered texts.
    void SetUp() override {
        PopupTest::SetUp();
        writeNumberedLanguage(world);
        host.install();
        hub = GameBase::getShareGameBase();  // the hub is autoreleased; the test keeps it
    }

    // Opens the kind by its opener and lets the open animation end.
    GamePopupBase* open(ePOPUP_NUMBER kind) {
        // The lookup comes after the settle, so callers get the popup at rest, where it can be
        // tapped. The result may be null, which is why many callers assert on it before use.
        popuptest::openCaseFor(kind)->open(popups);
        settle();
        return popup(kind);
    }

    // Records the states the hub changes to from now on.
    void watchStateChanges() {
        m_changes->clear();
        // The observer captures this copy of the shared pointer rather than the fixture, so the
        // vector lives as long as the hub holds the observer, even if the fixture's own members
        // are gone by then.
        auto changes = m_changes;
        GameBase::getShareGameBase()->setStateChangeObserver(
            [changes](eGAME_STATE, eGAME_STATE to) { changes->push_back(to); });
    }

    // Counts the plays so far, not those of one step. Tests take a value before the action and
    // compare with it afterwards, which leaves out the sounds made while opening.
    size_t buttonSounds() const { return popuptest::plays(world, "sound/Button.ogg"); }

    hostsim::StandInHost host;
    // Declared after the host, so it is destroyed first: members go in reverse order, and the
    // hub's reference is dropped while the host still exists.
    eng::RefPtr<GameBase> hub;
    std::shared_ptr<std::vector<eGAME_STATE>> m_changes = std::make_shared<std::vector<eGAME_STATE>>();
};

std::string caption(eng::ui::Button* button) { return button != nullptr ? button->getTitleText() : "<none>"; }

TEST_F(MessagePopupsTest, QuestionsShowTheirTextsOnTitleBodyAndBothButtons) {
    struct Case {
        ePOPUP_NUMBER kind;
        const char *title, *body, *right, *left;
    };
    // The skip question uses text 156 twice, as its title and on its right button. The other two
    // questions have four different texts.
    const Case cases[] = {
        {ePOPUP_NUMBER_EXIT, "T87", "T88", "T89", "T90"},
        {ePOPUP_NUMBER_GO_HOME, "T346", "T350", "T348", "T354"},
        {ePOPUP_NUMBER_TUTORIAL_SKIP, "T156", "T157", "T156", "T3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        clearPopups();
        GamePopupBase* question = open(c.kind);
        ASSERT_NE(question, nullptr);
        ASSERT_NE(question->getTitleLabel(), nullptr);
        EXPECT_EQ(question->getTitleLabel()->getString(), c.title);
        EXPECT_EQ(caption(question->getRightHalfBtn()), c.right);
        EXPECT_EQ(caption(question->getLeftHalfBtn()), c.left);
        // The body getter is reached through the concrete types, so each one is tried in turn. A
        // kind that matches none of them leaves the pointer null and stops at the assertion below.
        eng::Label* body = nullptr;
        if (auto* p = dynamic_cast<GamePopupExit*>(question)) body = p->getBodyLabel();
        if (auto* p = dynamic_cast<GamePopupGoHome*>(question)) body = p->getBodyLabel();
        if (auto* p = dynamic_cast<GamePopupTutorialSkip*>(question)) body = p->getBodyLabel();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->getString(), c.body);
        EXPECT_EQ(body->getParent(), question->getPopupBG());
    }
}

// Runs each question through two rounds, one with the level-up lock set and one with the options
// popup opened on top, and expects the handlers to change nothing in either.
TEST_F(MessagePopupsTest, QuestionButtonsDoNothingUnderTheLevelUpLockOrBelowAnotherPopup) {
    const ePOPUP_NUMBER kinds[] = {ePOPUP_NUMBER_EXIT, ePOPUP_NUMBER_GO_HOME, ePOPUP_NUMBER_TUTORIAL_SKIP};
    popuptest::setTutorialFinished(false);  // the skip would otherwise have nothing to do
    for (ePOPUP_NUMBER kind : kinds) {
        for (bool locked : {true, false}) {
            SCOPED_TRACE(std::to_string(kind) + (locked ? " locked" : " covered"));
            clearPopups();
            GamePopupBase* question = open(kind);
            ASSERT_NE(question, nullptr);
            // The block is put in place after the question has opened, so it is the buttons that
            // meet it and not the opening.
            if (locked) popups->setLevelUpLock(true);
            else open(ePOPUP_NUMBER_OPTION);
            // Taken after the covering popup has opened, so neither its sounds nor its place in
            // the stack counts as a change.
            const size_t sounds = buttonSounds();
            const Stack before = stack();
            // Each of the three buttons is passed to both handlers of the question, which makes
            // six calls in a round. The guard must therefore hold whichever button is named as the
            // sender.
            for (eng::ui::Button* button :
                 {question->getRightHalfBtn(), question->getLeftHalfBtn(), question->getCloseBtn()}) {
                ASSERT_NE(button, nullptr);
                // Straight to the handler: the covering popup would take a tap itself.
                if (auto* p = dynamic_cast<GamePopupExit*>(question)) {
                    p->CBExitBtn(button, eng::ui::Widget::TouchEventType::ENDED);
                    p->CBCloseBtn(button, eng::ui::Widget::TouchEventType::ENDED);
                }
                if (auto* p = dynamic_cast<GamePopupGoHome*>(question)) {
                    p->CBGoHomeBtn(button, eng::ui::Widget::TouchEventType::ENDED);
                    p->CBCloseBtn(button, eng::ui::Widget::TouchEventType::ENDED);
                }
                if (auto* p = dynamic_cast<GamePopupTutorialSkip*>(question)) {
                    p->CBExitBtn(button, eng::ui::Widget::TouchEventType::ENDED);
                    p->CBCloseBtn(button, eng::ui::Widget::TouchEventType::ENDED);
                }
            }
            EXPECT_EQ(stack(), before);
            EXPECT_EQ(buttonSounds(), sounds);
            EXPECT_TRUE(host.calls("KillApp").empty());
            // These checks cover what the three right-hand buttons would do: end the app, finish
            // the tutorial, or go to the aquarium.
            EXPECT_NE(GameTutorialMgr::getShareGameTutorialMgr()->getTutorialNum(), eTUTORIAL_NUM_END);
            EXPECT_NE(GameBase::getShareGameBase()->getGameState(), eGAME_STATE_AQUARIUM);
            // The lock belongs to the popup manager and not to the question, so it is lifted here
            // before the next round opens its popup. After a covered round this changes nothing.
            popups->setLevelUpLock(false);
        }
    }
}

TEST_F(MessagePopupsTest, QuestionButtonsActOnTouchEndedOnly) {
    auto* question = dynamic_cast<GamePopupExit*>(open(ePOPUP_NUMBER_EXIT));
    ASSERT_NE(question, nullptr);
    // The three touch events other than ENDED go straight to the handler with the button that
    // would quit. If one of them acted, the stack would be empty or the host would hold a KillApp
    // call.
    for (auto event : {eng::ui::Widget::TouchEventType::BEGAN, eng::ui::Widget::TouchEventType::MOVED,
                       eng::ui::Widget::TouchEventType::CANCELED})
        question->CBExitBtn(question->getRightHalfBtn(), event);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_EXIT});
    EXPECT_TRUE(host.calls("KillApp").empty());
}

// The left button and the close button must behave alike on all three questions, so both are
// tapped for each kind, giving six rounds.
TEST_F(MessagePopupsTest, CancelClosesWithTheButtonSoundAndNothingElse) {
    for (ePOPUP_NUMBER kind : {ePOPUP_NUMBER_EXIT, ePOPUP_NUMBER_GO_HOME, ePOPUP_NUMBER_TUTORIAL_SKIP}) {
        for (bool viaClose : {false, true}) {
            SCOPED_TRACE(std::to_string(kind) + (viaClose ? " close" : " cancel"));
            clearPopups();
            GamePopupBase* question = open(kind);
            const size_t sounds = buttonSounds();
            world.tap(viaClose ? static_cast<eng::Node*>(question->getCloseBtn()) : question->getLeftHalfBtn());
            // Checked without a settle: the popup leaves the stack at the tap itself and does not
            // wait for its closing animation.
            EXPECT_TRUE(stack().empty());
            EXPECT_EQ(buttonSounds(), sounds + 1);
            EXPECT_TRUE(host.calls("KillApp").empty());
            EXPECT_NE(GameBase::getShareGameBase()->getGameState(), eGAME_STATE_AQUARIUM);
        }
    }
}

// The host in the test records the request instead of ending the process, so the test can go on to
// count exactly one KillApp call.
TEST_F(MessagePopupsTest, QuitClosesAndAsksTheHostToEndTheApp) {
    GamePopupBase* question = open(ePOPUP_NUMBER_EXIT);
    const size_t sounds = buttonSounds();
    world.tap(question->getRightHalfBtn());
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(buttonSounds(), sounds + 1);
    EXPECT_EQ(host.calls("KillApp").size(), 1u);
}

TEST_F(MessagePopupsTest, GoingHomeIsSilentClosesAndChangesToTheAquarium) {
    GamePopupBase* question = open(ePOPUP_NUMBER_GO_HOME);
    // Watching starts once the question is open, so the list compared at the end holds just the
    // changes that follow the tap.
    watchStateChanges();
    const size_t sounds = buttonSounds();
    world.tap(question->getRightHalfBtn());
    // The aquarium may open its own entry popups; the question itself is gone.
    EXPECT_EQ(popuptest::countOf(stack(), ePOPUP_NUMBER_GO_HOME), 0u);
    // Unlike the quit button, this one plays no button sound, so the count must stay the same and
    // not grow by one.
    EXPECT_EQ(buttonSounds(), sounds);
    EXPECT_EQ(*m_changes, std::vector<eGAME_STATE>{eGAME_STATE_AQUARIUM});
}

TEST_F(MessagePopupsTest, SkippingFinishesTheTutorialDropsEveryPopupAndChangesToTheAquarium) {
    // Set before the question opens, so that the stored value checked below results from the tap
    // and not from a tutorial that was already finished.
    popuptest::setTutorialFinished(false);
    GamePopupBase* question = open(ePOPUP_NUMBER_TUTORIAL_SKIP);
    ASSERT_NE(question, nullptr);
    watchStateChanges();
    world.tap(question->getRightHalfBtn());
    // Reads the settings store and not the tutorial manager, which shows that the finished state
    // was written out and would be found on a later start.
    EXPECT_EQ(eng::SettingsStore::instance().getIntegerForKey("Tutorial", 0), popuptest::kTutorialFinished);
    EXPECT_EQ(popuptest::countOf(stack(), ePOPUP_NUMBER_TUTORIAL_SKIP), 0u);
    EXPECT_EQ(*m_changes, std::vector<eGAME_STATE>{eGAME_STATE_AQUARIUM});
    // A single step, without a full settle, is all the time the skipped popup gets to disappear
    // from the manager as well as from the stack.
    world.step();
    EXPECT_EQ(popup(ePOPUP_NUMBER_TUTORIAL_SKIP), nullptr);
}

// Without the network flag the box has caption T293, a hidden close button and an OK that just
// closes. With it the caption is T251, the close button shows and OK also opens the wifi settings.
TEST_F(MessagePopupsTest, MessageBoxCaptionCloseButtonAndWifiFollowTheNetworkFlag) {
    for (bool network : {false, true}) {
        SCOPED_TRACE(network);
        clearPopups();
        // Clears the calls of the earlier round, so the expected count of one or zero belongs to
        // this box alone.
        host.clearRecords();
        popups->fnOneBtnMessagePopupShow("Hint", "Nothing", 127.5f, false, network);
        settle();
        auto* box = dynamic_cast<GamePopupMessageBox*>(popup(ePOPUP_NUMBER_MESSAGE_BOX));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->getButtonLabel(), nullptr);
        EXPECT_EQ(box->getButtonLabel()->getString(), network ? "T251" : "T293");
        EXPECT_EQ(box->getButtonLabel()->getParent(), box->getOKBtn());
        EXPECT_EQ(box->getCloseBtn()->isVisible(), network);
        const size_t sounds = buttonSounds();
        world.tap(box->getOKBtn());
        EXPECT_TRUE(stack().empty());
        EXPECT_EQ(host.calls("fnOpenWifiSettingJNI").size(), network ? 1u : 0u);
        EXPECT_EQ(buttonSounds(), sounds);  // no sound of its own
    }
}

TEST_F(MessagePopupsTest, MessageBoxSlidesInFromTheRightWhenAsked) {
    // The fourth argument asks for the slide and the fifth is the network flag. There is no settle
    // yet, because the next lines need the position at the start of the slide.
    popups->fnOneBtnMessagePopupShow("Hint", "Nothing", 127.5f, true, false);
    auto* box = dynamic_cast<GamePopupMessageBox*>(popup(ePOPUP_NUMBER_MESSAGE_BOX));
    ASSERT_NE(box, nullptr);
    const eng::Vec2 start = box->getPopupBG()->getPosition();
    settle();
    const eng::Vec2 rest = box->getPopupBG()->getPosition();
    // The slide is horizontal: the box starts more than 100 units to the right of its resting
    // place and at the same height.
    EXPECT_GT(start.x, rest.x + 100.f);
    EXPECT_FLOAT_EQ(start.y, rest.y);

    // Shows the same box again without a slide. It must stand at its resting place at once, with
    // no action left running on its background.
    box->fnBluePopupShow("Hint", "Nothing", eng::Vec2(), 127.5f, false, false);
    EXPECT_EQ(box->getPopupBG()->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(box->getPopupBG()->getPosition().x, rest.x);
}

TEST_F(MessagePopupsTest, MessageBoxIgnoresTouchesBeforeTheTutorialIsFinished) {
    // Opened with the network flag, so an OK that got past the guard would show up twice: as an
    // empty stack and as a call for the wifi settings.
    popups->fnOneBtnMessagePopupShow("Hint", "Nothing", 127.5f, false, true);
    settle();
    auto* box = dynamic_cast<GamePopupMessageBox*>(popup(ePOPUP_NUMBER_MESSAGE_BOX));
    ASSERT_NE(box, nullptr);
    // Set back after the box is open, since the rule under test concerns the touches and not the
    // opening. The handlers are then called directly with ENDED, the event that otherwise acts.
    popuptest::setTutorialFinished(false);
    box->CBBtn(box->getOKBtn(), eng::ui::Widget::TouchEventType::ENDED);
    box->CBCloseBtn(box->getCloseBtn(), eng::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_MESSAGE_BOX});
    EXPECT_TRUE(host.calls("fnOpenWifiSettingJNI").empty());

}

TEST_F(MessagePopupsTest, ImageBoxFillsItsNoticeEmptiesOnInitAndItsOkWaitsForTheTop) {
    // The picture comes from the popup sheets by its file name.
    testkit::writeSheet(world, "img/popup/plist/howto.plist", "img/popup/plist/howto.png", 16, 16,
                        {{"ico.png", eng::Rect(0, 0, 16, 16)}});
    eng::SpriteFrameCache::instance().addSpriteFramesWithFile("img/popup/plist/howto.plist");
    popups->fnImgPopupBoxShow(eIMG_POPUP_BOX_TYPE_NUMBER_LINK_NOT_ALL_FILL, "t", "x", "i");
    auto* box = dynamic_cast<GamePopupImgPopupBox*>(popup(ePOPUP_NUMBER_IMG_POPUP_BOX));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->getCloseBtn()->isVisible());
    EXPECT_EQ(caption(box->getOKBtn()), "T293");

    // Fills the box that is already open a second time. The new texts must replace the "t" and "x"
    // given at the opening, and the picture is found although its path has folders that the sheet
    // entry lacks.
    box->fnWhitePopupShow(eIMG_POPUP_BOX_TYPE_NUMBER_LINK_NOT_ALL_FILL, "Fill", "Every cell",
                          "popup/howto_number_link/ico.png");
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->getCurtain()->isVisible());
    EXPECT_EQ(box->getCurtain()->getOpacity(), 178);
    EXPECT_TRUE(box->getOKBtn()->isVisible());
    EXPECT_EQ(box->getTitleLabel()->getString(), "Fill");
    ASSERT_NE(box->getTextLabel(), nullptr);
    EXPECT_EQ(box->getTextLabel()->getString(), "Every cell");
    EXPECT_EQ(box->getTextLabel()->getParent(), box->getPopupBG());
    ASSERT_NE(box->getImage(), nullptr);
    EXPECT_EQ(box->getImage()->getParent(), box->getPopupBG());

    // Emptied: the old content goes and the type is cleared.
    box->fnWhitePopupInit();
    // The label and the image must read as null after emptying, not as pointers to removed nodes,
    // so code that uses them has to check for null.
    EXPECT_EQ(box->getTextLabel(), nullptr);
    EXPECT_EQ(box->getImage(), nullptr);
    EXPECT_EQ(box->getContentType(), eIMG_POPUP_BOX_TYPE_NONE);
    EXPECT_FALSE(box->getOKBtn()->isVisible());
    EXPECT_FALSE(box->getCurtain()->isVisible());

    // Its OK acts only while the box is on top: outside a NumberLink stage it never is.
    box->fnWhitePopupShow(eIMG_POPUP_BOX_TYPE_NUMBER_LINK_NOT_ALL_FILL, "Fill", "Every cell", "i");
    box->CBOKBtn(box->getOKBtn(), eng::ui::Widget::TouchEventType::ENDED);
    // The type doubles as the sign that nothing happened: emptying the box would have set it to
    // NONE, as checked above.
    EXPECT_EQ(box->getContentType(), eIMG_POPUP_BOX_TYPE_NUMBER_LINK_NOT_ALL_FILL);
}

TEST_F(MessagePopupsTest, ImageBoxAskedForNothingCloses) {
    popups->fnImgPopupBoxShow(eIMG_POPUP_BOX_TYPE_NUMBER_LINK_NOT_ALL_FILL, "t", "x", "i");
    auto* box = dynamic_cast<GamePopupImgPopupBox*>(popup(ePOPUP_NUMBER_IMG_POPUP_BOX));
    ASSERT_NE(box, nullptr);
    box->fnWhitePopupShow(eIMG_POPUP_BOX_TYPE_NUMBER_LINK_NOT_ALL_FILL, "Fill", "x", "i");
    // Lets the opening finish first, so that the state checked below comes from the empty request
    // and not from a box still on its way in.
    settle();
    box->fnWhitePopupShow(eIMG_POPUP_BOX_TYPE_NONE, "", "", "");
    // Either outcome is accepted, a close still running or a box already hidden. The content type
    // must be cleared at once in both cases.
    EXPECT_TRUE(box->getCloseAction() || !box->isVisible());
    EXPECT_EQ(box->getContentType(), eIMG_POPUP_BOX_TYPE_NONE);
}

TEST_F(MessagePopupsTest, TextPopupShowsOkCaptionAndItsButtonsCloseUnlessLockedOrInTutorial) {
    struct Case {
        const char* name;
        bool lock, tutorialRunning, viaClose, closes;
    };
    // The first two rows show that either button closes the popup. The last two set one block at a
    // time, so each guard is tested alone.
    const Case cases[] = {
        {"ok", false, false, false, true},
        {"close", false, false, true, true},
        {"level-up lock", true, false, false, false},
        {"tutorial running", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearPopups();
        auto* text = dynamic_cast<GamePopupTextPopup*>(open(ePOPUP_NUMBER_TEXT_POPUP));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(caption(text->getOKBtn()), "T293");
        popups->setLevelUpLock(c.lock);
        popuptest::setTutorialFinished(!c.tutorialRunning);
        const size_t sounds = buttonSounds();
        // One handler serves both buttons, so the sender is the only difference between them. It
        // is called directly, with the event that would close the popup if no guard stopped it.
        text->CBCloseBtn(c.viaClose ? text->getCloseBtn() : text->getOKBtn(), eng::ui::Widget::TouchEventType::ENDED);
        EXPECT_EQ(stack().empty(), c.closes);
        EXPECT_EQ(buttonSounds(), sounds + (c.closes ? 1 : 0));
        // Both settings outlast the popup, so they are restored here; otherwise the lock of the
        // third row would still hold in the fourth.
        popups->setLevelUpLock(false);
        popuptest::setTutorialFinished(true);
    }
}

}  // namespace
