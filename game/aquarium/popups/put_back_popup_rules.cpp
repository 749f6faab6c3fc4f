// The put-back popup's decisions on plain values.
#include "aquarium/popups/put_back_popup_rules.h"

#include "base/text_format.h"

namespace lumareef::put_back {

namespace {

// Everything follows from which creature was handed over: that choice picks the body text and the
// one send flag that may be raised. The icon paths are only formatted here, not looked up.
constexpr int32_t kFishBody = 161;
constexpr int32_t kDecoBody = 162;

}  // namespace

Creature creatureOf(bool fishGiven, bool decoGiven) {
    // Equal flags mean neither or both were given, so one comparison rejects both cases.
    if (fishGiven == decoGiven) return Creature::None;
    return fishGiven ? Creature::Fish : Creature::Deco;
}

int32_t bodyText(Creature creature) {
    switch (creature) {
        case Creature::Fish: return kFishBody;
        case Creature::Deco: return kDecoBody;
        case Creature::None: break;
    }
    return 0;
}

std::string fishIconPath(int32_t kind, const std::string& fileName, const std::string& colour,
                         const std::string& size) {
    return formatText("aquarium/fish/%02d_%s/%s_%s_%s/ico.png", {kind, fileName, fileName, colour, size});
}

std::string decoIconPath(int32_t kind, const std::string& colour) {
    return formatText("aquarium/deco/%02d_deco/deco_%s/ico.png", {kind, colour});
}

PutBackSteps putBackSteps(Creature creature, bool aquariumExists) {
    PutBackSteps steps;
    // Without an aquarium both send flags stay false, while sound and closeAll keep their true
    // defaults, so the popup still closes.
    steps.sendFish = aquariumExists && creature == Creature::Fish;
    steps.sendDeco = aquariumExists && creature == Creature::Deco;
    return steps;
}

}  // namespace lumareef::put_back
