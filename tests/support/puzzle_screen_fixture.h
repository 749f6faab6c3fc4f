// Shared fixture of the puzzle-screen tests: a kind's sample content or stage rows of the test's own in the test's
// content root, a stage entered from the aquarium through the curtain, cells as design points, taps and drags in
// stepped frames, and the run to the clear's hand-over to the result panel.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "base/puzzle_kind_table.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/types.h"
#include "game/core/hub_flow_fixture.h"
#include "puzzles/board_cells.h"

class GamePlayUI;

namespace puzzletest {

using lumareef::Cell;

// One stage file of a kind: where the game reads it and the header line its rows go under.
struct StageFile {
    const char* path;
    const char* header;
};

// What the fixture needs of a kind beside its row of the kinds' table.
struct ScreenKind {
    const lumareef::PuzzleKindEntry& row;
    // The stage table first, then any table read with it (the Hue locks).
    std::vector<StageFile> stageFiles;
    // Folders and files the screen reads besides its stage files (pictures, texts), copied from the sample pack.
    std::vector<const char*> content;
};

// A note through the host's pitch player: its sound file and the pitch as the player was handed it ("1.120000").
struct RisingNote {
    std::string file;
    std::string pitch;
    float value() const { return std::stof(pitch); }
    bool operator==(const RisingNote&) const = default;
};
inline void PrintTo(const RisingNote& note, std::ostream* out) { *out << note.file << " " << note.pitch; }

// A sprite-sheet frame name ("fill_curve_on0001.png") a test wants gone.
using FramePick = std::function<bool(const std::string& frame)>;

// The design point of a node's centre (the middle of its bounding box), wherever it sits in the tree.
eng::Vec2 designCentreOf(const eng::Node& node);
// The design point of a point in a node's own space.
eng::Vec2 designPointIn(const eng::Node& node, eng::Vec2 local);

class PuzzleScreenTest : public flowtest::FlowTest {
protected:
    explicit PuzzleScreenTest(const ScreenKind& kind) : kind_(kind) {}

    // The hub's flow fixture, the tutorial done, and the kind's sample stages and content in the test's root.
    void SetUp() override;

    // --- content ---
    // Stage files of these rows, enciphered with the test's key, in place of the sample ones: `rows` for the stage
    // table, `sideRows` for the table read with it (its header alone when none are given). A table the game has
    // read already is dropped, so the next build reads the new one.
    void useStages(const std::vector<std::string>& rows, const std::vector<std::string>& sideRows = {}) const;
    // The kind's own content (every entry but the stage files) copied from the sample pack, as SetUp has it.
    void copyContent() const;
    // The kind's own content taken out of the test's root.
    void removeContent() const;
    // The frames `drop` picks taken out of every sprite sheet of the kind's content.
    void dropFrames(const FramePick& drop) const;

    // --- entering and building ---
    // Stage `stage` (0: as the clears stand) entered as the player does: from the aquarium, through the curtain.
    // Returns at the frame the screen was built, before any of its actions has run; null when none was built.
    eng::Node* enterStage(int stage = 0);
    // Stage `stage` built on the running screen, the way the hub's next-stage call builds it.
    void buildStage(int stage);
    // The kind's running screen as the hub has it; null when none runs.
    eng::Node* runningScreen() const { return kind_.row.screen(*hub); }
    // Seconds of frames since the screen's last build through enterStage or buildStage.
    double sinceBuilt() const;

    // --- input, in design coordinates ---
    // The design point of a cell's centre on the running screen; each kind's boards differ.
    virtual eng::Vec2 pointOf(Cell cell) const = 0;
    // Down on the cell, a frame, up, a frame.
    void tap(Cell cell);
    // Down on the first cell, `movesPerCell` moves of a frame each towards every next cell in turn, up on the last.
    void drag(const std::vector<Cell>& cells, int movesPerCell = 4);

    // --- the clear ---
    static GamePlayUI* panel();
    // The in-puzzle panel has taken the hand-over of the cleared stage: its back button is off.
    static bool handedOver();
    // The result panel is up.
    static bool resultShown();
    // Frames until the hand-over, at most `limit` seconds; the seconds it took.
    double runToHandOver(double limit = 6.0);
    // Plays of a sound effect ("sound/Win") so far.
    int plays(const std::string& sound) const { return flowtest::soundPlays(world, sound); }

    // --- coins and reports ---
    // The player's coins.
    static int coins();
    static void coins(int n);
    // The host calls from the `from`-th on that carry this value (a coin report's "use_hint_100").
    static int reports(const std::string& value, size_t from = 0);
    // The rising notes ("sound/foward...") played so far, in order.
    static std::vector<RisingNote> risingNotes();

private:
    const ScreenKind& kind_;
    unsigned long long built_ = 0;
    eng::RefPtr<eng::Node> kept_;  // the last screen built, readable after the hub takes it down
};

// The fixture with the kind's screen class and its cell points.
template <class Screen>
class PuzzleScreenFixture : public PuzzleScreenTest {
protected:
    using CellPoint = eng::Vec2 (*)(Screen& screen, Cell cell);

    PuzzleScreenFixture(const ScreenKind& kind, CellPoint point) : PuzzleScreenTest(kind), point_(point) {}

    Screen* enter(int stage = 0) {
        screen = static_cast<Screen*>(enterStage(stage));
        return screen;
    }
    Screen* build(int stage) {
        buildStage(stage);
        screen = static_cast<Screen*>(runningScreen());
        return screen;
    }
    eng::Vec2 pointOf(Cell cell) const override {
        EXPECT_NE(screen, nullptr);
        return screen != nullptr ? point_(*screen, cell) : eng::Vec2();
    }

    Screen* screen = nullptr;

private:
    CellPoint point_;
};

}  // namespace puzzletest
