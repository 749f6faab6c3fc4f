// NumberLink rules: the board of a stage, line drawing, cutting and routing, undo, hints and the solved test.
#include "puzzles/number_link/number_link_rules.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>

#include "data/records/line_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::number_link {

// Turns a stage record into a board and plays it: drawing, cutting, routing, hints and undo. Game
// keeps its tiles row by row and, per colour, a line of tile indices from the bulb it was started
// at to its end. touchBegin sets the head, drawTowards moves it, and joinAtTouchEnd has to run
// before endTouch, which drops it. Finger, router, hint and undo all extend lines through step(),
// which joins, shortens or cuts. Cells cut from other lines wait in cuts_, so a retreat within the
// same touch can give them back.
Board boardOf(const tagNUMBERLINK_STAGE_DATA& stage) {
    Board board{{stage.m_nWidth, stage.m_nHeight}, {}};
    for (const auto& dot : stage.m_vecDotInfo) {
        if (dot == nullptr) continue;
        board.pairs.push_back({dot->m_nColorNumber, cellOf(dot->m_StartPos), cellOf(dot->m_EndPos), cellsOf(dot->m_vecMapPos)});
    }
    return board;
}

// Returns the first fault found, or an empty string for a playable board. The size comes first
// because the bulb table below is allocated from it.
std::string boardFault(const Board& board) {
    const BoardSize size = board.size;
    if (size.columns < 1 || size.rows < 1 || size.columns > kLargestSide || size.rows > kLargestSide)
        return "size " + std::to_string(size.columns) + " x " + std::to_string(size.rows);
    if (board.pairs.empty()) return "no colour groups";
    const auto onBoard = [size](Cell c) { return c.column >= 0 && c.row >= 0 && c.column < size.columns && c.row < size.rows; };
    // Holds the colour of the bulb on each cell; 0 means none yet, which relies on group colours
    // being non-zero.
    std::vector<int> bulbOwner(static_cast<size_t>(size.columns * size.rows), 0);
    for (const Pair& pair : board.pairs) {
        const std::string group = "group " + std::to_string(pair.colour);
        if (pair.line.size() < 2 || pair.start == pair.end) return group + " has fewer than two cells";
        for (Cell c : pair.line)
            if (!onBoard(c)) return group + " has a cell off the board";
        if (!onBoard(pair.start) || !onBoard(pair.end)) return group + " has a bulb off the board";
        for (Cell bulb : {pair.start, pair.end}) {
            // The bounds test above must stay ahead of this index.
            int& owner = bulbOwner[static_cast<size_t>(bulb.row * size.columns + bulb.column)];
            if (owner != 0) return group + " has a bulb on a cell group " + std::to_string(owner) + " holds";
            owner = pair.colour;
        }
    }
    return {};
}

// Exactly one coordinate may differ, and by one: equal cells and diagonal neighbours give false.
bool adjacent(Cell a, Cell b) {
    return (a.column == b.column && std::abs(a.row - b.row) == 1) || (a.row == b.row && std::abs(a.column - b.column) == 1);
}

// Gives 0 for a higher row, -180 for a lower one, -90 for a higher column and 90 for the rest.
// Rows are compared first, so a diagonal pair counts as a row step.
int directionOf(Cell from, Cell to) {
    if (to.row > from.row) return 0;
    if (to.row < from.row) return -180;
    if (to.column > from.column) return -90;
    return 90;
}

int socketRotationOf(Cell bulb, Cell neighbour) {
    switch (directionOf(bulb, neighbour)) {
        case 0: return 270;     // the neighbour lies to the right
        case -180: return 90;   // left
        case -90: return 180;   // above
        default: return 0;      // below
    }
}

