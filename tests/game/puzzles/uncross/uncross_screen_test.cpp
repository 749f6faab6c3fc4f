// The UnCross screen: board and point pictures, the segments' laying and fly-in, dragging with the 0.1 s recolour,
// taps, hints and their replay on a restart, the tutorial hand and refused stages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/game_data.h"
#include "engine/random.h"
#include "engine/scale9_sprite.h"
#include "uncross_fixture.h"

namespace {

using lumareef::Cell;
using lumareef::PlanePoint;
using uctest::UnCrossTest;
namespace uc = lumareef::uncross;

// The colours a stage can be drawn in, in the order of the random draw: a scripted 3 gives the
// fourth entry.
const eng::Color3B kStageColours[] = {{149, 186, 72}, {56, 114, 221}, {58, 168, 95},
                                      {105, 109, 189}, {35, 200, 183}, {74, 80, 96}};

// Row of a stage of the test's own (stage n is the file's n-th row): the counts are not read.
std::string row(int stage, const std::string& info) { return std::to_string(stage) + ",0,0,0,0," + info; }
// Two segments apart, and an X.
const std::string kApart = row(1, "100#100#300#100^400#50#400#300");
// Numbered as row 2, so it has to stand second in useStages to be stage 2. Its strokes meet at
// (300, 300).
const std::string kCross = row(2, "100#100#500#500^100#500#500#100");

TEST_F(UnCrossTest, TheBoardFrameAndPointsStandAsLaidOut) {
    ASSERT_NE(enter(2), nullptr);
    // The number is scripted once the screen exists, and the build that follows takes it as its
    // colour draw.
    eng::Random::instance().pushScripted({3});
    build(2);
    eng::Node* boardNode = screen->boardNode();
    // Board units for one layout unit. Stage positions are in layout units, while nodes and the
    // rules' board both use board units.
    const float s = uctest::viewScale(*screen);
    EXPECT_EQ(boardNode->getParent(), screen);
    EXPECT_EQ(boardNode->getLocalZOrder(), 1);
    EXPECT_EQ(boardNode->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(boardNode->getContentSize(), eng::Size(678.f * s, 816.f * s));
    EXPECT_EQ(puzzletest::designCentreOf(*boardNode), eng::Vec2(360.f, 700.f));
    const eng::Scale9Sprite* frame = screen->boardFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getParent(), boardNode);
    EXPECT_EQ(frame->getAnchorPoint(), eng::Vec2(0.f, 0.f));
    EXPECT_EQ(frame->getPosition(), eng::Vec2(0.f, 0.f));
    // The frame starts at the board's lower left corner and has the same size, so it covers the
    // board exactly.
    EXPECT_EQ(frame->getContentSize(), boardNode->getContentSize());
    EXPECT_EQ(frame->getOpacity(), 150);

    const eng::Color3B colour = kStageColours[3];
    EXPECT_EQ(screen->lineColour(), colour);
    ASSERT_EQ(screen->points().size(), board().points.size());
    for (size_t p = 0; p < screen->points().size(); ++p) {
        SCOPED_TRACE("point " + std::to_string(p));
        const eng::Sprite* point = screen->points()[p];
        EXPECT_EQ(point->getParent(), boardNode);
        EXPECT_EQ(point->getLocalZOrder(), 100);
        // The point pictures are scaled with the board, so they keep their size relative to the
        // layout.
        EXPECT_EQ(point->getScale(), s);
        EXPECT_EQ(point->getColor(), colour);
        EXPECT_EQ(point->getPosition(), eng::Vec2(board().points[p].x, board().points[p].y));
        // The picture stands on its centre.
        EXPECT_EQ(point->getBoundingBox().getMidX(), board().points[p].x);
        EXPECT_EQ(point->getBoundingBox().getMidY(), board().points[p].y);
        struct Glow {
            const char* name;
            bool shown;
            uint8_t opacity;
            bool additive;
        };
        // Only Glow3 shows during play. Glow1 and Glow2 are there from the start but hidden, and a
        // cleared stage finds them by name, so the names have to stay as they are.
        for (const Glow& g : {Glow{"Glow1", false, 255, false}, Glow{"Glow2", false, 200, true}, Glow{"Glow3", true, 180, true}}) {
            SCOPED_TRACE(g.name);
            const auto* glow = dynamic_cast<const eng::Sprite*>(point->getChildByName(g.name));
            ASSERT_NE(glow, nullptr);
            EXPECT_EQ(glow->getLocalZOrder(), 100);
            EXPECT_EQ(glow->isVisible(), g.shown);
            EXPECT_EQ(glow->getOpacity(), g.opacity);
            const eng::BlendFunc additive{eng::GL_SRC_COLOR, eng::GL_ONE};
            // Compares two yes-or-no values, so Glow1 is also checked for not being additive.
            EXPECT_EQ(glow->getBlendFunc() == additive, g.additive);
            // A child's position counts from its parent's lower left corner, so half the content
            // size puts the glow on the point's centre.
            EXPECT_EQ(glow->getPosition(), eng::Vec2(point->getContentSize().width / 2.f, point->getContentSize().height / 2.f));
        }
        EXPECT_EQ(point->getChildByName("Glow1")->getColor(), colour);
        EXPECT_EQ(point->getChildByName("Glow1")->getScale(), 0.1f);
    }
    for (const auto& line : screen->lines()) {
        EXPECT_EQ(line->m_pLineSprite->getParent(), boardNode);
        // The segments are at 10 and the points at 100, so points are drawn over the lines that
        // end in them.
        EXPECT_EQ(line->m_pLineSprite->getLocalZOrder(), 10);
    }
}

TEST_F(UnCrossTest, SegmentsFlyInFromTheirRightHandEndsAndLieAtTheirMiddlesTurnedDownward) {
    // A shared end, a downward slope, an upward one, a flat one and equal ends.
    useStages({row(1, "100#100#300#100^300#100#500#500^400#700#600#300^200#600#200#600")});
    ASSERT_NE(enter(1), nullptr);
    const float s = uctest::viewScale(*screen);
    // The list is in segment order, and so is the table of cases that is read against it below.
    ASSERT_EQ(screen->lines().size(), 4u);
    EXPECT_EQ(screen->points().size(), 7u);  // the shared end is one point; equal ends of one segment are two
    struct Case {
        PlanePoint growFrom, middle;
        float rotation, length;
    };
    // The angle of a slope of 200 across and 400 up or down: acos(200 / 447.2) is about 63.43
    // degrees. The climbing segment is turned about to 180 - 63.43 = 116.57, and the falling one
    // keeps 63.43.
    const float slope = float(std::acos(200.0 / std::sqrt(200.0 * 200 + 400 * 400)) * 180.0 / 3.141592);
    const float length = std::sqrt(200.f * 200 + 400 * 400);
    const Case cases[] = {
        {{300, 100}, {200, 100}, 0.f, 200.f},
        {{500, 500}, {400, 300}, 180.f - slope, length},
        {{600, 300}, {500, 500}, slope, length},
        {{200, 600}, {200, 600}, 0.f, 0.f},
    };
    // Looked at before any time has run: each line waits at its right-hand end with no size, but
    // already has its final rotation and colour.
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("segment " + std::to_string(i));
        const eng::Sprite* line = screen->lines()[i]->m_pLineSprite;
        EXPECT_EQ(line->getPosition(), eng::Vec2(cases[i].growFrom.x * s, cases[i].growFrom.y * s));
        EXPECT_EQ(line->getScaleX(), 0.f);
        EXPECT_EQ(line->getScaleY(), 0.f);
        EXPECT_NEAR(line->getRotation(), cases[i].rotation, 1e-3f);
        EXPECT_EQ(line->getColor(), screen->lineColour());
    }
    // The delays are (M.x + M.y) / 2000: 0.15, 0.35 and 0.5 s; at 0.3 s only the first grows.
    world.runFor(0.3 - sinceBuilt());
    // Checking the later lines at zero as well shows that each one keeps its own delay and that
    // they do not all start together.
    EXPECT_GT(screen->lines()[0]->m_pLineSprite->getScaleX(), 0.f);
    EXPECT_EQ(screen->lines()[1]->m_pLineSprite->getScaleX(), 0.f);
    EXPECT_EQ(screen->lines()[2]->m_pLineSprite->getScaleX(), 0.f);
    world.runFor(0.4);
    EXPECT_GT(screen->lines()[1]->m_pLineSprite->getScaleX(), 0.f);
    // At 0.7 s the third line is 0.2 s past its delay and has not reached half its length.
    EXPECT_LT(screen->lines()[2]->m_pLineSprite->getScaleX(), length * s / 2.f);
    world.runFor(0.4);
    // By 1.1 s every line has settled: it has moved from the growing end to its middle, its x
    // scale is its length in board units, and its thickness is back to 1.
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("segment " + std::to_string(i));
        const eng::Sprite* line = screen->lines()[i]->m_pLineSprite;
        const Case& c = cases[i];
        EXPECT_NEAR(line->getPositionX(), c.middle.x * s, 1e-3f);
        EXPECT_NEAR(line->getPositionY(), c.middle.y * s, 1e-3f);
        EXPECT_NEAR(line->getScaleX(), c.length * s, 1e-3f);
        EXPECT_EQ(line->getScaleY(), 1.f);
        EXPECT_FALSE(std::isnan(line->getRotation()));
        // Centred on its middle, the picture reaches both ends.
        EXPECT_NEAR(line->getBoundingBox().getMidX(), c.middle.x * s, 1e-2f);
        EXPECT_NEAR(line->getBoundingBox().getMidY(), c.middle.y * s, 1e-2f);
    }
}

