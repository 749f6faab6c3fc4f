// GameBase: the hub layer under the main scene: game state, running screens, frame cycle and cross-screen flags.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/aquarium_enums.h"
#include "base/game_enums.h"
#include "engine/event.h"
#include "engine/scene.h"
#include "engine/types.h"

namespace eng {
class Sprite;
class ParticleSystem;
namespace ui {
class Button;
}
}  // namespace eng
namespace lumareef {
struct PuzzleKindEntry;
}

class NumberLinkGamePlay;
class GamePlayHexaGlow;
class GamePlayOneLine;
class SquareGamePlay;
class SlideGamePlay;
class FillOneLineGamePlay;
class PipeGamePlay;
class UnblockGamePlay;
class MazeDashGamePlay;
class HueGamePlay;
class UnCrossGamePlay;
class RollerSplatGamePlay;
class TangramGamePlay;
class SudokuGamePlay;
class ColorTileGamePlay;
class BridgeGamePlay;
class FoldingGamePlay;
class Aquarium;
class GameTitle;
class GameData;
struct tagPUZZLEGAMEINFO;
struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;

class GameBase : public eng::Layer {
public:
    static constexpr int kCoinSpriteCount = 20;
    static constexpr int kExpSpriteCount = 20;
    static constexpr int kCumulativeBubbleCount = 5;
    // Local z-orders of the hub's children.
    static constexpr int kPuzzleScreenZOrder = 500;
    static constexpr int kUIMgrZOrder = 1000;
    static constexpr int kPopupMgrZOrder = 2000;
    static constexpr int kGuideZOrder = 3000;
    // First-launch wait for the games-service answer, in seconds.
    static constexpr float kFirstStartSignInWait = 15.f;

    // The singleton, built on first use; never null.
    // Inline: the frame asks for it inside its loops.
    static GameBase* getShareGameBase() { return sm_pGameBase != nullptr ? sm_pGameBase : createShareGameBase(); }
    static GameBase* createShareGameBase();
    static GameBase* sm_pGameBase;

    const char* typeName() const override { return "GameBase"; }

