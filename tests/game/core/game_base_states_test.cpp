// GameBase state changes: leave and enter actions in order, screens built and dropped, the back key during a change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aquarium/aquarium.h"
#include "core/game_title.h"
#include "base/puzzle_kind_table.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/ref.h"
#include "engine/settings_store.h"
#include "game_base_fixture.h"
#include "puzzles/all_light/all_light_screen.h"

namespace {

using hubtest::HubTest;
using hubtest::hostCallCount;
using hubtest::hostCallsFrom;
using hubtest::hubChildrenOfType;
using hubtest::popupRequestCount;
using hubtest::popupRequestsFrom;

// The full cancel list in call order, 29 ids from 0 and 28 from 101. It is the expected host
// output of entering the notification state.
std::vector<std::string> notificationCancels() {
    std::vector<std::string> out;
    for (int id = 0; id <= 28; ++id) out.push_back("fnNotificationCancelJNI(" + std::to_string(id) + ")");
    for (int id = 101; id <= 128; ++id) out.push_back("fnNotificationCancelJNI(" + std::to_string(id) + ")");
    return out;
}

// What the hub holds after a change: type names of its screen children with their z-order, in draw order.
std::vector<std::string> screenChildren() {
    static const std::vector<std::string> kScreenTypes = {"Aquarium", "GameTitle"};
    std::vector<std::string> out;
    for (eng::Node* child : GameBase::getShareGameBase()->getChildren()) {
        const std::string type = child->typeName();
        // The aquarium, the title and the light puzzle's manager are recognised by type, the other
        // puzzle screens only by their z-order. Children that are neither, such as panels, stay
        // out of the list.
        const bool screen = type == "Aquarium" || type == "GameTitle" || type == "AllLightGameManager" ||
                            child->getLocalZOrder() == GameBase::kPuzzleScreenZOrder;
        // The text carries type, z-order and visibility in one, for example
        // "AllLightGameManager@500 hidden". A screen that is hidden but still held therefore
        // differs from one that was removed.
        if (screen) out.push_back(type + "@" + std::to_string(child->getLocalZOrder()) + (child->isVisible() ? "" : " hidden"));
    }
    return out;
}

class GameBaseStatesTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // The images are written before any test changes state, because several paths enter the
        // title.
        world.writePng("img/title/title2.png", 300, 200);
        world.writePng("img/common/bg_color.png", 1, 1);
        // The player records exist before the changes under test, so their own start-up calls stay out.
        GameUserData::getShareGameUserData();
    }
};

struct ChangeCase {
    const char* name;
    // May be empty, in which case the tested change starts from the state of a new hub.
    std::vector<eGAME_STATE> path;  // states entered first
    eGAME_STATE target;
    // Holds just the calls of the final change, in order. Calls made along the path are not part
    // of it, and an empty list means that the change must make none.
    std::vector<std::string> hostCalls;
    std::vector<ePOPUP_NUMBER> popups;
    std::vector<std::string> screens;  // hub's screen children afterwards
};

