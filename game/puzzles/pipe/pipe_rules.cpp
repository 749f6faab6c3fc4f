// Pipe rules: the stage record as a board, the colour draw, the flow check, moves, hints and the fill cascade.
#include "puzzles/pipe/pipe_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "data/records/line_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::pipe {

namespace {

// The grid has a column for every whole x from 0 while x < w.
bool sideOf(float side, int& cells) {
    // NaN compares false with the limit, so only the finite test turns it away. A width of 4.5
    // gives 5 columns, x from 0 to 4; a zero or negative side passes as 0 cells.
    if (!std::isfinite(side) || side > float(kLargestSide)) return false;
    cells = side > 0.f ? int(std::ceil(side)) : 0;
    return true;
}

// In C++ -1 % 4 is -1, so the added 4 is what brings a negative rotation into 0..3: -1 becomes 3.
int mod4(int value) { return ((value % 4) + 4) % 4; }
bool isDirection(int value) { return value >= 0 && value <= 3; }
bool liesLeftRight(int rotate) { return rotate == 0 || rotate == 2; }
bool liesUpDown(int rotate) { return rotate == 1 || rotate == 3; }
bool along(int dir, int rotate) {
    if (dir == kRight || dir == kLeft) return liesLeftRight(rotate);
    if (dir == kDown || dir == kUp) return liesUpDown(rotate);
    return false;
}
bool turnable(int kind) { return kind == kStraight || kind == kCurve || kind == kCross; }
// A straight's axis: 0 left-right, 1 up-down, -1 a rotation outside 0..3.
int axisOf(int rotate) { return isDirection(rotate) ? rotate % 2 : -1; }
// The side a curve lets a flow out by when it came in by `side`.
int curveExit(int rotate, int side) { return side == rotate ? mod4(rotate + 3) : rotate; }

// Rows count upward: down lowers the row and up raises it. The order has to match the direction
// numbers, because neighbour() indexes with them and directionBetween() returns the index.
constexpr Cell kSteps[4] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};

// Only cells that share an edge have a direction; the same cell twice or a diagonal pair gives
// kNoDirection, which opens() answers with false.
int directionBetween(Cell from, Cell to) {
    const Cell step{to.column - from.column, to.row - from.row};
    for (int d = 0; d < 4; ++d)
        if (kSteps[d] == step) return d;
    return kNoDirection;
}

// The open sides of each kind at each rotation, one bit per side (bit d: direction d).
constexpr unsigned kR = 1u << kRight, kD = 1u << kDown, kL = 1u << kLeft, kU = 1u << kUp;
// The rows stand in the order of the kind numbers, since opens() indexes with them. A curve at
// rotation r opens side r and side r + 3 modulo 4, so rotation 0 opens right and up; curveExit()
// and fill() depend on that pairing.
constexpr std::array<std::array<unsigned, 4>, kCross + 1> kOpenings = {{
    {0, 0, 0, 0},                                  // nothing
    {kR, kD, kL, kU},                              // source: its outlet
    {kR, kD, kL, kU},                              // goal: its inlet
    {kL | kR, kU | kD, kL | kR, kU | kD},          // straight
    {kU | kR, kR | kD, kD | kL, kL | kU},          // curve
    {kR, kD, kL, kU},                              // cross: toward its rotation
}};

// Index = colour; each removes its two look-alikes.
constexpr std::array<std::array<int, 2>, kColourCount + 1> kLookAlikes = {{
    {0, 0}, {2, 8}, {1, 8}, {9, 10}, {8, 3}, {1, 2}, {1, 8}, {10, 3}, {1, 2}, {10, 3}, {9, 3},
}};

}  // namespace