    // --- touch routing and back key ---
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    // --- running screens (null when not running) ---
    virtual NumberLinkGamePlay* getNumberLinkGamePlay() const { return m_pNumberLinkGamePlay; }
    virtual void setNumberLinkGamePlay(NumberLinkGamePlay* v) { m_pNumberLinkGamePlay = v; }
    virtual GamePlayHexaGlow* getGamePlayHexaGlow() const { return m_pGamePlayHexaGlow; }
    virtual void setGamePlayHexaGlow(GamePlayHexaGlow* v) { m_pGamePlayHexaGlow = v; }
    virtual GamePlayOneLine* getGamePlayOneLine() const { return m_pGamePlayOneLine; }
    virtual void setGamePlayOneLine(GamePlayOneLine* v) { m_pGamePlayOneLine = v; }
    virtual SquareGamePlay* getSquareGamePlay() const { return m_pSquareGamePlay; }
    virtual void setSquareGamePlay(SquareGamePlay* v) { m_pSquareGamePlay = v; }
    virtual SlideGamePlay* getSlideGamePlay() const { return m_pSlideGamePlay; }
    virtual void setSlideGamePlay(SlideGamePlay* v) { m_pSlideGamePlay = v; }
    virtual FillOneLineGamePlay* getFillOneLineGamePlay() const { return m_pFillOneLineGamePlay; }
    virtual void setFillOneLineGamePlay(FillOneLineGamePlay* v) { m_pFillOneLineGamePlay = v; }
    virtual PipeGamePlay* getPipeGamePlay() const { return m_pPipeGamePlay; }
    virtual void setPipeGamePlay(PipeGamePlay* v) { m_pPipeGamePlay = v; }
    virtual UnblockGamePlay* getUnblockGamePlay() const { return m_pUnblockGamePlay; }
    virtual void setUnblockGamePlay(UnblockGamePlay* v) { m_pUnblockGamePlay = v; }
    virtual MazeDashGamePlay* getMazeDashGamePlay() const { return m_pMazeDashGamePlay; }
    virtual void setMazeDashGamePlay(MazeDashGamePlay* v) { m_pMazeDashGamePlay = v; }
    virtual HueGamePlay* getHueGamePlay() const { return m_pHueGamePlay; }
    virtual void setHueGamePlay(HueGamePlay* v) { m_pHueGamePlay = v; }
    virtual UnCrossGamePlay* getUnCrossGamePlay() const { return m_pUnCrossGamePlay; }
    virtual void setUnCrossGamePlay(UnCrossGamePlay* v) { m_pUnCrossGamePlay = v; }
    virtual RollerSplatGamePlay* getRollerSplatGamePlay() const { return m_pRollerSplatGamePlay; }
    virtual void setRollerSplatGamePlay(RollerSplatGamePlay* v) { m_pRollerSplatGamePlay = v; }
    virtual TangramGamePlay* getTangramGamePlay() const { return m_pTangramGamePlay; }
    virtual void setTangramGamePlay(TangramGamePlay* v) { m_pTangramGamePlay = v; }
    virtual SudokuGamePlay* getSudokuGamePlay() const { return m_pSudokuGamePlay; }
    virtual void setSudokuGamePlay(SudokuGamePlay* v) { m_pSudokuGamePlay = v; }
    virtual ColorTileGamePlay* getColorTileGamePlay() const { return m_pColorTileGamePlay; }
    virtual void setColorTileGamePlay(ColorTileGamePlay* v) { m_pColorTileGamePlay = v; }
    virtual BridgeGamePlay* getBridgeGamePlay() const { return m_pBridgeGamePlay; }
    virtual void setBridgeGamePlay(BridgeGamePlay* v) { m_pBridgeGamePlay = v; }
    virtual FoldingGamePlay* getFoldingGamePlay() const { return m_pFoldingGamePlay; }
    virtual void setFoldingGamePlay(FoldingGamePlay* v) { m_pFoldingGamePlay = v; }
    virtual Aquarium* getAquarium() const { return m_pAquarium; }
    virtual void setAquarium(Aquarium* v) { m_pAquarium = v; }
    virtual GameTitle* getGameTitle() const { return m_pGameTitle; }
    virtual void setGameTitle(GameTitle* v) { m_pGameTitle = v; }

    // --- screen-change curtain ---
    virtual eng::Sprite* getViewChange() const { return m_pViewChange; }
    virtual void setViewChange(eng::Sprite* v) { m_pViewChange = v; }

    // --- coin and experience flights, offline-coin bubbles ---
    virtual int getCoinActionCount() const { return m_nCoinActionCount; }
    virtual void setCoinActionCount(int v) { m_nCoinActionCount = v; }
    virtual int getExpActionCount() const { return m_nExpActionCount; }
    virtual void setExpActionCount(int v) { m_nExpActionCount = v; }
    virtual int getBeforeCoin() const { return m_nBeforeCoin; }
    virtual void setBeforeCoin(int v) { m_nBeforeCoin = v; }
    virtual int getCumulativeTotalCoinCount() const { return m_nCumulativeTotalCoinCount; }
    virtual void setCumulativeTotalCoinCount(int v) { m_nCumulativeTotalCoinCount = v; }
    virtual bool getisCumulativeCoins() const { return m_bisCumulativeCoins; }
    virtual void setisCumulativeCoins(bool v) { m_bisCumulativeCoins = v; }
    virtual int getCumulativeCoinActionCount() const { return m_nCumulativeCoinActionCount; }
    virtual void setCumulativeCoinActionCount(int v) { m_nCumulativeCoinActionCount = v; }

    // --- start-up and the way into the aquarium ---
    virtual bool getAppStart() const { return m_bAppStart; }
    virtual void setAppStart(bool v) { m_bAppStart = v; }
    virtual bool getFromTItle() const { return m_bFromTItle; }
    virtual void setFromTItle(bool v) { m_bFromTItle = v; }
    virtual bool getMomoryCheck() const { return m_bMomoryCheck; }
    virtual void setMomoryCheck(bool v) { m_bMomoryCheck = v; }

