// GameBase state changes: leave the old state, enter the new one, each from its own table entry.
#include <array>
#include <cstdio>

#include "aquarium/aquarium.h"
#include "core/game_base.h"
#include "core/game_base_managers.h"
#include "core/game_jni_helper.h"
#include "core/game_sound.h"
#include "core/game_title.h"
#include "base/puzzle_kind_table.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/user_settings.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "play/daily_mission_pending.h"

using lumareef::hubGuideMgr;
using lumareef::hubPopupMgr;
using lumareef::hubTutorialMgr;
using lumareef::hubUIMgr;

struct GameBase::StateActions {
    StateAction leave;  // called with the state being entered
    StateAction enter;  // called with the state just left
};

namespace {

constexpr int kStateCount = eGAME_STATE_CONGRATS + 1;

constexpr bool isKnownState(int state) { return state >= eGAME_STATE_START && state < kStateCount; }

void destroyPuzzlePanels() {
    hubUIMgr()->fnGamePlayUIDestroy();
    hubUIMgr()->fnGameResultUIDestroy();
}

}  // namespace

GameBase::StageTableDrop GameBase::fnStageTableDropAt(eGAME_STATE state) {
    const lumareef::PuzzleKindEntry* entry = lumareef::puzzleKindEntry(state);
    return entry != nullptr ? entry->dropStageTable : nullptr;
}

void GameBase::fnPuzzleScreenTick(float dt) {
    const lumareef::PuzzleKindEntry* entry = lumareef::puzzleKindEntry(m_eGameState);
    if (entry == nullptr || entry->tick == nullptr) return;
    if (eng::Node* screen = entry->screen(*this)) entry->tick(*screen, dt);
}

const GameBase::StateActions& GameBase::fnStateActions(eGAME_STATE state) {
    static const std::array<StateActions, kStateCount> kActions = {{
        {&GameBase::fnLeaveStart, &GameBase::fnEnterNothing},           // 0 start
        {&GameBase::fnLeaveNothing, &GameBase::fnEnterTerms},           // 1 terms
        {&GameBase::fnLeaveNothing, &GameBase::fnEnterGoogleLogin},     // 2 sign-in
        {&GameBase::fnLeaveNothing, &GameBase::fnEnterMemoryCheck},     // 3
        {&GameBase::fnLeaveNothing, &GameBase::fnEnterNothing},         // 4 ads set-up
        {&GameBase::fnLeaveNothing, &GameBase::fnEnterSoundLoad},       // 5
        {&GameBase::fnLeaveNothing, &GameBase::fnEnterDataLoad},        // 6
        {&GameBase::fnLeaveNothing, &GameBase::fnEnterDeviceCheck},     // 7
        {&GameBase::fnLeaveNothing, &GameBase::fnEnterNothing},         // 8 wait
        {&GameBase::fnLeaveNothing, &GameBase::fnEnterNotification},    // 9
        {&GameBase::fnLeaveTitle, &GameBase::fnEnterTitle},             // 10
        {&GameBase::fnLeaveAquarium, &GameBase::fnEnterAquarium},       // 11
        {&GameBase::fnLeavePuzzleScreen, &GameBase::fnEnterPuzzleScreen},  // 12 number link
        {&GameBase::fnLeavePuzzleScreen, &GameBase::fnEnterPuzzleScreen},  // 13
        {&GameBase::fnLeavePuzzleScreen, &GameBase::fnEnterPuzzleScreen},  // 14
        {&GameBase::fnLeavePuzzleScreen, &GameBase::fnEnterPuzzleScreen},  // 15
        {&GameBase::fnLeavePuzzleScreen, &GameBase::fnEnterPuzzleScreen},  // 16
        {&GameBase::fnLeavePuzzleScreen, &GameBase::fnEnterPuzzleScreen},  // 17
        {&GameBase::fnLeavePuzzleScreen, &GameBase::fnEnterPuzzleScreen},  // 18
        {&GameBase::fnLeavePuzzleScreen, &GameBase::fnEnterPuzzleScreen},  // 19
        {&GameBase::fnLeavePuzzleScreen, &GameBase::fnEnterPuzzleScreen},  // 20
        {&GameBase::fnLeavePuzzleScreen, &GameBase::fnEnterPuzzleScreen},  // 21
        {&GameBase::fnLeavePuzzleScreen, &GameBase::fnEnterPuzzleScreen},  // 22
        {&GameBase::fnLeavePuzzleScreen, &GameBase::fnEnterPuzzleScreen},  // 23
        {&GameBase::fnLeavePuzzleScreen, &GameBase::fnEnterPuzzleScreen},  // 24
        {&GameBase::fnLeavePuzzleScreen, &GameBase::fnEnterPuzzleScreen},  // 25
        {&GameBase::fnLeavePuzzleScreen, &GameBase::fnEnterPuzzleScreen},  // 26
        {&GameBase::fnLeavePuzzleScreen, &GameBase::fnEnterPuzzleScreen},  // 27
        {&GameBase::fnLeavePuzzleScreen, &GameBase::fnEnterPuzzleScreen},  // 28 bridge
        {&GameBase::fnLeavePuzzleScreen, &GameBase::fnEnterPuzzleScreen},  // 29 light puzzle
        {&GameBase::fnLeaveViewChange, &GameBase::fnEnterNothing},      // 30 curtain closed
        {&GameBase::fnLeaveAquariumChange, &GameBase::fnEnterNothing},  // 31 aquarium rebuilt
        {&GameBase::fnLeaveCongrats, &GameBase::fnEnterCongrats},       // 32
    }};
    return kActions[static_cast<size_t>(state)];
}

