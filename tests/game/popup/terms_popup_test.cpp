// Tests of the Korean first-run terms: shown as built, both ticks, the 0.3 s agreement that stores "Terms" and moves
// the start-up on, the page buttons and the bridge's guard on the addresses it opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/scale9_sprite.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_terms.h"
#include "service_popups_fixture.h"

namespace {

using Stack = std::vector<ePOPUP_NUMBER>;
using TouchEventType = eng::ui::Widget::TouchEventType;

// Runs the terms popup inside the start-up's state machine: entering the terms state opens it, and
// the agreement moves the hub to the next state. An observer on the hub appends each new state to
// a vector that enterTerms() empties after the entry, so a test sees the changes that follow. Taps
// set the ticks, world.runFor() moves the clock over the 0.3 s delay, and the results are read
// from the store, the popup stack and that vector.
class TermsPopupTest : public popuptest::ServicePopupTest {
protected:
    void SetUp() override {
        ServicePopupTest::SetUp();
        // The observer holds its own shared pointer, so the vector stays alive even if the hub
        // calls it after the test object is gone.
        auto changes = m_changes;
        hub->setStateChangeObserver([changes](eGAME_STATE, eGAME_STATE to) { changes->push_back(to); });
    }

    // The start-up's terms state, which opens the popup.
    GamePopupTerms* enterTerms() {
        hub->fnChangeState(eGAME_STATE_TERMS);
        // Entering the terms state is itself a change the observer sees; it is dropped here.
        m_changes->clear();
        // There is no settle() before the lookup, so the popup has to be up as soon as the state
        // has changed.
        return dynamic_cast<GamePopupTerms*>(popup(ePOPUP_NUMBER_TERMS));
    }
    bool stored() const { return eng::SettingsStore::instance().getBoolForKey("Terms"); }

    // Member initialisers run before SetUp(), so the pointer is already set when SetUp() copies
    // it.
    std::shared_ptr<std::vector<eGAME_STATE>> m_changes = std::make_shared<std::vector<eGAME_STATE>>();
};

TEST_F(TermsPopupTest, TheTermsStateShowsThePopupAsBuiltWithoutAnimationOrSound) {
    GamePopupTerms* terms = enterTerms();
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_TERMS});
    EXPECT_TRUE(terms->isVisible());
    EXPECT_TRUE(terms->isTouchEnabled());
    EXPECT_EQ(popuptest::plays(world, "sound/Popup_open.ogg"), 0u);
    ASSERT_NE(terms->getPopupBG(), nullptr);
    // No running action and a scale of 1 right after opening mean that the background is already
    // in its final look.
    EXPECT_EQ(terms->getPopupBG()->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(terms->getPopupBG()->getScale(), 1.f);
    EXPECT_EQ(terms->getTitleLabel()->getString(), "T268");
    EXPECT_FALSE(terms->getCloseBtn()->isVisible());
    for (eng::ui::Button* button : {terms->getServicePageBtn(), terms->getPrivacyPageBtn(), terms->getServiceBoxBtn(),
                                    terms->getPrivacyBoxBtn()})
        ASSERT_NE(button, nullptr);
    ASSERT_NE(terms->getServiceTick(), nullptr);
    ASSERT_NE(terms->getPrivacyTick(), nullptr);
    // The ticks exist from the start and are switched by visibility, so an unticked box is a
    // hidden child and not a null pointer.
    EXPECT_FALSE(terms->getServiceTick()->isVisible());
    EXPECT_FALSE(terms->getPrivacyTick()->isVisible());
    EXPECT_EQ(terms->getServiceTick()->getParent(), terms->getServiceBoxBtn());
    // Each box hangs just below its block, the service block above the privacy one.
    const eng::Node* serviceBlock = terms->getServiceBoxBtn()->getParent();
    // A box's position is relative to its block, so a y below 0 lies under the block's lower edge.
    EXPECT_LT(terms->getServiceBoxBtn()->getPosition().y, 0.f);
    EXPECT_GT(serviceBlock->getPosition().y, terms->getPrivacyBoxBtn()->getParent()->getPosition().y);
    EXPECT_EQ(terms->getServicePageBtn()->getParent(), serviceBlock);
    // Nothing happens while the player reads: the start-up waits.
    world.runFor(5.0);
    EXPECT_FALSE(stored());
    EXPECT_TRUE(m_changes->empty());
}

