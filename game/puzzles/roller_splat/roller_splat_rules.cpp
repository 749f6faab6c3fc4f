// RollerSplat rules: stage line, board, roll and paint, hints, tutorial, edge pieces and the clear's numbers.
#include "puzzles/roller_splat/roller_splat_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "puzzles/stage_lines.h"

namespace lumareef::roller_splat {

namespace {

// Turns a stage line into a checked board and plays the rolling ball on it, returning each outcome
// as plain values for the screen to show. A line goes through parseStageLine and lineFault before
// it becomes a Board, whose paint tile numbers also index Game's painted_ and hintPainted_. In
// Game, a swipe or a hint sets direction_ and startRoll picks the target; tick then moves the
// ball, paints through paintNear and ends the roll in arrive. checkComplete runs after new paint
// and from tick's idle check, and sets clear_, which blocks further swipes and hints. The wall,
// edge, bounce and clear functions hold no state.
constexpr int kFields = 7;
constexpr int kWidthField = 2;
constexpr int kHeightField = 3;
constexpr int kMapField = 7;
constexpr int kNarrowestStride = 8;
constexpr float kTailGrowth = 12.f;  // tail scale per second while rolling
constexpr float kTailShrink = 6.f;   // and after the roll
constexpr float kTailLongest = 2.f;
constexpr float kTailAtStart = 0.2f;
constexpr float kBounceFar = 20.f;   // units of the first bounce step, and of the second
constexpr float kBounceNear = 10.f;
constexpr float kSquashFar = 0.7f;
constexpr float kSquashNear = 0.85f;
constexpr float kSwipeHalf = 100.f;  // a tutorial swipe runs this far either side of the lattice middle

// Row order must follow the Direction values, because directionRow indexes with direction - kUp.
// Stored move codes reach the same rows after adding one.
constexpr DirectionRow kDirections[] = {
    {{0, 1}, 0.f, true},     // up
    {{0, -1}, 180.f, true},  // down
    {{-1, 0}, 270.f, false}, // left
    {{1, 0}, 90.f, false},   // right
};

// The edge piece of an inner wall by which direct neighbours are walls (below 1, right 2, above 4, left 8): with
// the lower-right diagonal a wall, and with it floor. Null: no piece.
struct EdgeRow {
    const char* diagonalWall;
    const char* diagonalFloor;
};
constexpr int kWallBelow = 1;
constexpr int kWallRight = 2;
constexpr int kWallAbove = 4;
constexpr int kWallLeft = 8;
// The index is the sum of the wall bits, so the rows cannot be reordered: walls below and right
// give 1 + 2 = 3, the fourth row.
constexpr EdgeRow kEdges[16] = {
    /* none */ {"splat_wall_four0001.png", "splat_wall_four0001.png"},
    /* B */ {"splat_wall_three0001.png", "splat_wall_three0001.png"},
    /* R */ {"splat_wall_three0003.png", "splat_wall_three0003.png"},
    /* B R */ {"splat_wall_cornerb0001.png", "splat_wall_corner0001.png"},
    /* A */ {"splat_wall_three0002.png", "splat_wall_three0002.png"},
    /* B A */ {"splat_wall_two0003.png", "splat_wall_two0003.png"},
    /* R A */ {"splat_wall_corner0003.png", "splat_wall_corner0003.png"},
    /* B R A */ {"splat_wall_oneb0003.png", "splat_wall_one0003.png"},
    /* L */ {"splat_wall_three0004.png", "splat_wall_three0004.png"},
    /* B L */ {"splat_wall_two0006.png", "splat_wall_two0006.png"},
    /* R L */ {"splat_wall_two0001.png", "splat_wall_two0001.png"},
    /* B R L */ {"splat_wall_oneb0001.png", "splat_wall_one0001.png"},
    /* A L */ {"splat_wall_two0008.png", "splat_wall_two0008.png"},
    /* B A L */ {"splat_wall_oneb0004.png", "splat_wall_oneb0004.png"},
    /* R A L */ {"splat_wall_oneb0002.png", "splat_wall_oneb0002.png"},
    /* B R A L */ {nullptr, "splat_wall_connect_black.png"},
};

constexpr Rgb kColours[] = {{243, 122, 34}, {226, 13, 255}, {0, 200, 66}, {11, 98, 248}};

// The field up to the next ","; a missing "," takes the rest.
std::string_view takeField(std::string_view& rest) {
    const size_t at = rest.find(',');
    const std::string_view field = rest.substr(0, at);
    // Once the rest is empty, later calls return empty fields, so parseStageLine can ask for all
    // seven on a short line.
    rest = at == std::string_view::npos ? std::string_view{} : rest.substr(at + 1);
    return field;
}

// One "column#row#code" move; a missing number reads 0.
Move moveOf(std::string_view text) {
    // The zeros stand for whatever the text leaves out: "3#2" gives column 3, row 2 and code 0,
    // which is up.
    int numbers[3] = {0, 0, 0};
    for (int& number : numbers) {
        const size_t at = text.find('#');
        number = leadingNumber(text.substr(0, at));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return {{numbers[0], numbers[1]}, numbers[2]};
}

Cell stepped(Cell cell, Cell step) { return {cell.column + step.column, cell.row + step.row}; }

double distance(PlanePoint a, PlanePoint b) {
    const double dx = double(a.x) - double(b.x);
    const double dy = double(a.y) - double(b.y);
    return std::sqrt(dx * dx + dy * dy);
}

// The grid indexes whose centres may lie within half a cell of a coordinate, held to the grid.
std::pair<int, int> nearIndexes(float coordinate, float d, int count) {
    // Inverts cellCentre to a fractional index. With d = 100 a coordinate of 260 gives 1.1, so
    // indexes 0 to 2 come back and the caller's distance test picks among them.
    const float at = (coordinate - d / 2.f) / d - 1.f;
    // The pair 0, -1 is an empty range: the callers' loops then run zero times. Non-finite values
    // must stop here because casting them to int is undefined.
    if (!std::isfinite(at)) return {0, -1};
    const float low = std::floor(at - 0.5f);
    const float high = std::ceil(at + 0.5f);
    // Compared as floats before the casts, so a coordinate far off the board cannot overflow an
    // int.
    if (high < 0.f || low > float(count - 1)) return {0, -1};
    return {std::max(0, int(low)), std::min(count - 1, int(high))};
}

// The box is given by its middle, and points exactly on its border count as inside.
bool boxHolds(PlanePoint middle, PlaneSize size, PlanePoint point) {
    const float left = middle.x - size.width / 2.f;
    const float bottom = middle.y - size.height / 2.f;
    return point.x >= left && point.x <= left + size.width && point.y >= bottom && point.y <= bottom + size.height;
}

}  // namespace

std::string stageText(const std::vector<std::string>& lines, int stage) { return stageLine(lines, stage); }

int leadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // One more than the largest int32, so that a negative number can still reach the smallest one.
    constexpr int64_t kLimit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Held at every digit, which keeps the product within 64 bits however long the digit run
        // is.
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), kLimit);
    }
    const int64_t value = negative ? -magnitude : magnitude;
    // The positive side loses its extra one here: "2147483648" reads as 2147483647, while
    // "-2147483648" is kept exactly.
    return int(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

StageLine parseStageLine(std::string_view line) {
    StageLine out;
    std::string_view rest = line;
    // Fields count from 1, matching the field constants. Fields 1 and 4 to 6 are taken only to
    // move past them.
    for (int field = 1; field <= kFields; ++field) {
        const std::string_view text = takeField(rest);
        if (field == kWidthField) out.width = leadingNumber(text);
        if (field == kHeightField) out.height = leadingNumber(text);
        if (field == kMapField) out.map = std::string(text);
    }
    // The test covers the whole remainder: "0#4#2^3#1#0^" gives two moves and stops at the empty
    // rest, but an empty piece ahead of a later move still adds a move of zeros.
    while (rest.find('#') != std::string_view::npos) {
        const size_t caret = rest.find('^');
        out.moves.push_back(moveOf(rest.substr(0, caret)));
        if (caret == std::string_view::npos) break;
        rest.remove_prefix(caret + 1);
    }
    return out;
}

int rowStride(int width) { return width > kNarrowestStride ? width : kNarrowestStride; }

// Example for a grid five wide: rows are padded to a stride of 8, so cell (4, 4) is at 1 + 4 * 8 +
// 4 = 37.
int mapIndex(int width, Cell cell) { return 1 + cell.row * rowStride(width) + cell.column; }

std::string lineFault(const StageLine& line) {
    char why[128];
    // Tested first, so the index arithmetic below works only with sides from 1 to kMaxSide and
    // cannot go negative or overflow.
    if (line.width < 1 || line.width > kMaxSide || line.height < 1 || line.height > kMaxSide) {
        std::snprintf(why, sizeof why, "a grid of %d x %d cells", line.width, line.height);
        return why;
    }
    // The last cell has the highest index, and one more turns it into a length: a 5 x 5 grid needs
    // 38 characters.
    const size_t needed = size_t(mapIndex(line.width, {line.width - 1, line.height - 1})) + 1;
    if (line.map.size() < needed) {
        std::snprintf(why, sizeof why, "a map of %zu characters where %zu are needed", line.map.size(), needed);
        return why;
    }
    for (size_t i = 0; i < line.moves.size(); ++i) {
        const Move& move = line.moves[i];
        const bool onGrid = move.start.column >= 0 && move.start.column < line.width && move.start.row >= 0 &&
                            move.start.row < line.height;
        if (move.code < 0 || move.code > 3 || !onGrid) {
            std::snprintf(why, sizeof why, "move %zu is %d#%d#%d", i + 1, move.start.column, move.start.row, move.code);
            return why;
        }
    }
    return "";
}

// The size is declared ahead of paintAt_, which is sized from it. The loops number the "1" cells
// in row order, and the two tables must stay in step: paintAt_ gives a cell's tile number, and
// paintCells_ at that number gives the cell back.
Board::Board(StageLine line)
    : size_{line.width, line.height}, map_(std::move(line.map)), moves_(std::move(line.moves)),
      paintAt_(size_t(std::max(0, size_.columns * size_.rows)), -1) {
    for (int row = 0; row < size_.rows; ++row) {
        for (int column = 0; column < size_.columns; ++column) {
            if (!paintable({column, row})) continue;
            // Stored before the push, when the list's length is still the number the new tile is
            // about to get.
            paintAt_[size_t(row * size_.columns + column)] = int(paintCells_.size());
            paintCells_.push_back({column, row});
        }
    }
}

bool Board::inside(Cell cell) const {
    return cell.column >= 0 && cell.column < size_.columns && cell.row >= 0 && cell.row < size_.rows;
}

char Board::at(Cell cell) const {
    // The grid test must come before the index: on a grid five wide, column 6 of row 0 would
    // otherwise read a padding character.
    if (!inside(cell)) return '0';
    const size_t index = size_t(mapIndex(size_.columns, cell));
    return index < map_.size() ? map_[index] : '0';
}

int Board::paintIndex(Cell cell) const {
    // Without the grid test, column -1 would name the last cell of the row before.
    return inside(cell) ? paintAt_[size_t(cell.row * size_.columns + cell.column)] : -1;
}

StageBuild buildStage(const std::vector<std::string>& lines, int stage) {
    char fault[256];
    // Stages count from 1. The test for below 1 comes first so that a negative stage is not
    // converted to a huge unsigned number.
    if (stage < 1 || size_t(stage) > lines.size()) {
        std::snprintf(fault, sizeof fault, "### RollerSplat stage %d is not in the stage file (%zu stages) ###", stage,
                      lines.size());
        return {std::nullopt, fault};
    }
    StageLine line = parseStageLine(stageText(lines, stage));
    const std::string why = lineFault(line);
    if (!why.empty()) {
        std::snprintf(fault, sizeof fault, "### RollerSplat stage %d refused: %s ###", stage, why.c_str());
        return {std::nullopt, fault};
    }
    // Reached only with an empty fault, which is what Board's constructor requires of its line.
    return {Board(std::move(line)), ""};
}

// The second modulo keeps negative stages in range: stage 6 gives 3, and stage -1 gives 3 + 1 = 4.
int colourIndexOf(int stage) { return (stage % 4 + 4) % 4 + 1; }

Rgb mapColour(int colourIndex) {
    if (colourIndex < 1 || colourIndex > 4) return {255, 255, 255};
    return kColours[colourIndex - 1];
}

float cellSize(float boardWidth, int columns) { return boardWidth / float(columns + 2); }

// The extra one skips the border ring: with d = 60, cell (0, 0) has its centre at 30 + 60 = 90 on
// both axes.
PlanePoint cellCentre(Cell cell, float d) {
    return {d / 2.f + d * float(cell.column + 1), d / 2.f + d * float(cell.row + 1)};
}

PlanePoint latticeMiddle(BoardSize size, float d) {
    return {d * float(size.columns + 2) / 2.f, d * float(size.rows + 2) / 2.f};
}

std::optional<std::string> innerEdgePicture(const Board& board, Cell cell) {
    const int c = cell.column;
    const int r = cell.row;
    int walls = 0;
    if (board.wall({c, r - 1})) walls |= kWallBelow;
    if (board.wall({c + 1, r})) walls |= kWallRight;
    if (board.wall({c, r + 1})) walls |= kWallAbove;
    if (board.wall({c - 1, r})) walls |= kWallLeft;
    // Off the grid counts as a wall, so a cell on the bottom row or the right column has a wall diagonal.
    const EdgeRow& row = kEdges[walls];
    // The diagonal changes the picture only in rows whose two names differ, such as walls below
    // and right, where it decides between the two corner pictures.
    const char* picture = board.wall({c + 1, r - 1}) ? row.diagonalWall : row.diagonalFloor;
    if (picture == nullptr) return std::nullopt;
    return std::string(picture);
}

std::vector<InnerWall> innerWalls(const Board& board, float d) {
    std::vector<InnerWall> walls;
    for (int row = 0; row < board.size().rows; ++row) {
        for (int column = 0; column < board.size().columns; ++column) {
            const Cell cell{column, row};
            if (!board.wall(cell)) continue;
            InnerWall wall{{"splat_wall.png", cellCentre(cell, d), 0.f}, std::nullopt};
            if (auto edge = innerEdgePicture(board, cell)) wall.edge = Piece{*edge, wall.wall.position, 0.f};
            walls.push_back(std::move(wall));
        }
    }
    return walls;
}

std::vector<Piece> ringWalls(BoardSize size, float d) {
    const float e = d / 2.f;
    // Centre of the ring's right column. For nine columns and d = 60 it is 30 + 600 = 630, half a
    // cell inside a board 660 wide.
    const float right = e + d * float(size.columns + 1);
    const float top = e + d * float(size.rows + 1);
    std::vector<Piece> ring = {
        {"splat_wall_edge.png", {e, e}, 180.f},
        {"splat_wall_edge.png", {e, top}, 270.f},
        {"splat_wall_edge.png", {right, e}, 90.f},
        {"splat_wall_edge.png", {right, top}, 0.f},
    };
    for (int i = 1; i <= size.columns; ++i) {
        ring.push_back({"splat_wall.png", {e + d * float(i), e}, 0.f});
        ring.push_back({"splat_wall.png", {e + d * float(i), top}, 0.f});
    }
    for (int i = 1; i <= size.rows; ++i) {
        ring.push_back({"splat_wall.png", {e, e + d * float(i)}, 0.f});
        ring.push_back({"splat_wall.png", {right, e + d * float(i)}, 0.f});
    }
    return ring;
}

std::vector<Piece> ringEdges(const Board& board, float d) {
    const int w = board.size().columns;
    const int h = board.size().rows;
    const float e = d / 2.f;
    const float right = e + d * float(w + 1);
    const float top = e + d * float(h + 1);
    // The ring's shade falls on the floor below the top border and right of the left border, so only those
    // pieces look at the map.
    std::vector<Piece> edges = {
        {"splat_wall_oneb0003.png", {e, e}, 0.f},
        {"splat_wall_oneb0003.png", {right, e}, 0.f},
        {board.at({0, h - 1}) == '1' ? "splat_wall_corner0001.png" : "splat_wall_two0005.png", {e, top}, 0.f},
        {"splat_wall_oneb0003.png", {right, top}, 0.f},
    };
    for (int i = 1; i <= w; ++i) edges.push_back({"splat_wall_oneb0001.png", {e + d * float(i), e}, 0.f});
    for (int i = 1; i <= w; ++i) {
        const char* picture = "splat_wall_oneb0001.png";
        // Lattice column i stands over grid column i - 1. The cell straight below decides first,
        // and only when that is a wall does the cell to its lower right matter.
        if (board.at({i - 1, h - 1}) != '0') {
            picture = "splat_wall_two0001.png";
        } else if (i < w && board.at({i, h - 1}) == '1') {
            picture = "splat_wall_one0001.png";
        }
        edges.push_back({picture, {e + d * float(i), top}, 0.f});
    }
    // The same choice turned sideways: grid row i - 1 lies right of the piece and row i - 2 to its
    // lower right. For i = 1 that diagonal is the ring itself, hence the bound on i.
    for (int i = 1; i <= h; ++i) {
        const char* picture = "splat_wall_oneb0003.png";
        if (board.at({0, i - 1}) != '0') {
            picture = "splat_wall_two0003.png";
        } else if (i >= 2 && board.at({0, i - 2}) == '1') {
            picture = "splat_wall_one0003.png";
        }
        edges.push_back({picture, {e, e + d * float(i)}, 0.f});
    }
    for (int i = 1; i <= h; ++i) edges.push_back({"splat_wall_oneb0003.png", {right, e + d * float(i)}, 0.f});
    return edges;
}

WallBox wallBox(const std::vector<PlanePoint>& walls) {
    // The starting values suit coordinates from 0 up to 10000, such as lattice centres. An empty
    // list leaves them in place and yields a negative size.
    float left = 10000.f;
    float bottom = 100000.f;
    float right = 0.f;
    float top = 0.f;
    for (PlanePoint p : walls) {
        left = std::min(left, p.x);
        bottom = std::min(bottom, p.y);
        right = std::max(right, p.x);
        top = std::max(top, p.y);
    }
    const PlaneSize size{right - left, top - bottom};
    return {size, {left + size.width / 2.f, bottom + size.height / 2.f}};
}

const DirectionRow* directionRow(int direction) {
    // Idle and cleared also land here, so callers must test for null before using the row.
    if (direction < kUp || direction > kRight) return nullptr;
    return &kDirections[direction - kUp];
}

std::array<BounceStep, 4> bounceSteps(PlanePoint at, int direction, float scale) {
    std::array<BounceStep, 4> steps;
    // Steps 1 and 3 keep this resting pose, so the ball returns to its place after each push and
    // ends there.
    steps.fill({at, scale, scale});
    const DirectionRow* row = directionRow(direction);
    if (row == nullptr) return steps;
    const auto squashed = [&](float units, float squash) {
        BounceStep step{{at.x + units * float(row->step.column), at.y + units * float(row->step.row)}, scale, scale};
        (row->vertical ? step.scaleY : step.scaleX) = squash * scale;
        return step;
    };
    // Rolling right at scale 0.5, the first push moves 20 units right with scaleX 0.35, and the
    // second moves 10 units with scaleX 0.425; scaleY stays 0.5.
    steps[0] = squashed(kBounceFar, kSquashFar);
    steps[2] = squashed(kBounceNear, kSquashNear);
    return steps;
}

// A ball 60 units wide at (90, 90) that rolled right leaves its splat at (150, 90), turned by 90
// degrees. An unknown direction leaves it on the ball, unturned.
Splat splatAt(PlanePoint ball, PlaneSize ballSize, int direction) {
    const DirectionRow* row = directionRow(direction);
    if (row == nullptr) return {ball, 0.f};
    return {{ball.x + ballSize.width * float(row->step.column), ball.y + ballSize.height * float(row->step.row)},
            row->rotation};
}

std::optional<Swipe> tutorialSwipe(int step, BoardSize size, float d) {
    const PlanePoint m = latticeMiddle(size, d);
    switch (step) {
        case 0: return Swipe{{m.x, m.y - kSwipeHalf}, {m.x, m.y + kSwipeHalf}};
        case 1: return Swipe{{m.x - kSwipeHalf, m.y}, {m.x + kSwipeHalf, m.y}};
        case 2: return Swipe{{m.x, m.y + kSwipeHalf}, {m.x, m.y - kSwipeHalf}};
        default: return std::nullopt;
    }
}

int tutorialStepAfter(int step, PlanePoint ball, PlaneSize ballSize, BoardSize size, float d) {
    struct Mark {
        Cell cell;
        int step;
    };
    // Cells are written column first. On a 5 x 5 grid the marks are the corners top left, top
    // right, bottom right and bottom left, and the first one inside the ball's box wins.
    constexpr Mark kMarks[] = {{{0, 4}, 1}, {{4, 4}, 2}, {{4, 0}, 3}, {{0, 0}, 0}};
    for (const Mark& mark : kMarks) {
        // A cell off the grid stands at the origin, as the screen's unused cells do.
        const bool inside = mark.cell.column < size.columns && mark.cell.row < size.rows;
        const PlanePoint centre = inside ? cellCentre(mark.cell, d) : PlanePoint{};
        if (boxHolds(ball, ballSize, centre)) return mark.step;
    }
    return step;
}

Game::Game(Board board, int stage, float boardWidth, PlaneSize ballPicture)
    : board_(std::move(board)), stage_(stage), ballPicture_(ballPicture) {
    // A board of no cells has nothing to paint and would count as complete: it is no stage.
    built_ = board_.size().columns > 0 && board_.size().rows > 0;
    if (!built_) return;
    // The qualified name is needed because the member cellSize() hides the free function inside
    // the class.
    d_ = roller_splat::cellSize(boardWidth, board_.size().columns);
    scale_ = d_ / kPictureCell;
    reach_ = scale_ * (kPictureCell / 2.f);
    painted_.assign(board_.paintCells().size(), false);
    hintPainted_.assign(board_.paintCells().size(), false);
    // Set before the opening paint, so that a board completed by that paint also takes the hands
    // away.
    hands_ = stage_ == 1;
    if (!board_.moves().empty()) {
        ball_ = centre(board_.moves().front().start);
        // Painting at the start can already complete a board whose only tile lies there; the clear
        // is then reported in opening_.
        paintNear(*ball_, opening_);
    }
    opening_.tutorialShown = handsShown();
}

PlanePoint Game::centre(Cell cell) const { return board_.inside(cell) ? cellCentre(cell, d_) : PlanePoint{}; }

bool Game::complete() const { return std::all_of(painted_.begin(), painted_.end(), [](bool p) { return p; }); }

void Game::checkComplete(Events& events) {
    if (!complete()) return;
    // Both flags are tested so that each event is reported once, however often a complete board is
    // checked again.
    if (hands_) {
        hands_ = false;
        events.handsRemoved = true;
    }
    if (!clear_) {
        clear_ = true;
        events.clearTriggered = true;
    }
}

void Game::paintNear(PlanePoint at, Events& events) {
    // Only the cells around the point can lie within half a cell of it.
    const auto [firstColumn, lastColumn] = nearIndexes(at.x, d_, board_.size().columns);
    const auto [firstRow, lastRow] = nearIndexes(at.y, d_, board_.size().rows);
    bool shown = false;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // Cells without a tile and tiles already shown are skipped, so a tile is reported only
            // when it changes from hidden to shown.
            const int tile = board_.paintIndex({column, row});
            if (tile < 0 || painted_[size_t(tile)]) continue;
            // The strict test means a ball exactly halfway between two centres paints neither of
            // them.
            if (distance(cellCentre({column, row}, d_), at) < double(reach_)) {
                painted_[size_t(tile)] = true;
                events.painted.push_back(tile);
                shown = true;
            }
        }
    }
    if (shown) checkComplete(events);
}

