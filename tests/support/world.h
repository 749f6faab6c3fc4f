// Test harness: a fresh, deterministic engine world per test, frame stepping, input in design
// coordinates, and queries over the running scene.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/types.h"

namespace testkit {

// 2026-01-05 12:00:00 UTC, a Monday.
inline constexpr int32_t kDefaultNow = 1767614400;
inline constexpr uint32_t kDefaultSeed = 12345;
// Exactly representable, so n frames add up to exactly n/64 seconds.
inline constexpr double kDefaultFrameDt = 1.0 / 64;

struct WorldOptions {
    eng::Size frameSize{720.f, 1280.f};
    int32_t now = kDefaultNow;
    uint32_t seed = kDefaultSeed;
    const char* timeZone = "UTC0";
    // Whether to create and run an empty scene (tests of the game's own start-up turn this off).
    bool runScene = true;
};

// Sets up the engine singletons for one test: temporary content root and writable directory,
// fixed clock and seed, a 720x1280 design view, a running scene. Built and destroyed, it resets the
// process (testkit::resetProcess: the engine, and the game in a game binary) to first-use state.
class World {
public:
    explicit World(const WorldOptions& options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    eng::Scene* scene() const;
    const std::filesystem::path& contentRoot() const { return contentRoot_; }
    const std::filesystem::path& writablePath() const { return writablePath_; }
    // Writes a file under the content root, creating folders.
    void writeContent(std::string_view relative, std::string_view bytes) const;
    // Writes a PNG of one colour under the content root.
    void writePng(std::string_view relative, int width, int height, eng::Color4B color = {255, 255, 255, 255}) const;

    // --- time ---
    void setFrameDt(double dt) { dt_ = dt; }
    double frameDt() const { return dt_; }
    void step(int frames = 1);
    // Whole frames covering `seconds` (rounded to the nearest frame).
    void runFor(double seconds);
    // The app going to the background and coming back: frames stop, effects pause.
    void pause();
    void resume();

    // --- input, in 720x1280 design coordinates mapped onto the visible area ---
    eng::Vec2 designToWorld(eng::Vec2 design) const;
    void touchDown(eng::Vec2 design, int id = 0);
    void touchMove(eng::Vec2 design, int id = 0);
    void touchUp(eng::Vec2 design, int id = 0);
    void touchCancel(eng::Vec2 design, int id = 0);
    void tap(eng::Vec2 design, int id = 0);
    // A tap at the world centre of the node's bounding box.
    void tap(const eng::Node* node, int id = 0);
    // Down at `from`, `steps` moves to `to`, up at `to`; one frame between events.
    void drag(eng::Vec2 from, eng::Vec2 to, int steps = 4, int id = 0);
    void backKey();

    // --- queries over the running scene ---
    eng::Node* findByName(std::string_view name) const;
    eng::Node* findByTag(int tag) const;
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> out;
        for (eng::Node* n : allNodes())
            if (auto* t = dynamic_cast<T*>(n)) out.push_back(t);
        return out;
    }
    std::vector<eng::Node*> allNodes() const;
    // Visible itself and through every ancestor, and in the running scene.
    static bool isShown(const eng::Node* node);
    static size_t runningActions(const eng::Node* node) { return node->getNumberOfRunningActions(); }
    // One line per node: indentation, type, name, tag, z, position, visibility.
    std::string dumpTree(const eng::Node* root = nullptr) const;

    const eng::LogRing<std::string>& logLines() const;
    bool logged(std::string_view text) const;
    void clearLog() const;
    const std::vector<eng::AudioCall>& audioCalls() const;

private:
    std::filesystem::path root_;
    std::filesystem::path contentRoot_;
    std::filesystem::path writablePath_;
    double dt_ = kDefaultFrameDt;
};

}  // namespace testkit
