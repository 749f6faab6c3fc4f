// The Tangram screen: layout and lattices, patterns, picking and lifting, the shadow, drops, the win with a spare,
// hints, the tutorial, the shimmer, the low-end device mode and refused stages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "base/game_math.h"
#include "core/game_ui_mgr.h"
#include "data/game_user_data.h"
#include "data/records/placement_stage_records.h"
#include "engine/random.h"
#include "engine/scale9_sprite.h"
#include "popup/game_popup_mgr.h"
#include "tangram_fixture.h"

namespace {

using lumareef::Cell;
using tangramtest::latticePoint;
using tangramtest::TangramTest;
namespace tg = lumareef::tangram;

// 2 x 2 boards: board index row * 3 + column, tray index row * 17 + column.
// A and B: unit squares side by side; C: a half-cell triangle on A's cell; F: congruent to C, answered elsewhere;
// G: the whole board.
constexpr const char* kA = "0@1@0#1#4#3@18#19#36#35";
// Its first two vertices are board points 1 and 2 and its last two 5 and 4, so it has the edge
// from 1 to 4 in common with A. In the tray, 21 is 1 * 17 + 4 and 39 is 2 * 17 + 5, which puts its
// box on columns 4 to 5 and rows 1 to 2; the picking cases are measured from there.
constexpr const char* kB = "0@2@1#2#5#4@21#22#39#38";
// Board points (0, 0), (1, 0) and (1, 1) are all corners of A's square, so this triangle lies in A
// without having a vertex strictly inside it.
constexpr const char* kC = "0@3@0#1#4@24#25#42";
// C moved by one column and one row: (1, 1), (2, 1), (2, 2). On their answers the two meet in the
// single point (1, 1).
constexpr const char* kF = "0@4@4#5#8@27#28#45";
// Covers the 2 x 2 board from corner to corner, so the middle point, index 4, is strictly inside
// it.
constexpr const char* kG = "0@5@0#2#8#6@30#32#66#64";

// Builds one row of the stage file: number, width, height, then the pieces joined by "!". A piece
// reads flag@id@board points@tray points, where flag 1 marks a spare. The defaults fit the 2 x 2
// pieces above; another map size changes the row length behind both index lists, so the pieces
// must be written for it.
std::string stageRow(int stage, const std::vector<const char*>& pieces, int w = 2, int h = 2) {
    std::string row = std::to_string(stage) + "," + std::to_string(w) + "," + std::to_string(h) + ",";
    for (size_t i = 0; i < pieces.size(); ++i) row += (i ? "!" : "") + std::string(pieces[i]);
    return row;
}

// Counts the log lines that contain the text, each once, so a test can demand that a message came
// exactly once and not merely that it came.
size_t lines(const eng::LogRing<std::string>& log, const std::string& text) {
    size_t n = 0;
    for (const std::string& line : log) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

TEST_F(TangramTest, TheBoardAndTrayStandWhereTheLayoutPutsThemWithTheLattices) {
    ASSERT_NE(enter(6), nullptr);
    ASSERT_NE(screen->stageInfo(), nullptr);
    const float s = GameMath::getShareGameMath()->fnScreenViewSizeScale();
    // The numbers below are design units compared directly with node sizes, which holds only at a
    // view scale of 1. The assertion stops the test here instead of letting each size fail for
    // that reason.
    ASSERT_FLOAT_EQ(s, 1.f);
    // 4 x 4: side 568, cells of 142; the tray lattice 33 x 11 from (10, 23.33) with steps of 21.21.
    EXPECT_FLOAT_EQ(lattices().side, 568.f);
    EXPECT_EQ(screen->boardNode()->getContentSize(), eng::Size(568.f, 568.f));
    EXPECT_FLOAT_EQ(lattices().board.cell.width, 142.f);
    EXPECT_EQ(lattices().tray.columns, 33);
    EXPECT_EQ(lattices().tray.rows, 11);
    EXPECT_NEAR(lattices().tray.cell.width, 700.f / 33.f, 1e-3);
    EXPECT_NEAR(lattices().tray.points.front().x, 10.f, 1e-3);
    EXPECT_NEAR(lattices().tray.points.front().y, 23.3333f, 1e-3);
    EXPECT_EQ(puzzletest::designCentreOf(*screen->boardNode()), eng::Vec2(360.f, 830.f));
    EXPECT_EQ(screen->boardNode()->getLocalZOrder(), 1);
    // The background over the board, tinted; the frame 10 units beyond it.
    eng::Sprite* bg = screen->boardBackground();
    ASSERT_NE(bg, nullptr);
    EXPECT_NEAR(bg->getContentSize().width * bg->getScaleX(), 568.f, 1e-3);
    EXPECT_EQ(bg->getColor(), eng::Color3B(73, 80, 96));
    ASSERT_NE(screen->boardFrame(), nullptr);
    EXPECT_EQ(screen->boardFrame()->getParent(), bg);
    EXPECT_EQ(screen->boardFrame()->getLocalZOrder(), -10);
    // The frame is a child of the background, so its drawn width takes both scales: 568 plus 10 on
    // either side gives 588.
    EXPECT_NEAR(screen->boardFrame()->getContentSize().width * screen->boardFrame()->getScaleX() * bg->getScaleX(), 588.f,
                1e-2);
    EXPECT_EQ(screen->boardFrame()->getColor(), eng::Color3B(229, 252, 255));
    // The band behind the tray, and the tray fitted to the union of its boxes.
    ASSERT_NE(screen->trayBand(), nullptr);
    EXPECT_EQ(screen->trayBand()->getOpacity(), 76);
    EXPECT_EQ(screen->trayBand()->getColor(), eng::Color3B(0, 0, 0));
    EXPECT_EQ(screen->trayBand()->getLocalZOrder(), -10);
    std::vector<tg::Box> boxes;
    for (const tagTANGRAMOBJINFO& p : pieces()) boxes.push_back(p.m_Box);
    // The expected fit is worked out from the pieces' own boxes by the rules' function. This
    // checks that the screen applies the fit to its tray node, not that the fit itself is right.
    const tg::TrayFit fit = tg::trayFitOf(boxes, 1.f);
    EXPECT_FLOAT_EQ(screen->trayNode()->getScale(), fit.scale);
    EXPECT_EQ(screen->trayNode()->getAnchorPoint(), eng::Vec2(fit.anchor.x, fit.anchor.y));
    EXPECT_EQ(screen->trayNode()->getContentSize(), eng::Size(720.f, 260.f));
    // One invisible hit box a lattice point; tray copies 5 units right in the tray, answers hidden on the board.
    EXPECT_EQ(screen->stageInfo()->m_vecHitBox.size(), 25u);
    for (const eng::Sprite* box : screen->stageInfo()->m_vecHitBox) {
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(box->getContentSize(), eng::Size(142.f, 142.f));
    }
    ASSERT_EQ(pieces().size(), 14u);
    for (const tagTANGRAMOBJINFO& p : pieces()) {
        SCOPED_TRACE(p.m_nID);
        ASSERT_NE(p.m_pObject, nullptr);
        EXPECT_EQ(p.m_pObject->getParent(), screen->trayNode());
        EXPECT_EQ(p.m_pObject->getLocalZOrder(), 3);
        // The 5 units belong to the place a piece gets from the build, and again when a hint sends
        // it back. A refused drop returns it without them, so the tests further down expect two
        // different tray positions.
        EXPECT_EQ(p.m_pObject->getPosition(), eng::Vec2(p.m_Box.size().width / 2.f + 5.f, p.m_Box.size().height / 2.f));
        ASSERT_NE(p.m_pAnswer, nullptr);
        EXPECT_FALSE(p.m_pAnswer->isVisible());
        EXPECT_EQ(p.m_pAnswer->getLocalZOrder(), 2);
        ASSERT_NE(p.m_pTile, nullptr);
        EXPECT_EQ(p.m_pTile->getLocalZOrder(), 1);
        EXPECT_EQ(p.m_pTile->getContentSize(), eng::Size(p.m_Box.size().width, p.m_Box.size().height));
        EXPECT_EQ(p.m_pScreen, nullptr) << "the board screen comes with the board copy";
    }
}

// The side stays 568 while the two cell sizes part: 568 / 4 = 142 across and 568 / 3 = 189.33 up.
// The hit boxes follow the points, (4 + 1) * (3 + 1) = 20.
TEST_F(TangramTest, ABoardWithCellsTallerThanWideStaysSquare) {
    ASSERT_NE(enter(4), nullptr);
    EXPECT_EQ(screen->boardNode()->getContentSize(), eng::Size(568.f, 568.f));
    EXPECT_FLOAT_EQ(lattices().board.cell.width, 142.f);
    EXPECT_NEAR(lattices().board.cell.height, 189.333f, 1e-3);
    EXPECT_EQ(screen->stageInfo()->m_vecHitBox.size(), 20u);
}

TEST_F(TangramTest, PatternsScaleByTheBoxOfTheirMapPositionsAndTheTrayCell) {
    // 4 x 4: tray index row * 33 + column. Rectangles whose boxes count 54, 55, 84 and 85 tray points.
    const auto rect = [](int id, int c0, int r0, int dc, int dr) {
        // The four tray points run round the rectangle from (c0, r0), and dc and dr count steps,
        // so its box holds (dc + 1) * (dr + 1) points: 9 * 6 = 54, 11 * 5 = 55, 12 * 7 = 84 and 17
        // * 5 = 85. These sit on both sides of the two limits between the factors. The board
        // points are the same unit square for all four, which does no harm here as no piece is
        // dropped.
        char s[96];
        std::snprintf(s, sizeof s, "0@%d@0#1#6#5@%d#%d#%d#%d", id, r0 * 33 + c0, r0 * 33 + c0 + dc, (r0 + dr) * 33 + c0 + dc,
                      (r0 + dr) * 33 + c0);
        return std::string(s);
    };
    const std::string a = rect(1, 0, 0, 8, 5), b = rect(2, 9, 0, 10, 4), c = rect(3, 0, 4, 11, 6), d = rect(4, 12, 5, 16, 4);
    useStages({stageRow(2, {a.c_str(), b.c_str(), c.c_str(), d.c_str()}, 4, 4)});
    ASSERT_NE(enter(2), nullptr);
    // A tray cell measured in board cells, 21.21 / 142 or about 0.149. Tray patterns are shrunk by
    // it, so that a piece enlarged to board size shows its pattern at the plain factor.
    const float ratio = lattices().tray.cell.width / lattices().board.cell.width;
    const float factors[] = {0.15f, 0.25f, 0.25f, 0.4f};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const tagTANGRAMOBJINFO& p = piece(i);
        ASSERT_FALSE(p.m_vecPattern.empty());
        const float f = factors[i] * ratio;
        const float step = f * 64.f;
        // Rows times columns, each truncated after adding 2 so the copies reach past the far edges
        // of the box. For the first piece the tray cell cancels out: 8 * 142 / (0.15 * 64) = 118.3
        // gives 120 columns and 5 * 142 / 9.6 = 73.96 gives 75 rows, 9000 sprites in all.
        EXPECT_EQ(p.m_vecPattern.size(),
                  size_t(int(p.m_Box.size().height / step + 2.f)) * size_t(int(p.m_Box.size().width / step + 2.f)));
        EXPECT_FLOAT_EQ(p.m_vecPattern.front()->getScale(), f);
        EXPECT_EQ(p.m_vecPattern.front()->getPosition(), eng::Vec2(p.m_Box.min.x, p.m_Box.min.y));
        EXPECT_EQ(p.m_vecPattern.front()->getLocalZOrder(), 2);
        // The second sprite is one step to the right of the first, so the order starts along x.
        EXPECT_EQ(p.m_vecPattern[1]->getPosition(), eng::Vec2(p.m_Box.min.x + step, p.m_Box.min.y));
        char frame[40];
        std::snprintf(frame, sizeof frame, "tangram_tile_b%04d.png", screen->stageInfo()->m_vPatternOrder[i]);
        EXPECT_EQ(p.m_nPattern, screen->stageInfo()->m_vPatternOrder[i]) << frame;
        // The answer measures its own points: a unit square, the smallest factor.
        ASSERT_FALSE(p.m_vecAnswerPattern.empty());
        // The answer covers 2 * 2 = 4 points, far below 55, and stands on the board, so the tray
        // ratio does not enter.
        EXPECT_FLOAT_EQ(p.m_vecAnswerPattern.front()->getScale(), 0.15f);
    }
    // A copy built on the board measures the home points with the plain factor.
    auto& last = const_cast<tagTANGRAMOBJINFO&>(piece(3));
    // The accessor gives constant pieces, so the cast is needed to put this one on its answer by
    // hand, without a drag. The factor must still come from its 85 home points, 0.4, and not from
    // the 4 points it now occupies, which would give 0.15; otherwise the pattern would change its
    // size when the piece is put down.
    last.m_vecCurrent = last.m_vecAnswer;
    screen->fnCreateClipping(&last, screen->boardNode());
    ASSERT_FALSE(last.m_vecPattern.empty());
    EXPECT_FLOAT_EQ(last.m_vecPattern.front()->getScale(), 0.4f);
    EXPECT_NE(last.m_pScreen, nullptr);
}

// The switch works at two moments, and the test takes them in turn: a build with it on makes no
// patterns, and a tick after it is turned on strips those already made. Both the vectors and the
// child lists are checked, since emptying only one of them would leave sprites still drawn or
// pointers to sprites already removed.
TEST_F(TangramTest, LowSpecificationLeavesPatternsOutAtBuildAndTheTickRemovesThemOnce) {
    GameUserData* user = GameUserData::getShareGameUserData();
    user->fnLowSpecificationOnOff(true);
    ASSERT_NE(enter(6), nullptr);
    EXPECT_TRUE(screen->lowSpecApplied());
    for (const tagTANGRAMOBJINFO& p : pieces()) {
        EXPECT_TRUE(p.m_vecPattern.empty());
        EXPECT_TRUE(p.m_vecAnswerPattern.empty());
        EXPECT_EQ(p.m_pObject->getChildren().size(), 1u) << "the tile alone";
    }
    user->fnLowSpecificationOnOff(false);
    // Patterns come back through a new build with the switch off, which also clears the applied
    // flag.
    build(6);
    EXPECT_FALSE(screen->lowSpecApplied());
    size_t children = 0;
    for (const tagTANGRAMOBJINFO& p : pieces()) {
        ASSERT_FALSE(p.m_vecPattern.empty());
        children += p.m_pObject->getChildren().size() + p.m_pAnswer->getChildren().size();
    }
    // Fourteen pieces with two nodes each, and on average more than two children a node: more than
    // 56 shows that pattern sprites really hang there before the tick is asked to remove them.
    EXPECT_GT(children, 2u * 14u * 2u);
    world.step();
    EXPECT_FALSE(pieces().front().m_vecPattern.empty()) << "the switch is still off";
    user->fnLowSpecificationOnOff(true);
    world.step();
    EXPECT_TRUE(screen->lowSpecApplied());
    for (const tagTANGRAMOBJINFO& p : pieces()) {
        EXPECT_TRUE(p.m_vecPattern.empty());
        EXPECT_TRUE(p.m_vecAnswerPattern.empty());
        EXPECT_EQ(p.m_pObject->getChildren().size(), 1u);
        // An answer keeps one child more than a tray piece, because its screen is made at the
        // build and only the patterns may go.
        EXPECT_EQ(p.m_pAnswer->getChildren().size(), 2u) << "the answer's tile and screen";
    }
}

// The drawn orders are looked up by id - 1. There are 13 colours, so id 13 takes the last and id
// 14 falls back to white; the patterns reach one id further, to 14. The three ids therefore stand
// on each side of both ends.
TEST_F(TangramTest, IdsOutsideTheColoursDrawWhiteAndOutsideThePatternsGetNoneAndOneLine) {
    useStages({stageRow(2, {"0@13@0#1#4#3@18#19#36#35", "0@14@1#2#5#4@21#22#39#38", "0@15@3#4#7#6@24#25#42#41"})});
    world.clearLog();
    ASSERT_NE(enter(2), nullptr);
    const std::vector<int>& colours = screen->stageInfo()->m_vColourOrder;
    ASSERT_EQ(colours.size(), 13u);
    EXPECT_NE(piece(0).m_Colour, eng::Color3B(255, 255, 255)) << "id 13 has a colour";
    EXPECT_EQ(piece(1).m_Colour, eng::Color3B(255, 255, 255));
    EXPECT_EQ(piece(2).m_Colour, eng::Color3B(255, 255, 255));
    EXPECT_FALSE(piece(1).m_vecPattern.empty()) << "id 14 has the last pattern";
    EXPECT_TRUE(piece(2).m_vecPattern.empty());
    EXPECT_TRUE(piece(2).m_vecAnswerPattern.empty());
    EXPECT_EQ(lines(world.logLines(), "### tangram piece 15 has no pattern ###"), 1u);
    // The shorter text would also match a line about another piece, so together with the count
    // above it shows that piece 15 is the only one reported, and just once although it is drawn
    // both in the tray and as an answer.
    EXPECT_EQ(lines(world.logLines(), "no pattern"), 1u);
}

// Distance is taken to the piece's box, not to its outline or centre, and counted in tray cells.
TEST_F(TangramTest, PickingTakesTheNearestTrayBoxWithinThreeCellsTheFirstOnTies) {
    useStages({stageRow(2, {kA, kB})});
    ASSERT_NE(enter(2), nullptr);
    const auto trayPoint = [&](float c, float r) {
        const lumareef::PlanePoint o = lattices().tray.points.front();
        // One step serves both directions, as the tray lattice is square.
        const float t = lattices().tray.cell.width;
        return puzzletest::designPointIn(*screen->trayNode(), {o.x + c * t, o.y + r * t});
    };
    // The distances behind the cases: at column 3 both boxes are 1 cell away and the first piece
    // wins; at 3.2 it is 1.2 against 0.8, so B. Column -1.9 is 2.9 cells left of A and still
    // picks, -2.1 is 3.1 and does not. To the right of B, 7.9 and 8.1 give 2.9 and 3.1, and above
    // row 2 so do 4.9 and 5.1.
    struct Case {
        float column, row;
        int picked;  // id; 0: none
    };
    // A's box spans tray columns 1 to 2, B's 4 to 5, both rows 1 to 2.
    const Case cases[] = {{3.f, 1.5f, 1}, {3.2f, 1.5f, 2}, {2.9f, 1.5f, 1}, {-1.9f, 1.5f, 1}, {-2.1f, 1.5f, 0},
                          {7.9f, 1.5f, 2}, {8.1f, 1.5f, 0}, {4.5f, 4.9f, 2},  {4.5f, 5.1f, 0}};
    // Lifted pieces are let go far below the board, so each goes back to the tray.
    const eng::Vec2 away{360.f, 40.f};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.column << ", " << c.row);
        world.touchDown(trayPoint(c.column, c.row));
        world.step();
        // A missing selection is turned into 0, which no piece here has as its id, so hits and
        // misses share one comparison.
        EXPECT_EQ(screen->selectObject() != nullptr ? screen->selectObject()->m_nID : 0, c.picked);
        world.touchUp(away);
        world.step();
        EXPECT_EQ(screen->selectObject(), nullptr);
        // Both pieces have to be in the tray again, or the next case would be measured against a
        // different set of boxes.
        EXPECT_FALSE(screen->onBoard(piece(0)));
        EXPECT_FALSE(screen->onBoard(piece(1)));
    }
    // A board piece under the touch is taken.
    place(0);
    ASSERT_TRUE(screen->onBoard(piece(0)));
    world.touchDown(grabPoint(piece(0)));
    world.step();
    ASSERT_NE(screen->selectObject(), nullptr);
    EXPECT_EQ(screen->selectObject()->m_nID, 1);
    EXPECT_EQ(piece(0).m_pObject->getLocalZOrder(), 4);
}

