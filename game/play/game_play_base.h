// GamePlayBase: the full-screen node under every puzzle screen, with its play area and tray references.
#pragma once

#include "engine/event.h"
#include "engine/node.h"

class GamePlayBase : public eng::Node {
public:
    // Full screen, anchored bottom-left, autoreleased: the hub's child link keeps it alive.
    GamePlayBase();
    ~GamePlayBase() override = default;

    // A touch inside the play area or the tray restarts the hint button's idle count.
    void fnGamePlayTouchCheck(eng::Touch* touch);
    // Called once per stage build, after the panel calls.
    void fnGamePlayScale() {}

    const char* typeName() const override { return "GamePlayBase"; }

protected:
    // Plain references into the screen's own node tree, which owns them.
    eng::Node* m_pPlayArea = nullptr;
    eng::Node* m_pTrayArea = nullptr;
    eng::Node* m_pPlayAreaBG = nullptr;
    eng::Node* m_pTrayAreaBG = nullptr;
};