// At most one cell can match, because neighbouring centres are d apart and a match must be nearer
// than d / 2. A point that matches none reads as cell (0, 0).
Cell Game::ballCell() const {
    const PlanePoint at = ball();
    const auto [firstColumn, lastColumn] = nearIndexes(at.x, d_, board_.size().columns);
    const auto [firstRow, lastRow] = nearIndexes(at.y, d_, board_.size().rows);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (distance(cellCentre({column, row}, d_), at) < double(reach_)) return {column, row};
        }
    }
    return {0, 0};
}

// Expects the caller to have set direction_ already. It disarms the touch, so one touch gives at
// most one roll.
Events Game::startRoll(int direction) {
    Events events;
    armed_ = false;
    const DirectionRow* row = directionRow(direction);
    if (row == nullptr) return events;
    events.rollStarted = direction;
    tailScale_ = 0.f;
    tailStretch_ = kTailAtStart;
    target_ = ballCell();
    // Walks on while the next cell is floor: from the first cell of "110" a roll right stops on
    // the second. If the neighbour is a wall the target is the ball's own cell, and the roll still
    // ends with a bounce and a splat.
    for (Cell next = stepped(target_, row->step); board_.floor(next); next = stepped(next, row->step)) target_ = next;
    return events;
}

bool Game::touchBegan(PlanePoint at) {
    if (!built_ || direction_ != kIdle || clear_) return false;
    armed_ = true;
    touchStart_ = at;
    return true;
}

