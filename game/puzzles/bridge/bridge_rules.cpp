// Bridge rules: the board of a stage, line drawing through bridge cells, cutting and restoring, undo snapshots,
// hints, the tutorial hand's walk, the clear count and the line pieces each cell shows.
#include "puzzles/bridge/bridge_rules.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>

#include "data/records/fold_bridge_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::bridge {

namespace {

constexpr float kHalf = kCellSide / 2.f;
// How far a segment out of a bulb starts inside the bulb's cell, and the stub a bulb or bridge adds.
constexpr float kInset = 30.f;

// Turns an int index into a vector index. A negative one, such as the -1 from tileAt, would wrap
// to a huge value, so callers must rule it out first.
size_t at(int index) { return static_cast<size_t>(index); }

struct StepAngles {
    int segment;
    int facing;
};
// By Step: down, up, left, right.
constexpr StepAngles kAngles[] = {{0, 180}, {180, 0}, {90, 270}, {270, 90}};

}  // namespace

Board boardOf(const tagBRIDGEINFO& stage) {
    Board board{stage.m_nStage, stage.m_nSize, cellsOf(stage.m_vecBridge), {}};
    // Null line entries are skipped, so the board can hold fewer lines than the stage record.
    for (const auto& line : stage.m_vecLine)
        if (line != nullptr) board.lines.push_back({line->m_nLine, cellsOf(line->m_vecMapPos)});
    return board;
}

bool onBoard(int side, Cell cell) { return cell.column >= 0 && cell.row >= 0 && cell.column < side && cell.row < side; }

std::string boardFault(const Board& board) {
    if (board.side >= 1 && board.side <= kLargestSide) return {};
    return "### Bridge stage " + std::to_string(board.stage) + ": size " + std::to_string(board.side) +
           " outside 1.." + std::to_string(kLargestSide) + ", board left empty ###";
}

// Fills a row-major grid with each line's number at its two ends and leaves the cells between at
// 0. With side 5, column 2 of row 3 is index 3 * 5 + 2 = 17. A faulty board gives an empty grid.
std::vector<int> startGrid(const Board& board) {
    if (!boardFault(board).empty()) return {};
    std::vector<int> grid(at(board.side * board.side), 0);
    // Stage files give an empty bridge list as "-1", and a hand-edited row may hold any number: off-board points
    // would land on another row's cell or outside the grid.
    const auto put = [&](Cell c, int value) {
        if (onBoard(board.side, c)) grid[at(c.row * board.side + c.column)] = value;
    };
    for (const Line& line : board.lines) {
        if (line.cells.empty()) continue;
        put(line.cells.front(), line.number);
        put(line.cells.back(), line.number);
    }
    // Bridges are written last, so a bridge that shares a cell with a line's end wins there.
    for (Cell b : board.bridges) put(b, kBridgeValue);
    return grid;
}

// Expects two neighbouring cells. Rows are compared first, so a diagonal pair would read as Down
// or Up, and two equal cells would read as Right. Down means towards row 0.
Step stepOf(Cell from, Cell to) {
    if (to.row < from.row) return Step::Down;
    if (to.row > from.row) return Step::Up;
    return to.column < from.column ? Step::Left : Step::Right;
}

bool horizontal(Step step) { return step == Step::Left || step == Step::Right; }
int segmentAngle(Step step) { return kAngles[static_cast<int>(step)].segment; }
// The facing angle is the segment angle turned by 180: a step to the right gives 270 for the
// segment and 90 for the bulb it enters.
int facingAngle(Step step) { return kAngles[static_cast<int>(step)].facing; }

