// RollerSplatGamePlay: the RollerSplat screen: roll the ball until every cell is painted.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/ref.h"
#include "engine/types.h"
#include "play/game_play_base.h"
#include "puzzles/roller_splat/roller_splat_rules.h"

namespace eng {
class Sprite;
class SpriteFrame;
}  // namespace eng

class RollerSplatGamePlay : public GamePlayBase {
public:
    RollerSplatGamePlay();
    ~RollerSplatGamePlay() override;

    // Builds the board node, keeps the paint frames, builds the first stage and schedules the tick.
    void fnInit();
    // false: the next stage; true: the current stage again, its bought hints replayed.
    void fnStageCreate(bool restart) { fnStageInit(restart); }
    void fnStageInit(bool restart);
    // Every picture of the stage before gone; the board empty.
    void init_stage();
    // Builds stage `stage`; a stage the file lacks or a line that cannot be laid out builds nothing.
    void Load_Map(int stage);
    // One hint for the price (0: free); true when a move was played.
    bool Use_Hint(int price);
    // The stage being played (1 is the tutorial stage); 0 before the first stage build.
    int getCurrentStage() const { return m_nStage; }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void tick(float dt);

    void Make_tutorial();
    void Complete_Mission_Action();
    void fnUIActionStart();

    const char* typeName() const override { return "RollerSplatGamePlay"; }

    // --- read by tests and the bench ---
    const lumareef::roller_splat::Game& game() const { return m_Game; }
    eng::Node* boardNode() const { return m_pTileParent; }
    eng::Sprite* ball() const { return m_pBall; }
    eng::Sprite* tail() const { return m_pTail; }
    eng::Sprite* floorSprite() const { return m_pFloor; }
    const std::vector<eng::Sprite*>& paints() const { return m_vecPaint; }
    const std::vector<eng::Sprite*>& walls() const { return m_vecWall; }
    const std::vector<eng::Sprite*>& wallEdges() const { return m_vecWallEdge; }
    const std::vector<eng::Sprite*>& splats() const { return m_vecSplat; }
    const std::array<eng::Sprite*, 3>& hands() const { return m_pHand; }
    size_t paintFrames() const { return m_vecPaintFrame.size(); }
    eng::Size mapSize() const { return m_MapSize; }
    int colourIndex() const { return m_nColorIndex; }
    bool cleared() const { return m_bClear; }

private:
    void make_Tile();
    void make_map();
    void make_Out_Tile();
    void make_Out_Tile_Shadow();
    void make_In_Tile();
    void make_Ball();
    void fnCentreBoard();
    void fnBoardPosition();
    // The screen's side of what the rules did: paint shown, a roll's start, an arrival, the clear.
    void fnShowEvents(const lumareef::roller_splat::Events& events);
    void fnShowRollStart();
    void fnShowArrival(const lumareef::roller_splat::Events::Arrival& arrival);
    void fnSpray();
    void fnShowPaint(int tile);
    void fnRemoveHands();
    void fnStartClear();
    eng::Sprite* fnBoardPiece(const lumareef::roller_splat::Piece& piece, int z, std::vector<eng::Sprite*>& list);
    eng::Color3B getMapColor() const;

    eng::Node*& m_pTileParent = m_pPlayArea;
    lumareef::roller_splat::Game m_Game;
    int m_nStage = 0;
    int m_nColorIndex = 1;
    bool m_bClear = false;
    eng::Sprite* m_pFloor = nullptr;
    eng::Sprite* m_pBall = nullptr;
    eng::Sprite* m_pTail = nullptr;
    std::vector<eng::Sprite*> m_vecWall;
    std::vector<eng::Sprite*> m_vecWallEdge;
    std::vector<eng::Sprite*> m_vecSplat;
    std::vector<eng::Sprite*> m_vecPaint;
    std::array<eng::Sprite*, 3> m_pHand{};
    std::vector<eng::RefPtr<eng::SpriteFrame>> m_vecPaintFrame;
    eng::Size m_MapSize;
};
