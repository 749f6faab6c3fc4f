// FishBase: one fish of the aquarium, or a display copy of one in a popup or panel.
#pragma once

#include "engine/node.h"

class FishBase : public eng::Node {
public:
    // Autoreleased; its parent owns it.
    FishBase();
    ~FishBase() override = default;

    // End of a newly placed fish's arrival action: lets a pending level-up show.
    void fnCompleteFishAction();

    const char* typeName() const override { return "FishBase"; }
};