// Copies the record into plain values. Kinds, rotations and positions are taken as they are, so
// opens() and the Game constructor do their own range checks.
Board boardOf(const tagPIPESTAGEINFO& stage, std::string* refusal) {
    Board board;
    if (!sideOf(stage.m_Size.width, board.size.columns) || !sideOf(stage.m_Size.height, board.size.rows)) {
        if (refusal != nullptr) {
            char line[160];
            std::snprintf(line, sizeof line, "### pipe stage %d refused: a board of %g x %g tiles ###", stage.m_nStage,
                          double(stage.m_Size.width), double(stage.m_Size.height));
            *refusal = line;
        }
        // The width may already have been stored when the height is refused, so the size is
        // cleared again.
        board.size = {};
        board.refused = true;
        return board;
    }
    for (const auto& tile : stage.m_vecTile) {
        // Empty slots in the record are dropped, so positions in board.tiles can differ from those
        // in m_vecTile.
        if (tile == nullptr) continue;
        Tile plain{cellOf(tile->m_MapPos), {}};
        for (std::size_t i = 0; i < plain.layers.size(); ++i)
            plain.layers[i] = {tile->m_nKind[i], tile->m_nSolutionRotate[i], tile->m_nStartRotate[i], tile->m_nColor[i]};
        board.tiles.push_back(plain);
    }
    return board;
}

// --- colours ---

std::array<int, 2> removedBy(int colour) {
    // Colours start at 1, so the pair of zeros for an unknown colour names nothing to remove.
    return colour >= 1 && colour <= kColourCount ? kLookAlikes[size_t(colour)] : std::array<int, 2>{0, 0};
}

// Works by position in the shrinking list. With 1 to 10 in order and three sources, 1 removes 2
// and 8, then 3 removes 9 and 10, then 4 removes 3, which leaves 1, 4, 5, 6, 7.
void filterColours(std::vector<int>& colours, int sources) {
    for (int j = 0; j < sources; ++j) {
        if (size_t(j) >= colours.size()) continue;
        // removedBy() returns its pair by value, so erasing from the list while looping does not
        // disturb the colours still to be removed.
        for (int gone : removedBy(colours[size_t(j)])) std::erase(colours, gone);
    }
}

ColourDraw drawColours(int sources, const Permutation& order) {
    ColourDraw draw;
    for (int attempt = 0;; ++attempt) {
        draw.colours = order(1, kColourCount);
        ++draw.orders;
        // After kFilteredAttempts filtered draws have failed, the next order is returned
        // unfiltered, so the loop ends however unlucky the draws are.
        if (attempt == kFilteredAttempts) return draw;
        filterColours(draw.colours, sources);
        // The filtered list must be longer than the number of sources; an equal length is drawn
        // again.
        if (int(draw.colours.size()) > sources) return draw;
    }
}

int pictureNumber(const std::vector<int>& colours, int k) {
    // k counts from 1, and 0 is the answer for a k without a colour. The lower bound is tested
    // first so that k - 1 cannot wrap around.
    return k >= 1 && size_t(k) <= colours.size() ? colours[size_t(k - 1)] : 0;
}

int sourceCount(const Board& board) {
    return int(std::count_if(board.tiles.begin(), board.tiles.end(),
                             [](const Tile& t) { return t.layers[0].kind == kSource; }));
}

float resultDelay(const std::vector<float>& arrivals) {
    if (arrivals.empty()) return 0.f;
    // Counts from the last flow to arrive, so the result waits for the slowest one; an arrival
    // earlier than the lead gives 0 and not a negative delay.
    return std::max(0.f, *std::max_element(arrivals.begin(), arrivals.end()) - kResultLead);
}

bool opens(int kind, int rotate, int side) {
    // Stage kinds and rotations come here unchecked and kNoDirection is a normal argument, so
    // everything is tested before it indexes the table or shifts a bit.
    if (kind < 0 || kind > kCross || !isDirection(rotate) || !isDirection(side)) return false;
    return (kOpenings[size_t(kind)][size_t(rotate)] & (1u << side)) != 0;
}

// --- the build ---

