// DecoBase: one decoration of the aquarium, or a display copy of one in a popup or panel.
#pragma once

#include "engine/node.h"

class DecoBase : public eng::Node {
public:
    // Autoreleased; its parent owns it.
    DecoBase();
    ~DecoBase() override = default;

    void fnTick(float dt);

    const char* typeName() const override { return "DecoBase"; }
};
