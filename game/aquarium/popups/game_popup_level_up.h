// GamePopupLevelUp: the announcement of a level that opens a new aquarium theme, with the theme's picture on a
// card, the sea urchin and its balloon; its OK button lifts the level-up lock and opens the theme picker.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

struct tagPUZZLEGAMEINFO;
struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;
struct tagAQUARIUMBGDATA;
namespace eng {
class Node;
class Sprite;
}  // namespace eng
namespace skel {
class SkeletonAnimation;
}

// The constructor makes the base popup only; fnUpdate builds the rest before the popup is shown.
class GamePopupLevelUp : public GamePopupBase {
public:
    GamePopupLevelUp() = default;

    // Builds the popup for one level-up once; the coins are kept and nothing shown pays them. The puzzle,
    // fish and decoration records are not shown.
    void fnUpdate(int coins, tagPUZZLEGAMEINFO* puzzle, tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco,
                  tagAQUARIUMBGDATA* theme);
    // The card around the picture, added to the frame; null without a picture or a frame.
    eng::Node* fnCreateOpenContent(eng::Sprite* picture, int* unused);
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    int getRewardCoins() const { return m_nValue; }
    eng::Node* getContentCard() const { return m_pContentCard; }
    eng::Sprite* getContentPicture() const { return m_pContentPicture; }
    skel::SkeletonAnimation* getSeaUrchin() const { return m_pSeaUrchin; }

    const char* typeName() const override { return "GamePopupLevelUp"; }

private:
    // Children of the frame, owned by the popup's tree.
    eng::Node* m_pContentCard = nullptr;
    eng::Sprite* m_pContentPicture = nullptr;
    skel::SkeletonAnimation* m_pSeaUrchin = nullptr;
};
