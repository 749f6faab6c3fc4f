// The soak: one checked session, the sessions in child processes, and the failure report.
#include "soak/soak.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <utility>

#include "core/stand_in_host/shortcuts.h"
#include "data/csv_reader.h"
#include "engine/clock.h"
#include "engine/settings_store.h"
#include "engine/texture.h"
#include "soak/content_damage.h"
#include "soak/game_session.h"
#include "soak/session_checks.h"
#include "soak/soak_aquarium.h"
#include "soak/soak_deco.h"
#include "soak/soak_io.h"
#include "soak/soak_shop.h"
#include "soak/soak_shop_states.h"
#include "soak/soak_tour.h"

namespace soak {

namespace fs = std::filesystem;

namespace {

// The heap less what the texture cache keeps: its files (bounded by the pack) and its decoded pixels (bounded by
// its budget) fill as a session meets more pictures, which is not growth with time.
std::optional<size_t> heapBesideTextures() {
    // Without a heap reading there is none here either, and the caller's heap watch gets the empty
    // value as it is.
    const std::optional<size_t> heap = heapInUse();
    if (!heap) return heap;
    const eng::TextureCache& cache = eng::TextureCache::instance();
    const size_t textures = cache.pixelBytes() + cache.fileBytes();
    // The two figures are counted separately, so the textures may come out larger than the heap.
    // The sizes are unsigned, and a plain subtraction would then wrap to a huge number instead of
    // 0.
    return *heap > textures ? *heap - textures : 0;
}

// Counted in loop steps, not in frames run: the first housekeeping comes after step 599, the next
// after step 1199.
constexpr long kHousekeepingSteps = 600;
// The report shows this many events at most; the event log beside it holds them all.
constexpr size_t kEventsInReport = 40;
// The child's exit code for a failed check. To runSoak any status but 0 is a failure, and the
// words come from the FAIL line.
constexpr int kCheckFailed = 3;
// Five sample fish and the whale placed in theme 1 (kind!size@colour#stock#themes), and one of kind 4 in stock.
constexpr const char* kPlacedFish = "1!1@1#0#1^2!2@2#0#1^4!2@1#1#^7!3@3#0#1^10!1@1#0#1^13!2@1#0#1^101!3@3#0#1";
// Four decorations placed in theme 1 (kind!colour@stock@x#y#theme%...), one of kind 12 in stock, and the chest's
// last landing long enough ago that the next is due.
constexpr const char* kPlacedDeco =
    "28!1@0@300#0#1%2@0@%3@0@^12!1@1@200#150#1%2@0@%3@0@^9!1@0@520#110#1%2@0@%3@0@^104!1@0@430#90#1%2@0@%3@0@";
// Taken off the session's start time, so the stored landing moves with the plan's clock: a start
// at 1000000 stores 999600.
constexpr int32_t kChestDueSeconds = 400;
// A row's notice or confirmation is on top within a few frames of the tap that opened it.
constexpr int kShopTapWatchFrames = 3;

// Touch steps of a gesture still to come, one per frame.
struct TouchStep {
    // There is no phase for the touch going down: apply() sends that at once, and what is queued
    // here follows from the next step on.
    enum class Phase { Move, Up, Cancel } phase;
    eng::Vec2 at;
};

// A stored clear table over every kind of the content's kind table, the clears of a kind from its stage count.
template <class Clears>
std::string clearTable(const std::string& contentRoot, Clears clearsOf) {
    // The table must come from the content root in the session's options, so that its kinds and
    // stage counts are those of that content. An empty root stands for the built content.
    const fs::path root = contentRoot.empty() ? fs::path(GameSession::builtContentRoot()) : fs::path(contentRoot);
    std::ifstream in(root / "data" / "PuzzleGameInfo.csv", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    CCSVReader reader(",");
    std::string table;
    // A missing or unreadable table gives an empty clear table, not an error.
    if (!reader.CSVRead(text.str().c_str())) return table;
    for (int row = 1; row < reader.getRowCount(); ++row) {
        const int kind = int(reader.getDataVal(row, "index"));
        const int stages = int(reader.getDataVal(row, "stagetotalcount"));
        const int clears = clearsOf(stages);
        // A negative result leaves the kind out of the table altogether, while 0 still writes an
        // entry with no clears.
        if (clears < 0) continue;
        // Entries are joined by "!" with none before the first: kind 3 with 19 clears, then kind 5
        // with 9, gives "3@19@0@0@0!5@9@0@0@0".
        table += (table.empty() ? "" : "!") + std::to_string(kind) + "@" + std::to_string(clears) + "@0@0@0";
    }
    return table;
}

// Every kind one clear short of its stage count.
std::string nearEndClearTable(const std::string& contentRoot) {
    // A kind with 20 stages gets 19 clears and one with a single stage gets 0; a kind without
    // stages is left out.
    return clearTable(contentRoot, [](int stages) { return stages < 1 ? -1 : stages - 1; });
}

// Every kind two clears short of its stage count: far past the 20 clears that open the daily missions, and a
// clear still leads to the result panels.
std::string missionClearTable(const std::string& contentRoot) {
    // A kind with 20 stages gets 18 clears. Kinds with fewer than 3 are left out, so each one
    // written has at least 1 clear.
    return clearTable(contentRoot, [](int stages) { return stages < 3 ? -1 : stages - 2; });
}

// Ascending and without duplicates, as the set keeps them. An empty set gives an empty text, which
// runSoak reads back as no entries.
std::string joined(const std::set<int>& states) {
    std::string out;
    for (int state : states) out += (out.empty() ? "" : ",") + std::to_string(state);
    return out;
}

// Carries out one event. A tap or drag only puts finger 0 down here and queues the rest in
// `gesture`; runSession plays that queue one step at a time and takes no new event until it is
// empty, so two gestures never overlap.
void apply(const SoakEvent& e, GameSession& session, std::vector<TouchStep>& gesture) {
    switch (e.kind) {
    case SoakEvent::Kind::Tap:
        session.touchDown(e.from, 0);
        gesture.push_back({TouchStep::Phase::Up, e.from});
        break;
    case SoakEvent::Kind::Drag:
        session.touchDown(e.from, 0);
        // A drag of 4 moves from x 0 to x 100 queues 25, 50, 75 and 100, then the end at 100, so
        // it lasts five steps after the one that put the finger down. With 0 moves the loop never
        // runs and nothing is divided by 0.
        for (int i = 1; i <= e.moves; ++i)
            gesture.push_back({TouchStep::Phase::Move, e.from + (e.to - e.from) * (float(i) / float(e.moves))});
        gesture.push_back({e.cancelled ? TouchStep::Phase::Cancel : TouchStep::Phase::Up, e.to});
        break;
    case SoakEvent::Kind::Back: session.backKey(); break;
    case SoakEvent::Kind::Pause: session.pause(); break;
    case SoakEvent::Kind::Resume: session.resume(); break;
    case SoakEvent::Kind::Clock: session.jumpClock(e.seconds); break;
    case SoakEvent::Kind::Host: session.callback(e.name, e.args); break;
    case SoakEvent::Kind::Cloud: session.cloudText(e.text); break;
    case SoakEvent::Kind::Reward: session.rewardAccepted(e.popup); break;
    case SoakEvent::Kind::Memory: session.memoryCheck(e.memory); break;
    case SoakEvent::Kind::Open: openPopup(e.opener); break;
    case SoakEvent::Kind::Screen: e.mission ? pickMission() : pickPuzzle(e.state); break;
    case SoakEvent::Kind::Clear: hostsim::clearStage(); break;
    case SoakEvent::Kind::Deco: applyDecoAction(e.deco); break;
    case SoakEvent::Kind::Aquarium: applyAquariumAction(e.aquarium); break;
    }
}

}  // namespace

// Each step feeds the game one queued touch or at most one new event, runs a frame, then lets the
// tour, the hook and the checks look at it, in that order. It works on the process's singletons,
// which is why runSoak gives each session a process of its own.
int runSession(const SessionPlan& plan, const std::string& dataDir, int logFd, const std::vector<TimedEvent>* replay,
               const FrameHook& hook, size_t heapLimit) {
    // The plan goes out before anything is built, so a crash during start-up still leaves a log
    // that can be replayed.
    writeLine(logFd, describePlan(plan));
    SessionOptions options;
    // Must be known before the clear tables below, which are read from it.
    options.contentRoot = sessionContentRoot(plan, dataDir, logFd);
    options.dataDir = dataDir;
    options.startTime = plan.startTime;
    options.timeZone = plan.timeZone;
    options.language = plan.language;
    if (plan.tutorialDone) options.settings.push_back({"Tutorial", 10000});
    if (plan.nearEnd) options.textSettings.push_back({"GameClearData", nearEndClearTable(options.contentRoot)});
    if (plan.missions) options.textSettings.push_back({"GameClearData", missionClearTable(options.contentRoot)});
    if (plan.placedFish) options.textSettings.push_back({"AquariumFIsh", kPlacedFish});
    if (plan.placedDeco) {
        options.textSettings.push_back({"AquariumDeco", kPlacedDeco});
        options.settings.push_back({"TreasureBoxTime", plan.startTime - kChestDueSeconds});
    }
    // A plan without a shop state finds none here. The state's settings go in after those the
    // plan's flags have already added.
    if (const ShopState* state = findShopState(plan.shopState)) {
        options.settings.insert(options.settings.end(), state->settings.begin(), state->settings.end());
        options.textSettings.insert(options.textSettings.end(), state->textSettings.begin(),
                                    state->textSettings.end());
        options.boolSettings.push_back({kStartedBefore, true});
    }
    // 0 is a real starting target for the tour; only a negative number means no tour.
    if (plan.tour >= 0) {
        options.settings.push_back({"CoinCount", kTourCoins});
        options.boolSettings.push_back({kStartedBefore, true});
    }
    SessionFigures figures;
    // Read before the game session exists, so the start figure holds nothing of the game itself.
    figures.heapStart = heapInUse();
    GameSession session(options);
    // The events are drawn from the plan's seed and from the session as it stands, so a changed
    // order of calls below can change every later draw.
    EventSource source(plan.seed, plan.shopState != 0);
    std::optional<KindTour> tour;
    if (plan.tour >= 0) tour.emplace(plan.tour);
    HeapWatch heap(heapLimit);
    std::vector<double> frameMicros;
    // A negative frame count cast to size_t would ask for an enormous block; the loop below simply
    // runs no step for it.
    frameMicros.reserve(size_t(std::max(plan.frames, 0L)));  // grown during the session, it would count as heap
    bool startedUp = false;
    SessionChecks checker;
    std::vector<TouchStep> gesture;
    size_t nextReplay = 0;
    bool tapping = false;  // the gesture under way is a tap
    long shopRowTaps = 0;  // taps that reached a row button of the creature shop
    int shopTapWatch = 0;  // frames left in which a popup on top counts as opened by the last row tap
    std::set<int> shopOpened;
    // Events are logged and replayed by step, not by frames run, because a step may pass without
    // the game running a frame.
    for (long step = 0; step < plan.frames; ++step) {
        // A gesture under way comes before any new event, in a replay too. The queue is as long
        // there as in the logged session, so the events after it fall on the same steps.
        if (!gesture.empty()) {
            const TouchStep touch = gesture.front();
            gesture.erase(gesture.begin());
            if (touch.phase == TouchStep::Phase::Move) session.touchMove(touch.at, 0);
            else if (touch.phase == TouchStep::Phase::Up) {
                // The checker and the row button are asked before the release is delivered, while
                // the touch is still down; touchUp may change what they look at.
                checker.touchEnding();
                // A drag can also end on a row button, but only the release of a tap is counted.
                if (tapping && shopRowButtonPressed()) {
                    ++shopRowTaps;
                    shopTapWatch = kShopTapWatchFrames;
                }
                session.touchUp(touch.at, 0);
            }
            else session.touchCancel(touch.at, 0);
        } else {
            std::optional<SoakEvent> event;
            if (replay == nullptr) {
                // The tour picks the events while it drives, and the random source fills the steps
                // in which it does not. A replay asks neither of them.
                event = tour && tour->drives() ? tour->next(session, step) : source.next(session);
            } else if (nextReplay < replay->size() && (*replay)[nextReplay].first == step) {
                // Events are taken in log order, at most one a step and only on the very step they
                // were logged for, so the list must be in ascending order.
                event = (*replay)[nextReplay++].second;
            }
            if (event) {
                // Logged before it is applied, so that an event that crashes the game is the last
                // one in the log.
                writeLine(logFd, std::to_string(step) + " " + describe(*event));
                tapping = event->kind == SoakEvent::Kind::Tap;
                apply(*event, session, gesture);
                // The tour is told of every event applied, including the random and the replayed
                // ones it did not choose.
                if (tour) tour->applied();
            }
        }
        // Compared after the frame to tell whether one really ran.
        const long framesBefore = session.framesRun();
        const auto frameStart = std::chrono::steady_clock::now();
        session.frame();
        const auto frameEnd = std::chrono::steady_clock::now();
        // The start-up (loading, the first scene's build) is paid once and would drown the frames after it.
        startedUp = startedUp || GameSession::gameState() >= int(eGAME_STATE_TITLE);
        // Steps before the title state are counted but not timed. Once it has been reached, timing
        // stays on even if the game state falls lower again, and a step that ran no frame adds no
        // time.
        if (!startedUp) ++figures.startupFrames;
        else if (session.framesRun() != framesBefore)
            frameMicros.push_back(std::chrono::duration<double, std::micro>(frameEnd - frameStart).count());
        // The step that delivered the release is the first of the three. The first popup seen ends
        // the watch, so one tap never counts for two popups.
        if (shopTapWatch > 0) {
            --shopTapWatch;
            if (const int opened = popupOverTheShop(); opened != 0) {
                shopOpened.insert(opened);
                shopTapWatch = 0;
            }
        }
        if (tour) tour->observe(step);
        // Before the checks, so that damage done by the hook is caught on the same step.
        if (hook) hook(step);
        std::string failed = checker.check();
        // The heap is sampled only when the other checks held and a new frame ran. Without the
        // second condition a frame count resting on a multiple would be sampled again on every
        // step.
        if (failed.empty() && session.framesRun() != framesBefore &&
            session.framesRun() % HeapWatch::kFramesPerSample == 0)
            failed = heap.sample(session.framesRun(), heapBesideTextures());
        if (!failed.empty()) {
            // The "log " prefix keeps the game's own lines from being taken for events or results
            // when the log is read back, whatever they begin with.
            for (const std::string& line : checker.recentLog()) writeLine(logFd, "log " + line);
            writeLine(logFd, "FAIL " + std::to_string(step) + " " + failed);
            // Leaves without an end line, which marks the session as not passed whatever the exit
            // code.
            return kCheckFailed;
        }
        if ((step + 1) % kHousekeepingSteps == 0) checker.housekeeping(session);
    }
    // Read while the session is still alive, so the end figure includes the game, unlike the start
    // figure.
    figures.heapEnd = heapInUse();
    figures.texturesEnd = eng::TextureCache::instance().pixelBytes();
    figures.textureFilesEnd = eng::TextureCache::instance().fileBytes();
    figures.heapRise = heap.rise();
    figures.frameTimes = summarizeFrameTimes(std::move(frameMicros));
    session.resume();
    // Pairs of name and value, with lists joined by commas. runSoak picks them out by name, so a
    // name changed here must be changed there as well.
    writeLine(logFd, "end frames=" + std::to_string(session.framesRun()) +
                         " clock=" + std::to_string(eng::Clock::instance().now()) +
                         " states=" + joined(checker.states()) + " popups=" + joined(checker.popups()) +
                         " changes=" + std::to_string(checker.stateChanges()) +
                         " fish=" + std::to_string(checker.mostFish()) +
                         " shoptaps=" + std::to_string(shopRowTaps) + " shopopened=" + joined(shopOpened) +
                         " locks=" + std::to_string(checker.levelUpLockFrames()) +
                         " tutorial=" + joined(checker.tutorial().steps()) +
                         " playedon=" + (checker.tutorial().playedOn() ? "1" : "0") +
                         (tour ? " tour=" + describeTourCounts(tour->counts()) +
                                     " tournext=" + std::to_string(tour->target())
                               : std::string()));
    // Wall time differs on every run, so the figures stay off the end line a replay reproduces.
    writeLine(logFd, "figures " + describeFigures(figures));
    return 0;
}

namespace {

std::string makeTemporaryDir(const char* prefix) {
    // Prefers the memory-backed folder where the system has one, which keeps the store's writes
    // off the disk.
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp writes the final name into `pattern` itself; an empty result means no folder was
    // made.
    return mkdtemp(pattern.data()) != nullptr ? pattern : "";
}

// `status` is the raw value from waitpid, to be read with the W macros, or -1 when no pipe could
// be opened.
struct ChildRun {
    int status = 0;
    std::string log;
};

// Fresh singletons for every session, as every start of the app has; the child's exit runs the leak check.
ChildRun runChild(const SessionPlan& plan, const std::string& dataDir, const FrameHook& hook, size_t heapLimit) {
    ChildRun run;
    // The child must not print what the parent has buffered.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    int fds[2];
    if (pipe(fds) != 0) {
        run.status = -1;
        return run;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The result code becomes the exit code. The game session is already destroyed when this
        // returns, so what it frees is not counted as leaked at exit.
        const int code = runSession(plan, dataDir, fds[1], nullptr, hook, heapLimit);
        close(fds[1]);
        std::exit(code);
    }
    // The parent must drop its own write end, or the read loop below would never see the end of
    // the pipe and would hang after the child is gone.
    close(fds[1]);
    char buffer[8192];
    ssize_t got;
    while ((got = read(fds[0], buffer, sizeof buffer)) > 0) run.log.append(buffer, size_t(got));
    close(fds[0]);
    // Only after the pipe has been read to its end: a pipe holds a limited amount, and a child
    // with a long log would block on writing while the parent waited for it.
    waitpid(pid, &run.status, 0);
    return run;
}

// Used when no check wrote a FAIL line, as after a crash: a child ended by signal 11 reads "killed
// by signal 11".
std::string exitText(int status) {
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
    return "status " + std::to_string(status);
}

}  // namespace

// Sessions run one after another on the same data directory. Each takes over the store, the end of
// the clock and the tour's next target from the one before, so a session depends on all the
// earlier ones and the first failure ends the run.
SoakResult runSoak(const SoakOptions& options, std::ostream& progress) {
    SoakResult result;
    const bool temporary = options.dataDir.empty();
    const std::string dataDir = temporary ? makeTemporaryDir("lumareef-soak") : options.dataDir;
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    const std::string storePath = (fs::path(dataDir) / eng::SettingsStore::kFileName).string();
    const auto started = std::chrono::steady_clock::now();
    int32_t previousEnd = 0;
    int tourNext = 0;  // where the next session's tour begins: where the last one stopped
    for (int index = 0;; ++index) {
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // With 4 sessions and 60 seconds the run goes on past the fourth until 60 seconds have
        // passed; with 0 seconds it stops after exactly 4. The time is looked at only between
        // sessions, so one under way is never cut short.
        if (index >= options.sessions && (options.seconds <= 0 || elapsed >= options.seconds)) break;
        const SessionPlan plan =
            planSession(options.seed, index, options.framesPerSession, previousEnd, options.damageEvery,
                        options.nearEndEvery, options.shopStateEvery, options.tutorialEvery, options.tourEvery,
                        tourNext, options.tourFrames);
        if (plan.fresh) fs::remove(storePath, ec);
        // Read after a fresh plan has removed the store and before the child changes it, so it is
        // exactly what the session started from.
        const std::string storeBefore = fs::exists(storePath, ec) ? readWhole(storePath) : "";
        const ChildRun run = runChild(plan, dataDir, options.hook, options.heapLimit);
        fs::remove_all(dataDir + ".content", ec);
        ++result.sessions;

        // The log is sorted by how its lines begin: a digit marks an event. The plan and the "log"
        // lines match nothing here and stay only in the whole log.
        std::vector<std::string> events, damage;
        std::string failure, endLine, figuresLine;
        std::istringstream lines(run.log);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("FAIL ", 0) == 0) failure = line.substr(5);
            else if (line.rfind("end ", 0) == 0) endLine = line;
            else if (line.rfind("figures ", 0) == 0) figuresLine = line;
            else if (line.rfind("content ", 0) == 0) damage.push_back(line);
            else if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) events.push_back(line);
        }
        const std::map<std::string, std::string> end = fields(endLine, "end");
        // Done before the result is known, so the logs of passed sessions are kept too. A failing
        // one is written again below under the same name with the same content.
        if (options.keepLogs) {
            const fs::path dir = options.reportDir.empty() ? fs::temp_directory_path() : fs::path(options.reportDir);
            fs::create_directories(dir, ec);
            const std::string name = "lumareef-soak-" + std::to_string(options.seed) + "-" + std::to_string(index);
            std::ofstream(dir / (name + ".log"), std::ios::binary) << run.log;
        }
        // All three are needed: a leak reported while the child exits comes after a good end line
        // and shows only in the status, and a child that exits with 0 without finishing shows only
        // in the missing end line.
        if (run.status == 0 && failure.empty() && end.count("frames") != 0) {
            result.frames += std::stol(end.at("frames"));
            previousEnd = int32_t(std::stol(end.at("clock")));
            // A list absent from the end line counts as empty. getline yields nothing for an empty
            // text, so stoi never gets one.
            std::istringstream states(end.count("states") ? end.at("states") : "");
            for (std::string state; std::getline(states, state, ',');) result.states.insert(std::stoi(state));
            std::istringstream popups(end.count("popups") ? end.at("popups") : "");
            for (std::string kind; std::getline(popups, kind, ',');) result.popups.insert(std::stoi(kind));
            // The highest count of any session, where the taps and lock frames below are sums.
            if (end.count("fish")) result.fish = std::max(result.fish, std::stoi(end.at("fish")));
            if (end.count("shoptaps")) result.shopRowTaps += std::stol(end.at("shoptaps"));
            std::istringstream opened(end.count("shopopened") ? end.at("shopopened") : "");
            for (std::string kind; std::getline(opened, kind, ',');) result.shopOpened.insert(std::stoi(kind));
            if (end.count("locks")) result.levelUpLockFrames += std::stol(end.at("locks"));
            std::istringstream steps(end.count("tutorial") ? end.at("tutorial") : "");
            for (std::string step; std::getline(steps, step, ',');) result.tutorialSteps.insert(std::stoi(step));
            if (end.count("playedon") && end.at("playedon") == "1") ++result.tutorialsPlayedOn;
            // Only touring sessions have this entry. The next target is taken over even when the
            // counts cannot be parsed, and such a session is not counted as a touring one.
            if (end.count("tour")) {
                if (const std::optional<TourCounts> counts = parseTourCounts(end.at("tour"))) {
                    addTourCounts(result.tour, *counts);
                    ++result.tourSessions;
                }
                if (end.count("tournext")) tourNext = std::stoi(end.at("tournext"));
            }
            result.figures.push_back(parseFigures(fields(figuresLine, "figures")));
            if (options.progressEvery > 0)
                progress << "soak: session " << index << " " << figuresText(result.figures.back()) << "\n";
            // With 3 this reports sessions 0, 3, 6 and so on. Testing for more than 0 first also
            // keeps the remainder from dividing by 0.
            if (options.progressEvery > 0 && index % options.progressEvery == 0)
                progress << "soak: session " << index << " passed (" << end.at("frames") << " frames, "
                         << (end.count("changes") ? end.at("changes") : "0") << " state changes, states "
                         << (end.count("states") ? end.at("states") : "") << ")\n"
                         << std::flush;
            continue;
        }

