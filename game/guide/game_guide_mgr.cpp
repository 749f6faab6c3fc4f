// GameGuideMgr: the guide kinds and shown flags; the guides' balloons and character arrive with the guides.
#include "guide/game_guide_mgr.h"

#include <string>

#include "data/user_settings.h"
#include "engine/ref.h"
#include "engine/settings_store.h"
#include "guide/game_tutorial_mgr.h"

GameGuideMgr* GameGuideMgr::sm_pGameGuideMgr = nullptr;

GameGuideMgr* GameGuideMgr::getShareGameGuideMgr() {
    if (sm_pGameGuideMgr == nullptr) {
        sm_pGameGuideMgr = eng::createAutoreleased<GameGuideMgr>();
        sm_pGameGuideMgr->retain();  // the singleton outlives any parent it is given
    }
    return sm_pGameGuideMgr;
}

bool GameGuideMgr::init() {
    if (!eng::Layer::init()) return false;
    for (int kind = 0; kind < eGUIDE_KIND_NONE; ++kind) {
        const std::string key = lumareef::settingKeyName(lumareef::userkeys::kGuideShown, kind);
        m_bGuideShown[static_cast<size_t>(kind)] = eng::SettingsStore::instance().getBoolForKey(key, false);
    }
    return true;
}

// The guides' balloons, arrows and character come with the guides themselves; until then a started guide is
// only its kind.
void GameGuideMgr::fnGuideSetting(eGUIDE_KIND kind) {
    if (kind >= eGUIDE_KIND_NONE || m_eGuideKind != eGUIDE_KIND_NONE) return;
    if (!GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false)) return;
    m_eGuideKind = kind;
}
void GameGuideMgr::fnGuideTick(float /*dt*/) {}
void GameGuideMgr::fnTouch(eng::Ref* /*sender*/, eng::ui::Widget::TouchEventType /*type*/) {}

void GameGuideMgr::fnNotGuideTouch() {
    switch (m_eGuideKind) {
        case eGUIDE_KIND_GO_AQUARIUM:
        case eGUIDE_KIND_PLAY:
        case eGUIDE_KIND_HINT:
        case eGUIDE_KIND_PUZZLE:
            m_eGuideKind = eGUIDE_KIND_NONE;
            break;
        case eGUIDE_KIND_SHOP:
            m_eGuideKind = eGUIDE_KIND_NONE;
            m_bFirstDecoIndecator = true;
            break;
        default:
            break;
    }
}

// Ends the play guide whether or not an animation runs; the previous kind stays as it was.
void GameGuideMgr::fnMoveingTurn() {
    if (m_eGuideKind == eGUIDE_KIND_PLAY) m_eGuideKind = eGUIDE_KIND_NONE;
}

void GameGuideMgr::fnGuildFinishNow() {
    m_eGuideKind = eGUIDE_KIND_NONE;
    m_eBeforeGuideKind = eGUIDE_KIND_NONE;
}