TEST_F(UnCrossTest, APointStopsTwentyUnitsInsideEveryEdgeAndItsSegmentsFollow) {
    ASSERT_NE(enter(2), nullptr);
    const float s = uctest::viewScale(*screen);
    // The fly-in has to be over first. Its actions still set the lines' positions and scales,
    // which the exact checks below compare.
    world.runFor(1.5);
    struct Case {
        Cell to;
        PlanePoint placed;
    };
    const Case cases[] = {
        {{-50, -50}, {20, 20}}, {{900, 1000}, {658, 796}}, {{5, 400}, {20, 400}}, {{300, 815}, {300, 796}}};
    const int p = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.to.column) + ", " + std::to_string(c.to.row));
        // at reads where the point stands now, so each case picks it up from where the last one
        // left it.
        down(at(p));
        // This also shows that the earlier lifts did not clear the stage, since a cleared board
        // would not take the touch.
        ASSERT_EQ(screen->touchPoint(), screen->points()[p]);
        move(c.to);
        // The limits are in layout units and scale with the board: (-50, -50) ends at 20 * s on
        // both axes.
        EXPECT_EQ(board().points[p], (PlanePoint{c.placed.x * s, c.placed.y * s}));
        EXPECT_EQ(screen->points()[p]->getPosition(), eng::Vec2(c.placed.x * s, c.placed.y * s));
        // The expected lay is worked out again from the moved ends with the same function, so the
        // comparison can be exact. The lines have to follow on the move itself, without waiting
        // for a tick.
        for (int seg : uc::segmentsOf(board(), p)) {
            const auto& ends = board().segments[size_t(seg)];
            const uc::Lay lay = uc::layOf(board().points[size_t(ends.start)], board().points[size_t(ends.end)]);
            EXPECT_EQ(screen->lines()[size_t(seg)]->m_pLineSprite->getPosition(), eng::Vec2(lay.middle.x, lay.middle.y));
            EXPECT_EQ(screen->lines()[size_t(seg)]->m_pLineSprite->getScaleX(), lay.xScale);
        }
        up(c.to);
        EXPECT_EQ(screen->touchPoint(), nullptr);
    }
}