TEST_F(TangramTest, ALiftedTrayPieceGrowsToBoardSizeAboveTheFingerWithinTheScreen) {
    ASSERT_NE(enter(6), nullptr);
    // The piece is a child of the tray node, so its own scale must make up for the tray's scale as
    // well as for the smaller cell. With a tray scale of 1 it would be 142 / 21.21, about 6.69; a
    // smaller tray scale makes it larger by the same ratio.
    const float k = lattices().board.cell.width / (lattices().tray.cell.width * screen->trayNode()->getScale());
    for (size_t i : {size_t(0), size_t(6), size_t(11), size_t(13)}) {
        SCOPED_TRACE(i);
        const eng::Vec2 from = grabPoint(piece(i));
        world.touchDown(from);
        world.step();
        ASSERT_EQ(screen->selectObject(), &piece(i));
        EXPECT_FLOAT_EQ(piece(i).m_pObject->getScale(), k);
        EXPECT_EQ(piece(i).m_pObject->getLocalZOrder(), 4);
        // The box's lower edge 30 / k tray units above the finger.
        const eng::Vec2 finger = screen->trayNode()->convertToNodeSpace(from);  // design units are world units at s = 1
        // The lower edge goes from the piece's space to the world and on to the tray's, where the
        // finger already is, so the gap is read in tray units whatever scale the piece has.
        const eng::Vec2 low = piece(i).m_pObject->convertToWorldSpace({0.f, piece(i).m_Box.min.y});
        EXPECT_NEAR(screen->trayNode()->convertToNodeSpace(low).y - finger.y, 30.f / k, 1e-2);
        const float left = piece(i).m_pObject->convertToWorldSpace({piece(i).m_Box.min.x, 0.f}).x;
        const float right = piece(i).m_pObject->convertToWorldSpace({piece(i).m_Box.max.x, 0.f}).x;
        // The enlarged box keeps 10 units from either side of the 720 wide design, hence 10 and
        // 710.
        EXPECT_GE(left, 10.f - 1e-2f);
        EXPECT_LE(right, 710.f + 1e-2f);
        // The rightmost piece (id 12) overhangs when enlarged: shifted by exactly that.
        if (i == 11) {
            EXPECT_NEAR(right, 710.f, 1e-2);
        }
        world.touchUp(from);
        world.step();
        EXPECT_FLOAT_EQ(piece(i).m_pObject->getScale(), 1.f);
        EXPECT_EQ(piece(i).m_pObject->getLocalZOrder(), 3);
    }
}