// Gives the start point, angle and length of the piece drawn in the cell being left. From a bulb
// to a plain cell the piece starts 30 inside the edge, covers those 30 and then half a cell to the
// next centre, hence kHalf + kInset. Towards a bridge it stops at the shared edge.
Segment segmentOf(Kind from, Kind to, Step step) {
    // Start points by Step (down, up, left, right): a bulb's segment starts inside its rim, a bridge's at its edge.
    static constexpr float kBulbStart[4][2] = {
        {kHalf, kInset}, {kHalf, kCellSide - kInset}, {kInset, kHalf}, {kCellSide - kInset, kHalf}};
    static constexpr float kBridgeStart[4][2] = {{kHalf, 0.f}, {kHalf, kCellSide}, {0.f, kHalf}, {kCellSide, kHalf}};
    // Lengths by the kind left (bulb, bridge, plain) and entered (bulb, bridge, plain).
    static constexpr float kLength[3][3] = {{26.f, kInset, kHalf + kInset},
                                            {kInset, 0.f, kHalf},
                                            {kHalf + kInset, kHalf, kCellSide}};
    const int s = static_cast<int>(step);
    Segment segment;
    segment.angle = segmentAngle(step);
    segment.length = kLength[static_cast<int>(from)][static_cast<int>(to)];
    if (from == Kind::Bulb) {
        segment.x = kBulbStart[s][0];
        segment.y = kBulbStart[s][1];
    } else if (from == Kind::Bridge) {
        segment.x = kBridgeStart[s][0];
        segment.y = kBridgeStart[s][1];
    } else {
        segment.x = kHalf;
        segment.y = kHalf;
    }
    return segment;
}

// Gives the corner picture's angle, or -1 when the line runs straight on or turns back. Each angle
// appears twice because a corner looks the same walked either way: Left then Up is Down then Right
// in reverse, and both give 0.
int cornerAngle(Step in, Step out) {
    if (horizontal(in) == horizontal(out)) return -1;
    struct Turn {
        Step in, out;
        int angle;
    };
    static constexpr Turn kTurns[] = {
        {Step::Left, Step::Up, 0},     {Step::Down, Step::Right, 0}, {Step::Left, Step::Down, 90},
        {Step::Up, Step::Right, 90},   {Step::Right, Step::Down, 180}, {Step::Up, Step::Left, 180},
        {Step::Right, Step::Up, 270},  {Step::Down, Step::Left, 270}};
    for (const Turn& t : kTurns)
        if (t.in == in && t.out == out) return t.angle;
    return -1;
}

int capAngle(Step last) {
    static constexpr int kCap[] = {90, 270, 180, 0};  // down, up, left, right
    return kCap[static_cast<int>(last)];
}

// ---------------------------------------------------------------------------------------------------------------

Game::Game(const Board& board, Router router) : board_(board), router_(std::move(router)), fault_(boardFault(board)) {
    // A faulty board leaves tiles_ empty, so tileAt answers -1 for every cell and the touch
    // methods refuse every tile.
    if (!fault_.empty()) return;
    const int n = board_.side;
    tiles_.resize(at(n * n));
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) tiles_[at(row * n + column)].pos = {column, row};
    // Bridges must be marked before the lines are read, because the loop below skips bridge tiles;
    // that keeps a tile from being both bulb and bridge.
    for (Cell b : board_.bridges)
        if (onBoard(n, b)) tiles_[at(tileAt(b))].bridge = true;
    for (const Line& line : board_.lines) {
        for (size_t k = 0; k < line.cells.size(); ++k) {
            const int t = tileAt(line.cells[k]);
            if (t < 0 || tiles_[at(t)].bridge) continue;
            Tile& tile = tiles_[at(t)];
            // The first and last cells of a solution line become bulbs that carry its number from
            // the start. The cells between get a dot and stay uncoloured until a line is drawn.
            if (k > 0 && k + 1 < line.cells.size()) {
                tile.solutionDot = true;
            } else if (!tile.bulb) {
                tile.bulb = true;
                tile.colour[tile.colour[0] == 0 ? 0 : 1] = line.number;
            }
        }
    }
}

int Game::tileAt(Cell cell) const {
    if (tiles_.empty() || !onBoard(board_.side, cell)) return -1;
    return cell.row * board_.side + cell.column;
}

const Record* Game::recordOf(int colour) const {
    for (const Record& r : records_)
        if (r.colour == colour) return &r;
    return nullptr;
}

// The pointer holds only until records_ gains or loses an entry, so look the record up again after
// addLine or dropShortRecords may have run.
Record* Game::record(int colour) { return const_cast<Record*>(std::as_const(*this).recordOf(colour)); }

