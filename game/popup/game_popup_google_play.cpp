// GamePopupGooglePlay: the five rows, their look by sign-in state, and what each row asks of the host.
#include "popup/game_popup_google_play.h"

#include <string>

#include "core/game_image_mgr.h"
#include "core/game_jni_helper.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "data/game_user_data.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/confirm_popup.h"
#include "popup/game_popup_mgr.h"
#include "popup/popup_list_row.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Fills a list popup with five tagged rows and turns a tap on one into a request. The row number
// ties everything together: it is the button's tag, it picks the icon file and the text, and CBBtn
// switches on it. fnInit builds the rows without any sign-in look, so fnUpdate has to run
// afterwards, and again when the sign-in flag changes. Sign-in, achievements and leaderboard go to
// the host, the two cloud rows to the popup manager.
constexpr int kTitle = 45;
constexpr int kSignInText = 23;   // shown while signed out
constexpr int kSignOutText = 24;  // shown while signed in
constexpr int kFirstRowText = 659;  // row i > 0 shows text 659 + i
// Row geometry in design units, inside the row.
const eng::Size kRowSize{530.f, 82.f};
// Both y values are half the row height, 82 / 2 = 41, so with vertically centred anchors the icon
// and the text sit in the middle of the row.
const eng::Vec2 kIconCentre{39.f, 41.f};
const eng::Vec2 kTextLeft{86.f, 41.f};
constexpr float kTextSize = 34.f;
const eng::Color3B kSignedInIconColour{196, 57, 56};
const eng::Color3B kSignedOutIconColour{92, 173, 176};
const eng::Color4B kDarkText{51, 51, 51, 255};
const eng::Color4B kGreyedText{217, 220, 221, 255};

// Read afresh on each call, so taps and fnUpdate follow the user data and no copy of the flag is
// kept here.
bool signedIn() { return GameUserData::getShareGameUserData()->m_bGoogle; }

// The rows ask for no top check: only the top popup receives touches at all.
bool rowActs(TouchEventType event) {
    // Tested first, so the tutorial is not asked about presses and moves, only about a finished
    // tap.
    if (event != TouchEventType::ENDED) return false;
    if (!GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false)) return false;
    return !GamePopupMgr::getShareGamePopupMgr()->getLevelUpLock();
}

}  // namespace

void GamePopupGooglePlay::fnInit() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitle), eng::Size(630.f, 600.f), eng::Color3B::white(), false, 68.f,
                    eng::Color3B(81, 159, 165));
    // Five rows of 82 need at least 410 units, just over the 408 of the list. Its x of 315 is half
    // the frame width of 630.
    fnCreateScroll(eng::Size(530.f, 408.f), eng::Vec2(315.f, 301.f), 0.f, eng::ui::ScrollView::Direction::VERTICAL);
    if (m_pCloseBtn != nullptr)
        m_pCloseBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBCloseBtn(s, e); });
    // fnAddRow uses the list without a check of its own, so the loop must not start without one.
    if (m_pListView == nullptr) return;
    for (int row = 0; row < kRowCount; ++row) fnAddRow(row);
}

void GamePopupGooglePlay::fnAddRow(int row) {
    eng::ui::Button* button = lumareef::createListRow(kRowSize, row);
    // A row that cannot be created is left out; the others keep their own numbers as tags.
    if (button == nullptr) return;
    button->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBBtn(s, e); });

    const std::string icon = "popup/google/ico_" + std::to_string(row) + ".png";
    if (eng::Sprite* sprite = GameImageMgr::getShareGameImageMgr()->fnCreateImg(icon, false, false, false, false)) {
        sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        sprite->setPosition(kIconCentre);
        button->addChild(sprite);
        // Row 0's icon is the one that changes later, so fnUpdate needs a pointer to it.
        if (row == eROW_SIGN_IN_OUT) m_pSignInIcon = sprite;
    }
    // Row 0 starts empty because fnUpdate chooses between texts 23 and 24. The other rows keep a
    // fixed text: row 3 takes 659 + 3 = 662.
    const std::string text = row == eROW_SIGN_IN_OUT ? "" : lumareef::popupText(kFirstRowText + row);
    eng::Label* label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        text, "", kTextSize, eng::Size(), eng::TextHAlignment::Left, eng::TextVAlignment::Center, false);
    if (label != nullptr) {
        label->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        label->setPosition(kTextLeft);
        button->addChild(label);
        m_pRowLB[size_t(row)] = label;
    }
    m_pListView->pushBackCustomItem(button);
}

// Takes the flag once, so that text, icon colour and greying agree within one update. Each pointer
// is checked because an icon or label may not have been created.
void GamePopupGooglePlay::fnUpdate() {
    const bool in = signedIn();
    if (eng::Label* first = m_pRowLB[eROW_SIGN_IN_OUT])
        first->setString(lumareef::popupText(in ? kSignOutText : kSignInText));
    if (m_pSignInIcon != nullptr) m_pSignInIcon->setColor(in ? kSignedInIconColour : kSignedOutIconColour);
    // Greyed rows still react: their actions tell the player to sign in by doing nothing.
    for (int row = eROW_CLOUD_SAVE; row < kRowCount; ++row)
        if (eng::Label* label = m_pRowLB[size_t(row)]) label->setTextColor(in ? kDarkText : kGreyedText);
}

void GamePopupGooglePlay::CBBtn(eng::Ref* sender, TouchEventType event) {
    auto* button = dynamic_cast<eng::ui::Button*>(sender);
    // The cast gives null for a sender that is not a button, and then just the press feedback
    // below runs.
    if (button != nullptr && rowActs(event)) {
        GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
        GameJniHelper* host = GameJniHelper::getShareGameJniHelper();
        GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
        switch (button->getTag()) {
        // The argument is the opposite of the current state: true while signed out, false while
        // signed in.
        case eROW_SIGN_IN_OUT:
            // The row changes when the host reports the sign-in or sign-out.
            host->fnGoogleLoginOut(!signedIn());
            break;
        case eROW_CLOUD_SAVE:
            popups->fnGamePopupCloudSaveLoad(eCLOUD_SAVE_LOAD_SAVE);
            break;
        case eROW_CLOUD_LOAD:
            popups->fnGamePopupCloudSaveLoad(eCLOUD_SAVE_LOAD_LOAD);
            break;
        case eROW_ACHIEVEMENTS:
            // Signed out, the tap still plays its sound, but the host is not called.
            if (signedIn()) host->fnAchievementShow();
            break;
        case eROW_LEADERBOARD:
            if (signedIn()) host->fnLeaderBoardShow();
            break;
        default:
            break;
        }
    }
    // Runs for refused events too, so a press and its release both reach the button's look.
    lumareef::popupPressFeedback(sender, event);
}

void GamePopupGooglePlay::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    lumareef::popupPressFeedback(sender, event);
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_GOOGLE_PLAY, event, lumareef::PopupGate::TutorialAndLevelUpLock))
        return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    // The manager opens the options popup again.
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_GOOGLE_PLAY);
}

// Looks for the tag and not the list position, so a row that was left out gives null instead of
// its neighbour.
eng::ui::Button* GamePopupGooglePlay::getRowBtn(int row) const {
    if (m_pListView == nullptr) return nullptr;
    for (eng::ui::Widget* item : m_pListView->getItems())
        if (item->getTag() == row) return dynamic_cast<eng::ui::Button*>(item);
    return nullptr;
}

eng::Label* GamePopupGooglePlay::getRowLB(int row) const {
    // The range test comes before the cast, since -1 would turn into a huge index.
    return row >= 0 && row < kRowCount ? m_pRowLB[size_t(row)] : nullptr;
}
