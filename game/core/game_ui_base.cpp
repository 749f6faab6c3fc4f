// GameUiBase: construction of a panel node.
#include "core/game_ui_base.h"

#include "engine/director.h"

GameUiBase::GameUiBase() {
    init();
    setAnchorPoint(eng::Vec2(0.f, 0.f));
    setPosition(eng::Vec2(0.f, 0.f));
    setContentSize(eng::Director::getInstance()->getVisibleSize());
    autorelease();
}
