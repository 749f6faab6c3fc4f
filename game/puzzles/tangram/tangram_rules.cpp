// Tangram rules: lattices, polygons, snapping, picking, the overlap and win tests, patterns and the hint order.
#include "puzzles/tangram/tangram_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "data/records/placement_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::tangram {

namespace {

// Larger maps are not laid out; their lattices stay empty.
constexpr int kLargestSide = 64;
// Interiors that share less than this (in cells) only touch.
constexpr double kOverlapTolerance = 1e-6;

// A point in lattice units with fractions, needed because clipping cuts edges between lattice
// points. The tests on Cell stay in integers and are exact.
struct P2 {
    double x = 0.0;
    double y = 0.0;
};

// Twice the signed area of triangle o, a, b: positive when b lies to the left of the ray from o
// through a, zero when the three are in line.
double cross(P2 o, P2 a, P2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The integer form of cross. One factor is widened before each multiplication, so the products are
// formed in long long.
long long crossOf(Cell o, Cell a, Cell b) {
    return static_cast<long long>(a.column - o.column) * (b.row - o.row) -
           static_cast<long long>(a.row - o.row) * (b.column - o.column);
}

// A zero cross product puts p on the endless line through a and b; the range checks then confine
// it to the stretch between them, ends included.
bool onSegment(Cell a, Cell b, Cell p) {
    return crossOf(a, b, p) == 0 && std::min(a.column, b.column) <= p.column && p.column <= std::max(a.column, b.column) &&
           std::min(a.row, b.row) <= p.row && p.row <= std::max(a.row, b.row);
}

// Reduces a cross product to -1, 0 or 1, so multiplying two of them in properlyCross cannot
// overflow.
int sign(long long v) { return (v > 0) - (v < 0); }

// The two segments cross at one point inside both; touching ends and collinear runs do not count.
bool properlyCross(Cell a, Cell b, Cell c, Cell d) {
    // Each segment must have its ends on opposite sides of the other. For (0,0)-(2,2) against
    // (0,2)-(2,0) the signs are -1, 1, 1, -1, so both products are -1 and they cross. An end lying
    // on the other line gives 0 and fails the test.
    const int d1 = sign(crossOf(c, d, a));
    const int d2 = sign(crossOf(c, d, b));
    const int d3 = sign(crossOf(a, b, c));
    const int d4 = sign(crossOf(a, b, d));
    return d1 * d2 < 0 && d3 * d4 < 0;
}

std::vector<P2> toP2(const std::vector<Cell>& polygon) {
    std::vector<P2> out;
    out.reserve(polygon.size());
    for (Cell c : polygon) out.push_back({double(c.column), double(c.row)});
    return out;
}

// Shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one, 0 for an
// empty one.
double signedArea(const std::vector<P2>& poly) {
    double sum = 0.0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const P2 a = poly[i];
        const P2 b = poly[(i + 1) % poly.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2.0;
}

// Expects a counter-clockwise triangle; points on its edges count as inside.
bool inTriangle(P2 p, P2 a, P2 b, P2 c) {
    return cross(a, b, p) >= 0.0 && cross(b, c, p) >= 0.0 && cross(c, a, p) >= 0.0;
}

using Triangle = std::array<P2, 3>;

// Ear clipping of a simple polygon, counter-clockwise triangles; a polygon without ears (self-crossing) is fanned.
std::vector<Triangle> triangles(const std::vector<Cell>& polygon) {
    std::vector<P2> poly = toP2(polygon);
    // The turn tests below read a positive cross product as a convex corner, which holds only for
    // counter-clockwise order.
    if (signedArea(poly) < 0.0) std::reverse(poly.begin(), poly.end());
    std::vector<Triangle> out;
    while (poly.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const std::size_t n = poly.size();
            const P2 a = poly[(i + n - 1) % n];
            const P2 b = poly[i];
            const P2 c = poly[(i + 1) % n];
            const double turn = cross(a, b, c);
            // A corner that turns inwards cannot be an ear.
            if (turn < 0.0) continue;
            bool ear = true;
            // With a turn of exactly 0 the vertex lies in line with its neighbours: it stays
            // marked as an ear and is removed below without adding a triangle.
            if (turn > 0.0) {
                for (std::size_t k = 0; k < n && ear; ++k) {
                    if (k == i || k == (i + n - 1) % n || k == (i + 1) % n) continue;
                    const P2 q = poly[k];
                    // Another vertex at the same place as a corner of the ear does not block it;
                    // otherwise an outline that touches itself at a vertex could run out of ears.
                    const bool corner = (q.x == a.x && q.y == a.y) || (q.x == b.x && q.y == b.y) || (q.x == c.x && q.y == c.y);
                    if (!corner && inTriangle(q, a, b, c)) ear = false;
                }
                if (ear) out.push_back({a, b, c});
            }
            if (!ear) continue;
            poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // The erase shifts the indices, so the search starts again from the first vertex of
            // the smaller polygon.
            break;
        }
        // No vertex could be removed, so the loop would never end; more than three vertices remain
        // and the fan below takes them.
        if (!clipped) break;
    }
    if (poly.size() == 3) {
        // A last triangle without area is dropped.
        if (cross(poly[0], poly[1], poly[2]) > 0.0) out.push_back({poly[0], poly[1], poly[2]});
    } else {
        // Fans out from vertex 0 and keeps counter-clockwise triangles only. Fewer than three
        // points give none.
        for (std::size_t i = 1; i + 1 < poly.size(); ++i)
            if (cross(poly[0], poly[i], poly[i + 1]) > 0.0) out.push_back({poly[0], poly[i], poly[i + 1]});
    }
    return out;
}

// Area of triangle a clipped by triangle b (both counter-clockwise).
double clippedArea(const Triangle& a, const Triangle& b) {
    // Cuts triangle a by each edge of b in turn, keeping what lies on the edge's left; what
    // survives all three cuts is the common part.
    std::vector<P2> shape(a.begin(), a.end());
    for (std::size_t e = 0; e < 3 && !shape.empty(); ++e) {
        const P2 from = b[e];
        const P2 to = b[(e + 1) % 3];
        std::vector<P2> kept;
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const P2 p = shape[i];
            const P2 q = shape[(i + 1) % shape.size()];
            const double sp = cross(from, to, p);
            const double sq = cross(from, to, q);
            if (sp >= 0.0) kept.push_back(p);
            // Exactly one of p and q is on the kept side, so the edge crosses the cutting line and
            // sp - sq cannot be 0. With sp = 3 and sq = -1, t is 0.75: the cut lies three quarters
            // of the way from p to q.
            if ((sp >= 0.0) != (sq >= 0.0)) {
                const double t = sp / (sp - sq);
                kept.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
            }
        }
        shape = std::move(kept);
    }
    return shape.size() < 3 ? 0.0 : std::abs(signedArea(shape));
}

bool isVertexOf(const std::vector<Cell>& polygon, Cell point) {
    return std::find(polygon.begin(), polygon.end(), point) != polygon.end();
}

}  // namespace

