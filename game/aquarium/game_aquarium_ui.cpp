// GameAquariumUI: the panel node with its icon bar; the other bars, buttons and counters arrive with the rest of
// the panel's layout.
#include "aquarium/game_aquarium_ui.h"

#include "aquarium/aquarium_panel_guard.h"

#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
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

// A sheet button with one picture for all three states.
eng::ui::Button* iconButton(const char* picture) {
    return GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(picture, picture, picture,
                                                               eng::ui::Widget::TextureResType::PLIST, false, false);
}

}  // namespace

void GameAquariumUI::fnInit() { fnTopUICreate(); }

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
eng::Vec2 GameAquariumUI::fnPuzzleGamePosition() const { return kNoButtonPoint; }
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
