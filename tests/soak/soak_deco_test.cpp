// The soak's decoration events go the player's way: touches at a decoration's screen point move it through the
// game's own touch handlers, whose touch end stores its place, and a put-back acts only on the decoration the game
// has selected.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "aquarium/aquarium.h"
#include "aquarium/deco/deco_base.h"
#include "core/game_base.h"
#include "data/game_data.h"
#include "data/records/aquarium_records.h"
#include "popup/game_popup_mgr.h"
#include "soak/game_session.h"
#include "soak/soak_aquarium.h"
#include "soak/soak_deco.h"

namespace {

namespace fs = std::filesystem;

// Four decorations placed in theme 1 (kind!colour@stock@x#y#theme%...).
constexpr const char* kPlacedDeco =
    "28!1@0@300#0#1%2@0@%3@0@^12!1@1@200#150#1%2@0@%3@0@^9!1@0@520#110#1%2@0@%3@0@^104!1@0@430#90#1%2@0@%3@0@";

using Places = std::map<std::string, std::vector<std::pair<float, float>>>;

// Records and scene build their keys through this one function, so equal copies land under equal
// keys.
std::string variant(const tagAQUARIUMDECODATA& deco, int colour) {
    return std::to_string(int(deco.eKind)) + " " + std::to_string(colour);
}

// The places of theme 1's decorations, by kind and colour: as the records hold them and as the scene shows them.
// A kind that hangs at a fixed point stands there whatever place its records hold.
Places storedPlaces() {
    Places out;
    for (const auto& deco : GameData::sm_pGameData->fnGetAquariumDecoData()) {
        // Skipped here and in scenePlaces alike, since the stored place of such a kind need not
        // match where it stands.
        if (deco->FixedPos != eng::Vec2()) continue;
        for (const tagAQUARIUMDECOCELL& cell : deco->arrCell)
            for (const auto& copy : cell.vecObject)
                if (copy->eTheme == eAQUARIUM_THEME_01)
                    out[variant(*deco, int(cell.eColor))].push_back({copy->Position.x, copy->Position.y});
    }
    // The records and the scene may list copies in different orders; sorting makes the map
    // comparison depend on the places alone.
    for (auto& [key, places] : out) std::sort(places.begin(), places.end());
    return out;
}

// One stored copy of kind 28 reads "28 1: 300,0 ", with a space at the end that the failure
// message relies on.
std::string text(const Places& places) {
    std::ostringstream out;
    for (const auto& [key, list] : places) {
        out << key << ":";
        for (const auto& [x, y] : list) out << " " << x << "," << y;
        out << " ";
    }
    return out.str();
}

// No theme is filtered here, so the result compares with storedPlaces only while theme 1 is the
// one built.
Places scenePlaces(const Aquarium& aquarium) {
    Places out;
    for (const DecoBase* deco : aquarium.getDecoList()) {
        if (deco->getDecoData()->FixedPos != eng::Vec2()) continue;
        out[variant(*deco->getDecoData(), int(deco->getColorKind()))].push_back(
            {deco->getPosition().x, deco->getPosition().y});
    }
    for (auto& [key, places] : out) std::sort(places.begin(), places.end());
    return out;
}

// Each touch step gets its own frame. A drag by 60 over 6 frames passes 10, 20 and so on to 60,
// then lifts there; a tap skips the loop, so its 0 frames never divide.
void play(soak::GameSession& session, const soak::AquariumTouch& touch) {
    session.touchDown(touch.at, 0);
    session.frame();
    for (int i = 1; i <= touch.holdFrames; ++i) {
        session.touchMove(touch.at + touch.by * (float(i) / float(touch.holdFrames)), 0);
        session.frame();
    }
    session.touchUp(touch.at + touch.by, 0);
    session.frame();
}

// In the child: drags and taps drawn as the soak draws them, then put-backs; what went wrong, "" for nothing.
std::string decorationEvents(const std::string& dataDir) {
    soak::SessionOptions options;
    options.dataDir = dataDir;
    options.settings.push_back({"Tutorial", 10000});
    options.textSettings.push_back({"AquariumDeco", kPlacedDeco});
    soak::GameSession session(options);
    if (!session.runUntilState(eGAME_STATE_AQUARIUM, 3000)) return "the aquarium was not reached";
    // The day's first popups are closed as a player would.
    for (int i = 0; i < 600 && !GamePopupMgr::getShareGamePopupMgr()->getPopupStack().empty(); ++i) {
        // One press every 30 frames, 20 at most, leaves each popup time to close before the next
        // press.
        if (i % 30 == 0) session.backKey();
        session.frame();
    }
    // Further frames let a late popup show itself; decoEvent draws nothing while one is open, so
    // the loop below would run empty.
    for (int i = 0; i < 120; ++i) session.frame();
    if (!GamePopupMgr::getShareGamePopupMgr()->getPopupStack().empty()) return "a popup stays open";
    Aquarium* aquarium = GameBase::sm_pGameBase->getAquarium();
    std::ostringstream failures;
    // The fixed seed repeats the same sequence of draws on each run.
    std::mt19937_64 random(11);
    int moved = 0, selected = 0, putBack = 0;
    // Ends early once three drags have moved something and two put-backs have worked; otherwise
    // the draws run out and the counts below report it.
    for (int draw = 0; draw < 4000 && (moved < 3 || putBack < 2); ++draw) {
        const std::optional<soak::DecoEvent> event = soak::decoEvent(random);
        // Placements are passed over, so only touches and put-backs change the decorations set up
        // at the start.
        if (!event || (!event->touch && event->action != "back")) continue;
        const Places before = scenePlaces(*aquarium);
        const size_t listed = aquarium->getDecoList().size();
        if (event->touch) {
            play(session, *event->touch);
            const bool isDrag = event->touch->holdFrames > 0;
            // Counts only a drag that changed a place in the scene; one on a fixed kind, or with a
            // zero offset, does not.
            if (isDrag && scenePlaces(*aquarium) != before) ++moved;
            if (!isDrag && aquarium->getSelectDeco() != nullptr) ++selected;
        } else {
            // Four decorations allow exactly the two put-backs wanted: four to three, then three
            // to two.
            if (listed <= 2) continue;  // the drags need decorations to move
            if (aquarium->getSelectDeco() == nullptr) failures << "a put-back drawn with nothing selected; ";
            soak::applyDecoAction(event->action);
            // The put-back gets 180 frames to finish before the list is expected to be one
            // shorter.
            for (int i = 0; i < 180; ++i) session.frame();
            if (aquarium->getDecoList().size() == listed - 1) ++putBack;
        }
        // Compared after each event rather than at the end, so the message names the kind of step
        // that broke the agreement. The places must be exactly equal, with no tolerance.
        if (storedPlaces() != scenePlaces(*aquarium))
            failures << "after " << (event->touch ? "a touch" : "a put-back") << " the records hold "
                     << text(storedPlaces()) << "where the scene shows " << text(scenePlaces(*aquarium)) << "; ";
        // Counts copies by variant, which also covers the fixed kinds that the comparison of
        // places leaves out.
        if (const std::string differs =
                soak::comparePlacements(soak::storedPlacements(eAQUARIUM_THEME_01), soak::scenePlacements());
            !differs.empty())
            failures << differs << "; ";
    }
    // Without these minimums a run whose events did nothing would pass, as records and scene would
    // still agree.
    if (moved < 3) failures << "only " << moved << " drags moved a decoration; ";
    if (selected == 0) failures << "no tap selected a decoration; ";
    if (putBack < 2) failures << "only " << putBack << " put-backs; ";
    return failures.str();
}

// The game runs in a forked child, so its global state stays out of the test process and a crash
// shows up as an exit status. The child's findings come back through the report file, because a
// failed expectation there would not reach the parent.
TEST(SoakDecoTest, DragsAreStoredByTheGameAndPutBacksTakeTheSelectedDecoration) {
    std::string pattern = (fs::temp_directory_path() / "lumareef-soak-deco-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs the string's own buffer, and the
    // path is built only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const fs::path report = dir / "report";
    const pid_t pid = fork();
    if (pid == 0) {
        fs::create_directories(dir / "data");
        const std::string failures = decorationEvents((dir / "data").string());
        // The temporary stream closes at the end of this statement; _exit flushes no streams, so
        // the text must be on disk before it.
        std::ofstream(report) << failures;
        // Leaves without running the exit handlers and static destructors inherited from the
        // parent, and without returning into the test runner.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(report);
    std::ostringstream text;
    text << in.rdbuf();
    // A missing report would also read as "", so its existence is checked apart from its text.
    EXPECT_TRUE(fs::exists(report));
    EXPECT_EQ(text.str(), "");
    // With an error code, a failed removal does not throw and so cannot fail the test.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
