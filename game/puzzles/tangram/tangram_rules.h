// Tangram rules: the two lattices of a stage, the pieces as polygons on them, snapping, picking, the overlap and
// win tests and the hint order. Map positions are whole lattice columns and rows; real positions are design units.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "puzzles/board_cells.h"

struct tagTANGRAMSTAGEDATA;

namespace lumareef::tangram {

constexpr int kPatternCount = 14;  // the pattern order's entries; ids above it have no pattern
constexpr int kColourCount = 13;
constexpr int kMostPieces = 14;

struct Piece {
    int id = 0;
    bool spare = false;
    std::vector<Cell> answer;  // board lattice
    std::vector<Cell> home;    // tray lattice
};

struct Stage {
    int number = 0;
    BoardSize size;  // W x H cells
    std::vector<Piece> pieces;
};

Stage stageOf(const tagTANGRAMSTAGEDATA& record);

// One lattice: its points row by row from the bottom row, left to right.
struct Lattice {
    int columns = 0;  // points per row
    int rows = 0;
    PlaneSize cell;
    std::vector<PlanePoint> points;
    PlanePoint realOf(Cell mapPos) const;  // (0, 0) for a position outside the lattice
};

struct Lattices {
    float side = 0.f;  // the square board's side
    Lattice board;
    Lattice tray;
    PlanePoint realOf(Cell mapPos, bool onBoard) const { return onBoard ? board.realOf(mapPos) : tray.realOf(mapPos); }
};

// boardContent: the board node's width before it is fitted; trayWidth: the tray node's width; scale: the screen's.
Lattices latticesOf(BoardSize size, float boardContent, float trayWidth, float scale);

std::vector<PlanePoint> realsOf(const Lattice& lattice, const std::vector<Cell>& mapPositions);

struct Box {
    PlanePoint min;
    PlanePoint max;
    PlaneSize size() const { return {max.x - min.x, max.y - min.y}; }
    PlanePoint centre() const { return {(min.x + max.x) / 2.f, (min.y + max.y) / 2.f}; }
};
Box boxOf(const std::vector<PlanePoint>& points);

// The board lattice point whose cell-sized hit box, centred on it, holds the point; the first in lattice order.
std::optional<Cell> snap(const Lattice& board, PlanePoint point);
// Every point snapped, or nothing when one does not.
std::optional<std::vector<Cell>> snapAll(const Lattice& board, const std::vector<PlanePoint>& points);

// Where the drag shadow stands: a tray piece needs every vertex and the low-left corner of their box to snap, a
// board piece the low-left and the high-right corners; nothing hides the shadow.
std::optional<Cell> shadowAt(const Lattice& board, const std::vector<PlanePoint>& movedVertices, bool fromTray);

// Twice the polygon's area in lattice cells: a whole number for lattice polygons.
long long twiceArea(const std::vector<Cell>& polygon);
// Strictly inside: a point on a vertex or on an edge is outside.
bool strictlyInside(const std::vector<Cell>& polygon, Cell point);
// The board lattice points strictly inside the polygon.
std::vector<Cell> coveredPoints(BoardSize size, const std::vector<Cell>& polygon);
// The area, in cells, that the interiors of two simple polygons share.
double sharedArea(const std::vector<Cell>& a, const std::vector<Cell>& b);

// A piece lying on the board, as the overlap test sees it.
struct Placed {
    int id = 0;
    std::vector<Cell> polygon;  // its current points, or its answer when hinted
    std::vector<Cell> covered;
};

// True when a drop of `id` onto `polygon` overlaps none of the placed pieces; shared edges and vertices are legal.
bool dropFits(BoardSize size, int id, const std::vector<Cell>& polygon, const std::vector<Placed>& placed);

// The tutorial stage takes only the exact answer, vertex by vertex.
inline bool isExactAnswer(const std::vector<Cell>& snapped, const Piece& piece) { return snapped == piece.answer; }

// Where each piece is, for the win test.
enum class Where { Tray, Board, Hinted, Hidden };  // Hidden: no piece node

struct Area {
    bool solved = false;
    float boardArea = 0.f;   // design units, for the log line
    float objectArea = 0.f;
};

// `current[i]` are piece i's board points while it lies on the board.
Area areaComparison(const Stage& stage, const Lattices& lattices, const std::vector<Where>& where,
                    const std::vector<std::vector<Cell>>& current);

// Pattern scale from the bounding box of map positions: 0.15, 0.25 or 0.4.
float patternFactor(const std::vector<Cell>& mapPositions);
// The pattern sprite's number of an id, or nothing (with the line in `refusal`) for an id outside 1 to 14.
std::optional<int> patternNumberOf(const std::vector<int>& patternOrder, int id, std::string* refusal = nullptr);
// The colour order's entry of an id; nothing for an id outside 1 to 13 (the piece is drawn white).
std::optional<int> colourNumberOf(const std::vector<int>& colourOrder, int id);

// Draws `lo` to `hi`, both included; the screen passes the game's random numbers, tests a seeded engine.
using RandomNumber = std::function<int(int lo, int hi)>;
std::vector<int> shuffledOneTo(int count, const RandomNumber& random);
// Ids 1 to the piece count in random order, spare ids left out.
std::vector<int> hintOrderOf(const Stage& stage, const RandomNumber& random);
// The next hint's id; nothing when every id of the order is used.
std::optional<int> nextHintId(const std::vector<int>& order, const std::vector<int>& used);
// Index of the first non-spare piece with that id.
std::optional<std::size_t> hintedPieceIndex(const Stage& stage, int id);

// Picking: a board piece under the touch at once, else the nearest tray box centre among boxes enlarged by three
// tray cells, the first on ties.
struct PickView {
    bool visible = true;
    bool onBoard = false;
    std::vector<PlanePoint> polygon;  // real positions in its parent's space
    Box box;
};
std::optional<std::size_t> pickPiece(const std::vector<PickView>& pieces, PlanePoint touchOnBoard, PlanePoint touchInTray,
                                     float trayCell);
bool strictlyInside(const std::vector<PlanePoint>& polygon, PlanePoint point);

// The enlargement that shows a tray piece at board size.
inline float liftScale(const Lattices& l, float trayScale) { return l.board.cell.width / (l.tray.cell.width * trayScale); }
// The x shift that brings an outline from left to right within lo to hi: exactly its overhang.
float overhangShift(float left, float right, float lo = 10.f, float hi = 710.f);

// The tray node's anchor and scale that fit the union of the tray boxes.
struct TrayFit {
    PlanePoint anchor{0.5f, 0.5f};
    float scale = 1.f;
};
TrayFit trayFitOf(const std::vector<Box>& trayBoxes, float scale);

}  // namespace lumareef::tangram
