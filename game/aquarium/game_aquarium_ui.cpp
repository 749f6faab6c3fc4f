// GameAquariumUI: the panel node with its icon bar; the other bars, buttons and counters arrive with the rest of
// the panel's layout.
#include "aquarium/game_aquarium_ui.h"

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

bool GameAquariumUI::fnButtonActs(TouchEventType type) {
    if (type != TouchEventType::ENDED) return false;
    if (!GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false)) return false;
    GameGuideMgr* guide = GameGuideMgr::getShareGameGuideMgr();
    guide->fnNotGuideTouch();
    if (guide->m_eGuideKind != eGUIDE_KIND_NONE && guide->m_eGuideKind != eGUIDE_KIND_PLAY) return false;
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    return popups->getPopupStack().empty() && !popups->getLevelUpLock();
}

void GameAquariumUI::CBThemeBtn(eng::Ref* sender, TouchEventType type) {
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), type, false,
                                                            nullptr);
    if (!fnButtonActs(type)) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    GamePopupMgr::getShareGamePopupMgr()->fnThemePopup();
}

void GameAquariumUI::CBOptionBtn(eng::Ref* sender, TouchEventType type) {
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), type, false,
                                                            nullptr);
    if (!fnButtonActs(type)) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    GamePopupMgr::getShareGamePopupMgr()->fnOptionPopupView();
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
void GameAquariumUI::fnGameBtn(eng::Ref* /*sender*/, eng::ui::Widget::TouchEventType /*type*/) {}
void GameAquariumUI::fnCoinUpdate() {}