Game::Game(const Board& board, Router router) : board_(board), router_(std::move(router)) {
    const BoardSize size = board_.size;
    // With a size out of range no tiles are built, and tileAt() then answers -1 for every cell.
    if (size.columns < 1 || size.rows < 1 || size.columns > kLargestSide || size.rows > kLargestSide) return;
    tiles_.reserve(static_cast<size_t>(size.columns * size.rows));
    for (int row = 0; row < size.rows; ++row)
        for (int column = 0; column < size.columns; ++column) {
            Tile tile;
            tile.pos = {column, row};
            tiles_.push_back(tile);
        }
    // The lines stand in the order in which the build meets the colours' first bulbs.
    std::vector<std::pair<int, int>> firstBulbs;  // tile, colour
    for (const Pair& pair : board_.pairs) {
        for (Cell bulb : {pair.start, pair.end}) {
            const int t = tileAt(bulb);
            if (t < 0) continue;
            tiles_[t].bulb = true;
            tiles_[t].colour = pair.colour;
        }
        if (tileAt(pair.start) >= 0) firstBulbs.push_back({tileAt(pair.start), pair.colour});
    }
    // Pairs sort by tile index first: start bulbs on tiles 7 and 3 put the line of tile 3 ahead,
    // whatever the order of the record.
    std::sort(firstBulbs.begin(), firstBulbs.end());
    for (const auto& [tile, colour] : firstBulbs) {
        Line line;
        line.colour = colour;
        lines_.push_back(line);
        // cuts_ gets one empty entry per colour here; recordCut() looks its entry up and adds none
        // itself.
        cuts_.push_back(line);
    }
}

// Index of a cell in tiles_, or -1 off the board. On a board 5 columns wide, column 2 of row 1 is
// tile 1 * 5 + 2 = 7. Other methods take -1 as "no tile".
int Game::tileAt(Cell cell) const {
    const BoardSize size = board_.size;
    if (tiles_.empty() || cell.column < 0 || cell.row < 0 || cell.column >= size.columns || cell.row >= size.rows) return -1;
    return cell.row * size.columns + cell.column;
}

const Line* Game::lineOf(int colour) const {
    for (const Line& line : lines_)
        if (line.colour == colour) return &line;
    return nullptr;
}

// Reuses the const search; dropping const is valid because this overload runs on a non-const Game.
Line* Game::lineOfColour(int colour) { return const_cast<Line*>(std::as_const(*this).lineOf(colour)); }

Line* Game::cutsOfColour(int colour) {
    for (Line& cut : cuts_)
        if (cut.colour == colour) return &cut;
    return nullptr;
}

const Pair* Game::pairOf(int colour) const {
    for (const Pair& pair : board_.pairs)
        if (pair.colour == colour) return &pair;
    return nullptr;
}

bool Game::holds(const std::vector<int>& cells, int tile) const {
    return std::find(cells.begin(), cells.end(), tile) != cells.end();
}

// Looks at the two ends only; the size test keeps a lone bulb from counting as both of them. The
// rules ask this method, while the field Line::complete is a copy that settleTouch() refreshes.
bool Game::complete(const Line& line) const {
    return line.cells.size() >= 2 && tiles_[line.cells.front()].bulb && tiles_[line.cells.back()].bulb;
}

int Game::completeLines() const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [this](const Line& l) { return complete(l); }));
}

// Bulbs carry their colour from the start, so they do not count as empty even when no line leaves
// them.
std::vector<int> Game::emptyTiles() const {
    std::vector<int> empty;
    for (size_t t = 0; t < tiles_.size(); ++t)
        if (tiles_[t].colour == 0) empty.push_back(static_cast<int>(t));
    return empty;
}

// Solved needs both conditions: with all lines closed, one bare tile still gives NotAllFilled, and
// a full board with one open line gives LinesOpen.
Judgement Game::judge() const {
    const bool someEmpty = !emptyTiles().empty();
    const bool allComplete = completeLines() == static_cast<int>(lines_.size());
    if (someEmpty) return allComplete ? Judgement::NotAllFilled : Judgement::Open;
    return allComplete ? Judgement::Solved : Judgement::LinesOpen;
}