Events Game::touchMoved(PlanePoint at) {
    if (!built_ || direction_ != kIdle || clear_ || !armed_) return {};
    // Start minus current, so the signs are reversed: a touch that goes from x 300 to x 240 gives
    // dx = 60, a swipe to the left.
    const float dx = touchStart_.x - at.x;
    const float dy = touchStart_.y - at.y;
    int direction = kIdle;
    if (std::fabs(dx) > std::fabs(dy)) {
        // A drag that is still too short leaves the touch armed, and a later move of the same
        // touch can complete it.
        if (std::fabs(dx) < kSwipeLength) return {};
        direction = dx > 0.f ? kLeft : kRight;
    } else {
        if (std::fabs(dy) < kSwipeLength) return {};
        direction = dy > 0.f ? kDown : kUp;
    }
    if (!ball_) {
        // No ball to roll (a stage without moves): the touch is spent.
        armed_ = false;
        return {};
    }
    direction_ = direction;
    return startRoll(direction);
}

void Game::touchEnded() {
    if (direction_ != kIdle || clear_) return;
    armed_ = false;
    touchStart_ = {};
}

void Game::arrive(Events& events) {
    const int direction = direction_;
    // The ball must already stand on its goal and direction_ must still hold the roll; tick resets
    // direction_ only after this returns.
    Events::Arrival arrival{direction, *ball_, bounceSteps(*ball_, direction, scale_),
                            splatAt(*ball_, ballSize(), direction)};
    splats_.push_back(arrival.splat);
    events.arrival = arrival;
    // After the completion the hands stay gone, even when the ball arrives on a marked cell before the clear.
    if (stage_ == 1 && !clear_) {
        tutorialStep_ = tutorialStepAfter(tutorialStep_, *ball_, ballSize(), board_.size(), d_);
        hands_ = true;
        events.tutorialShown = true;
    }
}