TEST_F(GameBaseStatesTest, EachChangeRunsTheLeaveThenTheEnterAction) {
    // Paths jump straight to the state they need, as fnChangeState does not ask for the order of
    // normal play. Each row thus tests one pair of leave and enter actions, and rows sharing a
    // state show which side an effect belongs to: the aquarium survives entering the aquarium
    // change and goes when that state is left.
    const std::vector<ChangeCase> cases = {
        {"start to sign-in: start-time event, then spinner and first-launch sign-in",
         {},
         eGAME_STATE_GOOGLE_LOGIN,
         {"fnFirebaseLogJNI(Start_time, time, 12_00, Empty, Empty, Empty, Empty)", "fnProgressVisibleJNI(1)",
          "fnGoogleLogInOutJNI(1)"},
         {},
         {}},
        {"start to terms: start-time event, then the terms popup",
         {},
         eGAME_STATE_TERMS,
         {"fnFirebaseLogJNI(Start_time, time, 12_00, Empty, Empty, Empty, Empty)"},
         {ePOPUP_NUMBER_TERMS},
         {}},
        {"sign-in to memory check", {eGAME_STATE_GOOGLE_LOGIN}, eGAME_STATE_MEMORY_CHECK,
         {"fnGetMemorySizeInBytesJNI()", "fnGetDisPlayJNI()"}, {}, {}},
        {"memory check to ads set-up has no action", {eGAME_STATE_MEMORY_CHECK}, eGAME_STATE_ADS_INIT, {}, {}, {}},
        {"ads set-up to sound load", {eGAME_STATE_ADS_INIT}, eGAME_STATE_SOUND_LOAD, {"fnSoundLoadJNI()"}, {}, {}},
        {"data load removes the aquarium and the title goes with its state",
         {eGAME_STATE_TITLE}, eGAME_STATE_DATA_LOAD, {}, {}, {}},
        {"data load to device check", {eGAME_STATE_DATA_LOAD}, eGAME_STATE_DEVICE_CHECK,
         {"getDeviceDPIHeightJNI()"}, {}, {}},
        {"wait to notification cancels every notification", {eGAME_STATE_WAIT}, eGAME_STATE_NOTIFICATION,
         notificationCancels(), {}, {}},
        {"notification to title builds the aquarium, then the title over it", {eGAME_STATE_NOTIFICATION},
         eGAME_STATE_TITLE, {"fnProgressVisibleJNI(0)"}, {}, {"Aquarium@0", "GameTitle@0"}},
        {"title to aquarium removes the title and keeps the aquarium", {eGAME_STATE_TITLE}, eGAME_STATE_AQUARIUM,
         {}, {}, {"Aquarium@0"}},
        {"title to the closed curtain keeps the title under it", {eGAME_STATE_TITLE}, eGAME_STATE_VIEW_CHANGE, {},
         {}, {"Aquarium@0", "GameTitle@0"}},
        {"aquarium to a puzzle builds its screen at 500 over the aquarium", {eGAME_STATE_AQUARIUM},
         eGAME_STATE_NUMBER_LINK, {}, {}, {"Aquarium@0", "NumberLinkGamePlay@500"}},
        {"puzzle to the closed curtain keeps the screen", {eGAME_STATE_AQUARIUM, eGAME_STATE_NUMBER_LINK},
         eGAME_STATE_VIEW_CHANGE, {}, {}, {"Aquarium@0", "NumberLinkGamePlay@500"}},
        {"the closed curtain to the aquarium drops the screen",
         {eGAME_STATE_AQUARIUM, eGAME_STATE_NUMBER_LINK, eGAME_STATE_VIEW_CHANGE}, eGAME_STATE_AQUARIUM, {}, {},
         {"Aquarium@0"}},
        {"the closed curtain to another puzzle drops the old screen first",
         {eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE, eGAME_STATE_VIEW_CHANGE}, eGAME_STATE_SUDOKU, {}, {},
         {"Aquarium@0", "SudokuGamePlay@500"}},
        {"leaving the light puzzle hides its manager", {eGAME_STATE_AQUARIUM, eGAME_STATE_ALL_LIGHT},
         eGAME_STATE_AQUARIUM, {}, {}, {"Aquarium@0", "AllLightGameManager@500 hidden"}},
        {"leaving the aquarium change removes the aquarium; entering the aquarium builds it again",
         {eGAME_STATE_AQUARIUM, eGAME_STATE_AQUARIUM_CHANGE}, eGAME_STATE_AQUARIUM, {}, {}, {"Aquarium@0"}},
        {"the congratulation state keeps or builds the aquarium", {eGAME_STATE_MAZE_DASH}, eGAME_STATE_CONGRATS, {},
         {}, {"Aquarium@0"}},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh hub per case: the old one leaves the scene and a new one takes its place.
        hub->removeFromParentAndCleanup(true);
        world.step();
        hub = GameBase::getShareGameBase();
        world.scene()->addChild(hub);
        // Stored values from the case before would otherwise remain. The sign-in row, for one,
        // expects the behaviour of a first launch.
        eng::SettingsStore::instance().clear();
        // The records are fetched again after the store was cleared and before the counts are
        // taken, which keeps their own start-up calls out of the comparison.
        GameUserData::getShareGameUserData();
        goThrough(c.path);
        // Both counts are taken after the path has run, so that only the change to the target is
        // measured.
        const size_t calls = hostCallCount();
        const size_t popups = popupRequestCount();
        hub->fnChangeState(c.target);
        EXPECT_EQ(hub->getGameState(), c.target);
        EXPECT_EQ(hostCallsFrom(calls), c.hostCalls);
        EXPECT_EQ(popupRequestsFrom(popups), c.popups);
        EXPECT_EQ(screenChildren(), c.screens);
    }
}

TEST_F(GameBaseStatesTest, AnUnchangedStateRunsNothingAndLeavesTheBackKeyAlone) {
    goThrough({eGAME_STATE_TITLE, eGAME_STATE_AQUARIUM});
    changes.clear();
    // A real change leaves the back key switched on at its end. Turning it off first makes any
    // such run visible, since the key would then be on again below.
    hub->setKeypadEnabled(false);
    const size_t calls = hostCallCount();
    const std::vector<std::string> before = screenChildren();
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(hostCallCount(), calls);
    EXPECT_EQ(screenChildren(), before);
    EXPECT_FALSE(hub->isKeypadEnabled());
}

