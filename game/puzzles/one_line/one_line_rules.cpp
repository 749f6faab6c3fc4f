// OneLine rules: line records, passes, undo, completion, hints and hit tests.
#include "puzzles/one_line/one_line_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/plane_geometry.h"
#include "data/records/line_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::one_line {

namespace {

// Holds the state of one stage and decides which strokes, undos and hints it allows. A stage
// record becomes a Stage, and the Game constructor turns its entries into line records and gives
// the bulbs their stroke numbers. A stroke opens with startStroke and grows through stepTo, which
// relies on drawPass; each pass drawn goes into history_, and undo takes passes back from its end.
// Hints and the number cycle share the bulbs' counters and one timer, while the hit tests only
// read. strokeFault checks a stage by playing it through on a Game of its own.
constexpr int kNumbersPerHint = 3;
constexpr float kRevealStep = 0.23f;  // seconds per delay unit; a hint's numbers are two units apart
// openingEnded() in the header sets the timer to one second as a literal, so both must change
// together if the first refresh is still to come on the next tick.
constexpr float kCyclePeriod = 1.f;
constexpr float kCellStep = 18.f;     // a cell's pitch, before the screen scale
constexpr float kGridLeft = 42.f;     // the first column's centre
constexpr float kGridBottom = 11.f;   // the first row's centre
constexpr float kTouchBoxCells = 3.f;

// The nine cells around a bulb, in the order they are tried.
constexpr Cell kAround[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// The shared plane helpers take the engine's point and size.
eng::Vec2 vec(PlanePoint p) { return {p.x, p.y}; }
eng::Size size(PlaneSize s) { return {s.width, s.height}; }
bool cross(PlanePoint a, PlanePoint b, PlanePoint c, PlanePoint d) { return segmentsCross(vec(a), vec(b), vec(c), vec(d)); }

// The Game constructor does not check kinds; a record of an unknown kind is built, but acceptsStep
// then refuses each step along it.
bool knownKind(int kind) { return kind == kTwoWay || kind == kFirstToSecond || kind == kSecondToFirst; }

}  // namespace

// Number 70 gives column 4, row 2. Nothing is clamped: 1386 and above give a row past the last
// one, which onGrid turns down.
Cell cellOfNumber(int number) { return {number % kColumns, number / kColumns}; }

bool onGrid(Cell cell) { return cell.column >= 0 && cell.column < kColumns && cell.row >= 0 && cell.row < kRows; }

// The inverse of cellOfNumber for cells on the grid: column 4, row 2 gives 2 * 33 + 4 = 70. Test
// for -1 before using the result as an index.
int gridIndex(Cell cell) { return onGrid(cell) ? cell.row * kColumns + cell.column : -1; }

Stage stageOf(const tagONELINEMAPINFO& record) {
    Stage stage{record.m_nStage, cellsOf(record.m_vecBulb), {}};
    for (const auto& line : record.m_vecLine) {
        // Null lines are dropped, so an entry's position counts only the lines that are present.
        if (line == nullptr) continue;
        stage.entries.push_back({cellOf(line->m_FirstPos), cellOf(line->m_SecondPos), line->m_nDirection});
    }
    return stage;
}

Cell startingEnd(const Entry& entry) { return entry.kind == kSecondToFirst ? entry.second : entry.first; }
Cell arrivingEnd(const Entry& entry) { return entry.kind == kSecondToFirst ? entry.first : entry.second; }

// start and end keep the file's order even for a backward line, so kSecondToFirst compares them
// the other way round. A two-way line takes its two ends in either order.
bool acceptsStep(const LineRecord& record, Cell from, Cell to) {
    switch (record.type) {
        case kSecondToFirst: return record.end == from && record.start == to;
        case kFirstToSecond: return record.start == from && record.end == to;
        case kTwoWay:
            return (record.start == from || record.start == to) && (record.end == from || record.end == to);
        default: return false;
    }
}

// At scale 1, column 4, row 2 lies at 42 + 72 = 114 across and 11 + 36 = 47 up.
PlanePoint cellPosition(Cell cell, float scale) {
    return {scale * (kGridLeft + kCellStep * float(cell.column)), scale * (kGridBottom + kCellStep * float(cell.row))};
}

// Only the four sides are tested, so a segment lying wholly inside the box gives false.
bool crossesBox(PlanePoint a, PlanePoint b, PlanePoint centre, PlanePoint half) {
    const PlanePoint lb{centre.x - half.x, centre.y - half.y};
    const PlanePoint rb{centre.x + half.x, centre.y - half.y};
    const PlanePoint rt{centre.x + half.x, centre.y + half.y};
    const PlanePoint lt{centre.x - half.x, centre.y + half.y};
    return cross(a, b, lb, rb) || cross(a, b, rb, rt) || cross(a, b, rt, lt) || cross(a, b, lt, lb);
}

Game::Game(const Stage& stage)
    : bulbAtCell_(size_t(kColumns * kRows), -1), tutorial_(stage.number == 1), hand_(stage.number == 1) {
    for (Cell point : stage.bulbs) {
        const int at = gridIndex(point);
        if (at < 0) continue;
        // When two bulbs share a cell, the first keeps it. The later one stays in bulbs_, but
        // bulbAt never finds it, so it gets no stroke numbers.
        if (bulbAtCell_[size_t(at)] < 0) bulbAtCell_[size_t(at)] = int(bulbs_.size());
        bulbs_.push_back({int(bulbs_.size()) + 1, point, {}, 0, 0, false});
    }
    int counter = 1;
    for (size_t j = 0; j < stage.entries.size(); ++j) {
        const Entry& entry = stage.entries[j];
        const int a = bulbAt(entry.first);
        const int b = bulbAt(entry.second);
        // A skipped entry uses up no number and adds no record, so positions in lines_ can differ
        // from the entry positions kept in record.entry.
        if (a < 0 || b < 0) continue;
        LineRecord record;
        record.start = entry.first;
        record.end = entry.second;
        record.entry = int(j);
        // The first earlier record that already joins these two bulbs makes this one the second pass.
        for (LineRecord& earlier : lines_) {
            // The search stops at the first match, so a third entry over the same two-way pair
            // matches the first record again and also becomes pass 2; pass never goes beyond 2.
            if (!acceptsStep(earlier, entry.first, entry.second)) continue;
            // A double line shows one grey picture for both passes, and it belongs to the second
            // record. The first gives up its own and gets a dotted coloured picture instead.
            earlier.hasBase = false;
            earlier.baseShown = false;
            earlier.colourDotted = true;
            record.pass += 1;
            record.baseDotted = true;
            break;
        }
        if (entry.kind != kTwoWay) {
            record.type = entry.kind;
            record.hasArrow = true;
        }
        lines_.push_back(record);
        // Entries A-B, B-C and C-A give A the numbers 1 and 4, B the number 2 and C the number 3.
        // The counter only rises, so each bulb's list is ascending, which hint and tick rely on.
        const bool backwards = entry.kind == kSecondToFirst;
        Bulb& starting = bulbs_[size_t(backwards ? b : a)];
        Bulb& arriving = bulbs_[size_t(backwards ? a : b)];
        // Only the file's first entry numbers its starting bulb; every later one continues from the last arrival.
        if (j == 0) starting.strokeNumbers.push_back(counter++);
        arriving.strokeNumbers.push_back(counter++);
    }
}

int Game::bulbAt(Cell cell) const {
    const int at = gridIndex(cell);
    // A default-constructed Game has no cell table, so the empty test keeps the lookup from
    // reading past it.
    return at < 0 || bulbAtCell_.empty() ? -1 : bulbAtCell_[size_t(at)];
}

std::vector<int> Game::recordsAccepting(Cell from, Cell to) const {
    std::vector<int> found;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (acceptsStep(lines_[i], from, to)) found.push_back(int(i));
    return found;
}

bool Game::startStroke(Cell point) {
    const int bulb = bulbAt(point);
    if (bulb < 0 || stroking()) return false;
    if (tutorial_ && !tutorialAllowsStart(point)) return false;
    strokeEnd_ = point;
    bulbs_[size_t(bulb)].lit = true;
    return true;
}

// The number of records that accept the step picks the case: one is a plain line, two are a double
// line, and none or more than two is a refusal. On a refusal no record and no history changes.
bool Game::drawPass(Cell from, Cell to) {
    if (tutorial_ && !tutorialAllowsArrive(to)) return false;
    std::vector<int> found = recordsAccepting(from, to);
    // Keeps the direction the player really took, which on a two-way line may be the reverse of
    // start and end. undo needs it to put the stroke end back.
    const auto record = [&](int i) {
        LineRecord& line = lines_[size_t(i)];
        line.drawStart = from;
        line.drawEnd = to;
        history_.push_back(i);
    };
    if (found.size() == 1) {
        LineRecord& line = lines_[size_t(found[0])];
        if (line.colourShown) return false;
        line.colourShown = true;
        line.baseShown = false;
        record(found[0]);
        return true;
    }
    if (found.size() != 2) return false;
    // Puts the first pass in front, since the cases below depend on which of the two is drawn.
    std::stable_sort(found.begin(), found.end(), [&](int a, int b) { return lines_[size_t(a)].pass < lines_[size_t(b)].pass; });
    LineRecord& first = lines_[size_t(found[0])];
    LineRecord& second = lines_[size_t(found[1])];
    if (first.pass != 1) return false;
    // The first time over, the first record's coloured picture shows; the second time it gives way
    // to the second record's. So a finished double line has only the second one showing, and a
    // third time over is refused.
    if (!first.colourShown && !second.colourShown) {
        first.colourShown = true;
        record(found[0]);
    } else if (first.colourShown && !second.colourShown) {
        first.colourShown = false;
        second.colourShown = true;
        record(found[1]);
    } else {
        return false;
    }
    first.baseShown = false;
    second.baseShown = false;
    return true;
}

bool Game::stepTo(Cell to) {
    const int bulb = bulbAt(to);
    // drawPass changes the records, so it is tested last, after the checks that change nothing.
    if (!stroking() || bulb < 0 || !drawPass(strokeEnd_, to)) return false;
    strokeEnd_ = to;
    bulbs_[size_t(bulb)].lit = true;
    return true;
}

// Gathers the first passes that have a second one, then asks each other record to be coloured. A
// double line drawn once still fails, because its second record is not coloured yet. With no
// records at all the result is true.
bool Game::allLinesDrawn() const {
    std::vector<const LineRecord*> partners;
    for (const LineRecord& second : lines_) {
        if (second.pass != 2) continue;
        for (const LineRecord& first : lines_)
            if (first.pass == 1 && acceptsStep(second, first.start, first.end)) partners.push_back(&first);
    }
    for (const LineRecord& line : lines_) {
        // The first pass of a finished double line is hidden again by the second, so its partner stands for it.
        const bool partnered = line.pass == 1 && std::any_of(partners.begin(), partners.end(), [&](const LineRecord* p) {
                                   return p->start == line.start && p->end == line.end;
                               });
        if (!partnered && !line.colourShown) return false;
    }
    return true;
}

// Goes by lit bulbs, not by history: a start lights one bulb and a step to another bulb lights the
// second. It also returns true when no bulb was lit.
bool Game::dropEmptyStroke() {
    const auto lit = std::count_if(bulbs_.begin(), bulbs_.end(), [](const Bulb& b) { return b.lit; });
    if (lit >= 2) return false;
    strokeEnd_ = kNoPoint;
    for (Bulb& bulb : bulbs_) bulb.lit = false;
    return true;
}

// Rebuilt from the whole history, because a stroke may pass a bulb several times; darkening just
// the end of the undone pass could put out a bulb that earlier passes still use.
void Game::lightAlongHistory() {
    for (Bulb& bulb : bulbs_) bulb.lit = false;
    for (int i : history_) {
        for (Cell end : {lines_[size_t(i)].drawStart, lines_[size_t(i)].drawEnd}) {
            const int bulb = bulbAt(end);
            if (bulb >= 0) bulbs_[size_t(bulb)].lit = true;
        }
    }
}

Game::UndoResult Game::undo() {
    if (history_.empty()) return {};
    // A copy, so the step's two ends stay at hand while the records are changed below.
    const LineRecord last = lines_[size_t(history_.back())];
    if (history_.size() == 1) {
        LineRecord& only = lines_[size_t(history_.back())];
        // The only pass may be the first of a double line, which has no grey picture of its own.
        // The grey one to bring back is then on the second record, found through the same step.
        if (only.hasBase) {
            only.baseShown = true;
        } else {
            for (LineRecord& line : lines_)
                if (acceptsStep(line, last.drawStart, last.drawEnd) && line.hasBase) line.baseShown = true;
        }
        only.colourShown = false;
        strokeEnd_ = kNoPoint;
    } else {
        const std::vector<int> found = recordsAccepting(last.drawStart, last.drawEnd);
        if (found.size() == 1) {
            LineRecord& line = lines_[size_t(found[0])];
            line.baseShown = line.hasBase;
            line.colourShown = false;
        } else if (found.size() == 2) {
            // recordsAccepting returns ascending positions and the constructor appends a second
            // pass after its first, so m1 is the first pass of a double line.
            LineRecord& m1 = lines_[size_t(found[0])];
            LineRecord& m2 = lines_[size_t(found[1])];
            // Undoing the first time over brings back the shared grey picture; undoing the second
            // time, in the branch below, brings back the first pass's coloured one.
            if (m1.pass == 1 && m1.colourShown && !m2.colourShown) {
                m1.colourShown = false;
                m1.baseShown = false;
                m2.baseShown = m2.hasBase;
            } else if (m1.pass == 1 && !m1.colourShown && m2.colourShown) {
                m1.colourShown = true;
                m2.colourShown = false;
                m1.baseShown = false;
                m2.baseShown = false;
            }
        }
        // After A to B to C, undoing the last pass puts the stroke end back on B.
        strokeEnd_ = last.drawStart;
    }
    history_.pop_back();
    // Must follow the pop, or the undone pass would light its bulbs again.
    lightAlongHistory();
    UndoResult result;
    if (!history_.empty()) result.sound = int(history_.size());
    result.buttonOn = !history_.empty();
    return result;
}

// Compares with the record's start alone, so even a two-way line can only be begun from its first
// end on the tutorial stage.
bool Game::tutorialAllowsStart(Cell cell) const {
    return hand_ && tutorialStep_ >= 0 && size_t(tutorialStep_) < lines_.size() &&
           lines_[size_t(tutorialStep_)].start == cell;
}

bool Game::tutorialAllowsArrive(Cell cell) const {
    return hand_ && tutorialStep_ >= 0 && size_t(tutorialStep_) < lines_.size() &&
           lines_[size_t(tutorialStep_)].end == cell;
}

// Drawing does not advance the step, so the caller must do it after each pass; otherwise the next
// step is still measured against the old line.
void Game::advanceTutorial() {
    if (tutorial_) ++tutorialStep_;
}

// Opens the numbers in blocks of three: with hintCount_ at 2 the next are 7, 8 and 9. Only a paid
// hint is held back by a running reveal. A refused or empty hint leaves the state as it was.
HintResult Game::hint(bool pay, bool coinsEnough) {
    HintResult result;
    if (pay && hintRunning_) return result;
    if (pay && !coinsEnough) {
        result.outcome = HintResult::Outcome::Refused;
        return result;
    }
    int x = 0;
    for (int i = 1; i <= kNumbersPerHint; ++i) {
        const int number = kNumbersPerHint * hintCount_ + i;
        const auto holder = std::find_if(bulbs_.begin(), bulbs_.end(), [&](const Bulb& b) {
            return std::find(b.strokeNumbers.begin(), b.strokeNumbers.end(), number) != b.strokeNumbers.end();
        });
        // A number that no bulb holds takes no time: when only number 4 is left, it opens with
        // delay 0 and the reveal ends after 0.46 seconds.
        if (holder == bulbs_.end()) continue;
        // A plain count is enough, since numbers open in rising order and each bulb's list is
        // ascending: the open ones are at its front.
        holder->openNumberCount += 1;
        result.reveals.push_back({int(holder - bulbs_.begin()), number, kRevealStep * float(x)});
        x += 2;
    }
    if (result.reveals.empty()) {
        result.outcome = HintResult::Outcome::NothingLeft;
        return result;
    }
    result.outcome = HintResult::Outcome::Revealed;
    result.endDelay = kRevealStep * float(x);
    result.charged = pay;
    // The cycle rests during the reveal, so it cannot change the labels before hintEnded starts it
    // again.
    numberCycle_ = false;
    hintRunning_ = true;
    timer_ = 0.f;
    hintCount_ += 1;
    return result;
}

void Game::hintEnded() {
    numberCycle_ = true;
    hintRunning_ = false;
    // A full period on the timer lets the very next tick refresh the labels.
    timer_ = kCyclePeriod;
}

std::vector<Shown> Game::tick(float dt) {
    std::vector<Shown> shown;
    if (!numberCycle_) return shown;
    timer_ += dt;
    if (timer_ < kCyclePeriod) return shown;
    for (size_t i = 0; i < bulbs_.size(); ++i) {
        Bulb& bulb = bulbs_[i];
        if (bulb.openNumberCount < 1) continue;
        // Wraps within the opened numbers only: a bulb with 1, 4 and 8 of which two are open shows
        // 1, 4, 1, 4.
        if (bulb.numberIndex >= bulb.openNumberCount || size_t(bulb.numberIndex) >= bulb.strokeNumbers.size())
            bulb.numberIndex = 0;
        shown.push_back({int(i), bulb.strokeNumbers[size_t(bulb.numberIndex)]});
        bulb.numberIndex += 1;
    }
    // Time beyond the period is dropped, so a long frame causes one refresh, not several.
    timer_ = 0.f;
    return shown;
}

int Game::bulbUnderTouch(PlanePoint point, const Geometry& geometry) const {
    // At scale 1 this is 27, so the boxes of bulbs two cells apart (36) overlap; in the overlap
    // the bulb with the lower position wins.
    const float half = kTouchBoxCells * kCellStep * geometry.scale / 2.f;
    for (size_t i = 0; i < bulbs_.size(); ++i) {
        const PlanePoint centre = cellPosition(bulbs_[i].pos, geometry.scale);
        if (std::abs(point.x - centre.x) <= half && std::abs(point.y - centre.y) <= half) return int(i);
    }
    return -1;
}

int Game::cellUnderTouch(PlanePoint point, const Geometry& geometry) const {
    const float step = kCellStep * geometry.scale;
    const float halfW = geometry.tilePicture.width * step / 2.f;
    const float halfH = geometry.tilePicture.height * step / 2.f;
    // Written as negations so that NaN sizes are refused too, and a zero step never gets to the
    // divisions below.
    if (step <= 0.f || !(halfW >= 0.f) || !(halfH >= 0.f)) return -1;
    // Only cells whose boxes can reach the point; the first of them in row order wins.
    const float lowRow = std::ceil((point.y - halfH - kGridBottom * geometry.scale) / step);
    const float highRow = std::floor((point.y + halfH - kGridBottom * geometry.scale) / step);
    const float lowColumn = std::ceil((point.x - halfW - kGridLeft * geometry.scale) / step);
    const float highColumn = std::floor((point.x + halfW - kGridLeft * geometry.scale) / step);
    // Refuses points beyond the grid and NaN before the casts to int, which are undefined for
    // values that do not fit.
    if (!(highRow >= 0.f && lowRow < float(kRows) && highColumn >= 0.f && lowColumn < float(kColumns))) return -1;
    // One spare row or column on each side absorbs rounding; the box test in the loop decides. At
    // scale 1 with halfH 9, y = 47 gives row 2 and tries rows 1 to 3.
    const int firstRow = int(std::max(0.f, lowRow - 1.f));
    const int lastRow = int(std::min(float(kRows - 1), highRow + 1.f));
    const int firstColumn = int(std::max(0.f, lowColumn - 1.f));
    const int lastColumn = int(std::min(float(kColumns - 1), highColumn + 1.f));
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const PlanePoint centre = cellPosition({column, row}, geometry.scale);
            if (std::abs(point.x - centre.x) <= halfW && std::abs(point.y - centre.y) <= halfH)
                return row * kColumns + column;
        }
    }
    return -1;
}