    // --- aquarium ---
    virtual bool getBreedAction() const { return m_bBreedAction; }
    virtual void setBreedAction(bool v) { m_bBreedAction = v; }
    virtual bool getFeedAction() const { return m_bFeedAction; }
    virtual void setFeedAction(bool v) { m_bFeedAction = v; }
    virtual float getEMotionLockTimer() const { return m_fEMotionLockTimer; }
    virtual void setEMotionLockTimer(float v) { m_fEMotionLockTimer = v; }
    virtual bool getAquariumRouletteIconFirstAction() const { return m_bAquariumRouletteIconFirstAction; }
    virtual void setAquariumRouletteIconFirstAction(bool v) { m_bAquariumRouletteIconFirstAction = v; }
    virtual bool getCreatureShopWordTapOpen() const { return m_bCreatureShopWordTapOpen; }
    virtual void setCreatureShopWordTapOpen(bool v) { m_bCreatureShopWordTapOpen = v; }

    // --- unlocks and trials waiting to be announced ---
    virtual tagPUZZLEGAMEINFO* getPuzzleOpenGameInfo() const { return m_pPuzzleOpenGameInfo; }
    virtual void setPuzzleOpenGameInfo(tagPUZZLEGAMEINFO* v) { m_pPuzzleOpenGameInfo = v; }
    virtual tagAQUARIUMFISHDATA* getAquariumOpenFishData() const { return m_pAquariumOpenFishData; }
    virtual void setAquariumOpenFishData(tagAQUARIUMFISHDATA* v) { m_pAquariumOpenFishData = v; }
    virtual tagAQUARIUMDECODATA* getAquariumOpenDecoData() const { return m_pAquariumOpenDecoData; }
    virtual void setAquariumOpenDecoData(tagAQUARIUMDECODATA* v) { m_pAquariumOpenDecoData = v; }
    virtual eGAME_NAME getEndOfExperience() const { return m_eEndOfExperience; }
    virtual void setEndOfExperience(eGAME_NAME v) { m_eEndOfExperience = v; }

    // --- cloud save and load ---
    virtual eCLOUD_DATA_KIND getCloudDataKind() const { return m_eCloudDataKind; }
    virtual void setCloudDataKind(eCLOUD_DATA_KIND v) { m_eCloudDataKind = v; }
    virtual eCLOUD_LODING_STAT getCloudLoadingStat() const { return m_eCloudLoadingStat; }
    virtual void setCloudLoadingStat(eCLOUD_LODING_STAT v) { m_eCloudLoadingStat = v; }
    virtual std::string getCloudLoadingDataForAndroid() const { return m_strCloudLoadingDataForAndroid; }
    virtual void setCloudLoadingDataForAndroid(const std::string& v) { m_strCloudLoadingDataForAndroid = v; }
    virtual float getFirstStartCloudDataLodingDelayTimer() const { return m_fFirstStartCloudDataLodingDelayTimer; }
    virtual void setFirstStartCloudDataLodingDelayTimer(float v) { m_fFirstStartCloudDataLodingDelayTimer = v; }
    virtual bool getCloudLoadSuccessPopup() const { return m_bCloudLoadSuccessPopup; }
    virtual void setCloudLoadSuccessPopup(bool v) { m_bCloudLoadSuccessPopup = v; }
    virtual int getCloudSaveResult() const { return m_nCloudSaveResult; }
    virtual void setCloudSaveResult(int v) { m_nCloudSaveResult = v; }
    virtual int getCloudResultShowDelayTime() const { return m_nCloudResultShowDelayTime; }
    virtual void setCloudResultShowDelayTime(int v) { m_nCloudResultShowDelayTime = v; }
    virtual int getCloudLoadingDelayTime() const { return m_nCloudLoadingDelayTime; }
    virtual void setCloudLoadingDelayTime(int v) { m_nCloudLoadingDelayTime = v; }
    virtual int getCloudLoadingFailDelayTime() const { return m_nCloudLoadingFailDelayTime; }
    virtual void setCloudLoadingFailDelayTime(int v) { m_nCloudLoadingFailDelayTime = v; }

