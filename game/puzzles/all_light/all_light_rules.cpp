// AllLight rules: the map text, the board and its wires, lighting, labels, the win test, hints, undo, the
// teaching levels' limits and the board's fit.
#include "puzzles/all_light/all_light_rules.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace lumareef::all_light {

namespace {

// Parses a level's map text and runs the wire puzzle built from it. A touch passes through begin,
// move and end: a drag between two occupied cells adds or doubles a wire, a tap takes one back,
// and the end step then refreshes lighting and labels and tests for a win. The wires, the undo
// list of wire ids and the flags of solution lines shown by hints are shared by touches, hints and
// undo, so they must change together. Teaching levels delay the win test to a separate call. The
// free functions at the end work out positions and scales for drawing.
constexpr int kLineRecordKind = 100;  // a record whose first number is this or more is a line
constexpr int kRecordNumbers = 5;
constexpr int kLastTeachingLevel = 48;  // the clear count up to which the teaching levels apply
// A finger must move further than this along its main axis; a movement of exactly 20 still counts
// as a tap.
constexpr int kDragThreshold = 20;
// Used as a half side: a tap hits a wire when it is less than 57.6 units, times the board scale,
// from the wire's middle on both axes.
constexpr float kTapBox = 72.f * 0.8f;
constexpr float kHalfCell = kCellUnits / 2.f;
constexpr int kPanelOverCount = 14;
constexpr int kPanelNotReached = 13;
constexpr int kPanelTextsFromStage = 8;
constexpr int kLabelHidingClears = 7;

int atLeastZero(int level) { return std::max(level, 0); }

// The count is widened before 1 is added, so a count of INT_MAX cannot overflow: it is held at
// INT_MAX, or wrapped by the cycle. A wrapped count of kLevelCycle - 1 gives level 0.
int nextOf(long long count, bool wrapped) {
    const long long next = count + 1;
    if (wrapped) return int(next % kLevelCycle);
    return int(std::min<long long>(next, INT_MAX));
}

bool space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Leading white space, a sign, then decimal digits; anything else ends the number. Held at the 32-bit limits.
int readNumber(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && space(text[at])) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    long long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        value = value * 10 + (text[at] - '0');
        // Holding at 2147483648, one past INT_MAX, keeps long digit runs from overflowing and
        // still lets a negative number reach INT_MIN; the clamp below brings the positive case
        // down to INT_MAX.
        if (value > 1LL + INT_MAX) value = 1LL + INT_MAX;
    }
    if (negative) value = -value;
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool onlySpace(std::string_view text) { return std::all_of(text.begin(), text.end(), space); }

std::string recordFault(int record, const std::string& what) {
    return "### light map record " + std::to_string(record) + ": " + what + " ###";
}

// A point of the file's units that is a cell centre.
std::optional<Cell> fileCell(int x, int y) {
    // The sign is tested first because a negative multiple of the unit would also leave remainder
    // 0.
    if (x < 0 || y < 0 || x % kFileUnits != 0 || y % kFileUnits != 0) return std::nullopt;
    const Cell cell{x / kFileUnits, y / kFileUnits};
    if (!onBoard(cell)) return std::nullopt;
    return cell;
}

// Splits one record at its # marks and stores it as a solution line or as a cell. Each number
// needs its closing #, and numbers that are absent stay 0. For example \"2#3#t#4#\" sets column 2,
// row 3 to type t with number 4. Problems are added to the map's faults and do not stop the parse.
void readRecord(Map& map, std::string_view record, int number) {
    std::array<int, kRecordNumbers> values{};
    int count = 0;
    size_t start = 0;
    for (size_t hash = record.find('#'); hash != std::string_view::npos; hash = record.find('#', start)) {
        // Numbers past the fifth are counted for the fault line but not stored, which keeps the
        // write inside the array.
        if (count < kRecordNumbers) values[size_t(count)] = readNumber(record.substr(start, hash - start));
        ++count;
        start = hash + 1;
    }
    if (count > kRecordNumbers) map.faults.push_back(recordFault(number, "numbers past the fifth are ignored"));
    if (!onlySpace(record.substr(start))) map.faults.push_back(recordFault(number, "text after its last # is ignored"));

    // The first number decides the record's form: a line holds its kind and two end points in file
    // units, while a cell holds column, row, type and number directly in cells.
    if (values[0] >= kLineRecordKind) {
        const std::optional<Cell> from = fileCell(values[1], values[2]);
        const std::optional<Cell> to = fileCell(values[3], values[4]);
        if (!from || !to) {
            map.faults.push_back(recordFault(number, "a line end is no cell centre, the line is skipped"));
            return;
        }
        map.solution.push_back({values[0], *from, *to});
        return;
    }
    const Cell cell{values[0], values[1]};
    const int type = values[2];
    if (type <= kEmpty) return;  // the writer's empty cells
    if (!onBoard(cell)) {
        map.faults.push_back(recordFault(number, "square (" + std::to_string(cell.column) + ", " +
                                                     std::to_string(cell.row) + ") is off the board, skipped"));
        return;
    }
    MapCell& stored = map.cells[size_t(indexOf(cell))];
    stored.number = values[3];
    // A type above the known range stays in the map, but occupied() is false for it, so it gets no
    // look, label or wire search hit.
    if (type > kQuestionOn) {
        stored.type = type;
        map.faults.push_back(recordFault(number, "type " + std::to_string(type) + " is kept without a picture"));
        return;
    }
    // Lit types are stored as their unlit form, so a board starts dark whatever the file says;
    // lighting is worked out from the wires.
    stored.type = type == kBattery ? kBattery : type <= kBulbOn ? kBulb : kQuestion;
    if (stored.type != kBattery) ++map.bulbCount;
}

// Wires and lines have no direction: A to B equals B to A.
bool sameEnds(Cell a1, Cell a2, Cell b1, Cell b2) { return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1); }

bool touches(const Wire& wire, Cell cell) { return wire.start == cell || wire.end == cell; }