// Works out, per tile, the cap on the loose end of an open line and the corner pieces where a line
// turns. It reads the lines and changes nothing.
std::vector<Decoration> Game::decorations() const {
    std::vector<Decoration> out(tiles_.size());
    for (const Line& line : lines_) {
        if (line.cells.size() < 2) continue;
        const size_t n = line.cells.size();
        const int last = line.cells[n - 1];
        if (!tiles_[last].bulb) {
            out[last].capColour = line.colour;
            const int t = directionOf(tiles_[line.cells[n - 2]].pos, tiles_[last].pos);
            // Turns the direction of the last step into the cap's rotation: a step to a higher
            // column is -90 and becomes 270.
            out[last].capRotation = t == 0 ? 0 : t == 90 ? 90 : t == -90 ? 270 : 180;
        }
        for (size_t i = 1; i + 1 < n; ++i) {
            const int m = line.cells[i];
            if (tiles_[m].bulb) continue;
            const int t = directionOf(tiles_[line.cells[i - 1]].pos, tiles_[m].pos);
            const int t2 = directionOf(tiles_[m].pos, tiles_[line.cells[i + 1]].pos);
            struct Turn {
                int t, t2, rotation;
            };
            // Step into the cell, step out of it, corner rotation. Entering towards a lower column
            // (90) and leaving towards a higher row (0) gives rotation 0. Straight runs have equal
            // steps, match no entry and get no corner.
            static constexpr Turn kTurns[] = {{90, 0, 0},     {-180, -90, 0}, {90, -180, 270}, {0, -90, 270},
                                              {0, 90, 180},   {-90, -180, 180}, {-180, 90, 90}, {-90, 0, 90}};
            for (const Turn& turn : kTurns)
                if (turn.t == t && turn.t2 == t2) {
                    out[m].cornerColour = line.colour;
                    out[m].cornerRotation = turn.rotation;
                }
        }
    }
    return out;
}

// True for a neighbouring cell, or for a jump back to a cell of a's own line. A yes does not
// promise that anything is drawn: a neighbouring bulb of another colour passes too, and step()
// then leaves it alone.
bool Game::mayStep(int a, int b, bool touch) const {
    if (a < 0 || b < 0 || a == b) return false;
    const Tile& ta = tiles_[a];
    const Tile& tb = tiles_[b];
    const Line* own = lineOf(ta.colour);
    if (adjacent(ta.pos, tb.pos)) {
        // A complete line cannot be pushed on into an empty or foreign cell by the finger.
        return !(touch && !tb.bulb && own != nullptr && complete(*own));
    }
    return ta.colour == tb.colour && own != nullptr && holds(own->cells, b);
}

// Empties a tile, except that a bulb keeps its colour and loses just its socket rotation. The
// line's cell list is not touched, so the caller has to drop the cell there. The order field also
// stays, since putCutBack() compares it later.
void Game::clearTile(int t) {
    Tile& tile = tiles_[t];
    if (!tile.bulb) {
        tile.colour = 0;
        tile.dotOpacity = 255;
    } else {
        tile.bulbRotation = 0;
    }
    tile.segmentShown = false;
}

// Clears the bulb's whole line and leaves the bulb as its single cell. Either bulb of a pair will
// do, so a line can run in both directions. Hinted bulbs and plain cells are ignored.
void Game::restartFromBulb(int t) {
    if (t < 0 || tiles_[t].hint || !tiles_[t].bulb) return;
    Line* line = lineOfColour(tiles_[t].colour);
    if (line == nullptr) return;
    for (int cell : line->cells) clearTile(cell);
    line->cells = {t};
    line->complete = false;
}

