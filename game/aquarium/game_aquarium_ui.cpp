// GameAquariumUI: the panel node with its icon bar and play button; the other bars, buttons and counters arrive
// with the rest of the panel's layout.
#include "aquarium/game_aquarium_ui.h"

#include "aquarium/aquarium_panel_guard.h"

#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_math.h"
#include "core/game_sound.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/game_popup_mgr.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

const eng::Vec2 kNoButtonPoint(360.f, 1280.f);
const eng::Vec2 kIconBarAt(360.f, 1190.f);  // design point
constexpr float kThemeBtnX = 64.f;          // in the icon bar
constexpr float kOptionBtnX = 130.f;
const eng::Vec2 kPlayBtnCorner(690.f, 131.f);  // design point: the play button's right edge and its height
constexpr float kBottomMargin = 10.f;          // design units below the bottom buttons

// A sheet button with one picture for all three states.
eng::ui::Button* iconButton(const char* picture) {
    return GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(picture, picture, picture,
                                                               eng::ui::Widget::TextureResType::PLIST, false, false);
}

}  // namespace

void GameAquariumUI::fnInit() {
    fnTopUICreate();
    fnBottomUICreate();
}

void GameAquariumUI::fnTopUICreate() {
    GameMath* math = GameMath::getShareGameMath();
    const float scale = math->fnScreenViewSizeScale();
    // A missing picture skips its node and what hangs on it; the rest of the panel is still built.
    eng::Sprite* iconBar = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("aquarium_ico_bg.png", false);
    if (iconBar == nullptr) return;
    iconBar->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    iconBar->setPosition(math->fnDisPlaySizeToPos(getContentSize(), kIconBarAt));
    iconBar->setScale(scale);
    addChild(iconBar, 0);
    const float middle = iconBar->getContentSize().height / 2.f;
    if ((m_pThemeBtn = iconButton("theme.png")) != nullptr) {
        m_pThemeBtn->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pThemeBtn->setPosition(eng::Vec2(kThemeBtnX, middle));
        m_pThemeBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBThemeBtn(s, e); });
        iconBar->addChild(m_pThemeBtn);
    }
    if ((m_pOptionBtn = iconButton("option.png")) != nullptr) {
        m_pOptionBtn->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pOptionBtn->setPosition(eng::Vec2(kOptionBtnX, middle));
        m_pOptionBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBOptionBtn(s, e); });
        iconBar->addChild(m_pOptionBtn);
    }
}

// The play button in the bottom-right corner; the aquarium-list button comes with the creature shop.
void GameAquariumUI::fnBottomUICreate() {
    GameMath* math = GameMath::getShareGameMath();
    const float scale = math->fnScreenViewSizeScale();
    const bool japanese = GameLabelMgr::getShareGameLabelMgr()->fnGetCurrentLanguage() == "ja";
    m_pGameBtn = iconButton(japanese ? "play_ja.png" : "play.png");
    if (m_pGameBtn == nullptr) return;
    const eng::Size size = m_pGameBtn->getContentSize();
    const eng::Vec2 corner = math->fnDisPlaySizeToPos(getContentSize(), kPlayBtnCorner);
    // Never closer to the bottom edge than the margin.
    const float y = corner.y - size.height / 2.f < kBottomMargin ? kBottomMargin + size.height / 2.f : corner.y;
    m_pGameBtn->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_pGameBtn->setPosition(eng::Vec2(corner.x - size.width * scale / 2.f, y));
    m_pGameBtn->setScale(scale);
    m_pGameBtn->setPressedActionEnabled(true);
    m_pGameBtn->setGlobalZOrder(2.f);
    m_pGameBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { fnGameBtn(s, e); });
    addChild(m_pGameBtn);
}

namespace {

// The guard's questions, answered by the tutorial, the guide and the popup manager.
class ManagerQueries final : public aquarium_panel::GuardQueries {
public:
    bool tutorialAllows(int32_t step) override {
        return GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM(step), false);
    }
    bool guideAllowsTouch() override {
        GameGuideMgr* guide = GameGuideMgr::getShareGameGuideMgr();
        guide->fnNotGuideTouch();
        return guide->m_eGuideKind == eGUIDE_KIND_NONE || guide->m_eGuideKind == eGUIDE_KIND_PLAY;
    }
    bool popupOpen() override { return !GamePopupMgr::getShareGamePopupMgr()->getPopupStack().empty(); }
    bool levelUpLock() override { return GamePopupMgr::getShareGamePopupMgr()->getLevelUpLock(); }
};

}  // namespace