TEST_F(UnCrossTest, WhileDraggingSegmentsTurnRedWithinATenthOfASecondAndBack) {
    // Apart: a flat segment and an upright one to its right.
    useStages({kApart});
    ASSERT_NE(enter(1), nullptr);
    world.runFor(1.0);
    EXPECT_EQ(redSprites(), (std::vector<bool>{false, false}));
    // Picks up the right end of the flat segment.
    down({300, 100});
    ASSERT_TRUE(screen->touchMove());
    // The flat segment now runs to x = 500 at height 100 and meets the upright one, which goes
    // from 50 to 300, at (400, 100).
    move({500, 100});  // across the upright one
    world.runFor(0.1);
    EXPECT_EQ(redSprites(), (std::vector<bool>{true, true}));
    // The crossing is undone but the finger is still down. Only a lift can clear, so the stage
    // stays open and the drag can go on.
    move({300, 100});
    world.runFor(0.1);
    EXPECT_EQ(redSprites(), (std::vector<bool>{false, false}));
    move({500, 100});
    up({500, 100});  // the lift checks at once
    // No time runs between the lift and this check apart from its own step, so the red comes from
    // the lift and not from the next tick.
    EXPECT_EQ(redSprites(), (std::vector<bool>{true, true}));
    EXPECT_FALSE(screen->complete());
    EXPECT_EQ(plays("sound/Button"), 1);
    // Without a drag the tick leaves the colours alone.
    world.runFor(0.3);
    EXPECT_EQ(redSprites(), (std::vector<bool>{true, true}));
}