Cell otherEnd(const Wire& wire, Cell cell) { return wire.start == cell ? wire.end : wire.start; }

bool contains(const std::vector<Cell>& cells, Cell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// The sign tells on which side of the line a-b the point c lies; 0 means that it is on that line.
double ccw(PlanePoint a, PlanePoint b, PlanePoint c) {
    const float value = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return double(value);
}

bool teachingCount(int clearCount) { return clearCount <= kLastTeachingLevel; }

// Bounds over the cells a test picks; the whole grid when it picks none.
template <class Pick>
Bounds boundsOver(const Game& game, Pick pick) {
    // The starting numbers are not relied on: while any is false, the first picked cell sets all
    // four bounds and both corner cells.
    Bounds b{1000.f, 0.f, 1000.f, 0.f, {}, {}, false};
    bool any = false;
    for (int index = 0; index < kCells; ++index) {
        const Cell at = cellAt(index);
        if (!pick(game.cell(at).type, game.look(at))) continue;
        const PlanePoint centre = centreOf(at);
        if (!any || centre.x < b.minX) b.minX = centre.x, b.low.column = at.column;
        if (!any || centre.x > b.maxX) b.maxX = centre.x, b.high.column = at.column;
        if (!any || centre.y < b.minY) b.minY = centre.y, b.low.row = at.row;
        if (!any || centre.y > b.maxY) b.maxY = centre.y, b.high.row = at.row;
        any = true;
    }
    // The last field of the result tells the caller that no cell was picked and the whole grid
    // stands in.
    if (any) return b;
    const float far = float(kSide - 1) * kCellUnits;
    return {0.f, far, 0.f, far, {0, 0}, {kSide - 1, kSide - 1}, true};
}

}  // namespace

// Folders count from 1 and files from 0, so level 0 is file 0 of folder 1 and level kLevelCycle is
// file 0 of folder 2. Negative levels are read as level 0.
MapFile mapFileOf(int level) {
    const int level0 = atLeastZero(level);
    return {level0 / kLevelCycle + 1, level0 % kLevelCycle};
}

std::string mapStemOf(int level) {
    const MapFile map = mapFileOf(level);
    return "data/map/" + std::to_string(map.folder) + "/" + std::to_string(map.file);
}

// Trial play follows its own count. Mission play without a mission has no level, a fixed mission
// names its stage directly, and every other case goes by the clear count.
std::optional<int> levelOf(const Entry& entry, bool wrapped) {
    if (entry.play == kTrialPlay) return nextOf(entry.trialCount, wrapped);
    if (entry.play == kMissionPlay) {
        if (!entry.hasMission) return std::nullopt;
        if (entry.missionFixed) return entry.missionStage;
    }
    return nextOf(entry.clearCount, wrapped);
}

// The weight is what a wire adds to the count at each of its ends; a kind outside 100 to 103 adds
// nothing.
int weightOf(int kind) {
    if (kind == 100 || kind == 101) return 1;
    if (kind == 102 || kind == 103) return 2;
    return 0;
}

// Relies on the type values running without a gap from the battery through both bulb and both
// question types.
bool occupied(int type) { return type >= kBattery && type <= kQuestionOn; }

bool onBoard(Cell cell) { return cell.column >= 0 && cell.column < kSide && cell.row >= 0 && cell.row < kSide; }

PlanePoint centreOf(Cell cell) { return {float(cell.column) * kCellUnits, float(cell.row) * kCellUnits}; }

// A record counts only when a comma closes it, and records are numbered from 1 in the fault lines.
// Text without a comma gives an empty map, with a fault unless it is blank.
Map parseMap(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    Map map;
    size_t start = 0;
    int number = 0;
    for (size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', start)) {
        readRecord(map, text.substr(start, comma - start), ++number);
        start = comma + 1;
    }
    if (!onlySpace(text.substr(start))) map.faults.push_back("### light map: text after the last comma is ignored ###");
    return map;
}

Map missingMap(const std::string& fileName) {
    Map map;
    map.faults.push_back("### light map " + fileName + " is missing or empty: the board stays empty ###");
    return map;
}

// Expects ends that share a row or a column; equal x values select the column case. The middle is
// cut to a whole unit, so 112.5 becomes 112.
PlanePoint wireMiddle(Cell start, Cell end) {
    const PlanePoint a = centreOf(start);
    const PlanePoint b = centreOf(end);
    if (a.x != b.x) return {std::trunc(a.x + (b.x - a.x) * 0.5f), a.y};
    return {a.x, std::trunc(a.y + (b.y - a.y) * 0.5f)};
}

// Each segment's ends must lie strictly on opposite sides of the other. The row wire (0,1)-(2,1)
// and the column wire (1,0)-(1,2) cross, but wires that only share an end give a product of 0 and
// do not, so several wires can meet at one cell.
bool crosses(Cell p1, Cell p2, Cell q1, Cell q2) {
    const PlanePoint a = centreOf(p1), b = centreOf(p2), c = centreOf(q1), d = centreOf(q2);
    return ccw(a, b, c) * ccw(a, b, d) < 0.0 && ccw(c, d, a) * ccw(c, d, b) < 0.0;
}

// --- the board ---

