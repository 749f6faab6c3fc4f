// GameUiBase: the full-screen node under every heads-up panel.
#pragma once

#include "engine/event.h"
#include "engine/node.h"

class GameUiBase : public eng::Node {
public:
    // Full screen, anchored bottom-left, autoreleased: the UI manager's child link keeps it alive.
    GameUiBase();
    ~GameUiBase() override = default;

    virtual void fnInit() {}
    // Releases what fnInit built; called before the panel is removed.
    virtual void fnDestroy() {}
    virtual bool fnTouchBegan(eng::Touch* /*touch*/) { return true; }
    virtual void fnTouchEnded(eng::Touch* /*touch*/) {}

    const char* typeName() const override { return "GameUiBase"; }
};
