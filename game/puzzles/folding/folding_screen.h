// FoldingGamePlay: the Folding screen: swipe a coloured block to fold it over its edge until the board is full.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/fold_bridge_stage_records.h"
#include "engine/event.h"
#include "engine/sprite.h"
#include "play/game_play_base.h"
#include "puzzles/folding/folding_rules.h"

// One board cell of the running stage. Its sprites are children of the board node, which owns them; the
// cell's colour is kept by the board's rules grid.
struct tagFOLDINGTILEINFO {
    eng::Sprite* m_pBackground = nullptr;  // null when the picture is missing
    eng::Sprite* m_pBox = nullptr;         // the colour on the cell, or none
    eng::Sprite* m_pEffect = nullptr;      // the clear flash, made on the first flash
    eng::Vec2 m_MapPos;                    // grid cell, from the smallest board cell
    bool m_bNewlyClaimed = false;          // claimed by the fold now starting; its box still hidden
};

// One block's colour and the node of its running fold animation.
struct tagFOLDINGCOLORINFO {
    eng::Node* m_pFoldNode = nullptr;
    int32_t m_nColor = 0;
};

class FoldingGamePlay : public GamePlayBase {
public:
    // Puts the thirteen box textures into the texture cache.
    FoldingGamePlay();
    ~FoldingGamePlay() override;

    // Creates the board node once, then builds the first stage.
    void fnInit();
    // false: the stage the player is on; true: the current stage again, hinted colours in place.
    void fnStateCreate(bool restart);
    // Empties the stage; the hinted colours stay.
    void fnStateInit();
    // Empties the stage, removes the board node and drops the box textures (run by the destructor).
    void fnDestroy();
    // True on stage 1.
    bool fnIsTutorial() const;
    // One hint for the price (0: free).
    void fnHint(int price);

    // The fold rule over the held colour's cells; on success the mirrored tiles get hidden boxes.
    bool fnBreedingTile(eFOLDING_DIRECT direction, const std::vector<eng::Vec2>& positions);
    tagFOLDINGTILEINFO* fnFindTileInfoAtTouch(eng::Touch* touch);
    tagFOLDINGTILEINFO* fnFindTileInfoAtMapPos(eng::Vec2 position);
    // Every tile coloured; false for a board without tiles.
    bool fnCompleteCheck() const;
    // Moves the tutorial hand along the fold the current step asks for.
    void fnTutorialAction();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    // --- the fold animation and the clear (folding_screen_animation.cpp) ---
    // The flip of an allowed fold (its tiles already claimed), or the lift and drop of a refused one.
    void fnFoldingAction(bool allowed, eFOLDING_DIRECT direction, int colour);
    // End of a fold's flip, called back with its fold node.
    void fn3DAnimationDestroy(eng::Node* node);
    // Starts the clear; once per stage.
    void fnCompeteActionStart();
    // Hands the cleared stage over to the result panel.
    void fnUIActionStart();
    // One wave of pulses over the boxes, then a flash.
    void fnCompeteActionFinish();
    // One flash over the board, then a wave.
    void fnCompleteActionLight();

    // --- what the screen shows, for tests and tools ---
    eng::Node* getBoardNode() const { return m_pBoard; }
    const std::vector<tagFOLDINGTILEINFO>& getTiles() const { return m_vecTile; }
    const std::vector<tagFOLDINGCOLORINFO>& getColors() const { return m_vecColor; }
    const lumareef::folding::Board& getGrid() const { return m_Grid; }
    int colourOf(const tagFOLDINGTILEINFO& tile) const;
    const std::vector<int32_t>& getHintColors() const { return m_vecHintColor; }
    eng::Sprite* getTutorialHand() const { return m_pTutorialHand; }
    int getTutorialStep() const { return m_nTutorialStep; }
    int getHoldColor() const { return m_nHoldColor; }
    int getWaveDirect() const { return m_nWaveDirect; }
    bool getComplete() const { return m_bComplete; }
    bool getClearStarted() const { return m_bClearStarted; }
    float getCellSize() const { return m_fCell; }

    const char* typeName() const override { return "FoldingGamePlay"; }

private:
    // The board node's home: design (360, 692), 680 by 680, the screen scale.
    void fnBoardHome();
    eng::Vec2 fnBoardHomePosition() const;
    // Board-space centre of a grid cell.
    eng::Vec2 fnCellCentre(eng::Vec2 mapPos) const;
    // Centred on the tile, at the background's scale (the cell over its own width without one).
    void fnPlaceOnTile(eng::Sprite* sprite, const tagFOLDINGTILEINFO& tile) const;
    float fnTileScale(const tagFOLDINGTILEINFO& tile, const eng::Sprite* sprite) const;
    // Replaces the tile's box by a new one of that picture (none when it is missing).
    eng::Sprite* fnSetBox(tagFOLDINGTILEINFO& tile, const std::string& picture);
    void fnRemoveBox(tagFOLDINGTILEINFO& tile);
    tagFOLDINGTILEINFO* fnTileAt(lumareef::Cell cell);
    tagFOLDINGCOLORINFO* fnColorInfo(int colour);
    bool fnIsHinted(int colour) const;

    eng::Node* m_pBoard = nullptr;
    std::vector<tagFOLDINGTILEINFO> m_vecTile;  // row by row from the bottom
    std::vector<int> m_vecTileAt;               // grid index to tile index, -1 where no board cell
    std::vector<tagFOLDINGCOLORINFO> m_vecColor;
    tagFOLDINGMAPDATA* m_pStageData = nullptr;  // owned by GameData
    std::optional<lumareef::folding::Stage> m_Stage;
    lumareef::folding::Board m_Grid;  // the colours on the board now
    eng::Sprite* m_pTutorialHand = nullptr;
    float m_fCell = 0.f;
    eng::Vec2 m_TouchStart;
    std::vector<int32_t> m_vecHintColor;  // survives a restart
    int32_t m_nHoldColor = 0;
    int32_t m_nTutorialStep = 0;
    int32_t m_nWaveDirect = 0;
    bool m_bComplete = false;
    bool m_bLastFoldValid = false;
    bool m_bClearStarted = false;
    bool m_bTutorialStepDue = false;  // an accepted tutorial fold is flipping; its end moves to the next step
};

// "game/folding/box_%d.png" of a colour number.
std::string foldingBoxPicture(int colour);
