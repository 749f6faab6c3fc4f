// GamePopupGoToInven: the question whether one placed fish or decoration goes back into the player's stock; the
// creature's name, icon and the question, cancel and put back.
#pragma once

#include "engine/ref.h"
#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class FishBase;
class DecoBase;
namespace eng {
class Label;
class Sprite;
}  // namespace eng

class GamePopupGoToInven : public GamePopupBase {
public:
    // The curtain, the titled frame and the two half buttons.
    GamePopupGoToInven();
    ~GamePopupGoToInven() override;

    // Binds the buttons, adds the circle and the body label; once, after construction.
    void fnInit();
    // Fills the popup for the creature; the other one is forgotten.
    void fnFishToTheInven(FishBase* fish);
    void fnDecoToTheInvev(DecoBase* deco);

    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void fnGoToInvenBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    FishBase* getFish() const { return m_pFish.get(); }
    DecoBase* getDeco() const { return m_pDeco.get(); }
    eng::Sprite* getCircle() const { return m_pCircle; }
    eng::Label* getBodyLabel() const { return m_pBodyLabel; }

    const char* typeName() const override { return "GamePopupGoToInven"; }

private:
    // The circle's new icon, centred and fitted; the circle stays empty without the picture.
    void fnShowIcon(const std::string& path);

    // Held counted: the aquarium may let the creature go while the question is open.
    eng::RefPtr<FishBase> m_pFish;
    eng::RefPtr<DecoBase> m_pDeco;
    eng::Sprite* m_pCircle = nullptr;    // child of the frame
    eng::Label* m_pBodyLabel = nullptr;  // child of the frame
};
