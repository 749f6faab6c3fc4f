// GameMath: design-to-screen mapping, geometry helpers, the game's random draws and the device facts the host reports.
#include "base/game_math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/plane_geometry.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/random.h"

using eng::Size;
using eng::Vec2;

// Scales design coordinates to the screen, answers geometry questions and draws random numbers
// through one shared object that lives until it is explicitly destroyed. The calculations change
// no member, so their order does not matter. Distances, angles and plain segment tests go to the
// lumareef helpers. The polygon checks build on smaller tests: sorting points repeats the
// single-point test, and the edge check uses the strict segment test.
GameMath* GameMath::sm_pGameMath = nullptr;

GameMath* GameMath::createShareGameMath() {
    if (!sm_pGameMath) sm_pGameMath = new GameMath();
    return sm_pGameMath;
}

void GameMath::destroyShareGameMath() {
    delete sm_pGameMath;
    // Clearing the pointer lets the next request build a fresh object, with the phone facts back
    // at their defaults.
    sm_pGameMath = nullptr;
}

Vec2 GameMath::fnDisPlaySizeToPos(Size parent, Vec2 pos, Size design) const {
    if (design == Size(720.f, 1280.f)) {
        const Vec2 origin = eng::Director::getInstance()->getVisibleOrigin();
        // With a 360x640 parent, design point (360, 640) becomes origin + (180, 320).
        return origin + Vec2(parent.width * pos.x / 720.f, parent.height * pos.y / 1280.f);
    }
    return {parent.width * pos.x / design.width, parent.height * pos.y / design.height};
}

float GameMath::fnScreenViewSizeScale() const {
    const Size visible = eng::Director::getInstance()->getVisibleSize();
    // The leading 1 stops enlargement on bigger screens: 1080x1920 gives 1, while 540x1280 gives
    // 0.75 because the tighter side decides.
    return std::min({1.f, visible.width / 720.f, visible.height / 1280.f});
}

float GameMath::fnChildScale(float a, float b) const {
    if (a == 0.f || b == 0.f) return 0.f;
    return a / b;
}

float GameMath::fnDistanceOfPointInPoint(Vec2 a, Vec2 b) const { return lumareef::distanceOfPointInPoint(a, b); }

float GameMath::fnDegreeOfPointInPoint(Vec2 a, Vec2 b) const { return lumareef::degreeOfPointInPoint(a, b); }

float GameMath::fnDegreeOfPointInPoint_ForColorGlow(Vec2 a, Vec2 b) const {
    return float(std::atan2(a.y - b.y, a.x - b.x) * 180.0 / -3.1415);
}

Vec2 GameMath::fnGetCoordinates(Vec2 p, float degrees, float distance) const {
    return lumareef::coordinatesAt(p, degrees, distance);
}

float GameMath::fnSpeedCalculator(float distance, float time) const {
    if (time == 0.f) return 0.f;
    return distance / time;
}

float GameMath::fnMoveTimeCalculator(Vec2 a, Vec2 b, float speed) const {
    if (speed == 0.f) return 0.f;
    return fnDistanceOfPointInPoint(a, b) / speed;
}

bool GameMath::fnLinetoLineCollition(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) const {
    return lumareef::segmentsCross(p1, p2, p3, p4);
}

bool GameMath::fnLineISPassingThroughTheRectangle(Vec2 p1, Vec2 p2, Vec2 anchor, Vec2 position, Size size) const {
    return lumareef::segmentCrossesRectangle(p1, p2, anchor, position, size);
}

bool GameMath::fnCheckPointsINCircles(Vec2 p, float radius, Vec2 centre) const {
    return radius >= fnDistanceOfPointInPoint(p, centre);
}

Vec2 GameMath::fnTheIntersectionOfTwoLines(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) const {
    const float h = (p1.x - p2.x) * (p3.y - p4.y) - (p1.y - p2.y) * (p3.x - p4.x);
    if (h == 0.f) return {0.f, 0.f};
    const float l = p1.x * p2.y - p1.y * p2.x;
    const float m = p3.x * p4.y - p3.y * p4.x;
    return {(l * (p3.x - p4.x) - (p1.x - p2.x) * m) / h, (l * (p3.y - p4.y) - (p1.y - p2.y) * m) / h};
}

int GameMath::fnLinetoLineCollition2(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, bool inclusive) const {
    const float minX1 = std::min(p1.x, p2.x), maxX1 = std::max(p1.x, p2.x);
    const float minY1 = std::min(p1.y, p2.y), maxY1 = std::max(p1.y, p2.y);
    const float minX2 = std::min(p3.x, p4.x), maxX2 = std::max(p3.x, p4.x);
    const float minY2 = std::min(p3.y, p4.y), maxY2 = std::max(p3.y, p4.y);
    if (inclusive) {
        // Separate bounding boxes rule out a meeting early. The strict comparison lets boxes that
        // merely touch go on to the side tests.
        if (maxX1 < minX2 || maxX2 < minX1 || maxY1 < minY2 || maxY2 < minY1) return 0;
    } else {
        if (maxX1 <= minX2 || maxX2 <= minX1 || maxY1 <= minY2 || maxY2 <= minY1) return 0;
    }

    // The sign of each cross product tells an end point's side: d1 and d2 place p2 and p1 against
    // line p3p4, d3 and d4 place p3 and p4 against line p1p2.
    const float d1 = (p2.y - p3.y) * (p4.x - p3.x) - (p2.x - p3.x) * (p4.y - p3.y);
    const float d2 = (p1.y - p3.y) * (p4.x - p3.x) - (p1.x - p3.x) * (p4.y - p3.y);
    const float d3 = (p2.x - p1.x) * (p3.y - p1.y) - (p2.y - p1.y) * (p3.x - p1.x);
    const float d4 = (p2.x - p1.x) * (p4.y - p1.y) - (p2.y - p1.y) * (p4.x - p1.x);
    // The boxes overlap or touch here, so 2 means collinear segments that share ground; collinear
    // ones lying apart have already returned 0.
    if (d1 == 0.f && d2 == 0.f && d3 == 0.f && d4 == 0.f) return 2;

    // Ends on opposite sides give a negative product. Doubles keep large or tiny float values from
    // overflowing or vanishing to zero.
    const double ends1 = double(d3) * double(d4);
    const double ends2 = double(d2) * double(d1);
    if (inclusive) return ends1 <= 0.0 && ends2 <= 0.0 ? 1 : 0;
    return ends1 < 0.0 && ends2 < 0.0 ? 1 : 0;
}