        // Everything needed to see and replay the failure.
        const fs::path reportDir = options.reportDir.empty() ? fs::temp_directory_path() : fs::path(options.reportDir);
        fs::create_directories(reportDir, ec);
        const std::string name = "lumareef-soak-" + std::to_string(options.seed) + "-" + std::to_string(index);
        const std::string logPath = (reportDir / (name + ".log")).string();
        std::ofstream(logPath, std::ios::binary) << run.log;
        std::ofstream(logPath + ".store", std::ios::binary) << storeBefore;
        std::ostringstream report;
        report << "soak FAILED: seed " << options.seed << ", session " << index << ": "
               << (failure.empty() ? exitText(run.status) : "check failed at step " + failure) << "\n";
        report << describePlan(plan) << "\n";
        for (const std::string& line : damage) report << line << "\n";
        report << "last events (step event):\n";
        // Of 100 events this prints those from index 60 on. The comparison comes first because the
        // sizes are unsigned and 10 - 40 would wrap.
        for (size_t i = events.size() > kEventsInReport ? events.size() - kEventsInReport : 0; i < events.size(); ++i)
            report << "  " << events[i] << "\n";
        report << "event log: " << logPath << " (the store before the session: " << logPath << ".store)\n";
        report << "replay this session: lumareef_soak --replay " << logPath << "\n";
        // Sessions are counted from 0, so reaching session 6 again takes 7 of them; the earlier
        // ones are run too because they build the store it starts from.
        report << "replay the soak: lumareef_soak --seed " << options.seed << " --sessions " << index + 1
               << " --frames " << options.framesPerSession << "\n";
        result.passed = false;
        result.failure = report.str();
        break;
    }
    // A data directory given by the caller is left in place with its store.
    if (temporary) fs::remove_all(dataDir, ec);
    // A run that takes the tour must get into every kind of the table.
    if (result.passed && options.tourEvery > 0) {
        // Asked only of a run that passed, so that this message never replaces the report of a
        // failed session.
        const std::string never = kindsNeverEntered(result.tour);
        if (!never.empty()) {
            result.passed = false;
            result.failure = "soak FAILED: seed " + std::to_string(options.seed) + ", " +
                             std::to_string(result.tourSessions) + " touring sessions of " +
                             std::to_string(result.sessions) + ":\n" + never +
                             "run it again: lumareef_soak --seed " + std::to_string(options.seed) + " --sessions " +
                             std::to_string(result.sessions) + " --frames " +
                             std::to_string(options.framesPerSession) + " --tour-every " +
                             std::to_string(options.tourEvery) + " --keep-logs 1\n";
        }
    }
    return result;
}

