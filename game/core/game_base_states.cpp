// GameBase state changes: leave the old state, enter the new one, each from its own table entry.
#include <array>
#include <cstdio>

#include "aquarium/aquarium.h"
#include "core/game_base.h"
#include "core/game_base_managers.h"
#include "core/game_jni_helper.h"
#include "core/game_sound.h"
#include "core/game_title.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/user_settings.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "puzzles/all_light/all_light_game_manager.h"
#include "puzzles/bridge/bridge_game_play.h"
#include "puzzles/color_tile/color_tile_game_play.h"
#include "puzzles/fill_one_line/fill_one_line_game_play.h"
#include "puzzles/folding/folding_game_play.h"
#include "puzzles/hexa_glow/game_play_hexa_glow.h"
#include "puzzles/hue/hue_game_play.h"
#include "puzzles/maze_dash/maze_dash_game_play.h"
#include "puzzles/number_link/number_link_game_play.h"
#include "puzzles/one_line/game_play_one_line.h"
#include "puzzles/pipe/pipe_game_play.h"
#include "puzzles/roller_splat/roller_splat_game_play.h"
#include "puzzles/slide/slide_game_play.h"
#include "puzzles/square/square_game_play.h"
#include "puzzles/sudoku/sudoku_game_play.h"
#include "puzzles/tangram/tangram_game_play.h"
#include "puzzles/unblock/unblock_game_play.h"
#include "puzzles/uncross/un_cross_game_play.h"

using lumareef::hubGuideMgr;
using lumareef::hubPopupMgr;
using lumareef::hubTutorialMgr;
using lumareef::hubUIMgr;

struct GameBase::StateActions {
    StateAction leave;  // called with the state being entered
    StateAction enter;  // called with the state just left
};

// One running puzzle screen: how the hub builds, finds, ticks and drops it.
struct GameBase::PuzzleScreenEntry {
    eGAME_STATE state;
    bool (*exists)(const GameBase&);
    void (*create)(GameBase&);
    void (*remove)(GameBase&);
    void (*tick)(GameBase&, float);      // null: the screen is not ticked by the hub
    void (GameData::*dropStageTable)();  // null: the screen keeps no stage table
};

template <class Screen, Screen* GameBase::*Slot>
struct GameBase::PuzzleScreenSlot {
    static bool exists(const GameBase& hub) { return hub.*Slot != nullptr; }
    static void create(GameBase& hub) {
        Screen* screen = new Screen();  // autoreleased by its base; the hub's child link keeps it
        hub.*Slot = screen;
        screen->fnInit();
        hub.addChild(screen, kPuzzleScreenZOrder);
    }
    static void remove(GameBase& hub) {
        if (hub.*Slot == nullptr) return;
        (hub.*Slot)->removeFromParentAndCleanup(true);
        hub.*Slot = nullptr;
    }
    static void tick(GameBase& hub, float dt) {
        if (hub.*Slot != nullptr) (hub.*Slot)->fnTick(dt);
    }
};

namespace {

constexpr int kStateCount = eGAME_STATE_CONGRATS + 1;

constexpr bool isKnownState(int state) { return state >= eGAME_STATE_START && state < kStateCount; }

// Hides the light-puzzle manager; it stays alive for the next visit.
void hideAllLight() {
    if (AllLightGameManager* manager = AllLightGameManager::_sm_SharedAlllightGameManager) manager->setVisible(false);
}

void destroyPuzzlePanels() {
    hubUIMgr()->fnGamePlayUIDestroy();
    hubUIMgr()->fnGameResultUIDestroy();
}

}  // namespace

#define LUMAREEF_SCREEN(state, Screen, slot, tickFn, drop)                                                      \
    GameBase::PuzzleScreenEntry {                                                                               \
        state, &GameBase::PuzzleScreenSlot<Screen, &GameBase::slot>::exists,                                    \
            &GameBase::PuzzleScreenSlot<Screen, &GameBase::slot>::create,                                       \
            &GameBase::PuzzleScreenSlot<Screen, &GameBase::slot>::remove, tickFn, drop                          \
    }
