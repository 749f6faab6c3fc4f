// RouletteWheelPopup: the wheel both roulettes share: plate, sectors, lights, pointer, glow and event-coin box;
// the spin, its crediting, the reward show and reward step, and the per-frame pointer and lights. The daily and
// the after-stage roulette differ by their setup and their buttons.
#pragma once

#include <array>
#include <string>

#include "data/records/roulette_news_records.h"
#include "engine/types.h"
#include "meta/roulette_rules.h"
#include "popup/game_popup_base.h"

struct tagROULETTE_DATA;
namespace eng {
class Label;
class Node;
class Sprite;
namespace ui {
class Button;
}
}  // namespace eng

// What tells one roulette from the other.
struct RouletteWheelSetup {
    ePOPUP_NUMBER kind = ePOPUP_NUMBER_NONE;
    eROULETTE_WHERE_OPEN where = eROULETTE_WHERE_OPEN_DAILY;
    eng::Vec2 centre;     // of the ring, the plate and the overlay, in the frame
    float pointerY = 0.f;
    bool refreshCoinsOnDraw = true;  // the event-coin count shows the balance before each spin
    float afterFlightWait = 0.f;     // seconds from the event coins' arrival to what follows it
};

class RouletteWheelPopup : public GamePopupBase {
public:
    // True from a spin (or an offer's request) to the reward step; closing and spinning wait for it.
    virtual bool getStartBtnLock() const { return m_bStartBtnLock; }
    virtual void setStartBtnLock(bool on) { m_bStartBtnLock = on; }

    // An accepted offer: spins once, only when this popup asked for it; a null draw unlocks it again.
    void fnCompleteWatchRewardADS() override;
    // 1 s after the wheel stopped: the darkened wheel with the reward, the particles and the glow.
    void CBRouletteRewardShow();
    // 2.3 s after the reward show: the glow stops and the reward flies.
    void CBRouletteRewardAction();
    void fnEventCoinUpdate();
    // Pointer swing and lights, every frame while shown.
    virtual void fnTick(float dt);

    eng::Sprite* getRing() const { return m_pRing; }
    eng::Sprite* getWheel() const { return m_pWheel; }
    eng::Sprite* getOverlay() const { return m_pOverlay; }
    eng::Sprite* getPointer() const { return m_pPointer; }
    eng::Sprite* getGlow() const { return m_pGlow; }
    eng::Sprite* getLight(bool yellow, int index) const { return (yellow ? m_pYellow : m_pBlue)[index]; }
    eng::Label* getEventCoinLabel() const { return m_pEventCoinLB; }
    eng::ui::Button* getSpinBtn() const { return m_pSpinBtn; }
    const tagROULETTE_DATA* getCurrentReward() const { return m_pCurrentReward; }
    bool getOfferPending() const { return m_offer.pending(); }

protected:
    explicit RouletteWheelPopup(RouletteWheelSetup setup);

    // Light ring, glow, lights, plate with its sectors, centre cap, overlay and pointer.
    void fnBuildWheel(eng::Node* frame);
    // The event-coin box with its top-right corner at `corner` in the frame.
    void fnBuildEventCoinBox(eng::Node* frame, eng::Vec2 corner);
    // An icon and a label side by side in one node, the label `gap` right of the icon and `trailing` free
    // after it; the icon is scaled to `iconWidth`, or kept at its size for 0.
    static eng::Node* fnIconAndLabel(eng::Sprite* icon, float iconWidth, eng::Label* label, float gap,
                                     float trailing);
    // The wheel exists and stands still.
    bool fnWheelIdle() const;
    // Asks for the offer; the popup stays locked until it is delivered.
    void fnAskOffer();
    // Draws the reward and clears the last reward's display; false for a null draw.
    bool fnDrawReward();
    // Turns the wheel to the drawn sector and credits the reward at once; the caller's batch flushes it.
    void fnSpin(bool byOffer);

    // The buttons that hide while the wheel turns.
    virtual void fnHideSpinButtons();
    // The daily roulette unlocks and lays out its buttons first.
    virtual void fnBeforeRewardStep() {}
    // After the event coins reached their box and the setup's wait.
    virtual void fnAfterEventCoinFlight() {}
    // After the reward step's flight started; `kind` is what was paid.
    virtual void fnAfterRewardStep(lumareef::roulette::RewardKind /*kind*/) {}

    eng::Sprite* m_pRing = nullptr;  // the light ring, not kept by the wheel's own members
    eng::Sprite* m_pWheel = nullptr;
    eng::Sprite* m_pOverlay = nullptr;
    eng::Sprite* m_pPointer = nullptr;
    std::array<eng::Sprite*, lumareef::roulette::kSectorCount> m_pDividers{};
    std::array<eng::Sprite*, lumareef::roulette::kLightCount> m_pYellow{};
    std::array<eng::Sprite*, lumareef::roulette::kLightCount> m_pBlue{};
    eng::Sprite* m_pGlow = nullptr;
    eng::Sprite* m_pEventCoin = nullptr;
    eng::Label* m_pEventCoinLB = nullptr;
    eng::ui::Button* m_pSpinBtn = nullptr;
    tagROULETTE_DATA* m_pCurrentReward = nullptr;  // a row of the game data's roulette table
    int32_t m_nLastSector = 0;
    int32_t m_nLastLight = 0;
    float m_fBlinkTimer = 0.f;
    bool m_bStartBtnLock = false;

private:
    void fnAddSector(eng::Sprite* plate, int32_t sector);
    void fnFlyEventCoins();
    void fnToggleLights();

    RouletteWheelSetup m_setup;
    lumareef::roulette::OfferSpinGate m_offer;
};
