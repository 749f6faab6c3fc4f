// What the Bridge tests share: boards written as stage rows, and touches in cells on a rules game.
#pragma once

#include <array>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "puzzles/bridge/bridge_rules.h"

namespace bridgetest {

using lumareef::Cell;
using lumareef::bridge::Board;
using lumareef::bridge::Game;
using Cells = std::vector<Cell>;

// A board as a stage row writes it: bridges "!"-separated ("-1" for none), lines "#"-separated, their cell
// numbers "!"-separated, v = (v mod size, v div size).
inline Board boardOf(int stage, int size, const std::string& bridges, const std::string& lines) {
    Board board{stage, size, {}, {}};
    const auto cellsOf = [size](const std::string& text) {
        Cells cells;
        std::stringstream in(text);
        std::string v;
        while (std::getline(in, v, '!')) {
            const int n = std::stoi(v);
            cells.push_back({n % size, n / size});
        }
        return cells;
    };
    board.bridges = cellsOf(bridges);
    std::stringstream in(lines);
    std::string line;
    int number = 0;
    while (std::getline(in, line, '#')) board.lines.push_back({++number, cellsOf(line)});
    return board;
}

// The 5 x 5 fixture: colour 1 along row 2, colour 2 up column 2, crossing on the bridge at (2, 2); colour 3 two
// neighbouring bulbs.
inline Board fixture() { return boardOf(2, 5, "12", "10!11!12!13!14#2!7!12!17!22#0!1"); }

struct Play {
    Play(const Board& board, lumareef::bridge::Router router) : game(board, std::move(router)) {}
    int t(Cell c) const { return game.tileAt(c); }
    bool begin(Cell c) { return game.touchBegin(t(c)); }
    void to(Cell c) { game.touchMove(t(c)); }
    int end(Cell c) { return game.touchEnd(t(c)); }
    // Press on the first cell, move over the others, lift on the last.
    void stroke(const Cells& cells) {
        draw(cells);
        end(cells.back());
    }
    // The same without the lift, so the cues of the last move can be read.
    void draw(const Cells& cells) {
        begin(cells.front());
        for (size_t i = 1; i < cells.size(); ++i) to(cells[i]);
    }
    Cells line(int colour) const {
        Cells out;
        if (const auto* r = game.recordOf(colour))
            for (int i : r->cells) out.push_back(game.tiles()[static_cast<size_t>(i)].pos);
        return out;
    }
    std::array<int, 2> slots(Cell c) const { return game.tiles()[static_cast<size_t>(t(c))].colour; }
    const lumareef::bridge::Pieces& pieces(Cell c) const {
        all = game.pieces();
        return all[static_cast<size_t>(t(c))];
    }
    Game game;
    mutable std::vector<lumareef::bridge::Pieces> all;
};

// One scripted touch action on the fixture.
struct Act {
    char kind;  // 'b' begin, 'm' move, 'e' end
    Cell cell;
};

inline void run(Play& play, const std::vector<Act>& acts) {
    for (const Act& a : acts) {
        if (a.kind == 'b') play.begin(a.cell);
        if (a.kind == 'm') play.to(a.cell);
        if (a.kind == 'e') play.end(a.cell);
    }
}

}  // namespace bridgetest
