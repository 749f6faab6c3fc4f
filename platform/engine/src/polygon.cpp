// Automatic polygon outlines: trace the opaque pixels, simplify the outline outwards, cut it into triangles.
//
// The outline follows the pixel edges of the opaque area, so it holds every opaque pixel whole. Before
// tracing, diagonal-only contacts are bridged and transparent holes filled, which makes every outline a
// simple polygon. Simplification may move the outline outwards by up to epsilon but inwards by less than
// half a pixel, so every opaque pixel centre stays covered. Ear clipping then triangulates each outline.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/texture.h"

namespace eng {

namespace {

// Below half a pixel, so an inward step never crosses an opaque pixel's centre.
constexpr double kInwardTolerance = 0.45;
// Vertex indices are 16 bits wide.
constexpr size_t kMaxVertices = std::numeric_limits<unsigned short>::max();

struct Pt {
    double x = 0.0;
    double y = 0.0;
};

double cross(const Pt& a, const Pt& b, const Pt& c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

double signedArea(const std::vector<Pt>& loop) {
    double sum = 0.0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Pt& a = loop[i];
        const Pt& b = loop[(i + 1) % loop.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum * 0.5;
}

// Opaque pixels of the outlined rectangle; (0, 0) is its top-left pixel.
class Mask {
public:
    Mask(int w, int h) : w_(w), h_(h), bits_(size_t(w) * size_t(h), 0) {}
    int width() const { return w_; }
    int height() const { return h_; }
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_ && bits_[index(x, y)] != 0; }
    void set(int x, int y) { bits_[index(x, y)] = 1; }
    size_t index(int x, int y) const { return size_t(y) * size_t(w_) + size_t(x); }
    bool any() const { return std::find(bits_.begin(), bits_.end(), 1) != bits_.end(); }
    // Row y's pixels, 1 opaque and 0 transparent, for scans that need no bounds checks.
    const uint8_t* row(int y) const { return bits_.data() + index(0, y); }

private:
    int w_;
    int h_;
    std::vector<uint8_t> bits_;
};

// A 2x2 block whose opaque pixels touch only at a corner would pinch the outline there.
bool isSaddle(const Mask& m, int x, int y) {
    const bool a = m.at(x, y), b = m.at(x + 1, y), c = m.at(x, y + 1), d = m.at(x + 1, y + 1);
    return (a && d && !b && !c) || (b && c && !a && !d);
}

// Bridges every corner contact by making one more pixel opaque (growing, never cutting, the area).
void bridgeSaddles(Mask& m) {
    std::vector<std::pair<int, int>> pending;
    // With 0/1 pixels a block is a saddle when its diagonals agree and differ from each other.
    for (int y = 0; y + 1 < m.height(); ++y) {
        const uint8_t* top = m.row(y);
        const uint8_t* bottom = m.row(y + 1);
        for (int x = 0; x + 1 < m.width(); ++x)
            if (top[x] == bottom[x + 1] && top[x + 1] == bottom[x] && top[x] != top[x + 1])
                pending.emplace_back(x, y);
    }
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        if (!isSaddle(m, x, y)) continue;
        const int fx = m.at(x + 1, y) ? x : x + 1;  // the top row's transparent pixel
        m.set(fx, y);
        for (int by = y - 1; by <= y; ++by)
            for (int bx = fx - 1; bx <= fx; ++bx)
                if (bx >= 0 && by >= 0 && bx + 1 < m.width() && by + 1 < m.height() && isSaddle(m, bx, by))
                    pending.emplace_back(bx, by);
    }
}

// Transparent pixels not reachable from the rectangle's border become opaque. The flood runs on a copy with a
// one-pixel frame counted as reached, so no step needs a bounds check, and fills a row's whole run at a time;
// what it reaches does not depend on the order it goes in.
void fillHoles(Mask& m) {
    const int w = m.width(), h = m.height();
    const int32_t stride = w + 2;
    enum : uint8_t { kOpen, kOpaque, kReached };
    std::vector<uint8_t> state(size_t(stride) * size_t(h + 2), kReached);
    for (int y = 0; y < h; ++y) {
        const uint8_t* pixels = m.row(y);
        uint8_t* out = &state[size_t(y + 1) * size_t(stride) + 1];
        for (int x = 0; x < w; ++x) out[x] = pixels[x] ? kOpaque : kOpen;
    }
    // Seeds: open pixels, each the start of a run of its row; a seed reached meanwhile is passed over.
    std::vector<int32_t> seeds;
    auto cell = [stride](int x, int y) { return (y + 1) * stride + x + 1; };
    for (int x = 0; x < w; ++x) {
        seeds.push_back(cell(x, 0));
        seeds.push_back(cell(x, h - 1));
    }
    for (int y = 0; y < h; ++y) {
        seeds.push_back(cell(0, y));
        seeds.push_back(cell(w - 1, y));
    }
    uint8_t* s = state.data();
    while (!seeds.empty()) {
        const int32_t seed = seeds.back();
        seeds.pop_back();
        if (s[seed] != kOpen) continue;
        int32_t left = seed, right = seed;
        while (s[left - 1] == kOpen) --left;
        while (s[right + 1] == kOpen) ++right;
        for (int32_t i = left; i <= right; ++i) s[i] = kReached;
        // One seed for each run of open pixels just above and just below.
        for (const int32_t step : {-stride, stride}) {
            bool inRun = false;
            for (int32_t i = left + step; i <= right + step; ++i) {
                const bool open = s[i] == kOpen;
                if (open && !inRun) seeds.push_back(i);
                inRun = open;
            }
        }
    }
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = &s[size_t(y + 1) * size_t(stride) + 1];
        for (int x = 0; x < w; ++x)
            if (row[x] == kOpen) m.set(x, y);
    }
}

// The outline of each opaque island along pixel edges, corners only, counter-clockwise with y up.
// Points are (column, -row) of the pixel grid's corners.
std::vector<std::vector<Pt>> traceOutlines(const Mask& m) {
    const int w = m.width(), h = m.height();
    const int stride = w + 1;
    std::vector<int32_t> next(size_t(stride) * size_t(h + 1), -1);
    auto corner = [stride](int x, int y) { return int32_t(y * stride + x); };
    // Each pixel's edges run clockwise on screen; edges shared by two opaque pixels are never set.
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = m.row(y);
        const uint8_t* above = y > 0 ? m.row(y - 1) : nullptr;
        const uint8_t* below = y + 1 < h ? m.row(y + 1) : nullptr;
        for (int x = 0; x < w; ++x) {
            if (!row[x]) continue;
            if (above == nullptr || !above[x]) next[size_t(corner(x, y))] = corner(x + 1, y);
            if (x + 1 == w || !row[x + 1]) next[size_t(corner(x + 1, y))] = corner(x + 1, y + 1);
            if (below == nullptr || !below[x]) next[size_t(corner(x + 1, y + 1))] = corner(x, y + 1);
            if (x == 0 || !row[x - 1]) next[size_t(corner(x, y + 1))] = corner(x, y);
        }
    }
    std::vector<std::vector<Pt>> outlines;
    for (size_t start = 0; start < next.size(); ++start) {
        if (next[start] < 0) continue;
        std::vector<int32_t> walk;
        int32_t at = int32_t(start);
        while (at >= 0 && next[size_t(at)] >= 0) {
            walk.push_back(at);
            const int32_t to = next[size_t(at)];
            next[size_t(at)] = -1;
            at = to;
        }
        // Keep the corners only: drop points where the walk goes straight on.
        std::vector<Pt> loop;
        const size_t n = walk.size();
        for (size_t i = 0; i < n; ++i) {
            const int32_t p = walk[(i + n - 1) % n], c = walk[i], q = walk[(i + 1) % n];
            const Pt a{double(p % stride), -double(p / stride)};
            const Pt b{double(c % stride), -double(c / stride)};
            const Pt d{double(q % stride), -double(q / stride)};
            if (cross(a, b, d) != 0.0) loop.push_back(b);
        }
        if (loop.size() < 3) continue;
        if (signedArea(loop) < 0.0) std::reverse(loop.begin(), loop.end());
        outlines.push_back(std::move(loop));
    }
    return outlines;
}

