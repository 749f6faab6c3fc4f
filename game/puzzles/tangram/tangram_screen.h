// TangramGamePlay: the Tangram screen: lay the pieces from the tray into the outline.
#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/types.h"
#include "play/game_play_base.h"
#include "puzzles/tangram/tangram_rules.h"

namespace eng {
class ClippingNode;
class Sprite;
}  // namespace eng
struct tagTANGRAMSTAGEDATA;

// One piece: where it lies and its pictures. The rules' piece of the same index holds its answer and home.
struct tagTANGRAMOBJINFO {
    int m_nID = 0;
    bool m_bSpare = false;
    bool m_bHinted = false;
    std::vector<lumareef::Cell> m_vecAnswer;   // board lattice
    std::vector<lumareef::Cell> m_vecHome;     // tray lattice
    std::vector<lumareef::Cell> m_vecCurrent;  // home while in the tray, board lattice once placed
    std::vector<lumareef::Cell> m_vecCovered;  // board lattice points inside it where it lies
    lumareef::tangram::Box m_Box;              // current polygon, in its lattice's real positions
    lumareef::tangram::Box m_AnswerBox;
    eng::Color3B m_Colour{255, 255, 255};
    int m_nPattern = 0;  // the pattern sprite's number; 0: none
    eng::ClippingNode* m_pObject = nullptr;
    eng::Sprite* m_pTile = nullptr;
    std::vector<eng::Sprite*> m_vecPattern;
    eng::Sprite* m_pScreen = nullptr;  // on the board only
    eng::Sprite* m_pShadow = nullptr;
    eng::ClippingNode* m_pAnswer = nullptr;
    eng::Sprite* m_pAnswerTile = nullptr;
    std::vector<eng::Sprite*> m_vecAnswerPattern;
    eng::Sprite* m_pAnswerScreen = nullptr;
};

// The built stage: its rules, both lattices, the hit boxes and the pieces.
struct tagTANGRAMSTAGEINFO {
    lumareef::tangram::Stage m_Stage;
    lumareef::tangram::Lattices m_Lattices;
    std::vector<eng::Sprite*> m_vecHitBox;
    std::vector<tagTANGRAMOBJINFO> m_vecObject;
    std::vector<int> m_vPatternOrder;
    std::vector<int> m_vColourOrder;
};

class TangramGamePlay : public GamePlayBase {
public:
    TangramGamePlay();
    ~TangramGamePlay() override;

    // Builds the board, the tray and their backgrounds once, then the first stage.
    void fnInit();
    // false: the next stage; true: the current stage again, the hinted pieces kept at their answers.
    void fnStageCreate(bool restart);
    void fnStageInit(bool restart);
    void fnDestroy();
    // One hint for the price (0: free): the next piece of the hint order at its answer.
    void fnHint(int price);
    // True while the tutorial stage is played.
    bool fnIsTutorial() const;
    // Per-frame update: drops the patterns once the low-end device mode turns on.
    void fnTick(float dt);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void onKeyPressed(eng::KeyCode key, eng::Event* event);

    // Rebuilds a piece's node from its current points in the tray or on the board.
    void fnCreateClipping(tagTANGRAMOBJINFO* piece, eng::Node* parent);
    // True when the pieces cover the board; the stage's clear follows.
    bool fnAreaComparison();

    const char* typeName() const override { return "TangramGamePlay"; }

    // --- read by tests and the bench ---
    const tagTANGRAMSTAGEDATA* stageData() const { return m_pStageData; }
    const tagTANGRAMSTAGEINFO* stageInfo() const { return m_pStageInfo; }
    eng::Node* boardNode() const { return m_pPlayArea; }
    eng::Node* trayNode() const { return m_pTrayArea; }
    eng::Node* boardFrame() const { return m_pPlayAreaBG; }
    eng::Node* trayBand() const { return m_pTrayAreaBG; }
    eng::Sprite* boardBackground() const { return m_pTileBG; }
    eng::Sprite* tutorialHand() const { return m_pTutorialHand; }
    int tutorialObjectID() const { return m_nTutorialObjectID; }
    const tagTANGRAMOBJINFO* selectObject() const { return m_pSelectObject; }
    const std::vector<int>& hintOrder() const { return m_vHintOrder; }
    const std::vector<int>& hintUsed() const { return m_vHintUsed; }
    bool complete() const { return m_bComplete; }
    bool lowSpecApplied() const { return m_bLowSpecApplied; }
    bool onBoard(const tagTANGRAMOBJINFO& piece) const;

private:
    void fnCreateLayout();
    void fnDeleteStageInfo();
    void fnCreatePiece(tagTANGRAMOBJINFO& piece, bool tutorial);
    void fnCreateAnswer(tagTANGRAMOBJINFO& piece, bool tutorial);
    // Pattern sprites tiled over a box of `parent`'s space.
    std::vector<eng::Sprite*> fnCreatePattern(const tagTANGRAMOBJINFO& piece, eng::Node* parent,
                                              const lumareef::tangram::Box& box, float factor, int z);
    void fnTrayLayout();
    void fnLiftFromTray(tagTANGRAMOBJINFO& piece, eng::Vec2 touch);
    void fnLiftOnBoard(tagTANGRAMOBJINFO& piece, eng::Vec2 touch);
    void fnShowShadow(tagTANGRAMOBJINFO& piece, const std::vector<lumareef::PlanePoint>& vertices, bool fromTray);
    void fnRemoveShadow(tagTANGRAMOBJINFO& piece);
    // The held tray piece's vertices in board-node space.
    std::vector<lumareef::PlanePoint> fnTrayVerticesOnBoard(const tagTANGRAMOBJINFO& piece) const;
    std::vector<lumareef::PlanePoint> fnBoardVerticesMoved(const tagTANGRAMOBJINFO& piece) const;
    bool fnDropFits(const tagTANGRAMOBJINFO& piece, const std::vector<lumareef::Cell>& polygon) const;
    void fnDropFromTray(tagTANGRAMOBJINFO& piece, eng::Vec2 d);
    void fnDropFromBoard(tagTANGRAMOBJINFO& piece, eng::Vec2 d);
    void fnBackToTray(tagTANGRAMOBJINFO& piece);
    void fnNothingToHint() const;
    void fnShowAnswer(tagTANGRAMOBJINFO& piece, bool visible);
    void fnTutorialHandMove();
    void fnRemoveTutorialHand();
    void fnCompleteAction();
    void fnCompleteActionRepete();
    void fnUIActionStart();
    float trayScale() const;

    eng::Sprite* m_pTileBG = nullptr;
    const tagTANGRAMSTAGEDATA* m_pStageData = nullptr;
    tagTANGRAMSTAGEINFO* m_pStageInfo = nullptr;
    tagTANGRAMOBJINFO* m_pSelectObject = nullptr;
    eng::Sprite* m_pTutorialHand = nullptr;
    int m_nTutorialObjectID = 0;
    eng::Vec2 m_tLastTouchPos{-1.f, -1.f};
    eng::Vec2 m_tTouchMoveAllPos;
    std::vector<int> m_vHintOrder;
    std::vector<int> m_vHintUsed;
    bool m_bComplete = false;
    bool m_bLowSpecApplied = false;
};