#define LUMAREEF_TICK(Screen, slot) &GameBase::PuzzleScreenSlot<Screen, &GameBase::slot>::tick

const GameBase::PuzzleScreenEntry* GameBase::fnPuzzleScreenEntry(eGAME_STATE state) {
    static const std::array<PuzzleScreenEntry, eGAME_STATE_BRIDGE - eGAME_STATE_NUMBER_LINK + 1> kScreens = {{
        LUMAREEF_SCREEN(eGAME_STATE_NUMBER_LINK, NumberLinkGamePlay, m_pNumberLinkGamePlay, nullptr,
                        &GameData::fnDestroyNumberLinkData),
        LUMAREEF_SCREEN(eGAME_STATE_HEXA_GLOW, GamePlayHexaGlow, m_pGamePlayHexaGlow,
                        LUMAREEF_TICK(GamePlayHexaGlow, m_pGamePlayHexaGlow), &GameData::fnHexaMapDataDestroy),
        LUMAREEF_SCREEN(eGAME_STATE_ONE_LINE, GamePlayOneLine, m_pGamePlayOneLine,
                        LUMAREEF_TICK(GamePlayOneLine, m_pGamePlayOneLine), &GameData::fnOneLineDataDestroy),
        LUMAREEF_SCREEN(eGAME_STATE_SLIDE, SlideGamePlay, m_pSlideGamePlay, nullptr, &GameData::fnSlideDestroy),
        LUMAREEF_SCREEN(eGAME_STATE_SQUARE, SquareGamePlay, m_pSquareGamePlay,
                        LUMAREEF_TICK(SquareGamePlay, m_pSquareGamePlay), &GameData::fnSquareDestroy),
        LUMAREEF_SCREEN(eGAME_STATE_FILL_ONE_LINE, FillOneLineGamePlay, m_pFillOneLineGamePlay, nullptr,
                        &GameData::fnFillDestroyData),
        LUMAREEF_SCREEN(eGAME_STATE_PIPE, PipeGamePlay, m_pPipeGamePlay, nullptr, &GameData::fnPipeDataDestroy),
        LUMAREEF_SCREEN(eGAME_STATE_UNBLOCK, UnblockGamePlay, m_pUnblockGamePlay, nullptr,
                        &GameData::fnUnblockDataDestroy),
        LUMAREEF_SCREEN(eGAME_STATE_MAZE_DASH, MazeDashGamePlay, m_pMazeDashGamePlay, nullptr,
                        &GameData::fnDestroyMazeDashData),
        LUMAREEF_SCREEN(eGAME_STATE_HUE, HueGamePlay, m_pHueGamePlay, nullptr, &GameData::fnHueGameDataDestroy),
        LUMAREEF_SCREEN(eGAME_STATE_UNCROSS, UnCrossGamePlay, m_pUnCrossGamePlay, nullptr, nullptr),
        LUMAREEF_SCREEN(eGAME_STATE_ROLLER_SPLAT, RollerSplatGamePlay, m_pRollerSplatGamePlay, nullptr, nullptr),
        LUMAREEF_SCREEN(eGAME_STATE_TANGRAM, TangramGamePlay, m_pTangramGamePlay,
                        LUMAREEF_TICK(TangramGamePlay, m_pTangramGamePlay), &GameData::fnTangramDataDestroy),
        LUMAREEF_SCREEN(eGAME_STATE_SUDOKU, SudokuGamePlay, m_pSudokuGamePlay, nullptr,
                        &GameData::fnSudokuMapDataDestroy),
        LUMAREEF_SCREEN(eGAME_STATE_COLOR_TILE, ColorTileGamePlay, m_pColorTileGamePlay, nullptr,
                        &GameData::fnColorTileDataDestroy),
        LUMAREEF_SCREEN(eGAME_STATE_FOLDING, FoldingGamePlay, m_pFoldingGamePlay, nullptr,
                        &GameData::fnFoldingMapDataDestroy),
        LUMAREEF_SCREEN(eGAME_STATE_BRIDGE, BridgeGamePlay, m_pBridgeGamePlay, nullptr,
                        &GameData::fnBridgeDataDestroy),
    }};
    if (state < eGAME_STATE_NUMBER_LINK || state > eGAME_STATE_BRIDGE) return nullptr;
    return &kScreens[static_cast<size_t>(state - eGAME_STATE_NUMBER_LINK)];
}

