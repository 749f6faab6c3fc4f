// GamePopupMessageBox: building, the refill before every show with its slide-in, and its two buttons.
#include "popup/game_popup_message_box.h"

#include "core/game_jni_helper.h"
#include "core/game_label_mgr.h"
#include "base/game_math.h"
#include "engine/action_ease.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/confirm_popup.h"
#include "popup/game_popup_mgr.h"

namespace {
// Builds a message box and refills it for each show. The constructor makes the curtain, the frame
// and the button bar, initUI hangs the labels and listeners on them, and fnBluePopupShow writes
// the texts and places the frame, so the calls belong in that order. The network flag kept from
// the latest show decides what a later OK tap does.
constexpr int kOkCaption = 293;
constexpr int kWifiCaption = 251;
}  // namespace

GamePopupMessageBox::GamePopupMessageBox() {
    fnCreateCurtain();
    if (m_pCurtain != nullptr) {
        m_pCurtain->setColor(eng::Color3B::black());
        m_pCurtain->setOpacity(178);
    }
    fnCreatePopupBG(lumareef::popupText(2), eng::Size(630.f, 477.f), eng::Color3B::white(), true, 0.f,
                    eng::Color3B::white());
    fnOneBtnBGCreate(eng::Size(630.f, 92.f), eng::Color3B(58, 77, 84), eng::Color3B(85, 85, 85));
}

// Each part is tested before use, so a missing one skips only what hangs on it. Run this once per
// object: a second run would add another caption and body label beside the first.
void GamePopupMessageBox::initUI() {
    GameLabelMgr* labels = GameLabelMgr::getShareGameLabelMgr();
    if (eng::ui::Button* ok = getOKBtn()) {
        ok->addTouchEventListener([this](eng::Ref* s, eng::ui::Widget::TouchEventType e) { CBBtn(s, e); });
        m_pBtnLB = labels->fnLabelCreate(lumareef::popupText(kOkCaption), "", 38.f, eng::Size(),
                                         eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
        if (m_pBtnLB != nullptr) {
            const eng::Size size = ok->getContentSize();
            m_pBtnLB->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            m_pBtnLB->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));
            m_pBtnLB->setTextColor(eng::Color4B(255, 255, 255, 255));
            ok->addChild(m_pBtnLB);
        }
    }
    if (m_pCloseBtn != nullptr)
        m_pCloseBtn->addTouchEventListener(
            [this](eng::Ref* s, eng::ui::Widget::TouchEventType e) { CBCloseBtn(s, e); });
    if (m_pPopupBG == nullptr) return;
    // Text 2 only fills the label until fnBluePopupShow sets the real body.
    m_pBodyLB = labels->fnLabelCreate(lumareef::popupText(2), "", 40.f, eng::Size(), eng::TextHAlignment::Center,
                                      eng::TextVAlignment::Center, false);
    if (m_pBodyLB == nullptr) return;
    const eng::Size frame = m_pPopupBG->getContentSize();
    m_pBodyLB->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pBodyLB->setPosition(eng::Vec2(frame.width * 0.5f, frame.height * 0.515f));
    m_pPopupBG->addChild(m_pBodyLB, 49);
}

void GamePopupMessageBox::fnBluePopupShow(std::string title, std::string body, eng::Vec2 offset,
                                          float curtainOpacity, bool slideIn, bool network) {
    if (m_pCurtain != nullptr) {
        // The cast drops the fraction, so 178.5 becomes 178; the value must lie within 0 to 255,
        // as the result is undefined beyond it.
        m_pCurtain->setOpacity(static_cast<uint8_t>(curtainOpacity));
        m_pCurtain->setVisible(true);
    }
    if (m_pPopupBG != nullptr) {
        m_pPopupBG->setVisible(true);
        m_pPopupBG->setOpacity(255);
        // A slide left over from an earlier show would keep moving the frame away from the place
        // set below.
        m_pPopupBG->stopAllActions();
        GameMath* math = GameMath::getShareGameMath();
        const eng::Vec2 rest = math->fnDisPlaySizeToPos(getContentSize(), eng::Vec2(360.f, 640.f) + offset);
        if (slideIn) {
            // The start lies 720 design units right of the rest place: with a zero offset the
            // frame travels from x 1080 to x 360 in one second, while y stays at 640.
            m_pPopupBG->setPosition(
                math->fnDisPlaySizeToPos(getContentSize(), eng::Vec2(360.f + 720.f, 640.f) + offset));
            m_pPopupBG->runAction(eng::EaseElasticOut::create(eng::MoveTo::create(1.0f, rest), 1.0f));
        } else {
            m_pPopupBG->setPosition(rest);
        }
    }
    if (m_pTitleLB != nullptr) m_pTitleLB->setString(title);
    if (m_pBodyLB != nullptr) m_pBodyLB->setString(body);
    // The caption is chosen anew on each show, so a box reused after a network message gets its
    // plain OK text back.
    if (m_pBtnLB != nullptr) m_pBtnLB->setString(lumareef::popupText(network ? kWifiCaption : kOkCaption));
    m_bNetwork = network;
    if (m_pCloseBtn != nullptr) m_pCloseBtn->setVisible(network);
}

// The press feedback runs for every touch event, even one the gate then refuses. The close call
// stands last, so no member is read after it.
void GamePopupMessageBox::CBBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    lumareef::popupPressFeedback(sender, event);
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_MESSAGE_BOX, event, lumareef::PopupGate::Tutorial)) return;
    if (m_bNetwork) GameJniHelper::getShareGameJniHelper()->fnWifiSettingWindowOpen();
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_MESSAGE_BOX);
}

// The same gate and close as CBBtn without the settings step, which lets the player dismiss a
// network message and stay in the game.
void GamePopupMessageBox::CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    lumareef::popupPressFeedback(sender, event);
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_MESSAGE_BOX, event, lumareef::PopupGate::Tutorial)) return;
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_MESSAGE_BOX);
}
