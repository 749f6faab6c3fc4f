// GamePopupOpinion: the answer rows and what each answer sends once the popup has closed.
#include "popup/game_popup_opinion.h"

#include <array>

#include "core/game_jni_helper.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "popup/confirm_popup.h"
#include "popup/game_popup_mgr.h"
#include "popup/popup_list_row.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Titles, messages and answers are all looked up by number through popupText, so a changed number
// here shows another text without any compile error.
constexpr int kTitle = 284;
constexpr int kMessage = 285;
constexpr int kFirstAnswer = 286;  // row i shows text 286 + i
// Five rows of 113 add up to 565, the height fnInit gives the list, and the width of 500 matches
// it too. A change to kRowCount or to this size breaks that fit.
const eng::Size kRowSize{500.f, 113.f};
// The analytics value of rows 0 to 3; the last row is the support mail.
constexpr std::array<const char*, GamePopupOpinion::kRowCount - 1> kAnswerValues = {"AD", "Easy", "Hard", "Boring"};

}  // namespace

// The frame and the list come first because the message is added to m_pPopupBG and the rows to
// m_pListView. A missing frame drops both the message and the rows, while a missing list drops
// only the rows.
void GamePopupOpinion::fnInit() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitle), eng::Size(640.f, 880.f), eng::Color3B::white(), false, 55.f,
                    eng::Color3B(81, 159, 165));
    fnCreateScroll(eng::Size(500.f, 565.f), eng::Vec2(320.f, 367.f), 0.f, eng::ui::ScrollView::Direction::VERTICAL);
    // Only an answer leaves this popup.
    if (m_pCloseBtn != nullptr) m_pCloseBtn->setVisible(false);
    if (m_pPopupBG == nullptr) return;
    GameLabelMgr* labels = GameLabelMgr::getShareGameLabelMgr();
    m_pMessageLB = labels->fnLabelCreate(lumareef::popupText(kMessage), "", 34.f, eng::Size(),
                                         eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
    if (m_pMessageLB != nullptr) {
        // With a centre anchor, x = 320 puts the message in the middle of the 640 wide frame.
        m_pMessageLB->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pMessageLB->setPosition(eng::Vec2(320.f, 725.f));
        m_pPopupBG->addChild(m_pMessageLB);
    }
    if (m_pListView == nullptr) return;
    // The row number handed to createListRow comes back as the button's tag in CBCloseBtn and
    // getRowBtn. A row that fails to build is skipped without renumbering the ones after it.
    for (int row = 0; row < kRowCount; ++row) {
        eng::ui::Button* button = lumareef::createListRow(kRowSize, row);
        if (button == nullptr) continue;
        button->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBCloseBtn(s, e); });
        labels->fnFontName(button, lumareef::popupText(kFirstAnswer + row), 34, eng::Color3B(51, 51, 51));
        m_pListView->pushBackCustomItem(button);
    }
}

// All answer rows share this callback and are told apart by tag alone. Press feedback runs for
// every event, but only one that popupButtonActs lets through closes the popup and sends an
// answer.
void GamePopupOpinion::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    lumareef::popupPressFeedback(sender, event);
    auto* button = dynamic_cast<eng::ui::Button*>(sender);
    if (button == nullptr) return;
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_OPINION, event, lumareef::PopupGate::TutorialAndLevelUpLock))
        return;
    // The tag is read before fnClosePopup because the button belongs to the popup being closed.
    // Below that call only this local and shared objects are used, not the popup or its button.
    const int row = button->getTag();
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_OPINION);
    GameJniHelper* host = GameJniHelper::getShareGameJniHelper();
    // Row 2 logs "Hard", and row 4, one past the table, starts the mail. The test for row >= 0
    // must precede the cast, as -1 would turn into a huge index. Any other tag sends nothing,
    // though the popup has closed by then.
    if (row >= 0 && row < int(kAnswerValues.size()))
        host->FirebaseAnalytics_SendLog("Review_Event", "review_rate", kAnswerValues[size_t(row)], nullptr, nullptr,
                                        nullptr, nullptr);
    else if (row == kRowCount - 1)
        host->fnEmailSupportJNI();
}

eng::ui::Button* GamePopupOpinion::getRowBtn(int row) const {
    if (m_pListView == nullptr) return nullptr;
    // Matches by tag rather than list position, so a skipped row does not shift the result.
    for (eng::ui::Widget* item : m_pListView->getItems())
        if (item->getTag() == row) return dynamic_cast<eng::ui::Button*>(item);
    return nullptr;
}