// The shadow exists only between a snap and the next move that no longer snaps, so its pointer in
// the piece must go back to null with it.
TEST_F(TangramTest, TheShadowStandsOnlyWhileTheDraggedPieceSnaps) {
    useStages({stageRow(2, {kA, kB})});
    ASSERT_NE(enter(2), nullptr);
    // The last argument keeps the finger down, so the piece is still being dragged while its
    // shadow is examined; the touch is ended further down.
    carry(0, piece(0).m_vecAnswer, {}, 4, false);
    const eng::Sprite* shadow = piece(0).m_pShadow;
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getParent(), screen->boardNode());
    EXPECT_EQ(shadow->getLocalZOrder(), 1);
    EXPECT_EQ(shadow->getOpacity(), 63);
    EXPECT_EQ(shadow->getColor(), piece(0).m_Colour);
    EXPECT_EQ(shadow->getAnchorPoint(), eng::Vec2(0.f, 0.f));
    EXPECT_EQ(shadow->getPosition(), eng::Vec2(0.f, 0.f));
    EXPECT_NEAR(shadow->getContentSize().width, lattices().board.cell.width, 1.f) << "one board cell";
    // Off the board: gone; back on: again.
    world.touchMove(latticePoint(*screen, {2, 2}) + eng::Vec2(200.f, 0.f));
    world.step();
    EXPECT_EQ(piece(0).m_pShadow, nullptr);
    world.touchUp(latticePoint(*screen, {2, 2}) + eng::Vec2(200.f, 0.f));
    world.step();
    EXPECT_FALSE(screen->onBoard(piece(0)));
    // The sound goes with an accepted drop, so its count doubles as a count of pieces put down.
    EXPECT_EQ(plays("sound/Bulb"), 0);
}