eGAME_NAME GameBase::fnGetGameNameAtGameState() const { return lumareef::kindOfState(m_eGameState); }

bool GameBase::fnIsPuzzleGame() const { return lumareef::isPuzzleState(m_eGameState); }

void GameBase::fnChangeState(eGAME_STATE state) {
    if (state == m_eGameState) return;
    if (!isKnownState(state)) {
        eng::log("### fnChangeState unknown state = %d ###", static_cast<int>(state));
        return;
    }
    // No back key while the old screen is taken down.
    setKeypadEnabled(false);
    const eGAME_STATE from = m_eGameState;
    (this->*fnStateActions(from).leave)(state);
    m_eBeforeCongratsState = state == eGAME_STATE_CONGRATS ? from : eGAME_STATE_START;
    m_eGameState = state;
    setKeypadEnabled(true);
    if (m_fnStateChangeObserver) m_fnStateChangeObserver(from, state);
    (this->*fnStateActions(state).enter)(from);
}

// --- shared steps ---

// A scene kept from the congratulation state has not had its creatures yet.
void GameBase::fnBuildAquariumIfAbsent() {
    if (m_pAquarium != nullptr) {
        m_pAquarium->fnRestoreCreatures();
        return;
    }
    m_pAquarium = new Aquarium();  // autoreleased by its constructor; the hub's child link keeps it
    m_pAquarium->fnInit();
    addChild(m_pAquarium, 0);
}

void GameBase::fnRemoveAquarium() {
    if (m_pAquarium == nullptr) return;
    m_pAquarium->removeFromParentAndCleanup(true);
    m_pAquarium = nullptr;
}

void GameBase::fnRemoveTitle() {
    if (m_pGameTitle == nullptr) return;
    m_pGameTitle->removeFromParentAndCleanup(true);
    m_pGameTitle = nullptr;
}

// --- leave actions ---

void GameBase::fnLeaveStart(eGAME_STATE) {
    const eng::LocalTime now = eng::localTime(eng::Clock::instance().now());
    char value[16];
    std::snprintf(value, sizeof value, "%02d_%02d", now.hour, now.minute);
    GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog("Start_time", "time", value, nullptr, nullptr,
                                                                      nullptr, nullptr);
}

// Leaving for the closed curtain keeps the old screen visible under it.
void GameBase::fnLeaveTitle(eGAME_STATE to) {
    if (to != eGAME_STATE_VIEW_CHANGE) fnRemoveTitle();
}

void GameBase::fnLeaveAquarium(eGAME_STATE) {
    for (eng::Sprite* bubble : m_arrCumulativeBubbles)
        if (bubble != nullptr) bubble->setVisible(false);
    // Ends a running count-up of collected offline coins.
    if (m_nCumulativeCoinActionCount != m_nCumulativeTotalCoinCount)
        m_nCumulativeCoinActionCount = m_nCumulativeTotalCoinCount;
}

void GameBase::fnLeavePuzzleScreen(eGAME_STATE to) {
    if (to == eGAME_STATE_VIEW_CHANGE) return;
    if (const lumareef::PuzzleKindEntry* entry = lumareef::puzzleKindEntry(m_eGameState)) fnDropPuzzleScreen(*entry);
}

void GameBase::fnDropPuzzleScreen(const lumareef::PuzzleKindEntry& entry) {
    entry.leave(*this);
    if (entry.dropStageTable != nullptr) (GameData::getShareGameData()->*entry.dropStageTable)();
    destroyPuzzlePanels();
}

// The curtain is closed: whatever screen lay under it goes, in the fixed order of the kinds; the light
// puzzle's manager is only hidden.
void GameBase::fnLeaveViewChange(eGAME_STATE) {
    hubUIMgr()->fnGameAquariumUIDestroy();
    fnRemoveTitle();
    for (const lumareef::PuzzleKindEntry* entry : lumareef::puzzleKindsInRemovalOrder()) {
        if (entry->keptWhenLeft) {
            entry->leave(*this);
        } else if (entry->screen(*this) != nullptr) {
            fnDropPuzzleScreen(*entry);
        }
    }
    destroyPuzzlePanels();
}

