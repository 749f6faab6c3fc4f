// GameADSMgr: the reward-offer manager; hands an accepted offer's reward to its asker five frames later.
#pragma once

#include "popup/popup_numbers.h"

// Final: virtual accessors but, by design, no virtual destructor.
class GameADSMgr final {
public:
    // Frames from an acceptance to its delivery.
    static constexpr int kDeliveryFrames = 5;

    static GameADSMgr* getShareGameADSMgr();
    static GameADSMgr* sm_pGameADSMgr;

    GameADSMgr() = default;
    ~GameADSMgr() = default;
    GameADSMgr(const GameADSMgr&) = delete;
    GameADSMgr& operator=(const GameADSMgr&) = delete;

    // The popup waiting for its reward; ePOPUP_NUMBER_NONE when none waits.
    virtual ePOPUP_NUMBER getPopupNumber() const { return m_ePopupNumber; }
    virtual void setPopupNumber(ePOPUP_NUMBER kind) { m_ePopupNumber = kind; }

    // The player accepted the offer of a popup kind, or of the result panel when `resultPanel` is set.
    // Replaces any offer still pending. False, with nothing scheduled, when there is nobody to deliver to.
    bool fnWatchRewardADS(ePOPUP_NUMBER popup, bool resultPanel);
    // Every frame in every state; delivers on the fifth tick after the acceptance. The time is not used.
    void fnTick(float dt);

    // Ticks left before the delivery; 0 when nothing is pending.
    int getDeliveryCountdown() const { return m_nDeliveryCountdown; }
    bool getForResultPanel() const { return m_bForResultPanel; }

private:
    void fnDeliver();

    int m_nDeliveryCountdown = 0;
    ePOPUP_NUMBER m_ePopupNumber = ePOPUP_NUMBER_NONE;
    bool m_bForResultPanel = false;
};
