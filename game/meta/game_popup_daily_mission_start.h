// GamePopupDailyMissionStart: the start of the day's missions; for now a frame that can announce a fixed-term event.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

struct tagEVENTINFO;

class GamePopupDailyMissionStart : public GamePopupBase {
public:
    // Builds the frame and holds the event running now; the close button closes the popup, with no follow-up.
    void fnInit();
    // The fixed-term event the popup holds; null for none.
    virtual tagEVENTINFO* getEventInfo() const { return m_pEventInfo; }
    virtual void setEventInfo(tagEVENTINFO* event) { m_pEventInfo = event; }
    // Every manager tick while the object exists, shown or not.
    void fnTick(float /*dt*/) {}
    // Hands the held fixed-term event, when there is one, to its announcement.
    void fnFixedTermEventNotification();

    const char* typeName() const override { return "GamePopupDailyMissionStart"; }

private:
    tagEVENTINFO* m_pEventInfo = nullptr;  // a content record; valid until the content is reloaded
};