// A node under the title that notes the back key's state when the title is taken down.
class KeypadProbe : public eng::Node {
public:
    void onExit() override {
        // Reads the hub's key state in the middle of the change, at the moment the title's
        // children are leaving the scene. After fnChangeState returns this state can no longer be
        // observed.
        seenKeypad = GameBase::getShareGameBase()->isKeypadEnabled();
        exited = true;
        // The base class still has to do its own exit work for the node.
        eng::Node::onExit();
    }
    // Starts as true, the value that fails the test, so a probe that never ran cannot pass for one
    // that saw the key switched off.
    bool seenKeypad = true;
    bool exited = false;
};

TEST_F(GameBaseStatesTest, TheBackKeyIsOffWhileTheOldScreenIsTakenDownAndOnAfterwards) {
    hub->fnChangeState(eGAME_STATE_TITLE);
    ASSERT_NE(hub->getGameTitle(), nullptr);
    auto* probe = eng::createAutoreleased<KeypadProbe>();
    // Removing the title releases its children. This reference keeps the probe alive so that its
    // two fields can be read afterwards.
    eng::RefPtr<KeypadProbe> keep(probe);
    hub->getGameTitle()->addChild(probe);
    // Shows that the key was on before the change, so the off state seen by the probe must come
    // from the change itself.
    ASSERT_TRUE(hub->isKeypadEnabled());
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    ASSERT_TRUE(probe->exited);
    EXPECT_FALSE(probe->seenKeypad);
    EXPECT_TRUE(hub->isKeypadEnabled());
}

struct ScreenCase {
    eGAME_STATE state;
    const char* type;
    // The GameData method that frees this puzzle's stage table, or nullptr for the uncross and
    // roller puzzles, which have none to drop.
    GameBase::StageTableDrop drop;
};

TEST_F(GameBaseStatesTest, EveryPuzzleStateBuildsItsScreenAndDropsItWithItsStageTable) {
    const std::vector<ScreenCase> cases = {
        {eGAME_STATE_NUMBER_LINK, "NumberLinkGamePlay", &GameData::fnDestroyNumberLinkData},
        {eGAME_STATE_HEXA_GLOW, "GamePlayHexaGlow", &GameData::fnHexaMapDataDestroy},
        {eGAME_STATE_ONE_LINE, "GamePlayOneLine", &GameData::fnOneLineDataDestroy},
        {eGAME_STATE_SLIDE, "SlideGamePlay", &GameData::fnSlideDestroy},
        {eGAME_STATE_SQUARE, "SquareGamePlay", &GameData::fnSquareDestroy},
        {eGAME_STATE_FILL_ONE_LINE, "FillOneLineGamePlay", &GameData::fnFillDestroyData},
        {eGAME_STATE_PIPE, "PipeGamePlay", &GameData::fnPipeDataDestroy},
        {eGAME_STATE_UNBLOCK, "UnblockGamePlay", &GameData::fnUnblockDataDestroy},
        {eGAME_STATE_MAZE_DASH, "MazeDashGamePlay", &GameData::fnDestroyMazeDashData},
        {eGAME_STATE_HUE, "HueGamePlay", &GameData::fnHueGameDataDestroy},
        {eGAME_STATE_UNCROSS, "UnCrossGamePlay", nullptr},
        {eGAME_STATE_ROLLER_SPLAT, "RollerSplatGamePlay", nullptr},
        {eGAME_STATE_TANGRAM, "TangramGamePlay", &GameData::fnTangramDataDestroy},
        {eGAME_STATE_SUDOKU, "SudokuGamePlay", &GameData::fnSudokuMapDataDestroy},
        {eGAME_STATE_COLOR_TILE, "ColorTileGamePlay", &GameData::fnColorTileDataDestroy},
        {eGAME_STATE_FOLDING, "FoldingGamePlay", &GameData::fnFoldingMapDataDestroy},
        {eGAME_STATE_BRIDGE, "BridgeGamePlay", &GameData::fnBridgeDataDestroy},
    };
    // The puzzle states from number link to bridge are consecutive, and the count includes both
    // ends, giving 17. A state added between them fails here until it gets a row of its own.
    ASSERT_EQ(cases.size(), size_t(eGAME_STATE_BRIDGE - eGAME_STATE_NUMBER_LINK + 1));
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.type);
        // Checks which drop method belongs to the state. Whether it is called on leaving is not
        // observed here.
        EXPECT_TRUE(GameBase::fnStageTableDropAt(c.state) == c.drop);
        hub->fnChangeState(c.state);
        std::vector<eng::Node*> screens = hubChildrenOfType(c.type);
        ASSERT_EQ(screens.size(), 1u);
        EXPECT_EQ(screens[0]->getLocalZOrder(), GameBase::kPuzzleScreenZOrder);
        // The hub's own idea of the running puzzle must agree with the shared mapping from state
        // to kind.
        EXPECT_EQ(hub->fnGetGameNameAtGameState(), lumareef::kindOfState(c.state));
        // Entering the same kind again (through the curtain) reuses the screen.
        hub->fnChangeState(eGAME_STATE_VIEW_CHANGE);
        // The lists hold node pointers, so a screen that was rebuilt behind the curtain would fail
        // even though there is still exactly one.
        EXPECT_EQ(hubChildrenOfType(c.type), screens);
        hub->fnChangeState(eGAME_STATE_AQUARIUM);
        // Dropping happens on the way from the curtain to the aquarium, not when the curtain
        // closes.
        EXPECT_TRUE(hubChildrenOfType(c.type).empty());
    }
    // The light puzzle keeps its manager between visits and is outside the table above. It has no
    // stage table to drop, and neither has a state that is not a puzzle.
    EXPECT_TRUE(GameBase::fnStageTableDropAt(eGAME_STATE_ALL_LIGHT) == nullptr);
    EXPECT_TRUE(GameBase::fnStageTableDropAt(eGAME_STATE_AQUARIUM) == nullptr);
}