const Line* Game::stageLine(int colour) const {
    for (const Line& line : board_.lines)
        if (line.number == colour) return &line;
    return nullptr;
}

// The board as the router receives it: bridges carry kBridgeValue whatever crosses them, and other
// tiles carry their bulb or drawn colour, or 0 when empty.
std::vector<int> Game::grid() const {
    std::vector<int> grid(tiles_.size(), 0);
    for (size_t i = 0; i < tiles_.size(); ++i) grid[i] = tiles_[i].bridge ? kBridgeValue : tiles_[i].colour[0];
    return grid;
}

Kind Game::kindOf(int tile) const {
    const Tile& t = tiles_[at(tile)];
    return t.bulb ? Kind::Bulb : (t.bridge ? Kind::Bridge : Kind::Plain);
}

// Works out what every cell shows from records_ and tiles_ alone, keeping nothing between calls.
// For a line from bulb (0,0) over (1,0) to (1,1) the steps are Right and Up: cell (1,0) gets
// corner angle 270, and an open end at (1,1) gets a cap at angle 270.
std::vector<Pieces> Game::pieces() const {
    std::vector<Pieces> out(tiles_.size());
    for (size_t i = 0; i < tiles_.size(); ++i) out[i].dot = tiles_[i].solutionDot;
    for (const Record& r : records_) {
        const std::vector<int>& cells = r.cells;
        for (int t : cells) out[at(t)].dot = false;
        if (cells.size() < 2) continue;
        for (size_t k = 0; k + 1 < cells.size(); ++k) {
            const int e = cells[k];
            const int t = cells[k + 1];
            const Step step = stepOf(tiles_[at(e)].pos, tiles_[at(t)].pos);
            // A bridge holds two lines at once: slot 0 is the vertical one and slot 1 the
            // horizontal one. Other tiles use slot 0.
            const size_t slot = tiles_[at(e)].bridge && horizontal(step) ? 1 : 0;
            out[at(e)].segmentColour[slot] = r.colour;
            out[at(e)].segment[slot] = segmentOf(kindOf(e), kindOf(t), step);
            if (tiles_[at(e)].bulb) out[at(e)].bulbAngle = segmentAngle(step);
            if (tiles_[at(t)].bulb) out[at(t)].bulbAngle = facingAngle(step);
            if (tiles_[at(t)].bridge) out[at(t)].crossingColour[horizontal(step) ? 1 : 0] = r.colour;
            if (k > 0) {
                const Step in = stepOf(tiles_[at(cells[k - 1])].pos, tiles_[at(e)].pos);
                const int angle = cornerAngle(in, step);
                if (angle >= 0 && !tiles_[at(e)].bridge) {
                    out[at(e)].cornerColour = r.colour;
                    out[at(e)].cornerAngle = angle;
                }
            }
        }
        const int last = cells.back();
        if (!tiles_[at(last)].bulb && !tiles_[at(last)].bridge) {
            out[at(last)].capColour = r.colour;
            out[at(last)].capAngle = capAngle(stepOf(tiles_[at(cells[cells.size() - 2])].pos, tiles_[at(last)].pos));
        }
        // Both ends light up together once the line runs from bulb to bulb; allBulbsLit and
        // followTutorial rely on this flag.
        if (tiles_[at(cells.front())].bulb && tiles_[at(last)].bulb) {
            out[at(cells.front())].lit = true;
            out[at(last)].lit = true;
        }
    }
    return out;
}

// Runs one change of the game and records its effect: cues_ starts empty and collects what f
// reports, and changed_ lists the tiles whose pieces or colours differ afterwards. Calls must not
// be nested, since an inner one would wipe the cues gathered so far.
template <class F>
void Game::stepped(F&& f) {
    cues_.clear();
    const std::vector<Pieces> before = pieces();
    std::vector<std::array<int, 2>> colours;
    for (const Tile& t : tiles_) colours.push_back(t.colour);
    f();
    followTutorial();
    const std::vector<Pieces> after = pieces();
    changed_.clear();
    for (size_t i = 0; i < tiles_.size(); ++i)
        if (!(before[i] == after[i]) || colours[i] != tiles_[i].colour) changed_.push_back(static_cast<int>(i));
}