// Appends b to the line of a's colour, so a has to be that line's last cell for the line to stay
// unbroken. Refuses cells that are not neighbours and lines that are already complete.
bool Game::join(int a, int b) {
    if (a < 0 || b < 0) return false;
    Tile& ta = tiles_[a];
    Tile& tb = tiles_[b];
    if (!adjacent(ta.pos, tb.pos)) return false;  // the direction between them is not a quarter turn
    Line* line = lineOfColour(ta.colour);
    if (line == nullptr || complete(*line)) return false;
    line->cells.push_back(b);
    tb.dotOpacity = 50;
    ta.segmentShown = true;
    ta.segmentTo = b;
    // Goes up on every join, even when segmentTo gets the same cell as before.
    ++ta.segmentVersion;
    ta.dotOpacity = 50;
    if (ta.bulb) ta.bulbRotation = socketRotationOf(ta.pos, tb.pos);
    if (tb.bulb) tb.bulbRotation = socketRotationOf(tb.pos, ta.pos);
    // A bulb keeps its colour; step() lets a bulb get this far only when it already matches a's.
    if (!tb.bulb) tb.colour = ta.colour;
    return true;
}

void Game::shortenOrCut(int a, int b) {
    if (a < 0 || b < 0 || tiles_[b].hint) return;
    const int ownColour = tiles_[a].colour;
    for (Line& line : lines_) {
        auto at = std::find(line.cells.begin(), line.cells.end(), b);
        if (at == line.cells.end()) continue;
        if (line.colour == ownColour) {
            std::vector<int> kept;
            bool past = false;
            for (int cell : line.cells) {
                if (tiles_[cell].colour != line.colour) continue;  // taken over by another line: dropped as it is
                if (past) {
                    // A cell left behind by the retreat first goes back to the line it was taken
                    // from; it is emptied only if that fails.
                    if (!putCutBack(cell)) clearTile(cell);
                    continue;
                }
                kept.push_back(cell);
                if (cell == b) {
                    past = true;
                    tiles_[b].segmentShown = false;
                    if (tiles_[b].bulb) tiles_[b].bulbRotation = 0;
                }
            }
            line.cells = std::move(kept);
        } else {
            const size_t index = static_cast<size_t>(at - line.cells.begin());
            if (index > 0) {
                Tile& before = tiles_[line.cells[index - 1]];
                // This cell becomes the loose end, so its segment towards b must go.
                before.segmentShown = false;
                if (before.bulb) before.bulbRotation = 0;
                before.dotOpacity = 255;
            }
            for (size_t i = index; i < line.cells.size(); ++i) {
                // Recording comes before clearing: recordCut() finds the line by the tile's
                // colour, which clearTile() wipes.
                recordCut(a, line.cells[i]);
                clearTile(line.cells[i]);
            }
            line.cells.resize(index);
        }
    }
}

// Remembers that a's line took cell c from another line. Uncoloured cells, equal colours and cells
// already listed are ignored.
void Game::recordCut(int a, int c) {
    if (a < 0 || c < 0) return;
    const int colour = tiles_[c].colour;
    if (tiles_[a].colour <= 0 || colour <= 0 || tiles_[a].colour == colour) return;
    Line* cut = cutsOfColour(colour);
    if (cut == nullptr || holds(cut->cells, c)) return;
    cut->cells.push_back(c);
    // Sorts by the place each cell had in its line when the last touch was settled: cells with
    // order 4 and then 3 end up as 3, 4, the sequence in which putCutBack() must join them.
    std::stable_sort(cut->cells.begin(), cut->cells.end(), [this](int x, int y) { return tiles_[x].order < tiles_[y].order; });
}

// Gives cell t, which the retreating line is leaving, back to the line it was cut from, along with
// the cut cells that follow it. If orders 3, 4 and 5 were cut, the old line ends at order 2;
// freeing 3 rejoins it, then 4 and 5 unless the retreating line still covers them. Returns whether
// the last join worked.
bool Game::putCutBack(int t) {
    if (t < 0 || tiles_[t].colour < 0) return false;
    const int colour = tiles_[t].colour;
    bool result = false;
    for (Line& cut : cuts_) {
        if (cut.colour == colour) continue;
        auto from = std::find(cut.cells.begin(), cut.cells.end(), t);
        if (from == cut.cells.end()) continue;
        Line* line = lineOfColour(cut.colour);
        if (line == nullptr || line->cells.empty()) continue;
        int last = line->cells.back();
        // The old line must still reach the first cell it lost; otherwise a gap would open in it.
        if (!mayStep(last, cut.cells.front(), false)) continue;
        size_t i = static_cast<size_t>(from - cut.cells.begin());
        while (i < cut.cells.size()) {
            const int e = cut.cells[i];
            if (tiles_[e].colour == colour && e != t) break;  // still under the retreating line
            // Orders must follow on without a gap, so a line that was redrawn differently in the
            // meantime is not patched together.
            if (!mayStep(last, e, false) || tiles_[e].order != tiles_[last].order + 1) return result;
            result = join(last, e);
            // The cell is the loose end for now; the next join, if there is one, shows its segment
            // again.
            tiles_[e].segmentShown = false;
            // i stays as it is, because erasing moves the next cut cell into its place.
            cut.cells.erase(cut.cells.begin() + static_cast<std::ptrdiff_t>(i));
            last = e;
        }
    }
    return result;
}

