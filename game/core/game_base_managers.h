// The layer managers that hang off the hub: each joins the hub the first time the hub reaches it.
#pragma once

#include "core/game_base.h"
#include "core/game_common_action_mgr.h"
#include "core/game_ui_mgr.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/game_popup_mgr.h"

namespace lumareef {

// The managers keep themselves alive; the hub gives them their place in its tree.
template <class Manager>
Manager* hubManager(Manager* manager, int zOrder) {
    GameBase* hub = GameBase::getShareGameBase();
    if (manager != nullptr && manager->getParent() == nullptr)
        hub->addChild(manager, zOrder);
    return manager;
}

// Whether the manager belongs to this hub's game: the hub holds it, or it has not joined any tree yet (the hub
// would take it on first reach). A manager under another parent, a test's own scene, is not the hub's.
inline bool hubHolds(const GameBase* hub, const eng::Node* manager) {
    return manager != nullptr && (manager->getParent() == hub || manager->getParent() == nullptr);
}

inline GameUIMgr* hubUIMgr() { return hubManager(GameUIMgr::getShareGameUIMgr(), GameBase::kUIMgrZOrder); }
inline GamePopupMgr* hubPopupMgr() {
    return hubManager(GamePopupMgr::getShareGamePopupMgr(), GameBase::kPopupMgrZOrder);
}
inline GameGuideMgr* hubGuideMgr() { return hubManager(GameGuideMgr::getShareGameGuideMgr(), GameBase::kGuideZOrder); }
inline GameTutorialMgr* hubTutorialMgr() {
    return hubManager(GameTutorialMgr::getShareGameTutorialMgr(), GameBase::kGuideZOrder);
}
inline GameCommonActionMgr* hubEffectMgr() {
    return hubManager(GameCommonActionMgr::getShareGameCommonActionMgr(), 0);
}

}  // namespace lumareef