// Fills `plan` and appends to `events` without clearing them first. After a false return they may
// hold what was read before the bad line.
bool readSessionLog(const std::string& path, SessionPlan& plan, std::vector<TimedEvent>& events, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    bool havePlan = false;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (line.rfind("plan ", 0) == 0) {
            const std::optional<SessionPlan> parsed = parsePlan(line);
            if (!parsed) {
                error = path + ":" + std::to_string(lineNumber) + ": bad plan line";
                return false;
            }
            plan = *parsed;
            havePlan = true;
            continue;
        }
        // Only lines that begin with a digit are events; results, log lines and damage notes are
        // passed over.
        if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
        const size_t space = line.find(' ');
        // The step stands before the first space and the event's text after it; a line without a
        // space has no event and is refused.
        const std::optional<SoakEvent> event =
            space == std::string::npos ? std::nullopt : parseEvent(line.substr(space + 1));
        if (!event) {
            error = path + ":" + std::to_string(lineNumber) + ": bad event line";
            return false;
        }
        events.push_back({std::stol(line.substr(0, space)), *event});
    }
    // A log without events is still good, since a session may fail before its first one, but
    // without a plan there is nothing to replay.
    if (!havePlan) error = path + ": no plan line";
    return havePlan;
}

}  // namespace soak
