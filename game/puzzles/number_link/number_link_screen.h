// NumberLinkGamePlay: the NumberLink screen: join the bulbs of each colour with lines that fill the board.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/a_star.h"
#include "engine/event.h"
#include "engine/types.h"
#include "play/game_play_base.h"
#include "puzzles/number_link/number_link_rules.h"
#include "puzzles/screen_sheet.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
struct tagDOTINFO;
struct tagNUMBERLINK_STAGE_DATA;

// Which hint of a stage is asked for.
enum eHINT_STATE : int32_t {
    eHINT_STATE_FIRST = 1,
    eHINT_STATE_SECOND = 2,
    eHINT_STATE_THIRD = 3,
};

// The pictures of one cell; what the cell holds lives in the rules' tile of the same index.
struct tagTILEINFO {
    float m_fBulbScale = 0.f;  // the bulb sprites' resting scale
    float m_fDotScale = 0.f;   // the board's cell scale; the centre dot shows at 0.3 of it
    std::string m_strCornerImg;  // the picture the corner piece shows now
    std::string m_strEndImg;     // the picture the end cap shows now
    std::string m_strLineImg;    // the picture the segment shows now
    uint32_t m_nSegmentVersion = 0;  // the rules' segment version the segment sprite was built for
    eng::Sprite* m_pTile = nullptr;  // transparent and hidden: the hit box and position
    eng::Sprite* m_pBulb = nullptr;  // bulb cells only
    eng::Sprite* m_pBulbOn = nullptr;
    eng::Node* m_pLine = nullptr;
    eng::Sprite* m_pCenterDot = nullptr;
    eng::Sprite* m_pQuarterCircle = nullptr;  // non-bulb cells only
    eng::Sprite* m_pLineEnd = nullptr;        // non-bulb cells only
    eng::Sprite* m_pHintIcon = nullptr;       // bulb cells only
};

// One blinking dot of the not-all-filled notice.
struct tagNUMBERLINK_NOTALLFILL {
    eng::Sprite* m_pDot = nullptr;
    eng::Color3B m_color;
    int m_nTile = -1;  // the empty cell it marks
};

class NumberLinkGamePlay : public GamePlayBase {
public:
    NumberLinkGamePlay();
    ~NumberLinkGamePlay() override;

    // Builds the board node and its backdrop, then the first stage.
    void fnInit();
    // false: the next stage; true: the current stage again, with its hinted lines.
    void fnStageCreate(bool restart);
    // Frees the current board; a stage build follows.
    void fnDestroy();
    bool fnIsTutorial() const;
    // Colour-number labels shown only in colour-blind mode, always upright.
    void fnColorBlindnessChangeGame();

    // One hint for the price (0: free); true when a line was drawn and charged.
    bool fnUseHint(eHINT_STATE tier, int price);
    // Draws a colour's solved line as a hinted line, free of charge.
    void fnHintLineDraw(int color);
    // Keeps the hinted colours so that a restart draws them again.
    void fnHintMapPosSave();
    void fnUndo();

    // The not-all-filled notice: blinking dots on the empty cells, the text and the image box.
    void fnFilDotAction();
    void fnNotAllFillChangeColor(eng::Node* dot);
    // After 2 s stops the blinking dots of the empty cells.
    void fnNotAllFillActionStart();
    void fnNotAllFillActionStop();

    void fnTutorialHandAction();
    void fnCompleteAction();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    const char* typeName() const override { return "NumberLinkGamePlay"; }

    // --- read by tests and the bench ---
    const lumareef::number_link::Game* game() const { return m_pGame.get(); }
    const tagNUMBERLINK_STAGE_DATA* stageInfo() const { return m_pStageInfo; }
    const std::vector<tagTILEINFO>& tiles() const { return m_vecTile; }
    eng::Node* boardNode() const { return m_pPlayArea; }
    eng::Node* backdrop() const { return m_pPlayAreaBG; }
    eng::Sprite* touchCircle() const { return m_pTouchCircle; }
    eng::Sprite* tutorialHand() const { return m_pTutorialHand; }
    eng::Label* notAllFillLabel() const { return m_pNotAllFillLabel; }
    const std::vector<tagNUMBERLINK_NOTALLFILL>& notAllFillDots() const { return m_vecNotAllFill; }
    const std::vector<int>& hintColours() const { return m_vecHintColor; }
    const std::vector<eng::Sprite*>& gridLines() const { return m_vecTileLine; }
    const std::vector<eng::Label*>& colourLabels() const { return m_vecColorLabel; }
    int tutorialColour() const { return m_nTutorialColor; }
    bool complete() const { return m_bComplete; }
    bool resultProduction() const { return m_bResultProduction; }

private:
    void fnBuildTiles();
    void fnBuildGridLines();
    void fnAddColorLabel(eng::Sprite* bulb, int color);
    eng::Vec2 fnTilePosition(int tile) const;
    // Brings every picture in line with the rules' cells and lines.
    void fnRefreshPictures();
    void fnRebuildSegment(int tile);
    void fnLineCheckToBulbOn();
    void fnLineDotEffectView();
    void fnDestinationAction(int color, bool on);
    void fnConnectBulbEffect(int color);
    void fnRightLabels();
    void fnHintReaction(int color);
    void fnLockHinted(const std::vector<int>& tiles);
    void fnPlayForward();
    int fnTileUnder(eng::Vec2 boardPoint, float factor, bool coloured) const;
    bool fnTutorialAllows(int tile) const;
    void fnUndoBtnTouchEnable();
    void fnUIClose();
    void CBfnNextStage();
    void fnGamePlayResultProduction();
    void fnRemoveNotAllFill();

    lumareef::ScreenSheet m_sheet;
    const tagNUMBERLINK_STAGE_DATA* m_pStageInfo = nullptr;
    std::unique_ptr<lumareef::number_link::Game> m_pGame;
    std::vector<tagTILEINFO> m_vecTile;
    eng::Sprite* m_pTouchCircle = nullptr;
    bool m_bResultProduction = false;
    bool m_bComplete = false;
    std::unique_ptr<AStar> m_pAStar;
    std::vector<int> m_vecHintColor;
    std::vector<eng::Sprite*> m_vecTileLine;
    eng::Vec2 m_vTouchBeginPos{-1.f, -1.f};
    eng::Sprite* m_pTutorialHand = nullptr;
    const tagDOTINFO* m_pTutorialDot = nullptr;
    eng::Label* m_pNotAllFillLabel = nullptr;
    std::vector<eng::Label*> m_vecColorLabel;
    int m_nHandStep = 0;
    int m_nTutorialColor = 0;
    std::vector<tagNUMBERLINK_NOTALLFILL> m_vecNotAllFill;
    bool m_bTouchOnTile = false;
};
