// UnCross rules: stage line, points, crossings, drag, hint and segment laying.
#include "puzzles/uncross/uncross_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "puzzles/stage_lines.h"

namespace lumareef::uncross {

namespace {

// Turns stage text into a board of shared points joined by index-based segments, then answers what
// play asks of it: what crosses, what a touch picks and what a hint removes. buildStage parses the
// line and merges its ends into points, and Game takes the board over and tests it at once. Game
// holds the state: the board, the picked index, the flags and the crossings as of the last
// check(), which go stale as soon as a point moves. Since segments name points by index,
// deletePoint has to renumber them.
PlanePoint minus(PlanePoint a, PlanePoint b) { return {a.x - b.x, a.y - b.y}; }
float lengthOf(PlanePoint d) { return std::sqrt(d.x * d.x + d.y * d.y); }
float distanceOf(PlanePoint a, PlanePoint b) { return lengthOf(minus(a, b)); }

// The leading optional sign and decimal digits; no digits read as 0.
int leadingInt(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Capping at 2^31 on each digit keeps the next multiplication by ten in range, however
        // long the text. 99999999999 ends as 2147483647, and with a minus sign as -2147483648.
        value = std::min<long long>(value * 10 + (text[i] - '0'), 1LL << 31);
    }
    return int(std::clamp<long long>(negative ? -value : value, -(1LL << 31), (1LL << 31) - 1));
}

// The number up to the next delimiter; the text read is dropped with the delimiter, or nothing is dropped when
// the delimiter is missing (the rest then reads again as the next field).
int takeInt(std::string& rest, char delimiter) {
    const size_t at = rest.find(delimiter);
    const int value = leadingInt(rest.substr(0, at));
    if (at != std::string::npos) rest.erase(0, at + 1);
    return value;
}

// The last point standing exactly at p, among the first `count` points; -1 none.
int lastPointAt(const std::vector<PlanePoint>& points, size_t count, PlanePoint p) {
    int found = -1;
    for (size_t i = 0; i < count; ++i) {
        if (points[i] == p) found = int(i);
    }
    return found;
}

// Distance from p to segment a-b, the projection held to the segment; a zero-length segment is its point.
double distanceToSegment(PlanePoint p, PlanePoint a, PlanePoint b) {
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = 0.0;
    // For p (12,3) and the segment (0,0)-(10,0), t is 1.2 and held to 1, so the distance is
    // measured to (10,0), about 3.6. With no length, t stays 0 and nothing is divided.
    if (lengthSquared > 0.0) t = std::clamp(((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / lengthSquared, 0.0, 1.0);
    const double ex = double(p.x) - (a.x + t * dx);
    const double ey = double(p.y) - (a.y + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// Points match when they truncate to the same whole-unit cell: 100.2 matches 100.9, but 99.9 does
// not match 100.1. The shifts lift values a hair below a whole number into the cell they nearly
// reach.
bool sameTruncated(PlanePoint p, PlanePoint e, float pShift, float eShift) {
    return std::trunc(p.x + pShift) == std::trunc(e.x + eShift) && std::trunc(p.y + pShift) == std::trunc(e.y + eShift);
}

// A crossing found at p does not count near an end of either segment (within the truncation), on any point of
// the board, or in the truncated cell of the first segment's end.
bool excluded(const Board& board, PlanePoint p, PlanePoint a1, PlanePoint a2, PlanePoint b1, PlanePoint b2) {
    // Segments that share a point meet there, and without this test such joints would count as
    // crossings.
    for (PlanePoint e : {a1, a2, b1, b2}) {
        if (sameTruncated(p, e, 0.f, 0.001f)) return true;
    }
    for (const Segment& s : board.segments) {
        if (p == board.points[size_t(s.start)] || p == board.points[size_t(s.end)]) return true;
    }
    // Above, p is compared unshifted, so a crossing at 99.99995 falls in cell 99 while an end at
    // 100 is in cell 100. Shifting both by 0.0001 brings them together.
    return sameTruncated(p, a2, 0.0001f, 0.0001f);
}

}  // namespace

std::string stageText(const std::vector<std::string>& lines, int stage) { return stageLine(lines, stage); }

StageLine parseStageLine(const std::string& line) {
    StageLine out;
    std::string rest = line;
    out.index = takeInt(rest, ',');
    out.pointCount = takeInt(rest, ',');
    out.crossCount = takeInt(rest, ',');
    out.remakeCount = takeInt(rest, ',');
    takeInt(rest, ',');  // the shuffle count is skipped
    for (;;) {
        // Looked up before the fields are taken, because reading y2 drops the '^'. The last
        // segment has none and is still stored before the loop ends.
        const bool more = rest.find('^') != std::string::npos;
        const int x1 = takeInt(rest, '#');
        const int y1 = takeInt(rest, '#');
        const int x2 = takeInt(rest, '#');
        const int y2 = takeInt(rest, '^');
        out.segments.push_back({PlanePoint{float(x1), float(y1)}, PlanePoint{float(x2), float(y2)}});
        if (!more) break;
    }
    return out;
}

// Merging lets one drag move every segment that meets at a point. At scale 2, (10,20)-(30,40) and
// (30,40)-(50,60) give the points (20,40), (60,80), (100,120) and the segments 0-1 and 1-2.
Board boardOf(const StageLine& line, float scale) {
    Board board;
    for (const auto& [a, b] : line.segments) {
        const PlanePoint pa{a.x * scale, a.y * scale};
        const PlanePoint pb{b.x * scale, b.y * scale};
        // Both ends look at the points as they were before this segment.
        const size_t before = board.points.size();
        // A new segment whose two ends are equal therefore adds two points at one place, and later
        // segments naming that place join the second, as the last match wins.
        int start = lastPointAt(board.points, before, pa);
        int end = lastPointAt(board.points, before, pb);
        if (start < 0) {
            start = int(board.points.size());
            board.points.push_back(pa);
        }
        if (end < 0) {
            end = int(board.points.size());
            board.points.push_back(pb);
        }
        board.segments.push_back({start, end});
    }
    return board;
}

StageBuild buildStage(const std::vector<std::string>& lines, int stage, float scale) {
    if (stage < 1 || size_t(stage) > lines.size()) {
        char fault[96];
        std::snprintf(fault, sizeof fault, "### uncross stage %d is not in the stage file (%zu stages) ###", stage,
                      lines.size());
        return {std::nullopt, fault};
    }
    return {boardOf(parseStageLine(stageText(lines, stage)), scale), ""};
}

bool GetIntersectPoint(PlanePoint a1, PlanePoint a2, PlanePoint b1, PlanePoint b2, PlanePoint& point) {
    // The cross product of the two directions, zero when they are parallel. For (0,0)-(10,10) and
    // (0,10)-(10,0) it is -200 and both numerators are -100, so t and u are 0.5 and the point is
    // (5,5).
    const float den = (a2.x - a1.x) * (b2.y - b1.y) - (a2.y - a1.y) * (b2.x - b1.x);
    if (den != 0.f) {
        const float nb = (a2.x - a1.x) * (a1.y - b1.y) - (a2.y - a1.y) * (a1.x - b1.x);
        const float na = (a1.y - b1.y) * (b2.x - b1.x) - (a1.x - b1.x) * (b2.y - b1.y);
        const double u = double(nb) / double(den);
        const double t = double(na) / double(den);
        // The ends belong to the range, so segments that only touch pass here, and it is left to
        // excluded() to drop shared ends.
        if (u < 0.0 || u > 1.0 || t < 0.0 || t > 1.0) return false;
        if (nb == 0.f && na == 0.f) return false;
        point = {float(a1.x + t * (a2.x - a1.x)), float(a1.y + t * (a2.y - a1.y))};
        return true;
    }
    // Parallel: overlapping when both ends of the shorter lie on the longer.
    const bool aLonger = distanceOf(a1, a2) > distanceOf(b1, b2);
    const PlanePoint l1 = aLonger ? a1 : b1;
    const PlanePoint l2 = aLonger ? a2 : b2;
    const PlanePoint s1 = aLonger ? b1 : a1;
    const PlanePoint s2 = aLonger ? b2 : a2;
    // Against (0,0)-(10,0), the segment (2,0)-(8,0) returns true, while (5,0)-(15,0) returns false
    // because it covers only one end of the other.
    return distanceToSegment(s1, l1, l2) < 0.000001 && distanceToSegment(s2, l1, l2) < 0.000001;
}

Crossings Check_CrossLine(const Board& board) {
    Crossings out;
    out.red.assign(board.segments.size(), false);
    if (board.segments.size() < 2) return out;
    for (size_t i = 0; i < board.segments.size(); ++i) {
        const PlanePoint a1 = board.points[size_t(board.segments[i].start)];
        const PlanePoint a2 = board.points[size_t(board.segments[i].end)];
        for (size_t j = i + 1; j < board.segments.size(); ++j) {
            const PlanePoint b1 = board.points[size_t(board.segments[j].start)];
            const PlanePoint b2 = board.points[size_t(board.segments[j].end)];
            PlanePoint p{0.f, 0.f};
            // GetIntersectPoint has to run first, as it fills the p that excluded() judges.
            if (!GetIntersectPoint(a1, a2, b1, b2, p) || excluded(board, p, a1, a2, b1, b2)) continue;
            out.red[i] = true;
            out.red[j] = true;
            ++out.pairs;
        }
    }
    return out;
}

// Overlapping boxes go to the earlier segment, not to the nearest point. The box edges count: with
// a half box of 20, a point at x 100 is hit from 80 to 120.
int pickPoint(const Board& board, PlanePoint at, PlaneSize halfBox) {
    const auto holds = [&](int point) {
        const PlanePoint p = board.points[size_t(point)];
        return at.x >= p.x - halfBox.width && at.x <= p.x + halfBox.width && at.y >= p.y - halfBox.height &&
               at.y <= p.y + halfBox.height;
    };
    for (const Segment& s : board.segments) {
        if (holds(s.start)) return s.start;
        if (holds(s.end)) return s.end;
    }
    return -1;
}

// At scale 2 the margin is 40, so x stays within 40 to 1316 and y within 40 to 1592; a touch at
// (1400,10) gives (1316,40).
PlanePoint clampToBoard(PlanePoint at, float scale) {
    const float margin = kEdgeMargin * scale;
    return {std::clamp(at.x, margin, kLayoutWidth * scale - margin),
            std::clamp(at.y, margin, kLayoutHeight * scale - margin)};
}

std::vector<int> segmentsOf(const Board& board, int point) {
    std::vector<int> out;
    for (size_t i = 0; i < board.segments.size(); ++i) {
        if (board.segments[i].start == point || board.segments[i].end == point) out.push_back(int(i));
    }
    return out;
}

int hintPoint(const Board& board, const Crossings& crossings) {
    int chosen = -1;
    int most = 0;
    for (size_t p = 0; p < board.points.size(); ++p) {
        int red = 0;
        for (int s : segmentsOf(board, int(p))) red += size_t(s) < crossings.red.size() && crossings.red[size_t(s)];
        // Strictly more, so a tie keeps the lower index: red counts of 1, 3 and 3 choose point 1.
        // Starting from 0 leaves out points without a red segment.
        if (red > most) {
            most = red;
            chosen = int(p);
        }
    }
    return chosen;
}

// With segments 0-1, 1-2 and 2-3, removing point 1 takes segments 0 and 1 and also point 0, which
// has nothing left to join. Points 2 and 3 become 0 and 1, and the kept segment becomes 0-1.
Removal deletePoint(Board& board, int point) {
    Removal out;
    if (point < 0 || size_t(point) >= board.points.size()) return out;
    out.segments = segmentsOf(board, point);
    std::vector<Segment> kept;
    for (size_t i = 0; i < board.segments.size(); ++i) {
        // The search needs ascending indices, which segmentsOf gives by walking the segments in
        // order.
        if (!std::binary_search(out.segments.begin(), out.segments.end(), int(i))) kept.push_back(board.segments[i]);
    }
    std::vector<int> renumber(board.points.size(), -1);
    std::vector<PlanePoint> points;
    for (size_t p = 0; p < board.points.size(); ++p) {
        const bool used = std::any_of(kept.begin(), kept.end(), [&](const Segment& s) {
            return s.start == int(p) || s.end == int(p);
        });
        if (used) {
            renumber[p] = int(points.size());
            points.push_back(board.points[p]);
        } else {
            out.points.push_back(int(p));
            out.vanished.push_back(board.points[p]);
        }
    }
    for (Segment& s : kept) s = {renumber[size_t(s.start)], renumber[size_t(s.end)]};
    board.points = std::move(points);
    board.segments = std::move(kept);
    return out;
}

// For (0,0) and (10,10) the downward direction is (-10,-10), so the rotation is about 135 degrees,
// the length about 14.1 and the middle (5,5), with growth from (10,10). Swapping the ends of a
// sloping segment changes nothing.
Lay layOf(PlanePoint a, PlanePoint b) {
    Lay out;
    // The direction never points up, so the angle of its x alone gives the clockwise rotation.
    const PlanePoint d = a.y < b.y ? minus(a, b) : minus(b, a);
    const float length = lengthOf(d);
    // Equal ends have no direction: they lie flat with no length.
    if (length > 0.f) out.rotation = float(std::acos(d.x / length) * 180.0 / 3.141592);
    out.xScale = distanceOf(a, b);
    const PlanePoint half{(a.x - b.x) / 2.f, (a.y - b.y) / 2.f};
    out.middle = minus(a, half);
    out.growFrom = a.x < b.x ? b : a;
    out.growDelay = (out.middle.x + out.middle.y) / 2000.f;
    return out;
}

// The test runs at once so that colours and hints have crossings to work from before the first
// touch. It does not set complete_, even when nothing crosses.
Game::Game(Board board) : board_(std::move(board)), built_(true) { check(); }

int Game::check() {
    crossings_ = Check_CrossLine(board_);
    return crossings_.pairs;
}

int Game::touchBegan(PlanePoint at, PlaneSize halfBox, float scale) {
    if (!built_ || complete_) return -1;
    picked_ = pickPoint(board_, at, halfBox);
    if (picked_ < 0) return -1;
    dragging_ = true;
    touchMoved(at, scale);
    return picked_;
}

// Only the position changes here; the crossings stay as they were until tick() or touchEnded()
// tests again.
bool Game::touchMoved(PlanePoint at, float scale) {
    if (picked_ < 0 || complete_) return false;
    board_.points[size_t(picked_)] = clampToBoard(at, scale);
    return true;
}

Game::TouchEnd Game::touchEnded() {
    TouchEnd out;
    if (!built_ || complete_) return out;
    out.handled = true;
    out.hadPoint = picked_ >= 0;
    picked_ = -1;
    dragging_ = false;
    check();
    out.crossing = crossings_.any();
    out.clear = !out.crossing;
    complete_ = out.clear;
    return out;
}

bool Game::tick() {
    if (!dragging_) return false;
    check();
    return true;
}

std::optional<Game::Hint> Game::hint() {
    if (!built_ || complete_ || board_.points.empty()) return std::nullopt;
    Hint out;
    out.point = hintPoint(board_, crossings_);
    if (out.point < 0) return std::nullopt;
    out.removal = deletePoint(board_, out.point);
    // A drag cannot go on with its point's indices renumbered.
    picked_ = -1;
    dragging_ = false;
    if (!out.removal.points.empty()) {
        check();
        out.clear = !crossings_.any();
        complete_ = out.clear;
    }
    return out;
}

}  // namespace lumareef::uncross
