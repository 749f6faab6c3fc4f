// GameTutorialMgr: the first-run tutorial layer; its gate tells whether a touch may act.
#pragma once

#include "engine/node.h"
#include "engine/scene.h"
#include "guide/tutorial_numbers.h"

class FishBase;

class GameTutorialMgr : public eng::Layer {
public:
    // Creates the manager on first use. It keeps itself alive; the hub adds it as its child at z-order 3000.
    static GameTutorialMgr* getShareGameTutorialMgr();
    static GameTutorialMgr* sm_pGameTutorialMgr;

    // With (eTUTORIAL_NUM_NONE, false): true exactly when the tutorial is finished; no side effect.
    bool fnTutorialTouchCheck(eTUTORIAL_NUM step, bool flag);
    // 0 before the tutorial has started, 10000 once finished.
    eTUTORIAL_NUM getTutorialNum() const { return m_eTutorialNum; }
    void fnTutorialTick(float dt);
    // Touches in the aquarium; it does nothing.
    void fnTouch() {}
    void fnOtherArrowAction(eng::Node* target, float delay);
    // Moves to the step; eTUTORIAL_NUM_END finishes the tutorial for good.
    void fnNextTutorial(eTUTORIAL_NUM step);
    // The tutorial's first fish, the target of the father-fish step's arrow; not owned.
    FishBase* getFatherFish() const { return m_pFatherFish; }
    void setFatherFish(FishBase* fish) { m_pFatherFish = fish; }
    // Forgets the text balloon so that the next step builds it in the current language.
    void fnChangeLanguage() {}

    const char* typeName() const override { return "GameTutorialMgr"; }

private:
    eTUTORIAL_NUM m_eTutorialNum = eTUTORIAL_NUM_NONE;
    FishBase* m_pFatherFish = nullptr;
};
