// Aquarium: the scene layer node; theme, creatures, feeding and the treasure chest arrive with the aquarium world.
#include "aquarium/aquarium.h"

#include "engine/director.h"

Aquarium::Aquarium() {
    init();
    setAnchorPoint(eng::Vec2(0.f, 0.f));
    setPosition(eng::Vec2(0.f, 0.f));
    setContentSize(eng::Director::getInstance()->getVisibleSize());
    autorelease();
}

void Aquarium::fnInit() {}
void Aquarium::fnTick(float /*dt*/) {}

// No creature records are read yet, so nothing can be built.
bool Aquarium::fnFishLoading(tagAQUARIUMFISHDATA* /*fish*/, eAQUARIUM_COLOR_KIND /*colour*/,
                                  eAQUARIUM_FISH_SIZE_KIND /*size*/, eWHERE_ADD_CREATURE /*where*/) {
    return false;
}
bool Aquarium::fnDecoLoading(tagAQUARIUMDECODATA* /*deco*/, eAQUARIUM_COLOR_KIND /*colour*/,
                                  eng::Vec2 /*position*/, eWHERE_ADD_CREATURE /*where*/) {
    return false;
}

void Aquarium::fnFishFeeding(eng::ui::Button* /*button*/) {}
void Aquarium::fnCreatureNameChange() {}
void Aquarium::fnEMotionListSetting(eMOTION_LIST /*emotion*/) {}
void Aquarium::fnTreasureBoxOpenActionStart() {}
void Aquarium::fnBackGroundEffect(eAQUARIUM_THEME /*theme*/) {}

bool Aquarium::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return true; }
void Aquarium::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
void Aquarium::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
