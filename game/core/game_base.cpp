// GameBase: the singleton, its construction with the frame cycle and the touch listener, and its destruction.
#include "core/game_base.h"

#include <algorithm>

#include "aquarium/aquarium.h"
#include "core/game_ads_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_jni_helper.h"
#include "core/game_math.h"
#include "core/game_sound.h"
#include "core/game_title.h"
#include "core/game_ui_mgr.h"
#include "core/puzzle_kind_table.h"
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

GameBase* GameBase::getShareGameBase() {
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
    removeAndForget(m_pViewChangeLogo);
    removeAndForget(m_pViewChange);
    removeAndForget(m_pAquarium);
    // Only a manager that exists has panels to drop; none is built while the hub goes away.
    if (GameUIMgr::sm_pGameUIMgr != nullptr) GameUIMgr::sm_pGameUIMgr->fnGameResultUIDestroy();

    deleteSingleton(GameImageMgr::sm_pImageMgr);
    GameData::fnClassDestroy();
    deleteSingleton(GameJniHelper::sm_pGameJniHelper);
    GameMath::destroyShareGameMath();
    deleteSingleton(GameSound::sm_pSound);
    GameUserData::fnClassDestroy();
    deleteSingleton(GameADSMgr::sm_pGameADSMgr);

    // The light puzzle's manager goes with the hub's other children.
    for (const lumareef::PuzzleKindEntry* kind : lumareef::puzzleKindTable())
        if (!kind->keptWhenLeft) kind->leave(*this);
    removeAndForget(m_pGameTitle);
    m_eViewChangeTargetState = eGAME_STATE_START;
    unschedule(kCycleKey);
    if (sm_pGameBase == this) sm_pGameBase = nullptr;
}