// --- touches ---

bool Game::locked(int tile) const {
    const Tile& t = tiles_[at(tile)];
    // On a bridge the line that matters depends on the approach: when the line in hand ends
    // directly left or right of it, the horizontal slot is checked, otherwise the vertical one.
    size_t slot = 0;
    if (t.bridge) {
        const Record* current = recordOf(currentColour_);
        if (current != nullptr && !current->cells.empty()) {
            const Cell last = tiles_[at(current->cells.back())].pos;
            if (last.row == t.pos.row && std::abs(last.column - t.pos.column) == 1) slot = 1;
        }
    }
    for (const Record& r : records_)
        if (r.colour == t.colour[slot]) return r.hint;
    return false;
}

// Refuses the touch once the board is cleared, off the board, on a hinted line, and in the
// tutorial on a tile without the colour being taught.
bool Game::touchBegin(int tile) {
    if (clearState_ != 0 || tile < 0 || at(tile) >= tiles_.size()) return false;
    const Tile& t = tiles_[at(tile)];
    if (tutorial() && t.colour[0] != tutorialColour_ && t.colour[1] != tutorialColour_) return false;
    if (locked(tile)) return false;
    stepped([&] {
        // The drawn lines and the undo snapshot must be taken before touchSetting, which may
        // already cut or erase a line.
        linesAtTouchBegin_ = drawnLines();
        undoAdd();
        touchSetting(tile, true);
    });
    return true;
}

void Game::touchMove(int tile) {
    // A refused move empties cues_ and changed_, so the results of the previous step are not
    // reported a second time.
    if (clearState_ != 0 || tile < 0 || at(tile) >= tiles_.size() || locked(tile)) {
        cues_.clear();
        changed_.clear();
        return;
    }
    stepped([&] {
        takeTileConnectLine(tile, true);
        // After every move the lines cut during this drag are drawn again as far as the line in
        // hand now allows.
        returnLine();
    });
}

// Ends the drag and returns the plain tile where the line in hand stops, or -1 when there is none,
// as after a join. This has to be read before dropLineInHand resets currentColour_.
int Game::touchEnd(int tile) {
    int roundCap = -1;
    if (clearState_ != 0) return roundCap;
    stepped([&] {
        if (const Record* r = recordOf(currentColour_); r != nullptr && !r->cells.empty()) {
            const int last = r->cells.back();
            if (!tiles_[at(last)].bulb && !tiles_[at(last)].bridge) roundCap = last;
        }
        // A touch that ends where it began drops its snapshot only when it changed no line: a tap on a bulb erases
        // that line and a tap inside one cuts it, and both must stay undoable.
        if (tile >= 0 && at(tile) < tiles_.size() && !undo_.empty() && touchStart_ >= 0 &&
            tiles_[at(tile)].pos == tiles_[at(touchStart_)].pos && drawnLines() == linesAtTouchBegin_) {
            undo_.pop_back();
            undoButton_ = !undo_.empty();
        }
        if (markerShown_) dropLineInHand();
        // From here on the cuts of this drag are final, because returnLine has no copies left to
        // restore from.
        cutLines_.clear();
    });
    return roundCap;
}

// Takes up the line at a tile. A bulb starts its line afresh, while any other coloured tile
// shortens its line to that point: touching 7 in 5, 6, 7, 8 cuts it to 5, 6 and addLine puts 7
// back. Replays pass touch as false, which leaves touchStart_ alone and the marker off.
void Game::touchSetting(int tile, bool touch) {
    if (tile < 0) return;
    Tile& t = tiles_[at(tile)];
    // When two lines cross on a bridge, the horizontal one is picked up.
    const int slot = t.colour[1] != 0 ? 1 : 0;
    currentColour_ = t.colour[at(slot)];
    if (currentColour_ < 1) {
        markerShown_ = false;
        return;
    }
    if (t.bulb) {
        const Record* r = recordOf(currentColour_);
        if (r != nullptr && !r->cells.empty() && r->cells.back() != tile) eraseLine(tile, currentColour_);
    } else if (t.bridge) {
        cutLine(tile, slot, true);
    } else {
        cutLine(tile, 0, true);
    }
    markerShown_ = touch;
    if (touch) touchStart_ = tile;
    last_ = tile;
    if (t.bulb) eraseLine(tile, currentColour_);
    addLine(tile);
}

