// GamePlayUI: the in-puzzle panel: coins, stage caption, level and help on top; home, option, reset, undo and
// hint below; the tutorial captions, the next-unlock gauge and the hand-over of a cleared stage.
#pragma once

#include <string>
#include <utility>

#include "core/game_ui_base.h"
#include "engine/types.h"
#include "engine/ui/widget.h"

namespace eng {
class Label;
class ProgressTimer;
class Sprite;
namespace ui {
class Button;
}
}  // namespace eng

class GamePlayUI : public GameUiBase {
public:
    GamePlayUI() = default;
    // Lets go of the guide's hold on the panel's buttons, as fnDestroy does.
    ~GamePlayUI() override;

    void fnInit() override;
    void fnDestroy() override;
    // Showing refreshes the level and experience and starts a new showing: back key on, leave and jump flags off.
    void setVisible(bool visible) override;

    // true: the next-unlock gauge animates from its previous value at the next stage display.
    virtual bool getNewProgressAction() const { return m_bNewProgressAction; }
    virtual void setNewProgressAction(bool animate) { m_bNewProgressAction = animate; }
    // Skip the hard-stage banner once at the next stage start.
    virtual bool getHardPopupLock() const { return m_bHardPopupLock; }
    virtual void setHardPopupLock(bool lock) { m_bHardPopupLock = lock; }
    // The back key may open the go-home popup: true while the panel is in play, false from a stage clear.
    virtual bool getBackBtnEnable() const { return m_bBackBtnEnable; }
    virtual void setBackBtnEnable(bool enable) { m_bBackBtnEnable = enable; }

    // The stage caption, the analytics of the stage start, the home button's look; the gauge and the
    // hard-stage banner follow 0.5 s later.
    void fnCurrentStageInfo();
    void fnCoinUpdate();
    // World point where flying coins land on the counter's icon; (360, 1280) without the icon.
    eng::Vec2 fnCoinUpdateActionPosition() const;
    // The price the hint label counts towards, one a frame.
    void fnHintValueChange(int price);
    void fnUndoBtnOnOff(bool on);

    // The hint button's idle jump: restart the count, jump, and stop when a guide starts meanwhile.
    void fnHintBtnJumpInit();
    void fnHintBtnJump();
    void fnOtherActionHintActionStop();

    // Stage-clear hand-over: back key off, both bars fade, after 0.5 s the panel hides and the result shows.
    void fnGamePlayUIResultAction();
    void fnOpenGameResultUI();
    // The node and every descendant fade out over 0.3 s, wait 0.2 s and come back at full opacity.
    void fnPopupCloseAction(eng::Node* node);
    void fnOpenPopup();
    void fnOpenHardPopup();

    void fnTutorialTextInit();
    void fnTutorialTextDestroy();
    void fnSetStringTutorialText(const std::string& text);
    // 0 hides the tutorial caption; 2, 3, 4, 6, 7, 8, 9, 11 and 12 show one of the light puzzle's texts.
    void Tutorial_LB_setting(int type);

    // (free height, lower edge) of the band between the bars, in screen units.
    std::pair<float, float> fnTopBottomGap() const;
    // (height, centre) of the play space between the bars; (0, 0) without the coin bar or the bottom bar.
    std::pair<float, float> fnGamePlayHeight() const;
    // Kept for its callers: the panel has no help hand.
    void fnHelpHandAction(bool /*on*/) {}
    void fnTIck(float dt);

    // The next-unlock gauge: its refresh at a stage start and the steps of a completed target.
    void fnNextNewUpdate();
    void fnNextObjCompeteAction();

    void CBHelpBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void CBHomeBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void CBOptionBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void CBResetBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void CBUndoBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void CBHintBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);

    const char* typeName() const override { return "GamePlayUI"; }

    // Home or reset was pressed, or the go-home popup confirmed: both buttons then do nothing until the next
    // showing. The UI manager sets it.
    bool m_bStageChangeLock = false;

    // --- read by tests and the bench ---
    eng::Sprite* getCoinBG() const { return m_pCoinBG; }
    eng::Label* getCoinLabel() const { return m_pCoinLabel; }
    eng::Sprite* getTopBG() const { return m_pTopBG; }
    eng::Label* getStageLabel() const { return m_pStageLabel; }
    eng::Label* getLevelLabel() const { return m_pLevelLabel; }
    eng::ProgressTimer* getExpBar() const { return m_pExpBar; }
    eng::Sprite* getBottomBG() const { return m_pBottomBG; }
    eng::ui::Button* getHelpBtn() const { return m_pHelpBtn; }
    eng::ui::Button* getHomeBtn() const { return m_pHomeBtn; }
    eng::Sprite* getNewBadge() const { return m_pNewBadge; }
    eng::ui::Button* getOptionBtn() const { return m_pOptionBtn; }
    eng::ui::Button* getResetBtn() const { return m_pResetBtn; }
    eng::ui::Button* getUndoBtn() const { return m_pUndoBtn; }
    eng::ui::Button* getHintBtn() const { return m_pHintBtn; }
    eng::Label* getHintPriceLabel() const { return m_pHintPriceLabel; }
    eng::Label* getTutorialCaption() const { return m_pTutorialCaption; }
    eng::Label* getTutorialText() const { return m_pTutorialText; }
    eng::Node* getNextNode() const { return m_pNextNode; }
    eng::Sprite* getNextIcon() const { return m_pNextIcon; }
    eng::Label* getNextLabel() const { return m_pNextLabel; }
    eng::ProgressTimer* getNextBar() const { return m_pNextBar; }
    int getNextStep() const { return m_nNextStep; }
    const std::string& getNextPath() const { return m_strNextPath; }
    float getHintIdleTime() const { return m_fHintIdleTime; }
    bool isHintJumped() const { return m_bHintJumped; }