// Tells whether a route towards b may be tried. For a line that ends at a bulb, a finger that
// merely slides on past it should not reroute the line, so cells in a cone behind that bulb give
// false. Other lines give true.
bool Game::outsideCone(int colour, int b) const {
    if (tiles_.empty() || b < 0) return false;
    const Line* line = lineOf(colour);
    if (line == nullptr || line->cells.size() < 2 || !tiles_[line->cells.back()].bulb) return true;
    const Cell end = tiles_[line->cells.back()].pos;
    const int d = directionOf(tiles_[line->cells[line->cells.size() - 2]].pos, end);
    const int f = end.column;
    const int g = end.row;
    const Cell target = tiles_[b].pos;
    const BoardSize size = board_.size;
    // A cone beyond the end bulb in the direction of the line's last step, one cell wider each side per cell.
    const int reach = d == -180 ? g : d == -90 ? size.columns - f : d == 0 ? size.rows - g : f;
    // With the end bulb at column 4, row 4 and a last step to a higher row, j = 0 covers columns 3
    // to 5 of row 5 and j = 1 columns 2 to 6 of row 6.
    for (int j = 0; j < reach; ++j)
        for (int k = 0; k <= 2 * j + 2; ++k) {
            Cell c;
            if (d == -180) c = {f + k - j - 1, g - j - 1};
            else if (d == -90) c = {f + j + 1, g + k - j - 1};
            else if (d == 0) c = {f + k - j - 1, g + j + 1};
            else c = {f - j - 1, g + k - j - 1};
            if (c == target) return false;
        }
    return true;
}

// Router input with bulbs as the only obstacles; a path over it may cross lines, which step() then
// cuts.
std::vector<int> Game::bulbGrid() const {
    std::vector<int> grid(tiles_.size(), 0);
    for (const Pair& pair : board_.pairs)
        for (Cell bulb : {pair.start, pair.end})
            if (tileAt(bulb) >= 0) grid[static_cast<size_t>(tileAt(bulb))] = pair.colour;
    return grid;
}

// Router input in which tiles of colour `free` read as empty and other coloured tiles block. With
// free = 0 the colours pass through unchanged.
std::vector<int> Game::colourGrid(int free) const {
    std::vector<int> grid(tiles_.size(), 0);
    for (size_t t = 0; t < tiles_.size(); ++t) grid[t] = tiles_[t].colour == free ? 0 : tiles_[t].colour;
    return grid;
}