Game::Game(const Board& board, GameOptions options)
    : board_(board), hinted_(std::move(options.hinted)), tutorial_(options.tutorial) {
    // A refused board leaves the game without tiles and with builtWhole_ unset.
    if (board_.refused) return;
    const int columns = board_.size.columns, rows = board_.size.rows;
    // Every grid cell gets a tile, also where the stage has none, stored row by row: on a board 5
    // wide, cell (2, 3) is tile 17.
    tiles_.resize(size_t(columns) * size_t(rows));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) tiles_[size_t(y * columns + x)].cell = {x, y};
    // One byte per layer, two in a row for each tile; enter() uses the same layout.
    entered_.assign(tiles_.size() * 2, 0);
    // Holds positions in board_.tiles, not in tiles_, and relies on straight, curve and cross
    // having the highest kind numbers.
    for (size_t i = 0; i < board_.tiles.size(); ++i)
        if (board_.tiles[i].layers[0].kind >= kStraight) turnableStageTiles_.push_back(int(i));

    for (const Tile& stageTile : board_.tiles) {
        const int t = tileAt(stageTile.cell);
        // One stage tile off the grid stops the build before builtWhole_ is set, and no stage
        // hints, first check or tutorial step follow.
        if (t < 0) return;
        BoardTile& tile = tiles_[size_t(t)];
        for (size_t l = 0; l < 2; ++l) {
            const Layer& from = stageTile.layers[l];
            Piece& piece = tile.layers[l];
            piece.kind = from.kind;
            piece.solution = from.solutionTurns;
            piece.start = from.startTurns;
            piece.rotate = from.startTurns;
            // A source or goal stands at its facing, counted in quarter turns like every other rotation.
            if (from.kind == kSource) {
                piece.colour = from.colour;
                piece.rotate = from.solutionTurns;
            } else if (from.kind == kGoal && !tile.capped) {
                piece.colour = from.colour;
                piece.rotate = from.solutionTurns;
                tile.capped = true;
            }
        }
    }
    builtWhole_ = true;
    // While this is set a goal that is reached is only marked as reached. A goal the starting
    // position already feeds therefore brings no connection sound, now or after a later move.
    building_ = true;
    // useHint() can append to hinted_, so the loop runs over a copy. The instant form leaves
    // hintRunning_ alone, as no animation will come to end it.
    for (const Cell cell : std::vector<Cell>(hinted_)) useHint(cell, true);
    builtSolved_ = check().solved;
    if (tutorial_) {
        const int ends = int(std::count_if(board_.tiles.begin(), board_.tiles.end(), [](const Tile& t) {
            return t.layers[0].kind == kSource || t.layers[0].kind == kGoal;
        }));
        // The hand walks the turnable tiles from last to first. With 7 stage tiles of which 2 are
        // a source and a goal, the step starts at 4, the fifth turnable tile, when all the others
        // can turn.
        tutorialStep_ = int(board_.tiles.size()) - 1 - ends;
    }
    building_ = false;
}

int Game::tileAt(Cell cell) const {
    const BoardSize size = board_.size;
    if (cell.column < 0 || cell.row < 0 || cell.column >= size.columns || cell.row >= size.rows) return -1;
    return cell.row * size.columns + cell.column;
}

// Gives -1 past the edge and for kNoDirection, so callers can test the result instead of the
// direction.
int Game::neighbour(int tile, int direction) const {
    if (tile < 0 || !isDirection(direction)) return -1;
    const Cell at = tiles_[size_t(tile)].cell;
    const Cell step = kSteps[direction];
    return tileAt({at.column + step.column, at.row + step.row});
}

// --- the flow check ---