// A record emptied by eraseLine or cutLine is filled again, so it keeps its place and its hint
// mark; a new one is added only for a colour without a record.
void Game::addLine(int tile) {
    Record* r = record(currentColour_);
    if (r == nullptr) {
        records_.push_back({currentColour_, false, {}});
        r = &records_.back();
    }
    r->cells.push_back(tile);
}

// Moves the line in hand to a tile. A neighbouring tile is joined after cutting whatever line
// occupies it; one farther away, diagonal or off a bridge's axis is reached through findWay if
// allowRoute permits. Nothing happens without a line in hand, that is while last_ is -1.
void Game::takeTileConnectLine(int tile, bool allowRoute) {
    const int e = last_;
    const int c = currentColour_;
    if (tile < 0 || e < 0 || tile == e) return;
    const Tile& from = tiles_[at(e)];
    Tile& to = tiles_[at(tile)];
    const int dx = std::abs(to.pos.column - from.pos.column);
    const int dy = std::abs(to.pos.row - from.pos.row);
    // A line must leave a bridge along the axis it entered on: colour in slot 0 rules out a
    // sideways step, colour in slot 1 alone a vertical one.
    const bool wrongAxis = from.bridge && ((from.colour[0] == c && dx == 1) || (from.colour[0] != c && from.colour[1] == c && dx == 0));
    if ((dx == 1 && dy == 1) || dx > 1 || dy > 1 || wrongAxis) {
        if (allowRoute) findWay(e, tile);
        return;
    }
    if (c == 0) return;
    if (to.bulb) {
        const Record* r = recordOf(c);
        if (to.colour[0] == c && r != nullptr && !r->cells.empty() && r->cells.front() == tile) {
            // Back onto the starting bulb: a one-step line shrinks to the bulb, a longer one stays.
            if (r->cells.size() == 2) {
                eraseLine(tile, c);
                last_ = tile;
                currentColour_ = to.colour[0];
                addLine(tile);
            }
            return;
        }
    } else if (to.bridge) {
        const int slot = dy == 1 ? 0 : 1;
        if (to.colour[at(slot)] != 0) cutLine(tile, slot, false);
    } else if (to.colour[0] != 0) {
        cutLine(tile, 0, false);
    }
    // This uses last_ and not e, because cutting the line's own tail moves last_. Going back from
    // 7 to 6 in 5, 6, 7 leaves only 5, and the join from 5 then gives 5, 6.
    lineConnect(last_, tile);
}

// Walks the routed cells one by one with allowRoute off, so a cell that cannot be joined does not
// start another search. If a join completes the line on the way, last_ becomes -1 and the
// remaining cells are ignored.
void Game::findWay(int from, int to) {
    if (!router_) return;
    const std::vector<Cell> route = router_(grid(), tiles_[at(from)].pos, tiles_[at(to)].pos);
    for (Cell p : route) takeTileConnectLine(tileAt(p), false);
}

// Adds the tile to the line when the step is legal: a direct neighbour, not a bulb of another
// colour, not a bridge this colour already crosses, and along the axis when leaving a bridge. A
// refused step changes nothing.
void Game::lineConnect(int from, int to) {
    const int c = currentColour_;
    if (from < 0 || to < 0) return;
    const Tile& e = tiles_[at(from)];
    Tile& t = tiles_[at(to)];
    if (t.bridge && (t.colour[0] == c || t.colour[1] == c)) return;
    if (t.bulb && t.colour[0] != c) return;
    const int dx = std::abs(t.pos.column - e.pos.column);
    const int dy = std::abs(t.pos.row - e.pos.row);
    if (dx + dy != 1) return;
    const bool sideways = dx == 1;
    if (e.bridge && (e.colour[0] == c ? sideways : sideways != (e.colour[1] == c))) return;
    addLine(to);
    // Plain and bridge tiles take the line's colour and the drag goes on. Bulbs already have
    // theirs, and reaching the matching one finishes the line.
    if (!t.bulb) {
        t.colour[t.bridge && sideways ? 1 : 0] = c;
        last_ = to;
        return;
    }
    settleAfterJoin(c);
}

