// GameUIMgr: the layer that owns the heads-up panels and is the facade through which the game talks to them.
#pragma once

#include <string>

#include "base/aquarium_enums.h"
#include "base/game_enums.h"
#include "engine/scene.h"
#include "engine/types.h"
#include "guide/tutorial_numbers.h"

namespace eng::ui {
class Button;
}
class GamePlayUI;
class GameResult;
class GameAquariumUI;
class GamePlayCongratsUI;
class GameResultDailyMission;
struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;

class GameUIMgr : public eng::Layer {
public:
    // Creates the manager on first use and adds it to the hub at z-order 1000; it keeps itself alive.
    // Inline: the frame asks for it inside its loops.
    static GameUIMgr* getShareGameUIMgr() { return sm_pGameUIMgr != nullptr ? sm_pGameUIMgr : createShareGameUIMgr(); }
    static GameUIMgr* createShareGameUIMgr();
    static GameUIMgr* sm_pGameUIMgr;

    bool init() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    virtual bool getResultAction() const { return m_bResultAction; }
    virtual void setResultAction(bool on) { m_bResultAction = on; }
    virtual int getComeBackAquarium() const { return m_nComeBackAquarium; }
    virtual void setComeBackAquarium(int count) { m_nComeBackAquarium = count; }
    virtual bool getGetFishGuideView() const { return m_bGetFishGuideView; }
    virtual void setGetFishGuideView(bool on) { m_bGetFishGuideView = on; }

    // --- panel display and lifetime ---
    void fnGamePlayUiView(bool show, bool restart);
    void fnGamePlayUIDestroy();
    void fnGameResultUIView(bool show);
    void fnGameResultDailyMissionUIView(bool show);
    void fnDailyMissionVisible(bool visible);
    void fnGameResultUIDestroy();
    void fnGameAquariumUIVIew(bool show);
    void fnGameAquariumUIDestroy();
    void fnGamePlayCongratsUIView(bool show, eGAME_STATE state);
    void fnGamePlayCongratsUIDesyroy();
    void fnReOpenUI();

    // --- in-puzzle panel ---
    void fnGamePlayHintActionInit();
    void fnGamePlayUIResultAction();
    void fnHelpHandAction(bool on);
    void fnTutorialTextInit();
    void fnTutorialTextDestroy();
    void fnSetStringTutorialText(std::string text);
    void Tutorial_LB_setting(int kind);
    void fnUndoBtnOnOff(bool on);
    void fnHintValueChange(int price);
    void fnHardPopupLock(bool on);
    void fnStageChangeLock();
    float fnTopBottomGap();
    bool fnGameResultVisible();

    // --- aquarium panel ---
    bool fnAquariumUITick(float dt);
    void fnExpUpdate(bool flag);
    bool fnTouchTopManuBarCheck(eng::Touch* touch);
    bool fnPositionTopMenuBarCheck(eng::Vec2 point);
    eng::ui::Button* fnAquariumBtnPosition();
    eng::Vec2 fnGameBtnPosition();
    eng::Vec2 fnExpUpdateActionPosition();
    eng::Vec2 fnCreatureChoiseUIPostion();
    bool fnAttendenceFishAction(tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size,
                                eng::Vec2 from);
    bool fnAttendenceDecoAction(tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND colour, eng::Vec2 from);
    void fnFeedTimerVisible(bool visible);
    void fnFeedVisible(bool visible);
    void fnCoinOrEventCoin(eCREATURE_SHOP_OPEN tab);
    void fnAquariumGameTapOpen();

    // --- result panels ---
    int fnResultUICenterValue();
    float fnResultUISpaceHeight();
    void fnResultUIWatchADS();
    // The result panel's offer closed: its take-coins action is accepted again (the payment stays once).
    void fnResultUIRewardADSClose();
    void fnDailyMissionAction();
    eng::Size fnResultBGSize();
    bool fnResultStateBack();
    void fnResultBackApply();

    // --- shared ---
    void fnCoinUpdate();
    eng::Vec2 fnCoinUpdateActionPosition();
    void fnTick(float dt);
    void fnTutorialUISetting(eTUTORIAL_NUM /*step*/) {}
    void fnRePosition() {}

    GamePlayUI* getGamePlayUI() const { return m_pGamePlayUI; }
    GameResult* getGameResult() const { return m_pGameResult; }
    GameAquariumUI* getGameAquariumUI() const { return m_pGameAquariumUI; }
    GamePlayCongratsUI* getGamePlayCongratsUI() const { return m_pGamePlayCongratsUI; }
    GameResultDailyMission* getGameResultDailyMission() const { return m_pGameResultDailyMission; }
    // Seconds left before the untouched aquarium panel hides itself.
    float getIdleTimer() const { return m_fIdleTimer; }
    // The store's review page was opened in this run.
    bool isReviewAsked() const { return m_bReviewAsked; }

    const char* typeName() const override { return "GameUIMgr"; }

private:
    // Creation pattern of every panel: constructor, fnInit, hidden when asked, then the child link.
    template <class Panel>
    Panel* fnCreatePanel(Panel*& slot, bool hidden);
    // True when the panels must not see the touch (it may still skip the reward coin flight).
    bool fnTouchHeldBack();
    void fnReviewPrompt();

    GamePlayUI* m_pGamePlayUI = nullptr;
    GameResult* m_pGameResult = nullptr;
    GameAquariumUI* m_pGameAquariumUI = nullptr;
    GamePlayCongratsUI* m_pGamePlayCongratsUI = nullptr;
    GameResultDailyMission* m_pGameResultDailyMission = nullptr;
    bool m_bResultAction = false;
    bool m_bReviewAsked = false;
    int m_nComeBackAquarium = 0;
    float m_fIdleTimer = 120.f;  // seconds before the untouched aquarium panel hides itself
    bool m_bGetFishGuideView = false;
};
