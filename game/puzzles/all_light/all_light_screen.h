// AllLightGameManager: the light puzzle's layer, one per process, hidden rather than destroyed when left.
#pragma once

#include <vector>

#include "engine/event.h"
#include "engine/scene.h"

class CLightMap;
namespace eng {
class Sprite;
}

class AllLightGameManager : public eng::Layer {
public:
    // Becomes the shared manager when there is none yet; autoreleased, so its parent owns it.
    AllLightGameManager();
    ~AllLightGameManager() override;

    // Null until the light puzzle is first entered.
    static AllLightGameManager* _sm_SharedAlllightGameManager;

    bool initGameManager();
    // Builds the board of the level the stage rule chooses; the argument is not used.
    void ResetGame_SelectStage(int stage);
    // The level again, its backdrop colour kept and the hinted lines laid again, free.
    void ResetGame();
    void Undo_play();
    // redraw false: one hint for the price; true: the kept hint lines laid again.
    void setting_HintMode(bool redraw, int price);
    // True only while the light puzzle runs and its board is cleared.
    bool getEndActionPlay() const;
    // Rebuilds the backdrop, in a colour drawn at random when asked.
    void Change_BackGround_Image(bool newColour);

    CLightMap* getLightMap() const { return _pLightMap; }
    int getNowLevel() const { return m_nNowLevel; }
    int getBackGroundIndex() const { return m_nBackGroundIndex; }
    const std::vector<int>& hintIndices() const { return _vecHintIndex; }
    eng::Sprite* backGround() const { return _pBackGround; }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    const char* typeName() const override { return "AllLightGameManager"; }

private:
    void buildBoard(bool keepColour, bool panelShown);  // panelShown: the entry has just shown the panel
    void dropBoard();

    eng::Sprite* _pBackGround = nullptr;
    CLightMap* _pLightMap = nullptr;
    int m_nNowLevel = 0;
    int m_nBackGroundIndex = 0;
    std::vector<int> _vecHintIndex;
};
