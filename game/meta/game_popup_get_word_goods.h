// GamePopupGetWordGoods: the word-event letter just won; a chest opens, the letter's bubble rises and bobs, and
// leaving sends it flying to the shop button where it bursts.
#pragma once

#include <cstdint>
#include <string>

#include "engine/types.h"
#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng
namespace skel {
class SkeletonAnimation;
}

class GamePopupGetWordGoods : public GamePopupBase {
public:
    // Only the dimming curtain; the scene is built by fnInit.
    GamePopupGetWordGoods();
    // The two hidden buttons, the chest on its base, the bubble, the bubble column and the light rays.
    void fnInit();
    // The letter in its colour into the bubble; the reveal starts 1.5 s later.
    void fnShow(std::string word, eng::Color4B colour);
    // The chest opens, the bubble grows to its rest position and the buttons appear.
    void fnActionStart();
    // The close (right) button: the usual guard, and nothing once leaving has begun.
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // The shop (left) button: the usual guard only.
    void CBGoShopBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // Starts the bubble's flight and burst; the seconds to wait before leaving (0 without a bubble).
    float fnBubbleCrashAction();
    void fnActionFinishAndClose();
    // Closes, then the curtain back to the aquarium, which opens the shop on the fixed-term event tab.
    void fnActionFinishAndGoCreatureShop();
    // The bob, two degrees a frame, while the bubble rests.
    void fnTick(float dt);
    // Set once leaving has begun.
    virtual bool getCloseWordAction() const { return m_bCloseWordAction; }
    virtual void setCloseWordAction(bool on) { m_bCloseWordAction = on; }

    const std::string& getWord() const { return m_strWord; }
    skel::SkeletonAnimation* getChest() const { return m_pChest; }
    eng::Sprite* getBubble() const { return m_pBubble; }
    eng::Sprite* getBurst() const { return m_pBurst; }
    eng::Label* getWordLB() const { return m_pWordLB; }
    eng::Vec2 getRestPosition() const { return m_RestPosition; }
    int32_t getBobAngle() const { return m_nBobAngle; }

    const char* typeName() const override { return "GamePopupGetWordGoods"; }

private:
    // Both leaving taps: the sound, the flight and then the way out.
    void fnLeave(void (GamePopupGetWordGoods::*then)());
    eng::Vec2 fnDesign(float x, float y) const;
    void fnButtonsShow();

    skel::SkeletonAnimation* m_pChest = nullptr;
    eng::Sprite* m_pLight1 = nullptr;
    eng::Sprite* m_pLight2 = nullptr;
    eng::Sprite* m_pBubble = nullptr;
    eng::Sprite* m_pBurst = nullptr;
    eng::Node* m_pBubbleColumn = nullptr;
    eng::Label* m_pWordLB = nullptr;
    eng::Vec2 m_RestPosition;
    int32_t m_nBobAngle = 0;
    bool m_bCloseWordAction = false;
    std::string m_strWord;
    eng::Sprite* m_pChestBase = nullptr;
};