TEST_F(TermsPopupTest, TheAgreementFollowsTheLastOfBothTicksBy0_3Seconds) {
    GamePopupTerms* terms = enterTerms();
    ASSERT_NE(terms, nullptr);
    // Tick, untick and tick the service box, then the privacy box.
    world.tap(terms->getServiceBoxBtn());
    EXPECT_TRUE(terms->getServiceTick()->isVisible());
    world.tap(terms->getServiceBoxBtn());
    EXPECT_FALSE(terms->getServiceTick()->isVisible());
    world.tap(terms->getServiceBoxBtn());
    EXPECT_FALSE(terms->isAccepted());
    // One second is more than three times the delay, so an agreement started by a single tick
    // would have been stored by now.
    world.runFor(1.0);
    EXPECT_FALSE(stored());
    // Cleared before the deciding tap, so that the progress call checked below belongs to the
    // agreement and not to the start-up.
    host.clearRecords();
    world.tap(terms->getPrivacyBoxBtn());
    EXPECT_TRUE(terms->isAccepted());
    EXPECT_EQ(popuptest::plays(world, "sound/Button.ogg"), 0u);  // the boxes are silent

    // 0.2 s is short of the 0.3 s delay; the further 0.15 s make 0.35 s and pass it.
    world.runFor(0.2);
    EXPECT_FALSE(stored());
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_TERMS});
    world.runFor(0.15);
    EXPECT_TRUE(stored());
    EXPECT_TRUE(stack().empty());
    EXPECT_FALSE(terms->isVisible());  // hidden at once, no closing animation
    EXPECT_EQ(popuptest::plays(world, "sound/Popup_close.ogg"), 0u);
    EXPECT_EQ(*m_changes, std::vector<eGAME_STATE>{eGAME_STATE_GOOGLE_LOGIN});
    // Asserted because front() on an empty list is undefined.
    ASSERT_FALSE(host.calls("fnProgressVisibleJNI").empty());
    EXPECT_EQ(host.calls("fnProgressVisibleJNI").front().args, std::vector<std::string>{"1"});
    // Stored in the file too: a later start reads it.
    eng::SettingsStore::instance().reopen();
    EXPECT_TRUE(stored());
}

TEST_F(TermsPopupTest, OnceBothAreTickedTapsChangeNothing) {
    GamePopupTerms* terms = enterTerms();
    ASSERT_NE(terms, nullptr);
    // The order is the reverse of the previous test, so either box can be the last one ticked.
    world.tap(terms->getPrivacyBoxBtn());
    world.tap(terms->getServiceBoxBtn());
    ASSERT_TRUE(terms->isAccepted());
    world.tap(terms->getServiceBoxBtn());
    // One box is tapped through the screen and the other has its handler called directly, so both
    // ways must leave the ticks set.
    terms->CBTermsCheckBoxBtn(terms->getPrivacyBoxBtn(), TouchEventType::ENDED);
    EXPECT_TRUE(terms->getServiceTick()->isVisible());
    EXPECT_TRUE(terms->getPrivacyTick()->isVisible());
    // Long enough for a second agreement to arrive, which would add a second entry to m_changes.
    world.runFor(1.0);
    // One agreement, one state change.
    EXPECT_EQ(*m_changes, std::vector<eGAME_STATE>{eGAME_STATE_GOOGLE_LOGIN});
}

TEST_F(TermsPopupTest, BoxesReactToTouchEndedOnly) {
    GamePopupTerms* terms = enterTerms();
    ASSERT_NE(terms, nullptr);
    // These are the touch events other than ENDED; a tick that shows after the loop was set too
    // early in the touch.
    for (TouchEventType event : {TouchEventType::BEGAN, TouchEventType::MOVED, TouchEventType::CANCELED}) {
        terms->CBServiceCheckBoxBtn(terms->getServiceBoxBtn(), event);
        terms->CBTermsCheckBoxBtn(terms->getPrivacyBoxBtn(), event);
    }
    EXPECT_FALSE(terms->getServiceTick()->isVisible());
    EXPECT_FALSE(terms->getPrivacyTick()->isVisible());
}

TEST_F(TermsPopupTest, PageButtonsOpenTheirPagesInTheBrowserAndLeaveTheBoxesAlone) {
    GamePopupTerms* terms = enterTerms();
    ASSERT_NE(terms, nullptr);
    // One box is ticked first, so the test sees both that a page button does not clear a tick and
    // that it does not set one.
    world.tap(terms->getServiceBoxBtn());
    // The flag has to be false here, otherwise the check after the tap would prove nothing.
    EXPECT_FALSE(hub->getADSInAppPuase());
    world.tap(terms->getServicePageBtn());
    EXPECT_TRUE(hub->getADSInAppPuase());
    world.tap(terms->getPrivacyPageBtn());
    const std::vector<std::string>& opened = eng::Application::openedURLs();
    ASSERT_EQ(opened.size(), 2u);
    // rfind with position 0 can match at the start alone, so this tests the prefix.
    for (const std::string& url : opened) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    EXPECT_NE(opened[0], opened[1]);
    EXPECT_TRUE(terms->getServiceTick()->isVisible());
    EXPECT_FALSE(terms->getPrivacyTick()->isVisible());
    EXPECT_FALSE(terms->isAccepted());
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_TERMS});
}

TEST_F(TermsPopupTest, AnAgreementOutsideTheTermsStateStoresItButLeavesTheStateAlone) {
    GamePopupTerms* terms = enterTerms();
    ASSERT_NE(terms, nullptr);
    // Leaves the terms state while the popup is still open.
    hub->fnChangeState(eGAME_STATE_VIEW_CHANGE);
    m_changes->clear();
    // Called directly, without ticks or delay. The flag is stored and the popup closes, but no
    // state follows because the hub is no longer in the terms state.
    terms->CBNextStep();
    EXPECT_TRUE(stored());
    EXPECT_TRUE(stack().empty());
    EXPECT_TRUE(m_changes->empty());
}

}  // namespace
