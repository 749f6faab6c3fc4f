// GameSession: the host's set-up and frame loop, as the desktop runner plays them.
#include "soak/game_session.h"

#include <cmath>

#include "core/game_ads_mgr.h"
#include "core/game_base.h"
#include "core/game_jni_helper.h"
#include "core/stand_in_host/native_callback.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/settings_store.h"

namespace soak {

std::string GameSession::builtContentRoot() { return LUMAREEF_CONTENT_ROOT; }

GameSession::GameSession(const SessionOptions& options) {
    eng::LogCapture::instance().setEchoToStderr(false);
    eng::LogCapture::instance().keepLast(eng::LogCapture::kDefaultBound);
    eng::setTimeZone(options.timeZone.c_str());
    eng::FileUtils::instance().setContentRoot(options.contentRoot.empty() ? builtContentRoot() : options.contentRoot);
    eng::FileUtils::instance().setWritablePath(options.dataDir);
    eng::SettingsStore& store = eng::SettingsStore::instance();
    // Reopened only once the writable path is set, since the store lives in that folder. The
    // options are then stored and flushed before the native entry, so the game starts with them in
    // place.
    store.reopen();
    for (const auto& [key, value] : options.settings) store.setIntegerForKey(key, value);
    for (const auto& [key, value] : options.textSettings) store.setStringForKey(key, value);
    for (const auto& [key, value] : options.boolSettings) store.setBoolForKey(key, value);
    store.flush();
    eng::Clock::instance().setFixedNow(options.startTime);
    clockBase_ = options.startTime;
    eng::Random::instance().reset();
    // Seeded before the native entry, so draws made during the launch already follow gameSeed.
    eng::Random::instance().seed(options.gameSeed);
    eng::DeviceInfo::instance().setLanguageCode(options.language);
    eng::DeviceInfo::instance().setCountryCode(options.country);
    host_.answers().country = options.country;
    host_.install();

    eng_native_entry();
    eng::Application::hostLaunch();
}

GameSession::~GameSession() {
    // The director ends while the host is still installed, and the flush comes after it so that
    // settings stored during the ending are written too.
    eng::Director::getInstance()->end();
    eng::SettingsStore::instance().flush();
    host_.uninstall();
}

void GameSession::frame() {
    if (paused_) return;
    host_.deliverDue();
    eng::Director::getInstance()->step(kFrameDt);
    ++frames_;
    // Integer division: 59 frames add nothing, the 60th adds one second.
    const int64_t now = clockBase_ + frames_ / 60;
    const int64_t behind = now - int64_t(eng::Clock::instance().now());
    // The clock is only moved forward here; when it is already at or past game time it is left
    // alone.
    if (behind > 0) eng::Clock::instance().advance(int32_t(behind));
}

bool GameSession::runUntilState(eGAME_STATE state, long maxFrames) {
    // The state is tested before each frame, so a game already there runs none. While paused,
    // frame() returns at once and the loop just uses up maxFrames.
    for (long i = 0; i < maxFrames && gameState() != state; ++i) frame();
    return gameState() == state;
}

eng::Vec2 GameSession::designToWorld(eng::Vec2 design) {
    const eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    // Each axis scales on its own: with a visible width of 1440 and origin 0, design x 360 lands
    // at 720, the middle.
    return {origin.x + visible.width * design.x / 720.f, origin.y + visible.height * design.y / 1280.f};
}

eng::Vec2 GameSession::worldToDesign(eng::Vec2 world) {
    const eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    // Before there is a visible area the division below would be by zero, so the point comes back
    // unchanged.
    if (visible.width <= 0.f || visible.height <= 0.f) return world;
    return {(world.x - origin.x) * 720.f / visible.width, (world.y - origin.y) * 1280.f / visible.height};
}

void GameSession::touchDown(eng::Vec2 design, int id) {
    eng::EventDispatcher::instance().dispatchTouch(eng::TouchPhase::Began, id, designToWorld(design));
}

void GameSession::touchMove(eng::Vec2 design, int id) {
    eng::EventDispatcher::instance().dispatchTouch(eng::TouchPhase::Moved, id, designToWorld(design));
}

void GameSession::touchUp(eng::Vec2 design, int id) {
    eng::EventDispatcher::instance().dispatchTouch(eng::TouchPhase::Ended, id, designToWorld(design));
}

void GameSession::touchCancel(eng::Vec2 design, int id) {
    eng::EventDispatcher::instance().dispatchTouch(eng::TouchPhase::Cancelled, id, designToWorld(design));
}

void GameSession::backKey() {
    // Press and release go out together, with no frame between them.
    eng::EventDispatcher::instance().dispatchKey(eng::KeyCode::Back, true);
    eng::EventDispatcher::instance().dispatchKey(eng::KeyCode::Back, false);
}

void GameSession::pause() {
    // A second pause in a row must not report the background twice; resume() guards the foreground
    // in the same way.
    if (paused_) return;
    paused_ = true;
    eng::Application::hostEnterBackground();
}

void GameSession::resume() {
    if (!paused_) return;
    paused_ = false;
    eng::Application::hostEnterForeground();
}

void GameSession::jumpClock(int32_t seconds) {
    // The base moves together with the clock. If only the clock went back by 3600, the next frame
    // would find it 3600 behind and undo the jump; after a jump ahead it would stand still until
    // game time caught up.
    clockBase_ += seconds;
    eng::Clock::instance().advance(seconds);
}

bool GameSession::callback(const std::string& name, const std::string& argText) {
    const uint64_t now = eng::Director::getInstance()->getTotalFrames();
    // Scheduled for the current frame count, so it is already due when deliverDue() runs on the
    // next line. Text that does not parse is refused before anything is delivered.
    if (!host_.schedule(now, name, argText)) return false;
    host_.deliverDue();
    return true;
}

void GameSession::cloudText(const std::optional<std::string>& text) {
    host_.schedule(eng::Director::getInstance()->getTotalFrames(), hostsim::loadGameDataCallback(text));
    host_.deliverDue();
}

void GameSession::rewardAccepted(int popup) {
    if (GameBase::sm_pGameBase == nullptr) return;
    // Popup 0 stands for the result panel, which the second argument marks as true.
    GameADSMgr::getShareGameADSMgr()->fnWatchRewardADS(ePOPUP_NUMBER(popup), popup == 0);
}

void GameSession::memoryCheck(int figure) {
    // The answer is set even without a hub, so a later request from the game gets this figure.
    host_.answers().memorySize = figure;
    if (GameBase::sm_pGameBase == nullptr) return;
    GameJniHelper::getShareGameJniHelper()->fnMemoryCheck();
}

int GameSession::gameState() {
    const GameBase* hub = GameBase::sm_pGameBase;
    return hub != nullptr ? int(hub->getGameState()) : -1;
}

}  // namespace soak