CheckOutcome Game::check() {
    // Wipes the colours of the last check but keeps those of sources and goals, which belong to
    // the stage. The colours painted from here on also decide what cascade() fills.
    for (BoardTile& tile : tiles_) {
        const int kind = tile.layers[0].kind;
        if (kind == kSource || kind == kGoal) continue;
        tile.layers[0].colour = 0;
        tile.layers[1].colour = 0;
    }
    goalConnected_ = false;
    bool anySource = false, all = true;
    for (size_t t = 0; t < tiles_.size(); ++t) {
        if (tiles_[t].layers[0].kind != kSource) continue;
        anySource = true;
        // Entered sides count per flow, so a later source may pass where an earlier one did. The
        // painted colours do stay from source to source.
        std::fill(entered_.begin(), entered_.end(), 0);
        Trace flow;
        // A failed source does not end the loop: the others still have to paint their pipes and
        // may reach a goal for the first time.
        if (!trace(kNoDirection, int(t), tiles_[t].layers[0].colour, flow)) all = false;
    }
    // A board without sources counts as solved. A solved board gives sound 0 and leaves the count
    // alone; otherwise the number rises by one with each move that reaches a new goal.
    if (!anySource || all) return {true, 0};
    if (!goalConnected_) return {false, 0};
    return {false, ++soundCount_};
}

// Lets a flow into a layer once from each side. That stops a flow running in a loop, while a
// second pass from the opposite side remains possible.
bool Game::enter(int tile, int layer, int side) {
    unsigned char& sides = entered_[size_t(tile) * 2 + size_t(layer)];
    const unsigned char bit = static_cast<unsigned char>(1u << side);
    if ((sides & bit) != 0) return false;
    sides = static_cast<unsigned char>(sides | bit);
    return true;
}

void Game::paint(int tile, int layer, int c) { tiles_[size_t(tile)].layers[size_t(layer)].colour = c; }

