// MazeDash played through the screen's swipes: every sample stage won slide by slide from its stored groups, the
// clear's timeline and the hand-over to the result panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/game_ui_mgr.h"
#include "maze_dash_fixture.h"

namespace {

using lumareef::Cell;
using mazedashtest::MazeDashTest;
namespace md = lumareef::maze_dash;

// Plays sample stages from the entered screen to the result panel, with touches as the input and
// the rules object behind the screen as the witness. Each parameterised case enters its stage,
// waits out the input lock, then swipes the groups in number order and compares the growing trail
// with the stored cells. The last swipe starts the clear, from which the lit pieces, the hand-over
// time and the board's final place are checked. The steps depend on each other, so a failed ASSERT
// ends the case.
constexpr int kSampleStages = 8;

// A set drops the order, so a slide may pass a group's cells in either direction and still match.
std::set<std::pair<int, int>> cellsOf(const md::Group& group) {
    std::set<std::pair<int, int>> cells;
    for (const md::GroupCell& c : group.cells) cells.insert({c.cell.column, c.cell.row});
    return cells;
}

class MazeDashWinningPlay : public MazeDashTest, public ::testing::WithParamInterface<int> {};

TEST_P(MazeDashWinningPlay, EachGroupSwipedInTurnCoversItsCellsAndTheLastClears) {
    const int stage = GetParam();
    ASSERT_NE(enter(stage), nullptr);
    ASSERT_NE(screen->game(), nullptr);
    ASSERT_TRUE(game().built()) << game().fault();
    EXPECT_EQ(screen->getCurrentStage(), stage);
    EXPECT_EQ(screen->fnIsTutorial(), stage <= 3);
    settle();
    std::vector<md::Group> groups = game().stage().groups;
    std::sort(groups.begin(), groups.end(), [](const md::Group& a, const md::Group& b) { return a.number < b.number; });
    ASSERT_GE(groups.size(), 2u);
    // The first group is on the trail before any swipe, so its cells are counted here and the loop
    // begins at the second group.
    size_t covered = groups.front().cells.size();
    for (size_t g = 1; g < groups.size(); ++g) {
        SCOPED_TRACE("slide " + std::to_string(g));
        ASSERT_NE(solutionDirect(groups[g].number), md::kNone) << "no cell of the group is next to the face";
        const bool last = g + 1 == groups.size();
        if (last) {
            // The clear's time 0: the swipe's slide ends within its own steps, frame by frame.
            swipeBy(mazedashtest::swipeVector(md::screenDirectOf(solutionDirect(groups[g].number), game().stage().rotate)));
            // Stops on the first frame that reports the clear, so the hand-over measured below
            // starts from there; 120 frames bound a clear that does not come.
            for (int frame = 0; frame < 120 && !screen->cleared(); ++frame) world.step();
        } else {
            playGroup(groups[g].number);
        }
        covered += groups[g].cells.size();
        ASSERT_EQ(game().trail().size(), covered);
        std::set<std::pair<int, int>> slid;
        // The slide's cells are the tail of the trail: with 1 cell covered before and a group of
        // 3, covered is 4 and indexes 1 to 3 are read.
        for (size_t i = covered - groups[g].cells.size(); i < covered; ++i) slid.insert({game().trail()[i].column, game().trail()[i].row});
        EXPECT_EQ(slid, cellsOf(groups[g]));
        EXPECT_EQ(screen->cleared(), last);
    }
    ASSERT_TRUE(screen->cleared());
    EXPECT_TRUE(game().solved());
    EXPECT_EQ(plays("sound/Win"), 1);
    EXPECT_EQ(plays("sound/Move") > 0, stage > 3) << "no swipe sound on a tutorial stage";
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());

    // The trail lights up in its order, every tile with a lit piece and a shade.
    const md::ClearTimeline timeline = game().clearTimeline();
    // Both branches meet at 20 tiles, 20 x 0.075 = 1.5 seconds; longer trails share 1.5 seconds.
    EXPECT_FLOAT_EQ(timeline.interval, game().trail().size() < 21 ? 0.075f : 1.5f / float(game().trail().size()));
    ASSERT_EQ(timeline.glows.size(), game().tiles().size());
    for (const md::Glow& glow : timeline.glows) {
        const tagMAZEDASHTILEINFO& t = screen->tiles()[size_t(glow.tile)];
        ASSERT_NE(t.m_pClearGlow, nullptr);
        ASSERT_NE(t.m_pClearShade, nullptr);
        EXPECT_EQ(t.m_pClearGlow->getOpacity(), 0);
    }
    const double took = runToHandOver();
    EXPECT_NEAR(took, double(timeline.resultDelay), 0.04);
    for (const md::Glow& glow : timeline.glows) EXPECT_GT(screen->tiles()[size_t(glow.tile)].m_pClearGlow->getOpacity(), 0);
    ASSERT_NE(screen->face().m_pMouth, nullptr);
    const GamePlayBase::ResultLayoutTarget target = GamePlayBase::fnResultLayoutTarget(*screen->boardNode());
    world.runFor(0.55);
    EXPECT_FLOAT_EQ(screen->boardNode()->getScale(), target.scale);
    EXPECT_FLOAT_EQ(screen->boardNode()->getPositionY(), target.centreY);
    world.runFor(0.6);
    EXPECT_TRUE(resultShown());
    EXPECT_EQ(plays("sound/Win"), 1) << "the clear runs once";
}

// Range leaves out its end, hence the + 1 to reach stage 8.
INSTANTIATE_TEST_SUITE_P(SampleStages, MazeDashWinningPlay, ::testing::Range(1, kSampleStages + 1),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

}  // namespace
