// GamePopupCloudSaveLoad: the question asked once more before the progress is uploaded to or replaced from the cloud.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

namespace eng {
class Label;
}

class GamePopupCloudSaveLoad : public GamePopupBase {
public:
    GamePopupCloudSaveLoad() = default;
    // Builds the question frame with its two buttons and an empty message.
    void fnInit();
    // Stores the mode and shows its title and message; any other mode is only stored.
    void fnUpdate(eCLOUD_SAVE_LOAD mode);

    // Confirms: closes, then saves or loads by the mode.
    void CBSaveORLoad(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    eCLOUD_SAVE_LOAD getMode() const { return m_eMode; }
    eng::Label* getMessageLB() const { return m_pMessageLB; }

    const char* typeName() const override { return "GamePopupCloudSaveLoad"; }

private:
    eCLOUD_SAVE_LOAD m_eMode = eCLOUD_SAVE_LOAD_NONE;
    eng::Label* m_pMessageLB = nullptr;
};