// Follows up a finished line: short records go, the board is checked for a win, and the hand is
// emptied. During a replay the flash and forward cues stay silent, and during a hint the forward
// cue is left to hint().
void Game::settleAfterJoin(int colour) {
    if (!replay_) cues_.push_back({CueKind::Flash, colour});
    dropShortRecords();
    const int lines = static_cast<int>(records_.size());
    if (!(allBulbsLit() && clearCount())) {
        if (!hintConnect_ && !replay_) cues_.push_back({CueKind::Forward, lines});
    } else {
        cues_.push_back({CueKind::Win, 0});
        clearState_ = 1;
        if (!replay_)
            for (const Record& r : records_) cues_.push_back({CueKind::Flash, r.colour});
    }
    dropLineInHand();
    // A replay inside a drag keeps the copies, since later moves of the same drag may still need
    // them.
    if (!replay_) cutLines_.clear();
}

void Game::followTutorial() {
    if (!tutorial() || clearState_ != 0) return;
    // Being joined is read from the lit flag, so a line of the taught colour that stops short of
    // its second bulb does not move the tutorial on.
    const std::vector<Pieces> shown = pieces();
    const auto joined = [&](const Line& line) {
        const Record* r = recordOf(line.number);
        return r != nullptr && r->cells.size() >= 2 && shown[at(r->cells.front())].lit;
    };
    // The hand shows the first colour not yet joined; an undo that takes a joined line away brings the hand back.
    for (const Line& line : board_.lines) {
        if (joined(line)) continue;
        if (line.number != tutorialColour_) {
            tutorialColour_ = line.number;
            handStep_ = 0;
            cues_.push_back({CueKind::TutorialNext, tutorialColour_});
        }
        return;
    }
}

// Resets the drag state only; the cells already drawn stay in their record. With last_ at -1,
// takeTileConnectLine returns at once.
void Game::dropLineInHand() {
    last_ = -1;
    touchStart_ = -1;
    currentColour_ = 0;
    markerShown_ = false;
}

bool Game::allBulbsLit() const {
    const std::vector<Pieces> shown = pieces();
    for (size_t i = 0; i < tiles_.size(); ++i)
        if (tiles_[i].bulb && !shown[i].lit) return false;
    return true;
}

// Counts the cells of all lines, less every bridge on the board, against the number of lines.
// Lines of 4 and 3 cells with one bridge give 7 - 1 = 6, which is at least 2, so the check passes.
bool Game::clearCount() const {
    int cells = 0;
    for (const Record& r : records_) cells += static_cast<int>(r.cells.size());
    int bridges = 0;
    for (const Tile& t : tiles_) bridges += t.bridge ? 1 : 0;
    return cells - bridges >= static_cast<int>(records_.size());
}

void Game::dropShortRecords() {
    std::erase_if(records_, [](const Record& r) { return r.cells.size() < 2; });
}

