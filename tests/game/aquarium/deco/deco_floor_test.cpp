// The decoration floor test on plain data: the probe points, the outward triangle search from the probe
// memory, the two placement rules and their log lines, on small floors written beside the tests.
#include <gtest/gtest.h>

#include <algorithm>

#include "aquarium/deco/deco_floor_rules.h"
#include "base/game_math.h"
#include "engine/log.h"

namespace {

using Triangle = std::vector<eng::Vec2>;

// A floor of two triangles splitting the box (x0, 0)..(x1, 100) along its rising diagonal.
std::vector<Triangle> boxFloor(float x0, float x1) {
    // Triangle 0 lies below the diagonal and triangle 1 above it, and the expected indices in the
    // tests rest on that order. For the box 0..400 the diagonal is 50 high at x = 200, so (200,
    // 20) falls in triangle 0 and (200, 80) in triangle 1.
    return {{{x0, 0.f}, {x1, 0.f}, {x1, 100.f}}, {{x0, 0.f}, {x1, 100.f}, {x0, 100.f}}};
}

// Plain data behind one floor cell, and the owner of its triangles. `width` is the picture width
// compared with the decoration's and is independent of x0..x1: the narrow cell below spans 400
// units yet has a width of 60.
struct FloorFixtureCell {
    int32_t number;
    bool part;
    float x0, x1;
    float width;
    std::vector<Triangle> triangles;
};

// Builds the test's view of the cells; `cells` must outlive the result.
std::vector<lumareef::tagDECOFLOORCELL> view(const std::vector<FloorFixtureCell>& cells) {
    std::vector<lumareef::tagDECOFLOORCELL> out;
    for (const FloorFixtureCell& c : cells) {
        lumareef::tagDECOFLOORCELL cell;
        cell.nNumber = c.number;
        cell.bPart = c.part;
        // The heights 0 and 100 repeat those of boxFloor, so the bounds enclose both triangles
        // exactly; change them together.
        cell.BoundsMin = {c.x0, 0.f};
        cell.BoundsMax = {c.x1, 100.f};
        cell.fWidth = c.width;
        cell.nTriangles = int32_t(c.triangles.size());
        // The lambda keeps this pointer by value, so it stays good after the loop variable is
        // gone, but only while the fixture vector lives and is not resized.
        const std::vector<Triangle>* triangles = &c.triangles;
        // The index is used unchecked, so whoever asks must keep it within 0..nTriangles - 1.
        cell.holds = [triangles](int32_t i, eng::Vec2 p) {
            return GameMath::getShareGameMath()->fnPolygonInOutCheck(p, (*triangles)[size_t(i)], false);
        };
        out.push_back(std::move(cell));
    }
    return out;
}

class DecoFloorTest : public ::testing::Test {
protected:
    void SetUp() override { eng::LogCapture::instance().setEchoToStderr(false); }
};

// The corners stand half the scaled width to either side of the moved anchor and at its height: 80
// * 0.5 / 2 = 20, so 110 gives 130 and 90.
TEST_F(DecoFloorTest, ProbesAreTheAnchorAndTheTwoBottomCorners) {
    const lumareef::DecoProbePoints p = lumareef::fnDecoProbePoints({100.f, 50.f}, {10.f, -5.f}, 80.f, 0.5f);
    EXPECT_EQ(p[lumareef::eDECO_PROBE_ANCHOR], eng::Vec2(110.f, 45.f));
    EXPECT_EQ(p[lumareef::eDECO_PROBE_RIGHT], eng::Vec2(130.f, 45.f));
    EXPECT_EQ(p[lumareef::eDECO_PROBE_LEFT], eng::Vec2(90.f, 45.f));
}

TEST_F(DecoFloorTest, SearchSpreadsOutwardFromTheRememberedTriangle) {
    std::vector<int32_t> tested;
    lumareef::tagDECOFLOORCELL cell;
    cell.nNumber = 4;
    cell.fWidth = 720.f;
    cell.nTriangles = 10;
    // The answer depends on the index alone, so the probe's position plays no part and the
    // recorded list shows purely the order of the search.
    cell.holds = [&tested](int32_t i, eng::Vec2) {
        tested.push_back(i);
        return i == 7;
    };
    lumareef::DecoProbeMemory memory{};
    // The memory names this very cell, number 4, so the search starts from triangle 5 instead of
    // treating the cell as a new one.
    memory[lumareef::eDECO_PROBE_ANCHOR] = {4, 5};
    lumareef::DecoProbeFlags flags{false, true, true};  // only the anchor is still looked for
    std::vector<std::string> log;
    lumareef::fnDecoAreaCheck(cell, lumareef::fnDecoProbePoints({}, {}, 10.f, 1.f), 10.f, memory, flags, log);
    // The remembered triangle is asked twice, then the search widens by one on each side, the
    // lower index first: 4 and 6, then 3 and 7. The two probes already flagged as found add no
    // entries.
    EXPECT_EQ(tested, (std::vector<int32_t>{5, 5, 4, 6, 3, 7}));
    EXPECT_TRUE(flags[lumareef::eDECO_PROBE_ANCHOR]);
    // The memory moves on to the triangle that held, so a later search starts at 7.
    EXPECT_EQ(memory[lumareef::eDECO_PROBE_ANCHOR], (lumareef::tagDECOPROBEMEMORY{4, 7}));
    EXPECT_EQ(log.back(), "### deco in 1 - 2 7 ###");
    EXPECT_EQ(log.front(), "### deco out 1 - 1 ###");
}

TEST_F(DecoFloorTest, RememberedIndexPastAnotherCellsTrianglesIsNeverTested) {
    // Two cells may share a number; the memory of the one with more triangles must not run past this one.
    lumareef::tagDECOFLOORCELL cell;
    cell.nNumber = 3;
    cell.fWidth = 720.f;
    cell.nTriangles = 2;
    std::vector<int32_t> tested;
    cell.holds = [&tested](int32_t i, eng::Vec2) {
        tested.push_back(i);
        // Every index is accepted here, so a query past the end would pass as a hit; only the
        // recorded list can reveal it.
        return true;
    };
    lumareef::DecoProbeMemory memory{};
    // Index 2 is one past the end of this cell, whose triangles are 0 and 1, while the cell number
    // 3 matches and so makes the memory look usable.
    memory.fill({3, 2});
    lumareef::DecoProbeFlags flags{};
    std::vector<std::string> log;
    lumareef::fnDecoAreaCheck(cell, lumareef::fnDecoProbePoints({}, {}, 10.f, 1.f), 10.f, memory, flags, log);
    for (const int32_t i : tested) EXPECT_TRUE(i >= 0 && i < 2) << i;
    // t - 1 = 1 is inside again, so every probe is found on the last triangle.
    EXPECT_EQ(flags, (lumareef::DecoProbeFlags{true, true, true}));
    EXPECT_EQ(memory[lumareef::eDECO_PROBE_LEFT], (lumareef::tagDECOPROBEMEMORY{3, 1}));
}

TEST_F(DecoFloorTest, NewCellIsRememberedWithTheTriangleFound) {
    const std::vector<FloorFixtureCell> cells{{7, false, 0.f, 400.f, 720.f, boxFloor(0.f, 400.f)}};
    // Zeroed memory names cell 0, not 7, so the cell counts as new. That is why the log lines
    // below read "in 2" and not "in 1".
    lumareef::DecoProbeMemory memory{};
    lumareef::DecoProbeFlags flags{};
    std::vector<std::string> log;
    // All three probes (160..240, 20) lie under the diagonal, in triangle 0.
    lumareef::fnDecoAreaCheck(view(cells)[0], lumareef::fnDecoProbePoints({200.f, 20.f}, {}, 80.f, 1.f), 80.f, memory, flags, log);
    EXPECT_EQ(flags, (lumareef::DecoProbeFlags{true, true, true}));
    EXPECT_EQ(memory[lumareef::eDECO_PROBE_ANCHOR], (lumareef::tagDECOPROBEMEMORY{7, 0}));
    EXPECT_EQ(memory[lumareef::eDECO_PROBE_RIGHT], (lumareef::tagDECOPROBEMEMORY{7, 0}));
    EXPECT_EQ(memory[lumareef::eDECO_PROBE_LEFT], (lumareef::tagDECOPROBEMEMORY{7, 0}));
    // One line for each probe, ending in the triangle found. The left corner is the tightest: at x
    // = 160 the diagonal is 40 high, still above the probe's 20.
    EXPECT_EQ(log, (std::vector<std::string>{"### deco in 2 0 ###", "### deco in 2 0 ###", "### deco in 2 0 ###"}));
}

TEST_F(DecoFloorTest, StepsByRuleAndFloor) {
    // Two cells side by side: "AllDeco" cell 1 over x 0..400 and "DecoPart" cell 2 over x 400..800;
    // cell 3 is too narrow for the decoration (its picture 60 wide against the decoration's 80).
    const std::vector<FloorFixtureCell> twoCells{{1, false, 0.f, 400.f, 720.f, boxFloor(0.f, 400.f)},
                                                 {2, true, 400.f, 800.f, 720.f, boxFloor(400.f, 800.f)}};
    const std::vector<FloorFixtureCell> narrow{{3, false, 0.f, 400.f, 60.f, boxFloor(0.f, 400.f)}};
    // Three "AllDeco" cells of 200 each: a decoration 300 wide spans all three.
    const std::vector<FloorFixtureCell> threeCells{{1, false, 0.f, 200.f, 720.f, boxFloor(0.f, 200.f)},
                                                   {2, false, 200.f, 400.f, 720.f, boxFloor(200.f, 400.f)},
                                                   {3, false, 400.f, 600.f, 720.f, boxFloor(400.f, 600.f)}};
    // One step on one floor. A null `cells` stands for a floor without cells, and `line` is the
    // verdict expected as the last log entry.
    struct Case {
        const char* name;
        int32_t rule;
        const std::vector<FloorFixtureCell>* cells;
        eng::Vec2 anchor;
        float width;
        bool accepted;
        const char* line;
        // The entries come in the order anchor, right corner, left corner, each as cell number and
        // triangle. {0, 0} means that the probe was not found.
        lumareef::DecoProbeMemory memory;  // afterwards
    };
    // Rule 1 needs all three probes in one cell, while rule 2 may gather them from several. With
    // the anchor at 780 the right corner is at 820, past the floor's end at 800; with 380 it is at
    // 420, in the next cell. Both steps are refused, yet the probes that were found stay
    // remembered. Under rule 2 the probes 300, 450 and 150 land in cells 2, 3 and 1.
    const Case cases[] = {
        {"rule 1 on the first cell", 1, &twoCells, {200.f, 30.f}, 80.f, true, "### deco in 1 ###",
         {{{1, 0}, {1, 0}, {1, 0}}}},
        {"rule 1 on a part cell", 1, &twoCells, {600.f, 30.f}, 80.f, true, "### deco in 2 ###",
         {{{2, 0}, {2, 0}, {2, 0}}}},
        {"anchor on, right corner off the floor", 1, &twoCells, {780.f, 30.f}, 80.f, false, "### deco out ###",
         {{{2, 0}, {0, 0}, {2, 0}}}},
        {"anchor on cell 1, a corner on cell 2", 1, &twoCells, {380.f, 30.f}, 80.f, false, "### deco out ###",
         {{{1, 0}, {0, 0}, {1, 0}}}},
        {"rule 2 across three cells", 2, &threeCells, {300.f, 20.f}, 300.f, true, "### deco in 3 ###",
         {{{2, 0}, {3, 0}, {1, 0}}}},
        {"rule 2 skips part cells", 2, &twoCells, {600.f, 30.f}, 80.f, false, "### deco out ###", {}},
        {"a cell narrower than the decoration", 1, &narrow, {200.f, 30.f}, 80.f, false, "### deco out ###", {}},
        {"rule 0 never moves", 0, &twoCells, {200.f, 30.f}, 80.f, false, "### deco out ###", {}},
        {"rule 3 never moves", 3, &twoCells, {200.f, 30.f}, 80.f, false, "### deco out ###", {}},
        {"no cells", 1, nullptr, {200.f, 30.f}, 80.f, false, "### deco out ###", {}},
    };
    // A named object of the same const type keeps the conditional below an lvalue. With a
    // temporary in its place the chosen vector would be copied, and the pointers taken by view()
    // would dangle once the statement ended.
    const std::vector<FloorFixtureCell> none;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<lumareef::tagDECOFLOORCELL> cells = view(c.cells ? *c.cells : none);
        // Fresh for each case, since a step also writes to the memory when it refuses.
        lumareef::DecoProbeMemory memory{};
        std::vector<std::string> log;
        const lumareef::tagDECOFLOORRESULT r =
            lumareef::fnDecoFloorStep(c.rule, cells, lumareef::fnDecoProbePoints(c.anchor, {}, c.width, 1.f), c.width, memory, log);
        EXPECT_EQ(r.bAccepted, c.accepted);
        // Stops the test here, because back() on an empty vector is undefined.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), c.line);
        // The verdict is logged once for the whole step, apart from the lines of the single
        // probes.
        EXPECT_EQ(std::count(log.begin(), log.end(), std::string(c.line)), 1);
        EXPECT_EQ(memory, c.memory);
    }
}

