// GameResultDailyMission: the result panel of daily-mission play, with the board of the day's missions.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/game_ui_base.h"
#include "engine/ref.h"
#include "engine/types.h"

class GameResultDailyMissionItem;
struct tagDAILYMISSIONINFO;
struct tagEVENTINFO;
namespace eng { class Label; class Scale9Sprite; class Sprite; }

class GameResultDailyMission : public GameUiBase {
public:
    GameResultDailyMission() = default;
    ~GameResultDailyMission() override;

    void fnInit() override;
    void fnDestroy() override;
    virtual tagEVENTINFO* getEventInfo() const { return m_pEventInfo; }
    virtual void setEventInfo(tagEVENTINFO* info) { m_pEventInfo = info; }

    // Prepares the board for the step just played; with true also counts the clear for the result roulette.
    void fnShow(bool count);
    void fnTick(float dt);
    // The board's entrance.
    void fnAction();
    void fnCoinUpdate();
    void fnEventCoinUpdate();
    // Shows the bar of kind 1 (coins), 2 (event coins) or 3 (fixed-term coins); any other kind hides all three.
    void fnEventCoinVisible(int kind);
    eng::Vec2 fnCoinActionPosition() const;
    int fnResultUICenterValue() const;
    float fnResultUISpaceHeight() const;
    void fnNextMissionAction();
    void CBGetCoinBtn();
    void fnIndicatorNextStageJump();
    void fnGoNextPuzzleStage();
    void fnNextDailyMissionStage();
    void fnPresentBoxBallonHide(tagDAILYMISSIONINFO* step);
    // A box's letter notice has opened: the board goes on through the arrival once it has closed.
    void awaitLetterNotice() { m_bLetterWait = true; }
    // Coins credited before their flight: the counter leaves them out until the flight starts.
    void holdCoins(int coins) { m_nHeldCoins += coins; }
    int releaseHeldCoins() { return std::exchange(m_nHeldCoins, 0); }

    const std::vector<GameResultDailyMissionItem*>& getItems() const { return m_vecItems; }
    tagDAILYMISSIONINFO* getCurrentStep() const { return m_pCurrentStep; }
    float getSecondsLeft() const { return m_fSecondsLeft; }
    bool getGoNext() const { return m_bGoNext; }
    // The panel has arrived on screen in this showing and opened its box or gone on.
    bool getArrived() const { return m_bArrived; }
    eng::Sprite* getBoard() const { return m_pBoard; }
    eng::Sprite* getIndicator() const { return m_pIndicator; }
    eng::Label* getCountdownLabel() const { return m_pCountdownLB; }
    eng::Scale9Sprite* getBackground() const { return m_pBG.get(); }
    eng::Sprite* getBar(int kind) const;

    const char* typeName() const override { return "GameResultDailyMission"; }

private:
    eng::Sprite* makeBar(const std::string& icon, bool fromSheet, eng::Label*& label, eng::Sprite*& iconOut, int z);
    void fnArrival();

    eng::Label* m_pCoinLB = nullptr;
    eng::Label* m_pEventCoinLB = nullptr;
    eng::Label* m_pFixedTermCoinLB = nullptr;
    eng::Sprite* m_pCoinIcon = nullptr;
    eng::Sprite* m_pEventCoinIcon = nullptr;
    eng::Sprite* m_pFixedTermCoinIcon = nullptr;
    eng::Sprite* m_pCoinBar = nullptr;
    eng::Sprite* m_pEventCoinBar = nullptr;
    eng::Sprite* m_pFixedTermCoinBar = nullptr;
    eng::Sprite* m_pCompleted = nullptr;
    eng::RefPtr<eng::Scale9Sprite> m_pBG;  // a child of the hub, not of the panel
    eng::Sprite* m_pBoard = nullptr;
    eng::Sprite* m_pIndicator = nullptr;
    std::vector<GameResultDailyMissionItem*> m_vecItems;
    eng::Label* m_pCountdownLB = nullptr;
    tagDAILYMISSIONINFO* m_pCurrentStep = nullptr;
    std::string m_strCountdownPrefix;
    tagEVENTINFO* m_pEventInfo = nullptr;
    float m_fSecondsLeft = 0.f;
    int m_nHeldCoins = 0;
    bool m_bGoNext = false;
    bool m_bMovedOn = false;  // the board went on for this showing
    bool m_bInPlay = false;   // shown by the take-coins press, until the way on is taken
    bool m_bArrived = false;  // seen visible since it was last hidden
    bool m_bLetterWait = false;  // a letter notice opened by the box is still to close
};