double distanceToSegment(const Pt& p, const Pt& a, const Pt& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Douglas-Peucker with two tolerances: a kept segment may pass outside the outline (over transparent
// pixels) by up to `outward`, inside it by up to `inward`.
std::vector<Pt> simplify(const std::vector<Pt>& loop, double outward, double inward) {
    const size_t n = loop.size();
    if (n <= 4) return loop;
    size_t far = 0;
    double farDistance = -1.0;
    for (size_t i = 1; i < n; ++i) {
        const double d = std::hypot(loop[i].x - loop[0].x, loop[i].y - loop[0].y);
        if (d > farDistance) {
            farDistance = d;
            far = i;
        }
    }
    std::vector<bool> keep(n, false);
    keep[0] = keep[far] = true;
    // Spans over the loop unrolled: index n stands for 0 again.
    std::vector<std::pair<size_t, size_t>> spans{{0, far}, {far, n}};
    while (!spans.empty()) {
        const auto [from, to] = spans.back();
        spans.pop_back();
        if (to - from < 2) continue;
        const Pt& a = loop[from % n];
        const Pt& b = loop[to % n];
        size_t worst = 0;
        double worstExcess = 1.0;
        for (size_t k = from + 1; k < to; ++k) {
            const Pt& p = loop[k % n];
            const double d = distanceToSegment(p, a, b);
            // Interior on the left: a point left of the segment means the segment runs outside the outline.
            const double allowed = cross(a, b, p) > 0.0 ? outward : inward;
            const double excess = allowed > 0.0 ? d / allowed : (d > 1e-9 ? std::numeric_limits<double>::infinity() : 0.0);
            if (excess > worstExcess) {
                worstExcess = excess;
                worst = k;
            }
        }
        if (worst == 0) continue;
        keep[worst % n] = true;
        spans.emplace_back(from, worst);
        spans.emplace_back(worst, to);
    }
    std::vector<Pt> out;
    for (size_t i = 0; i < n; ++i)
        if (keep[i]) out.push_back(loop[i]);
    return out;
}

bool onSegment(const Pt& a, const Pt& b, const Pt& p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Closed segments meet (touching counts).
bool segmentsMeet(const Pt& a, const Pt& b, const Pt& c, const Pt& d) {
    const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) || (d3 == 0 && onSegment(a, b, c)) ||
           (d4 == 0 && onSegment(a, b, d));
}

bool isSimple(const std::vector<Pt>& poly) {
    const size_t m = poly.size();
    if (m < 3 || signedArea(poly) <= 0.0) return false;
    for (size_t i = 0; i < m; ++i) {
        const Pt& a = poly[i];
        const Pt& b = poly[(i + 1) % m];
        const Pt& c = poly[(i + 2) % m];
        // Doubling back along the previous edge.
        if (cross(a, b, c) == 0.0 && (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y) < 0.0) return false;
        for (size_t j = i + 2; j < m; ++j) {
            if ((j + 1) % m == i) continue;  // the edge before i shares its first point
            if (segmentsMeet(a, b, poly[j], poly[(j + 1) % m])) return false;
        }
    }
    return true;
}

bool insideOrOnTriangle(const Pt& p, const Pt& a, const Pt& b, const Pt& c) {
    return cross(a, b, p) >= 0.0 && cross(b, c, p) >= 0.0 && cross(c, a, p) >= 0.0;
}

// Ear clipping of a simple counter-clockwise polygon; triangles as index triples into `poly`.
std::optional<std::vector<size_t>> triangulate(const std::vector<Pt>& poly) {
    const size_t m = poly.size();
    std::vector<size_t> prev(m), next(m);
    for (size_t i = 0; i < m; ++i) {
        prev[i] = (i + m - 1) % m;
        next[i] = (i + 1) % m;
    }
    std::vector<size_t> triangles;
    size_t remaining = m;
    size_t i = 0;
    size_t tried = 0;  // vertices looked at since the last clip
    while (remaining > 3) {
        const size_t p = prev[i], n = next[i];
        const double turn = cross(poly[p], poly[i], poly[n]);
        bool clip = turn == 0.0;  // a straight vertex goes without a triangle
        if (turn > 0.0) {
            clip = true;
            for (size_t v = next[n]; v != p; v = next[v]) {
                if (insideOrOnTriangle(poly[v], poly[p], poly[i], poly[n])) {
                    clip = false;
                    break;
                }
            }
            if (clip) triangles.insert(triangles.end(), {p, i, n});
        }
        if (clip) {
            next[p] = n;
            prev[n] = p;
            --remaining;
            i = p;
            tried = 0;
        } else {
            i = n;
            if (++tried > remaining) return std::nullopt;  // no ear: not a simple polygon after all
        }
    }
    if (cross(poly[prev[i]], poly[i], poly[next[i]]) > 0.0) triangles.insert(triangles.end(), {prev[i], i, next[i]});
    return triangles;
}

struct Piece {
    std::vector<Pt> points;
    std::vector<size_t> triangles;
};

// The simplest outline of one island that is still a simple polygon, with its triangles.
Piece outlineIsland(const std::vector<Pt>& loop, double epsilon) {
    const double inward = std::min(epsilon, kInwardTolerance);
    std::vector<double> outwards;
    for (double t = epsilon; t > inward; t *= 0.5) outwards.push_back(t);
    outwards.push_back(inward);
    for (double outward : outwards) {
        std::vector<Pt> poly = simplify(loop, outward, inward);
        if (!isSimple(poly)) continue;
        if (auto triangles = triangulate(poly)) return {std::move(poly), std::move(*triangles)};
    }
    // The traced outline itself is simple.
    if (auto triangles = triangulate(loop)) return {loop, std::move(*triangles)};
    // Unreachable for a traced outline; its bounding box still covers the island.
    double minX = loop[0].x, maxX = minX, minY = loop[0].y, maxY = minY;
    for (const Pt& p : loop) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {{{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}}, {0, 1, 2, 2, 3, 0}};
}

}  // namespace

// Through the texture cache, so the sprite drawn with this outline shares the one decode of its file.
PolygonInfo PolygonInfo::autoPolygon(std::string_view file, const Rect& rect, float epsilon, float threshold) {
    const Texture2D* texture = TextureCache::instance().addImage(file);
    if (texture == nullptr) return {};
    return autoPolygon(texture->getImage(), rect, epsilon, threshold);
}

PolygonInfo PolygonInfo::autoPolygon(const Image& image, const Rect& rect, float epsilon, float threshold) {
    PolygonInfo info;
    const bool whole = !(rect.size.width > 0.f && rect.size.height > 0.f);
    info.rect = whole ? Rect(0.f, 0.f, float(image.getWidth()), float(image.getHeight())) : rect;
    const Rect& r = info.rect;

    // The image's pixels inside the rectangle.
    const int x0 = std::max(0, int(std::lround(r.getMinX())));
    const int y0 = std::max(0, int(std::lround(r.getMinY())));
    const int x1 = std::min(image.getWidth(), int(std::lround(r.getMaxX())));
    const int y1 = std::min(image.getHeight(), int(std::lround(r.getMaxY())));
    if (x1 <= x0 || y1 <= y0) return info;

    Mask mask(x1 - x0, y1 - y0);
    const double limit = double(threshold) * 255.0;
    // The rectangle lies inside the image here, so a decoded image's rows are read straight from its RGBA bytes.
    const bool packed = image.rgba().size() == size_t(image.getWidth()) * size_t(image.getHeight()) * 4;
    for (int y = y0; y < y1; ++y) {
        const uint8_t* alpha =
            packed ? image.rgba().data() + (size_t(y) * size_t(image.getWidth()) + size_t(x0)) * 4 + 3 : nullptr;
        for (int x = x0; x < x1; ++x) {
            const uint8_t a = alpha != nullptr ? alpha[size_t(x - x0) * 4] : image.pixel(x, y).a;
            if (double(a) > limit) mask.set(x - x0, y - y0);
        }
    }
    if (!mask.any()) return info;
    bridgeSaddles(mask);
    fillHoles(mask);

    // Grid corner (column, -row) to sprite coordinates: y up from the rectangle's bottom edge.
    const double dx = double(x0) - r.getMinX();
    const double dy = double(r.size.height) - (double(y0) - r.getMinY());
    const double eps = std::isfinite(epsilon) ? std::max(0.0, double(epsilon)) : 0.0;
    for (const std::vector<Pt>& loop : traceOutlines(mask)) {
        const Piece piece = outlineIsland(loop, eps);
        if (info.vertices.size() + piece.points.size() > kMaxVertices) {
            log("### PolygonInfo: outline too detailed, using the opaque bounds ###");
            float minX = info.rect.size.width, minY = info.rect.size.height, maxX = 0.f, maxY = 0.f;
            for (int y = 0; y < mask.height(); ++y) {
                for (int x = 0; x < mask.width(); ++x) {
                    if (!mask.at(x, y)) continue;
                    minX = std::min(minX, float(x + dx));
                    maxX = std::max(maxX, float(x + 1 + dx));
                    minY = std::min(minY, float(-(y + 1) + dy));
                    maxY = std::max(maxY, float(-y + dy));
                }
            }
            info.vertices = {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};
            info.indices = {0, 1, 2, 2, 3, 0};
            return info;
        }
        const size_t base = info.vertices.size();
        for (const Pt& p : piece.points) info.vertices.emplace_back(float(p.x + dx), float(p.y + dy));
        for (size_t index : piece.triangles) info.indices.push_back((unsigned short)(base + index));
    }
    return info;
}

}  // namespace eng
