// MainScene: the game's one scene; its only child is the hub layer.
#pragma once

#include "engine/scene.h"

class MainScene : public eng::Scene {
public:
    // A new autoreleased scene holding the hub, or null when the scene cannot be set up.
    static MainScene* createScene();

    bool init() override;
    const char* typeName() const override { return "MainScene"; }
};