Stage stageOf(const tagTANGRAMSTAGEDATA& record) {
    Stage stage{record.m_nStage, sizeOf(record.m_MapSize), {}};
    for (const auto& piece : record.m_vecObject) {
        // Null entries are left out, so an index into stage.pieces can differ from the index in
        // the record.
        if (piece == nullptr) continue;
        stage.pieces.push_back({piece->m_nPiece, piece->m_bFlag, cellsOf(piece->m_vecPoint), cellsOf(piece->m_vecFinePoint)});
    }
    return stage;
}

// Points are stored row by row: with 5 columns, column 2 of row 1 is at index 7. A position off
// the lattice gives a default point instead of an index into a neighbouring row or past the end.
PlanePoint Lattice::realOf(Cell mapPos) const {
    if (mapPos.column < 0 || mapPos.column >= columns || mapPos.row < 0 || mapPos.row >= rows) return {};
    return points[static_cast<std::size_t>(mapPos.row) * static_cast<std::size_t>(columns) +
                  static_cast<std::size_t>(mapPos.column)];
}

// Unusable sizes return before any point is made. The negated comparisons also turn away NaN.
Lattices latticesOf(BoardSize size, float boardContent, float trayWidth, float scale) {
    Lattices out;
    const int w = size.columns;
    const int h = size.rows;
    if (w < 1 || h < 1 || w > kLargestSide || h > kLargestSide || !(boardContent > 0.f) || !(trayWidth > 0.f) ||
        !(scale > 0.f))
        return out;
    // A whole number of units per cell across; the board stays square when H differs.
    out.side = float(w) * std::floor(boardContent / float(w));
    // Lattice points are the corners of cells, hence one more than the cells each way. With
    // content 640 and 6 by 5 cells, the side is 6 * 106 = 636 and a cell measures 106 by 127.2.
    out.board.columns = w + 1;
    out.board.rows = h + 1;
    out.board.cell = {out.side / float(w), out.side / float(h)};
    for (int j = 0; j <= h; ++j)
        for (int i = 0; i <= w; ++i) out.board.points.push_back({out.board.cell.width * float(i), out.board.cell.height * float(j)});

    // The tray is first measured at its plain cell size u, then scaled by one factor m. With
    // trayWidth 640, 5 by 5 cells and scale 1: u = 16, g = 656, lh = 208, m = 700 / 656, about
    // 1.067, and the final cell t is about 17.07.
    const float u = trayWidth / float(8 * w);
    const float g = u * float(8 * w + 1);
    const float lh = u * float(2 * h + 3);
    // The smaller ratio wins, so the grid fits both ways and its cells stay square.
    const float m = std::min(700.f * scale / g, 260.f * scale / lh);
    const float t = u * m;
    // Half the space left over centres the grid, and 10 is added on both axes. In the example x0
    // is 10 and y0 about 29.
    const float x0 = (700.f * scale - g * m) / 2.f + 10.f;
    const float y0 = (260.f * scale - lh * m) / 2.f + 10.f;
    out.tray.columns = 8 * w + 1;
    out.tray.rows = 2 * h + 3;
    out.tray.cell = {t, t};
    // Here i counts rows and j columns, the reverse of the board loop. Both loops fill row by row,
    // as realOf and snap require.
    for (int i = 0; i < out.tray.rows; ++i)
        for (int j = 0; j < out.tray.columns; ++j) out.tray.points.push_back({x0 + t * float(j), y0 + t * float(i)});
    return out;
}