// Follows one flow tile by tile: dir is the direction of travel, kNoDirection at the source, and
// flow lists the tiles passed so far. True means that every arm ended in a goal of colour c. Pipes
// are painted on the way, so a flow that fails still shows how far it came.
bool Game::trace(int dir, int t, int c, Trace& flow) {
    if (t < 0) return false;
    BoardTile& tile = tiles_[size_t(t)];
    const Piece& a = tile.layers[0];
    const Piece& b = tile.layers[1];
    // The flow enters by the side opposite to its travel: moving right, it comes in on the left.
    const int side = isDirection(dir) ? (dir + 2) % 4 : kNoDirection;
    const auto onward = [&](int e) {
        const int next = neighbour(t, e);
        return next >= 0 ? trace(e, next, c, flow) : false;
    };

    if (a.kind == kSource) {
        if (a.colour == c) {
            // Its own colour is the starting point only while nothing has been passed; a flow that
            // comes back to such a source fails.
            if (!flow.empty()) return false;
            const int e = a.solution % 4;
            if (e < 0 || neighbour(t, e) < 0) return false;
            flow.push_back({t, {}});
            return onward(e);
        }
        // Two flows meet head-on when this one runs into the outlet of a source of another colour.
        // The end of the path nearer to that source then takes its colour, and the trace still
        // fails.
        if (isDirection(dir) && a.rotate == side) repaint(flow, c, a.colour, true);
        return false;
    }
    if (a.kind == kGoal) {
        // The goal needs the right colour and its inlet turned to the incoming side; moving right,
        // that means rotation 2.
        if (a.colour != c || !isDirection(dir) || a.rotate != side) return false;
        // goalReached is not cleared between checks, so a goal counts as newly connected only
        // once, even if it is cut off and joined again.
        if (!tile.goalReached) {
            tile.goalReached = true;
            if (!building_) goalConnected_ = true;
        }
        return true;
    }
    if (a.kind == kStraight && (b.kind == kEmpty || b.kind == kStraight)) {
        if (along(dir, a.rotate)) {
            if (!enter(t, 0, side)) return false;
            flow.push_back({t, {}});
            paint(t, 0, c);
            // When the way on leaves the board, a second straight on the same axis is painted as
            // well, and the flow then ends there.
            if (neighbour(t, dir) >= 0) return onward(dir);
        }
        if (b.kind != kStraight || !along(dir, b.rotate) || !enter(t, 1, side)) return false;
        flow.push_back({t, {}});
        paint(t, 1, c);
        return onward(dir);
    }
    if ((a.kind == kStraight && b.kind == kCross) || (a.kind == kCross && b.kind == kStraight)) {
        // k is the layer of the cross, s the straight's rotation and x the cross's. The two
        // together form a junction with three openings.
        const int k = a.kind == kCross ? 0 : 1;
        const int s = tile.layers[size_t(1 - k)].rotate;
        const int x = tile.layers[size_t(k)].rotate;
        // A junction already painted in this colour is not entered again. This takes the place of
        // enter(), which junctions do not use.
        if (a.colour == c || b.colour == c) return false;
        std::array<int, 2> pair{};
        if (dir == kRight || dir == kLeft) {
            // Along the straight the flow goes ahead and also out by the cross. Coming in through
            // the cross it splits both ways along the straight; from the closed side it stops.
            // With a left-right straight and a cross pointing up, moving right leads on right and
            // up, and moving down leads right and left.
            if (liesLeftRight(s)) pair = {dir, x};
            else if ((dir == kRight && x == kLeft) || (dir == kLeft && x == kRight)) pair = {kDown, kUp};
            else return false;
        } else if (dir == kDown || dir == kUp) {
            if (liesUpDown(s)) pair = {dir, x};
            else if ((dir == kDown && x == kUp) || (dir == kUp && x == kDown)) pair = {kRight, kLeft};
            else return false;
        } else {
            return false;
        }
        paint(t, 0, c);
        paint(t, 1, c);
        flow.push_back({t, {}});
        bool branched = false;
        {
            // The arm gets its own list, so a clash with another source inside it repaints that
            // arm only. The list is stored before the other arm is followed, because flow.back()
            // is this junction only until then.
            Trace branch;
            const int next = neighbour(t, pair[size_t(k)]);
            if (next >= 0) branched = trace(pair[size_t(k)], next, c, branch);
            flow.back().branch = std::move(branch);
        }
        const bool straight = onward(pair[size_t(1 - k)]);
        // Both arms have been followed by now, so a blocked first arm does not keep the second
        // from being painted.
        return branched && straight;
    }
    if (a.kind == kCurve) {
        if (isDirection(dir) && opens(kCurve, a.rotate, side)) {
            if (!enter(t, 0, side)) return false;
            flow.push_back({t, {}});
            paint(t, 0, c);
            // Moving right into a curve at rotation 2, the flow enters on the left, side 2, and
            // leaves by 2 + 3 modulo 4 = 1, down.
            const int e = curveExit(a.rotate, side);
            if (neighbour(t, e) >= 0) return onward(e);
        }
        // The second curve gets its turn when the first does not open to this side or would lead
        // off the board.
        if (b.kind != kCurve || !isDirection(dir) || !opens(kCurve, b.rotate, side) || !enter(t, 1, side)) return false;
        flow.push_back({t, {}});
        paint(t, 1, c);
        return onward(curveExit(b.rotate, side));
    }
    // Empty tiles end the flow here, and so do pairs of layers not handled above.
    return false;
}

// From the end, only the later half of the path changes; otherwise the whole list does, as for the
// arms of a junction. Sources keep their colour.
void Game::repaint(Trace flow, int oldColour, int newColour, bool fromEnd) {
    const size_t n = flow.size();
    const auto visit = [&](size_t i, const Entry* next) {
        const Entry& entry = flow[i];
        if (tiles_[size_t(entry.tile)].layers[0].kind == kSource) return;
        repaintTile(entry, next, oldColour, newColour);
        if (!entry.branch.empty()) repaint(entry.branch, oldColour, newColour, false);
    };
    if (fromEnd) {
        if (n < 3) return;
        // Seven entries give half = 3 and change 6, 5 and 4. With at least three entries n - half
        // is 2 or more, so the unsigned counter cannot wrap below zero.
        const size_t half = (n - 1) / 2;
        for (size_t i = n - 1; i >= n - half; --i) visit(i, i + 1 < n ? &flow[i + 1] : nullptr);
        return;
    }
    for (size_t i = 0; i < n; ++i) visit(i, i > 0 ? &flow[i - 1] : nullptr);
}