// Moves a line from a to b, by one step, a jump back or a route. Returns the cell the step was
// drawn from, not the new end, which is in head_; -1 means a missing tile or a hinted b. `routed`
// marks calls made along a route and stops them from routing again; `touch` applies the finger's
// limit in mayStep().
int Game::step(int a, int b, bool routed, bool touch) {
    if (a < 0 || b < 0 || tiles_[b].hint) return -1;
    if (mayStep(a, b, touch)) {
        const Tile& ta = tiles_[a];
        const Tile& tb = tiles_[b];
        const Line* own = lineOf(ta.colour);
        if (tb.colour == 0) {
            if (join(a, b)) {
                tiles_[b].dotOpacity = 50;
                head_ = b;
            }
        } else if (tb.colour == ta.colour && own != nullptr && holds(own->cells, b)) {
            // b is already on the line, so this is a retreat.
            shortenOrCut(a, b);
            head_ = b;
        } else if (tb.colour == ta.colour || !tb.bulb) {
            // Another line has to be cut before the join, while b still carries its colour; after
            // join() it would count as a's own cell.
            if (tb.colour != ta.colour) shortenOrCut(a, b);
            if (join(a, b)) {
                // Must follow join(), which has just set 50.
                tiles_[b].dotOpacity = 255;
                head_ = b;
            }
        }
        return a;
    }
    if (routed || !router_) return a;
    const Cell target = tiles_[b].pos;
    // A target listed here found no path before, so the router is not asked again.
    if (std::find(failedRoutes_.begin(), failedRoutes_.end(), target) != failedRoutes_.end()) return a;
    if (!outsideCone(tiles_[a].colour, b)) return a;
    if (const Line* own = lineOf(tiles_[a].colour); own != nullptr && complete(*own)) {
        // The end bulb leaves the line; the route starts from the cell before it.
        const int before = own->cells[own->cells.size() - 2];
        // touch is false because mayStep() would otherwise refuse to move a complete line onto a
        // plain cell.
        step(a, before, true, false);
        a = before;
    }
    const Tile& ta = tiles_[a];
    const Tile& tb = tiles_[b];
    // A bulb of another colour can never be the goal of a route.
    if ((ta.colour != tb.colour && tb.bulb) || ta.pos == tb.pos) return a;
    // Towards an empty cell or the own colour the route keeps to empty cells and that colour; otherwise only
    // bulbs block and other lines are crossed.
    const bool current = tb.colour == 0 || (currentColour_ != 0 && tb.colour == currentColour_);
    const std::vector<Cell> path = router_(current ? colourGrid(tb.colour) : bulbGrid(), ta.pos, tb.pos);
    if (path.empty()) {
        failedRoutes_.push_back(target);
        return a;
    }
    int p = a;
    // The path may begin with the start cell itself: a step between equal cells draws nothing. The
    // walk stops as soon as the line is complete, so the rest of the path cannot disturb it.
    for (Cell point : path) {
        const int c = tileAt(point);
        if (p < 0) break;
        step(p, c, true, false);
        const Line* line = lineOf(tiles_[p].colour);
        if (line != nullptr && complete(*line)) break;
        p = c;
    }
    return a;
}

// 100 for a cell in reach, 40 otherwise. Foreign bulbs are sorted out first, since mayStep()
// accepts any neighbouring bulb.
uint8_t Game::markerOpacity(int a, int b, bool touch) const {
    if (a < 0 || b < 0) return 40;
    if (tiles_[b].bulb && tiles_[b].colour != tiles_[a].colour) return 40;
    if (tiles_[a].pos == tiles_[b].pos) return 100;
    return mayStep(a, b, touch) ? 100 : 40;
}

void Game::touchBegin(int tile) {
    head_ = -1;
    if (tile < 0 || tiles_[tile].colour == 0) return;
    head_ = tile;
    currentColour_ = tiles_[tile].colour;
    // All lines are saved before the next two calls change the board, because a stroke can cut
    // other lines and undo has to restore those too.
    for (Line& line : lines_) line.save = line.cells;
    restartFromBulb(tile);
    // On a plain cell restartFromBulb() did nothing, and this trims the line behind the touched
    // cell.
    shortenOrCut(tile, tile);
}

std::optional<uint8_t> Game::drawTowards(int tile) {
    // The marker judges the step from the cell it was drawn from, as that cell stands after it: a jump back
    // along the own line leaves that cell empty and out of reach, which dims the marker.
    const int from = step(head_, tile, false, true);
    // Nothing was drawn from: no touch is under way, or the tile is missing or hinted.
    if (from < 0) return std::nullopt;
    return markerOpacity(from, tile, true);
}

