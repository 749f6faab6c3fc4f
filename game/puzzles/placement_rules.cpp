// Rules shared by the piece-placement puzzles: grids, free cells, the hover match, hint and win test.
#include "puzzles/placement_rules.h"

#include <algorithm>
#include <cmath>

namespace lumareef::placement {

namespace {

// The game's own degree factor, kept so that directions compare as the screen's angle helper does.
constexpr double kDegreesPerRadian = 57.29747;
// The tray zoom leaves a small margin inside the tray box.
constexpr float kTrayFill = 0.97f;

bool contains(const std::vector<Cell>& cells, Cell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

bool contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

Rgb pieceColour(int colour) {
    static constexpr Rgb kColours[12] = {{255, 219, 38}, {241, 10, 10},  {72, 165, 238}, {130, 195, 45},
                                         {243, 122, 34}, {249, 112, 251}, {79, 77, 202},  {40, 190, 188},
                                         {121, 67, 163}, {221, 42, 165},  {0, 178, 87},   {44, 89, 208}};
    return colour >= 1 && colour <= 12 ? kColours[colour - 1] : Rgb{255, 255, 255};
}

int pairedSkin(int skin) {
    // Skins count from 1: skin 3 reads kPairs[2] and answers 9.
    static constexpr int kPairs[10] = {4, 5, 9, 1, 2, 10, 12, 4, 3, 6};
    return skin >= 1 && skin <= 10 ? kPairs[skin - 1] : 0;
}

float waveDelay(int k, int n) { return n > 0 ? float(k) / float(2 * n) : 0.f; }
// For any positive n this is half a second, and the delay of a cell k below n stays under it: k =
// 3 of n = 4 starts at 3 / 8 = 0.375.
float waveTime(int n) { return n > 0 ? float(n) / float(2 * n) : 0.f; }

bool hasCell(const KindTable& kind, Cell cell) {
    // Negative columns are turned away before the odd test below, where % would give -1 for them.
    if (cell.column < 0 || cell.column >= kind.columns || cell.row < 0) return false;
    // With rows = 5 and short odd columns, column 2 holds rows 0 to 4 and column 3 rows 0 to 3.
    const int rows = kind.shortOddColumns && cell.column % 2 == 1 ? kind.rows - 1 : kind.rows;
    return cell.row < rows;
}

bool isVisible(const KindTable& kind, Cell cell) {
    return hasCell(kind, cell) && cell.column < kind.visibleColumns && cell.row < kind.visibleRows;
}

std::vector<Cell> gridCells(const KindTable& kind) {
    std::vector<Cell> cells;
    for (int column = 0; column < kind.columns; ++column)
        for (int row = 0; row < kind.rows; ++row)
            if (hasCell(kind, {column, row})) cells.push_back({column, row});
    return cells;
}

std::vector<Cell> visibleCells(const KindTable& kind) {
    std::vector<Cell> cells;
    for (Cell cell : gridCells(kind))
        if (isVisible(kind, cell)) cells.push_back(cell);
    return cells;
}

PlanePoint boardPoint(const KindTable& kind, Cell cell, float s) {
    const float odd = float(cell.column % 2);
    // With pitchX 10, s 2 and an offset of 5, column 3 lies at 10 * 2 * 3 + 5 = 65. The odd lift
    // is scaled like the pitch.
    return {kind.pitchX * s * float(cell.column) + kind.boardOffset.x,
            kind.pitchY * s * float(cell.row) + kind.oddColumnLift * s * odd + kind.boardOffset.y};
}

float trayScale(const KindTable& kind, float s) { return kind.trayFactor * s * s; }

PlanePoint trayPoint(const KindTable& kind, Cell cell, float s) {
    const float t = trayScale(kind, s);
    const float odd = float(cell.column % 2);
    return {kind.pitchX * t * float(cell.column) + kind.trayOffset.x,
            kind.pitchY * t * float(cell.row) + kind.oddColumnLift * t * odd + kind.trayOffset.y};
}

std::optional<Box> boxOf(const std::vector<PlanePoint>& points) {
    if (points.empty()) return std::nullopt;
    // Starting from the first point instead of zero keeps the box right when all points lie on one
    // side of the origin.
    Box box{points.front(), points.front()};
    for (PlanePoint p : points) {
        box.low = {std::min(box.low.x, p.x), std::min(box.low.y, p.y)};
        box.high = {std::max(box.high.x, p.x), std::max(box.high.y, p.y)};
    }
    return box;
}

float trayZoom(const KindTable& kind, const Box& pieces, PlaneSize background, float s) {
    if (!kind.trayZooms) return 1.f;
    // The added pitch keeps the divisor above zero when the pieces span a single column or row.
    // Example: a fit of 100 / (30 + 20) = 2 across and 90 / (20 + 10) = 3 up gives a zoom of 0.97
    // * 2 = 1.94.
    const float across = background.width * s / (pieces.width() + kind.pitchX);
    const float up = background.height * s / (pieces.height() + kind.pitchY);
    return std::max(1.f, kTrayFill * std::min(across, up));
}

float degreeFrom(PlanePoint a, PlanePoint b) {
    // The difference points from b back to a, and subtracting from 180 turns it round and reverses
    // its sense: b straight below a gives 90, straight above gives 270. Equal points give 180.
    return float(180.0 - std::atan2(double(a.y - b.y), double(a.x - b.x)) * kDegreesPerRadian);
}

float snapRadius(const KindTable& kind, float previewHeight, float cellScale) {
    return kind.snapFactor * previewHeight * cellScale;
}

// A drag that does not lift hands the counter back unchanged. Otherwise it grows when the gap, in
// whole units, is below the height. With liftHeight 80, zoom 2 and liftMoves 3, the height is 40;
// a gap of 30 takes the counter from 2 to 3 and the rise becomes 10.
Lift liftAfterMove(const KindTable& kind, Source source, float gap, float zoom, int counter) {
    if (source == Source::none || (source == Source::board && !kind.liftOnBoardDrag)) return {counter, 0};
    const float height = source == Source::tray && zoom > 0.f ? kind.liftHeight / zoom : kind.liftHeight;
    if (int(gap) < int(height)) ++counter;
    return {counter, counter >= kind.liftMoves ? int(height - gap) : 0};
}

Play::Play(const KindTable& kind, const Board* board, int stageNumber, float s)
    : kind_(&kind), board_(board != nullptr ? *board : Board{}), hasRecord_(board != nullptr),
      stageNumber_(stageNumber), s_(s) {
    build();
}

// Resets the whole state of play and derives the free cells; the constructor and restart() share
// it. The stage record itself is left untouched.
void Play::build() {
    free_.clear();
    placed_.clear();
    placedHint_.clear();
    hintCells_.clear();
    inTray_.assign(board_.pieces.size(), true);
    hinted_.assign(board_.pieces.size(), false);
    previewsHidden_ = false;
    tutorialStep_ = 0;
    expectedColour_ = 0;
    tutorialColours_.clear();
    const std::string stage = std::string(kind_->name) + " stage " + std::to_string(stageNumber_);
    if (!hasRecord_) {
        fault_ = "### " + stage + ": no stage record, nothing to play ###";
        return;
    }
    // The free cells are the union of the answers of the non-fixed pieces, listed once each, less
    // the locked cells.
    for (std::size_t piece = 0; piece < board_.pieces.size(); ++piece) {
        if (board_.pieces[piece].fixed) continue;
        for (Cell cell : answerCells(piece))
            if (!contains(free_, cell)) free_.push_back(cell);
    }
    for (Cell cell : board_.locked) std::erase(free_, cell);
    // Without free cells nothing can be placed and the empty board would count as solved.
    fault_ = free_.empty() ? "### " + stage + ": no free cells, nothing to play ###" : "";
    // built() reads fault_, so this test has to follow the assignment above.
    if (!built()) inTray_.assign(board_.pieces.size(), false);
}

std::vector<Cell> Play::answerCells(std::size_t piece) const {
    std::vector<Cell> cells;
    for (Cell cell : board_.pieces[piece].cells)
        if (hasCell(*kind_, cell)) cells.push_back(cell);
    return cells;
}

std::vector<PlanePoint> Play::boardPoints(const std::vector<Cell>& cells) const {
    std::vector<PlanePoint> points;
    points.reserve(cells.size());
    for (Cell cell : cells) points.push_back(boardPoint(*kind_, cell, s_));
    return points;
}

bool Play::filledByHint(Cell cell) const { return contains(hintCells_, cell); }

bool Play::covered(Cell cell) const {
    // placed_ and placedHint_ run in parallel: entry i of one describes entry i of the other, and
    // both must grow and shrink together. Hinted records are passed over here because
    // filledByHint() answers for them.
    for (std::size_t i = 0; i < placed_.size(); ++i)
        if (!placedHint_[i] && contains(placed_[i].cells, cell)) return true;
    return false;
}

std::optional<std::size_t> Play::trayPieceAt(Cell trayCell) const {
    if (!built()) return std::nullopt;
    for (std::size_t piece = 0; piece < board_.pieces.size(); ++piece)
        if (inTray_[piece] && contains(board_.pieces[piece].tray, trayCell)) return piece;
    return std::nullopt;
}

// Picking changes no state. The piece counts as in the tray until dropFromTray() places it, so an
// abandoned tray drag needs no undoing.
bool Play::pickFromTray(std::size_t piece) {
    if (!built() || piece >= board_.pieces.size() || !inTray_[piece]) return false;
    const int colour = board_.pieces[piece].colour;
    // The tutorial accepts just the colour that guide() last set, and refuses one that has already
    // been placed.
    if (tutorial() && (contains(tutorialColours_, colour) || colour != expectedColour_)) return false;
    return true;
}

// After a pick the piece is neither on the board nor in the tray. The caller has to pass the
// returned record to dropFromBoard(), which settles it in one of the two. Hinted records cannot be
// picked.
std::optional<Placed> Play::pickFromBoard(Cell cell) {
    if (!built()) return std::nullopt;
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        if (placedHint_[i] || !contains(placed_[i].cells, cell)) continue;
        if (tutorial() && contains(tutorialColours_, placed_[i].colour)) return std::nullopt;
        Placed record = placed_[i];
        placed_.erase(placed_.begin() + std::ptrdiff_t(i));
        placedHint_.erase(placedHint_.begin() + std::ptrdiff_t(i));
        for (Cell c : record.cells) freeAgain(c);
        return record;
    }
    return std::nullopt;
}

// The test keeps free_ without duplicates. A returned cell goes to the end, so the order can
// differ from the one build() made, and hoverMatch() takes the first fitting cell in that order.
void Play::freeAgain(Cell cell) {
    if (!contains(free_, cell)) free_.push_back(cell);
}

std::vector<Cell> Play::hoverMatch(const std::vector<PlanePoint>& images, const std::vector<Cell>& shape,
                                   float radius) const {
    std::vector<Cell> match;
    if (!built()) return match;
    for (std::size_t k = 0; k < images.size(); ++k) {
        for (Cell cell : free_) {
            const PlanePoint centre = boardPoint(*kind_, cell, s_);
            if (std::hypot(images[k].x - centre.x, images[k].y - centre.y) > radius) continue;
            // Two images over one cell add it once. The match is then shorter than the piece, and
            // the drop refuses it by size.
            if (contains(match, cell)) break;
            match.push_back(cell);
            // The matched cells must run the way the piece's own cells run, or a mirrored piece would fit.
            if (k > 0 && match.size() > k && k < shape.size()) {
                const float onBoard = degreeFrom(boardPoint(*kind_, match[k - 1], s_), boardPoint(*kind_, match[k], s_));
                const float inPiece = degreeFrom(boardPoint(*kind_, shape[k - 1], s_), boardPoint(*kind_, shape[k], s_));
                // Whole degrees are compared: with a tolerance of 30, a difference of 29.9 passes
                // and 30 fails. One wrong turn discards the entire match.
                if (int(std::fabs(onBoard - inPiece)) >= int(kind_->directionTolerance)) return {};
            }
            break;
        }
    }
    return match;
}

Drop Play::dropFromTray(std::size_t piece, const std::vector<Cell>& match) {
    if (!built() || piece >= board_.pieces.size() || !inTray_[piece]) return Drop::backToTray;
    const Piece& record = board_.pieces[piece];
    // This comes before the size and free-cell tests so that a miss in the tutorial reports
    // guideAgain instead of backToTray. None of the refusals changes any state.
    if (tutorial()) {
        for (Cell cell : answerCells(piece))
            if (!contains(match, cell)) return Drop::guideAgain;
    }
    if (match.size() != record.tray.size()) return Drop::backToTray;
    for (Cell cell : match)
        if (!contains(free_, cell)) return Drop::backToTray;
    for (Cell cell : match) std::erase(free_, cell);
    placed_.push_back({record.colour, match});
    placedHint_.push_back(false);
    inTray_[piece] = false;
    if (tutorial()) {
        // The next guide() call moves on to the following piece, and the remembered colour stops
        // the placed one from being picked up again.
        ++tutorialStep_;
        tutorialColours_.push_back(expectedColour_);
    }
    return Drop::placed;
}

Drop Play::dropFromBoard(const Placed& record, const std::vector<Cell>& match) {
    if (!built()) return Drop::backToTray;
    bool fits = match.size() == record.cells.size();
    for (Cell cell : match) fits = fits && contains(free_, cell);
    if (fits) {
        for (Cell cell : match) std::erase(free_, cell);
        placed_.push_back({record.colour, match});
        placedHint_.push_back(false);
        return Drop::placed;
    }
    // The record carries no piece index, so its piece is found by colour. The old cells need no
    // work here, since pickFromBoard() freed them.
    if (const auto piece = pieceOfColour(record.colour)) inTray_[*piece] = true;
    return Drop::backToTray;
}

// The win test looks at coverage, not at which piece covers a cell, so an arrangement other than
// the recorded one also counts. Locked cells and fixed pieces are left out.
bool Play::isComplete() const {
    if (!built()) return false;
    for (std::size_t piece = 0; piece < board_.pieces.size(); ++piece) {
        if (board_.pieces[piece].fixed) continue;
        for (Cell cell : answerCells(piece))
            if (!contains(board_.locked, cell) && !filledByHint(cell) && !covered(cell)) return false;
    }
    return true;
}

bool Play::liesOnAnswer(std::size_t piece) const {
    const std::vector<Cell> answer = answerCells(piece);
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        if (placed_[i].colour != board_.pieces[piece].colour) continue;
        // Cell order does not matter: every covered cell must belong to the answer and the counts
        // must agree.
        const bool all = std::all_of(placed_[i].cells.begin(), placed_[i].cells.end(),
                                     [&](Cell c) { return contains(answer, c); });
        if (all && placed_[i].cells.size() == answer.size()) return true;
    }
    return false;
}

bool Play::eligible(std::size_t piece) const {
    const Piece& record = board_.pieces[piece];
    // The index is not checked, so it must be below the number of pieces.
    return built() && !record.fixed && !hinted_[piece] && !liesOnAnswer(piece);
}

std::vector<int> Play::hintCandidates() const {
    std::vector<int> colours;
    for (std::size_t piece = 0; piece < board_.pieces.size(); ++piece)
        if (eligible(piece) && !contains(colours, board_.pieces[piece].colour))
            colours.push_back(board_.pieces[piece].colour);
    return colours;
}

std::optional<std::size_t> Play::pieceOfColour(int colour) const {
    for (std::size_t piece = 0; piece < board_.pieces.size(); ++piece)
        if (board_.pieces[piece].colour == colour) return piece;
    return std::nullopt;
}

bool Play::hint(int colour) {
    const auto chosen = built() ? pieceOfColour(colour) : std::nullopt;
    if (!chosen) return false;
    // Records from earlier hints survive; dragged pieces leave the board, since they may lie on
    // the cells that the hinted piece needs.
    std::vector<Placed> kept;
    for (std::size_t i = 0; i < placed_.size(); ++i)
        if (placedHint_[i]) kept.push_back(placed_[i]);
    placed_ = kept;
    placedHint_.assign(placed_.size(), true);
    for (std::size_t piece = 0; piece < board_.pieces.size(); ++piece) {
        if (hinted_[piece]) continue;
        inTray_[piece] = true;
        // An extra piece's cells belong to no answer: it goes back to the tray but frees nothing.
        if (board_.pieces[piece].fixed) continue;
        for (Cell cell : answerCells(piece))
            if (!contains(board_.locked, cell)) freeAgain(cell);
    }
    // This has to come after the loop, which also returns the chosen piece to the tray and frees
    // its cells.
    placeAsHint(*chosen);
    if (kind_->hintHidesPreviews) previewsHidden_ = true;
    return true;
}

void Play::placeAsHint(std::size_t piece) {
    // The piece goes straight onto its answer without a match test, so the caller must have
    // cleared those cells of dragged pieces first.
    const std::vector<Cell> cells = answerCells(piece);
    for (Cell cell : cells) {
        std::erase(free_, cell);
        if (!contains(hintCells_, cell)) hintCells_.push_back(cell);
    }
    inTray_[piece] = false;
    hinted_[piece] = true;
    placed_.push_back({board_.pieces[piece].colour, cells});
    placedHint_.push_back(true);
}

std::optional<std::size_t> Play::guide() {
    if (!tutorial()) return std::nullopt;
    int count = 0;
    for (std::size_t piece = 0; piece < board_.pieces.size(); ++piece) {
        if (board_.pieces[piece].fixed) continue;
        // Fixed pieces are not counted: with a fixed piece at index 0, step 1 selects index 2.
        // Until a drop raises the step, repeated calls return the same piece; past the last one
        // the result is empty.
        if (count++ != tutorialStep_) continue;
        expectedColour_ = board_.pieces[piece].colour;
        const std::vector<int> candidates = hintCandidates();
        // Marking the piece as hinted takes it out of hintCandidates() while it is being guided.
        if (contains(candidates, expectedColour_)) hinted_[piece] = true;
        return piece;
    }
    return std::nullopt;
}

void Play::restart(bool keepHints) {
    // The colours are collected first because build() clears the hinted flags.
    std::vector<int> colours;
    for (std::size_t piece = 0; piece < board_.pieces.size(); ++piece)
        if (hinted_[piece]) colours.push_back(board_.pieces[piece].colour);
    const bool guided = tutorial();
    build();
    // In the tutorial guide() sets the same flags, so keeping them would lay guided pieces on the
    // board as if they had been hinted.
    if (!keepHints || guided || !built()) return;
    for (int colour : colours)
        if (const auto piece = pieceOfColour(colour)) placeAsHint(*piece);
}

}  // namespace lumareef::placement
