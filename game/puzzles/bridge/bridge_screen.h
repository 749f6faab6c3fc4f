// BridgeGamePlay: the Bridge screen: join the bulbs of each colour with lines that may cross only on bridges.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/types.h"
#include "play/game_play_base.h"
#include "puzzles/bridge/bridge_rules.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
struct tagBRIDGEINFO;

// The pictures of one cell; what the cell holds lives in the rules' tile of the same index.
struct tagBRIDGETILEINFO {
    eng::Node* m_pTile = nullptr;  // 136 x 136, anchored middle, on the board node
    eng::Sprite* m_pBulb = nullptr;
    eng::Sprite* m_pBulbOn = nullptr;
    eng::Sprite* m_pHintIcon = nullptr;
    eng::Sprite* m_pCenterDot = nullptr;
    eng::Sprite* m_pBridge = nullptr;
    std::array<eng::Sprite*, 2> m_pLine{nullptr, nullptr};       // segments out of the cell, on the board node
    std::array<eng::Sprite*, 2> m_pCrossLine{nullptr, nullptr};  // inside a bridge cell
    eng::Sprite* m_pQuarterCircle = nullptr;
    eng::Sprite* m_pLineEnd = nullptr;
    eng::Vec2 m_vPosition;
    eng::Vec2 m_vMapPos;
    // The colours the pictures were made for, so that a step only makes a sprite where a colour changed.
    std::array<int, 2> m_nLineColor{0, 0};
    std::array<int, 2> m_nCrossColor{0, 0};
    int m_nQuarterColor = 0;
    int m_nEndColor = 0;
    bool m_bRoundEnd = false;  // the lift's round cap instead of the directional one
};

class BridgeGamePlay : public GamePlayBase {
public:
    BridgeGamePlay() = default;
    ~BridgeGamePlay() override;

    // Board node, backdrop and touch marker, then the first stage.
    void fnInit();
    // false: the next stage; true: the current stage again, with its hinted lines.
    void fnStateCreate(bool restart);
    // Back to an empty board.
    void fnStateInit();
    // One hint for the price (0: free).
    void fnHint(int price);
    bool fnIsTutorial() const;
    void fnUndo();
    // Colour-number labels shown only in colour-blind mode, always upright.
    void fnColorBlindnessChangeGame();

    void fnTutorialHandAction();
    // The clear's board move, 1 s after the clear.
    void fnCompleteAction();
    void fnUIActionStart();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    const char* typeName() const override { return "BridgeGamePlay"; }

    // --- read by tests and the bench ---
    const lumareef::bridge::Game* game() const { return m_pGame.get(); }
    const tagBRIDGEINFO* stageInfo() const { return m_pBridgeInfo; }
    const std::vector<tagBRIDGETILEINFO>& tiles() const { return m_vecTile; }
    eng::Node* boardNode() const { return m_pPlayArea; }
    eng::Node* backdrop() const { return m_pPlayAreaBG; }
    eng::Sprite* touchCircle() const { return m_pTouchCircle; }
    eng::Sprite* tutorialHand() const { return m_pTutorialHand; }
    const std::vector<eng::Sprite*>& gridLines() const { return m_vecTileLine; }
    const std::vector<eng::Label*>& colourLabels() const { return m_vecColorLabel; }
    int clearState() const { return m_nClearState; }

private:
    void fnBuildTiles();
    void fnBuildBulb(tagBRIDGETILEINFO& tile, int colour);
    void fnBuildGridLines();
    // The cell under a board point: each cell's box, its size times factor from its lower-left corner.
    int fnFindTileAtTouch(eng::Touch* touch, float factor) const;
    // Brings the pictures of the cells the last step changed in line with the rules.
    void fnRefreshPictures();
    void fnRefreshAll();
    void fnRefreshTile(int tile, const lumareef::bridge::Pieces& pieces);
    void fnRefreshSegment(int tile, size_t slot, const lumareef::bridge::Pieces& pieces);
    void fnRefreshCrossing(int tile, size_t slot, int colour);
    void fnRoundEnd(int tile);
    // Sounds, flashes, the tutorial's next colour and the clear the last step asked for.
    void fnPlayCues();
    void fnConnectBulbEffect(int colour);
    void fnBulbPulse(int colour);
    void fnBulbRest();
    void fnHintIcons();
    void fnRightLabels();
    void fnMarkerFollow(eng::Touch* touch);
    void fnRemoveTutorialHand();

    const tagBRIDGEINFO* m_pBridgeInfo = nullptr;
    std::unique_ptr<lumareef::bridge::Game> m_pGame;
    std::vector<tagBRIDGETILEINFO> m_vecTile;
    std::vector<eng::Sprite*> m_vecTileLine;
    std::vector<eng::Label*> m_vecColorLabel;
    std::vector<int> m_vecRoundEnd;  // cells showing the round cap, rebuilt at the next step
    eng::Sprite* m_pTouchCircle = nullptr;
    eng::Sprite* m_pTutorialHand = nullptr;
    int m_nClearState = 0;
    int m_nTutorialColor = 0;
};
