// FillOneLine screen: the stroke rule through the touch handlers, the drawn pieces, the tutorial hand, the tile
// pool, the stage rule and bad stage data.
#include <gtest/gtest.h>

#include "data/records/line_stage_records.h"
#include "engine/ui/button.h"
#include "fill_one_line_fixture.h"

namespace {

using namespace filltest;

// Stage 1 of the sample pack: 0#1#2#5#4#3#6#7#8 on 3 x 3.
const Path kStageOne = cells({0, 1, 2, 5, 4, 3, 6, 7, 8}, 3);

class FillScreen : public FillScreenTest {
protected:
    int fillSounds() const { return flowtest::soundPlays(world, "sound/fill"); }
    const tagFILLTILEINFO& tile(Cell c) const { return *screen->fnGetFillTileInfoAtMapPos(c); }
    static bool shown(const eng::Sprite* s) { return s != nullptr && s->isVisible(); }
};

TEST_F(FillScreen, StrokeRuleThroughTheTouchHandlers) {
    ASSERT_NE(enter(1), nullptr);
    const Path start = {{0, 0}, {1, 0}, {2, 0}, {2, 1}};
    enum Touch { kDragOnto, kBeganOn, kEndedOn };
    struct Case {
        const char* name;
        Touch touch;
        Cell cell;
        Path after;
    };
    const Case cases[] = {
        {"drag onto the second-to-last cell", kDragOnto, {2, 0}, {{0, 0}, {1, 0}, {2, 0}}},
        {"drag onto an older cell", kDragOnto, {1, 0}, start},
        {"drag onto the last cell", kDragOnto, {2, 1}, start},
        {"touch-began on the start cell", kBeganOn, {0, 0}, {{0, 0}}},
        {"touch-ended on an older cell", kEndedOn, {1, 0}, {{0, 0}, {1, 0}}},
        {"drag onto a cell not next to the end", kDragOnto, {0, 1}, start},
        {"drag onto the next cell", kDragOnto, {2, 2}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen->fnStageCreate(false);
        draw(start);
        ASSERT_EQ(screen->getPath(), start);
        const int sounds = fillSounds();
        switch (c.touch) {
            case kDragOnto:
                world.touchDown(at(start.back()));
                world.touchMove(at(c.cell));
                break;
            case kBeganOn:
                world.touchDown(at(c.cell));
                break;
            case kEndedOn:
                world.touchDown({700.f, 60.f});  // off the board
                world.touchUp(at(c.cell));
                break;
        }
        EXPECT_EQ(screen->getPath(), c.after) << text(screen->getPath());
        // Only a cell joining the path sounds.
        EXPECT_EQ(fillSounds(), sounds + (c.after.size() > start.size() ? 1 : 0));
        if (c.touch != kEndedOn) world.touchUp({700.f, 60.f});
        world.step();
        // Every cell on the path, and only those, is filled.
        for (const tagFILLTILEINFO* t : screen->getSolutionTiles()) {
            const bool onPath = std::find(screen->getPath().begin(), screen->getPath().end(), t->m_MapPos) !=
                                screen->getPath().end();
            EXPECT_EQ(t->m_bFilled, onPath) << text({t->m_MapPos});
        }
    }
}

TEST_F(FillScreen, PiecesTurnToThePath) {
    ASSERT_NE(enter(1), nullptr);
    // A lone start cell shows its start block only.
    EXPECT_TRUE(shown(tile({0, 0}).m_pSlot[eFILL_SLOT_START]));
    EXPECT_FALSE(shown(tile({0, 0}).m_pSlot[eFILL_SLOT_END]));

    draw({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    struct Expect {
        Cell cell;
        eFILL_SLOT block;
        eFILL_SLOT line;
        float degrees;
    };
    const Expect pieces[] = {
        {{0, 0}, eFILL_SLOT_END, eFILL_SLOT_LINE_START, 180.f},   // its neighbour on the right
        {{1, 0}, eFILL_SLOT_CURVE, eFILL_SLOT_LINE_CURVE, 0.f},   // joins left and up
        {{1, 1}, eFILL_SLOT_CURVE, eFILL_SLOT_LINE_CURVE, 270.f}, // joins down and left
        {{0, 1}, eFILL_SLOT_END, eFILL_SLOT_LINE_END, 180.f},     // its neighbour on the right
    };
    for (const Expect& e : pieces) {
        SCOPED_TRACE(text({e.cell}));
        const tagFILLTILEINFO& t = tile(e.cell);
        for (int slot = eFILL_SLOT_START; slot <= eFILL_SLOT_LINE_CURVE; ++slot) {
            const bool want = slot == e.block || slot == e.line;
            EXPECT_EQ(shown(t.m_pSlot[slot]), want) << "slot " << slot;
        }
        EXPECT_EQ(t.m_pSlot[e.block]->getRotation(), e.degrees);
        EXPECT_EQ(t.m_pSlot[e.line]->getRotation(), e.degrees);
        EXPECT_EQ(t.m_pSlot[e.block]->getPosition(), t.m_Pos);
    }
    // A straight run drawn leftwards: (1,1) between (2,1) and (0,1).
    screen->fnStageCreate(false);
    draw(Path(kStageOne.begin(), kStageOne.begin() + 6));
    EXPECT_TRUE(shown(tile({1, 1}).m_pSlot[eFILL_SLOT_MIDDLE]));
    EXPECT_EQ(tile({1, 1}).m_pSlot[eFILL_SLOT_MIDDLE]->getRotation(), 180.f);
    // The start block is never turned; the other cells show nothing.
    EXPECT_FALSE(shown(tile({2, 2}).m_pSlot[eFILL_SLOT_START]));
}

TEST_F(FillScreen, TutorialHandTracesTheSolutionAndLeavesTouchesFree) {
    ASSERT_NE(enter(1), nullptr);
    EXPECT_TRUE(screen->fnIsTutorial());
    const eng::Sprite* hand = screen->getTutorialHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getParent(), screen->getBoard());
    EXPECT_EQ(hand->getAnchorPoint(), eng::Vec2(0.16875f, 0.74375f));
    // Frame by frame for two rounds: when the hand stands on each cell of the solution, and when it hides and
    // shows again. Each chained step may start a frame late, so times are held to a frame either way.
    struct Event {
        double at;
        int cell;  // -1: hidden, -2: shown again
    };
    std::vector<Event> events;
    bool visible = hand->isVisible();
    int lastCell = 0;
    for (int frame = 1; frame <= 64 * 7; ++frame) {
        world.step();
        const double now = frame / 64.0;
        if (hand->isVisible() != visible) {
            visible = hand->isVisible();
            events.push_back({now, visible ? -2 : -1});
        }
        for (int i = 0; i < int(kStageOne.size()); ++i) {
            if (i != lastCell && hand->getPosition() == tile(kStageOne[size_t(i)]).m_Pos) {
                events.push_back({now, i});
                lastCell = i;
            }
        }
    }
    // One round: cells 1 to 8, 0.3 s apart; 0.5 s resting on cell 8; 0.5 s hidden; shown on cell 0.
    std::vector<int> order;
    for (const Event& e : events) order.push_back(e.cell);
    const std::vector<int> round = {1, 2, 3, 4, 5, 6, 7, 8, -1, -2, 0};
    ASSERT_GE(order.size(), 2 * round.size()) << ::testing::PrintToString(order);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + long(round.size())), round);
    const double frame = 1.0 / 64;
    for (size_t i = 1; i < round.size(); ++i) {
        SCOPED_TRACE(i);
        const double gap = events[i].at - events[i - 1].at;
        const double want = i < 8 ? 0.3 : i == 8 ? 0.5 : i == 9 ? 0.5 : 0.0;
        EXPECT_NEAR(gap, want, 1.5 * frame);
    }
    EXPECT_EQ(std::vector<int>(order.begin() + long(round.size()), order.begin() + long(2 * round.size())), round);

    // The player draws while the hand moves; the clear takes the hand away.
    draw(kStageOne);
    EXPECT_TRUE(screen->getCleared());
    EXPECT_EQ(screen->getTutorialHand(), nullptr);
    // A later stage has no hand and is no tutorial.
    GameUserData::getShareGameUserData()->fnGameClearCountUpdate(eGAME_NAME_FILL_ONE_LINE);
    screen->fnStageCreate(false);
    EXPECT_EQ(screen->getTutorialHand(), nullptr);
    EXPECT_FALSE(screen->fnIsTutorial());
}

TEST_F(FillScreen, NoHintOnTheTutorialStage) {
    ASSERT_NE(enter(1), nullptr);
    GameUserData::getShareGameUserData()->setCoinCount(500);
    draw(Path(kStageOne.begin(), kStageOne.begin() + 3));
    screen->fnHint(100);
    screen->fnHint(0);
    EXPECT_FALSE(screen->getHintRunning());
    EXPECT_EQ(screen->getPath().size(), 3u);
    EXPECT_EQ(GameUserData::getShareGameUserData()->getCoinCount(), 500);
    for (const tagFILLTILEINFO* t : screen->getSolutionTiles()) EXPECT_FALSE(t->m_bHinted);
}

TEST_F(FillScreen, ScreenLayoutAndBoardFit) {
    ASSERT_NE(enter(1), nullptr);
    // The pool spans the sample pack's widest and tallest stage (8 x 10).
    EXPECT_EQ(screen->getPoolSize(), (lumareef::BoardSize{8, 10}));
    EXPECT_EQ(screen->getTilePool().size(), 80u);
    const eng::Node* area = screen->getPlayArea();
    EXPECT_EQ(area->getParent(), screen);
    EXPECT_EQ(area->getContentSize(), eng::Size(696.f, 928.f));
    EXPECT_EQ(area->getPosition(), eng::Vec2(360.f, 700.f));
    // Scaled to fit between the panel's bars: 781 / 928 with the bar gap of the panel's least form.
    EXPECT_NEAR(area->getScale(), GameUIMgr::getShareGameUIMgr()->fnTopBottomGap() / 928.f, 1e-5);
    const eng::Size cell = screen->getCellSize();
    EXPECT_EQ(screen->getBoard()->getContentSize(), eng::Size(cell.width * 3, cell.height * 3));
    EXPECT_EQ(screen->getBoard()->getScale(), 1.f);
    EXPECT_TRUE(world.logged("### fWScale = 1.000000 ###"));
    // Only the stage's cells show their back pieces.
    int backs = 0;
    for (const auto& t : screen->getTilePool()) backs += shown(t->m_pSlot[eFILL_SLOT_BACK]) ? 1 : 0;
    EXPECT_EQ(backs, 9);
    EXPECT_GE(screen->getSkinNumber(), 1);
    EXPECT_LE(screen->getSkinNumber(), 12);
    // The kind has no undo: the panel offers none to press.
    const eng::ui::Button* undo = GameUIMgr::getShareGameUIMgr()->getGamePlayUI()->getUndoBtn();
    EXPECT_TRUE(undo == nullptr || !undo->isEnabled());
}

TEST_F(FillScreen, ThePoolSpansTheWidestAndTheTallestStageAndTheFitIsLogged) {
    useStages({"1,8,3," + std::string("0#1#2#3#4#5#6#7#15#14#13#12#11#10#9#8#16#17#18#19#20#21#22#23"),
               "2,3,9,0#3#6#9#12#15#18#21#24#25#22#19#16#13#10#7#4#1#2#5#8#11#14#17#20#23#26"});
    ASSERT_NE(enter(1), nullptr);
    EXPECT_EQ(screen->getPoolSize(), (lumareef::BoardSize{8, 9}));
    EXPECT_EQ(screen->getTilePool().size(), 72u);
    // 8 cells of 120 across the 696-wide area: the width decides.
    EXPECT_TRUE(world.logged("### fWScale = 0.725000 ###"));
    GameUserData::getShareGameUserData()->fnGameClearCountUpdate(eGAME_NAME_FILL_ONE_LINE);
    screen->fnStageCreate(false);
    // 9 cells of 120 up the 928-high area: the height decides.
    EXPECT_TRUE(world.logged("### fHScale = 0.859259 ###"));
    EXPECT_NEAR(screen->getBoard()->getScale(), 928.f / 1080.f, 1e-5);
}

// A broken row's size would make a pool of billions of tiles: it is held to 64 a side and the rest still plays.
TEST_F(FillScreen, AHugeStageSizeIsHeldToTheLargestPool) {
    useStages({"1,2,2,0#1#3#2", "2,3,1000000000,0"});
    ASSERT_NE(enter(1), nullptr);
    EXPECT_TRUE(world.logged("### fill board 3 x 1000000000 held to 64 x 64 ###"));
    EXPECT_EQ(screen->getPoolSize(), (lumareef::BoardSize{3, 64}));
    draw(Path{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_TRUE(screen->getCleared());
}

// The hand, the hint replay and the clear run as actions of the screen's own nodes: leaving takes them along.
TEST_F(FillScreen, LeavingMidReplayOrMidClearLeavesNothingRunning) {
    GameUserData::getShareGameUserData()->setCoinCount(500);
    ASSERT_NE(enter(2), nullptr);
    screen->fnHint(100);
    world.runFor(0.5);
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    EXPECT_EQ(hub->getFillOneLineGamePlay(), nullptr);
    world.runFor(1.5);

    hub->fnChangeState(eGAME_STATE_FILL_ONE_LINE);
    screen = hub->getFillOneLineGamePlay();
    ASSERT_NE(screen, nullptr);
    draw(cells({0, 1, 2, 5, 4, 3, 6, 7, 8, 11, 10, 9}, 3));
    ASSERT_TRUE(screen->getCleared());
    world.runFor(0.5);
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    world.runFor(2.0);
    EXPECT_EQ(hub->getFillOneLineGamePlay(), nullptr);
}

TEST_F(FillScreen, StageRuleInNormalTrialAndMissionPlay) {
    struct Case {
        const char* name;
        ePUZZLE_IN_STATE mode;
        int clears;
        int trialClears;
        int stage;  // 0: nothing built
    };
    const Case cases[] = {
        {"normal play: the next stage after the clears", ePUZZLE_IN_STATE_NORMAL, 2, 1, 3},
        {"trial play: the next stage after the trial clears", ePUZZLE_IN_STATE_EXPERIENCE, 2, 1, 2},
        {"mission play without a step: an empty board", ePUZZLE_IN_STATE_DAILY_MISSION, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameUserData* user = GameUserData::getShareGameUserData();
        while (user->fnGetGameClearCount(eGAME_NAME_FILL_ONE_LINE) < c.clears) user->fnGameClearCountUpdate(eGAME_NAME_FILL_ONE_LINE);
        while (user->fnGetGameClearADSCount(eGAME_NAME_FILL_ONE_LINE) < c.trialClears)
            user->fnGameClearADSCountUpdate(eGAME_NAME_FILL_ONE_LINE);
        hub->setPuzzleGameInState(c.mode);
        ASSERT_NE(enter(), nullptr);
        if (c.stage > 0) {
            ASSERT_NE(screen->getStageData(), nullptr);
            EXPECT_EQ(screen->getStageData()->m_nStage, c.stage);
            EXPECT_EQ(screen->getCurrentStage(), c.stage);
        } else {
            EXPECT_EQ(screen->getStageData(), nullptr);
            EXPECT_TRUE(screen->getSolutionTiles().empty());
        }
        hub->fnChangeState(eGAME_STATE_AQUARIUM);
    }
}

// A board without stage cells never counts as complete and its hint gives and takes nothing.
TEST_F(FillScreen, MissingStageLeavesAnEmptyInertBoard) {
    ASSERT_NE(enter(8), nullptr);  // the pack holds seven
    EXPECT_EQ(screen->getStageData(), nullptr);
    EXPECT_TRUE(world.logged("### no stage 8 of FillOneLineGamePlay: back to the aquarium ###"));
    for (const auto& t : screen->getTilePool()) EXPECT_FALSE(shown(t->m_pSlot[eFILL_SLOT_BACK]));
    GameUserData::getShareGameUserData()->setCoinCount(500);
    world.tap({360.f, 700.f});
    screen->fnHint(100);
    EXPECT_FALSE(screen->getCleared());
    EXPECT_EQ(wins(), 0);
    EXPECT_FALSE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    EXPECT_FALSE(screen->getHintRunning());
    EXPECT_EQ(GameUserData::getShareGameUserData()->getCoinCount(), 500);
}

// A stored start cell off the pool leaves the path empty: no start block shows, and the first cell touched, any
// stage cell, becomes the start.
TEST_F(FillScreen, AStartCellOffThePoolLeavesThePathEmptyForTheFirstTouch) {
    // Cell 9 of a 2-wide grid is (1,4), off the 2 x 2 pool; the solution then runs (0,0) (1,0) (1,1) (0,1).
    useStages({"1,2,2,9#0#1#3#2"});
    ASSERT_NE(enter(1), nullptr);
    ASSERT_EQ(screen->getSolutionTiles().size(), 4u);
    EXPECT_TRUE(screen->getPath().empty()) << text(screen->getPath());
    for (const tagFILLTILEINFO* t : screen->getSolutionTiles()) {
        SCOPED_TRACE(text({t->m_MapPos}));
        EXPECT_FALSE(t->m_bFilled);
        EXPECT_FALSE(shown(t->m_pSlot[eFILL_SLOT_START]));
    }
    draw(Path{{1, 1}, {1, 0}, {0, 0}, {0, 1}});
    EXPECT_EQ(screen->getPath(), (Path{{1, 1}, {1, 0}, {0, 0}, {0, 1}})) << text(screen->getPath());
    EXPECT_TRUE(screen->getCleared());
}

TEST_F(FillScreen, BadStageDataGivesAPartialOrEmptyBoardAndNoWin) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool sheet;
        puzzletest::FramePick dropFrame;
        eFILL_SLOT missing;  // a slot the dropped frames leave empty on every cell (eFILL_SLOT_COUNT: none)
        size_t cells;     // stage cells left on the board
        bool playable;    // drawing them clears the stage and hands it over
    };
    const Case cases[] = {
        // Cell 9 of a 2-wide grid is (1,4), off the 2 x 2 pool.
        {"a cell outside the pool is left out", {"1,2,2,0#1#3#9#2"}, true, {}, eFILL_SLOT_COUNT, 4, true},
        {"no sprite sheet: no pieces to touch", {"1,2,2,0#1#3#2"}, false, {}, eFILL_SLOT_BACK, 4, false},
        // Without the lit pieces the clear has no last piece to carry the hand-over; it still comes.
        {"no lit pieces in the sheet", {"1,2,2,0#1#3#2"}, true,
         [](const std::string& name) { return name.find("_on0") != std::string::npos; }, eFILL_SLOT_CLEAR, 4, true},
        {"no curve or line pieces", {"1,2,2,0#1#3#2"}, true,
         [](const std::string& name) {
             return name.find("_curve_") != std::string::npos || name.rfind("fill_line_", 0) == 0;
         },
         eFILL_SLOT_LINE_CURVE, 4, true},
        // Refused as no stage at all; last, since the hub then curtains back to the aquarium.
        {"no cell on the pool", {"1,2,2,-5#40"}, true, {}, eFILL_SLOT_COUNT, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copyContent();
        useStages(c.rows);
        if (!c.sheet) removeContent();
        if (c.dropFrame) dropFrames(c.dropFrame);
        ASSERT_NE(enter(1), nullptr);
        const int before = wins();
        EXPECT_EQ(screen->getSolutionTiles().size(), c.cells);
        if (c.playable) {
            draw(Path{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
            EXPECT_TRUE(screen->getCleared());
            EXPECT_EQ(wins(), before + 1);
            world.runFor(0.075 * 3 + 0.7 + 0.05);
            EXPECT_TRUE(handedOver());
            world.runFor(0.6);  // the panel's own hand-over ends before the next case
        } else {
            world.tap({360.f, 700.f});
            world.drag({300.f, 640.f}, {420.f, 760.f});
            EXPECT_FALSE(screen->getCleared());
            EXPECT_EQ(wins(), before);
        }
        if (c.missing != eFILL_SLOT_COUNT) {
            for (const tagFILLTILEINFO* t : screen->getSolutionTiles()) EXPECT_EQ(t->m_pSlot[c.missing], nullptr);
        }
        hub->fnChangeState(eGAME_STATE_AQUARIUM);
    }
    EXPECT_TRUE(world.logged("### fill stage 1 has no cell on the board ###"));
    EXPECT_TRUE(world.logged("### no stage 1 of FillOneLineGamePlay: back to the aquarium ###"));
}

}  // namespace