TEST_F(UnCrossTest, ATapOnEmptyBoardPicksNothingPlaysNothingButChecksTheBoard) {
    useStages({kApart, kCross});
    struct Case {
        int stage;
        bool clears;
    };
    // The stage with the crossing comes first, so the expected number of win sounds holds even if
    // the counts carry over to the second round.
    for (const Case c : {Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        goThrough({eGAME_STATE_START});
        ASSERT_NE(enter(c.stage), nullptr);
        // Taken before the tap, so only a sound played by the tap itself makes a difference.
        const int buttons = plays("sound/Button");
        // At (600, 700) the tap is far from every point of both stages, none of which lies beyond
        // 500 on either axis.
        tap(Cell{600, 700});
        EXPECT_EQ(screen->touchPoint(), nullptr);
        EXPECT_EQ(plays("sound/Button"), buttons);
        EXPECT_EQ(screen->complete(), c.clears);
        // Long enough for the win sound, which follows a clear after 0.1 s.
        world.runFor(0.15);
        EXPECT_EQ(plays("sound/Win"), c.clears ? 1 : 0);
        hub->fnChangeState(eGAME_STATE_START);  // the screen goes with its state
    }
}

TEST_F(UnCrossTest, AHintRemovesThePointTheRulesChooseWithItsLoneNeighboursForItsPrice) {
    ASSERT_NE(enter(5), nullptr);
    world.runFor(1.5);
    GameUserData* user = GameUserData::getShareGameUserData();
    user->setCoinCount(50);
    const size_t points = screen->points().size();
    // 50 coins do not pay for a hint of 100, and the refusal must leave both the board and the
    // coins alone.
    EXPECT_FALSE(screen->Use_Hint(100));
    EXPECT_EQ(screen->points().size(), points);
    EXPECT_EQ(user->getCoinCount(), 50);

    user->setCoinCount(150);
    const uc::Board before = board();
    // The expected result comes from the rules themselves on a copy: hintPoint chooses from the
    // current crossings, then deletePoint changes the copy and returns what it removed. The screen
    // has to arrive at the same board.
    const int chosen = uc::hintPoint(before, screen->game().crossings());
    ASSERT_GE(chosen, 0);
    uc::Board expected = before;
    const uc::Removal removal = uc::deletePoint(expected, chosen);
    // Kept only to compare addresses. The hint may destroy this sprite, so the pointer must not be
    // followed afterwards.
    const eng::Sprite* gone = screen->points()[size_t(chosen)];
    // Reports are counted from this mark on, which leaves out those of entering the stage.
    const size_t calls = hubtest::hostCallCount();
    const size_t children = screen->boardNode()->getChildrenCount();
    ASSERT_TRUE(screen->Use_Hint(100));
    EXPECT_EQ(user->getCoinCount(), 50);
    EXPECT_EQ(reports("use_hint_100", calls), 1);
    EXPECT_EQ(screen->hintCount(), 1);
    EXPECT_EQ(board().points, expected.points);
    // points and lines have to shrink with the board, since they are indexed by the same numbers.
    EXPECT_EQ(screen->points().size(), points - removal.points.size());
    EXPECT_EQ(screen->lines().size(), before.segments.size() - removal.segments.size());
    EXPECT_EQ(std::find(screen->points().begin(), screen->points().end(), gone), screen->points().end());
    for (size_t p = 0; p < screen->points().size(); ++p)
        EXPECT_EQ(screen->points()[p]->getPosition(), eng::Vec2(board().points[p].x, board().points[p].y));
    // The colours are refreshed by the hint itself, so segments that lost their crossing do not
    // stay red.
    EXPECT_EQ(redSprites(), screen->game().crossings().red);
    // Each vanished point leaves a copy that grows and fades, then goes.
    EXPECT_EQ(screen->boardNode()->getChildrenCount(),
              children - removal.points.size() - removal.segments.size() + removal.points.size());
    world.runFor(0.26);
    // The copies have the points' layer but can be told apart by their running action. By 0.26 s
    // they have faded out completely, though they are still children.
    for (eng::Node* child : screen->boardNode()->getChildren())
        if (child->getNumberOfRunningActions() > 0 && child->getLocalZOrder() == 100) {
            EXPECT_EQ(child->getOpacity(), 0);
        }
    world.runFor(0.3);
    // After a further 0.3 s the copies are gone too, and the board has lost exactly the removed
    // points and lines.
    EXPECT_EQ(screen->boardNode()->getChildrenCount(), children - removal.points.size() - removal.segments.size());
    EXPECT_FALSE(screen->complete());
}

TEST_F(UnCrossTest, AHintWithNothingCrossingOrAfterTheClearChargesNothing) {
    useStages({kApart, kCross});
    GameUserData* user = GameUserData::getShareGameUserData();
    ASSERT_NE(enter(1), nullptr);
    user->setCoinCount(500);
    // The 500 coins would be enough, so it is the lack of a crossing that refuses the hint.
    EXPECT_FALSE(screen->Use_Hint(100));
    EXPECT_EQ(screen->points().size(), 4u);
    EXPECT_EQ(user->getCoinCount(), 500);
    goThrough({eGAME_STATE_START});
    // The X: a hint takes one stroke with its far end, which clears it without a touch.
    ASSERT_NE(enter(2), nullptr);
    // All four points tie, so point 0 goes, and with it its stroke and the far end at (500, 500).
    // The other stroke keeps its two points.
    ASSERT_TRUE(screen->Use_Hint(100));
    EXPECT_EQ(user->getCoinCount(), 400);
    EXPECT_EQ(screen->points().size(), 2u);
    EXPECT_TRUE(screen->complete());
    // After the clear the hint is refused before any coins are taken, so the balance stays at 400.
    EXPECT_FALSE(screen->Use_Hint(100));
    EXPECT_EQ(user->getCoinCount(), 400);
    world.runFor(0.12);
    EXPECT_EQ(plays("sound/Win"), 1);
    // A clear by hint keeps the same pause before the result panel as one by touch.
    EXPECT_GT(runToHandOver(2.5), 1.5);
}

TEST_F(UnCrossTest, ThePanelsHintIsRefusedOnStageOneAndTakenLaterAndAHintLetsGoOfAHeldPoint) {
    GameUserData* user = GameUserData::getShareGameUserData();
    ASSERT_NE(enter(1), nullptr);
    user->setCoinCount(500);
    const size_t tutorial = screen->points().size();
    // hub->fnHint is the way through the panel. It adds the stage-one refusal, where the earlier
    // tests call Use_Hint directly with a price.
    hub->fnHint();
    EXPECT_EQ(screen->points().size(), tutorial);
    EXPECT_EQ(user->getCoinCount(), 500);

    build(5);
    world.runFor(1.5);
    const size_t points = screen->points().size();
    // The finger stays down on purpose, so that the hint comes in the middle of a drag.
    down(at(0));
    ASSERT_NE(screen->touchPoint(), nullptr);
    hub->fnHint();
    EXPECT_LT(screen->points().size(), points);
    // The panel's hint costs 100.
    EXPECT_EQ(user->getCoinCount(), 400);
    // The held point may be gone: the drag ends with the hint, and the finger moves nothing after.
    EXPECT_EQ(screen->touchPoint(), nullptr);
    EXPECT_FALSE(screen->touchMove());
    // Taken after the hint, because the hint itself already changed the points.
    const auto before = board().points;
    move({300, 300});
    EXPECT_EQ(board().points, before);
    up({300, 300});
    // The lift has no point to let go of, so the button sound stays out.
    EXPECT_EQ(plays("sound/Button"), 0);
}

TEST_F(UnCrossTest, ARestartTakesTheHintsAgainForFreeInANewColour) {
    ASSERT_NE(enter(5), nullptr);
    GameUserData* user = GameUserData::getShareGameUserData();
    user->setCoinCount(1000);
    const size_t start = screen->points().size();
    ASSERT_TRUE(screen->Use_Hint(100));
    ASSERT_TRUE(screen->Use_Hint(100));
    ASSERT_EQ(user->getCoinCount(), 800);
    // Two restarts in a row: the hints taken again on the first must not be lost or counted twice
    // on the second.
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE("restart " + std::to_string(restart));
        // The freshly loaded layout decides again which points go.
        const auto lines = GameData::getShareGameData()->fnGetUnCrossLines();
        // Built at the screen's own scale, so the points are equal to the last bit and can be
        // compared exactly.
        uc::Game fresh(*uc::buildStage(lines, 5, uctest::viewScale(*screen)).board);
        fresh.hint();
        fresh.hint();
        // The first restart draws colour 1 and the second colour 3, so each restart changes the
        // colour.
        const eng::Color3B colour = kStageColours[size_t(restart) * 2 + 1];
        eng::Random::instance().pushScripted({restart * 2 + 1});
        const size_t calls = hubtest::hostCallCount();
        hub->fnStageReset();
        EXPECT_EQ(screen->lineColour(), colour);
        EXPECT_EQ(screen->hintCount(), 2);
        EXPECT_EQ(board().points, fresh.board().points);
        EXPECT_LT(screen->points().size(), start);
        // Hints taken again are reported with the price 0, which goes with the unchanged 800 coins
        // below.
        EXPECT_EQ(reports("use_hint_0", calls), 2);
        EXPECT_EQ(user->getCoinCount(), 800);
        // Lines that still cross are red, so only the others can show the stage's colour.
        for (const auto& line : screen->lines())
            if (line->m_pLineSprite->getColor() != UnCrossGamePlay::kCrossColour) {
                EXPECT_EQ(line->m_pLineSprite->getColor(), colour);
            }
    }
    // The next stage starts without hints.
    screen->fnStageCreate(false);
    // The count belongs to one stage. If it were carried over, the next stage would open with
    // points already missing.
    EXPECT_EQ(screen->hintCount(), 0);
}