// next is the neighbour on the side the new colour comes from, or null for the first tile visited.
void Game::repaintTile(const Entry& entry, const Entry* next, int oldColour, int newColour) {
    BoardTile& tile = tiles_[size_t(entry.tile)];
    Piece& a = tile.layers[0];
    Piece& b = tile.layers[1];
    const bool twin = (a.kind == kCurve && b.kind == kCurve) || (a.kind == kStraight && b.kind == kStraight);
    // Twin layers are separate pipes that may carry different stretches, so only the one that
    // opens toward the neighbour changes. Other tiles change every layer that has the old colour.
    if (twin && next != nullptr) {
        const int side = directionBetween(tile.cell, tiles_[size_t(next->tile)].cell);
        if (opens(a.kind, a.rotate, side) && a.colour == oldColour) a.colour = newColour;
        else if (opens(b.kind, b.rotate, side) && b.colour == oldColour) b.colour = newColour;
        return;
    }
    for (Piece& piece : tile.layers)
        if (piece.colour == oldColour) piece.colour = newColour;
}

// --- moves ---

TapOutcome Game::tap(int t) {
    // turning_ stays set from an accepted turn until endMove(), so each turn has to be closed by
    // that call before another tap or undo is taken.
    if (hintRunning_ || turning_ || complete_) return {};
    if (t < 0 || size_t(t) >= tiles_.size() || tiles_[size_t(t)].hint) return {};
    if (tutorial_) {
        // On the tutorial only the indicated tile answers; once no tile is indicated, all of them
        // do.
        const int indicated = stageTutorialTile();
        if (indicated >= 0 && !(tiles_[size_t(t)].cell == board_.tiles[size_t(indicated)].cell)) return {};
    }
    TapOutcome outcome;
    // A tile without a turnable layer still reports a press, but it turns nothing and adds no undo
    // entry.
    outcome.pressed = true;
    BoardTile& tile = tiles_[size_t(t)];
    for (size_t l = 0; l < 2; ++l) {
        Piece& piece = tile.layers[l];
        if (!turnable(piece.kind)) continue;
        // One entry per tap, holding both layers as they were.
        if (!turning_) undo_.insert(undo_.begin(), {t, {tile.layers[0].rotate, tile.layers[1].rotate}});
        piece.rotate = mod4(piece.rotate + 1);
        outcome.turned[l] = true;
        turning_ = true;
    }
    return outcome;
}

CheckOutcome Game::endMove(bool* handMoved) {
    turning_ = false;
    // The check runs after the turn has ended, and the tutorial advances at most one step per
    // move, down toward 0.
    const CheckOutcome outcome = check();
    if (handMoved != nullptr) *handMoved = false;
    if (tutorial_ && indicatedRight()) {
        --tutorialStep_;
        if (handMoved != nullptr) *handMoved = true;
    }
    return outcome;
}

UndoOutcome Game::undo() {
    if (hintRunning_ || turning_ || complete_ || undo_.empty()) return {};
    // The newest move stands at the front. It is copied because the entry is erased below while
    // its tile number is still needed for the result.
    const UndoEntry entry = undo_.front();
    for (size_t l = 0; l < 2; ++l) {
        Piece& piece = tiles_[size_t(entry.tile)].layers[l];
        if (!turnable(piece.kind)) continue;
        piece.rotate = entry.rotate[l];
        // An undo counts as a turn too, so endMove() has to follow it before the next move.
        turning_ = true;
    }
    undo_.erase(undo_.begin());
    return {entry.tile, !undo_.empty()};
}

