// The boards' button guard with its pressed feedback.
#include "meta/achievement_board_guard.h"

#include "core/game_button_mgr.h"
#include "engine/ui/button.h"

namespace lumareef::board_row {

// The answer is settled before the feedback call and returned unchanged, so the scaling cannot
// alter whether the button acts; a sender that is no Button reaches the manager as null.
bool pressActs(ePOPUP_NUMBER kind, PopupGate gate, eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    const bool acts = popupButtonActs(kind, event, gate);
    if (acts || event != eng::ui::Widget::TouchEventType::ENDED)
        GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, false,
                                                                nullptr);
    return acts;
}

}  // namespace lumareef::board_row
