// GameMath: design-to-screen mapping, geometry helpers, the game's random draws and the device facts the host reports.
#pragma once

#include <vector>

#include "engine/types.h"

class GameMath final {
public:
    // Created on first use; the hub deletes it through destroyShareGameMath.
    // Inline: the frame asks for it inside its loops.
    static GameMath* getShareGameMath() { return sm_pGameMath != nullptr ? sm_pGameMath : createShareGameMath(); }
    static GameMath* createShareGameMath();
    static void destroyShareGameMath();

    // --- screen mapping ---
    // A design point inside a node of size `parent`. For the 720x1280 design screen the visible
    // origin is added; other design sizes map proportionally without it.
    eng::Vec2 fnDisPlaySizeToPos(eng::Size parent, eng::Vec2 pos, eng::Size design = eng::Size(720.f, 1280.f)) const;
    // min(1, visible width / 720, visible height / 1280).
    float fnScreenViewSizeScale() const;
    // a / b; 0 when either is 0.
    float fnChildScale(float a, float b) const;
    // The bottom margin layouts keep free, in design units: no strip is shown there.
    float fnDPIToPixel() const { return 0.f; }

    // --- distances, angles, motion ---
    float fnDistanceOfPointInPoint(eng::Vec2 a, eng::Vec2 b) const;
    // 180 - atan2(a - b) * 57.29747: 180 when a is right of b, about 90 above, 270 below.
    float fnDegreeOfPointInPoint(eng::Vec2 a, eng::Vec2 b) const;
    // atan2(a - b) * 180 / -3.1415.
    float fnDegreeOfPointInPoint_ForColorGlow(eng::Vec2 a, eng::Vec2 b) const;
    // p plus (cos, sin) of degrees * 0.017444445 times distance, each offset truncated toward zero.
    eng::Vec2 fnGetCoordinates(eng::Vec2 p, float degrees, float distance) const;
    // distance / time; 0 for a zero time.
    float fnSpeedCalculator(float distance, float time) const;
    // The distance from a to b over speed; 0 for a zero speed.
    float fnMoveTimeCalculator(eng::Vec2 a, eng::Vec2 b, float speed) const;

    // --- segments, lines, circles, polygons ---
    // Segments p1-p2 and p3-p4 meet at parameters in (0, 1] on both; parallel ones never do.
    bool fnLinetoLineCollition(eng::Vec2 p1, eng::Vec2 p2, eng::Vec2 p3, eng::Vec2 p4) const;
    // Whether p1-p2 meets a side of a node's rectangle (sides bottom, left, top, right, each run
    // from its lower-left end).
    bool fnLineISPassingThroughTheRectangle(eng::Vec2 p1, eng::Vec2 p2, eng::Vec2 anchor, eng::Vec2 position,
                                            eng::Size size) const;
    bool fnCheckPointsINCircles(eng::Vec2 p, float radius, eng::Vec2 centre) const;
    // Crossing of the infinite lines p1p2 and p3p4; (0, 0) for parallel lines.
    eng::Vec2 fnTheIntersectionOfTwoLines(eng::Vec2 p1, eng::Vec2 p2, eng::Vec2 p3, eng::Vec2 p4) const;
    // 0 apart, 1 crossing, 2 collinear; `inclusive` counts touching as crossing.
    int fnLinetoLineCollition2(eng::Vec2 p1, eng::Vec2 p2, eng::Vec2 p3, eng::Vec2 p4, bool inclusive) const;
    // Crossing-count test; a vertex is outside, and with lineCheck so is a point on an edge's ray.
    bool fnPolygonInOutCheck(eng::Vec2 p, std::vector<eng::Vec2> polygon, bool lineCheck) const;
    float fnGetPolygonArea(std::vector<eng::Vec2> polygon) const;
    // Whether p1-p2 properly crosses an edge of the polygon (the flag is unused).
    bool fnCrossCheckofLinesAndArea(std::vector<eng::Vec2> polygon, eng::Vec2 p1, eng::Vec2 p2, bool flag) const;
    // The points inside the polygon, in order of discovery: fan triangle by fan triangle, then
    // the whole polygon for what is left.
    std::vector<eng::Vec2> fnPolygonAreaInOutPointCheck(std::vector<eng::Vec2> polygon, std::vector<eng::Vec2> points,
                                                        bool lineCheck) const;

    // --- random numbers (the engine's shared generator) ---
    // Uniform in [min, max]; min when max < min.
    int fnRandom(int min, int max) const;
    // Every integer of [min, max] once, in order of first draw; empty when max < min.
    std::vector<int> fnRandomNumber(int min, int max) const;

    // --- device facts reported by the host ---
    virtual float getPhoneDPI() { return m_fPhoneDPI; }
    virtual void setPhoneDPI(float dpi) { m_fPhoneDPI = dpi; }
    virtual eng::Size getPhoneSize() { return m_PhoneSize; }
    virtual void setPhoneSize(eng::Size size) { m_PhoneSize = size; }

private:
    GameMath() = default;
    ~GameMath() = default;
    GameMath(const GameMath&) = delete;
    GameMath& operator=(const GameMath&) = delete;

    static GameMath* sm_pGameMath;

    float m_fPhoneDPI = 0.f;
    eng::Size m_PhoneSize{720.f, 1280.f};
};
