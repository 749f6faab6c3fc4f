// Test harness implementation.
#include "support/world.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/clock.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/settings_store.h"
#include "support/png_fixture.h"
#include "support/test_reset.h"

namespace testkit {

namespace fs = std::filesystem;
using namespace eng;

// Gives a test an engine in a known state and drives it by hand. The constructor resets the
// singletons, points them at a new temporary directory, fixes clock, zone and seed, and only then
// sets up the view and the scene. The harness moves time through step(), which taps, drags and
// runFor() share, so input and frames come in a set order. Design points pass through
// designToWorld() on their way to the dispatcher, and the queries walk the tree of whatever scene
// is running.
World::World(const WorldOptions& options) {
    // Comes first, since a later reset would undo the paths, clock and seed set below.
    resetProcess();
    std::string pattern = (fs::temp_directory_path() / "lumareef-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, so the pattern holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    root_ = pattern;
    contentRoot_ = root_ / "content";
    writablePath_ = root_ / "writable";
    fs::create_directories(contentRoot_);
    fs::create_directories(writablePath_);

    FileUtils::instance().setContentRoot(contentRoot_.string());
    FileUtils::instance().setWritablePath(writablePath_.string());
    // Reopened after the writable path is set, so the store's file lies in this world's directory.
    SettingsStore::instance().reopen();
    Clock::instance().setFixedNow(options.now);
    setTimeZone(options.timeZone);
    Random::instance().seed(options.seed);

    Director* director = Director::getInstance();
    GLView* view = GLView::create("Lumareef");
    view->setFrameSize(options.frameSize.width, options.frameSize.height);
    view->setDesignResolutionSize(720.f, 1280.f, ResolutionPolicy::NoBorder);
    director->setOpenGLView(view);
    director->startAnimation();
    if (options.runScene) director->runWithScene(Scene::create());
}

World::~World() {
    // Before the directories go: pending settings are written into them, not into the next world's.
    resetProcess();
    std::error_code ec;
    // The error_code form does not throw on a file-system failure, which in a destructor would end
    // the process.
    fs::remove_all(root_, ec);
}

Scene* World::scene() const { return Director::getInstance()->getRunningScene(); }

void World::writeContent(std::string_view relative, std::string_view bytes) const {
    const fs::path path = contentRoot_ / fs::path(relative);
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the method returns; an existing file is replaced.
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

void World::writePng(std::string_view relative, int width, int height, Color4B color) const {
    writeContent(relative, makePng(width, height, color));
}

void World::step(int frames) {
    for (int i = 0; i < frames; ++i) Director::getInstance()->step(dt_);
}

// At the default 1/64 s, 1.0 s gives 64 frames and 0.02 s (1.28 frames) gives one; less than half
// a frame gives none.
void World::runFor(double seconds) { step(int(std::lround(seconds / dt_))); }

void World::pause() {
    Director::getInstance()->stopAnimation();
    AudioPlayer::instance().pauseAllEffects();
}

void World::resume() {
    Director::getInstance()->startAnimation();
    AudioPlayer::instance().resumeAllEffects();
}

// Scales by the visible size and shifts by its origin. With an origin of (60, 0) and a visible
// size of 600x1280, design (0, 0) becomes (60, 0) and (720, 1280) becomes (660, 1280).
Vec2 World::designToWorld(Vec2 design) const {
    const Director* d = Director::getInstance();
    const Size visible = d->getVisibleSize();
    const Vec2 origin = d->getVisibleOrigin();
    return {origin.x + visible.width * design.x / 720.f, origin.y + visible.height * design.y / 1280.f};
}

void World::touchDown(Vec2 design, int id) {
    EventDispatcher::instance().dispatchTouch(TouchPhase::Began, id, designToWorld(design));
}
void World::touchMove(Vec2 design, int id) {
    EventDispatcher::instance().dispatchTouch(TouchPhase::Moved, id, designToWorld(design));
}
void World::touchUp(Vec2 design, int id) {
    EventDispatcher::instance().dispatchTouch(TouchPhase::Ended, id, designToWorld(design));
}
void World::touchCancel(Vec2 design, int id) {
    EventDispatcher::instance().dispatchTouch(TouchPhase::Cancelled, id, designToWorld(design));
}

// The frame between down and up lets the scene run once with the finger held; the last one lets it
// act on the release.
void World::tap(Vec2 design, int id) {
    touchDown(design, id);
    step();
    touchUp(design, id);
    step();
}

void World::tap(const Node* node, int id) {
    // The bounding box is in the parent's space, so the parent's transform takes it to the world;
    // a root's box is used as it is. The result skips designToWorld(), being a world point
    // already.
    const Rect box = node->getParent() ? node->getParent()->getNodeToWorldTransform().applyToRect(node->getBoundingBox())
                                       : node->getBoundingBox();
    const Vec2 world(box.getMidX(), box.getMidY());
    EventDispatcher::instance().dispatchTouch(TouchPhase::Began, id, world);
    step();
    EventDispatcher::instance().dispatchTouch(TouchPhase::Ended, id, world);
    step();
}

void World::drag(Vec2 from, Vec2 to, int steps, int id) {
    touchDown(from, id);
    step();
    // Starts at 1 because the down was at `from`, and ends with f = 1, exactly on `to`. From x 0
    // to 100 in 4 steps the moves are at 25, 50, 75 and 100; with 0 steps there are none.
    for (int i = 1; i <= steps; ++i) {
        const float f = float(i) / float(steps);
        touchMove(from + (to - from) * f, id);
        step();
    }
    touchUp(to, id);
    step();
}

void World::backKey() {
    EventDispatcher::instance().dispatchKey(KeyCode::Back, true);
    EventDispatcher::instance().dispatchKey(KeyCode::Back, false);
    step();
}

// Depth first, a parent ahead of its children; empty when no scene runs.
std::vector<Node*> World::allNodes() const {
    std::vector<Node*> out;
    const std::function<void(Node*)> walk = [&](Node* n) {
        out.push_back(n);
        for (Node* c : n->getChildren()) walk(c);
    };
    if (Scene* s = scene()) walk(s);
    return out;
}

// With duplicate names the first in allNodes() order wins, so a parent is found before its
// descendants.
Node* World::findByName(std::string_view name) const {
    for (Node* n : allNodes())
        if (n->getName() == name) return n;
    return nullptr;
}

Node* World::findByTag(int tag) const {
    for (Node* n : allNodes())
        if (n->getTag() == tag) return n;
    return nullptr;
}

bool World::isShown(const Node* node) {
    if (node == nullptr || !node->isRunning()) return false;
    // A hidden ancestor hides the node while the node's own flag stays true, so the whole chain is
    // checked.
    for (const Node* n = node; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

std::string World::dumpTree(const Node* root) const {
    std::ostringstream out;
    const std::function<void(const Node*, int)> walk = [&](const Node* n, int depth) {
        out << std::string(size_t(depth) * 2, ' ') << n->typeName();
        if (!n->getName().empty()) out << " '" << n->getName() << "'";
        if (n->getTag() != kInvalidTag) out << " tag=" << n->getTag();
        out << " z=" << n->getLocalZOrder();
        if (n->getGlobalZOrder() != 0.f) out << " gz=" << n->getGlobalZOrder();
        out << " pos=(" << n->getPosition().x << "," << n->getPosition().y << ")";
        if (!n->isVisible()) out << " hidden";
        out << "\n";
        for (const Node* c : n->getChildren()) walk(c, depth + 1);
    };
    // Null means the running scene; with none running the text is empty.
    if (root == nullptr) root = scene();
    if (root != nullptr) walk(root, 0);
    return out.str();
}

const LogRing<std::string>& World::logLines() const { return LogCapture::instance().lines(); }
bool World::logged(std::string_view text) const { return LogCapture::instance().contains(text); }
void World::clearLog() const { LogCapture::instance().clear(); }
const std::vector<AudioCall>& World::audioCalls() const { return AudioPlayer::instance().record(); }

}  // namespace testkit
