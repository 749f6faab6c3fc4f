// Desktop runner of the main job: for now a short demo of the engine stand-in (a scene, actions
// and a scripted tap over two seconds of frames), printed as a trace.
#include <cstdio>
#include <string>

#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/log.h"
#include "engine/scene.h"

using namespace eng;

namespace {

int g_frame = 0;

void trace(const std::string& what) { std::printf("[frame %3d] %s\n", g_frame, what.c_str()); }

std::string describe(const Node* n) {
    char text[160];
    std::snprintf(text, sizeof text, "%s at (%.1f, %.1f) opacity %d%s", n->getName().c_str(), n->getPosition().x,
                  n->getPosition().y, n->getOpacity(), n->isVisible() ? "" : " hidden");
    return text;
}

Node* makeNode(const char* name, Vec2 position, Size size) {
    Node* n = Node::create();
    n->setName(name);
    n->setContentSize(size);
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(position);
    return n;
}

}  // namespace

int main() {
    LogCapture::instance().setEchoToStderr(false);
    Director* director = Director::getInstance();
    GLView::setGLContextAttrs({8, 8, 8, 8, 24, 8, 0});
    GLView* view = GLView::create("Lumareef");
    view->setFrameSize(1080, 2340);
    view->setDesignResolutionSize(720, 1280, ResolutionPolicy::NoBorder);
    director->setOpenGLView(view);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    trace("scene running, visible size " + std::to_string(int(director->getVisibleSize().width)) + "x" +
          std::to_string(int(director->getVisibleSize().height)));

    Node* fish = makeNode("fish", {160, 640}, {120, 80});
    scene->addChild(fish, 1);
    fish->runAction(Sequence::create(MoveBy::create(1.0f, {400, 0}), CallFunc::create([fish] {
                                         trace("fish arrived: " + describe(fish));
                                         fish->setScaleX(-1.f);
                                     }),
                                     MoveBy::create(1.0f, {-400, 0})));

    Node* bubble = makeNode("bubble", {360, 200}, {30, 30});
    scene->addChild(bubble, 2);
    bubble->runAction(Sequence::create(Spawn::create(MoveBy::create(1.5f, {0, 900}), FadeOut::create(1.5f)),
                                       CallFunc::create([] { trace("bubble popped and removed"); }),
                                       RemoveSelf::create()));

    Node* button = makeNode("button", {360, 1100}, {200, 100});
    scene->addChild(button, 3);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [button](Touch* touch, Event*) {
        const Vec2 local = button->convertToNodeSpace(touch->getLocation());
        const bool inside = Rect(0, 0, button->getContentSize().width, button->getContentSize().height).containsPoint(local);
        trace(std::string("button touch began ") + (inside ? "inside" : "outside"));
        return inside;
    };
    listener->onTouchEnded = [button](Touch*, Event*) {
        trace("button tapped: jump");
        button->runAction(JumpBy::create(0.5f, {0, 0}, 40, 1));
    };
    EventDispatcher::instance().addEventListenerWithSceneGraphPriority(listener, button);

    const Vec2 tapAt = button->getPosition();
    for (g_frame = 1; g_frame <= 120; ++g_frame) {
        if (g_frame == 30) EventDispatcher::instance().dispatchTouch(TouchPhase::Began, 0, tapAt);
        if (g_frame == 33) EventDispatcher::instance().dispatchTouch(TouchPhase::Ended, 0, tapAt);
        director->step();
    }
    g_frame = 120;
    trace("end: " + describe(fish) + "; " + describe(button) + "; nodes in scene " +
          std::to_string(scene->getChildrenCount()));
    director->end();
    return 0;
}
