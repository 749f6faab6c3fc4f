// The placement rules on small text boards, for every kind that plays them: drops, the direction test, picks,
// the hint, the tutorial guide, restarts and the stages that cannot be played.
#include "puzzles/placement_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzles/hexa_glow/hexa_glow_rules.h"
#include "puzzles/square/square_rules.h"

namespace {

using lumareef::Cell;
using lumareef::PlanePoint;
using namespace lumareef::placement;

// A board as rows of text, row 0 first: a lower-case letter is a piece (colour 1 for 'a'), its cells in reading
// order; an upper-case letter an extra piece (colour 20 for 'A') lying at those cells; '#' a locked cell.
Board textBoard(const std::vector<std::string>& rows) {
    Board board;
    // Pieces are numbered in the order their letters first appear in reading order, not
    // alphabetically, and tests address them by that index. The returned reference is good only
    // until the next new letter, since push_back may move the pieces, so callers use it at once.
    auto pieceFor = [&](int colour, bool extra) -> Piece& {
        for (Piece& piece : board.pieces)
            if (piece.colour == colour) return piece;
        board.pieces.push_back({{}, {}, colour, extra});
        return board.pieces.back();
    };
    for (int row = 0; row < int(rows.size()); ++row) {
        for (int column = 0; column < int(rows[row].size()); ++column) {
            const char c = rows[row][column];
            const Cell cell{column, row};
            if (c == '#') board.locked.push_back(cell);
            if (c >= 'a' && c <= 'z') pieceFor(c - 'a' + 1, false).cells.push_back(cell);
            // Extra colours start at 20, which is also what 't' would give. A board with extra
            // pieces therefore has to keep its ordinary letters to 'a' through 's', or the two
            // would merge into one piece.
            if (c >= 'A' && c <= 'Z') pieceFor(c - 'A' + 20, true).cells.push_back(cell);
        }
    }
    // Copied only after the whole scan, when every piece has all its cells, so the tray shape
    // equals the answer shape.
    for (Piece& piece : board.pieces) piece.tray = piece.cells;
    return board;
}

class PlacementRules : public ::testing::TestWithParam<const KindTable*> {
protected:
    const KindTable& kind() const { return *GetParam(); }
    // The board goes in by address, and each test keeps it in a local that outlives the Play. The
    // default stage 2 is an ordinary one; tests pass 1 to get the tutorial guide.
    Play play(const Board& board, int stage = 2) const { return Play(kind(), &board, stage, 1.f); }
    float radius() const { return snapRadius(kind(), kind().pitchY, 1.f); }
    // The dragged images right over those cells, nudged a little (well inside the snap circle).
    std::vector<PlanePoint> over(const Play& p, const std::vector<Cell>& cells) const {
        std::vector<PlanePoint> points = p.boardPoints(cells);
        // The nudge is 5 units long (3 across, 4 down or up), so radius() must stay above that for
        // every kind.
        for (PlanePoint& point : points) point = {point.x + 3.f, point.y - 4.f};
        return points;
    }
    // The order of onto matters: its first cell is matched with the piece's first answer cell, and
    // so on. Listing the same cells in another order describes a different placement. Nothing is
    // picked up first; the piece goes straight from tray to drop.
    Drop dropPiece(Play& p, std::size_t piece, const std::vector<Cell>& onto) const {
        const std::vector<Cell> shape = p.answerCells(piece);
        return p.dropFromTray(piece, p.hoverMatch(over(p, onto), shape, radius()));
    }
};

TEST_P(PlacementRules, ABentPieceIsPlacedOnlyWhereItsCellsRunAsItsOwn) {
    // Reading order makes a piece 0, e piece 1 and b piece 2. Piece a bends: (0, 0), (1, 0), (1,
    // 1).
    const Board board = textBoard({
        "aae",
        "ba.",
        "b#.",
    });
    struct Case {
        const char* name;
        bool coverFirst;  // the one-cell piece e lies on (1, 1) before the drop
        std::vector<Cell> onto;
        Drop expected;
    };
    // Each refusal has its own cause. The mirrored cells are all free, so only the direction test
    // can reject them. The shifted ones keep a's shape, but column 3 lies outside the board. In
    // the last case the cells are a's own answer, yet e already covers (1, 1).
    const Case cases[] = {
        {"on its answer", false, {{0, 0}, {1, 0}, {1, 1}}, Drop::placed},
        {"mirrored over free cells", false, {{1, 0}, {0, 0}, {0, 1}}, Drop::backToTray},
        {"shifted off the free cells", false, {{2, 0}, {3, 0}, {3, 1}}, Drop::backToTray},
        {"over a locked cell", false, {{0, 1}, {1, 1}, {1, 2}}, Drop::backToTray},
        {"over a covered cell", true, {{0, 0}, {1, 0}, {1, 1}}, Drop::backToTray},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play p = play(board);
        if (c.coverFirst) {
            ASSERT_EQ(dropPiece(p, 1, {{1, 1}}), Drop::placed);
        }
        const std::vector<Cell> freeBefore = p.freeCells();
        const Drop drop = dropPiece(p, 0, c.onto);
        EXPECT_EQ(drop, c.expected);
        EXPECT_EQ(p.inTray(0), c.expected != Drop::placed);
        // A refused drop must leave the free cells exactly as they were, including those taken by
        // e in the covered case.
        if (c.expected != Drop::placed) {
            EXPECT_EQ(p.freeCells(), freeBefore);
        } else {
            for (Cell cell : c.onto) EXPECT_TRUE(p.covered(cell));
        }
    }
}

TEST_P(PlacementRules, APieceOnAnotherPiecesMatchingCellsIsPlacedAndAHintSendsTheDraggedPiecesBack) {
    const Board board = textBoard({
        "abc",
        "abc",
    });
    Play p = play(board);
    // Both are upright two-cell pieces, so a fits b's cells. Placement asks for matching shape and
    // free cells, not for the piece's own answer.
    ASSERT_EQ(dropPiece(p, 0, {{1, 0}, {1, 1}}), Drop::placed);  // a on b's cells
    ASSERT_EQ(dropPiece(p, 2, {{2, 0}, {2, 1}}), Drop::placed);  // c on its own
    EXPECT_FALSE(p.isComplete());
    // c lies exactly on its answer, so only a and b may be hinted.
    EXPECT_EQ(p.hintCandidates(), (std::vector<int>{1, 2}));
    // hint() takes a colour while inTray() and hinted() take an index, so colour 2 is piece 1, b.
    // The hint clears every dragged piece, even c, which was lying correctly.
    ASSERT_TRUE(p.hint(2));
    EXPECT_TRUE(p.inTray(0));
    EXPECT_TRUE(p.inTray(2));
    EXPECT_FALSE(p.inTray(1));
    EXPECT_TRUE(p.hinted(1));
    ASSERT_EQ(p.placed().size(), 1u);
    EXPECT_EQ(p.placed()[0].colour, 2);
    for (Cell cell : {Cell{1, 0}, Cell{1, 1}}) EXPECT_TRUE(p.filledByHint(cell));
    for (Cell cell : {Cell{0, 0}, Cell{0, 1}, Cell{2, 0}, Cell{2, 1}}) EXPECT_FALSE(p.covered(cell));
    // Six answer cells less the two that the hint filled.
    EXPECT_EQ(p.freeCells().size(), 4u);
}

TEST_P(PlacementRules, APickFromTheBoardFreesItsCellsAndAMissedDropSendsThePieceToTheTray) {
    const Board board = textBoard({"ab", "ab"});
    Play p = play(board);
    ASSERT_EQ(dropPiece(p, 0, {{0, 0}, {0, 1}}), Drop::placed);
    EXPECT_FALSE(p.pickFromBoard({1, 0}).has_value());  // no piece lies there
    // This is the second cell of a, not its first: any covered cell picks up the whole piece.
    const auto record = p.pickFromBoard({0, 1});
    ASSERT_TRUE(record.has_value());
    EXPECT_TRUE(p.placed().empty());
    EXPECT_EQ(p.freeCells().size(), 4u);
    const std::vector<Cell> shape = record->cells;
    // Column 5 is off the board, so the match fails and the piece goes to the tray rather than
    // back to where it was picked up.
    EXPECT_EQ(p.dropFromBoard(*record, p.hoverMatch(over(p, {{5, 0}, {5, 1}}), shape, radius())), Drop::backToTray);
    EXPECT_TRUE(p.inTray(0));
}

TEST_P(PlacementRules, AHintTableOfStagesAndWhatTheHintDoes) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<int> hintsFirst;
        std::vector<std::pair<std::size_t, std::vector<Cell>>> dropsFirst;
        std::vector<int> candidates;
        bool completeAfter;
    };
    // In the second case a lies on its answer, so only colour 2 is offered, but hinting it sends a
    // back and the board stays unfinished. In the last case the board is complete with the extra
    // piece still in the tray.
    const Case cases[] = {
        {"the others hinted: the hint for the last piece wins", {"ab", "ab"}, {1}, {}, {2}, true},
        {"a dragged piece goes back with the hint", {"ab", "ab"}, {}, {{0, {{0, 0}, {0, 1}}}}, {2}, false},
        {"every piece on its answer: no candidate", {"ab"}, {}, {{0, {{0, 0}}}, {1, {{1, 0}}}}, {}, true},
        {"an extra piece is never offered", {"aA", "a."}, {}, {}, {1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Board board = textBoard(c.rows);
        Play p = play(board);
        // Hints have to come before the drops, because a hint would send the dropped pieces back
        // to the tray.
        for (int colour : c.hintsFirst) ASSERT_TRUE(p.hint(colour));
        for (const auto& [piece, onto] : c.dropsFirst) ASSERT_EQ(dropPiece(p, piece, onto), Drop::placed);
        EXPECT_EQ(p.hintCandidates(), c.candidates);
        if (!c.candidates.empty()) {
            ASSERT_TRUE(p.hint(c.candidates.front()));
        }
        EXPECT_EQ(p.isComplete(), c.completeAfter);
    }
}

TEST_P(PlacementRules, AfterAHintTheExtraPiecesCellsStayOutOfTheFreeCells) {
    // The extra piece lies on visible cells outside the outline; a hint must not open them to a drop.
    const Board board = textBoard({
        "ab.C",
        "ab..",
    });
    Play p = play(board);
    ASSERT_TRUE(p.hint(1));
    for (Cell cell : p.freeCells()) EXPECT_NE(cell, (Cell{3, 0}));
    // The dots are missing here too: only cells in an ordinary piece's answer count as free, and
    // a's two are taken by the hint.
    EXPECT_EQ(p.freeCells(), (std::vector<Cell>{{1, 0}, {1, 1}}));
    EXPECT_TRUE(p.inTray(2));
    EXPECT_EQ(dropPiece(p, 2, {{3, 0}}), Drop::backToTray);
}

TEST_P(PlacementRules, ARestartKeepsTheHintedPiecesAndOnTheTutorialStageStartsTheGuideAfresh) {
    const Board board = textBoard({"abc", "abc"});
    Play p = play(board);
    ASSERT_TRUE(p.hint(1));
    ASSERT_TRUE(p.hint(3));
    ASSERT_EQ(dropPiece(p, 1, {{1, 0}, {1, 1}}), Drop::placed);
    // Keeping hints leaves a and c on the board and returns only the dragged b, so its two cells
    // open again. Passing false below clears the hints as well and frees all six.
    p.restart(true);
    EXPECT_TRUE(p.hinted(0));
    EXPECT_TRUE(p.hinted(2));
    EXPECT_TRUE(p.inTray(1));
    EXPECT_EQ(p.freeCells(), (std::vector<Cell>{{1, 0}, {1, 1}}));
    p.restart(false);
    EXPECT_EQ(p.freeCells().size(), 6u);
    EXPECT_TRUE(p.placed().empty());

    Play tutorial = play(board, 1);
    // Comparing with an optional holding 0 tells a guide to the first piece apart from no guide at
    // all.
    ASSERT_EQ(tutorial.guide(), std::optional<std::size_t>(0));
    ASSERT_TRUE(tutorial.pickFromTray(0));
    ASSERT_EQ(dropPiece(tutorial, 0, {{0, 0}, {0, 1}}), Drop::placed);
    tutorial.restart(true);
    EXPECT_EQ(tutorial.tutorialStep(), 0);
    // On the tutorial stage even restart(true) drops the mark. It is checked before guide() is
    // asked again; the next test sees the mark set after that call.
    EXPECT_FALSE(tutorial.hinted(0));
    EXPECT_TRUE(tutorial.placed().empty());
    EXPECT_EQ(tutorial.guide(), std::optional<std::size_t>(0));
}

TEST_P(PlacementRules, OnTheTutorialStageOnlyTheGuidedPieceMovesAndARefusedPickChangesNothing) {
    const Board board = textBoard({"aAb", "a.b"});
    // The indexes are a 0, A 1 and b 2, so the guide has to step from 0 to 2.
    Play p = play(board, 1);
    ASSERT_TRUE(p.tutorial());
    ASSERT_EQ(p.guide(), std::optional<std::size_t>(0));
    EXPECT_EQ(p.expectedColour(), 1);
    EXPECT_TRUE(p.hinted(0));  // marked for the glow, not placed
    EXPECT_FALSE(p.filledByHint({0, 0}));
    EXPECT_FALSE(p.pickFromTray(2));
    EXPECT_FALSE(p.pickFromTray(1));
    EXPECT_EQ(p.freeCells().size(), 4u);
    EXPECT_TRUE(p.inTray(2));
    // Off its answer the guide starts over and nothing is placed.
    ASSERT_TRUE(p.pickFromTray(0));
    // These are b's cells, free and of the same shape, so an ordinary stage would accept the drop.
    // The guide demands the piece's own answer.
    EXPECT_EQ(dropPiece(p, 0, {{2, 0}, {2, 1}}), Drop::guideAgain);
    EXPECT_TRUE(p.inTray(0));
    EXPECT_EQ(p.freeCells().size(), 4u);
    ASSERT_EQ(dropPiece(p, 0, {{0, 0}, {0, 1}}), Drop::placed);
    EXPECT_EQ(p.tutorialStep(), 1);
    EXPECT_EQ(p.tutorialColours(), (std::vector<int>{1}));
    // A placed guided piece is never picked again; the guide moves past the extra piece.
    const std::vector<Placed> before = p.placed();
    EXPECT_FALSE(p.pickFromBoard({0, 1}).has_value());
    ASSERT_EQ(p.placed().size(), before.size());
    EXPECT_EQ(p.freeCells().size(), 2u);
    EXPECT_EQ(p.guide(), std::optional<std::size_t>(2));
    EXPECT_EQ(p.expectedColour(), 2);
    EXPECT_FALSE(p.pickFromTray(0));
    ASSERT_EQ(dropPiece(p, 2, {{2, 0}, {2, 1}}), Drop::placed);
    EXPECT_TRUE(p.isComplete());
}

TEST_P(PlacementRules, AStageThatCannotBePlayedIsNotBuiltAndNothingWinsIt) {
    const Board onlyExtra = textBoard({"A"});
    const Board lockedAnswer = textBoard({"#"});
    struct Case {
        const char* name;
        const Board* board;
        std::string line;
    };
    const std::string stage = std::string(kind().name) + " stage 7: ";
    const Case cases[] = {
        {"no record", nullptr, "### " + stage + "no stage record, nothing to play ###"},
        {"only an extra piece", &onlyExtra, "### " + stage + "no free cells, nothing to play ###"},
        {"no piece at all", &lockedAnswer, "### " + stage + "no free cells, nothing to play ###"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play p(kind(), c.board, 7, 1.f);
        EXPECT_FALSE(p.built());
        EXPECT_EQ(p.fault(), c.line);
        // No free cells remain to be covered here, yet that must not count as a win.
        EXPECT_FALSE(p.isComplete());
        EXPECT_TRUE(p.hintCandidates().empty());
        // 20 is the colour of the extra piece 'A', so the hint is refused even on the board that
        // holds it.
        EXPECT_FALSE(p.hint(20));
        EXPECT_FALSE(p.pickFromTray(0));
        EXPECT_FALSE(p.trayPieceAt({0, 0}).has_value());
        EXPECT_FALSE(p.pickFromBoard({0, 0}).has_value());
    }
}

// Every test runs once per kind, so boards and expected cells must hold for each of them. The
// kind's name becomes the test suffix, which has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, PlacementRules,
                         ::testing::Values(&lumareef::hexa_glow::kKind, &lumareef::square::kKind),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
