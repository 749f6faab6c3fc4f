// The shared puzzle-screen fixture: content, the way in, input and the clear's hand-over.
#include "support/puzzle_screen_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/game_jni_helper.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/xml_encrypt_helper.h"
#include "engine/director.h"
#include "game/data/stage_file_fixture.h"
#include "game/puzzles/clear_count.h"
#include "play/game_play_ui.h"
#include "play/game_result.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

namespace puzzletest {

namespace fs = std::filesystem;

namespace {

// The curtain closes in 1.3 s; a screen not built after three has not come.
constexpr int kCurtainFrames = 3 * 64;

// Inverse of the design-to-world mapping: the visible origin is taken off first, then each axis is
// scaled by itself. With a visible area of 1440 x 2560 at origin (0, 0), world (720, 1280) becomes
// design (360, 640).
eng::Vec2 worldToDesign(eng::Vec2 point) {
    const eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    // Ratios, so that on the 720 x 1280 test screen a point maps onto itself exactly.
    return {(point.x - origin.x) * (720.f / visible.width), (point.y - origin.y) * (1280.f / visible.height)};
}

// A failed assertion leaves just this helper, so the caller goes on with its next entry. Folders
// are merged into what is there: files of the same name are overwritten, extra ones stay.
void copyFromPack(const fs::path& root, const char* entry) {
    const fs::path from = fs::path(LUMAREEF_CONTENT_ROOT) / entry;
    ASSERT_TRUE(fs::exists(from)) << from;
    // Copying a single file does not create its folder, so the parent has to exist first.
    fs::create_directories((root / entry).parent_path());
    fs::copy(from, root / entry, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// A sheet's frame entry is its name key and one flat dictionary.
void dropFramesOf(const fs::path& plist, const FramePick& drop) {
    std::ifstream in(plist);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the same path is opened again for truncation below.
    in.close();
    for (size_t at = text.find("<key>"); at != std::string::npos; at = text.find("<key>", at + 1)) {
        const size_t nameEnd = text.find("</key>", at);
        const std::string name = text.substr(at + 5, nameEnd - at - 5);
        // Keys inside a frame's dictionary do not end in ".png", so the scan passes over them and
        // on to the next frame name.
        if (!name.ends_with(".png") || !drop(name)) continue;
        // The first closing tag after the name ends the entry, which holds just because the
        // dictionary has no nested one. The 7 is the length of "</dict>".
        const size_t entryEnd = text.find("</dict>", nameEnd) + 7;
        text.erase(at, entryEnd - at);
        // After the erase the following text starts at `at`, while the loop resumes at `at + 1`;
        // without the step back a key directly behind the erased entry would be missed. At 0 the
        // unsigned value wraps and the loop's + 1 brings it back to 0.
        --at;
    }
    std::ofstream(plist, std::ios::trunc) << text;
}

}  // namespace

// A bounding box is in the parent's space, so the parent's transform takes it to the world; a node
// without a parent has its box used as it is.
eng::Vec2 designCentreOf(const eng::Node& node) {
    const eng::Rect box = node.getParent() != nullptr
                              ? node.getParent()->getNodeToWorldTransform().applyToRect(node.getBoundingBox())
                              : node.getBoundingBox();
    return worldToDesign({box.getMidX(), box.getMidY()});
}

eng::Vec2 designPointIn(const eng::Node& node, eng::Vec2 local) { return worldToDesign(node.convertToWorldSpace(local)); }

void PuzzleScreenTest::SetUp() {
    FlowTest::SetUp();
    flowtest::setTutorialFinished(true);
    for (const StageFile& file : kind_.stageFiles) copyFromPack(world.contentRoot(), file.path);
    copyContent();
}

void PuzzleScreenTest::useStages(const std::vector<std::string>& rows, const std::vector<std::string>& sideRows) const {
    CHMXMLEncryptHelper::_instance.setKey(stagetest::kTestKey);  // the test reset puts the content key back
    // Every stage file of the kind is rewritten, because the key just set applies to the reader as
    // a whole and a sample file left in place would still be under the content key.
    for (size_t i = 0; i < kind_.stageFiles.size(); ++i) {
        const StageFile& file = kind_.stageFiles[i];
        const std::vector<std::string> none;
        // The first file gets `rows`, the second `sideRows`, and further ones just their header.
        const std::vector<std::string>& lines = i == 0 ? rows : i == 1 ? sideRows : none;
        world.writeContent(file.path, stagetest::encipher(stagetest::csv(file.header, lines)));
    }
    // Dropped after the files are written, so that a later read finds the new rows. Kinds with no
    // such table leave the member pointer null.
    if (kind_.row.dropStageTable != nullptr) (GameData::getShareGameData()->*kind_.row.dropStageTable)();
}

// Overwrites what is there, so it also undoes an earlier dropFrames or removeContent.
void PuzzleScreenTest::copyContent() const {
    for (const char* entry : kind_.content) copyFromPack(world.contentRoot(), entry);
}

void PuzzleScreenTest::removeContent() const {
    for (const char* entry : kind_.content) fs::remove_all(world.contentRoot() / entry);
}

void PuzzleScreenTest::dropFrames(const FramePick& drop) const {
    for (const char* entry : kind_.content) {
        const fs::path path = world.contentRoot() / entry;
        // Skips entries that are single files, and folders that removeContent has already taken
        // away.
        if (!fs::is_directory(path)) continue;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(path))
            if (file.path().extension() == ".plist") dropFramesOf(file.path(), drop);
    }
}

eng::Node* PuzzleScreenTest::enterStage(int stage) {
    kept_ = nullptr;  // the screen before goes when the hub lets it go, as in play
    // The stage entered follows from the number of clears: stage 5 is reached with 4 clears. With
    // 0 the count stays as the test left it.
    if (stage > 0) setClearCount(kind_.row.kind, stage - 1);
    if (hub->getGameState() != eGAME_STATE_AQUARIUM) hub->fnChangeState(eGAME_STATE_AQUARIUM);
    // The wait that follows ends when the screen runs, when the hub leaves the view change, or
    // after 192 frames, which is 3 s at the default 1/64 s. Its condition is checked before
    // stepping, so a change made at once costs no frame.
    hub->fnViewChangeCreate(kind_.row.state, eCHANGE_SCREEN_STATE);
    // Without a theme to curtain with, the hub changes at once; otherwise the closing curtain builds the screen.
    for (int frame = 0; frame < kCurtainFrames && runningScreen() == nullptr &&
                        hub->getGameState() == eGAME_STATE_VIEW_CHANGE;
         ++frame)
        world.step();
    built_ = eng::Director::getInstance()->getTotalFrames();
    kept_ = runningScreen();
    return kept_.get();
}

void PuzzleScreenTest::buildStage(int stage) {
    eng::Node* screen = runningScreen();
    // On failure this returns at once, with the build frame and the kept screen still those of the
    // build before.
    ASSERT_NE(screen, nullptr) << "no screen runs to build stage " << stage << " on";
    setClearCount(kind_.row.kind, stage - 1);
    kind_.row.nextStage(*screen);
    built_ = eng::Director::getInstance()->getTotalFrames();
    kept_ = screen;
}

// Multiplies the frames passed by the present frame length: 64 frames at 1/64 s give 1.0. A frame
// length changed since the build would be applied to the earlier frames too.
double PuzzleScreenTest::sinceBuilt() const {
    return double(eng::Director::getInstance()->getTotalFrames() - built_) * world.frameDt();
}

void PuzzleScreenTest::tap(Cell cell) { world.tap(pointOf(cell)); }

// The points are all worked out before the first touch, so a board that moves during the drag does
// not bend the path. One cell alone gives a down and an up without moves.
void PuzzleScreenTest::drag(const std::vector<Cell>& cells, int movesPerCell) {
    if (cells.empty()) return;
    std::vector<eng::Vec2> points;
    for (Cell cell : cells) points.push_back(pointOf(cell));
    world.touchDown(points.front());
    world.step();
    for (size_t i = 1; i < points.size(); ++i) {
        const eng::Vec2 from = points[i - 1];
        const eng::Vec2 to = points[i];
        for (int move = 1; move <= movesPerCell; ++move) {
            // With 4 moves per cell the finger stops at 0.25, 0.5 and 0.75 of the way and then on
            // the cell's own point, taken directly so that rounding cannot miss it.
            world.touchMove(move == movesPerCell ? to : from + (to - from) * (float(move) / float(movesPerCell)));
            world.step();
        }
    }
    world.touchUp(points.back());
    world.step();
}

GamePlayUI* PuzzleScreenTest::panel() { return GameUIMgr::getShareGameUIMgr()->getGamePlayUI(); }

bool PuzzleScreenTest::handedOver() { return panel() != nullptr && !panel()->getBackBtnEnable(); }

bool PuzzleScreenTest::resultShown() {
    const eng::Node* result = GameUIMgr::getShareGameUIMgr()->getGameResult();
    return result != nullptr && testkit::World::isShown(result);
}

// Returns 0 if the hand-over has already happened. Running out of time is not reported: the result
// is then `limit` or just above (384 frames for 6 s at 1/64), so a test has to check handedOver()
// as well.
double PuzzleScreenTest::runToHandOver(double limit) {
    int frames = 0;
    while (!handedOver() && frames * world.frameDt() < limit) {
        world.step();
        ++frames;
    }
    return frames * world.frameDt();
}

int PuzzleScreenTest::coins() { return GameUserData::getShareGameUserData()->getCoinCount(); }

void PuzzleScreenTest::coins(int n) { GameUserData::getShareGameUserData()->setCoinCount(n); }

// Matches whole arguments, and a call carrying the value twice counts once. A `from` at or past
// the end gives 0, which also keeps the start iterator within the list.
int PuzzleScreenTest::reports(const std::string& value, size_t from) {
    const auto& calls = GameJniHelper::getShareGameJniHelper()->fnGetHostCalls();
    if (from >= calls.size()) return 0;
    return int(std::count_if(calls.begin() + std::ptrdiff_t(from), calls.end(), [&](const tagHOSTCALL& call) {
        return std::find(call.args.begin(), call.args.end(), value) != call.args.end();
    }));
}

std::vector<RisingNote> PuzzleScreenTest::risingNotes() {
    std::vector<RisingNote> out;
    // Finding the prefix at position 0 is a starts-with test; the argument count is checked first
    // because both arguments are read.
    for (const tagHOSTCALL& call : GameJniHelper::getShareGameJniHelper()->fnGetHostCalls())
        if (call.method == "fnSoundPlayJNI" && call.args.size() == 2 && call.args[0].rfind("sound/foward", 0) == 0)
            out.push_back({call.args[0], call.args[1]});
    return out;
}

}  // namespace puzzletest