TEST_F(TangramTest, DropsShareEdgesAndVerticesButNeverInteriorsAndOffBoardGoesHome) {
    // The refusals need more than one rule. A dropped on G has its corner (1, 1) strictly inside
    // G, which a look at the vertices finds. F moved onto C has exactly C's points, and C within A
    // uses only A's corners, so there no vertex lies strictly inside the other piece and the
    // overlap shows only in the area covered. The last two cases drop the same pair in either
    // order, because the check must not depend on which piece came first.
    struct Case {
        const char* name;
        std::vector<const char*> stage;
        std::vector<size_t> first;  // placed on their answers first
        size_t moved;
        std::vector<Cell> onto;  // empty: its answer
        bool accepted;
    };
    const Case cases[] = {
        {"sharing an edge", {kA, kB}, {0}, 1, {}, true},
        {"sharing a vertex", {kC, kF}, {0}, 1, {}, true},
        {"a vertex strictly inside", {kG, kA}, {0}, 1, {}, false},
        {"stacked congruent triangles", {kC, kF}, {0}, 1, {{0, 0}, {1, 0}, {1, 1}}, false},
        {"a triangle nested in a square", {kA, kC}, {0}, 1, {}, false},
        {"a square over a nested triangle", {kA, kC}, {1}, 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case leaves the screen before the stages are replaced and enters it anew, so no
        // piece stays from the case before. The sound count does run on, which is why it is read
        // before the first piece is placed.
        goThrough({eGAME_STATE_START});
        useStages({stageRow(2, c.stage)});
        ASSERT_NE(enter(2), nullptr);
        const int before = plays("sound/Bulb");
        for (size_t i : c.first) {
            place(i);
            ASSERT_TRUE(screen->onBoard(piece(i)));
        }
        carry(c.moved, c.onto.empty() ? piece(c.moved).m_vecAnswer : c.onto);
        const tagTANGRAMOBJINFO& m = piece(c.moved);
        EXPECT_EQ(screen->onBoard(m), c.accepted);
        // One sound for each piece placed beforehand and one more if the drop was taken: 2 for an
        // accepted case, 1 for a refused one.
        EXPECT_EQ(plays("sound/Bulb") - before, int(c.first.size()) + (c.accepted ? 1 : 0));
        if (c.accepted) continue;
        // Refused from the tray: back at its tray place, at scale 1, without the build's shift.
        EXPECT_EQ(m.m_pObject->getParent(), screen->trayNode());
        EXPECT_FLOAT_EQ(m.m_pObject->getScale(), 1.f);
        EXPECT_EQ(m.m_pObject->getPosition(), eng::Vec2(m.m_Box.size().width / 2.f, m.m_Box.size().height / 2.f));
        EXPECT_EQ(m.m_vecCurrent, m.m_vecHome);
    }
}

TEST_F(TangramTest, AVertexOffTheBoardSendsATrayPieceBackAndABoardPieceHome) {
    useStages({stageRow(2, {kA, kB})});
    ASSERT_NE(enter(2), nullptr);
    const float cell = lattices().board.cell.width;
    // Two cells to the right puts A's right edge on column 3 of a board whose last column is 2.
    // The left edge still fits, but one vertex off the board is enough to refuse the drop.
    carry(0, piece(0).m_vecAnswer, {2.f * cell, 0.f});
    EXPECT_FALSE(screen->onBoard(piece(0)));
    EXPECT_FLOAT_EQ(piece(0).m_pObject->getScale(), 1.f);
    EXPECT_EQ(piece(0).m_pObject->getPosition(),
              eng::Vec2(piece(0).m_Box.size().width / 2.f, piece(0).m_Box.size().height / 2.f));
    // From the board: a move within the board is taken, one off it goes home to the tray.
    place(0);
    ASSERT_TRUE(screen->onBoard(piece(0)));
    // The drop is 20 and 25 units off its target, small against a cell of 284, so it still snaps.
    // What is stored must be the exact lattice points, not the place where the finger let go.
    carry(0, piece(1).m_vecAnswer, {20.f, -25.f});
    ASSERT_TRUE(screen->onBoard(piece(0)));
    EXPECT_EQ(piece(0).m_vecCurrent, piece(1).m_vecAnswer);
    EXPECT_EQ(plays("sound/Bulb"), 2);
    // The node is moved onto the lattice, so the drawing stands on the new points.
    const std::vector<eng::Vec2> drawn = drawnVertices(piece(0));
    ASSERT_EQ(drawn.size(), 4u);
    for (size_t v = 0; v < 4; ++v) {
        const lumareef::PlanePoint p = lattices().board.realOf(piece(1).m_vecAnswer[v]);
        EXPECT_NEAR(drawn[v].x, p.x, 0.01f);
        EXPECT_NEAR(drawn[v].y, p.y, 0.01f);
    }
    // At 1.6 cells low, even the upper vertices are 0.6 of a cell below the lowest row, more than
    // half a cell from any board point.
    carry(0, piece(0).m_vecAnswer, {0.f, -1.6f * cell});
    EXPECT_FALSE(screen->onBoard(piece(0)));
    EXPECT_EQ(piece(0).m_pObject->getParent(), screen->trayNode());
    EXPECT_EQ(piece(0).m_vecCurrent, piece(0).m_vecHome);
    EXPECT_EQ(piece(0).m_pShadow, nullptr);
    EXPECT_EQ(plays("sound/Bulb"), 2);
}

// The three ordinary pieces have areas of 1, 1 and 2 cells and fill the 2 x 2 board. The fourth
// has the spare flag, and its answer lies under the third piece, so it could not be added to the
// finished board.
TEST_F(TangramTest, ASparePieceLeftInTheTrayDoesNotBlockTheWinAnyOtherDoes) {
    useStages({stageRow(2, {kA, kB, "0@3@3#5#8#6@52#54#71#69", "1@4@3#4#7@56#57#74"})});
    ASSERT_NE(enter(2), nullptr);
    place(0);
    // The ordinary piece left out is B, in the middle of the list, so a test of only the first or
    // last piece would not pass.
    place(2);
    EXPECT_FALSE(screen->complete()) << "B is still in the tray";
    place(1);
    EXPECT_TRUE(screen->complete());
    EXPECT_FALSE(screen->onBoard(piece(3)));
    EXPECT_EQ(plays("sound/Win"), 1);
}

TEST_F(TangramTest, HintsFollowTheOrderChargeAndAreKeptByARestart) {
    coins(1000);
    // The hint order is drawn while the screen is entered, so the seed has to be set before that.
    eng::Random::instance().seed(11);
    ASSERT_NE(enter(3), nullptr);  // three rectangles and a spare
    const std::vector<int> order = screen->hintOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(std::count(order.begin(), order.end(), 4), 0) << "the spare is never hinted";
    // The same seed draws the same order.
    goThrough({eGAME_STATE_START});
    eng::Random::instance().seed(11);
    ASSERT_NE(enter(3), nullptr);
    EXPECT_EQ(screen->hintOrder(), order);

    // A piece on the board that is not the first hinted goes back to the tray.
    const size_t other = indexOf(order[1]);
    place(other);
    ASSERT_TRUE(screen->onBoard(piece(other)));
    // One coin short of the price: neither the list of used hints nor the balance may change.
    coins(99);
    screen->fnHint(100);
    EXPECT_TRUE(screen->hintUsed().empty());
    EXPECT_EQ(coins(), 99);
    coins(1000);
    screen->fnHint(100);
    ASSERT_EQ(screen->hintUsed(), std::vector<int>{order[0]});
    const tagTANGRAMOBJINFO& first = piece(indexOf(order[0]));
    EXPECT_TRUE(first.m_bHinted);
    EXPECT_TRUE(first.m_pAnswer->isVisible());
    EXPECT_FALSE(first.m_pObject->isVisible());
    EXPECT_FALSE(piece(other).m_bHinted);
    EXPECT_EQ(piece(other).m_pObject->getParent(), screen->trayNode());
    EXPECT_EQ(piece(other).m_pObject->getPosition(),
              eng::Vec2(piece(other).m_Box.size().width / 2.f + 5.f, piece(other).m_Box.size().height / 2.f));
    EXPECT_EQ(coins(), 900);
    EXPECT_EQ(reports("use_hint_100"), 1);
    // A price of 0 uses up the next id like a paid hint and leaves the coins alone.
    screen->fnHint(0);
    EXPECT_EQ(screen->hintUsed().size(), 2u);
    EXPECT_EQ(coins(), 900);

    // The restart keeps both hinted pieces at their answers, their tray copies hidden; the next takes the third id.
    lumareef::kTangramKind.restart(*screen);
    EXPECT_EQ(screen->hintOrder(), order);
    for (int id : {order[0], order[1]}) {
        const tagTANGRAMOBJINFO& p = piece(indexOf(id));
        EXPECT_TRUE(p.m_bHinted);
        EXPECT_TRUE(p.m_pAnswer->isVisible());
        EXPECT_FALSE(p.m_pObject->isVisible());
        // The covered points are worked out again from the answer, on this stage's 3 x 3 map.
        // Without them a hinted piece would be shown, but drops and the win would not reckon with
        // it.
        EXPECT_EQ(p.m_vecCovered, tg::coveredPoints({3, 3}, p.m_vecAnswer));
    }
    screen->fnHint(100);
    EXPECT_EQ(screen->hintUsed().back(), order[2]);
    EXPECT_EQ(coins(), 800);
    EXPECT_TRUE(screen->complete()) << "the spare alone is left";

    // Nothing left: the message, no charge.
    goThrough({eGAME_STATE_START});
    ASSERT_NE(enter(3), nullptr);
    for (int i = 0; i < 3; ++i) screen->fnHint(0);
    EXPECT_TRUE(screen->complete());
    coins(1000);
    // The restart keeps all three hints as used, so the next request finds no id left.
    lumareef::kTangramKind.restart(*screen);
    // There are coins enough for the price, so an unchanged balance can only come from there being
    // nothing left to hint.
    screen->fnHint(100);
    EXPECT_EQ(coins(), 1000);
    EXPECT_TRUE(GamePopupMgr::getShareGamePopupMgr()->fnGetTopPopupNumber() == ePOPUP_NUMBER_MESSAGE_BOX);
}

TEST_F(TangramTest, TheTutorialTakesOnlyTheIndicatedPieceOnlyOntoItsExactAnswer) {
    // Stage 1: the unit square A goes to (0, 0); the same drop one cell up is taken on stage 2.
    const std::string tutorial = stageRow(1, {kA, kB, "0@3@3#5#8#6@52#54#71#69"});
    // The same pieces under another stage number: whatever differs between the two runs comes from
    // the tutorial rules and not from the shapes.
    const std::string later = stageRow(2, {kA, kB, "0@3@3#5#8#6@52#54#71#69"});
    useStages({tutorial, later});
    ASSERT_NE(enter(1), nullptr);
    EXPECT_TRUE(screen->fnIsTutorial());
    EXPECT_EQ(screen->tutorialObjectID(), 1);
    eng::Sprite* hand = screen->tutorialHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getParent(), screen);
    EXPECT_EQ(hand->getLocalZOrder(), 100);
    EXPECT_EQ(hand->getAnchorPoint(), eng::Vec2(0.16875f, 0.74375f));
    EXPECT_TRUE(piece(0).m_pAnswer->isVisible()) << "the answer outline blinks where it goes";
    EXPECT_FALSE(piece(1).m_pAnswer->isVisible());
    // The hand runs from the tray box to the answer box: wait 0.5 s, 1.2 s on the way.
    const eng::Vec2 start = puzzletest::designPointIn(*screen->trayNode(), {piece(0).m_Box.centre().x, piece(0).m_Box.centre().y});
    const eng::Vec2 end = puzzletest::designPointIn(*screen->boardNode(),
                                                    {piece(0).m_AnswerBox.centre().x, piece(0).m_AnswerBox.centre().y});
    EXPECT_NEAR(puzzletest::designPointIn(*screen, hand->getPosition()).x, start.x, 0.5f);
    // The wait and the way take 1.7 s together, so 1.75 s is just after the hand has arrived.
    world.runFor(1.75);
    EXPECT_NEAR(puzzletest::designPointIn(*screen, hand->getPosition()).x, end.x, 1.f);
    EXPECT_NEAR(puzzletest::designPointIn(*screen, hand->getPosition()).y, end.y, 1.f);
    coins(1000);
    // This goes through the hub, with coins enough for a hint, as the refusal on the tutorial
    // stage is made there.
    hub->fnHint();
    EXPECT_TRUE(screen->hintUsed().empty()) << "the hub gives no hints on the tutorial stage";
    EXPECT_EQ(coins(), 1000);

    // Another piece cannot be picked; the indicated one one cell up is refused, on its answer taken.
    world.touchDown(grabPoint(piece(1)));
    world.step();
    EXPECT_EQ(screen->selectObject(), nullptr);
    world.touchUp(grabPoint(piece(1)));
    world.step();
    // The target is free and on the board, so the ordinary rules would take it; only the demand
    // for the exact answer turns it down.
    carry(0, {{0, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_FALSE(screen->onBoard(piece(0)));
    EXPECT_EQ(plays("sound/Bulb"), 0);
    place(0);
    EXPECT_TRUE(screen->onBoard(piece(0)));
    // Once the indicated piece is down the tutorial moves on to the next id, and the visible
    // outline moves with it.
    EXPECT_EQ(screen->tutorialObjectID(), 2);
    EXPECT_TRUE(piece(1).m_pAnswer->isVisible());
    EXPECT_FALSE(piece(0).m_pAnswer->isVisible());

    build(2);
    EXPECT_FALSE(screen->fnIsTutorial());
    EXPECT_EQ(screen->tutorialHand(), nullptr);
    // The counterpart of the refused drop above: the same points are taken once the stage is not
    // the tutorial.
    carry(0, {{0, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_TRUE(screen->onBoard(piece(0)));
}

// With three pieces the cycle is 3 * 75 + 2300 = 2525 ms. Each piece starts 75 ms after the one
// before, so the third starts at 0.15 s, rises for 0.3 s and holds its peak from 0.45 to 0.65 s.
TEST_F(TangramTest, TheShimmerRunsAcrossThePiecesInACycleOfNTimes75MsAnd2300Ms) {
    useStages({stageRow(2, {kA, kB, "0@3@3#5#8#6@52#54#71#69"})});
    ASSERT_NE(enter(2), nullptr);
    for (size_t i = 0; i < 3; ++i) place(i);
    ASSERT_TRUE(screen->complete());
    world.runFor(1.6);
    // The last piece (i = 2 of N = 3) holds its peak from 0.15 + 0.3 s into each cycle of 2.525 s.
    const eng::Sprite* shimmer = piece(2).m_pScreen;
    ASSERT_NE(shimmer, nullptr);
    // Reads 0.55 s into the cycle, the middle of the hold, so a frame more or less does not
    // matter.
    world.runFor(0.55);  // in the 0.2 s hold at the peak
    EXPECT_EQ(shimmer->getOpacity(), 127);
    // Now at 1.65 s, long after the third piece has faded and well before the next cycle.
    world.runFor(1.1);
    EXPECT_EQ(shimmer->getOpacity(), 0);
    // Makes up one whole cycle since the first reading, so the peak must be there again; a wrong
    // cycle length would miss the 0.2 s hold.
    world.runFor(2.525 - 1.1);
    EXPECT_EQ(shimmer->getOpacity(), 127);
}

TEST_F(TangramTest, WithNoStageBuiltTouchesHintsAndTheTickDoNothing) {
    useStages({stageRow(5, {kA, kB})});
    coins(1000);
    world.clearLog();
    // Only stage 5 is in the file, so the build finds no row. The result is not asserted here as
    // it is in the other tests, because the game turns back to the aquarium; the screen object is
    // still there and is called directly below.
    enter(2);
    EXPECT_TRUE(world.logged("### no stage 2 of TangramGamePlay: back to the aquarium ###"));
    TangramGamePlay* shown = screen;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->stageInfo(), nullptr);
    EXPECT_EQ(shown->stageData(), nullptr);
    world.touchDown({360.f, 370.f});
    world.touchMove({360.f, 830.f});
    world.touchUp({360.f, 830.f});
    shown->fnHint(100);
    shown->fnTick(0.016f);
    // Having no pieces must not count as having all of them placed, or a stage that was never
    // built would be won at once.
    EXPECT_FALSE(shown->fnAreaComparison());
    EXPECT_EQ(coins(), 1000);
    EXPECT_EQ(shown->selectObject(), nullptr);
    EXPECT_FALSE(shown->complete());
    // A map the lattices cannot hold: a line and an empty board.
    goThrough({eGAME_STATE_START});
    useStages({stageRow(2, {kA}, 0, 2)});
    world.clearLog();
    ASSERT_NE(enter(2), nullptr);
    EXPECT_TRUE(world.logged("### tangram stage 2: map 0 x 2 cannot be laid out ###"));
    EXPECT_EQ(screen->stageInfo(), nullptr);
    EXPECT_EQ(screen->stageData(), nullptr);
    world.touchDown({360.f, 370.f});
    world.touchUp({360.f, 830.f});
    world.step();
    // Even a free hint has to stop before it looks for a piece, as there is no stage data to take
    // one from.
    screen->fnHint(0);
    EXPECT_FALSE(screen->complete());
}

}  // namespace