    // --- puzzle play, results and daily missions ---
    virtual bool getHintValueZero() const { return m_bHintValueZero; }
    virtual void setHintValueZero(bool v) { m_bHintValueZero = v; }
    virtual int getNextStageActionTouch() const { return m_nNextStageActionTouch; }
    virtual void setNextStageActionTouch(int v) { m_nNextStageActionTouch = v; }
    virtual ePUZZLE_IN_STATE getPuzzleGameInState() const { return m_ePuzzleGameInState; }
    virtual void setPuzzleGameInState(ePUZZLE_IN_STATE v) { m_ePuzzleGameInState = v; }
    virtual bool getHomeBtnVIsible() const { return m_bHomeBtnVIsible; }
    virtual void setHomeBtnVIsible(bool v) { m_bHomeBtnVIsible = v; }
    virtual int getDelayResultRoulettePuzzleClearCount() const { return m_nDelayResultRoulettePuzzleClearCount; }
    virtual void setDelayResultRoulettePuzzleClearCount(int v) { m_nDelayResultRoulettePuzzleClearCount = v; }
    virtual bool getDailyMissionCompletePopupOpen() const { return m_bDailyMissionCompletePopupOpen; }
    virtual void setDailyMissionCompletePopupOpen(bool v) { m_bDailyMissionCompletePopupOpen = v; }
    // A clear in daily-mission play unlocked something; the in-puzzle panel reads and clears it.
    virtual bool getDailyMissionNewCreature() const { return m_bDailyMissionNewCreature; }
    virtual void setDailyMissionNewCreature(bool v) { m_bDailyMissionNewCreature = v; }

    // --- guides ---
    virtual int getFirstObjectOpenTrigger() const { return m_nFirstObjectOpenTrigger; }
    virtual void setFirstObjectOpenTrigger(int v) { m_nFirstObjectOpenTrigger = v; }
    virtual float getGuideKind5View() const { return m_fGuideKind5View; }
    virtual void setGuideKind5View(float v) { m_fGuideKind5View = v; }

    // --- achievements and ads ---
    virtual bool getAchievementUpdateCheck() const { return m_bAchievementUpdateCheck; }
    virtual void setAchievementUpdateCheck(bool v) { m_bAchievementUpdateCheck = v; }
    virtual bool getADSInAppPuase() const { return m_bADSInAppPuase; }
    virtual void setADSInAppPuase(bool v) { m_bADSInAppPuase = v; }

    // --- game state (game_base_states.cpp) ---
    eGAME_STATE getGameState() const { return m_eGameState; }
    eGAME_NAME fnGetGameNameAtGameState() const;
    bool fnIsPuzzleGame() const;
    // Leave the old state, enter the new one; nothing for an unchanged state.
    void fnChangeState(eGAME_STATE state);

    // --- frame cycle and start-up (game_base_cycle.cpp) ---
    void fnCycle(float dt);
    bool isTermsShow();
    float getIdleGuideThreshold() const { return m_fIdleGuideThreshold; }
    float getResultRouletteWaitTimer() const { return m_fResultRouletteWaitTimer; }

    // --- screen-change curtain (game_base_curtain.cpp) ---
    void fnViewChangeCreate(eGAME_STATE target, eCHANGE_SCREEN kind);
    void fnViewChangeStateChange();
    void fnViewChangeEnd();
    void fnViewChangeDestroy();
    void fnViewChangePaticleHide();

    // --- puzzle dispatch (game_base_dispatch.cpp) ---
    void fnNextStage();
    void fnStageReset();
    void fnUndo();
    void fnHint();
    bool fnPuzzlePlayTutorial();
    void fnPuzzleVisible(bool visible);
    void fnColorBlindnessChangeGame();
    int fnGetCurrentStage();
    bool fnUndoVisible() const;
    void fnChangeMapImg() {}
    // A puzzle screen found no record for its stage: one log line, then the curtain back to the aquarium.
    void fnPuzzleStageMissing(eGAME_NAME kind, int stage);
    void fnResultAction() {}
    void fnCahngeMapImgColor(eng::Color3B) {}

    // --- coin and experience flights, offline-coin bubbles (game_base_flights.cpp) ---
    float fnCoinAction(eng::Vec2 start, eng::Vec2 end, bool);
    void fnExpAction(eng::Vec2 start, eng::Vec2 end, float delay);
    void fnCumulativeCoinImgCreate(float delay);
    void fnCumulativeCoinStartAction(eng::Sprite* bubble);
    void fnCoinActionComplete();
    void fnExpActionComplete();
    void fnCumulativeCoinActionComplete(eng::Node* sprite);
    void fnCumulativeCoinRepeatAction(eng::Node* sprite);
    void fnCumulativeCoinPaticleRelease(eng::Node* particle);
    void fnCoinUpdate();