Events Game::tick(float dt) {
    Events events;
    if (!built_) return events;
    // A negative, zero or non-finite time counts as no time at all, so it cannot move the ball
    // backwards or spoil the timers.
    const float frame = std::isfinite(dt) && dt > 0.f ? std::min(dt, kFrameCap) : 0.f;
    idleTime_ += frame;
    // At most half a cell per frame, so the ball cannot jump over a tile's painting range. At d =
    // 60 a capped frame would give 0.02 * 2400 = 48 units and is held to 30.
    const float step = std::min(frame * kRollSpeed, reach_);
    // The clear flag is not tested here, so a roll that paints the last tile midway still runs on
    // to its target.
    if (rolling() && ball_) {
        events.sprayed = true;
        idleTime_ = 0.f;
        const PlanePoint goal = centre(target_);
        PlanePoint& at = *ball_;
        switch (direction_) {
            // Taking the other coordinate from the goal keeps the ball exactly on its row or
            // column.
            case kUp: at = {goal.x, at.y + step}; break;
            case kDown: at = {goal.x, at.y - step}; break;
            case kLeft: at = {at.x - step, goal.y}; break;
            default: at = {at.x + step, goal.y}; break;
        }
        // Comes before arrive, so a last tile painted on the arriving frame sets clear_ first and
        // the tutorial does not show its hands again.
        paintNear(at, events);
        tailStretch_ = std::min(tailStretch_ + frame * kTailGrowth, kTailLongest);
        tailScale_ = tailStretch_;
        // The step may overshoot, so arrival means reaching or passing the goal, and the ball is
        // then put back exactly on it.
        const bool arrived = (direction_ == kUp && at.y >= goal.y) || (direction_ == kDown && at.y <= goal.y) ||
                             (direction_ == kLeft && at.x <= goal.x) || (direction_ == kRight && at.x >= goal.x);
        if (arrived) {
            at = goal;
            arrive(events);
            direction_ = kIdle;
        }
        return events;
    }
    if (ball_ && tailStretch_ > 0.f) {
        // The idle check waits for the tail to shrink away.
        tailStretch_ -= frame * kTailShrink;
        // The stretch may drop slightly below zero on its last frame, which ends this branch; the
        // shown scale is held at zero.
        tailScale_ = std::max(tailStretch_, 0.f);
        return events;
    }
    // Catches completion that new paint does not report: a board without paint tiles, or tiles
    // that a hint showed again without a check.
    if (idleTime_ > kIdleCheck && !clear_) {
        idleTime_ = 0.f;
        checkComplete(events);
    }
    return events;
}

