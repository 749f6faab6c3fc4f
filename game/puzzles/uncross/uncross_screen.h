// UnCrossGamePlay: the UnCross screen: drag the points until no two segments cross.
#pragma once

#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/types.h"
#include "play/game_play_base.h"
#include "puzzles/uncross/uncross_rules.h"

namespace eng {
class Scale9Sprite;
class Sprite;
}  // namespace eng

// One segment's pictures; its ends are point sprites shared with other segments.
struct LineInfo_Uncross {
    eng::Sprite* m_pLineSprite = nullptr;
    eng::Sprite* m_pStartPoint = nullptr;
    eng::Sprite* m_pEndPoint = nullptr;
};

class UnCrossGamePlay : public GamePlayBase {
public:
    UnCrossGamePlay();
    ~UnCrossGamePlay() override;

    // Builds the board node and its frame, the first stage, and the 0.1 s crossing tick.
    void fnInit();
    // false: the next stage; true: the current stage again, its hints taken again for free.
    void fnStageCreate(bool restart);
    void fnStageInit(bool restart);
    // Empties the board.
    void init_Stage();
    void Load_Map(int stage);
    // One hint for the price (0: free); true when a point was removed.
    bool Use_Hint(int price);
    // The stage being played (1 is the tutorial stage).
    int getCurrentStage() const { return m_nCurrentStageIndex; }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    // The segments' crossing colours, after the rules' last test.
    void Check_CrossLine();
    void setting_tuto();
    void Play_Complete_Action();
    void fnUIActionStart();

    const char* typeName() const override { return "UnCrossGamePlay"; }

    // The segments' colours.
    static eng::Color3B getLineColor();
    static constexpr eng::Color3B kCrossColour{255, 61, 49};

    // --- read by tests and the bench ---
    const lumareef::uncross::Game& game() const { return m_game; }
    const std::vector<eng::Sprite*>& points() const { return m_vecPoint; }
    const std::vector<std::unique_ptr<LineInfo_Uncross>>& lines() const { return m_vecLineInfo; }
    eng::Node* boardNode() const { return m_pPlayArea; }
    eng::Scale9Sprite* boardFrame() const { return m_pBoardFrame; }
    eng::Sprite* tutorialHand() const { return m_pTutoHand; }
    eng::Sprite* touchPoint() const { return m_pTouchPoint; }
    eng::Color3B lineColour() const { return m_LineColor; }
    int hintCount() const { return m_nHintCount; }
    bool complete() const { return m_bComplete; }
    bool touchMove() const { return m_bTouchMove; }
    // The 0.1 s tick's work, for the bench.
    void tick(float dt);

private:
    void Make_Line(int segment);
    void setting_Line_Sprite_For_Make(eng::Sprite* sprite, lumareef::PlanePoint a, lumareef::PlanePoint b);
    void setting_Line_Sprite(eng::Sprite* sprite, lumareef::PlanePoint a, lumareef::PlanePoint b);
    eng::Sprite* fnMakePoint(lumareef::PlanePoint at);
    void Move_Point(int point);
    void Delete_Point(const lumareef::uncross::Removal& removal);
    void Delete_Sprite(eng::Sprite* point);
    void fnStartClear();
    eng::Vec2 fnTouchOnBoard(const eng::Touch* touch) const;

    lumareef::uncross::Game m_game;
    eng::Sprite* m_pTouchPoint = nullptr;
    eng::Sprite* m_pTutoHand = nullptr;
    std::vector<eng::Sprite*> m_vecPoint;
    std::vector<std::unique_ptr<LineInfo_Uncross>> m_vecLineInfo;
    bool m_bTouchMove = false;
    int m_nCurrentStageIndex = 1;
    int m_nHintCount = 0;
    bool m_bComplete = false;
    eng::Color3B m_LineColor;
    eng::Scale9Sprite* m_pBoardFrame = nullptr;
};
