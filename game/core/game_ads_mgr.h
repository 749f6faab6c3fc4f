// GameADSMgr: the reward-offer manager; pays an accepted offer to the popup that asked for it.
#pragma once

#include "popup/popup_numbers.h"

// Final: virtual accessors but, by design, no virtual destructor.
class GameADSMgr final {
public:
    static GameADSMgr* getShareGameADSMgr();
    static GameADSMgr* sm_pGameADSMgr;

    GameADSMgr() = default;
    ~GameADSMgr() = default;
    GameADSMgr(const GameADSMgr&) = delete;
    GameADSMgr& operator=(const GameADSMgr&) = delete;

    // The popup waiting for a reward; ePOPUP_NUMBER_NONE when none waits.
    virtual ePOPUP_NUMBER getPopupNumber() const { return m_ePopupNumber; }
    virtual void setPopupNumber(ePOPUP_NUMBER kind) { m_ePopupNumber = kind; }

    // Every frame in every state; delivers a reward the host has confirmed.
    void fnTick(float dt);

private:
    ePOPUP_NUMBER m_ePopupNumber = ePOPUP_NUMBER_NONE;
};
