// GameBase: the singleton, its construction with the frame cycle and the touch listener, and its destruction.
#include "core/game_base.h"

#include <algorithm>

#include "aquarium/aquarium.h"
#include "core/game_ads_mgr.h"
#include "core/game_base_managers.h"
#include "core/game_image_mgr.h"
#include "core/game_jni_helper.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_title.h"
#include "core/game_ui_mgr.h"
#include "base/puzzle_kind_table.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/director.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"

GameBase* GameBase::sm_pGameBase = nullptr;

namespace {

constexpr const char* kCycleKey = "GameBase::fnCycle";

template <class T>
void removeAndForget(T*& node) {
    if (node == nullptr) return;
    node->removeFromParentAndCleanup(true);
    node = nullptr;
}

template <class T>
void deleteSingleton(T*& instance) {
    delete instance;
    instance = nullptr;
}

}  // namespace

GameBase* GameBase::createShareGameBase() {
    if (sm_pGameBase == nullptr) sm_pGameBase = new GameBase();
    return sm_pGameBase;
}

GameBase::GameBase() {
    eng::Layer::init();
    setAnchorPoint({0.f, 0.f});
    setPosition({0.f, 0.f});
    setContentSize(eng::Director::getInstance()->getVisibleSize());
    // The scene's child link keeps the hub alive.
    autorelease();
    schedule([this](float dt) { fnCycle(dt); }, kCycleKey);
    // Every touch also reaches the panels and whatever lies below.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    setKeypadEnabled(true);
}

void GameBase::fnScheduleOnce(float seconds, const char* key, std::function<void()> call) {
    if (std::find(m_vecScheduledOnceKeys.begin(), m_vecScheduledOnceKeys.end(), key) == m_vecScheduledOnceKeys.end())
        m_vecScheduledOnceKeys.emplace_back(key);
    unschedule(key);
    scheduleOnce([call = std::move(call)](float) { call(); }, seconds, key);
}

GameBase::~GameBase() {
    // The content goes as in a cloud reload, whatever points into it first; then the rest of the game, and the
    // services last.
    fnReleaseContent();
    removeAndForget(m_pViewChangeLogo);
    removeAndForget(m_pViewChange);
    removeAndForget(m_pAquarium);
    // Only a manager that exists has panels to drop; none is built while the hub goes away.
    if (GameUIMgr::sm_pGameUIMgr != nullptr) GameUIMgr::sm_pGameUIMgr->fnGameResultUIDestroy();
    for (const lumareef::PuzzleKindEntry* kind : lumareef::puzzleKindTable())
        if (!kind->keptWhenLeft) kind->leave(*this);
    removeAndForget(m_pGameTitle);
    fnReleaseLayerManagers();
    // What else hangs on the hub (the light puzzle's kept manager, the flight sprites) goes now, while the
    // services its clean-up may reach still exist.
    removeAllChildrenWithCleanup(true);

    deleteSingleton(GameImageMgr::sm_pImageMgr);
    deleteSingleton(GameJniHelper::sm_pGameJniHelper);
    GameMath::destroyShareGameMath();
    deleteSingleton(GameSound::sm_pSound);
    deleteSingleton(GameADSMgr::sm_pGameADSMgr);

    m_eViewChangeTargetState = eGAME_STATE_START;
    unschedule(kCycleKey);
    if (sm_pGameBase == this) sm_pGameBase = nullptr;
}

// The layer managers keep themselves alive; the ones of this hub's game go with it, so that the next hub of the
// process builds its own and no button, fish or panel pointer of this game reaches it. Each is emptied while it
// is still the singleton (what its children's clean-up reaches must find it), then dropped.
void GameBase::fnReleaseLayerManagers() {
    const auto release = [this](auto*& manager, auto&& empty) {
        auto* node = manager;
        if (!lumareef::hubHolds(this, node)) return;
        empty(*node);
        node->removeFromParentAndCleanup(true);
        manager = nullptr;
        node->release();
    };
    release(GamePopupMgr::sm_pGamePopupMgr, [](GamePopupMgr& popups) { popups.fnPopupDestroy(); });
    release(GameCommonActionMgr::sm_pGameCommonActionMgr, [](GameCommonActionMgr& effects) { effects.fnDestroy(); });
    release(GameUIMgr::sm_pGameUIMgr, [](GameUIMgr& ui) {
        ui.fnGameAquariumUIDestroy();
        ui.fnGamePlayUIDestroy();
        ui.fnGameResultUIDestroy();
        ui.fnGamePlayCongratsUIDesyroy();
    });
    release(GameGuideMgr::sm_pGameGuideMgr, [](GameGuideMgr&) {});
    release(GameTutorialMgr::sm_pGameTutorialMgr, [](GameTutorialMgr&) {});
}
