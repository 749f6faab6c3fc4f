// The next-unlock gauge on small fish, decoration and puzzle tables: where it comes from, what it shows, the
// steps of a reached target, and its end after the last unlock.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "data/game_user_data.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "guide/game_guide_mgr.h"
#include "panel_fixture.h"

namespace {

using paneltest::PanelTest;

// Every row, the last included, ends in CRLF as the header does, so an empty row list gives a
// table of just its header line.
std::string table(const std::string& header, std::initializer_list<std::string> rows) {
    std::string text = header + "\r\n";
    for (const std::string& row : rows) text += row + "\r\n";
    return text;
}

// A fish that unlocks at `count` Pipe clears, its gauge starting at `previous`.
std::string pipeFish(int kind, int count, int previous, const std::string& file) {
    // The unlock rule is the limitPuzzle cell, three values joined by '#': the puzzle, the clears
    // needed, and the clears at which the gauge starts. `pipeFish(12, 6, 3, "tang")` writes 7#6#3
    // there. The cells must stay in the order of `kFishHeader`, 23 in all, because nothing here
    // ties a value to its column name.
    return std::to_string(kind) + ",0,0," + std::to_string(kind) + ",5200,20,60,2,5,100,300,2,0,0.60,7#" +
           std::to_string(count) + "#" + std::to_string(previous) + ",1,0,60@120@180,1,-1,1#20#4,"  + file + ",1";
}

// The unlock cell has the same three-part form as a fish's, but the decoration's kind goes into
// the eleventh column instead of the first.
std::string pipeDeco(int kind, int count, int previous) {
    return "1,3,5300,3,7#" + std::to_string(count) + "#" + std::to_string(previous) + ",1,0,0.80,-1,0," +
           std::to_string(kind) + ",0,0,80@120@160,1,-1";
}

// The row builders above and the rows written out in the tests follow these headers by position. A
// column added or moved here has to be added or moved in those rows too.
constexpr const char* kFishHeader =
    "kind,MoveType,event,sortindex,nameindex,stop_percent,move_percent,nextActionTimeMin,nextActionTimeMax,"
    "DistanceMin,DistanceMax,exp,daily,scale,limitPuzzle,limitPuzzleCondition,PuzzleNext,price,priceType,wordPrice,"
    "eyeinfo,fishfilename,animation";
constexpr const char* kDecoHeader =
    "sortindex,exp,nameindex,LimitCount,limitPuzzle,limitPuzzleCondition,PuzzleNext,scale,fixedpos,Spine,Kind,"
    "decocondition,event,price,animation,theme";
constexpr const char* kPuzzleHeader =
    "index,sortindex,stagetotalcount,puzzlename,limitlevel,StartLimitLevel,opencoin,use_game,limitPuzzle,puzzleicon";

class GaugeTest : public PanelTest {
protected:
    // Adds normal Pipe clears to the user data straight away, without playing a stage. The tests
    // call it before entering the puzzle or before `fnNextStage`, since the gauge takes its
    // numbers from the count as it stands when that stage starts.
    void clears(int n) {
        for (int i = 0; i < n; ++i) GameUserData::getShareGameUserData()->fnGameClearCountUpdate(eGAME_NAME_PIPE);
    }
    void guideDone() { GameGuideMgr::getShareGameGuideMgr()->fnNotGuideTouch(); }
    eGUIDE_KIND guide() const { return GameGuideMgr::getShareGameGuideMgr()->m_eGuideKind; }
    std::string label(const GamePlayUI* panel) const { return text(panel->getNextLabel()); }
    float bar(const GamePlayUI* panel) const { return panel->getNextBar()->getPercentage(); }
};

// With 2 clears both targets are 3 away. The fish counts from 0 and reads 2 / 5, a bar of 40,
// while the decoration counts from 1 and would read 1 / 4, so the label alone tells which of the
// two won the tie.
TEST_F(GaugeTest, AFishAndADecorationBothThreeAwayShowTheFishSlidingInHalfASecondAfterTheStart) {
    world.writeContent("data/aquarium_fish.csv", table(kFishHeader, {pipeFish(12, 5, 0, "tang")}));
    world.writeContent("data/aquarium_deco.csv", table(kDecoHeader, {pipeDeco(103, 5, 1)}));
    // A picture of known size makes the icon's scale predictable: 0.6 * 65 / 100 is 0.39, where
    // 100 is the picture's height and not its width of 200.
    world.writePng("img/aquarium/fish/12_tang/tang_ad_m/ico.png", 200, 100);
    clears(2);
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    EXPECT_EQ(panel->getNextNode(), nullptr) << "made 0.5 s after the stage start";
    world.runFor(0.55);
    ASSERT_NE(panel->getNextNode(), nullptr);
    EXPECT_EQ(panel->getNextPath(), "aquarium/fish/12_tang/tang_ad_m/ico.png");
    EXPECT_EQ(label(panel), "2 / 5");
    EXPECT_FLOAT_EQ(bar(panel), 40.f);
    // Only about 0.05 s of the half-second slide has passed, so the node is still near its
    // starting x of 95 - 200 = -105, well left of the -55 tested here.
    EXPECT_LT(panel->getNextNode()->getPositionX(), 95.f - 150.f) << "it slides in from 200 to the left";
    ASSERT_NE(panel->getNextIcon(), nullptr);
    EXPECT_FLOAT_EQ(panel->getNextIcon()->getScale(), 0.6f * 65.f / 100.f) << "fitted into the gauge back";
    world.runFor(0.55);
    EXPECT_EQ(panel->getNextNode()->getPosition(), eng::Vec2(95.f, 1118.f));
}

// Trial play never shows it; mission play without a current mission starts nothing at all.
TEST_F(GaugeTest, TrialPlayAndMissionPlayWithoutAMissionBuildNoGauge) {
    world.writeContent("data/aquarium_fish.csv", table(kFishHeader, {pipeFish(12, 5, 0, "tang")}));
    for (ePUZZLE_IN_STATE mode : {ePUZZLE_IN_STATE_EXPERIENCE, ePUZZLE_IN_STATE_DAILY_MISSION}) {
        SCOPED_TRACE(mode);
        GamePlayUI* panel = enter(eGAME_STATE_PIPE, mode);
        world.runFor(1.0);
        // Without a mission the screen builds nothing, and nothing shows the panel.
        if (panel != nullptr) {
            EXPECT_EQ(panel->getNextNode(), nullptr);
        } else {
            // A missing panel is accepted for mission play alone; trial play must have one, or the
            // check for a missing gauge would pass without testing anything.
            EXPECT_EQ(mode, ePUZZLE_IN_STATE_DAILY_MISSION);
        }
        // Leaving for the aquarium and destroying the panel makes the next `enter` start from a
        // fresh one, so no gauge or timer carries over between modes.
        goThrough({eGAME_STATE_AQUARIUM});
        ui->fnGamePlayUIDestroy();
    }
    // The control run: as these tables do produce a gauge in normal play, its absence above comes
    // from the play mode and not from a table that failed to load.
    GamePlayUI* panel = enter(eGAME_STATE_PIPE, ePUZZLE_IN_STATE_NORMAL);
    world.runFor(1.0);
    EXPECT_NE(panel->getNextNode(), nullptr) << "the same tables in normal play";
}

TEST_F(GaugeTest, APuzzleKindTargetCountsFromItsStartLevel) {
    // The second row is the target, with limitlevel 10 and StartLimitLevel 4. After 7 clears the
    // gauge reads 7 - 4 = 3 out of 10 - 4 = 6, which is half the bar.
    world.writeContent("data/PuzzleGameInfo.csv",
                       table(kPuzzleHeader, {"7,1,3,5007,0,0,0,1,999,ico_pipe", "3,2,3,5003,10,4,300,1,999,ico_light"}));
    clears(7);
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    world.runFor(0.55);
    ASSERT_NE(panel->getNextNode(), nullptr);
    EXPECT_EQ(panel->getNextPath(), "popup/common/ico_light.png");
    EXPECT_EQ(label(panel), "3 / 6");
    EXPECT_FLOAT_EQ(bar(panel), 50.f);
}

TEST_F(GaugeTest, ANextStageOnTheSameTargetRunsTheBarUpFromTheClearBefore) {
    world.writeContent("data/aquarium_fish.csv", table(kFishHeader, {pipeFish(11, 4, 0, "clown")}));
    clears(1);
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    world.runFor(0.55);
    EXPECT_EQ(panel->getNextPath(), "aquarium/fish/11_clown/clown_ad_l/ico.png");
    EXPECT_EQ(label(panel), "1 / 4");
    clears(1);
    hub->fnNextStage();
    world.runFor(0.55);
    EXPECT_EQ(label(panel), "2 / 4");
    // The bar starts from the previous clear, 1 of 4 or 25, and has already been running for about
    // 0.05 s by now; the tolerance of 3 covers that first stretch on its way to 50.
    EXPECT_NEAR(bar(panel), 25.f, 3.f) << "from the clear before";
    world.runFor(0.55);
    EXPECT_FLOAT_EQ(bar(panel), 50.f);
    // Step 0 means that none of the steps of a reached target were started, since the fish at 4
    // clears is still the target.
    EXPECT_EQ(panel->getNextStep(), 0);
}

// A new target at a next stage: the old one fills up with its needed count twice, pulses, the guide points home,
// and once the guide is gone the gauge slides out and back with the new target's numbers.
TEST_F(GaugeTest, AReachedTargetFillsPulsesGuidesHomeAndComesBackWithTheNext) {
    // The second fish's gauge starts at 3, exactly where the first one's ends. At 3 clears the old
    // target is full and the new one reads 3 - 3 = 0 out of 6 - 3 = 3.
    world.writeContent("data/aquarium_fish.csv",
                       table(kFishHeader, {pipeFish(11, 3, 0, "clown"), pipeFish(12, 6, 3, "tang")}));
    clears(2);
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    world.runFor(1.1);
    ASSERT_EQ(label(panel), "2 / 3");
    // Kept to show later that the pulse leaves the node at the scale it had before, and not
    // enlarged.
    const float scale = panel->getNextNode()->getScale();

    // The clear has to be counted before the next stage starts, because that start is what finds
    // the target reached.
    clears(1);
    hub->fnNextStage();
    world.runFor(0.55);
    EXPECT_EQ(panel->getNextStep(), 1);
    EXPECT_EQ(label(panel), "3 / 3") << "the old needed count twice";
    EXPECT_EQ(panel->getNextPath(), "aquarium/fish/12_tang/tang_ad_m/ico.png") << "the new target is kept";
    world.runFor(0.5);  // the bar has filled: the pulse and, a frame later, the guide
    EXPECT_FLOAT_EQ(bar(panel), 100.f);
    EXPECT_EQ(panel->getNextStep(), 3);
    EXPECT_EQ(guide(), eGUIDE_KIND_GO_AQUARIUM);
    EXPECT_GT(panel->getNextNode()->getNumberOfRunningActions(), 0u) << "pulsing";
    world.runFor(5.0);
    EXPECT_EQ(panel->getNextStep(), 3) << "waits while the guide points at the home button";
    EXPECT_FLOAT_EQ(panel->getNextNode()->getScale(), scale);

    guideDone();
    // 0.45 s is just short of the half-second wait, so the node must not have moved yet. The 0.6 s
    // that follow cover the rest of the wait and the slide out, and the numbers change at that
    // turning point, out of the player's sight.
    world.runFor(0.45);
    EXPECT_EQ(panel->getNextNode()->getPosition(), eng::Vec2(95.f, 1118.f)) << "waits 0.5 s, then slides";
    world.runFor(0.6);
    EXPECT_EQ(panel->getNextStep(), 0);
    EXPECT_EQ(label(panel), "0 / 3") << "the new numbers with the slide back";
    EXPECT_FLOAT_EQ(bar(panel), 0.f);
    // `fnNextStage` had set this flag for the animated change; the finished sequence uses it up.
    EXPECT_FALSE(panel->getNewProgressAction());
    world.runFor(0.55);
    EXPECT_EQ(panel->getNextNode()->getPosition(), eng::Vec2(95.f, 1118.f));
}

// The go-to-aquarium guide points at the home button; a touch anywhere but on a button ends it as well, and the
// gauge moves on.
TEST_F(GaugeTest, ATouchOnTheScreenEndsTheGoToAquariumGuideAndTheGaugeMovesOn) {
    world.writePng("img/tutorial/arrow.png", 60, 80);
    world.writeContent("data/aquarium_fish.csv",
                       table(kFishHeader, {pipeFish(11, 3, 0, "clown"), pipeFish(12, 6, 3, "tang")}));
    clears(2);
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    world.runFor(1.1);
    clears(1);
    hub->fnNextStage();
    // Half a second until the gauge comes, about another half for the bar to fill, and a frame for
    // the guide to start.
    world.runFor(1.05);
    ASSERT_EQ(guide(), eGUIDE_KIND_GO_AQUARIUM);
    const GameGuideMgr* guides = GameGuideMgr::getShareGameGuideMgr();
    ASSERT_NE(guides->getArrow(), nullptr);
    EXPECT_EQ(guides->getArrow()->getParent(), panel->getHomeBtn());
    world.runFor(2.8);  // walked in, the arrow shown
    EXPECT_EQ(panel->getNextStep(), 3);

    // This point lies on none of the panel's buttons, so the guide ends through the general touch
    // and not through a button's own action.
    world.tap(eng::Vec2(360.f, 1000.f));
    EXPECT_EQ(guide(), eGUIDE_KIND_NONE);
    EXPECT_EQ(guides->getArrow(), nullptr);
    world.runFor(1.1);
    EXPECT_EQ(panel->getNextStep(), 0);
    EXPECT_EQ(label(panel), "0 / 3");
}

// With a single fish in the table, the third clear leaves no following target. The label still
// shows the old one, 3 / 3, while the kept picture path is already empty, and that is what sends
// the gauge away instead of back with new numbers.
TEST_F(GaugeTest, AfterTheLastUnlockTheGaugeFillsPulsesAndLeavesForGood) {
    world.writeContent("data/aquarium_fish.csv", table(kFishHeader, {pipeFish(11, 3, 0, "clown")}));
    clears(2);
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    world.runFor(1.1);
    ASSERT_EQ(label(panel), "2 / 3");
    clears(1);
    hub->fnNextStage();
    world.runFor(0.55);
    EXPECT_EQ(label(panel), "3 / 3");
    EXPECT_TRUE(panel->getNextPath().empty());
    world.runFor(0.55);
    EXPECT_EQ(guide(), eGUIDE_KIND_GO_AQUARIUM);
    world.runFor(2.2);  // a guide ignores buttons until it has walked in
    guideDone();
    world.runFor(1.1);
    EXPECT_EQ(panel->getNextNode(), nullptr) << "nothing left to unlock";
    EXPECT_EQ(panel->getNextStep(), 0);
    // A further stage start must not bring the gauge back, even though it runs the same delayed
    // creation.
    hub->fnNextStage();
    world.runFor(1.1);
    EXPECT_EQ(panel->getNextNode(), nullptr) << "out for good";
}

TEST_F(GaugeTest, AGaugeOfNoLengthIsLoggedAndShownFull) {
    // Needed count and start are both 5, so the gauge's length is 5 - 5 = 0 and no percentage can
    // be worked out from it. The expected fallback is the clear count twice, 2 / 2, with a full
    // bar.
    world.writeContent("data/aquarium_fish.csv", table(kFishHeader, {pipeFish(11, 5, 5, "clown")}));
    clears(2);
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    // Cleared after entering but before the half-second delay is up, so the line found below was
    // written when the gauge was made.
    world.clearLog();
    world.runFor(0.55);
    ASSERT_NE(panel->getNextNode(), nullptr);
    EXPECT_EQ(label(panel), "2 / 2");
    EXPECT_FLOAT_EQ(bar(panel), 100.f);
    EXPECT_TRUE(world.logged("### next unlock aquarium/fish/11_clown/clown_ad_l/ico.png has no clears to go: shown full ###"));
}

}  // namespace