HintResult Game::hint(bool coinsEnough) {
    HintResult result;
    if (!coinsEnough) {
        result.outcome = HintResult::Outcome::Refused;
        return result;
    }
    // Between the last paint and the clear the ball may already stand still: a hint then would wipe the paint.
    if (!built_ || direction_ != kIdle || clear_) return result;
    // Tiles not yet kept by an earlier hint, noted before the loops because the second one changes
    // hintPainted_. Only these may be wiped or shown again; tiles kept earlier stay as they are.
    const std::vector<bool> candidate = [&] {
        std::vector<bool> c(hintPainted_.size());
        for (size_t i = 0; i < c.size(); ++i) c[i] = !hintPainted_[i];
        return c;
    }();
    for (size_t i = 0; i < painted_.size(); ++i) {
        if (!candidate[i] || !painted_[i]) continue;
        painted_[i] = false;
        result.hidden.push_back(int(i));
    }
    const std::vector<Move>& moves = board_.moves();
    // Moves already played by hints. On the third hint hintCount_ is 2, so moves 0 and 1 are
    // traced as kept paint and move 2 rolls; its own path is kept only by the next call.
    const size_t hinted = std::min(size_t(std::max(hintCount_, 0)), moves.size());
    for (size_t j = 0; j < hinted; ++j) {
        const DirectionRow* row = directionRow(moves[j].code + 1);
        if (row == nullptr) continue;
        // Follows the same floor rule as startRoll, start cell included, so the traced path
        // matches what the roll covers.
        for (Cell cell = moves[j].start; board_.floor(cell); cell = stepped(cell, row->step)) {
            const int tile = board_.paintIndex(cell);
            if (tile < 0 || !candidate[size_t(tile)]) continue;
            if (!painted_[size_t(tile)]) {
                painted_[size_t(tile)] = true;
                result.repainted.push_back(tile);
            }
            hintPainted_[size_t(tile)] = true;
        }
    }
    if (hinted >= moves.size()) {
        result.outcome = HintResult::Outcome::NothingLeft;
        return result;
    }
    const Move& move = moves[hinted];
    // The ball jumps to the stored start wherever the player left it, since the stored move is
    // meant to be rolled from there.
    ball_ = centre(move.start);
    direction_ = move.code + 1;
    paintNear(*ball_, result.events);
    Events roll = startRoll(direction_);
    // Only the roll start is copied over; assigning the whole value would lose the tiles paintNear
    // has just reported.
    result.events.rollStarted = roll.rollStarted;
    ++hintCount_;
    result.outcome = HintResult::Outcome::Played;
    return result;
}

