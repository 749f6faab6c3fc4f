// MainScene: scene set-up with the hub as its only child.
#include "core/main_scene.h"

#include <new>

#include "core/game_base.h"
#include "engine/log.h"

// Set-up has two steps: if init fails, the new scene is released and null returned; otherwise
// autorelease takes over its reference, so a caller must retain or run it.
MainScene* MainScene::createScene() {
    auto* scene = new (std::nothrow) MainScene();
    if (scene == nullptr) return nullptr;
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool MainScene::init() {
    if (!eng::Scene::init()) return false;
    eng::log("MainScene: adding the hub");
    addChild(GameBase::getShareGameBase());
    return true;
}
