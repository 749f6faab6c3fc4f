// ColorTileGamePlay: the ColorTile screen: tap an empty cell and lasers shoot away the nearest tiles of one colour.
#pragma once

#include <array>
#include <vector>

#include "engine/event.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "play/game_play_base.h"
#include "puzzles/color_tile/color_tile_rules.h"

struct tagCOLORTILESTAGEDATA;

// One cell of the board and its nodes; its colour lives in the screen's board.
struct tagCOLORTILETILEINFO {
    eng::Sprite* m_pTile = nullptr;  // hidden while the cell is empty; null when the sheet lacks the picture
    eng::Label* m_pLabel = nullptr;  // the colour number, for the colour-blind aid
    lumareef::Cell m_MapPos;
};

class ColorTileGamePlay : public GamePlayBase {
public:
    // Loads the screen's sprite sheet; the destructor releases it.
    ColorTileGamePlay();
    ~ColorTileGamePlay() override;

    // The play area, then the first stage.
    void fnInit();
    // false: the next stage; true: the current stage again.
    void fnStateCreate(bool reset);
    // Empties the board before a build.
    void fnStageInit();

    // The cell under the touch, or null.
    tagCOLORTILETILEINFO* fnFindTileInfoAtTouch(eng::Touch* touch);
    tagCOLORTILETILEINFO* fnFindTileInfoAtMapPos(lumareef::Cell position);

    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    // The move: a tap on an empty cell.
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onKeyPressed(eng::KeyCode keyCode, eng::Event* event);

    // Action callbacks: a laser's beam fades where it hit; a flying tile copy leaves.
    void fnLaserEndAnimation(eng::Node* laser);
    void fnReleaseImg(eng::Node* node);

    // One hint for the price (0: free): every tile of one colour goes.
    void fnHint(int price);
    // True while the tutorial stage (stage 1) is played.
    bool fnIsTutorial() const;

    void fnTutorialInit();
    tagCOLORTILETILEINFO* fnCurrentTutorialHandPosition();

    // The clear test; on a board without moves, the repair.
    void fnCompleteCheck();
    void fnCompleteActionStart();
    void fnResultUIShow();
    void fnCompleteEnd();

    // Shows or hides the colour numbers for the colour-blind setting.
    void fnColorBlindnessChangeGame();

    // End of a repair exchange's animation: taps are taken again.
    void fnActionStop();
    // True when no empty cell offers a move.
    bool fnShuffleCheck() const;
    void fnShuffle();
    // The penalty after a tap that removed nothing.
    void fnWrongTouch();

    // --- read by tests and the benchmark ---
    const lumareef::color_tile::Board& board() const { return m_Board; }
    const std::vector<tagCOLORTILETILEINFO>& tiles() const { return m_vecTile; }
    const tagCOLORTILESTAGEDATA* stageData() const { return m_pStageData; }
    int cellSize() const { return m_nCellSize; }
    bool isCleared() const { return m_bCleared; }
    bool isShuffleLocked() const { return m_bShuffleLock; }
    int tutorialStep() const { return m_nTutorialStep; }
    eng::Sprite* tutorialHand() const { return m_pTutorialHand; }
    const std::array<eng::Sprite*, lumareef::color_tile::kDirections>& lasers() const { return m_pLaser; }
    eng::Sprite* starMark() const { return m_pStar; }
    eng::Sprite* crossMark() const { return m_pCross; }
    const std::vector<eng::Sprite*>& gridLines() const { return m_vecLine; }
    eng::Node* playArea() const { return m_pPlayArea; }

    const char* typeName() const override { return "ColorTileGamePlay"; }

private:
    tagCOLORTILETILEINFO* tileAt(lumareef::Cell position);
    eng::Vec2 cellCentre(lumareef::Cell position) const;
    void buildTiles();
    void buildGridLines();
    void buildMarks();
    // Gives the cell's nodes the board's colour and pops the tile in.
    void popIn(lumareef::Cell position);
    void hideRemoved(lumareef::Cell position, int direction);
    void fireLaser(int direction, eng::Vec2 from, eng::Vec2 to);
    void flash(eng::Sprite* mark, eng::Vec2 at);
    void launchFlyingCopy(const eng::Sprite& tile, int direction);
    void animateExchanged(lumareef::Cell position);
    void removeHand();
    void runAfter(float seconds, void (ColorTileGamePlay::*call)());
    bool refuseStage(int stage, const char* why);

    tagCOLORTILESTAGEDATA* m_pStageData = nullptr;
    lumareef::color_tile::Board m_Board;
    std::vector<tagCOLORTILETILEINFO> m_vecTile;  // row by row from the bottom
    std::vector<eng::Sprite*> m_vecLine;
    std::array<eng::Sprite*, lumareef::color_tile::kDirections> m_pLaser{};
    eng::Sprite* m_pStar = nullptr;
    eng::Sprite* m_pCross = nullptr;
    eng::Sprite* m_pTutorialHand = nullptr;
    std::array<eng::Vec2, lumareef::color_tile::kDirections> m_LaserTarget{};
    int m_nCompleteA = 0;
    int m_nCompleteB = 0;
    int m_nCellSize = 0;  // design units at scale 1
    bool m_bCleared = false;
    int m_nTutorialStep = 0;
    bool m_bShuffleLock = false;
};
