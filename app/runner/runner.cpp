// The runner: engine and device set-up as the host does it, the frame loop with timed input, tear-down.
#include "runner/runner.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/game_application.h"
#include "core/game_base.h"
#include "core/stand_in_host/popup_openers.h"
#include "core/stand_in_host/shortcuts.h"
#include "core/stand_in_host/stand_in_host.h"
#include "data/game_user_data.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/settings_store.h"
#include "popup/game_popup_mgr.h"
#include "render/png_output.h"
#include "render/scene_renderer.h"
#include "runner/script.h"
#include "runner/setting_presets.h"
#include "runner/trace.h"

namespace lumareef::app {

namespace fs = std::filesystem;

namespace {

// Length of one Director step in seconds. Script times, snapshot times and the clock are converted
// with the same kFramesPerSecond, so a different step length here would let them drift from the
// game.
constexpr double kFrameDt = 1.0 / kFramesPerSecond;
// Each run seeds the random stream with this value before the launch; a seed step in the script
// replaces it from its frame on.
constexpr uint32_t kRandomSeed = 1;

// One input step of the script, due before a given frame.
struct InputStep {
    // Down, Move and Up are the parts of one touch and share a touchId. Each other phase is
    // complete in a single step.
    enum class Phase { Down, Move, Up, Back, Screen, MissionScreen, Clear, Fish, Open, Seed };
    // Counted from the start of runGame's loop, not the Director's own frame total. The step is
    // delivered before the Director runs that frame.
    long frame = 0;
    Phase phase = Phase::Down;
    eng::Vec2 design;
    int touchId = 0;  // screen: the puzzle state; fish: kind x 100 + colour x 10 + size
    std::string note;  // printed when the step starts a gesture
    std::vector<eGAME_NAME> missionKinds = {};  // mission screen: picked when no board is chosen yet
    std::string popup = {};                     // open: the opener's name
    int fishKind = 0;                           // a tap on the swimming fish of this kind, `design` off it
    uint32_t seed = 0;                          // seed: the random stream's new seed
};

// Where each fish tap found its fish as it went down, so that it lifts where it pressed.
using FishTaps = std::map<int, eng::Vec2>;

// Rounds up, so nothing happens before its time: 0.26 s is 15.6 frames and gives frame 16. The
// small subtraction absorbs floating-point noise; without it a product a hair above 6 would give
// 7.
long firstFrameAtOrAfter(double seconds) { return long(std::ceil(seconds * kFramesPerSecond - 1e-9)); }

std::string point(eng::Vec2 p) {
    std::ostringstream text;
    text << "(" << p.x << ", " << p.y << ")";
    return text.str();
}

// Flattens the events into single steps ordered by frame. Cases that end in `break` go on to
// `++touchId`, so each tap or drag has its own id and overlapping gestures stay apart; cases that
// end in `continue` use no id.
std::vector<InputStep> inputSteps(const std::vector<ScriptEvent>& events) {
    std::vector<InputStep> steps;
    int touchId = 0;
    for (const ScriptEvent& event : events) {
        const long frame = firstFrameAtOrAfter(event.time);
        switch (event.kind) {
        case ScriptEvent::Kind::Back:
            steps.push_back({frame, InputStep::Phase::Back, {}, 0, "input back key"});
            break;
        case ScriptEvent::Kind::Host:  // delivered by the stand-in host
            continue;
        case ScriptEvent::Kind::Screen:
            if (event.mission) {
                std::string note = "input screen mission";
                std::vector<eGAME_NAME> kinds;
                for (int kind : event.missionKinds) {
                    note += " " + std::to_string(kind);
                    kinds.push_back(eGAME_NAME(kind));
                }
                steps.push_back({frame, InputStep::Phase::MissionScreen, {}, 0, note, kinds});
                continue;
            }
            // The puzzle state travels in the touchId slot, where deliver reads it back; no touch
            // is sent for this phase.
            steps.push_back({frame, InputStep::Phase::Screen, {}, event.state,
                             "input screen " + std::to_string(event.state)});
            continue;
        case ScriptEvent::Kind::Clear:
            steps.push_back({frame, InputStep::Phase::Clear, {}, 0, "input clear"});
            continue;
        case ScriptEvent::Kind::Fish: {
            // The variant travels packed in the step's number: kind x 100 + colour x 10 + size.
            const int packed = event.fish[0] * 100 + event.fish[1] * 10 + event.fish[2];
            // One decimal digit each is enough for colour and size because the parser limits both
            // to 1 to 3.
            steps.push_back({frame, InputStep::Phase::Fish, {}, packed,
                             "input fish " + std::to_string(event.fish[0]) + " " + std::to_string(event.fish[1]) +
                                 " " + std::to_string(event.fish[2])});
            continue;
        }
        case ScriptEvent::Kind::Open:
            steps.push_back({frame, InputStep::Phase::Open, {}, 0, "input open " + event.popup, {}, event.popup});
            continue;
        case ScriptEvent::Kind::Seed:
            steps.push_back({frame, InputStep::Phase::Seed, {}, 0, "input seed " + std::to_string(event.seed)});
            steps.back().seed = event.seed;
            continue;
        case ScriptEvent::Kind::Tap:
            // For a fish tap event.from is an offset from the fish, and the fish's position is
            // known only when the step is delivered.
            if (event.fishKind > 0) {
                // The note names the point once the fish is found.
                steps.push_back({frame, InputStep::Phase::Down, event.from, touchId, ""});
                // The lift comes one frame after the press, so the game runs one frame with the
                // touch held down.
                steps.push_back({frame + 1, InputStep::Phase::Up, event.from, touchId, ""});
                // Marks both steps just added, the press and the lift. deliver resolves the fish
                // only for steps with a fishKind, so an unmarked lift would land on the bare
                // offset.
                steps[steps.size() - 2].fishKind = steps.back().fishKind = event.fishKind;
                break;
            }
            steps.push_back({frame, InputStep::Phase::Down, event.from, touchId, "input tap " + point(event.from)});
            steps.push_back({frame + 1, InputStep::Phase::Up, event.from, touchId, ""});
            break;
        case ScriptEvent::Kind::Drag: {
            // At least one move, so a drag of 0 s still travels to its end point. A drag of 0.25 s
            // at frame 60 has 15 moves: down at 60, moves at 61 to 75, up at 76.
            const long moves = std::max(1L, std::lround(event.duration * kFramesPerSecond));
            steps.push_back({frame, InputStep::Phase::Down, event.from, touchId,
                             "input drag " + point(event.from) + " -> " + point(event.to)});
            for (long i = 1; i <= moves; ++i) {
                // Runs from 1/moves to exactly 1, so the last move is at the drag's end before the
                // touch lifts there.
                const float f = float(i) / float(moves);
                steps.push_back({frame + i, InputStep::Phase::Move, event.from + (event.to - event.from) * f, touchId, ""});
            }
            steps.push_back({frame + moves + 1, InputStep::Phase::Up, event.to, touchId, ""});
            break;
        }
        }
        ++touchId;
    }
    // Steps of a long drag can fall after those of later events, so the list needs sorting;
    // runGame walks it once, front to back. Stability keeps script order among steps of the same
    // frame.
    std::stable_sort(steps.begin(), steps.end(), [](const InputStep& a, const InputStep& b) { return a.frame < b.frame; });
    return steps;
}

// Design points (720 x 1280) onto the visible part of the world.
eng::Vec2 designToWorld(eng::Vec2 design) {
    const eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    // Scales first, then shifts by the visible origin. With a visible width of 800 and an origin x
    // of 40, design x 360 becomes 40 + 400 = 440.
    return {origin.x + visible.width * design.x / 720.f, origin.y + visible.height * design.y / 1280.f};
}

// The game closes every open popup before it starts a screen change; a popup left open would hold the touches.
void closeOpenPopups() {
    // Does nothing while no popup manager exists.
    if (GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr) popups->fnAllClosePopup();
}

// The inverse of designToWorld: with the same width of 800 and origin of 40, world x 440 gives
// (440 - 40) x 720 / 800 = 360.
eng::Vec2 worldToDesign(eng::Vec2 world) {
    const eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    return {(world.x - origin.x) * 720.f / visible.width, (world.y - origin.y) * 1280.f / visible.height};
}

// A fish tap's design point: the fish's, plus the step's offset; the offset alone when no such fish swims.
eng::Vec2 fishTapPoint(const InputStep& step, FishTaps& taps, Tracer& tracer) {
    // The lift reuses the point stored by its press, even if the fish has swum on in the frame
    // between; otherwise press and lift could land in different places.
    if (step.phase != InputStep::Phase::Down) {
        const auto found = taps.find(step.touchId);
        return found != taps.end() ? found->second : step.design;
    }
    // The fish's point is in world coordinates. It is turned into design points so that the
    // script's offset can be added in its own units; deliver converts the sum back.
    const std::optional<eng::Vec2> fish = hostsim::fishTouchPoint(step.fishKind);
    const eng::Vec2 design = fish ? worldToDesign(*fish) + step.design : step.design;
    // Keyed by touchId, which differs for each tap, so two fish taps in flight do not overwrite
    // each other's point.
    taps[step.touchId] = design;
    tracer.line("input tap fish " + std::to_string(step.fishKind) + " " +
                (fish ? "at " + point(design) : "not swimming, at " + point(design)));
    return design;
}

// Carries out one step at once, between two Director frames. Only the press and lift of a fish tap
// have a fishKind above 0; other steps use their design point as written.
void deliver(const InputStep& step, FishTaps& taps, Tracer& tracer) {
    eng::EventDispatcher& dispatcher = eng::EventDispatcher::instance();
    const eng::Vec2 design = step.fishKind > 0 ? fishTapPoint(step, taps, tracer) : step.design;
    switch (step.phase) {
    case InputStep::Phase::Down:
        dispatcher.dispatchTouch(eng::TouchPhase::Began, step.touchId, designToWorld(design));
        break;
    case InputStep::Phase::Move:
        dispatcher.dispatchTouch(eng::TouchPhase::Moved, step.touchId, designToWorld(step.design));
        break;
    case InputStep::Phase::Up:
        dispatcher.dispatchTouch(eng::TouchPhase::Ended, step.touchId, designToWorld(design));
        break;
    case InputStep::Phase::Back:
        // Press and release go out together, with no frame between them.
        dispatcher.dispatchKey(eng::KeyCode::Back, true);
        dispatcher.dispatchKey(eng::KeyCode::Back, false);
        break;
    case InputStep::Phase::Screen:
        closeOpenPopups();
        hostsim::enterPuzzleState(step.touchId);
        break;
    case InputStep::Phase::MissionScreen:
        closeOpenPopups();
        hostsim::enterDailyMissionStage(step.missionKinds);
        break;
    case InputStep::Phase::Clear:
        hostsim::clearStage();
        break;
    case InputStep::Phase::Fish:
        // Undoes the packing of inputSteps: 1231 gives kind 12, colour 3 and size 1.
        hostsim::placeFish(step.touchId / 100, step.touchId / 10 % 10, step.touchId % 10);
        break;
    case InputStep::Phase::Open:
        hostsim::openPopup(step.popup);
        break;
    case InputStep::Phase::Seed:
        eng::Random::instance().seed(step.seed);
        break;
    }
}

// Returns false only when the file cannot be opened; an empty file gives an empty text and true.
// Binary mode leaves line ends as they are, and parseScript drops a trailing carriage return.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

std::string makeTemporaryDataDir() {
    // mkdtemp replaces the six X characters in place and creates the directory, so `pattern` must
    // be a writable string and holds the real path afterwards. An empty result tells runGame that
    // this failed.
    std::string pattern = (fs::temp_directory_path() / "lumareef-run-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return "";
    return pattern;
}

// The text depends on the time zone in force, so runGame sets the zone from the options before it
// calls this.
std::string localTimeText(int64_t time) {
    const eng::LocalTime t = eng::localTime(time);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

// Pictures of the screen at the asked game times: one PNG each, named by the time.
class Snapshots {
public:
    // Keeps references to the tracer and the error stream, so both must outlive this object. The
    // times must be ascending, because they are walked once without sorting.
    Snapshots(const RunnerOptions& options, Tracer& tracer, std::ostream& err)
        : times_(options.snapshotTimes), dir_(options.snapshotDir.empty() ? "." : options.snapshotDir),
          tracer_(tracer), err_(err) {}

    // Takes every picture due by this many frames of game time.
    void takeDue(long framesRun) {
        // Takes each time once, and several in one call if they are due together. A time of 1.5 s
        // is due once 90 frames have run; a time of 0 is due before the first.
        for (; next_ < times_.size() && firstFrameAtOrAfter(times_[next_]) <= framesRun; ++next_) take(times_[next_]);
    }
    // The rest: times that fall within the last frame's rounding.
    void takeRemaining() {
        // With a run of 1.004 s the loop has 60 frames, but a picture at 1.004 s is due only at
        // frame 61. It is taken here, from the final screen.
        for (; next_ < times_.size(); ++next_) take(times_[next_]);
    }
    bool allWritten() const { return failures_ == 0; }

private:
    void take(double time) {
        char name[48];
        // Zero-padded to a fixed width so that names sort by time: 2.5 s gives
        // snapshot_002.500.png.
        std::snprintf(name, sizeof name, "snapshot_%07.3f.png", time);
        const std::string path = (fs::path(dir_) / name).string();
        std::error_code ec;
        // The error code is not examined here; whether the picture counts as failed is decided by
        // the write below.
        fs::create_directories(dir_, ec);
        std::string error;
        if (render::writePng(render::renderRunningScene(), path, error)) {
            tracer_.line("snapshot " + path);
            return;
        }
        // A failed picture does not stop the run. It is counted, and runGame turns the count into
        // exit code 1.
        ++failures_;
        tracer_.line("snapshot " + path + " failed: " + error);
        err_ << "lumareef_run: cannot write the snapshot " << path << ": " << error << "\n";
    }

    std::vector<double> times_;
    std::string dir_;
    Tracer& tracer_;
    std::ostream& err_;
    // Index of the first picture not yet taken; it only moves forward.
    size_t next_ = 0;
    int failures_ = 0;
};

}  // namespace

// The path is fixed at compile time by the macro; options.contentRoot replaces it for a single
// run.
std::string builtContentRoot() { return LUMAREEF_CONTENT_ROOT; }

// Checks the paths and the script first and returns 2 before the engine is touched. After that the
// order matters: device and store set-up, host, launch, frame loop, then tear-down while the
// tracer and host still exist.
int runGame(const RunnerOptions& options, std::ostream& out, std::ostream& err) {
    const std::string contentRoot = options.contentRoot.empty() ? builtContentRoot() : options.contentRoot;
    std::error_code ec;
    if (!fs::is_directory(contentRoot, ec)) {
        err << "lumareef_run: no content root at " << contentRoot << " (build the content_root target first)\n";
        return 2;
    }
    // The script is read before the data directory is made, so a bad script leaves no temporary
    // directory behind.
    std::vector<ScriptEvent> script;
    if (!options.scriptFile.empty()) {
        std::string text, error;
        if (!readFile(options.scriptFile, text)) {
            err << "lumareef_run: cannot read the script " << options.scriptFile << "\n";
            return 2;
        }
        if (!parseScript(text, script, error)) {
            err << "lumareef_run: " << options.scriptFile << ": " << error << "\n";
            return 2;
        }
    }
    // Remembered for the end of the run: only a directory made here is removed, not one the caller
    // named.
    const bool temporaryData = options.dataDir.empty();
    const std::string dataDir = temporaryData ? makeTemporaryDataDir() : options.dataDir;
    // The comma operator creates the directory first and then tests it. The result of
    // create_directories is no use here, since it is false for a directory that already exists.
    if (dataDir.empty() || (fs::create_directories(dataDir, ec), !fs::is_directory(dataDir, ec))) {
        err << "lumareef_run: cannot use the data directory " << options.dataDir << "\n";
        return 2;
    }

    // The host's side of the device and the engine.
    eng::LogCapture::instance().setEchoToStderr(false);
    if (options.showEngineLog) eng::LogCapture::instance().keepLast(eng::LogCapture::kDefaultBound);
    // Must precede localTimeText below, or the printed local start time would be in the wrong
    // zone.
    if (!options.timeZone.empty()) eng::setTimeZone(options.timeZone.c_str());
    eng::FileUtils::instance().setContentRoot(contentRoot);
    eng::FileUtils::instance().setWritablePath(dataDir);
    // Reopened once the writable path is set and before the presets are stored, so they go into
    // the reopened store and are there at launch.
    eng::SettingsStore::instance().reopen();
    if (!options.settings.empty()) storePresetSettings(options.settings);
    const int64_t start = options.startTime ? *options.startTime : int64_t(std::time(nullptr));
    // From here the engine's clock stands still; the frame loop moves it on in whole seconds of
    // game time.
    eng::Clock::instance().setFixedNow(int32_t(start));
    eng::Random::instance().reset();
    eng::Random::instance().seed(kRandomSeed);
    eng::DeviceInfo::instance().setLanguageCode(options.language);
    eng::DeviceInfo::instance().setCountryCode(options.country);
    // Lives until runGame returns. The tracer keeps a pointer to it and is declared later, so it
    // is destroyed first.
    hostsim::StandInHost host;
    host.answers().country = options.country;
    host.answers().appVersion = options.appVersion;
    host.install();

    Tracer tracer(out, options.showEngineLog);
    tracer.watchHost(&host);
    out << "lumareef runner\n"
        << "  content root: " << contentRoot << "\n"
        << "  data directory: " << dataDir << (temporaryData ? " (temporary)" : "") << "\n"
        << "  clock start: " << start << " (" << localTimeText(start) << " local)\n"
        << "  device: language " << options.language << ", country " << options.country << "\n"
        << "  game time: " << options.seconds << " s at 1/" << kFramesPerSecond << " s per frame\n";

    eng_native_entry();
    tracer.line("host: native entry");
    // The result is only traced; the frame loop runs whichever it is.
    const bool launched = eng::Application::hostLaunch();
    tracer.line(std::string("host: launch finished -> ") + (launched ? "true" : "false"));
    // The hub is looked up only after the launch. The observer holds the local tracer by
    // reference, so it has to be removed before runGame returns.
    if (GameBase* hub = GameBase::sm_pGameBase)
        hub->setStateChangeObserver([&tracer](eGAME_STATE from, eGAME_STATE to) { tracer.stateChanged(from, to); });
    tracer.catchUp();

    const std::vector<InputStep> steps = inputSteps(script);
    // Host callbacks are scheduled in the Director's total frames, input steps in loop frames. If
    // the Director already stands at 2, a callback at 0.5 s is scheduled for 2 + 30 = 32.
    const uint64_t firstFrame = eng::Director::getInstance()->getTotalFrames();
    for (const ScriptEvent& event : script)
        if (event.kind == ScriptEvent::Kind::Host)
            host.schedule(firstFrame + uint64_t(firstFrameAtOrAfter(event.time)), event.callback, event.callbackArgs);
    size_t nextStep = 0;
    FishTaps fishTaps;
    Snapshots snapshots(options, tracer, err);
    // Pictures asked for at time 0 show the screen after the launch, before any loop frame.
    snapshots.takeDue(0);
    // Rounded to the nearest frame: 25 s gives 1500 frames, 2.51 s gives 151.
    const long frames = std::lround(options.seconds * kFramesPerSecond);
    for (long frame = 0; frame < frames; ++frame) {
        // The host's callbacks arrive between frames, on the engine thread.
        host.deliverDue();
        // Prints what the host callbacks caused before the frame's input is traced, so the trace
        // keeps the order of events.
        tracer.catchUp();
        // Delivers all steps due at this frame in one go. Steps beyond the last frame are not
        // delivered.
        for (; nextStep < steps.size() && steps[nextStep].frame <= frame; ++nextStep) {
            // Written before the step is delivered, so its effects follow it in the trace. Fish
            // taps have an empty note because fishTapPoint writes their line.
            if (!steps[nextStep].note.empty()) tracer.line(steps[nextStep].note);
            deliver(steps[nextStep], fishTaps, tracer);
            tracer.catchUp();
        }
        eng::Director::getInstance()->step(kFrameDt);
        tracer.catchUp();
        // frame + 1 is the number of frames completed so far, which is what takeDue expects.
        snapshots.takeDue(frame + 1);
        // The clock follows game time in whole seconds.
        const int64_t now = start + (frame + 1) / kFramesPerSecond;
        // Integer division means the first second passes after frame 59, when 60 / 60 = 1. The
        // clock is only moved forward: if it is already ahead, it is left alone.
        const int32_t behind = int32_t(now - eng::Clock::instance().now());
        if (behind > 0) eng::Clock::instance().advance(behind);
    }

    // Has to come before the Director ends, while there is still a running scene to draw.
    snapshots.takeRemaining();

    // What the run left the player with, for scripts that earn or spend coins.
    if (const GameUserData* user = GameUserData::sm_pGameUserData)
        tracer.line("player: coins " + std::to_string(user->getCoinCount()));
    const GameBase* hub = GameBase::sm_pGameBase;
    // -1 stands for no game hub.
    const int state = hub != nullptr ? hub->getGameState() : -1;
    tracer.line("end: state " + std::to_string(state) + " " + stateName(state));

    // Looked up again rather than reusing an earlier pointer. Without this, a state change during
    // tear-down would still call into the tracer.
    if (GameBase* live = GameBase::sm_pGameBase) live->setStateChangeObserver(nullptr);
    eng::Director::getInstance()->end();
    // Settings are flushed before the directory may be removed, so a data directory named by the
    // caller keeps them for a later run.
    eng::SettingsStore::instance().flush();
    if (temporaryData) fs::remove_all(dataDir, ec);
    return snapshots.allWritten() ? 0 : 1;
}

// Exit code 2 covers bad options here as well as the bad paths and scripts that runGame reports.
int runnerMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    RunnerOptions options;
    std::string error;
    if (!parseOptions(args, options, error)) {
        err << "lumareef_run: " << error << "\n" << usageText();
        return 2;
    }
    // Returns before runGame, so asking for help creates no data directory and starts no engine.
    if (options.help) {
        out << usageText();
        return 0;
    }
    return runGame(options, out, err);
}

}  // namespace lumareef::app