private:
    // The guide's arrow and its home and hint buttons, when they are still this panel's.
    void releaseGuideButtons();
    void endGuidesOnOwnButtons();
    void fnTopUICreate();
    void fnBottomUICreate();
    // The hint button's place in the bottom bar.
    eng::Vec2 fnHintBtnPlace() const;
    void fnHintPriceLayout();
    // The six buttons as rows: whether the guide gates the press, and what the press does.
    struct ButtonRule {
        bool guideGate;  // home and hint: a running guide other than the play guide holds the press
        void (GamePlayUI::*act)();
    };
    static const ButtonRule kHelpRule, kHomeRule, kOptionRule, kResetRule, kUndoRule, kHintRule;
    // The press feedback on every event; the act only on touch-ended, with the tutorial finished, no popup
    // open and no clear animation running, and for a guide-gated button no guide but the play guide.
    void fnPress(eng::Ref* sender, eng::ui::Widget::TouchEventType type, const ButtonRule& rule);
    void fnHelpAct();
    void fnHomeAct();
    void fnOptionAct();
    void fnResetAct();
    void fnUndoAct();
    void fnHintAct();
    // The gauge: built on first need, its icon shown, and gone for good after the last unlock.
    void fnNextGaugeCreate();
    void fnNextIconShow(const std::string& path);
    void fnNextGaugeDestroy();
    void fnNextLabelSet(int current, int needed);

    eng::Sprite* m_pCoinBG = nullptr;
    eng::Sprite* m_pCoinIcon = nullptr;
    eng::Label* m_pCoinLabel = nullptr;
    eng::Sprite* m_pTopBG = nullptr;
    eng::Label* m_pStageLabel = nullptr;
    eng::Sprite* m_pExpBG = nullptr;
    eng::Sprite* m_pLevelStar = nullptr;
    eng::Label* m_pLevelLabel = nullptr;
    eng::ProgressTimer* m_pExpBar = nullptr;
    eng::ui::Button* m_pHelpBtn = nullptr;
    eng::Sprite* m_pBottomBG = nullptr;
    eng::ui::Button* m_pHomeBtn = nullptr;
    eng::Sprite* m_pNewBadge = nullptr;
    eng::ui::Button* m_pOptionBtn = nullptr;
    eng::ui::Button* m_pResetBtn = nullptr;
    eng::ui::Button* m_pUndoBtn = nullptr;
    eng::ui::Button* m_pHintBtn = nullptr;
    eng::Sprite* m_pHintImg = nullptr;
    eng::Sprite* m_pHintPricePlate = nullptr;
    eng::Node* m_pHintPriceBox = nullptr;
    eng::Label* m_pHintPriceLabel = nullptr;
    eng::Sprite* m_pHintPriceIcon = nullptr;
    eng::Label* m_pTutorialCaption = nullptr;
    eng::Label* m_pTutorialText = nullptr;

    // The next-unlock gauge.
    eng::Node* m_pNextNode = nullptr;
    eng::Sprite* m_pNextBG = nullptr;
    eng::ProgressTimer* m_pNextBar = nullptr;
    eng::Label* m_pNextLabel = nullptr;
    eng::Sprite* m_pNextIcon = nullptr;
    std::string m_strNextPath;  // icon of the last target shown
    int m_nNextStep = 0;        // completion step, 0 while idle
    int m_nStoredPercent = 0;
    int m_nStoredCurrent = 0;
    int m_nStoredTarget = 0;

    bool m_bNewProgressAction = false;
    bool m_bHardPopupLock = false;
    bool m_bBackBtnEnable = false;
    float m_fHintIdleTime = 0.f;  // seconds without play, capped at 10
    int m_nHintPriceTarget = 0;
    bool m_bTutorialCheck = false;
    bool m_bTutorialStage = false;
    bool m_bHintJumped = false;
    bool m_bWithUndo = false;    // the bottom bar holds the undo button (six places)
    int m_nHintPriceShown = 0;   // the number the price label shows
};
