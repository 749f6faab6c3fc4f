// GamePlayUI: the in-puzzle panel (stage caption, coins, home, reset, undo and hint buttons).
#pragma once

#include <string>

#include "core/game_ui_base.h"
#include "engine/types.h"

class GamePlayUI : public GameUiBase {
public:
    GamePlayUI() = default;
    ~GamePlayUI() override = default;

    void fnInit() override {}
    void setVisible(bool visible) override;

    // true: animate the next-unlock gauge at the next stage display; false: set it at once.
    virtual void setNewProgressAction(bool animate) { m_bNewProgressAction = animate; }
    virtual bool getNewProgressAction() const { return m_bNewProgressAction; }
    // Skip the hard-stage notice once at the next stage start.
    virtual void setHardPopupLock(bool lock) { m_bHardPopupLock = lock; }
    virtual bool getHardPopupLock() const { return m_bHardPopupLock; }
    // False from a stage clear until the next stage display.
    virtual bool getBackBtnEnable() const { return m_bBackBtnEnable; }

    // Stops the hint button's attention animation and restarts its idle count.
    void fnHintBtnJumpInit();
    // Refreshes the stage caption; called each time the panel is shown.
    void fnCurrentStageInfo();
    // Stage-clear hand-over: back button off, then after 0.5 s the panel hides and the result panel shows.
    void fnGamePlayUIResultAction();
    void fnHelpHandAction(bool on);
    void fnTutorialTextInit();
    void fnTutorialTextDestroy();
    void fnSetStringTutorialText(std::string text);
    // 0 hides the tutorial label.
    void Tutorial_LB_setting(int kind);
    void fnUndoBtnOnOff(bool on);
    // Shows the price on the hint button.
    void fnHintValueChange(int price);
    // The free height between the top and bottom bars, in screen units.
    float fnTopBottomGap() const;
    void fnCoinUpdate();
    // World position of the coin label's left end; (360, 1280) while the panel has no label.
    eng::Vec2 fnCoinUpdateActionPosition() const;
    void fnTIck(float dt);

    const char* typeName() const override { return "GamePlayUI"; }

    // While set the home and reset buttons do nothing; the UI manager sets it.
    bool m_bStageChangeLock = false;

private:
    bool m_bNewProgressAction = false;
    bool m_bHardPopupLock = false;
    bool m_bBackBtnEnable = true;
    bool m_bUndoBtnEnable = false;
    int m_nHintPrice = 0;
    std::string m_strTutorialText;
};