bool GameMath::fnPolygonInOutCheck(Vec2 p, std::vector<Vec2> polygon, bool lineCheck) const {
    const size_t n = polygon.size();
    for (const Vec2& v : polygon)
        if (v == p) return false;

    if (lineCheck) {
        for (size_t i = 0; i < n; ++i) {
            const Vec2 vi = polygon[i];
            const Vec2 vj = polygon[(i + 1) % n];
            // Equal angles from vi put p on the ray through vj, even beyond vj. The comparison is
            // exact, so both angles must come from the same function.
            if (lumareef::degreeOfPointInPoint(vi, vj) == lumareef::degreeOfPointInPoint(vi, p)) {
                eng::log("### fnPolygonInOutCheck islinecheck false ###");
                return false;
            }
        }
    }

    int crosses = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 vi = polygon[i];
        const Vec2 vj = polygon[(i + 1) % n];
        // Edges with both ends on the same side of p's height are skipped, horizontal ones
        // included, so the division below never meets a zero divisor. An end exactly at p's height
        // counts as below.
        if ((vi.y > p.y) == (vj.y > p.y)) continue;
        // The absolute value of the crossing's x is the game's own rule.
        const float crossX = vi.x + (p.y - vi.y) * (vj.x - vi.x) / (vj.y - vi.y);
        if (p.x < std::fabs(crossX)) ++crosses;
    }
    if (crosses % 2 == 1) return true;
    eng::log("### fnPolygonInOutCheck crosses %d false ###", crosses);
    return false;
}

float GameMath::fnGetPolygonArea(std::vector<Vec2> polygon) const {
    const size_t n = polygon.size();
    float sum = 0.f;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    // The sum's sign depends on the winding, so it is dropped: a 10 by 10 square sums to 200 or
    // -200 and gives 100.
    return std::fabs(sum) * 0.5f;
}

bool GameMath::fnCrossCheckofLinesAndArea(std::vector<Vec2> polygon, Vec2 p1, Vec2 p2, bool /*flag*/) const {
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 vi = polygon[i];
        const Vec2 vj = polygon[(i + 1) % n];
        if (fnLinetoLineCollition2(p1, p2, vi, vj, false) != 1) continue;
        // Running along the edge is no crossing.
        const float m = lumareef::degreeOfPointInPoint(p1, p2);
        // The first crossed edge decides and ends the loop. Both directions are compared because
        // the segment may run against the edge.
        return m != lumareef::degreeOfPointInPoint(vi, vj) && m != lumareef::degreeOfPointInPoint(vj, vi);
    }
    return false;
}

std::vector<Vec2> GameMath::fnPolygonAreaInOutPointCheck(std::vector<Vec2> polygon, std::vector<Vec2> points,
                                                         bool lineCheck) const {
    std::vector<Vec2> found;
    const size_t n = polygon.size();
    if (n < 3) return found;

    // Moves every remaining point that `shape` holds into the result, keeping their order.
    auto take = [&](const std::vector<Vec2>& shape) {
        std::vector<Vec2> rest;
        for (const Vec2& point : points) {
            if (fnPolygonInOutCheck(point, shape, lineCheck))
                found.push_back(point);
            else
                rest.push_back(point);
        }
        points = std::move(rest);
    };
    // Five corners give triangles 0-1-2, 0-2-3 and 0-3-4. A point taken by one is gone for the
    // next, so it is not reported twice.
    for (size_t k = 0; k + 2 < n; ++k) take({polygon[0], polygon[k + 1], polygon[k + 2]});
    // With lineCheck a point on an inner diagonal can fail the triangles sharing it, so the whole
    // polygon is tried last. With three corners that would repeat the only triangle.
    if (n > 3) take(polygon);
    return found;
}

int GameMath::fnRandom(int min, int max) const { return eng::Random::instance().uniformInt(min, max); }

std::vector<int> GameMath::fnRandomNumber(int min, int max) const {
    std::vector<int> numbers;
    if (max < min) return numbers;
    // Computed in 64 bits, since max - min can exceed int for wide ranges.
    const size_t count = size_t(int64_t(max) - int64_t(min) + 1);
    numbers.reserve(count);
    // Draw until each number has appeared once; `seen` replaces a scan of the list.
    std::vector<bool> seen(count, false);
    // Repeats are thrown away, so the number of draws varies: ten values take about 29 on average.
    while (numbers.size() < count) {
        const int value = fnRandom(min, max);
        const size_t slot = size_t(int64_t(value) - int64_t(min));
        if (seen[slot]) continue;
        seen[slot] = true;
        numbers.push_back(value);
    }
    return numbers;
}