aquarium_panel::GuardResult GameAquariumUI::fnButtonGuard(aquarium_panel::PanelButton button, eng::Ref* sender,
                                                          TouchEventType type) {
    const aquarium_panel::ButtonRule& rule = aquarium_panel::buttonRule(button);
    if (rule.pressedLook) {
        GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), type, false,
                                                                nullptr);
    }
    ManagerQueries queries;
    const aquarium_panel::GuardResult result = aquarium_panel::panelGuard(button, type == TouchEventType::ENDED, queries);
    if (result != aquarium_panel::GuardResult::Refused) GameSound::getShareGameSound()->fnPlaySoundEffect(rule.sound, 0);
    return result;
}

void GameAquariumUI::CBThemeBtn(eng::Ref* sender, TouchEventType type) {
    if (fnButtonGuard(aquarium_panel::PanelButton::Theme, sender, type) == aquarium_panel::GuardResult::Refused) return;
    GamePopupMgr::getShareGamePopupMgr()->fnThemePopup();
}

void GameAquariumUI::CBOptionBtn(eng::Ref* sender, TouchEventType type) {
    if (fnButtonGuard(aquarium_panel::PanelButton::Option, sender, type) == aquarium_panel::GuardResult::Refused) {
        return;
    }
    GamePopupMgr::getShareGamePopupMgr()->fnOptionPopupView();
}

// Code presses it with no sender (the UI manager's game-tap opener); at the tutorial's play step it also moves
// the tutorial on.
void GameAquariumUI::fnGameBtn(eng::Ref* sender, TouchEventType type) {
    const aquarium_panel::GuardResult result = fnButtonGuard(aquarium_panel::PanelButton::Play, sender, type);
    if (result == aquarium_panel::GuardResult::Refused) return;
    GamePopupMgr::getShareGamePopupMgr()->fnGamePopupPuzzleList();
    if (result == aquarium_panel::GuardResult::ActsAtTutorialStep) {
        GameTutorialMgr::getShareGameTutorialMgr()->fnNextTutorial(eTUTORIAL_NUM_GAME_SLOT);
    }
}

bool GameAquariumUI::fnTick(float /*dt*/) { return false; }
void GameAquariumUI::fnExpUpdate(bool /*flag*/) {}
bool GameAquariumUI::fnTouchTopManuBarCheck(eng::Touch* /*touch*/) const { return false; }
eng::Vec2 GameAquariumUI::fnPuzzleGamePosition() const {
    if (m_pGameBtn == nullptr || m_pGameBtn->getParent() == nullptr) return kNoButtonPoint;
    return m_pGameBtn->getParent()->convertToWorldSpace(m_pGameBtn->getPosition());
}
eng::Vec2 GameAquariumUI::fnExpUpdateActionPosition() const { return kNoButtonPoint; }
eng::Vec2 GameAquariumUI::fnCoinUpdateActionPosition() const { return kNoButtonPoint; }

// The design point of the info panel, until the aquarium-list button can raise it.
eng::Vec2 GameAquariumUI::fnCreatureChoiseUIPostion() const {
    return GameMath::getShareGameMath()->fnDisPlaySizeToPos(eng::Director::getInstance()->getVisibleSize(),
                                                            eng::Vec2(360.f, 72.f));
}

bool GameAquariumUI::fnAttendenceFishAction(tagAQUARIUMFISHDATA* /*fish*/, eAQUARIUM_COLOR_KIND /*colour*/,
                                            eAQUARIUM_FISH_SIZE_KIND /*size*/, eng::Vec2 /*from*/) {
    return false;
}
bool GameAquariumUI::fnAttendenceDecoAction(tagAQUARIUMDECODATA* /*deco*/, eAQUARIUM_COLOR_KIND /*colour*/,
                                            eng::Vec2 /*from*/) {
    return false;
}
void GameAquariumUI::fnCoinUpdate() {}
