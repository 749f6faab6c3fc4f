// GamePopupLockCreature: the notice that a creature is locked behind puzzle clears; the creature, what is missing,
// and a button to the puzzle kind that unlocks it.
#pragma once

#include <string>

#include "base/aquarium_enums.h"
#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;
struct tagPUZZLEGAMEINFO;
class FishBase;
class DecoBase;
namespace eng {
class Label;
class Node;
}  // namespace eng

class GamePopupLockCreature : public GamePopupBase {
public:
    GamePopupLockCreature();
    ~GamePopupLockCreature() override;
    // Binds the close button and builds the message and extra-text labels.
    void fnInit();
    // Fills the notice for exactly one of the creatures (a decoration passes size 0).
    void fnPuzzleGame(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND colour,
                      eAQUARIUM_FISH_SIZE_KIND size, std::string caption, std::string message, std::string extra,
                      tagPUZZLEGAMEINFO* kindToPlay);
    // Enters the kind to play, or names it when every stage is cleared.
    void fnPuzzleGameOpen();

    void CBOKBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    const std::string& getTitle() const { return m_strTitle; }
    const std::string& getMessage() const { return m_strMessage; }
    const std::string& getExtra() const { return m_strExtra; }
    tagPUZZLEGAMEINFO* getPuzzle() const { return m_pPuzzle; }
    eng::Node* getHolder() const { return m_pHolder; }
    eng::Label* getMessageLabel() const { return m_pMessageLB; }
    eng::Label* getExtraLabel() const { return m_pExtraLB; }

    const char* typeName() const override { return "GamePopupLockCreature"; }

private:
    void fnRemoveFigures();

    FishBase* m_pFish = nullptr;  // children of the holder
    DecoBase* m_pDeco = nullptr;
    eng::Label* m_pMessageLB = nullptr;  // child of the frame
    eng::Label* m_pExtraLB = nullptr;    // child of the message label
    tagPUZZLEGAMEINFO* m_pPuzzle = nullptr;  // not owned; null when the creature waits for the total clears
    eng::Node* m_pHolder = nullptr;          // child of the frame
    std::string m_strTitle;
    std::string m_strMessage;
    std::string m_strExtra;
};