TEST_F(GameBaseStatesTest, TheLightPuzzleManagerIsReusedOnTheNextVisit) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_ALL_LIGHT});
    // The manager is reached through its static pointer, which must still hold the same object
    // after a visit to the aquarium.
    AllLightGameManager* first = AllLightGameManager::_sm_SharedAlllightGameManager;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), hub);
    EXPECT_EQ(first->getLocalZOrder(), GameBase::kPuzzleScreenZOrder);
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_ALL_LIGHT});
    EXPECT_EQ(AllLightGameManager::_sm_SharedAlllightGameManager, first);
    // Leaving the puzzle only hides the manager, so entering again has to show it. The count below
    // makes sure that no second one was added beside it.
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(hubChildrenOfType("AllLightGameManager").size(), 1u);
}

TEST_F(GameBaseStatesTest, TheAquariumChangeRebuildsTheAquarium) {
    goThrough({eGAME_STATE_TITLE, eGAME_STATE_AQUARIUM});
    // Holding the old aquarium keeps its memory in use, so the new one cannot get the same address
    // and the comparison of pointers below is reliable. It also allows asking the old one for its
    // parent.
    eng::RefPtr<Aquarium> old(hub->getAquarium());
    hub->fnChangeState(eGAME_STATE_AQUARIUM_CHANGE);
    // Entering the change state still leaves the old aquarium in place; it is replaced by the next
    // change.
    EXPECT_EQ(hub->getAquarium(), old.get());
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    ASSERT_NE(hub->getAquarium(), nullptr);
    EXPECT_NE(hub->getAquarium(), old.get());
    EXPECT_EQ(old->getParent(), nullptr);
}

TEST_F(GameBaseStatesTest, TheCongratulationStateRemembersTheStateItCameFrom) {
    for (eGAME_STATE from : {eGAME_STATE_MAZE_DASH, eGAME_STATE_FOLDING}) {
        SCOPED_TRACE(from);
        goThrough({eGAME_STATE_AQUARIUM, from, eGAME_STATE_CONGRATS});
        // The origin is kept only while the congratulation state lasts. Leaving it sets the value
        // back to the start state, so an old origin cannot be taken for a new one.
        EXPECT_EQ(hub->getBeforeCongratsState(), from);
        hub->fnChangeState(eGAME_STATE_VIEW_CHANGE);
        EXPECT_EQ(hub->getBeforeCongratsState(), eGAME_STATE_START);
    }
}

TEST_F(GameBaseStatesTest, TitleAndAquariumEntryKeepTheFromTitleFlagAndStartTheMusic) {
    hub->fnChangeState(eGAME_STATE_TITLE);
    EXPECT_TRUE(hub->getFromTItle());
    bool musicStarted = false;
    // Searches all recorded audio calls for the music start and ignores the others, so further
    // sounds on entering the title do not matter.
    for (const eng::AudioCall& call : world.audioCalls())
        if (call.op == eng::AudioOp::PlayMusic && call.file == "sound/BGM.ogg") musicStarted = true;
    EXPECT_TRUE(musicStarted);
    // Set by hand so that the false read after the change proves that entering the aquarium resets
    // it.
    hub->setFeedAction(true);
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    EXPECT_FALSE(hub->getFromTItle());
    EXPECT_FALSE(hub->getFeedAction());
    EXPECT_TRUE(hub->getAchievementUpdateCheck());
}

TEST_F(GameBaseStatesTest, AnUnknownStateIsRefusedAndLogged) {
    // Starts from a known state, so the check below can tell that the refused change left it
    // untouched.
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    changes.clear();
    // The cast brings in a number that no state uses. It must be turned down before any leave
    // action runs, which the empty change list and the unchanged state show.
    hub->fnChangeState(static_cast<eGAME_STATE>(40));
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_AQUARIUM);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(world.logged("### fnChangeState unknown state = 40 ###"));
}

}  // namespace
