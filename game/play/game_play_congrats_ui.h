// GamePlayCongratsUI: the panel shown when every stage of a puzzle kind is cleared: fanfare, title, icon, the
// kind's name and a button back to the aquarium.
#pragma once

#include "base/game_enums.h"
#include "core/game_ui_base.h"
#include "engine/ui/widget.h"

namespace eng {
class Label;
class Sprite;
namespace ui {
class Button;
}
}  // namespace eng

class GamePlayCongratsUI : public GameUiBase {
public:
    GamePlayCongratsUI() = default;
    ~GamePlayCongratsUI() override;

    // The five elements in their resting layout.
    void fnInit() override;
    void fnDestroy() override {}
    // The entrance for the kind of the finished puzzle state; the flag is not used.
    void fnShow(bool show, eGAME_STATE state);
    void fnCBClearBTN(eng::Ref* sender, eng::ui::Widget::TouchEventType type);

    eGAME_STATE getShownState() const { return m_eState; }
    eng::Label* getNameLabel() const { return m_pNameLB; }
    eng::Sprite* getIcon() const { return m_pIcon; }
    eng::Sprite* getTitle() const { return m_pTitle; }
    eng::Sprite* getBackdrop() const { return m_pBackdrop; }
    eng::ui::Button* getBackBtn() const { return m_pBackBtn; }

    const char* typeName() const override { return "GamePlayCongratsUI"; }

private:
    eng::Sprite* m_pBackdrop = nullptr;
    eng::Sprite* m_pTitle = nullptr;
    eng::Sprite* m_pIcon = nullptr;
    eng::Label* m_pNameLB = nullptr;
    eng::ui::Button* m_pBackBtn = nullptr;
    eGAME_STATE m_eState = eGAME_STATE_START;
};