// Takes the first bulb in list order whose box the band crosses, which need not be the nearest.
// The bulb at the stroke end is passed over, and lines ending at the candidate do not shield it.
// Undrawn lines shield as well as drawn ones.
int Game::bulbBehindBand(PlanePoint bandStart, PlanePoint touch, const Geometry& geometry) const {
    const PlanePoint half{geometry.bulbPicture.width * 0.5f, geometry.bulbPicture.height * 0.5f};
    int candidate = -1;
    for (size_t i = 0; i < bulbs_.size() && candidate < 0; ++i) {
        if (bulbs_[i].pos == strokeEnd_) continue;
        if (crossesBox(bandStart, touch, cellPosition(bulbs_[i].pos, geometry.scale), half)) candidate = int(i);
    }
    if (candidate < 0) return -1;
    const Cell at = bulbs_[size_t(candidate)].pos;
    const PlanePoint centre = cellPosition(at, geometry.scale);
    for (const LineRecord& line : lines_) {
        if (line.start == at || line.end == at) continue;
        const int a = bulbAt(line.start);
        const int b = bulbAt(line.end);
        if (a < 0 || b < 0) continue;
        // Another line across the bulb shields it unless the band runs right past its cells.
        if (crossesBox(cellPosition(bulbs_[size_t(a)].pos, geometry.scale), cellPosition(bulbs_[size_t(b)].pos, geometry.scale),
                       centre, half))
            return crossesCellsAround(candidate, bandStart, touch, geometry) ? candidate : -1;
    }
    return candidate;
}