HintResult Game::replayHints(int count) {
    if (count <= 0) return {};
    // One less than the count, so that hint traces the earlier moves at once and rolls the last:
    // for 3, moves 0 and 1 are painted, move 2 rolls and hintCount_ ends at 3.
    hintCount_ = count - 1;
    return hint(true);
}

void Game::enterCleared() {
    if (!built_) return;
    // This value is neither idle nor a roll direction, so touches and hints are turned away and
    // tick no longer moves the ball.
    direction_ = kCleared;
    armed_ = false;
}

// Each splat pushes the later parts back by 0.03 s. Two splats give waits of 0.7 and 0.73, result
// delays of 0.4 and 0.43, a paint wait of 1.06 and a board wait of 1.56.
ClearTimes clearTimes(int splats) {
    ClearTimes times;
    float c = 1.5f;
    for (int i = 0; i < splats; ++i) {
        times.splatWait.push_back(c - 0.8f);
        times.resultDelay.push_back(0.4f + 0.03f * float(i));
        c += 0.03f;
    }
    times.paintWait = c - 0.5f;
    times.boardWait = c;
    return times;
}

ClearTarget clearTarget(PlaneSize visible, float space, int centre, PlaneSize walls, float boardHeight) {
    const float across = visible.width / 720.f;
    const float down = visible.height / 1280.f;
    // The tighter axis sets the scale, measured against 720 x 1280, where it is 0.8.
    const float t = across == down ? 0.8f : 0.8f * std::min(across, down);
    // Shrinks only walls taller than the space, and the height test avoids dividing by zero. With
    // space 600 and walls 800 high, k is 0.75 and the final scale 0.8 * 0.75 = 0.6.
    const float k = walls.height > 0.f ? std::min(space / walls.height, 1.f) : 1.f;
    // Shifts by half the scaled difference between walls and board: with centre 900, scale 0.6,
    // walls 800 and board 700, y is 900 - 0.5 * 0.6 * 100 = 870.
    return {float(centre) - 0.5f * t * k * (walls.height - boardHeight), t * k};
}

}  // namespace lumareef::roller_splat
