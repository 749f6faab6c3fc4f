// NumberLink rules: the board of a stage, line drawing, cutting and routing, undo, hints and the solved test.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "puzzles/board_cells.h"

struct tagNUMBERLINK_STAGE_DATA;

namespace lumareef::number_link {

// Two bulbs of one colour and the solved line between them.
struct Pair {
    int colour = 0;  // 1-based position among the stage's groups
    Cell start;
    Cell end;
    std::vector<Cell> line;  // the solved line from bulb to bulb
};

struct Board {
    BoardSize size;
    std::vector<Pair> pairs;
};

Board boardOf(const tagNUMBERLINK_STAGE_DATA& stage);

// The longest side a board may have, in cells.
inline constexpr int kLargestSide = 50;

// Why a board cannot be played ("" when it can): a side outside 1..kLargestSide, a pair of fewer than two cells,
// a cell off the board, or a cell that two pairs hold as a bulb.
std::string boardFault(const Board& board);

// The direction from one cell to an adjacent one, in degrees as the screen measures it between cell centres.
// Rows stand side by side from left to right and columns one above the other, so a step to the next row is to
// the right (0), to the previous row left (-180), to the next column up (-90) and to the previous column down (90).
int directionOf(Cell from, Cell to);
// The rotation that turns a bulb's socket towards an adjacent cell: 0 below, 90 left, 180 above, 270 right.
int socketRotationOf(Cell bulb, Cell neighbour);
bool adjacent(Cell a, Cell b);

// One cell and what its pictures show.
struct Tile {
    Cell pos;
    int colour = 0;  // the bulb's or the covering line's colour; 0 empty
    int order = 0;   // 1-based place in its line as of the last touch end; 0 otherwise
    bool bulb = false;
    bool hint = false;  // on a line a hint drew: locked against every change

    bool segmentShown = false;  // the segment towards `segmentTo`
    int segmentTo = -1;
    uint32_t segmentVersion = 0;  // grows with every rebuild of the segment
    uint8_t dotOpacity = 255;     // the centre dot; bulbs never show theirs
    int bulbRotation = 0;
};

struct Line {
    int colour = 0;
    bool complete = false;   // complete when the last touch ended
    std::vector<int> cells;  // tile indices in drawing order; the first is a bulb of this colour
    std::vector<int> undo;   // what undo restores
    std::vector<int> save;   // the cells when the current touch began
};

// The end cap and corner piece a cell shows (colour 0: none).
struct Decoration {
    int capColour = 0;
    int capRotation = 0;
    int cornerColour = 0;
    int cornerRotation = 0;
};

// Free (0) and blocked cells, row-major, size.columns * size.rows; a route's cells leave the start out and end
// at the goal; empty when there is none.
using Router = std::function<std::vector<Cell>(const std::vector<int>& grid, Cell from, Cell to)>;

enum class Judgement {
    Open,          // a cell is empty and a line is open
    NotAllFilled,  // every line complete, a cell empty
    LinesOpen,     // every cell covered, a line open
    Solved,
};

// The state of one stage in play. Tile indices run row by row from row 0, each row from column 0.
class Game {
public:
    Game(const Board& board, Router router);

    const Board& board() const { return board_; }
    const std::vector<Tile>& tiles() const { return tiles_; }
    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<Line>& cuts() const { return cuts_; }
    const std::vector<Cell>& failedRoutes() const { return failedRoutes_; }
    // The tile at a cell; -1 off the board.
    int tileAt(Cell cell) const;
    // The line of a colour; null when there is none.
    const Line* lineOf(int colour) const;
    const Pair* pairOf(int colour) const;
    bool complete(const Line& line) const;
    int completeLines() const;
    Judgement judge() const;
    bool solved() const { return judge() == Judgement::Solved; }
    std::vector<int> emptyTiles() const;
    // Per tile, what the line shows there now.
    std::vector<Decoration> decorations() const;

    // --- one touch ---
    int head() const { return head_; }
    int currentColour() const { return currentColour_; }
    // Takes hold of the line at a coloured tile: snapshot for undo, a bulb restarts its line, a line cell
    // shortens its line back to itself.
    void touchBegin(int tile);
    // One drawing step from the head towards a tile; the marker's opacity after it, none when the step was
    // refused at once (no head, no tile, a locked tile) and the marker keeps what it had.
    std::optional<uint8_t> drawTowards(int tile);
    // A line holding a cell it can no longer reach from its first bulb starts over from that bulb.
    void restartBrokenLines();
    // Joins the head to an adjacent partner bulb.
    void joinAtTouchEnd();
    // Order numbers, cut lists emptied, complete flags renewed.
    void settleTouch();
    // The undo commit of a touch that began at `begin` (the head's cell when it took its line); the undo
    // button's state after it. Ends the touch: the head is forgotten.
    bool endTouch(Cell begin);
    bool undoAvailable() const;

    // --- the rules, one by one (named as the screen describes them) ---
    bool mayStep(int a, int b, bool touch) const;
    void restartFromBulb(int t);
    bool join(int a, int b);
    void shortenOrCut(int a, int b);
    void recordCut(int a, int c);
    bool putCutBack(int t);
    bool outsideCone(int colour, int b) const;
    // The cell the step was drawn from: `a`, or the cell before the end bulb when a complete line gave up its
    // bulb to be routed on; -1 when it was refused at once.
    int step(int a, int b, bool routed, bool touch);
    uint8_t markerOpacity(int a, int b, bool touch) const;

    // --- undo and hints ---
    // Restores every unlocked line from its undo copy; whether it gave back a complete line.
    bool undo();
    // The colours a hint of that tier may draw, in line order (tiers 1 to 3).
    std::vector<int> hintCandidates(int tier) const;
    // The colour a hint draws, falling back from tier to tier; `pick(count)` chooses among the candidates.
    // 0 when nothing is left to hint.
    int hintColour(int tier, const std::function<int(int count)>& pick) const;
    // Draws a colour's solved line and locks it; the hinted tiles in drawing order.
    std::vector<int> drawHint(int colour);
    // The colours of the locked lines, each once, in tile order.
    std::vector<int> lockedColours() const;

private:
    Line* lineOfColour(int colour);
    Line* cutsOfColour(int colour);
    bool holds(const std::vector<int>& cells, int tile) const;
    void clearTile(int t);
    std::vector<int> bulbGrid() const;
    std::vector<int> colourGrid(int free) const;
    void commitUndo();

    Board board_;
    Router router_;
    std::vector<Tile> tiles_;
    std::vector<Line> lines_;
    std::vector<Line> cuts_;
    std::vector<Cell> failedRoutes_;
    int head_ = -1;
    int currentColour_ = 0;
    bool tapSaved_ = false;
    int lastTouchColour_ = 0;
};

}  // namespace lumareef::number_link
