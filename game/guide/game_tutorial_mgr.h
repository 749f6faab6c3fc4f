// GameTutorialMgr: the first-run tutorial layer: leads a new player through its steps and gates every touch.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/ui/widget.h"
#include "guide/guide_figures.h"
#include "guide/tutorial_numbers.h"

namespace eng::ui {
class Button;
}
namespace lumareef {
struct TutorialStepRow;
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

    // Whether a touch that waits for `step` may act; step 0 asks whether the tutorial is finished. The step the
    // tutorial waits for may move it on (unless quiet). Inline for the finished case, as the frame asks it for
    // every creature.
    bool fnTutorialTouchCheck(eTUTORIAL_NUM step, bool quiet) {
        if (m_eTutorialNum == eTUTORIAL_NUM_END) return true;
        return fnTutorialGate(step, quiet);
    }
    // Moves to the step; eTUTORIAL_NUM_END finishes the tutorial for good.
    void fnNextTutorial(eTUTORIAL_NUM step);
    void fnTutorialTick(float dt);
    // The step's character animation; called by fnNextTutorial only. The flag has no effect.
    void fnTutorialActionStart(eTUTORIAL_NUM step, bool flag);
    void fnTutorialActionEnd();
    // The touch catcher: a tap after the animation counts as the step's whole wait.
    void fnBtnTouch(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    // Touches in the aquarium; it does nothing.
    void fnTouch() {}
    // The stored "Tutorial" value.
    int fnSaveData() const;
    // Forgets the text balloon so that the next step builds it in the current language.
    void fnChangeLanguage();
    // A free-standing arrow on any node, not kept; with a delay it stays hidden until the delay has passed.
    void fnOtherArrowAction(eng::Node* target, float delay);
    void fnOtherArrowActionDelay(eng::Node* arrow);
    void fnCrabBubbleRestart();
    void fnBallonOpenSound();
    void fnArrowSound();
    void fnCrapAniFun();

    // The stored step is read once and kept; whoever changes it in the settings store other than through
    // fnNextTutorial (a reloaded or replaced store) calls this: the manager goes back to step 0 and reads the
    // store again, as at a start.
    static void fnStoredStepChanged();

    // 0 before the tutorial has started, 10000 once finished.
    virtual eTUTORIAL_NUM getTutorialNum() const { return m_eTutorialNum; }
    virtual void setTutorialNum(eTUTORIAL_NUM step) { m_eTutorialNum = step; }
    // The nodes the steps point at, registered by their owners, who clear them when they go; none is owned.
    virtual eng::ui::Button* getAquariumBtn() const { return m_pAquariumBtn; }
    virtual void setAquariumBtn(eng::ui::Button* button) { m_pAquariumBtn = button; }
    // The creature shop's large buy button of the tutorial's fish.
    virtual eng::ui::Button* getAquariumFishSlotBtn() const { return m_pAquariumFishSlotBtn; }
    virtual void setAquariumFishSlotBtn(eng::ui::Button* button) { m_pAquariumFishSlotBtn = button; }
    virtual eng::ui::Button* getFishBuyBtn() const { return m_pFishBuyBtn; }
    virtual void setFishBuyBtn(eng::ui::Button* button) { m_pFishBuyBtn = button; }
    virtual eng::Node* getAquariumCoinBG() const { return m_pAquariumCoinBG; }
    virtual void setAquariumCoinBG(eng::Node* node) { m_pAquariumCoinBG = node; }
    virtual eng::ui::Button* getGameBtn() const { return m_pGameBtn; }
    virtual void setGameBtn(eng::ui::Button* button) { m_pGameBtn = button; }
    // The puzzle list's cell of the first puzzle kind.
    virtual eng::ui::Button* getGameSlotBtn() const { return m_pGameSlotBtn; }
    virtual void setGameSlotBtn(eng::ui::Button* button) { m_pGameSlotBtn = button; }
    // The tutorial's first fish, the target of the father-fish step's arrow.
    virtual FishBase* getFatherFish() const { return m_pFatherFish; }
    virtual void setFatherFish(FishBase* fish) { m_pFatherFish = fish; }

    // Read back by tests and the runner.
    const lumareef::GuideFigures& figures() const { return m_figures; }
    const std::vector<eng::RefPtr<eng::Sprite>>& arrows() const { return m_vArrows; }
    bool getAction() const { return m_bAction; }
    float getStepTimer() const { return m_fStepTimer; }

    const char* typeName() const override { return "GameTutorialMgr"; }

protected:
    ~GameTutorialMgr() override;

private:
    bool fnTutorialGate(eTUTORIAL_NUM step, bool quiet);
    int storedStep();
    void sendAnalytics(const char* label) const;
    void storeStep(int step);
    void removeArrows();
    // Ends the tutorial: every popup closed, 10000 stored, the figures gone.
    void finish();
    void applyStep(const lumareef::TutorialStepRow& row);
    eng::Node* targetNode(const lumareef::TutorialStepRow& row) const;
    // The end point of the row's move and the time it takes, in the layer.
    eng::Vec2 moveEnd(const lumareef::TutorialStepRow& row, eng::Node* target) const;
    float moveSeconds(const lumareef::TutorialStepRow& row, eng::Vec2 to) const;
    void hangStepArrow(const lumareef::TutorialStepRow& row, eng::Node* target);
    void revealTick(float dt, bool skipOnTop);

    lumareef::GuideFigures m_figures{lumareef::kTutorialManagerStyle};
    // Retained: the target an arrow hangs on may go first.
    std::vector<eng::RefPtr<eng::Sprite>> m_vArrows;

    eTUTORIAL_NUM m_eTutorialNum = eTUTORIAL_NUM_NONE;
    float m_fStepTimer = 0.f;   // seconds waited in the step, while no animation runs
    float m_fRevealDelay = 0.f;  // seconds until the figures come back after the skip popup
    bool m_bAction = false;
    // The stored step as last read: the gate is asked many times a frame and the store lookup is not cheap.
    int m_nStoredStep = 0;
    bool m_bStoredStepRead = false;

    // Plain pointers: their owners clear them when they go.
    eng::ui::Button* m_pAquariumBtn = nullptr;
    eng::ui::Button* m_pAquariumFishSlotBtn = nullptr;
    eng::ui::Button* m_pFishBuyBtn = nullptr;
    eng::Node* m_pAquariumCoinBG = nullptr;
    eng::ui::Button* m_pGameBtn = nullptr;
    eng::ui::Button* m_pGameSlotBtn = nullptr;
    FishBase* m_pFatherFish = nullptr;
};