Game::Game(const Map& map, int level, int clearCount)
    : level_(level),
      clearCount_(clearCount),
      // The level built, not the next clear: a trial or a mission may build another level than the count's.
      tutorial_(teachingCount(clearCount) && level >= 1 && level <= 9 ? level : 0),
      cells_(map.cells),
      solution_(map.solution),
      shownLines_(map.solution.size(), false),
      bulbCount_(map.bulbCount) {
    // In these two levels the battery keeps its place and type but is not drawn until
    // Tutorial_1Stage_PageEnd shows it.
    const bool hiddenBatteries = tutorial_ == 1 || tutorial_ == 2;
    for (int index = 0; index < kCells; ++index) {
        const MapCell& cell = cells_[size_t(index)];
        Look& look = looks_[size_t(index)];
        look.shown = occupied(cell.type) && !(cell.type == kBattery && hiddenBatteries);
        if (!occupied(cell.type)) continue;
        look.frame = cell.type == kBattery ? kFrameBattery : kFrameUnlit;
        if (cell.number > 0) {
            look.hasLabel = true;
            look.label = cell.type == kQuestion ? "?" : std::to_string(cell.number);
        }
    }
    // The first two levels open with a show of the battery; touches wait for its end.
    noTouch_ = level == 1 || level == 2;
    // The wires laid below get no undo entry, so the undo call cannot take them back before the
    // player has doubled one.
    if (tutorial_ != 4) return;
    // The fourth level opens with the battery's wires laid, for the player to double and take back.
    for (const Line& line : solution_) {
        if (cell(line.start).type != kBattery) continue;
        addWire(kSingle, line.start, line.end);
        Look& end = looks_[size_t(indexOf(line.end))];
        end.frame = kFrameLit;
        end.glow = true;
        // A blank label reads as 0 in Tutorial_Line_Connect_Action, so this cell does not flash as
        // long as its remaining count is 0.
        end.label = " ";
    }
}

// On these levels a touch ends in the label step of the lesson, and the win test waits for
// Tutorial_Check_End_Action.
bool Game::tutorialWiring() const { return (tutorial_ >= 1 && tutorial_ <= 4) || tutorial_ == 6; }

// Sums weights, not wires: a cell with one single and one double wire counts 3.
int Game::endCount(Cell at) const {
    int count = 0;
    for (const Wire& wire : wires_)
        if (touches(wire, at)) count += weightOf(wire.kind);
    return count;
}

// The pointer leads into wires_, so it must not be kept across addWire or removeWire.
Wire* Game::wireById(int id) {
    const auto it = std::find_if(wires_.begin(), wires_.end(), [id](const Wire& w) { return w.id == id; });
    return it == wires_.end() ? nullptr : &*it;
}

// Ids are not reused after a removal, so an id in the undo list cannot come to mean a later wire.
// The caller decides whether the new wire goes into the undo list.
int Game::addWire(int kind, Cell start, Cell end) {
    wires_.push_back({nextId_, kind, start, end});
    return nextId_++;
}

// Every undo entry of the wire goes with it; otherwise Undo_LineInfo would find an id that has no
// wire and stay stuck on it.
void Game::removeWire(int id) {
    dropUndoEntries(id);
    const auto it = std::find_if(wires_.begin(), wires_.end(), [id](const Wire& w) { return w.id == id; });
    if (it != wires_.end()) wires_.erase(it);
}

void Game::dropUndoEntries(int id) { undo_.erase(std::remove(undo_.begin(), undo_.end(), id), undo_.end()); }

void Game::dropNewestEntry(int id) {
    const auto it = std::find(undo_.rbegin(), undo_.rend(), id);
    // A reverse iterator's base is one element further on, so next(it).base() is the forward
    // iterator to the very entry found.
    if (it != undo_.rend()) undo_.erase(std::next(it).base());
}

void Game::clearSelection() {
    begin_.reset();
    end_.reset();
    miss_.reset();
}