    // --- notifications, cloud reload and other hub services (game_base_services.cpp) ---
    void fnNotificationCancel();
    void fnNotificationSetting();
    void fnCloudLoadGameReload(bool restart);
    // The start-up exchange's cloud text: the player records decide, then the hub applies a restore once
    // that decision has returned (a restore deletes the records that made it).
    void fnCloudDataCompareApply(const std::string& text);
    void fnEndOfExperiencePopupOpen();
    bool fnResultRouletteOpenCheck();
    void fnResultRouletteOpenCheckInit();
    // Whether the aquarium added the fish (only in the title and aquarium states).
    bool fnFishLoading(tagAQUARIUMFISHDATA* data, eAQUARIUM_COLOR_KIND color, eAQUARIUM_FISH_SIZE_KIND size,
                       eWHERE_ADD_CREATURE where);
    // Whether the aquarium took the decoration (only in the title and aquarium states).
    bool fnDecoLoading(tagAQUARIUMDECODATA* data, eAQUARIUM_COLOR_KIND color, eng::Vec2 position,
                       eWHERE_ADD_CREATURE where);
    void fnFishFeeding(eng::ui::Button* button);
    void fnCreatureNameChange();
    void fnEMotionListSetting(eMOTION_LIST emotion);

    // --- read-only views for the shell's own tests and trace ---
    const std::array<eng::Sprite*, kCoinSpriteCount>& getCoinSprites() const { return m_arrCoinSprites; }
    const std::array<eng::Sprite*, kCumulativeBubbleCount>& getCumulativeBubbles() const {
        return m_arrCumulativeBubbles;
    }
    eng::ParticleSystem* getViewChangeParticle() const { return m_pViewChangeParticle.get(); }
    eng::Sprite* getViewChangeLogo() const { return m_pViewChangeLogo; }
    bool isViewChangeApplied() const { return m_bViewChangeApplied; }
    eGAME_STATE getViewChangeTargetState() const { return m_eViewChangeTargetState; }
    eCHANGE_SCREEN getViewChangeKind() const { return m_eViewChangeKind; }
    // The state left on the last change into the congratulation state, 0 otherwise.
    eGAME_STATE getBeforeCongratsState() const { return m_eBeforeCongratsState; }
    // Told of every state change (old, new) once the new state is stored, before its enter action.
    using StateChangeObserver = std::function<void(eGAME_STATE from, eGAME_STATE to)>;
    void setStateChangeObserver(StateChangeObserver observer) { m_fnStateChangeObserver = std::move(observer); }
    // Told of every call the hub forwards to a running puzzle screen, as "Class::method(arguments)".
    using PuzzleCallObserver = std::function<void(const std::string& call)>;
    void setPuzzleCallObserver(PuzzleCallObserver observer) { m_fnPuzzleCallObserver = std::move(observer); }
    bool hasPuzzleCallObserver() const { return static_cast<bool>(m_fnPuzzleCallObserver); }
    void fnNotePuzzleCall(const std::string& call) const {
        if (m_fnPuzzleCallObserver) m_fnPuzzleCallObserver(call);
    }
    // The content table a puzzle state drops when its screen goes; null for none (and outside 12..28).
    using StageTableDrop = void (GameData::*)();
    static StageTableDrop fnStageTableDropAt(eGAME_STATE state);

