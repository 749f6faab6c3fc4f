// GamePopupDailyMissionItem: one step on a mission board: its marker or block with the number, its chest with
// the reward balloon, and the indicator of the step to play.
#pragma once

#include "engine/node.h"
#include "engine/ui/widget.h"

class DailyMissionBoardPopup;
struct tagDAILYMISSIONINFO;
namespace eng {
class Label;
class Sprite;
namespace ui {
class Button;
}
}  // namespace eng
namespace skel {
class SkeletonAnimation;
}

class GamePopupDailyMissionItem : public eng::Node {
public:
    static GamePopupDailyMissionItem* create();

    // Builds the step; false, with nothing built, without a board or a step.
    bool fnInit(DailyMissionBoardPopup* board, tagDAILYMISSIONINFO* step);
    void CBPresentBoxBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    // Hides the balloon unless this item shows that step.
    void fnBalloonHideUnless(const tagDAILYMISSIONINFO* step);

    tagDAILYMISSIONINFO* getStep() const { return m_pStep; }
    eng::Sprite* getMarker() const { return m_pMarker; }
    eng::Sprite* getBlock() const { return m_pBlock; }
    eng::ui::Button* getChestBtn() const { return m_pChestBtn; }
    eng::Sprite* getBalloon() const { return m_pBalloon; }
    eng::Sprite* getIndicator() const { return m_pIndicator; }
    eng::Label* getNumberLabel() const { return m_pNumberLB; }
    skel::SkeletonAnimation* getChestSpine() const { return m_pChestSpine; }

    const char* typeName() const override { return "GamePopupDailyMissionItem"; }

private:
    DailyMissionBoardPopup* m_pBoard = nullptr;
    tagDAILYMISSIONINFO* m_pStep = nullptr;
    eng::Sprite* m_pMarker = nullptr;
    eng::Sprite* m_pBlock = nullptr;
    eng::ui::Button* m_pChestBtn = nullptr;
    eng::Sprite* m_pBalloon = nullptr;
    eng::Sprite* m_pIndicator = nullptr;
    eng::Label* m_pNumberLB = nullptr;
    skel::SkeletonAnimation* m_pChestSpine = nullptr;
};