// Cuts the line in the given slot from this tile to its end and frees the colours there. With keep
// set the tile itself stays coloured, because touchSetting adds it back right after. An empty slot
// has colour 0, finds no record and is left alone.
void Game::cutLine(int tile, int slot, bool keep) {
    const int cut = tiles_[at(tile)].colour[at(slot)];
    Record* r = record(cut);
    if (r == nullptr) return;
    // Only the first cut of a colour is copied, so the copy holds the line as it was before the
    // drag shortened it, even after several cuts.
    const bool backed = std::any_of(cutLines_.begin(), cutLines_.end(), [&](const Copy& b) { return b.colour == cut; });
    if (!backed) {
        Copy backup{cut, {}};
        for (int t : r->cells) backup.cells.push_back(tiles_[at(t)].pos);
        cutLines_.push_back(std::move(backup));
    }
    const auto found = std::find(r->cells.begin(), r->cells.end(), tile);
    if (found == r->cells.end()) return;
    for (auto it = found; it != r->cells.end(); ++it) {
        Tile& t = tiles_[at(*it)];
        const bool first = it == found;
        if (first && keep) continue;
        if (t.bridge) {
            t.colour[t.colour[0] == cut ? 0 : 1] = 0;
        } else if (!t.bulb) {
            t.colour[0] = 0;
        }
    }
    r->cells.erase(found, r->cells.end());
    // When the line in hand cuts itself, its end moves back to the last cell left, and the next
    // join starts there.
    if (cut == currentColour_) last_ = r->cells.empty() ? -1 : r->cells.back();
}

// Clears a whole line, given one of its bulbs. Bulbs keep their colour, and the record stays with
// no cells, so its hint mark survives.
void Game::eraseLine(int bulb, int colour) {
    if (colour == 0 || !tiles_[at(bulb)].bulb || tiles_[at(bulb)].colour[0] != colour) return;
    Record* r = record(colour);
    if (r == nullptr) return;
    for (int i : r->cells) {
        Tile& t = tiles_[at(i)];
        if (t.bridge) {
            if (t.colour[0] == colour) t.colour[0] = 0;
            else if (t.colour[1] == colour) t.colour[1] = 0;
        } else if (!t.bulb) {
            t.colour[0] = 0;
        }
    }
    r->cells.clear();
}

// Redraws each line cut during this drag from its first cell up to the first tile that is taken.
// If the hand's line crosses a five-cell row at its third cell, two cells come back; once the hand
// withdraws, the whole row does. The drag state is saved and put back because the replay uses the
// same fields.
void Game::returnLine() {
    const int last = last_;
    const int start = touchStart_;
    const int colour = currentColour_;
    const bool shown = markerShown_;
    replay_ = true;
    // The loop runs over a copy because the replay itself calls cutLine, which may add to
    // cutLines_.
    const std::vector<Copy> backups = cutLines_;
    for (const Copy& backup : backups) {
        if (backup.colour == colour || backup.cells.empty()) continue;
        touchSetting(tileAt(backup.cells.front()), false);
        for (size_t k = 1; k < backup.cells.size(); ++k) {
            const int t = tileAt(backup.cells[k]);
            if (t < 0) break;
            const Tile& tile = tiles_[at(t)];
            const bool sideways = backup.cells[k].row == backup.cells[k - 1].row;
            const size_t slot = tile.bridge && sideways ? 1 : 0;
            // The old cells of this line were freed by touchSetting, so a colour found here
            // belongs to another line, and stopping avoids cutting it.
            if (!tile.bulb && tile.colour[slot] != 0) break;
            takeTileConnectLine(t, false);
        }
    }
    last_ = last;
    touchStart_ = start;
    currentColour_ = colour;
    markerShown_ = shown;
    replay_ = false;
}

// --- undo, hints, restart ---

std::vector<Copy> Game::drawnLines() const {
    std::vector<Copy> lines;
    for (const Record& r : records_) {
        // Single cells do not count as lines, so a tap that leaves just a bulb in its record
        // compares as no change in touchEnd.
        if (r.cells.size() < 2) continue;
        Copy copy{r.colour, {}};
        for (int t : r.cells) copy.cells.push_back(tiles_[at(t)].pos);
        lines.push_back(std::move(copy));
    }
    return lines;
}

Snapshot Game::copies() const {
    Snapshot snapshot;
    for (const Record& r : records_) {
        Copy copy{r.colour, {}};
        for (int t : r.cells) copy.cells.push_back(tiles_[at(t)].pos);
        snapshot.push_back(std::move(copy));
    }
    return snapshot;
}

void Game::undoAdd() {
    if (records_.empty()) return;
    undo_.push_back(copies());
    undoButton_ = true;
}

