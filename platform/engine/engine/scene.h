// Scene and layer: full-screen containers; a layer can take touches and keys through overridable handlers.
#pragma once

#include "engine/event.h"
#include "engine/node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    // Content size = the visible size, anchor bottom-left.
    bool init() override;
    const char* typeName() const override { return "Scene"; }
};

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    const char* typeName() const override { return "Layer"; }

    // A one-by-one touch listener on this layer that calls the handlers below.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener_ != nullptr; }
    // Applies to the current and any later touch listener (default true).
    virtual void setSwallowsTouches(bool swallow);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    // A keyboard listener on this layer that calls onKeyPressed/onKeyReleased.
    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keyListener_ != nullptr; }

    virtual bool onTouchBegan(Touch*, Event*) { return true; }
    virtual void onTouchMoved(Touch*, Event*) {}
    virtual void onTouchEnded(Touch*, Event*) {}
    virtual void onTouchCancelled(Touch*, Event*) {}
    virtual void onKeyPressed(KeyCode, Event*) {}
    virtual void onKeyReleased(KeyCode, Event*) {}

    Layer() = default;

protected:
    ~Layer() override;

private:
    EventListenerTouchOneByOne* touchListener_ = nullptr;
    EventListenerKeyboard* keyListener_ = nullptr;
    bool swallowsTouches_ = true;
};

}  // namespace eng