TEST_F(DecoFloorTest, RuleOneTriesTheRememberedCellFirst) {
    // Both cells cover the same floor; the memory points at the second, so the first is never asked.
    const std::vector<FloorFixtureCell> cells{{1, false, 0.f, 400.f, 720.f, boxFloor(0.f, 400.f)},
                                              {2, false, 0.f, 400.f, 720.f, boxFloor(0.f, 400.f)}};
    std::vector<lumareef::tagDECOFLOORCELL> floor = view(cells);
    int32_t firstAsked = 0;
    // Counts the call and then answers yes, so the first cell would win if it were asked; only the
    // order of the cells can keep the count at zero.
    floor[0].holds = [&firstAsked](int32_t, eng::Vec2) { return ++firstAsked, true; };
    lumareef::DecoProbeMemory memory;
    // Triangle 1 is the upper one. The probes at x = 160..240 and y = 80 lie above the diagonal,
    // which reaches 60 at x = 240, so the remembered triangle really holds them.
    memory.fill({2, 1});
    std::vector<std::string> log;
    const lumareef::tagDECOFLOORRESULT r =
        lumareef::fnDecoFloorStep(1, floor, lumareef::fnDecoProbePoints({200.f, 80.f}, {}, 80.f, 1.f), 80.f, memory, log);
    EXPECT_TRUE(r.bAccepted);
    EXPECT_EQ(firstAsked, 0);
    // Each probe logs two hits on triangle 1, and the verdict follows. No line comes from the
    // first cell.
    EXPECT_EQ(log, (std::vector<std::string>{"### deco in 1 - 1 1 ###", "### deco in 1 - 2 1 ###",
                                             "### deco in 1 - 1 1 ###", "### deco in 1 - 2 1 ###",
                                             "### deco in 1 - 1 1 ###", "### deco in 1 - 2 1 ###",
                                             "### deco in 1 ###"}));
}

}  // namespace
