// GamePlayOneLine: the OneLine screen: draw every line of the figure in one stroke, bulb to bulb.
#pragma once

#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/types.h"
#include "play/game_play_base.h"
#include "puzzles/one_line/one_line_rules.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
struct tagONELINEMAPINFO;

// One grid cell: its sprite is hidden and only gives the touch area and the place of a bulb.
struct tagTILEONELINEINFO {
    eng::Sprite* m_pTile = nullptr;
};

// The pictures of one bulb; what the bulb holds lives in the rules' bulb of the same index.
struct tagBULBINFO {
    eng::Sprite* m_pBulbOn = nullptr;
    eng::Sprite* m_pBulbOff = nullptr;
    eng::Sprite* m_pBulbAction = nullptr;  // the pulse
    eng::Sprite* m_pGlowA = nullptr;
    eng::Sprite* m_pGlowB = nullptr;
    eng::Label* m_pNumberLabel = nullptr;
    bool m_bAction = false;  // the pulse picture runs an animation
};

// The pictures of one line record; its state lives in the rules' record of the same index.
struct tagLINEDRAWINFO {
    eng::Sprite* m_pLineBase = nullptr;   // the grey undrawn line; none for the first entry of a double line
    eng::Sprite* m_pLineColor = nullptr;  // the drawn line
    eng::Sprite* m_pArrowParent = nullptr;
    eng::Sprite* m_pArrow = nullptr;
};

class GamePlayOneLine : public GamePlayBase {
public:
    GamePlayOneLine();
    ~GamePlayOneLine() override;

    // Builds the board node, the band and the grid, then the first stage.
    void fnInit();
    void fnSetBaseView();
    // false: the next stage; true: the current stage again, with its hints revealed again for free.
    void fnStageCreate(bool restart);
    bool fnIsTutorial() const;
    void fnStageStartActionEnd();

    // Reveals the next three stroke-order numbers; pay false for a free hint.
    void fnHint(bool pay, int price);
    void fnHintAction();
    // Per-frame update; the hub calls it while the puzzle state runs.
    void fnTick(float dt);
    void fnUndo();
    void fnTutorialHandMove();
    void fnCompleteAction();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    const char* typeName() const override { return "GamePlayOneLine"; }

    // --- read by tests and the bench ---
    const lumareef::one_line::Game& game() const { return m_game; }
    eng::Node* boardNode() const { return m_pPlayArea; }
    eng::Sprite* dragLine() const { return m_pDragLine; }
    eng::Sprite* tutorialHand() const { return m_pTutorialHand; }
    const std::vector<tagTILEONELINEINFO>& tiles() const { return m_vecTileInfo; }
    const std::vector<tagBULBINFO>& bulbs() const { return m_vecBulbInfo; }
    const std::vector<tagLINEDRAWINFO>& lines() const { return m_vecLineDrawInfo; }
    const tagONELINEMAPINFO* stageInfo() const { return m_pStageInfo; }
    int currentStage() const { return m_nCurrentStageIndex; }
    int bulbSkin() const { return m_nBulbSkin; }
    bool clear() const { return m_bClear; }
    bool completeAction() const { return m_bCompleteAction; }
    bool resultProduction() const { return m_bResultProduction; }
    bool productionEnd() const { return m_bProductionEnd; }
    bool stageStartAction() const { return m_bStageStartAction; }
    // The connection sounds' indexes asked for on this screen, in order (in this state the sound service plays the
    // bulb sound for them, so the index shows nowhere else).
    const std::vector<int>& forwardSounds() const { return m_vecForwardSound; }
    // The board position of a grid point's cell.
    eng::Vec2 cellPoint(lumareef::Cell cell) const;

private:
    void fnBuildBulbs();
    void fnBuildLines();
    void fnLineDraw(size_t record);
    void fnStartAction();
    void fnCentreBoard();
    void fnCreateTutorialHand();
    void fnRemoveTutorialHand();

    lumareef::one_line::Geometry fnGeometry() const;
    eng::Vec2 fnTouchPoint(eng::Touch* touch) const;
    void fnStretchBand(eng::Vec2 to);
    void fnMoveBandTo(int bulb);
    void fnStepTo(int bulb, uint8_t flash, uint8_t rest);
    void fnTutorialAdvance();
    void fnFinishStroke();
    void fnLightBulb(int bulb);
    void fnDarkBulb(int bulb);
    // Brings the line pictures in line with the rules' records.
    void fnRefreshLines();
    void fnBulbOnCountCheck();
    void fnLastBulbAction();
    void InitBulbAction();
    void fnShowNumber(int bulb, int number);
    void fnPlayForward(int passes);

    void fnUIClose();
    void CBfnNextStage();
    void fnGamePlayResultProduction();
    void fnProductionEnd();
    void CBfnDestroyImg(eng::Node* node);

    lumareef::one_line::Game m_game;
    const tagONELINEMAPINFO* m_pStageInfo = nullptr;
    eng::Sprite* m_pDragLine = nullptr;
    std::vector<tagTILEONELINEINFO> m_vecTileInfo;
    std::vector<tagBULBINFO> m_vecBulbInfo;
    std::vector<tagLINEDRAWINFO> m_vecLineDrawInfo;
    eng::Vec2 m_vTouchBeganMapPos{-1.f, -1.f};
    eng::Sprite* m_pTutorialHand = nullptr;
    int m_nCurrentStageIndex = 1;
    int m_nBulbSkin = 0;
    bool m_bClear = false;
    bool m_bCompleteAction = false;
    bool m_bResultProduction = false;
    bool m_bProductionEnd = false;
    bool m_bStageStartAction = false;
    std::vector<int> m_vecForwardSound;
};