// Keeps order and count, so point i still belongs to map position i.
std::vector<PlanePoint> realsOf(const Lattice& lattice, const std::vector<Cell>& mapPositions) {
    std::vector<PlanePoint> out;
    out.reserve(mapPositions.size());
    for (Cell c : mapPositions) out.push_back(lattice.realOf(c));
    return out;
}

Box boxOf(const std::vector<PlanePoint>& points) {
    if (points.empty()) return {};
    Box box{points.front(), points.front()};
    for (PlanePoint p : points) {
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}

// Finds the lattice point whose cell-sized window, centred on it, holds the point; the catch area
// thus reaches half a cell beyond the board. Window edges belong to both neighbours and the first
// in storage order wins: with 100-unit cells, x = 150 gives column 1, not 2.
std::optional<Cell> snap(const Lattice& board, PlanePoint point) {
    const float halfW = board.cell.width / 2.f;
    const float halfH = board.cell.height / 2.f;
    for (std::size_t k = 0; k < board.points.size(); ++k) {
        const PlanePoint c = board.points[k];
        if (point.x >= c.x - halfW && point.x <= c.x + halfW && point.y >= c.y - halfH && point.y <= c.y + halfH)
            return Cell{static_cast<int>(k % static_cast<std::size_t>(board.columns)),
                        static_cast<int>(k / static_cast<std::size_t>(board.columns))};
    }
    return std::nullopt;
}

// All or nothing: one point that misses the lattice rejects the whole set.
std::optional<std::vector<Cell>> snapAll(const Lattice& board, const std::vector<PlanePoint>& points) {
    std::vector<Cell> out;
    out.reserve(points.size());
    for (PlanePoint p : points) {
        const std::optional<Cell> cell = snap(board, p);
        if (!cell) return std::nullopt;
        out.push_back(*cell);
    }
    return out;
}

std::optional<Cell> shadowAt(const Lattice& board, const std::vector<PlanePoint>& movedVertices, bool fromTray) {
    if (movedVertices.empty()) return std::nullopt;
    const Box box = boxOf(movedVertices);
    // A piece from the tray needs every vertex on the lattice, while a drag on the board is judged
    // by the two corners of its box.
    if (fromTray) {
        if (!snapAll(board, movedVertices)) return std::nullopt;
        return snap(board, box.min);
    }
    const std::optional<Cell> low = snap(board, box.min);
    if (!low || !snap(board, box.max)) return std::nullopt;
    return low;
}

// Twice the area is a whole number for lattice polygons, so sums of it are exact. The triangle
// (0,0), (2,0), (0,2) gives 4; the direction of the outline does not matter.
long long twiceArea(const std::vector<Cell>& polygon) {
    long long sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Cell a = polygon[i];
        const Cell b = polygon[(i + 1) % polygon.size()];
        sum += static_cast<long long>(a.column) * b.row - static_cast<long long>(b.column) * a.row;
    }
    return sum < 0 ? -sum : sum;
}

