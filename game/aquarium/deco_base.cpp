// DecoBase: the decoration node; its picture, effects and placement arrive with the decorations.
#include "aquarium/deco_base.h"

DecoBase::DecoBase() {
    init();
    autorelease();
}

void DecoBase::fnTick(float /*dt*/) {}