std::vector<int> Game::hintCandidates() const {
    std::vector<int> candidates;
    // A straight looks the same after half a turn, so only its axis counts: rotation 3 is right
    // for solution 1. A rotation outside 0..3 has no axis and never makes a candidate.
    const auto offAxis = [](const Piece& p) { return axisOf(p.rotate) >= 0 && axisOf(p.rotate) != mod4(p.solution) % 2; };
    for (size_t t = 0; t < tiles_.size(); ++t) {
        const Piece& a = tiles_[t].layers[0];
        const Piece& b = tiles_[t].layers[1];
        bool candidate = false;
        // A curve has to match its solution exactly, while a pair of straights is passed over at
        // any rotation.
        if (a.kind == kCurve && a.rotate != a.solution) candidate = true;
        else if (a.kind == kStraight && b.kind == kStraight) candidate = false;
        else if (a.kind == kStraight && offAxis(a)) candidate = true;
        else candidate = (b.kind == kStraight && offAxis(b)) || (b.kind == kCurve && b.rotate != b.solution);
        if (candidate) candidates.push_back(int(t));
    }
    return candidates;
}

HintOutcome Game::hint(bool coinsEnough, const Pick& pick) {
    if (complete_ || hintRunning_) return {HintKind::Blocked, -1, !undo_.empty()};
    // The coins are tested before the candidates, so a player short of coins is refused even when
    // nothing is left to hint.
    if (!coinsEnough) return {HintKind::Refused, -1, !undo_.empty()};
    const std::vector<int> candidates = hintCandidates();
    if (candidates.empty()) return {HintKind::Nothing, -1, !undo_.empty()};
    const int count = int(candidates.size());
    // Both ends of the range passed to pick are included; the clamp keeps a result outside it from
    // indexing past the list.
    const int chosen = std::clamp(pick(0, count - 1), 0, count - 1);
    const int t = useHint(tiles_[size_t(candidates[size_t(chosen)])].cell, false);
    // The undo state is read after useHint(), which may have removed the last entry.
    return {HintKind::Hinted, t, !undo_.empty()};
}

int Game::useHint(Cell cell, bool instant) {
    const int t = tileAt(cell);
    if (t < 0) return -1;
    BoardTile& tile = tiles_[size_t(t)];
    for (Piece& piece : tile.layers)
        if (turnable(piece.kind)) piece.rotate = piece.solution;
    // The mark locks the tile: tap() refuses it from now on.
    tile.hint = true;
    if (!instant) hintRunning_ = true;
    if (std::find(hinted_.begin(), hinted_.end(), cell) == hinted_.end()) {
        hinted_.push_back(cell);
        // Undoing an earlier turn of this tile would twist it away from its solution, so its
        // entries leave the history.
        std::erase_if(undo_, [&](const UndoEntry& e) { return tiles_[size_t(e.tile)].cell == cell; });
    }
    return t;
}

CheckOutcome Game::hintDone(bool* handMoved) {
    hintRunning_ = false;
    // A hint ends like a turn, with a check and perhaps a tutorial step.
    return endMove(handMoved);
}

bool Game::startClear() {
    if (complete_) return false;
    // From here on taps, undo and hints are refused. Only the first call returns true, so the
    // clear starts once.
    complete_ = true;
    return true;
}

// --- the tutorial ---

int Game::stageTutorialTile() const {
    // Gives a position in board_.tiles, which tutorialTile() converts to one in tiles_. After the
    // last step the counter is -1 and no tile is indicated.
    if (tutorialStep_ < 0 || size_t(tutorialStep_) >= turnableStageTiles_.size()) return -1;
    return turnableStageTiles_[size_t(tutorialStep_)];
}