// Counts the edges crossed going right from the point: an odd number means inside. A point on an
// edge or vertex returns false at once.
bool strictlyInside(const std::vector<Cell>& polygon, Cell point) {
    if (polygon.size() < 3) return false;
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Cell a = polygon[i];
        const Cell b = polygon[j];
        if (onSegment(a, b, point)) return false;
        // One end counts as above only when strictly above the row, so a vertex on the row is not
        // counted twice. Level edges are skipped, which keeps b.row - a.row from being 0.
        if ((a.row > point.row) != (b.row > point.row)) {
            // Crossing column of the edge at the point's row, compared without division.
            const long long lhs = static_cast<long long>(point.column - a.column) * (b.row - a.row);
            const long long rhs = static_cast<long long>(b.column - a.column) * (point.row - a.row);
            // Both sides were multiplied by b.row - a.row, so the comparison turns round when that
            // is negative. For the edge (4,0)-(4,4) and point (1,2): -12 < 0, so the edge is
            // crossed.
            if ((b.row > a.row) ? lhs < rhs : lhs > rhs) inside = !inside;
        }
    }
    return inside;
}

bool strictlyInside(const std::vector<PlanePoint>& polygon, PlanePoint point) {
    if (polygon.size() < 3) return false;
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const PlanePoint a = polygon[i];
        const PlanePoint b = polygon[j];
        const float side = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        // The edge test needs a cross product of exactly 0 in float, so a point a rounding step
        // away from the edge is decided by the crossing count.
        if (side == 0.f && std::min(a.x, b.x) <= point.x && point.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= point.y &&
            point.y <= std::max(a.y, b.y))
            return false;
        // The first condition must come first: it rules out level edges, for which the division
        // would be by 0.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Lattice points on the outline are not covered, so a piece one cell wide covers none. That is why
// dropFits cannot rely on these points alone.
std::vector<Cell> coveredPoints(BoardSize size, const std::vector<Cell>& polygon) {
    std::vector<Cell> out;
    if (size.columns < 1 || size.rows < 1 || size.columns > kLargestSide || size.rows > kLargestSide) return out;
    for (int row = 0; row <= size.rows; ++row)
        for (int column = 0; column <= size.columns; ++column)
            if (strictlyInside(polygon, Cell{column, row})) out.push_back({column, row});
    return out;
}

// The triangles of one simple polygon do not overlap each other, so adding up all pairs counts no
// area twice.
double sharedArea(const std::vector<Cell>& a, const std::vector<Cell>& b) {
    const std::vector<Triangle> ta = triangles(a);
    const std::vector<Triangle> tb = triangles(b);
    double sum = 0.0;
    for (const Triangle& x : ta)
        for (const Triangle& y : tb) sum += clippedArea(x, y);
    return sum;
}

// Pieces may touch along edges and at corners; the first test that finds more than that rejects
// the drop. The size only bounds the search for covered points: whether the polygon lies on the
// board is not tested here.
bool dropFits(BoardSize size, int id, const std::vector<Cell>& polygon, const std::vector<Placed>& placed) {
    const std::vector<Cell> covered = coveredPoints(size, polygon);
    const std::size_t n = polygon.size();
    for (const Placed& other : placed) {
        // The piece's own entry must not block it from moving to a place that overlaps its old
        // one.
        if (other.id == id) continue;
        for (Cell q : other.polygon)
            if (!isVertexOf(polygon, q) && strictlyInside(polygon, q)) return false;
        for (std::size_t v = 0; v < n; ++v) {
            if (strictlyInside(other.polygon, polygon[v])) return false;
            const Cell from = polygon[v];
            const Cell to = polygon[(v + 1) % n];
            for (std::size_t e = 0; e < other.polygon.size(); ++e)
                if (properlyCross(from, to, other.polygon[e], other.polygon[(e + 1) % other.polygon.size()])) return false;
        }
        // Compares with the covered points stored in the other entry, so these must match its
        // current polygon.
        for (Cell c : covered)
            if (isVertexOf(other.covered, c)) return false;
        // Congruent or nested pieces meet only at vertices and along edges, yet their interiors overlap.
        if (sharedArea(polygon, other.polygon) > kOverlapTolerance) return false;
    }
    return true;
}

Area areaComparison(const Stage& stage, const Lattices& lattices, const std::vector<Where>& where,
                    const std::vector<std::vector<Cell>>& current) {
    Area area;
    area.boardArea = lattices.side * lattices.side;
    const float cellArea = lattices.board.cell.width * lattices.board.cell.height;
    // Counted in half cells to stay whole: a 5 by 5 board is full at 50. Equal area means a full
    // board only while the pieces neither overlap nor leave it, so this relies on drops having
    // been checked.
    long long twice = 0;
    for (std::size_t i = 0; i < stage.pieces.size(); ++i) {
        const Piece& piece = stage.pieces[i];
        // A piece without an entry in where counts as still in the tray.
        const Where at = i < where.size() ? where[i] : Where::Tray;
        if (piece.spare || at == Where::Hidden) continue;
        // One needed piece in the tray rules out a win, so the sum stops here; objectArea then
        // holds just the pieces counted before it.
        if (at == Where::Tray) return area;
        // A hinted piece is counted by its answer, whatever current holds for it.
        if (at == Where::Hinted) {
            twice += twiceArea(piece.answer);
        } else if (i < current.size()) {
            twice += twiceArea(current[i]);
        }
        area.objectArea = float(double(twice) / 2.0 * double(cellArea));
    }
    // Exact in lattice cells: a fractional cell height would leave the design-unit sum just short of the board.
    area.solved = twice == 2LL * stage.size.columns * stage.size.rows;
    return area;
}

float patternFactor(const std::vector<Cell>& mapPositions) {
    if (mapPositions.empty()) return 0.15f;
    int minC = mapPositions.front().column, maxC = minC, minR = mapPositions.front().row, maxR = minR;
    for (Cell c : mapPositions) {
        minC = std::min(minC, c.column);
        maxC = std::max(maxC, c.column);
        minR = std::min(minR, c.row);
        maxR = std::max(maxR, c.row);
    }
    // Counts lattice points, not cells, across the bounding box. A piece spanning 5 by 5 cells
    // gives 36 and 0.15, 8 by 8 gives 81 and 0.25, 10 by 10 gives 121 and 0.4.
    const long long a = static_cast<long long>(maxC - minC + 1) * (maxR - minR + 1);
    if (a < 55) return 0.15f;
    if (a < 85) return 0.25f;
    return 0.4f;
}

// Ids start at 1 and select entry id - 1. The refusal text is written only on failure, and a null
// pointer means the caller does not want it.
std::optional<int> patternNumberOf(const std::vector<int>& patternOrder, int id, std::string* refusal) {
    if (id >= 1 && id <= kPatternCount && static_cast<std::size_t>(id) <= patternOrder.size())
        return patternOrder[static_cast<std::size_t>(id - 1)];
    if (refusal != nullptr) {
        char line[96];
        std::snprintf(line, sizeof line, "### tangram piece %d has no pattern ###", id);
        *refusal = line;
    }
    return std::nullopt;
}

std::optional<int> colourNumberOf(const std::vector<int>& colourOrder, int id) {
    if (id >= 1 && id <= kColourCount && static_cast<std::size_t>(id) <= colourOrder.size())
        return colourOrder[static_cast<std::size_t>(id - 1)];
    return std::nullopt;
}

std::vector<int> shuffledOneTo(int count, const RandomNumber& random) {
    std::vector<int> out;
    for (int i = 1; i <= count; ++i) out.push_back(i);
    // Swaps each place, from the last down, with a random one at or before it. For a count of 4
    // the ranges asked for are 0 to 3, 0 to 2 and 0 to 1; the clamp keeps a result outside its
    // range from indexing past the list.
    for (int i = count - 1; i > 0; --i) {
        const int j = std::clamp(random(0, i), 0, i);
        std::swap(out[static_cast<std::size_t>(i)], out[static_cast<std::size_t>(j)]);
    }
    return out;
}

// Relies on piece ids being 1 to the number of pieces. With five pieces and id 4 spare, the order
// is a shuffle of 1, 2, 3 and 5.
std::vector<int> hintOrderOf(const Stage& stage, const RandomNumber& random) {
    std::vector<int> order = shuffledOneTo(static_cast<int>(stage.pieces.size()), random);
    for (const Piece& piece : stage.pieces)
        if (piece.spare) order.erase(std::remove(order.begin(), order.end(), piece.id), order.end());
    return order;
}

// Only the length of used matters: it is the position of the next hint, so it must grow by one for
// each hint given.
std::optional<int> nextHintId(const std::vector<int>& order, const std::vector<int>& used) {
    if (used.size() >= order.size()) return std::nullopt;
    return order[used.size()];
}

std::optional<std::size_t> hintedPieceIndex(const Stage& stage, int id) {
    for (std::size_t i = 0; i < stage.pieces.size(); ++i)
        if (!stage.pieces[i].spare && stage.pieces[i].id == id) return i;
    return std::nullopt;
}

std::optional<std::size_t> pickPiece(const std::vector<PickView>& pieces, PlanePoint touchOnBoard, PlanePoint touchInTray,
                                     float trayCell) {
    std::optional<std::size_t> best;
    float bestDistance = 0.f;
    // Tray pieces can be small, so the touch may miss their box by up to three tray cells.
    const float margin = 3.f * trayCell;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const PickView& piece = pieces[i];
        if (!piece.visible) continue;
        if (piece.onBoard) {
            // A hit on the board ends the search and beats any tray piece already found; among
            // board pieces the first in the list wins.
            if (strictlyInside(piece.polygon, touchOnBoard)) return i;
            continue;
        }
        const Box& b = piece.box;
        if (touchInTray.x < b.min.x - margin || touchInTray.x > b.max.x + margin || touchInTray.y < b.min.y - margin ||
            touchInTray.y > b.max.y + margin)
            continue;
        const PlanePoint c = b.centre();
        const float distance = std::hypot(touchInTray.x - c.x, touchInTray.y - c.y);
        // The margins can make boxes overlap, so the nearest centre decides; on a tie the earlier
        // piece stays.
        if (!best || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

float overhangShift(float left, float right, float lo, float hi) {
    float shift = 0.f;
    if (right > hi) shift = hi - right;
    // Checked last, so the low end wins when the span is too long. For 20 to 130 within 0 to 100
    // the shift is first -30, then -20: the left end sits at 0 and the right still overhangs by
    // 10.
    if (left + shift < lo) shift = lo - left;
    return shift;
}

TrayFit trayFitOf(const std::vector<Box>& trayBoxes, float scale) {
    TrayFit fit;
    if (trayBoxes.empty() || !(scale > 0.f)) return fit;
    Box u = trayBoxes.front();
    for (const Box& b : trayBoxes) {
        u.min = {std::min(u.min.x, b.min.x), std::min(u.min.y, b.min.y)};
        u.max = {std::max(u.max.x, b.max.x), std::max(u.max.y, b.max.y)};
    }
    const PlaneSize s = u.size();
    // The centre of all boxes together, as a fraction of the 700 by 260 tray. A union from (20,20)
    // of 330 by 220 at scale 1 gives about 0.264 and 0.5.
    fit.anchor = {(u.min.x + s.width * 0.5f) / (700.f * scale), (u.min.y + s.height * 0.5f) / (260.f * scale)};
    // Fits the union into 660 by 220, which is 20 less than the tray on each side; the example
    // gives min(2, 1) = 1. A union without width or height keeps the default scale and avoids a
    // division by 0.
    if (s.width > 0.f && s.height > 0.f) fit.scale = std::min(660.f * scale / s.width, 220.f * scale / s.height);
    return fit;
}

}  // namespace lumareef::tangram
