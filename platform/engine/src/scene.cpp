// Scene and layer.
#include "engine/scene.h"

#include "engine/director.h"

namespace eng {

// Creates scenes and layers sized to the director's visible area and connects a layer to touch and
// key events. A layer makes a listener when input is enabled, retains it, points its callbacks at
// the layer's own handlers and registers it with the dispatcher. Disabling undoes this, and the
// destructor gives back a reference still held.
Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

Layer::~Layer() {
    if (touchListener_) touchListener_->release();
    if (keyListener_) keyListener_->release();
}

void Layer::setTouchEnabled(bool enabled) {
    // The listener pointer doubles as the enabled flag, so repeating a state does nothing and
    // cannot register a second listener.
    if (enabled == (touchListener_ != nullptr)) return;
    auto& dispatcher = EventDispatcher::instance();
    if (!enabled) {
        dispatcher.removeEventListener(touchListener_);
        touchListener_->release();
        touchListener_ = nullptr;
        return;
    }
    touchListener_ = EventListenerTouchOneByOne::create();
    // This reference is paired with the release on disabling or in the destructor.
    touchListener_->retain();
    touchListener_->setSwallowTouches(swallowsTouches_);
    // The callbacks capture a bare pointer, so they do not keep the layer alive and must not run
    // after it is gone.
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher.addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void Layer::setSwallowsTouches(bool swallow) {
    // Remembered so that a listener created later starts with the same setting.
    swallowsTouches_ = swallow;
    if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (enabled == (keyListener_ != nullptr)) return;
    auto& dispatcher = EventDispatcher::instance();
    if (!enabled) {
        dispatcher.removeEventListener(keyListener_);
        keyListener_->release();
        keyListener_ = nullptr;
        return;
    }
    keyListener_ = EventListenerKeyboard::create();
    keyListener_->retain();
    keyListener_->onKeyPressed = [this](KeyCode k, Event* e) { onKeyPressed(k, e); };
    keyListener_->onKeyReleased = [this](KeyCode k, Event* e) { onKeyReleased(k, e); };
    dispatcher.addEventListenerWithSceneGraphPriority(keyListener_, this);
}

}  // namespace eng