    GameBase();
    ~GameBase() override;

private:
    // Per-state leave and enter actions (game_base_states.cpp); `other` is the state entered or left.
    using StateAction = void (GameBase::*)(eGAME_STATE other);
    struct StateActions;
    // Ticks the running screen of the current state when that kind is ticked by the hub.
    void fnPuzzleScreenTick(float dt);
    void fnLeaveStart(eGAME_STATE to);
    void fnLeaveNothing(eGAME_STATE) {}
    void fnLeaveTitle(eGAME_STATE to);
    void fnLeaveAquarium(eGAME_STATE to);
    void fnLeavePuzzleScreen(eGAME_STATE to);
    // The kind's screen leaves the hub (the light manager is hidden), with its stage table and panels.
    void fnDropPuzzleScreen(const lumareef::PuzzleKindEntry& entry);
    void fnLeaveViewChange(eGAME_STATE to);
    void fnLeaveAquariumChange(eGAME_STATE to);
    void fnLeaveCongrats(eGAME_STATE to);
    void fnEnterNothing(eGAME_STATE) {}
    void fnEnterTerms(eGAME_STATE from);
    void fnEnterGoogleLogin(eGAME_STATE from);
    void fnEnterMemoryCheck(eGAME_STATE from);
    void fnEnterSoundLoad(eGAME_STATE from);
    void fnEnterDataLoad(eGAME_STATE from);
    void fnEnterDeviceCheck(eGAME_STATE from);
    void fnEnterNotification(eGAME_STATE from);
    void fnEnterTitle(eGAME_STATE from);
    void fnEnterAquarium(eGAME_STATE from);
    void fnEnterPuzzleScreen(eGAME_STATE from);
    void fnEnterCongrats(eGAME_STATE from);
    void fnBuildAquariumIfAbsent();
    void fnRemoveAquarium();
    void fnRemoveTitle();
    void fnAquariumEntryPopupChain();
    static const StateActions& fnStateActions(eGAME_STATE state);

    // Frees the content and player records, after everything that points into them (game_base_services.cpp).
    void fnReleaseContent();
    // Drops the layer managers this hub holds, with their popups, effects, panels and guides.
    void fnReleaseLayerManagers();
    // Reload steps (game_base_services.cpp): what holds the old records or a pending change goes first.
    void fnReloadStopCurtain();
    void fnReloadReleaseScreens();
    void fnReloadCancelPending();

    // A one-shot call on the hub, timed afresh when one of the same key is pending. Every one-shot the hub
    // schedules on itself goes through here, so that the reload can cancel them all and keep the frame cycle.
    void fnScheduleOnce(float seconds, const char* key, std::function<void()> call);

    // Frame-cycle steps (game_base_cycle.cpp).
    void fnCycleStartUp(float dt);
    void fnCycleGoogleLogin(float dt);
    void fnCycleTitleAndAquarium(float dt);
    void fnCyclePuzzleTick(float dt);
    void fnCyclePuzzleManagers(float dt);
    void fnCycleAquariumManagers(float dt);
    void fnCycleIdlePlayGuide(float dt);
    void fnCycleCloudAndTimers(float dt);

    // Running screens, null when not running. The aquarium and the title are children of the hub, which owns them.
    NumberLinkGamePlay* m_pNumberLinkGamePlay = nullptr;
    GamePlayHexaGlow* m_pGamePlayHexaGlow = nullptr;
    GamePlayOneLine* m_pGamePlayOneLine = nullptr;
    SquareGamePlay* m_pSquareGamePlay = nullptr;
    SlideGamePlay* m_pSlideGamePlay = nullptr;
    FillOneLineGamePlay* m_pFillOneLineGamePlay = nullptr;
    PipeGamePlay* m_pPipeGamePlay = nullptr;
    UnblockGamePlay* m_pUnblockGamePlay = nullptr;
    MazeDashGamePlay* m_pMazeDashGamePlay = nullptr;
    HueGamePlay* m_pHueGamePlay = nullptr;
    UnCrossGamePlay* m_pUnCrossGamePlay = nullptr;
    RollerSplatGamePlay* m_pRollerSplatGamePlay = nullptr;
    TangramGamePlay* m_pTangramGamePlay = nullptr;
    SudokuGamePlay* m_pSudokuGamePlay = nullptr;
    ColorTileGamePlay* m_pColorTileGamePlay = nullptr;
    BridgeGamePlay* m_pBridgeGamePlay = nullptr;
    FoldingGamePlay* m_pFoldingGamePlay = nullptr;
    Aquarium* m_pAquarium = nullptr;
    GameTitle* m_pGameTitle = nullptr;

    // Game state.
    eGAME_STATE m_eGameState = eGAME_STATE_START;
    eGAME_STATE m_eBeforeCongratsState = eGAME_STATE_START;