TEST_F(UnCrossTest, OnStageOneTheHandDragsFromBesideTheFourthPointAndHidesWhileAPointIsHeld) {
    ASSERT_NE(enter(1), nullptr);
    const eng::Sprite* hand = screen->tutorialHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getParent(), screen->boardNode());
    EXPECT_EQ(hand->getLocalZOrder(), 200);
    // A copy of the fourth point's place, used as the origin for the whole movement of the hand.
    const eng::Vec2 p = screen->points()[3]->getPosition();
    EXPECT_EQ(hand->getPosition(), p + eng::Vec2(58.f, -42.f));
    EXPECT_EQ(hand->getOpacity(), 0);
    // The hand first fades in for 0.2 s and moves after that.
    world.runFor(0.2);
    EXPECT_NEAR(hand->getOpacity(), 255, 5);
    world.runFor(1.0);
    // From its start at (58, -42) beside the point the hand goes to (400, 142), which is 342 to
    // the right and 184 up.
    EXPECT_NEAR(hand->getPositionX(), p.x + 400.f, 0.5f);
    EXPECT_NEAR(hand->getPositionY(), p.y + 142.f, 0.5f);
    world.runFor(0.52);  // faded out and back at its start
    EXPECT_EQ(hand->getPosition(), p + eng::Vec2(58.f, -42.f));
    EXPECT_LT(hand->getOpacity(), 60);

    // Picked: gone; a drag that leaves a crossing brings it back from where the fourth point is now.
    down(at(0));
    // The hand hides as soon as a point is held, whichever point it is and not only the one it
    // shows.
    EXPECT_FALSE(hand->isVisible());
    move({120, 120});
    up({120, 120});
    // Without a crossing the lift would have cleared the stage, and the check of the hand would
    // say nothing about a drag that leaves it open.
    ASSERT_TRUE(screen->game().crossings().any());
    EXPECT_TRUE(hand->isVisible());
    down(at(3));
    move({200, 500});
    up({200, 500});
    ASSERT_TRUE(screen->game().crossings().any());
    // The fourth point itself has moved, so the hand's start has to be taken again from its sprite
    // and not from the place it had when the stage was built.
    EXPECT_EQ(hand->getPosition(), screen->points()[3]->getPosition() + eng::Vec2(58.f, -42.f));
    EXPECT_TRUE(hand->isVisible());
    // Past stage 1 it stays hidden.
    build(2);
    EXPECT_FALSE(hand->isVisible());
}

