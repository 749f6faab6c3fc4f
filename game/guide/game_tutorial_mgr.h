// GameTutorialMgr: the first-run tutorial layer; its gate tells whether a touch may act.
#pragma once

#include "engine/node.h"
#include "engine/scene.h"
#include "guide/tutorial_numbers.h"

namespace eng::ui {
class Button;
}
class FishBase;

class GameTutorialMgr : public eng::Layer {
public:
    // Creates the manager on first use. It keeps itself alive; the hub adds it as its child at z-order 3000.
    // Inline: the frame asks for it inside its loops.
    static GameTutorialMgr* getShareGameTutorialMgr() {
        return sm_pGameTutorialMgr != nullptr ? sm_pGameTutorialMgr : createShareGameTutorialMgr();
    }
    static GameTutorialMgr* createShareGameTutorialMgr();
    static GameTutorialMgr* sm_pGameTutorialMgr;

    // With (eTUTORIAL_NUM_NONE, false): true exactly when the tutorial is finished; no side effect.
    // Inline, as the frame asks it for every creature.
    bool fnTutorialTouchCheck(eTUTORIAL_NUM step, bool /*flag*/) {
        if (m_eTutorialNum == eTUTORIAL_NUM_NONE && !m_bStoredStepRead) fnReadStoredStep();
        const int current = m_eTutorialNum != eTUTORIAL_NUM_NONE ? static_cast<int>(m_eTutorialNum) : m_nStoredStep;
        if (current == eTUTORIAL_NUM_END) return true;
        return step != eTUTORIAL_NUM_NONE && step == current;
    }
    // 0 before the tutorial has started, 10000 once finished.
    eTUTORIAL_NUM getTutorialNum() const { return m_eTutorialNum; }
    void fnTutorialTick(float dt);
    // Touches in the aquarium; it does nothing.
    void fnTouch() {}
    void fnOtherArrowAction(eng::Node* target, float delay);
    // Moves to the step; eTUTORIAL_NUM_END finishes the tutorial for good.
    void fnNextTutorial(eTUTORIAL_NUM step);
    // The stored step is read once and kept; whoever changes it in the settings store other than through
    // fnNextTutorial (a reloaded or replaced store) calls this so that the next check reads it again.
    static void fnStoredStepChanged();
    // The tutorial's first fish, the target of the father-fish step's arrow; not owned.
    FishBase* getFatherFish() const { return m_pFatherFish; }
    void setFatherFish(FishBase* fish) { m_pFatherFish = fish; }
    // Forgets the text balloon so that the next step builds it in the current language.
    void fnChangeLanguage() {}

    // The aquarium panel's nodes the steps point at; null while the panel has none.
    virtual eng::Node* getAquariumCoinBG() const { return m_pAquariumCoinBG; }
    virtual void setAquariumCoinBG(eng::Node* node) { m_pAquariumCoinBG = node; }
    virtual eng::ui::Button* getAquariumBtn() const { return m_pAquariumBtn; }
    virtual void setAquariumBtn(eng::ui::Button* button) { m_pAquariumBtn = button; }
    virtual eng::ui::Button* getGameBtn() const { return m_pGameBtn; }
    virtual void setGameBtn(eng::ui::Button* button) { m_pGameBtn = button; }
    // The creature shop's large buy button of the tutorial's fish; the shop row clears it when it goes.
    virtual eng::ui::Button* getAquariumFishSlotBtn() const { return m_pAquariumFishSlotBtn; }
    virtual void setAquariumFishSlotBtn(eng::ui::Button* button) { m_pAquariumFishSlotBtn = button; }

    const char* typeName() const override { return "GameTutorialMgr"; }

private:
    // Until a step is loaded the stored step answers.
    void fnReadStoredStep();
    // Plain pointers: the nodes belong to the aquarium panel, which clears them when it goes.
    eng::Node* m_pAquariumCoinBG = nullptr;
    eng::ui::Button* m_pAquariumBtn = nullptr;
    eng::ui::Button* m_pGameBtn = nullptr;
    eng::ui::Button* m_pAquariumFishSlotBtn = nullptr;
    eTUTORIAL_NUM m_eTutorialNum = eTUTORIAL_NUM_NONE;
    // The stored step as last read: the gate is asked many times a frame and the store lookup is not cheap.
    int m_nStoredStep = 0;
    bool m_bStoredStepRead = false;
    FishBase* m_pFatherFish = nullptr;
};