// Restarts a line when one of its cells, not next to the first bulb, no longer carries the bulb's
// colour; mayStep() accepts such a distant cell only on the same line.
void Game::restartBrokenLines() {
    for (Line& line : lines_) {
        if (line.cells.empty() || !tiles_[line.cells.front()].bulb) continue;
        const int first = line.cells.front();
        for (size_t i = 1; i < line.cells.size(); ++i)
            if (!mayStep(first, line.cells[i], false)) {
                restartFromBulb(first);
                break;
            }
    }
}

// Closes a line when the finger lifts one cell short of its bulb. The head is read anew in each
// round, since a successful step moves it onto the bulb and so ends the search.
void Game::joinAtTouchEnd() {
    static constexpr Cell kNeighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    currentColour_ = 0;  // the finger is off: routes from here on run as outside a touch
    for (Cell offset : kNeighbours) {
        const int h = head_;
        if (h < 0 || tiles_[h].bulb) return;
        const int n = tileAt({tiles_[h].pos.column + offset.column, tiles_[h].pos.row + offset.row});
        if (n < 0 || !tiles_[n].bulb || tiles_[n].colour != tiles_[h].colour) continue;
        const Line* line = lineOf(tiles_[h].colour);
        // A bulb already on the line is where it started; stepping there would count as a retreat
        // and shorten the line.
        if (line != nullptr && holds(line->cells, n)) return;
        step(h, n, false, false);
    }
}

// Numbers the cells of each line from 1, so a line of three cells gets 1, 2, 3 and 0 means on no
// line. The next touch uses these numbers to give cut cells back. Clearing the cuts ends that
// chance for the touch just finished.
void Game::settleTouch() {
    for (Tile& tile : tiles_) tile.order = 0;
    for (const Line& line : lines_)
        if (line.cells.size() >= 2)
            for (size_t j = 0; j < line.cells.size(); ++j) tiles_[line.cells[j]].order = static_cast<int>(j) + 1;
    for (Line& cut : cuts_) cut.cells.clear();
    for (Line& line : lines_) line.complete = complete(line);
    currentColour_ = 0;
}

// There is a single undo level: the state saved at touch begin replaces the older one for all
// lines together.
void Game::commitUndo() {
    for (Line& line : lines_) line.undo = line.save;
}

// Decides whether this touch becomes the undo state, treating a tap on a bulb apart from a drag,
// and returns whether undo is possible. Clears the head, so work that needs it has to come
// earlier.
bool Game::endTouch(Cell begin) {
    if (head_ >= 0) {
        const Tile& h = tiles_[head_];
        const Line* line = lineOf(h.colour);
        if (h.pos == begin && h.bulb) {
            if (h.colour != lastTouchColour_) {
                // A tap that only restarts a bare bulb leaves nothing to undo.
                if (line != nullptr && line->save.size() >= 2) commitUndo();
                tapSaved_ = true;
            } else if (!tapSaved_) {
                commitUndo();
                tapSaved_ = true;
            }
        } else if (h.pos != begin) {
            // A drag that ends with the lines as they were keeps the older undo state.
            if (std::any_of(lines_.begin(), lines_.end(), [](const Line& l) { return l.save != l.cells; })) commitUndo();
            tapSaved_ = false;
        }
        lastTouchColour_ = h.colour;
    }
    head_ = -1;
    currentColour_ = 0;
    return undoAvailable();
}

// True when some line that is not hinted differs from its undo copy; a line with fewer than two
// cells in both does not count.
bool Game::undoAvailable() const {
    for (const Line& line : lines_) {
        if (line.cells.size() < 2 && line.undo.size() < 2) continue;
        if (!line.cells.empty() && tiles_[line.cells.front()].hint) continue;  // a hinted line is not undone
        if (line.cells != line.undo) return true;
    }
    return false;
}

