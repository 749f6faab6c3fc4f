// GamePopupMgr: the layer that owns every popup, the stack of open kinds and one opener per kind.
#pragma once

#include <string>
#include <vector>

#include "aquarium/aquarium_enums.h"
#include "core/game_enums.h"
#include "engine/scene.h"
#include "engine/types.h"
#include "guide/tutorial_numbers.h"
#include "popup/popup_numbers.h"

struct tagEVENTINFO;
struct tagPUZZLEGAMEINFO;
struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;
struct tagAQUARIUMBGDATA;

class GamePopupMgr : public eng::Layer {
public:
    // Creates the manager on first use. It keeps itself alive; the hub adds it as its child at z-order 2000.
    static GamePopupMgr* getShareGamePopupMgr();
    static GamePopupMgr* sm_pGamePopupMgr;

    bool init() override;

    virtual bool getLevelUpLock() const { return m_bLevelUpLock; }
    virtual void setLevelUpLock(bool on) { m_bLevelUpLock = on; }

    // Open kinds, bottom first; the last is the top popup.
    const std::vector<ePOPUP_NUMBER>& getPopupStack() const { return m_vecPopupStack; }
    // The top popup's kind; ePOPUP_NUMBER_NONE when none is open.
    ePOPUP_NUMBER fnGetTopPopupNumber() const;
    // Every kind an opener was asked for, in order; no popup can be shown yet.
    const std::vector<ePOPUP_NUMBER>& fnGetRequestedPopups() const { return m_vecRequested; }
    // The last curtain wish given by the aquarium panel's tick.
    bool getCurtainUse() const { return m_bCurtainUse; }

    // --- openers ---
    void fnImgPopupBoxShow(eIMG_POPUP_BOX_TYPE type, std::string title, std::string text, std::string image);
    void fnOneBtnMessagePopupShow(std::string title, std::string text, float curtainOpacity, bool slideIn,
                                  bool withClose);
    void fnGamePopupLackOfCoin();
    void fnGamePopupGooglePlay();
    void fnGamePopupGooglePlayUpdateCount();
    void fnGamePopupAttendance();
    void fnGamePopupExit();
    void fnGamePopupTextPopup(std::string title, std::string text);
    bool fnGamePopupLevelUp(int level, tagPUZZLEGAMEINFO* puzzle, tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco,
                            tagAQUARIUMBGDATA* theme);
    // Opens the pending level-up when the stack is empty; false when nothing opened.
    bool fnGamePopupLevelUpOpen();
    void fnGamePopupCongrats(std::string text, bool countdown);
    void fnGamePopupLockPuzzleGame(std::string image, std::string title, std::string message, std::string extra,
                                   tagPUZZLEGAMEINFO* puzzle);
    void fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN tab, bool flag);
    void fnGamePopupPuzzleList();
    void fnGamePopupHardPuzzle(eGAME_NAME kind, int stage);
    void fnGamePopupEndofExperience(std::string image, std::string title, std::string message, std::string extra,
                                    tagPUZZLEGAMEINFO* puzzle);
    void fnGamePopupGoHome();
    void fnGamePopupCloudSaveLoad(eCLOUD_SAVE_LOAD mode);
    void fnGamePopupTerms();
    void fnGamePopupVIPGetCoin();
    void fnGamePopupRoulette();
    // True exactly when the after-stage roulette opened.
    bool fnGamePopupPuzzleResultRoulette();
    void fnGamePopupEventInfo(tagEVENTINFO* event);
    void fnGamePopupDailyMission();
    void fnGamePopupDailyMissionStart();
    void fnGamePopupNewFixedTermEventNotifiCation(tagEVENTINFO* event);
    void fnGamePopupEventFinishNotice();

    // --- closing, back key, outside touches, ticks ---
    void fnClosePopup(ePOPUP_NUMBER kind);
    void fnAllClosePopup();
    // False when no popup took the key; the hub then handles it.
    bool fnBackKey();
    // The touch location in world coordinates; closes the top popup when it lies outside its frame.
    void fnOutSideTocuhClose(eng::Vec2 point);
    void fnCompleteWatchRewardADS();
    void fnTick(float dt);
    void fnCurtainUse(bool use);

    // --- lifetime ---
    void fnPopupDestroy();
    void fnReleasePopup(ePOPUP_NUMBER kind, bool force, bool keepStack);
    void fnZOrderValue();
    void fnCreatureListRelease();
    void fnAquariumRedDotUpdate();
    void fnTutorialPopupSetting(eTUTORIAL_NUM /*step*/) {}
    // The centre of the screen.
    static eng::Vec2 fnGetFishPosition();
    void fnDrawCallGlobalZOrerChange(eng::Node* node);

    const char* typeName() const override { return "GamePopupMgr"; }

private:
    void fnRequest(ePOPUP_NUMBER kind) { m_vecRequested.push_back(kind); }

    std::vector<ePOPUP_NUMBER> m_vecPopupStack;
    std::vector<ePOPUP_NUMBER> m_vecRequested;
    bool m_bLevelUpLock = false;
    bool m_bCurtainUse = false;
};
