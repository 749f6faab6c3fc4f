// GameApplication: the native entry, the launch sequence and the background / foreground handlers.
#include "core/game_application.h"

#include <algorithm>
#include <memory>

#include "core/game_base.h"
#include "core/game_base_managers.h"
#include "core/game_sound.h"
#include "core/main_scene.h"
#include "engine/director.h"
#include "engine/log.h"

namespace {

// Released at process exit.
std::unique_ptr<GameApplication> g_pApplication;

}  // namespace

// A second call replaces the application; the old one dies after the new one is stored.
extern "C" void eng_native_entry() {
    eng::platformLog("main", "native entry: creating the application");
    g_pApplication.reset(new GameApplication());
}

namespace lumareef {

GameApplication* nativeApplication() { return g_pApplication.get(); }

void destroyNativeApplication() { g_pApplication.reset(); }

// Only the frame's height picks the class; its width is never looked at. The tests run from the
// tallest class down and are strict, so a frame exactly as high as a class limit falls to the
// class below: 1280 against a limit of 1280 is not above it.
float contentScaleFactorFor(eng::Size frame) {
    // The smaller of the two ratios wins: a class of 1440 x 1920 would give min(1920 / 1280, 1440
    // / 720) = 1.5.
    auto ratio = [](const eng::Size& size) {
        return std::min(size.height / kDesignResolution.height, size.width / kDesignResolution.width);
    };
    if (frame.height > kMediumResolution.height) return ratio(kLargeResolution);
    if (frame.height > kSmallResolution.height) return ratio(kMediumResolution);
    return ratio(kSmallResolution);
}

}  // namespace lumareef

void GameApplication::initGLContextAttrs() {
    eng::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    attrs.multisamplingCount = 0;
    eng::GLView::setGLContextAttrs(attrs);
}

// The order matters: the scale factor is computed from the view's frame, and both it and the
// design size are in place before the scene is built, since the hub layer takes its size from the
// director's visible size.
bool GameApplication::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = director->getOpenGLView();
    // A view already attached to the director is kept; one is created only when there is none.
    if (view == nullptr) {
        view = eng::GLView::create("Lumareef");
        director->setOpenGLView(view);
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    const eng::Size& design = lumareef::kDesignResolution;
    view->setDesignResolutionSize(design.width, design.height, eng::ResolutionPolicy::NoBorder);
    director->setContentScaleFactor(lumareef::contentScaleFactorFor(view->getFrameSize()));
    // Without a scene nothing is run, yet the launch still reports success.
    if (eng::Scene* scene = MainScene::createScene()) director->runWithScene(scene);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    GameSound::getShareGameSound()->fnPauseSoundEffect();
}

void GameApplication::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    lumareef::hubUIMgr()->fnGamePlayHintActionInit();
    GameSound::getShareGameSound()->fnResumeSoundEffect();
    // Back from an outside page (terms, store review): only the pause flag is cleared.
    GameBase* hub = GameBase::getShareGameBase();
    // The tutorial check comes first, so it is called on every return, even with the pause flag
    // clear; when it answers false the flag stays set.
    if (lumareef::hubTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false) && hub->getADSInAppPuase())
        hub->setADSInAppPuase(false);
}
