// GamePopupBase: construction of a popup layer; frame, buttons and animations arrive with the popup base.
#include "popup/game_popup_base.h"

GamePopupBase::GamePopupBase() {
    init();
    setAnchorPoint(eng::Vec2(0.f, 0.f));
    setPosition(eng::Vec2(0.f, 0.f));
    autorelease();
}