#undef LUMAREEF_TICK
#undef LUMAREEF_SCREEN

GameBase::StageTableDrop GameBase::fnStageTableDropAt(eGAME_STATE state) {
    const PuzzleScreenEntry* entry = fnPuzzleScreenEntry(state);
    return entry != nullptr ? entry->dropStageTable : nullptr;
}

void GameBase::fnPuzzleScreenTick(float dt) {
    const PuzzleScreenEntry* entry = fnPuzzleScreenEntry(m_eGameState);
    if (entry != nullptr && entry->tick != nullptr) entry->tick(*this, dt);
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
        {&GameBase::fnLeaveAllLight, &GameBase::fnEnterAllLight},       // 29 light puzzle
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

void GameBase::fnBuildAquariumIfAbsent() {
    if (m_pAquarium != nullptr) return;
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
    const PuzzleScreenEntry* entry = fnPuzzleScreenEntry(m_eGameState);
    if (entry == nullptr) return;
    entry->remove(*this);
    if (entry->dropStageTable != nullptr) (GameData::getShareGameData()->*entry->dropStageTable)();
    destroyPuzzlePanels();
}

void GameBase::fnLeaveAllLight(eGAME_STATE to) {
    if (to == eGAME_STATE_VIEW_CHANGE) return;
    hideAllLight();
    destroyPuzzlePanels();
}

// The curtain is closed: whatever screen lay under it goes, in the fixed order of the kinds.
void GameBase::fnLeaveViewChange(eGAME_STATE) {
    static constexpr std::array<eGAME_STATE, 17> kRemovalOrder = {
        eGAME_STATE_NUMBER_LINK, eGAME_STATE_HEXA_GLOW, eGAME_STATE_ONE_LINE,     eGAME_STATE_SLIDE,
        eGAME_STATE_SQUARE,      eGAME_STATE_FILL_ONE_LINE, eGAME_STATE_PIPE,     eGAME_STATE_UNBLOCK,
        eGAME_STATE_MAZE_DASH,   eGAME_STATE_HUE,       eGAME_STATE_UNCROSS,      eGAME_STATE_ROLLER_SPLAT,
        eGAME_STATE_TANGRAM,     eGAME_STATE_SUDOKU,    eGAME_STATE_COLOR_TILE,   eGAME_STATE_BRIDGE,
        eGAME_STATE_FOLDING,
    };
    hubUIMgr()->fnGameAquariumUIDestroy();
    fnRemoveTitle();
    for (eGAME_STATE state : kRemovalOrder) {
        const PuzzleScreenEntry* entry = fnPuzzleScreenEntry(state);
        if (!entry->exists(*this)) continue;
        entry->remove(*this);
        if (entry->dropStageTable != nullptr) (GameData::getShareGameData()->*entry->dropStageTable)();
        destroyPuzzlePanels();
    }
    hideAllLight();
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

void GameBase::fnEnterPuzzleScreen(eGAME_STATE) {
    const PuzzleScreenEntry* entry = fnPuzzleScreenEntry(m_eGameState);
    if (entry != nullptr && !entry->exists(*this)) entry->create(*this);
}

// The light puzzle's manager is one per process: a later visit shows it again and restarts its stage choice.
void GameBase::fnEnterAllLight(eGAME_STATE) {
    if (AllLightGameManager* manager = AllLightGameManager::_sm_SharedAlllightGameManager) {
        manager->setVisible(true);
        manager->ResetGame_SelectStage(0);
        return;
    }
    auto* manager = new AllLightGameManager();  // becomes the shared manager; autoreleased, the hub keeps it
    manager->initGameManager();
    AllLightGameManager::_sm_SharedAlllightGameManager->ResetGame_SelectStage(0);
    addChild(manager, kPuzzleScreenZOrder);
}

void GameBase::fnEnterCongrats(eGAME_STATE from) {
    fnBuildAquariumIfAbsent();
    hubUIMgr()->fnGamePlayCongratsUIView(true, from);
}
