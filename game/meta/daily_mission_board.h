// DailyMissionBoardPopup: the board both mission popups show: the path of twenty steps with chests, balloons
// and the indicator, the event's multiplier tags, the countdown to midnight and the start button. The day's
// board and the preview before the puzzles are chosen differ only in the traits of their kind.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/widget.h"
#include "meta/daily_mission_board_rules.h"
#include "popup/game_popup_base.h"

class GamePopupDailyMissionItem;
struct tagDAILYMISSIONINFO;
struct tagEVENTINFO;

class DailyMissionBoardPopup : public GamePopupBase {
public:
    // The curtain and the frame.
    explicit DailyMissionBoardPopup(lumareef::mission_board::BoardKind kind);

    // Builds the whole board from the data as it stands now.
    void fnInit();
    void CBStartBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    // The countdown; a board at zero closes itself.
    void fnTick(float dt);
    // Every balloon but that step's is hidden.
    void fnBalloonsHideUnless(const tagDAILYMISSIONINFO* step);

    virtual tagEVENTINFO* getEventInfo() const { return m_pEventInfo; }
    virtual void setEventInfo(tagEVENTINFO* event) { m_pEventInfo = event; }

    lumareef::mission_board::BoardKind getBoardKind() const { return m_eKind; }
    const std::vector<GamePopupDailyMissionItem*>& getItems() const { return m_vecItems; }
    eng::Node* getBoardBG() const { return m_pBoardBG; }
    eng::Label* getCountdownLabel() const { return m_pCountdownLB; }
    eng::Label* getCaptionLabel() const { return m_pCaptionLB; }
    eng::ui::Button* getStartBtn() const { return m_pStartBtn; }
    float getRemainingSeconds() const { return m_fRemainingSeconds; }
    void setRemainingSeconds(float seconds) { m_fRemainingSeconds = seconds; }
    lumareef::mission_board::StartLook getStartLook() const { return m_eStartLook; }

private:
    void fnBuildCaptionAndTags();
    void fnBuildPath(const tagDAILYMISSIONINFO* current);
    void fnBuildStartButton(const tagDAILYMISSIONINFO* current);
    void fnStart();

    // The items are children of the board picture, which owns them.
    std::vector<GamePopupDailyMissionItem*> m_vecItems;
    eng::Node* m_pBoardBG = nullptr;  // the board picture, or a bare node of its size when it is missing
    eng::Label* m_pCountdownLB = nullptr;
    eng::ui::Button* m_pStartBtn = nullptr;
    std::string m_strCountdownCaption;
    float m_fRemainingSeconds = 0.f;
    tagEVENTINFO* m_pEventInfo = nullptr;  // a content record; valid until the content is reloaded
    eng::Label* m_pCaptionLB = nullptr;
    lumareef::mission_board::BoardKind m_eKind;
    lumareef::mission_board::StartLook m_eStartLook = lumareef::mission_board::StartLook::Hidden;
};