int Game::tutorialTile() const {
    if (!tutorial_) return -1;
    const int indicated = stageTutorialTile();
    return indicated < 0 ? -1 : tileAt(board_.tiles[size_t(indicated)].cell);
}

bool Game::indicatedRight() const {
    const int t = tutorialTile();
    if (t < 0) return false;
    const Piece& a = tiles_[size_t(t)].layers[0];
    const Piece& b = tiles_[size_t(t)].layers[1];
    // For straights half a turn makes no difference, so rotation 0 satisfies solution 2; other
    // tiles need the exact rotation.
    if (a.kind == kStraight && (b.kind == kEmpty || b.kind == kStraight))
        return axisOf(a.rotate) >= 0 && axisOf(a.solution) >= 0 && axisOf(a.rotate) == axisOf(a.solution);
    return a.rotate == a.solution;
}

// --- the clear's cascade ---

Cascade Game::cascade() const {
    // Reads the colours painted by the last check(), so that has to have run on the final
    // position.
    Cascade out;
    std::vector<std::array<bool, 2>> filled(tiles_.size(), {false, false});
    for (size_t t = 0; t < tiles_.size(); ++t)
        if (tiles_[t].layers[0].kind == kSource) fill(kNoDirection, int(t), tiles_[t].layers[0].colour, 0.f, out, filled);
    return out;
}

void Game::fill(int dir, int t, int c, float delay, Cascade& out, std::vector<std::array<bool, 2>>& filled) const {
    if (t < 0) return;
    const BoardTile& tile = tiles_[size_t(t)];
    const auto goOn = [&](int e) {
        const int next = neighbour(t, e);
        // The walk goes deep first, so fills are not listed in order of time. Each entry's delay
        // grows by one step per tile from the source: the third tile after it starts at three
        // steps.
        if (next >= 0) fill(e, next, c, delay + kFillStepSeconds, out, filled);
    };
    const Piece& a = tile.layers[0];
    if (a.kind == kSource) {
        if (filled[size_t(t)][0]) return;
        filled[size_t(t)][0] = true;
        out.fills.push_back({t, 0, delay, a.rotate, false, 0.f, 100.f, kFillStepSeconds});
        goOn(a.rotate);
        return;
    }
    if (a.kind == kGoal) {
        if (!filled[size_t(t)][0]) {
            filled[size_t(t)][0] = true;
            out.fills.push_back({t, 0, delay, a.rotate, false, 0.f, 100.f, 0.f});
        }
        // An arrival is noted even when the goal is already filled, so resultDelay() sees every
        // flow that gets here.
        out.arrivals.push_back(delay);
        return;
    }
    for (size_t l = 0; l < 2; ++l) {
        const Piece& piece = tile.layers[l];
        // The filled mark is set before going on, which ends the walk on loops and where arms meet
        // again.
        if (piece.colour != c || filled[size_t(t)][l]) continue;
        if (piece.kind == kStraight || piece.kind == kCross) {
            const int e = piece.kind == kStraight ? dir : piece.rotate;
            filled[size_t(t)][l] = true;
            out.fills.push_back({t, int(l), delay, e, false, 0.f, 100.f, kFillStepSeconds});
            goOn(e);
        } else if (piece.kind == kCurve) {
            // True when the flow comes in by the side next to the rotation and leaves by the
            // rotation itself. Moving down into rotation 0 it enters at the top and leaves right,
            // filling 25 to 50; entering from the right it fills 50 to 75 and leaves upward.
            const bool reverse = isDirection(dir) && piece.rotate == mod4(dir + 3);
            const int e = reverse ? piece.rotate : mod4(piece.rotate + 3);
            filled[size_t(t)][l] = true;
            out.fills.push_back({t, int(l), delay, piece.rotate, true, reverse ? 25.f : 50.f, reverse ? 50.f : 75.f,
                                 kFillStepSeconds});
            goOn(e);
        }
    }
}

}  // namespace lumareef::pipe