// Redraws the lines from their undo copies and returns whether one gets back to complete. That is
// worked out first, while the current lengths can still be compared.
bool Game::undo() {
    const bool givesBackComplete = std::any_of(lines_.begin(), lines_.end(), [this](const Line& l) {
        return l.undo.size() > 1 && l.undo.size() > l.cells.size() && tiles_[l.undo.front()].bulb && tiles_[l.undo.back()].bulb;
    });
    // All lines are taken off before the first is redrawn, so that old lines do not get cut or
    // stand in the way. Hinted lines stay.
    for (Line& line : lines_) {
        if (line.cells.empty() || tiles_[line.cells.front()].hint) continue;
        restartFromBulb(line.cells.front());
        line.cells.clear();
    }
    for (size_t l = 0; l < lines_.size(); ++l) {
        const std::vector<int> copy = lines_[l].undo;
        for (size_t i = 0; i + 1 < copy.size(); ++i) {
            const int c = copy[i];
            if (tiles_[c].hint) break;
            // step() appends just its target cell, so the first cell has to be put in by hand.
            if (i == 0) lines_[l].cells.push_back(c);
            step(c, copy[i + 1], false, true);
        }
    }
    head_ = -1;
    return givesBackComplete;
}

// Colours a hint could draw, by tier: 1 for lines not started, 2 for lines begun but open, 3 for
// lines, complete or not, with a cell off the stage's own solution.
std::vector<int> Game::hintCandidates(int tier) const {
    std::vector<int> out;
    for (const Line& line : lines_) {
        const Pair* pair = pairOf(line.colour);
        bool take = false;
        if (tier == 1) {
            // Not started, and its way is free of the player's lines.
            take = !complete(line) && line.cells.empty();
            if (take && pair != nullptr)
                for (Cell c : pair->line) {
                    const int t = tileAt(c);
                    if (t >= 0 && !tiles_[t].bulb && tiles_[t].colour != 0) take = false;
                }
        } else if (tier == 2) {
            take = !complete(line) && !line.cells.empty();
        } else if (tier == 3) {
            for (int cell : line.cells)
                if (pair == nullptr || std::find(pair->line.begin(), pair->line.end(), tiles_[cell].pos) == pair->line.end())
                    take = true;
        }
        if (take) out.push_back(line.colour);
    }
    return out;
}

// Takes the first tier, from the given one up to 3, that has candidates and lets pick choose an
// index. If tier 1 is empty and tier 2 holds colours 3 and 5, pick(2) returning 1 gives 5. 0 means
// no candidate or an index out of range.
int Game::hintColour(int tier, const std::function<int(int count)>& pick) const {
    for (; tier <= 3; ++tier) {
        const std::vector<int> candidates = hintCandidates(tier);
        if (candidates.empty()) continue;
        const int index = pick(static_cast<int>(candidates.size()));
        if (index < 0 || index >= static_cast<int>(candidates.size())) return 0;
        return candidates[static_cast<size_t>(index)];
    }
    return 0;
}

// Draws the stage's own line for the colour and locks its tiles; lines in the way are cut by
// step(). Returns the tiles that were not hinted before.
std::vector<int> Game::drawHint(int colour) {
    std::vector<int> hinted;
    const Pair* pair = pairOf(colour);
    if (pair == nullptr || pair->line.empty()) return hinted;
    restartFromBulb(tileAt(pair->line.front()));
    for (size_t j = 1; j < pair->line.size(); ++j) {
        const int a = tileAt(pair->line[j - 1]);
        const int b = tileAt(pair->line[j]);
        step(a, b, false, true);
        // Locked only after the step, because step() refuses a hinted target.
        for (int t : {a, b})
            if (t >= 0 && !tiles_[t].hint) {
                tiles_[t].hint = true;
                hinted.push_back(t);
            }
    }
    head_ = -1;
    return hinted;
}

// Each colour with a hinted tile appears once, in the order of its first such tile.
std::vector<int> Game::lockedColours() const {
    std::vector<int> out;
    for (const Tile& tile : tiles_)
        if (tile.hint && tile.colour != 0 && std::find(out.begin(), out.end(), tile.colour) == out.end()) out.push_back(tile.colour);
    return out;
}

}  // namespace lumareef::number_link
