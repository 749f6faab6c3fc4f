// What the content tests of the piece-placement kinds share: a stage played by laying each of its answer pieces
// on its stored cells through the rules' hover match, and the stage facts the screens' cases need.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "puzzles/placement_rules.h"

namespace placementcheck {

namespace placement = lumareef::placement;

// Not won at its start, won once every answer piece lies on its stored cells, and each drop places its piece.
inline void expectWonByItsStoredPlaces(const placement::KindTable& kind, const placement::Board& board, int stage) {
    SCOPED_TRACE(std::string(kind.name) + " stage " + std::to_string(stage));
    placement::Play play(kind, &board, stage, 1.f);
    ASSERT_TRUE(play.built()) << play.fault();
    EXPECT_FALSE(play.isComplete());
    play.guide();
    const float radius = placement::snapRadius(kind, kind.pitchY, 1.f);
    std::size_t answers = 0;
    for (std::size_t piece = 0; piece < board.pieces.size(); ++piece) {
        if (board.pieces[piece].fixed) continue;
        ++answers;
        const std::vector<lumareef::Cell> cells = play.answerCells(piece);
        ASSERT_EQ(cells.size(), board.pieces[piece].cells.size()) << "piece " << piece << " off the grid";
        ASSERT_EQ(cells.size(), board.pieces[piece].tray.size()) << "piece " << piece;
        for (lumareef::Cell cell : cells) EXPECT_TRUE(placement::isVisible(kind, cell)) << piece;
        EXPECT_FALSE(play.isComplete());
        ASSERT_TRUE(play.pickFromTray(piece)) << piece;
        const std::vector<lumareef::Cell> match = play.hoverMatch(play.boardPoints(cells), cells, radius);
        ASSERT_EQ(play.dropFromTray(piece, match), placement::Drop::placed) << piece;
        play.guide();
    }
    EXPECT_GT(answers, 0u);
    EXPECT_TRUE(play.isComplete());
}

// Colours are unique in a stage (pieces are found again by colour) and no two pieces share a tray cell.
inline void expectDistinctColoursAndTrayCells(const placement::Board& board) {
    std::vector<int> colours;
    std::vector<lumareef::Cell> tray;
    for (const placement::Piece& piece : board.pieces) {
        EXPECT_EQ(std::count(colours.begin(), colours.end(), piece.colour), 0) << piece.colour;
        colours.push_back(piece.colour);
        for (lumareef::Cell cell : piece.tray) {
            EXPECT_EQ(std::count(tray.begin(), tray.end(), cell), 0) << cell.column << "," << cell.row;
            tray.push_back(cell);
        }
    }
}

// A full board: every visible cell is an answer cell.
inline bool coversTheBoard(const placement::KindTable& kind, const placement::Board& board) {
    std::vector<lumareef::Cell> answers;
    for (const placement::Piece& piece : board.pieces)
        if (!piece.fixed) answers.insert(answers.end(), piece.cells.begin(), piece.cells.end());
    const std::vector<lumareef::Cell> visible = placement::visibleCells(kind);
    return answers.size() == visible.size() && std::all_of(visible.begin(), visible.end(), [&](lumareef::Cell c) {
               return std::find(answers.begin(), answers.end(), c) != answers.end();
           });
}

// An extra piece whose cells lie on visible board cells: the fixture of the hint that must not free them.
inline bool hasExtraOverTheBoard(const placement::KindTable& kind, const placement::Board& board) {
    return std::any_of(board.pieces.begin(), board.pieces.end(), [&](const placement::Piece& piece) {
        return piece.fixed && !piece.tray.empty() &&
               std::all_of(piece.tray.begin(), piece.tray.end(), [&](lumareef::Cell c) { return placement::isVisible(kind, c); });
    });
}

// The sample set of a kind: at least five stages, the tutorial first, each won by its stored places and not at
// its start, with a full board of at most 12 colours, an extra piece over the board, and the puzzle list's count.
inline void expectTheSampleSet(const placement::KindTable& kind, const std::vector<int>& numbers,
                               const std::vector<placement::Board>& boards, int stageTotalCount) {
    ASSERT_GE(boards.size(), 5u);
    ASSERT_EQ(numbers.size(), boards.size());
    EXPECT_EQ(numbers.front(), 1);
    for (std::size_t i = 0; i < boards.size(); ++i) {
        expectWonByItsStoredPlaces(kind, boards[i], numbers[i]);
        expectDistinctColoursAndTrayCells(boards[i]);
    }
    EXPECT_TRUE(std::any_of(boards.begin(), boards.end(), [&](const placement::Board& b) {
        return coversTheBoard(kind, b) && b.pieces.size() <= 12;
    })) << "a full board";
    EXPECT_TRUE(std::any_of(boards.begin(), boards.end(), [&](const placement::Board& b) {
        return hasExtraOverTheBoard(kind, b);
    })) << "an extra piece over the board";
    EXPECT_EQ(stageTotalCount, int(boards.size()));
}

}  // namespace placementcheck
