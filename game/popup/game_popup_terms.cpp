// GamePopupTerms: the two agreement blocks, the pages they open, the ticks and the agreement that ends the wait.
#include "popup/game_popup_terms.h"

#include <utility>

#include "core/game_base.h"
#include "engine/application.h"
#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_jni_helper.h"
#include "data/user_settings.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/ref.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"
#include "terms_pages.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;
using TextureResType = eng::ui::Widget::TextureResType;

constexpr int kTitle = 268;
constexpr float kAgreeDelay = 0.3f;  // seconds between the second tick and the agreement
// Block centres as fractions of the frame's height (both centred across it).
constexpr float kServiceBlockHeight = 0.67f;
constexpr float kPrivacyBlockHeight = 0.38f;

// A button of one sheet frame for all three states.
eng::ui::Button* frameButton(const char* frame) {
    return GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(frame, frame, frame, TextureResType::PLIST, false,
                                                                false);
}

void openPage(const char* url) {
    // The app goes to the background for the browser; coming back must not count as a pause.
    GameBase::getShareGameBase()->setADSInAppPuase(true);
    eng::Application::openURL(url);
}

}  // namespace

void GamePopupTerms::fnInit() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitle), eng::Size(630.f, 755.f), eng::Color3B::white(), false, 66.f,
                    eng::Color3B(81, 159, 165));
    if (m_pPopupBG == nullptr) return;
    // Only the agreement leaves this popup.
    if (m_pCloseBtn != nullptr) m_pCloseBtn->setVisible(false);

    const Block service = fnAddBlock(
        "kor_clause_04.png", kServiceBlockHeight, [this](eng::Ref* s, TouchEventType e) { CBServiceShowBtn(s, e); },
        [this](eng::Ref* s, TouchEventType e) { CBServiceCheckBoxBtn(s, e); });
    m_pServicePageBtn = service.page;
    m_pServiceBoxBtn = service.box;
    m_pServiceTick = service.tick;
    const Block privacy = fnAddBlock(
        "kor_clause_03.png", kPrivacyBlockHeight, [this](eng::Ref* s, TouchEventType e) { CBTermsShowBtn(s, e); },
        [this](eng::Ref* s, TouchEventType e) { CBTermsCheckBoxBtn(s, e); });
    m_pPrivacyPageBtn = privacy.page;
    m_pPrivacyBoxBtn = privacy.box;
    m_pPrivacyTick = privacy.tick;

    if (eng::Sprite* mark =
            GameImageMgr::getShareGameImageMgr()->fnCreateImg("popup/option/SBA.png", false, false, false, false)) {
        mark->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        mark->setPosition(eng::Vec2(45.f, 33.f));
        m_pPopupBG->addChild(mark);
    }
}

GamePopupTerms::Block GamePopupTerms::fnAddBlock(const char* picture, float heightFraction,
                                                 eng::ui::Widget::TouchCallback onPage,
                                                 eng::ui::Widget::TouchCallback onBox) {
    Block block;
    eng::Sprite* base = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash(picture, false);
    if (base == nullptr) return block;
    const eng::Size frame = m_pPopupBG->getContentSize();
    base->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    base->setPosition(eng::Vec2(frame.width * 0.5f, frame.height * heightFraction));
    m_pPopupBG->addChild(base);
    const eng::Size size = base->getContentSize();

    if (eng::ui::Button* page = frameButton("kor_clause_02.png")) {
        page->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        page->setPosition(eng::Vec2(size.width * 0.8f, size.height * 0.5f));
        page->addTouchEventListener(std::move(onPage));
        base->addChild(page);
        block.page = page;
    }
    eng::ui::Button* box = frameButton("kor_clause_05.png");
    if (box == nullptr) return block;
    const eng::Size boxSize = box->getContentSize();
    // Just below the block.
    box->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    box->setPosition(eng::Vec2(size.width * 0.8f, -0.6f * boxSize.height));
    box->addTouchEventListener(std::move(onBox));
    base->addChild(box);
    block.box = box;
    if (eng::Sprite* tick = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("kor_clause_01.png", false)) {
        tick->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        tick->setPosition(eng::Vec2(boxSize.width * 0.85f, boxSize.height * 0.7f));
        tick->setVisible(false);
        box->addChild(tick);
        block.tick = tick;
    }
    return block;
}

// The page buttons leave both boxes as they are.
void GamePopupTerms::CBServiceShowBtn(eng::Ref*, TouchEventType event) {
    if (event == TouchEventType::ENDED) openPage(lumareef::kTermsOfServiceUrl);
}

void GamePopupTerms::CBTermsShowBtn(eng::Ref*, TouchEventType event) {
    if (event == TouchEventType::ENDED) openPage(lumareef::kPrivacyPolicyUrl);
}

void GamePopupTerms::CBServiceCheckBoxBtn(eng::Ref*, TouchEventType event) { fnToggle(m_pServiceTick, event); }

void GamePopupTerms::CBTermsCheckBoxBtn(eng::Ref*, TouchEventType event) { fnToggle(m_pPrivacyTick, event); }

// No sound and no press feedback: the tick is the answer.
void GamePopupTerms::fnToggle(eng::Sprite* tick, TouchEventType event) {
    if (event != TouchEventType::ENDED || m_nAccepted != 0 || tick == nullptr) return;
    tick->setVisible(!tick->isVisible());
    fnNextStep();
}

void GamePopupTerms::fnNextStep() {
    if (m_pServiceTick == nullptr || m_pPrivacyTick == nullptr) return;
    if (!m_pServiceTick->isVisible() || !m_pPrivacyTick->isVisible()) return;
    m_nAccepted = 1;
    runAction(
        eng::Sequence::create(eng::DelayTime::create(kAgreeDelay), eng::CallFunc::create([this] { CBNextStep(); })));
}

void GamePopupTerms::CBNextStep() {
    const eng::RefPtr<GamePopupBase> keepAlive(this);
    lumareef::writeSetting(lumareef::userkeys::kTerms, true);
    lumareef::flushSettings();
    // Hidden at once, without the closing animation.
    setCloseNoAction(true);
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_TERMS);
    GameJniHelper::getShareGameJniHelper()->fnProgressSetting(true);
    // The agreement moves on only the start-up that waits for it; in any other state it would restart it.
    GameBase* hub = GameBase::getShareGameBase();
    if (hub->getGameState() == eGAME_STATE_TERMS) hub->fnChangeState(eGAME_STATE_GOOGLE_LOGIN);
}
