// GameResult: the stage result panel: counts the clear, shows its coins and what it unlocked, and pays the
// reward through its take-coins button before leading on.
#pragma once

#include <vector>

#include "core/game_ui_base.h"
#include "engine/ref.h"
#include "engine/types.h"
#include "engine/ui/widget.h"
#include "play/stage_reward_rules.h"

namespace eng {
class Label;
class Scale9Sprite;
class Sprite;
namespace ui {
class Button;
class ListView;
}  // namespace ui
}  // namespace eng

// One 200 by 418 cell of the new-item list: the unlocked item's picture over the "new" mark.
class GameResultNewOpenItem : public eng::ui::Widget {
public:
    static constexpr float kWidth = 200.f;
    static constexpr float kHeight = 418.f;

    // Autoreleased: the list's link keeps it.
    GameResultNewOpenItem();
    // The picture at that path pops in after the delay; a missing picture leaves the cell empty.
    void fnInit(const std::string& path, float delay);
    // Every child fades out over 0.5 s.
    void fnDestroy();

    const char* typeName() const override { return "GameResultNewOpenItem"; }
};

class GameResult : public GameUiBase {
public:
    GameResult() = default;
    ~GameResult() override;

    void fnInit() override;
    void fnDestroy() override;
    // Counts the clear (true: also for the after-stage roulette's wait), builds the coin plate and runs fnAction.
    void fnShow(bool count);
    // The appearance and the new-item board.
    void fnAction();
    void fnTick(float dt);
    // Height at which a cleared board is centred, cut towards zero.
    int fnResultUICenterValue() const;
    // Height a cleared board takes.
    float fnResultUISpaceHeight() const;
    // Pays the stage reward once per showing; fivefold for a delivered offer of five times the reward.
    void fnPuzzleClearAtPayCoin(bool fivefold);
    // The stage coins the take pays without an offer, as this showing's plate counts them.
    int fnStageRewardCoins() const;
    // The take-coins button; the UI manager calls it with no sender and touch-ended for the back key.
    void CBGetCoinBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    // Every frame while shown: the coin label, then the move on once the coins have landed.
    void fnCoinUpdate();
    // Hides the panel and starts what comes next; true when it handed over or entered the congratulations.
    bool fnGoNextPuzzleStage();
    // World point where flying coins land on the counter's icon.
    eng::Vec2 fnCoinActionPosition() const;

    bool isTaken() const { return m_bTaken; }
    void setTaken(bool taken) { m_bTaken = taken; }
    bool isPaying() const { return m_bPaying; }
    bool isPaid() const { return m_bPaid; }
    int getShownAmount() const { return m_nShownAmount; }
    const std::vector<GameResultNewOpenItem*>& getNewOpenItems() const { return m_vecNewOpenItems; }
    eng::Node* getNewItemBoard() const { return m_pNewItemBoard.get(); }
    eng::ui::ListView* getNewItemList() const;
    eng::Scale9Sprite* getCoinPlate() const { return m_pCoinPlate; }
    eng::Sprite* getTitle() const { return m_pTitle; }
    eng::ui::Button* getGetCoinBtn() const { return m_pGetCoinBtn; }
    eng::Label* getCoinLabel() const { return m_pCoinLB; }

    const char* typeName() const override { return "GameResult"; }

    // The panel's background on the hub; its content size is the UI manager's result size. Null until built.
    eng::Node* m_pBG = nullptr;

private:
    lumareef::StageRewardFacts fnStageRewardFacts(bool fivefold) const;
    void fnBuildCoinPlate(int amount, int hardFactor);
    void fnBuildHiddenCoinPlate();
    void fnBuildGetCoinBtn();
    lumareef::AfterStageFacts fnAfterStageFacts() const;

    eng::Sprite* m_pCoinBar = nullptr;
    eng::Sprite* m_pCoinIcon = nullptr;
    eng::Label* m_pCoinLB = nullptr;
    eng::Sprite* m_pTitle = nullptr;
    eng::Scale9Sprite* m_pCoinPlate = nullptr;
    eng::ui::Button* m_pGetCoinBtn = nullptr;
    // The three nodes on the hub, held so that they can be taken off it whichever goes first.
    eng::RefPtr<eng::Node> m_pBGHeld;
    eng::RefPtr<eng::Node> m_pNewItemBoard;
    eng::RefPtr<eng::Node> m_pNewItemListHeld;
    std::vector<GameResultNewOpenItem*> m_vecNewOpenItems;  // owned by the list
    int m_nTotalClearCount = 0;
    int m_nShownAmount = 0;
    int m_nRewardStage = 0;  // the stage whose coin band the showing named; the payment pays that band
    bool m_bPaying = false;
    bool m_bTaken = false;
    bool m_bPaid = false;  // the reward of this showing went out
    bool m_bButtonBuilt = false;
};