bool Game::crossesCellsAround(int bulb, PlanePoint a, PlanePoint b, const Geometry& geometry) const {
    if (bulb < 0 || size_t(bulb) >= bulbs_.size()) return false;
    const Cell at = bulbs_[size_t(bulb)].pos;
    for (Cell offset : kAround) {
        const Cell cell{at.column + offset.column, at.row + offset.row};
        // A bulb at the edge of the grid has fewer than nine cells to try.
        if (!onGrid(cell)) continue;
        if (segmentCrossesRectangle(vec(a), vec(b), {0.5f, 0.5f}, vec(cellPosition(cell, geometry.scale)),
                                    size(geometry.tilePicture)))
            return true;
    }
    return false;
}

std::optional<PlanePoint> Game::bulbsCentre(float scale) const {
    if (bulbs_.empty()) return std::nullopt;
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    // lowest() is the most negative float; min() would be the smallest positive one and give a
    // wrong maximum for negative positions.
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = maxX;
    for (const Bulb& bulb : bulbs_) {
        const PlanePoint p = cellPosition(bulb.pos, scale);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The middle of the extent, not the average: bulbs in columns 0, 0 and 6 centre on column 3.
    return PlanePoint{(minX + maxX) / 2.f, (minY + maxY) / 2.f};
}

// Checks the data first and then replays the stroke, so the message names the first fault found.
// Bulbs and lines are counted from 1 in the messages.
std::string strokeFault(const Stage& stage) {
    // Has to come from the stage itself, because the Game constructor drops such bulbs silently.
    for (size_t i = 0; i < stage.bulbs.size(); ++i)
        if (!onGrid(stage.bulbs[i])) return "bulb " + std::to_string(i + 1) + " is off the grid";
    const Game probe(stage);
    for (size_t j = 0; j < stage.entries.size(); ++j) {
        const Entry& entry = stage.entries[j];
        const std::string name = "line " + std::to_string(j + 1);
        if (!knownKind(entry.kind)) return name + " has kind " + std::to_string(entry.kind);
        if (stage.number == 1 && entry.kind != kTwoWay) return name + " of the first stage runs one way";
        if (probe.bulbAt(entry.first) < 0 || probe.bulbAt(entry.second) < 0) return name + " ends on no bulb";
        if (j > 0 && startingEnd(entry) != arrivingEnd(stage.entries[j - 1])) return name + " does not go on from the last";
    }
    // An empty stage would otherwise reach front() on an empty vector just below.
    if (stage.entries.empty()) return "no lines";
    Game game(stage);
    if (!game.startStroke(startingEnd(stage.entries.front()))) return "the stroke cannot start";
    for (size_t j = 0; j < stage.entries.size(); ++j) {
        const Entry& entry = stage.entries[j];
        if (!game.stepTo(arrivingEnd(entry))) return "line " + std::to_string(j + 1) + " is refused";
        // On the first stage the next stepTo would be refused without this; on other stages it
        // does nothing.
        game.advanceTutorial();
        if (j + 1 < stage.entries.size() && game.allLinesDrawn())
            return "the figure is finished before line " + std::to_string(j + 2);
    }
    if (!game.allLinesDrawn()) return "a line is left undrawn";
    return "";
}

}  // namespace lumareef::one_line
