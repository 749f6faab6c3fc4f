// Rules shared by the piece-placement puzzles (HexaGlow, Square): the two grids, the free cells and placed records,
// the hover match with its direction test, the hint and the win test. Each kind is one row of numbers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "puzzles/board_cells.h"
#include "puzzles/placement_pieces.h"

namespace lumareef::placement {

// What a kind's screen draws and where: frame names, design points and the few steps that differ.
struct ScreenColumns {
    const char* sheetPlist;
    const char* sheetTexture;
    const char* frame;       // a board cell's outline
    const char* innerFrame;  // shown with the frame; none: nullptr
    const char* fill;        // preview and shade fills, tray shadows
    const char* lock;
    const char* trayBack;
    const char* backdrop;
    const char* pieceImage;  // by colour or skin number
    const char* glowImage;   // by colour or skin number
    const char* plate;
    const char* hand;
    Rgb shade;               // the fill under a free cell's preview
    int frameZ;
    PlanePoint boardAtInit;  // design points
    PlanePoint boardAtBuild;
    float boardScale;
    PlanePoint trayAtInit;
    PlanePoint trayAtBuild;
    PlanePoint trayZoomed;   // where a zooming tray puts its pieces' centre
    PlanePoint backdropAtInit;
    bool anchorsBoard;       // the board's anchor moves onto its free cells (else the node moves)
    float centreDrop;        // the free cells' centre sits this far below (moving) or above (anchoring) the point
    float backdropExtra;     // added to the tray pieces' height
    float backdropLift;      // off the tray background's point
    float backdropFade;      // seconds, at the clear
    bool sweepRepeats;       // the clear's last glow sweep runs on while the screen lives
    bool logsBoardGap;       // a board drag logs its gap too
    bool forwardFromOne;     // the placing sound needs one piece on the board
};

// A kind's numbers. Lengths are design units; a pitch is multiplied by the screen scale s, an offset is not.
struct KindTable {
    const char* name;           // in log lines
    int columns;                // both grids
    int rows;
    bool shortOddColumns;       // odd columns hold one row less (hexagons)
    int visibleColumns;         // board cells that are drawn: columns 0 .. visibleColumns - 1
    int visibleRows;
    float pitchX;               // column and row step at s = 1
    float pitchY;
    float oddColumnLift;        // odd columns sit this much higher (times s)
    PlanePoint boardOffset;     // unscaled
    float trayFactor;           // the tray grid is the board pitch times trayFactor x s x s
    PlanePoint trayOffset;      // unscaled
    float snapFactor;           // snap radius: snapFactor x preview height x the cell's scale
    float directionTolerance;   // degrees
    float liftHeight;           // the dragged piece floats this high above the finger (tray units: / zoom)
    int liftMoves;              // close moves before the lift starts
    bool liftOnBoardDrag;
    float trayBounceFactor;     // the tray drag's bounce scale factor
    bool trayZooms;             // the tray node is scaled so that the pieces fill the tray box
    bool hintHidesPreviews;     // a paid hint hides every free cell's hover colour until the next build
    ScreenColumns screen;
};

// Piece colours 1 to 12; any other number is white.
Rgb pieceColour(int colour);
// The clear's second skin for the stage's skin 1 to 10; 0 for any other.
int pairedSkin(int skin);
// The clear's wave: cell k of n starts at k / (2n) seconds, and the wave takes n / (2n) seconds (0 for none).
float waveDelay(int k, int n);
float waveTime(int n);

// Whether the grid has a cell at that map position, and whether the board draws it.
bool hasCell(const KindTable& kind, Cell cell);
bool isVisible(const KindTable& kind, Cell cell);
// All cells of a grid in grid order (column-major).
std::vector<Cell> gridCells(const KindTable& kind);
std::vector<Cell> visibleCells(const KindTable& kind);
PlanePoint boardPoint(const KindTable& kind, Cell cell, float s);
PlanePoint trayPoint(const KindTable& kind, Cell cell, float s);
float trayScale(const KindTable& kind, float s);

struct Box {
    PlanePoint low;
    PlanePoint high;
    PlanePoint centre() const { return {(low.x + high.x) / 2.f, (low.y + high.y) / 2.f}; }
    float width() const { return high.x - low.x; }
    float height() const { return high.y - low.y; }
};
// Bounding box of points; nothing for none.
std::optional<Box> boxOf(const std::vector<PlanePoint>& points);
// The tray zoom of a zooming kind: 0.97 x the tighter fit of the tray box (background size times s) over the
// pieces' box grown by one board pitch, never below 1. A kind that does not zoom answers 1.
float trayZoom(const KindTable& kind, const Box& pieces, PlaneSize background, float s);
// Direction from a to b in the game's degrees: 0 toward +x, growing clockwise on screen (y up), in [0, 360].
float degreeFrom(PlanePoint a, PlanePoint b);
// The snap circle's radius around a free cell's preview of that content height and scale.
float snapRadius(const KindTable& kind, float previewHeight, float cellScale);

enum class Source { none, tray, board };

// One touch move of a drag: the close-move count goes on while the piece floats lower than the lift height
// (a tray drag's height is divided by the tray zoom), and from the kind's count on the piece rises by the rest.
struct Lift {
    int counter = 0;
    int rise = 0;  // whole units up, in the dragged images' node
};
Lift liftAfterMove(const KindTable& kind, Source source, float gap, float zoom, int counter);

// A piece lying on the board: its colour and the board cells it covers.
struct Placed {
    int colour = 0;
    std::vector<Cell> cells;
};

enum class Drop {
    placed,      // the piece lies on the matched cells
    backToTray,  // the match did not hold the piece
    guideAgain,  // tutorial: the piece missed its answer; the guide starts over
};

// One stage in play. Built from no record, or from a record without free cells, it is not built: fault() holds
// the line to log and every touch, hint and the win test do nothing.
class Play {
public:
    Play(const KindTable& kind, const Board* board, int stageNumber, float s);

