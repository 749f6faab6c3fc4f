// GameTitle: the title layer over the aquarium: the veil fades away, the logo fades in, then bounces out into the aquarium.
#pragma once

#include "engine/event.h"
#include "engine/scene.h"

class GameTitle : public eng::Layer {
public:
    static constexpr int kLogoTag = 1;

    // Full screen, autoreleased (the hub's child link keeps it), timeline started, taps locked.
    GameTitle();
    ~GameTitle() override = default;

    // Builds the logo and the veil and starts the timeline.
    void fnInit();

    // The hub hands the title its touches while the title state runs.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    // Starts the exit once the logo has faded in; a second call does nothing.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // Timeline callbacks.
    void fnTopDownAction();
    void fnAutoAquariumChange();
    void fnAquariumChange();

    bool getTapLock() const { return m_bTapLock; }
    const char* typeName() const override { return "GameTitle"; }

private:
    bool m_bTapLock = false;
};
