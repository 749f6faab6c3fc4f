// GamePopupCloudSaveLoad: the shared question frame with the cloud texts, and the upload or load it confirms.
#include "popup/game_popup_cloud_save_load.h"

#include "core/game_jni_helper.h"
#include "core/game_sound.h"
#include "engine/label.h"
#include "popup/confirm_popup.h"
#include "popup/game_popup_mgr.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

constexpr int kSaveTitle = 660;
constexpr int kLoadTitle = 661;
constexpr int kSaveMessage = 671;
constexpr int kLoadMessage = 672;

bool acts(TouchEventType event) {
    return lumareef::popupButtonActs(ePOPUP_NUMBER_CLOUD_SAVE_LOAD, event,
                                     lumareef::PopupGate::TutorialAndLevelUpLock);
}

}  // namespace

void GamePopupCloudSaveLoad::fnInit() {
    lumareef::buildConfirmPopup(this, kSaveTitle);
    const lumareef::ConfirmTexts texts{kSaveTitle, kSaveMessage, 34.f, 2, 3};
    m_pMessageLB = lumareef::wireConfirmPopup(
        this, texts, [this](eng::Ref* s, TouchEventType e) { CBCloseBtn(s, e); },
        [this](eng::Ref* s, TouchEventType e) { CBSaveORLoad(s, e); });
    // The message comes with the mode, on every opening.
    if (m_pMessageLB != nullptr) m_pMessageLB->setString("");
}

void GamePopupCloudSaveLoad::fnUpdate(eCLOUD_SAVE_LOAD mode) {
    m_eMode = mode;
    int title = 0, message = 0;
    if (mode == eCLOUD_SAVE_LOAD_SAVE) {
        title = kSaveTitle;
        message = kSaveMessage;
    } else if (mode == eCLOUD_SAVE_LOAD_LOAD) {
        title = kLoadTitle;
        message = kLoadMessage;
    } else {
        return;
    }
    if (m_pTitleLB != nullptr) m_pTitleLB->setString(lumareef::popupText(title));
    if (m_pMessageLB != nullptr) m_pMessageLB->setString(lumareef::popupText(message));
}

void GamePopupCloudSaveLoad::CBSaveORLoad(eng::Ref* sender, TouchEventType event) {
    if (acts(event)) {
        const eCLOUD_SAVE_LOAD mode = m_eMode;
        GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
        // The games-service popup below is on top again.
        GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_CLOUD_SAVE_LOAD);
        GameJniHelper* host = GameJniHelper::getShareGameJniHelper();
        // The upload itself goes nowhere while the text is empty or the player is signed out.
        if (mode == eCLOUD_SAVE_LOAD_SAVE) host->fnCloudSave();
        else if (mode == eCLOUD_SAVE_LOAD_LOAD) host->fnCloudLoadStart();
    }
    lumareef::popupPressFeedback(sender, event);
}

void GamePopupCloudSaveLoad::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    if (acts(event)) {
        GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
        GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_CLOUD_SAVE_LOAD);
    }
    lumareef::popupPressFeedback(sender, event);
}
