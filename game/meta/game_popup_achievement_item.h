// GamePopupAchievementItem: one achievement kind on the board: its icon, step title and task, progress bar, the
// claim button with the step's coins, or the finished label.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/widget.h"

struct tagACHIEVEMENTDATA;
class GamePopupAchievement;
namespace eng {
class Label;
class Node;
class ProgressTimer;
class Sprite;
namespace ui {
class Button;
}
}  // namespace eng

class GamePopupAchievementItem : public eng::ui::Widget {
public:
    static GamePopupAchievementItem* create();

    // Builds the row of the record; false for a null record.
    bool fnInit(tagACHIEVEMENTDATA* record, GamePopupAchievement* popup);
    // Shows the record's current step; true when its percentage is at least 100.
    bool fnUpdate();
    // Whether the current step can be claimed now.
    bool fnRewardCheck() const;
    // Claims one step, stored and refreshed, without sound or coin flight: its coins, 0 when nothing was claimed.
    int32_t fnAllBtn();
    // On touch ended with the board on top, the tutorial done and no level-up lock: claims the step.
    void CBRewardBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    tagACHIEVEMENTDATA* getRecord() const { return m_pRecord; }
    eng::ui::Button* getRewardBtn() const { return m_pRewardBtn; }
    eng::Sprite* getGlow() const { return m_pGlow; }
    eng::Label* getProgressLabel() const { return m_pProgressLB; }
    eng::Label* getTitleLabel() const { return m_pTitleLB; }
    eng::Label* getTaskLabel() const { return m_pTaskLB; }
    eng::Label* getFinishedLabel() const { return m_pFinishedLB; }
    eng::ProgressTimer* getBar() const { return m_pBar; }
    eng::Node* getRewardNode() const { return m_pRewardNode; }

    const char* typeName() const override { return "GamePopupAchievementItem"; }

private:
    void fnBuildIcon();
    void fnBuildBar();
    void fnBuildLabels();
    void fnBuildRewardBtn();
    void fnShowIcon(const std::string& path);
    void fnShowReward(int32_t coins);
    // Advances the step and stores it; the step's coins, or nothing claimed.
    bool fnClaim(int32_t& coins);

    GamePopupAchievement* m_pPopup = nullptr;  // not owned
    tagACHIEVEMENTDATA* m_pRecord = nullptr;   // not owned
    eng::Sprite* m_pIconFrame = nullptr;
    eng::Sprite* m_pIcon = nullptr;
    eng::ProgressTimer* m_pBar = nullptr;
    eng::Label* m_pProgressLB = nullptr;
    eng::Label* m_pTaskLB = nullptr;
    eng::Label* m_pTitleLB = nullptr;
    eng::ui::Button* m_pRewardBtn = nullptr;
    eng::Sprite* m_pGlow = nullptr;
    eng::Node* m_pRewardNode = nullptr;
    eng::Label* m_pFinishedLB = nullptr;
};