    // Screen-change curtain.
    // Held while known: the burst removes itself when it runs out, possibly before the hub forgets it.
    eng::RefPtr<eng::ParticleSystem> m_pViewChangeParticle;
    eng::Sprite* m_pViewChange = nullptr;
    eng::Sprite* m_pViewChangeLogo = nullptr;
    bool m_bViewChangeApplied = false;
    eGAME_STATE m_eViewChangeTargetState = eGAME_STATE_START;
    eCHANGE_SCREEN m_eViewChangeKind = eCHANGE_SCREEN_NONE;

    // One-shot calls on the hub.
    std::vector<std::string> m_vecScheduledOnceKeys;  // every key fnScheduleOnce has used

    // Coin and experience flights, offline-coin bubbles; the sprites are made on first use.
    std::array<eng::Sprite*, kCoinSpriteCount> m_arrCoinSprites{};
    std::array<eng::Sprite*, kExpSpriteCount> m_arrExpSprites{};
    std::array<eng::Sprite*, kCumulativeBubbleCount> m_arrCumulativeBubbles{};
    int m_nCoinActionCount = kCoinSpriteCount;  // 20: no coin flight
    int m_nExpActionCount = kExpSpriteCount;
    bool m_bExpActionRunning = false;
    int m_nBeforeCoin = 0;
    int m_nCumulativeTotalCoinCount = 1;
    bool m_bisCumulativeCoins = false;
    int m_nCumulativeCoinActionCount = 5;

    // Start-up and the way into the aquarium.
    bool m_bAppStart = false;
    bool m_bFromTItle = false;
    bool m_bMomoryCheck = true;

    // Aquarium.
    bool m_bBreedAction = false;
    bool m_bFeedAction = false;
    float m_fEMotionLockTimer = 0.f;  // seconds
    bool m_bAquariumRouletteIconFirstAction = false;
    bool m_bCreatureShopWordTapOpen = false;

    // Unlocks and trials waiting to be announced.
    tagPUZZLEGAMEINFO* m_pPuzzleOpenGameInfo = nullptr;
    tagAQUARIUMFISHDATA* m_pAquariumOpenFishData = nullptr;
    tagAQUARIUMDECODATA* m_pAquariumOpenDecoData = nullptr;
    eGAME_NAME m_eEndOfExperience = eGAME_NAME_NONE;

    // Cloud save and load.
    eCLOUD_DATA_KIND m_eCloudDataKind = eCLOUD_DATA_KIND_NONE;
    eCLOUD_LODING_STAT m_eCloudLoadingStat = eCLOUD_LODING_STAT_NONE;
    std::string m_strCloudLoadingDataForAndroid;
    float m_fFirstStartCloudDataLodingDelayTimer = 0.f;  // seconds
    bool m_bCloudLoadSuccessPopup = false;
    int m_nCloudSaveResult = 0;
    int m_nCloudResultShowDelayTime = 0;   // frames
    int m_nCloudLoadingDelayTime = 0;      // frames
    int m_nCloudLoadingFailDelayTime = 0;  // frames

    // Puzzle play, results and daily missions.
    bool m_bHintValueZero = false;
    int m_nNextStageActionTouch = 0;
    ePUZZLE_IN_STATE m_ePuzzleGameInState = ePUZZLE_IN_STATE_NORMAL;
    bool m_bHomeBtnVIsible = false;
    int m_nDelayResultRoulettePuzzleClearCount = 0;
    float m_fResultRouletteWaitTimer = 120.f;  // seconds
    bool m_bDailyMissionCompletePopupOpen = false;
    bool m_bDailyMissionNewCreature = false;

    // Guides.
    int m_nFirstObjectOpenTrigger = 0;
    float m_fGuideKind5View = 20.f;  // seconds of idle countdown
    float m_fIdleGuideThreshold = 0.f;  // seconds

    // Achievements and ads.
    bool m_bAchievementUpdateCheck = false;
    bool m_bADSInAppPuase = false;

    // Observers for the shell's tests and trace.
    StateChangeObserver m_fnStateChangeObserver;
    PuzzleCallObserver m_fnPuzzleCallObserver;
};
