// AllLightGameManager: the light puzzle's layer, one per process, hidden rather than destroyed when left.
#pragma once

#include "engine/event.h"
#include "engine/scene.h"

class AllLightGameManager : public eng::Layer {
public:
    // Becomes the shared manager when there is none yet; autoreleased, so its parent owns it.
    AllLightGameManager();
    ~AllLightGameManager() override;

    // Null until the light puzzle is first entered.
    static AllLightGameManager* _sm_SharedAlllightGameManager;

    // Builds the manager's board layer; the board comes with the puzzle's rules.
    bool initGameManager();
    // Called with 0: starts the stage chosen by how the puzzle was entered.
    void ResetGame_SelectStage(int stage);
    // Restarts the current stage.
    void ResetGame();
    void Undo_play();
    // Called with (0, price): starts the hint mode for the price.
    void setting_HintMode(int mode, int price);
    // True only while the light board of the running light puzzle is cleared; no board is cleared yet.
    bool getEndActionPlay() const { return m_bBoardCleared; }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    const char* typeName() const override { return "AllLightGameManager"; }

private:
    bool m_bBoardCleared = false;
};