void GameBase::fnLeaveAquariumChange(eGAME_STATE) {
    lumareef::hubEffectMgr()->fnFastUpBubbleAllDestroy();
    fnRemoveAquarium();
    hubUIMgr()->fnGameAquariumUIDestroy();
}

void GameBase::fnLeaveCongrats(eGAME_STATE) { hubUIMgr()->fnGamePlayCongratsUIDesyroy(); }

// --- enter actions ---

void GameBase::fnEnterTerms(eGAME_STATE) {
    GameData::getShareGameData()->fnReadLanguageData();
    hubPopupMgr()->fnGamePopupTerms();
}

void GameBase::fnEnterGoogleLogin(eGAME_STATE) {
    GameJniHelper* host = GameJniHelper::getShareGameJniHelper();
    host->fnProgressSetting(true);
    GameUserData* user = GameUserData::getShareGameUserData();
    // Not signed in: the frame cycle moves on by itself.
    if (!user->m_bGoogle) return;
    m_eCloudDataKind = eCLOUD_DATA_KIND_SIGN_IN;
    if (user->getFirstStart()) {
        host->fnGoogleLoginStart();
    } else {
        host->fnGoogleLoginOut(true);
        m_fFirstStartCloudDataLodingDelayTimer = kFirstStartSignInWait;
    }
}

void GameBase::fnEnterMemoryCheck(eGAME_STATE) {
    GameJniHelper* host = GameJniHelper::getShareGameJniHelper();
    host->fnMemoryCheck();
    host->fnGetDisPlayJNI();
}

void GameBase::fnEnterSoundLoad(eGAME_STATE) { GameJniHelper::getShareGameJniHelper()->fnPitchSoundLoad(); }

void GameBase::fnEnterDataLoad(eGAME_STATE) {
    fnRemoveAquarium();
    GameData* data = GameData::getShareGameData();
    data->fnSetCurrentEventInfo();
    data->fnReadLanguageData();
    data->fnAchievementRead();
    GameUserData::getShareGameUserData();
}

void GameBase::fnEnterDeviceCheck(eGAME_STATE) { GameJniHelper::getShareGameJniHelper()->fnDeviceDPIHight(); }

void GameBase::fnEnterNotification(eGAME_STATE) {
    fnNotificationCancel();
    fnNotificationSetting();
}

void GameBase::fnEnterTitle(eGAME_STATE) {
    fnBuildAquariumIfAbsent();
    m_pGameTitle = new GameTitle();  // autoreleased by its constructor, which also starts its timeline
    addChild(m_pGameTitle, 0);
    GameJniHelper::getShareGameJniHelper()->fnProgressSetting(false);
    GameSound::getShareGameSound()->fnBGMPlay();
    m_bFromTItle = true;
}

void GameBase::fnEnterAquarium(eGAME_STATE from) {
    GameUserData* user = GameUserData::getShareGameUserData();
    {
        const lumareef::UserDataBatch batch;
        user->fnGoHomeCountUpgrade();
        m_bAchievementUpdateCheck = true;
        user->fnSetLastFeedTimer();
        if (from != eGAME_STATE_NOTIFICATION) user->fnAquariumComeBackCount();
    }
    // A mission step cleared before a kill or a way home without its take is paid here, once.
    lumareef::payPendingMissionReward();
    GameGuideMgr* guide = hubGuideMgr();
    guide->setOnceView(true);
    guide->setAquariumOnceView(true);
    fnBuildAquariumIfAbsent();
    m_bFeedAction = false;
    hubUIMgr()->fnGameAquariumUIVIew(true);
    GameTutorialMgr* tutorial = hubTutorialMgr();
    const bool tutorialBlocks = !tutorial->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false);
    if (tutorialBlocks && tutorial->getTutorialNum() == eTUTORIAL_NUM_NONE) tutorial->fnTutorialTick(0.f);
    // Offline coins wait for their bubbles first; the tutorial keeps the screen to itself.
    if (user->getCumulativeCoins() == 0 && !tutorialBlocks) fnAquariumEntryPopupChain();
    hubUIMgr()->setComeBackAquarium(0);
    m_bFromTItle = false;
}

// The first due popup of the entry chain; each popup's close opens the next one.
void GameBase::fnAquariumEntryPopupChain() { hubPopupMgr()->fnEntryChainStart(false); }

// The screen is built unless it runs already (entered again through the curtain); the light puzzle's manager,
// one per process, is shown again.
void GameBase::fnEnterPuzzleScreen(eGAME_STATE) {
    if (const lumareef::PuzzleKindEntry* entry = lumareef::puzzleKindEntry(m_eGameState)) entry->enter(*this);
}

void GameBase::fnEnterCongrats(eGAME_STATE from) {
    fnBuildAquariumIfAbsent();
    hubUIMgr()->fnGamePlayCongratsUIView(true, from);
}