    const KindTable& kind() const { return *kind_; }
    bool built() const { return fault_.empty(); }
    const std::string& fault() const { return fault_; }
    bool tutorial() const { return built() && stageNumber_ == 1; }
    const Board& board() const { return board_; }
    float scale() const { return s_; }

    const std::vector<Cell>& freeCells() const { return free_; }
    const std::vector<Placed>& placed() const { return placed_; }
    bool inTray(std::size_t piece) const { return inTray_[piece]; }
    bool hinted(std::size_t piece) const { return hinted_[piece]; }
    bool filledByHint(Cell cell) const;
    // A cell that shows a dragged piece.
    bool covered(Cell cell) const;
    bool previewsShown() const { return !previewsHidden_; }
    // Answer cells of a piece that exist on the board grid, in record order.
    std::vector<Cell> answerCells(std::size_t piece) const;
    // Positions of board cells in the board node, at the play's screen scale.
    std::vector<PlanePoint> boardPoints(const std::vector<Cell>& cells) const;

    // The first piece in piece order with a tray cell at that tray position while it waits in the tray.
    std::optional<std::size_t> trayPieceAt(Cell trayCell) const;
    // Tray pick: false (nothing changes) when the tutorial refuses the piece.
    bool pickFromTray(std::size_t piece);
    // Board pick: the record covering the cell leaves the board and its cells become free again; nothing when
    // no record covers it or the tutorial refuses it.
    std::optional<Placed> pickFromBoard(Cell cell);

    // The free cells under the dragged images (board units), image k matched to the first free cell whose snap
    // circle holds it; a turn against the shape (cell k - 1 to k) empties the match. radius: the snap radius.
    std::vector<Cell> hoverMatch(const std::vector<PlanePoint>& images, const std::vector<Cell>& shape,
                                 float radius) const;
    Drop dropFromTray(std::size_t piece, const std::vector<Cell>& match);
    Drop dropFromBoard(const Placed& record, const std::vector<Cell>& match);

    bool isComplete() const;

    // Pieces a hint may offer: not extra, not hinted and not lying exactly on their answer.
    bool eligible(std::size_t piece) const;
    std::vector<int> hintCandidates() const;
    // A paid hint for the colour: every other unhinted piece goes back to the tray and the piece lies on its
    // answer. False when no piece has the colour.
    bool hint(int colour);

    // Tutorial guide: the guided piece (counting non-extra pieces) becomes the expected one and is marked.
    std::optional<std::size_t> guide();
    int expectedColour() const { return expectedColour_; }
    int tutorialStep() const { return tutorialStep_; }
    const std::vector<int>& tutorialColours() const { return tutorialColours_; }

    // Restart of the same stage: with keepHints the hinted pieces lie on their answers again. The tutorial stage
    // starts its guide afresh instead.
    void restart(bool keepHints);

private:
    void build();
    void placeAsHint(std::size_t piece);
    void freeAgain(Cell cell);
    std::optional<std::size_t> pieceOfColour(int colour) const;
    bool liesOnAnswer(std::size_t piece) const;

    const KindTable* kind_;
    Board board_;
    bool hasRecord_;
    int stageNumber_;
    float s_;
    std::string fault_;
    std::vector<Cell> free_;
    std::vector<Placed> placed_;    // dragged and hinted records
    std::vector<bool> placedHint_;  // per record of placed_
    std::vector<bool> inTray_;
    std::vector<bool> hinted_;
    std::vector<Cell> hintCells_;
    bool previewsHidden_ = false;
    int tutorialStep_ = 0;
    int expectedColour_ = 0;
    std::vector<int> tutorialColours_;
};

}  // namespace lumareef::placement