// Draws a stored line as a drag would, without routing. Unlike returnLine it cuts through lines in
// its way. An unfinished line is still in hand afterwards, so callers finish with dropLineInHand.
void Game::redraw(const std::vector<Cell>& cells) {
    if (cells.empty()) return;
    touchSetting(tileAt(cells.front()), false);
    for (size_t k = 1; k < cells.size(); ++k) takeTileConnectLine(tileAt(cells[k]), false);
}

void Game::undo() {
    if (!mayUndo()) return;
    stepped([&] {
        replay_ = true;
        // Hinted lines are left standing; the others are emptied first, so lines drawn after the
        // snapshot do not remain.
        for (const Record& r : std::vector<Record>(records_))
            if (!r.hint && !r.cells.empty()) eraseLine(r.cells.front(), r.colour);
        if (!undo_.empty()) {
            const Snapshot snapshot = undo_.back();
            undo_.pop_back();
            for (const Copy& copy : snapshot) redraw(copy.cells);
        }
        if (undo_.empty()) undoButton_ = false;
        // A redraw leaves no line in hand.
        dropLineInHand();
        replay_ = false;
    });
}

// Lists the colours a hint can still help: lines not hinted yet whose record misses at least one
// solution cell. With three of four solution cells drawn the colour is listed; with all four it is
// not, even if the line takes extra cells.
std::vector<int> Game::hintCandidates() const {
    std::vector<int> colours;
    for (const Line& line : board_.lines) {
        const Record* r = recordOf(line.number);
        if (r != nullptr && r->hint) continue;
        bool covered = r != nullptr;
        for (Cell c : line.cells) {
            if (!covered) break;
            covered = std::any_of(r->cells.begin(), r->cells.end(), [&](int t) { return tiles_[at(t)].pos == c; });
        }
        if (!covered) colours.push_back(line.number);
    }
    return colours;
}

void Game::hint(int colour) {
    if (!mayHint()) return;
    stepped([&] {
        hintConnect_ = true;
        replayHints({colour});
        // Earlier snapshots are dropped, so undo cannot go back to before the hint.
        undo_.clear();
        dropShortRecords();
        undoButton_ = false;
        // If the hinted line's own join already won the game, settleAfterJoin has set clearState_
        // and sent the cues, and this block must not send them again.
        if (clearState_ == 0) {
            if (allBulbsLit() && clearCount()) {
                cues_.push_back({CueKind::Win, 0});
                clearState_ = 1;
                for (const Record& r : records_) cues_.push_back({CueKind::Flash, r.colour});
            } else {
                cues_.push_back({CueKind::Forward, static_cast<int>(records_.size())});
            }
        }
        hintConnect_ = false;
    });
}

void Game::replayHints(const std::vector<int>& colours) {
    // The previous value is restored at the end, so a call from within hint() does not end the
    // hint early.
    const bool outer = hintConnect_;
    hintConnect_ = true;
    for (int colour : colours) {
        const Line* line = stageLine(colour);
        if (line == nullptr) continue;
        redraw(line->cells);
        // The record is looked up after the redraw, which may have added or removed entries. The
        // mark makes locked() refuse touches on this line from now on.
        if (Record* r = record(colour)) r->hint = true;
        // Lines the hint ran through stay cut.
        cutLines_.clear();
    }
    dropLineInHand();
    hintConnect_ = outer;
}

std::vector<int> Game::hintedColours() const {
    std::vector<int> colours;
    for (const Record& r : records_)
        if (r.hint) colours.push_back(r.colour);
    return colours;
}

// Gives the hand's next step along the taught line and starts over at its end: three cells give 0
// to 1, 1 to 2, then 0 to 1 again. Without a line of two cells it returns false and leaves from
// and to untouched.
bool Game::nextHandMove(Cell& from, Cell& to) {
    const Line* line = stageLine(tutorialColour_);
    if (line == nullptr || line->cells.size() < 2) return false;
    if (handStep_ + 1 >= static_cast<int>(line->cells.size())) handStep_ = 0;
    from = line->cells[at(handStep_)];
    to = line->cells[at(handStep_ + 1)];
    ++handStep_;
    return true;
}

}  // namespace lumareef::bridge