// Walks from the neighbouring cell to the board's edge and returns the nearest occupied cell; the
// starting cell itself is not tested and wires do not stop the walk. The steps table is indexed by
// the Direction value, so its order must match that type.
std::optional<Cell> Game::Find_MapInfo_at_Direction(Cell from, Direction direction) const {
    static constexpr std::array<Cell, 4> steps{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
    const Cell step = steps[size_t(direction)];
    for (Cell at{from.column + step.column, from.row + step.row}; onBoard(at);
         at = {at.column + step.column, at.row + step.row})
        if (occupied(cell(at).type)) return at;
    return std::nullopt;
}

// True means that the wire lies on a solution line already shown by a hint. Callers then refuse to
// change it, which keeps hint wires fixed. Only the ends are compared, not the kind.
bool Game::IsPossible_Line_DeleteAndAdd(const Wire& wire) const {
    for (size_t i = 0; i < solution_.size(); ++i)
        if (shownLines_[i] && sameEnds(solution_[i].start, solution_[i].end, wire.start, wire.end)) return true;
    return false;
}

// --- touches ---

bool Game::startAllowed(Cell at) const {
    // On level 4 the opening single wire may only be started from columns 2 and 4 of row 2; after
    // the double has been taken back, columns 0 and 2 are open. Level 6 first wants a start in
    // column 1, then one in row 2.
    const Wire* first = firstWire();
    const bool row2 = at.row == 2;
    if (tutorial_ == 4) {
        if (first != nullptr && first->kind == kSingle && playCount_ == 0)
            return row2 && (at.column == 2 || at.column == 4);
        return playCount_ == 2 && row2 && (at.column == 0 || at.column == 2);
    }
    if (tutorial_ == 6) {
        if (first == nullptr) return at.column == 1 && (at.row == 2 || at.row == 4);
        return row2 && (at.column == 1 || at.column == 3);
    }
    return true;
}

void Game::Check_Click_Map_Begin(PlanePoint at) {
    // A touch that begins while touches wait is ignored to its end, so its end cannot act on an older start.
    touchIgnored_ = cleared_ || noTouch_;
    if (touchIgnored_) return;
    touchStart_ = at;
    clearSelection();
    // Cell boxes include their edges, so a point on a shared edge goes to the cell with the lower
    // index. A point off the grid, or on an occupied cell that startAllowed refuses, leaves begin_
    // and miss_ empty and can still end as a tap on a wire.
    for (int index = 0; index < kCells; ++index) {
        const Cell cell = cellAt(index);
        const PlanePoint centre = centreOf(cell);
        if (at.x < centre.x - kHalfCell || at.x > centre.x + kHalfCell || at.y < centre.y - kHalfCell ||
            at.y > centre.y + kHalfCell)
            continue;
        if (!occupied(cells_[size_t(index)].type))
            miss_ = cell;
        else if (startAllowed(cell))
            begin_ = cell;
        return;
    }
}

void Game::Check_Click_Map_Move(PlanePoint at) {
    if (touchIgnored_ || cleared_ || noTouch_ || (!begin_ && !miss_)) return;
    // The differences are start minus finger, so a positive dx is a move to the left and a
    // positive dy a move down. From (100,100) to (130,110) gives dx -30 and dy -10, which picks
    // the right.
    const int dx = int(std::trunc(touchStart_.x - at.x));
    const int dy = int(std::trunc(touchStart_.y - at.y));
    if (std::abs(dy) < std::abs(dx)) {
        // The end is looked up again on each move past the threshold, so the last direction wins.
        // If no occupied cell lies that way, end_ becomes empty and the touch ends as a tap.
        if (std::abs(dx) > kDragThreshold && begin_)
            end_ = Find_MapInfo_at_Direction(*begin_, dx <= 0 ? kRight : kLeft);
    } else if (std::abs(dy) > kDragThreshold && begin_) {
        end_ = Find_MapInfo_at_Direction(*begin_, dy > 0 ? kDown : kUp);
    }
}

// Ends the touch. With both a start and an end cell it is a drag; otherwise it is a tap, after
// which the board is evaluated even if no wire was hit.
Step Game::Check_Click_Map(float boardScale) {
    Step step;
    if (touchIgnored_) {
        touchIgnored_ = false;
        return step;
    }
    if (cleared_ || noTouch_) return step;
    if (clearCount_ >= kLabelHidingClears) step.panelTexts.push_back(0);
    if (begin_ && end_) {
        applyDrag(step);
        return step;
    }
    tap(boardScale, step);
    commonEnd(step);
    return step;
}

// Walks the placed wires first: one with the same ends is doubled or removed, and one that would
// be crossed cancels the drag. Only when neither is found is a new single wire laid. Refused drags
// return without commonEnd, so labels and lights stay as they were.
void Game::applyDrag(Step& step) {
    const Cell from = *begin_, to = *end_;
    for (const Wire& placed : wires_) {
        if (sameEnds(placed.start, placed.end, from, to)) {
            const Wire* first = firstWire();
            const bool refused = tutorial_ == 6 || (tutorial_ == 4 && first->kind == kDouble);
            if (refused) {
                clearSelection();
                return;
            }
            if (tutorial_ == 4) playCount_ = 1;
            // The id is copied because removeWire erases the element that placed refers to; the
            // loop must not go on after that.
            const int id = placed.id;
            // A wire fixed by a hint is left alone, yet the touch still ends in commonEnd.
            if (!IsPossible_Line_DeleteAndAdd(placed)) {
                step.changed = true;
                if (placed.kind == kDouble) {
                    removeWire(id);
                } else {
                    wireById(id)->kind = kDouble;
                    // The undo list holds the id once for laying and once for doubling. Two drags
                    // on wire 5 give [5, 5]; one undo makes it single and leaves [5], the next
                    // removes it.
                    undo_.push_back(id);
                }
            }
            commonEnd(step);
            return;
        }
        if (crosses(from, to, placed.start, placed.end)) {
            clearSelection();
            return;
        }
    }
    if (tutorial_ == 4) {
        // With no wires on level 4, only a drag that ends at column 0, row 2 is refused. With
        // wires present, a new one is accepted only once playCount_ is 2.
        const bool refused = wires_.empty() ? to == Cell{0, 2} : playCount_ != 2;
        if (refused) {
            clearSelection();
            return;
        }
        if (wires_.empty()) playCount_ = 1;
    }
    // The first wire of level 6 must have the battery at one of its ends.
    if (tutorial_ == 6 && wires_.empty() && cell(from).type != kBattery && cell(to).type != kBattery) {
        clearSelection();
        return;
    }
    undo_.push_back(addWire(kSingle, from, to));
    step.changed = true;
    commonEnd(step);
}

void Game::tap(float boardScale, Step& step) {
    // An empty cell was touched: the wire passing over it can only join the nearest occupied cells
    // on either side, so the row pair is tried first and then the column pair.
    if (miss_) {
        const std::optional<Cell> left = Find_MapInfo_at_Direction(*miss_, kLeft);
        const std::optional<Cell> right = Find_MapInfo_at_Direction(*miss_, kRight);
        if (left && right) {
            for (const Wire& wire : wires_) {
                if (!sameEnds(wire.start, wire.end, *left, *right)) continue;
                if (!IsPossible_Line_DeleteAndAdd(wire)) Down_Line_Count(wire.id, step);
                // Down_Line_Count may erase the wire this reference names, so the loop is left at
                // once; the same holds for the other loops here.
                return;
            }
        }
        const std::optional<Cell> up = Find_MapInfo_at_Direction(*miss_, kUp);
        const std::optional<Cell> down = Find_MapInfo_at_Direction(*miss_, kDown);
        if (!up || !down) return;
        for (const Wire& wire : wires_) {
            if (sameEnds(wire.start, wire.end, *up, *down) && !IsPossible_Line_DeleteAndAdd(wire)) {
                Down_Line_Count(wire.id, step);
                return;
            }
        }
        return;
    }
    // No empty cell was touched, so the tap is compared with each wire's middle; the first wire in
    // range that is not fixed by a hint is taken.
    const float box = kTapBox * boardScale;
    for (const Wire& wire : wires_) {
        const PlanePoint middle = wireMiddle(wire.start, wire.end);
        if (std::fabs(touchStart_.x - middle.x) >= box || std::fabs(touchStart_.y - middle.y) >= box) continue;
        if (IsPossible_Line_DeleteAndAdd(wire)) continue;
        Down_Line_Count(wire.id, step);
        return;
    }
}

// Takes one step back on a wire: double becomes single, single is removed. Taps and undo share it,
// so the undo entries are dropped here and not by the callers. It returns false when nothing
// changed.
bool Game::Down_Line_Count(int id, Step& step) {
    if (tutorial_ == 4) {
        const Wire* first = firstWire();
        // Level 4 lets the player take a wire back only while the first wire is double; doing so
        // moves the lesson to step 2.
        if (first == nullptr || first->kind != kDouble) {
            clearSelection();
            return false;
        }
        playCount_ = 2;
    }
    Wire* wire = wireById(id);
    if (wire == nullptr) return false;
    if (wire->kind == kSingle) {
        removeWire(id);
    } else if (wire->kind == kDouble) {
        wire->kind = kSingle;
        dropNewestEntry(id);
    } else {
        return false;
    }
    step.changed = true;
    return true;
}

void Game::commonEnd(Step& step) {
    clearSelection();
    if (tutorialWiring()) {
        step.tutorialCheck = true;
        Tutorial_Line_Connect_Action(step);
        return;
    }
    evaluate(step);
}

// Lighting comes first because it resets the cell types. The label step comes last and sets frame
// and colour of every labelled cell again, so of the lighting look only the glow remains there.
void Game::evaluate(Step& step) {
    Check_Line_Connection();
    if (winTest(&step.panelTexts)) {
        clear();
        step.cleared = true;
    }
    const std::vector<int> texts = Check_Line_Count();
    step.panelTexts.insert(step.panelTexts.end(), texts.begin(), texts.end());
}

// --- lighting, labels, the win test ---

void Game::Check_Line_Connection() {
    for (int index = 0; index < kCells; ++index) {
        MapCell& cell = cells_[size_t(index)];
        if (cell.type != kBulbOn && cell.type != kQuestionOn) continue;
        cell.type = cell.type == kBulbOn ? kBulb : kQuestion;
        looks_[size_t(index)].frame = kFrameUnlit;
        looks_[size_t(index)].glow = false;
    }
    // Twice: a bulb reached before its lit neighbour lights on the second pass.
    for (int pass = 0; pass < 2; ++pass) {
        // The list is shared by all batteries of one pass but new for each pass; a kept list would
        // stop the second pass from walking on.
        std::vector<Cell> reached;
        for (int index = 0; index < kCells; ++index)
            if (cells_[size_t(index)].type == kBattery) lightFrom(cellAt(index), reached);
    }
}

void Game::lightFrom(Cell cell, std::vector<Cell>& reached) {
    for (size_t i = 0; i < wires_.size(); ++i) {
        const Wire wire = wires_[i];
        if (!touches(wire, cell)) continue;
        // The cell is judged before the walk goes on, so a bulb can light from the neighbour it
        // was reached from. A cell with several wires is judged again for each of them.
        evaluateCell(cell);
        const Cell next = otherEnd(wire, cell);
        if (contains(reached, next)) continue;
        // Noting the cell before the recursive call ends the walk on loops of wires.
        reached.push_back(next);
        lightFrom(next, reached);
    }
}

// A bulb lights when its wire count equals its number and a direct neighbour is a battery or
// already lit. Without power, an exact count shows yellow; too many wires show red.
void Game::evaluateCell(Cell at) {
    MapCell& cell = cells_[size_t(indexOf(at))];
    if (cell.type < kBulb || cell.type > kQuestionOn) return;
    Look& look = looks_[size_t(indexOf(at))];
    const int count = endCount(at);
    bool powered = false;
    for (const Wire& wire : wires_) {
        if (!touches(wire, at)) continue;
        const int other = this->cell(otherEnd(wire, at)).type;
        powered = powered || other == kBattery || other == kBulbOn || other == kQuestionOn;
    }
    if (count == cell.number && powered) {
        if (cell.type == kBulb) cell.type = kBulbOn;
        if (cell.type == kQuestion) cell.type = kQuestionOn;
        look.colour = kWhite;
        look.frame = kFrameLit;
        look.glow = true;
    } else if (look.glow) {
        look.glow = false;
        if (cell.type == kQuestion) look.colour = kQuestionGrey;
    } else if (cell.number < count) {
        look.frame = kFrameLit;
        look.colour = kOverRed;
    } else if (cell.number == count) {
        look.frame = kFrameLit;
        look.colour = kExactYellow;
    } else {
        look.frame = kFrameUnlit;
        look.colour = kWhite;
    }
}

// Writes what is still needed on each labelled cell: number 3 with one double wire shows 1, with
// two doubles -1. Question cells keep their mark but still show the frame for too many, exact or
// too few.
std::vector<int> Game::Check_Line_Count() {
    std::vector<int> texts;
    const bool late = (clearCount_ + 1LL) % kLevelCycle >= kPanelTextsFromStage;
    for (int index = 0; index < kCells; ++index) {
        const MapCell& cell = cells_[size_t(index)];
        Look& look = looks_[size_t(index)];
        if (!look.hasLabel) continue;
        const int count = endCount(cellAt(index));
        const bool question = cell.type == kQuestion || cell.type == kQuestionOn;
        look.label = question ? "?" : std::to_string(static_cast<long long>(cell.number) - count);
        look.colour = kWhite;
        if (cell.number < count) {
            look.frame = kFrameOver;
            // The over-count text is added at most once, however many cells are over.
            if (late && std::find(texts.begin(), texts.end(), kPanelOverCount) == texts.end())
                texts.push_back(kPanelOverCount);
        } else {
            // An exact count gets the lit frame here even without power; the glow tells the two
            // apart.
            look.frame = cell.number == count ? kFrameLit : kFrameUnlit;
        }
    }
    return texts;
}

// A walk from a wired battery also adds the battery itself, because its neighbour's wire leads
// back to it. winTest depends on this when it compares the counts.
void Game::reach(Cell cell, std::vector<Cell>& reached) const {
    for (const Wire& wire : wires_) {
        if (!touches(wire, cell)) continue;
        const Cell next = otherEnd(wire, cell);
        if (contains(reached, next)) continue;
        reached.push_back(next);
        reach(next, reached);
    }
}

// A win needs an exact count at every bulb and question cell, a wire at every battery, and all of
// them connected to a battery. A battery wired to one bulb gives counted 2 and reached 2; an extra
// pair of bulbs joined only to each other makes counted 4, and the test fails.
bool Game::winTest(std::vector<int>* panelTexts) const {
    std::vector<Cell> reached;
    size_t counted = 0;
    bool bulb = false, battery = false;
    for (int index = 0; index < kCells; ++index) {
        const Cell at = cellAt(index);
        const MapCell& cell = cells_[size_t(index)];
        if (cell.type >= kBulb && cell.type <= kQuestionOn) {
            if (endCount(at) != cell.number) return false;
            ++counted;
            bulb = true;
        } else if (cell.type == kBattery) {
            reach(at, reached);
            if (wires_.empty() || endCount(at) < 1) return false;
            ++counted;
            battery = true;
        }
    }
    if (counted != reached.size()) {
        // Reached only when every count is right, so this text speaks of parts that have no link
        // to a battery.
        if (panelTexts != nullptr && (clearCount_ + 1LL) % kLevelCycle >= kPanelTextsFromStage)
            panelTexts->push_back(kPanelNotReached);
        return false;
    }
    // An empty board passes the comparison as 0 and 0, so at least one bulb and one battery are
    // asked for here.
    return bulb && battery;
}

bool Game::solved() const { return winTest(nullptr); }

void Game::clear() {
    cleared_ = true;
    clearSelection();
}

// --- hints and undo ---

std::optional<int> Game::nearMatch(const Line& line, bool sameKind) const {
    for (const Wire& wire : wires_) {
        // Wires and lines end on cell centres, so centres within 5 units are the same cells.
        if (!sameEnds(line.start, line.end, wire.start, wire.end)) continue;
        if ((wire.kind == line.kind) == sameKind) return wire.id;
    }
    return std::nullopt;
}

// The undo entries go because the wire now belongs to a hint; with them, undo could change a line
// that touches may not.
void Game::correct(int wireId, int solutionIndex) {
    wireById(wireId)->kind = solution_[size_t(solutionIndex)].kind;
    dropUndoEntries(wireId);
    shownLines_[size_t(solutionIndex)] = true;
}

void Game::reveal(int solutionIndex) {
    const Line& line = solution_[size_t(solutionIndex)];
    shownLines_[size_t(solutionIndex)] = true;
    // The id is not put into undo_, so a hint line cannot be undone.
    const int id = addWire(line.kind, line.start, line.end);
    // The crossed wires go before the board is evaluated, so no label, light or clear counts a removed wire.
    std::vector<int> crossed;
    // The ids are collected first because removing wires inside this loop would invalidate it.
    for (const Wire& wire : wires_)
        if (wire.id != id && crosses(line.start, line.end, wire.start, wire.end)) crossed.push_back(wire.id);
    for (int gone : crossed) removeWire(gone);
}

void Game::evaluateAfterHint() {
    Check_Line_Connection();
    Check_Line_Count();
    if (solved()) clear();
}

// Gives one hint per call, in a fixed order: the first line on an empty board, then a wire of the
// wrong kind, then a line not yet laid, then the removal of a wire that is not in the solution. An
// empty result means that nothing was changed.
HintResult Game::Make_Hint_Line(bool canPay) {
    if (!canPay || cleared_) return {};
    // Called after evaluateAfterHint, so cleared_ already tells whether this hint finished the
    // board.
    const auto done = [this](int index) { return HintResult{index, true, cleared_}; };
    if (wires_.empty()) {
        if (solution_.empty()) return {};
        reveal(0);
        evaluateAfterHint();
        return done(0);
    }
    for (size_t s = 0; s < solution_.size(); ++s) {
        if (shownLines_[s]) continue;
        if (const std::optional<int> wrongKind = nearMatch(solution_[s], false)) {
            correct(*wrongKind, int(s));
            evaluateAfterHint();
            return done(int(s));
        }
    }
    for (size_t s = 0; s < solution_.size(); ++s) {
        // A line the player has already laid with the right kind is passed over, so no hint is
        // used up on it.
        if (shownLines_[s] || nearMatch(solution_[s], true)) continue;
        reveal(int(s));
        evaluateAfterHint();
        return done(int(s));
    }
    for (const Wire& wire : wires_) {
        const bool inSolution = std::any_of(solution_.begin(), solution_.end(), [&](const Line& line) {
            return line.kind == wire.kind && sameEnds(line.start, line.end, wire.start, wire.end);
        });
        if (inSolution) continue;
        removeWire(wire.id);
        evaluateAfterHint();
        // The index -1 marks a hint that removed a wire and so shows no solution line.
        return done(-1);
    }
    return {};
}

// Shows one chosen solution line the way a hint does, but without the payment check. An index out
// of range, a line already shown or one the player has laid correctly changes nothing.
void Game::fnResetHintLineDraw(int index) {
    if (index < 0 || size_t(index) >= solution_.size() || shownLines_[size_t(index)]) return;
    if (nearMatch(solution_[size_t(index)], true)) return;
    if (const std::optional<int> wrongKind = nearMatch(solution_[size_t(index)], false))
        correct(*wrongKind, index);
    else
        reveal(index);
    evaluateAfterHint();
}

void Game::Undo_LineInfo() {
    if (undo_.empty()) return;
    Step step;
    // The entry is not popped here, because Down_Line_Count drops it together with the change. If
    // level 4 refuses the step, the entry stays for a later try.
    Down_Line_Count(undo_.back(), step);
    Check_Line_Connection();
    Check_Line_Count();
}

// --- the teaching levels ---

void Game::Tutorial_1Stage_PageEnd() {
    for (int index = 0; index < kCells; ++index)
        if (occupied(cells_[size_t(index)].type)) looks_[size_t(index)].shown = true;
    startTuto_ = true;
    noTouch_ = false;
}

// The old label serves as the memory of the last count: number 3 labelled \"3\" becomes \"2\"
// after a single wire, and because the two differ the cell is listed in flashed.
void Game::Tutorial_Line_Connect_Action(Step& step) {
    noTouch_ = false;
    bool allExact = true;
    for (int index = 0; index < kCells; ++index) {
        const MapCell& cell = cells_[size_t(index)];
        Look& look = looks_[size_t(index)];
        if (!look.hasLabel) continue;
        if (cell.type == kQuestion || cell.type == kQuestionOn) {
            look.label = "?";
            continue;
        }
        const int count = endCount(cellAt(index));
        const long long before = readNumber(look.label);
        const long long now = static_cast<long long>(cell.number) - count;
        look.label = std::to_string(now);
        allExact = allExact && count == cell.number;
        if (before == now) continue;
        look.glow = false;
        step.flashed.push_back(cellAt(index));
    }
    // Once all numbered cells except question cells are exact, touches wait until
    // Tutorial_Check_End_Action opens them again.
    if (allExact) noTouch_ = true;
}

// The second half of a teaching move, called after the label step. It lights the board and runs
// the win test that commonEnd left out; only level 6 also renews labels and panel texts here.
Step Game::Tutorial_Check_End_Action() {
    Step step;
    if (cleared_) return step;
    Check_Line_Connection();
    if (tutorial_ == 6) step.panelTexts = Check_Line_Count();
    noTouch_ = false;
    if (winTest(&step.panelTexts)) {
        clear();
        step.cleared = true;
    }
    return step;
}

// Works out the guide marks from the wire count and playCount_ alone and changes nothing in the
// game. Marks left at their defaults mean that this state has no new guidance.
Marks Game::setting_tuto() const {
    Marks m;
    const bool teaches = tutorial_ == 1 || tutorial_ == 2 || tutorial_ == 3 || tutorial_ == 4 || tutorial_ == 6;
    if (noTouch_ || !teaches) return m;
    const size_t wires = wires_.size();
    const auto slide = [&m](Cell from, bool alongColumn) {
        m.changes = true;
        m.stopHand = true;
        m.dot = Shown::Show;
        m.gesture = Gesture::Slide;
        m.from = from;
        m.alongColumn = alongColumn;
    };
    const auto dotAt = [&m](Cell at, float rotation, PlanePoint offset) {
        m.dotCell = at;
        m.dotRotation = rotation;
        m.dotOffset = offset;
    };
    const auto firstWireTo = [&m](PlanePoint offset) {
        m.moveFirstWire = true;
        m.wireOffset = offset;
    };
    if ((tutorial_ == 1 || tutorial_ == 2) && !startTuto_) {
        m.changes = true;
        m.hideAll = true;
        return m;
    }
    switch (tutorial_) {
    case 1:
    case 2:
        if (wires == 0) {
            slide({1, 2}, false);
            m.hideHand = true;
            dotAt({2, 2}, 0.f, {});
        } else if (tutorial_ == 2 && wires == 1 && wires_[0].kind == kSingle) {
            // With one single wire laid, the hand repeats the same slide to teach doubling; the
            // wire moves up 12 and the dot down 12 so that both can be seen side by side.
            slide({1, 2}, false);
            dotAt({2, 2}, 0.f, {0.f, -12.f});
            firstWireTo({0.f, 12.f});
        }
        break;
    case 3:
        if (wires == 1) {
            slide({2, 3}, true);
            dotAt({2, 2}, 90.f, {8.f, 0.f});
            firstWireTo({-8.f, 0.f});
        } else if (wires == 0) {
            slide({2, 3}, true);
            m.hideHands = true;
            dotAt({2, 2}, 90.f, {});
            m.dotScale = 0.9f;
        }
        break;
    case 4:
        // On level 4 playCount_ is the lesson step: 0 asks for the second drag, 1 for a tap that
        // takes one wire back, 2 for a new wire from column 0.
        if (playCount_ == 0) {
            slide({2, 2}, false);
            m.hideHands = true;
            m.panelText = 6;
            dotAt({3, 2}, 0.f, {0.f, -12.f});
            if (wires > 0) firstWireTo({0.f, 12.f});
        } else if (playCount_ == 1) {
            m.changes = true;
            m.stopHand = true;
            m.dot = Shown::Hide;
            m.panelText = 7;
            m.gesture = Gesture::Tap;
            m.from = {3, 2};
        } else if (playCount_ == 2) {
            slide({0, 2}, false);
            m.panelText = 8;
            dotAt({1, 2}, 0.f, {});
        }
        break;
    // Only level 6 gets here, since teaches has already turned away the levels without a case.
    default:  // 6
        if (wires == 1) {
            slide({1, 2}, false);
            dotAt({2, 2}, 0.f, {});
            m.dotScale = 1.f;
            m.panelText = 12;
        } else if (wires == 0) {
            slide({1, 4}, true);
            m.hideHands = true;
            dotAt({1, 3}, 90.f, {});
            m.dotScale = 0.9f;
        }
        break;
    }
    return m;
}

HandPlace handPlaceOf(Cell from, PlaneSize hand, Gesture gesture, bool alongColumn) {
    const PlanePoint a = centreOf(from);
    // The half sizes cancel out again in the ring: a slide's ring lies at the cell centre plus
    // (10, -10) and a tap's at plus (7, -13), whatever the hand's size.
    const PlanePoint s{a.x + hand.width / 2.f, a.y - hand.height / 2.f};
    HandPlace place{s, {}, s};
    if (gesture == Gesture::Tap) {
        place.ring = {s.x - hand.width / 2.f + 7.f, s.y + hand.height / 2.f - 13.f};
        return place;
    }
    place.ring = {s.x - hand.width / 2.f + 10.f, s.y + hand.height / 2.f - 10.f};
    if (gesture == Gesture::Slide)
        place.slideTo = alongColumn ? PlanePoint{s.x, s.y - 225.f} : PlanePoint{s.x + 225.f, s.y};
    return place;
}

// Level 2 gives text 3. Level 7 gives -1, while levels outside the table give 0.
int buildPanelText(int level) {
    static constexpr std::array<int, 8> texts{0, 2, 3, 4, 5, 9, 11, -1};  // levels 0 to 7; later levels hide it
    if (level < 0 || level >= int(texts.size())) return 0;
    return texts[size_t(level)];
}

// The scale is the signed distance in cells: column 1 to 3 gives 2, and 3 to 1 gives -2. Column
// lines are the same mark turned by 90 degrees.
Placement lineMarkOf(Cell start, Cell end) {
    const PlanePoint a = centreOf(start), b = centreOf(end);
    if (a.x != b.x) return {wireMiddle(start, end), (b.x - a.x) / kCellUnits, 0.f};
    return {wireMiddle(start, end), (b.y - a.y) / kCellUnits, 90.f};
}

Growth wireGrowthOf(Cell start, Cell end, PlaneSize sprite) {
    const PlanePoint a = centreOf(start), b = centreOf(end);
    const bool alongRow = a.y == b.y;
    // The sign points from start to end. It moves the first position half a sprite towards the end
    // and cancels the sign of the distance, so scaleX is positive both ways: from column 3 to 1 it
    // is -1 * -2 = 2.
    const float k = (alongRow ? b.x > a.x : b.y > a.y) ? 1.f : -1.f;
    Growth g;
    g.from = alongRow ? PlanePoint{a.x + k * sprite.width / 2.f, a.y} : PlanePoint{a.x, a.y + k * sprite.height / 2.f};
    g.rotation = alongRow ? 0.f : 90.f;
    g.scaleX = k * (alongRow ? b.x - a.x : b.y - a.y) / kCellUnits;
    g.to = wireMiddle(start, end);
    return g;
}

// Holds the finger to the wire's axis and stops it at the end cell. From (0,0) to (200,0) with the
// finger at (250,30), the tracked point is (200,0), the middle (100,0) and the length 200. Behind
// the start there is no limit.
DragLine dragLineOf(Cell start, Cell end, PlanePoint finger) {
    const PlanePoint a = centreOf(start), b = centreOf(end);
    const bool alongRow = a.y == b.y;
    PlanePoint p = finger;
    if (alongRow) {
        p.y = b.y;
        p.x = b.x > a.x ? std::min(finger.x, b.x) : std::max(finger.x, b.x);
    } else {
        p.x = b.x;
        p.y = b.y > a.y ? std::min(finger.y, b.y) : std::max(finger.y, b.y);
    }
    DragLine line;
    line.tracked = p;
    line.position = {(a.x + p.x) / 2.f, (a.y + p.y) / 2.f};
    line.length = std::hypot(p.x - a.x, p.y - a.y);
    line.rotation = alongRow ? (p.x < a.x ? 0.f : 180.f) : 90.f;
    return line;
}

// --- the board on the screen ---

Bounds fitBounds(const Game& game, bool shownOnly) {
    return boundsOver(game, [shownOnly](int type, const Look& look) {
        // Lit types are not listed, so a board with lit bulbs would be measured without them;
        // occupiedBounds covers those as well.
        return (type == kBattery || type == kBulb || type == kQuestion) && (!shownOnly || look.shown);
    });
}

Bounds occupiedBounds(const Game& game) {
    return boundsOver(game, [](int type, const Look&) { return occupied(type); });
}

std::string wholeGridFault(const std::string& mapName) {
    return "### light map " + mapName + " has no battery or bulb to fit: the whole grid is fitted ###";
}

Fit fitOf(const Bounds& bounds, PlanePoint visibleOrigin, PlaneSize visibleSize, float boardScale, float managerScale,
          float scale, float fitWidth) {
    Fit fit;
    fit.screenFactor = std::min(visibleSize.width / 720.f, visibleSize.height / 1280.f);
    // The bounds run between cell centres, so one cell is added for the two outer halves; this
    // also keeps the divisor above zero when a single cell is picked.
    fit.fitX = fit.screenFactor * fitWidth / (bounds.maxX - bounds.minX + kCellUnits);
    fit.fitY = fit.screenFactor * fitWidth / (bounds.maxY - bounds.minY + kCellUnits);
    // A positive scale is taken as it is. Otherwise the tighter of the two fits is used, never
    // above 1 before the board and manager scales are applied.
    fit.scale = scale > 0.f ? scale : std::min({fit.fitX, fit.fitY, 1.f}) * boardScale * managerScale;
    const float middleX = bounds.maxX - (bounds.maxX - bounds.minX) / 2.f;
    const float middleY = bounds.maxY - (bounds.maxY - bounds.minY) / 2.f;
    // Puts the middle of the used cells, not of the grid, at the centre of the visible area,
    // raised by 46 units.
    fit.position = {visibleOrigin.x + visibleSize.width / 2.f - middleX * fit.scale,
                    visibleOrigin.y + visibleSize.height / 2.f + 46.f - middleY * fit.scale};
    return fit;
}

ClearMove clearMoveOf(const Bounds& bounds, float boardScale, float managerScale) {
    const float u = boardScale * 0.8f * managerScale;
    const float middleX = bounds.maxX - (bounds.maxX - bounds.minX) / 2.f;
    const float middleY = bounds.maxY - (bounds.maxY - bounds.minY) / 2.f;
    // The scaled middle of the bounds lands on (360, 740): with u 0.8 and a middle x of 200, the
    // board's x is 360 - 160 = 200.
    return {u, {360.f - middleX * u, 740.f - middleY * u}};
}

bool tilesRuled(int tutorialStage) { return tutorialStage >= 3 && tutorialStage <= 9; }

// Both corner cells belong to the shown area.
bool tileShown(const Bounds& bounds, Cell tile) {
    return tile.column >= bounds.low.column && tile.column <= bounds.high.column && tile.row >= bounds.low.row &&
           tile.row <= bounds.high.row;
}

bool darkTile(Cell tile) { return indexOf(tile) % 2 == 1; }

}  // namespace lumareef::all_light
