// The game-wide reset: the scene's nodes first, then the managers kept alive by their own reference, then
// the plain singletons, then the engine.
#include "core/game_reset.h"

#include "content_key.h"
#include "core/game_ads_mgr.h"
#include "core/game_application.h"
#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_common_action_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_jni_helper.h"
#include "core/game_label_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/coin_credit.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/user_settings.h"
#include "data/xml_encrypt_helper.h"
#include "engine/director.h"
#include "engine/ref.h"
#include "engine/reset.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"
#include "play/reward_settings.h"
#include "popup/game_popup_mgr.h"
#include "skeleton/skeleton_cache.h"

namespace lumareef {

namespace {

// A manager node holds one reference of its own on top of its parent's.
template <class T>
void releaseManager(T*& manager) {
    T* node = manager;
    if (node == nullptr) return;
    manager = nullptr;
    node->removeFromParentAndCleanup(true);
    node->release();
}

template <class T>
void deleteSingleton(T*& instance) {
    T* doomed = instance;
    instance = nullptr;
    delete doomed;
}

}  // namespace

void resetGameForTests() {
    // The scene goes first, as at app exit: the hub it owns drops the services it holds.
    eng::Director::getInstance()->end();
    if (GameBase::sm_pGameBase != nullptr) GameBase::sm_pGameBase->removeFromParentAndCleanup(true);
    eng::AutoreleasePool::instance().drain();

    releaseManager(GamePopupMgr::sm_pGamePopupMgr);
    releaseManager(GameUIMgr::sm_pGameUIMgr);
    releaseManager(GameGuideMgr::sm_pGameGuideMgr);
    releaseManager(GameTutorialMgr::sm_pGameTutorialMgr);
    releaseManager(GameCommonActionMgr::sm_pGameCommonActionMgr);
    eng::AutoreleasePool::instance().drain();

    // What the nodes' clean-up touched last is dropped last.
    deleteSingleton(GameLabelMgr::sm_pLBMgr);
    deleteSingleton(GameButtonMgr::sm_pButtonMgr);
    deleteSingleton(GameImageMgr::sm_pImageMgr);
    deleteSingleton(GameADSMgr::sm_pGameADSMgr);
    deleteSingleton(GameSound::sm_pSound);
    GameMath::destroyShareGameMath();
    GameData::fnClassDestroy();
    GameUserData::fnClassDestroy();
    deleteSingleton(GameJniHelper::sm_pGameJniHelper);
    destroyNativeApplication();
    GameJniHelper::fnSetHost(nullptr);
    holdProgressWrites(false);
    CHMXMLEncryptHelper::_instance.setKey(kContentKey);
    setVipRewardMultiplierForTests(0);
    setCoinCreditListener({});
    // Parsed skeletons belong to one content root; the next test may build another.
    skel::SkeletonCache::instance().clear();

    eng::resetForTests();
}

}  // namespace lumareef