TEST_F(UnCrossTest, WithFewerThanFourPointsStageOneShowsNoHand) {
    // A closed triangle: its six ends meet in three corners, so there is no point at index 3 for
    // the hand to start from.
    useStages({row(1, "100#100#500#500^500#500#100#500^100#500#100#100")});
    ASSERT_NE(enter(1), nullptr);
    ASSERT_EQ(screen->points().size(), 3u);
    // No hand exists at all in this case, so code that uses it has to expect null.
    EXPECT_EQ(screen->tutorialHand(), nullptr);
}

TEST_F(UnCrossTest, AStageBeyondTheFileIsNotBuiltAndNothingClearsIt) {
    ASSERT_NE(enter(6), nullptr);
    // The sample file has five stages, so 6 is the first number past its end.
    EXPECT_TRUE(world.logged("### uncross stage 6 is not in the stage file (5 stages) ###"));
    EXPECT_FALSE(screen->game().built());
    EXPECT_TRUE(screen->points().empty());
    EXPECT_TRUE(screen->lines().empty());
    // A tap on an empty board normally checks for a clear, and a board without segments has no
    // crossing. The unbuilt game has to refuse it.
    world.tap({360.f, 700.f});  // the board's middle
    world.step();
    EXPECT_FALSE(screen->complete());
    // The price is 0, so this is refused for the lack of a stage and not for the lack of coins.
    EXPECT_FALSE(screen->Use_Hint(0));
    world.runFor(0.5);
    EXPECT_EQ(plays("sound/Win"), 0);
    // The screen leaves by itself, so the player is not left on a board that can never be cleared.
    EXPECT_NE(hub->getGameState(), eGAME_STATE_UNCROSS);  // back towards the aquarium
    // Runs on through the change of state, so that anything still scheduled by the refused screen
    // comes due within the test.
    world.runFor(2.0);
}

