// FishBase: the fish node; its skeleton, movement and emotions arrive with the fish.
#include "aquarium/fish_base.h"

FishBase::FishBase() {
    init();
    autorelease();
}

// No fish arrives in a bubble yet, so there is no arrival to end.
void FishBase::fnCompleteFishAction() {}
