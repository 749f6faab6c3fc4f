// GameAquariumUI: the panel node; its bars, buttons and counters arrive with the panel's layout.
#include "aquarium/game_aquarium_ui.h"

#include "core/game_math.h"
#include "engine/director.h"

namespace {
const eng::Vec2 kNoButtonPoint(360.f, 1280.f);
}  // namespace

bool GameAquariumUI::fnTick(float /*dt*/) { return false; }
void GameAquariumUI::fnExpUpdate(bool /*flag*/) {}
bool GameAquariumUI::fnTouchTopManuBarCheck(eng::Touch* /*touch*/) const { return false; }
eng::Vec2 GameAquariumUI::fnPuzzleGamePosition() const { return kNoButtonPoint; }
eng::Vec2 GameAquariumUI::fnExpUpdateActionPosition() const { return kNoButtonPoint; }
eng::Vec2 GameAquariumUI::fnCoinUpdateActionPosition() const { return kNoButtonPoint; }

// The design point of the info panel, until the aquarium-list button can raise it.
eng::Vec2 GameAquariumUI::fnCreatureChoiseUIPostion() const {
    return GameMath::getShareGameMath()->fnDisPlaySizeToPos(eng::Director::getInstance()->getVisibleSize(),
                                                            eng::Vec2(360.f, 72.f));
}

bool GameAquariumUI::fnAttendenceFishAction(tagAQUARIUMFISHDATA* /*fish*/, eAQUARIUM_COLOR_KIND /*colour*/,
                                            eAQUARIUM_FISH_SIZE_KIND /*size*/, eng::Vec2 /*from*/) {
    return false;
}
bool GameAquariumUI::fnAttendenceDecoAction(tagAQUARIUMDECODATA* /*deco*/, eAQUARIUM_COLOR_KIND /*colour*/,
                                            eng::Vec2 /*from*/) {
    return false;
}
void GameAquariumUI::fnGameBtn(eng::Ref* /*sender*/, eng::ui::Widget::TouchEventType /*type*/) {}
void GameAquariumUI::fnCoinUpdate() {}
