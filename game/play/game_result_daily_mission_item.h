// GameResultDailyMissionItem: one cell of the daily-mission board, a numbered tile or a present box.
#pragma once

#include <optional>

#include "engine/node.h"
#include "engine/ui/widget.h"
#include "play/daily_mission_board_rules.h"
#include "play/daily_mission_payout.h"

class GameResultDailyMission;
struct tagDAILYMISSIONINFO;
namespace eng { class Label; class Sprite; namespace ui { class Button; } }
namespace skel { class SkeletonAnimation; }

class GameResultDailyMissionItem : public eng::Node {
public:
    static GameResultDailyMissionItem* create();

    // Builds the cell; false, with nothing built, without a panel or a step.
    bool fnInit(GameResultDailyMission* panel, tagDAILYMISSIONINFO* step);
    void CBPresentBoxBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    // Opens the box of a reward already credited; the payout shows it 2 s later.
    void fnPresentBoxOpenAction(const MissionCredit& credit);
    void fnPresentBoxOpenActionStart();
    void fnPresentBoxSpineRemove();
    // The completion, when this cell shows the step.
    bool fnDailyMissionCompleteAction(tagDAILYMISSIONINFO* step);
    void fnDailyMissionCompleteActionChange();
    void fnPresentBoxBallonHide(tagDAILYMISSIONINFO* step);

    tagDAILYMISSIONINFO* getStep() const { return m_pStep; }
    eng::ui::Button* getBoxButton() const { return m_pBoxBtn; }
    eng::Sprite* getBubble() const { return m_pBubble; }
    skel::SkeletonAnimation* getBoxSpine() const { return m_pBoxSpine; }
    eng::Sprite* getEndTile() const { return m_pEndTile; }
    eng::Sprite* getTile() const { return m_pTile; }
    eng::Label* getNumberLabel() const { return m_pNumberLB; }

    const char* typeName() const override { return "GameResultDailyMissionItem"; }

private:
    lumareef::MissionRewardFacts rewardFacts() const;
    eng::ui::Button* makeBoxButton(const lumareef::MissionBoxPictures& pictures);
    void makeBoxSpine(const lumareef::MissionBoxPictures& pictures);
    void buildBubble(lumareef::MissionBubbleRow row);

    GameResultDailyMission* m_pPanel = nullptr;
    tagDAILYMISSIONINFO* m_pStep = nullptr;
    eng::Sprite* m_pEndTile = nullptr;
    eng::Sprite* m_pTile = nullptr;
    eng::ui::Button* m_pBoxBtn = nullptr;
    eng::Sprite* m_pBubble = nullptr;
    eng::Label* m_pNumberLB = nullptr;
    skel::SkeletonAnimation* m_pBoxSpine = nullptr;
    std::optional<MissionCredit> m_credit;  // what the opening shows once it pays
};
