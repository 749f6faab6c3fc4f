// The engine-wide reset: every singleton, in an order that lets the scene clean up after itself.
#include "engine/reset.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/action_manager.h"
#include "engine/application.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "engine/scheduler.h"
#include "engine/settings_store.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"

namespace eng {

namespace {

// TZ as the process found it; tests set their own zone.
const std::optional<std::string> g_startTimeZone = []() -> std::optional<std::string> {
    const char* tz = std::getenv("TZ");
    if (tz == nullptr) return std::nullopt;
    return std::string(tz);
}();

// Releasing an object can autorelease others; drain until nothing waits.
void drainPool() {
    AutoreleasePool& pool = AutoreleasePool::instance();
    while (pool.size() > 0) pool.drain();
}

}  // namespace

void resetForTests() {
    // The scene first: its nodes leave the scheduler, the actions and the listeners on their way out.
    Director::getInstance()->reset();
    ActionManager::instance().removeAllActions();
    Scheduler::instance().unscheduleAll();
    EventDispatcher::instance().reset();
    drainPool();
    ParticleSystem::purgeDefinitionCache();
    SpriteFrameCache::instance().removeSpriteFrames();
    TextureCache::instance().removeAllTextures();
    TextureCache::instance().setPixelBudget(TextureCache::kDefaultPixelBudget);
    drainPool();

    // Pending settings go to the file they were read from, before the directories change.
    SettingsStore::instance().reopen();
    FileUtils::instance().reset();
    Clock::instance().reset();
    setTimeZone(g_startTimeZone ? g_startTimeZone->c_str() : nullptr);
    Random::instance().reset();
    AudioPlayer::instance().reset();
    DeviceInfo::instance().reset();
    Application::clearOpenedURLs();
    GLView::setGLContextAttrs(GLContextAttrs{});
    LogCapture::instance().reset();
}

}  // namespace eng