TEST_F(UnCrossTest, EqualEndsLieFlatWithNoLengthAndNoNaNReachesANode) {
    // The equal ends of the first segment are points 0 and 1, so the long segment has points 2 and
    // 3, the last being (500, 100).
    useStages({row(1, "200#600#200#600^100#100#500#100^300#300#300#300")});
    ASSERT_NE(enter(1), nullptr);
    world.runFor(1.5);
    for (const auto& line : screen->lines()) {
        // Everything that a division by a zero length could reach is looked at: rotation, length
        // and both coordinates.
        for (float v : {line->m_pLineSprite->getRotation(), line->m_pLineSprite->getScaleX(),
                        line->m_pLineSprite->getPositionX(), line->m_pLineSprite->getPositionY()})
            EXPECT_FALSE(std::isnan(v));
    }
    EXPECT_EQ(screen->lines()[0]->m_pLineSprite->getRotation(), 0.f);
    EXPECT_EQ(screen->lines()[0]->m_pLineSprite->getScaleX(), 0.f);
    // Dragged onto its own other end, a segment shrinks to nothing and lies flat.
    ASSERT_EQ(at(3), (Cell{500, 100}));
    down(at(3));
    // Puts point 3 exactly on point 2, so the length becomes zero during a drag and not from the
    // stage file.
    move({100, 100});
    EXPECT_EQ(screen->lines()[1]->m_pLineSprite->getRotation(), 0.f);
    EXPECT_EQ(screen->lines()[1]->m_pLineSprite->getScaleX(), 0.f);
    up({100, 100});
}

TEST_F(UnCrossTest, MissingPicturesLeaveTheirPartsOutWithoutACrash) {
    dropFrames([](const std::string& frame) { return frame != "choice_line.png"; });
    ASSERT_NE(enter(2), nullptr);
    ASSERT_TRUE(screen->game().built());
    // The list keeps one entry for each point and fills it with null when the picture is missing.
    // Indexes still match the board, and code that walks the list has to test each entry.
    for (eng::Sprite* point : screen->points()) EXPECT_EQ(point, nullptr);
    tap(Cell{300, 300});
    // The rules work without any picture, so the hint succeeds, and removing a point has to cope
    // with having no sprite to copy or fade.
    EXPECT_TRUE(screen->Use_Hint(0));
    // Gives ticks and animations time to run over the missing parts.
    world.runFor(3.0);
}

}  // namespace
